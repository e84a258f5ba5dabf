#include "game/shell/stage/StageSetup.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Session.h"
#include "game/shell/GameState.h"
#include "game/shell/Replay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StageNames.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/engine/CarryOver.h"
#include "game/shell/stage/StageResources.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <mmsystem.h>

std::vector<int> StageSlotList()
{
    std::vector<int> v;
    for (int n = 2; n <= 44; n++) v.push_back(n);
    for (int n : {46, 47, 48, 50, 52}) v.push_back(n);
    for (int n = 56; n <= 71; n++) v.push_back(n);
    return v;
}

std::vector<int> BackgroundSlotList()
{
    std::vector<int> v;
    for (int n = 56; n <= 63; n++) v.push_back(n);
    return v;
}

cStageSetup::cStageSetup(cStageScene& scene)
    : m_Scene(scene), m_bReplay(0), m_bReplayLoadRequest(0), m_nReplaySeed(0), m_bStatusShow(0), m_nMusicPlaying(-1),
      m_bNewRun(0)
{
}

bool cStageSetup::LoadStage(const std::string& strPath)
{
    return LoadStageFile(strPath.c_str(), 1, &g_StageStart, &g_PlayerChara) != 0;
}

bool cStageSetup::LoadSlots(const std::vector<int>& vSlots) { return LoadSurfaceSlots(vSlots); }

bool cStageSetup::LoadReplay(bool bIntoBackup)
{
    // The file is read whole again: the stage as it was loaded, its starting settings, the
    // recorded keys and seed, and the session at the stage's start. A file that fails leaves
    // everything as it was.
    if (!::LoadReplay(g_ReplayRecord, m_strReplayPath.c_str(), g_Stage, g_StageStart, g_SessionStart)) {
        ErrorBoxF("リプレイファイル %s が読み込めません！", m_strReplayPath.c_str());
        return false;
    }
    g_Session = g_SessionStart;
    m_nReplaySeed = BeginReplayPlayback();
    return true;
}

uint32_t cStageSetup::NewSeed() { return timeGetTime(); }

void cStageSetup::ResetRun()
{
    cSaveData& s = g_Session;
    // A story page that sets a common variable on entry sets it once for the whole run.
    if (!m_bReplay && s.m_nPageFlag && s.m_nPageKeyA >= 0 && (size_t)s.m_nPageKeyA < s.m_vCommonVar.size())
        s.m_vCommonVar[(size_t)s.m_nPageKeyA] = s.m_nPageKeyB;
    s.m_nLives = s.m_nStartLives;
    s.m_nScore = s.m_nTotalScore = 0;
    s.m_nTotalTimeLeft = s.m_nTotalClearTime = 0;
    s.m_nTotalHp = s.m_nTotalSp = 0;
    m_Scene.m_AxisX.m_dPos = m_Scene.m_AxisY.m_dPos = 0.0;
    m_Scene.m_bRankingEntered = 0;
    // What an earlier run stored into the stock is not carried into this one (a replay brings
    // the stock of its recording).
    if (!m_bReplay) s.ResetStock();
    m_bNewRun = 1;
}

bool TakeSessionLife()
{
    cSaveData& s = g_Session;
    if (g_bPlayFile) return true;
    if (s.m_nLives == UNLIMITED_LIVES) return true;
    if (s.m_nLives <= 0) return false;
    s.m_nLives--;
    return true;
}

void cStageSetup::StartRun()
{
    ResetRun();
    // The first try of the run uses up a life as every later one does.
    TakeSessionLife();
}

bool IsStoryChoice() { return g_SceneManager.m_nTitleCmd == 0 || g_SceneManager.m_nTitleCmd == 1; }

bool cStageSetup::Init(bool bPlayFile, const std::string& strStagePath, int nPrevScene)
{
    // The run starts anew here (lives, scores) unless the stage comes from a play file, whose
    // run the scene started already, or a story game resumes inside a chain of stages from a
    // save made there.
    bool bNewRun = true;
    if (bPlayFile) {
        bNewRun = false;
        if (!LoadStage(strStagePath)) {
            ErrorBoxF("ステージファイル %s が読み込めません！", strStagePath.c_str());
            FatalQuit();
        }
    } else if (IsStoryChoice() && g_Session.m_nResumeMode) {
        bNewRun = false;
        std::string strName;
        if (!MakeStageFileName(strName, g_Session.m_nStageNo, 1) || !LoadStage(strName)) {
            if (!g_bFatal) ErrorBoxF("ステージファイル %s が読み込めません！", strName.c_str());
            FatalQuit();
        }
    }
    // A replay that starts here brings its stage.
    if (m_bReplay && m_bReplayLoadRequest) {
        m_bReplayLoadRequest = 0;
        if (!LoadReplay(true)) FatalQuit();
    }
    // A stage that did not load is never set up: the scene stops here.
    if (g_bFatal) return false;
    EffectSurfaces();
    LoadBackgrounds(g_Stage.m_vBack);
    ReportMissingBackgrounds(g_Stage.m_vBack);
    if (nPrevScene != 6) {
        if (!LoadSlots(StageSlotList())) {
            FatalQuit();
            return false;
        }
        BuildShotCellSheets();
        LoadSpecialBitmaps();
        LoadSwords();
        LoadEffects();
        if (bNewRun) {
            StartRun();
            // A replay shows what its play showed: the session as the recorded try started it
            // (its lives above all), not a fresh run's.
            if (m_bReplay) g_Session = g_SessionStart;
        }
    } else if (!LoadSlots(BackgroundSlotList())) {
        FatalQuit();
        return false;
    }
    return SetupStage(nPrevScene == 6, true);
}

