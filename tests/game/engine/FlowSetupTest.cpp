// Installing flows into an actor: loops unrolled, durations, flow removal, links and copies.
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/EdMove.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

cEdCmd Cmd(int nKind, std::vector<int> vParam = {}, int nTime = 0)
{
    cEdCmd c;
    c.m_cSet = CMDSET_FLOW;
    c.m_cKind = (signed char)nKind;
    c.m_vParam = vParam;
    c.m_sTime = (short)nTime;
    return c;
}

// The kinds of a command list, with the wait's time to tell copies apart.
std::vector<int> Shape(const std::vector<cEdCmd>& v)
{
    std::vector<int> r;
    for (const cEdCmd& c : v) r.push_back(c.m_cKind == FlowCmd::Wait ? 100 + c.m_sTime : c.m_cKind);
    return r;
}

TEST(UnrollLoops, RepeatsTheBlockThatFollows)
{
    const int W1 = 101, W2 = 102, W3 = 103;
    struct {
        std::vector<cEdCmd> vIn;
        std::vector<int> vExpect;
    } cases[] = {
        {{Cmd(FlowCmd::Loop, {2, 3}), Cmd(1, {}, 1), Cmd(1, {}, 2), Cmd(1, {}, 3)}, {W1, W2, W1, W2, W1, W2, W3}},
        {{Cmd(1, {}, 1), Cmd(FlowCmd::Loop, {1, 0}), Cmd(1, {}, 2), Cmd(1, {}, 3)}, {W1, W3}},  // repeat 0
        {{Cmd(FlowCmd::Loop, {50, 2}), Cmd(1, {}, 1)}, {W1, W1}},  // block cut at the list's end
        {{Cmd(FlowCmd::Loop, {2, 2}), Cmd(FlowCmd::Loop, {1, 2}), Cmd(1, {}, 1)}, {W1, W1, W1, W1}},  // nested
        {{Cmd(1, {}, 1), Cmd(FlowCmd::Loop, {}), Cmd(1, {}, 2)}, {W1, W2}},  // no parameters: no repeat
        {{Cmd(FlowCmd::Loop, {-4, 3}), Cmd(1, {}, 1)}, {W1}},
    };
    for (auto& c : cases) {
        std::vector<cEdCmd> v = c.vIn;
        UnrollLoops(v);
        EXPECT_EQ(c.vExpect, Shape(v));
    }
}

TEST(UnrollLoops, AnOversizeLoopIsDroppedAndItsBlockRunsOnce)
{
    ResetGlobalsForTest();
    std::vector<cEdCmd> v = {Cmd(FlowCmd::Loop, {2, 30000}), Cmd(1, {}, 1), Cmd(1, {}, 2)};
    UnrollLoops(v);
    EXPECT_EQ((std::vector<int>{101, 102}), Shape(v));
    // Loops nested to multiply past the limit stop at it instead of growing without end.
    std::vector<cEdCmd> w = {Cmd(FlowCmd::Loop, {3, 100}), Cmd(FlowCmd::Loop, {2, 100}), Cmd(FlowCmd::Loop, {1, 100}),
                             Cmd(1, {}, 1)};
    UnrollLoops(w);
    EXPECT_LE(w.size(), MAX_UNROLLED_CMDS);
    for (const cEdCmd& c : w) EXPECT_NE(FlowCmd::Loop, c.m_cKind);
    // Item-effect commands loop by their own kind number.
    cEdCmd loop = Cmd(FlowCmd::Loop - ItemCmd::FLOW_KIND_OFFSET, {1, 2});
    loop.m_cSet = CMDSET_ITEM;
    std::vector<cEdCmd> it = {loop, Cmd(1, {}, 1)};
    UnrollLoops(it);
    EXPECT_EQ((std::vector<int>{101, 101}), Shape(it));
}

class FlowSetup : public testing::Test {
protected:
    FlowSetup() : fx(20, 15, 4) {}
    static cEdFlow Flow(int nId, std::vector<cEdCmd> vCmd)
    {
        cEdFlow f;
        f.SetDefault();
        f.m_cId = (signed char)nId;
        f.m_vCmd = vCmd;
        return f;
    }
    cPlayFixture fx;
    cStageScene scene;
};

