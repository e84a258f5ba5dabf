// Parking the frame threads: the main thread stops them at a frame boundary (never at an
// arbitrary point), also while one of them waits in a request to the main thread, and every
// wait of theirs gives up once the player closes; closing ends them, by force only when one
// does not end.
#include "common/log/Log.h"
#include "game/shell/GameState.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/FrameTiming.h"
#include "game/shell/GameThread.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <atomic>

namespace {

std::atomic<int> s_nFrames{0};
std::atomic<int> s_bStop{0};
std::atomic<int> s_bInFrame{0};

// A frame thread: each frame is a stretch that must never be cut by a park.
unsigned __stdcall FrameLoop(void*)
{
    cFrameThreadScope running;
    while (!s_bStop.load()) {
        ParkPoint();
        s_bInFrame = 1;
        Sleep(1);
        s_nFrames.fetch_add(1);
        s_bInFrame = 0;
    }
    return 0;
}

const UINT WM_TEST_REQUEST = WM_APP + 7;
std::atomic<int> s_nRequests{0};

// The main window's side of a request: a modal step that parks the frames itself.
LRESULT CALLBACK RequestProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_TEST_REQUEST) {
        SuspendThreads();
        s_nRequests.fetch_add(1);
        ResumeThreads();
        return 42;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

std::atomic<LRESULT> s_nReply{0};
unsigned __stdcall RequestLoop(void*)
{
    cFrameThreadScope running;
    for (int i = 0; i < 20; i++) {
        ParkPoint();
        s_nReply = SendToMain(WM_TEST_REQUEST, 0, 0);
    }
    return 0;
}

std::atomic<int> s_bFlag{0};
std::atomic<int> s_nWaitResult{-1};
unsigned __stdcall FlagWaiter(void*)
{
    cFrameThreadScope running;
    s_nWaitResult = WaitForFlag(s_bFlag) ? 1 : 0;
    return 0;
}

bool WaitThread(cThread& th)
{
    for (int i = 0; i < 10000 && WaitForSingleObject(th.m_hThread, 0) == WAIT_TIMEOUT; i++) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(1);
    }
    bool bEnded = WaitForSingleObject(th.m_hThread, 0) == WAIT_OBJECT_0;
    th.WaitEnd();
    return bEnded;
}

class ThreadParkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        g_bClosing = 0;
        s_nFrames = 0;
        s_bStop = 0;
        s_nRequests = 0;
        s_bFlag = 0;
        s_nWaitResult = -1;
    }
    void TearDown() override
    {
        g_bClosing = 0;
        ResetGlobalsForTest();
    }
};

}  // namespace

TEST_F(ThreadParkTest, FramesStopAtABoundaryWhileParked)
{
    cThread th;
    ASSERT_TRUE(th.Start(FrameLoop, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= 3; }));
    for (int round = 0; round < 5; round++) {
        SuspendThreads();
        // Parked: never inside a frame, and no frame runs until the frames are let go.
        EXPECT_EQ(0, s_bInFrame.load());
        int n = s_nFrames.load();
        Sleep(20);
        EXPECT_EQ(n, s_nFrames.load());
        // Parks nest: the inner release does not let the frames go.
        SuspendThreads();
        ResumeThreads();
        Sleep(5);
        EXPECT_EQ(n, s_nFrames.load());
        ResumeThreads();
        ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= n + 2; }));
    }
    s_bStop = 1;
    EXPECT_TRUE(WaitThread(th));
}

// After a park the frame clock's second starts again when the frames go on, so the frames the
// park held up are not run back to back.
TEST_F(ThreadParkTest, TheFrameClockRestartsWhenAParkEnds)
{
    DTCON con = {};
    lpDTCon = &con;
    cThread th;
    ASSERT_TRUE(th.Start(FrameLoop, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= 2; }));
    ResetFrameTiming();
    for (int i = 0; i < 3; i++) DDFrameLimiter(60, FALSE, nullptr);
    ASSERT_GT(GetFrameStats().nFrameCtOneSec, 0);
    // Frames that run without a park leave the clock alone.
    int n0 = s_nFrames.load();
    ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= n0 + 2; }));
    EXPECT_GT(GetFrameStats().nFrameCtOneSec, 0);
    SuspendThreads();
    int n = s_nFrames.load();
    ResumeThreads();
    ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= n + 2; }));
    EXPECT_EQ(0, GetFrameStats().nFrameCtOneSec);
    s_bStop = 1;
    EXPECT_TRUE(WaitThread(th));
    lpDTCon = nullptr;
    ResetFrameTiming();
}

