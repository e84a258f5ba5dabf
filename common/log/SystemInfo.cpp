/*
 * Gathers the OS version, CPU identity and clock, memory, free disk space, display size and system
 * font into a text report appended to the report log. OS, CPU and memory readings go through
 * s_probe, a table of functions that SetSystemProbe replaces and GetDefaultSystemProbe returns to
 * the real calls. Version naming and the clock arithmetic are pure functions that take their
 * readings as arguments.
 */
#include "common/log/SystemInfo.h"
#include "common/log/Log.h"
#include <cpuid.h>
#include <x86intrin.h>
#include <cstdio>
#include <cstring>

namespace {

BOOL RealGetVersion(OSVERSIONINFOA* pInfo)
{
    // GetVersionExA needs the size field set on a zeroed structure.
    ZeroMemory(pInfo, sizeof(*pInfo));
    pInfo->dwOSVersionInfoSize = sizeof(*pInfo);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return GetVersionExA(pInfo);
#pragma GCC diagnostic pop
}

void RealGetCpuIds(sCpuInfo* pInfo)
{
    // Cleared first, so a CPU without the identification instruction leaves empty strings.
    pInfo->szBrand[0] = 0;
    pInfo->szVendor[0] = 0;
    // __get_cpuid_max checks that the identification instruction exists at all.
    unsigned int nMax = __get_cpuid_max(0, nullptr);
    if (nMax == 0) return;
    unsigned int a, b, c, d;
    // Leaf 0 returns the vendor in EBX, EDX, ECX order, hence b, d, c into 12 bytes.
    __cpuid(0, a, b, c, d);
    memcpy(pInfo->szVendor + 0, &b, 4);
    memcpy(pInfo->szVendor + 4, &d, 4);
    memcpy(pInfo->szVendor + 8, &c, 4);
    pInfo->szVendor[12] = 0;
    // The brand is 48 bytes from leaves 0x80000002 to 0x80000004, read only when the extended
    // maximum leaf reaches the last of them.
    if (__get_cpuid_max(0x80000000u, nullptr) >= 0x80000004u) {
        unsigned int regs[12];
        for (unsigned int i = 0; i < 3; i++)
            __cpuid(0x80000002u + i, regs[i * 4], regs[i * 4 + 1], regs[i * 4 + 2], regs[i * 4 + 3]);
        memcpy(pInfo->szBrand, regs, 48);
        pInfo->szBrand[48] = 0;
    }
}

void RealGetMemory(MEMORYSTATUS* pStatus)
{
    ZeroMemory(pStatus, sizeof(*pStatus));
    // GlobalMemoryStatus needs dwLength set.
    pStatus->dwLength = sizeof(*pStatus);
    GlobalMemoryStatus(pStatus);
}

// The default clock reading is MeasureCpuClock itself, so it takes about a second.
const sSystemProbe s_defaultProbe = {RealGetVersion, RealGetCpuIds, MeasureCpuClock, RealGetMemory};
sSystemProbe s_probe = s_defaultProbe;

} // namespace

const sSystemProbe& GetDefaultSystemProbe() { return s_defaultProbe; }
void SetSystemProbe(const sSystemProbe& probe) { s_probe = probe; }

