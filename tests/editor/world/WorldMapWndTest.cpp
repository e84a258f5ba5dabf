// The world map editor in the running editor on the default project: opened by the stage
// editor's command, painted with the chip chosen in the map chip palette, a range taken as the
// brush with the right button, three steps of undo, Space between the layers, Ctrl+S, the
// question on closing and on quitting, and the palette's rows, scrolling, frame and place.
#include "common/log/Log.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/ChipPaletteWnd.h"
#include "editor/world/WorldMapWnd.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

namespace {
const char* const WORLD_FILE = "data\\WorldMap.dat";
const char* const SAVE_QUESTION = "ワールドマップが変更された可能性があります。\n保存しますか？";

class WorldMapWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        ASSERT_TRUE(m_Ed.Start());
        m_Ed.Pump(100);
    }
    void TearDown() override
    {
        m_Ed.Stop();
        m_pCwd.reset();
    }
    // The stage editor's "ワールドマップ(&W)".
    HWND Open()
    {
        m_Ed.Command(m_Ed.StageEditor(), ID_WORLD_MAP);
        HWND h = cEditorHarness::FindWnd(nullptr, "ワールドマップ");
        EXPECT_TRUE(h && g_lpWorldMapWnd && g_lpWorldMapWnd->m_hWnd == h);
        return h;
    }
    cWorldMapWnd& W() { return *g_lpWorldMapWnd; }
    cChipPaletteWnd& P() { return *W().m_pChipPalette; }
    HWND PaletteWnd() { return cEditorHarness::FindWnd(nullptr, "マップチップパレット"); }
    // A mouse message over the middle of a map cell, the real cursor there first.
    void AtCell(UINT uMsg, int x, int y, WPARAM wKeys = 0)
    {
        cWorldMapWnd& w = W();
        m_Ed.MouseAt(w.m_hWnd, uMsg, w.m_nViewX + (x - w.m_nScrollX) * 32 + 16, w.m_nViewY + (y - w.m_nScrollY) * 32 + 16,
                     wKeys);
    }
    void PaintAt(int x, int y)
    {
        AtCell(WM_MOUSEMOVE, x, y);
        AtCell(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        AtCell(WM_LBUTTONUP, x, y);
    }
    void RangeDrag(int x0, int y0, int x1, int y1)
    {
        AtCell(WM_MOUSEMOVE, x0, y0);
        AtCell(WM_RBUTTONDOWN, x0, y0, MK_RBUTTON);
        AtCell(WM_MOUSEMOVE, x1, y1, MK_RBUTTON);
        AtCell(WM_RBUTTONUP, x1, y1);
    }
    // A click on the palette's chip cell (column, row of the view).
    void PickChipCell(int nCol, int nRow)
    {
        cChipPaletteWnd& p = P();
        m_Ed.MouseAt(p.m_hWnd, WM_LBUTTONDOWN, p.m_nViewX + nCol * 32 + 5, p.m_nViewY + nRow * 32 + 5, MK_LBUTTON);
        m_Ed.MouseAt(p.m_hWnd, WM_LBUTTONUP, p.m_nViewX + nCol * 32 + 5, p.m_nViewY + nRow * 32 + 5);
    }
    static int Cell(int x, int y) { return g_World.m_vCells[(size_t)g_World.CellIndex(x, y)]; }
    static std::string StatusText(HWND hBar)
    {
        char sz[256] = "";
        SendMessageA(hBar, SB_GETTEXTA, 0, (LPARAM)sz);
        return sz;
    }
    // A pixel of a window's drawing as it was last copied to the screen.
    static COLORREF Pixel(cDlgWnd& w, int x, int y)
    {
        w.Paint();
        GdiFlush();
        return GetPixel(w.m_View.m_Ctrl.m_Back.GetDC(), x, y) & 0xFFFFFF;
    }
    bool Grayed(UINT nId) { return (cEditorHarness::MenuState(W().m_hWnd, nId) & MF_GRAYED) != 0; }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEditorHarness m_Ed;
};

