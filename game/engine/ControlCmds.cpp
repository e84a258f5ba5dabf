/*
 * Carries out the flow and game control commands, each reading its settings through CmdParam from
 * the running command and acting on the given actor, the play field and the stage scene. The flow
 * operation picks flows by index, acts on them from the back, then puts back the field's current
 * actor, flow and command. A warp moves the actor first and undoes the move when the new place
 * leaves the stage or hits a block; the coordinate warps build a warp setting and go through the
 * same path. Vanish collects a link tree deepest first and counts live characters and shots before
 * and after for its report. Report writes both return values only when asked and a flow is
 * running.
 */
#include "game/engine/ControlCmds.h"
#include "common/log/MessageBox.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/engine/Conditions.h"
#include "game/engine/GameActor.h"
#include "game/engine/MoveCmds.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/PresentCmds.h"
#include "game/engine/Search.h"
#include "game/engine/ShotList.h"
#include "game/engine/Values.h"
#include "game/engine/StageScene.h"
#include "model/flow/EdCmd.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

const char* const STAGE_PATH_ERROR_MSG = "ステージファイル %s が不正です。\nステージファイルとして認識できません。";

namespace {

// Both values are written together; with no running flow the report is dropped.
void Report(bool bOn, int nA, int nB)
{
    cFlowState* pCur = PlayField().m_pCurFlow;
    if (!bOn || !pCur) return;
    pCur->m_nRetA = nA;
    pCur->m_nRetB = nB;
}

// A slot outside 0 to TARGET_SLOT_COUNT-1, an empty slot, or a target that is not a cGameActor
// gives null.
cGameActor* TargetActor(cGameActor& a, int nSlot)
{
    if (nSlot < 0 || nSlot >= TARGET_SLOT_COUNT) return nullptr;
    return dynamic_cast<cGameActor*>(a.m_vpTarget[(size_t)nSlot]);
}

// Values of the flow operation's parameter 0.
enum eFlowOp { FOP_START = 0, FOP_END, FOP_SUSPEND, FOP_RESUME, FOP_DELETE, FOP_END_FOREVER };

}  // namespace

// --- flow operation ---------------------------------------------------------------------------

