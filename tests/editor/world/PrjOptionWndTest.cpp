// The project options sheet in the running editor on the default project with the sample stage
// open: opened by "プロジェクトオプション(&O)", its two pages driven as a user drives them, and
// what reaches the options record, data\PrjOption.dat and the data windows of the defaults.
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/PrjOptionWnd.h"
#include "model/palette/PaletteLists.h"
#include "model/system/PrjOption.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldEventIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

namespace {
// Written as the last stage in SetUp, so the editor opens with this stage.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
const char* const OPTION_FILE = "data\\PrjOption.dat";
// The message box text expected once for each failed save.
const char* const SAVE_FAILED = "data\\PrjOption.dat の保存に失敗しました！";

// The harness is held by pointer so TearDown can destroy it before the working directory is
// restored.
class PrjOptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        // The configuration folder is made so the saved configuration can be written before the
        // editor starts.
        CreateDirectoryA("e_data", nullptr);
        cEditConfig config;
        config.SetDefault();
        config.m_strLastStage = SAMPLE;
        ASSERT_EQ(1, config.SaveToFile("e_data\\EditConfig.dat"));
        m_pEd.reset(new cEditorHarness());
        ASSERT_TRUE(m_pEd->Start());
        m_pEd->Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd);
    }
    void TearDown() override
    {
        // Removes the read-only attribute a test may have set, so no read-only file is left
        // behind.
        SetFileAttributesA(OPTION_FILE, FILE_ATTRIBUTE_NORMAL);
        m_pEd.reset();
        m_pCwd.reset();
    }
    cEditorHarness& Ed() { return *m_pEd; }
    void Open()
    {
        Ed().Command(g_lpStageEditWnd->m_hWnd, ID_PRJ_OPTION);
        ASSERT_TRUE(Sheet());
    }
    HWND Sheet() { return cEditorHarness::FindWnd(nullptr, "プロジェクトオプション"); }
    HWND Tab(int nTab)
    {
        // Selecting a page creates its window if it has none yet; its handle is then returned.
        SendMessageA(Sheet(), PSM_SETCURSEL, (WPARAM)nTab, 0);
        Ed().Pump(20);
        return (HWND)SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0);
    }
    // The sheet's button as the user presses it; the loop then sees a sheet that closed.
    void Press(int nButton)
    {
        // Pumping afterwards lets the loop notice a sheet that closed.
        Ed().PressSheetButton(Sheet(), nButton);
        Ed().Pump(50);
    }
    void Click(HWND hPage, int nId)
    {
        ClickCheck(hPage, nId);
        Ed().Pump(10);
    }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    // Reads the options file into a fresh record, apart from g_PrjOption; a failed load fails the
    // test but still returns the record.
    static cPrjOption Saved()
    {
        cPrjOption o;
        EXPECT_EQ(1, o.LoadFromFile(OPTION_FILE));
        return o;
    }
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> v;
        for (const sCapturedBox& b : Ed().Boxes()) v.push_back(b.strText);
        return v;
    }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
};

// Compares two option records by saving both and comparing the bytes, so every saved field counts;
// false if either save fails.
bool SameOptions(cPrjOption& a, cPrjOption& b)
{
    cTempDir dir;
    const std::string sa = dir / "a.dat", sb = dir / "b.dat";
    return a.SaveToFile(sa.c_str()) && b.SaveToFile(sb.c_str()) && ReadFileBytes(sa) == ReadFileBytes(sb);
}
} // namespace

