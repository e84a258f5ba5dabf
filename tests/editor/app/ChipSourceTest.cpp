// Where an entry's graphic and mark are taken from: one table of (kind, number, column,
// facing, small) -> (picture, source, destination), the numbers that draw nothing, and the
// drawing read back from a picture.
#include "common/log/Log.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/app/EditorPictures.h"
#include "tests/editor/app/EditorRulesState.h"
#include <map>

namespace {
// Sheets of the default project's sizes: 8 character sheets of 40 columns, 4 shot columns.
class cFakeSheets : public cChipSheets {
public:
    // Sizes are counts of cells: blocks and characters 20 by 15 cells of 32, items 8 cells of 64
    // by 15 rows, small items 8 by 15 of 16 by 16 pixels, both shot slots 4 by 30 cells of 32 by
    // 16, marks 4 by 15 of 32; any other slot reports 0 by 0.
    void SlotSize(int nSlot, int& w, int& h) const override
    {
        w = h = 0;
        if (nSlot == EBMP_BLOCK) w = 32 * 20, h = 32 * 15;
        else if (nSlot >= EBMP_CHARA && nSlot < EBMP_ITEM) w = 32 * 20, h = 32 * 15;
        else if (nSlot == EBMP_ITEM) w = 64 * 8, h = 32 * 15;
        else if (nSlot == EBMP_ITEM_MINI) w = 32 * 8, h = 16 * 15;
        else if (nSlot == EBMP_SHOT || nSlot == EBMP_SHOT_MIRRORED) w = 32 * 4, h = 16 * 30;
        else if (nSlot == EBMP_MARK) w = 32 * 4, h = 32 * 15;
    }
    bool ExcSize(int nPic, int& w, int& h) const override
    {
        // Pictures 0 to 5 (twice ExcCount) exist, each 128 by 64; any other number reports no
        // picture.
        if (nPic < 0 || nPic >= 2 * ExcCount()) return false;
        w = 32 * 4, h = 32 * 2;
        return true;
    }
    int ExcCount() const override { return 3; }
};

// One table row: the request, how many blits ChipSources must return, and the expected blits; b1
// is compared only when nOut is 2.
struct sChipCase {
    const char* pszName;
    sChipRequest r;
    int nOut;
    sChipBlit b0;
    sChipBlit b1;
};

// Comparing these strings checks every field at once, and a failure prints both blits in readable
// form.
std::string Describe(const sChipBlit& b)
{
    char sz[200];
    snprintf(sz, sizeof(sz), "set %d pic %d src (%d,%d %dx%d) dst (%d,%d %dx%d)", b.nSet, b.nPic, b.nSrcX, b.nSrcY,
             b.nSrcW, b.nSrcH, b.nDstX, b.nDstY, b.nDstW, b.nDstH);
    return sz;
}

TEST(ChipSourceTest, SourcesOfEveryKind)
{
    // All zeros; fills the blit slots of rows that expect fewer than two blits.
    const sChipBlit NONE{};
    // kind, graphic kind, number, column, facing right, shift, mark, mark number, small
    const sChipCase aCases[] = {
        {"block 16", {LIST_BLOCK, 0, 16, 0, 0, 0, 0, 0, 0}, 1, {0, EBMP_BLOCK, 32, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"block 16 small", {LIST_BLOCK, 0, 16, 0, 0, 0, 0, 0, 1}, 1, {0, EBMP_BLOCK, 32, 32, 32, 32, 16, 0, 16, 16}, NONE},
        {"chara 17 left", {LIST_CHARA, 1, 17, 3, 0, 0, 0, 0, 0}, 1, {0, 4, 96, 64, 32, 32, 0, 0, 32, 32}, NONE},
        {"chara 17 right", {LIST_CHARA, 1, 17, 3, 1, 0, 0, 0, 0}, 1, {0, 5, 96, 64, 32, 32, 0, 0, 32, 32}, NONE},
        {"chara frame shift", {LIST_CHARA, 1, 2, 1, 0, 4, 0, 0, 0}, 1, {0, 2, 160, 64, 32, 32, 0, 0, 32, 32}, NONE},
        {"block entry col 22", {LIST_BLOCK, 1, 1, 22, 0, 0, 0, 0, 0}, 1, {0, 3, 64, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"item entry col 19", {LIST_ITEM, 1, 1, 19, 0, 0, 0, 0, 0}, 1, {0, 2, 608, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"item 16", {LIST_ITEM, 2, 16, 0, 0, 0, 0, 0, 0}, 1, {0, EBMP_ITEM, 64, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"item 16 small", {LIST_ITEM, 2, 16, 0, 0, 0, 0, 0, 1}, 1, {0, EBMP_ITEM_MINI, 32, 16, 16, 16, 16, 0, 16, 16}, NONE},
        {"shot 31", {LIST_ITEM, 3, 31, 0, 0, 0, 0, 0, 0}, 1, {0, EBMP_SHOT, 32, 16, 16, 16, 8, 8, 16, 16}, NONE},
        {"shot 31 small", {LIST_ITEM, 3, 31, 0, 0, 0, 0, 0, 1}, 1, {0, EBMP_SHOT, 32, 16, 16, 16, 20, 4, 8, 8}, NONE},
        {"shot chara right", {LIST_CHARA, 3, 31, 0, 1, 0, 0, 0, 0}, 1, {0, EBMP_SHOT_MIRRORED, 32, 16, 16, 16, 8, 8, 16, 16}, NONE},
        {"special 2 col 5", {LIST_CHARA, 4, 2, 5, 0, 0, 0, 0, 0}, 1, {1, 4, 32, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"special 2 right", {LIST_CHARA, 4, 2, 5, 1, 0, 0, 0, 0}, 1, {1, 5, 32, 32, 32, 32, 0, 0, 32, 32}, NONE},
        {"mark 17", {LIST_BLOCK, 0, 0, 0, 0, 0, 1, 17, 0}, 1, {0, EBMP_MARK, 32, 64, 32, 32, 0, 0, 32, 32}, NONE},
        {"block and mark small", {LIST_BLOCK, 0, 1, 0, 0, 0, 1, 2, 1}, 2, {0, EBMP_BLOCK, 0, 32, 32, 32, 16, 0, 16, 16},
         {0, EBMP_MARK, 0, 64, 32, 32, 16, 0, 16, 16}},
        {"graphic 0", {LIST_BLOCK, 0, 0, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        // Stored numbers the sheets do not hold draw nothing.
        {"special past the list", {LIST_CHARA, 4, 3, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"special negative", {LIST_CHARA, 4, -1, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"special cell past", {LIST_CHARA, 4, 1, 8, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"chara 120", {LIST_CHARA, 1, 120, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"chara 250", {LIST_CHARA, 1, 250, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"chara -1", {LIST_CHARA, 1, -1, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"chara column past", {LIST_CHARA, 1, 1, 20, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"block -16", {LIST_BLOCK, 0, -16, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"block 400", {LIST_BLOCK, 0, 400, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"item 200", {LIST_ITEM, 2, 200, 0, 0, 0, 0, 0, 1}, 0, NONE, NONE},
        {"shot 200", {LIST_ITEM, 3, 200, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
        {"mark -1", {LIST_BLOCK, 0, 0, 0, 0, 0, 1, -1, 0}, 0, NONE, NONE},
        {"mark 100", {LIST_BLOCK, 0, 0, 0, 0, 0, 1, 100, 0}, 0, NONE, NONE},
        {"graphic kind 5", {LIST_BLOCK, 5, 1, 0, 0, 0, 0, 0, 0}, 0, NONE, NONE},
    };
    // Small rows draw into the upper right 16 by 16 quarter of the 32-pixel cell, as dst
    // (16,0,16,16) shows; a 16 by 16 shot is centred, at (8,8) full size and at (20,4) by 8 by 8
    // when small, the middle of that quarter. In "block and mark small" both blits go to the same
    // quarter, the block first and the mark over it.
    cFakeSheets sheets;
    for (const sChipCase& c : aCases) {
        // Two blits, the most any row expects.
        sChipBlit a[2];
        const int n = ChipSources(c.r, sheets, a);
        // ASSERT ends the test at the first row whose count is wrong, since its blit comparisons
        // would mean nothing.
        ASSERT_EQ(c.nOut, n) << c.pszName;
        if (n > 0) {
            EXPECT_EQ(Describe(c.b0), Describe(a[0])) << c.pszName;
        }
        if (n > 1) {
            EXPECT_EQ(Describe(c.b1), Describe(a[1])) << c.pszName;
        }
    }
}

class ChipDrawTest : public EditorRulesState {
protected:
    void SetUp() override
    {
        // The base state is set up first; the sheets below are built on top of it.
        EditorRulesState::SetUp();
        // A block sheet whose chip (column 1, row 1) is white and the rest black, a mark sheet
        // all white, every other slot missing.
        ASSERT_TRUE(g_bmpEditor[EBMP_BLOCK].Create(64, 64, 32, 0));
        g_bmpEditor[EBMP_BLOCK].Fill(RGB(0, 0, 0));
        RECT rc{32, 32, 64, 64};
        FillRect(g_bmpEditor[EBMP_BLOCK].GetDC(), &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
        ASSERT_TRUE(g_bmpEditor[EBMP_MARK].Create(32, 32, 32, 0));
        g_bmpEditor[EBMP_MARK].Fill(RGB(255, 255, 255));
        // The output starts blue, so any pixel still blue after a draw was never written.
        ASSERT_TRUE(m_Out.Create(64, 32, 32, 0));
        m_Out.Fill(RGB(0, 0, 255));
    }
    void TearDown() override
    {
        // Every slot is released, including those this fixture never made, so no sheet carries
        // over into the next test.
        for (cGdiBmp& b : g_bmpEditor) b.Release();
        EditorRulesState::TearDown();
    }
    COLORREF At(int x, int y)
    {
        // Queued GDI drawing must land before GetPixel reads the picture.
        GdiFlush();
        return GetPixel(m_Out.GetDC(), x, y);
    }
    cGdiBmp m_Out;
};

TEST_F(ChipDrawTest, BlockChipAndSmallMarkReachThePicture)
{
    cEdBlock b = Entry<cEdBlock>(16);  // column 1, row 1: the white chip
    // Full size covers only the left 32 by 32 cell: (32,0) stays blue.
    DrawBlockGraphic(m_Out, 0, 0, b, 0);
    EXPECT_EQ(RGB(255, 255, 255), At(0, 0));
    EXPECT_EQ(RGB(255, 255, 255), At(31, 31));
    EXPECT_EQ(RGB(0, 0, 255), At(32, 0));

    m_Out.Fill(RGB(0, 0, 255));
    b.m_sGraphicNo = 1;  // a black chip, drawn small with a white mark over it
    b.m_cMarkShow = 1;
    b.m_sMarkNo = 0;
    // Small puts the block and then the mark into the quarter spanning x 16 to 31 and y 0 to 15;
    // (20,4) lies inside it, and (8,8) and (20,20) lie outside.
    DrawBlockGraphic(m_Out, 0, 0, b, 1);
    EXPECT_EQ(RGB(0, 0, 255), At(8, 8));            // the lower left of the cell stays
    EXPECT_EQ(RGB(255, 255, 255), At(20, 4));       // the mark in the upper right quarter
    EXPECT_EQ(RGB(0, 0, 255), At(20, 20));
}

TEST_F(ChipDrawTest, NumbersOutsideTheSheetsDrawNothingAndStopNothing)
{
    cEdChara c = Entry<cEdChara>(130);
    DrawEntryGraphic(m_Out, 0, 0, c, 0);
    c.m_cGraphicKind = GRAPHIC_SPECIAL;
    c.m_sGraphicNo = -3;
    DrawEntryGraphic(m_Out, 0, 0, c, 0);
    c.m_sGraphicNo = 1;
    DrawEntryGraphic(m_Out, 0, 0, c, 0);
    cEdBlock b = Entry<cEdBlock>(9999);
    DrawBlockGraphic(m_Out, 0, 0, b, 0);
    // None of the four calls wrote a pixel, and none set g_bFatal.
    EXPECT_EQ(RGB(0, 0, 255), At(0, 0));
    EXPECT_EQ(RGB(0, 0, 255), At(16, 16));
    EXPECT_EQ(0, g_bFatal);

    // A character whose basic animation set is not in the database draws nothing at all.
    cEdChara m = Entry<cEdChara>(0);
    m.m_cMarkShow = 1;
    m.m_sAnimeSet = 99;
    // The mark is skipped too, even though m_cMarkShow is set.
    DrawEntryGraphic(m_Out, 0, 0, m, 0);
    EXPECT_EQ(RGB(0, 0, 255), At(4, 4));
    m.m_sAnimeSet = 0;
    DrawEntryGraphic(m_Out, 0, 0, m, 0);
    // No character sheet exists here, so the white can only come from the mark sheet.
    EXPECT_EQ(RGB(255, 255, 255), At(4, 4));
}

TEST_F(ChipDrawTest, GridIsWhiteEvery32Pixels)
{
    m_Out.Fill(RGB(0, 0, 0));
    // With white lines every 32 pixels on the 64-wide picture, x 0 and 32 turn white, and x 16
    // between them stays black.
    DrawBlockGrid(m_Out, 64, 32);
    EXPECT_EQ(RGB(255, 255, 255), At(0, 10));
    EXPECT_EQ(RGB(255, 255, 255), At(32, 10));
    EXPECT_EQ(RGB(0, 0, 0), At(16, 10));
}
} // namespace