void ExecFlowOp(cGameActor& a, cCmdRun& e)
{
    const cEdCmd& cmd = *e.m_pCmd;
    cPlayField& f = PlayField();
    cGameActor* pCurActor = f.m_pCurActor;
    cFlowState* pCur = f.m_pCurFlow;
    cCmdRun* pCurCmd = f.m_pCurCmd;
    // Parameter 1 picks the flows: 0 the current flow, 1 every other flow of this actor, 2 the
    // owner's flows whose flow id equals parameter 2. Parameter 3 from 1 to TARGET_SLOT_COUNT
    // names the owner's target slot; any other value keeps the actor itself.
    const int nOp = CmdParam(e, 0), nWhich = CmdParam(e, 1), nId = CmdParam(e, 2), nOwner = CmdParam(e, 3);
    int nResult = 1;
    // Result 1 means done and 2 not done; an enabled condition list that fails, judged with this
    // actor and the current flow, stops the operation before any flow is chosen.
    if (cmd.m_pCondList && cmd.m_pCondList->m_cEnabled &&
        !CheckCondList(f, cmd.m_pCondList->m_vCond, cmd.m_pCondList->m_cMode, &a, pCur))
        nResult = 2;
    cGameActor* pOwner = &a;
    if (nResult == 1 && nOwner >= 1 && nOwner <= TARGET_SLOT_COUNT) {
        pOwner = TargetActor(a, nOwner - 1);
        // An owner slot that is set but empty, or holds a non-actor, fails the whole command even
        // when parameter 1 does not use the owner.
        if (!pOwner) nResult = 2;
    }
    if (nResult == 1) {
        // The chosen flows by index: operations on them never reorder the list, save the
        // deletion of another actor's flows, which goes from the back.
        cGameActor& who = nWhich == 2 ? *pOwner : a;
        std::vector<size_t> vChosen;
        for (size_t i = 0; i < who.m_vFlowState.size(); i++) {
            cFlowState& s = who.m_vFlowState[i];
            bool bThis = &s == pCur;
            if ((nWhich == 0 && bThis) || (nWhich == 1 && !bThis) ||
                (nWhich == 2 && nId != 0 && s.m_pFlow && s.m_pFlow->m_cId == nId))
                vChosen.push_back(i);
        }
        const bool bOther = &who != &a;
        // Walking the chosen indices from the last keeps the lower ones valid when DeleteFlow
        // erases from the list.
        for (size_t k = vChosen.size(); k-- > 0;) {
            cFlowState& s = who.m_vFlowState[vChosen[k]];
            switch (nOp) {
            // Every operation but resume sets m_bBreak on the flow it touched; start stops the
            // flow and drops its animation layers before starting it again.
            case FOP_START:
                s.Stop(who);
                who.RemoveAnimLayersOfFlow(s.m_nAnimKey);
                s.Start(who);
                s.m_bBreak = 1;
                break;
            case FOP_END:
                s.Stop(who);
                who.RemoveAnimLayersOfFlow(s.m_nAnimKey);
                s.m_bBreak = 1;
                break;
            case FOP_SUSPEND:
                s.Suspend();
                PauseAnimLayersOfFlow(who.m_lAnimLayer, (int)s.m_nAnimKey, g_System.m_bCompat903FlowPause != 0);
                s.m_bBreak = 1;
                break;
            case FOP_RESUME:
                s.Resume();
                ResumeAnimLayersOfFlow(who.m_lAnimLayer, (int)s.m_nAnimKey);
                break;
            case FOP_DELETE:
                // Another actor's flow is erased at once by index; this actor's own flows are only
                // marked and the actor flagged, leaving untouched the list the running flow may
                // belong to.
                if (bOther) {
                    who.DeleteFlow((int)vChosen[k]);
                } else {
                    s.m_bDeleteMark = 1;
                    who.m_bFlowDeletePending = 1;
                    s.m_bBreak = 1;
                }
                break;
            case FOP_END_FOREVER:
                s.EndForever(who);
                who.RemoveAnimLayersOfFlow(s.m_nAnimKey);
                s.m_bBreak = 1;
                break;
            default: break;
            }
        }
        // A start of another actor's flows happened under the current flow's name: the
        // current pointers stay this actor's.
        f.m_pCurActor = pCurActor;
        f.m_pCurFlow = pCur;
        f.m_pCurCmd = pCurCmd;
    }
    Report(CmdParam(e, 4) != 0, nResult, 0);
}

// --- stage clear ------------------------------------------------------------------------------

// The path without its extension and with a full stop: the file names of a stage's parts are
// built from it.
static std::string StageKeyOfPath(const std::string& s)
{
    // Only a dot after the last slash or backslash starts an extension: "st/a.dat" gives "st/a.",
    // "st.v/a" gives "st.v/a." and "a" gives "a.".
    size_t nDot = s.find_last_of('.');
    size_t nSep = s.find_last_of("\\/");
    std::string r = (nDot != std::string::npos && (nSep == std::string::npos || nDot > nSep)) ? s.substr(0, nDot) : s;
    return r + ".";
}

