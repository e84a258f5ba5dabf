// GuruGuruSMF4.dll stand-in: its 19 entries over one library object.
#include "tools/standins/ggs/GgsLibrary.h"
#include <string>

#define GGS_EXPORT extern "C" __declspec(dllexport)

namespace {
// The object is made on the first call of any entry and is never deleted, so its destructor, which
// would close the device and join the playing thread, does not run when the module unloads.
cGgsLibrary& Lib()
{
    static cGgsLibrary* s_pLib = new cGgsLibrary();  // lives until the process ends
    return *s_pLib;
}

// The list and the parser take narrow paths in the system's code page.
std::string Narrow(const wchar_t* psz)
{
    if (!psz) return std::string();
    // With no output buffer the call only reports the size, and because the length is -1 that size
    // counts the terminating zero; e.g. L"a.mid" gives 6.
    int n = WideCharToMultiByte(CP_ACP, 0, psz, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string s((size_t)n, '\0');
    WideCharToMultiByte(CP_ACP, 0, psz, -1, &s[0], n, nullptr, nullptr);
    // Drops the terminating zero so the string holds only the characters; a null or unconvertible
    // path becomes an empty string, never a null pointer.
    s.resize((size_t)n - 1);
    return s;
}
}

// Every entry is exported with an unmangled name and __stdcall, and each forwards to the one
// library object, so the wide and narrow forms share one song list and device.
GGS_EXPORT int __stdcall GGS4OpenDevice(int nDevice, HWND) { return Lib().OpenDevice(nDevice); }
GGS_EXPORT void __stdcall GGS4CloseDevice() { Lib().CloseDevice(); }
// The system's MIDI output has no sound fonts to take.
GGS_EXPORT int __stdcall GGS4AddDlsW(const wchar_t*) { return GGS_ERR_UNSUPPORTED; }
GGS_EXPORT int __stdcall GGS4AddDlsA(const char*) { return GGS_ERR_UNSUPPORTED; }
// Of dwOption, the library reads only the loop bit.
GGS_EXPORT int __stdcall GGS4Play(DWORD dwOption, int nListNo, int nInterval, int nFadeIn, int nKeyShift)
{
    return Lib().Play(dwOption, nListNo, nInterval, nFadeIn, nKeyShift);
}
GGS_EXPORT int __stdcall GGS4Stop(int nFadeOut) { return Lib().Stop(nFadeOut); }
GGS_EXPORT int __stdcall GGS4Pause() { return Lib().Pause(); }
GGS_EXPORT int __stdcall GGS4Restart() { return Lib().Restart(); }
GGS_EXPORT int __stdcall GGS4SetMasterTempo(float fTempo) { return Lib().SetMasterTempo(fTempo); }
GGS_EXPORT int __stdcall GGS4SetMasterVolume(int nVolume) { return Lib().SetMasterVolume(nVolume); }
GGS_EXPORT int __stdcall GGS4SetMasterPitch(int nPitch) { return Lib().SetMasterPitch(nPitch); }
GGS_EXPORT int __stdcall GGS4GetPlayerStatus(sGgsPlayerStatus* pStatus, int nSize)
{
    return Lib().GetPlayerStatus(pStatus, nSize);
}
// The DWORD argument is ignored here and in the other two list entries; the wide path is converted
// first because the library takes only narrow paths.
GGS_EXPORT int __stdcall GGS4AddListFromFileW(const wchar_t* pszPath, DWORD, int nListNo)
{
    std::string strPath = Narrow(pszPath);
    return Lib().AddListFromFile(strPath.c_str(), nListNo);
}
GGS_EXPORT int __stdcall GGS4AddListFromFileA(const char* pszPath, DWORD, int nListNo)
{
    return Lib().AddListFromFile(pszPath, nListNo);
}
GGS_EXPORT int __stdcall GGS4AddListFromMemory(const void* pData, int nSize, DWORD, int nListNo)
{
    return Lib().AddListFromMemory(pData, nSize, nListNo);
}
GGS_EXPORT int __stdcall GGS4DeleteListItem(int nListNo) { return Lib().DeleteListItem(nListNo); }
GGS_EXPORT int __stdcall GGS4ClearList() { return Lib().ClearList(); }
// Returns the count of every listed song even when pListNos has room for fewer, so a call with a
// null array gives the size to allocate.
GGS_EXPORT int __stdcall GGS4EnumList(int* pListNos, int nMax) { return Lib().EnumList(pListNos, nMax); }
GGS_EXPORT int __stdcall GGS4GetSmfInformation(sGgsSmfInformation* pInfo, int nSize, int nListNo)
{
    return Lib().GetSmfInformation(pInfo, nSize, nListNo);
}
