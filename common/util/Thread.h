// One worker thread that can be ended from outside: first by WM_QUIT, then by force.
#pragma once
#include <windows.h>

typedef unsigned(__stdcall* ThreadFunc)(void* pArg);

class cThread {
public:
    cThread();
    ~cThread();
    int Start(ThreadFunc pfnFunc, void* pArg);
    bool Resume();
    BOOL Suspend();
    // Asks the thread to leave its message loop and waits; terminates it from the 200th poll.
    void Exit();
    // Waits until the thread has ended by itself, then closes the handle.
    void WaitEnd();
    DWORD GetThreadId() const { return m_dwThreadId; }

    HANDLE m_hThread;

private:
    DWORD m_dwThreadId;
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;
};
