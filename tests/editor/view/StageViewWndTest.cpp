// The stage view inside the stage editor window: what it draws on the screen, and the pens,
// the fill, the range and its keys driven by the mouse and keys the window receives, one undo
// step per action (the typed Ctrl+Z and Ctrl+Y are in the run of the editor, EditorRunTest).
#include "tests/editor/harness/EditorHarness.h"
#include "editor/app/view/PenTools.h"
#include "editor/app/view/ViewPaint.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/view/StageViewFixture.h"

namespace {
class StageViewWndTest : public StageViewTest {
protected:
    void SetUp() override
    {
        StageViewTest::SetUp();
        OpenStage();
    }
    static void BlockPen(int w, int h)
    {
        cEditSession& es = g_EditSession;
        es.m_vPenBlock.clear();
        for (int i = 0; i < w * h; i++) es.m_vPenBlock.push_back(Entry<cEdBlock>(1 + i));
        es.m_nBrushW = w;
        es.m_nBrushH = h;
    }
    static void Tool(int nTool) { g_EditSession.SetPenTool(nTool); }
    std::string StatusText()
    {
        char sz[128] = "";
        SendMessageA(m_pWnd->m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)sz);
        return sz;
    }
};

TEST_F(StageViewWndTest, ViewShowsGridGuidesLimitsAndPreview)
{
    g_Stage.m_bScrollMinX = 1;
    g_Stage.m_nScrollMinX = 5;
    g_Stage.m_bScrollMaxY = 1;
    g_Stage.m_nScrollMaxY = 9;
    Make();
    MouseAtCell(WM_MOUSEMOVE, 3, 2);
    Pump(20);
    EXPECT_EQ(RGB(255, 255, 255), ScreenAt(0, 10));      // the grid
    EXPECT_EQ(RGB(255, 255, 255), ScreenAt(10, 32));
    EXPECT_EQ(RGB(0, 0, 0), ScreenAt(16, 16));           // an empty cell
    EXPECT_EQ(VIEW_GUIDE_COLOR, ScreenAt(304, 100));     // the screen centre's guides
    EXPECT_EQ(VIEW_GUIDE_COLOR, ScreenAt(336, 100));
    EXPECT_EQ(VIEW_GUIDE_COLOR, ScreenAt(100, 224));
    EXPECT_EQ(VIEW_GUIDE_COLOR, ScreenAt(100, 256));
    EXPECT_EQ(VIEW_LIMIT_COLOR, ScreenAt(5 * 32 - 1, 100));   // left limit 5
    EXPECT_EQ(VIEW_LIMIT_COLOR, ScreenAt(100, 10 * 32 + 1));  // bottom limit 9
    EXPECT_EQ(VIEW_TOOL_COLOR, ScreenAt(3 * 32 + 10, 2 * 32));  // the pen's frame on the mouse cell
    EXPECT_EQ("座標 (3,2)", StatusText());

    // While a range is being picked the frame takes the range's colour.
    MouseAtCell(WM_RBUTTONDOWN, 1, 1, MK_RBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 2, 3, MK_RBUTTON);
    Pump(20);
    EXPECT_EQ(VIEW_RANGE_COLOR, ScreenAt(32 + 10, 32));
    EXPECT_EQ(VIEW_RANGE_COLOR, ScreenAt(32 + 10, 4 * 32 - 1));
    MouseAtCell(WM_RBUTTONUP, 2, 3);

    // The view scrolled: the limit moves with it.
    m_pWnd->m_nLeft = 2;
    m_pWnd->Paint();
    EXPECT_EQ(VIEW_LIMIT_COLOR, ScreenAt(3 * 32 - 1, 100));
}

TEST_F(StageViewWndTest, NormalPenIsOneUndoStepAndUndoRestoresIt)
{
    Make();
    BlockPen(1, 1);
    MouseAtCell(WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 3, 2, MK_LBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 4, 2, MK_LBUTTON);
    MouseAtCell(WM_LBUTTONUP, 4, 2);
    MouseAtCell(WM_MOUSEMOVE, 6, 2);  // the button is up: nothing
    EXPECT_EQ(1, BlockAt(2, 2));
    EXPECT_EQ(1, BlockAt(4, 2));
    EXPECT_EQ(0, BlockAt(6, 2));
    EXPECT_EQ(1, UndoDepth());
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    SendMessageA(m_pWnd->m_hWnd, WM_COMMAND, ID_ACC_UNDO, 0);
    EXPECT_EQ(0, BlockAt(2, 2));
    EXPECT_EQ(0, BlockAt(4, 2));
    SendMessageA(m_pWnd->m_hWnd, WM_COMMAND, ID_ACC_REDO, 0);
    EXPECT_EQ(1, BlockAt(3, 2));
}

