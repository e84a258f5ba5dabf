// The stage's rules: collision levels, resizing by anchors, one player, placing characters,
// normalisation and inheritance.
#include "common/log/Log.h"
#include "model/stage/StageEditState.h"
#include "tests/model/PaletteTestUtil.h"
#include "tests/model/stage/StageTestUtil.h"

namespace {

// Both helpers index g_Stage's grids through CellIndex, so x and y must lie within the current
// pitch and height.
cEdChara& CharaAt(int x, int y) { return g_Stage.m_vCellChara[(size_t)g_Stage.CellIndex(x, y)]; }
cEdBlock& BlockAt(int x, int y) { return g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(x, y)]; }

// Every block cell of the map named by its position, "x,y".
void NameEveryBlock()
{
    // Each name records the cell's position before a resize, so after one the name tells which old
    // cell landed where.
    for (int y = 0; y < g_Stage.m_nHeight; y++)
        for (int x = 0; x < g_Stage.m_nWidth; x++)
            BlockAt(x, y) = Block(1, std::to_string(x) + "," + std::to_string(y));
}

} // namespace

TEST_F(StageTest, CollisionLevelSetsTheStepValues)
{
    // Levels 1 to 10 give that many steps with a cap of 6 per step. From 11 the steps count from 1
    // again, with a total cap of 60 split among them: level 15 has 5 steps of 60 / 5 = 12.
    const struct {
        int nLevel, nSteps;
        double dCap, dStepCap;
    } cases[] = {{1, 1, 6.0, 6.0}, {10, 10, 60.0, 6.0}, {11, 1, 60.0, 60.0}, {15, 5, 60.0, 12.0}, {19, 9, 60.0, 60.0 / 9}};
    for (const auto& c : cases) {
        // Gravity is reset before each level so that the step gravity can be checked as 0.4 /
        // steps², e.g. 0.4 / 25 = 0.016 at level 15.
        g_Stage.m_dGravity = 0.4;
        g_Stage.SetHitLevel(c.nLevel);
        EXPECT_EQ(c.nLevel, g_Stage.m_nHitLevel);
        EXPECT_EQ(c.nSteps, g_Stage.m_nSteps) << c.nLevel;
        EXPECT_EQ((double)c.nSteps, g_Stage.m_dSteps) << c.nLevel;
        EXPECT_EQ((double)c.nSteps * c.nSteps, g_Stage.m_dSteps2) << c.nLevel;
        EXPECT_EQ(c.dCap, g_Stage.m_dSpeedCap) << c.nLevel;
        EXPECT_DOUBLE_EQ(c.dStepCap, g_Stage.m_dStepSpeedCap) << c.nLevel;
        EXPECT_DOUBLE_EQ(0.4 / (c.nSteps * c.nSteps), g_Stage.m_dStepGravity) << c.nLevel;
        // The step rate is 6 per step and m_nSteps8 is 8 per step: level 19, with 9 steps, gives
        // 54 and 72.
        EXPECT_EQ(c.nSteps * 6, g_Stage.m_nStepRate) << c.nLevel;
        EXPECT_EQ(c.nSteps * 8, g_Stage.m_nSteps8) << c.nLevel;
    }
}

TEST_F(StageTest, ANewStageHasItsDefaults)
{
    EXPECT_EQ(20, g_Stage.m_nWidth);
    EXPECT_EQ(15, g_Stage.m_nHeight);
    // A 20-wide stage has pitch 32, so each grid holds 32 * 15 = 480 cells; 640 is 20 cells of 32
    // pixels.
    EXPECT_EQ(32u * 15, g_Stage.m_vCellBlock.size());
    EXPECT_EQ(32u * 15, g_Stage.m_vCellChara.size());
    EXPECT_EQ(32u * 15, g_Stage.m_vCellItem.size());
    EXPECT_EQ(640, g_Stage.m_nPixelWidth);
    EXPECT_EQ(1u, g_Stage.m_Palette.m_vBlock.size());
    EXPECT_EQ(1u, g_Stage.m_Palette.m_vChara.size());
    EXPECT_EQ(1u, g_Stage.m_Palette.m_vItem.size());
    ASSERT_EQ(1u, g_Stage.m_vBack.size());
    EXPECT_EQ(1, g_Stage.m_vBack[0].m_bByColor);
    EXPECT_EQ(16, g_Stage.m_vBack[0].m_nColorNo);
    EXPECT_EQ(std::vector<int>(5, 1), g_Stage.m_vRankItem);
    EXPECT_EQ(10, g_Stage.m_aVanish[VANISH_ENEMY_SHOT].m_nMarginTop);
    EXPECT_EQ(1000u, g_Stage.m_vVarInfo.size());
    EXPECT_EQ(10, g_Stage.m_nHitLevel);
    EXPECT_EQ(1, g_Stage.m_nUndoCount);
    EXPECT_EQ(0.4, g_Stage.m_dGravity);
}

