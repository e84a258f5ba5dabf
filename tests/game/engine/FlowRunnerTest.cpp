// The flow runner: command timing, parallel commands, groups, the per-frame try mark under
// the compatibility switches, stage-start flows, deletions and the scene's current pointers.
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class FlowRunner : public testing::Test {
protected:
    FlowRunner() : fx(20, 15, 1) {}
    // One step of play for the actor: the always-event, then its flow step.
    static void Step(cGameActor& a)
    {
        a.TriggerFlows(EV_ALWAYS);
        a.RunFlowLoop(0);
    }
    static void SetDurations(cFlowState& s, std::vector<int> v)
    {
        for (size_t j = 0; j < v.size(); j++) s.m_vCmdRun[j].m_nDuration = v[j];
    }
    cPlayFixture fx;
    cStageScene scene;
};

TEST_F(FlowRunner, SequentialCommandsFollowEachOtherAndTheFlowEndsWithItsLast)
{
    cExecLog log;
    cGameActor a;
    InstallFlows(a, {MakeFlow(26, {MakeCmd(2), MakeCmd(3), MakeCmd(4)})});
    cFlowState& s = a.m_vFlowState[0];
    SetDurations(s, {3, 1, 2});
    s.Start(a);
    // The kind run in each step, until the step that ends the flow.
    std::vector<int> vPerStep;
    int nSteps = 0;
    for (int r = 0; r == 0 && nSteps < 20; nSteps++) {
        size_t n = log.m_vCall.size();
        r = s.Step(a);
        ASSERT_EQ(n + 1, log.m_vCall.size());
        vPerStep.push_back(log.m_vCall.back().nKind);
    }
    EXPECT_EQ(6, nSteps);
    EXPECT_EQ((std::vector<int>{2, 2, 2, 3, 4, 4}), vPerStep);
    EXPECT_EQ(5, s.m_nFrame);  // the steps in which it did not finish
    s.Stop(a);
    EXPECT_FALSE(s.m_bRunning);

    // Through the actor's flow step the flow stops by itself after its last command.
    InstallFlows(a, {MakeFlow(0, {MakeCmd(1)})});
    Step(a);
    EXPECT_FALSE(a.m_vFlowState[0].m_bRunning);
    EXPECT_TRUE(a.m_vFlowState[0].m_bStarted);
}

TEST_F(FlowRunner, AParallelCommandBeginsWithTheNextAndTheLastCommandEndsTheFlow)
{
    cExecLog log;
    cGameActor a;
    InstallFlows(a, {MakeFlow(26, {MakeCmd(2, {}, 0, 1), MakeCmd(3)})});
    cFlowState& s = a.m_vFlowState[0];
    SetDurations(s, {3, 1});
    s.Start(a);
    EXPECT_EQ(1, s.Step(a));
    EXPECT_EQ((std::vector<int>{2, 3}), log.Kinds());  // both in the first step
    EXPECT_FALSE(s.m_vCmdRun[0].m_bDone);              // the parallel one had more to do

    // A parallel command that outlasts the sequential ones after it keeps running with them.
    log.m_vCall.clear();
    InstallFlows(a, {MakeFlow(26, {MakeCmd(2, {}, 0, 1), MakeCmd(3), MakeCmd(4)})});
    cFlowState& t = a.m_vFlowState[0];
    SetDurations(t, {2, 1, 3});
    t.Start(a);
    int nSteps = 1;
    while (!t.Step(a)) nSteps++;
    EXPECT_EQ(4, nSteps);
    EXPECT_EQ((std::vector<int>{2, 3, 2, 4, 4, 4}), log.Kinds());
}

TEST_F(FlowRunner, ATimingZeroGroupRunsOneFlowAtATime)
{
    cGameActor a;
    InstallFlows(a, {MakeFlow(0, {MakeCmd(1)}, 3), MakeFlow(0, {MakeCmd(1)}, 3), MakeFlow(0, {MakeCmd(1)}, 4)});
    SetDurations(a.m_vFlowState[0], {2});
    SetDurations(a.m_vFlowState[1], {1});
    SetDurations(a.m_vFlowState[2], {50});
    auto running = [&a]() {
        std::vector<int> v;
        for (const cFlowState& s : a.m_vFlowState) v.push_back(s.m_bRunning);
        return v;
    };
    a.ClearFlowMarks();
    Step(a);  // the first of group 3 and the one of group 4 start
    EXPECT_EQ((std::vector<int>{1, 0, 1}), running());
    EXPECT_EQ(1, a.m_vGroupBusy[3]);
    Step(a);  // the first ends; the group stays taken for the rest of this frame
    EXPECT_EQ((std::vector<int>{0, 0, 1}), running());
    EXPECT_EQ(0, a.m_vGroupBusy[3]);
    Step(a);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), running());
    // A new frame: the first flow is tried first again and takes the group.
    a.ClearFlowMarks();
    Step(a);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), running());
    // Next frame: it ends in the first step; the second starts from the step after it, within
    // the same frame, since the group was not started in this frame.
    a.ClearFlowMarks();
    Step(a);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), running());
    Step(a);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), running());
}

