// System queries and the system report written to the report log at start-up.
#pragma once
#include <windows.h>
#include <string>

struct sCpuInfo {
    char szBrand[256];
    char szVendor[256];
    double dClock;  // Hz
};

// Where the report takes its readings from; tests replace the slow or machine-bound ones.
struct sSystemProbe {
    BOOL (*pfnGetVersion)(OSVERSIONINFOA* pInfo);
    void (*pfnGetCpuIds)(sCpuInfo* pInfo);  // vendor and brand texts
    double (*pfnMeasureCpuClock)();
    void (*pfnGetMemory)(MEMORYSTATUS* pStatus);
};
const sSystemProbe& GetDefaultSystemProbe();
void SetSystemProbe(const sSystemProbe& probe);

// The name of a version record and the numbers reported for it.
void WindowsVersionNameOf(const OSVERSIONINFOA& info, char* pszText, size_t nSize, int* pMajor, int* pMinor);
// pszText: at least 256 bytes, or null.
void GetWindowsVersionName(char* pszText, int* pMajor, int* pMinor);
bool IsWindowsVersion(int nMajor, int nMinor);
bool IsWindowsVersionAtLeast(int nMajor, int nMinor);

void GetMemoryStatus(MEMORYSTATUS* pStatus);
unsigned long long GetFreePhysMemory();
DWORD GetDiskFreeBytes(const char* pszFolder);
void GetCpuInfo(sCpuInfo* pInfo);
double MeasureCpuClock();
// The clock from the readings of MeasureCpuClock: two counter reads in a row (their difference
// is the cost of one read), the counter after the wait, its frequency and the time-stamp ticks.
double CpuClockFromReadings(LONGLONG nFirst, LONGLONG nSecond, LONGLONG nLast, LONGLONG nFreq,
                            unsigned long long nStampTicks);

// The lines of the report, each ending in "\n".
std::string FormatSystemReport();
int WriteSystemReport();
