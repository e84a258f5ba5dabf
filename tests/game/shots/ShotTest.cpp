// Shots and swords at run time on a harness stage (10 steps a frame): range, life, the kept
// end of a range, homing and aiming, the wave's start, block hits, the sword's positions, and
// the shot list with its faction lists and links.
#include "game/engine/ShotList.h"
#include "game/engine/ShotSummon.h"
#include "model/palette/Palette.h"
#include "model/database/Database.h"
#include "tests/game/harness/PlayHarness.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class Shots : public testing::Test {
protected:
    Shots()
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlock(15, 5, cPlayFixture::MakeBlock());
    }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        r.SetDefault();
        r.m_cGiant = 1;
        r.m_cCount = 1;
        r.m_cFaction = 0;
        L.Clear();
        L.m_nCurX = 640;
        L.m_nCurY = 480;
    }
    // A shot from the launch record, owned by the hero.
    cGameShot Make()
    {
        cGameShot s;
        s.Setup(1, d.Hero(), SHOT_CMD_KIND, r, L);
        return s;
    }
    // Steps until the shot ends or n steps ran; the steps it moved.
    static int Fly(cGameShot& s, int n)
    {
        int i = 0;
        for (; i < n; i++) {
            if (s.Step()) break;
            s.AccelX();
            s.AccelY();
        }
        return i;
    }
    cPlayFixture fx;
    cPlayDriver d;
    cEdShot r;
    cShotLaunch L;
};

TEST_F(Shots, RangeLifeAndTheKeptEnd)
{
    // 8 pixels a frame is 0.8 a step; the 16-pixel box is taken off the range.
    struct {
        int nRange, nSpeed;
        int nSteps;
        double dFlown;
    } cases[] = {
        {2, 80, 20, 16},  // 32 pixels less the box: 16
        {1, 80, 10, 8},   // nothing left: one frame
        {5, 80, 80, 64},
    };
    r.m_cUseRange = 1;
    for (auto& c : cases) {
        L.m_nShotRange = c.nRange;
        L.m_dShotSpeed = c.nSpeed * 0.1;
        L.m_dVX = L.m_dShotSpeed;
        cGameShot s = Make();
        double x0 = s.m_dX;
        EXPECT_EQ(c.nSteps, Fly(s, 1000)) << c.nRange;
        EXPECT_NEAR(c.dFlown, s.m_dX - x0, 1e-9) << c.nRange;
    }

    // A range covered in less than a frame is flown in one frame, split as |vx| : |vy|.
    L.m_nShotRange = 3;  // 48 - 16 = 32 pixels
    L.m_dShotSpeed = 80;
    L.m_dVX = 48;
    L.m_dVY = 64;
    {
        cGameShot s = Make();
        double x0 = s.m_dX, y0 = s.m_dY;
        EXPECT_EQ(10, Fly(s, 1000));
        EXPECT_NEAR(32, (s.m_dX - x0) + (s.m_dY - y0), 1e-9);
        EXPECT_NEAR(0.75, (s.m_dX - x0) / (s.m_dY - y0), 1e-9);
    }

    // With the kept end the shot stays where its range ends.
    L.m_nShotRange = 2;
    L.m_dShotSpeed = 8;
    L.m_dVX = 8;
    L.m_dVY = 0;
    r.m_cKeepAtEnd = 1;
    {
        cGameShot s = Make();
        double x0 = s.m_dX;
        EXPECT_EQ(200, Fly(s, 200));
        EXPECT_NEAR(16, s.m_dX - x0, 1e-9);
        EXPECT_EQ(TRAJ_STRAIGHT, s.m_Shot.m_cMoveType);
    }

    // Life: tenths of a second of 6 x b steps.
    r.m_cUseRange = 0;
    r.m_cUseLife = 1;
    L.m_nShotLife = 2;
    cGameShot s = Make();
    EXPECT_EQ(120, Fly(s, 1000));
}