TEST_F(StageTest, SetSizeAddsAndRemovesOnTheAnchoredSide)
{
    // A 20 x 15 stage of named blocks grown by 4 x 2 and shrunk by 4 x 2 with each anchor:
    // the cell that lands at new (0, 0) tells where the change went.
    const struct {
        int w, h, ax, ay;
        int nFromX, nFromY;  // old cell now at (nToX, nToY)
        int nToX, nToY;
    } cases[] = {
        {24, 17, 0, 0, 0, 0, 0, 0},   {24, 17, 1, 0, 0, 0, 4, 0},  {24, 17, 0, 1, 0, 0, 0, 2},
        {24, 17, 1, 1, 0, 0, 4, 2},   {16, 13, 0, 0, 0, 0, 0, 0},  {16, 13, 1, 0, 4, 0, 0, 0},
        {16, 13, 0, 1, 0, 2, 0, 0},   {16, 13, 1, 1, 4, 2, 0, 0},  {16, 13, 1, 1, 19, 14, 15, 12},
    };
    // Growing with anchor 1 adds the columns or rows on the left or top, so old (0, 0) moves to
    // (4, 0) or (0, 2); shrinking with anchor 1 removes them there, so old (4, 2) lands at (0, 0).
    // The last case checks the far corner: old (19, 14) becomes new (15, 12).
    for (const auto& c : cases) {
        g_Stage.Reset();
        NameEveryBlock();
        ASSERT_EQ(1, g_Stage.SetSize(c.w, c.h, c.ax, c.ay));
        EXPECT_EQ(c.w, g_Stage.m_nWidth);
        EXPECT_EQ(c.w * 32, g_Stage.m_nPixelWidth);
        EXPECT_EQ(c.h * 32, g_Stage.m_nPixelHeight);
        // The grids are sized by the new pitch, not by the width.
        EXPECT_EQ((size_t)g_Stage.m_nPitch * (size_t)c.h, g_Stage.m_vCellItem.size());
        const std::string strWant = std::to_string(c.nFromX) + "," + std::to_string(c.nFromY);
        EXPECT_EQ(strWant, BlockAt(c.nToX, c.nToY).m_strName) << c.w << "x" << c.h << " anchors " << c.ax << c.ay;
        if (c.w > 20 && c.ax == 1) {
            EXPECT_TRUE(BlockAt(0, c.nToY).IsEmptyEntry()) << "new columns on the left";
        }
    }
}

TEST_F(StageTest, SetSizeClampsTheScrollLimitsAndRefusesZero)
{
    // The limits start at the far side of a 60 x 40 stage. Shrinking to 30 x 20 brings each
    // maximum to the last column or row, 29 and 19, and each minimum down to 10 and 5, which is 19
    // columns and 14 rows below the maximum.
    g_Stage.SetSize(60, 40, 0, 0);
    g_Stage.m_nScrollMinX = 30;
    g_Stage.m_nScrollMaxX = 59;
    g_Stage.m_nScrollMinY = 20;
    g_Stage.m_nScrollMaxY = 39;
    ASSERT_EQ(1, g_Stage.SetSize(30, 20, 0, 0));
    EXPECT_EQ(10, g_Stage.m_nScrollMinX);
    EXPECT_EQ(29, g_Stage.m_nScrollMaxX);
    EXPECT_EQ(5, g_Stage.m_nScrollMinY);
    EXPECT_EQ(19, g_Stage.m_nScrollMaxY);
    // A zero width is refused and the width stays 30.
    EXPECT_EQ(0, g_Stage.SetSize(0, 20, 0, 0));
    EXPECT_EQ(30, g_Stage.m_nWidth);
}

