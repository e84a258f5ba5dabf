/*
 * Lists, deletes and copies folder trees with Win32 find calls and the shell's file operation.
 * CopyFolder builds the copy in a sibling folder ending in .new~ and checks it against the source
 * file by file. It then moves any existing destination aside to .old~ and renames the new copy
 * into place. The old folder is deleted only after that; on failure it is put back when it can be.
 */
#include "common/util/Folder.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include <shellapi.h>
#include <cstdio>
#include <cstring>

int EnumFiles(std::vector<std::string>& vOut, const char* pszFolder, const char* pszExt)
{
    char szFolder[MAX_PATH];
    lstrcpynA(szFolder, pszFolder ? pszFolder : "", MAX_PATH);
    // snprintf reads from a std::string copy because source and target would otherwise be the same
    // buffer.
    if (!EndsWithSeparator(szFolder))
        snprintf(szFolder, sizeof(szFolder), "%s\\", std::string(szFolder).c_str());
    char szPattern[MAX_PATH + 8];
    // A null extension lists every entry through *.*.
    snprintf(szPattern, sizeof(szPattern), "%s*.%s", szFolder, pszExt ? pszExt : "*");
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(szPattern, &fd);
    if (h == INVALID_HANDLE_VALUE) return 0;
    do {
        char szPath[MAX_PATH * 2];
        snprintf(szPath, sizeof(szPath), "%s%s", szFolder, fd.cFileName);
        vOut.push_back(szPath);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return 1;
}

int DeleteFolderTree(const char* pszFolder)
{
    if (!pszFolder || !pszFolder[0]) return 0;
    std::string strFolder = pszFolder;
    // A name ending in a character whose trail byte is 0x5C (表, ソ) still needs its separator.
    if (!EndsWithSeparator(strFolder.c_str())) strFolder += '\\';
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strFolder + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return 0;
    bool bOk = true;
    do {
        // The . and .. entries are skipped so the walk stays inside the tree.
        if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
        std::string strPath = strFolder + fd.cFileName;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) bOk = DeleteFolderTree(strPath.c_str()) != 0;
        else bOk = DeleteFileA(strPath.c_str()) != 0;
    } while (bOk && FindNextFileA(h, &fd));
    FindClose(h);
    // A failed entry leaves the rest of the tree in place, and the call returns 0.
    if (!bOk) return 0;
    // Drops the separator again, since RemoveDirectoryA is given the folder's own name.
    strFolder.pop_back();
    return RemoveDirectoryA(strFolder.c_str()) ? 1 : 0;
}

namespace {
// Full path without a trailing separator; false when it cannot be had.
bool FullFolderPath(const char* pszIn, std::string& strOut)
{
    char szBuf[MAX_PATH];
    lstrcpynA(szBuf, pszIn ? pszIn : "", MAX_PATH);
    if (!szBuf[0] || !MakeAbsolutePath(szBuf)) return false;
    RemoveTrailingBackslash(szBuf);
    strOut = szBuf;
    return !strOut.empty();
}

bool RemoveIfPresent(const std::string& strFolder)
{
    // An absent folder counts as removed.
    if (!FolderExists(strFolder.c_str())) return true;
    if (DeleteFolderTree(strFolder.c_str())) return true;
    ErrorBoxLogF("削除失敗！");
    return false;
}

// True when every file of the source folder's tree is in the copy with the same size: a
// copy that skipped a file it could not read is no backup, whatever the file operation said.
bool CopiedWhole(const std::string& strSrc, const std::string& strCopy)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strSrc + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool bWhole = true;
    do {
        if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
        const std::string strFrom = strSrc + "\\" + fd.cFileName;
        const std::string strTo = strCopy + "\\" + fd.cFileName;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            bWhole = CopiedWhole(strFrom, strTo);
        } else {
            WIN32_FILE_ATTRIBUTE_DATA ad;
            // A file counts only when the copy has a non-folder entry of the same 64-bit size;
            // entries found only in the copy are not looked at.
            bWhole = GetFileAttributesExA(strTo.c_str(), GetFileExInfoStandard, &ad) &&
                     !(ad.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && ad.nFileSizeLow == fd.nFileSizeLow &&
                     ad.nFileSizeHigh == fd.nFileSizeHigh;
        }
    } while (bWhole && FindNextFileA(h, &fd));
    FindClose(h);
    return bWhole;
}

bool ShellCopy(HWND hOwner, const std::string& strDest, const std::string& strSrc)
{
    // Both lists end with two terminators.
    std::string strFrom = strSrc + '\0';
    // The explicit zero and the terminator c_str adds make the pair.
    std::string strTo = strDest + '\0';
    SHFILEOPSTRUCTA op;
    ZeroMemory(&op, sizeof(op));
    op.hwnd = hOwner;
    op.wFunc = FO_COPY;
    op.pFrom = strFrom.c_str();
    op.pTo = strTo.c_str();
    // No FOF_NOERRORUI: a copy that fails tells the user why in the system's own words.
    op.fFlags = FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION;
    // The shell's result alone is not enough: an aborted operation, a missing destination or an
    // incomplete copy also fail.
    return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted && FolderExists(strDest.c_str()) &&
           CopiedWhole(strSrc, strDest);
}
}

int CopyFolder(HWND hOwner, const char* pszDest, const char* pszSrc)
{
    std::string strDest, strSrc;
    if (!FullFolderPath(pszDest, strDest) || !FullFolderPath(pszSrc, strSrc)) return 0;
    if (!FolderExists(strSrc.c_str())) return 0;
    // For C:\p\data these are C:\p\data.new~ and C:\p\data.old~.
    const std::string strNew = strDest + ".new~";
    const std::string strOld = strDest + ".old~";

    if (!RemoveIfPresent(strNew)) return 0;
    if (!ShellCopy(hOwner, strNew, strSrc)) {
        RemoveIfPresent(strNew);
        return 0;
    }
    if (FolderExists(strDest.c_str())) {
        // A stale .old~ must go before the destination can be moved there.
        if (!RemoveIfPresent(strOld) || !MoveFileA(strDest.c_str(), strOld.c_str())) {
            RemoveIfPresent(strNew);
            return 0;
        }
    }
    if (!MoveFileA(strNew.c_str(), strDest.c_str())) {
        // Puts the earlier destination back; when there was none, this move just fails.
        MoveFileA(strOld.c_str(), strDest.c_str());
        RemoveIfPresent(strNew);
        return 0;
    }
    // The old copy is dropped only once the new one is in place; a failure here still returns 1.
    RemoveIfPresent(strOld);
    return 1;
}
