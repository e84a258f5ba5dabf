// The stage settings window in the running editor: its three pages, what OK, Apply and Cancel
// store, the new size and its memory, the background layer list and its dialog, and the notes
// of the hit range page.
#include "tests/editor/app/EditorAppFixture.h"
#include "tests/editor/harness/DialogScript.h"
#include "common/ctrl/ListCmdIds.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/UndoHistory.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/StageLifeIds.h"
#include <commctrl.h>

namespace {
// The stage every test starts on.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
// The property sheet's caption, used to find the sheet window after the command opens it.
const char* const SETTINGS = "ステージの設定";

class StageSettingsTest : public EditorAppTest {
protected:
    // The sheet opened by the stage editor's command, on its page nPage.
    HWND Open(int nPage = 0)
    {
        // The command opens the sheet, and the pump lets it appear. If no window with the caption
        // exists, nullptr is returned and m_hSheet stays null.
        Ed().Command(Ed().StageEditor(), ID_STAGE_SETTINGS);
        Ed().Pump(100);
        m_hSheet = cEditorHarness::FindWnd(nullptr, SETTINGS);
        if (!m_hSheet) return nullptr;
        return Page(nPage);
    }
    HWND Page(int nPage)
    {
        // A property sheet page's window exists only once the page has been shown. So the page is
        // selected and pumped first, and only then is its handle asked for.
        SendMessageA(m_hSheet, PSM_SETCURSEL, (WPARAM)nPage, 0);
        Ed().Pump(50);
        return (HWND)SendMessageA(m_hSheet, PSM_INDEXTOHWND, (WPARAM)nPage, 0);
    }
    void Press(int nButton)
    {
        // The press is sent to the sheet and then pumped, so OK, Apply or Cancel has stored or
        // closed before the test reads g_Stage.
        SendMessageA(m_hSheet, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        Ed().Pump(150);
    }
    static void Type(HWND hPage, int nId, const char* pszText) { SetDlgItemTextA(hPage, nId, pszText); }
    static void Check(HWND hPage, int nId, int nState)
    {
        // BM_SETCHECK alone sends no notification. The BN_CLICKED that follows makes the page
        // react as it would to a user's click, for example by enabling or hiding controls.
        SendDlgItemMessageA(hPage, nId, BM_SETCHECK, (WPARAM)nState, 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hPage, nId));
    }
    static void Choose(HWND hPage, int nId, int nPos)
    {
        // As with Check, CB_SETCURSEL is silent, so CBN_SELCHANGE is sent by hand to run the
        // page's selection handler.
        SendDlgItemMessageA(hPage, nId, CB_SETCURSEL, (WPARAM)nPos, 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)GetDlgItem(hPage, nId));
    }
    static std::string ComboText(HWND hPage, int nId)
    {
        char sz[256] = "";
        // The text read is that of the current selection, not of the edit field.
        const int n = (int)SendDlgItemMessageA(hPage, nId, CB_GETCURSEL, 0, 0);
        SendDlgItemMessageA(hPage, nId, CB_GETLBTEXT, (WPARAM)n, (LPARAM)sz);
        return sz;
    }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    // The layer list's rows and the selection of exactly the given rows.
    static std::vector<std::string> Rows(HWND hPage) { return cEditorHarness::ListRows(hPage, IDC_SB_BACK_LIST); }
    static void SelectRows(HWND hPage, std::initializer_list<int> rows)
    {
        HWND hList = GetDlgItem(hPage, IDC_SB_BACK_LIST);
        // Index -1 with FALSE clears every selection, so only the listed rows end up selected. The
        // caret goes to the first of them.
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        for (int r : rows) SendMessageA(hList, LB_SETSEL, TRUE, r);
        SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)*rows.begin(), FALSE);
        // The user's click gives the list the focus, which its keys and menu commands need.
        SetForegroundWindow(GetAncestor(hPage, GA_ROOT));
        SetFocus(hList);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_SB_BACK_LIST, LBN_SELCHANGE), (LPARAM)hList);
    }
    void PageCommand(HWND hPage, int nId)
    {
        // Sends the command as a button click. The same path is used for menu and key command ids,
        // which the page receives as WM_COMMAND.
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hPage, nId));
        Ed().Pump(50);
    }

    // Set by Open and used by Page and Press, so Open must come before either.
    HWND m_hSheet = nullptr;
};

