// The sound requests of play as the main window receives them: system sounds by their entry,
// database sound n as entry n + 16, nothing for 0; and the table of the system sounds.
#include "common/log/Log.h"
#include "game/shell/GameMessages.h"
#include "game/shell/stage/ShellHooks.h"
#include "game/shell/stage/SoundRequests.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<UINT, WPARAM>> s_vSent;

LRESULT CALLBACK RecordProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_GAME_SOUND) {
        s_vSent.push_back({uMsg, wParam});
        return 1;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// A main window of the test's own that records the sound requests it is sent.
class MainWindowStandIn {
public:
    MainWindowStandIn()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "SoundRequestTestWnd";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("SoundRequestTestWnd", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
        m_hOld = g_hMainWnd;
        g_hMainWnd = m_hWnd;
        s_vSent.clear();
    }
    ~MainWindowStandIn()
    {
        g_hMainWnd = m_hOld;
        DestroyWindow(m_hWnd);
    }
    HWND m_hWnd;
    HWND m_hOld;
};

TEST(SoundRequests, DatabaseSoundsFollowTheSeventeenSystemSounds)
{
    struct sCase {
        int n, nEntry;
    } cases[] = {
        {0, -1}, {1, 17}, {3, 19}, {999, 1015}, {32767, 32783},
        {0x10003, 19},  // only the low 16 bits count
        {0x10000, -1},
        {-1, -1}, {0xFFFF, -1}, {-32768, -1},  // negative numbers would name a system sound
    };
    for (const sCase& c : cases) EXPECT_EQ(c.nEntry, UserSoundEntry(c.n)) << c.n;

    ASSERT_EQ(17, SYSTEM_SOUND_COUNT);
    EXPECT_STREQ("カーソル移動", SYSTEM_SOUND_NAMES[SOUND_CURSOR]);
    EXPECT_STREQ("メッセージ通知", SYSTEM_SOUND_NAMES[SOUND_MESSAGE]);
    EXPECT_STREQ("メッセージ進行", SYSTEM_SOUND_NAMES[SOUND_MESSAGE_END]);
    EXPECT_STREQ("クリア後の1UP", SYSTEM_SOUND_NAMES[SOUND_ONE_UP]);
    EXPECT_STREQ("ランキング登録", SYSTEM_SOUND_NAMES[SOUND_RANKING]);
    // The play engine's own numbers name the same entries.
    EXPECT_EQ(SOUND_DAMAGE, (int)SE_DAMAGE);
    EXPECT_EQ(SOUND_HERO_DEATH, (int)SE_HERO_DEATH);
    EXPECT_EQ(SOUND_ENEMY_DEATH, (int)SE_ENEMY_DEATH);
    EXPECT_EQ(SOUND_BLOCK_JUMP, (int)SE_BLOCK_JUMP);
    EXPECT_EQ(SOUND_MESSAGE, (int)SE_MESSAGE);
    EXPECT_EQ(SOUND_STAGE_CLEAR, (int)SE_STAGE_CLEAR);
    EXPECT_EQ(SOUND_ONE_UP, (int)SE_ONE_UP);
}

TEST(SoundRequests, PlayAsksTheMainWindowWithMessage1029)
{
    MainWindowStandIn wnd;
    ASSERT_NE(nullptr, wnd.m_hWnd) << GetLastError();
    cPlayHooks* pOld = SetPlayHooks(&g_ShellPlayHooks);
    PlaySE(SOUND_MESSAGE_END);
    PlayUserSE(3);
    PlayUserSE(0);
    PlayUserSE(-2);
    PlaySE(SOUND_DECIDE);
    SetPlayHooks(pOld);
    std::vector<std::pair<UINT, WPARAM>> vWant = {{WM_GAME_SOUND, 12}, {WM_GAME_SOUND, 19}, {WM_GAME_SOUND, 1}};
    EXPECT_EQ(vWant, s_vSent);
    EXPECT_EQ(1, ShellPlaySE(5)) << "the window's answer";
}

TEST(SoundRequests, WithoutAMainWindowNothingIsSent)
{
    HWND hOld = g_hMainWnd;
    g_hMainWnd = nullptr;
    s_vSent.clear();
    EXPECT_EQ(0, ShellPlaySE(1));
    ShellPlayUserSE(4);
    EXPECT_TRUE(s_vSent.empty());
    g_hMainWnd = hOld;
}

}  // namespace
