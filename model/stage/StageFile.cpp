#include "model/stage/StageFile.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/util/StrUtil.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include <cstdio>

namespace {
// The first data version whose stage files are checked for their end mark (173 wrote it too).
const int FIRST_CHECKED_VERSION = 174;

std::string FileNameOf(const char* pszPath)
{
    std::string str = pszPath ? pszPath : "";
    StripFolderStr(str);
    return str;
}

// The path as the folder it lies in names it: the save dialog gives a full path, the stage's
// own path is kept relative to the project folder.
std::string FullPathOf(const std::string& strPath)
{
    std::string str = strPath;
    MakeAbsolutePathStr(str);
    return str;
}

bool SameStageName(const std::string& a, const std::string& b)
{
    std::string sa = FullPathOf(a), sb = FullPathOf(b);
    StripExtensionStr(sa);
    StripExtensionStr(sb);
    return lstrcmpiA(sa.c_str(), sb.c_str()) == 0;
}

// What a save does with the stage's file of an older version.
void HandleOldVersionFile(const std::string& strNew, const char* pszOldPath)
{
    if (!pszOldPath || !pszOldPath[0] || lstrcmpiA(FullPathOf(strNew).c_str(), FullPathOf(pszOldPath).c_str()) == 0)
        return;
    if (!SameStageName(strNew, pszOldPath) || !FileExists(pszOldPath)) return;
    switch (g_PrjOption.m_nOldStageFile) {
    case OLD_STAGE_MOVE: {
        std::string strDest = std::string(g_PathNames[PATH_STGK_OLDVER]) + FileNameOf(pszOldPath);
        MoveFileExA(pszOldPath, strDest.c_str(), MOVEFILE_COPY_ALLOWED);
        break;
    }
    case OLD_STAGE_DELETE:
        DeleteFileA(pszOldPath);
        break;
    default:
        break;
    }
}
} // namespace

std::string StageFileExt()
{
    return FormatString("%s_%03d", g_FormatNames[FORMAT_STGK], g_nDataVersion);
}

std::string StageFilePath(const char* pszPath)
{
    std::string strPath = pszPath ? pszPath : "";
    StripExtensionStr(strPath);
    return strPath + "." + StageFileExt();
}

std::string StageWorkCopyPath(const char* pszPath)
{
    return std::string(g_PathNames[PATH_WORK]) + FileNameOf(pszPath);
}

int CheckStageEndMark(const char* pszPath)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return -1;
    const int nVersion = g_nFileVersion;
    CloseFile(fp);
    if (nVersion < FIRST_CHECKED_VERSION) return 1;
    FILE* f = fopen(pszPath, "rb");
    if (!f) return -1;
    uint32_t nMark = 0;
    const bool bRead = _fseeki64(f, 0, SEEK_END) == 0 && _ftelli64(f) >= 8 && _fseeki64(f, -4, SEEK_END) == 0 &&
                       fread(&nMark, 1, 4, f) == 4;
    fclose(f);
    return bRead && nMark == STAGE_END_MARK ? 1 : 0;
}

int RecoverBrokenFile(const char* pszPath)
{
    if (CheckStageEndMark(pszPath) != 0) return 1;
    // The work copy is the previous save; it replaces the damaged file in one step, so the
    // damaged file stays when the copy cannot take its place.
    const std::string strCopy = StageWorkCopyPath(pszPath);
    if (CheckStageEndMark(strCopy.c_str()) == 1 &&
        MoveFileExA(strCopy.c_str(), pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH)) {
        std::string strText = FormatString(
            "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…", pszPath);
        ShowMessageBoxActive(strText.c_str(), "ファイルの復旧", MB_OK);
        return 1;
    }
    LogBoth("ステージファイル %s が破損しています！", pszPath);
    ErrorBoxF("ステージファイル %s が破損しています！", pszPath);
    return 0;
}

int SaveStageFile(const char* pszPath, const char* pszOldPath)
{
    g_Stage.KeepOnePlayer();
    const std::string strPath = StageFilePath(pszPath);
    // The file being replaced stays in place until the new one is whole; the copy is what a
    // later load restores should the file be found damaged.
    std::string strCopy;
    if (FileExists(strPath.c_str())) {
        CreateDirectoryA(g_PathNames[PATH_WORK], nullptr);
        strCopy = StageWorkCopyPath(strPath.c_str());
        // The copy takes the file's attributes: a read-only one (or one left by an earlier
        // save) could neither be replaced nor deleted.
        SetFileAttributesA(strCopy.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (CopyFileA(strPath.c_str(), strCopy.c_str(), FALSE)) {
            SetFileAttributesA(strCopy.c_str(), FILE_ATTRIBUTE_NORMAL);
        } else {
            LogErrorF("work copy %s not made", strCopy.c_str());
            strCopy.clear();
        }
    }
    if (!g_Stage.SaveToFile(strPath.c_str())) {
        // The new file is written beside the old one and takes its place only when whole: a
        // failed write left the file as it was, so the copy has nothing to restore.
        if (!strCopy.empty()) DeleteFileA(strCopy.c_str());
        return 0;
    }
    if (!strCopy.empty() && !DeleteFileA(strCopy.c_str())) ErrorBoxLogF("バックアップファイルの削除に失敗しました！");
    HandleOldVersionFile(strPath, pszOldPath);
    return 1;
}
