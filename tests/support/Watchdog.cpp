#include "tests/support/Watchdog.h"
#include "tests/support/ThreadPlace.h"
#include <algorithm>

namespace {
// How long the reading of where the tests' thread stands may take: a reading that hangs (on a
// lock the stopped thread holds) must not keep the program from its end.
const DWORD PLACE_WAIT_MS = 10000;

struct sWatchdog {
    bool bStarted = false;
    CRITICAL_SECTION cs;
    HANDLE hStop = nullptr;        // set when the program ends
    HANDLE hChange = nullptr;      // set when the bound changed
    HANDLE hReadPlace = nullptr;   // set when the bound ran out: the reader reads the place
    HANDLE hPlaceRead = nullptr;   // set by the reader when it has written the place
    HANDLE hWatcher = nullptr;
    HANDLE hReader = nullptr;
    HANDLE hTests = nullptr;       // the thread that runs the tests
    const void* pStackLow = nullptr;
    const void* pStackHigh = nullptr;
    char szProgram[MAX_PATH] = "";  // the program's file, for the names of its functions
    // Under cs:
    bool bArmed = false;
    ULONGLONG qwStart = 0;
    ULONGLONG qwDeadline = 0;
    int nBoundS = DEFAULT_TEST_BOUND_S;
    char szWhat[600] = "";
    char szWhy[400] = "";
};
sWatchdog s_dog;

void CopyText(char* pszTo, size_t nSize, const char* pszFrom)
{
    lstrcpynA(pszTo, pszFrom ? pszFrom : "", (int)nSize);
}

// Prints what ran out and where the tests' thread stands, and ends the program. Nothing here
// waits without a bound or takes a lock of the C runtime: the thread it reports on may hold one.
void EndTheProgram(const char* pszWhat, int nBoundS, const char* pszWhy)
{
    const HANDLE hErr = GetStdHandle(STD_ERROR_HANDLE);
    cReportLine line;
    // The test's own output may have stopped in the middle of a line.
    line.Write(hErr);
    line.Text("watchdog: ").Text(pszWhat).Text(" ran past its bound of ").Dec(nBoundS).Text(" s");
    if (*pszWhy) line.Text(" (").Text(pszWhy).Text(")");
    line.Text("; the program ends").Write(hErr);
    line.Text("the thread that runs the tests stands at:").Write(hErr);
    SetEvent(s_dog.hReadPlace);
    if (WaitForSingleObject(s_dog.hPlaceRead, PLACE_WAIT_MS) != WAIT_OBJECT_0)
        line.Text("  (the rest could not be read within ").Dec(PLACE_WAIT_MS / 1000).Text(" s)").Write(hErr);
    TerminateProcess(GetCurrentProcess(), WATCHDOG_EXIT_CODE);
}

DWORD WINAPI WatcherProc(void*)
{
    const HANDLE ah[2] = {s_dog.hStop, s_dog.hChange};
    for (;;) {
        DWORD dwWait = INFINITE;
        EnterCriticalSection(&s_dog.cs);
        if (s_dog.bArmed) {
            const ULONGLONG qwNow = GetTickCount64();
            if (qwNow >= s_dog.qwDeadline) {
                char szWhat[sizeof(s_dog.szWhat)], szWhy[sizeof(s_dog.szWhy)];
                CopyText(szWhat, sizeof(szWhat), s_dog.szWhat);
                CopyText(szWhy, sizeof(szWhy), s_dog.szWhy);
                const int nBoundS = s_dog.nBoundS;
                LeaveCriticalSection(&s_dog.cs);
                EndTheProgram(szWhat, nBoundS, szWhy);
                return 1;
            }
            dwWait = (DWORD)std::min<ULONGLONG>(s_dog.qwDeadline - qwNow, 0x7FFFFFFF);
        }
        LeaveCriticalSection(&s_dog.cs);
        if (WaitForMultipleObjects(2, ah, FALSE, dwWait) == WAIT_OBJECT_0) return 0;
    }
}

// Reads the place on a thread of its own, so that the watcher can give up on a reading that
// hangs. It is started with the watcher: a thread started once the tests' thread is stopped
// could wait at its start for a lock that thread holds.
DWORD WINAPI ReaderProc(void*)
{
    const HANDLE ah[2] = {s_dog.hStop, s_dog.hReadPlace};
    if (WaitForMultipleObjects(2, ah, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return 0;
    WriteThreadPlace(s_dog.hTests, s_dog.pStackLow, s_dog.pStackHigh, s_dog.szProgram, GetStdHandle(STD_ERROR_HANDLE));
    SetEvent(s_dog.hPlaceRead);
    return 0;
}

void Arm(const char* pszWhat)
{
    EnterCriticalSection(&s_dog.cs);
    s_dog.bArmed = true;
    s_dog.qwStart = GetTickCount64();
    s_dog.nBoundS = DEFAULT_TEST_BOUND_S;
    s_dog.qwDeadline = s_dog.qwStart + DEFAULT_TEST_BOUND_S * 1000ULL;
    CopyText(s_dog.szWhat, sizeof(s_dog.szWhat), pszWhat);
    s_dog.szWhy[0] = 0;
    LeaveCriticalSection(&s_dog.cs);
    SetEvent(s_dog.hChange);
}
}  // namespace

void StartWatchdog()
{
    if (s_dog.bStarted) return;
    InitializeCriticalSection(&s_dog.cs);
    s_dog.hStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    s_dog.hChange = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    s_dog.hReadPlace = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    s_dog.hPlaceRead = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &s_dog.hTests,
                    THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
    // This thread's stack: the reservation that holds a variable of it, from its start to the
    // end of its last region.
    MEMORY_BASIC_INFORMATION mbi = {};
    VirtualQuery(&mbi, &mbi, sizeof(mbi));
    s_dog.pStackLow = mbi.AllocationBase;
    const BYTE* pEnd = static_cast<const BYTE*>(mbi.BaseAddress) + mbi.RegionSize;
    MEMORY_BASIC_INFORMATION next = {};
    while (VirtualQuery(pEnd, &next, sizeof(next)) && next.AllocationBase == mbi.AllocationBase && next.State != MEM_FREE)
        pEnd = static_cast<const BYTE*>(next.BaseAddress) + next.RegionSize;
    s_dog.pStackHigh = pEnd;
    GetModuleFileNameA(nullptr, s_dog.szProgram, sizeof(s_dog.szProgram));
    s_dog.bStarted = true;
    Arm("the program's start, before its first test,");
    s_dog.hReader = CreateThread(nullptr, 0, ReaderProc, nullptr, 0, nullptr);
    s_dog.hWatcher = CreateThread(nullptr, 0, WatcherProc, nullptr, 0, nullptr);
}

void ArmWatchdog(const char* pszWhat)
{
    if (s_dog.bStarted) Arm(pszWhat);
}

void SetTestBound(int nSeconds, const char* pszWhy)
{
    if (!s_dog.bStarted) return;
    EnterCriticalSection(&s_dog.cs);
    s_dog.nBoundS = nSeconds;
    s_dog.qwDeadline = s_dog.qwStart + (ULONGLONG)nSeconds * 1000ULL;
    CopyText(s_dog.szWhy, sizeof(s_dog.szWhy), pszWhy);
    LeaveCriticalSection(&s_dog.cs);
    SetEvent(s_dog.hChange);
}

DWORD TestTimeLeftMs()
{
    if (!s_dog.bStarted) return DEFAULT_TEST_BOUND_S * 1000;
    EnterCriticalSection(&s_dog.cs);
    const ULONGLONG qwNow = GetTickCount64();
    const ULONGLONG qwLeft = !s_dog.bArmed ? DEFAULT_TEST_BOUND_S * 1000ULL : qwNow < s_dog.qwDeadline ? s_dog.qwDeadline - qwNow : 0;
    LeaveCriticalSection(&s_dog.cs);
    return (DWORD)std::min<ULONGLONG>(qwLeft, 0x7FFFFFFF);
}

void StopWatchdog()
{
    if (!s_dog.bStarted) return;
    SetEvent(s_dog.hStop);
    // The watcher may be ending the program just now: then this wait is ended with it.
    const HANDLE ah[2] = {s_dog.hWatcher, s_dog.hReader};
    WaitForMultipleObjects(2, ah, TRUE, PLACE_WAIT_MS + 5000);
    for (HANDLE h : {s_dog.hWatcher, s_dog.hReader, s_dog.hTests, s_dog.hStop, s_dog.hChange, s_dog.hReadPlace, s_dog.hPlaceRead})
        if (h) CloseHandle(h);
    s_dog.bStarted = false;
    DeleteCriticalSection(&s_dog.cs);
}
