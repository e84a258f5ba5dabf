/*
 * Fills a new action command of flow kinds 9 to 23 with its starting records and values. It also
 * turns the current choices of the action dialogs into lists of control ids, each with an enable
 * flag, plus a few values the caller should force. Each rule function reads only its arguments and
 * returns a fresh result, so it can run at set-up and again after any change. Parameters are
 * written through SetParam, so a command with a shorter parameter vector simply keeps fewer
 * defaults.
 */
#include "editor/flow/ActionCmdRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"

namespace {
// Writes parameter k only when the vector, already sized to the command's kind, holds it. A
// negative or too large k is ignored, so one default table serves both the flow set and the
// shorter item-effect set.
void SetParam(cEdCmd& cmd, int k, int nValue)
{
    if (k >= 0 && k < (int)cmd.m_vParam.size()) cmd.m_vParam[(size_t)k] = nValue;
}
// The shot record's common start for the summons.
void NewSummon(cEdCmd& cmd)
{
    // The shot record is created first because the last line writes through m_pShot. Each summon
    // kind then adds its own flags on top of these values.
    cmd.NewShot();
    cmd.m_sTime = 1;
    cmd.m_sAnime = 1;
    cmd.m_sSound = 1;
    cmd.m_pShot->m_sEntry = 1;
}
} // namespace

// Only the kinds listed get defaults; any other number leaves the command untouched. A case that
// writes into m_pShot or m_pMove first creates that record with NewShot or NewMove.
void SetNewActionCmdDefaults(cEdCmd& cmd, int nFlowKind)
{
    switch (nFlowKind) {
    case FlowCmd::Turn:
        cmd.m_sTime = 1;
        SetParam(cmd, 0, 11);
        break;
    case FlowCmd::Jump:
        cmd.m_sTime = 1;
        cmd.m_cParallel = 1;
        SetParam(cmd, 1, 100);
        SetParam(cmd, 2, 7);
        SetParam(cmd, 3, 0);
        SetParam(cmd, 4, 4);
        break;
    case FlowCmd::Shot: {
        cmd.NewShot();
        cEdShot& s = *cmd.m_pShot;
        cmd.m_sTime = 1;
        s.m_sGraphic = 1;
        s.m_sSpeed = 20;
        s.m_nPower = 1;
        s.m_cPierceBlock = 1;
        s.m_cZ = 3;
        cmd.m_sAnime = 1;
        cmd.m_sSound = 1;
        s.m_sEffect = 1;
        break;
    }
    case FlowCmd::Sword: {
        cmd.NewShot();
        cEdShot& s = *cmd.m_pShot;
        s.m_cPierceBlock = 1;
        s.m_cPierceChara = 1;
        s.m_cShotVanish = 0;
        s.m_nPower = 10;
        s.m_cZ = 3;
        cmd.m_sAnime = 1;
        cmd.m_sSound = 1;
        s.m_sEffect = 1;
        break;
    }
    case FlowCmd::SummonBlock:
        NewSummon(cmd);
        cmd.m_pShot->m_cFailIfHero = 0;
        cmd.m_pShot->m_cFailIfEnemy = 1;
        cmd.m_pShot->m_cMirrorX = 1;
        break;
    case FlowCmd::SummonChara:
        NewSummon(cmd);
        cmd.m_pShot->m_cNoScore = 1;
        cmd.m_pShot->m_cUseRange = 1;
        cmd.m_pShot->m_sRange = 100;
        break;
    case FlowCmd::SummonItem:
        NewSummon(cmd);
        cmd.m_pShot->m_cNoScore = 1;
        cmd.m_pShot->m_cMirrorX = 1;
        cmd.m_pShot->m_cUseRange = 1;
        cmd.m_pShot->m_sRange = 100;
        break;
    case FlowCmd::FlowOp:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 1;
        cmd.NewCondList();
        break;
    case FlowCmd::StageClear:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 0;
        SetParam(cmd, 1, 1);
        SetParam(cmd, 8, 1);
        SetParam(cmd, 10, 1);
        break;
    case FlowCmd::GameWait:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 0;
        SetParam(cmd, 0, 20);
        break;
    case FlowCmd::Message:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 0;
        // The message text starts empty. Parameters not listed below keep whatever values they
        // already hold.
        cmd.m_strText.clear();
        SetParam(cmd, 0, 0);
        SetParam(cmd, 5, 1);
        SetParam(cmd, 6, 0);
        SetParam(cmd, 7, 30);
        SetParam(cmd, 8, 1);
        SetParam(cmd, 10, 0);
        SetParam(cmd, 11, 0);
        SetParam(cmd, 12, 0);
        SetParam(cmd, 13, 0);
        SetParam(cmd, 14, 1);
        SetParam(cmd, 15, 0);
        SetParam(cmd, 16, 1);
        SetParam(cmd, 17, 0);
        SetParam(cmd, 18, 0);
        SetParam(cmd, 19, 0);
        break;
    case FlowCmd::Warp:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 1;
        cmd.NewMove();
        cmd.m_pMove->m_sDistance = 2;
        cmd.m_pMove->m_cMirrorX = 0;
        cmd.m_pMove->m_cAnchor = 2;
        break;
    case FlowCmd::Target:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 1;
        SetParam(cmd, 5, 1);
        SetParam(cmd, 7, 1);
        SetParam(cmd, 12, 1);
        break;
    case FlowCmd::StatusOp:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 1;
        SetParam(cmd, 2, 1);
        SetParam(cmd, 12, 1);
        SetParam(cmd, 18, 1);
        SetParam(cmd, 22, 2);
        break;
    case FlowCmd::StatusOp2:
        cmd.m_sTime = 0;
        cmd.m_cParallel = 1;
        break;
    default:
        break;
    }
}

