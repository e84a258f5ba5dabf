/*
 * Tests how the editing session switches palette kinds, pen tools and the right-click mode, and
 * what Reset clears, each on the fixture's freshly reset globals. Each palette kind keeps its own
 * edit index and brush size. Leaving a kind stores them, and returning to it brings them back.
 * Reset is checked field by field, including what it must leave alone.
 */
#include "UndoFixture.h"

namespace {
typedef UndoFixture EditSessionTest;

TEST_F(EditSessionTest, EachPaletteKindKeepsItsSelectionAndBrush)
{
    cEditSession& es = g_EditSession;
    // The session starts on blocks after the fixture's Reset, so index 4 and the 3 x 2 brush
    // belong to the block kind.
    g_nEditIndex = 4;
    es.m_nBrushW = 3;
    es.m_nBrushH = 2;
    es.SelectPaletteKind(LIST_CHARA);
    EXPECT_EQ(LIST_CHARA, es.m_nKind);
    EXPECT_EQ(0, g_nEditIndex);
    EXPECT_EQ(1, es.m_nBrushW);
    g_nEditIndex = 7;
    es.NextPaletteKind();  // to items
    EXPECT_EQ(LIST_ITEM, es.m_nKind);
    // The kinds cycle, so stepping on from items wraps back to blocks, and that kind's own index
    // and brush return.
    es.NextPaletteKind();  // from items back to blocks
    EXPECT_EQ(LIST_BLOCK, es.m_nKind);
    EXPECT_EQ(4, g_nEditIndex);
    EXPECT_EQ(3, es.m_nBrushW);
    EXPECT_EQ(2, es.m_nBrushH);
    es.SelectPaletteKind(LIST_CHARA);
    EXPECT_EQ(7, g_nEditIndex);
}

TEST_F(EditSessionTest, ATemporaryKindRemembersWhereToGoBack)
{
    cEditSession& es = g_EditSession;
    es.SelectPaletteKind(LIST_ITEM);
    es.SelectPaletteKindTemp(LIST_BLOCK);
    EXPECT_EQ(LIST_BLOCK, es.m_nKind);
    EXPECT_EQ(LIST_ITEM, es.m_nReturnKind);
}

TEST_F(EditSessionTest, PenToolsAndThePaletteClipboard)
{
    cEditSession& es = g_EditSession;
    // By index, the stage tool each pen tool from 0 to PEN_EDIT selects; the last two pen tools
    // share stage tool 3.
    const int anStage[] = {0, 1, 2, 3, 3};
    for (int t = 0; t <= PEN_EDIT; t++) {
        es.SetPenTool(t);
        EXPECT_EQ(t, es.m_nPenTool);
        EXPECT_EQ(anStage[t], es.m_nStageTool);
    }
    es.m_nStageTool = STAGE_TOOL_RANGE;
    es.SetPenTool(9);  // not a tool: the stage tool stays
    EXPECT_EQ(STAGE_TOOL_RANGE, es.m_nStageTool);

    es.m_spClipChara.reset(new cEdChara());
    es.m_bClipFull = es.m_bClipCut = 1;
    // Changing the right-click mode also empties the clipboard: both flags drop and the held
    // character is released.
    es.SetRightClickMode(1);
    EXPECT_EQ(1, es.m_nRightClickMode);
    EXPECT_EQ(0, es.m_bClipFull);
    EXPECT_EQ(0, es.m_bClipCut);
    EXPECT_FALSE(es.m_spClipChara);
    // A kind outside 0..2 only clears the clipboard.
    es.m_bClipFull = 1;
    es.ApplyPaletteKind(5);
    EXPECT_EQ(0, es.m_bClipFull);
    // The ignored kind leaves the current kind on blocks.
    EXPECT_EQ(LIST_BLOCK, es.m_nKind);
}

TEST_F(EditSessionTest, ResetGivesAFreshEditorAndKeepsTheHistory)
{
    cEditSession& es = g_EditSession;
    Alloc(2);
    Snapshot(UNDO_LAYER_ALL);
    es.m_strStagePath = "data\\stgk\\a.stgk_980";
    es.m_bStageOpen = es.m_bStageModified = es.m_bCommonModified = 1;
    es.SelectPaletteKind(LIST_ITEM);
    es.SetPenTool(PEN_FILL);
    es.m_vPenItem.resize(6);
    cEdItem item;
    // This points at a local, so Reset must null it, or the global would dangle after the test.
    g_lpEditItem = &item;
    g_nEditSource = EDITSRC_COMMON;
    g_vCondClipboard.resize(2);
    es.Reset();
    EXPECT_EQ("", es.m_strStagePath);
    EXPECT_EQ(0, es.m_bStageOpen + es.m_bStageModified + es.m_bCommonModified);
    EXPECT_EQ(LIST_BLOCK, es.m_nKind);
    EXPECT_EQ(PEN_NORMAL, es.m_nPenTool);
    EXPECT_EQ(1u, es.m_vPenItem.size());
    EXPECT_EQ(nullptr, g_lpEditItem);
    EXPECT_EQ(-1, es.m_nRangeX);
    // Left as they were.
    EXPECT_EQ(EDITSRC_COMMON, g_nEditSource);
    EXPECT_EQ(2u, g_vCondClipboard.size());
    EXPECT_EQ(1, History().UndoDepth());
    // Reset leaves this global as it was, so it is emptied here before the next test.
    g_vCondClipboard.clear();
}
}
