// The movement commands through the play frame: per-step speeds by direction and angle, the
// inertia with its turn rate, moves to a point until arrival, the ground turn-back at a floor's
// edge, the circle, rush and homing with and without their targets, the off-screen avoidance,
// the stop and the turn; the basic motion that a move asks for.
#include "game/engine/MoveCmds.h"
#include "model/database/Database.h"
#include "tests/game/engine_cmds/CmdTestSupport.h"
#include <algorithm>
#include <cmath>

namespace {

const double K = 1 / std::sqrt(2.0);

class MoveCmds : public CmdTest {};

TEST_F(MoveCmds, AStraightMoveAddsItsSpeedEveryStepByDirectionAndAngle)
{
    struct sCase {
        const char* name;
        int nDir, nAngle, nFly, bFaceRight;
        double dx, dy;  // pixels a frame
    } aCase[] = {
        {"right", MDIR_RIGHT, 0, 0, 0, 1, 0},
        {"front of a left-facing walker", MDIR_FRONT, 0, 0, 0, -1, 0},
        {"back of a right-facing walker", MDIR_BACK, 0, 0, 1, -1, 0},
        {"up-left walker: left only", MDIR_UP_LEFT, 0, 0, 0, -K, 0},
        {"up-left flyer", MDIR_UP_LEFT, 0, 1, 0, -K, -K},
        {"down walker: nothing", MDIR_DOWN, 0, 0, 0, 0, 0},
        {"left turned 90 degrees: up", MDIR_LEFT, 90, 1, 0, 0, -1},
        {"right turned 90 degrees: down", MDIR_RIGHT, 90, 1, 0, 0, 1},
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.name);
        cPlayFixture f(20, 15, 1, 0.0);
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        cEdCmd cmd = MoveCmd(FlowCmd::LineMove, 100, [&](cEdMove& m) {
            m.m_cDirection = (signed char)c.nDir;
            m.m_sAngle = (short)c.nAngle;
        });
        f.PlaceChara(10, 7, CharaWith({cmd}, c.nFly, c.bFaceRight));
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& ch = d.FirstChara();
        double x0 = ch.m_dX, y0 = ch.m_dY;
        d.RunFrames(10);
        EXPECT_NEAR(10 * c.dx, ch.m_dX - x0, 1e-6);
        EXPECT_NEAR(10 * c.dy, ch.m_dY - y0, 1e-6);
    }
}

TEST_F(MoveCmds, AtFourStepsAFrameASpeedOfTenIsAQuarterPixelAStep)
{
    cPlayFixture f(20, 15, 4, 0.0);
    f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
    cEdCmd cmd = MoveCmd(FlowCmd::LineMove, 100, [](cEdMove& m) { m.m_cDirection = MDIR_RIGHT; });
    f.PlaceChara(10, 7, CharaWith({cmd}));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& ch = d.FirstChara();
    double x0 = ch.m_dX;
    d.RunFrames(1);
    EXPECT_NEAR(0.25, ch.m_dSpeedX, 1e-9);
    EXPECT_NEAR(1.0, ch.m_dX - x0, 1e-9);
}

TEST_F(MoveCmds, InertiaReachesTheVelocityInOneSecondAndTurnsFasterAgainstTheMotion)
{
    cGameActor a;
    a.m_bBrakeX = a.m_bBrakeY = 1;
    cCmdRun e;
    cEdMove mv;
    mv.SetDefault();
    mv.m_cInertia = 1;
    mv.m_dTurnFactor = 3;
    e.m_dMaxSpeed = 0.5;
    // With the motion: 1/60 of the velocity a step, no braking, held at the top speed.
    ApplyMoveVelocity(a, 1.0, 0, FACE_NONE, e, mv, false);
    EXPECT_NEAR(1.0 / 60, a.m_dAccelX, 1e-12);
    EXPECT_EQ(0, a.m_bBrakeX);
    EXPECT_EQ(0, a.m_dSpeedX);  // the per-step speed is left to the inertia
    for (int i = 0; i < 100; i++) ApplyMoveVelocity(a, 1.0, 0, FACE_NONE, e, mv, false);
    EXPECT_DOUBLE_EQ(0.5, a.m_dAccelX);
    // Against it: three times as fast until the sign flips, and the brake stays on.
    a.m_bBrakeX = 1;
    ApplyMoveVelocity(a, -1.0, 0, FACE_NONE, e, mv, false);
    EXPECT_NEAR(0.5 - 3.0 / 60, a.m_dAccelX, 1e-12);
    EXPECT_EQ(1, a.m_bBrakeX);
    a.m_dAccelX = -0.01;
    ApplyMoveVelocity(a, -1.0, 0, FACE_NONE, e, mv, false);
    EXPECT_NEAR(-0.01 - 1.0 / 60, a.m_dAccelX, 1e-12);
}