void ExecStageClear(cGameActor& a, cCmdRun& e)
{
    cStageScene* pScene = g_pStageScene;
    cSaveData& s = g_Session;
    // Parameter 0 picks the next stage: 0 the following number, 1 the number in parameter 1, 2
    // this number with a stage file from the command text, 3 number 0; any other value leaves the
    // session's next stage as it was.
    switch (CmdParam(e, 0)) {
    case 0:
        s.m_nNextStage = s.m_nStageNo + 1;
        s.m_strNextStagePath.clear();
        break;
    case 1:
        s.m_nNextStage = CmdParam(e, 1);
        s.m_strNextStagePath.clear();
        break;
    case 2:
        s.m_nNextStage = s.m_nStageNo;
        if (e.m_pCmd->m_strText.empty()) {
            // An empty text shows the error with an empty name and clears the path, so the stage
            // number is kept but no file is named.
            ErrorBoxF(STAGE_PATH_ERROR_MSG, "");
            s.m_strNextStagePath.clear();
        } else {
            s.m_strNextStagePath = StageKeyOfPath(e.m_pCmd->m_strText);
        }
        break;
    case 3:
        s.m_nNextStage = 0;
        s.m_strNextStagePath.clear();
        break;
    default: break;
    }
    // Only mode index 0 or 1 touches the auto save and the map save point.
    if (g_nModeIndex == 0 || g_nModeIndex == 1) {
        // The System's option to save at every clear inside a world wins over the
        // command's own switch.
        if (pScene) pScene->m_bAutoSaveNext = (g_System.m_bStageAutoSave || CmdParam(e, 9) != 0) ? 1 : 0;
        if (CmdParam(e, 2)) {
            // The map save point is held inside the world: with a width of 10, an x of 15 becomes
            // 9 and -3 becomes 0; a width of 0 gives 0.
            s.m_nMapSaveX = std::max(0, std::min(CmdParam(e, 3), g_World.m_nWidth - 1));
            s.m_nMapSaveY = std::max(0, std::min(CmdParam(e, 4), g_World.m_nHeight - 1));
        }
    }
    if (CmdParam(e, 5)) {
        s.m_bNextStart = 1;
        s.m_nNextStartX = CmdParam(e, 6);
        s.m_nNextStartY = CmdParam(e, 7);
        int nDir = CmdParam(e, 8);
        // Direction 2 takes the first player's facing, 1 for any non-zero direction and 0
        // otherwise, and falls back to 1 when there is no player.
        if (nDir == 2) {
            cGameActor* pHero = PlayField().FirstPlayer();
            nDir = pHero ? (pHero->m_nDir ? 1 : 0) : 1;
        }
        s.m_nNextStartDir = nDir;
    } else {
        s.m_bNextStart = 0;
    }
    // Without a scene the session still gets the next stage and start point, but no clear is
    // requested.
    if (pScene) {
        pScene->m_bReplayCleared = CmdParam(e, 10) != 0;
        pScene->m_nEndRequest = PLAY_CLEAR;
    }
}

// --- game wait --------------------------------------------------------------------------------

void ExecGameWait(cGameActor&, cCmdRun& e)
{
    cStageScene* pScene = g_pStageScene;
    if (!pScene) return;
    // The whole game stands still while the nested loop counts the frames down; an empty,
    // timed message stands for the wait in the message list meanwhile.
    cWaitState wait;
    wait.m_nMode = WAIT_GAME;
    // Parameter 0 counts in sixes of frames, held between 0 and INT_MAX/6 so the product cannot
    // overflow: 10 gives 60 frames, and 0 or a negative value returns without waiting.
    wait.m_nFrames = std::min(std::max(0, CmdParam(e, 0)), INT_MAX / 6) * 6;
    if (wait.m_nFrames <= 0) return;
    std::list<cMessage>& list = pScene->m_Present.m_lMessage;
    cMessage msg;
    msg.m_nFrames = wait.m_nFrames;
    // The pointer to the element stays valid while other messages come and go, as std::list never
    // moves its elements.
    wait.m_pMessage = &*list.insert(list.end(), msg);
    RunPause(*pScene, wait);
    // The loop may have let the message window drop it already.
    for (auto m = list.begin(); m != list.end(); ++m) {
        if (&*m == wait.m_pMessage) {
            list.erase(m);
            break;
        }
    }
}

