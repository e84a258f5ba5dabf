// Jumps of the hero (held by a key or not) and of characters, run by whole frames.
#include "game/engine/MovePrep.h"
#include "model/system/EdSystem.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

const int K_Z = KEY_DIR_RUNS + 1;  // button 1

cEdKeyCond PressZ()
{
    cEdKeyCond k;
    k.SetDefault();
    k.m_vKey.assign(KEY_STATE_COUNT, 0);
    k.m_vKey[(size_t)K_Z] = 1;
    k.m_sTimeMin = 1;
    k.m_sTimeMax = 999;
    k.m_cTimeOpen = 1;
    k.m_cJudge = 0;
    return k;
}

// The jump command's executor as the command family runs it: the actor's jump, then the tick.
void RunJump(cGameActor& a, cCmdRun& e)
{
    a.Jump(&e);
    e.m_nTick++;
}

// A hero that jumps on button 1 with height mode nMode, one block high (at one step a frame a
// higher jump would start beyond the speed limit of the step).
const int JUMP_HALF_BLOCKS = 2;
cEdChara JumpingHero(int nMode)
{
    cEdChara h = PlayHero();
    cEdFlow f = MakeFlow(EV_ALWAYS, {MakeCmd(FlowCmd::Jump, {nMode, 0, JUMP_HALF_BLOCKS, 0, 0}, 1)});
    f.m_vKeyCond = {PressZ()};
    h.m_vFlow = {f};
    return h;
}

class Jumps : public testing::Test {
protected:
    // One logic step a frame, so that key words set each step.
    Jumps() : fx(20, 15, 1) { fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock()); }
    cPlayFixture fx;
    cExecLog log;
};

TEST_F(Jumps, AKeyLetGoAfterThreeStepsCutsTheRiseTo30Percent)
{
    fx.PlaceChara(1, 13, JumpingHero(1));
    log.OnKind(FlowCmd::Jump, RunJump);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    ASSERT_EQ(1, g_Stage.m_nSteps);
    cGamePlayer& h = d.Hero();
    const double g = g_Stage.m_dStepGravity;
    const double v0 = h.JumpSpeedForSteps(JUMP_HALF_BLOCKS);
    d.RunFrames(2);  // standing: landed on the floor
    ASSERT_EQ(0, h.m_bAirborne);
    d.Script({{0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 0}});
    d.RunFrames(3);
    EXPECT_NEAR(v0 + 3 * g, h.m_dSpeedY, 1e-9);
    EXPECT_EQ(3, h.m_nJumpHold);
    d.RunFrames(1);  // let go: 30 % of the rising speed, then the step's gravity
    EXPECT_NEAR(0.3 * (v0 + 3 * g) + g, h.m_dSpeedY, 1e-9);
    EXPECT_EQ(1, h.m_bJumpRise);
    EXPECT_EQ((std::vector<int>{}), d.Rec().m_vUserSE);  // the command has no sound
}

TEST_F(Jumps, AKeyHeldToTheLongestHoldGivesTheFullJump)
{
    fx.PlaceChara(1, 13, JumpingHero(1));
    log.OnKind(FlowCmd::Jump, RunJump);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& h = d.Hero();
    d.RunFrames(2);
    const double y0 = h.m_dY;
    const double v0 = h.JumpSpeedForSteps(JUMP_HALF_BLOCKS);
    const int nLongest = h.JumpStepsToPeak(v0);
    std::vector<std::pair<unsigned short, unsigned short>> keys(2, {0, 0});
    keys.resize(2 + (size_t)nLongest + 10, {0, 1});
    d.Script(keys);
    double yTop = y0;
    for (int i = 0; i < nLongest + 10; i++) {
        d.RunFrames(1);
        yTop = std::min(yTop, h.m_dY);
    }
    // One block high, within a step's rise.
    EXPECT_NEAR(y0 - JUMP_HALF_BLOCKS * 16, yTop, -v0);
}

TEST_F(Jumps, HeightModeZeroJumpsWithoutTheKeyAndLands)
{
    fx.PlaceChara(1, 13, JumpingHero(0));
    log.OnKind(FlowCmd::Jump, RunJump);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& h = d.Hero();
    d.RunFrames(2);
    const double y0 = h.m_dY;
    d.Script({{0, 0}, {0, 0}, {0, 1}});  // one frame of the key starts the flow
    d.RunFrames(3);
    EXPECT_LT(h.m_dY, y0);
    d.RunFrames(200);
    EXPECT_NEAR(y0, h.m_dY, 1.0);  // back on the floor
    EXPECT_EQ(0, h.m_bAirborne);
}