TEST_F(MoveCmds, AStraightMoveWithInertiaGathersSpeedOverASecond)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::LineMove, 100, [](cEdMove& m) {
        m.m_cDirection = MDIR_RIGHT;
        m.m_cInertia = 1;
        m.m_sMaxSpeed = 20;
    });
    fx.PlaceChara(5, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    // 1/60 of a pixel a step more every step: 1 + 2 + ... + 30 sixtieths in 30 frames.
    drv.RunFrames(30);
    EXPECT_NEAR(0.5, ch.m_dAccelX, 1e-9);
    EXPECT_NEAR(465.0 / 60, ch.m_dX - x0, 1e-9);
    // Held at the top speed of 2 pixels a frame.
    drv.RunFrames(120);
    EXPECT_NEAR(2.0, ch.m_dAccelX, 1e-9);
}

TEST_F(MoveCmds, AMoveToAPointUntilArrivalLastsTheStepsTheDistanceTakes)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::LineMove, 100, [](cEdMove& m) {
        m.m_cSpecType = 1;
        m.m_cTargetType = 1;  // relative
        m.m_cTargetUnit = 1;  // dots
        m.m_sTargetX = 100;
        m.m_sTargetY = 0;
        m.m_sSpeed = 30;
        m.m_cUntilArrive = 1;
    });
    fx.PlaceChara(5, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    drv.RunFrames(1);
    // floor(100 / 3) = 33 steps in all, whatever the time of 100 tenths says.
    EXPECT_EQ(32, ch.m_vFlowState[0].m_vCmdRun[0].m_nRest);
    drv.RunFrames(32);
    EXPECT_NEAR(99, ch.m_dX - x0, 1e-6);
    EXPECT_EQ(0, ch.m_vFlowState[0].m_vCmdRun[0].m_nRest);
}

TEST_F(MoveCmds, WithNoJitterATargetLessThanAStepAwayIsNotMovedTo)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::LineMove, 100, [](cEdMove& m) {
        m.m_cSpecType = 1;
        m.m_cTargetType = 1;
        m.m_cTargetUnit = 1;
        m.m_sTargetX = 2;
        m.m_sTargetY = 0;
        m.m_sSpeed = 30;
        m.m_cUntilArrive = 1;
        m.m_cNoJitter = 1;
    });
    fx.PlaceChara(5, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    drv.RunFrames(5);
    EXPECT_EQ(x0, ch.m_dX);
}

TEST_F(MoveCmds, AGroundTurnBackWalkerTurnsAtTheFloorsEdgesAndStaysOnIt)
{
    cPlayFixture f(20, 15, 1, 0.4);
    f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
    f.PlaceBlockRow(4, 8, 10, cPlayFixture::MakeBlock());
    cEdCmd cmd = MoveCmd(FlowCmd::GroundTurnMove, 1000, [](cEdMove&) {});
    f.PlaceChara(6, 9, CharaWith({cmd}, 0, 1));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& ch = d.FirstChara();
    const double dLeft = (4 + 10) * 32, dRight = (9 + 10) * 32;
    int nTurns = 0, nDir = ch.m_nDir;
    for (int i = 0; i < 600; i++) {
        d.RunFrames(1);
        if (ch.m_nDir != nDir) nTurns++;
        nDir = ch.m_nDir;
        ASSERT_GE(ch.m_dRight, dLeft) << "frame " << i;
        ASSERT_LE(ch.m_dX, dRight) << "frame " << i;
    }
    EXPECT_GE(nTurns, 3);
    EXPECT_FALSE(ch.m_bDefeated);
}

