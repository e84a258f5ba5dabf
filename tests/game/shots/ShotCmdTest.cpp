// The jump, shot, sword and summon commands through the executor table, and the shots' part
// of a logic step, on a harness stage of 10 steps a frame (a tenth of a second is 60 steps).
#include "game/engine/ShotCmds.h"
#include "game/engine/ShotList.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class ShotCmds : public testing::Test {
protected:
    ShotCmds()
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 4, 14, cPlayFixture::MakeBlock());  // the hero stands, play goes on
        fx.PlaceBlock(15, 5, cPlayFixture::MakeBlock());
    }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        cmd = MakeCmd(FlowCmd::Shot);
        cmd.NewShot();
        cEdShot& r = *cmd.m_pShot;
        r.m_cCount = 1;
        r.m_cGiant = 1;
        r.m_sSpeed = 80;
        cmd.m_sSound = 4;
    }
    // Runs the command on the hero for its whole duration (tenths); the steps it ran.
    int RunCmd(int nTenths)
    {
        cCmdRun e;
        e.m_pCmd = &cmd;
        e.m_nDuration = e.m_nRest = nTenths * 60;
        int n = 1;
        while (!e.Run(d.Hero())) n++;
        lastTick = e.m_nTick;
        return n;
    }
    int Shots() { return d.Scene().m_nNextShotId - nFirstId; }
    void Mark() { nFirstId = d.Scene().m_nNextShotId; }

    cPlayFixture fx;
    cPlayDriver d;
    cEdCmd cmd;
    int nFirstId = 0;
    int lastTick = 0;
};

TEST_F(ShotCmds, RepeatingKindsActOncePerTenthTheSwordOnce)
{
    // Add a sword type so that the sword command has one to swing.
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(1);
    t.m_vPos[0].SetDefault();
    t.m_vPos[0].m_nWidth = 30;
    t.m_vPos[0].m_nHeight = 10;
    g_Database.m_vSwordType.push_back(t);
    int nSword = (int)g_Database.m_vSwordType.size() - 1;

    struct {
        int nKind, nTenths, nShots;
    } cases[] = {
        {FlowCmd::Shot, 1, 1},  {FlowCmd::Shot, 2, 2},  {FlowCmd::Shot, 3, 3},
        {FlowCmd::Sword, 1, 1}, {FlowCmd::Sword, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << ", " << c.nTenths << " tenths");
        cmd.m_cKind = (signed char)c.nKind;
        cmd.m_pShot->m_cMoveType = (signed char)(c.nKind == FlowCmd::Sword ? nSword : 0);
        d.Rec().Clear();
        d.Scene().ClearShots();
        Mark();
        EXPECT_EQ(c.nTenths * 60, RunCmd(c.nTenths));
        EXPECT_EQ(c.nShots, Shots());
        EXPECT_EQ(std::vector<int>((size_t)c.nShots, 4), d.Rec().m_vUserSE);
        // The repeating tick wraps at a tenth; the sword's counts on.
        EXPECT_EQ(c.nKind == FlowCmd::Sword ? c.nTenths * 60 : 0, lastTick);
    }
}

TEST_F(ShotCmds, AFlowFiresThroughTheExecutorTable)
{
    // A shot command of 2 tenths in the hero's always-flow: one shot in the first frame, the
    // second a tenth (6 frames) later.
    cmd.m_sTime = 2;
    InstallFlows(d.Hero(), {MakeFlow(EV_ALWAYS, {cmd})});
    Mark();
    d.RunFrames(1);
    EXPECT_EQ(1, Shots());
    d.RunFrames(5);
    EXPECT_EQ(1, Shots());
    d.RunFrames(2);
    EXPECT_EQ(2, Shots());
    EXPECT_EQ(2u, d.Rec().m_vUserSE.size());
}

TEST_F(ShotCmds, OffScreenActorFiresSilentlyWhenAsked)
{
    cmd.m_cSoundOnlyOnScreen = 1;
    cGamePlayer& hero = d.Hero();
    struct {
        int bOnScreen;
        size_t nSounds;
    } cases[] = {{1, 1}, {0, 0}};
    for (const auto& c : cases) {
        d.Rec().Clear();
        Mark();
        hero.m_bOnScreen = c.bOnScreen;
        RunCmd(1);
        EXPECT_EQ(1, Shots());
        EXPECT_EQ(c.nSounds, d.Rec().m_vUserSE.size());
    }
    // Without a sound number nothing is asked for.
    cmd.m_sSound = 0;
    hero.m_bOnScreen = 1;
    d.Rec().Clear();
    RunCmd(1);
    EXPECT_TRUE(d.Rec().m_vUserSE.empty());
}

