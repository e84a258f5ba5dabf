#include "common/util/Timing.h"
#include <mmsystem.h>

namespace {
TimeSource s_pfnNow = nullptr;
DWORD s_dwStart = 0;
bool s_bFpsStarted = false;
DWORD s_dwFpsSecond = 0;
int s_nFpsCounter = 0;
int s_nFpsResult = 0;
bool s_bGateStarted = false;
DWORD s_dwNextTick = 0;
DWORD s_dwGateStep = 0;  // the step that set the next tick
// What the bounded wait adds to a gate's own time, for the rounding of its milliseconds.
const DWORD GATE_SLACK_MS = 2;
}

void SetTimeSource(TimeSource pfnNow) { s_pfnNow = pfnNow; }
DWORD NowMs() { return s_pfnNow ? s_pfnNow() : timeGetTime(); }

void ResetTiming()
{
    s_bFpsStarted = false;
    s_nFpsCounter = 0;
    s_nFpsResult = 0;
    s_bGateStarted = false;
    s_dwGateStep = 0;
}

void InitTimer() { s_dwStart = NowMs(); }
DWORD GetStartTime() { return s_dwStart; }

int CountFps(int nCount)
{
    if (!s_bFpsStarted) {
        s_bFpsStarted = true;
        s_dwFpsSecond = NowMs();
    }
    if (nCount == 0) return s_nFpsResult;
    DWORD dwNow = NowMs();
    if (dwNow - s_dwFpsSecond >= 1000) {
        s_nFpsResult = s_nFpsCounter;
        s_dwFpsSecond = dwNow;
        s_nFpsCounter = 0;
        return s_nFpsResult;
    }
    s_nFpsCounter++;
    return s_nFpsResult;
}

bool FrameGate(int nRate)
{
    if (!s_bGateStarted) {
        s_bGateStarted = true;
        s_dwNextTick = NowMs();
    }
    DWORD dwNow = NowMs();
    if (nRate == 0) return true;
    // Further off than the step that set it, the tick is one a clock that went back left behind:
    // waiting for it would hold the gate shut until the clock came round again.
    if ((int)(dwNow - s_dwNextTick) < 0 && s_dwNextTick - dwNow <= s_dwGateStep) return false;
    s_dwGateStep = 1000 / (DWORD)nRate;
    s_dwNextTick = dwNow + s_dwGateStep;
    return true;
}

DWORD FrameGateDueIn()
{
    if (!s_bGateStarted) return 0;
    const DWORD dwNow = NowMs();
    if ((int)(dwNow - s_dwNextTick) >= 0) return 0;
    const DWORD dwLeft = s_dwNextTick - dwNow;
    return dwLeft <= s_dwGateStep ? dwLeft : 0;
}

bool WaitForGate(const std::function<bool()>& fnOpen, DWORD dwDueInMs, const std::function<bool()>& fnStop)
{
    const DWORD dwStart = timeGetTime();
    for (;;) {
        // The system's time is read before the gate reads its source: when the source is that
        // same clock and the bound has passed, the gate read a later time and opened.
        const DWORD dwSpent = timeGetTime() - dwStart;
        if (fnOpen()) return true;
        if (fnStop && fnStop()) return false;
        if (dwSpent > dwDueInMs + GATE_SLACK_MS) return true;
        Sleep(1);
    }
}