TEST_F(MoveCmds, AGroundTurnBackWalkerTurnsWhenItLeftAnObjectAndNotWhileKnockedBack)
{
    PlaceHero();
    fx.PlaceChara(10, 7, CharaWith({MoveCmd(FlowCmd::GroundTurnMove, 1000, [](cEdMove&) {})}, 0, 1));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    drv.RunFrames(1);
    EXPECT_EQ(1, ch.m_nDir);  // no floor under either edge: walks on
    EXPECT_NEAR(1, ch.m_dX - x0, 1e-9);
    ch.m_bLeftObject = 1;
    x0 = ch.m_dX;
    drv.RunFrames(1);
    EXPECT_EQ(0, ch.m_nDir);
    EXPECT_EQ(0, ch.m_bLeftObject);
    EXPECT_NEAR(-1, ch.m_dX - x0, 1e-9);
    // Knocked back, it neither turns nor clears the mark.
    ch.m_bLeftObject = 1;
    ch.m_dImpactY = 0.5;
    drv.RunFrames(1);
    EXPECT_EQ(0, ch.m_nDir);
    EXPECT_EQ(1, ch.m_bLeftObject);
}

TEST_F(MoveCmds, ACircleReturnsToItsStartAfterOneTurnAcrossItsDiameter)
{
    PlaceHero();
    // Speeds in tenths of a degree a step; the slow ones turn by a fraction of a degree, which
    // the phase must keep. Three circles side by side, each looked at over its own turn.
    const int anSpeed[] = {100, 15, 5};
    for (int i = 0; i < 3; i++)
        fx.PlaceChara(4 + 5 * i, 7, CharaWith({MoveCmd(FlowCmd::CircleMove, 1500, [&](cEdMove& m) {
                          m.m_cSpeedSpec = 2;  // the speed as given
                          m.m_sSpeed = (short)anSpeed[i];
                          m.m_sAccuracy = 2;  // radius 2 half blocks: 32 pixels
                          m.m_sAngle = 0;
                          m.m_sDistance = 360;
                          m.m_cDirection = 0;
                      })}));
    ASSERT_TRUE(drv.Setup());
    struct sTrack {
        cGameChara* p;
        int nFrames;  // one nominal turn
        double x0, y0, xMin, xMax, yMin, yMax, xEnd, yEnd;
    };
    std::vector<sTrack> v;
    for (cGameChara& c : drv.Scene().m_lChara)
        v.push_back({&c, 3600 / anSpeed[v.size()], c.m_dX, c.m_dY, c.m_dX, c.m_dX, c.m_dY, c.m_dY, 0, 0});
    ASSERT_EQ(3u, v.size());
    for (int f = 1; f <= v[2].nFrames; f++) {
        drv.RunFrames(1);
        for (sTrack& t : v) {
            if (f > t.nFrames) continue;
            t.xMin = std::min(t.xMin, t.p->m_dX);
            t.xMax = std::max(t.xMax, t.p->m_dX);
            t.yMin = std::min(t.yMin, t.p->m_dY);
            t.yMax = std::max(t.yMax, t.p->m_dY);
            t.xEnd = t.p->m_dX;
            t.yEnd = t.p->m_dY;
        }
    }
    for (size_t i = 0; i < v.size(); i++) {
        SCOPED_TRACE(testing::Message() << "speed " << anSpeed[i]);
        const sTrack& t = v[i];
        EXPECT_NEAR(t.x0, t.xEnd, 1.0);
        EXPECT_NEAR(t.y0, t.yEnd, 1.0);
        EXPECT_NEAR(64, t.xMax - t.xMin, 1.5);
        EXPECT_NEAR(64, t.yMax - t.yMin, 1.5);
    }
}

