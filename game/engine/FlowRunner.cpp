/*
 * Runs an actor's flows step by step. TriggerFlowsArg starts each flow whose timing matches an
 * event and whose conditions hold. RunFlowLoop steps every running flow once, and a flow's Step
 * walks its command entries, whose Run hands them to the executor table by command kind.
 * PlayField's current actor, flow and command are set before executors run, so they can find what
 * they act for, and ClearCurrent is called when a walk ends. Arrangements are settled in the next
 * command's Begin; group releases and flow deletions are settled in FinishFlowStep.
 */
#include "game/engine/FlowRunner.h"
#include "common/log/MessageBox.h"
#include "game/engine/Arrangements.h"
#include "game/engine/CodeCmd.h"
#include "game/engine/Conditions.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/GameActor.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/KeyConds.h"
#include "game/engine/MoveCmds.h"
#include "game/engine/PlayField.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/PresentCmds.h"
#include "game/engine/ShotCmds.h"
#include "game/engine/StatusCmds.h"
#include "game/engine/Values.h"
#include "model/system/EdSystem.h"
#include <algorithm>

const char* const STAGE_START_CMD_MSG = "使用時間0なので、ここにくることはあり得ないはず！";

// Fills the slots of kinds with no work of their own; Run still counts the entry's duration down,
// so such a command only takes time.
static void ExecNothing(cGameActor&, cCmdRun&) {}

// Status operations run for the flow whose command this is.
static void ExecStatusOpCmd(cGameActor& actor, cCmdRun& entry)
{
    // m_pCurFlow is the flow whose Step or Start is running this entry, set before the executor is
    // reached.
    ExecStatusOp(actor, *entry.m_pCmd, PlayField().m_pCurFlow);
}

// An arrangement waits in its flow for the next command that is not one.
static void ExecArrange(cGameActor&, cCmdRun& entry)
{
    // The parameters are only queued: the next non-arrangement command's Begin applies the whole
    // queue to its own copy and empties it. With no current flow the arrangement is dropped.
    cFlowState* pFlow = PlayField().m_pCurFlow;
    if (pFlow) pFlow->m_lArrange.push_back(entry.m_pCmd->m_vParam);
}

// Indexed by command kind, and each row's comment gives the kind of its first entry, so an
// executor must sit at its kind's position.
tCmdExecutor g_aCmdExecutor[FlowCmd::Count] = {
    /*  0 */ ExecNothing, ExecWaitCmd, ExecLineMove, ExecGroundTurnMove, ExecCircleMove,
    /*  5 */ ExecRushMove, ExecHomingMove, ExecOffscreenMove, ExecDisableMove, ExecTurnCmd,
    /* 10 */ ExecJumpCmd, ExecShotCmd, ExecSwordCmd, ExecSummonBlockCmd, ExecSummonCharaCmd,
    /* 15 */ ExecSummonItemCmd, ExecFlowOp, ExecStageClear, ExecGameWait, ExecMessageCmd,
    /* 20 */ ExecWarp, ExecSetTarget, ExecStatusOpCmd, ExecStatusOp2, ExecVanish,
    /* 25 */ ExecGetItem, ExecGraphicCmd, ExecAnimeSetCmd, ExecAnimeCmd, ExecEffectCmd,
    /* 30 */ ExecCharaEffectCmd, ExecScreenEffectCmd, ExecPictureCmd, ExecScreenColorCmd, ExecBackCmd,
    /* 35 */ ExecSoundCmd, ExecBgmCmd, ExecCodeCmd, ExecArrange, ExecNothing,
};

void ExecFlowCommand(cGameActor& actor, cCmdRun& entry)
{
    // A null command or a kind outside the table runs nothing, but Run still counts the duration
    // down.
    if (!entry.m_pCmd) return;
    int k = entry.m_pCmd->m_cKind;
    if (k < 0 || k >= FlowCmd::Count) return;
    g_aCmdExecutor[k](actor, entry);
}

bool IsAdvanceMessage(const cEdCmd& cmd)
{
    if (cmd.m_cKind != FlowCmd::Message) return false;
    const std::vector<int>& p = cmd.m_vParam;
    // The size check guards the reads of parameters 15 and 6; a shorter list is never an advance
    // message.
    return p.size() > 15 && p[15] == 0 && p[6] == 0;
}

// --- commands --------------------------------------------------------------------------------

