// The replay-save dialog and the file selection dialog under Wine, driven by posted button
// commands: their texts, the names offered and what each answer hands back.
#include "game/data/PlayGlobals.h"
#include "game/shell/FileSelectDlg.h"
#include "game/shell/ReplaySaveDlg.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "resources/game/GameIds.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <functional>
#include <thread>

namespace {

// Everything after the last backslash. With no backslash, rfind gives npos and npos + 1 wraps to
// 0, so the whole string comes back; "user_data\\rplk\\x.rplk_980" gives "x.rplk_980".
std::string NameOnly(const std::string& strPath) { return strPath.substr(strPath.rfind('\\') + 1); }

// One filter entry: description, NUL, pattern, two NULs.
std::string Filter(const char* pszDesc, const char* pszPattern)
{
    // Each '\0' is appended as a char, so the string keeps the embedded NULs. A single literal
    // holding them would be cut at the first one, and the spec comparison would miss the
    // separators.
    return std::string(pszDesc) + '\0' + pszPattern + '\0' + '\0';
}

// Posted, not sent: the click waits in the queue and the dialog handles it in its own loop after
// the step returns, the way a real button press arrives.
void Click(HWND h, int nId) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(h, nId)); }

// A project folder as the current folder, with a replay folder and the stage being played.
class PlayerDialogs : public WndTest {
protected:
    // m_Cd is built from m_Dir's path, so m_Dir must stay declared above m_Cd; members are
    // initialised in declaration order, and the folders below are then made inside the temporary
    // folder.
    PlayerDialogs() : m_Cd(m_Dir.Path())
    {
        // Parents are listed before their children because CreateDirectoryA makes one level at a
        // time.
        for (const char* p : {"data", "data\\stgk", "user_data", "user_data\\rplk"}) CreateDirectoryA(p, nullptr);
        // The stage's file name gives the "stage01" part that the offered replay names are checked
        // for.
        g_Stage.m_strFile = "data\\stgk\\stage01.stgk_980";
        g_System.m_nReplayNameForm = 0;
        g_Session.m_nPageFlag = 0;
    }
    // The global would otherwise carry this stage's file into later tests.
    ~PlayerDialogs() override { g_Stage.m_strFile.clear(); }
    cTempDir m_Dir;
    cChangeDir m_Cd;
};


}  // namespace

TEST(ReplaySaveDlgPlace, CentredWithTheMouseAboveTheMiddle)
{
    // 290 x 170 units are 507 x 255 pixels.
    RECT rcScreen = {0, 0, 640, 480};
    POINT pt = ReplaySaveDlgPosition(rcScreen);
    // Half of 507 rounds down to 253 and half of 255 to 127, so the corner lands at 67, 113 on a
    // 640 x 480 screen.
    EXPECT_EQ(320 - 253, pt.x);
    EXPECT_EQ(240 - 127, pt.y);
    // Back from the corner: 67 + 253 = 320 across, and 113 + 127 - 80 = 160 down, 80 pixels above
    // the dialog's middle.
    POINT cur = ReplaySaveDlgCursor(pt);
    EXPECT_EQ(320, cur.x);
    EXPECT_EQ(240 - 80, cur.y);
}

