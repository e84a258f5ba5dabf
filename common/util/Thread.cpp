#include "common/util/Thread.h"
#include "common/log/Log.h"
#include <process.h>

cThread::cThread() : m_hThread(nullptr), m_dwThreadId(0) {}

cThread::~cThread() { Exit(); }

int cThread::Start(ThreadFunc pfnFunc, void* pArg)
{
    unsigned nId = 0;
    uintptr_t h = _beginthreadex(nullptr, 0, pfnFunc, pArg, 0, &nId);
    if (!h) return 0;
    m_hThread = (HANDLE)h;
    m_dwThreadId = nId;
    return 1;
}

bool cThread::Resume()
{
    if (!m_hThread) return true;
    return ResumeThread(m_hThread) != (DWORD)-1;
}

BOOL cThread::Suspend()
{
    if (!m_hThread) return TRUE;
    return SuspendThread(m_hThread) != (DWORD)-1;
}

void cThread::Exit()
{
    if (!m_hThread) return;
    while (!Resume()) {
        if (WaitForSingleObject(m_hThread, 0) == WAIT_OBJECT_0) break;
        Sleep(1);
    }
    LogError("Exit A");
    PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
    LogError("Exit B");
    LogError("Exit C");
    int nPolls = 0;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
        if (++nPolls >= 200) TerminateThread(m_hThread, 0);
    }
    LogError("Exit D");
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    LogError("Exit E");
}

void cThread::WaitEnd()
{
    if (!m_hThread) return;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) Sleep(1);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}