TEST_F(Jumps, ACharacterJumpsFromFirmGroundOrGivesUp)
{
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceChara(6, 13, PlayEnemy());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(2);
    cGameChara& c = d.FirstChara();
    cEdCmd cmd = MakeCmd(FlowCmd::Jump, {0, 0, 4, 0, 0}, 5);
    cmd.m_sSound = 3;
    for (int b747 : {0, 1}) {
        SCOPED_TRACE(b747);
        g_System.m_bCompat747ComJump = b747;
        cCmdRun e;
        e.m_pCmd = &cmd;
        PrepareCmdRun(e, c);
        e.m_nRest = e.m_nDuration;
        ASSERT_EQ(0, c.m_bAirborne);
        d.Rec().Clear();
        c.Jump(&e);
        EXPECT_EQ(1, e.m_nCount);
        EXPECT_DOUBLE_EQ(e.m_dMoveSpeed, c.m_dSpeedY);
        EXPECT_EQ(1, c.m_bJumpStarted);
        EXPECT_EQ((std::vector<int>{3}), d.Rec().m_vUserSE);
        c.m_dSpeedY = 0;
        c.m_bJumpStarted = c.m_bJumpRise = 0;
    }
    g_System.m_bCompat747ComJump = 0;
    // Not on firm ground: it waits 4 x b steps and then ends the command.
    cCmdRun e;
    e.m_pCmd = &cmd;
    PrepareCmdRun(e, c);
    e.m_nRest = e.m_nDuration;
    c.m_bAirborne = 1;
    c.m_bImpactSet = 1;
    for (int i = 0; i < 4 * g_Stage.m_nSteps; i++) {
        c.Jump(&e);
        e.m_nTick++;
        EXPECT_EQ(0, e.m_nCount);
    }
    c.Jump(&e);
    EXPECT_EQ(1, e.m_nCount);
    EXPECT_EQ(0, e.m_nRest);
    EXPECT_EQ(0, c.m_bImpactSet);
}

TEST_F(Jumps, FromAnObjectTheHeroJumpsAtTheLastStepOfAFrame)
{
    fx.PlaceChara(1, 13, PlayHero());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(2);
    cGamePlayer& h = d.Hero();
    cEdCmd cmd = MakeCmd(FlowCmd::Jump, {0, 0, JUMP_HALF_BLOCKS, 0, 0}, 5);
    const int b = g_Stage.m_nSteps;
    for (int b844 : {0, 1}) {
        SCOPED_TRACE(b844);
        g_System.m_bCompat844HeroShortJump = b844;
        cCmdRun e;
        e.m_pCmd = &cmd;
        PrepareCmdRun(e, h);
        h.m_bOnObject = 1;
        h.m_bJumpStarted = h.m_bJumpRise = 0;
        h.m_bJumpReady = 1;
        h.m_nJumpHold = 0;
        h.m_dSpeedY = 0;
        d.Scene().m_nStep = b + 1;  // not the frame's last step
        h.m_bJumpDone = 0;
        h.Jump(&e);
        EXPECT_EQ(0.0, h.m_dSpeedY);
        EXPECT_EQ(b844, h.m_bJumpStarted);  // the switch marks the jump at once
        d.Scene().m_nStep = b;
        h.m_bJumpDone = 0;
        h.m_nJumpHold = 0;
        h.Jump(&e);
        EXPECT_DOUBLE_EQ(b844 ? e.m_dMoveSpeed * (double)1.02f : e.m_dMoveSpeed, h.m_dSpeedY);
        EXPECT_EQ(0, h.m_bOnObject);
        EXPECT_EQ(1, e.m_nCount);
    }
}

TEST_F(Jumps, TheEnemyShortJumpSwitchAsksOnlyForNoStepsInTheAir)
{
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceChara(6, 13, PlayEnemy());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(2);
    cGameChara& c = d.FirstChara();
    cEdCmd cmd = MakeCmd(FlowCmd::Jump, {0, 0, 4, 0, 0}, 5);
    for (int b844 : {0, 1}) {
        SCOPED_TRACE(b844);
        g_System.m_bCompat844EnemyShortJump = b844;
        cCmdRun e;
        e.m_pCmd = &cmd;
        PrepareCmdRun(e, c);
        e.m_nRest = e.m_nDuration;
        c.m_bJumpStarted = 1;  // still marked from a jump, but with no step in the air
        c.m_nAirSteps = 0;
        c.m_dSpeedY = 0;
        c.Jump(&e);
        EXPECT_EQ(b844, e.m_nCount);
        EXPECT_EQ(b844 ? e.m_dMoveSpeed : 0.0, c.m_dSpeedY);
    }
}

}  // namespace