TEST_F(ThreadParkTest, AThreadWaitingInARequestCountsAsParked)
{
    RegisterTestClass("KorvaneParkTest", RequestProc);
    HWND hWnd = CreateWindowA("KorvaneParkTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hWnd != nullptr);
    g_hMainWnd = hWnd;
    cThread th;
    ASSERT_TRUE(th.Start(RequestLoop, nullptr));
    // Each request parks the frames from inside the handler while the requesting thread waits
    // for its answer: no deadlock, every request answered.
    EXPECT_TRUE(WaitThread(th));
    EXPECT_EQ(20, s_nRequests.load());
    EXPECT_EQ(42, (int)s_nReply.load());
    g_hMainWnd = nullptr;
    DestroyWindow(hWnd);
}

TEST_F(ThreadParkTest, WaitsGiveUpWhenThePlayerCloses)
{
    // A flag that is set ends the wait with true.
    cThread th;
    ASSERT_TRUE(th.Start(FlagWaiter, nullptr));
    Sleep(10);
    s_bFlag = 1;
    EXPECT_TRUE(WaitThread(th));
    EXPECT_EQ(1, s_nWaitResult.load());

    // A flag nobody sets: closing ends the wait with false, so the thread ends by itself.
    s_bFlag = 0;
    s_nWaitResult = -1;
    cThread th2;
    ASSERT_TRUE(th2.Start(FlagWaiter, nullptr));
    Sleep(10);
    EXPECT_EQ(-1, s_nWaitResult.load());
    g_bClosing = 1;
    EXPECT_TRUE(WaitThread(th2));
    EXPECT_EQ(0, s_nWaitResult.load());
}

TEST_F(ThreadParkTest, AParkedThreadIsLetGoWhenThePlayerCloses)
{
    cThread th;
    ASSERT_TRUE(th.Start(FrameLoop, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return s_nFrames.load() >= 2; }));
    SuspendThreads();
    int n = s_nFrames.load();
    Sleep(10);
    EXPECT_EQ(n, s_nFrames.load());
    g_bClosing = 1;
    s_bStop = 1;
    EXPECT_TRUE(WaitThread(th));
    ResumeThreads();
}

namespace {
// A library's lock, held by a frame thread that is stuck inside the library and never looks
// at its messages again.
SRWLOCK s_lockLibrary = SRWLOCK_INIT;
std::atomic<int> s_bHoldsLibrary{0};
unsigned __stdcall StuckInLibrary(void*)
{
    AcquireSRWLockExclusive(&s_lockLibrary);
    s_bHoldsLibrary = 1;
    for (;;) Sleep(1000);
}

unsigned __stdcall EndsAtQuit(void*)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
}
}  // namespace

// Closing ends the game thread by its quit message; one that does not end in the grace time
// is ended by force, and that is logged and marked, for it may hold a graphics or sound lock
// that nothing may wait for afterwards (the close skips the devices' release).
TEST_F(ThreadParkTest, AGameThreadThatDoesNotEndIsEndedByForceAndMarked)
{
    cTempDir dir;
    const std::string strLog = dir / "EC_Game.txt";
    SetErrorLogFile(1, strLog.c_str());
    g_bThreadEndedByForce = 0;
    ASSERT_TRUE(thGame.Start(EndsAtQuit, nullptr));
    ExitThreads();
    EXPECT_FALSE(thGame.m_hThread);
    EXPECT_EQ(0, g_bThreadEndedByForce.load());
    EXPECT_EQ(std::string::npos, ReadFileText(strLog).find("ended by force"));

    ASSERT_TRUE(thGame.Start(StuckInLibrary, nullptr));
    ASSERT_TRUE(WaitUntil([] { return s_bHoldsLibrary.load() != 0; }));
    ExitThreads();
    EXPECT_FALSE(thGame.m_hThread);
    EXPECT_EQ(1, g_bThreadEndedByForce.load());
    EXPECT_NE(std::string::npos, ReadFileText(strLog).find("thGame did not end within 5000 ms: ended by force")) << ReadFileText(strLog);
    // What the thread held stays held: a release that took this lock would wait for ever.
    EXPECT_FALSE(TryAcquireSRWLockExclusive(&s_lockLibrary));
    SetErrorLogFile(0, "");
    g_bThreadEndedByForce = 0;
}