TEST_F(WorldMapWndTest, PaintsChipsTakesRangesAndUndoesThreeSteps)
{
    HWND hWorld = Open();
    ASSERT_TRUE(hWorld);
    EXPECT_FALSE(IsWindowVisible(m_Ed.StageEditor())) << "the other windows are hidden while it is open";
    EXPECT_NE(-1, cEditorHarness::MenuState(hWorld, CMD_WORLD_SAVE));
    ASSERT_TRUE(PaletteWnd());
    ASSERT_EQ(10u, g_World.m_vChips.size());

    // The chip chosen in the palette is painted; the status bars name it and the cell.
    PickChipCell(2, 1);
    EXPECT_EQ(7, g_WorldEditState.m_nSelIndex);
    EXPECT_EQ("8 : 移動可", StatusText(P().m_hStatusBar));
    const int nBefore = Cell(3, 2);
    ASSERT_NE(7, nBefore);
    PaintAt(3, 2);
    EXPECT_EQ(7, Cell(3, 2));
    EXPECT_EQ("座標 (3,2)", StatusText(W().m_hStatusBar));
    EXPECT_EQ(RGB(128, 0, 255), Pixel(W(), 3 * 32, 2 * 32 + 10)) << "the cursor frame";
    m_Ed.PressKey(hWorld, 'Z', KEYMOD_CTRL);
    EXPECT_EQ(nBefore, Cell(3, 2));
    m_Ed.PressKey(hWorld, 'Y', KEYMOD_CTRL);
    EXPECT_EQ(7, Cell(3, 2));

    // Four strokes, four undos: the map after the first; the fourth undo does nothing.
    PickChipCell(4, 1);
    PaintAt(0, 9);
    const std::vector<int> vAfterFirst = g_World.m_vCells;
    PaintAt(1, 9);
    PaintAt(2, 9);
    PaintAt(3, 9);
    EXPECT_FALSE(Grayed(CMD_WORLD_UNDO));
    for (int i = 0; i < 4; i++) m_Ed.PressKey(hWorld, 'Z', KEYMOD_CTRL);
    EXPECT_EQ(vAfterFirst, g_World.m_vCells);
    EXPECT_TRUE(Grayed(CMD_WORLD_UNDO));
    EXPECT_FALSE(Grayed(CMD_WORLD_REDO));
    // A new stroke empties the redo history.
    PaintAt(5, 9);
    EXPECT_TRUE(Grayed(CMD_WORLD_REDO));

    // A drag paints along its path as one step.
    const std::vector<int> vBeforeDrag = g_World.m_vCells;
    AtCell(WM_MOUSEMOVE, 0, 11);
    AtCell(WM_LBUTTONDOWN, 0, 11, MK_LBUTTON);
    AtCell(WM_MOUSEMOVE, 1, 11, MK_LBUTTON);
    AtCell(WM_MOUSEMOVE, 2, 11, MK_LBUTTON);
    AtCell(WM_LBUTTONUP, 2, 11);
    for (int x = 0; x < 3; x++) EXPECT_EQ(9, Cell(x, 11)) << x;
    m_Ed.PressKey(hWorld, 'Z', KEYMOD_CTRL);
    EXPECT_EQ(vBeforeDrag, g_World.m_vCells);

    // Right-dragging from (5, 5) to (2, 7) takes a 4 x 3 brush from (2, 5); the frame shows the
    // range in its own colour meanwhile.
    AtCell(WM_MOUSEMOVE, 5, 5);
    AtCell(WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
    AtCell(WM_MOUSEMOVE, 2, 7, MK_RBUTTON);
    EXPECT_EQ(RGB(255, 0, 128), Pixel(W(), 2 * 32, 5 * 32 + 10));
    AtCell(WM_RBUTTONUP, 2, 7);
    cWorldEditState& s = g_WorldEditState;
    EXPECT_EQ(4, s.m_nBrushW);
    EXPECT_EQ(3, s.m_nBrushH);
    EXPECT_EQ(0, s.m_bRangeMode);
    EXPECT_EQ(-1, s.m_nSelIndex);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(Cell(2 + j, 5 + i), s.m_anBrush[i][j]) << j << "," << i;
    EXPECT_EQ("", StatusText(P().m_hStatusBar)) << "no chip chosen now";

    // A 3 x 2 brush on the second-to-last column changes the two columns on the map; an entry
    // naming a chip no longer listed paints nothing.
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) s.m_anBrush[i][j] = 8;
    s.m_anBrush[1][1] = 10;
    s.m_nBrushW = 3;
    s.m_nBrushH = 2;
    std::vector<int> vExpected = g_World.m_vCells;
    for (auto xy : {std::make_pair(18, 3), std::make_pair(19, 3), std::make_pair(18, 4)})
        vExpected[(size_t)g_World.CellIndex(xy.first, xy.second)] = 8;
    PaintAt(18, 3);
    EXPECT_EQ(vExpected, g_World.m_vCells);

    // Free memory not above one step: no step, the history gone, the edit made all the same.
    m_Ed.SetFreeMemory(1000);
    s.m_anBrush[0][0] = 6;
    s.m_nBrushW = s.m_nBrushH = 1;
    PaintAt(7, 13);
    EXPECT_EQ(6, Cell(7, 13));
    EXPECT_TRUE(s.m_lstUndoCells.empty());
    EXPECT_TRUE(Grayed(CMD_WORLD_UNDO));
    m_Ed.SetFreeMemory(1ull << 32);

    // Space: the event layer, without the chip palette; again: the chips with their choice.
    PickChipCell(1, 0);
    m_Ed.PressKey(hWorld, VK_SPACE);
    EXPECT_EQ(1, s.m_nLayer);
    EXPECT_FALSE(PaletteWnd());
    EXPECT_TRUE(cEditorHarness::MenuState(hWorld, CMD_WORLD_LAYER_EVENT) & MF_CHECKED);
    m_Ed.PressKey(hWorld, VK_SPACE);
    EXPECT_EQ(0, s.m_nLayer);
    EXPECT_TRUE(PaletteWnd());
    EXPECT_EQ(1, s.m_nSelIndex);
    EXPECT_TRUE(cEditorHarness::MenuState(hWorld, CMD_WORLD_LAYER_CHIPS) & MF_CHECKED);

    // A list with no chips: the view draws the background where the chips were.
    std::vector<cEdWorldChip> vChips;
    vChips.swap(g_World.m_vChips);
    const COLORREF back = Pixel(W(), 40, 40);
    EXPECT_EQ(back, Pixel(W(), 50, 45));
    vChips.swap(g_World.m_vChips);
}

