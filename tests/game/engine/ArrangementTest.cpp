// Arrangements: the parameter table's ranges and clamps, the variables they read, the values
// they refuse, queue order, and the actor's own copy of the command keeping the result.
#include "game/data/PlayGlobals.h"
#include "game/engine/Arrangements.h"
#include "game/engine/IntOp.h"
#include "model/database/Database.h"
#include "model/flow/ParamTable.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

// "アレンジ": target kind, setting, operation, scope, variable number.
std::vector<int> Arr(int nKind, int nSetting, int nOp, int nScope, int nVar)
{
    return {nKind, nSetting, nOp, nScope, nVar};
}

cEdCmd ShotCmd(int nCount, int nFormation = 0)
{
    cEdCmd c = MakeCmd(FlowCmd::Shot);
    c.NewShot();
    c.m_pShot->m_cCount = (signed char)nCount;
    c.m_pShot->m_cFormation = (signed char)nFormation;
    return c;
}

class Arrangements : public testing::Test {
protected:
    Arrangements() : fx(20, 15, 1) { InitParamTable(); }
    cPlayFixture fx;
    cStageScene scene;
    cGameActor a;
};

TEST_F(Arrangements, ValuesAreClampedToTheirSettingsRange)
{
    g_Session.m_vCommonVar[3] = 200;
    g_Session.m_vCommonVar[4] = 25;
    scene.m_vStageVar[2] = -3;
    a.m_vCharaVar[0] = 7;
    struct {
        int nFormation;
        std::vector<int> vArr;
        int nStart, nExpect;
        int nField;  // 0 the shot count, 1 formation parameter 1
    } cases[] = {
        {0, Arr(11, 5, INTOP_ADD, 0, 3), 10, 127, 0},      // 発射数 at most 127
        {0, Arr(11, 5, INTOP_ADD, 1, 2), 10, 7, 0},        // a stage variable
        {0, Arr(11, 5, INTOP_SET, 2, 0), 10, 7, 0},        // character variable 0 is allowed
        {0, Arr(11, 5, INTOP_SET, 0, 0), 10, 10, 0},       // common variable 0 is not
        {0, Arr(11, 5, INTOP_SET, 3, 1), 10, 10, 0},       // nor an unknown scope
        {0, Arr(11, 5, INTOP_SET, 0, 5000), 10, 10, 0},    // nor a number past the variables
        {3, Arr(11, 2, INTOP_SET, 0, 3), 0, 40, 1},        // 落雷: 間隔(hbl) 0..40
        {4, Arr(11, 2, INTOP_SET, 0, 4), 0, 0, 1},         // 爆発: no first parameter, 0..0
        {0, Arr(12, 5, INTOP_SET, 0, 4), 10, 10, 0},       // another kind: nothing
    };
    for (auto& c : cases) {
        cEdCmd cmd = ShotCmd(10, c.nFormation);
        if (c.nField == 1) cmd.m_pShot->m_sFormParam[0] = (short)c.nStart;
        ApplyArrangement(cmd, c.vArr, &a);
        int v = c.nField == 0 ? cmd.m_pShot->m_cCount : cmd.m_pShot->m_sFormParam[0];
        EXPECT_EQ(c.nExpect, v) << c.vArr[0] << "/" << c.vArr[1] << " var " << c.vArr[4];
    }
}

TEST_F(Arrangements, ListIndexesOutsideTheirListsAndEmptyGroupsAreDropped)
{
    g_Database.m_vSound.resize(8);
    cEdCmd snd = MakeCmd(FlowCmd::Sound, {1});
    g_Session.m_vCommonVar[1] = 8;
    ApplyArrangement(snd, Arr(35, 0, INTOP_SET, 0, 1), &a);
    EXPECT_EQ(1, snd.m_vParam[0]);  // one past the last sound
    g_Session.m_vCommonVar[1] = 7;
    ApplyArrangement(snd, Arr(35, 0, INTOP_SET, 0, 1), &a);
    EXPECT_EQ(7, snd.m_vParam[0]);
    // Kinds whose accessors do nothing, an empty group and a setting past the group: silently
    // nothing, and no failure of the checked access.
    ResetGlobalsForTest();
    for (int nKind : {3, 4, 7, 8, 16}) {
        cEdCmd cmd = MakeCmd(nKind, {4, 4, 4, 4, 4});
        cEdCmd before = cmd;
        ApplyArrangement(cmd, Arr(nKind, 0, INTOP_SET, 0, 1), &a);
        EXPECT_EQ(before, cmd) << nKind;
    }
    ApplyArrangement(snd, Arr(35, 9, INTOP_SET, 0, 1), &a);
    ApplyArrangement(snd, Arr(60, 0, INTOP_SET, 0, 1), &a);
    EXPECT_EQ(0, g_bFatal);
    // The item-effect set names its kinds 15 lower.
    cEdCmd item = snd;
    item.m_cSet = CMDSET_ITEM;
    item.m_cKind = FlowCmd::Sound - ItemCmd::FLOW_KIND_OFFSET;
    g_Session.m_vCommonVar[1] = 5;
    ApplyArrangement(item, Arr(35, 0, INTOP_SET, 0, 1), &a);
    EXPECT_EQ(5, item.m_vParam[0]);
    // A sound setting's range starts at 1: setting 0 gives 1.
    g_Session.m_vCommonVar[1] = 0;
    ApplyArrangement(item, Arr(35, 0, INTOP_SET, 0, 1), &a);
    EXPECT_EQ(1, item.m_vParam[0]);
}