void cCmdRun::Begin(cGameActor& actor, cFlowState& flow)
{
    // Run counts m_nRest down from here: a duration of 3 returns 0, 0, then 1, and a duration of 0
    // or 1 finishes in the first Run.
    m_nRest = m_nDuration;
    m_bDone = 0;
    m_nTick = 0;
    m_bFirst = 0;
    m_dAccum1 = m_dAccum2 = 0;
    // Arrangement entries neither apply nor clear the queue, so consecutive arrangements all reach
    // the next other command.
    if (m_pCmd && m_pCmd->m_cKind != FlowCmd::Arrange) {
        // An arrangement changes the actor's own copy of the command.
        if (!flow.m_lArrange.empty()) ApplyArrangements(actor.WritableCmd(*this), &actor, &flow);
        // Cleared even when empty, so arrangements never carry past the command they precede.
        flow.m_lArrange.clear();
    }
}

int cCmdRun::Run(cGameActor& actor)
{
    PlayField().m_pCurCmd = this;
    ExecFlowCommand(actor, *this);
    // Once the entry finishes, m_nRest is 0 again, which is what makes Step call Begin when the
    // flow reaches this entry in a later run.
    if (--m_nRest > 0) return 0;
    m_nRest = 0;
    return 1;
}

// --- flows -----------------------------------------------------------------------------------

int cFlowState::Timing() const { return m_pFlow ? m_nTiming : -1; }

int cFlowState::Group() const
{
    // Group numbers outside 1..FLOW_GROUP_COUNT-1 read as 0, so the actor's group vectors are only
    // indexed with 1..FLOW_GROUP_COUNT-1.
    int g = m_pFlow ? m_pFlow->m_cGroup : 0;
    return (g > 0 && g < FLOW_GROUP_COUNT) ? g : 0;
}

void cFlowState::Start(cGameActor& actor)
{
    m_bRunning = 1;
    m_nCmd = 0;
    m_nFrame = 0;
    m_bMsgDone = 0;
    for (cCmdRun& e : m_vCmdRun) e.m_bDone = 0;
    // m_bStarted keeps TriggerFlowsArg from starting this flow again; Stop does not clear it.
    m_bStarted = 1;
    int g = Group();
    // An always-timing flow in a group sets both group marks, and TriggerFlowsArg skips the
    // group's other always flows while either is set.
    if (Timing() == EV_ALWAYS && g) {
        actor.m_vGroupBusy[(size_t)g] = 1;
        actor.m_vGroupStarted[(size_t)g] = 1;
    }
    if (m_vCmdRun.empty() || Timing() != EV_STAGE_START) return;
    // Before play begins only the instant commands run, each in one step.
    cPlayField& f = PlayField();
    f.m_pCurFlow = this;
    m_bBreak = 0;
    for (cCmdRun& e : m_vCmdRun) {
        // Only entries with a command of kind FlowCmd::FlowOp or later that carry the parallel
        // flag run here.
        if (!e.m_pCmd || e.m_pCmd->m_cKind < FlowCmd::FlowOp || !e.m_pCmd->m_cParallel) continue;
        e.Begin(actor, *this);
        // Run returns 0 when a command needs more than its one step; the message is shown and the
        // walk goes on.
        if (!e.Run(actor)) ErrorBoxF("%s", STAGE_START_CMD_MSG);
        if (m_bBreak) break;
        e.m_bDone = 1;
    }
    // The flow is stopped at once, so a stage-start flow does not stay running for RunFlowLoop.
    Stop(actor);
}

void cFlowState::Stop(cGameActor& actor)
{
    // A second Stop does nothing, so a group is released once per run.
    if (!m_bRunning) return;
    m_bRunning = 0;
    m_lArrange.clear();
    for (cCmdRun& e : m_vCmdRun) e.m_nRest = 0;
    int g = Group();
    // The group is only marked; its busy mark is cleared in FinishFlowStep, after the loop.
    if (g) {
        actor.m_vGroupRelease[(size_t)g] = 1;
        actor.m_bGroupReleasePending = 1;
    }
    // The key-held mark survives the stop of an always flow, and every stop while
    // g_System.m_bCompat873KeyHold is set.
    if (!g_System.m_bCompat873KeyHold && Timing() != EV_ALWAYS) m_bKeyHeld = 0;
}