TEST_F(PlayerDialogs, ReplaySaveOffersBothNamesOfTheCurrentPlay)
{
    // Starts as "old" so the last check shows the answer replaced it.
    std::string strResult = "old";
    // With both these arguments 0 the texts are Japanese and about the current play; the English
    // test sets both to 1.
    cReplaySaveDlg dlg(m_pFrame, &m_Manager, 10, 10, 0, 0, g_Stage.m_strFile, &strResult);
    std::string strCaption, strLabel, strCleared, strNotCleared, strCancel;
    // The texts are read before the click, since the click ends the dialog and its window goes
    // away.
    INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
        char sz[256] = "";
        GetWindowTextA(h, sz, sizeof(sz));
        strCaption = sz;
        strLabel = DlgItemText(h, IDC_REPLAYSAVE_LABEL);
        strCleared = DlgItemText(h, IDC_REPLAYSAVE_CLEARED);
        strNotCleared = DlgItemText(h, IDC_REPLAYSAVE_NOTCLEARED);
        strCancel = DlgItemText(h, IDC_REPLAYSAVE_CANCEL);
        Click(h, IDC_REPLAYSAVE_CLEARED);
    });
    EXPECT_EQ(IDOK, n);
    EXPECT_EQ("今回のプレイを保存", strCaption);
    EXPECT_EQ("今回のプレイを保存しますか？", strLabel);
    EXPECT_EQ("キャンセル", strCancel);
    ASSERT_FALSE(dlg.m_strCleared.empty());
    // The offered name is a full path into the replay folder of the temporary project.
    EXPECT_EQ(m_Dir / "user_data\\rplk\\", dlg.m_strCleared.substr(0, dlg.m_strCleared.rfind('\\') + 1));
    EXPECT_NE(std::string::npos, dlg.m_strCleared.find("_stage01_CLEAR_.rplk_980"));
    // The two names share everything before "_stage01"; only the cleared one carries "_CLEAR_".
    EXPECT_NE(std::string::npos, dlg.m_strNotCleared.find("_stage01.rplk_980"));
    EXPECT_EQ("ステージクリアしたリプレイデータとして保存\nファイル名： " + NameOnly(dlg.m_strCleared), strCleared);
    EXPECT_EQ("ステージクリアしていないリプレイデータとして保存\nファイル名： " + NameOnly(dlg.m_strNotCleared),
              strNotCleared);
    // The cleared button hands back the cleared full path as the result.
    EXPECT_EQ(dlg.m_strCleared, strResult);
}

TEST_F(PlayerDialogs, ReplaySaveOfThePreviousPlayInEnglish)
{
    std::string strResult;
    cReplaySaveDlg dlg(m_pFrame, &m_Manager, 10, 10, 1, 1, g_Stage.m_strFile, &strResult);
    std::string strCaption, strLabel, strCleared, strCancel;
    INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
        char sz[256] = "";
        GetWindowTextA(h, sz, sizeof(sz));
        strCaption = sz;
        strLabel = DlgItemText(h, IDC_REPLAYSAVE_LABEL);
        strCleared = DlgItemText(h, IDC_REPLAYSAVE_CLEARED);
        strCancel = DlgItemText(h, IDC_REPLAYSAVE_CANCEL);
        Click(h, IDC_REPLAYSAVE_NOTCLEARED);
    });
    EXPECT_EQ(IDOK, n);
    EXPECT_EQ("Save the Previous Play", strCaption);
    EXPECT_EQ("Save the previous play?", strLabel);
    EXPECT_EQ("Save as cleared replay (passed replay)\nFile name: " + NameOnly(dlg.m_strCleared), strCleared);
    EXPECT_EQ("Cancel", strCancel);
    // The other button hands back the other name, though the texts were in English.
    EXPECT_EQ(dlg.m_strNotCleared, strResult);
}

TEST_F(PlayerDialogs, ReplaySaveCancelAndCloseChooseNothing)
{
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose);
        std::string strResult = "old";
        cReplaySaveDlg dlg(m_pFrame, &m_Manager, 10, 10, 0, 0, g_Stage.m_strFile, &strResult);
        INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
            if (bClose) PostMessageA(h, WM_CLOSE, 0, 0);
            else Click(h, IDC_REPLAYSAVE_CANCEL);
        });
        // Cancel and closing both end with 0 and empty the result, so a caller sees no choice
        // rather than the old value.
        EXPECT_EQ(0, n);
        EXPECT_EQ("", strResult);
    }
}

