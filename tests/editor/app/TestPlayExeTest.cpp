// The real player under Wine, started by the editor's F5 and F7: the launch as the shell gets
// it, the player's notices, the stage on its screen, its end giving the undo history back, a
// second play, a player killed in the middle, and the whole game from its title.
#include "tests/editor/app/EditorAppFixture.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/MainFrame.h"
#include "editor/app/TestPlay.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"
#include <set>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

struct sShellCall {
    std::string strParams;
    int nShow;
};
std::vector<sShellCall> s_vCalls;

// The shell's own launch, recorded on the way.
BOOL RecordingLaunch(SHELLEXECUTEINFOA* p)
{
    s_vCalls.push_back(sShellCall{p->lpParameters ? p->lpParameters : "", p->nShow});
    return ShellExecuteExA(p);
}

class TestPlayExeTest : public EditorAppTest {
protected:
    void SetUp() override
    {
        EditorAppTest::SetUp();
        s_vCalls.clear();
        m_pfnOld = SetTestPlayLauncher(RecordingLaunch);
    }
    void TearDown() override
    {
        // A player left behind by a failed check goes with the test.
        for (HWND h = FindWindowA("Korvane", nullptr); h; h = FindWindowA("Korvane", nullptr)) {
            DWORD nPid = 0;
            GetWindowThreadProcessId(h, &nPid);
            HANDLE hProc = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nPid);
            if (!hProc) break;
            TerminateProcess(hProc, 9);
            WaitForSingleObject(hProc, 5000);
            CloseHandle(hProc);
        }
        EditorAppTest::TearDown();
        SetTestPlayLauncher(m_pfnOld);
    }
    // Pumps the editor until the condition holds, at most nMs.
    template <class F>
    bool PumpUntil(F fnDone, int nMs = 30000)
    {
        const DWORD dwEnd = GetTickCount() + (DWORD)nMs;
        while (!fnDone()) {
            if ((int)(GetTickCount() - dwEnd) >= 0) return false;
            Ed().Pump(50);
        }
        return true;
    }
    HWND WaitPlayer()
    {
        HWND h = nullptr;
        PumpUntil([&] {
            h = FindWindowA("Korvane", nullptr);
            return h && IsWindowVisible(h) && !Ed().CopyDataSeen().empty();
        });
        return h;
    }
    // The player's window as the screen shows it, kept beside the build; the number of
    // colours in it.
    static size_t Shot(HWND hWnd, const char* pszName)
    {
        RECT rc;
        GetWindowRect(hWnd, &rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        if (w <= 0 || h <= 0) return 0;
        HDC hScreen = GetDC(nullptr);
        HDC hMem = CreateCompatibleDC(hScreen);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        HBITMAP hBmp = CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        HGDIOBJ hOld = SelectObject(hMem, hBmp);
        BitBlt(hMem, 0, 0, w, h, hScreen, rc.left, rc.top, SRCCOPY);
        GdiFlush();
        std::set<DWORD> colours;
        const DWORD* px = static_cast<const DWORD*>(pBits);
        for (int i = 0; i < w * h; i++) colours.insert(px[i] & 0xFFFFFF);
        BITMAPFILEHEADER fh = {};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
        fh.bfSize = fh.bfOffBits + (DWORD)(w * h * 4);
        std::vector<unsigned char> v((const unsigned char*)&fh, (const unsigned char*)&fh + sizeof(fh));
        v.insert(v.end(), (const unsigned char*)&bi.bmiHeader, (const unsigned char*)&bi.bmiHeader + sizeof(bi.bmiHeader));
        v.insert(v.end(), (const unsigned char*)pBits, (const unsigned char*)pBits + w * h * 4);
        const std::string strDir = WinePath(KORVANE_BUILD_DIR) + "\\shots";
        CreateDirectoryA(strDir.c_str(), nullptr);
        WriteFileBytes(strDir + "\\" + pszName, v);
        SelectObject(hMem, hOld);
        DeleteObject(hBmp);
        DeleteDC(hMem);
        ReleaseDC(nullptr, hScreen);
        return colours.size();
    }

    TestPlayLauncher m_pfnOld = nullptr;
};
} // namespace

TEST_F(TestPlayExeTest, F5PlaysTheStageAndTheEditorGetsItsUndoBack)
{
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    g_PrjOption.m_nAutoFindGame = 0;
    g_PrjOption.m_strGamePath = WinePath(KORVANE_GAME_EXE);
    HWND hStage = Ed().StageEditor();
    // A block placed, so that the play is of the changed stage.
    g_Stage.m_vCellBlock.Set(0, g_Stage.m_Palette.m_vBlock.at(1));
    g_EditSession.m_bStageModified = 1;

    Ed().PressKey(hStage, VK_F5);
    ASSERT_EQ(1u, s_vCalls.size());
    EXPECT_EQ(SAMPLE, s_vCalls[0].strParams);
    EXPECT_EQ(SW_SHOW, s_vCalls[0].nShow);
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    HWND hPlayer = WaitPlayer();
    ASSERT_TRUE(hPlayer);
    // Its start notice arrived (the notice's own contents are read by the frame window).
    EXPECT_EQ(1u, Ed().CopyDataSeen().size());
    EXPECT_EQ(1, g_bTestPlayRunning);
    EXPECT_EQ(0, g_EditSession.m_Undo.m_Undo.Slots());
    Ed().Pump(3000);
    EXPECT_GT(Shot(hPlayer, "testplay_stage.bmp"), 8u);

    // Closed as Escape closes it: its end notice gives the editor its undo history back.
    PostMessageA(hPlayer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !g_bTestPlayRunning; }));
    EXPECT_EQ(2u, Ed().CopyDataSeen().size());
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
    ASSERT_TRUE(PumpUntil([&] { return !FindWindowA("Korvane", nullptr); }));

    // Again, and this time the player is killed: the next F5 is not blocked.
    Ed().PressKey(Ed().StageEditor(), VK_F5);
    ASSERT_EQ(2u, s_vCalls.size());
    hPlayer = WaitPlayer();
    ASSERT_TRUE(hPlayer);
    DWORD nPid = 0;
    GetWindowThreadProcessId(hPlayer, &nPid);
    HANDLE hProc = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nPid);
    ASSERT_TRUE(hProc);
    TerminateProcess(hProc, 9);
    WaitForSingleObject(hProc, 10000);
    CloseHandle(hProc);
    ASSERT_TRUE(PumpUntil([&] { return !g_bTestPlayRunning; }, 5000));
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
    Ed().PressKey(Ed().StageEditor(), VK_F5);
    ASSERT_EQ(3u, s_vCalls.size());
    hPlayer = WaitPlayer();
    ASSERT_TRUE(hPlayer);
    PostMessageA(hPlayer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !g_bTestPlayRunning; }));

    // With no stage open F7 starts the whole game, on its title.
    ASSERT_TRUE(PumpUntil([&] { return !FindWindowA("Korvane", nullptr); }));
    Ed().Command(Ed().StageEditor(), ID_FILE_CLOSE);
    Ed().Pump(200);
    ASSERT_EQ(0, g_EditSession.m_bStageOpen);
    Ed().PressKey(Ed().StageEditor(), VK_F7);
    ASSERT_EQ(4u, s_vCalls.size());
    EXPECT_EQ("", s_vCalls[3].strParams);
    hPlayer = WaitPlayer();
    ASSERT_TRUE(hPlayer);
    Ed().Pump(3000);
    EXPECT_GT(Shot(hPlayer, "testplay_title.bmp"), 8u);
    PostMessageA(hPlayer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !g_bTestPlayRunning; }));
}