bool StepGameWait(cStageScene& scene)
{
    cWaitState& w = scene.m_Present.m_Wait;
    // Only game and one-up waits with frames left are counted. A wait of 2 frames gives true once,
    // then false when the count reaches 0.
    if ((w.m_nMode != WAIT_GAME && w.m_nMode != WAIT_ONEUP) || w.m_nFrames <= 0) return false;
    return --w.m_nFrames > 0;
}

// --- warp -------------------------------------------------------------------------------------

bool UsesOlderWarpPlacement(const cGameActor& a, int nCaller)
{
    // m_bCompat821WarpCoord applies to every caller, m_bCompat890BigCoord to all but the warp
    // command, and m_bCompat890WalkBigCodeY only to code changes of Y by enlarged actors that do
    // not fly.
    if (g_System.m_bCompat821WarpCoord) return true;
    if (nCaller != WARP_BY_CMD && g_System.m_bCompat890BigCoord) return true;
    return nCaller == WARP_BY_CODE_Y && g_System.m_bCompat890WalkBigCodeY && a.Scale() > 1 && !a.m_bFly;
}

bool WarpActor(cGameActor& a, const cEdMove& mv, int nCaller)
{
    // Any pinned screen position is released first and set again at the end only by a successful
    // warp to screen coordinates.
    a.m_bFixScreenX = a.m_bFixScreenY = 0;
    const double x0 = a.m_dX, y0 = a.m_dY;
    // Distances count in 16-pixel units: a distance of 2, clone number 1 and clone distance 3 give
    // (2 + 1 * 3) * 16 = 80 pixels.
    const double dDist = ((double)mv.m_sDistance + (double)a.m_nClone * mv.m_sDistanceClone) * 16;
    double dx = 0, dy = 0;
    auto along = [&]() {
        cFlowState* pFlow = PlayField().m_pCurFlow;
        // Diagonals are kept unless m_bCompat720WarpInput is on for an actor that does not fly;
        // the flow's start key is passed, or 0 when no flow runs.
        const bool bKeepDiag = !(g_System.m_bCompat720WarpInput && !a.m_bFly);
        const int n = ResolveDirection(a, mv.m_cDirection, pFlow ? pFlow->m_nStartKey : 0, false, bKeepDiag);
        // A diagonal splits the distance so the step keeps its length: 80 pixels become about
        // 56.57 on each axis.
        const double k = dDist / std::sqrt(2.0);
        switch (n) {
        case MDIR_LEFT: dx -= dDist; break;
        case MDIR_RIGHT: dx += dDist; break;
        case MDIR_UP: dy -= dDist; break;
        case MDIR_DOWN: dy += dDist; break;
        case MDIR_UP_LEFT: dx -= k; dy -= k; break;
        case MDIR_DOWN_LEFT: dx -= k; dy += k; break;
        case MDIR_UP_RIGHT: dx += k; dy -= k; break;
        case MDIR_DOWN_RIGHT: dx += k; dy += k; break;
        default: break;
        }
    };
    const int nSpec = mv.m_cSpecType;
    if (nSpec == 0) {
        along();
    } else if (nSpec >= 1 && nSpec <= 4) {
        // Slots 1 to 4 first put the actor's centre onto the target's centre, then along adds the
        // directional distance from there; an empty slot fails before anything moves.
        cGameObj* t = a.m_vpTarget[(size_t)nSpec - 1];
        if (!t) return false;
        dx = t->CenterX() - a.CenterX();
        dy = t->CenterY() - a.CenterY();
        along();
    } else if (nSpec == 5) {
        const bool bDot = mv.m_cTargetUnit == 1;
        if (mv.m_cTargetType == 0) {
            // Type 0 is an offset from where the actor stands, in blocks of 32 pixels plus dots,
            // or in dots when the unit is 1; an actor with non-zero m_nDir mirrors it on each axis
            // whose mirror switch is on. An axis whose use switch is off does not move, for every
            // target type.
            double ox = bDot ? (double)mv.m_sTargetX + mv.m_sTargetDotX : mv.m_sTargetX * 32.0 + mv.m_sTargetDotX;
            double oy = bDot ? (double)mv.m_sTargetY + mv.m_sTargetDotY : mv.m_sTargetY * 32.0 + mv.m_sTargetDotY;
            if (a.m_nDir) {
                if (mv.m_cMirrorX) ox = -ox;
                if (mv.m_cMirrorY) oy = -oy;
            }
            if (mv.m_cUseTargetX) dx = ox;
            if (mv.m_cUseTargetY) dy = oy;
        } else if (mv.m_cTargetType == 1 || mv.m_cTargetType == 2) {
            // Blocks name a cell's centre; dots a pixel. The coordinate read of the same kind
            // gives the distance to go.
            const int nType = mv.m_cTargetType;
            const bool bOld = UsesOlderWarpPlacement(a, nCaller);
            // A block target aims at the cell's centre: block 3 with dot 0 gives 3 * 32 + 16 =
            // 112, and the move is 112 minus the coordinate read now.
            const double tx = bDot ? (double)mv.m_sTargetX + mv.m_sTargetDotX : mv.m_sTargetX * 32.0 + mv.m_sTargetDotX + 16;
            const double ty = bDot ? (double)mv.m_sTargetY + mv.m_sTargetDotY : mv.m_sTargetY * 32.0 + mv.m_sTargetDotY + 16;
            int nNowX = 0, nNowY = 0;
            GetCoordX(nNowX, &a, nType, &a);
            // In the older placement a stage Y is read with anchor 1 instead of the warp's own
            // anchor.
            GetCoordY(nNowY, &a, nType, bOld && nType == 1 ? 1 : mv.m_cAnchor, &a);
            if (bOld && nType == 2) {
                // Older files placed a character on the screen by its top left block.
                nNowX = a.m_rcScreen.left + 16;
                nNowY = a.m_rcScreen.top + 16;
            } else if (nType == 2 && g_System.m_bCompat890WarpScreen && a.Scale() > 1) {
                // The screen Y read for an enlarged actor is taken 32 pixels higher, so the actor
                // lands 32 pixels lower.
                nNowY -= 32;
            }
            if (mv.m_cUseTargetX) dx = tx - nNowX;
            if (mv.m_cUseTargetY) dy = ty - nNowY;
        }
    }
    a.m_dX += dx;
    a.m_dY += dy;
    a.RefreshEdges();
    // The undo restores the start and redoes the edge, move and screen updates, so a failed warp
    // leaves the actor's derived state as well as its position as before.
    auto undo = [&]() {
        a.m_dX = x0;
        a.m_dY = y0;
        a.RefreshEdges();
        a.OnMovedY();
        a.OnMovedX();
        a.UpdateScreenRect();
    };
    // Outside the stage the keeping-in of the actor's own move would hide the failure: it is
    // tested before.
    if (!a.IsInStage(0)) {
        undo();
        return false;
    }
    if (dx != 0) a.OnMovedX();
    if (dy != 0) a.OnMovedY();
    a.UpdateScreenRect();
    // With a scene the scene decides; without one a flying actor in pass mode is never blocked and
    // any other is blocked when its box hits a block.
    const bool bBlocked = g_pStageScene ? g_pStageScene->CheckBlockAt(a)
                                        : !(a.m_bFly && a.m_cBlockMode == BLOCKMODE_PASS) && a.BoxHitsBlock();
    if (bBlocked) {
        undo();
        return false;
    }
    // An actor that does not fly loses its vertical speed after a warp.
    if (!a.m_bFly) a.m_dSpeedY = 0;
    // A screen warp pins the actor to the screen rectangle it now has.
    if (nSpec == 5 && mv.m_cTargetType == 2) {
        a.m_bFixScreenX = a.m_bFixScreenY = 1;
        a.m_nFixScreenX = a.m_rcScreen.left;
        a.m_nFixScreenY = a.m_rcScreen.top;
    }
    return true;
}