TEST_F(ShotCmds, SwordHasItsOwnerAndNoTarget)
{
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(1);
    t.m_vPos[0].SetDefault();
    t.m_vPos[0].m_nWidth = 48;
    t.m_vPos[0].m_nHeight = 16;
    g_Database.m_vSwordType.push_back(t);
    cEdShot& r = *cmd.m_pShot;
    r.m_cMoveType = (signed char)(g_Database.m_vSwordType.size() - 1);
    r.m_cMoveTargetNo = 0;
    r.m_cFaction = 3;
    r.m_cSameFaction = 0;  // the record's own faction, not the owner's
    cGamePlayer& hero = d.Hero();
    cGameChara target;
    target.Init(nullptr, 900, 400, 0);
    hero.SetTarget(0, &target);
    cStageScene& sc = d.Scene();
    int nId = sc.m_nNextShotId;
    cGameShot& s = BuildSword(sc, hero, r);
    EXPECT_EQ(nId, s.m_nObjId);
    EXPECT_EQ(nId + 1, sc.m_nNextShotId);
    EXPECT_EQ(0, s.m_bShot);
    EXPECT_EQ(48, s.m_nW);
    EXPECT_EQ(hero.m_nDir, s.m_nDir);
    EXPECT_EQ(nullptr, s.m_pTarget);
    EXPECT_EQ(&hero, s.m_pOwner);
    EXPECT_TRUE(target.m_vShotLink.empty());
    ASSERT_EQ(1u, hero.m_vShotLink.size());
    EXPECT_EQ(&s, hero.m_vShotLink[0].m_pShot);
    EXPECT_EQ(4, hero.m_vShotLink[0].m_nKind);
    ASSERT_EQ(1u, sc.m_vFactionShot[3].size());
    EXPECT_EQ(&s, sc.m_vFactionShot[3][0]);
    hero.SetTarget(0, nullptr);
    sc.ClearShots();
    EXPECT_TRUE(hero.m_vShotLink.empty());
}

TEST_F(ShotCmds, JumpClearsFixedScreenAndCountsWithoutWrapping)
{
    cmd = MakeCmd(FlowCmd::Jump, {0, 0, 0, 0, 0});
    cGamePlayer& hero = d.Hero();
    hero.m_bFixScreenX = hero.m_bFixScreenY = 1;
    RunCmd(2);
    EXPECT_EQ(0, hero.m_bFixScreenX);
    EXPECT_EQ(0, hero.m_bFixScreenY);
    EXPECT_EQ(120, lastTick);
}

TEST_F(ShotCmds, SummonsCreateCharactersItemsAndBlocks)
{
    cStageScene& sc = d.Scene();
    cEdShot& r = *cmd.m_pShot;
    r.m_cCount = 2;
    r.m_cDirection = 6;  // up: side by side
    r.m_cPalette = 0;

    cEdChara c = cPlayFixture::MakeChara(1);
    g_CommonPalette.m_vChara.push_back(c);
    r.m_sEntry = (short)(g_CommonPalette.m_vChara.size() - 1);
    cmd.m_cKind = FlowCmd::SummonChara;
    size_t nCharas = sc.m_lChara.size();
    RunCmd(2);
    EXPECT_EQ(nCharas + 4, sc.m_lChara.size());

    r.m_sEntry = (short)fx.AddCommonItem(cPlayFixture::MakeItem());
    cmd.m_cKind = FlowCmd::SummonItem;
    size_t nItems = sc.m_lItem.size();
    RunCmd(1);
    EXPECT_EQ(nItems + 2, sc.m_lItem.size());

    // Blocks go into the cells of the map; a second launch of the toggling kind takes them
    // away again.
    g_CommonPalette.m_vBlock.push_back(cPlayFixture::MakeBlock());
    r.m_sEntry = (short)(g_CommonPalette.m_vBlock.size() - 1);
    r.m_cSummonMode = 2;
    cmd.m_cKind = FlowCmd::SummonBlock;
    auto solidCells = [&]() {
        int n = 0;
        for (cPlayCell& cell : sc.m_vGrid)
            if (sc.BlockHit(cell, 0) == BLOCKHIT_SOLID) n++;
        return n;
    };
    int nSolid = solidCells();
    RunCmd(1);
    EXPECT_EQ(nSolid + 2, solidCells());
    RunCmd(1);
    EXPECT_EQ(nSolid, solidCells());
}