// Chips are numbered down a column of 30 and then across: n / 30 picks the column, 32 dots wide,
// and n % 30 picks the row, 16 dots tall. For example, n = 31 gives (32, 16).
POINT ShotChipSource(int n)
{
    POINT pt = {(n / 30) * 32, (n % 30) * 16};
    return pt;
}

namespace {
const int FORM_LIGHTNING = 3;  // "落雷"
const int FORM_BURST = 4;      // "爆発"
const int FORM_SURROUND = 5;   // "包囲"
// Only formations 3 and 5 aim at an object. Formation 4 has its own case below.
bool AimsAtObject(int nFormation) { return nFormation == FORM_LIGHTNING || nFormation == FORM_SURROUND; }
} // namespace

// The rules fall into three cases by formation. An aiming formation forces the aim box on and
// disables it, and its target number is usable only for aim kind 0. Formation 4 forces the aim box
// off. Any other formation leaves the box free, and the target number follows the box. For
// example, formation 5 with aim kind 1 gives: aim on, target number off, angle position off, aim
// kind combo on.
sShotAimRules ShotAimRules(int nFormation, int nAimKind, int bAimChecked)
{
    sShotAimRules r;
    r.bForceAim = false;
    r.nAimCheck = bAimChecked;
    bool bTarget;
    if (AimsAtObject(nFormation)) {
        r.bForceAim = true;
        r.nAimCheck = 1;
        r.vEnable.push_back({IDC_SHOT_AIMTARGET, false});
        bTarget = nAimKind == 0;
    } else if (nFormation == FORM_BURST) {
        r.bForceAim = true;
        r.nAimCheck = 0;
        r.vEnable.push_back({IDC_SHOT_AIMTARGET, false});
        bTarget = false;
    } else {
        r.vEnable.push_back({IDC_SHOT_AIMTARGET, true});
        bTarget = bAimChecked != 0;
    }
    r.vEnable.push_back({IDC_SHOT_AIMTARGETNO, bTarget});
    r.vEnable.push_back({IDC_SHOT_ANGLEPOS, nFormation == 0 || nFormation == 2});
    r.vEnable.push_back({IDC_SHOT_AIMKIND, AimsAtObject(nFormation)});
    return r;
}

