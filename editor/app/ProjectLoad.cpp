/*
 * Loads the project's files at start in a fixed order and stops at the first failure. Errors go
 * through ShowLoadError. LoadProject leaves no stage open; OpenLastStage, called separately, then
 * opens the last stage or a fresh one. Both paths end with an undo history sized for g_Stage.
 */
#include "editor/app/ProjectLoad.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditorPictures.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/LoadError.h"
#include "model/stage/OpenStage.h"
#include "editor/app/EditSession.h"
#include "model/stage/StageLoad.h"
#include "model/stage/ValInfo.h"
#include "model/system/EdSystem.h"
#include "model/system/PrjOption.h"
#include "model/world/World.h"

namespace {
// Names the failing file in a box, so callers only need to stop.
bool LoadRecord(cEdRecord& rec, int nPath)
{
    if (rec.LoadFromFile(g_PathNames[nPath])) return true;
    ShowLoadError(g_PathNames[nPath]);
    return false;
}

// The stage a start has when none is open.
void ResetOpenStage()
{
    g_Stage.Reset();
    // The fallback stage is 32 x 32.
    g_Stage.SetSize(32, 32, 0, 0);
    g_EditSession.m_bStageOpen = 0;
    g_EditSession.m_strStagePath.clear();
}
} // namespace

bool CopyStageTemplate()
{
    std::string strFound;
    // A template of any version already in the project means no copy.
    if (FindNewestVersionFileStr(strFound, g_PathNames[PATH_STAGE_TEMPLATE], g_FormatNames[FORMAT_STGK])) return false;
    if (!FindNewestVersionFileStr(strFound, g_PathNames[PATH_DEF_STAGE_TEMPLATE], g_FormatNames[FORMAT_STGK])) return false;
    // At least three characters are needed for the version suffix taken below.
    if (strFound.size() < 3) return false;
    // The copy keeps the version its name carries: the last three characters.
    std::string strDest = g_PathNames[PATH_STAGE_TEMPLATE];
    // Example: if the found file ends in 123, the destination path's last three characters are
    // replaced by 123.
    strDest.resize(strDest.size() - 3);
    strDest += strFound.substr(strFound.size() - 3);
    // With TRUE, CopyFileA fails rather than overwrite an existing destination.
    return CopyFileA(strFound.c_str(), strDest.c_str(), TRUE) != 0;
}

bool LoadProject()
{
    if (!LoadCommonVarList(g_PathNames[PATH_GVALINFO])) {
        ShowLoadError(g_PathNames[PATH_GVALINFO]);
        return false;
    }
    if (!g_Database.LoadAll(ShowLoadError)) return false;
    if (!LoadRecord(g_System, PATH_SYSTEM) || !LoadRecord(g_CommonPalette, PATH_COMMONPALETTE) ||
        !LoadRecord(g_PrjOption, PATH_PRJOPTION) || !LoadRecord(g_World, PATH_WORLDMAP))
        return false;
    // The result is ignored; a failed copy does not stop loading.
    CopyStageTemplate();
    if (!LoadEditorPalettes()) return false;
    if (!LoadEditorPictures()) return false;
    if (!LoadBitmapList(g_vbmpCharaExc, g_Database.m_vCharaSp)) return false;
    g_EditSession.m_bStageOpen = 0;
    g_EditSession.m_strStagePath.clear();
    // Runs only after every file has loaded, so whatever is written again comes from complete
    // data.
    ResaveOldProjectFiles();
    return true;
}

void ResaveOldProjectFiles()
{
    if (!g_System.SaveFile(true)) LogMessage("%s の更新に失敗…", g_PathNames[PATH_SYSTEM]);
    if (!g_Database.SaveAll(true)) LogMessage("データベースの更新に失敗…");
    // The world map is written only when its file is older than g_nDataVersion; save failures are
    // only logged.
    if (IsFileVersionOlder(g_PathNames[PATH_WORLDMAP], g_nDataVersion) && !g_World.SaveToFile(g_PathNames[PATH_WORLDMAP]))
        LogMessage("%s の更新に失敗…", g_PathNames[PATH_WORLDMAP]);
}

bool OpenLastStage(const std::string& strPath)
{
    bool bOpened = false;
    // An empty path clears only the flags and leaves g_Stage as it is, unlike the failure branch,
    // which resets it.
    if (strPath.empty()) {
        g_EditSession.m_bStageOpen = 0;
        g_EditSession.m_strStagePath.clear();
    } else if (FileExists(strPath.c_str()) && LoadStageInThread(strPath.c_str(), 0)) {
        // A stage deleted or renamed since the last run is not reopened, without a word; one
        // that is there but cannot be read has been reported by the reader.
        g_EditSession.m_bStageOpen = 1;
        g_EditSession.m_strStagePath = strPath;
        bOpened = true;
    } else {
        ResetOpenStage();
    }
    // Runs on every path, so the undo history always matches g_Stage's current size.
    g_EditSession.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    return bOpened;
}