TEST_F(Arrangements, QueuedArrangementsApplyInOrderAndStayInTheActorsCopy)
{
    g_Session.m_vCommonVar[1] = 3;
    g_Session.m_vCommonVar[2] = 10;
    cEdFlow f = MakeFlow(26, {MakeCmd(1), MakeCmd(1), MakeCmd(1), ShotCmd(1)});
    InstallFlows(a, {f});
    cFlowState& s = a.m_vFlowState[0];
    s.Start(a);
    s.m_lArrange.push_back(Arr(11, 5, INTOP_SET, 0, 1));
    s.m_lArrange.push_back(Arr(11, 5, INTOP_MUL, 0, 2));
    s.m_lArrange.push_back(Arr(12, 0, INTOP_SET, 0, 1));  // another kind: dropped with the rest
    cCmdRun& shot = s.m_vCmdRun[3];
    shot.Begin(a, s);
    EXPECT_EQ(30, a.Flows()[0].m_vCmd[3].m_pShot->m_cCount);  // 3, then x 10
    EXPECT_TRUE(s.m_lArrange.empty());
    EXPECT_EQ(1, f.m_vCmd[3].m_pShot->m_cCount);  // the entry the flow came from is untouched
    // A later run keeps the arranged value.
    shot.Begin(a, s);
    EXPECT_EQ(30, a.Flows()[0].m_vCmd[3].m_pShot->m_cCount);
}

TEST_F(Arrangements, AnArrangedCommandChangesOnlyItsOwnActorOfSharedFlows)
{
    // Actors installed from equal flows share one copy until one of them changes a command.
    g_Session.m_vCommonVar[1] = 7;
    const std::vector<cEdFlow> vFlows = {MakeFlow(26, {MakeCmd(1), ShotCmd(2)}), MakeFlow(26, {ShotCmd(4)})};
    cGameActor b, c;
    InstallFlows(a, vFlows);
    InstallFlows(b, vFlows);
    InstallFlows(c, vFlows);
    ASSERT_EQ(&a.Flows(), &b.Flows());
    ASSERT_EQ(&a.Flows(), &c.Flows());

    cFlowState& s = b.m_vFlowState[0];
    s.Start(b);
    s.m_lArrange.push_back(Arr(11, 5, INTOP_SET, 0, 1));
    s.m_vCmdRun[1].Begin(b, s);
    EXPECT_EQ(7, b.Flows()[0].m_vCmd[1].m_pShot->m_cCount);
    // b's states point into its own copy, every flow of it; the others keep the shared one.
    EXPECT_NE(&a.Flows(), &b.Flows());
    EXPECT_EQ(&b.Flows()[1], b.m_vFlowState[1].m_pFlow);
    EXPECT_EQ(&b.Flows()[1].m_vCmd[0], b.m_vFlowState[1].m_vCmdRun[0].m_pCmd);
    EXPECT_EQ(&a.Flows(), &c.Flows());
    for (cGameActor* p : {&a, &c}) {
        EXPECT_EQ(2, p->Flows()[0].m_vCmd[1].m_pShot->m_cCount);
        EXPECT_EQ(p->m_vFlowState[0].m_vCmdRun[1].m_pCmd, &p->Flows()[0].m_vCmd[1]);
    }
    EXPECT_EQ(2, vFlows[0].m_vCmd[1].m_pShot->m_cCount);

    // Removing a flow of one actor leaves the others' flows whole; a copy of an actor shares
    // its flows until it changes them itself.
    cGameActor d(c);
    EXPECT_EQ(&c.Flows(), &d.Flows());
    c.DeleteFlow(0);
    ASSERT_EQ(1u, c.Flows().size());
    EXPECT_EQ(4, c.Flows()[0].m_vCmd[0].m_pShot->m_cCount);
    EXPECT_EQ(&c.Flows()[0], c.m_vFlowState[0].m_pFlow);
    EXPECT_EQ(2u, a.Flows().size());
    EXPECT_EQ(&a.Flows(), &d.Flows());
    // Other flows are not shared with these.
    cGameActor e;
    InstallFlows(e, {MakeFlow(26, {MakeCmd(1), ShotCmd(3)}), MakeFlow(26, {ShotCmd(4)})});
    EXPECT_NE(&a.Flows(), &e.Flows());
    EXPECT_EQ(3, e.Flows()[0].m_vCmd[1].m_pShot->m_cCount);
}

TEST_F(Arrangements, TheArrangementCommandQueuesForTheNextCommandOfItsFlow)
{
    InstallFlows(a, {MakeFlow(26, {MakeCmd(FlowCmd::Arrange, Arr(35, 0, INTOP_SET, 0, 1)),
                                   MakeCmd(FlowCmd::Arrange, Arr(35, 0, INTOP_SUB, 0, 2)),
                                   MakeCmd(FlowCmd::Sound, {1})})});
    g_Database.m_vSound.resize(8);
    g_Session.m_vCommonVar[1] = 6;
    g_Session.m_vCommonVar[2] = 2;
    cFlowState& s = a.m_vFlowState[0];
    s.Start(a);
    int nSteps = 1;
    while (!s.Step(a) && nSteps < 10) nSteps++;
    EXPECT_EQ(3, nSteps);
    EXPECT_EQ(4, a.Flows()[0].m_vCmd[2].m_vParam[0]);  // 6, then 6 - 2
    // Stopping a flow drops what it had queued.
    s.Start(a);
    s.m_lArrange.push_back(Arr(35, 0, INTOP_SET, 0, 1));
    s.Stop(a);
    EXPECT_TRUE(s.m_lArrange.empty());
}

}  // namespace