// A warp to a target point on one axis, with the settings' defaults for the rest.
static bool WarpToCoord(cGameActor& a, bool bY, int v, int nType, int nFoot, int nCaller)
{
    // Dot units and no mirroring, so the value is used exactly as given on the one axis set.
    cEdMove mv;
    mv.SetDefault();
    mv.m_cSpecType = 5;
    mv.m_cUseTargetX = bY ? 0 : 1;
    mv.m_cUseTargetY = bY ? 1 : 0;
    mv.m_cMirrorX = mv.m_cMirrorY = 0;
    mv.m_cTargetType = (signed char)nType;
    mv.m_sTargetDotX = mv.m_sTargetDotY = 0;
    mv.m_cTargetUnit = 1;
    // The target fields are short, so the value is held in their range: 40000 becomes 32767.
    v = std::max(-32768, std::min(32767, v));
    if (bY) {
        mv.m_sTargetY = (short)v;
        mv.m_cAnchor = (signed char)nFoot;
    } else {
        mv.m_sTargetX = (short)v;
        mv.m_cAnchor = 0;
    }
    return WarpActor(a, mv, nCaller);
}

bool WarpToCoordX(cGameActor& a, int x, int nType, cGameObj* pSelf)
{
    if (nType == 0) {
        // Relative to the acting object: the warp moves by what the coordinate lacks.
        int nNow = 0;
        // An unreadable coordinate moves nothing; a reading of 10 with x 50 moves the actor 40
        // dots as a type-0 offset.
        if (!GetCoordX(nNow, &a, 0, pSelf)) return false;
        return WarpToCoord(a, false, x - nNow, 0, 0, WARP_BY_STATUS);
    }
    return WarpToCoord(a, false, x, nType, 0, WARP_BY_STATUS);
}

