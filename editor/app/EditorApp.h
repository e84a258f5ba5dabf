// The editor program's lifetime: start-up (logs, single instance, window class, InitApp), the
// message loop with its idle step, and the shutdown that stores the configuration and the
// variable names.
#pragma once
#include <windows.h>

class cStageEditWnd;
class cWndManager;
class cBgmManager;

extern int g_bActive;             // 1 while the editor is the active application
extern BYTE g_bInitialised;       // InitApp ran to its end: only then does ExitApp save
extern cStageEditWnd* g_lpStageEditWnd;
extern int g_bRestoreFocus;       // the editor was restored: the idle step gives the focus back
extern int g_bTestPlayRunning;    // a test play was started and has not told its end yet
extern HINSTANCE g_hEditorInst;
extern cWndManager g_WndManager;
extern cBgmManager g_BgmManager;

extern const char* const EDITOR_MUTEX;  // "エディター"

// WinMain's body: the exit code of the program.
int EditorWinMain(HINSTANCE hInst);
// WinMain up to the loop. True when the loop is to run; otherwise the program ends with
// *pnExit (a refused second start, a failed InitApp).
bool StartEditor(HINSTANCE hInst, int* pnExit);
// One pass of the loop: one message, or the idle step (or a wait while inactive). False once
// WM_QUIT has ended the editor (ExitApp ran), with its exit code in *pnExit.
bool EditorLoopPass(int* pnExit);
// What the loop and the idle step wait with when nothing is to be done: WaitMessage, unless a
// driver of the loop (a test) replaces it; null restores it.
void SetEditorWait(void (*pfnWait)());

bool InitApp();
void ExitApp();
bool IdleProc();