TEST(MoveCmdGuard, HomingWithTheJitterGuardSettlesOnTheTargetOnEachAxis)
{
    // A walker's homing aims on x alone; a flyer kept to one axis aims on the other. With the
    // guard the actor is put onto the target once it is less than a step away; without it the
    // actor steps past and back for ever.
    struct sCase {
        const char* pszName;
        int nFly, bNoMoveX, bNoMoveY;
        bool bX;  // the axis that moves
        int nCol, nRow;
    } cases[] = {
        {"walker", 0, 0, 0, true, 8, 13},
        {"flyer on x", 1, 0, 1, true, 8, 5},  // kept apart on the other axis: no contact
        {"flyer on y", 1, 1, 0, false, 5, 9},
    };
    for (const sCase& k : cases) {
        for (int bGuard = 0; bGuard < 2; bGuard++) {
            SCOPED_TRACE(testing::Message() << k.pszName << (bGuard ? " with" : " without") << " the guard");
            cPlayFixture f(20, 15, 1, 0.0);
            f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
            f.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
            // 3 pixels a frame, which never divides the way (7 or 8 cells) evenly.
            cEdCmd cmd = MoveCmd(FlowCmd::HomingMove, 1000, [&](cEdMove& m) {
                m.m_sSpeed = 30;
                m.m_sAccuracy = 0;
                m.m_cNoMoveX = (signed char)k.bNoMoveX;
                m.m_cNoMoveY = (signed char)k.bNoMoveY;
                m.m_cNoJitter = (signed char)bGuard;
            });
            f.PlaceChara(k.nCol, k.nRow, CmdTestChara({cmd}, k.nFly));
            cPlayDriver d;
            ASSERT_TRUE(d.Setup());
            cGameChara& ch = d.FirstChara();
            cGamePlayer& hero = d.Hero();
            std::vector<double> vDiff;
            for (int n = 0; n < 100; n++) {
                d.RunFrames(1);
                ch.UpdateScreenRect();
                hero.UpdateScreenRect();
                vDiff.push_back(k.bX ? ch.CenterX() - hero.CenterX() : ch.CenterY() - hero.CenterY());
            }
            bool bOff = false;
            for (size_t n = 90; n < vDiff.size(); n++) bOff = bOff || vDiff[n] != 0.0;
            EXPECT_EQ(!bGuard, bOff) << "last difference " << vDiff.back();
            EXPECT_LE(std::fabs(vDiff.back()), 3.0);
        }
    }
}

TEST_F(MoveCmds, ARushWithoutATargetStandsStillForTheWholeCommand)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::RushMove, 100, [](cEdMove& m) { m.m_cTargetNo = 1; });
    fx.PlaceChara(10, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX, y0 = ch.m_dY;
    drv.RunFrames(3);
    // A target that turns up later does not start the run's motion.
    ch.SetTarget(1, &drv.Hero());
    drv.RunFrames(3);
    EXPECT_EQ(x0, ch.m_dX);
    EXPECT_EQ(y0, ch.m_dY);
}

TEST_F(MoveCmds, ARushFliesAtItsTargetAtItsSpeedInAStraightLine)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::RushMove, 100, [](cEdMove& m) { m.m_sSpeed = 20; });
    fx.PlaceChara(10, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX, y0 = ch.m_dY;
    drv.RunFrames(5);
    double dx = ch.m_dX - x0, dy = ch.m_dY - y0;
    EXPECT_NEAR(10, std::sqrt(dx * dx + dy * dy), 1e-6);
    EXPECT_LT(dx, 0);  // the hero is up and to the left
    EXPECT_LT(dy, 0);
}

TEST_F(MoveCmds, AHomingMoveStopsWhileItsTargetIsGoneAndGoesOnWhenOneIsSet)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::HomingMove, 1000, [](cEdMove& m) { m.m_sAccuracy = 0; });
    fx.PlaceChara(10, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    cGamePlayer& hero = drv.Hero();
    double x0 = ch.m_dX;
    drv.RunFrames(2);
    EXPECT_NEAR(2, std::fabs(ch.m_dX - x0) + 0, 1.0);
    EXPECT_LT(ch.m_dX, x0);
    ch.SetTarget(0, nullptr);
    double x1 = ch.m_dX, y1 = ch.m_dY;
    int nTick = ch.m_vFlowState[0].m_vCmdRun[0].m_nTick;
    drv.RunFrames(3);
    EXPECT_EQ(x1, ch.m_dX);
    EXPECT_EQ(y1, ch.m_dY);
    EXPECT_EQ(nTick, ch.m_vFlowState[0].m_vCmdRun[0].m_nTick);  // the counter waits too
    ch.SetTarget(0, &hero);
    drv.RunFrames(1);
    EXPECT_LT(ch.m_dX, x1);
}

