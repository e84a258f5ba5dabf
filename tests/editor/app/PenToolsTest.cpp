// The placement rules on a stage: stamping, lines, rectangles, the region fill, the range
// that becomes the pen, clearing and turning, and the layer a double-click opens.
#include "editor/app/view/PenTools.h"
#include "tests/editor/app/EditorRulesState.h"

namespace {
class PenToolsTest : public EditorRulesState {
protected:
    PenToolsTest() : m_Pen{m_vBlock, m_vChara, m_vItem, m_nW, m_nH} {}
    // A w x h block pen whose entry i has graphic 1 + i.
    void BlockPen(int w, int h)
    {
        m_nW = w;
        m_nH = h;
        m_vBlock.clear();
        for (int i = 0; i < w * h; i++) m_vBlock.push_back(Entry<cEdBlock>(1 + i));
    }
    int BlockAt(int x, int y) { return g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int CharaAt(int x, int y) { return g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int ItemAt(int x, int y) { return g_Stage.m_vCellItem.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int CountBlocks()
    {
        int n = 0;
        for (const cEdBlock& b : g_Stage.m_vCellBlock) n += b.IsEmptyEntry() ? 0 : 1;
        return n;
    }
    static cEdChara Player(int nGraphic)
    {
        cEdChara c = Entry<cEdChara>(nGraphic);
        c.m_cControl = 0;
        return c;
    }

    std::vector<cEdBlock> m_vBlock;
    std::vector<cEdChara> m_vChara;
    std::vector<cEdItem> m_vItem;
    int m_nW = 1, m_nH = 1;
    sPenRef m_Pen;
};

TEST_F(PenToolsTest, MouseCellInsideAndOutsideTheView)
{
    ResetAll(30, 20);
    sCellPos cell{-1, -1}, corner{0, 0};
    EXPECT_TRUE(ViewPosToCell(100, 70, 640, 480, 5, 2, g_Stage, cell, &corner));
    EXPECT_EQ(8, cell.x);
    EXPECT_EQ(4, cell.y);
    EXPECT_EQ(96, corner.x);
    EXPECT_EQ(64, corner.y);
    // Inside the view but past the stage: the mouse cell stays as it was.
    cell = sCellPos{3, 3};
    EXPECT_FALSE(ViewPosToCell(639, 10, 640, 480, 15, 0, g_Stage, cell, nullptr));
    EXPECT_EQ(3, cell.x);
    // Outside the view: clamped into the view, then into the stage.
    EXPECT_TRUE(ViewPosToCell(-50, 900, 640, 480, 15, 10, g_Stage, cell, &corner));
    EXPECT_EQ(15, cell.x);
    EXPECT_EQ(19, cell.y);
    EXPECT_EQ(448, corner.y);
}

TEST_F(PenToolsTest, PenAtTheRightEdgePlacesTheColumnsThatFit)
{
    BlockPen(3, 2);
    StampPen(g_Stage, m_Pen, LIST_BLOCK, false, sCellPos{18, 13});
    EXPECT_EQ(1, BlockAt(18, 13));
    EXPECT_EQ(2, BlockAt(19, 13));
    EXPECT_EQ(4, BlockAt(18, 14));
    EXPECT_EQ(5, BlockAt(19, 14));
    EXPECT_EQ(4, CountBlocks());
    // The row past the bottom too.
    StampPen(g_Stage, m_Pen, LIST_BLOCK, false, sCellPos{0, 14});
    EXPECT_EQ(3, BlockAt(2, 14));
    EXPECT_EQ(7, CountBlocks());
}

TEST_F(PenToolsTest, LinesStopAt200CellsAndOnTheirTarget)
{
    ResetAll(260, 15);
    BlockPen(2, 1);
    DrawPenLine(g_Stage, m_Pen, LIST_BLOCK, false, sCellPos{0, 0}, sCellPos{249, 0});
    EXPECT_EQ(200, CountBlocks());
    EXPECT_EQ(1, BlockAt(0, 0));
    EXPECT_EQ(2, BlockAt(1, 0));    // the pen's columns in turn
    EXPECT_EQ(2, BlockAt(199, 0));
    EXPECT_EQ(0, BlockAt(200, 0));

    ResetAll(20, 15);
    DrawPenLine(g_Stage, m_Pen, LIST_BLOCK, false, sCellPos{5, 5}, sCellPos{5, 5});
    EXPECT_EQ(1, CountBlocks());
    // A diagonal reaches its end cell.
    std::vector<sLineCell> v = LinePath(sCellPos{0, 0}, sCellPos{6, 3}, 1);
    EXPECT_EQ(6, v.back().x);
    EXPECT_EQ(3, v.back().y);
    EXPECT_EQ(7u, v.size());
}

TEST_F(PenToolsTest, RectangleTilesThePenFromItsCorner)
{
    BlockPen(2, 2);  // 1 2 / 3 4
    FillPenRect(g_Stage, m_Pen, LIST_BLOCK, false, RectBetween(sCellPos{6, 5}, sCellPos{2, 3}));
    EXPECT_EQ(15, CountBlocks());
    EXPECT_EQ(1, BlockAt(2, 3));
    EXPECT_EQ(2, BlockAt(3, 3));
    EXPECT_EQ(1, BlockAt(4, 3));
    EXPECT_EQ(3, BlockAt(2, 4));
    EXPECT_EQ(4, BlockAt(5, 4));
    EXPECT_EQ(1, BlockAt(6, 5));
    // A rectangle reaching past the stage places what lies inside.
    ResetAll(20, 15);
    FillPenRect(g_Stage, m_Pen, LIST_BLOCK, false, RectBetween(sCellPos{18, 13}, sCellPos{25, 20}));
    EXPECT_EQ(4, CountBlocks());
}

TEST_F(PenToolsTest, FillComparesWholeEntriesAndTilesFromTheSeed)
{
    // A wall of blocks with graphic 7, one of them differing only in its name.
    cEdBlock wall = Entry<cEdBlock>(7, "wall");
    for (int y = 0; y < 15; y++) g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(10, y), wall);
    cEdBlock other = wall;
    other.m_strName = "other";
    g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(10, 7), other);

    BlockPen(2, 1);
    EXPECT_EQ(FILL_DONE, FillRegion(g_Stage, m_Pen, LIST_BLOCK, sCellPos{3, 4}));
    // The left side: 10 x 15 cells, tiled from the seed's column.
    EXPECT_EQ(15 + 150, CountBlocks());
    EXPECT_EQ(1, BlockAt(3, 0));
    EXPECT_EQ(2, BlockAt(4, 14));
    EXPECT_EQ(2, BlockAt(0, 0));   // (0 - 3) mod 2 = 1
    EXPECT_EQ(0, BlockAt(11, 0));  // behind the wall
    // Filling the wall: the entry named differently is another region.
    EXPECT_EQ(FILL_DONE, FillRegion(g_Stage, m_Pen, LIST_BLOCK, sCellPos{10, 0}));
    EXPECT_EQ(7, BlockAt(10, 7));
    EXPECT_EQ(1, BlockAt(10, 6));
}

// A region far deeper than 5000 steps is filled whole (the pen tiled the same way).
TEST_F(PenToolsTest, FillOfALargeEmptyLayerReachesEveryCell)
{
    ResetAll(300, 300);
    BlockPen(3, 2);
    EXPECT_EQ(FILL_DONE, FillRegion(g_Stage, m_Pen, LIST_BLOCK, sCellPos{150, 150}));
    EXPECT_EQ(90000, CountBlocks());
    for (int y : {0, 1, 151, 299})
        for (int x : {0, 1, 2, 150, 299}) {
            const int k = ((x - 150) % 3 + 3) % 3, r = ((y - 150) % 2 + 2) % 2;
            EXPECT_EQ(1 + k + r * 3, BlockAt(x, y)) << x << "," << y;
        }
}

TEST_F(PenToolsTest, FillRefusesAPlayerPenAndKeepsOnePlayer)
{
    m_vChara = {Player(3)};
    EXPECT_EQ(FILL_PLAYER_PEN, FillRegion(g_Stage, m_Pen, LIST_CHARA, sCellPos{0, 0}));
    EXPECT_EQ(0, CharaAt(0, 0));
    m_vChara.clear();
    EXPECT_EQ(FILL_EMPTY_PEN, FillRegion(g_Stage, m_Pen, LIST_CHARA, sCellPos{0, 0}));
    EXPECT_STREQ("プレイヤーキャラは塗りつぶしモードで配置できません！", FILL_PLAYER_MESSAGE);
}

TEST_F(PenToolsTest, ShiftPlacesAllThreePensAndOnePlayerStays)
{
    m_vBlock = {Entry<cEdBlock>(2)};
    m_vChara = {Player(3)};
    m_vItem = {Entry<cEdItem>(4)};
    StampPen(g_Stage, m_Pen, LIST_BLOCK, true, sCellPos{1, 1});
    EXPECT_EQ(2, BlockAt(1, 1));
    EXPECT_EQ(3, CharaAt(1, 1));
    EXPECT_EQ(4, ItemAt(1, 1));
    // Without Shift only the current kind's layer.
    StampPen(g_Stage, m_Pen, LIST_ITEM, false, sCellPos{2, 2});
    EXPECT_EQ(0, BlockAt(2, 2));
    EXPECT_EQ(4, ItemAt(2, 2));
    // A second player: the first one goes.
    StampPen(g_Stage, m_Pen, LIST_CHARA, false, sCellPos{5, 5});
    EXPECT_EQ(0, CharaAt(1, 1));
    EXPECT_EQ(3, CharaAt(5, 5));
    int x, y;
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(5, x);
}

TEST_F(PenToolsTest, RangeBecomesThePenAndIsClearedOrTurned)
{
    for (int x = 2; x <= 4; x++) g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(x, 2), Entry<cEdBlock>(10 + x));
    cEdChara a = Entry<cEdChara>(5), b = Entry<cEdChara>(6);
    b.m_bbInherit[5] = 1;  // its facing is inherited: R leaves it
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(2, 3), a);
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(3, 3), b);

    const sCellRect rc = RectBetween(sCellPos{4, 3}, sCellPos{2, 2});
    TakeRangeIntoPen(g_Stage, m_Pen, LIST_BLOCK, false, rc);
    EXPECT_EQ(3, m_nW);
    EXPECT_EQ(2, m_nH);
    ASSERT_EQ(6u, m_vBlock.size());
    EXPECT_EQ(12, m_vBlock[0].m_sGraphicNo);
    EXPECT_EQ(14, m_vBlock[2].m_sGraphicNo);
    EXPECT_EQ(0, m_vBlock[3].m_sGraphicNo);
    EXPECT_TRUE(m_vChara.empty());  // the other pens stay without Shift
    // With Shift, a range reaching past the stage gives default entries there.
    TakeRangeIntoPen(g_Stage, m_Pen, LIST_BLOCK, true, RectBetween(sCellPos{19, 14}, sCellPos{21, 14}));
    ASSERT_EQ(3u, m_vChara.size());
    EXPECT_EQ(0, m_vChara[2].m_sGraphicNo);

    TurnRangeCharacters(g_Stage, LIST_BLOCK, false, rc);  // block kind, no Shift: nothing
    EXPECT_EQ(0, g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(2, 3)).m_cFaceRight);
    TurnRangeCharacters(g_Stage, LIST_CHARA, false, rc);
    EXPECT_EQ(1, g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(2, 3)).m_cFaceRight);
    EXPECT_EQ(0, g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(3, 3)).m_cFaceRight);

    ClearRange(g_Stage, LIST_BLOCK, false, rc);
    EXPECT_EQ(0, CountBlocks());
    EXPECT_EQ(5, CharaAt(2, 3));
    ClearRange(g_Stage, LIST_BLOCK, true, rc);
    EXPECT_EQ(0, CharaAt(2, 3));
}