TEST_F(Shots, AimingAndHoming)
{
    cGamePlayer& hero = d.Hero();
    hero.UpdateScreenRect();
    // A shot right of the hero flying right, aiming at the hero after 0 half blocks.
    L.m_nCurX = (int)hero.m_dX + 200;
    L.m_nCurY = (int)hero.m_dY - 100;
    L.m_dShotSpeed = 2;
    L.m_dVX = 2;
    r.m_sSpeed = 20;
    r.m_cMoveType = TRAJ_AIM_HERO;
    {
        cGameShot s = Make();
        Fly(s, 1);
        EXPECT_EQ(1, s.m_bTrajDone);
        EXPECT_LT(s.m_dOwnVX, 0);  // turned toward the hero, left and down
        EXPECT_GT(s.m_dOwnVY, 0);
        EXPECT_NEAR(0.2, std::hypot(s.m_dOwnVX, s.m_dOwnVY), 1e-9);
    }
    // Speed 0 aims at step 0 whatever the turn distance.
    r.m_sSpeed = 0;
    r.m_sMoveParam[0] = 5;
    {
        cGameShot s = Make();
        Fly(s, 1);
        EXPECT_EQ(0, s.m_nTurnStep);
        EXPECT_EQ(1, s.m_bTrajDone);
    }
    // Homing with an end of 0 half blocks never homes; with an end it steers every step.
    r.m_sSpeed = 20;
    r.m_cMoveType = TRAJ_HOME_HERO;
    r.m_sMoveParam[0] = 0;
    r.m_sMoveParam[1] = 0;
    {
        cGameShot s = Make();
        Fly(s, 30);
        EXPECT_DOUBLE_EQ(0.2, s.m_dOwnVX);
        EXPECT_DOUBLE_EQ(0.0, s.m_dOwnVY);
    }
    r.m_sMoveParam[1] = 2;  // 32 pixels at 0.2 a step: 160 steps of homing
    {
        cGameShot s = Make();
        Fly(s, 1);
        EXPECT_LT(s.m_dOwnVX, 0);
        EXPECT_EQ(160, s.m_nTurnEndStep);
    }
}

TEST_F(Shots, FallStartsAfterItsDistance)
{
    // 1 half block at 0.2 pixels a step: the fall starts at step 80 with the own Y speed.
    r.m_cMoveType = TRAJ_FALL;
    r.m_sSpeed = 20;
    r.m_sMoveParam[0] = 1;
    L.m_dShotSpeed = 2;
    L.m_dVX = 2;
    L.m_dVY = -1;
    cGameShot s = Make();
    EXPECT_EQ(1, s.m_bFly);
    Fly(s, 80);
    EXPECT_EQ(80, s.m_nTurnStep);
    EXPECT_EQ(1, s.m_bFly);
    EXPECT_EQ(0, s.m_bTrajDone);
    EXPECT_EQ(0, s.Step());
    EXPECT_EQ(0, s.m_bFly);
    EXPECT_EQ(1, s.m_bTrajDone);
    EXPECT_DOUBLE_EQ(-0.1, s.m_dSpeedY);
}

TEST_F(Shots, WaveStartsHalfAPeriodLaterFacingLeft)
{
    r.m_cMoveType = TRAJ_WAVE;
    r.m_sSpeed = 20;
    r.m_sMoveParam[0] = 2;   // 32 pixels
    r.m_sMoveParam[1] = 10;  // degrees a frame
    r.m_sMoveParam[2] = 0;
    L.m_dShotSpeed = 2;
    L.m_dVX = 2;
    cGameShot right = Make();
    L.m_dVX = -2;
    cGameShot left = Make();
    Fly(right, 1);
    Fly(left, 1);
    EXPECT_EQ(32, right.m_Shot.m_sMoveParam[0]);
    EXPECT_EQ(1, right.m_dWavePhase);    // phase 0, then one step
    EXPECT_EQ(181, left.m_dWavePhase);   // b x (0 + 180) / 10
    // Mirrored flight and half a period: both swing the same way first.
    EXPECT_LT(right.m_dOwnVY, 0);
    EXPECT_NEAR(right.m_dOwnVY, left.m_dOwnVY, 1e-12);
    // A start that the rate does not divide keeps its fraction: b x 45 / 7, then one step.
    r.m_sMoveParam[1] = 7;
    r.m_sMoveParam[2] = 45;
    L.m_dVX = 2;
    cGameShot odd = Make();
    Fly(odd, 1);
    EXPECT_NEAR(10 * 45 / 7.0 + 1, odd.m_dWavePhase, 1e-9);
}