TEST_F(FlowSetup, StatesFollowTheFlowsWithTheirDurations)
{
    cGameActor a;
    a.m_nClone = 2;
    cEdCmd wait = Cmd(1, {}, 3);
    wait.m_sTimeClone = 1;
    cEdCmd jump = Cmd(FlowCmd::Jump, {0, 0, 4});
    a.SetupFlows({Flow(1, {wait, jump}), Flow(2, {Cmd(FlowCmd::Loop, {1, 3}), Cmd(1, {}, 1)})}, false, -1);
    ASSERT_EQ(2u, a.m_vFlowState.size());
    const cFlowState& s0 = a.m_vFlowState[0];
    EXPECT_EQ(&a.Flows()[0], s0.m_pFlow);
    EXPECT_EQ((3 + 2 * 1) * 6 * 4, s0.m_vCmdRun[0].m_nDuration);  // (time + clone x step) x 6 x b
    EXPECT_DOUBLE_EQ(a.JumpSpeedForSteps(4), s0.m_vCmdRun[1].m_dMoveSpeed);
    EXPECT_EQ(a.JumpTimeForSteps(4), a.Flows()[0].m_vCmd[1].m_sTime);
    EXPECT_EQ(3u, a.m_vFlowState[1].m_vCmdRun.size());  // unrolled
    EXPECT_EQ(0u, s0.m_nAnimKey);
    EXPECT_EQ(1u, a.m_vFlowState[1].m_nAnimKey);

    // Inserted flows take their place and start with the key held (no repeat by holding).
    a.SetupFlows({Flow(3, {Cmd(1, {}, 1)})}, true, 1);
    ASSERT_EQ(3u, a.m_vFlowState.size());
    EXPECT_EQ(3, a.m_vFlowState[1].m_pFlow->m_cId);
    EXPECT_EQ(2u, a.m_vFlowState[2].m_nIndex);  // renumbered
    EXPECT_EQ(1, a.m_vFlowState[1].m_bKeyHeld);
    EXPECT_EQ(2, a.m_vFlowState[2].m_pFlow->m_cId);

    // A copy's states point into the flows it shares with its source.
    cGameActor b(a);
    EXPECT_EQ(&b.Flows()[2], b.m_vFlowState[2].m_pFlow);
    EXPECT_EQ(&b.Flows()[0].m_vCmd[1], b.m_vFlowState[0].m_vCmdRun[1].m_pCmd);

    EXPECT_EQ(-1, a.DeleteFlowsById(3));
    ASSERT_EQ(2u, a.m_vFlowState.size());
    EXPECT_EQ(2, a.m_vFlowState[1].m_pFlow->m_cId);
    // A layer a flow started shows over the base motion until every flow is removed.
    cAnimLayer l;
    l.m_Anime.SetPatterns({{{7, 60, 1}, {ANIME_END, 0, 1}}});
    l.m_Anime.Start(0, true);
    l.m_nAnimKey = 1;
    a.m_lAnimLayer.push_back(l);
    ASSERT_EQ(7, a.StepAnimation(true));
    EXPECT_EQ(0, a.DeleteFlowsById(0));
    EXPECT_TRUE(a.m_vFlowState.empty());
    EXPECT_TRUE(a.Flows().empty());
    EXPECT_TRUE(a.m_lAnimLayer.empty());
    EXPECT_EQ(a.m_Anime.GetCell(), a.StepAnimation(true));
}

TEST_F(FlowSetup, LinksAreMadeOnceAndClearedWhenAnActorGoes)
{
    cPlayDriver d;
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    fx.PlaceChara(6, 5, cPlayFixture::MakeChara());
    ASSERT_TRUE(d.Setup());
    cGamePlayer& hero = d.Hero();
    cGameChara& c = d.FirstChara();
    EXPECT_EQ(&hero, c.m_vpTarget[0]);
    size_t nLinks = hero.m_vLinkedBy.size();
    c.TargetPlayer(nullptr);
    EXPECT_EQ(nLinks, hero.m_vLinkedBy.size());
    // A summoned child: its parent link and the player's back link.
    cEdShot summon;
    d.Scene().SpawnChara(d.Scene().m_lChara, 12 * 32 + 320, 5 * 32 + 320, 0, 0, 0, summon, cPlayFixture::MakeChara(),
                         d.Scene().m_nNextCharaId, &c);
    cGameChara& child = d.Scene().m_lChara.back();
    EXPECT_EQ(&c, child.m_pParent);
    d.Scene().EraseChara(d.Scene().m_lChara.front());
    d.Scene().SweepErased();
    EXPECT_EQ(nullptr, child.m_pParent);
    EXPECT_EQ(d.Scene().FindObjectById(child.m_nObjId), &child);
}

