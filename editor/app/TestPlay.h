// The test play: the player started on the open stage (or on the whole game) and watched
// until it ends, by its own notice to the frame window or by its process going away.
#pragma once
#include <windows.h>
#include <shellapi.h>

// When the last launch happened (NowMs), for the double-launch check.
extern DWORD g_dwTestPlayStart;

// Starts the player as ShellExecuteExA does (tests put a launcher of their own). The process
// handle it leaves in hProcess is the test play's to close.
typedef BOOL (*TestPlayLauncher)(SHELLEXECUTEINFOA* pInfo);
TestPlayLauncher SetTestPlayLauncher(TestPlayLauncher pfnLaunch);

// The frame window's timer that looks after the player's process while it runs.
const UINT_PTR TESTPLAY_TIMER = 0x4B50;

// The player has ended: the flag is cleared and the open stage gets its undo history back.
// Nothing happens when no test play runs (a late or repeated notice).
void EndTestPlay();
// The timer's step: a player process that has ended without its notice (killed, crashed)
// ends the test play all the same.
void PollTestPlayProcess();
