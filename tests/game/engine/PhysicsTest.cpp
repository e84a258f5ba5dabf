// Gravity, impacts, jump speeds, landing and ceiling responses, contacts and squeezing.
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class Physics : public testing::Test {
protected:
    Physics() : fx(20, 15, 10, 1.0)  // b = 10, gravity per step 0.01
    {
        scene.SetupAxes();
        scene.BuildPlayGrid();
        a.Setup(1, 1, 0, 0, 0, nullptr, 0, 8, 8, 16, 24, 32, 32, 0, 0, 0);
        a.m_dX = 500;
        a.m_dY = 500;
        a.RefreshEdges();
    }
    cPlayFixture fx;
    cStageScene scene;
    cGameActor a;
    cPlayRecorder rec;
};

TEST_F(Physics, ImpactSpeedCoversItsDistanceAndDecays)
{
    a.StartImpact(1, 1, 0, nullptr);
    EXPECT_NEAR((std::sqrt(1281.0) - 1) / 20, a.m_dImpactX, 1e-12);
    EXPECT_NEAR(1.7396, a.m_dImpactX, 1e-4);
    EXPECT_EQ(0, a.m_dImpactY);
    double dMoved = 0;
    int nSteps = 0;
    while (a.m_dImpactX > 0 && nSteps < 100) {
        dMoved += a.m_dImpactX;
        a.DecayImpactX();
        nSteps++;
    }
    EXPECT_EQ(0, a.m_dImpactX);  // never crosses 0
    EXPECT_EQ(18, nSteps);
    EXPECT_NEAR(16, dMoved, 0.8);
}

TEST_F(Physics, ImpactResistanceAndDirection)
{
    struct {
        int nStrength, nResist;
        double dx, dy;
        int nApplied;
        bool bImpact;
    } cases[] = {
        {3, 5, 1, 0, 0, false},    // below the resistance
        {30, 5, 1, 0, 20, true},   // capped at 20
        {-30, 5, -1, 0, -20, true},
        {9, 0, 0, 0, 9, false},    // an attacker that stands still does not knock back
    };
    for (auto& c : cases) {
        cGameActor t;
        t.m_Chara.m_cImpactResist = (signed char)c.nResist;
        int nApplied = -99;
        t.StartImpact(c.nStrength, c.dx, c.dy, &nApplied);
        EXPECT_EQ(c.nApplied, nApplied) << c.nStrength;
        EXPECT_EQ(c.bImpact, t.m_dImpactX != 0) << c.nStrength;
    }
    cGameActor t;
    t.m_dAccelX = 0.5;
    t.StartImpact(4, -1, 0, nullptr);  // an impact against the acceleration stops it
    EXPECT_EQ(0, t.m_dAccelX);
    EXPECT_EQ(1, t.m_bImpactSet);
}

TEST_F(Physics, JumpSpeedsAndGravity)
{
    g_Stage.m_dGravity = 1;
    g_Stage.SetHitLevel(10);
    EXPECT_NEAR(0.5 * (-0.01 - std::sqrt((512 + 0.01) * 0.01)), a.JumpSpeedForSteps(4), 1e-12);
    EXPECT_NEAR(-1.1364, a.JumpSpeedForSteps(4), 1e-4);
    EXPECT_EQ((int)(10 + 1.1364 / 0.01), a.JumpStepsToPeak(-1.1364));
    EXPECT_EQ(a.JumpStepsToPeak(a.JumpSpeedForSteps(4)) / 10 / 6 + 1, a.JumpTimeForSteps(4));
    // The old jump height of the player's own hero.
    g_System.m_bCompat844JumpHeight = 1;
    a.m_nControl = 0;
    EXPECT_NEAR(-1.1364 * (0.99 - 0.025), a.JumpSpeedForSteps(4), 1e-4);
    g_System.m_bCompat844JumpHeight = 0;
    // Without gravity a jump still has a length.
    g_Stage.m_dGravity = 0;
    g_Stage.SetHitLevel(10);
    EXPECT_EQ(10, a.JumpStepsToPeak(-1));
    EXPECT_EQ(1, a.JumpTimeForSteps(4));
    g_Stage.m_dGravity = 1;
    g_Stage.SetHitLevel(10);

    a.ApplyGravity();
    EXPECT_NEAR(0.01, a.m_dSpeedY, 1e-12);
    a.m_bOnObject = 1;
    a.ApplyGravity();
    a.m_bOnObject = 0;
    a.m_dImpactY = -1;  // rising from a knock-back
    a.ApplyGravity();
    a.m_dImpactY = 0;
    a.m_bFly = 1;
    a.ApplyGravity();
    EXPECT_NEAR(0.01, a.m_dSpeedY, 1e-12);
}

