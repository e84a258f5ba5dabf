// The running editor on the sample stage reaches the data windows: a right click on a stage
// palette block opens "ブロックデータ", whose new name and Apply show in the palette's status
// bar and in the stage written afterwards; a right double-click on a placed block opens the
// cell's own window, whose OK is one step of the stage editor's undo; the parameter pen opens
// it too.
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "model/palette/PaletteLists.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/PaletteIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>

namespace {
HWND CurrentPage(HWND hSheet) { return (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }

std::string StatusText(HWND hStatus)
{
    char sz[300] = "";
    SendMessageA(hStatus, SB_GETTEXTA, 0, (LPARAM)sz);
    return sz;
}

TEST(DataWndRun, ARightClickOnAStagePaletteBlockEditsItsName)
{
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    ASSERT_TRUE(g_lpStageEditWnd);
    ASSERT_GT(StagePalette().m_vBlock.size(), 1u);
    cPaletteWnd& stage = *static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_STAGE_BLOCK]);
    ed.Click(stage.m_hWnd, stage.m_nViewX + 32 + 5, stage.m_nViewY + 5, MOUSE_RIGHT);
    HWND hSheet = cEditorHarness::FindWnd(nullptr, "ブロックデータ");
    ASSERT_TRUE(hSheet != nullptr);
    EXPECT_FALSE(IsWindowEnabled(stage.m_hWnd)) << "the other windows wait for the data window";
    HWND hPage = CurrentPage(hSheet);
    EXPECT_EQ("No.1", cEditorHarness::ItemText(hPage, IDC_DATA_NUMBER));
    EXPECT_EQ(StagePalette().m_vBlock[1].m_strName, cEditorHarness::ItemText(hPage, IDC_DATA_NAME));

    TypeInto(hPage, IDC_DATA_NAME, "新しい床");
    ed.PressSheetButton(hSheet, PSBTN_APPLYNOW);
    EXPECT_EQ("新しい床", StagePalette().m_vBlock[1].m_strName);
    EXPECT_EQ("1 : 新しい床", StatusText(stage.m_hStatusBar));
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    // The stage as written holds the new name.
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\Applied", nullptr));
    const std::string strFile = ReadFileText("data\\stgk\\Applied." + StageFileExt());
    EXPECT_NE(std::string::npos, strFile.find("新しい床"));

    ed.PressSheetButton(hSheet, PSBTN_CANCEL);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_TRUE(IsWindowEnabled(stage.m_hWnd));
    EXPECT_EQ("新しい床", StagePalette().m_vBlock[1].m_strName) << "Cancel after Apply keeps what was applied";
    ed.Stop();
}

TEST(DataWndRun, OkOnAPlacedBlockIsOneUndoStep)
{
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    ASSERT_TRUE(g_lpStageEditWnd);
    cStageEditWnd& w = *g_lpStageEditWnd;
    int cx = -1, cy = -1;
    for (int y = w.m_nTop; y < w.m_nTop + 15 && cx < 0; y++)
        for (int x = w.m_nLeft; x < w.m_nLeft + 20 && cx < 0; x++)
            if (!g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(x, y)).IsEmptyEntry()) cx = x, cy = y;
    ASSERT_GE(cx, 0) << "the sample shows a placed block";
    const size_t n = (size_t)g_Stage.CellIndex(cx, cy);
    const cEdBlock before = g_Stage.m_vCellBlock.Get(n);
    const int nDepth = g_EditSession.m_Undo.UndoDepth();
    HWND hStage = ed.StageEditor();
    const int px = w.m_nViewX + (cx - w.m_nLeft) * 32 + 16, py = w.m_nViewY + (cy - w.m_nTop) * 32 + 16;

    // The parameter pen opens the same window with a left click; Cancel changes nothing.
    cPaletteWnd& palette = *static_cast<cPaletteWnd*>(w.m_apToolWnd[TOOLWND_COMMON_BLOCK]);
    ed.Command(palette.m_hWnd, CMD_PEN_EDIT);
    ed.Click(hStage, px, py);
    HWND hPen = cEditorHarness::FindWnd(nullptr, "ブロックデータ");
    ASSERT_TRUE(hPen != nullptr);
    TypeInto(CurrentPage(hPen), IDC_DATA_NAME, "取り消す名前");
    ed.PressSheetButton(hPen, PSBTN_CANCEL);
    EXPECT_FALSE(IsWindow(hPen));
    EXPECT_EQ(before, g_Stage.m_vCellBlock.Get(n));
    EXPECT_EQ(nDepth, g_EditSession.m_Undo.UndoDepth());
    ed.Command(palette.m_hWnd, CMD_PEN_NORMAL);

    ed.DoubleClick(hStage, px, py, MOUSE_RIGHT);
    HWND hSheet = cEditorHarness::FindWnd(nullptr, "ブロックデータ");
    ASSERT_TRUE(hSheet != nullptr);
    HWND hPage = CurrentPage(hSheet);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_DATA_NUMBER))) << "a placed cell has no number";
    EXPECT_EQ((std::vector<std::string>{"継承しない", "コモンパレット", "ステージパレット"}),
              ComboLabels(hPage, IDC_DATA_INHERIT_KIND));
    ChooseCombo(hPage, IDC_DATA_INHERIT_KIND, 0);
    TypeInto(hPage, IDC_DATA_NAME, "置いた床");
    ed.PressSheetButton(hSheet, PSBTN_OK);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ("置いた床", g_Stage.m_vCellBlock.Get(n).m_strName);
    EXPECT_EQ(nDepth + 1, g_EditSession.m_Undo.UndoDepth());
    ed.PressKey(hStage, 'Z', KEYMOD_CTRL);
    EXPECT_EQ(before, g_Stage.m_vCellBlock.Get(n));
    EXPECT_EQ(before.m_strName, g_Stage.m_vCellBlock.Get(n).m_strName);
    ed.Stop();
}
} // namespace
