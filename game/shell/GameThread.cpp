#include "game/shell/GameThread.h"
#include "common/log/Log.h"
#include "common/wnd/DlgWnd.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/FrameTiming.h"
#include "game/shell/GameState.h"
#include "game/shell/SceneManager.h"

cThread thGame("thGame"), thPause("thPause"), thRanking("thRanking");  // thLoad belongs to the stage loader (StageLoad.cpp)

namespace {
// Parks asked for (nested calls add up) and threads running frame code now.
std::atomic<int> s_nParkRequest{0};
std::atomic<int> s_nRunning{0};
// Set when the last park ends; the frame thread that runs next restarts the frame clock.
std::atomic<int> s_bParkEnded{0};

// Counts this thread as running again; waits first while a park is asked for. The running
// count is raised before the request is looked at, and the main thread raises the request
// before it looks at the count, so one of the two always sees the other.
void EnterRunning()
{
    for (;;) {
        s_nRunning.fetch_add(1);
        if (s_nParkRequest.load() == 0 || g_bClosing.load()) {
            if (s_bParkEnded.exchange(0)) RestartFrameClock();
            return;
        }
        s_nRunning.fetch_sub(1);
        while (s_nParkRequest.load() != 0 && !g_bClosing.load()) Sleep(1);
    }
}

void LeaveRunning() { s_nRunning.fetch_sub(1); }

bool ThreadEnded(cThread& th)
{
    return !th.m_hThread || WaitForSingleObject(th.m_hThread, 0) != WAIT_TIMEOUT;
}
}  // namespace

void SuspendThreads()
{
    s_nParkRequest.fetch_add(1);
    // A frame thread may be blocked in SendMessage to this thread: handling the sent messages
    // here lets it reach its parked state.
    while (s_nRunning.load() != 0) {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        Sleep(1);
    }
}

void ResumeThreads()
{
    if (s_nParkRequest.load() > 0 && s_nParkRequest.fetch_sub(1) == 1) s_bParkEnded = 1;
}

int ParkRequested() { return s_nParkRequest.load() != 0 ? 1 : 0; }

cFrameThreadScope::cFrameThreadScope() { EnterRunning(); }
cFrameThreadScope::~cFrameThreadScope() { LeaveRunning(); }

void ParkPoint()
{
    if (s_nParkRequest.load() == 0) return;
    LeaveRunning();
    EnterRunning();
}

cParkedScope::cParkedScope() { LeaveRunning(); }
cParkedScope::~cParkedScope() { EnterRunning(); }

int FrameSafeMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    int n = MessageBoxA(hOwner, pszText, pszCaption, uType);
    // A box that a frame thread showed itself stopped its frames without a park.
    RestartFrameClock();
    return n;
}

LRESULT SendToMain(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = g_hMainWnd;
    if (!hWnd) return 0;
    cParkedScope parked;
    return SendMessageA(hWnd, uMsg, wParam, lParam);
}

bool WaitForFlag(const std::atomic<int>& bFlag)
{
    cParkedScope parked;
    while (!bFlag.load()) {
        if (g_bClosing.load()) return false;
        Sleep(1);
    }
    return true;
}

bool RequestFileDialog(std::atomic<int>& bRequest)
{
    g_bRequestDone = 0;
    g_bRequestSuccess = 0;
    bRequest = 1;
    if (!WaitForFlag(g_bRequestDone)) return false;
    return g_bRequestSuccess.load() != 0;
}

INT_PTR RunGameDialog(cDlgWnd& dlg)
{
    DDSetDialogBoxMode(TRUE);
    SuspendThreads();
    INT_PTR n = dlg.DoModal(0);
    DDSetDialogBoxMode(FALSE);
    ResumeThreads();
    return n;
}

unsigned __stdcall GameLoop(void*)
{
    cFrameThreadScope running;
    MSG msg;
    for (;;) {
        if (g_bClosing.load()) return 0;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                LogError("GameLoop WM_QUIT!");
                return 0;
            }
            continue;
        }
        ParkPoint();
        if (!g_bActive.load()) {
            Sleep(1);
            continue;
        }
        if (!g_SceneManager.Step()) {
            if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            return 0;
        }
    }
}

int StartGameThread()
{
    if (!thGame.Start(GameLoop, nullptr)) return 0;
    // The thread's message queue exists once a post is taken.
    while (!PostThreadMessageA(thGame.GetThreadId(), WM_APP, 0, 0)) {
        if (ThreadEnded(thGame)) break;
        Sleep(0);
    }
    return 1;
}

// Asks the thread to end and waits for it while handling the messages sent to this thread: a
// frame may need the main window's thread (a present does) before it reaches WM_QUIT. Only a
// thread that has not ended after the grace time is ended by force; false then.
namespace {
bool EndThread(cThread& th, DWORD nGraceMs)
{
    if (!th.m_hThread) return true;
    th.Resume();
    const DWORD dwStart = GetTickCount();
    while (WaitForSingleObject(th.m_hThread, 0) == WAIT_TIMEOUT && GetTickCount() - dwStart < nGraceMs) {
        PostThreadMessageA(th.GetThreadId(), WM_QUIT, 0, 0);
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        MsgWaitForMultipleObjects(1, &th.m_hThread, FALSE, 1, QS_SENDMESSAGE);
    }
    const bool bEnded = WaitForSingleObject(th.m_hThread, 0) != WAIT_TIMEOUT;
    if (!bEnded) LogErrorF("%s did not end within %lu ms: ended by force", th.GetName(), (unsigned long)nGraceMs);
    th.Exit();
    return bEnded;
}
}  // namespace

std::atomic<int> g_bThreadEndedByForce{0};

void ExitThreads()
{
    const DWORD GRACE_MS = 5000;
    bool bAll = EndThread(thLoad, GRACE_MS);
    bAll &= EndThread(thPause, GRACE_MS);
    bAll &= EndThread(thRanking, GRACE_MS);
    LogError("thPause.Exit()");
    bAll &= EndThread(thGame, GRACE_MS);
    LogError("thGame.Exit()");
    if (!bAll) g_bThreadEndedByForce = 1;
}