TEST_F(MoveCmds, ADelayedHomingAimsWhereTheTargetWasDelayStepsBefore)
{
    PlaceHero();
    cEdCmd cmd = MoveCmd(FlowCmd::HomingMove, 1000, [](cEdMove& m) { m.m_sAccuracy = 4; });
    fx.PlaceChara(10, 7, CharaWith({cmd}));
    cGameChara& ch = Start();
    cCmdRun& e = ch.m_vFlowState[0].m_vCmdRun[0];
    EXPECT_EQ(4, e.m_nRadius);
    drv.RunFrames(1);
    double vx = e.m_dVelX, vy = e.m_dVelY;
    // The hero moves away below; the velocity keeps its first aim until step 4, which aims at
    // the point recorded at step 0.
    drv.Hero().m_dY += 300;
    drv.Hero().OnMovedY();
    drv.Hero().UpdateScreenRect();
    drv.RunFrames(3);
    EXPECT_EQ(vx, e.m_dVelX);
    EXPECT_EQ(vy, e.m_dVelY);
    drv.RunFrames(1);
    EXPECT_LT(e.m_dVelY, 0);  // still upward: the old place
    drv.RunFrames(4);
    EXPECT_GT(e.m_dVelY, 0);  // the new place
}

TEST_F(MoveCmds, TheOffScreenAvoidanceBringsBackOnlyWhatHasGonePastTheEdge)
{
    cPlayFixture f(30, 15, 1, 0.0);
    f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
    cEdCmd cmd = MoveCmd(FlowCmd::OffscreenMove, 100, [](cEdMove& m) { m.m_cDirection = MDIR_LEFT; });
    f.PlaceChara(25, 7, CharaWith({cmd}));
    f.PlaceChara(12, 9, CharaWith({cmd}));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    auto it = d.Scene().m_lChara.begin();
    cGameChara& outside = *it;
    cGameChara& inside = *++it;
    ASSERT_GT(outside.m_rcScreen.left, 608);
    double xOut = outside.m_dX, xIn = inside.m_dX;
    d.RunFrames(4);
    EXPECT_NEAR(-4, outside.m_dX - xOut, 1e-6);
    EXPECT_EQ(xIn, inside.m_dX);
}

TEST_F(MoveCmds, StopAllMovementClearsEverySpeed)
{
    PlaceHero();
    fx.PlaceChara(10, 7, CharaWith({MakeCmd(FlowCmd::DisableMove, {}, 100)}));
    cGameChara& ch = Start();
    ch.m_dAccelX = 2;
    ch.m_dImpactX = 3;
    ch.m_bFixScreenX = 1;
    double x0 = ch.m_dX;
    drv.RunFrames(1);
    EXPECT_EQ(x0, ch.m_dX);
    EXPECT_EQ(0, ch.m_dAccelX);
    EXPECT_EQ(0, ch.m_dImpactX);
    EXPECT_EQ(0, ch.m_bFixScreenX);
}

TEST_F(MoveCmds, ATurnActsOnlyOnAFixedFacingOnceATenthAndWaitsForAMissingTarget)
{
    PlaceHero();
    struct sCase {
        int nKind, bFixed, bRightBefore, bTarget;
        int nDirAfter;
        int nTick;  // after one step (b = 1: six steps a tenth)
    } aCase[] = {
        {1, 0, 0, 1, 0, 0},  // not fixed: nothing
        {1, 1, 0, 1, 1, 1},  // face right
        {0, 1, 1, 1, 0, 1},  // face left
        {2, 1, 1, 1, 0, 1},  // toward target 1 (the hero, to the left)
        {3, 1, 0, 1, 1, 1},  // away from it
        {4, 1, 1, 0, 1, 0},  // toward target 2, which is empty: unchanged, tick waits
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.nKind * 10 + c.bFixed);
        cPlayFixture f(20, 15, 1, 0.0);
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        cEdCmd cmd = MakeCmd(FlowCmd::Turn, {c.nKind}, 10);
        cmd.m_sSound = 3;
        cEdChara ch = CharaWith({cmd}, 1, c.bRightBefore);
        ch.m_cFixDir = (signed char)c.bFixed;
        f.PlaceChara(10, 7, ch);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& a = d.FirstChara();
        d.RunFrames(1);
        EXPECT_EQ(c.nDirAfter, a.m_nDir);
        EXPECT_EQ(c.nTick, a.m_vFlowState[0].m_vCmdRun[0].m_nTick);
        EXPECT_EQ(c.nTick ? 1u : 0u, d.Rec().m_vUserSE.size());
    }
}

}  // namespace