TEST_F(PrjOptionTest, OpensOverTheHiddenEditorWithItsTwoPages)
{
    HWND hBlocks = cEditorHarness::FindWnd(nullptr, "[コモン]ブロックパレット");
    ASSERT_TRUE(IsWindowVisible(hBlocks));
    Open();
    HWND hTabs = (HWND)SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0);
    ASSERT_EQ(2, (int)SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0));
    const char* const apszTabs[] = {"全般", "継承のデフォルト"};
    for (int i = 0; i < 2; i++) {
        char sz[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = sz;
        item.cchTextMax = sizeof(sz);
        SendMessageA(hTabs, TCM_GETITEMA, (WPARAM)i, (LPARAM)&item);
        EXPECT_EQ(apszTabs[i], std::string(sz));
    }
    // While the sheet is open the stage editor and block palette are hidden; the checks after
    // Cancel show them back and enabled.
    EXPECT_FALSE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(hBlocks));
    HWND hGeneral = Tab(0);
    EXPECT_EQ((std::vector<std::string>{"旧バージョンのステージファイルを「old_ver」フォルダへ移動",
                                        "旧バージョンのステージファイルをそのまま残す",
                                        "旧バージョンのステージファイルを削除"}),
              ComboLabels(hGeneral, IDC_PO_OLD_VER));
    EXPECT_EQ("旧バージョンのステージファイルを削除", ComboText(hGeneral, IDC_PO_OLD_VER));
    HWND hInherit = Tab(1);
    EXPECT_EQ((std::vector<std::string>{"継承しない", "ステージパレット"}), ComboLabels(hInherit, 1256));
    EXPECT_EQ((std::vector<std::string>{"継承しない", "コモンパレット"}), ComboLabels(hInherit, 1304));
    // Every box shows its flag: the placed sets hold all but a few groups.
    std::vector<sInheritCheck> v;
    // Splits the check ids into situation, list type and flag; each box must show that flag of the
    // record.
    ASSERT_TRUE(SplitInheritChecks(g_anInheritCheckIds, v));
    for (const sInheritCheck& c : v)
        EXPECT_EQ((int)g_PrjOption.DefInheritCheck[c.nSituation][c.nListType][(size_t)c.nFlag],
                  cEditorHarness::ItemChecked(hInherit, c.nId))
            << c.nId;
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(Sheet());
    EXPECT_EQ(nullptr, g_lpStageEditWnd->m_pPrjOptionWnd);
    EXPECT_TRUE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(g_lpStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(hBlocks));
}

TEST_F(PrjOptionTest, TheGameChooserListsProgramsAndTakesTheChoiceRelative)
{
    Open();
    HWND hGeneral = Tab(0);
    Ed().QueueFile("Korvane_Game.exe");
    ClickButton(hGeneral, IDC_PO_BROWSE);
    Ed().Pump(20);
    ASSERT_EQ(1u, Ed().FileDialogs().size());
    const sFileDialogCall& d = Ed().FileDialogs()[0];
    EXPECT_EQ("ゲームプログラムの選択", d.strTitle);
    // The file dialog starts in the project directory, and the choice is kept relative as
    // ".\\Korvane_Game.exe".
    EXPECT_EQ(".\\", d.strInitDir);
    EXPECT_EQ("ExeFile ( *.exe )|*.exe", d.strFilter) << "the dialog lists the programs";
    EXPECT_EQ(".\\Korvane_Game.exe", cEditorHarness::ItemText(hGeneral, IDC_PO_GAME_PATH));
    Press(PSBTN_OK);
    EXPECT_FALSE(Sheet());
    EXPECT_EQ(".\\Korvane_Game.exe", Saved().m_strGamePath);
}

TEST_F(PrjOptionTest, DependentEditsFollowTheirBoxes)
{
    // Set before Open so the page shows them as its initial state.
    g_PrjOption.m_nAutoFindGame = 1;
    g_PrjOption.m_nBackupOnStart = 0;
    Open();
    HWND h = Tab(0);
    EXPECT_FALSE(Enabled(h, IDC_PO_GAME_PATH)) << "found by itself: no path to type";
    EXPECT_FALSE(Enabled(h, IDC_PO_BACKUP_HOURS)) << "no backup: no hours";
    Click(h, IDC_PO_AUTO_GAME);
    EXPECT_TRUE(Enabled(h, IDC_PO_GAME_PATH));
    Click(h, IDC_PO_BACKUP);
    EXPECT_TRUE(Enabled(h, IDC_PO_BACKUP_HOURS));
    Click(h, IDC_PO_AUTO_GAME);
    EXPECT_FALSE(Enabled(h, IDC_PO_GAME_PATH));
    Press(PSBTN_CANCEL);
}