bool WarpToCoordY(cGameActor& a, int y, int nType, int nFoot, cGameObj* pSelf, bool bByCode)
{
    // Y works as X with the foot mode passed on, and bByCode makes the caller WARP_BY_CODE_Y so
    // the older placement switches can apply.
    if (nType == 0) {
        int nNow = 0;
        if (!GetCoordY(nNow, &a, 0, nFoot, pSelf)) return false;
        return WarpToCoord(a, true, y - nNow, 0, nFoot, bByCode ? WARP_BY_CODE_Y : WARP_BY_STATUS);
    }
    return WarpToCoord(a, true, y, nType, nFoot, bByCode ? WARP_BY_CODE_Y : WARP_BY_STATUS);
}

void ExecWarp(cGameActor& a, cCmdRun& e)
{
    // Without move data the command neither moves nor reports.
    if (!e.m_pCmd->m_pMove) return;
    bool bOk = WarpActor(a, *e.m_pCmd->m_pMove, WARP_BY_CMD);
    // A is 1 when the warp happened and 2 when it failed; B is 0.
    Report(CmdParam(e, 0) != 0, bOk ? 1 : 2, 0);
}

// --- target setting ---------------------------------------------------------------------------

void ExecSetTarget(cGameActor& a, cCmdRun& e)
{
    const int nSlot = CmdParam(e, 0);
    // A slot outside the range ends the command without a report.
    if (nSlot < 0 || nSlot >= TARGET_SLOT_COUNT) return;
    cStageScene* pScene = g_pStageScene;
    const int nFaction = CmdParam(e, 2), bAll = CmdParam(e, 3);
    cCharaFilter flt;
    // Parameters 5 to 14 fill the filter used by the nearest, first and linker searches.
    flt.bExcludeSelf = CmdParam(e, 5);
    flt.nOwnId = a.m_nObjId;
    flt.bExcludeInvincible1 = CmdParam(e, 6);
    flt.bExcludeInvincible2 = CmdParam(e, 7);
    flt.bExcludeBlockChara = CmdParam(e, 8);
    flt.bById = CmdParam(e, 9);
    flt.nId = CmdParam(e, 10);
    flt.bByVar = CmdParam(e, 11);
    flt.nVarNo = CmdParam(e, 12);
    flt.nValue = CmdParam(e, 13);
    flt.nComparison = CmdParam(e, 14);
    cGameObj* pFound = nullptr;
    // Parameter 1 picks the source: 0 the first player, 1 the actor itself, 2 the nearest
    // character, 3 the first character, 4 the parent, 5 and 6 linkers of kind 4, 7 to 10 a copy of
    // the actor's target slots 0 to 3.
    switch (CmdParam(e, 1)) {
    case 0: pFound = PlayField().FirstPlayer(); break;
    case 1: pFound = &a; break;
    case 2:
        if (pScene) {
            flt.bByFaction = !bAll;
            flt.nFaction = nFaction;
            pFound = FindNearestChara(a.CenterX(), a.CenterY(), pScene->m_lChara, CmdParam(e, 4), flt);
        }
        break;
    case 3:
        if (pScene) {
            flt.bByFaction = 1;
            // With parameter 3 on, factions 0 to 7 are tried in order until one yields a
            // character; otherwise only the faction in parameter 2.
            for (int k = bAll ? 0 : nFaction; k <= (bAll ? 7 : nFaction) && !pFound; k++) {
                flt.nFaction = k;
                pFound = FindFirstChara(pScene->m_lChara, flt);
            }
        }
        break;
    case 4: pFound = a.m_pParent; break;
    case 5:
        // From the back, so the last linker of kind 4 in the list wins.
        for (size_t i = a.m_vLinkedBy.size(); i-- > 0 && !pFound;)
            if (a.m_vLinkedBy[i].m_nSlot == 4) pFound = a.m_vLinkedBy[i].m_pActor;
        break;
    case 6: pFound = FindLinker(a.m_vLinkedBy, 4, nFaction, bAll, flt); break;
    case 7:
    case 8:
    case 9:
    case 10: pFound = a.m_vpTarget[(size_t)CmdParam(e, 1) - 7]; break;
    default: break;
    }
    cGameObj* pOld = a.m_vpTarget[(size_t)nSlot];
    // With parameter 15 on, a failed search keeps the old target instead of clearing the slot.
    if (CmdParam(e, 15) == 0 || pFound) a.SetTarget(nSlot, pFound);
    cGameObj* pNow = a.m_vpTarget[(size_t)nSlot];
    // A is 1 when the slot now holds a target and 2 when empty; B is 1 when it changed and 2 when
    // not, so refinding the same target reports 1 and 2.
    Report(CmdParam(e, 16) != 0, pNow ? 1 : 2, pNow == pOld ? 2 : 1);
}