// The right button held outside the view scrolls the map toward the cursor: a cell every
// eighth idle tick within 32 pixels of the edge, every tick beyond; released there, the range
// is complete.
TEST_F(WorldMapWndTest, ARangeDraggedOutOfTheViewScrollsTheMap)
{
    g_World.SetSize(40, 30);
    HWND hWorld = Open();
    ASSERT_TRUE(hWorld);
    cWorldMapWnd& w = W();
    // The real right button, pressed over cell (5, 5).
    SetForegroundWindow(hWorld);
    AtCell(WM_MOUSEMOVE, 5, 5);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    ASSERT_EQ(1u, SendInput(1, &in, sizeof(in)));
    m_Ed.Pump(100);
    ASSERT_EQ(1, g_WorldEditState.m_bSelecting);
    ASSERT_EQ(5, g_WorldEditState.m_nAnchorY);
    auto CursorBelowView = [&](int nPixels) {
        POINT pt = {w.m_nViewX + 100, w.m_nViewY + w.m_nViewH + nPixels};
        ClientToScreen(hWorld, &pt);
        SetCursorPos(pt.x, pt.y);
    };
    CursorBelowView(10);
    for (int i = 0; i < 16; i++) w.OnIdle();
    EXPECT_EQ(2, w.m_nScrollY) << "two cells in sixteen ticks near the edge";
    CursorBelowView(40);
    for (int i = 0; i < 3; i++) w.OnIdle();
    EXPECT_EQ(5, w.m_nScrollY) << "a cell a tick beyond 32 pixels";
    EXPECT_EQ(1, g_WorldEditState.m_bSelecting);
    in.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    ASSERT_EQ(1u, SendInput(1, &in, sizeof(in)));
    w.OnIdle();
    const cWorldEditState& s = g_WorldEditState;
    EXPECT_EQ(0, s.m_bSelecting);
    EXPECT_EQ(0, s.m_bRangeMode);
    EXPECT_EQ(3, s.m_nBrushW) << "columns 3 to 5";
    EXPECT_EQ(w.m_nScrollY + (w.m_nViewH - 1) / 32 - 5 + 1, s.m_nBrushH) << "from row 5 to the view's last row";
}