TEST(FileSelectSpecs, TitlesFoldersAndFilters)
{
    struct {
        int nMode;
        int bEnglish;
        const char* pszTitle;
        const char* pszFolder;
        std::string strFilter;
        const char* pszExt;
        bool bSave;
    } cases[] = {
        {0, 0, "ステージファイルの読み込み", "data\\stgk\\", Filter("StageFile ( *.stgk_* )", "*.stgk_*"),
         "stgk_*", false},
        {0, 1, "load stage file", "data\\stgk\\", Filter("StageFile ( *.stgk_* )", "*.stgk_*"), "stgk_*",
         false},
        {1, 0, "リプレイファイルの読み込み", "user_data\\rplk\\",
         Filter("ReplayFile ( *.rplk_* )", "*.rplk_*"), "rplk_*", false},
        {2, 1, "save replay file", "user_data\\rplk\\",
         Filter("ReplayFile ( *.rplk_980 )", "*.rplk_980"), "rplk_980", true},
    };
    // Each failure is tagged with its mode so the row can be told apart; only mode 2 saves and
    // names the exact version instead of a wildcard.
    for (auto& c : cases) {
        const sFileSelectSpec s = FileSelectSpec(c.nMode, c.bEnglish);
        EXPECT_EQ(c.pszTitle, s.strTitle) << c.nMode;
        EXPECT_EQ(c.pszFolder, s.strFolder) << c.nMode;
        EXPECT_EQ(c.strFilter, s.strFilter) << c.nMode;
        EXPECT_EQ(c.pszExt, s.strDefExt) << c.nMode;
        EXPECT_EQ(c.bSave, s.bSave) << c.nMode;
    }
}

TEST_F(PlayerDialogs, FileSelectionInItsThreeModes)
{
    // Each open mode then has a file to offer in its folder.
    ASSERT_TRUE(WriteFileBytes("user_data\\rplk\\a.rplk_980", {1}));
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\s.stgk_980", {1}));
    {
        // Mode 1: the chosen replay as a full path.
        std::string strResult;
        cFileSelectDlg dlg(m_pFrame, &m_Manager, &strResult, FILESELECT_OPEN_REPLAY, 0);
        // Made before DoModal: it waits on another thread for the dialog with this title and
        // answers with the given name and button. Join reports whether it found it.
        cDialogAnswerer ans("リプレイファイルの読み込み", "a.rplk_980", IDOK);
        // DoModal gives 1 for OK and 0 for cancel.
        EXPECT_EQ(1, dlg.DoModal(0));
        EXPECT_TRUE(ans.Join());
        EXPECT_EQ(m_Dir / "user_data\\rplk\\a.rplk_980", strResult);
    }
    {
        // Mode 0 cancelled: nothing chosen, the string emptied.
        std::string strResult = "old";
        cFileSelectDlg dlg(m_pFrame, &m_Manager, &strResult, FILESELECT_OPEN_STAGE, 1);
        cDialogAnswerer ans("load stage file", "", IDCANCEL);
        EXPECT_EQ(0, dlg.DoModal(0));
        EXPECT_TRUE(ans.Join());
        EXPECT_EQ("", strResult);
    }
    {
        // Mode 2 proposes the caller's name and hands back where to save.
        std::string strResult = "2024_0105_130709_stage01.rplk_980";
        cFileSelectDlg dlg(m_pFrame, &m_Manager, &strResult, FILESELECT_SAVE_REPLAY, 0);
        // No name is given, so the proposed one stands, and the result is that name joined to the
        // replay folder.
        cDialogAnswerer ans("リプレイファイルの保存", "", IDOK);
        EXPECT_EQ(1, dlg.DoModal(0));
        EXPECT_TRUE(ans.Join());
        EXPECT_EQ(m_Dir / "user_data\\rplk\\2024_0105_130709_stage01.rplk_980", strResult);
    }
    {
        // Mode 2 cancelled keeps the proposed name.
        std::string strResult = "p.rplk_980";
        cFileSelectDlg dlg(m_pFrame, &m_Manager, &strResult, FILESELECT_SAVE_REPLAY, 1);
        cDialogAnswerer ans("save replay file", "", IDCANCEL);
        EXPECT_EQ(0, dlg.DoModal(0));
        EXPECT_TRUE(ans.Join());
        // Cancelling a save leaves the caller's proposed name as it was, unlike the open modes,
        // which empty it.
        EXPECT_EQ("p.rplk_980", strResult);
    }
}
