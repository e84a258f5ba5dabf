/*
 * Runs the status commands of play. ExecStatusOp2 sets the scroll type of an axis, or one status
 * of the running actor or of a target, and reports to the running flow when asked.
 * PickUpItemEffects gives a touched item's message, sound and commands to the hero, and
 * ExecGetItem runs a palette item's commands on the hero. Reports go through the play field's
 * current flow, which both item paths bypass.
 */
#include "game/engine/StatusCmds.h"
#include "common/util/Container.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Values.h"
#include "game/engine/StageScene.h"
#include "model/flow/EdCmd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"

namespace {

// Only when the command asks for a report and a flow is running: nA goes to the flow's first
// return value (1 here when the status was set, 2 when there is no subject or it cannot fly) and
// the second is cleared.
void Report(bool bOn, int nA)
{
    cFlowState* pCur = PlayField().m_pCurFlow;
    if (!bOn || !pCur) return;
    pCur->m_nRetA = nA;
    pCur->m_nRetB = 0;
}

// A stored step count of 0 or less counts as one step per frame.
int Steps() { return g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1; }

enum eStatus2 { ST2_VANISH = 0, ST2_TRANSPARENT, ST2_FIX_DIR, ST2_FLY, ST2_INVINCIBLE, ST2_SIZE, ST2_SCROLL_SYNC };

}  // namespace

void SetAutoScroll(cScrollAxis& axis, int bOn, int nSpeed) { axis.SetAutoScroll(bOn, nSpeed, Steps()); }

void ExecStatusOp2(cGameActor& a, cCmdRun& e)
{
    const int nSubject = CmdParam(e, 0), nStatus = CmdParam(e, 1), nValue = CmdParam(e, 2);
    const bool bReport = CmdParam(e, 5) != 0;
    cPlayField& f = PlayField();
    // Status 0 sets the x axis's scroll type and status 1 the y axis's; type 1 turns auto scroll
    // on at that axis's speed, and any other type turns it off.
    if (nSubject == SUBJECT_SYSTEM) {
        if (nStatus == 0) {
            g_Stage.m_nScrollTypeX = nValue;
            SetAutoScroll(f.m_AxisX, nValue == 1, g_anScrollSpeed[0]);
        } else if (nStatus == 1) {
            g_Stage.m_nScrollTypeY = nValue;
            SetAutoScroll(f.m_AxisY, nValue == 1, g_anScrollSpeed[1]);
        }
        Report(bReport, 1);
        return;
    }
    cGameActor* s = &a;
    // Subjects 1 to TARGET_SLOT_COUNT name target slots 0 to count-1; an empty slot, or a target
    // that is no actor, reports 2 and changes nothing.
    if (nSubject >= 1 && nSubject <= TARGET_SLOT_COUNT) {
        s = dynamic_cast<cGameActor*>(a.m_vpTarget[(size_t)nSubject - 1]);
        if (!s) {
            Report(bReport, 2);
            return;
        }
    }
    switch (nStatus) {
    case ST2_VANISH:
        // Control 0 marks the hero, whose HP goes to 0 for the zero-HP check; other actors end
        // play.
        if (s->m_nControl != 0) s->m_bEndPlay = 1;
        else s->m_nCurHp = 0;
        if (s != &a) f.m_nDefeatCheck = 1;
        break;
    case ST2_TRANSPARENT: s->m_Chara.m_cTransparent = (signed char)nValue; break;
    case ST2_FIX_DIR: s->m_Chara.m_cFixDir = (signed char)nValue; break;
    case ST2_FLY: {
        // Only the hero changes its flying kind.
        cGamePlayer* pHero = dynamic_cast<cGamePlayer*>(f.FirstPlayer());
        if (s->m_nControl != 0 || !pHero) {
            Report(bReport, 2);
            return;
        }
        pHero->SetFlyKind(nValue, 1, CmdParam(e, 3), CmdParam(e, 4));
        break;
    }
    case ST2_INVINCIBLE: s->m_Chara.m_cInvincible = (signed char)nValue; break;
    case ST2_SIZE: {
        const int nOld = s->Scale(), nNew = EntryScale(nValue);
        // A real change of scale sets two posture steps unless the System's compatibility flag is
        // on.
        if (!g_System.m_bCompat829FlyGiantChange && nNew != nOld) s->m_nPostureSteps = 2;
        s->SetScale(nNew, nOld, 0);
        s->m_Chara.m_cSize = (signed char)nNew;
        if (s->m_nControl == 0)
            if (cGamePlayer* pHero = dynamic_cast<cGamePlayer*>(f.FirstPlayer())) pHero->RebuildBoxView();
        break;
    }
    case ST2_SCROLL_SYNC:
        s->m_Chara.m_cScrollSync = (signed char)nValue;
        s->m_bScrollSync = nValue;
        break;
    default: break;
    }
    Report(bReport, 1);
}

int PickUpItemEffects(cGameItem& item, cGamePlayer& p)
{
    const cEdItem& it = item.m_Item;
    // Items with graphic number 0, take type 2, or that are not active give nothing.
    if (it.m_sGraphicNo == 0 || it.m_cTakeType == 2 || !item.m_bActive) return 0;
    if (it.m_cShowOverHead) p.ShowItemMessage(it.m_cGraphicKind, it.m_sGraphicNo, it.m_sGraphicFrame);
    PlayUserSE(it.m_sSound);
    PlayHooks().OnItemGiven(item);
    // A touched item runs outside any flow, even when a flow's command made the touch: what its
    // commands report goes to no flow.
    cPlayField& f = PlayField();
    cFlowState* pFlow = f.m_pCurFlow;
    f.m_pCurFlow = nullptr;
    int r = p.ApplyItemCmds(item.m_Item.m_vCmd);
    f.m_pCurFlow = pFlow;
    return r;
}

void ExecGetItem(cGameActor&, cCmdRun& e)
{
    cStageScene* pScene = g_pStageScene;
    if (!pScene || pScene->m_vPlayer.empty()) return;
    cPaletteLists& pal = CmdParam(e, 0) == 0 ? g_CommonPalette : g_Stage.m_Palette;
    // Parameter 0 chooses the palette (0 common, others the stage's) and parameter 1 the item
    // index.
    cEdItem& entry = VecAt(pal.m_vItem, CmdParam(e, 1));
    // A copy: the commands may change the palette's lists while they run.
    std::vector<cEdCmd> vCmd = entry.m_vCmd;
    int r = pScene->Hero().ApplyItemCmds(vCmd);
    // A result other than 0 becomes the scene's end request (1 cleared, 2 no HP left).
    if (r) pScene->m_nEndRequest = r;
}
