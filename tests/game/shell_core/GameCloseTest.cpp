// The player's close as its main window and WinMain run it (the game threads ended, then
// GameExit): a game thread that does not end within the grace is ended by force, and the
// release of the graphics and sound objects, which would wait for what that thread held, is
// left to the system, so that the close returns.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/SceneManager.h"
#include "game/shell/Startup.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <atomic>

namespace {

// The renderer, busy while a frame of the game thread waits in it: releasing the graphics
// objects waits until it is free, as a release in the graphics library waits for its lock.
std::atomic<int> s_bRendererBusy{0};
std::atomic<int> s_bFrameStuck{0};
std::atomic<int> s_nReleased{0};
// Set when a release gave up waiting for the renderer: the close would have hung there.
std::atomic<int> s_bReleaseWaitedInVain{0};
// Longer than the close's grace and its forced end together, so that a release that waits is
// told from one that does not; short enough that a close that waits fails instead of hanging.
const DWORD RELEASE_WAIT_MS = 20000;

// The graphics objects of a scene: deleting the scene releases them.
class cRendererScene : public cScene {
public:
    cRendererScene() : cScene(SCENE_TITLE) {}
    ~cRendererScene() override
    {
        const DWORD dwStart = GetTickCount();
        while (s_bRendererBusy.load()) {
            if (GetTickCount() - dwStart >= RELEASE_WAIT_MS) {
                s_bReleaseWaitedInVain = 1;
                return;
            }
            Sleep(1);
        }
        s_nReleased.fetch_add(1);
    }
};

// A game thread whose last frame never comes back from the renderer: it looks neither at its
// quit message nor at the closing flag.
unsigned __stdcall StuckInRenderer(void*)
{
    s_bRendererBusy = 1;
    s_bFrameStuck = 1;
    for (;;) Sleep(1000);
}

// A game thread that ends at its quit message.
unsigned __stdcall EndsAtQuit(void*)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
}

class GameCloseTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        g_bClosing = 0;
        g_bGameStarted = 0;
        g_bThreadEndedByForce = 0;
        s_bRendererBusy = 0;
        s_bFrameStuck = 0;
        s_nReleased = 0;
        s_bReleaseWaitedInVain = 0;
    }
    void TearDown() override
    {
        // What the process end would free: the renderer, the scene and the device.
        s_bRendererBusy = 0;
        g_SceneManager.DeleteScenes();
        DDRelease();
        SetErrorLogFile(0, "");
        g_bThreadEndedByForce = 0;
        g_bClosing = 0;
        ResetGlobalsForTest();
    }
};

}  // namespace

TEST_F(GameCloseTest, AGameThreadThatDoesNotEndLeavesTheDevicesToTheSystemAndTheCloseReturns)
{
    struct sCase {
        const char* pszName;
        ThreadFunc pfnBody;
        bool bForced;
    } cases[] = {
        {"ends at its quit", EndsAtQuit, false},
        {"stuck in the renderer", StuckInRenderer, true},
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(k.pszName);
        SetUp();
        cTempDir dir;
        const std::string strLog = dir / "EC_Game.txt";
        SetErrorLogFile(1, strLog.c_str());
        ASSERT_TRUE(DDInitNull(640, 480, 32, nullptr, nullptr, 0));
        g_SceneManager.Adopt(new cRendererScene);
        ASSERT_TRUE(thGame.Start(k.pfnBody, nullptr));
        if (k.bForced)
            for (int i = 0; i < 10000 && !s_bFrameStuck.load(); i++) Sleep(1);

        const DWORD dwStart = GetTickCount();
        g_bClosing = 1;
        ExitThreads();
        GameExit();
        const DWORD dwClose = GetTickCount() - dwStart;

        const std::string strText = ReadFileText(strLog);
        EXPECT_FALSE(thGame.m_hThread);
        EXPECT_EQ(0, s_bReleaseWaitedInVain.load()) << "the close waited for the thread ended by force";
        // The grace of five seconds and the forced end; a close that waited for the renderer
        // took the release's twenty seconds more.
        EXPECT_LT(dwClose, k.bForced ? 15000u : 5000u);
        EXPECT_EQ(k.bForced ? 1 : 0, g_bThreadEndedByForce.load());
        EXPECT_EQ(k.bForced, strText.find("thGame did not end within 5000 ms: ended by force") != std::string::npos) << strText;
        EXPECT_EQ(k.bForced, strText.find("the devices are left to the system") != std::string::npos) << strText;
        // Released only when the thread ended by itself: the scene with its objects, the device.
        EXPECT_EQ(k.bForced ? 0 : 1, s_nReleased.load());
        EXPECT_EQ(k.bForced, g_SceneManager.Scene(SCENE_TITLE) != nullptr);
        EXPECT_EQ(k.bForced, bDDReady != FALSE);
        TearDown();
    }
}
