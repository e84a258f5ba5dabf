/*
 * Builds numbered variants of file names, reads a file's three time stamps and starts the system
 * file browser with a file selected. All text goes through the local Format wrapper, which bounds
 * every write by the buffer size.
 */
#include "common/util/FileExtras.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include <shellapi.h>
#include <cstdarg>
#include <cstring>

namespace {
// The format attribute lets the compiler check the arguments against the format string.
void Format(char* pszOut, size_t nSize, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));
void Format(char* pszOut, size_t nSize, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatInto(pszOut, nSize, pszFormat, args);
    va_end(args);
}
}  // namespace

BOOL MakeNumberedName(char* pszOut, size_t nSize, const char* pszPath, int nNumber)
{
    if (!pszOut || nSize == 0) return FALSE;
    // The output first gets a plain copy of the path, so it holds that copy on every FALSE return
    // after this point.
    Format(pszOut, nSize, "%s", pszPath ? pszPath : "");
    char szExt[MAX_PATH];
    if (!pszPath || !GetExtension(szExt, pszPath)) return FALSE;
    // An extension is at most 31 characters; a longer one is cut on a character boundary.
    int nCut = 0;
    while (szExt[nCut]) {
        int nStep = IsDbcsPair(szExt + nCut) ? 2 : 1;
        // The cut never splits a pair: a pair that would end past 31 bytes is dropped whole.
        if (nCut + nStep > 31) break;
        nCut += nStep;
    }
    szExt[nCut] = 0;
    char szBase[MAX_PATH];
    Format(szBase, sizeof(szBase), "%s", pszPath);
    StripExtension(szBase);
    // C:\s\shot.png with 2 gives C:\s\shot (2).png.
    Format(pszOut, nSize, "%s (%d).%s", szBase, nNumber, szExt);
    return TRUE;
}

BOOL GetFileTimes(const char* pszPath, FILETIME* pCreation, FILETIME* pAccess, FILETIME* pWrite)
{
    // Share mode 0 asks for sole access, so the open fails while the file is open elsewhere.
    HANDLE h = CreateFileA(pszPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return FALSE;
    BOOL b = GetFileTime(h, pCreation, pAccess, pWrite);
    CloseHandle(h);
    return b;
}

void ExplorerArgs(const char* pszPath, char* pszParams, size_t nParams, char* pszDir, size_t nDir)
{
    char szFull[MAX_PATH];
    // When the full path cannot be had, the path is used as given.
    if (!GetFullPathNameA(pszPath, MAX_PATH, szFull, nullptr)) Format(szFull, sizeof(szFull), "%s", pszPath);
    // Explorer selects a file only when it is named by its full path; a bare name opens the
    // desktop instead.
    Format(pszParams, nParams, "/select,%s", szFull);
    // For C:\g\shots\a.png the working folder is C:\g\shots, without its final separator.
    char szDir[MAX_PATH];
    Format(szDir, sizeof(szDir), "%s", szFull);
    StripFileName(szDir);
    RemoveTrailingBackslash(szDir);
    Format(pszDir, nDir, "%s", szDir);
}

BOOL OpenInExplorer(const char* pszPath, HWND hOwner)
{
    char szWin[MAX_PATH];
    if (!GetWindowsDirectoryA(szWin, sizeof(szWin))) return FALSE;
    char szProgram[MAX_PATH + 16];
    Format(szProgram, sizeof(szProgram), "%s\\EXPLORER.EXE", szWin);
    char szParams[MAX_PATH + 16];
    char szDir[MAX_PATH];
    ExplorerArgs(pszPath, szParams, sizeof(szParams), szDir, sizeof(szDir));
    SHELLEXECUTEINFOA info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = hOwner;
    info.lpVerb = "open";
    info.lpFile = szProgram;
    info.lpParameters = szParams;
    info.lpDirectory = szDir;
    info.nShow = SW_SHOWNORMAL;
    BOOL b = ShellExecuteExA(&info);
    // The process handle asked for with SEE_MASK_NOCLOSEPROCESS is not waited on and is closed at
    // once.
    if (b && info.hProcess) CloseHandle(info.hProcess);
    return b;
}
