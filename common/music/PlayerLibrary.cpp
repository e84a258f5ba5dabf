/*
 * Routes library loading, symbol lookup and freeing through a replaceable table whose defaults
 * call LoadLibraryW, GetProcAddress and FreeLibrary; a null replacement restores them.
 */
#include "common/music/PlayerLibrary.h"

namespace {
HMODULE SystemLoad(const wchar_t* pszPath) { return LoadLibraryW(pszPath); }
FARPROC SystemFind(HMODULE hModule, const char* pszName) { return GetProcAddress(hModule, pszName); }
void SystemFree(HMODULE hModule) { FreeLibrary(hModule); }

const sLibraryAccess s_System = {SystemLoad, SystemFind, SystemFree};
const sLibraryAccess* s_pAccess = &s_System;
}

const sLibraryAccess& GetLibraryAccess() { return *s_pAccess; }
void SetLibraryAccess(const sLibraryAccess* pAccess) { s_pAccess = pAccess ? pAccess : &s_System; }
