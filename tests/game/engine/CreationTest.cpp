// Creation of the runtime objects from placements and summons, and block summons.
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

// Turns cell indices into pixels: column 6 starts at 320 + 6 x 32 = 512, and 320 / 32 = 10 is why
// grid indices below are shifted by 10.
const double B = 320;  // the border: stage column c starts at 320 + 32 c

// Before each test, a 20 x 15 stage gets a hero at column 1, row 13, so every scene set up here
// has a hero, and the hero takes id 0.
class Creation : public testing::Test {
protected:
    Creation() : fx(20, 15) { fx.PlaceChara(1, 13, cPlayFixture::MakeHero()); }
    cPlayFixture fx;
};

TEST(StageSetup, GridPitchShotStepsAndTime)
{
    struct {
        int nWidth, nPitch;
    } pitches[] = {{1, 32}, {12, 32}, {13, 64}, {20, 64}, {44, 64}, {45, 128}};
    // A width of 12 or less gives a pitch of 32, 13 to 44 gives 64, and 45 gives 128. The grid
    // always holds 35 rows of pitch cells.
    for (auto& p : pitches) {
        cPlayFixture fx(p.nWidth, 15);
        cStageScene s;
        ASSERT_TRUE(s.SetupPlay(1));
        EXPECT_EQ(p.nPitch, s.m_AxisX.m_nPitch) << p.nWidth;
        EXPECT_EQ((size_t)p.nPitch * 35, s.m_vGrid.size());
        // For width 20 the end is (20 + 10) x 32 = 960, which is B plus 20 columns of 32.
        EXPECT_EQ((p.nWidth + 10) * 32, s.m_AxisX.StageEnd());
    }
    struct {
        int nHitLevel, nShotLevel;
        std::vector<int> vSteps;
    } steps[] = {
        {4, 3, {1, 1, 1, 0}},  // s = 4 / 3: 0, 1, 2
        {4, 4, {1, 1, 1, 1}},
        {4, 0, {1, 1, 1, 1}},  // 0: every step
        {10, 3, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {3, 5, {1, 1, 1}},     // more checks than steps
    };
    // Each check step is 1. For 10 / 3 the checks fall on steps 0, 3 and 6, about every third of
    // ten.
    for (auto& c : steps) {
        cPlayFixture fx(20, 15, c.nHitLevel);
        // Set on the global stage after the fixture is built and before SetupPlay, so that setup
        // reads it.
        g_Stage.m_nShotHitLevel = c.nShotLevel;
        cStageScene s;
        ASSERT_TRUE(s.SetupPlay(1));
        EXPECT_EQ(c.vSteps, s.m_vShotHitStep) << c.nHitLevel << " / " << c.nShotLevel;
    }
    cPlayFixture fx(20, 15);
    cStageScene s;
    ASSERT_TRUE(s.SetupPlay(1));
    EXPECT_EQ(999, s.m_nTimeLeft);
    EXPECT_EQ(1, s.m_bNoTimeLimit);
    g_Stage.m_bTimeLimit = 1;
    g_Stage.m_nTimeLimit = 120;
    // The same scene is set up a second time. The new limit replaces the 999 and clears the
    // no-limit flag.
    ASSERT_TRUE(s.SetupPlay(1));
    EXPECT_EQ(120, s.m_nTimeLeft);
    EXPECT_EQ(0, s.m_bNoTimeLimit);
}

// A clone count of 2 makes three characters, the source and two clones. They take ids 1 to 3 after
// the hero's 0, which leaves 4 as the next id.
TEST_F(Creation, ClonesTakeConsecutiveIdsAndTheirOffsets)
{
    cEdChara c = cPlayFixture::MakeChara(1);
    c.m_cCloneNum = 2;
    c.m_sOffsetX = 3;
    c.m_sOffsetXClone = 5;
    c.m_sOffsetYClone = -2;
    fx.PlaceChara(6, 4, c);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    EXPECT_EQ(0, d.Hero().m_nObjId);
    ASSERT_EQ(3u, d.Scene().m_lChara.size());
    int i = 0;
    for (const cGameChara& g : d.Scene().m_lChara) {
        EXPECT_EQ(1 + i, g.m_nObjId);
        EXPECT_EQ(i, g.m_nClone);
        // For clone 2 this is 320 + 192 + 0.5 + 3 + 10 = 525.5, plus the box offset.
        EXPECT_DOUBLE_EQ(B + 6 * 32 + g.m_nBaseBoxOfsX + 0.5 + 3 + 5 * i, g.m_dX);
        EXPECT_DOUBLE_EQ(B + 4 * 32 + g.m_nBaseBoxOfsY - 2 * i, g.m_dY);
        // Moves start from the cell centre, plus the placement offset, plus the clone step. For
        // clone 1 that is 512 + 16 + 3 + 5 = 536.
        EXPECT_DOUBLE_EQ(B + 6 * 32 + 16 + 3 + 5 * i, g.m_dPlaceX);  // moves measured from here
        i++;
    }
    EXPECT_EQ(4, d.Scene().m_nNextCharaId);
}

TEST_F(Creation, ObjectsOutsideTheMapAreNotMadeAndTakeNoId)
{
    cEdChara c = cPlayFixture::MakeChara(1);
    c.m_cCloneNum = 1;
    c.m_sOffsetXClone = -400;  // the second clone lies left of the map
    // At column 0, the offset of -400 puts the clone at 320 - 400, left of x = 0.
    fx.PlaceChara(0, 4, c);
    cEdChara e = cPlayFixture::MakeChara(1);
    fx.PlaceChara(5, 4, e);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    ASSERT_EQ(2u, d.Scene().m_lChara.size());
    EXPECT_EQ(1, d.Scene().m_lChara.front().m_nObjId);
    // The skipped clone consumed no id, so the character at column 5 gets 2 rather than 3.
    EXPECT_EQ(2, d.Scene().m_lChara.back().m_nObjId);
}

TEST_F(Creation, ItemsPlacedHeldAndLookedUp)
{
    fx.PlaceItem(4, 10, cPlayFixture::MakeItem(2));
    fx.PlaceItem(7, 10, cPlayFixture::MakeItem(1));
    fx.PlaceItem(9, 6, cPlayFixture::MakeItem(3));
    cEdChara carrier = cPlayFixture::MakeChara(1);
    carrier.m_cTakeItemHere = 1;
    // The carrier shares cell (9, 6) with the size-3 item and takes it as its own. That leaves the
    // two other items on the stage.
    fx.PlaceChara(9, 6, carrier);
    // Writes the stage out and reads it back, so the placements go through a save-and-load before
    // setup.
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    // The carried item is the character's own and does not lie on the stage.
    ASSERT_EQ(2u, d.Scene().m_lItem.size());
    const cGameItem& held = d.FirstChara().m_DefeatItem;
    EXPECT_EQ(1, held.m_bHeld);
    EXPECT_EQ(1, held.m_bActive);
    EXPECT_EQ(held.m_nBaseW, held.m_nW);  // never scaled
    // A size-2 item fills 64 x 64 with its picture's bottom on the cell's bottom row, centred.
    const cGameItem& big = d.Scene().m_lItem.front();
    EXPECT_EQ(64, big.m_nDrawW);
    double dPicTop = big.m_dY - big.m_nBoxOfsY;
    // The picture bottom is B + 10 x 32 + 31 = 671, the last pixel row of row 10.
    EXPECT_DOUBLE_EQ(B + 10 * 32 + 31, dPicTop + 63);
    double dPicLeft = big.m_dX - big.m_nBoxOfsX;
    // The picture centre is at B + 4 x 32 + 16 = 464, within half a pixel.
    EXPECT_NEAR(B + 4 * 32 + 16, dPicLeft + 32, 0.5);
    // Look-up finds heroes and characters, never items.
    int nItemOnly = d.Scene().m_lItem.back().m_nObjId;
    // Ensures the item's id is not also a character id, so a null result below shows that items
    // are not searched.
    ASSERT_GE(nItemOnly, d.Scene().m_nNextCharaId);
    EXPECT_EQ(nullptr, d.Scene().FindObjectById(nItemOnly));
    EXPECT_EQ(&d.Hero(), d.Scene().FindObjectById(0));
}

TEST_F(Creation, SummonedCharactersAreNudgedOutOfBlocksOrNotMade)
{
    fx.PlaceBlock(10, 8, cPlayFixture::MakeBlock());
    // A 3 x 3 solid area over columns 14 to 16 and rows 7 to 9. Its middle cell (15, 8) is used
    // below.
    fx.PlaceBlockRow(14, 16, 7, cPlayFixture::MakeBlock());
    fx.PlaceBlockRow(14, 16, 8, cPlayFixture::MakeBlock());
    fx.PlaceBlockRow(14, 16, 9, cPlayFixture::MakeBlock());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cEdShot summon;
    summon.m_cUseLife = 1;
    summon.m_sLife = 5;
    summon.m_cAttack = 1;
    summon.m_cFlowId = 7;
    cEdChara e = cPlayFixture::MakeChara(0);
    // Captured before the call so the test can show that exactly one id was consumed.
    int nId = s.m_nNextCharaId;
    // Its bottom pixel row lies on the block's top row: moved up one pixel and kept.
    s.SpawnChara(s.m_lChara, B + 10 * 32, B + 8 * 32 - 31, 3, 1, 0, summon, e, s.m_nNextCharaId, &d.Hero());
    ASSERT_EQ(nId + 1, s.m_nNextCharaId);
    cGameChara& c = s.m_lChara.back();
    EXPECT_DOUBLE_EQ(B + 8 * 32 - 31 + c.m_nBaseBoxOfsY - 1, c.m_dY);
    EXPECT_EQ(3, c.m_nFaction);
    EXPECT_EQ(1, c.m_nDir);
    // 5 tenths x 6 x 10 = 300.
    EXPECT_EQ(5 * 6 * 10, c.m_nLife);  // tenths x 6 x b
    EXPECT_EQ(1, c.m_bAttack);
    EXPECT_EQ(7, c.m_nAttackFlowId);
    EXPECT_EQ(&d.Hero(), c.m_pParent);
    // Buried in blocks: not made, no id taken.
    size_t nCount = s.m_lChara.size();
    // Column 15, row 8 is the middle of the 3 x 3 area, with blocks on every side.
    s.SpawnChara(s.m_lChara, B + 15 * 32, B + 8 * 32, 0, 0, 0, summon, e, s.m_nNextCharaId, nullptr);
    EXPECT_EQ(nCount, s.m_lChara.size());
    EXPECT_EQ(nId + 1, s.m_nNextCharaId);
}

TEST_F(Creation, SummonedItemsTakeTheirOffsetsAndLifetime)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cEdShot summon;
    summon.m_cUseLife = 1;
    summon.m_sLife = 2;
    cEdItem e = cPlayFixture::MakeItem();
    e.m_sOffsetX = 5;
    e.m_sOffsetY = -3;
    s.SpawnItem(s.m_lItem, B + 100, B + 60, 0, summon, e, s.m_nNextItemId);
    ASSERT_EQ(1u, s.m_lItem.size());
    const cGameItem& it = s.m_lItem.back();
    EXPECT_DOUBLE_EQ(B + 105, it.m_dX);
    EXPECT_DOUBLE_EQ(B + 57, it.m_dY);
    // 2 tenths x 6 x 10 = 120.
    EXPECT_EQ(2 * 6 * 10, it.m_nLife);
    EXPECT_EQ(0, it.m_bHeld);
    EXPECT_EQ(1, s.m_nNextItemId);
    s.SpawnItem(s.m_lItem, -500, B, 0, summon, e, s.m_nNextItemId);  // off the map: not made
    EXPECT_EQ(1u, s.m_lItem.size());
    EXPECT_EQ(1, s.m_nNextItemId);
}