TEST_F(FlowSetup, AnimationCuesStartEarlyEnoughForTheCommandFrame)
{
    // Animation 1: two tenths before the frame that runs the command, then that frame.
    cEdAnime anime;
    anime.SetDefault();
    anime.m_vPattern.resize(2);
    anime.m_vPattern[0].m_nTime = 2;
    anime.m_vPattern[0].m_nExecCmd = 0;
    anime.m_vPattern[1].m_nTime = 3;
    anime.m_vPattern[1].m_nExecCmd = 1;
    g_Database.m_vAnime.resize(1);
    g_Database.m_vAnime.push_back(anime);
    auto animated = [](int nKind, int nTime) {
        cEdCmd c = Cmd(nKind, {0, 0, 0}, nTime);
        c.m_sAnime = 1;
        return c;
    };
    // b = 4: a lead-in of 12 frames is 48 steps.
    struct {
        std::vector<cEdCmd> vCmd;
        int nFrame, nOffset, nLeadIn, nRepeat;
    } cases[] = {
        {{Cmd(1, {}, 10), animated(1, 5)}, 240 - 48, 0, 12, 1},     // time enough before it
        {{Cmd(1, {}, 1), animated(1, 5)}, 0, 6, 6, 1},              // 24 of 48 steps before it
        {{animated(FlowCmd::Sword, 5)}, 0, 12, 0, 0},               // none: all skipped, once
        {{Cmd(1, {}, 10), [&] { cEdCmd p = Cmd(1, {}, 10); p.m_cParallel = 1; return p; }(), animated(1, 5)},
         240 - 48, 0, 12, 1},                                       // parallel ones take no time
    };
    for (auto& c : cases) {
        cGameActor a;
        a.SetupFlows({Flow(1, c.vCmd)}, false, -1);
        ASSERT_EQ(1u, a.m_vFlowState[0].m_vAnimCue.size());
        const cAnimCue& cue = a.m_vFlowState[0].m_vAnimCue[0];
        EXPECT_EQ(c.nFrame, cue.m_nAnimFrame);
        EXPECT_EQ(c.nOffset, cue.m_nStartOffset);
        EXPECT_EQ(c.nLeadIn, cue.m_nLeadIn);
        EXPECT_EQ(30, cue.m_nCmdFrames);
        EXPECT_EQ(c.nRepeat, cue.m_bRepeat);
        EXPECT_EQ(1, cue.m_nAnime);
    }
    // A move whose animation follows the move itself gets no cue.
    cEdCmd move = animated(FlowCmd::LineMove, 5);
    move.NewMove();
    move.m_pMove->m_cAnimeMode = 0;
    cGameActor a;
    a.SetupFlows({Flow(1, {move})}, false, -1);
    EXPECT_TRUE(a.m_vFlowState[0].m_vAnimCue.empty());
}

}  // namespace

namespace {

cEdCmd MoveCmd(int nKind, int nTime, int nSpeedSpec, int nSpeed, int nDistance, int nUnit = 0)
{
    cEdCmd c = Cmd(nKind, {}, nTime);
    c.m_pMove.reset(new cEdMove());
    c.m_pMove->SetDefault();
    c.m_pMove->m_cSpeedSpec = (signed char)nSpeedSpec;
    c.m_pMove->m_sSpeed = (short)nSpeed;
    c.m_pMove->m_sDistance = (short)nDistance;
    c.m_pMove->m_cDistanceUnit = (signed char)nUnit;
    return c;
}

}  // namespace

// Moves given by distance work out their speed or their duration once, at installation (b = 4).
TEST_F(FlowSetup, MovesByDistanceTakeTheirSpeedOrDuration)
{
    struct sCase {
        int nSpeedSpec, nTime, nSpeed, nDistance, nUnit;
        double dSpeed;  // pixels per step
        int nDuration;  // steps
    } aCase[] = {
        {0, 2, 30, 99, 0, 30 * 0.1 / 4, 2 * 6 * 4},           // time and speed: as given
        {1, 2, 30, 3, 0, 3 * 16.0 / (2 * 6 * 4), 2 * 6 * 4},  // time and distance (half blocks)
        {1, 2, 30, 48, 1, 48.0 / (2 * 6 * 4), 2 * 6 * 4},     // ... in pixels
        {1, 0, 30, 48, 1, 0, 0},                              // no time: no speed, no division
        {2, 9, 20, 5, 0, 20 * 0.1 / 4, 160},                  // speed and distance: 80 / 0.5
        {2, 9, -20, 5, 0, -20 * 0.1 / 4, 160},                // a negative duration turns positive
        {2, 9, 0, 5, 0, 0, 0},                                // no speed: no steps
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.nSpeedSpec << "/" << c.nTime << "/" << c.nSpeed << "/" << c.nDistance);
        cGameActor a;
        a.SetupFlows({Flow(1, {MoveCmd(FlowCmd::LineMove, c.nTime, c.nSpeedSpec, c.nSpeed, c.nDistance, c.nUnit)})},
                     false, -1);
        const cCmdRun& e = a.m_vFlowState[0].m_vCmdRun[0];
        EXPECT_DOUBLE_EQ(c.dSpeed, e.m_dMoveSpeed);
        EXPECT_EQ(c.nDuration, e.m_nDuration);
    }
    // Under the switch of 6.94 a negative duration stays as it was computed.
    g_System.m_bCompat694MoveSpeed = 1;
    cGameActor a;
    a.SetupFlows({Flow(1, {MoveCmd(FlowCmd::RushMove, 9, 2, -20, 5)})}, false, -1);
    EXPECT_EQ(-160, a.m_vFlowState[0].m_vCmdRun[0].m_nDuration);
    g_System.m_bCompat694MoveSpeed = 0;

    // A clone's distance grows by its step only when the step is set; homing keeps its delay.
    cEdCmd homing = MoveCmd(FlowCmd::HomingMove, 2, 1, 10, 2);
    homing.m_pMove->m_sDistanceClone = 1;
    homing.m_pMove->m_sAccuracy = 3;
    homing.m_pMove->m_sAccuracyClone = 2;
    cGameActor h;
    h.m_nClone = 2;
    h.SetupFlows({Flow(1, {homing})}, false, -1);
    const cCmdRun& eh = h.m_vFlowState[0].m_vCmdRun[0];
    EXPECT_EQ((3 + 2 * 2) * 4, eh.m_nRadius);
    EXPECT_DOUBLE_EQ((2 + 2 * 1) * 16.0 / (2 * 6 * 4), eh.m_dMoveSpeed);
}

