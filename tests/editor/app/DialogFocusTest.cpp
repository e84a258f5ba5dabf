// The stage editor has the keyboard again when a file dialog or a message box it opened closes:
// each dialog is opened through its menu command, shown by the system and answered as a user
// answers it, and then the real F5 key, through the keyboard hook as a user presses it, starts
// the test play.
#include "tests/editor/app/EditorAppFixture.h"
#include "editor/app/EditSession.h"
#include "editor/app/MainFrame.h"
#include "editor/app/TestPlay.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"

namespace {
int s_nLaunches = 0;

// The player's process is an event that never ends; the test play is ended by the player's notice.
BOOL CountLaunch(SHELLEXECUTEINFOA* p)
{
    s_nLaunches++;
    p->hProcess = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    return TRUE;
}

std::string WindowName(HWND hWnd)
{
    if (!hWnd) return "none";
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    return std::string(szClass) + " \"" + cEditorHarness::Caption(hWnd) + "\"";
}

struct sDialogCase {
    const char* pszWhat;
    WORD nCmd;
    const char* pszTitle;  // the dialog's or the box's
    const char* pszName;   // typed into the file name box ("" none)
    int nButton;
};

class DialogFocusTest : public EditorAppTest {
protected:
    void SetUp() override
    {
        EditorAppTest::SetUp();
        s_nLaunches = 0;
        m_pfnOld = SetTestPlayLauncher(CountLaunch);
    }
    void TearDown() override
    {
        EditorAppTest::TearDown();
        SetTestPlayLauncher(m_pfnOld);
    }
    TestPlayLauncher m_pfnOld = nullptr;
};
} // namespace

TEST_F(DialogFocusTest, AfterItsFileDialogsAndBoxesTheStageEditorTakesF5)
{
    StartOnStage("data\\stgk\\Sample.stgk_980");
    ASSERT_TRUE(WriteFileBytes("player.exe", {'M', 'Z'}));
    g_PrjOption.m_nAutoFindGame = 0;
    g_PrjOption.m_strGamePath = "player.exe";
    DWORD dwClock = 10000;
    Ed().SetClock(dwClock);
    const sDialogCase aCases[] = {
        {"save as new", ID_FILE_SAVE_NEW, "保存先のファイルの選択", "Saved", IDOK},
        {"save as new, cancelled", ID_FILE_SAVE_NEW, "保存先のファイルの選択", "", IDCANCEL},
        {"open, cancelled", ID_FILE_OPEN, "読み込むファイルの選択", "", IDCANCEL},
        {"open", ID_FILE_OPEN, "読み込むファイルの選択", "Sample.stgk_980", IDOK},
        {"stage palette export", ID_SAVE_STAGE_PALETTE, "保存先のファイルの選択", "Exported", IDOK},
        {"stage palette import, cancelled", ID_LOAD_STAGE_PALETTE, "読み込むファイルの選択", "", IDCANCEL},
        {"stage palette import", ID_LOAD_STAGE_PALETTE, "読み込むファイルの選択", "Exported.pltk", IDOK},
        {"clear all, declined", ID_CLEAR_ALL, "データクリアの確認", "", IDNO},
    };
    for (const sDialogCase& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        // Nothing to ask before a stage is opened: no change is left unsaved.
        g_EditSession.m_bStageModified = 0;
        g_EditSession.m_bCommonModified = 0;
        HWND hStage = Ed().StageEditor();
        SetForegroundWindow(hStage);
        Ed().Pump(50);
        ASSERT_EQ(hStage, GetActiveWindow());
        {
            cDialogAnswerer answer(c.pszTitle, c.pszName, c.nButton);
            Ed().UseSystemDialogs(true, true);
            Ed().Command(hStage, c.nCmd);
            Ed().UseSystemDialogs(false, false);
            ASSERT_TRUE(answer.Join()) << "the dialog \"" << c.pszTitle << "\" was shown and answered";
        }
        Ed().Pump(100);
        // An opened stage or an imported palette gets a stage editor window made anew.
        hStage = Ed().StageEditor();
        ASSERT_TRUE(hStage);
        EXPECT_EQ(WindowName(hStage), WindowName(GetActiveWindow()));
        EXPECT_EQ(WindowName(hStage), WindowName(GetForegroundWindow()));
        const HWND hFocus = GetFocus();
        EXPECT_TRUE(hFocus == hStage || IsChild(hStage, hFocus)) << "the focus is on " << WindowName(hFocus);

        const int nBefore = s_nLaunches;
        Ed().RealKey(VK_F5);
        EXPECT_EQ(nBefore + 1, s_nLaunches) << "F5 started the test play";
        // The player ends, and the next launch is past the double-launch guard.
        SendPlayerNotice(Ed().Frame(), COPYDATA_PLAYER_ENDED, 1);
        dwClock += 5000;
        Ed().SetClock(dwClock);
    }
    EXPECT_TRUE(FileExistsT("data\\stgk\\Saved.stgk_980"));
    EXPECT_TRUE(FileExistsT("data\\pltk\\Exported.pltk"));
}
