// The running editor on the sample stage reaches the data windows: a right click on a stage
// palette block opens "ブロックデータ", whose new name and Apply show in the palette's status
// bar and in the stage written afterwards; a right double-click on a placed block opens the
// cell's own window, whose OK is one step of the stage editor's undo; the parameter pen opens
// it too. Page 2 of a character's window offers exactly the labels of its tables. A character's
// window opened by the real right button closes at the first real click on キャンセル.
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "model/database/Database.h"
#include "model/palette/PaletteLists.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

namespace {
// The folder the program started in (its ctest working folder): the screenshots stay there.
std::string StartFolder()
{
    char sz[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, sz);
    return sz;
}
const std::string s_strStartFolder = StartFolder();

HWND CurrentPage(HWND hSheet) { return (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }

std::string StatusText(HWND hStatus)
{
    char sz[300] = "";
    SendMessageA(hStatus, SB_GETTEXTA, 0, (LPARAM)sz);
    return sz;
}

// The editor on a project made from the sample, its stage editor open; it is stopped before the
// folder goes.
class DataWndRun : public testing::Test {
protected:
    void SetUp() override
    {
        MakeEditorProjectOnSample(m_Dir.Path());
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        ASSERT_TRUE(ed.Start());
        ed.Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd);
    }
    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEditorHarness ed;
};

TEST_F(DataWndRun, ARightClickOnAStagePaletteBlockEditsItsName)
{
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
}

TEST_F(DataWndRun, OkOnAPlacedBlockIsOneUndoStep)
{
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
}
// Page 2 of a character's window, opened from the common character palette, offers in each
// combo exactly the labels of its table, the end marks of the tables never among them.
TEST_F(DataWndRun, PageTwoOfTheCharacterWindowOffersExactlyItsLabels)
{
    ASSERT_GT(CommonPalette().m_vChara.size(), 1u);
    ed.Command(ed.StageEditor(), ID_KIND_CHARA);
    cPaletteWnd& common = *static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_COMMON_CHARA]);
    ed.Click(common.m_hWnd, common.m_nViewX + 32 + 5, common.m_nViewY + 5, MOUSE_RIGHT);
    HWND hSheet = cEditorHarness::FindWnd(nullptr, "キャラデータ");
    ASSERT_TRUE(hSheet != nullptr);
    SendMessageA(hSheet, PSM_SETCURSEL, 1, 0);
    ed.Pump(50);
    HWND hPage = CurrentPage(hSheet);

    // The database's lists, as the project has them.
    std::vector<std::string> vAnimeSets, vCharaEffects;
    char sz[300];
    for (size_t i = 0; i < g_Database.m_vAnimeSet.size(); i++) {
        snprintf(sz, sizeof(sz), "%02d %s", (int)i + 1, g_Database.m_vAnimeSet[i].m_strName.c_str());
        vAnimeSets.push_back(sz);
    }
    vCharaEffects.push_back("なし");
    for (size_t i = 1; i < g_Database.m_vCharaEffect.size(); i++) {
        snprintf(sz, sizeof(sz), "%03d %s", (int)i, g_Database.m_vCharaEffect[i].m_strName.c_str());
        vCharaEffects.push_back(sz);
    }
    ASSERT_GT(vAnimeSets.size(), 0u);
    ASSERT_GT(vCharaEffects.size(), 1u);
    const std::vector<std::string> vOnOff = {"OFF", "ON"}, vRun = {"通常実行", "反転実行", "往復実行"};
    const struct {
        int nId;
        const char* pszName;
        std::vector<std::string> vLabels;
    } aCombos[] = {
        {IDC_CD2_GRAPHIC_KIND, "グラフィック", {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"}},
        {IDC_CD2_ANIME_SET, "アニメセット", vAnimeSets},
        {IDC_CD2_TRANSPARENT, "透明", vOnOff},
        {IDC_CD2_START_EFFECT, "初期のキャラエフェクト", vCharaEffects},
        {IDC_CD2_START_RUN, "実行タイプ (初期)", vRun},
        {IDC_CD2_DEATH_EFFECT, "死亡時のキャラエフェクト", vCharaEffects},
        {IDC_CD2_DEATH_RUN, "実行タイプ (死亡時)", vRun},
        {IDC_CD2_MARK_SHOW, "マーク", {"表示しない", "表示する", "エディターでのみ表示"}},
        {IDC_CD2_FLY, "飛行", {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)"}},
        {IDC_CD2_INVINCIBLE, "無敵", {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"}},
        {IDC_CD2_INV_EFFECT, "無敵エフェクト", {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色"}},
        {IDC_CD2_BLOCK, "ブロック", vOnOff},
        {IDC_CD2_SIZE, "巨大化", {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}},
        {IDC_CD2_SIGHT, "視界",
         {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形", "キャラを中心とした正方形", "キャラの前方に正方形"}},
    };
    for (const auto& c : aCombos) EXPECT_EQ(c.vLabels, ComboLabels(hPage, c.nId)) << c.pszName;

    // The last effect stores 9.
    ChooseCombo(hPage, IDC_CD2_INV_EFFECT, 9);
    ed.PressSheetButton(hSheet, PSBTN_OK);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ(9, CommonPalette().m_vChara[1].m_cInvincibleEffect);
}

// The user's own mouse: a right click on a common palette character opens "キャラデータ", and a
// single click on its キャンセル closes it, every time it is opened so.
TEST_F(DataWndRun, OneRealClickOnCancelClosesACharacterWindowOpenedByARightClick)
{
    ASSERT_GT(CommonPalette().m_vChara.size(), 1u);
    ed.Command(ed.StageEditor(), ID_KIND_CHARA);
    cPaletteWnd& common = *static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_COMMON_CHARA]);
    for (int nOpening = 1; nOpening <= 10; nOpening++) {
        SCOPED_TRACE("opening " + std::to_string(nOpening));
        POINT ptEntry = {common.m_nViewX + 32 + 5, common.m_nViewY + 5};
        ClientToScreen(common.m_hWnd, &ptEntry);
        SetCursorPos(ptEntry.x, ptEntry.y);
        ed.RealClick(MOUSE_RIGHT);
        HWND hSheet = cEditorHarness::FindWnd(nullptr, "キャラデータ");
        ASSERT_TRUE(hSheet != nullptr);
        RECT rc;
        ASSERT_TRUE(GetWindowRect(GetDlgItem(hSheet, IDCANCEL), &rc));
        SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        ed.RealClick(MOUSE_LEFT);
        // A user who clicked once waits for the window to go, the mouse still.
        for (int i = 0; i < 100 && IsWindow(hSheet); i++) ed.Pump(20);
        if (IsWindow(hSheet)) {
            // What the user sees of the window that stayed, kept for a look by eye.
            cEditorHarness::SaveScreenShot(s_strStartFolder + "\\chara_cancel_ignored.png");
            FAIL() << "one click on キャンセル left the window open";
        }
        EXPECT_TRUE(IsWindowEnabled(common.m_hWnd));
    }
}
} // namespace