TEST_F(StageViewWndTest, LineAndRectangleTakeTheirStepWhenReleased)
{
    Make();
    BlockPen(2, 1);
    Tool(PEN_LINE);
    MouseAtCell(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 6, 1, MK_LBUTTON);
    EXPECT_EQ(0, UndoDepth());
    EXPECT_EQ(0, BlockAt(1, 1));
    MouseAtCell(WM_LBUTTONUP, 6, 1);
    EXPECT_EQ(1, UndoDepth());
    EXPECT_EQ(1, BlockAt(1, 1));
    EXPECT_EQ(2, BlockAt(2, 1));
    EXPECT_EQ(2, BlockAt(6, 1));
    EXPECT_EQ(0, BlockAt(7, 1));

    Tool(PEN_RECT);
    MouseAtCell(WM_LBUTTONDOWN, 3, 5, MK_LBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 1, 3, MK_LBUTTON);
    EXPECT_EQ(3, g_EditSession.m_nRectW);
    MouseAtCell(WM_LBUTTONUP, 1, 3);
    EXPECT_EQ(2, UndoDepth());
    EXPECT_EQ(1, BlockAt(1, 3));
    EXPECT_EQ(2, BlockAt(2, 5));
    EXPECT_EQ(1, BlockAt(3, 5));
    // Undone in steps of one action each.
    SendMessageA(m_pWnd->m_hWnd, WM_COMMAND, ID_STAGE_UNDO, 0);
    EXPECT_EQ(0, BlockAt(1, 3));
    EXPECT_EQ(1, BlockAt(1, 1));
}

// A rectangle dragged out of the view and released there still lands: the idle step follows
// the cursor and the button outside the view.
TEST_F(StageViewWndTest, RectangleReleasedOutsideTheViewLands)
{
    Make();
    BlockPen(1, 1);
    Tool(PEN_RECT);
    SetForegroundWindow(m_pWnd->m_hWnd);
    POINT pt = {m_pWnd->m_nViewX + 2 * 32 + 16, m_pWnd->m_nViewY + 3 * 32 + 16};
    ClientToScreen(m_pWnd->m_hWnd, &pt);
    auto button = [](DWORD dwFlags) {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = dwFlags;
        SendInput(1, &in, sizeof(in));
    };
    SetCursorPos(pt.x, pt.y);
    Pump(30);
    button(MOUSEEVENTF_LEFTDOWN);
    Pump(30);
    m_pWnd->OnIdle();
    ASSERT_EQ(1, g_EditSession.m_bDragging);
    // Out below the view's bottom edge, five cells to the right.
    POINT ptOut = {pt.x + 5 * 32, pt.y + (m_pWnd->m_nViewH - 3 * 32) + 40};
    SetCursorPos(ptOut.x, ptOut.y);
    Pump(30);
    m_pWnd->OnIdle();
    button(MOUSEEVENTF_LEFTUP);
    Pump(30);
    m_pWnd->OnIdle();
    EXPECT_EQ(0, g_EditSession.m_bDragging);
    EXPECT_EQ(1, UndoDepth());
    // From (2, 3) to the clamped cell (7, bottom row of the view).
    EXPECT_EQ(1, BlockAt(2, 3));
    EXPECT_EQ(1, BlockAt(7, 3));
    EXPECT_EQ(1, BlockAt(7, m_pWnd->m_nTop + 14));
    EXPECT_EQ(0, BlockAt(8, 3));
}

TEST_F(StageViewWndTest, FillTakesItsStepBeforeRefusingAPlayerPen)
{
    Make();
    g_EditSession.SelectPaletteKind(LIST_CHARA);
    cEdChara hero = Entry<cEdChara>(3);
    hero.m_cControl = 0;
    g_EditSession.m_vPenChara = {hero};
    Tool(PEN_FILL);
    cBoxCapture boxes;
    MouseAtCell(WM_LBUTTONDOWN, 4, 4, MK_LBUTTON);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("プレイヤーキャラは塗りつぶしモードで配置できません！", boxes.Boxes()[0].strText);
    EXPECT_EQ(1, UndoDepth());
    EXPECT_EQ(0, CharaAt(4, 4));

    g_EditSession.m_vPenChara = {Entry<cEdChara>(5)};
    MouseAtCell(WM_LBUTTONDOWN, 4, 4, MK_LBUTTON);
    EXPECT_EQ(2, UndoDepth());
    EXPECT_EQ(5, CharaAt(0, 0));
    EXPECT_EQ(5, CharaAt(29, 19));
}

