/*
 * Holds the window-free rules of the show-group command dialogs. Given a dialog's current choices,
 * each function returns a control-enable list or a small rule struct, and the dialog applies the
 * result itself. SetNewShowCmdDefaults first resolves the effective kind, so a command from either
 * set gets the values of the flow kind it follows. The arrange helpers build the lists of kinds
 * and settings that the arrange dialog shows.
 */
#include "editor/flow/ShowCmdRules.h"
#include "editor/app/data/DataWndRules.h"
#include "editor/app/EditSession.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/ParamTable.h"
#include "model/flow/FlowLabels.h"
#include "model/palette/PaletteEntry.h"
#include "resources/editor/ShowCmdIds.h"

// The range is inclusive at both ends, in FlowCmd order.
bool IsShowCmdKind(int nFlowKind) { return nFlowKind >= FlowCmd::Vanish && nFlowKind <= FlowCmd::Loop; }

void SetNewShowCmdDefaults(cEdCmd& cmd)
{
    const int nKind = EffectiveFlowKind(cmd.m_cSet, cmd.m_cKind);
    // Kinds outside the group return before time and parallel are touched.
    if (!IsShowCmdKind(nKind)) return;
    cmd.m_sTime = 0;
    cmd.m_cParallel = 1;
    std::vector<int>& p = cmd.m_vParam;
    // Values past the kind's count (a count that a damaged table would shrink) are skipped.
    auto set = [&p](size_t k, int v) {
        if (k < p.size()) p[k] = v;
    };
    // Kinds without a case keep their parameters, but they still get time 0 and parallel 1.
    switch (nKind) {
    case FlowCmd::GetItem: set(1, 1); break;
    case FlowCmd::Graphic:
        set(0, 1);
        set(1, 1);
        set(2, 0);
        break;
    case FlowCmd::AnimeSet: set(0, 0); break;
    case FlowCmd::Anime:
    case FlowCmd::CharaEffect:
    case FlowCmd::ScreenEffect:
    case FlowCmd::Back:
    case FlowCmd::Sound:
    case FlowCmd::Bgm: set(0, 1); break;
    case FlowCmd::Effect:
        set(0, 1);
        set(6, 1);
        set(7, 100);
        break;
    case FlowCmd::Picture:
        set(0, 1);
        set(6, 1);
        set(7, 100);
        set(9, 10);
        set(11, 0);
        set(12, 0);
        set(13, 0);
        set(14, 0);
        break;
    case FlowCmd::ScreenColor: set(3, 50); break;
    case FlowCmd::Arrange:
        set(0, FlowCmd::LineMove);
        set(4, 1);
        break;
    case FlowCmd::Loop:
        set(0, 2);
        set(1, 1);
        break;
    default: break;
    }
}

// Range and force are enabled only when nWhat is 0 or 1; nWhat 2, for example, disables both.
CtrlEnables VanishEnables(int nWhat)
{
    const bool b = nWhat == 0 || nWhat == 1;
    return {{IDC_VANISH_RANGE, b}, {IDC_VANISH_FORCE, b}};
}

const std::string* GetItemPaletteLabels(int nEditSource)
{
    return nEditSource == EDITSRC_COMMON ? CommonPaletteLabels : PaletteLabels;
}

// True for any character window, but for an item window only while its flows are edited.
bool GetItemNoteShown(bool bCharaWnd, bool bItemWnd, bool bItemFlows) { return bCharaWnd || (bItemWnd && bItemFlows); }

// Gathers the number range and the offset range from their helpers. The offset range is filled
// even when bShift is false. Picking is unavailable only for the special kind.
sGraphicCmdRules GraphicCmdRules(int nGraphicKind, int nSpecialCount)
{
    sGraphicCmdRules r;
    const sRange no = GraphicNumberRange(nGraphicKind, nSpecialCount);
    r.nNoMin = no.nMin;
    r.nNoMax = no.nMax;
    r.bShift = GraphicKindHasCell(nGraphicKind);
    const sRange shift = CharaShiftRange(nGraphicKind);
    r.nShiftMin = shift.nMin;
    r.nShiftMax = shift.nMax;
    r.bPick = nGraphicKind != GRAPHIC_SPECIAL;
    return r;
}

CtrlEnables EffectEnables(int nEffect, int nPos)
{
    // Effect 0 disables all nine controls.
    if (nEffect == 0)
        return {{IDC_EFFECT_POS, false}, {IDC_EFFECT_UNIT, false}, {IDC_EFFECT_X, false},
                {IDC_EFFECT_Y, false},   {IDC_EFFECT_DX, false},   {IDC_EFFECT_DY, false},
                {IDC_EFFECT_SCALE, false}, {IDC_EFFECT_FRONT, false}, {IDC_EFFECT_PAUSE, false}};
    // Coordinate positions are 3 to 6: nPos 4 enables X, Y and unit, while nPos 2 disables them.
    const bool bCoord = nPos >= 3 && nPos <= 6;
    return {{IDC_EFFECT_POS, true},      {IDC_EFFECT_DX, true},    {IDC_EFFECT_DY, true},
            {IDC_EFFECT_SCALE, true},    {IDC_EFFECT_FRONT, true}, {IDC_EFFECT_PAUSE, true},
            {IDC_EFFECT_UNIT, bCoord},   {IDC_EFFECT_X, bCoord},   {IDC_EFFECT_Y, bCoord}};
}

