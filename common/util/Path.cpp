/*
 * Edits paths in place in MAX_PATH buffers while stepping over double-byte characters as units, so
 * a trail byte equal to a separator or a dot is never taken for one. The separator, extension and
 * folder functions all rest on LastSeparator and FindExtensionDot. Relative and absolute forms go
 * through the shell path functions and the current folder.
 */
#include "common/util/Path.h"
#include <shlwapi.h>
#include <cstdio>
#include <cstring>

namespace {
bool IsSep(char c) { return c == '\\' || c == '/'; }

// Offset of the last separator before nEnd, or -1; double-byte pairs are stepped over whole.
int LastSeparator(const char* psz, int nEnd)
{
    int nLast = -1;
    // The scan starts at the front because a byte can count as a separator only once it is known
    // not to be the trail of a pair.
    for (int i = 0; i < nEnd && psz[i];) {
        if (IsDbcsPair(psz + i)) {
            i += 2;
            continue;
        }
        if (IsSep(psz[i])) nLast = i;
        i++;
    }
    return nLast;
}

void CopyPath(char* pDst, const char* pszSrc) { lstrcpynA(pDst, pszSrc ? pszSrc : "", MAX_PATH); }
}

bool IsDbcsPair(const char* p)
{
    if (!p || !p[0] || !IsDBCSLeadByte((BYTE)p[0])) return false;
    BYTE t = (BYTE)p[1];
    // A lead byte followed by the terminator, by 0x7F or by a byte outside 0x40 to 0xFC is treated
    // as a single byte.
    return t >= 0x40 && t <= 0xFC && t != 0x7F;
}

int CountChars(const char* psz)
{
    int n = 0;
    for (const char* p = psz; p && *p;) {
        if (IsDbcsPair(p)) {
            n++;
            p += 2;
            continue;
        }
        // A pair counts as one character; newlines are not counted.
        if (*p != '\n') n++;
        p++;
    }
    return n;
}

int LineLength(const char* psz)
{
    int n = 0;
    while (psz && psz[n] && psz[n] != '\n') n++;
    return n;
}

int MakeRelativePath(char* pszPath, BOOL bDropDot)
{
    // A path already relative is left unchanged and counts as success.
    if (PathIsRelativeA(pszPath)) return 1;
    char szCur[MAX_PATH], szRel[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, szCur);
    if (n == 0 || n >= MAX_PATH) return 0;
    if (!PathRelativePathToA(szRel, szCur, FILE_ATTRIBUTE_DIRECTORY, pszPath, FILE_ATTRIBUTE_NORMAL)) return 0;
    const char* pszOut = szRel;
    // For C:\game\data\a.txt with C:\game current, the result is .\data\a.txt, or data\a.txt with
    // bDropDot.
    if (bDropDot && szRel[0] == '.' && szRel[1] == '\\') pszOut += 2;
    CopyPath(pszPath, pszOut);
    return 1;
}

int MakeRelativePathStr(std::string& strPath, BOOL bDropDot)
{
    char szBuf[MAX_PATH];
    CopyPath(szBuf, strPath.c_str());
    int r = MakeRelativePath(szBuf, bDropDot);
    strPath = szBuf;
    return r;
}

int MakeAbsolutePath(char* pszPath)
{
    if (!PathIsRelativeA(pszPath)) return 1;
    char szFull[MAX_PATH];
    DWORD n = GetFullPathNameA(pszPath, MAX_PATH, szFull, nullptr);
    if (n == 0 || n >= MAX_PATH) return 0;
    CopyPath(pszPath, szFull);
    return 1;
}

int MakeAbsolutePathStr(std::string& strPath)
{
    char szBuf[MAX_PATH];
    CopyPath(szBuf, strPath.c_str());
    int r = MakeAbsolutePath(szBuf);
    strPath = szBuf;
    return r;
}

void StripFolder(char* pszPath)
{
    int n = (int)strlen(pszPath);
    if (n < 2) return;
    int nSep = LastSeparator(pszPath, n - 1);  // a separator in the last position does not count
    if (nSep < 0) return;
    memmove(pszPath, pszPath + nSep + 1, (size_t)(n - nSep));
}

void StripFolderStr(std::string& strPath)
{
    char szBuf[MAX_PATH];
    CopyPath(szBuf, strPath.c_str());
    StripFolder(szBuf);
    strPath = szBuf;
}

