// The compatibility switches of the moves and crush tests, each on and off: the base speed
// under the automatic scroll, the side push-out of old, and the screen places refreshed at
// every step.
#include "model/system/EdSystem.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

const double B = 320;

// The base speed that an actor's flow step starts from, while the view scrolls by itself
// (settings 2 and 1: tenths of a pixel a frame, over the ten steps of a frame).
TEST(CompatSwitches, TheOldScrollRuleGivesTheBaseSpeedByFlyingOnly)
{
    const double VX = 2 * 0.1 / 10, VY = 1 * 0.1 / 10, FALL = 0.5;
    const double N = -1;  // the Y speed is kept (a walker's fall)
    struct sCase {
        int b212, bHero, bFly, bSync;
        double dX, dY;
    } cases[] = {
        // Off: the scroll speed for actors that follow the scroll, else none.
        {0, 1, 0, 0, 0, N},   {0, 1, 0, 1, VX, N},  {0, 1, 1, 0, 0, 0},   {0, 1, 1, 1, VX, VY},
        {0, 0, 0, 0, 0, N},   {0, 0, 0, 1, VX, N},  {0, 0, 1, 0, 0, 0},   {0, 0, 1, 1, VX, VY},
        // On: a flying hero takes both speeds whether it follows or not, a walking one none;
        // characters get no base speed at all.
        {1, 1, 0, 0, 0, N},   {1, 1, 0, 1, 0, N},   {1, 1, 1, 0, VX, VY}, {1, 1, 1, 1, VX, VY},
        {1, 0, 0, 0, 0, N},   {1, 0, 0, 1, 0, N},   {1, 0, 1, 0, 0, 0},   {1, 0, 1, 1, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.b212 << " hero " << c.bHero << " fly " << c.bFly
                                        << " sync " << c.bSync);
        cPlayFixture fx(60, 30);
        g_Stage.m_nScrollTypeX = g_Stage.m_nScrollTypeY = 1;
        g_Stage.m_nAutoScrollX = 2;
        g_Stage.m_nAutoScrollY = 1;
        g_System.m_bCompat212ScrollRush = c.b212;
        cEdChara hero = PlayHero();
        cEdChara enemy = PlayEnemy();
        cEdChara& who = c.bHero ? hero : enemy;
        who.m_cFly = (signed char)c.bFly;
        who.m_cScrollSync = (signed char)c.bSync;
        fx.PlaceChara(10, 12, hero);
        fx.PlaceChara(12, 12, enemy);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        ASSERT_NE(0.0, d.Scene().m_AxisX.ScrollVelocity());
        ASSERT_NE(0.0, d.Scene().m_AxisY.ScrollVelocity());
        cGameActor& a = c.bHero ? static_cast<cGameActor&>(d.Hero()) : d.FirstChara();
        a.m_dSpeedX = 5;
        a.m_dSpeedY = FALL;
        a.RunFlow(0);
        EXPECT_DOUBLE_EQ(c.dX, a.m_dSpeedX);
        EXPECT_DOUBLE_EQ(c.dY == N ? FALL : c.dY, a.m_dSpeedY);
    }
}

// A character pushed back out of a solid block on its right: the present rule puts its edge
// on the block's and then nudges it out by tenths of a pixel; the old one puts it a whole
// pixel clear at once.
TEST(CompatSwitches, TheOldCrushRulePushesAWholePixelOutOfTheRightBlock)
{
    for (int b911 : {0, 1}) {
        SCOPED_TRACE(b911);
        cPlayFixture fx(20, 15);
        g_System.m_bCompat911Crush = b911;
        fx.PlaceChara(1, 13, PlayHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceBlock(8, 10, cPlayFixture::MakeBlock());
        fx.PlaceChara(6, 10, PlayEnemy());
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& c = d.FirstChara();
        c.m_dX = B + 8 * 32 + 5 - (c.m_nW - 1);  // its right edge 5 pixels into the block
        c.OnMovedX();
        c.m_dSpeedX = 1;
        EXPECT_EQ(0, d.Scene().HitBlockRight(c));
        EXPECT_EQ(1, c.m_bTouchR);
        if (b911) EXPECT_DOUBLE_EQ(B + 8 * 32 - 1, c.m_dRight);
        else EXPECT_NEAR(B + 8 * 32 - 0.1, c.m_dRight, 1e-9);
    }
}

// The screen places of the characters are refreshed at the start of every step, also for one
// that does not act; the old rule leaves them until the character acts or is drawn.
TEST(CompatSwitches, TheOldWarpRuleLeavesTheScreenPlaceOfAnIdleCharacter)
{
    for (int b912 : {0, 1}) {
        SCOPED_TRACE(b912);
        cPlayFixture fx(200, 15);
        g_System.m_bCompat912WarpTarget = b912;
        fx.PlaceChara(1, 13, PlayHero());
        fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
        cEdChara idle = PlayEnemy();  // far outside the view, acting only inside it
        idle.m_cActRange = 0;
        idle.m_cActJudge = 0;
        fx.PlaceChara(150, 13, idle);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& c = d.FirstChara();
        d.RunFrames(1);
        ASSERT_EQ(0, c.m_bActing);
        const LONG nLeft = c.m_rcScreen.left;
        c.m_dX += 64;  // an instant move
        c.OnMovedX();
        d.RunFrames(1);
        ASSERT_EQ(0, c.m_bActing);
        EXPECT_EQ(b912 ? nLeft : nLeft + 64, c.m_rcScreen.left);
    }
}

}  // namespace
