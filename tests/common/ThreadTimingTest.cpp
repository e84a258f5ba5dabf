// The worker thread object and the frame timing helpers on a fake clock.
#include "common/util/Thread.h"
#include "common/util/Timing.h"
#include <gtest/gtest.h>

namespace {
unsigned __stdcall MessageLoop(void* pArg)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    *static_cast<volatile int*>(pArg) = 1;
    return 0;
}

unsigned __stdcall Deaf(void* pArg)
{
    for (;;) Sleep(5);
    return 0;
}

DWORD s_dwFake = 0;
DWORD FakeNow() { return s_dwFake; }

class cFakeClock {
public:
    explicit cFakeClock(DWORD dwStart)
    {
        s_dwFake = dwStart;
        SetTimeSource(FakeNow);
        ResetTiming();
    }
    ~cFakeClock()
    {
        SetTimeSource(nullptr);
        ResetTiming();
    }
};
} // namespace

TEST(Thread, ExitWithoutAThreadDoesNothing)
{
    cThread th;
    th.Exit();
    EXPECT_EQ(nullptr, th.m_hThread);
    EXPECT_TRUE(th.Resume());
    EXPECT_TRUE(th.Suspend());
}

TEST(Thread, EndsOnWmQuit)
{
    cThread th;
    volatile int bLeft = 0;
    ASSERT_EQ(1, th.Start(MessageLoop, (void*)&bLeft));
    ASSERT_NE(nullptr, th.m_hThread);
    th.Exit();
    EXPECT_EQ(nullptr, th.m_hThread);
    EXPECT_EQ(1, bLeft);  // it left its loop by itself, so it was not terminated
}

TEST(Thread, DeafThreadIsTerminated)
{
    cThread th;
    ASSERT_EQ(1, th.Start(Deaf, nullptr));
    HANDLE hCopy;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), th.m_hThread, GetCurrentProcess(), &hCopy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    DWORD dwStart = GetTickCount();
    th.Exit();
    EXPECT_EQ(nullptr, th.m_hThread);
    EXPECT_GE(GetTickCount() - dwStart, 190u);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hCopy, 0));
    CloseHandle(hCopy);
}

TEST(Thread, StillRunningNamesTheThreadsNotEnded)
{
    // What a test program checks at its end: the threads it started and left running, by name.
    auto Listed = [](const char* pszName) {
        for (const std::string& str : cThread::StillRunning())
            if (str.rfind(pszName, 0) == 0) return true;
        return false;
    };
    cThread thLoop("LoopForTheList"), thNever("NeverStarted");
    volatile int bLeft = 0;
    ASSERT_EQ(1, thLoop.Start(MessageLoop, (void*)&bLeft));
    EXPECT_TRUE(Listed("LoopForTheList (thread "));
    EXPECT_FALSE(Listed("NeverStarted"));
    thLoop.Exit();
    EXPECT_FALSE(Listed("LoopForTheList"));
    {
        cThread thGone("GoneWithItsObject");
        ASSERT_EQ(1, thGone.Start(MessageLoop, (void*)&bLeft));
        EXPECT_TRUE(Listed("GoneWithItsObject"));
    }
    EXPECT_FALSE(Listed("GoneWithItsObject"));
}

TEST(Thread, SuspendedThreadIsResumedBeforeItIsAsked)
{
    cThread th;
    volatile int bLeft = 0;
    ASSERT_EQ(1, th.Start(MessageLoop, (void*)&bLeft));
    Sleep(10);
    ASSERT_TRUE(th.Suspend());
    th.Exit();
    EXPECT_EQ(1, bLeft);
}

TEST(Timing, FrameGateOpensEvery16ms)
{
    cFakeClock clock(5000);
    std::vector<DWORD> vOpen;
    for (int i = 0; i < 100; i++) {
        if (FrameGate(60)) vOpen.push_back(s_dwFake);
        s_dwFake++;
    }
    ASSERT_GE(vOpen.size(), 6u);
    EXPECT_EQ(5000u, vOpen[0]);
    for (size_t i = 1; i < vOpen.size(); i++) EXPECT_EQ(16u, vOpen[i] - vOpen[i - 1]);

    // A late poll does not make up the missed ticks.
    s_dwFake += 100;
    EXPECT_TRUE(FrameGate(60));
    EXPECT_FALSE(FrameGate(60));
    s_dwFake += 15;
    EXPECT_FALSE(FrameGate(60));
    s_dwFake += 1;
    EXPECT_TRUE(FrameGate(60));
    EXPECT_TRUE(FrameGate(0));
    EXPECT_TRUE(FrameGate(0));
}

// A clock that went back (a test sets its clock below the time the gate last opened at)
// re-arms the gate from the new time instead of holding it shut until the clock comes round.
TEST(Timing, FrameGateReopensAfterTheClockWentBack)
{
    cFakeClock clock(5000000);
    EXPECT_TRUE(FrameGate(60));
    EXPECT_EQ(16u, FrameGateDueIn());
    s_dwFake = 10000;
    EXPECT_EQ(0u, FrameGateDueIn());
    EXPECT_TRUE(FrameGate(60));
    EXPECT_FALSE(FrameGate(60));
    EXPECT_EQ(16u, FrameGateDueIn());
    s_dwFake += 16;
    EXPECT_TRUE(FrameGate(60));
}

// A loop that waits for the gate goes on under a clock that stands still (it waited for ever
// before), and under the system's clock the gate itself opens every wait: the pacing is the
// gate's, not the bound's.
TEST(Timing, WaitForGateEndsUnderAStillClockAndLetsTheRealClockPace)
{
    {
        cFakeClock clock(10000);
        ASSERT_TRUE(FrameGate(60));
        bool bOpened = true;
        for (int i = 0; i < 5; i++) {
            EXPECT_TRUE(WaitForGate([&] { return bOpened = FrameGate(60); }, FrameGateDueIn()));
            EXPECT_FALSE(bOpened);
        }
        int nStopAsked = 0;
        EXPECT_FALSE(WaitForGate([] { return FrameGate(60); }, FrameGateDueIn(), [&] { return ++nStopAsked > 2; }));
        EXPECT_EQ(3, nStopAsked);
    }
    ResetTiming();
    ASSERT_TRUE(FrameGate(30));
    for (int i = 0; i < 10; i++) {
        bool bOpened = false;
        EXPECT_TRUE(WaitForGate([&] { return bOpened = FrameGate(30); }, FrameGateDueIn()));
        EXPECT_TRUE(bOpened) << "wait " << i;
    }
}

TEST(Timing, CountFpsReportsTheLastFullSecond)
{
    cFakeClock clock(0xFFFFF000u);  // across the wrap of the millisecond clock
    int nLast = 0;
    for (int t = 0; t <= 2000; t += 10) {
        s_dwFake = 0xFFFFF000u + (DWORD)t;
        nLast = CountFps(1);
        if (t == 1000) {
            EXPECT_EQ(100, nLast);
        }
    }
    EXPECT_EQ(99, nLast);
    EXPECT_EQ(99, CountFps(0));
    EXPECT_EQ(99, CountFps(0));
}

TEST(Timing, InitTimerRecordsTheStart)
{
    cFakeClock clock(1234);
    InitTimer();
    EXPECT_EQ(1234u, GetStartTime());
}