TEST_F(StageTest, APlayerInTheRemovedBandMovesToAnEmptyCellThatStays)
{
    // The cut removes 10 columns, on the right with anchor 0 or on the left with anchor 1. A
    // player in the removed band goes to the first empty kept cell in row order; a kept player
    // only shifts with the coordinates, column 15 becoming 5.
    const struct {
        int w, ax;
        int px, py;          // the player before
        int nBlockerX;       // a character already in the first kept cell of row 0 (-1 none)
        int nToX, nToY;      // the player after, in new coordinates
        const char* pszWhat;
    } cases[] = {
        {10, 0, 15, 3, -1, 0, 0, "cut on the right: the first cell"},
        {10, 1, 2, 3, -1, 0, 0, "cut on the left: the first kept cell, not one the cut removes"},
        {10, 0, 15, 3, 0, 1, 0, "the first cell holds a character, which stays"},
        {10, 1, 15, 3, -1, 5, 3, "cut on the left keeps the player where it is"},
    };
    for (const auto& c : cases) {
        g_Stage.Reset();
        CharaAt(c.px, c.py) = Chara(7, 0, "hero");
        // The blocker is placed in old coordinates: with the left cut, old column 10 becomes new
        // column 0.
        if (c.nBlockerX >= 0) CharaAt(c.nBlockerX + (c.ax == 1 ? 10 : 0), 0) = Chara(8, 1, "enemy");
        ASSERT_EQ(1, g_Stage.SetSize(c.w, 15, c.ax, 0));
        int x = -1, y = -1;
        ASSERT_TRUE(g_Stage.FindPlayer(x, y)) << c.pszWhat;
        EXPECT_EQ(c.nToX, x) << c.pszWhat;
        EXPECT_EQ(c.nToY, y) << c.pszWhat;
        EXPECT_EQ("hero", CharaAt(x, y).m_strName) << c.pszWhat;
        if (c.nBlockerX >= 0) {
            EXPECT_EQ("enemy", CharaAt(0, 0).m_strName) << c.pszWhat;
        }
    }
}

TEST_F(StageTest, KeepOnePlayerClearsAllButTheLast)
{
    // In row order the players are (4, 1), (9, 1) and (2, 5), as their names tell; only the last
    // one found, at (2, 5), keeps its place, and the enemy is not a player.
    CharaAt(9, 1) = Chara(3, 0, "second");
    CharaAt(4, 1) = Chara(3, 0, "first");
    CharaAt(2, 5) = Chara(3, 0, "third");
    CharaAt(3, 3) = Chara(4, 1, "enemy");
    g_Stage.KeepOnePlayer();
    EXPECT_TRUE(CharaAt(4, 1).IsEmptyEntry());
    EXPECT_TRUE(CharaAt(9, 1).IsEmptyEntry());
    EXPECT_EQ("third", CharaAt(2, 5).m_strName);
    EXPECT_EQ("enemy", CharaAt(3, 3).m_strName);
    int x, y;
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(2, x);
    EXPECT_EQ(5, y);
}

TEST_F(StageTest, FindPlayerScansRowByRow)
{
    // Both outputs start at 0, so the -1s below show that FindPlayer set them when it found
    // nothing.
    int x = 0, y = 0;
    EXPECT_FALSE(g_Stage.HasPlayer());
    EXPECT_FALSE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(-1, x);
    EXPECT_EQ(-1, y);
    CharaAt(1, 4) = Chara(3, 0);
    CharaAt(10, 2) = Chara(3, 0);
    CharaAt(0, 0) = Chara(0, 0);  // empty: never a player
    // (10, 2) lies on row 2, so it is found before (1, 4) even though it is further right.
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(10, x);
    EXPECT_EQ(2, y);
}