// The first step of a frame finds stage variable 1 at 0 and the flow's condition false; the
// second finds it 1. Whether the flow starts in that second step depends on the switches.
TEST_F(FlowRunner, TheTryMarkFollowsTheCompatibilitySwitches)
{
    struct {
        int b523, b734, b860;
        int bStartsInStep2;
    } cases[] = {
        {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 1},
    };
    for (auto& c : cases) {
        g_System.m_bCompat523FlowCheck = c.b523;
        g_System.m_bCompat734FlowRepeat = c.b734;
        g_System.m_bCompat860CondCheck = c.b860;
        cEdFlow f = MakeFlow(0, {MakeCmd(1)});
        cCond cond;
        cond.m_cKind = COND_STAGE_VAR;
        cond.m_sVarNo = 1;
        cond.m_nValue = 1;
        cond.m_cCompare = 0;
        f.m_vCond = {cond};
        cGameActor a;
        InstallFlows(a, {f});
        SetDurations(a.m_vFlowState[0], {10});
        scene.m_vStageVar[1] = 0;
        a.ClearFlowMarks();
        Step(a);
        EXPECT_FALSE(a.m_vFlowState[0].m_bRunning);
        scene.m_vStageVar[1] = 1;
        Step(a);
        EXPECT_EQ(c.bStartsInStep2, a.m_vFlowState[0].m_bRunning) << c.b523 << c.b734 << c.b860;
        a.ClearFlowMarks();
        Step(a);
        EXPECT_TRUE(a.m_vFlowState[0].m_bRunning);  // next frame, always
    }
    // A flow that ran and ended is not started twice in one frame with the switches off.
    g_System.m_bCompat523FlowCheck = g_System.m_bCompat734FlowRepeat = g_System.m_bCompat860CondCheck = 0;
    cExecLog log;
    cGameActor a;
    InstallFlows(a, {MakeFlow(0, {MakeCmd(1)})});
    a.ClearFlowMarks();
    Step(a);
    Step(a);
    EXPECT_EQ(1u, log.m_vCall.size());
}

TEST_F(FlowRunner, AStageStartFlowRunsItsInstantCommandsAtSetUpOnly)
{
    cBoxCapture boxes;
    cExecLog log;
    cGameActor a;
    InstallFlows(a, {MakeFlow(EV_STAGE_START, {MakeCmd(FlowCmd::Wait, {}, 0, 1), MakeCmd(FlowCmd::Warp, {0}, 0, 1),
                                               MakeCmd(FlowCmd::Target), MakeCmd(FlowCmd::Sound, {1}, 0, 1)})});
    a.TriggerFlows(EV_STAGE_START);
    // Parallel commands of kind 16 or more, one step each; kinds below 16 and sequential ones
    // never run.
    EXPECT_EQ((std::vector<int>{FlowCmd::Warp, FlowCmd::Sound}), log.Kinds());
    EXPECT_FALSE(a.m_vFlowState[0].m_bRunning);
    EXPECT_TRUE(boxes.Boxes().empty());
    a.RunFlowLoop(0);
    EXPECT_EQ(2u, log.m_vCall.size());

    // One that would take longer is reported, and the flow goes on.
    cGameActor b;
    InstallFlows(b, {MakeFlow(EV_STAGE_START, {MakeCmd(FlowCmd::Warp, {0}, 1, 1), MakeCmd(FlowCmd::Sound, {1}, 0, 1)})});
    b.TriggerFlows(EV_STAGE_START);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(STAGE_START_CMD_MSG, boxes.Boxes()[0].strText);
    EXPECT_EQ(4u, log.m_vCall.size());
}

void MarkForDeletion(cGameActor& actor, cCmdRun&)
{
    PlayField().m_pCurFlow->m_bDeleteMark = 1;
    actor.m_bFlowDeletePending = 1;
}

void RemoveActor(cGameActor& actor, cCmdRun&) { actor.m_bEndPlay = 1; }