// --- vanish -----------------------------------------------------------------------------------

namespace {

bool Appeared(const cGameActor& c)
{
    // Only a cGameChara can be not yet appeared; any other actor counts as appeared.
    const cGameChara* p = dynamic_cast<const cGameChara*>(&c);
    return !p || p->m_bAppeared;
}

// A character vanishes: a computer one is marked for removal, the hero loses its HP; another
// than the actor asks the scene to check.
void VanishChara(cGameActor& a, cGameActor& c)
{
    if (c.m_nControl != 0) c.m_bEndPlay = 1;
    else c.m_nCurHp = 0;
    if (&c != &a) PlayField().m_nDefeatCheck = 1;
}

// The children of an actor (links of kind 4) and theirs, deepest first.
void CollectChildren(cGameActor& a, int nDepth, std::set<cGameActor*>& seen, std::vector<cGameActor*>& out)
{
    // The depth limit and the seen set stop link cycles: each actor is visited once, and the
    // caller seeds the set with the starting actor so it never becomes its own child.
    if (nDepth >= 1000) return;
    std::vector<cGameActor*> vKids;
    for (const cActorLink& l : a.m_vLinkedBy)
        if (l.m_nSlot == 4 && l.m_pActor && seen.insert(l.m_pActor).second) vKids.push_back(l.m_pActor);
    for (cGameActor* k : vKids) {
        CollectChildren(*k, nDepth + 1, seen, out);
        // A child is listed after its descendants: for a, its child b and b's child c the list is
        // c, b. Children not appeared or already defeated are left out, but their own children are
        // still searched.
        if (Appeared(*k) && !k->m_bDefeated) out.push_back(k);
    }
}

// The collision pass walks the shot lists itself: while it runs, shots are only marked, and
// the pass sweeps them when it is done.
tShotList::iterator DropShot(cStageScene& s, tShotList::iterator it)
{
    if (!s.m_bInCollision) return EraseShot(s, it);
    it->m_bErased = 1;
    return std::next(it);
}

void RemoveChildShots(cStageScene& s, const cGameActor& owner)
{
    // The iterator DropShot returns keeps the walk going both when it erases and when it only
    // marks.
    for (auto it = s.m_lShot.begin(); it != s.m_lShot.end();) {
        if (it->m_pOwner == &owner) it = DropShot(s, it);
        else ++it;
    }
}

int CountLiveCharas(cStageScene& s)
{
    int n = 0;
    for (cGameChara& c : s.m_lChara)
        if (c.m_bAppeared && !c.m_bEndPlay && !c.m_bErasePending && c.m_nCurHp > 0) n++;
    return n;
}

int CountLiveShots(cStageScene& s)
{
    int n = 0;
    for (const cGameShot& sh : s.m_lShot)
        if (!sh.m_bDone && !sh.m_bErased) n++;
    return n;
}

}  // namespace