TEST_F(Physics, LandingAndCeilingMoveToTheCellBoundary)
{
    SetPlayHooks(&rec);
    a.m_dY = 415.7 - 23;
    a.RefreshEdges();
    ASSERT_DOUBLE_EQ(415.7, a.m_dBottom);
    a.m_dSpeedY = 3;
    a.m_nAirSteps = 5;
    a.LandOnBlock();
    EXPECT_NEAR(392.7 - 32, a.m_dY, 1e-9);  // up by (415 AND 31) + 1
    EXPECT_EQ(0, a.m_dSpeedY);
    EXPECT_EQ(1, a.m_bTouchD);
    EXPECT_EQ(0, a.m_nAirSteps);
    EXPECT_EQ(0, a.m_bAirborne);
    a.m_dY = 100.2;
    a.RefreshEdges();
    a.m_dImpactY = -2;
    a.HitCeilingBlock();
    EXPECT_NEAR(128.2, a.m_dY, 1e-9);  // down by 32 - (100 AND 31)
    EXPECT_EQ(0, a.m_dImpactY);
    EXPECT_EQ(1, a.m_bJumpBlocked);
    EXPECT_EQ((std::vector<int>{11, 15, 17, 11, 15, 16}), rec.Events(1));
    SetPlayHooks(nullptr);
}

TEST_F(Physics, SqueezeNeedsBothSidesClosingIn)
{
    cGameObj mover, wall;
    mover.m_dSpeedX = 2;
    a.TouchObjLeft(mover);
    EXPECT_FALSE(a.IsSqueezedX());  // pushed on the left, nothing on the right
    a.TouchObjRight(wall);
    EXPECT_TRUE(a.IsSqueezedX());  // 2 >= 0
    a.ClearContacts();
    cGameObj away;
    away.m_dSpeedX = 3;
    a.TouchObjLeft(mover);
    a.TouchObjRight(away);  // the right side moves away faster
    EXPECT_FALSE(a.IsSqueezedX());
    a.ClearContacts();
    mover.m_dSpeedY = 1;
    a.TouchObjAbove(mover);
    a.LandOnBlock();  // a block below counts as a contact with push 0
    EXPECT_TRUE(a.IsSqueezedY());
    g_System.m_bCompat911Crush = 1;  // contacts record no push values
    a.ClearContacts();
    a.TouchObjAbove(mover);
    EXPECT_EQ(0, a.m_dPushU);
    g_System.m_bCompat911Crush = 0;
}

TEST_F(Physics, DecelerateStopsAtZero)
{
    a.m_dDecel = 0.5;
    double v = 0.3;
    a.Decelerate(v, 1);
    EXPECT_EQ(0, v);
    v = -1.2;
    a.Decelerate(v, 1);
    EXPECT_DOUBLE_EQ(-0.7, v);
    a.Decelerate(v, 0);
    EXPECT_DOUBLE_EQ(-0.7, v);
}

TEST_F(Physics, VerticalImpactIntoSpeed)
{
    a.m_dImpactY = -1;
    a.ApplyImpactY();
    EXPECT_DOUBLE_EQ(-1, a.m_dSpeedY);
    a.m_dImpactY = -0.9;  // each step adds the impact's change
    a.ApplyImpactY();
    EXPECT_DOUBLE_EQ(-0.9, a.m_dSpeedY);
    // A downward impact ends on solid ground.
    scene.SetCellBlock(scene.CellIndex(15, 20), cPlayFixture::MakeBlock(1));
    cPlayCell& cell = scene.CellAt(15, 20);
    a.m_pBlockUnder = &cell;
    a.m_dImpactY = 1;
    a.ApplyImpactY();
    EXPECT_EQ(0, a.m_dImpactY);
    EXPECT_EQ(0, a.m_dPrevImpactY);
}

}  // namespace
