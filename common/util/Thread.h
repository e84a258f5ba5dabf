// One worker thread that can be ended from outside: first by WM_QUIT, then by force.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

typedef unsigned(__stdcall* ThreadFunc)(void* pArg);

class cThread {
public:
    // pszName names the thread in the list of threads still running (a literal: it is kept).
    explicit cThread(const char* pszName = "cThread");
    ~cThread();
    int Start(ThreadFunc pfnFunc, void* pArg);
    bool Resume();
    BOOL Suspend();
    // Asks the thread to leave its message loop and waits; terminates it from the 200th poll.
    void Exit();
    // Waits until the thread has ended by itself, then closes the handle.
    void WaitEnd();
    DWORD GetThreadId() const { return m_dwThreadId; }
    const char* GetName() const { return m_pszName; }
    // The names of the threads started through this class that have not ended yet: a program
    // checks at its end that it leaves none running behind it.
    static std::vector<std::string> StillRunning();

    HANDLE m_hThread;

private:
    DWORD m_dwThreadId;
    const char* m_pszName;
    void Forget();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;
};