void ExecVanish(cGameActor& a, cCmdRun& e)
{
    cStageScene* pScene = g_pStageScene;
    if (!pScene) return;
    cStageScene& s = *pScene;
    const int nWhat = CmdParam(e, 0), nFaction = CmdParam(e, 1), bAllRange = CmdParam(e, 2) != 0;
    const bool bReport = CmdParam(e, 3) != 0;
    // Counts are taken only when a report is asked for.
    const int nCharas = bReport ? CountLiveCharas(s) : 0, nShots = bReport ? CountLiveShots(s) : 0;
    switch (nWhat) {
    case 0: {
        // Characters of the faction in parameter 1 vanish, players included; defeated ones, ones
        // not appeared and, unless parameter 2 is on, ones off screen are passed over.
        auto each = [&](cGameActor& c) {
            if (c.m_bDefeated || c.m_nFaction != nFaction || !Appeared(c)) return;
            if (!bAllRange && !c.IsOnScreen()) return;
            VanishChara(a, c);
        };
        for (cGamePlayer& p : s.m_vPlayer) each(p);
        for (cGameChara& c : s.m_lChara)
            if (!c.m_bErasePending) each(c);
        break;
    }
    case 1:
        for (auto it = s.m_lShot.begin(); it != s.m_lShot.end();) {
            // Shots of the faction go, on screen only unless parameter 2 is on.
            if (it->m_nFaction == nFaction && (bAllRange || it->IsOnScreen()))
                it = DropShot(s, it);
            else
                ++it;
        }
        break;
    case 2:
    // 2 vanishes the descendants only, 4 also the shots of the actor and of each descendant, 5 the
    // descendants' shots but not the actor's own; 3 removes only the actor's own shots.
    case 4:
    case 5: {
        if (nWhat == 4) RemoveChildShots(s, a);
        std::set<cGameActor*> seen{&a};
        std::vector<cGameActor*> vKids;
        CollectChildren(a, 0, seen, vKids);
        for (cGameActor* k : vKids) {
            if (nWhat != 2) RemoveChildShots(s, *k);
            VanishChara(a, *k);
        }
        break;
    }
    case 3: RemoveChildShots(s, a); break;
    default: break;
    }
    // Differences of the counts: 5 live characters before and 2 after give A = 3, and B likewise
    // for shots.
    if (bReport) Report(true, nCharas - CountLiveCharas(s), nShots - CountLiveShots(s));
}