// The block and item summons enable the target number whenever the formation aims. The character
// summon also needs aim kind 0, so formation 3 with aim kind 1 disables the target only there.
CtrlEnables SummonAimRules(int nFormation, int nAimKind, bool bChara)
{
    const bool bAim = AimsAtObject(nFormation);
    return {{IDC_SHOT_AIMKIND, bAim}, {IDC_SHOT_AIMTARGETNO, bChara ? bAim && nAimKind == 0 : bAim}};
}

// The list buttons follow the condition check. With nWhose 0, the which-flows combo is free, and
// the ID edit opens only for choice 2; an nWhich outside 0..2 leaves the ID edit unchanged. With
// nWhose 1 to 4, the combo is locked and forced to a specific flow. Any other nWhose changes only
// the list buttons.
sFlowOpRules FlowOpRules(int bUse, int nWhose, int nWhich)
{
    sFlowOpRules r;
    r.bForceSpecific = false;
    const bool b = bUse != 0;
    r.vEnable = {{IDC_FLOWOP_LIST, b}, {IDC_FLOWOP_COMBINE, b}, {IDC_FLOWOP_INSERT, b}, {IDC_FLOWOP_EDIT, b},
                 {IDC_FLOWOP_DELETE, b}};
    if (nWhose == 0) {
        r.vEnable.push_back({IDC_FLOWOP_WHICH, true});
        if (nWhich >= 0 && nWhich <= 2) r.vEnable.push_back({IDC_FLOWOP_ID, nWhich == 2});
    } else if (nWhose >= 1 && nWhose <= 4) {
        // Another character's "this flow" means nothing: only a flow named by its ID.
        r.bForceSpecific = true;
        r.vEnable.push_back({IDC_FLOWOP_WHICH, false});
        r.vEnable.push_back({IDC_FLOWOP_ID, true});
    }
    return r;
}

// Destination 1 opens the number, and destination 2 opens the path and its browse button. Any
// other destination closes all three, while the two position groups follow their own boxes.
CtrlEnables StageClearRules(int nDest, int bForcePos, int bMapPos)
{
    return {{IDC_CLEAR_NUMBER, nDest == 1}, {IDC_CLEAR_PATH, nDest == 2}, {IDC_CLEAR_BROWSE, nDest == 2},
            {IDC_CLEAR_X, bForcePos != 0},  {IDC_CLEAR_Y, bForcePos != 0}, {IDC_CLEAR_FACING, bForcePos != 0},
            {IDC_CLEAR_MAPX, bMapPos != 0}, {IDC_CLEAR_MAPY, bMapPos != 0}};
}