void cFlowState::EndForever(cGameActor& actor)
{
    // Set before the running check, so even a flow that is not running is never started again. A
    // running flow keeps m_bRunning, and RunFlowLoop skips it.
    m_bEnded = 1;
    if (!m_bRunning) return;
    for (cCmdRun& e : m_vCmdRun) e.m_nRest = 0;
    int g = Group();
    if (g) {
        actor.m_vGroupRelease[(size_t)g] = 1;
        actor.m_bGroupReleasePending = 1;
    }
}

int cFlowState::Step(cGameActor& actor)
{
    PlayField().m_pCurFlow = this;
    m_bBreak = 0;
    int n = (int)m_vCmdRun.size();
    // m_nCmd is the last entry begun. Entries before it are done or parallel, and the unfinished
    // parallel ones run again each step.
    for (int i = 0; i <= m_nCmd && i < n; i++) {
        cCmdRun& e = m_vCmdRun[(size_t)i];
        if (e.m_bDone || !e.m_pCmd) continue;
        bool bAdvanceMsg = IsAdvanceMessage(*e.m_pCmd);
        if (e.m_nRest == 0) {
            e.Begin(actor, *this);
            // A sequential command other than an advance message clears the mark that the last
            // message shown waited for the advance key.
            if (!bAdvanceMsg && !e.m_pCmd->m_cParallel) m_bMsgDone = 0;
        }
        // After Begin: an arrangement may have given the actor its own copy of the command.
        const cEdCmd& cmd = *e.m_pCmd;
        if (cmd.m_cParallel) {
            // Parallel: the next command begins in the same step.
            if (e.Run(actor)) {
                e.m_bDone = 1;
                // The flow finishes with its last entry, even while earlier parallel entries still
                // run.
                if (i == n - 1) return 1;
            }
            // Moving m_nCmd on lets the loop reach the next entry in this same step: a parallel
            // entry 0 and a sequential entry 1 both run in the first step.
            if (i == m_nCmd) m_nCmd++;
            if (m_bBreak) return 0;
            continue;
        }
        // An unfinished sequential entry ends the walk for this step, since the next index is past
        // m_nCmd.
        if (!e.Run(actor)) {
            if (m_bBreak) return 0;
            continue;
        }
        e.m_bDone = 1;
        if (bAdvanceMsg) m_bMsgDone = 1;
        if (i == n - 1) return 1;
        // The next entry begins on the following step, not this one.
        m_nCmd++;
        break;
    }
    if (n > 0 && m_vCmdRun[(size_t)n - 1].m_bDone) return 1;
    // m_nFrame counts only the steps the flow did not finish in.
    m_nFrame++;
    return 0;
}

// --- the actor's side ------------------------------------------------------------------------

void cGameActor::SetTarget(int nSlot, cGameObj* pObj)
{
    if (nSlot < 0 || nSlot >= TARGET_SLOT_COUNT) return;
    cGameObj*& slot = m_vpTarget[(size_t)nSlot];
    if (slot == pObj) return;
    // Only actors keep back-links: the old target loses the link {this, slot}, and the new one
    // gains it unless the actor targets itself.
    if (cGameActor* pOld = dynamic_cast<cGameActor*>(slot)) {
        cActorLink link{this, nSlot};
        auto& v = pOld->m_vLinkedBy;
        v.erase(std::remove(v.begin(), v.end(), link), v.end());
    }
    slot = pObj;
    if (cGameActor* pNew = dynamic_cast<cGameActor*>(pObj))
        if (pNew != this) pNew->AddLinkedBy(this, nSlot);
}

