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
}

void SetTimeSource(TimeSource pfnNow) { s_pfnNow = pfnNow; }
DWORD NowMs() { return s_pfnNow ? s_pfnNow() : timeGetTime(); }

void ResetTiming()
{
    s_bFpsStarted = false;
    s_nFpsCounter = 0;
    s_nFpsResult = 0;
    s_bGateStarted = false;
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
    if ((int)(dwNow - s_dwNextTick) < 0) return false;
    s_dwNextTick = dwNow + 1000 / (DWORD)nRate;
    return true;
}