TEST_F(StageTest, SetCharaCellKeepsExactlyOnePlayer)
{
    // Normalize first, so that the stage palette lists have their entry 1.
    g_Stage.Normalize();
    // A computer character on the player's cell: the player steps to the first empty cell.
    CharaAt(0, 0) = Chara(5, 1, "enemy");
    // The hero goes on (3, 2) and a computer character then overwrites it; with (0, 0) taken by
    // the enemy, the first empty cell in row order is (1, 0).
    g_Stage.SetCharaCellXY(3, 2, Chara(6, 0, "hero"));
    g_Stage.SetCharaCellXY(3, 2, Chara(7, 1, "rock man"));
    EXPECT_EQ("rock man", CharaAt(3, 2).m_strName);
    EXPECT_EQ("hero", CharaAt(1, 0).m_strName);
    EXPECT_EQ("enemy", CharaAt(0, 0).m_strName);

    // A player placed elsewhere replaces the old one with the empty entry.
    g_Stage.SetCharaCellXY(8, 8, Chara(9, 0, "new hero"));
    EXPECT_TRUE(CharaAt(1, 0).IsEmptyEntry());
    EXPECT_EQ("new hero", CharaAt(8, 8).m_strName);
    // A player on the player's cell replaces it directly.
    g_Stage.SetCharaCellXY(8, 8, Chara(9, 0, "other hero"));
    EXPECT_EQ("other hero", CharaAt(8, 8).m_strName);

    // The control setting is never inherited by a placed character.
    cEdChara follower = Chara(4, 1);
    // Every inherit flag is set, control included; placing the character must clear only the
    // control flag.
    follower.m_bbInherit.assign(CHARA_INHERIT_COUNT, 1);
    g_Stage.SetCharaCellXY(5, 5, follower);
    EXPECT_EQ(0, CharaAt(5, 5).m_bbInherit[CHARA_INHERIT_CONTROL]);
    EXPECT_EQ(1, CharaAt(5, 5).m_bbInherit[0]);
}

TEST_F(StageTest, SetCharaCellOnAFullGridPutsThePlayerIntoCellZero)
{
    g_Stage.Normalize();
    // Every cell of the 20 x 15 stage holds a computer character, so no empty cell is left for a
    // displaced player.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) CharaAt(x, y) = Chara(2, 1, "filler");
    g_Stage.SetCharaCellXY(6, 6, Chara(3, 0, "hero"));
    // Overwriting the hero forces it out; with no cell free it takes cell (0, 0), replacing the
    // filler there.
    g_Stage.SetCharaCellXY(6, 6, Chara(2, 1, "filler"));
    EXPECT_EQ("hero", CharaAt(0, 0).m_strName);
    // The padding cells beyond the width never receive it.
    for (int y = 0; y < 15; y++)
        for (int x = 20; x < 32; x++) EXPECT_TRUE(CharaAt(x, y).IsEmptyEntry());
}

TEST_F(StageTest, NormalizeGivesShortPaletteListsTheProjectDefaultWithItsInheritance)
{
    // The common palette is normalised so that its entry 1 exists to be followed.
    g_CommonPalette.Normalize();
    g_CommonPalette.m_vChara[1].m_strName = "common one";
    g_PrjOption.m_DefChara.m_strName = "project default";
    // The project's default for stage characters inherits from the common palette with flag 0,
    // which carries the name.
    g_PrjOption.m_nDefInheritKind[SIT_STAGE][LIST_CHARA] = INHERIT_COMMON;
    g_PrjOption.DefInheritCheck[SIT_STAGE][LIST_CHARA] = FlagsAt(CHARA_INHERIT_COUNT, {0});
    g_Stage.Normalize();
    ASSERT_EQ(2u, g_Stage.m_Palette.m_vChara.size());
    const cEdChara& e = g_Stage.m_Palette.m_vChara[1];
    EXPECT_EQ(INHERIT_COMMON, e.m_cInheritKind);
    EXPECT_EQ(1, e.m_sInheritNo);
    EXPECT_EQ("common one", e.m_strName) << "the name follows the common entry";
    // The block list, whose setting is left unchanged here, gets a default entry that inherits
    // from nothing.
    EXPECT_EQ(INHERIT_NONE, g_Stage.m_Palette.m_vBlock[1].m_cInheritKind);
    // Lists of two or more are left as they are.
    g_Stage.m_Palette.m_vChara[1].m_strName = "edited";
    g_Stage.Normalize();
    EXPECT_EQ("edited", g_Stage.m_Palette.m_vChara[1].m_strName);
}

