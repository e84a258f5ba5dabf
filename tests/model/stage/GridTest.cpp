// The grid geometry: pitch, resize keeping the overlapping cells, refused sizes.
#include "common/log/Log.h"
#include "model/stage/Grid.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// The grid's own operations, without a record around it.
class cTestGrid : public cGrid {
};

// The error-log boxes that SetSize sends, with the log switched on.
class GridLog : public testing::Test {
protected:
    // SetUp turns the error log on, writing to a file in the fixture's temporary folder, so
    // SetSize's boxes are produced; TearDown switches it off again so later tests run without it.
    void SetUp() override { SetErrorLogFile(1, (m_Dir / "EC_Test.txt").c_str()); }
    void TearDown() override { SetErrorLogFile(0, ""); }
    cTempDir m_Dir;
};
} // namespace

TEST(Grid, PitchIsThePowerOfTwoNotBelowTheWidth)
{
    // Pitch is the smallest power of two not below n, and nShift is its exponent: 20 gives 32 = 1
    // << 5, 33 gives 64 = 1 << 6, and exact powers such as 32 and 512 stay as they are.
    const struct {
        int n, nPitch, nShift;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}, {512, 512, 9}};
    for (const auto& c : cases) {
        // Both outputs start at -1, so a call that leaves either one unset fails the comparison.
        int nPitch = -1, nShift = -1;
        CalcPitch(c.n, nPitch, nShift);
        EXPECT_EQ(c.nPitch, nPitch) << c.n;
        EXPECT_EQ(c.nShift, nShift) << c.n;
    }
}

TEST_F(GridLog, FirstSizeOfAnEmptyGridSendsNoText)
{
    cBoxCapture boxes;
    cTestGrid g;
    // A 20-wide grid takes pitch 32, so its 15 rows hold 32 * 15 = 480 zeroed cells, padding
    // columns 20..31 included.
    ASSERT_EQ(1, g.SetSize(20, 15));
    EXPECT_EQ(32, g.m_nPitch);
    EXPECT_EQ(5, g.m_nPitchShift);
    EXPECT_EQ(std::vector<int>(480, 0), g.m_vCells);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GridLog, GrowingMovesEveryRowToTheNewPitch)
{
    cTestGrid g;
    g.SetSize(20, 15);
    g.m_vCells[(size_t)g.CellIndex(3, 2)] = 7;
    g.m_vCells[(size_t)g.CellIndex(19, 14)] = 9;
    // Cells are addressed y * pitch + x: (3, 2) is 2 * 32 + 3 = 67 at pitch 32 and 2 * 64 + 3 =
    // 131 after growing to pitch 64. The values found there show that each row was moved to its
    // new place.
    ASSERT_EQ(67, g.CellIndex(3, 2));
    // Capture starts only after the first SetSize, so the one expected box comes from the growth
    // and reports the width, pitch and shift from before it.
    cBoxCapture boxes;
    ASSERT_EQ(1, g.SetSize(40, 15));
    EXPECT_EQ(64, g.m_nPitch);
    EXPECT_EQ(6, g.m_nPitchShift);
    ASSERT_EQ(64u * 15, g.m_vCells.size());
    EXPECT_EQ(131, g.CellIndex(3, 2));
    EXPECT_EQ(7, g.m_vCells[131]);
    EXPECT_EQ(9, g.m_vCells[(size_t)g.CellIndex(19, 14)]);
    EXPECT_EQ(0, g.m_vCells[(size_t)g.CellIndex(20, 2)]) << "new cells are 0";
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("nBeforeWidth = 20,nBeforePitch = 32,nBeforePitch_Shift = 5", boxes.Boxes()[0].strText);
}

TEST(Grid, ShrinkingKeepsTheTopLeftCorner)
{
    cTestGrid g;
    g.SetSize(20, 15);
    // Each cell gets 100 * y + x + 1, a distinct non-zero value, so a kept cell that reads zero
    // shows a lost value.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) g.m_vCells[(size_t)g.CellIndex(x, y)] = 100 * y + x + 1;
    ASSERT_EQ(1, g.SetSize(10, 10));
    ASSERT_EQ(16u * 10, g.m_vCells.size());
    // At width 10 the pitch is 16: columns 10..15 of each row are padding and must read 0, while
    // columns 0..9 keep their old values.
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 16; x++) {
            const int nExpected = x < 10 ? 100 * y + x + 1 : 0;
            EXPECT_EQ(nExpected, g.m_vCells[(size_t)g.CellIndex(x, y)]) << x << "," << y;
        }
}

TEST_F(GridLog, AZeroSizeIsRefusedAndChangesNothing)
{
    cTestGrid g;
    g.SetSize(20, 15);
    // A non-zero cell lets the vector comparison catch a refused call that cleared the cells.
    g.m_vCells[5] = 3;
    const std::vector<int> vBefore = g.m_vCells;
    cBoxCapture boxes;
    EXPECT_EQ(0, g.SetSize(0, 15));
    EXPECT_EQ(0, g.SetSize(20, 0));
    EXPECT_EQ(0, g.SetSize(-4, 15));
    EXPECT_EQ(20, g.m_nWidth);
    EXPECT_EQ(15, g.m_nHeight);
    EXPECT_EQ(32, g.m_nPitch);
    EXPECT_EQ(vBefore, g.m_vCells);
    // Each of the three refused calls (zero width, zero height and negative width) sends its own
    // box; only the first one's text is checked.
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("SetSize()で 0 を指定しました！", boxes.Boxes()[0].strText);
}