void StripFileName(char* pszPath)
{
    int nSep = LastSeparator(pszPath, (int)strlen(pszPath));
    // With no separator nSep is -1 and the string becomes empty.
    pszPath[nSep + 1] = 0;
}

void RemoveTrailingBackslash(char* pszPath)
{
    // Loops so that several final separators all go.
    for (;;) {
        int n = (int)strlen(pszPath);
        if (n == 0) return;
        int nSep = LastSeparator(pszPath, n);
        if (nSep != n - 1) return;
        pszPath[n - 1] = 0;
    }
}

bool EndsWithSeparator(const char* pszPath)
{
    int n = pszPath ? (int)strlen(pszPath) : 0;
    return n > 0 && LastSeparator(pszPath, n) == n - 1;
}

int FindExtensionDot(const char* pszPath)
{
    // Only the last part is searched, so a dot in a folder name is no extension; the last dot
    // wins, making gz the extension of a.tar.gz.
    int nStart = LastSeparator(pszPath, (int)strlen(pszPath)) + 1;
    int nDot = -1;
    for (int i = nStart; pszPath[i];) {
        if (IsDbcsPair(pszPath + i)) {
            i += 2;
            continue;
        }
        if (pszPath[i] == '.') nDot = i;
        i++;
    }
    return nDot;
}

int ReplaceExtension(char* pszOut, const char* pszPath, const char* pszExt)
{
    char szBuf[MAX_PATH];
    CopyPath(szBuf, pszPath);
    int nDot = FindExtensionDot(szBuf);
    // Without an extension the path is copied unchanged and none is added.
    if (nDot < 0) {
        CopyPath(pszOut, szBuf);
        return 0;
    }
    if (pszExt) {
        // Keeps the dot and appends the new extension; a null extension removes the dot too.
        szBuf[nDot + 1] = 0;
        snprintf(pszOut, MAX_PATH, "%s%s", szBuf, pszExt);
    } else {
        szBuf[nDot] = 0;
        CopyPath(pszOut, szBuf);
    }
    return 1;
}

int StripExtension(char* pszPath)
{
    int nDot = FindExtensionDot(pszPath);
    if (nDot < 0) return 0;
    pszPath[nDot] = 0;
    return 1;
}

int StripExtensionStr(std::string& strPath)
{
    int nDot = FindExtensionDot(strPath.c_str());
    if (nDot < 0) return 0;
    strPath.resize((size_t)nDot);
    return 1;
}

int GetExtension(char* pszOut, const char* pszPath)
{
    int nDot = FindExtensionDot(pszPath);
    if (nDot < 0) return 0;
    CopyPath(pszOut, pszPath + nDot + 1);
    return 1;
}

bool HasExtension(const char* pszPath, const char* pszExt)
{
    char szExt[MAX_PATH];
    if (!GetExtension(szExt, pszPath)) return false;
    return lstrcmpA(szExt, pszExt ? pszExt : "") == 0;
}

int FindNewestVersionFile(char* pszOut, const char* pszPath, const char* pszExt)
{
    char szBase[MAX_PATH];
    ReplaceExtension(szBase, pszPath, pszExt);
    char szName[MAX_PATH + 8];
    // Tries the suffixes _999 down to _000 on the path with its extension replaced, so the first
    // name found has the highest number: save.dat with bak first tries save.bak_999.
    for (int d1 = 9; d1 >= 0; d1--)
        for (int d2 = 9; d2 >= 0; d2--)
            for (int d3 = 9; d3 >= 0; d3--) {
                snprintf(szName, sizeof(szName), "%s_%d%d%d", szBase, d1, d2, d3);
                if (GetFileAttributesA(szName) != INVALID_FILE_ATTRIBUTES) {
                    CopyPath(pszOut, szName);
                    return 1;
                }
            }
    return 0;
}

int FindNewestVersionFileStr(std::string& strOut, const std::string& strPath, const char* pszExt)
{
    char szOut[MAX_PATH];
    if (!FindNewestVersionFile(szOut, strPath.c_str(), pszExt)) return 0;
    strOut = szOut;
    return 1;
}

// True for folders as well as files.
BOOL FileExists(const char* pszPath) { return GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES; }

BOOL FolderExists(const char* pszPath)
{
    DWORD dw = GetFileAttributesA(pszPath);
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY);
}