// --- a shot that defeats ------------------------------------------------------------------

// A whole run: the hero's always-flow fires a shot a tenth from its command, read back from
// the written stage; the shot flies right along the floor at an enemy ten columns away.
TEST(ShotDefeat, AHeroShotFromAFlowDefeatsAnEnemy)
{
    struct {
        const char* pszCase;
        int nPower, nEnemyHp, nHits;
    } cases[] = {
        {"one hit defeats", 10, 10, 1},
        {"the second hit defeats", 6, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        cPlayFixture fx;
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        cEdCmd shot = MakeCmd(FlowCmd::Shot, {}, 1);
        shot.NewShot();
        cEdShot& r = *shot.m_pShot;
        r.m_cCount = 1;
        r.m_cGiant = 1;
        r.m_sSpeed = 80;
        r.m_cUseRange = 0;
        r.m_cSameFaction = 0;
        r.m_cFaction = 0;
        r.m_nPower = c.nPower;
        cEdChara hero = cPlayFixture::MakeHero();
        hero.m_cFaction = 0;
        hero.m_nHp = 100;
        hero.m_vFlow = {MakeFlow(EV_ALWAYS, {shot})};
        fx.PlaceChara(1, 13, hero);
        cEdChara enemy = cPlayFixture::MakeChara(0);
        enemy.m_cFaction = 1;
        enemy.m_nHp = c.nEnemyHp;
        fx.PlaceChara(11, 13, enemy);
        fx.WriteAndReload();
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& e = d.FirstChara();
        const int nEnemy = e.m_nObjId;
        const int nFirstShot = d.Scene().m_nNextShotId;
        for (int i = 0; i < 120 && d.Rec().m_vDefeat.empty(); i++) ASSERT_EQ(0, d.RunFrames(1));
        ASSERT_EQ(std::vector<int>{nEnemy}, d.Rec().m_vDefeat);
        EXPECT_EQ(SE_ENEMY_DEATH, d.Rec().m_vSE.back());
        EXPECT_EQ(1, d.Rec().CountEvent(nEnemy, EV_DEFEATED));
        EXPECT_LE(c.nHits, d.Scene().m_nNextShotId - nFirstShot);
    }
}

// --- the shots' part of a step -----------------------------------------------------------

class ShotPass : public ShotCmds {
protected:
    void SetUp() override
    {
        ShotCmds::SetUp();
        cmd.m_pShot->m_cUseRange = 0;  // flown until something ends it
    }
    // A shot of the hero's from a map point with a velocity in pixels per frame.
    cGameShot& Fire(int x, int y, double vx, double vy)
    {
        cShotLaunch L;
        L.Clear();
        L.m_nCurX = x;
        L.m_nCurY = y;
        L.m_dVX = vx;
        L.m_dVY = vy;
        L.m_dShotSpeed = vx;
        L.m_nShotLife = cmd.m_pShot->m_sLife;
        L.m_nShotRange = cmd.m_pShot->m_sRange;
        cGameShot s;
        s.Setup(d.Scene().m_nNextShotId++, d.Hero(), SHOT_CMD_KIND, *cmd.m_pShot, L);
        s.m_pOwner = nullptr;
        s.m_pTarget = nullptr;
        return AddShot(d.Scene(), s);
    }
};

TEST_F(ShotPass, ShotsMoveAndEndByLifeBlockAndVanishArea)
{
    cStageScene& sc = d.Scene();
    // The block of the fixture is the map cell (25, 15): x 800..831, y 480..511.
    cGameShot& s = Fire(640, 484, 8, 0);
    d.RunFrames(1);
    EXPECT_EQ(1, s.m_bActive);
    EXPECT_NEAR(648, s.m_dX, 1e-9);
    // It meets the block when its box reaches x 800.
    int nFrames = 0;
    while (!sc.m_lShot.empty() && nFrames < 100) {
        d.RunFrames(1);
        nFrames++;
    }
    EXPECT_TRUE(sc.m_lShot.empty());
    EXPECT_EQ(18, nFrames);
    EXPECT_TRUE(sc.m_vFactionShot[0].empty());

    // One that pierces blocks flies through.
    cmd.m_pShot->m_cPierceBlock = 1;
    Fire(640, 484, 8, 0);
    d.RunFrames(40);
    ASSERT_EQ(1u, sc.m_lShot.size());
    EXPECT_GT(sc.m_lShot.front().m_dX, 832);
    sc.ClearShots();
    cmd.m_pShot->m_cPierceBlock = 0;

    // A life of 1 tenth: 60 steps, gone in the 61st.
    cmd.m_pShot->m_cUseLife = 1;
    cmd.m_pShot->m_sLife = 1;
    Fire(640, 400, 0, 0);
    d.RunFrames(6);
    EXPECT_EQ(1u, sc.m_lShot.size());
    d.RunFrames(1);
    EXPECT_TRUE(sc.m_lShot.empty());
    cmd.m_pShot->m_cUseLife = 0;

    // Outside the vanish area of the hero's shots (right side, no margin): erased in the
    // frame's first step; an enemy shot there obeys the enemies' area, switched off here.
    cEdStagePart& a = g_Stage.m_aVanish[VANISH_HERO_SHOT];
    a.m_nVanishRight = 1;
    a.m_nMarginRight = 0;
    g_Stage.m_aVanish[VANISH_ENEMY_SHOT].m_nVanishRight = 0;
    double dFar = sc.m_AxisX.m_dPos + 640 + 64;
    Fire((int)dFar, 400, 0, 0);
    cGameShot& enemy = Fire((int)dFar, 400, 0, 0);
    enemy.m_nControl = 1;
    d.RunFrames(1);
    ASSERT_EQ(1u, sc.m_lShot.size());
    EXPECT_EQ(1, sc.m_lShot.front().m_nControl);
}

TEST_F(ShotPass, FallingShotTakesGravityAndSwordEndsWithItsOwner)
{
    cStageScene& sc = d.Scene();
    cmd.m_pShot->m_cMoveType = TRAJ_FALL;
    cmd.m_pShot->m_cPierceBlock = 1;
    cGameShot& s = Fire(640, 400, 0, 0);
    d.RunFrames(1);
    EXPECT_EQ(0, s.m_bFly);
    EXPECT_GT(s.m_dSpeedY, 0);
    EXPECT_GT(s.m_dY, 400);
    sc.ClearShots();

    // A sword whose owner is gone ends in the next step.
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(1);
    t.m_vPos[0].SetDefault();
    t.m_vPos[0].m_nWidth = 20;
    t.m_vPos[0].m_nHeight = 20;
    t.m_vPos[0].m_nTime = 5;
    g_Database.m_vSwordType.push_back(t);
    cEdShot r = *cmd.m_pShot;
    r.m_cMoveType = (signed char)(g_Database.m_vSwordType.size() - 1);
    r.m_cPierceBlock = 1;
    cGameShot& sw = BuildSword(sc, d.Hero(), r);
    d.RunFrames(1);
    ASSERT_EQ(1u, sc.m_lShot.size());
    sw.m_nOwnerId = -5;
    d.RunFrames(1);
    EXPECT_TRUE(sc.m_lShot.empty());
}

}  // namespace

