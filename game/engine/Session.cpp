#include "game/engine/Session.h"
#include "game/data/PlayWords.h"
#include "game/data/SaveData.h"
#include "model/system/EdSystem.h"

void SnapshotSession(cSaveData& s)
{
    s.m_vSnapVar = s.m_vCommonVar;
    s.m_nSnapLives = s.m_nLives;
    s.m_nSnapTotalScore = s.m_nTotalScore;
}

void ClearSessionTotals(cSaveData& s)
{
    s.m_nTotalScore = s.m_nTotalTimeLeft = s.m_nTotalClearTime = 0;
    s.m_nTotalHp = s.m_nTotalSp = 0;
}

// Whether a retry in the current situation brings the common variables back.
static bool RetryResetsVars()
{
    if (g_bTestPlay) return g_System.m_bTestResetVars != 0;
    switch (g_nModeIndex) {
    case 0: return g_System.m_bStoryResetVars != 0;
    case 1: return g_System.m_bChallengeResetVars != 0;
    case 2: return g_System.m_bFreeResetVars != 0;
    default: return true;
    }
}

int SyncSessionTables(cSaveData& s, int nRestore)
{
    // A record that never had a snapshot (an old save file) keeps its variables rather than
    // losing them all.
    if ((nRestore == SESSION_RESTORE_SET || RetryResetsVars()) && !s.m_vSnapVar.empty()) s.m_vCommonVar = s.m_vSnapVar;
    if (nRestore == SESSION_RESTORE_SET) s.m_nLives = s.m_nSnapLives;
    s.m_nTotalScore = s.m_nSnapTotalScore;
    return s.m_nTotalScore;
}
