/*
 * Works out what follows a stage: the chain's file names, the loading of a stage chosen in a menu,
 * the next replay and the next scene by play mode. Everything reads and writes the global session
 * g_Session. DecideNextScene sends each mode to its own helper; the story, challenge and free
 * helpers first try the chain's next stage through EnterNextStage, which loads it into the
 * caller's records, and record the result only when that fails.
 */
#include "game/shell/StageNames.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/engine/Session.h"
#include "game/shell/Replay.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <cstdio>

bool MakeStageFileName(std::string& strOut, int n, int bKeep)
{
    strOut.clear();
    const cSaveData& s = g_Session;
    // Outside the first part, or with no next stage, strOut stays empty whatever bKeep is.
    if (!s.m_bFirstPart || !s.m_nNextStage) return false;
    // The base is kept with a final "." that a file name does not take.
    std::string strBase = !s.m_strNextStagePath.empty() ? s.m_strNextStagePath : s.m_strStagePath;
    // A base "Stage01." becomes "Stage01", so stage 2 of the chain is looked up as "Stage01-2."
    // followed by the stage extension.
    if (!strBase.empty()) strBase.pop_back();
    const char* pszExt = g_FormatNames[FORMAT_STGK];
    char szName[MAX_PATH];
    if (!s.m_strNextStagePath.empty()) snprintf(szName, sizeof(szName), "%s.%s", strBase.c_str(), pszExt);
    else snprintf(szName, sizeof(szName), "%s-%d.%s", strBase.c_str(), n, pszExt);
    if (FindNewestVersionFileStr(strOut, szName, pszExt)) return true;
    // With bKeep the name as built is handed back even though no version of it exists.
    strOut = bKeep ? szName : "";
    return false;
}

bool IsLastStage(int n)
{
    std::string strName;
    // Also true when the session is not in a chain at all, since MakeStageFileName then fails too.
    return !MakeStageFileName(strName, n, 0);
}

int LoadChosenStage(const std::string& strName)
{
    std::string strFound;
    // The search here only decides whether the missing-file message is shown; LoadStageFile's own
    // result is returned as it comes.
    if (!FindNewestVersionFileStr(strFound, strName, g_FormatNames[FORMAT_STGK])) {
        ErrorBoxF("ステージファイル %s が読み込めません！", strName.c_str());
        return 0;
    }
    return LoadStageFile(strName.c_str(), 1, &g_StageStart, &g_PlayerChara, 0);
}

int StepReplay(const std::vector<sReplayListEntry>& vList, int& nIndex, int bFromMenu, int nStep, int nOrder,
               int bOldFileDialog, std::string& strChosen, std::string& strName)
{
    // After a clear, playback orders 0 and 1 step by one and any other order gives 0, which plays
    // the same replay again.
    const int nMove = bFromMenu ? nStep : (nOrder == 0 || nOrder == 1) ? 1 : 0;
    if (bOldFileDialog || vList.empty() || nMove == 0) return 0;
    const int nCount = (int)vList.size();
    // At most one try per entry: with 3 entries, index 2 and a step of 1, the tries are 0, 1 and
    // 2.
    for (int nTry = 0; nTry < nCount; nTry++) {
        nIndex += nMove;
        // Past the end goes to 0 and below 0 to the last entry, whatever the size of the step.
        if (nIndex >= nCount) nIndex = 0;
        else if (nIndex < 0) nIndex = nCount - 1;
        std::string strFile = vList[(size_t)nIndex].strFile;
        MakeAbsolutePathStr(strFile);
        if (!FileExists(strFile.c_str())) continue;
        strChosen = strFile;
        strName = vList[(size_t)nIndex].strName;
        return 1;
    }
    return -1;
}

int StepToNextReplay(const std::vector<sReplayListEntry>& vList, int bFromMenu, int nStep, std::string& strShownName)
{
    std::string strChosen;
    // The list state's cursor is moved in place, so it stays on the replay that is playing.
    const int r = StepReplay(vList, g_ReplayListState.m_nCursor, bFromMenu, nStep, g_OptionData.m_nReplayOrder,
                             g_System.m_bOldFileDialog, strChosen, strShownName);
    if (r > 0) {
        // The list scene opens on the replay that played last.
        g_ReplayListState.Choose(g_ReplayListState.m_nCursor, strShownName);
        g_Stage.m_strFile = strChosen;
        g_bReplayLoadRequest = 1;
    } else if (r == 0) {
        // 0: the session tables are put back so the same replay starts again from the kept state.
        SyncSessionTables(g_Session, SESSION_RESTORE_CLEAR);
    } else {
        LogMessage("再生できるリプレイファイルがありません。");
        FatalQuit();
    }
    return r;
}