sMessageOut MessageRules(const sMessageIn& in)
{
    sMessageOut r;
    // A value of -1 here and false below mean the caller forces nothing, unless a case below sets
    // them.
    r.nPause = -1;
    r.bTimeOne = false;
    CtrlEnables& v = r.vEnable;
    // Erasing uses only the message ID, so every other control, the time edit included, is
    // disabled and the pause box is left unforced.
    if (in.bErase) {
        for (WORD id : {IDC_MSG_TEXT, IDC_MSG_VARS, IDC_MSG_AUTOUPDATE, IDC_MSG_INTERVAL, IDC_MSG_CHOICES,
                        IDC_MSG_WINDOW, IDC_MSG_POS, IDC_MSG_X, IDC_MSG_Y, IDC_MSG_DX, IDC_MSG_DY, IDC_MSG_AUTOADJUST,
                        IDC_MSG_FOLLOW, IDC_MSG_SHOWTIME, IDC_CMD_TIME, IDC_MSG_INSTANT, IDC_MSG_PAUSE, IDC_ACT_RETURN})
            v.push_back({id, false});
        v.push_back({IDC_MSG_ID, in.bUseId != 0});
        return r;
    }
    for (WORD id : {IDC_MSG_TEXT, IDC_MSG_VARS, IDC_MSG_WINDOW, IDC_MSG_POS, IDC_MSG_DX, IDC_MSG_DY,
                    IDC_MSG_AUTOADJUST, IDC_MSG_SHOWTIME})
        v.push_back({id, true});
    v.push_back({IDC_MSG_AUTOUPDATE, in.bVars != 0});
    v.push_back({IDC_MSG_INTERVAL, in.bVars && in.bAutoUpdate});
    // Positions 7 to 10 take coordinates. A position outside 0..10 adds no entry, so the unit and
    // coordinate controls stay as they are.
    if (in.nPos >= 0 && in.nPos <= 10) {
        const bool bCoord = in.nPos >= 7;
        v.push_back({IDC_MSG_UNIT, bCoord});
        v.push_back({IDC_MSG_X, bCoord});
        v.push_back({IDC_MSG_Y, bCoord});
    }
    // Show time 0 offers choices and forces pause on, and the return box opens only when choices
    // are set. Show time 1 forces pause off. Show time 2 opens the instant box; an instant message
    // shows time 1 with the time edit disabled. Any other value changes none of these controls.
    switch (in.nShowTime) {
    case 0:
        v.push_back({IDC_MSG_CHOICES, true});
        v.push_back({IDC_MSG_FOLLOW, false});
        v.push_back({IDC_CMD_TIME, false});
        v.push_back({IDC_MSG_INSTANT, false});
        v.push_back({IDC_MSG_PAUSE, false});
        r.nPause = 1;
        v.push_back({IDC_ACT_RETURN, in.bChoices != 0});
        break;
    case 1:
        v.push_back({IDC_MSG_CHOICES, false});
        v.push_back({IDC_MSG_FOLLOW, true});
        v.push_back({IDC_CMD_TIME, false});
        v.push_back({IDC_MSG_INSTANT, false});
        v.push_back({IDC_MSG_PAUSE, false});
        r.nPause = 0;
        v.push_back({IDC_ACT_RETURN, false});
        break;
    case 2:
        v.push_back({IDC_MSG_CHOICES, false});
        v.push_back({IDC_MSG_FOLLOW, true});
        v.push_back({IDC_MSG_INSTANT, true});
        r.bTimeOne = in.bInstant != 0;
        v.push_back({IDC_CMD_TIME, !in.bInstant});
        v.push_back({IDC_MSG_PAUSE, true});
        v.push_back({IDC_ACT_RETURN, false});
        break;
    default:
        break;
    }
    v.push_back({IDC_MSG_ID, in.bUseId != 0});
    return r;
}

// Types 0 to 4 place by direction and distance and close every coordinate control, while type 5
// places by coordinates. Any other type returns an empty list with neither mirror cleared. A used
// axis keeps its mirror usable only for coordinate type 0. For example, type 5 with X used, Y
// unused and coordinate type 1 gives: X edits on, mirror X off and cleared, every Y control off.
sWarpOut WarpRules(int nType, int bUseX, int bUseY, int nCoordType)
{
    sWarpOut r;
    r.bMirrorXOff = false;
    r.bMirrorYOff = false;
    if (nType < 0 || nType > 5) return r;
    if (nType <= 4) {
        r.vEnable = {{IDC_WARP_DIR, true},     {IDC_WARP_DIST, true},     {IDC_WARP_DISTCLONE, true},
                     {IDC_WARP_USEX, false},   {IDC_WARP_X, false},       {IDC_WARP_DOTX, false},
                     {IDC_WARP_MIRRORX, false}, {IDC_WARP_USEY, false},   {IDC_WARP_Y, false},
                     {IDC_WARP_DOTY, false},   {IDC_WARP_MIRRORY, false}, {IDC_WARP_COORDTYPE, false},
                     {IDC_WARP_UNIT, false},   {IDC_WARP_GIANTPOS, false}};
        return r;
    }
    r.vEnable = {{IDC_WARP_DIR, false}, {IDC_WARP_DIST, false}, {IDC_WARP_DISTCLONE, false},
                 {IDC_WARP_USEX, true}, {IDC_WARP_USEY, true},  {IDC_WARP_COORDTYPE, true},
                 {IDC_WARP_UNIT, true}};
    const bool bRelative = nCoordType == 0;
    if (bUseX) {
        r.vEnable.push_back({IDC_WARP_X, true});
        r.vEnable.push_back({IDC_WARP_DOTX, true});
        r.vEnable.push_back({IDC_WARP_MIRRORX, bRelative});
        r.bMirrorXOff = !bRelative;
    } else {
        r.vEnable.push_back({IDC_WARP_X, false});
        r.vEnable.push_back({IDC_WARP_DOTX, false});
        r.vEnable.push_back({IDC_WARP_MIRRORX, false});
        r.bMirrorXOff = true;
    }
    if (bUseY) {
        r.vEnable.push_back({IDC_WARP_Y, true});
        r.vEnable.push_back({IDC_WARP_DOTY, true});
        r.vEnable.push_back({IDC_WARP_MIRRORY, bRelative});
        r.vEnable.push_back({IDC_WARP_GIANTPOS, !bRelative});
        r.bMirrorYOff = !bRelative;
    } else {
        r.vEnable.push_back({IDC_WARP_Y, false});
        r.vEnable.push_back({IDC_WARP_DOTY, false});
        r.vEnable.push_back({IDC_WARP_MIRRORY, false});
        r.vEnable.push_back({IDC_WARP_GIANTPOS, false});
        r.bMirrorYOff = true;
    }
    return r;
}

