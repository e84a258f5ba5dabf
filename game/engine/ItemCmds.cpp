// An item's effect commands on the hero. Each item-effect kind 2..24 runs the executor of the
// flow command it stands for, with the hero as the actor; "アレンジ" waits for the next command.
#include "game/engine/Arrangements.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayField.h"
#include "model/flow/CmdKinds.h"

static const int ITEM_STAGE_CLEAR = 2;
static const int ITEM_ARRANGE = 23;

int cGamePlayer::ApplyItemCmds(std::vector<cEdCmd>& vCmd)
{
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
                ExecFlowCommand(*this, run);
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
        DeleteFlowsById(nId);
        SetupFlows(cmd.m_vFlow, true, -1);
        break;
    }
    case 2: DeleteFlowsById(nId); break;
    default: break;
    }
}
