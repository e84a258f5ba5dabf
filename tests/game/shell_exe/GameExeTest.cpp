// Korvane_Game.exe under Wine: started as the editor starts it, it tells the editor, makes its
// folders and report, opens its window and ends cleanly on Escape; a second start asks first;
// a start that fails tells the editor so; the start dialog asks when System.ini says so.
#include "PlayerProcess.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

// Bounds for a hang, not times: a busy machine takes a minute and more to start the player and
// to close it.
const DWORD START_MS = 120000;
const DWORD END_MS = 120000;

const char* const FOLDERS[22] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rplk",
    "data", "data\\database", "data\\stgk", "data\\stgk\\old_ver", "data\\work", "data\\pltk",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
    "bmp\\plt", "bmp\\hbt", "wave", "bgm",
};

bool IsFolder(const std::string& s)
{
    DWORD dw = GetFileAttributesA(s.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY);
}

class GameExeTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MakeProject(m_dir.Path())); }
    cTempDir m_dir;
};

}  // namespace

TEST_F(GameExeTest, TestPlayStartAndEndAsTheEditorSeesThem)
{
    // The folders the player makes itself are not there before.
    RemoveDirectoryA((m_dir / "bgm").c_str());
    cEditorWindow editor;
    ASSERT_TRUE(editor.Wnd() != nullptr);
    cPlayerProcess player;
    ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOW));
    HWND hGame = player.WaitMainWindow(START_MS);
    ASSERT_TRUE(hGame != nullptr);
    Pump(200);

    // The start notification: dwData 1 with the value 1, from the player's window.
    ASSERT_GE(editor.Notifications().size(), 1u);
    EXPECT_EQ(1u, editor.Notifications()[0].dwData);
    EXPECT_EQ(1, editor.Notifications()[0].nValue);
    EXPECT_EQ(hGame, editor.Notifications()[0].hFrom);

    for (const char* pszFolder : FOLDERS) EXPECT_TRUE(IsFolder(m_dir / pszFolder)) << pszFolder;
    std::string strReport = ReadFileText(m_dir / "Report_Game.txt");
    EXPECT_EQ(0u, strReport.find("App : ver 980")) << strReport.substr(0, 80);

    // A popup of 640 x 480 client pixels, centred on the desktop, titled with the game title.
    RECT rcClient, rcWnd, rcDesk;
    GetClientRect(hGame, &rcClient);
    GetWindowRect(hGame, &rcWnd);
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    EXPECT_EQ(640, rcClient.right - rcClient.left);
    EXPECT_EQ(480, rcClient.bottom - rcClient.top);
    LONG_PTR nStyle = GetWindowLongPtrA(hGame, GWL_STYLE);
    EXPECT_TRUE(nStyle & WS_POPUP);
    EXPECT_FALSE(nStyle & WS_CHILD);
    EXPECT_NEAR((rcDesk.right - (rcWnd.right - rcWnd.left)) / 2, rcWnd.left, 1);
    EXPECT_NEAR((rcDesk.bottom - (rcWnd.bottom - rcWnd.top)) / 2, rcWnd.top, 1);
    // Escape on the title closes without a question.
    editor.Clear();
    PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(player.WaitExit(END_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
    ASSERT_EQ(1u, editor.Notifications().size());
    EXPECT_EQ(0u, editor.Notifications()[0].dwData);
    EXPECT_EQ(1, editor.Notifications()[0].nValue);

    // The display part of the report (Direct3D in a window, as System.ini says), with every
    // adapter's block and its table of the formats it supports.
    strReport = ReadFileText(m_dir / "Report_Game.txt");
    // The report is a text file: its lines end with CR LF.
    EXPECT_NE(std::string::npos, strReport.find("Mode : Window\r\n")) << strReport;
    EXPECT_NE(std::string::npos, strReport.find("---デバイス0\r\nDescription : ")) << strReport;
    EXPECT_NE(std::string::npos, strReport.find("TextureMaxSize : (")) << strReport;
    for (const char* pszEntry : {"AU-SU", "AU-TE", "RE-SU", "WR-TE"})
        EXPECT_NE(std::string::npos, strReport.find(pszEntry)) << pszEntry;

    // The window's place and size for the next start.
    std::vector<unsigned char> v = ReadFileBytes(m_dir / "user_data\\Window.dat");
    ASSERT_EQ(32u, v.size());
    auto I32 = [&](size_t n) { return (int)(v[n] | v[n + 1] << 8 | v[n + 2] << 16 | (unsigned)v[n + 3] << 24); };
    EXPECT_EQ(980, I32(0));
    EXPECT_EQ(5, I32(4));
    EXPECT_EQ(rcWnd.left, I32(8));
    EXPECT_EQ(rcWnd.top, I32(12));
    EXPECT_EQ(640, I32(16));
    EXPECT_EQ(480, I32(20));
    EXPECT_EQ(0, I32(24));
    EXPECT_EQ(0, I32(28));
}

TEST_F(GameExeTest, ASecondStartAsksAndEndsTheOlderGameGently)
{
    cPlayerProcess first;
    ASSERT_TRUE(first.Start(m_dir.Path(), SW_SHOWNORMAL));
    ASSERT_TRUE(first.WaitMainWindow(START_MS) != nullptr);

    // No: the new start ends at once, the running game stays.
    {
        cPlayerProcess second;
        ASSERT_TRUE(second.Start(m_dir.Path(), SW_SHOWNORMAL));
        HWND hBox = second.WaitDialog("二重起動", START_MS);
        ASSERT_TRUE(hBox != nullptr);
        EXPECT_NE(std::string::npos, DialogText(hBox).find("既に起動しています。"));
        PressButton(hBox, IDNO);
        DWORD dwCode = 99;
        ASSERT_TRUE(second.WaitExit(END_MS, &dwCode));
        EXPECT_EQ(0u, dwCode);
    }
    DWORD dwCode = 99;
    EXPECT_FALSE(first.WaitExit(100, &dwCode));

    // Yes: the running game is asked to close, ends by itself with 0, and the new one runs.
    cPlayerProcess third;
    ASSERT_TRUE(third.Start(m_dir.Path(), SW_SHOWNORMAL));
    HWND hBox = third.WaitDialog("二重起動", START_MS);
    ASSERT_TRUE(hBox != nullptr);
    PressButton(hBox, IDYES);
    ASSERT_TRUE(first.WaitExit(END_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
    HWND hGame = third.WaitMainWindow(START_MS);
    ASSERT_TRUE(hGame != nullptr);
    PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(third.WaitExit(END_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
}

TEST_F(GameExeTest, AFailedStartTellsTheEditor)
{
    // A colour depth that the desktop does not have, in a window: the box, then status 0.
    ASSERT_TRUE(SetIniValue(m_dir.Path(), "Bpp", "8"));
    cEditorWindow editor;
    cPlayerProcess player;
    ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOW));
    HWND hBox = player.WaitDialog("エラー", START_MS);
    ASSERT_TRUE(hBox != nullptr);
    EXPECT_NE(std::string::npos, DialogText(hBox).find("画面モードが不正です！"));
    PressButton(hBox, IDOK);
    DWORD dwCode = 99;
    ASSERT_TRUE(player.WaitExit(END_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
    ASSERT_EQ(2u, editor.Notifications().size());
    EXPECT_EQ(1u, editor.Notifications()[0].dwData);
    EXPECT_EQ(0u, editor.Notifications()[1].dwData);
    EXPECT_EQ(0, editor.Notifications()[1].nValue);
}

TEST_F(GameExeTest, AMissingPalettePictureEndsTheStart)
{
    ASSERT_TRUE(DeleteFileA((m_dir / "bmp\\plt\\Palette.bmp").c_str()));
    cEditorWindow editor;
    cPlayerProcess player;
    ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOW));
    DWORD dwCode = 99;
    ASSERT_TRUE(player.WaitExit(START_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
    ASSERT_EQ(2u, editor.Notifications().size());
    EXPECT_EQ(1u, editor.Notifications()[0].dwData);
    EXPECT_EQ(0u, editor.Notifications()[1].dwData);
    EXPECT_EQ(0, editor.Notifications()[1].nValue);
    EXPECT_NE(std::string::npos, ReadFileText(m_dir / "Report_Game.txt").find("Palette.bmp"));
}

TEST_F(GameExeTest, TheStartDialogAsksWhenSystemIniLeavesTheChoice)
{
    ASSERT_TRUE(SetIniValue(m_dir.Path(), "Direct3D", "2"));
    cPlayerProcess player;
    ASSERT_TRUE(player.Start(m_dir.Path(), SW_SHOWNORMAL));
    HWND hDlg = player.WaitDialog("*", START_MS);
    ASSERT_TRUE(hDlg != nullptr);
    ASSERT_TRUE(GetDlgItem(hDlg, 1002) != nullptr);  // the Direct3D choice, checked by default
    EXPECT_EQ(BST_CHECKED, (int)SendDlgItemMessageA(hDlg, 1002, BM_GETCHECK, 0, 0));
    EXPECT_FALSE(FileExistsT(m_dir / "user_data\\Boot.dat"));
    PressButton(hDlg, 1000);  // Start
    HWND hGame = player.WaitMainWindow(START_MS);
    ASSERT_TRUE(hGame != nullptr);
    std::vector<unsigned char> v = ReadFileBytes(m_dir / "user_data\\Boot.dat");
    cBytes golden;
    golden.I32(980).I32(2).I32(1).I32(0).I32(0);
    EXPECT_EQ(golden.Get(), v);
    PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD dwCode = 99;
    ASSERT_TRUE(player.WaitExit(END_MS, &dwCode));
    EXPECT_EQ(0u, dwCode);
}