// The circle: radius, angles and span in units of b, the turning direction mirrored for an entry
// placed facing right, and the speed or the duration from the span.
TEST_F(FlowSetup, CircleMovesTakeRadiusAnglesAndTurning)
{
    cEdCmd circle = MoveCmd(FlowCmd::CircleMove, 1, 0, 0, 270);
    circle.m_pMove->m_sAngle = 90;
    circle.m_pMove->m_sAccuracy = 25;  // kept to 20 half blocks
    circle.m_pMove->m_cDirection = 0;  // clockwise
    circle.m_pMove->m_cMirrorX = 1;
    cGameActor a;
    a.SetupFlows({Flow(1, {circle})}, false, -1);
    const cCmdRun& e = a.m_vFlowState[0].m_vCmdRun[0];
    EXPECT_EQ(20 * 16 * 4, e.m_nRadius);
    EXPECT_DOUBLE_EQ(90 * 4, e.m_dAngle);
    EXPECT_DOUBLE_EQ(270 * 4, e.m_dAngleEnd);
    EXPECT_DOUBLE_EQ(180 * 4, e.m_dSpan);
    EXPECT_EQ(0, e.m_nTurn);
    EXPECT_DOUBLE_EQ(180.0 * 4 / (6 * 4) / 4, e.m_dMoveSpeed);  // span / duration / b

    // Placed facing right: 180 degrees more and the other way round; the Y mirror turns it back.
    cGameActor r;
    r.m_Chara.m_cFaceRight = 1;
    r.SetupFlows({Flow(1, {circle})}, false, -1);
    const cCmdRun& er = r.m_vFlowState[0].m_vCmdRun[0];
    EXPECT_DOUBLE_EQ(270 * 4, er.m_dAngle);
    EXPECT_DOUBLE_EQ(450 * 4, er.m_dAngleEnd);
    EXPECT_EQ(1, er.m_nTurn);
    circle.m_pMove->m_cMirrorY = 1;
    cGameActor ry;
    ry.m_Chara.m_cFaceRight = 1;
    ry.SetupFlows({Flow(1, {circle})}, false, -1);
    EXPECT_EQ(0, ry.m_vFlowState[0].m_vCmdRun[0].m_nTurn);

    // By speed, backwards (end below start): the span is start minus end; a speed of 0 gives no
    // steps rather than a division by zero.
    cEdCmd bySpeed = MoveCmd(FlowCmd::CircleMove, 1, 1, 15, 0);
    bySpeed.m_pMove->m_sAngle = 180;
    cGameActor s;
    s.SetupFlows({Flow(1, {bySpeed})}, false, -1);
    const cCmdRun& es = s.m_vFlowState[0].m_vCmdRun[0];
    EXPECT_DOUBLE_EQ(180 * 4, es.m_dSpan);
    const double dSpeed = 15 * 0.1 / 4;
    EXPECT_EQ((int)(180 * 4 / dSpeed / 4), es.m_nDuration);
    bySpeed.m_pMove->m_sSpeed = 0;
    cGameActor z;
    z.SetupFlows({Flow(1, {bySpeed})}, false, -1);
    EXPECT_EQ(0, z.m_vFlowState[0].m_vCmdRun[0].m_nDuration);
}
