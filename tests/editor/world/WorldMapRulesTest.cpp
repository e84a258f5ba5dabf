// The world map editor's rules without a window: the cell under a view pixel, the brush at the
// map's edges and with chips no longer listed, the range taken into the brush, the palette's
// rows, hit test and status text.
#include "editor/world/WorldMapRules.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
struct sWorldFixture {
    sWorldFixture()
    {
        w.m_vChips.resize(10);
        w.m_vChips[4].m_strName = "森";
        for (int y = 0; y < w.m_nHeight; y++)
            for (int x = 0; x < w.m_nWidth; x++) w.m_vCells[(size_t)w.CellIndex(x, y)] = (x + y) % 10;
    }
    int Cell(int x, int y) const { return w.m_vCells[(size_t)w.CellIndex(x, y)]; }
    cEdWorld w;
    std::unique_ptr<cWorldEditState> ps{new cWorldEditState()};
};
} // namespace

TEST(WorldMapRules, TheCellUnderAViewPixel)
{
    const struct {
        int px, py, nCol, nRow, nCornerX, nCornerY;
    } cases[] = {
        {0, 0, 3, 2, 0, 0},      {31, 33, 3, 3, 0, 32},    {100, 70, 6, 4, 96, 64},
        {-40, 500, 3, 16, 0, 448}, {700, -1, 22, 2, 608, 0},  // outside: the view's nearest edge
    };
    for (const auto& c : cases) {
        int nCol, nRow, nCX, nCY;
        WorldViewCell(c.px, c.py, 640, 480, 3, 2, &nCol, &nRow, &nCX, &nCY);
        EXPECT_EQ(c.nCol, nCol) << c.px << "," << c.py;
        EXPECT_EQ(c.nRow, nRow) << c.px << "," << c.py;
        EXPECT_EQ(c.nCornerX, nCX) << c.px << "," << c.py;
        EXPECT_EQ(c.nCornerY, nCY) << c.px << "," << c.py;
    }
}

TEST(WorldMapRules, TheBrushStopsAtTheMapsEdgeAndSkipsChipsNoLongerListed)
{
    sWorldFixture f;
    cWorldEditState& s = *f.ps;
    s.m_nBrushW = 3;
    s.m_nBrushH = 2;
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) s.m_anBrush[i][j] = 9;
    s.m_anBrush[1][0] = 10;  // no such chip
    // Only the two columns and the one row inside the map change: not the row's padding, not
    // the next row.
    std::vector<int> vExpected = f.w.m_vCells;
    vExpected[(size_t)f.w.CellIndex(18, 14)] = vExpected[(size_t)f.w.CellIndex(19, 14)] = 9;
    EXPECT_TRUE(PaintChipBrush(f.w, s, 18, 14));
    EXPECT_EQ(vExpected, f.w.m_vCells);
    const int nKept = f.Cell(3, 6);
    PaintChipBrush(f.w, s, 3, 5);
    EXPECT_EQ(nKept, f.Cell(3, 6)) << "entry 10 names no chip";
    EXPECT_EQ(9, f.Cell(4, 6));
    // A list left with no chips at all paints nothing.
    f.w.m_vChips.clear();
    EXPECT_FALSE(PaintChipBrush(f.w, s, 0, 0));
}

TEST(WorldMapRules, ARangeBecomesTheBrushFromItsTopLeft)
{
    sWorldFixture f;
    cWorldEditState& s = *f.ps;
    s.m_nAnchorX = 5;
    s.m_nAnchorY = 5;
    TakeRangeIntoBrush(f.w, s, 2, 7);
    EXPECT_EQ(4, s.m_nBrushW);
    EXPECT_EQ(3, s.m_nBrushH);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(f.Cell(2 + j, 5 + i), s.m_anBrush[i][j]) << j << "," << i;
    // Past the map's edge the brush keeps what it held.
    s.m_anBrush[0][1] = 77;
    s.m_nAnchorX = 19;
    s.m_nAnchorY = 0;
    TakeRangeIntoBrush(f.w, s, 20, 0);
    EXPECT_EQ(2, s.m_nBrushW);
    EXPECT_EQ(f.Cell(19, 0), s.m_anBrush[0][0]);
    EXPECT_EQ(77, s.m_anBrush[0][1]);
}

TEST(WorldMapRules, ThePalettesRowsHitsAndStatus)
{
    sWorldFixture f;
    EXPECT_EQ(2, ChipPaletteRows(10));
    EXPECT_EQ(3, ChipPaletteRows(11));
    EXPECT_EQ(1, ChipPaletteRows(1));
    EXPECT_EQ(5, ChipAtPalettePos(0, 0, 1));
    EXPECT_EQ(9, ChipAtPalettePos(159, 31, 1));
    EXPECT_EQ(12, ChipAtPalettePos(70, 40, 1)) << "past the last chip";
    EXPECT_EQ(64, ChipPictureX(7));
    EXPECT_EQ(32, ChipPictureY(7));
    EXPECT_EQ("5 : 森", ChipStatusText(f.w, 4));
    EXPECT_EQ("", ChipStatusText(f.w, 10));
    EXPECT_EQ("", ChipStatusText(f.w, -1));
}