void WindowsVersionNameOf(const OSVERSIONINFOA& info, char* pszText, size_t nSize, int* pMajor, int* pMinor)
{
    char szName[128];
    int nMajor = (int)info.dwMajorVersion;
    int nMinor = (int)info.dwMinorVersion;
    // The 9x family reports 1.x instead of its real numbers: version 4.10 named as 98 reports
    // 1.10. IsWindowsVersionAtLeast(5, 0) is therefore false there, while NT keeps its real
    // numbers.
    int nRepMajor = nMajor, nRepMinor = nMinor;
    // An unrecognised version shows its raw major and minor numbers.
    auto unknown = [&]() { snprintf(szName, sizeof(szName), "Windows ？ (%d.%d)", nMajor, nMinor); };
    switch (info.dwPlatformId) {
    case 0:
        lstrcpyA(szName, "Windows 3.1");
        nRepMajor = 1; nRepMinor = 0;
        break;
    case 1:
        if (nMinor == 0) { lstrcpyA(szName, "Windows 95"); nRepMajor = 1; nRepMinor = 0; }
        else if (nMinor == 10) { lstrcpyA(szName, "Windows 98"); nRepMajor = 1; nRepMinor = 10; }
        else if (nMinor == 90) { lstrcpyA(szName, "Windows Me"); nRepMajor = 1; nRepMinor = 90; }
        else unknown();
        break;
    case 2:
        if (nMajor == 3) lstrcpyA(szName, "Windows NT 3.51");
        else if (nMajor == 4) lstrcpyA(szName, "Windows NT 4.0");
        else if (nMajor == 5) {
            if (nMinor == 0) lstrcpyA(szName, "Windows 2000");
            else if (nMinor == 1) lstrcpyA(szName, "Windows XP");
            else if (nMinor == 2) lstrcpyA(szName, "Windows XP Professional x64 Edition ?");
            else unknown();
        } else if (nMajor == 6) {
            if (nMinor == 0) lstrcpyA(szName, "Windows Vista");
            else if (nMinor == 1) lstrcpyA(szName, "Windows 7");
            else if (nMinor == 2) lstrcpyA(szName, "Windows 8.0？");
            else if (nMinor == 3) lstrcpyA(szName, "Windows 8.1？");
            else snprintf(szName, sizeof(szName), "Windows 8.X？ (%d,%d)", nMajor, nMinor);
        } else if (nMajor == 10) snprintf(szName, sizeof(szName), "Windows 10.%d？", nMinor);
        else unknown();
        break;
    default:
        unknown();
        break;
    }
    // Platform 2, version 5.1, build 2600 and an empty service text give "Windows XP  PID 2 Build
    // 2600", with two spaces; no text is written for a null buffer or size 0.
    if (pszText && nSize)
        snprintf(pszText, nSize, "%s %s PID %d Build %d", szName, info.szCSDVersion, (int)info.dwPlatformId,
                 (int)info.dwBuildNumber);
    if (pMajor) *pMajor = nRepMajor;
    if (pMinor) *pMinor = nRepMinor;
}