// A background layer drawn by colour number nColor. Every other field keeps the cEdStageBack
// defaults.
cEdStageBack ColourLayer(int nColor)
{
    cEdStageBack b;
    b.m_bByColor = 1;
    b.m_nColorNo = nColor;
    return b;
}
} // namespace

TEST_F(StageSettingsTest, ASmallSizeBecomesTheViewAndCancelKeepsEverything)
{
    StartOnStage(SAMPLE);
    const std::string strName = g_Stage.m_strName;
    const double dGravity = g_Stage.m_dGravity;
    const int nWidth = g_Stage.m_nWidth;
    HWND hPage = Open();
    ASSERT_TRUE(hPage);
    EXPECT_EQ(SETTINGS, cEditorHarness::Caption(m_hSheet));
    // Opening the window empties the undo history.
    EXPECT_EQ(0, g_EditSession.m_Undo.m_Undo.Slots());
    Type(hPage, IDC_SB_NAME, "changed");
    Type(hPage, IDC_SB_GRAVITY, "0.9");
    Type(hPage, IDC_SB_WIDTH, "5");
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(IsWindow(m_hSheet));
    EXPECT_EQ(strName, g_Stage.m_strName);
    EXPECT_EQ(dGravity, g_Stage.m_dGravity);
    EXPECT_EQ(nWidth, g_Stage.m_nWidth);
    // After Cancel the stage is unchanged and not marked modified.
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    // Closed, the history is made again for the stage.
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());

    hPage = Open();
    Type(hPage, IDC_SB_NAME, "changed");
    Type(hPage, IDC_SB_WIDTH, "5");
    Type(hPage, IDC_SB_HEIGHT, "3");
    Press(PSBTN_OK);
    EXPECT_EQ("changed", g_Stage.m_strName);
    // The 5 by 3 size entered is stored as 20 by 15.
    EXPECT_EQ(20, g_Stage.m_nWidth);
    EXPECT_EQ(15, g_Stage.m_nHeight);
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

TEST_F(StageSettingsTest, GrowingToTheLeftKeepsCellsByTheRightEdge)
{
    StartOnStage(SAMPLE);
    const int w = g_Stage.m_nWidth, h = g_Stage.m_nHeight;
    int bx = -1, by = -1;
    // Finds the first non-empty block, row by row. Its graphic must reappear 20 columns to the
    // right once the stage grows to the left.
    for (int y = 0; y < h && bx < 0; y++)
        for (int x = 0; x < w && bx < 0; x++)
            if (!g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(x, y)).IsEmptyEntry()) bx = x, by = y;
    ASSERT_GE(bx, 0);
    const short sGraphic = g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(bx, by)).m_sGraphicNo;
    HWND hPage = Open();
    // Position 1 of the X extension combo is growing to the left. After a restart the combo still
    // shows 1, while the Y combo shows 0.
    Choose(hPage, IDC_SB_EXTEND_X, 1);
    EXPECT_EQ("左方向へ拡張（または左を削除）", ComboText(hPage, IDC_SB_EXTEND_X));
    Type(hPage, IDC_SB_WIDTH, std::to_string(w + 20).c_str());
    Type(hPage, IDC_SB_HEIGHT, std::to_string(h + 15).c_str());
    Press(PSBTN_OK);
    ASSERT_EQ(w + 20, g_Stage.m_nWidth);
    ASSERT_EQ(h + 15, g_Stage.m_nHeight);
    const cEdBlock& moved = g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(bx + 20, by));
    EXPECT_FALSE(moved.IsEmptyEntry());
    EXPECT_EQ(sGraphic, moved.m_sGraphicNo);

    // The choice is there after a restart.
    Ed().Stop();
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    hPage = Open();
    EXPECT_EQ(1, cEditorHarness::ComboSel(hPage, IDC_SB_EXTEND_X));
    EXPECT_EQ(0, cEditorHarness::ComboSel(hPage, IDC_SB_EXTEND_Y));
}

