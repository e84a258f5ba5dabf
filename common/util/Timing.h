// The program's start time, a frames-per-second counter and a rate gate, on the
// system's millisecond clock.
#pragma once
#include <windows.h>
#include <functional>

typedef DWORD (*TimeSource)();
// Replaces timeGetTime (tests drive a fake clock); null restores it.
void SetTimeSource(TimeSource pfnNow);
DWORD NowMs();
// Forgets the first-call state of CountFps and FrameGate.
void ResetTiming();

void InitTimer();
DWORD GetStartTime();
int CountFps(int nCount);
// Opens nRate times a second on the time source (always at rate 0). A source that went back
// (only a clock that a test sets can) re-arms the gate from the new time.
bool FrameGate(int nRate);
// How many milliseconds of the time source FrameGate stays shut from now on (0: open).
DWORD FrameGateDueIn();

// Sleeps a millisecond at a time until fnOpen() opens, or fnStop() (when given) asks to stop;
// false only for a stop. The gate said it opens in dwDueInMs on the time source. The wait is
// bounded by that much time and a little more on the system's own clock, which no test holds:
// while the source is that clock the gate always opens first, and the program paces as the gate
// says; a source that stands still (a test's fixed clock) costs the loop one frame, never its
// life.
bool WaitForGate(const std::function<bool()>& fnOpen, DWORD dwDueInMs,
                 const std::function<bool()>& fnStop = std::function<bool()>());
