// The main window's messages in this process: Escape, the quit question through the box sink,
// Window.dat, the zoom entries, the refused screen-saver command, the notifications and the
// file requests of the game thread.
#include "common/log/Log.h"
#include "common/util/ProjectPaths.h"
#include "common/log/MessageBox.h"
#include "game/graphics/DDLib.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/MainWnd.h"
#include "game/shell/Startup.h"
#include "game/shell/SceneManager.h"
#include "model/stage/OpenStage.h"
#include "model/system/SystemIni.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <thread>

namespace {

std::vector<std::pair<ULONG_PTR, int>> s_vNotes;

LRESULT CALLBACK EditorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COPYDATA) {
        const COPYDATASTRUCT* p = (const COPYDATASTRUCT*)lParam;
        s_vNotes.push_back({p->dwData, p->cbData == 4 ? *(const int*)p->lpData : -1});
        return 1;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Pumps until the window is gone (or the time is up); true when WM_QUIT came.
bool PumpUntilQuit(HWND hWnd, int nMs)
{
    bool bQuit = false;
    for (int i = 0; i < nMs / 5; i++) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) bQuit = true;
            DispatchMessageA(&msg);
        }
        if (bQuit && !IsWindow(hWnd)) break;
        Sleep(5);
    }
    return bQuit;
}

std::atomic<int> s_nAnswer{-1};
std::atomic<int>* s_pRequest = &g_bRequestOpenPlayFile;
unsigned __stdcall AskForAFile(void*)
{
    cFrameThreadScope running;
    s_nAnswer = RequestFileDialog(*s_pRequest) ? 1 : 0;
    return 0;
}

class MainWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        cGameWnd::Register(GetModuleHandleA(nullptr));
        m_hWnd = g_GameWnd.Create(GetModuleHandleA(nullptr));
        ASSERT_TRUE(m_hWnd != nullptr);
        g_hMainWnd = m_hWnd;
        g_bWindowed = 1;
        g_bGameStarted = 1;
        g_bEditorStarted = 0;
        g_bPlayFile = 0;
        g_bClosing = 0;
        g_IniSettings.WindowMode = 1;
        g_IniSettings.English = 0;
        g_SceneManager.m_nCurrent = SCENE_TITLE;
        CreateDirectoryA("user_data", nullptr);
        DeleteFileA(g_PathNames[PATH_USER_WINDOW]);
    }
    void TearDown() override
    {
        if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
        PumpUntilQuit(m_hWnd, 50);
        g_bGameStarted = 0;
        g_bClosing = 0;
        g_SceneManager.m_nCurrent = SCENE_TITLE;
        ResetGlobalsForTest();
    }
    HWND m_hWnd = nullptr;
};

}  // namespace

TEST_F(MainWndTest, APopupOf640x480CentredOnTheDesktop)
{
    RECT rcClient, rcWnd, rcDesk;
    GetClientRect(m_hWnd, &rcClient);
    GetWindowRect(m_hWnd, &rcWnd);
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    EXPECT_EQ(640, rcClient.right);
    EXPECT_EQ(480, rcClient.bottom);
    EXPECT_EQ((rcDesk.right - (rcWnd.right - rcWnd.left)) / 2, rcWnd.left);
    EXPECT_EQ((rcDesk.bottom - (rcWnd.bottom - rcWnd.top)) / 2, rcWnd.top);
    char szClass[32] = "";
    GetClassNameA(m_hWnd, szClass, sizeof(szClass));
    EXPECT_STREQ("Korvane", szClass);
}

TEST_F(MainWndTest, EscapeOnTheTitleClosesWithoutAQuestionAndKeepsThePlace)
{
    cBoxCapture boxes(IDNO);
    SetWindowPos(m_hWnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(PumpUntilQuit(m_hWnd, 2000));
    EXPECT_FALSE(IsWindow(m_hWnd));
    EXPECT_TRUE(boxes.Boxes().empty());
    cBytes golden;
    golden.I32(980).I32(5).I32(40).I32(30).I32(640).I32(480).I32(0).I32(0);
    EXPECT_EQ(golden.Get(), ReadFileBytes(g_PathNames[PATH_USER_WINDOW]));
}

TEST_F(MainWndTest, QuitQuestionAwayFromTheTitle)
{
    g_SceneManager.m_nCurrent = SCENE_MAP;
    {
        cBoxCapture boxes(IDNO);
        SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("終了しますか？\n", boxes.Boxes()[0].strText);
        EXPECT_EQ("終了確認", boxes.Boxes()[0].strCaption);
        EXPECT_TRUE(IsWindow(m_hWnd));  // No: the game goes on
        EXPECT_FALSE(FileExistsT(g_PathNames[PATH_USER_WINDOW]));
    }
    {
        g_IniSettings.English = 1;
        cBoxCapture boxes(IDYES);
        SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Would you like to quit?\n", boxes.Boxes()[0].strText);
        EXPECT_EQ("End confirmation", boxes.Boxes()[0].strCaption);
        EXPECT_TRUE(PumpUntilQuit(m_hWnd, 2000));
        EXPECT_FALSE(IsWindow(m_hWnd));
        EXPECT_TRUE(FileExistsT(g_PathNames[PATH_USER_WINDOW]));
    }
}

TEST_F(MainWndTest, NoWindowPlaceAfterAFatalErrorOrInFullScreen)
{
    g_SceneManager.m_nCurrent = SCENE_STAGE;
    g_bFatal = 1;  // no question and nothing saved
    cBoxCapture boxes(IDNO);
    SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntilQuit(m_hWnd, 2000));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(FileExistsT(g_PathNames[PATH_USER_WINDOW]));
}

