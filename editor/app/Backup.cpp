#include "editor/app/Backup.h"
#include "common/log/Log.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/wnd/GenericDlg.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "model/system/PrjOption.h"
#include <string>

namespace {
// The folder of a path table entry without its final separator.
std::string FolderOf(int nPath)
{
    char sz[MAX_PATH];
    lstrcpynA(sz, g_PathNames[nPath], MAX_PATH);
    RemoveTrailingBackslash(sz);
    return sz;
}

bool BackupFolder(HWND hOwner, int nDest, int nSrc)
{
    if (g_bFatal || !FolderExists(FolderOf(nSrc).c_str())) return false;
    // The copy is made beside the old backup and replaces it only when it is whole, so a
    // failed backup never costs the previous one.
    return CopyFolder(hOwner, FolderOf(nDest).c_str(), FolderOf(nSrc).c_str()) != 0;
}
}

bool BackupDataFolder(HWND hOwner)
{
    if (g_bFatal || !FolderExists(FolderOf(PATH_DATA).c_str())) return false;
    ShowWaitBoxOver(g_lpStageEditWnd, &g_WndManager, "エディットデータをバックアップしています...", "バックアップ",
                    g_lpStageEditWnd, 1, 1);
    const bool bOk = BackupFolder(hOwner, PATH_DATA_BACKUP, PATH_DATA);
    CloseWaitBox();
    return bOk;
}

bool BackupEditorDataFolder(HWND hOwner) { return BackupFolder(hOwner, PATH_EDATA_BACKUP, PATH_EDATA); }

bool RunStartupBackup(HWND hOwner, unsigned nNowMinute)
{
    if (!g_PrjOption.TakeStartupBackupTurn(nNowMinute)) return false;
    if (!g_PrjOption.SaveToFile(g_PathNames[PATH_PRJOPTION])) LogLine("「data\\PrjOption.dat」の保存に失敗…");
    if (!BackupDataFolder(hOwner)) LogLine("「data」フォルダのバックアップに失敗…");
    if (!BackupEditorDataFolder(hOwner)) LogLine("「e_data」フォルダのバックアップに失敗…");
    return true;
}
