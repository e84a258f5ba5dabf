// Block collision, the actions of the block under the hero, view edges, and whole frames of
// play over blocks.
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

const double B = 320;

class Blocks : public testing::Test {
protected:
    Blocks() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    }
    // A character of the stage put at a place by hand.
    cGameChara& Put(cPlayDriver& d, double x, double y)
    {
        cGameChara& c = d.FirstChara();
        c.m_dX = x;
        c.m_dY = y;
        c.OnMovedX();
        c.OnMovedY();
        return c;
    }
    cPlayFixture fx;
};

TEST_F(Blocks, AWalkerFallsOntoARowOfBlocksAndStaysOnItFor600Frames)
{
    fx.PlaceBlockRow(5, 12, 10, cPlayFixture::MakeBlock());
    fx.PlaceChara(8, 2, cPlayFixture::MakeChara(0));
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    double x0 = c.m_dX;
    ASSERT_EQ(0, d.RunFrames(600));
    ASSERT_EQ(1u, d.Scene().m_lChara.size());
    EXPECT_EQ(0, c.m_bDefeated);
    EXPECT_DOUBLE_EQ(x0, c.m_dX);
    EXPECT_EQ(0, c.m_bAirborne);
    // Standing on the row: its bottom within the last pixel row above the blocks.
    EXPECT_GE(c.m_dBottom, B + 10 * 32 - 2);
    EXPECT_LT(c.m_dBottom, B + 10 * 32);
    EXPECT_GE(d.Rec().CountEvent(c.m_nObjId, EV_BLOCK_BELOW), 1);
    EXPECT_EQ(0, d.Rec().CountEvent(c.m_nObjId, EV_BLOCK_ABOVE));
    // The hero stands on the floor too.
    EXPECT_EQ(0, d.Hero().m_bDefeated);
    EXPECT_LT(d.Hero().m_dBottom, B + 14 * 32);
}

TEST_F(Blocks, TheSameSeedRunsTheSameFrames)
{
    fx.PlaceChara(8, 2, cPlayFixture::MakeChara(0));
    std::vector<double> vY[2];
    for (int run = 0; run < 2; run++) {
        cPlayDriver d;
        ASSERT_TRUE(d.Setup(777));
        for (int i = 0; i < 40; i++) {
            d.RunFrames(1);
            vY[run].push_back(d.FirstChara().m_dY);
        }
    }
    EXPECT_EQ(vY[0], vY[1]);
}

// The cells' hit array answers as the block records do, after set-up and after every kind
// of block summon, also one taken back because it would crush the hero.
TEST_F(Blocks, TheCellHitArrayFollowsEveryBlockChange)
{
    cEdBlock exempt = cPlayFixture::MakeBlock();
    exempt.m_cExemptFaction = 1;
    cEdBlock conds = cPlayFixture::MakeBlock();
    conds.m_vAppearCond.resize(1);
    fx.PlaceBlock(3, 10, cPlayFixture::MakeBlock(2));
    fx.PlaceBlock(4, 10, exempt);
    fx.PlaceBlock(5, 10, conds);
    fx.PlaceBlock(6, 10, cPlayFixture::MakeBlock(0));
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    ASSERT_EQ(s.m_vGrid.size(), s.m_vCellHit.size());
    auto mismatches = [&s]() {
        int n = 0;
        for (size_t i = 0; i < s.m_vGrid.size(); i++)
            for (int f = -1; f < 3; f++)
                if (s.BlockHit((int)i, f) != s.BlockHit(s.m_vGrid[i], f)) n++;
        return n;
    };
    EXPECT_EQ(0, mismatches());
    EXPECT_EQ(BLOCKHIT_DEADLY, s.BlockHitAt(13, 20, 0));
    EXPECT_EQ(BLOCKHIT_SOLID, s.BlockHitAt(14, 20, 0));
    EXPECT_EQ(BLOCKHIT_NONE, s.BlockHitAt(14, 20, 1));
    EXPECT_EQ(BLOCKHIT_NONE, s.BlockHitAt(16, 20, 0));
    cEdShot summon;
    summon.SetDefault();
    const double y = B + 10 * 32;
    struct sCase {
        int nMode, nCol, bFailIfHero;
        int nHitAfter;
    } cases[] = {
        {0, 8, 0, BLOCKHIT_DEADLY},   // placed
        {1, 3, 0, BLOCKHIT_NONE},     // removed
        {2, 9, 0, BLOCKHIT_DEADLY},   // toggled on
        {2, 4, 0, BLOCKHIT_NONE},     // toggled off
        {0, 1, 1, BLOCKHIT_NONE},     // on the hero: taken back
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " column " << c.nCol);
        summon.m_cSummonMode = (signed char)c.nMode;
        summon.m_cFailIfHero = (signed char)c.bFailIfHero;
        const double cy = c.bFailIfHero ? B + 13 * 32 : y;
        s.SpawnBlock(B + c.nCol * 32, cy, 0, summon, cPlayFixture::MakeBlock(2));
        const int nRow = c.bFailIfHero ? 23 : 20;
        EXPECT_EQ(c.nHitAfter, s.BlockHitAt(c.nCol + 10, nRow, 0));
        EXPECT_EQ(0, mismatches());
    }
}

