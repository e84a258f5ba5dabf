// Millisecond clocks of the player: the stopwatch of the frame's work, a frame-skip counter
// and the limiter that paces Direct3D frames when VSync is off. Every clock reads NowMs()
// (timeGetTime, or the tests' clock) and compares elapsed times, never absolute ones, so a
// wrap of the counter after 49.7 days changes nothing.
#pragma once
#include "game/graphics/DDTypes.h"

// Now minus the stopwatch start (InitTimer of the common library restarts it).
DWORD TimerElapsed(BOOL bRestart);
DWORD FrameTimeElapsed(BOOL bMeasure);
BOOL FrameSkipGate(int nMode, unsigned n);
BOOL DDFrameLimiter(unsigned nFps, BOOL bShowFps, DDSURFACEDATA* lpSheet);
// How many milliseconds of the clock remain until the limiter lets the next frame through.
DWORD DDFrameDueIn(unsigned nFps);

// Whether frame nFrame of a window that started at dwStart is due at dwNow.
bool FrameIsDue(DWORD dwStart, int nFrame, unsigned nFps, DWORD dwNow);
// Back to the state before the first frame (tests, and a new device).
void ResetFrameTiming();
// The limiter's second starts again at the next frame: after the frames were stopped for a
// while (a dialog, a box) the frames of the second that went by are not owed, so play goes on
// at its rate instead of catching up.
void RestartFrameClock();

// The limiter's readings for the frame-rate display.
struct sFrameStats {
    DWORD dwTimeOneSec;
    int nFrameCtOneSec;
    DWORD dwFrameTimeAve;
    DWORD dwFpsAve;
};
sFrameStats GetFrameStats();
