#include "common/util/DefaultData.h"
#include "common/log/MessageBox.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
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
    // CopyFolder fails a copy that passed over a file it could not read.
    if (!CopyFolder(hWnd, strCopy.c_str(), strDefault.c_str()) ||
        !MoveFileA(strCopy.c_str(), strData.c_str())) {
        DeleteFolderTree(strCopy.c_str());
        return 0;
    }
    return FolderExists(strData.c_str()) ? 1 : 0;
}

void CreateProjectFolders()
{
    for (const char* pszFolder : g_ProjectFolders) CreateDirectoryA(pszFolder, nullptr);
}
