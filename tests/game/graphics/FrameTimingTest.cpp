// Frame timing on a clock the test drives.
#include "common/util/Timing.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/FrameTiming.h"
#include <gtest/gtest.h>

namespace {

DWORD s_dwNow = 0;
DWORD FakeNow() { return s_dwNow; }

// A Direct3D context for the limiter to see; no device is needed for the timing itself.
class FrameTiming : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTimeSource(FakeNow);
        ResetFrameTiming();
        lpDTCon = &m_con;
    }
    void TearDown() override
    {
        lpDTCon = nullptr;
        SetTimeSource(nullptr);
        ResetFrameTiming();
    }
    // The times at which the limiter grants the next n frames, asked every millisecond.
    std::vector<DWORD> GrantTimes(int n, unsigned nFps)
    {
        std::vector<DWORD> v;
        for (int guard = 0; (int)v.size() < n && guard < 100000; guard++) {
            if (DDFrameLimiter(nFps, FALSE, nullptr)) v.push_back(s_dwNow);
            else s_dwNow++;
        }
        return v;
    }
    DTCON m_con = {};
};

TEST_F(FrameTiming, FramesFollowTheGridOfTheSecond)
{
    s_dwNow = 5000;
    std::vector<DWORD> v = GrantTimes(62, 60);
    ASSERT_EQ(62u, v.size());
    // Frame k of the window is due at start + k * 1000 / 60, rounded up to the millisecond.
    for (int k = 0; k < 60; k++) EXPECT_EQ(5000u + (k * 1000 + 59) / 60, v[(size_t)k]) << "frame " << k;
    // The 60th frame (due at 983 ms) starts a new window, whose first frame is due at once.
    EXPECT_EQ(5984u, v[59]);
    EXPECT_EQ(5984u, v[60]);
    EXPECT_EQ(5984u + 17, v[61]);
}

TEST_F(FrameTiming, LateFrameIsGrantedAtOnceWithoutShiftingTheGrid)
{
    s_dwNow = 100;
    ASSERT_TRUE(DDFrameLimiter(60, FALSE, nullptr));  // frame 0
    s_dwNow = 200;                                    // frames 1.. are late
    EXPECT_TRUE(DDFrameLimiter(60, FALSE, nullptr));
    EXPECT_TRUE(DDFrameLimiter(60, FALSE, nullptr));
    sFrameStats st = GetFrameStats();
    EXPECT_EQ(100u, st.dwTimeOneSec);
    EXPECT_EQ(3, st.nFrameCtOneSec);
}

// Frames that a dialog or a box kept from running are not owed afterwards: once the clock
// restarts, play goes on at 60 a second, where the old second would have granted the frames
// it missed back to back.
TEST_F(FrameTiming, AfterAStopTheRestartedClockOwesNoFrames)
{
    for (bool bRestart : {false, true}) {
        ResetFrameTiming();
        s_dwNow = 1000;
        ASSERT_EQ(10u, GrantTimes(10, 60).size());  // a sixth of a second of play
        s_dwNow += 600;                              // the box stood for 0.6 s
        if (bRestart) RestartFrameClock();
        // The frames granted within the next 100 ms.
        DWORD dwEnd = s_dwNow + 100;
        int nGranted = 0;
        for (; s_dwNow < dwEnd; s_dwNow++)
            while (DDFrameLimiter(60, FALSE, nullptr)) nGranted++;
        if (bRestart)
            EXPECT_EQ(6, nGranted) << "6 frames in 100 ms at 60 a second";
        else
            EXPECT_GT(nGranted, 30) << "without the restart the missed frames come at once";
    }
}

TEST_F(FrameTiming, GameGoesOnAcrossTheWrapOfTheMillisecondCounter)
{
    s_dwNow = 0xFFFFFFF0u;  // 16 ms before the counter wraps after 49.7 days
    std::vector<DWORD> v = GrantTimes(4, 60);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(0xFFFFFFF0u, v[0]);
    EXPECT_EQ(0x00000001u, v[1]);  // 17 ms later, past the wrap
    EXPECT_EQ(0x00000012u, v[2]);
    EXPECT_EQ(0x00000022u, v[3]);
}