TEST_F(StageTest, EditedParentsReachTheCellsThroughTheStagePalette)
{
    g_CommonPalette.Normalize();
    g_CommonPalette.m_vChara.resize(3);
    // Common entry 2 is the root: stage entry 1 follows it, the cell at (4, 4) follows stage entry
    // 1, and the cell at (5, 4) follows common entry 2 directly.
    g_CommonPalette.m_vChara[2] = Chara(11, 1, "common");
    g_CommonPalette.m_vChara[2].m_nHp = 50;
    g_Stage.m_Palette.m_vChara.resize(2);
    cEdChara& stageEntry = g_Stage.m_Palette.m_vChara[1];
    stageEntry = Chara(12, 1, "stage");
    stageEntry.m_cInheritKind = INHERIT_COMMON;
    stageEntry.m_sInheritNo = 2;
    // Flags 0 and 23 carry the name and, by the checks below, the HP; other groups such as the
    // graphic number stay the entry's own.
    stageEntry.m_bbInherit = FlagsAt(CHARA_INHERIT_COUNT, {0, 23});
    cEdChara cell = Chara(13, 1, "cell");
    cell.m_cInheritKind = INHERIT_STAGE;
    cell.m_sInheritNo = 1;
    cell.m_bbInherit = FlagsAt(CHARA_INHERIT_COUNT, {0, 23});
    g_Stage.SetCharaCellXY(4, 4, cell);
    cEdChara direct = Chara(14, 1, "direct");
    direct.m_cInheritKind = INHERIT_COMMON;
    direct.m_sInheritNo = 2;
    // With only flag 23 set, this cell takes the HP but keeps its own name.
    direct.m_bbInherit = FlagsAt(CHARA_INHERIT_COUNT, {23});
    g_Stage.SetCharaCellXY(5, 4, direct);

    // The common entry is edited; one pass brings the stage entry and then the cells along.
    g_CommonPalette.m_vChara[2].m_strName = "edited";
    g_CommonPalette.m_vChara[2].m_nHp = 77;
    // A single call must update the stage entry before the cells that follow it; otherwise the
    // cell at (4, 4) would still copy the old name.
    g_Stage.ApplyCharaInheritance();
    EXPECT_EQ("edited", g_Stage.m_Palette.m_vChara[1].m_strName);
    EXPECT_EQ("edited", CharaAt(4, 4).m_strName);
    EXPECT_EQ(77, CharaAt(4, 4).m_nHp);
    EXPECT_EQ(13, CharaAt(4, 4).m_sGraphicNo) << "a group not flagged stays";
    EXPECT_EQ(77, CharaAt(5, 4).m_nHp);
    EXPECT_EQ("direct", CharaAt(5, 4).m_strName);
}

TEST_F(StageTest, ImportingAStagePaletteFileUpdatesTheCells)
{
    cTempDir dir;
    const std::string strPath = dir / "import.pltk";
    g_Stage.Normalize();
    g_Stage.m_Palette.m_vItem[1] = Item(3, "imported coin");
    // The file holds entry 1 as imported coin; the live entry is then renamed, so the cell can get
    // the imported name only through the import.
    ASSERT_EQ(1, SaveStagePalette(strPath.c_str()));
    g_Stage.m_Palette.m_vItem[1] = Item(3, "old coin");
    cEdItem cell = Item(3, "placed");
    cell.m_cInheritKind = INHERIT_STAGE;
    cell.m_sInheritNo = 1;
    cell.m_bbInherit = FlagsAt(ITEM_INHERIT_COUNT, {0});
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(2, 2)] = cell;
    // The cell follows stage entry 1 by flag 0, so loading the palette must reapply inheritance to
    // the placed cells.
    ASSERT_EQ(1, LoadStagePalette(strPath.c_str(), 0));
    EXPECT_EQ("imported coin", g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(2, 2)].m_strName);
}

TEST(StageEditState, ResetGivesTheStateOfAFreshEditor)
{
    // The fields are set away from their defaults so that Reset can be seen to restore each one.
    cStageEditState s;
    s.m_strStagePath = "data\\stgk\\a.stgk_980";
    s.m_bStageModified = 1;
    s.m_nBrushW = 4;
    s.m_nRangeX = 3;
    s.m_vPenChara.resize(6);
    s.m_pMove.reset(new cEdMove());
    s.Reset();
    EXPECT_EQ("", s.m_strStagePath);
    EXPECT_EQ(0, s.m_bStageModified);
    // Each pen list goes back to one entry, the move is released, the range returns to -1 and the
    // brush to 1 x 1.
    EXPECT_EQ(1u, s.m_vPenBlock.size());
    EXPECT_EQ(1u, s.m_vPenChara.size());
    EXPECT_EQ(1u, s.m_vPenItem.size());
    EXPECT_FALSE(s.m_pMove);
    EXPECT_EQ(-1, s.m_nRangeX);
    EXPECT_EQ(-1, s.m_nRangeY);
    EXPECT_EQ(1, s.m_nBrushW);
    EXPECT_EQ(1, s.m_nBrushH);
}