TEST_F(Blocks, SidePushesAndTheLastSide)
{
    fx.PlaceBlock(10, 8, cPlayFixture::MakeBlock());
    fx.PlaceChara(3, 3, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    // Right edge 3 pixels into the block's column: put back left of it.
    cGameChara& c = Put(d, B + 10 * 32 - 16 + 3, B + 8 * 32);
    c.m_dAccelX = 1;
    d.Rec().Clear();
    EXPECT_EQ(0, s.HitBlocksX(c));
    EXPECT_LT(c.m_dRight, B + 10 * 32);
    EXPECT_GT(c.m_dRight, B + 10 * 32 - 1.5);
    EXPECT_EQ(1, c.m_bTouchR);
    EXPECT_EQ(1, c.m_nLastBlockSide);
    EXPECT_EQ(0, c.m_dAccelX);
    EXPECT_EQ((std::vector<int>{11, 12, 14}), d.Rec().Events(c.m_nObjId));
    // Left edge inside the block: put on the next cell boundary.
    Put(d, B + 10 * 32 + 30.5, B + 8 * 32);
    d.Rec().Clear();
    EXPECT_EQ(0, s.HitBlockLeft(c));
    EXPECT_DOUBLE_EQ(B + 11 * 32 + 0.5, c.m_dX);
    EXPECT_EQ(0, c.m_nLastBlockSide);
    EXPECT_EQ((std::vector<int>{11, 12, 13}), d.Rec().Events(c.m_nObjId));
}

TEST_F(Blocks, DeadlyBlocksKillTheHeroAndStopComputers)
{
    fx.PlaceBlock(10, 8, cPlayFixture::MakeBlock(2));
    fx.PlaceChara(3, 3, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGameChara& c = Put(d, B + 10 * 32 - 16 + 3, B + 8 * 32);
    EXPECT_EQ(0, s.HitBlockRight(c));  // a wall for a computer character
    EXPECT_LT(c.m_dRight, B + 10 * 32);
    cGamePlayer& hero = d.Hero();
    for (int nSide = 0; nSide < 4; nSide++) {
        // Left, right, above, below the deadly block.
        const double pos[4][2] = {{B + 10 * 32 + 20, B + 8 * 32}, {B + 10 * 32 - 10, B + 8 * 32},
                                  {B + 10 * 32 + 4, B + 8 * 32 + 20}, {B + 10 * 32 + 4, B + 8 * 32 - 20}};
        hero.m_dX = pos[nSide][0];
        hero.m_dY = pos[nSide][1];
        hero.RefreshEdges();
        int r = nSide < 2 ? s.HitBlocksX(hero) : s.HitBlocksY(hero);
        EXPECT_EQ(2, r) << "side " << nSide;
    }
    // A flier destroyed by blocks dies on a solid one; one passing through is never touched.
    cGameChara& f = Put(d, B + 10 * 32 - 16 + 3, B + 8 * 32);
    f.SetFlyMode(3);
    EXPECT_EQ(2, s.HitBlocksX(f));
    f.SetFlyMode(1);
    double x = f.m_dX;
    EXPECT_EQ(0, s.HitBlocksX(f));
    EXPECT_EQ(0, s.HitBlocksY(f));
    EXPECT_EQ(x, f.m_dX);
}

TEST_F(Blocks, ProbeLinesPreferTheHighestKindThenTheMiddle)
{
    fx.PlaceBlock(4, 8, cPlayFixture::MakeBlock(1));
    fx.PlaceBlock(5, 8, cPlayFixture::MakeBlock(1));
    fx.PlaceBlock(9, 8, cPlayFixture::MakeBlock(1));
    fx.PlaceBlock(10, 8, cPlayFixture::MakeBlock(2));
    fx.PlaceChara(3, 3, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGameChara& c = d.FirstChara();  // 16 wide: probes at left and left + 15
    double y = B + 8 * 32 + 5;
    // Across two solid blocks: the one nearer the middle of the line.
    int n = s.FindBlockOnLine(c, B + 5 * 32 - 14, y, B + 5 * 32 + 20, y);
    EXPECT_EQ(s.CellIndex(15, 18), n);
    n = s.FindBlockOnLine(c, B + 5 * 32 - 10, y, B + 5 * 32 - 8, y);  // probes in 14 and 15
    EXPECT_EQ(s.CellIndex(14, 18), n);
    n = s.FindBlockOnLine(c, B + 5 * 32 - 12, y, B + 5 * 32 + 3, y);  // a tie keeps the earlier
    EXPECT_EQ(s.CellIndex(14, 18), n);
    // A deadly block wins over a solid one wherever it lies.
    n = s.FindBlockOnLine(c, B + 10 * 32 - 14, y, B + 10 * 32 + 1, y);
    EXPECT_EQ(s.CellIndex(20, 18), n);
}

TEST_F(Blocks, ARisingWalkerPassesUpThroughAFloorUnlessTheOldRuleHolds)
{
    fx.PlaceBlock(10, 8, cPlayFixture::MakeBlock());
    fx.PlaceChara(3, 3, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGameChara& c = Put(d, B + 10 * 32 + 8, B + 8 * 32 - 20);  // bottom 3 pixels into the block
    c.m_dSpeedY = -1;
    double y = c.m_dY;
    EXPECT_EQ(0, s.HitFloorAndCeiling(c));
    EXPECT_EQ(y, c.m_dY);
    g_System.m_bCompat676BlockRide = 1;
    EXPECT_EQ(0, s.HitFloorAndCeiling(c));
    EXPECT_LT(c.m_dBottom, B + 8 * 32);
    EXPECT_EQ(1, c.m_bTouchD);
    g_System.m_bCompat676BlockRide = 0;
}

TEST_F(Blocks, SpringBlockJumpsAndGivesItsItemInTheSameStep)
{
    cEdBlock spring = cPlayFixture::MakeBlock(1, 1, 4);
    spring.m_cGetItemSrc = 1;
    spring.m_sGetItemNo = (short)fx.AddCommonItem(cPlayFixture::MakeItem());
    fx.PlaceBlockRow(0, 19, 14, spring);
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& hero = d.Hero();
    double y0 = hero.m_dY;
    double yMin = y0;
    bool bSprung = false;
    for (int i = 0; i < 30; i++) {
        d.RunFrames(1);
        yMin = std::min(yMin, hero.m_dY);
        if (!bSprung && !d.Rec().m_vSE.empty()) {
            bSprung = true;
            EXPECT_EQ(SE_BLOCK_JUMP, d.Rec().m_vSE.front());
            EXPECT_EQ(1, d.Rec().m_nItemsGiven);  // in the frame of the jump
        }
    }
    EXPECT_TRUE(bSprung);
    EXPECT_LT(yMin, y0 - 32);  // four half blocks high, roughly
    EXPECT_EQ(SE_BLOCK_JUMP, d.Rec().m_vSE.back());  // it springs again on landing
}

// The wait after a block's item counts from the step that gave it: a hero kept on the block
// gets the next item 60 x n steps later (one second), and a hero in the air ends the wait at
// once, in the step that gave the item too.
TEST_F(Blocks, AnItemBlockGivesItsItemAgainAfterTheWait)
{
    cEdBlock giver = cPlayFixture::MakeBlock();
    giver.m_cGetItemSrc = 1;
    giver.m_sGetItemNo = (short)fx.AddCommonItem(cPlayFixture::MakeItem());
    fx.PlaceBlockRow(0, 19, 14, giver);
    fx.WriteAndReload();
    const int n = g_Stage.m_nSteps;
    struct sCase {
        int bAirborne;
        int nCalls;
        std::vector<int> vGiven;  // the calls that gave the item
    } cases[] = {
        {0, 180 * n + 1, {0, 60 * n, 120 * n, 180 * n}},
        {1, 4, {0, 1, 2, 3}},
    };
    for (const sCase& c : cases) {
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGamePlayer& hero = d.Hero();
        cPlayCell& cell = d.Scene().CellAt(10 + 1, 10 + 14);
        std::vector<int> vGiven;
        for (int k = 0; k < c.nCalls; k++) {
            // The block under the feet, landed on in an earlier step.
            hero.m_pBlockUnder = hero.m_pLandBlock = hero.m_pPrevLandBlock = &cell;
            hero.m_bAirborne = c.bAirborne;
            int nBefore = d.Rec().m_nItemsGiven;
            ASSERT_EQ(0, d.Scene().ApplyBlockItem(hero));
            if (d.Rec().m_nItemsGiven > nBefore) vGiven.push_back(k);
        }
        EXPECT_EQ(c.vGiven, vGiven) << "in the air " << c.bAirborne;
    }
}

TEST_F(Blocks, NoJumpSpeedAndPushBlocks)
{
    struct {
        int nAction, nX;
    } cases[] = {{2, 0}, {3, 150}, {4, 20}, {5, 20}};
    for (auto& k : cases) {
        cPlayFixture f(20, 15);
        f.PlaceChara(5, 13, cPlayFixture::MakeHero());
        f.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock(1, k.nAction, k.nX));
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        double x0 = d.Hero().m_dX;
        d.RunFrames(20);
        cGamePlayer& h = d.Hero();
        switch (k.nAction) {
        case 2: EXPECT_EQ(1, h.m_bNoJump); break;
        case 3:
            EXPECT_EQ(3, h.m_nBlockAction);
            EXPECT_DOUBLE_EQ(1.5, h.m_dBlockFactor);
            break;
        case 4:
            EXPECT_DOUBLE_EQ(20 * 0.1 / 10, h.m_dBlockFactor);
            EXPECT_LT(h.m_dX, x0 - 10);  // carried to the left
            break;
        case 5: EXPECT_GT(h.m_dX, x0 + 10); break;
        }
        EXPECT_EQ(0, h.m_bDefeated) << k.nAction;
    }
}

TEST_F(Blocks, AutoScrollKeepsTheHeroInViewAndKillsAWalkerAtTheBottom)
{
    g_Stage.m_nScrollTypeY = 1;
    g_Stage.m_nAutoScrollY = -30;  // the view climbs
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGamePlayer& hero = d.Hero();
    s.m_AxisY.m_dPos = hero.m_dY - 470;  // the hero near the view's bottom edge
    EXPECT_EQ(2, s.KeepPlayerInViewY(hero));
    EXPECT_EQ(1, hero.m_bTouchD);
    hero.SetFlyKind(1, 0, 0, 0);  // a flier is kept inside and lives
    s.m_AxisY.m_dPos = hero.m_dY - 470;
    EXPECT_EQ(0, s.KeepPlayerInViewY(hero));
    EXPECT_LE(hero.m_dBottom - s.m_AxisY.m_dPos, 480);
}

TEST(HeroView, TheViewFollowsTheHeroWithinItsRange)
{
    cPlayFixture fx(60, 15);
    fx.PlaceChara(30, 13, cPlayFixture::MakeHero());
    fx.PlaceBlockRow(0, 59, 14, cPlayFixture::MakeBlock());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& h = d.Hero();
    cStageScene& s = d.Scene();
    EXPECT_DOUBLE_EQ(h.m_dX - (320 - h.m_nW / 2), s.m_AxisX.m_dPos);
    h.m_dX = B + 58 * 32;
    h.OnMovedX();
    EXPECT_DOUBLE_EQ(s.m_AxisX.m_nMax - 640, s.m_AxisX.m_dPos);  // held at the stage's end
    h.m_dX = B - 50;
    h.OnMovedX();
    EXPECT_DOUBLE_EQ(B, h.m_dX);  // a walking hero stays in the stage
    EXPECT_DOUBLE_EQ(s.m_AxisX.m_nMin, s.m_AxisX.m_dPos);
    // While the view scrolls by itself the hero is kept inside it.
    s.m_AxisX.m_bAutoScroll = 1;
    s.m_AxisX.m_dPos = 900;
    h.m_dX = 880;
    h.OnMovedX();
    EXPECT_DOUBLE_EQ(900, s.m_AxisX.m_dPos);
    s.KeepPlayerInViewX(h);
    EXPECT_DOUBLE_EQ(900, h.m_dX);
    EXPECT_EQ(1, h.m_bTouchL);
}

}  // namespace
