// The player's threads: thGame runs the frames; thPause and thRanking run nested frame loops;
// thLoad reads a stage file. The main thread stops the frames for a modal box, a dialog, a
// device restore or a paint by parking: it asks, and the thread that runs frames answers at
// its next frame boundary (or at once while it is blocked in a request to the main thread or
// waiting), then waits until the main thread lets it go. A thread is never suspended at an
// arbitrary point, where it might hold the heap or a graphics lock.
#pragma once
#include "common/util/Thread.h"
#include <windows.h>
#include <atomic>

extern cThread thGame, thPause, thRanking, thLoad;

// Main thread: stops the frames and returns once no thread is running one (sent messages
// of the game threads are handled while it waits, so a thread blocked in a request is never
// kept waiting). Calls nest; every SuspendThreads has its ResumeThreads.
void SuspendThreads();
void ResumeThreads();
// 1 while a park is asked for.
int ParkRequested();

// Frame threads: marks this thread as running frames for its lifetime.
class cFrameThreadScope {
public:
    cFrameThreadScope();
    ~cFrameThreadScope();
};
// Frame threads: the frame boundary. Waits here while the main thread has parked the frames.
void ParkPoint();
// Frame threads: a stretch in which the thread touches nothing shared (a blocking request to
// the main thread, a wait for a nested loop): it counts as parked meanwhile and, at its end,
// waits while a park is still asked for.
class cParkedScope {
public:
    cParkedScope();
    ~cParkedScope();
};

// Every message box of the player: the system's box, after which the frame clock starts its
// second again (the frames stood still while it showed).
int FrameSafeMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);

// Frame threads: SendMessage to the main window as a parked stretch.
LRESULT SendToMain(UINT uMsg, WPARAM wParam, LPARAM lParam);
// Frame threads: polls the flag every millisecond until it is set; false when the player is
// closing first (so closing never waits for a flag nobody will set).
bool WaitForFlag(const std::atomic<int>& bFlag);

// Frame threads: asks the main thread for a file dialog through a request flag (one of the
// three of GameState.h) and waits for the answer; false on Cancel, on failure and when the
// player closes meanwhile.
bool RequestFileDialog(std::atomic<int>& bRequest);

// Main thread: runs a player dialog modally with the frames parked and the drawing library in
// dialog mode; the dialog's result.
class cDlgWnd;
INT_PTR RunGameDialog(cDlgWnd& dlg);

// The body of thGame: one scene-manager step per frame while the application is active, until
// WM_QUIT; a failed step posts WM_CLOSE to the main window.
unsigned __stdcall GameLoop(void* pArg);
// Starts thGame and waits until its message queue takes a post.
int StartGameThread();
// Ends the four threads in their order (thLoad, thPause, thRanking, thGame). A thread that is
// still running after a grace of five seconds is ended by force, and g_bThreadEndedByForce is
// set: it may have been stopped inside the graphics, sound or input libraries, holding one of
// their locks, so nothing of theirs may be released or called from then on (GameExit).
void ExitThreads();
extern std::atomic<int> g_bThreadEndedByForce;