TEST_F(WorldMapWndTest, SavesAndAsksBeforeClosing)
{
    HWND hWorld = Open();
    ASSERT_TRUE(hWorld);
    PickChipCell(2, 1);
    PaintAt(3, 2);
    m_Ed.PressKey(hWorld, 'S', KEYMOD_CTRL);
    EXPECT_EQ(0, g_EditSession.m_bWorldModified);
    {
        // The player reads the map through the same record, as it was painted.
        cEdWorld played;
        ASSERT_EQ(1, played.LoadFromFile(WORLD_FILE));
        EXPECT_EQ(g_World.m_vCells, played.m_vCells);
        EXPECT_EQ(7, played.m_vCells[(size_t)played.CellIndex(3, 2)]);
        EXPECT_EQ(0, played.m_vChips.at(7).m_bNoPass);
    }
    SendMessageA(hWorld, WM_CLOSE, 0, 0);
    m_Ed.Pump(50);
    EXPECT_TRUE(m_Ed.BoxesTitled("保存確認").empty()) << "nothing changed since the save";
    EXPECT_FALSE(IsWindow(hWorld));
    EXPECT_TRUE(IsWindowVisible(m_Ed.StageEditor()));

    // Cancel stays, No goes back to the saved map.
    hWorld = Open();
    const int nSaved = Cell(4, 2);
    PickChipCell(0, 0);
    PaintAt(4, 2);
    ASSERT_NE(nSaved, Cell(4, 2));
    m_Ed.AnswerBox("保存確認", IDCANCEL);
    SendMessageA(hWorld, WM_CLOSE, 0, 0);
    m_Ed.Pump(50);
    ASSERT_EQ(1u, m_Ed.BoxesTitled("保存確認").size());
    EXPECT_EQ(SAVE_QUESTION, m_Ed.BoxesTitled("保存確認")[0].strText);
    EXPECT_TRUE(IsWindow(hWorld));
    m_Ed.AnswerBox("保存確認", IDNO);
    SendMessageA(hWorld, WM_CLOSE, 0, 0);
    m_Ed.Pump(50);
    EXPECT_FALSE(IsWindow(hWorld));
    EXPECT_EQ(nSaved, Cell(4, 2));

    // A right press alone counts as a change; Yes saves.
    hWorld = Open();
    RangeDrag(1, 1, 1, 1);
    m_Ed.ClearBoxes();
    m_Ed.AnswerBox("保存確認", IDYES);
    SendMessageA(hWorld, WM_CLOSE, 0, 0);
    m_Ed.Pump(50);
    EXPECT_EQ(1u, m_Ed.BoxesTitled("保存確認").size());
    EXPECT_FALSE(IsWindow(hWorld));
}