TEST_F(FlowRunner, DeletionWaitsForTheEndOfTheStepAndEveryReturnClearsTheCurrentPointers)
{
    cExecLog log;
    log.OnKind(FlowCmd::FlowOp, MarkForDeletion);
    cGameChara c;
    c.m_nControl = 1;
    InstallFlows(c, {MakeFlow(0, {MakeCmd(FlowCmd::FlowOp, {0, 0, 0, 0, 0}), MakeCmd(1)}, 0, 1),
                     MakeFlow(0, {MakeCmd(2)}, 0, 2)});
    Step(c);
    // The marked flow ran its command and the flow after it still ran in that step.
    EXPECT_EQ((std::vector<int>{FlowCmd::FlowOp, 2}), log.Kinds());
    ASSERT_EQ(1u, c.m_vFlowState.size());
    EXPECT_EQ(2, c.m_vFlowState[0].m_pFlow->m_cId);
    EXPECT_EQ(nullptr, scene.m_pCurActor);
    EXPECT_EQ(nullptr, scene.m_pCurFlow);
    EXPECT_EQ(nullptr, scene.m_pCurCmd);

    // A character removed by its own command stops the step at once; nothing stays current.
    log.OnKind(1, RemoveActor);
    InstallFlows(c, {MakeFlow(0, {MakeCmd(1)}, 0, 1), MakeFlow(0, {MakeCmd(2)}, 0, 2)});
    c.TriggerFlows(EV_ALWAYS);
    log.m_vCall.clear();
    EXPECT_EQ(1, c.RunFlow(0));
    EXPECT_EQ((std::vector<int>{1}), log.Kinds());
    EXPECT_EQ(nullptr, scene.m_pCurActor);
    EXPECT_EQ(nullptr, scene.m_pCurFlow);
    EXPECT_EQ(nullptr, scene.m_pCurCmd);
}

TEST_F(FlowRunner, AnActorErasedByTheSceneIsNoLongerCurrent)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    fx.PlaceChara(6, 5, cPlayFixture::MakeChara());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    cStageScene& s = d.Scene();
    InstallFlows(c, {MakeFlow(0, {MakeCmd(1, {}, 5)})});
    c.TriggerFlows(EV_ALWAYS);
    s.m_pCurActor = &c;
    s.m_pCurFlow = &c.m_vFlowState[0];
    s.m_pCurCmd = &c.m_vFlowState[0].m_vCmdRun[0];
    s.EraseChara(c);
    s.SweepErased();
    EXPECT_EQ(nullptr, s.m_pCurActor);
    EXPECT_EQ(nullptr, s.m_pCurFlow);
    EXPECT_EQ(nullptr, s.m_pCurCmd);
}

TEST_F(FlowRunner, ATimingTargetIsKeptOnlyWhenTheFlowStarts)
{
    cGameActor a, other;
    cEdFlow f = MakeFlow(6, {MakeCmd(1)});
    f.m_cSetTarget = 1;
    f.m_cTargetNo = 2;
    cCond cond;
    cond.m_cKind = COND_STAGE_VAR;
    cond.m_sVarNo = 2;
    cond.m_nValue = 1;
    f.m_vCond = {cond};
    InstallFlows(a, {f});
    scene.m_vStageVar[2] = 0;
    a.TriggerFlowsArg(6, &other, 0);
    EXPECT_EQ(nullptr, a.m_vpTarget[2]);
    EXPECT_TRUE(other.m_vLinkedBy.empty());
    scene.m_vStageVar[2] = 1;
    a.TriggerFlowsArg(6, &other, 0);
    EXPECT_EQ(&other, a.m_vpTarget[2]);
    EXPECT_TRUE(a.m_vFlowState[0].m_bRunning);
    // An id admits only its flows.
    cGameActor b;
    InstallFlows(b, {MakeFlow(9, {MakeCmd(1)}, 0, 4)});
    b.TriggerFlowsArg(9, nullptr, 5);
    EXPECT_FALSE(b.m_vFlowState[0].m_bRunning);
    b.TriggerFlowsArg(9, nullptr, 4);
    EXPECT_TRUE(b.m_vFlowState[0].m_bRunning);
}

TEST_F(FlowRunner, PlayFramesRunTheFlowsOfTheCharacters)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    cEdChara c = cPlayFixture::MakeChara(1);
    std::vector<int> p(25, 0);
    p[0] = 1;  // stage variable 1, plus 1
    p[1] = 1;
    p[2] = 1;
    p[6] = 1;
    p[8] = 1;
    c.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::StatusOp, p)})};
    fx.PlaceChara(6, 5, c);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(3);
    // Started, run and ended in the first step of each frame; not started again in that frame.
    EXPECT_EQ(3, d.Scene().m_vStageVar[1]);
    EXPECT_EQ(nullptr, d.Scene().m_pCurActor);
    EXPECT_EQ(nullptr, d.Scene().m_pCurFlow);
}

}  // namespace