TEST_F(PrjOptionTest, ApplyWritesWhatItShowsAndCancelKeepsRecordAndFile)
{
    const std::vector<unsigned char> before = ReadFileBytes(OPTION_FILE);
    ASSERT_FALSE(before.empty());
    Open();
    HWND hGeneral = Tab(0);
    HWND hInherit = Tab(1);
    // Boxes of three vectors, "ステージ→配置" of the items on the stage palette.
    const int anClicked[] = {1257, 1376, 1362};
    for (int nId : anClicked) Click(hInherit, nId);
    ChooseCombo(hInherit, 1254, 1);
    ChooseCombo(hInherit, 1255, 1);
    Ed().Pump(20);
    Tab(0);
    // 1200 is typed, but Apply stores 999, as asserted below.
    TypeInto(hGeneral, IDC_PO_BACKUP_HOURS, "1200");
    Ed().Pump(20);
    // The page edits stay in the sheet until Apply; the record still holds 0.
    EXPECT_EQ(0, g_PrjOption.DefInheritCheck[SIT_STAGE][LIST_BLOCK][0]) << "nothing is stored before Apply";

    Press(PSBTN_APPLYNOW);
    ASSERT_TRUE(Sheet()) << "Apply keeps the sheet";
    EXPECT_TRUE(BoxTexts().empty());
    cPrjOption saved = Saved();
    EXPECT_EQ(1, saved.DefInheritCheck[SIT_STAGE][LIST_BLOCK][0]);
    EXPECT_EQ(0, saved.DefInheritCheck[SIT_COMMON_PLACE][LIST_CHARA][36]);
    EXPECT_EQ(0, saved.DefInheritCheck[SIT_STAGE_PLACE][LIST_ITEM][12]);
    EXPECT_EQ(2, saved.m_nDefInheritKind[SIT_STAGE_PLACE][LIST_ITEM]) << "position 1 of ステージ→配置 is kind 2";
    EXPECT_EQ(1, saved.m_nDefInheritKind[SIT_STAGE][LIST_BLOCK]);
    EXPECT_EQ(999, saved.m_nBackupHours);
    // The record and the file written by Apply agree byte for byte.
    EXPECT_TRUE(SameOptions(saved, g_PrjOption)) << "the file reads back as the record";

    // Changes made after Apply and cancelled reach neither the record nor the file.
    const std::vector<unsigned char> applied = ReadFileBytes(OPTION_FILE);
    Click(hInherit, 1257);
    Click(hGeneral, IDC_PO_AUTO_GAME);
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(Sheet());
    EXPECT_EQ(applied, ReadFileBytes(OPTION_FILE));
    EXPECT_EQ(1, g_PrjOption.DefInheritCheck[SIT_STAGE][LIST_BLOCK][0]);
    EXPECT_EQ(1, g_PrjOption.m_nAutoFindGame);
}