bool cStageSetup::SetupStage(bool bFirst, bool bMusic)
{
    if (g_bFatal) return false;
    // A story stage is resumed from here by a save made inside it; a next stage is asked for
    // anew by each try.
    if (IsStoryChoice()) g_Session.m_nResumeMode = 1;
    g_Session.m_nNextStage = 0;
    g_Session.m_strNextStagePath.clear();
    if (bFirst) {
        if (m_bReplay && m_bReplayLoadRequest) {
            m_bReplayLoadRequest = 0;
            // A replay or its backgrounds that cannot be read leave the stage half replaced:
            // the try stops here.
            if (!LoadReplay(true)) {
                FatalQuit();
                return false;
            }
            LoadBackgrounds(g_Stage.m_vBack);
            ReportMissingBackgrounds(g_Stage.m_vBack);
            if (!LoadSlots(BackgroundSlotList())) {
                FatalQuit();
                return false;
            }
        } else if (m_bReplay) {
            if (!LoadReplay(false)) {
                FatalQuit();
                return false;
            }
            RestoreStageStart(g_Stage, g_StageStart);
        } else {
            RestoreStageStart(g_Stage, g_StageStart);
            int n = FindPlayerEntry(g_Stage);
            if (!g_System.m_bCompat825StockReset && n >= 0 && !g_PlayerChara.IsEmptyEntry()) {
                cEdChara& cell = g_Stage.m_vCellChara[(size_t)n];
                short sCol = cell.m_sCellX, sRow = cell.m_sCellY;
                cell = g_PlayerChara;
                cell.m_sCellX = sCol;
                cell.m_sCellY = sRow;
            }
        }
    }
    uint32_t nSeed = m_bReplay ? m_nReplaySeed : NewSeed();
    m_Scene.m_nReplayVersion = m_bReplay ? g_ReplayRecord.m_nFileVersion : 0;
    if (!m_bReplay && g_System.m_bReplaySave) BeginReplayRecording(nSeed);
    // A stage that inherits takes the stock into its hero before anything reads the hero.
    if (g_Stage.m_bStockLoad) ApplyCarryOver(g_Session, g_Stage);
    // The stage music: a replay always asks; otherwise the keep switch spares a retry a restart
    // of the same music.
    int nMusic = g_Stage.m_nBgm;
    bool bSend;
    if (m_bReplay) bSend = true;
    else if (bMusic) bSend = !g_Stage.m_bBgmKeep || nMusic != m_nMusicPlaying || nMusic == 0;
    else bSend = nMusic != m_nMusicPlaying;
    if (bSend) {
        SendMusicRequest(nMusic, g_Stage.m_bBgmLoop);
        m_nMusicPlaying = nMusic;
    }
    if (!m_Scene.SetupPlay(nSeed)) return false;
    // The frames of the whole scene follow the stage's own rate until the stage is left.
    g_SceneManager.m_nFrameRate = StageFrameRate();
    // Each try scores afresh, and a retry brings the session back to here.
    g_Session.m_nScore = 0;
    if (m_bReplay || (m_Scene.m_bEditorStarted && m_Scene.m_bStartedWithFile)) ClearSessionTotals(g_Session);
    SnapshotSession(g_Session);
    m_bStatusShow = g_Stage.m_bStatusWindow;
    // A sight of radius 0 darkens the whole view.
    if (!m_Scene.m_vPlayer.empty() && m_Scene.Hero().m_Chara.m_cSightType != 0)
        BuildSightMask(66, 67, m_Scene.Hero().m_nSightPx, m_Scene.Hero().m_Chara.m_cSightType);
    for (cEdStageBack& b : g_Stage.m_vBack) b.m_dSpare1 = b.m_dSpare2 = 0;
    DDSetBackRedirect(FALSE);
    return !g_bFatal;
}