// The limiter says how long its next frame is off, to the millisecond it grants it; a wait for
// it under a clock that stands still ends all the same, with no frame granted.
TEST_F(FrameTiming, TheDueTimeIsTheLimitersOwnAndAStillClockEndsTheWait)
{
    s_dwNow = 5000;
    EXPECT_EQ(0u, DDFrameDueIn(60));
    ASSERT_EQ((std::vector<DWORD>{5000, 5017, 5034}), GrantTimes(3, 60));
    // Frame 3 is due at 5000 + 3000 / 60.
    for (DWORD dwAt : {5034u, 5039u, 5049u, 5050u, 5060u}) {
        s_dwNow = dwAt;
        EXPECT_EQ(dwAt < 5050 ? 5050 - dwAt : 0u, DDFrameDueIn(60)) << "at " << dwAt;
    }
    EXPECT_TRUE(DDFrameLimiter(60, FALSE, nullptr));
    s_dwNow = 9000;
    ResetFrameTiming();
    ASSERT_TRUE(DDFrameLimiter(60, FALSE, nullptr));
    bool bGranted = true;
    EXPECT_TRUE(WaitForGate([&] { return bGranted = DDFrameLimiter(60, FALSE, nullptr) != 0; }, DDFrameDueIn(60)));
    EXPECT_FALSE(bGranted);
    s_dwNow = 2000;  // the clock went back: the frame is due
    EXPECT_EQ(0u, DDFrameDueIn(60));
}

TEST_F(FrameTiming, WithoutDirect3DOrWithoutARateEveryFrameIsDue)
{
    s_dwNow = 10;
    EXPECT_TRUE(DDFrameLimiter(0, FALSE, nullptr));
    lpDTCon = nullptr;
    for (int i = 0; i < 5; i++) EXPECT_TRUE(DDFrameLimiter(60, FALSE, nullptr));
}

TEST_F(FrameTiming, FrameIsDueOnElapsedTime)
{
    struct {
        DWORD dwStart;
        int nFrame;
        unsigned nFps;
        DWORD dwNow;
        bool bDue;
    } cases[] = {
        {0, 0, 60, 0, true},           {0, 1, 60, 16, false},           {0, 1, 60, 17, true},
        {0, 59, 60, 983, false},       {0, 59, 60, 984, true},          {0, 30, 30, 999, false},
        {0xFFFFFF00u, 1, 60, 0xFFFFFF10u, false}, {0xFFFFFF00u, 30, 60, 0x00000000u + 244, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.bDue, FrameIsDue(c.dwStart, c.nFrame, c.nFps, c.dwNow)) << c.dwStart << " " << c.nFrame;
}

TEST_F(FrameTiming, RateDisplayAveragesSixteenSamples)
{
    DDSURFACEDATA sheet;  // the display draws from it; no device here, so nothing shows
    s_dwNow = 1000;
    InitTimer();
    s_dwNow = 1007;
    FrameTimeElapsed(TRUE);  // 7 ms of work
    for (int i = 0; i < 16; i++) {
        while (!DDFrameLimiter(60, TRUE, &sheet)) s_dwNow++;
        if (i < 15) {
            EXPECT_EQ(0u, GetFrameStats().dwFrameTimeAve) << "no average before 16 samples";
        }
    }
    EXPECT_EQ(7u, GetFrameStats().dwFrameTimeAve);
    EXPECT_EQ(0, DDBatchDepth()) << "the display's batch is closed again";
}

TEST_F(FrameTiming, FrameSkipGate)
{
    FrameSkipGate(0, 3);
    int expected[] = {0, 0, 1, 0, 0, 1};
    for (int e : expected) EXPECT_EQ(e, FrameSkipGate(1, 3));
    EXPECT_TRUE(FrameSkipGate(2, 3));  // right after a 1
    FrameSkipGate(1, 3);
    EXPECT_FALSE(FrameSkipGate(2, 3));
    EXPECT_FALSE(FrameSkipGate(0, 3));
    EXPECT_TRUE(FrameSkipGate(2, 3));
    // Every frame with n 1.
    for (int i = 0; i < 3; i++) EXPECT_TRUE(FrameSkipGate(1, 1));
}

TEST_F(FrameTiming, StopwatchAndFrameWork)
{
    EXPECT_EQ(1u, FrameTimeElapsed(FALSE));  // before any measurement
    s_dwNow = 0xFFFFFFFAu;
    InitTimer();
    s_dwNow = 4;  // across the wrap
    EXPECT_EQ(10u, FrameTimeElapsed(TRUE));
    s_dwNow = 8;
    EXPECT_EQ(10u, FrameTimeElapsed(FALSE));
    EXPECT_EQ(14u, TimerElapsed(TRUE));  // taken before the restart
    s_dwNow = 9;
    EXPECT_EQ(1u, TimerElapsed(FALSE));
}

}  // namespace