TEST_F(PenToolsTest, DoubleClickOpensLayersInTheirOrder)
{
    const sCellPos at{4, 4};
    const int n = g_Stage.CellIndex(4, 4);
    EXPECT_EQ(-1, CellLayerToOpen(g_Stage, LIST_BLOCK, at));
    g_Stage.m_vCellBlock.Set(n, Entry<cEdBlock>(1));
    g_Stage.m_vCellItem.Set(n, Entry<cEdItem>(1));
    EXPECT_EQ(LIST_ITEM, CellLayerToOpen(g_Stage, LIST_CHARA, at));   // character: item, then block
    EXPECT_EQ(LIST_ITEM, CellLayerToOpen(g_Stage, LIST_ITEM, at));    // the current layer first
    g_Stage.m_vCellItem.Erase((size_t)n);
    EXPECT_EQ(LIST_BLOCK, CellLayerToOpen(g_Stage, LIST_CHARA, at));
    g_Stage.m_vCellChara.Set(n, Entry<cEdChara>(1));
    g_Stage.m_vCellItem.Set(n, Entry<cEdItem>(1));
    g_Stage.m_vCellBlock.Erase((size_t)n);
    EXPECT_EQ(LIST_CHARA, CellLayerToOpen(g_Stage, LIST_BLOCK, at));  // block: character, then item
    g_Stage.m_vCellItem.Erase((size_t)n);
    g_Stage.m_vCellBlock.Set(n, Entry<cEdBlock>(1));
    g_Stage.m_vCellItem.Set(n, Entry<cEdItem>(1));
    g_Stage.m_vCellItem.Erase((size_t)n);
    EXPECT_EQ(LIST_CHARA, CellLayerToOpen(g_Stage, LIST_ITEM, at));   // item: character, then block
    g_Stage.m_vCellChara.Erase((size_t)n);
    EXPECT_EQ(LIST_BLOCK, CellLayerToOpen(g_Stage, LIST_ITEM, at));
    g_Stage.m_vCellBlock.Erase((size_t)n);
    g_Stage.m_vCellItem.Set(n, Entry<cEdItem>(1));
    EXPECT_EQ(LIST_ITEM, CellLayerToOpen(g_Stage, LIST_BLOCK, at));
}
} // namespace