TEST_F(StageSettingsTest, HiddenWidthsMemoryAndTheRankingFollowTheControls)
{
    StartOnStage(SAMPLE);
    // With three undo steps and free memory of two snapshots, the use is 2s (two new snapshots).
    // The limit is the free 2s plus the current s, giving 3s, and the count that fits drops from 3
    // to 1.
    g_Stage.m_nUndoCount = 3;
    const unsigned long long s = cUndoHistory::SnapshotBytes(g_Stage.m_nWidth, g_Stage.m_nHeight);
    Ed().SetFreeMemory(2 * s);
    HWND hPage = Open();
    char szMem[64];
    // The kilobytes are bytes shifted right by 10, each printed right-aligned in nine columns and
    // followed by CRLF, as MemoryText writes them.
    snprintf(szMem, sizeof(szMem), "%9u KB\r\n%9u KB\r\n", (unsigned)((2 * s) >> 10), (unsigned)((3 * s) >> 10));
    EXPECT_EQ(szMem, cEditorHarness::ItemText(hPage, IDC_SB_MEMORY));
    EXPECT_EQ("※元に戻せる回数 3 → 1", cEditorHarness::ItemText(hPage, IDC_SB_UNDO_NOTE));

    Type(hPage, IDC_SB_WIDTH, "30");
    Check(hPage, IDC_SB_LIMIT_RIGHT_ON, 1);
    Type(hPage, IDC_SB_LIMIT_RIGHT, "25");
    // Width 30 with a right limit of 25 hides 4 blocks. A left limit of 15 hides 10, the most a
    // 30-wide stage scrolls. IDC_SB_HIDDEN_FIRST + 1 is the right side's text.
    EXPECT_EQ("隠れる幅 4(bl)", cEditorHarness::ItemText(hPage, IDC_SB_HIDDEN_FIRST + 1));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hPage, IDC_SB_HIDDEN_FIRST + 1)));
    Check(hPage, IDC_SB_LIMIT_LEFT_ON, 1);
    Type(hPage, IDC_SB_LIMIT_LEFT, "15");
    EXPECT_EQ("隠れる幅 10(bl)", cEditorHarness::ItemText(hPage, IDC_SB_HIDDEN_FIRST));
    // Unchecking the left limit disables its edit field and hides its hidden width text.
    Check(hPage, IDC_SB_LIMIT_LEFT_ON, 0);
    EXPECT_FALSE(Enabled(hPage, IDC_SB_LIMIT_LEFT));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_SB_HIDDEN_FIRST)));

    Check(hPage, IDC_SB_NO_WAIT, 1);
    // With no-wait checked, all five ranking controls are disabled. Unchecking it enables them
    // again.
    for (int i = 0; i < 5; i++) EXPECT_FALSE(Enabled(hPage, IDC_SB_RANK_FIRST + i)) << i;
    Check(hPage, IDC_SB_NO_WAIT, 0);
    EXPECT_TRUE(Enabled(hPage, IDC_SB_RANK_FIRST));
}

TEST_F(StageSettingsTest, GrowingWithoutTheMemoryKeepsTheSizeAndStoresTheRest)
{
    StartOnStage(SAMPLE);
    const int w = g_Stage.m_nWidth;
    // The free memory covers only one snapshot of the wider stage, fewer than the two new
    // snapshots a size change counts. The size therefore fails with a box, while the name typed on
    // the same page is still stored.
    Ed().SetFreeMemory(cUndoHistory::SnapshotBytes(w + 10, g_Stage.m_nHeight));
    HWND hPage = Open();
    Type(hPage, IDC_SB_NAME, "kept");
    Type(hPage, IDC_SB_WIDTH, std::to_string(w + 10).c_str());
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("メモリ不足により、サイズの変更に失敗しました！", Ed().Boxes()[0].strText);
    EXPECT_EQ(w, g_Stage.m_nWidth);
    EXPECT_EQ("kept", g_Stage.m_strName);
    Press(PSBTN_CANCEL);
}