void GetWindowsVersionName(char* pszText, int* pMajor, int* pMinor)
{
    OSVERSIONINFOA info;
    ZeroMemory(&info, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    if (pszText) pszText[0] = 0;
    s_probe.pfnGetVersion(&info);
    // A non-null pszText must hold 256 bytes; with null only the numbers are filled.
    WindowsVersionNameOf(info, pszText, pszText ? 256 : 0, pMajor, pMinor);
}

bool IsWindowsVersion(int nMajor, int nMinor)
{
    int nMaj, nMin;
    GetWindowsVersionName(nullptr, &nMaj, &nMin);
    return nMaj == nMajor && nMin == nMinor;
}

bool IsWindowsVersionAtLeast(int nMajor, int nMinor)
{
    int nMaj, nMin;
    GetWindowsVersionName(nullptr, &nMaj, &nMin);
    // (6, 1) is at least (5, 2), since the major numbers are compared first.
    return nMaj > nMajor || (nMaj == nMajor && nMin >= nMinor);
}

void GetMemoryStatus(MEMORYSTATUS* pStatus) { s_probe.pfnGetMemory(pStatus); }

unsigned long long GetFreePhysMemory()
{
    MEMORYSTATUS ms;
    GetMemoryStatus(&ms);
    return ms.dwAvailPhys;
}

DWORD GetDiskFreeBytes(const char* pszFolder)
{
    typedef BOOL(WINAPI * PFN)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    // Looked up at run time, so a system without the function gives 0.
    HMODULE hKernel = GetModuleHandleA("kernel32.dll");
    if (!hKernel) return 0;
    PFN pfn = reinterpret_cast<PFN>(reinterpret_cast<void*>(GetProcAddress(hKernel, "GetDiskFreeSpaceExA")));
    if (!pfn) return 0;
    ULARGE_INTEGER avail, total, free;
    // A null folder means the root of the current disk; a failed call gives 0.
    if (!pfn(pszFolder, &avail, &total, &free)) return 0;
    // Capped at 2147483647 so the result fits a positive 32-bit value.
    return avail.QuadPart >= 2147483647ULL ? 2147483647u : (DWORD)avail.QuadPart;
}

double MeasureCpuClock()
{
    LARGE_INTEGER c0, c1, c2, freq;
    QueryPerformanceCounter(&c0);
    // Two back-to-back reads measure the cost of one counter read, which is subtracted later.
    QueryPerformanceCounter(&c1);
    unsigned long long t0 = __rdtsc();
    DWORD dwStart = GetTickCount();
    // Busy-waits about 1000 ms; the unsigned subtraction stays correct when the tick count wraps.
    while (GetTickCount() - dwStart < 1000) {
    }
    QueryPerformanceCounter(&c2);
    unsigned long long t1 = __rdtsc();
    QueryPerformanceFrequency(&freq);
    return CpuClockFromReadings(c0.QuadPart, c1.QuadPart, c2.QuadPart, freq.QuadPart, t1 - t0);
}

double CpuClockFromReadings(LONGLONG nFirst, LONGLONG nSecond, LONGLONG nLast, LONGLONG nFreq,
                            unsigned long long nStampTicks)
{
    // With frequency 10,000,000 and readings 100, 110 and 10,000,110, the elapsed time is
    // 10,000,000 counts, 1.0 s; 2.4e9 stamp ticks give 2.4e9 Hz.
    if (nFreq <= 0) return 0;
    LONGLONG nReadCost = nSecond - nFirst;
    double dSeconds = (double)(nLast - nFirst - nReadCost) / (double)nFreq;
    // An elapsed time of zero or less gives 0 instead of dividing.
    if (dSeconds <= 0) return 0;
    return (double)nStampTicks / dSeconds;
}

void GetCpuInfo(sCpuInfo* pInfo)
{
    s_probe.pfnGetCpuIds(pInfo);
    pInfo->dClock = s_probe.pfnMeasureCpuClock();
}

std::string FormatSystemReport()
{
    std::string strOut;
    char szLine[1024];
    char szVersion[256];
    GetWindowsVersionName(szVersion, nullptr, nullptr);
    snprintf(szLine, sizeof(szLine), "OS : %s\n", szVersion);
    strOut += szLine;

    sCpuInfo cpu;
    GetCpuInfo(&cpu);
    // The clock in Hz times 1e-6, truncated, is whole MHz.
    snprintf(szLine, sizeof(szLine), "CPU : %s %s %d\n", cpu.szVendor, cpu.szBrand, (int)(cpu.dClock * 0.000001));
    strOut += szLine;

    MEMORYSTATUS ms;
    GetMemoryStatus(&ms);
    // Memory is reported in units of 2^20 bytes.
    const double dMB = 1048576.0;
    snprintf(szLine, sizeof(szLine), "Mem Total : %.3fMB\n", (double)ms.dwTotalPhys / dMB);
    strOut += szLine;
    snprintf(szLine, sizeof(szLine), "Mem Free : %3.fMB\n", (double)ms.dwAvailPhys / dMB);
    strOut += szLine;
    snprintf(szLine, sizeof(szLine), "Vir Total : %.3fMB\n", (double)ms.dwTotalVirtual / dMB);
    strOut += szLine;
    snprintf(szLine, sizeof(szLine), "Vir Free : %3.fMB\n", (double)ms.dwAvailVirtual / dMB);
    strOut += szLine;
    snprintf(szLine, sizeof(szLine), "HD Free : %3.fMB\n", (double)GetDiskFreeBytes(nullptr) / dMB);
    strOut += szLine;
    snprintf(szLine, sizeof(szLine), "Display : (%d,%d)\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    strOut += szLine;

    LOGFONTA lf;
    ZeroMemory(&lf, sizeof(lf));
    // The icon title font stands as the system font; a failed call leaves lf zeroed.
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
    snprintf(szLine, sizeof(szLine), "System Font : %s (%d,%d) %u\n", lf.lfFaceName, (int)lf.lfWidth, (int)lf.lfHeight,
             (unsigned)lf.lfPitchAndFamily);
    strOut += szLine;
    return strOut;
}

int WriteSystemReport()
{
    // Only an existing report file is written; this check runs before the report spends a second
    // on the clock.
    if (!GetReportFile()[0]) return 0;
    FILE* fp = fopen(GetReportFile(), "rt+");
    if (!fp) return 0;
    fclose(fp);
    std::string strReport = FormatSystemReport();
    // Opened again so the report is appended at the end of the file.
    fp = fopen(GetReportFile(), "rt+");
    if (!fp) return 0;
    fseek(fp, 0, SEEK_END);
    fputs(strReport.c_str(), fp);
    fclose(fp);
    return 1;
}