TEST_F(Shots, BlockHits)
{
    // The block at stage cell (15, 5): map pixels 800..831 x 480..511.
    struct {
        int x, y, nSize, bPierce;
        bool bHit;
    } cases[] = {
        {790, 470, 1, 0, true},    // a corner reaches into the cell
        {760, 470, 1, 0, false},
        {790, 470, 1, 1, false},   // piercing never hits
        {760, 440, 4, 0, true},    // 64 pixels wide: only inner scan points reach the block
        {700, 440, 4, 0, false},
    };
    for (auto& c : cases) {
        r.m_cGiant = (signed char)c.nSize;
        r.m_cPierceBlock = (signed char)c.bPierce;
        L.m_nCurX = c.x;
        L.m_nCurY = c.y;
        cGameShot s = Make();
        EXPECT_EQ(c.bHit, s.HitsBlock()) << c.x << "," << c.y << " size " << c.nSize;
    }
}

TEST_F(Shots, SwordFollowsItsOwnerThroughItsPositions)
{
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(2);
    for (cEdSwordPos& p : t.m_vPos) {
        p.SetDefault();
        p.m_nWidth = 40;
        p.m_nHeight = 20;
        p.m_nDir = 0;
        p.m_nTime = 0;  // one step each
    }
    t.m_vPos[1].m_nOffsetX = 6;
    t.m_vPos[1].m_nFlipX = 1;
    g_Database.m_vSwordType.push_back(t);
    r.m_cMoveType = (signed char)(g_Database.m_vSwordType.size() - 1);
    cGamePlayer& hero = d.Hero();
    hero.m_nDir = 1;
    cGameShot s;
    s.Setup(1, hero, SWORD_CMD_KIND, r, L);
    EXPECT_EQ(0, s.m_bShot);
    EXPECT_EQ(0, s.Step());
    const cPlayField& f = d.Scene();
    hero.UpdateScreenRect();
    EXPECT_EQ(f.m_AxisX.m_dPos + hero.m_rcScreen.right + 1, s.m_dX);
    EXPECT_EQ(f.m_AxisY.m_dPos + hero.m_rcScreen.top + hero.m_nDrawH / 2 - 10, s.m_dY);
    // The second position, its offset mirrored facing right, for its one step: then the
    // sword is past its last position.
    EXPECT_EQ(1, s.Step());
    EXPECT_EQ(f.m_AxisX.m_dPos + hero.m_rcScreen.right + 1 - 6, s.m_dX);
    // Without its owner a sword ends.
    cGameShot orphan;
    orphan.Setup(1, hero, SWORD_CMD_KIND, r, L);
    orphan.m_nOwnerId = 9999;
    EXPECT_EQ(1, orphan.Step());
}

TEST_F(Shots, ShotListFactionsAndLinks)
{
    cStageScene& sc = d.Scene();
    cGamePlayer& hero = d.Hero();
    cGameChara target;
    target.Init(nullptr, 900, 400, 0);
    hero.m_vpTarget[1] = &target;
    r.m_cCount = 3;
    r.m_cFaction = 2;
    r.m_cSameFaction = 0;  // the record's own faction, not the owner's
    r.m_sSpeed = 20;
    r.m_cMoveType = TRAJ_HOME_TARGET;
    r.m_cMoveTargetNo = 1;
    int nId0 = sc.m_nNextShotId;
    LaunchShots(sc, hero, r, 0);
    ASSERT_EQ(3u, sc.m_lShot.size());
    EXPECT_EQ(nId0 + 3, sc.m_nNextShotId);
    EXPECT_EQ(3u, sc.m_vFactionShot[2].size());
    EXPECT_EQ(3u, hero.m_vShotLink.size());
    EXPECT_EQ(3u, target.m_vShotLink.size());
    for (cGameShot& s : sc.m_lShot) {
        EXPECT_EQ(&target, s.m_pTarget);
        EXPECT_EQ(&hero, s.m_pOwner);
    }
    // Erasing a shot takes it out of its faction's list and its target's and owner's links.
    auto next = EraseShot(sc, sc.m_lShot.begin());
    EXPECT_EQ(&*next, &sc.m_lShot.front());
    EXPECT_EQ(2u, sc.m_vFactionShot[2].size());
    EXPECT_EQ(2u, hero.m_vShotLink.size());
    EXPECT_EQ(2u, target.m_vShotLink.size());
    // A target that goes leaves no pointer behind in the shots.
    target.UnlinkTargets();
    for (cGameShot& s : sc.m_lShot) EXPECT_EQ(nullptr, s.m_pTarget);
    // Other trajectories keep no target.
    r.m_cMoveType = TRAJ_STRAIGHT;
    LaunchShots(sc, hero, r, 0);
    EXPECT_EQ(nullptr, sc.m_lShot.back().m_pTarget);
    sc.ClearShots();
    EXPECT_TRUE(hero.m_vShotLink.empty());
}

}  // namespace