void cGameActor::TriggerFlowsArg(int nEvent, cGameObj* pOther, int nId)
{
    PlayHooks().OnFlowEvent(*this, nEvent, pOther);
    cPlayField& f = PlayField();
    // Events 0..31 whose bit is clear in m_nFlowEvents end here after the hook; other event
    // numbers always walk the flows.
    if (nEvent >= 0 && nEvent < 32 && !(m_nFlowEvents & (1u << nEvent))) {
        f.ClearCurrent();
        return;
    }
    f.m_pCurActor = this;
    // These switches choose when m_bTried is set and read; with m_bCompat523FlowCheck set, it is
    // never read here.
    const bool b523 = g_System.m_bCompat523FlowCheck != 0;
    const bool b734 = g_System.m_bCompat734FlowRepeat != 0;
    const bool b860 = g_System.m_bCompat860CondCheck != 0;
    // Flows are looked up by index: a condition never changes the flow list, but the index
    // keeps the walk safe should it ever.
    for (size_t i = 0; i < m_vFlowState.size(); i++) {
        cFlowState& s = m_vFlowState[i];
        if (!s.m_pFlow || s.Timing() != nEvent) continue;
        // With b734 alone, a flow is marked tried as soon as its timing matches, before any other
        // check.
        if (b734 && !b523) {
            if (s.m_bTried) continue;
            s.m_bTried = 1;
        }
        if (s.m_bRunning || s.m_bSuspended || s.m_bEnded || s.m_bStarted) continue;
        int g = s.Group();
        if (nEvent == EV_ALWAYS && g && (m_vGroupBusy[(size_t)g] || m_vGroupStarted[(size_t)g])) continue;
        if (nId >= 1 && s.m_pFlow->m_cId != nId) continue;
        // With neither switch a tried flow is skipped; b860 marks it before its conditions are
        // checked, otherwise it is marked only when they pass.
        if (!b734 && !b523) {
            if (s.m_bTried) continue;
            if (b860) s.m_bTried = 1;
        }
        const cEdFlow& fl = *s.m_pFlow;
        // The other object goes into the target slot before the conditions are checked, so they
        // can test it; the old target is put back when they fail.
        if (fl.m_cSetTarget && pOther) {
            int nSlot = fl.m_cTargetNo >= 0 && fl.m_cTargetNo < TARGET_SLOT_COUNT ? fl.m_cTargetNo : 0;
            cGameObj* pOld = m_vpTarget[(size_t)nSlot];
            SetTarget(nSlot, pOther);
            if (!CheckFlowConds(f, s, *this) || !CheckKeyConds(*this, s)) {
                SetTarget(nSlot, pOld);
                continue;
            }
        } else if (!CheckFlowConds(f, s, *this) || !CheckKeyConds(*this, s)) {
            continue;
        }
        if (!b860) s.m_bTried = 1;
        // An actor with a non-zero m_nControl reads input 0; otherwise it reads its own player
        // number's input.
        s.m_nStartKey = FirstHeldDirection(PlayerInput(m_nControl ? 0 : m_nPlayerNo));
        s.Start(*this);
    }
    f.ClearCurrent();
}

int cGameActor::RunFlowLoop(int nFlag)
{
    cPlayField& f = PlayField();
    f.m_pCurActor = this;
    StartAnimCues();
    for (size_t i = 0; i < m_vFlowState.size(); i++) {
        cFlowState* s = &m_vFlowState[i];
        if (!s->m_bRunning) continue;
        if (s->m_vCmdRun.empty()) {
            s->Stop(*this);
            continue;
        }
        if (s->m_bSuspended || s->m_bEnded) continue;
        int nTiming = s->Timing();
        // With nFlag 1, only defeated-timing flows are stepped.
        if (nFlag == 1 && nTiming != EV_DEFEATED) continue;
        int nDone = s->Step(*this);
        // A command may have changed the flow list: find the state again by its place.
        if (nDone && i < m_vFlowState.size()) m_vFlowState[i].Stop(*this);
        // Returns 1 at once when a controlled actor's play ended or, on a normal pass, a
        // non-defeated flow left HP at 0 or below. FinishFlowStep is then skipped, so pending
        // deletions and group releases wait for a later pass.
        if ((m_nControl != 0 && m_bEndPlay) || (nFlag == 0 && nTiming != EV_DEFEATED && m_nCurHp <= 0)) {
            f.ClearCurrent();
            return 1;
        }
    }
    FinishFlowStep();
    return 0;
}

void cGameActor::FinishFlowStep()
{
    PlayField().ClearCurrent();
    // Marked flows are removed only here, after the walk, so indices held during the loop stay
    // valid; i is not advanced after DeleteFlow.
    if (m_bFlowDeletePending) {
        for (size_t i = 0; i < m_vFlowState.size();) {
            if (m_vFlowState[i].m_bDeleteMark) DeleteFlow((int)i);
            else i++;
        }
        m_bFlowDeletePending = 0;
    }
    if (m_bGroupReleasePending) {
        // Clears the busy mark of each released group; the started marks set in Start are left as
        // they are.
        for (size_t g = 0; g < m_vGroupRelease.size() && g < m_vGroupBusy.size(); g++) {
            if (!m_vGroupRelease[g]) continue;
            m_vGroupBusy[g] = 0;
            m_vGroupRelease[g] = 0;
        }
        m_bGroupReleasePending = 0;
    }
}