// Choices 2, 3 and 6 open the filters, with the range open only for choice 2. The faction combo
// opens only while all factions is unchecked. Any other choice from 0 up closes everything, and a
// negative choice returns an empty list.
CtrlEnables TargetRules(int nWho, int bAllFactions, int bUseId, int bUseVar)
{
    const WORD aFilters[] = {IDC_TGT_ALLFACTIONS, IDC_TGT_USEID, IDC_TGT_USEVAR, IDC_TGT_NOTSELF,
                             IDC_TGT_NOTINV1,     IDC_TGT_NOTINV2, IDC_TGT_NOTBLOCK};
    CtrlEnables v;
    if (nWho == 2 || nWho == 3 || nWho == 6) {
        v.push_back({IDC_TGT_RANGE, nWho == 2});
        for (WORD id : aFilters) v.push_back({id, true});
        v.push_back({IDC_TGT_FACTION, !bAllFactions});
        v.push_back({IDC_TGT_ID, bUseId != 0});
        for (WORD id : {IDC_TGT_VAR, IDC_TGT_VALUE, IDC_TGT_COMPARE}) v.push_back({id, bUseVar != 0});
    } else if (nWho >= 0) {
        for (WORD id : {IDC_TGT_RANGE, IDC_TGT_FACTION, IDC_TGT_ID, IDC_TGT_VAR, IDC_TGT_VALUE, IDC_TGT_COMPARE})
            v.push_back({id, false});
        for (WORD id : aFilters) v.push_back({id, false});
    }
    return v;
}

// A character window counts only on its flow page, whatever the set. An item window needs the
// effect page, the chooser flag and the flow set all together; any other window never counts.
bool IsFlowCmdFor(const sCondHost& host, int nSet)
{
    if (host.nWnd == CONDHOST_CHARA) return host.nPage == CHARA_PAGE_FLOW;
    return host.nWnd == CONDHOST_ITEM && host.nPage == ITEM_PAGE_EFFECT && host.bItemEffectChooser &&
           nSet == CMDSET_FLOW;
}

// A system target is checked against the scroll state count, and any other object against the
// character state count. A stored index equal to the count, or -1, gives 0.
int ClampStateIndex(int nObject, int nState)
{
    const int nCount = nObject == TARGET_SYSTEM ? SCROLL_STATE_COUNT : CHARA_STATE_COUNT;
    // The state list then shows its first entry, as a combo box does for a value it lacks.
    return nState < 0 || nState >= nCount ? 0 : nState;
}