namespace {

class Summons : public testing::Test {
protected:
    Summons() { fx.PlaceChara(1, 5, cPlayFixture::MakeHero(1)); }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        r.SetDefault();
        r.m_cCount = 2;
        r.m_sFormParam[0] = 0;
        r.m_cDirection = 6;  // up: the objects stand side by side
        r.m_cPalette = 0;
    }
    int AddChara(int nControl, int nSize)
    {
        cEdChara c = cPlayFixture::MakeChara(1);
        c.m_cControl = (signed char)nControl;
        c.m_cSize = (signed char)nSize;
        g_CommonPalette.m_vChara.push_back(c);
        return (int)g_CommonPalette.m_vChara.size() - 1;
    }
    cPlayFixture fx;
    cPlayDriver d;
    cEdShot r;
};

TEST_F(Summons, EntrySizeControlAndPaletteRange)
{
    cStageScene& sc = d.Scene();
    size_t n0 = sc.m_lChara.size();
    // A size-2 character takes 64 x 64 pixels in the formation's spacing.
    r.m_sEntry = (short)AddChara(1, 2);
    LaunchSummonChara(sc, d.Hero(), r, 0);
    ASSERT_EQ(n0 + 2, sc.m_lChara.size());
    auto it = sc.m_lChara.rbegin();
    cGameChara& b = *it++;
    cGameChara& a = *it;
    EXPECT_EQ(64, (int)(b.m_dX - a.m_dX));
    EXPECT_EQ(a.m_dY, b.m_dY);
    // A player-controlled entry and a number outside the palette create nothing.
    r.m_sEntry = (short)AddChara(0, 1);
    LaunchSummonChara(sc, d.Hero(), r, 0);
    r.m_sEntry = 30000;
    LaunchSummonChara(sc, d.Hero(), r, 0);
    r.m_sEntry = -1;
    LaunchSummonChara(sc, d.Hero(), r, 0);
    EXPECT_EQ(n0 + 2, sc.m_lChara.size());

    // Items likewise.
    size_t nItems = sc.m_lItem.size();
    r.m_sEntry = (short)fx.AddCommonItem(cPlayFixture::MakeItem());
    LaunchSummonItem(sc, d.Hero(), r, 0);
    EXPECT_EQ(nItems + 2, sc.m_lItem.size());
    r.m_sEntry = 30000;
    LaunchSummonItem(sc, d.Hero(), r, 0);
    EXPECT_EQ(nItems + 2, sc.m_lItem.size());
}

// A toggling block summon changes each cell once a launch: two blocks of one launch on one
// cell put the block there once; the next launch takes it away again.
TEST_F(Summons, ABlockToggleChangesACellOnceALaunch)
{
    cStageScene& sc = d.Scene();
    cEdBlock block = cPlayFixture::MakeBlock();
    block.m_sGraphicNo = 7;
    g_CommonPalette.m_vBlock.push_back(block);
    r.m_sEntry = (short)(g_CommonPalette.m_vBlock.size() - 1);
    r.m_cSummonMode = 2;
    r.m_sFormParam[0] = -2;  // no gap and then some: both blocks of the formation on one cell
    auto placed = [&sc]() {
        int n = 0;
        for (const cPlayCell& c : sc.m_vGrid) n += c.m_Block.m_sGraphicNo == 7;
        return n;
    };
    LaunchSummonBlock(sc, d.Hero(), r, 0);
    EXPECT_EQ(1, placed());
    LaunchSummonBlock(sc, d.Hero(), r, 0);
    EXPECT_EQ(0, placed());
    LaunchSummonBlock(sc, d.Hero(), r, 0);
    EXPECT_EQ(1, placed());
}

}  // namespace
