// exitcode_run PROGRAM [ARGS...]: starts the program, waits for it and ends with the exit code
// that the program ended with, as Windows gives it.
// Scripts that start a program under Wine read its end through this: Wine kills a process whose
// unix side takes longer than about half a second to go after its Windows side has ended (the
// teardown of the native graphics libraries, on a busy machine), and the shell then sees a
// killed process where the program ended well. This program ends at once, by TerminateProcess,
// so that its own end never takes that long.
#include <windows.h>
#include <cstdio>

int main()
{
    // The command line after this program's own name, as it was given.
    const char* p = GetCommandLineA();
    if (*p == '"') {
        for (p++; *p && *p != '"'; p++) {
        }
        if (*p) p++;
    } else {
        while (*p && *p != ' ' && *p != '\t') p++;
    }
    while (*p == ' ' || *p == '\t') p++;
    if (!*p) {
        fprintf(stderr, "usage: exitcode_run PROGRAM [ARGS...]\n");
        return 2;
    }
    char szCmd[32768];
    lstrcpynA(szCmd, p, sizeof(szCmd));
    STARTUPINFOA si;
    GetStartupInfoA(&si);
    si.cb = sizeof(si);
    si.lpReserved = nullptr;
    si.lpDesktop = nullptr;
    si.lpTitle = nullptr;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(nullptr, szCmd, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        fprintf(stderr, "exitcode_run: cannot start %s (error %lu)\n", szCmd, (unsigned long)GetLastError());
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 2);
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD dwCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwCode);
    fflush(stdout);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), dwCode);
    return (int)dwCode;
}