namespace {

// A sword is erased outside its side's vanish area in the frame's first step, as a shot is: an
// enemy's sword swung off the screen beyond the enemies' shot area goes, while its owner (whose
// own area is switched off) stays.
TEST(ShotArea, ASwordOutsideItsVanishAreaIsErasedAsAShotIs)
{
    cPlayFixture fx(60, 15);
    fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
    fx.PlaceBlockRow(0, 59, 14, cPlayFixture::MakeBlock());
    fx.PlaceChara(50, 13, cPlayFixture::MakeChara());
    fx.WriteAndReload();
    for (int k = 0; k < VANISH_KIND_COUNT; k++) g_Stage.m_aVanish[k].SetValues(0, 0, 0, 0, 4, 4, 4, 4);
    g_Stage.m_aVanish[VANISH_ENEMY_SHOT].SetValues(0, 1, 0, 0, 0, 0, 0, 0);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(1);
    t.m_vPos[0].SetDefault();
    t.m_vPos[0].m_nWidth = 20;
    t.m_vPos[0].m_nHeight = 20;
    t.m_vPos[0].m_nTime = 100;
    g_Database.m_vSwordType.push_back(t);
    cEdShot r;
    r.SetDefault();
    r.m_cMoveType = (signed char)(g_Database.m_vSwordType.size() - 1);
    r.m_cPierceBlock = 1;
    cGameChara& enemy = d.FirstChara();
    BuildSword(d.Scene(), enemy, r);
    ASSERT_EQ(1u, d.Scene().m_lShot.size());
    d.RunFrames(1);
    EXPECT_TRUE(d.Scene().m_lShot.empty());
    EXPECT_EQ(1u, d.Scene().m_lChara.size());
    g_Database.m_vSwordType.pop_back();
}

}  // namespace