TEST_F(Creation, BlockSummonTypes)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cEdBlock block = cPlayFixture::MakeBlock();
    cEdShot put, erase, toggle;
    put.m_cSummonMode = 0;
    erase.m_cSummonMode = 1;
    toggle.m_cSummonMode = 2;
    // Adds the 10 border cells so the lambda takes the field columns and rows used by SpawnBlock's
    // pixel positions.
    auto hit = [&s](int col, int row) { return s.BlockHitAt(col + 10, row + 10, 0); };
    // The position is rounded to the nearest cell: 15.4 stays in column 0, 15.5 goes to 1.
    s.SpawnBlock(B + 15.4, B + 3 * 32, 0, put, block);
    EXPECT_EQ(1, hit(0, 3));
    EXPECT_EQ(0, hit(1, 3));
    s.SpawnBlock(B + 15.5, B + 3 * 32, 0, put, block);
    EXPECT_EQ(1, hit(1, 3));
    s.SpawnBlock(B, B + 3 * 32, 0, erase, block);
    EXPECT_EQ(0, hit(0, 3));
    // Put when empty, erase when there: once per cell and try.
    s.SpawnBlock(B + 5 * 32, B + 3 * 32, 0, toggle, block);
    EXPECT_EQ(1, hit(5, 3));
    s.SpawnBlock(B + 5 * 32, B + 3 * 32, 0, toggle, block);
    EXPECT_EQ(1, hit(5, 3));
    // Column 1 still holds the block put at B + 15.5, so the toggle erases it.
    s.SpawnBlock(B + 1 * 32, B + 3 * 32, 0, toggle, block);
    EXPECT_EQ(0, hit(1, 3));
    // A protected block stays.
    cEdBlock guard = block;
    guard.m_cNoBlockSummon = 1;
    s.SpawnBlock(B + 7 * 32, B + 3 * 32, 0, put, guard);
    s.SpawnBlock(B + 7 * 32, B + 3 * 32, 0, erase, block);
    EXPECT_EQ(1, hit(7, 3));
}

