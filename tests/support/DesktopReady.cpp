// desktop_ready [SECONDS]: brings up the desktop of a new Wine server and keeps it up.
// Wine starts a server's desktop process (explorer.exe /desktop) when a program first asks for
// the desktop window, and waits only ten seconds for it. On a busy machine it can come later:
// Wine then makes the desktop window without it, the desktop process that comes late cannot
// take that window and ends, and no program of that server can make a window any more ("no
// driver could be loaded"). tools/run-alone starts this program first on each new server: it
// starts the desktop process itself, exactly as Wine would, and waits for it as long as a busy
// machine needs (SECONDS at most, 120 by default) before it asks for the desktop window; then
// it checks that the desktop has its display driver, proves with a window of its own that
// windows can be made, says "desktop ready" and stays until the server is ended, so that the
// desktop never closes while the test runs (a desktop that no program uses is closed, and the
// next program would start it again). On a timeout it says what it waited for and ends with 1.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Set on the desktop window by the desktop process once it has loaded the display driver;
// a window made before that has no driver.
const wchar_t kDriverProp[] = L"__wine_display_device_guid";

int Fail(const char* szWhat)
{
    fprintf(stdout, "the Wine desktop did not start: %s\n", szWhat);
    fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 1);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int nSeconds = argc > 1 ? atoi(argv[1]) : 120;
    if (nSeconds <= 0) nSeconds = 120;
    const DWORD dwEnd = GetTickCount() + (DWORD)nSeconds * 1000;

    // The desktop process, started as Wine starts it; once it waits for input it has made the
    // desktop window. When it ends at once, another program of the server started one first.
    wchar_t szSys[MAX_PATH] = L"";
    GetSystemDirectoryW(szSys, MAX_PATH);
    std::wstring strCmd = L"\"" + std::wstring(szSys) + L"\\explorer.exe\" /desktop";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, szSys, &si, &pi))
        return Fail("explorer.exe could not be started");
    CloseHandle(pi.hThread);
    const DWORD dwIdle = WaitForInputIdle(pi.hProcess, (DWORD)nSeconds * 1000);
    const bool bEnded = WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0;
    CloseHandle(pi.hProcess);
    if (dwIdle == WAIT_TIMEOUT) return Fail("the desktop process never waited for input");

    HWND hDesk = GetDesktopWindow();
    while (!hDesk || !GetPropW(hDesk, kDriverProp)) {
        if ((LONG)(GetTickCount() - dwEnd) >= 0)
            return Fail(!hDesk      ? "there is no desktop window"
                        : bEnded    ? "the desktop process ended, and the desktop has no display driver"
                                    : "its display driver was never loaded");
        Sleep(100);
        if (!hDesk) hDesk = GetDesktopWindow();
    }

    // A hidden window of our own: what the test's programs will do first.
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"desktop_ready", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hWnd) return Fail("a window could not be made");
    DestroyWindow(hWnd);

    fprintf(stdout, "desktop ready\n");
    fflush(stdout);

    // Kept until the server ends it; messages are taken so that nothing sent to this thread waits.
    for (;;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
}