TEST_F(StageSettingsTest, TheLayerListKeepsToEightLayers)
{
    StartOnStage(SAMPLE);
    // Seven layers, the second a hidden picture.
    g_Stage.m_vBack.assign(7, ColourLayer(20));
    cEdStageBack hidden;
    hidden.m_bShown = 0;
    hidden.m_strImage = "bmp\\back\\sky.bmp";
    g_Stage.m_vBack[1] = hidden;
    HWND hPage = Open();
    std::vector<std::string> v = Rows(hPage);
    // The list shows one row per layer plus a closing row of 64 dashes, so seven layers give eight
    // rows.
    ASSERT_EQ(8u, v.size());
    EXPECT_EQ("1 ○ 色番号20", v[0]);
    EXPECT_EQ("2 ‐ bmp\\back\\sky.bmp", v[1]);
    EXPECT_EQ(std::string(64, '-'), v[7]);

    // Insert, then Cancel in the layer dialog: nothing changes.
    Ed().AnswerDialog("背景", IDC_STAGELIFE_CANCEL);
    SelectRows(hPage, {0});
    PageCommand(hPage, IDC_SB_BACK_INSERT);
    EXPECT_EQ(1u, Ed().DialogsAnswered().size());
    EXPECT_EQ(v, Rows(hPage));

    // Three layers pasted into seven: one goes in, then the list is full.
    SelectRows(hPage, {0, 1, 2});
    PageCommand(hPage, ID_LISTMENU1_COPY);
    SelectRows(hPage, {3});
    PageCommand(hPage, ID_LISTMENU1_PASTE);
    v = Rows(hPage);
    // Pasting three layers into seven adds only the first, at the selected row 3. That leaves
    // eight layers and nine rows.
    ASSERT_EQ(9u, v.size());
    EXPECT_EQ("4 ○ 色番号20", v[3]);

    // At eight the insert button, its key and a paste open and add nothing.
    const std::vector<std::string> vFull = Rows(hPage);
    PageCommand(hPage, IDC_SB_BACK_INSERT);
    PageCommand(hPage, ID_LIST1_INSERT);
    PageCommand(hPage, ID_LISTMENU1_PASTE);
    // The count of answered dialogs is still 1, so none of the three commands at eight layers
    // opened the layer dialog.
    EXPECT_EQ(1u, Ed().DialogsAnswered().size());
    EXPECT_EQ(vFull, Rows(hPage));
    // Nothing reaches the stage before OK.
    EXPECT_EQ(7u, g_Stage.m_vBack.size());
    Press(PSBTN_OK);
    EXPECT_EQ(8u, g_Stage.m_vBack.size());
}

TEST_F(StageSettingsTest, TheLayerDialogEditsTheLayer)
{
    StartOnStage(SAMPLE);
    g_Stage.m_vBack.assign(1, ColourLayer(16));
    HWND hPage = Open();
    ASSERT_EQ("1 ○ 色番号16", Rows(hPage).at(0));
    bool bFileOn = true, bBrowseOn = true, bScrollOn = true, bColourOn = false, bFileOnAfter = false;
    bool bSpeedOnAfter = true;
    // The script runs when the window titled 背景 appears. It records which controls are enabled for
    // a colour layer, then after unchecking colour, and then edits the layer.
    cWindowScript script({{"背景", [&](HWND hDlg) {
        bFileOn = Enabled(hDlg, IDC_BK_IMAGE);
        bBrowseOn = Enabled(hDlg, IDC_BK_BROWSE);
        bScrollOn = Enabled(hDlg, IDC_BK_SCROLL_X) || Enabled(hDlg, IDC_BK_SCROLL_Y);
        bColourOn = Enabled(hDlg, IDC_BK_COLOR);
        Check(hDlg, IDC_BK_BY_COLOR, 0);
        bFileOnAfter = Enabled(hDlg, IDC_BK_IMAGE) && Enabled(hDlg, IDC_BK_SCROLL_X);
        bSpeedOnAfter = Enabled(hDlg, IDC_BK_AUTO_X);
        Check(hDlg, IDC_BK_SHOWN, 0);
        Type(hDlg, IDC_BK_IMAGE, "bmp\\back\\sea.bmp");
        // Posted rather than sent, so the dialog's own loop handles the OK click after the script
        // returns.
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_STAGELIFE_OK, BN_CLICKED), 0);
    }}});
    SelectRows(hPage, {0});
    PageCommand(hPage, IDC_SB_BACK_EDIT);
    EXPECT_FALSE(bFileOn);
    EXPECT_FALSE(bBrowseOn);
    EXPECT_FALSE(bScrollOn);
    EXPECT_TRUE(bColourOn);
    EXPECT_TRUE(bFileOnAfter);
    EXPECT_FALSE(bSpeedOnAfter);
    EXPECT_EQ("1 ‐ bmp\\back\\sea.bmp", Rows(hPage).at(0));
    Press(PSBTN_OK);
    ASSERT_EQ(1u, g_Stage.m_vBack.size());
    EXPECT_EQ(0, g_Stage.m_vBack[0].m_bByColor);
    EXPECT_EQ("bmp\\back\\sea.bmp", g_Stage.m_vBack[0].m_strImage);
}

