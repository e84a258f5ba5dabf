/*
 * Wraps a _beginthreadex thread with start, suspend, resume and two ways to end it. A process-wide
 * list of started objects, guarded by an SRW lock, lets StillRunning name the threads that have
 * not ended. Start adds the object to the list; Exit and WaitEnd remove it through Forget before
 * closing the handle. The destructor calls Exit.
 */
#include "common/util/Thread.h"
#include "common/log/Log.h"
#include <process.h>
#include <algorithm>

namespace {
// Every cThread with a handle, for StillRunning. Starting and ending a thread are rare, so a
// lock costs nothing here; it guards only this list.
SRWLOCK s_lockLive = SRWLOCK_INIT;
std::vector<const cThread*>& LiveThreads()
{
    static std::vector<const cThread*> v;
    return v;
}
}  // namespace

cThread::cThread(const char* pszName) : m_hThread(nullptr), m_dwThreadId(0), m_pszName(pszName) {}

cThread::~cThread() { Exit(); }

// On failure nothing is stored and 0 is returned. The handle is set before the object enters the
// list, so StillRunning only polls objects that have one.
int cThread::Start(ThreadFunc pfnFunc, void* pArg)
{
    unsigned nId = 0;
    uintptr_t h = _beginthreadex(nullptr, 0, pfnFunc, pArg, 0, &nId);
    if (!h) return 0;
    m_hThread = (HANDLE)h;
    m_dwThreadId = nId;
    AcquireSRWLockExclusive(&s_lockLive);
    LiveThreads().push_back(this);
    ReleaseSRWLockExclusive(&s_lockLive);
    return 1;
}

void cThread::Forget()
{
    AcquireSRWLockExclusive(&s_lockLive);
    std::vector<const cThread*>& v = LiveThreads();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    ReleaseSRWLockExclusive(&s_lockLive);
}

// A zero-timeout wait that returns WAIT_TIMEOUT means the thread is still running; each such
// thread gives its name followed by its id. The buffer holds " (thread " plus the longest DWORD.
std::vector<std::string> cThread::StillRunning()
{
    std::vector<std::string> vNames;
    AcquireSRWLockShared(&s_lockLive);
    for (const cThread* p : LiveThreads()) {
        if (WaitForSingleObject(p->m_hThread, 0) != WAIT_TIMEOUT) continue;
        char sz[32];
        wsprintfA(sz, " (thread %lu)", (unsigned long)p->m_dwThreadId);
        vNames.push_back(std::string(p->m_pszName) + sz);
    }
    ReleaseSRWLockShared(&s_lockLive);
    return vNames;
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

// Resumes first, because a suspended thread cannot reach its message loop; a thread that has
// already ended stops the resume loop. WM_QUIT is then posted again on every 1 ms poll, because a
// post is lost if the thread has no message queue yet. From the 200th poll, about 200 ms, the
// thread is terminated.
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
    Forget();
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    LogError("Exit E");
}

// Sends nothing and has no time limit: it polls every millisecond until the thread ends by itself.
void cThread::WaitEnd()
{
    if (!m_hThread) return;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) Sleep(1);
    Forget();
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}
