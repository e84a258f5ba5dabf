#include "game/data/DefaultData.h"
#include "common/log/MessageBox.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include <cstring>
#include <string>

namespace {
// The folder named by a path table entry, without its final separator.
std::string FolderName(int nPath)
{
    char sz[MAX_PATH];
    lstrcpynA(sz, g_PathNames[nPath], MAX_PATH);
    RemoveTrailingBackslash(sz);
    return sz;
}

// Every file of the source is in the copy with its size. The shell's copy can pass over a
// file it cannot open (one held open by another program) and still report success.
bool IsWholeCopy(const std::string& strSrc, const std::string& strCopy)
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
            bWhole = FolderExists(strTo.c_str()) && IsWholeCopy(strFrom, strTo);
        } else {
            WIN32_FILE_ATTRIBUTE_DATA ad;
            bWhole = GetFileAttributesExA(strTo.c_str(), GetFileExInfoStandard, &ad) &&
                     !(ad.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && ad.nFileSizeLow == fd.nFileSizeLow &&
                     ad.nFileSizeHigh == fd.nFileSizeHigh;
        }
    } while (bWhole && FindNextFileA(h, &fd));
    FindClose(h);
    return bWhole;
}
}

int CreateDefaultData(HWND hWnd)
{
    const std::string strData = FolderName(PATH_DATA);
    const std::string strDefault = FolderName(PATH_DEFAULT);
    if (FolderExists(strData.c_str())) return 1;
    if (!FolderExists(strDefault.c_str())) return 0;
    if (ShowMessageBox(hWnd, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認",
                       MB_YESNO) != IDYES)
        return 0;

    // The copy is made under a name of its own and becomes data\ only once it is whole.
    const std::string strCopy = strData + ".copy~";
    if (FolderExists(strCopy.c_str())) DeleteFolderTree(strCopy.c_str());
    if (!CopyFolder(hWnd, strCopy.c_str(), strDefault.c_str()) || !IsWholeCopy(strDefault, strCopy) ||
        !MoveFileA(strCopy.c_str(), strData.c_str())) {
        DeleteFolderTree(strCopy.c_str());
        return 0;
    }
    return FolderExists(strData.c_str()) ? 1 : 0;
}