namespace {
// The chain goes on when the clear named a next stage whose file loads; both replays then
// start anew, as they belong to the stage just left.
bool EnterNextStage(const sNextSceneInput& in)
{
    // The stage number is written before the load; when the load fails the caller writes its saved
    // number back.
    g_Session.m_nStageNo = g_Session.m_nNextStage;
    std::string strName;
    // No load is tried when no file name exists; on any failure the replay records are kept and
    // false lets the caller fall back.
    if (!MakeStageFileName(strName, g_Session.m_nNextStage, 0) ||
        !LoadStageFile(strName.c_str(), 1, in.pSettings, in.pPlayer))
        return false;
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
    return true;
}

int DecideStory(const sNextSceneInput& in, int nStageNo, int* pnTitleCursor)
{
    cSaveData& s = g_Session;
    if (s.m_bFirstPart && s.m_nNextStage != 0 && EnterNextStage(in)) {
        // The automatic save needs the clear's request, the session's switch and a slot of 0 or
        // more.
        if (in.bAutoSaveRequest && s.m_bAutoSave && s.m_nSaveSlot >= 0) s.Capture(s.m_nSaveSlot);
        return NEXT_SCENE_STAGE;
    }
    if (s.m_nWorldNo >= 0 && (size_t)s.m_nWorldNo < s.m_vWorldFlag.size()) s.m_vWorldFlag[(size_t)s.m_nWorldNo] = 1;
    // The result is recorded before m_nStageNo is reset to the number from before the clear.
    s.AddStageResult(s.m_strStagePath, s.m_strStageKey, s.m_nPageFlag, s.m_nPageKeyA, s.m_nPageKeyB, s.m_nTotalScore);
    s.m_nStageNo = nStageNo;
    // Map event kind 1 resets the worlds' progress and goes to the map, kind 2 goes to the title
    // with its cursor on the current play mode, any other kind goes to the map.
    switch (s.m_nMapEventKind) {
    case 1:
        s.ResetWorldProgress();
        return NEXT_SCENE_MAP;
    case 2:
        if (pnTitleCursor) *pnTitleCursor = in.nPlayMode;
        return NEXT_SCENE_TITLE;
    default:
        return NEXT_SCENE_MAP;
    }
}

int DecideChallenge(const sNextSceneInput& in, int nStageNo)
{
    cSaveData& s = g_Session;
    if (s.m_bFirstPart && s.m_nNextStage != 0 && EnterNextStage(in)) return NEXT_SCENE_STAGE;
    // Worlds count from 1 and records from 0. A record only improves: with 500 kept and 800
    // scored, the total grows by 300 and the record becomes 800.
    const int nWorld = s.m_nWorldNo - 1;
    if (!s.m_vWorldRecord.empty() && nWorld >= 0 && (size_t)nWorld < s.m_vWorldRecord.size()) {
        cWorldRecord& r = s.m_vWorldRecord[(size_t)nWorld];
        r.m_bCleared = 1;
        if (s.m_nTotalScore > r.m_nValue) {
            s.m_nResultTotal += s.m_nTotalScore - r.m_nValue;
            r.m_nValue = s.m_nTotalScore;
        }
    }
    // Clearing the last open world opens one more, capped at the world count: world 3 of 5 with 3
    // open gives 4.
    if (s.m_nWorldNo >= s.m_nOpenWorlds) s.m_nOpenWorlds = std::min(s.m_nWorldNo + 1, g_System.m_nWorldCount);
    // No second message when the player is already closing on a fatal error.
    if (!s.SaveToFile(g_PathNames[PATH_USER_CHALLENGE_FILE]) && !g_bFatal)
        LogAndShowError("%s の保存に失敗しました！", g_PathNames[PATH_USER_CHALLENGE_FILE]);
    s.m_nStageNo = nStageNo;
    return NEXT_SCENE_STAGE_SELECT;
}

int DecideFree(const sNextSceneInput& in, int nStageNo)
{
    cSaveData& s = g_Session;
    // When the player was started with a stage file the chain is skipped and the same stage plays
    // again with m_bNextStart cleared.
    if (s.m_bFirstPart && !in.bPlayFile) {
        if (s.m_nNextStage != 0 && EnterNextStage(in)) return NEXT_SCENE_STAGE;
        s.m_nStageNo = nStageNo;
        return NEXT_SCENE_TITLE;
    }
    s.m_bNextStart = 0;
    return NEXT_SCENE_STAGE;
}
}  // namespace

int DecideNextScene(const sNextSceneInput& in, int* pnTitleCursor)
{
    // Read before any helper runs, since EnterNextStage overwrites it even when its load then
    // fails.
    const int nStageNo = g_Session.m_nStageNo;
    switch (in.nPlayMode) {
    case 0:
    case 1:
        return DecideStory(in, nStageNo, pnTitleCursor);
    case 2:
        return DecideChallenge(in, nStageNo);
    case 3:
        return DecideFree(in, nStageNo);
    case 4:
        // Replay mode steps to the next replay when a step function is given and stays in the
        // stage scene.
        if (in.pfnStepReplay) in.pfnStepReplay();
        return NEXT_SCENE_STAGE;
    // Any other play mode goes to the stage select.
    default:
        return NEXT_SCENE_STAGE_SELECT;
    }
}