namespace {

// Animation set 0 with the four basic motions, each of two cells for a tenth of a second:
// motion m shows cells 10m and 10m + 1. A fixture's start-up state has none: put in after it.
class BasicMotions : public CmdTest {
protected:
    BasicMotions() { m_vSaved = g_Database.m_vAnimeSet; }
    static void InstallMotions()
    {
        cEdAnimeSet set;
        set.SetDefault();
        set.m_vMotion.resize(4);
        for (int m = 0; m < 4; m++) {
            cEdAnime& a = set.m_vMotion[(size_t)m];
            a.SetDefault();
            a.m_vPattern.clear();
            for (int k = 0; k < 2; k++) {
                cEdAnimePattern p;
                p.SetDefault();
                p.m_nFrame = 10 * m + k;
                p.m_nTime = 1;
                a.m_vPattern.push_back(p);
            }
        }
        g_Database.m_vAnimeSet = {set};
    }
    ~BasicMotions() override { g_Database.m_vAnimeSet = m_vSaved; }
    std::vector<cEdAnimeSet> m_vSaved;
};

TEST_F(BasicMotions, AMoveShowsItsMotionAndAnActorWithoutOneStandsOrFlies)
{
    struct sCase {
        const char* name;
        int nFly;
        int nAnimeMode;  // -1: no move command at all
        int nMotion;     // after one frame
    } aCase[] = {
        {"a moving flyer", 1, 0, 3},
        {"a moving walker", 0, 0, 1},
        {"a flyer with the still animation", 1, 1, 2},
        {"a walker with the still animation", 0, 1, 0},
        {"a flyer whose move asks for none", 1, 2, 2},
        {"a standing walker", 0, -1, 0},
        {"a flyer without a move", 1, -1, 2},
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.name);
        cPlayFixture f(20, 15, 1, 0.0);
        InstallMotions();
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        f.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        std::vector<cEdCmd> vCmd;
        if (c.nAnimeMode >= 0)
            vCmd.push_back(MoveCmd(FlowCmd::LineMove, 100, [&](cEdMove& m) {
                m.m_cDirection = MDIR_RIGHT;
                m.m_cAnimeMode = (signed char)c.nAnimeMode;
            }));
        cEdChara e = CharaWith(vCmd, c.nFly);
        if (vCmd.empty()) e.m_vFlow.clear();
        f.PlaceChara(10, 13, e);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& ch = d.FirstChara();
        // Each frame the drawing steps the animation once.
        auto frame = [&] {
            d.RunFrames(1);
            return ch.StepAnimation(false);
        };
        EXPECT_EQ(10 * c.nMotion, frame());
        EXPECT_EQ(c.nMotion, ch.m_Anime.GetPattern());
        // The motion runs on from step to step rather than starting again.
        int nCell = 0;
        for (int i = 0; i < 6; i++) nCell = frame();
        EXPECT_EQ(c.nMotion, ch.m_Anime.GetPattern());
        EXPECT_EQ(10 * c.nMotion + 1, nCell);
    }
}

TEST_F(BasicMotions, TheHeroStandsWhenItsMoveStops)
{
    cPlayFixture f(20, 15, 1, 0.0);
    InstallMotions();
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MoveCmd(FlowCmd::LineMove, 1,
                                         [](cEdMove& m) {
                                             m.m_cDirection = MDIR_RIGHT;
                                             m.m_cAnimeMode = 0;
                                         }),
                                 MakeCmd(FlowCmd::Wait, {}, 100)})};
    f.PlaceChara(3, 3, hero);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(1);
    EXPECT_EQ(3, d.Hero().m_Anime.GetPattern());  // flying and moving
    d.RunFrames(10);                              // the move has ended: still
    EXPECT_EQ(2, d.Hero().m_Anime.GetPattern());
}

}  // namespace
