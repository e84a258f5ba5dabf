// The program's start time, a frames-per-second counter and a rate gate, on the
// system's millisecond clock.
#pragma once
#include <windows.h>

typedef DWORD (*TimeSource)();
// Replaces timeGetTime (tests drive a fake clock); null restores it.
void SetTimeSource(TimeSource pfnNow);
DWORD NowMs();
// Forgets the first-call state of CountFps and FrameGate.
void ResetTiming();

void InitTimer();
DWORD GetStartTime();
int CountFps(int nCount);
bool FrameGate(int nRate);
