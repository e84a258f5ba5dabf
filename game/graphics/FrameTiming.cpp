/*
 * Paces frames with file-local clocks: a stopwatch reading of the frame's work, a skip counter,
 * and a window that DDFrameLimiter moves on one frame at a time. The limiter returns FALSE until
 * frame nFrameCt_OneSec of the window is due; after nFps frames a new window starts at that
 * moment. DDFrameDueIn reads the same window to say how long to wait. With bShowFps, one frame's
 * time and fps are sampled into 16-entry rings, and their averages are printed on the next frame
 * that passes.
 */
#include "game/graphics/FrameTiming.h"
#include "common/util/Timing.h"
#include "game/graphics/DDSheetText.h"
#include "game/graphics/DrawState.h"
#include <cmath>
#include <cstdio>

namespace {

DWORD dwFrameWork = 1;
int nSkipCount = 0;
bool s_bLimiterStarted = false;
DWORD dwTime_OneSec = 0;
int nFrameCt_OneSec = 0;

// The last 16 samples and their average.
struct sRing {
    DWORD dw[16];
    int nIndex;
    DWORD dwAve;
    void Put(DWORD v)
    {
        dw[nIndex++] = v;
        // dwAve is only recomputed when the ring wraps, so it stays 0 until 16 samples are in.
        if (nIndex >= 16) {
            nIndex = 0;
            DWORD sum = 0;
            for (DWORD x : dw) sum += x;
            dwAve = sum / 16;
        }
    }
};
sRing s_frameTimes = {};
sRing s_fpsRing = {};
BOOL s_bSample = TRUE;

}  // namespace


DWORD TimerElapsed(BOOL bRestart)
{
    DWORD dw = NowMs() - GetStartTime();
    if (bRestart) InitTimer();
    return dw;
}

DWORD FrameTimeElapsed(BOOL bMeasure)
{
    if (bMeasure) dwFrameWork = NowMs() - GetStartTime();
    return dwFrameWork;
}

// Mode 0 resets, mode 2 only asks whether the count just wrapped, and any other mode counts. With
// n=3, the calls give FALSE, FALSE, TRUE.
BOOL FrameSkipGate(int nMode, unsigned n)
{
    if (nMode == 0) {
        nSkipCount = 0;
        return FALSE;
    }
    if (nMode == 2) return nSkipCount == 0;
    nSkipCount++;
    if ((unsigned)nSkipCount >= n) {
        nSkipCount = 0;
        return TRUE;
    }
    return FALSE;
}

bool FrameIsDue(DWORD dwStart, int nFrame, unsigned nFps, DWORD dwNow)
{
    // Elapsed time since the window began, unsigned: right across a wrap of the counter.
    DWORD dwElapsed = dwNow - dwStart;
    // With nFps 60, frame 3 is due once 50 ms have passed.
    return nFrame * 1000.0 / nFps <= (double)dwElapsed;
}

BOOL DDFrameLimiter(unsigned nFps, BOOL bShowFps, DDSURFACEDATA* lpSheet)
{
    if (!lpDTCon || nFps == 0) return TRUE;
    if (!s_bLimiterStarted) {
        s_bLimiterStarted = true;
        dwTime_OneSec = NowMs();
    }
    if (bShowFps && lpSheet && s_bSample) {
        s_bSample = FALSE;
        s_frameTimes.Put(FrameTimeElapsed(FALSE));
        s_fpsRing.Put((DWORD)CountFps(0));
    }
    DWORD dwNow = NowMs();
    if (!FrameIsDue(dwTime_OneSec, nFrameCt_OneSec, nFps, dwNow)) return FALSE;
    // The new window starts at dwNow rather than dwStart plus one second, so lateness is not
    // carried over.
    if (++nFrameCt_OneSec >= (int)nFps) {
        nFrameCt_OneSec = 0;
        dwTime_OneSec = dwNow;
    }
    if (bShowFps && lpSheet) {
        char sz[256];
        snprintf(sz, sizeof(sz), "FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u",
                 (unsigned)s_fpsRing.dwAve, (unsigned)s_frameTimes.dwAve, (unsigned)dwTime_OneSec,
                 (unsigned)nFrameCt_OneSec);
        DDPrintSheetText(&sdBackBuffer, 0, 16, 8, 16, lpSheet, "%s", sz);
        s_bSample = TRUE;
    }
    return TRUE;
}

DWORD DDFrameDueIn(unsigned nFps)
{
    if (!lpDTCon || nFps == 0 || !s_bLimiterStarted) return 0;
    // A clock that went back makes the elapsed time huge: the frame is due, as FrameIsDue says.
    const DWORD dwElapsed = NowMs() - dwTime_OneSec;
    const double dDue = nFrameCt_OneSec * 1000.0 / nFps;
    // Frame 3 at 60 fps with 20 ms elapsed leaves 30 ms.
    return dDue <= (double)dwElapsed ? 0 : (DWORD)std::ceil(dDue - (double)dwElapsed);
}

void ResetFrameTiming()
{
    dwFrameWork = 1;
    nSkipCount = 0;
    s_bLimiterStarted = false;
    dwTime_OneSec = 0;
    nFrameCt_OneSec = 0;
    s_frameTimes = sRing{};
    s_fpsRing = sRing{};
    s_bSample = TRUE;
}

void RestartFrameClock()
{
    s_bLimiterStarted = false;
    nFrameCt_OneSec = 0;
}

sFrameStats GetFrameStats()
{
    return {dwTime_OneSec, nFrameCt_OneSec, s_frameTimes.dwAve, s_fpsRing.dwAve};
}
