// How the music manager reaches the two player libraries that are loaded at run time. The
// system's loader serves unless a test installs its own (fakes, or a library that is absent).
#pragma once
#include <windows.h>

struct sLibraryAccess {
    HMODULE (*pfnLoad)(const wchar_t* pszPath);
    FARPROC (*pfnFind)(HMODULE hModule, const char* pszName);
    void (*pfnFree)(HMODULE hModule);
};

const sLibraryAccess& GetLibraryAccess();
// Null restores the system's loader.
void SetLibraryAccess(const sLibraryAccess* pAccess);