TEST_F(StageSettingsTest, TheAdvancedAndHitRangePagesOfANewStage)
{
    StartOnStage(SAMPLE);
    // Both answers are queued before Ctrl+N. Clearing the template and palette settings makes the
    // new stage take the defaults that the later checks expect.
    Ed().AnswerBox("新規作成の確認", IDYES);
    Ed().AnswerDialog("ステージの新規作成", IDC_STAGELIFE_OK);
    g_EditConfig.m_strNewTemplate.clear();
    g_EditConfig.m_nNewPalette = 0;
    Ed().PressKey(Ed().StageEditor(), 'N', KEYMOD_CTRL);
    Ed().Pump(200);
    ASSERT_EQ("", g_EditSession.m_strStagePath);

    ASSERT_TRUE(Open(1));
    HWND hAdv = Page(1);
    EXPECT_EQ("60", cEditorHarness::ItemText(hAdv, IDC_SA_FRAMERATE));
    EXPECT_EQ("レベル10 (速度制限=600)", ComboText(hAdv, IDC_SA_HITLEVEL));
    EXPECT_EQ("最大 (当たり判定レベルと同じ)", ComboText(hAdv, IDC_SA_PRECISION));
    EXPECT_EQ(1, cEditorHarness::ItemChecked(hAdv, IDC_SA_USE_Z));
    EXPECT_EQ(1, cEditorHarness::ItemChecked(hAdv, IDC_SA_NO_DAMAGE_OFF));
    for (int i = 0; i < 20; i++) {
        const int bShots = i >= 12;  // the hero's and the enemies' shots
        EXPECT_EQ(bShots, cEditorHarness::ItemChecked(hAdv, IDC_SA_VANISH_CHECK_FIRST + i)) << i;
        EXPECT_EQ(bShots != 0, Enabled(hAdv, IDC_SA_VANISH_EDIT_FIRST + i)) << i;
        // The last four vanish fields start at 10 and all others at 0.
        EXPECT_EQ(i >= 16 ? "10" : "0", cEditorHarness::ItemText(hAdv, IDC_SA_VANISH_EDIT_FIRST + i)) << i;
    }
    HWND hHit = Page(2);
    EXPECT_EQ("歩行時：対ブロック (16,24,下)", cEditorHarness::ItemText(hHit, IDC_SH_HERO_BLOCK_WALK_CAPTION));
    EXPECT_EQ("対ショット (12,8)", cEditorHarness::ItemText(hHit, IDC_SH_HERO_SHOT_CAPTION));
    EXPECT_EQ("下", ComboText(hHit, IDC_SH_HERO_BLOCK_WALK_POS));
    EXPECT_EQ("表示しない", ComboText(hHit, IDC_SH_SHOW_BLOCK));
    EXPECT_FALSE(Enabled(hHit, IDC_SH_COLOR_BLOCK));
    // Position 2 is stored as m_nPlayerBlockShow 2, and any choice other than not showing enables
    // the colour control.
    Choose(hHit, IDC_SH_SHOW_BLOCK, 2);
    EXPECT_EQ("枠のみ表示", ComboText(hHit, IDC_SH_SHOW_BLOCK));
    EXPECT_TRUE(Enabled(hHit, IDC_SH_COLOR_BLOCK));
    // Position 10 of the hit level combo is stored as 11. On reopening, the combo reads back level
    // 1.
    Choose(hAdv, IDC_SA_HITLEVEL, 10);
    Press(PSBTN_OK);
    EXPECT_EQ(11, g_Stage.m_nHitLevel);
    EXPECT_EQ(2, g_Stage.m_nPlayerBlockShow);

    // Reopened: the stored level reads back, and each note is there once.
    Open(1);
    EXPECT_EQ("レベル1 (速度制限=600)", ComboText(Page(1), IDC_SA_HITLEVEL));
    // The walking block note appears once in the caption after reopening, not added a second time.
    EXPECT_EQ("歩行時：対ブロック (16,24,下)", cEditorHarness::ItemText(Page(2), IDC_SH_HERO_BLOCK_WALK_CAPTION));
    Press(PSBTN_CANCEL);
}
