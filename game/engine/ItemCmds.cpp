// An item's effect commands on the hero. Each item-effect kind 2..24 runs the executor of the
// flow command it stands for, with the hero as the actor; "アレンジ" waits for the next command.
#include "game/engine/Arrangements.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayField.h"
#include "game/engine/Values.h"
#include "model/flow/CmdKinds.h"

static const int ITEM_STAGE_CLEAR = 2;
static const int ITEM_ARRANGE = 23;

// Restores the play's current actor, flow and command when the item commands are done: they
// may run in the middle of a flow's step (the item getting command, a defeat by a shot).
namespace {
struct sCurrentKeeper {
    cPlayField& f;
    cGameActor* pActor;
    cFlowState* pFlow;
    cCmdRun* pCmd;
    int bMsgShown;
    explicit sCurrentKeeper(cPlayField& r)
        : f(r), pActor(r.m_pCurActor), pFlow(r.m_pCurFlow), pCmd(r.m_pCurCmd), bMsgShown(r.m_bItemMsgShown)
    {
        f.m_nItemCmdDepth++;
    }
    ~sCurrentKeeper()
    {
        f.m_pCurActor = pActor;
        f.m_pCurFlow = pFlow;
        f.m_pCurCmd = pCmd;
        // A list run by an item getting command of another list leaves that list's flag as it was.
        if (--f.m_nItemCmdDepth > 0) f.m_bItemMsgShown = bMsgShown;
    }
};
}  // namespace

int cGamePlayer::ApplyItemCmds(std::vector<cEdCmd>& vCmd)
{
    cPlayField& f = PlayField();
    sCurrentKeeper keep(f);
    f.m_bItemMsgShown = 0;
    for (cEdCmd& cmd : vCmd) {
        const int k = cmd.m_cKind;
        if (k != ITEM_ARRANGE) {
            ApplyArrangementList(cmd, this, m_lArrange);
            m_lArrange.clear();
        }
        int r = 0;
        if (k == ItemCmd::FlowChange) {
            ChangeFlowsByItem(cmd, true);
        } else if (k == ITEM_ARRANGE) {
            m_lArrange.push_back(cmd.m_vParam);
        } else if (int nFlowKind = ItemKindToFlowKind(k)) {
            if (nFlowKind != FlowCmd::Loop) {
                // The flow command of the same name, run once for the hero.
                cEdCmd flowCmd = cmd;
                flowCmd.m_cSet = CMDSET_FLOW;
                flowCmd.m_cKind = (signed char)nFlowKind;
                cCmdRun run;
                run.m_pCmd = &flowCmd;
                run.m_nDuration = run.m_nRest = 1;
                // The running flow stays current: inside アイテムの取得 a command reports to it and
                // reads its return values; an item the hero touched runs with no flow at all.
                f.m_pCurActor = this;
                f.m_pCurCmd = &run;
                // An item hands no flow of its own to a status operation: a left operand of kind
                // 戻り値 has nothing to operate on.
                if (nFlowKind == FlowCmd::StatusOp) ExecStatusOp(*this, flowCmd, nullptr);
                else ExecFlowCommand(*this, run);
                f.m_pCurActor = keep.pActor;
                f.m_pCurFlow = keep.pFlow;
                f.m_pCurCmd = keep.pCmd;
                if (k == ItemCmd::Message) f.m_bItemMsgShown = 1;
            }
            if (k == ITEM_STAGE_CLEAR) r = 1;
        }
        if (m_nCurHp <= 0) return 2;
        if (r) return r;
    }
    return m_nCurHp <= 0 ? 2 : 0;
}

void cGamePlayer::ChangeFlowsByItem(const cEdCmd& cmd, bool bFromItem)
{
    if (bFromItem && PlayField().m_pCurActor == this) {
        m_vPendingFlowCmd.push_back(cmd);
        return;
    }
    const int nMode = cmd.m_vParam.size() > 0 ? cmd.m_vParam[0] : -1;
    const int nId = cmd.m_vParam.size() > 1 ? cmd.m_vParam[1] : 0;
    switch (nMode) {
    case 0: SetupFlows(cmd.m_vFlow, true, -1); break;
    case 1: {
        // The new flows take the place of the first flow removed (the end when none was).
        int nAt = -1;
        for (size_t i = 0; i < Flows().size() && nId != 0; i++) {
            if (Flows()[i].m_cId != 0 && Flows()[i].m_cId == nId) {
                nAt = (int)i;
                break;
            }
        }
        DeleteFlowsById(nId);
        SetupFlows(cmd.m_vFlow, true, nAt);
        break;
    }
    case 2: DeleteFlowsById(nId); break;
    default: break;
    }
}