TEST_F(WorldMapWndTest, AFailedSaveOrReadKeepsTheChangesAndTheWindow)
{
    HWND hWorld = Open();
    ASSERT_TRUE(hWorld);
    PickChipCell(2, 1);
    PaintAt(3, 2);
    {
        // The file held open by someone else cannot be replaced.
        HANDLE h = CreateFileA(WORLD_FILE, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        m_Ed.PressKey(hWorld, 'S', KEYMOD_CTRL);
        CloseHandle(h);
    }
    bool bReported = false;
    for (const sCapturedBox& b : m_Ed.Boxes()) bReported |= b.strText == "data\\WorldMap.dat の保存に失敗しました！";
    EXPECT_TRUE(bReported);
    EXPECT_EQ(1, g_EditSession.m_bWorldModified);

    // "いいえ" with a file that no longer reads: reported, the edits and the window kept.
    ASSERT_TRUE(WriteFileBytes(WORLD_FILE, {1, 2, 3}));
    m_Ed.ClearBoxes();
    m_Ed.AnswerBox("保存確認", IDNO);
    SendMessageA(hWorld, WM_CLOSE, 0, 0);
    m_Ed.Pump(50);
    EXPECT_TRUE(IsWindow(hWorld));
    EXPECT_EQ(7, Cell(3, 2));
    EXPECT_EQ(1, g_EditSession.m_bWorldModified);
    EXPECT_GE(m_Ed.Boxes().size(), 2u) << "the question, then the read error";

    // Quitting the editor asks the window's question too; Cancel keeps the editor.
    m_Ed.ClearBoxes();
    m_Ed.AnswerBox("終了確認", IDYES);
    m_Ed.AnswerBox("保存確認", IDCANCEL);
    PostMessageA(m_Ed.Frame(), WM_CLOSE, 0, 0);
    m_Ed.Pump(100);
    EXPECT_TRUE(m_Ed.Running());
    EXPECT_TRUE(IsWindow(hWorld));
    EXPECT_EQ(1u, m_Ed.BoxesTitled("保存確認").size());
    // Yes: saved, and the editor ends.
    m_Ed.AnswerBox("保存確認", IDYES);
    PostMessageA(m_Ed.Frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(m_Ed.RunUntilEnd(3000));
    cEdWorld saved;
    ASSERT_EQ(1, saved.LoadFromFile(WORLD_FILE));
    EXPECT_EQ(7, saved.m_vCells[(size_t)saved.CellIndex(3, 2)]);
}

TEST_F(WorldMapWndTest, ThePaletteShowsTheChipsInRowsAndKeepsItsPlace)
{
    ASSERT_TRUE(Open());
    HWND hPalette = PaletteWnd();
    ASSERT_TRUE(hPalette);
    cChipPaletteWnd& p = P();
    EXPECT_EQ(160, p.m_nViewW);
    EXPECT_LE(p.m_nViewH, 64) << "two rows of chips at most";
    EXPECT_FALSE(GetWindowLongA(hPalette, GWL_STYLE) & WS_SYSMENU) << "no close box";
    SendMessageA(hPalette, WM_CLOSE, 0, 0);
    m_Ed.Pump(20);
    EXPECT_TRUE(IsWindow(hPalette));

    // A view of one row, scrolled down a row: the top-left cell is chip 5, framed.
    SetWindowPos(hPalette, nullptr, 0, 0, 100, 1, SWP_NOMOVE | SWP_NOZORDER);
    m_Ed.Pump(20);
    ASSERT_EQ(32, p.m_nViewH);
    EXPECT_EQ(160, p.m_nViewW);
    SendMessageA(hPalette, WM_VSCROLL, SB_LINEDOWN, (LPARAM)p.m_VScroll.m_Ctrl.m_hWnd);
    m_Ed.Pump(20);
    ASSERT_EQ(1, p.m_nScrollRow);
    PickChipCell(0, 0);
    EXPECT_EQ(5, g_WorldEditState.m_nSelIndex);
    EXPECT_EQ("6 : 移動可", StatusText(p.m_hStatusBar));
    EXPECT_EQ((COLORREF)0xFF007F, Pixel(p, 0, 10));

    // Never taller than the chips need, nor wider than five.
    SetWindowPos(hPalette, nullptr, 0, 0, 400, 400, SWP_NOMOVE | SWP_NOZORDER);
    m_Ed.Pump(20);
    EXPECT_EQ(64, p.m_nViewH);
    EXPECT_EQ(160, p.m_nViewW);

    // A click past the last chip: no name, and the map keeps its cells under that brush.
    g_World.m_vChips.resize(8);
    PickChipCell(4, 1);
    EXPECT_EQ(9, g_WorldEditState.m_nSelIndex);
    EXPECT_EQ("", StatusText(p.m_hStatusBar));
    EXPECT_EQ((COLORREF)0xFF007F, Pixel(p, 4 * 32, 32 + 10));
    const std::vector<int> vCells = g_World.m_vCells;
    PaintAt(6, 6);
    EXPECT_EQ(vCells, g_World.m_vCells);

    // The place comes back after a restart.
    SetWindowPos(hPalette, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_Ed.Pump(20);
    m_Ed.Stop();
    g_EditConfig.SetDefault();
    ASSERT_TRUE(m_Ed.Start());
    m_Ed.Pump(50);
    ASSERT_TRUE(Open());
    RECT rc;
    ASSERT_TRUE(GetWindowRect(PaletteWnd(), &rc));
    EXPECT_EQ(300, rc.left);
    EXPECT_EQ(200, rc.top);
}
} // namespace