TEST_F(StageViewWndTest, RangeBecomesThePenAndDCutsIt)
{
    Make();
    for (int x = 1; x <= 2; x++)
        for (int y = 1; y <= 2; y++) g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(x, y), Entry<cEdBlock>(10 * x + y));
    g_EditSession.SetRightClickMode(1);
    MouseAtCell(WM_RBUTTONDOWN, 2, 2, MK_RBUTTON);
    EXPECT_EQ(STAGE_TOOL_RANGE, g_EditSession.m_nStageTool);
    MouseAtCell(WM_MOUSEMOVE, 1, 1, MK_RBUTTON);
    MouseAtCell(WM_RBUTTONUP, 1, 1);
    EXPECT_EQ(0, g_EditSession.m_nStageTool);
    EXPECT_EQ(2, g_EditSession.m_nBrushW);
    EXPECT_EQ(2, g_EditSession.m_nBrushH);
    ASSERT_EQ(4u, g_EditSession.m_vPenBlock.size());
    EXPECT_EQ(11, g_EditSession.m_vPenBlock[0].m_sGraphicNo);
    EXPECT_EQ(22, g_EditSession.m_vPenBlock[3].m_sGraphicNo);
    // Right-click mode 1: the released cell also went to the palette clipboard.
    EXPECT_EQ(1, g_EditSession.m_bClipFull);
    ASSERT_TRUE(g_EditSession.m_spClipBlock);
    EXPECT_EQ(11, g_EditSession.m_spClipBlock->m_sGraphicNo);
    EXPECT_EQ(0, UndoDepth());

    // D while the range is held cuts it into the pen: one step.
    MouseAtCell(WM_RBUTTONDOWN, 1, 1, MK_RBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 2, 1, MK_RBUTTON);
    Key('D');
    EXPECT_EQ(1, UndoDepth());
    EXPECT_EQ(0, BlockAt(1, 1));
    EXPECT_EQ(0, BlockAt(2, 1));
    EXPECT_EQ(12, BlockAt(1, 2));
    EXPECT_EQ(2u, g_EditSession.m_vPenBlock.size());
    EXPECT_EQ(21, g_EditSession.m_vPenBlock[1].m_sGraphicNo);
    EXPECT_EQ(0, g_EditSession.m_bDragging);
    // Q empties a range, R only acts while one is held.
    MouseAtCell(WM_RBUTTONDOWN, 1, 2, MK_RBUTTON);
    MouseAtCell(WM_MOUSEMOVE, 2, 2, MK_RBUTTON);
    Key('Q');
    EXPECT_EQ(2, UndoDepth());
    EXPECT_EQ(0, BlockAt(1, 2));
    MouseAtCell(WM_RBUTTONUP, 2, 2);
    Key('R');
    EXPECT_EQ(2, UndoDepth());
}

TEST_F(StageViewWndTest, ShiftPlacesThreePensAndOnePlayerStays)
{
    Make();
    cEdChara hero = Entry<cEdChara>(3);
    hero.m_cControl = 0;
    g_EditSession.m_vPenBlock = {Entry<cEdBlock>(2)};
    g_EditSession.m_vPenChara = {hero};
    g_EditSession.m_vPenItem = {Entry<cEdItem>(4)};
    {
        cShift shift;
        MouseAtCell(WM_LBUTTONDOWN, 5, 5, MK_LBUTTON | MK_SHIFT);
    }
    EXPECT_EQ(2, BlockAt(5, 5));
    EXPECT_EQ(3, CharaAt(5, 5));
    EXPECT_EQ(4, ItemAt(5, 5));
    g_EditSession.SelectPaletteKind(LIST_CHARA);
    MouseAtCell(WM_LBUTTONDOWN, 8, 6, MK_LBUTTON);
    EXPECT_EQ(0, CharaAt(5, 5));
    EXPECT_EQ(3, CharaAt(8, 6));
    EXPECT_EQ(2, UndoDepth());
}

TEST_F(StageViewWndTest, RightDoubleClickOpensTheCellOfAnotherLayer)
{
    Make();
    const int n = g_Stage.CellIndex(4, 4);
    g_Stage.m_vCellChara.Set(n, Entry<cEdChara>(7));
    g_nEditSource = EDITSRC_STAGE;
    MouseAtCell(WM_RBUTTONDBLCLK, 4, 4);
    EXPECT_EQ(EDITSRC_CELL, g_nEditSource);
    EXPECT_EQ(g_Stage.m_vCellChara.Find((size_t)n), g_lpEditChara);
    // The character's window stands open over the disabled editor, showing the character layer.
    HWND hSheet = cEditorHarness::FindWnd(nullptr, "キャラデータ");
    ASSERT_TRUE(hSheet != nullptr);
    EXPECT_EQ(LIST_CHARA, g_EditSession.m_nKind);
    EXPECT_FALSE(IsWindowEnabled(m_pWnd->m_hWnd));
    // Cancel: once the loop's filter has taken the closed sheet away, the kind shown comes back.
    PropSheet_PressButton(hSheet, PSBTN_CANCEL);
    MSG msg = {};
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    m_pWnd->m_pWndManager->PreTranslate(&msg);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind);
    EXPECT_TRUE(IsWindowEnabled(m_pWnd->m_hWnd));
}
} // namespace