TEST_F(MainWndTest, TestPlayEndNotifiesTheEditor)
{
    RegisterTestClass("Korvane_Editor", EditorProc);
    HWND hEditor = CreateWindowA("Korvane_Editor", "コルヴァン", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
    s_vNotes.clear();
    g_bEditorStarted = 1;
    g_SceneManager.m_nCurrent = SCENE_STAGE;  // a test play never asks
    cBoxCapture boxes(IDNO);
    SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntilQuit(m_hWnd, 2000));
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(1u, s_vNotes.size());
    EXPECT_EQ(0u, s_vNotes[0].first);
    EXPECT_EQ(1, s_vNotes[0].second);
    // A window of another title is not the editor.
    s_vNotes.clear();
    SetWindowTextA(hEditor, "other");
    NotifyEditor(nullptr, 1, 1);
    EXPECT_TRUE(s_vNotes.empty());
    DestroyWindow(hEditor);
    g_bEditorStarted = 0;
}

TEST_F(MainWndTest, SystemCommands)
{
    // Screen saver and monitor power are refused while the game runs.
    EXPECT_EQ(0, SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_SCREENSAVE, 0));
    EXPECT_EQ(0, SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_MONITORPOWER | 3, 2));
    // Zoom id 1 sets the 640 x 480 client area again after a resize.
    g_GameWnd.SetClientSize(800, 600);
    SendMessageA(m_hWnd, WM_SYSCOMMAND, 1, 0);
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    EXPECT_EQ(640, rc.right);
    EXPECT_EQ(480, rc.bottom);
    EXPECT_EQ(1, g_GameWnd.GetZoom());
    // The application's active flag follows WM_ACTIVATEAPP.
    SendMessageA(m_hWnd, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(0, (int)g_bActive);
    SendMessageA(m_hWnd, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(1, (int)g_bActive);
}

TEST_F(MainWndTest, AFileRequestOfTheGameThreadIsAnswered)
{
    // The request flag becomes a message in the main loop's idle step, whose handler runs the
    // file dialog (answered here from a helper thread) and opens the chosen file. A cancel, or
    // a stage or replay that cannot be read, answers 0: the file's message is shown, nothing is
    // closed, and the loaded stage keeps its name.
    cTempDir dir;
    cChangeDir cd(dir.Path());
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\stgk", nullptr);
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\rplk", nullptr);
    const std::vector<unsigned char> vDamaged = {0xD4, 0x03, 0, 0, 5, 0, 0, 0, 1};
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\Broken.stgk_980", vDamaged));
    ASSERT_TRUE(WriteFileBytes("user_data\\rplk\\Broken.rplk_980", vDamaged));
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    struct {
        std::atomic<int>* pRequest;
        const char* pszTitle;
        const char* pszName;  // null: Cancel
        size_t nBoxes;
    } cases[] = {
        {&g_bRequestOpenPlayFile, "ステージファイルの読み込み", nullptr, 0},
        {&g_bRequestOpenPlayFile, "ステージファイルの読み込み", "Broken.stgk_980", 1},
        {&g_bRequestOpenReplay, "リプレイファイルの読み込み", "Broken.rplk_980", 1},
    };
    for (const auto& c : cases) {
        cBoxCapture boxes;
        s_pRequest = c.pRequest;
        s_nAnswer = -1;
        cDialogAnswerer answerer(c.pszTitle, c.pszName ? c.pszName : "", c.pszName ? IDOK : IDCANCEL);
        cThread th;
        ASSERT_TRUE(th.Start(AskForAFile, nullptr));
        for (int i = 0; i < 60000 && s_nAnswer.load() == -1; i++) {
            IdleStep();
            PumpMessages(1);
        }
        th.WaitEnd();
        EXPECT_TRUE(answerer.Join()) << c.pszTitle;
        EXPECT_EQ(0, s_nAnswer.load()) << (c.pszName ? c.pszName : "");
        EXPECT_EQ(0, (int)*c.pRequest);
        EXPECT_EQ(1, (int)g_bRequestDone);
        EXPECT_EQ(c.nBoxes, boxes.Boxes().size()) << (c.pszName ? c.pszName : "");
        EXPECT_FALSE(g_bFatal);
        EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    }
    s_pRequest = &g_bRequestOpenPlayFile;
    g_Stage.m_strFile.clear();
}

namespace {
// The question's box of this process, visible; null when there is none.
HWND QuitBox() { return FindWindowA("#32770", "終了確認"); }

// Whether hAbove is in front of hBelow in the z-order of the top-level windows.
bool InFrontOf(HWND hAbove, HWND hBelow)
{
    for (HWND h = GetWindow(hAbove, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h == hBelow) return true;
    return false;
}
}  // namespace

// Escape away from the title in Direct3D with the window enlarged to twice the picture: the
// question comes up with the frames parked, stays in front of the game window and keeps the
// focus for as long as the player takes (2 s here), and No lets the game run on, active.
TEST_F(MainWndTest, TheQuitQuestionStaysOverTheEnlargedDirect3DWindowUntilAnswered)
{
    // The system's boxes, as the player shows them.
    MessageBoxSink pfnOldSink = SetMessageBoxSink(FrameSafeMessageBox);
    ShowWindow(m_hWnd, SW_SHOW);
    SetForegroundWindow(m_hWnd);
    DDSURFACEDATA pictures[2];
    DDSURFACEDEF defs[2] = {};
    ASSERT_TRUE(DDInit(TRUE, m_hWnd, 640, 480, 32, FALSE, 1, 1, 60, FALSE, pictures, defs, 2));
    g_GameWnd.SetZoom(2);
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    EXPECT_EQ(1280, rc.right);
    EXPECT_EQ(960, rc.bottom);
    g_SceneManager.m_nCurrent = SCENE_MAP;

    // The game thread: a frame drawn and presented through the device at every pass.
    std::atomic<int> nFrames{0}, bStop{0};
    std::thread game([&] {
        cFrameThreadScope running;
        while (!bStop.load()) {
            ParkPoint();
            DDFillSurfaceColor(&sdBackBuffer, 0xFF000000u | (DWORD)(nFrames.load() * 40 % 256));
            DDFlip(60, FALSE, nullptr);
            nFrames++;
        }
    });
    for (int i = 0; i < 5000 && nFrames.load() < 3; i++) Sleep(1);
    ASSERT_GE(nFrames.load(), 3);

    // The player looks at the question for 2 s before answering No.
    struct {
        std::atomic<int> bShown{0}, bStayed{0}, bFront{0}, bTopmost{0}, bFocus{0}, nFramesMeanwhile{-1};
    } seen;
    std::thread player([&] {
        HWND hBox = nullptr;
        for (int i = 0; i < 3000 && !hBox; i++) {
            hBox = QuitBox();
            if (!hBox || !IsWindowVisible(hBox)) {
                hBox = nullptr;
                Sleep(10);
            }
        }
        if (!hBox) return;
        seen.bShown = 1;
        const int nFramesAtBox = nFrames.load();
        Sleep(2000);  // the time the player takes: what is shown is that nothing changes in it
        seen.bStayed = IsWindow(hBox) && IsWindowVisible(hBox);
        seen.bFront = InFrontOf(hBox, m_hWnd);
        seen.bTopmost = (GetWindowLongPtrA(hBox, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        seen.bFocus = GetForegroundWindow() == hBox;
        seen.nFramesMeanwhile = nFrames.load() - nFramesAtBox;
        PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), (LPARAM)GetDlgItem(hBox, IDNO));
    });
    PostMessageA(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    // The player's message loop until the question is answered and gone.
    for (int i = 0; i < 30000; i++) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (seen.nFramesMeanwhile.load() >= 0 && !QuitBox()) break;
        Sleep(1);
    }
    player.join();
    EXPECT_EQ(1, seen.bShown.load());
    EXPECT_EQ(1, seen.bStayed.load()) << "the question went away unanswered";
    EXPECT_EQ(1, seen.bFront.load()) << "the question is behind the game window";
    EXPECT_EQ(1, seen.bTopmost.load()) << "the question may go behind a window put above the game";
    EXPECT_EQ(1, seen.bFocus.load()) << "the question lost the focus";
    EXPECT_EQ(0, seen.nFramesMeanwhile.load()) << "frames ran while the question was up";
    // No: the window stays, the game has the focus and its frames run again.
    EXPECT_TRUE(IsWindow(m_hWnd));
    EXPECT_EQ(nullptr, QuitBox());
    EXPECT_EQ(m_hWnd, GetForegroundWindow());
    const int nAfter = nFrames.load();
    for (int i = 0; i < 5000 && nFrames.load() < nAfter + 3; i++) Sleep(1);
    EXPECT_GE(nFrames.load(), nAfter + 3);
    bStop = 1;
    game.join();
    DDEnd();
    SetMessageBoxSink(pfnOldSink);
}