TEST_F(PrjOptionTest, AFailedSaveIsReportedOnceAndTheSheetStays)
{
    // A read-only options file makes every save fail.
    ASSERT_TRUE(SetFileAttributesA(OPTION_FILE, FILE_ATTRIBUTE_READONLY));
    const std::vector<unsigned char> before = ReadFileBytes(OPTION_FILE);
    Open();
    Tab(1);  // both pages have a window now, and both answer the Apply
    // Tab(1) again only returns the page, which already exists.
    Click(Tab(1), 1258);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ((std::vector<std::string>{SAVE_FAILED}), BoxTexts());
    EXPECT_TRUE(Sheet());
    EXPECT_EQ(before, ReadFileBytes(OPTION_FILE));
    Ed().ClearBoxes();
    Press(PSBTN_OK);
    EXPECT_EQ((std::vector<std::string>{SAVE_FAILED}), BoxTexts());
    // OK attempts the save again and reports the failure once more instead of closing.
    EXPECT_TRUE(Sheet()) << "OK does not close on a save that failed";
    SetFileAttributesA(OPTION_FILE, FILE_ATTRIBUTE_NORMAL);
    Ed().ClearBoxes();
    Press(PSBTN_OK);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(Sheet());
    // Once the file is writable, OK saves the click made earlier, flag 1 of the stage block list.
    EXPECT_EQ(1, Saved().DefInheritCheck[SIT_STAGE][LIST_BLOCK][1]);
}

TEST_F(PrjOptionTest, TheDataButtonsEditTheDefaultEntriesWhichCancelDoesNotTakeBack)
{
    Open();
    HWND hGeneral = Tab(0);
    ClickButton(hGeneral, IDC_PO_BLOCK);
    Ed().Pump(50);
    HWND hData = cEditorHarness::FindWnd(nullptr, "ブロックデータ");
    ASSERT_TRUE(hData);
    HWND hPage = (HWND)SendMessageA(hData, PSM_GETCURRENTPAGEHWND, 0, 0);
    EXPECT_EQ(g_PrjOption.m_DefBlock.m_strName, cEditorHarness::ItemText(hPage, IDC_DATA_NAME));
    TypeInto(hPage, IDC_DATA_NAME, "既定の床");
    // The data window's OK writes straight into g_PrjOption.m_DefBlock, so cancelling the sheet
    // does not take it back.
    Ed().PressSheetButton(hData, PSBTN_OK);
    EXPECT_FALSE(IsWindow(hData));
    EXPECT_EQ("既定の床", g_PrjOption.m_DefBlock.m_strName);
    ASSERT_TRUE(Sheet());
    Press(PSBTN_CANCEL);
    EXPECT_EQ("既定の床", g_PrjOption.m_DefBlock.m_strName) << "the data window edited the default entry itself";

    // The character window opens on the default character in the same way.
    Open();
    ClickButton(Tab(0), IDC_PO_CHARA);
    Ed().Pump(50);
    HWND hChara = cEditorHarness::FindWnd(nullptr, "キャラデータ");
    ASSERT_TRUE(hChara);
    EXPECT_EQ(g_PrjOption.m_DefChara.m_strName,
              cEditorHarness::ItemText((HWND)SendMessageA(hChara, PSM_GETCURRENTPAGEHWND, 0, 0), IDC_DATA_NAME));
    // Both the character window and then the sheet are cancelled.
    Ed().PressSheetButton(hChara, PSBTN_CANCEL);
    Press(PSBTN_CANCEL);

    // And the item window on the default item, which its OK edits in place.
    Open();
    ClickButton(Tab(0), IDC_PO_ITEM);
    Ed().Pump(50);
    HWND hItem = cEditorHarness::FindWnd(nullptr, "アイテムデータ");
    ASSERT_TRUE(hItem);
    HWND hItemPage = (HWND)SendMessageA(hItem, PSM_GETCURRENTPAGEHWND, 0, 0);
    EXPECT_EQ(g_PrjOption.m_DefItem.m_strName, cEditorHarness::ItemText(hItemPage, IDC_DATA_NAME));
    TypeInto(hItemPage, IDC_DATA_NAME, "既定の宝");
    // As with the block, the item's OK edits g_PrjOption.m_DefItem in place before the sheet is
    // cancelled.
    Ed().PressSheetButton(hItem, PSBTN_OK);
    EXPECT_FALSE(IsWindow(hItem));
    EXPECT_EQ("既定の宝", g_PrjOption.m_DefItem.m_strName);
    Press(PSBTN_CANCEL);
}
