// The running editor on the default project with the sample stage open (the stage last
// edited): its palette windows and group window made at start-up, a pick in a palette window,
// a placement in the stage view, Ctrl+Z and Ctrl+Y on the stage editor, a right-dragged range
// and the coordinates in the status bar.
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>

namespace {
TEST(EditorRun, PalettesPickAndTheViewPlacesUndoably)
{
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    ASSERT_EQ(1, g_EditSession.m_bStageOpen);
    ASSERT_TRUE(g_lpStageEditWnd);

    // The block palettes are on screen, the others made and hidden.
    for (const char* psz : {"[コモン]ブロックパレット", "[ステージ]ブロックパレット"})
        EXPECT_TRUE(IsWindowVisible(cEditorHarness::FindWnd(nullptr, psz))) << psz;
    for (const char* psz : {"[コモン]キャラパレット", "[ステージ]アイテムパレット", "キャラのグループ情報"}) {
        HWND h = cEditorHarness::FindWnd(nullptr, psz);
        EXPECT_TRUE(h) << psz;
        EXPECT_FALSE(IsWindowVisible(h)) << psz;
    }

    // Common block 1 picked with the mouse, then placed at an empty cell of the view.
    cPaletteWnd& common = *static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_COMMON_BLOCK]);
    ed.Click(common.m_hWnd, common.m_nViewX + 32 + 5, common.m_nViewY + 5);
    EXPECT_EQ(1, g_nEditIndex);
    cStageEditWnd& w = *g_lpStageEditWnd;
    int cx = -1, cy = -1;
    for (int y = w.m_nTop; y < w.m_nTop + 15 && cx < 0; y++)
        for (int x = w.m_nLeft; x < w.m_nLeft + 20 && cx < 0; x++)
            if (g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(x, y)).IsEmptyEntry()) cx = x, cy = y;
    ASSERT_GE(cx, 0);
    HWND hStage = ed.StageEditor();
    const int px = w.m_nViewX + (cx - w.m_nLeft) * 32 + 16, py = w.m_nViewY + (cy - w.m_nTop) * 32 + 16;
    ed.Click(hStage, px, py);
    const cEdBlock& placed = g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(cx, cy));
    EXPECT_FALSE(placed.IsEmptyEntry());
    EXPECT_EQ(INHERIT_COMMON, placed.m_cInheritKind);
    EXPECT_EQ(1, placed.m_sInheritNo);
    char sz[64] = "";
    SendMessageA(w.m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)sz);
    EXPECT_EQ("座標 (" + std::to_string(cx) + "," + std::to_string(cy) + ")", std::string(sz));

    ed.PressKey(hStage, 'Z', KEYMOD_CTRL);
    EXPECT_TRUE(g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(cx, cy)).IsEmptyEntry());
    ed.PressKey(hStage, 'Y', KEYMOD_CTRL);
    EXPECT_FALSE(g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(cx, cy)).IsEmptyEntry());

    // A right click takes the cell into the pen (a range of one cell).
    ed.Click(hStage, px, py, MOUSE_RIGHT);
    EXPECT_EQ(1, g_EditSession.m_nBrushW);
    ASSERT_EQ(1u, g_EditSession.m_vPenBlock.size());
    EXPECT_EQ(placed.m_sGraphicNo, g_EditSession.m_vPenBlock[0].m_sGraphicNo);
    EXPECT_EQ(0, g_EditSession.m_nStageTool);

    // The character kind shows its palettes and the group window.
    ed.Command(hStage, ID_KIND_CHARA);
    EXPECT_TRUE(IsWindowVisible(cEditorHarness::FindWnd(nullptr, "キャラのグループ情報")));
    EXPECT_FALSE(IsWindowVisible(cEditorHarness::FindWnd(nullptr, "[コモン]ブロックパレット")));
    ed.Stop();
}
} // namespace

namespace {
// The group window stands where it was left when the editor starts again.
TEST(EditorRun, GroupWindowPlaceReturnsAfterARestart)
{
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    {
        cEditorHarness ed;
        ASSERT_TRUE(ed.Start());
        ed.Pump(100);
        HWND h = cEditorHarness::FindWnd(nullptr, "キャラのグループ情報");
        ASSERT_TRUE(h);
        SetWindowPos(h, nullptr, 211, 123, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ed.Pump(50);
        ed.Stop();
    }
    g_EditConfig.SetDefault();
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    HWND h = cEditorHarness::FindWnd(nullptr, "キャラのグループ情報");
    ASSERT_TRUE(h);
    RECT rc;
    GetWindowRect(h, &rc);
    EXPECT_EQ(211, rc.left);
    EXPECT_EQ(123, rc.top);
    ed.Stop();
}
} // namespace