TEST_F(Creation, BlockSummonOutsideTheGridChangesNothing)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cEdShot put;
    cEdBlock block = cPlayFixture::MakeBlock();
    std::vector<int> vBefore;
    // Snapshot of every cell's graphic number, so that any write anywhere in the grid would show
    // as a difference.
    for (const cPlayCell& c : s.m_vGrid) vBefore.push_back(c.m_Block.m_sGraphicNo);
    const double pos[][2] = {
        {70 * 32, B + 3 * 32},   // a column past the row's pitch: would be the next row's column 6
        {45 * 32, B + 3 * 32},   // in the row's padding past the field
        {-100, B},
        {B, -100},
        {B, 60 * 32},            // below the grid
        {1e300, B},
    };
    // Each call must return 0 and leave the grid as it was.
    for (auto& p : pos) EXPECT_EQ(0, s.SpawnBlock(p[0], p[1], 0, put, block));
    std::vector<int> vAfter;
    for (const cPlayCell& c : s.m_vGrid) vAfter.push_back(c.m_Block.m_sGraphicNo);
    EXPECT_EQ(vBefore, vAfter);
    // No fatal error is raised by any of the rejected positions.
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(Creation, ASummonOntoTheHeroFailsWithTheHeroSwitch)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGamePlayer& hero = d.Hero();
    int nCol = hero.m_nCellL, nRow = hero.m_nCellT;
    cEdShot failHero;
    failHero.m_cFailIfHero = 1;
    cEdBlock block = cPlayFixture::MakeBlock();
    // The hero's cell indices already include the border, so no B is added. A return of 1 means
    // the summon failed.
    EXPECT_EQ(1, s.SpawnBlock(nCol * 32, nRow * 32, 0, failHero, block));
    EXPECT_EQ(0, s.BlockHitAt(nCol, nRow, 0));  // unchanged
    EXPECT_EQ(2, hero.m_nCrush);
    cEdShot plain;
    // Reset so that the check below shows this second call sets the mark again.
    hero.m_nCrush = 0;
    EXPECT_EQ(0, s.SpawnBlock(nCol * 32, nRow * 32, 0, plain, block));
    EXPECT_EQ(1, s.BlockHitAt(nCol, nRow, 0));  // put in, the hero only marked
    EXPECT_EQ(2, hero.m_nCrush);
}

}  // namespace