sPictureRules PictureRules(int nPicture, int nPos, int nTimeKind, int bFlash, int bUseId)
{
    sPictureRules r;
    // By default the pause is left as it is and the time is not forced.
    r.nPause = -1;
    r.bTimeOne = false;
    if (nPicture == 0) {
        // An erase names its picture by the id alone.
        for (WORD nId : {IDC_EFFECT_POS, IDC_EFFECT_UNIT, IDC_EFFECT_X, IDC_EFFECT_Y, IDC_EFFECT_DX, IDC_EFFECT_DY,
                         IDC_EFFECT_FRONT, IDC_PICTURE_FOLLOW, IDC_EFFECT_SCALE, IDC_PICTURE_TIMEKIND, IDC_PICTURE_TIME,
                         IDC_PICTURE_FLASH, IDC_EFFECT_PAUSE})
            r.vEnable.push_back({nId, false});
    } else {
        const bool bCoord = nPos >= 3 && nPos <= 6;
        r.vEnable = {{IDC_EFFECT_POS, true},   {IDC_EFFECT_DX, true},    {IDC_EFFECT_DY, true},
                     {IDC_EFFECT_FRONT, true}, {IDC_EFFECT_SCALE, true}, {IDC_PICTURE_TIMEKIND, true},
                     {IDC_EFFECT_UNIT, bCoord}, {IDC_EFFECT_X, bCoord},  {IDC_EFFECT_Y, bCoord}};
        // A time kind other than 0, 1 or 2 adds nothing, so the follow, time, flash and pause
        // controls keep their state.
        switch (nTimeKind) {
        case 0:  // shown until the advance key: the flow waits for it
            r.vEnable.insert(r.vEnable.end(), {{IDC_PICTURE_FOLLOW, false},
                                               {IDC_PICTURE_TIME, false},
                                               {IDC_PICTURE_FLASH, false},
                                               {IDC_EFFECT_PAUSE, false}});
            r.nPause = 1;
            break;
        case 1:  // shown until the stage ends: nothing to wait for
            r.vEnable.insert(r.vEnable.end(), {{IDC_PICTURE_FOLLOW, true},
                                               {IDC_PICTURE_TIME, false},
                                               {IDC_PICTURE_FLASH, false},
                                               {IDC_EFFECT_PAUSE, false}});
            r.nPause = 0;
            break;
        case 2:
            r.vEnable.insert(r.vEnable.end(), {{IDC_PICTURE_FOLLOW, true},
                                               {IDC_PICTURE_FLASH, true},
                                               {IDC_PICTURE_TIME, !bFlash},
                                               {IDC_EFFECT_PAUSE, true}});
            // A flash forces the time to 1 and disables its edit. For example, kind 2 with bFlash
            // 1 gives time disabled and bTimeOne true.
            r.bTimeOne = bFlash != 0;
            break;
        default: break;
        }
    }
    // The id entry is appended in every branch, erase included, and it follows bUseId.
    r.vEnable.push_back({IDC_PICTURE_ID, bUseId != 0});
    return r;
}

// Restoring disables the colour and flash controls and asks for the flash box to be unchecked. The
// flash count needs both no restore and the flash box checked: bRestore 0 with bFlash 1 enables
// it.
sScreenColorRules ScreenColorRules(int bRestore, int bFlash)
{
    sScreenColorRules r;
    const bool bColour = !bRestore;
    r.bUncheckFlash = bRestore != 0;
    r.vEnable = {{IDC_COLOR_R, bColour},     {IDC_COLOR_G, bColour}, {IDC_COLOR_B, bColour},
                 {IDC_COLOR_PCT, bColour},   {IDC_COLOR_FLASH, bColour},
                 {IDC_COLOR_FLASHCOUNT, bColour && bFlash}};
    return r;
}

const char* const ARRANGE_UNSUPPORTED = "×　非対応";

// A kind out of range, or one with no descriptors, yields the single unsupported entry, so the
// list is never empty.
void ArrangeParamNames(std::vector<std::string>& vOut, int nKind)
{
    vOut.clear();
    if (nKind >= 0 && nKind < (int)g_ParamTable.m_vGroup.size())
        for (const cParamDesc& d : g_ParamTable.m_vGroup[(size_t)nKind]) vOut.push_back(d.m_strName);
    if (vOut.empty()) vOut.push_back(ARRANGE_UNSUPPORTED);
}

void ArrangeKindLabels(std::vector<std::string>& vOut)
{
    vOut.clear();
    // The loop starts at 1 and skips kind 0, so entry i of the list is flow kind i+1.
    for (int k = 1; k < FlowCmd::Count; k++) vOut.push_back(GetCmdKind(CMDSET_FLOW, k).m_strLabel);
}

// Rename stays disabled for variable kind 2, even when arranging is allowed.
CtrlEnables ArrangeEnables(bool bCanArrange, int nVarKind)
{
    if (!bCanArrange)
        return {{IDC_ARRANGE_VARKIND, false}, {IDC_ARRANGE_VAR, false}, {IDC_ARRANGE_OP, false},
                {IDC_ARRANGE_RENAME, false}};
    return {{IDC_ARRANGE_VARKIND, true}, {IDC_ARRANGE_VAR, true}, {IDC_ARRANGE_OP, true},
            {IDC_ARRANGE_RENAME, nVarKind != 2}};
}
