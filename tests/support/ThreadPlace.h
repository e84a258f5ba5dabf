// Where a thread of this process stands, for a report written when a test hangs.
#pragma once
#include <windows.h>

// Suspends the thread (it stays suspended) and writes to hOut, a line each, its instruction
// address and the return addresses of its stack, each with its module and offset, and in the
// program itself with the function (from the symbols of pszProgramFile, the program's file).
// The stack is read only between pStackLow and pStackHigh (the thread's stack, from its
// start). It takes no lock of the C runtime and allocates nothing, since the thread may have
// been stopped while it held one; the caller still bounds the time it waits for it.
void WriteThreadPlace(HANDLE hThread, const void* pStackLow, const void* pStackHigh, const char* pszProgramFile, HANDLE hOut);

// A line of a report built in a fixed buffer, written at once with WriteFile: nothing of the
// C runtime, whose locks a stopped thread may hold.
class cReportLine {
public:
    cReportLine& Text(const char* psz);
    cReportLine& Dec(unsigned long long n);
    cReportLine& Hex(unsigned long long n);
    // Writes the line with its end to hOut and starts a new one.
    void Write(HANDLE hOut);

private:
    char m_sz[1024];
    int m_nLen = 0;
};
