#include "game/shell/stage/StagePlayScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "game/data/MenuLayout.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/StageLoad.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Session.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/MenuCmds.h"
#include "game/shell/MenuDraw.h"
#include "game/shell/Replay.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageNames.h"
#include "game/shell/TitleScene.h"
#include "game/shell/RankingDraw.h"
#include "game/data/PadRecord.h"
#include "game/engine/CarryOver.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageMenu.h"
#include "game/shell/stage/StageResources.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"

std::string g_strPlayFilePath;

namespace {
const int BUTTON_DECIDE = 1, BUTTON_CANCEL = 2;
const int SE_CURSOR = 0, SE_DECIDE = 1, SE_CANCEL = 2, SE_RANKING = 16;
const int MENU_Y = 272;

// A fade that cannot run (no device: the null mode of tests) ends at once.
bool FadeStep(bool bIn)
{
    if (bDDNullMode) return true;
    double dStep = g_SceneManager.m_nFadeSteps > 0 ? g_SceneManager.m_nFadeSteps : 10;
    return (bIn ? DDFadeIn(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)
                : DDFadeOut(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)) != 0;
}

bool AskRankNameOfMainWindow(std::string& strName)
{
    // The dialog edits the session's last entered name.
    g_bRankNameDone = 0;
    SendToMain(WM_GAME_RANKNAME, 0, 0);
    if (!WaitForFlag(g_bRankNameDone)) return false;
    strName = g_Session.m_strRankName;
    return true;
}
tRankNameRequest s_pfnRankName = AskRankNameOfMainWindow;

// Menus read the pad with one press per button and repeated directions.
cPadRecord& MenuPad()
{
    cPadRecord& pad = PlayerInput(0);
    OnePress(pad, 0);
    KeyRepeat(pad);
    return pad;
}

// The clear word coming in as strips of 4 pixels, offset by what is left of its way.
void DrawClearWordSplit(int nOffset)
{
    sDrawOp o;
    o.nKind = DOP_SPLIT;
    o.lpDst = &sdBackBuffer;
    o.x = 256, o.y = 192, o.w = 128, o.h = 32;
    o.lpSrc = SlotSD(52);
    o.sx = 0, o.sy = 64, o.sw = 128, o.sh = 32;
    o.nFlags = 1;
    o.anArg[0] = 0;
    o.anArg[1] = 4;
    o.anArg[2] = nOffset;
    DrawBackend().Draw(o);
}

bool IsReplayPlay() { return g_SceneManager.m_nTitleCmd == TITLE_REPLAY; }
}  // namespace

void SetRankNameRequest(tRankNameRequest pfn) { s_pfnRankName = pfn ? pfn : AskRankNameOfMainWindow; }

std::string RankingStageKey()
{
    if (!g_Session.m_strStagePath.empty()) return g_Session.m_strStagePath;
    const std::string& f = g_Stage.m_strFile;
    size_t nDot = f.rfind('.');
    return nDot == std::string::npos ? f + "." : f.substr(0, nDot + 1);
}

// --- the play state's answers ---------------------------------------------------------------

bool cShellStage::IsLastStage() { return ::IsLastStage(g_Session.m_nNextStage); }

int cShellStage::RankPosition(int nList, int nValue)
{
    if (nList < 0 || nList >= RANK_LIST_COUNT || (size_t)nList >= m_Ranking.m_vRanking.size()) return -1;
    const int nMode = g_nModeIndex;
    if (nMode < 0 || (size_t)nMode >= g_System.m_vRanking.size()) return -1;
    const cEdSysValue& v = g_System.m_vRanking[(size_t)nMode];
    if ((size_t)nList >= v.m_bbColumn.size() || !v.m_bbColumn[(size_t)nList]) return -1;
    if ((size_t)nList >= g_Stage.m_vRankItem.size() || !g_Stage.m_vRankItem[(size_t)nList]) return -1;
    return m_Ranking.m_vRanking[(size_t)nList].FindPos(nValue);
}

// --- the scene ----------------------------------------------------------------------------------

cStagePlayScene::cStagePlayScene()
    : cScene(SCENE_STAGE), m_nSubState(0), m_nReturnState(STAGE_PLAY), m_nReturnSubState(0), m_nClearCounter(0),
      m_bKeysHeld(0), m_nReplayKeyCooldown(0), m_pPlay(new cShellStage()), m_pSetup(new cStageSetup(*m_pPlay)),
      m_Draw(*m_pPlay)
{
    m_vState.push_back([this] { StateBanner(); });
    m_vState.push_back([this] { StatePlay(); });
    m_vState.push_back([this] { StateMenu(); });
    m_vState.push_back([this] { StateClear(); });
    m_vState.push_back([this] { StateRetry(); });
    m_vState.push_back([this] { StateGameOver(); });
    // The first set-up always asks for the stage's music.
    m_pSetup->m_nMusicPlaying = -1;
}

void cStagePlayScene::ReplaceSetup(cStageSetup* pSetup)
{
    m_pSetup.reset(pSetup);
    m_pSetup->m_nMusicPlaying = -1;
}

cStagePlayScene::~cStagePlayScene()
{
    ClearPictureSurfaces();
    ClearMessageSurfaces();
    // The player's layout of the stage belongs to play: the next user of the stage record
    // (another scene, a test) gets the editor's grids unless it loads a stage again.
    g_Stage.m_bPlacedList = 0;
}

void cStagePlayScene::Init()
{
    ShowLoadingPicture();
    const int nPrev = g_SceneManager.m_nPrevious;
    const bool bFile = !g_strPlayFilePath.empty();
    const bool bReplay = IsReplayPlay();
    g_nPlayMode = g_SceneManager.m_nTitleCmd;
    g_nModeIndex = g_SceneManager.m_nPlayMode;
    cStageScene& s = *m_pPlay;
    s.m_bReplayPlay = bReplay;
    s.m_bStartedWithFile = g_bPlayFile.load();
    s.m_bEditorStarted = g_bEditorStarted.load();
    // The ranking switch is the play's: the title's choice set it from the System's entry of
    // its play mode, the start-up for a start file (on, off for a direct start).
    s.m_bRankingEnabled = g_SceneManager.m_bRanking;
    m_pSetup->m_bReplay = bReplay;
    // A replay brings its own stage: its file is read by the first set-up.
    if (bReplay && nPrev != SCENE_STAGE) {
        m_pSetup->m_strReplayPath = g_strPlayFilePath;
        m_pSetup->m_bReplayLoadRequest = 1;
    }
    const bool bNewRun = bFile && nPrev != SCENE_STAGE;
    m_pSetup->m_bNewRun = 0;
    // A play file starts a run of its own: lives and scores from their start, as stage 1. When
    // it is played again after its end, the fade-out has opened it anew already.
    if (bNewRun) {
        m_pSetup->StartRun();
        if (!bReplay) g_Session.m_nStageNo = 1;
    }
    if (!m_pSetup->Init(bNewRun && !bReplay, g_strPlayFilePath, nPrev)) return;
    // A play file is one stage of its own, never part of a chain.
    if (bNewRun && !bReplay) {
        g_Session.SetPlayStage(g_Stage.m_strFile, 0, 0, 0);
        g_Session.m_bFirstPart = 0;
    }
    // Every run of stages ranks against the stage's own file of its play mode, and so does a
    // story stage resumed from a save inside its chain: a clear never ranks against an empty
    // table that would replace the file.
    if (!bReplay && (m_pSetup->m_bNewRun || nPrev != SCENE_STAGE)) LoadRunRanking();
    m_Draw.m_bStatusShow = m_pSetup->m_bStatusShow;
    m_Draw.m_bPlayFile = g_bPlayFile.load();
    m_Draw.m_bDirectStart = g_bDirectPlay.load();
    m_Draw.m_bEditorStarted = g_bEditorStarted.load();
    m_Draw.m_bHideForMenu = g_System.m_bPauseHide;
    m_Banners = cStageBanners();
    m_Draw.m_bHeroVanished = false;
    m_bKeysHeld = 0;
    g_Cursor.Reset();
    m_nSubState = 0;
}

void cStagePlayScene::FadeIn()
{
    m_Draw.m_nState = STAGE_FADEIN;
    m_Draw.DrawStage(false, true, false, true);
    if (FadeStep(true)) SetState(STAGE_BANNER);
}

void cStagePlayScene::StateBanner()
{
    m_Draw.m_nState = STAGE_BANNER;
    bool bSkip = g_bEditorStarted && g_bPlayFile;
    if (m_Banners.Step(m_Draw, IsReplayPlay(), bSkip, g_Session.m_nStageNo)) SetState(STAGE_PLAY);
}

bool cStagePlayScene::ReadInput()
{
    cPadRecord& pad = PlayerInput(0);
    if (m_pSetup->m_bReplay) {
        ClearDirections(pad);
        ClearButtons(pad);
        if (GetReplayFrame(g_ReplayRecord, pad)) {
            NextReplay();
            return false;
        }
    } else {
        if (pad.m_wButton == 0) m_bKeysHeld = 0;
        else if (m_bKeysHeld) pad.m_wButton = 0;
    }
    pad.m_nNumDir = DirToNumber(pad.m_wDir);
    RecordRings(pad);
    UpdateRuns(pad);
    if (!m_pSetup->m_bReplay && g_System.m_bReplaySave) AddReplayFrame(g_ReplayRecord, pad);
    return true;
}

void cStagePlayScene::StatePlay()
{
    m_Draw.m_nState = STAGE_PLAY;
    cStageScene& s = *m_pPlay;
    if (s.m_bQuit) {
        if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return;
    }
    if (s.CheckPauseKey()) {
        m_nReturnState = STAGE_PLAY;
        m_nReturnSubState = m_nSubState;
        OpenMenu();
        return;
    }
    if (CheckReplayKeys(m_nReplayKeyCooldown)) return;
    // A defeated hero vanishes while the stage goes on; once the drawing has played its vanish
    // out, a new try or the game's end.
    if (!s.m_vPlayer.empty() && s.Hero().m_bDefeated && m_Draw.m_bHeroVanished) {
        HandleDeath();
        return;
    }
    if (!ReadInput()) return;
    int nResult = s.UpdatePlay();
    if (nResult == PLAY_MENU) {
        m_nReturnState = STAGE_PLAY;
        m_nReturnSubState = m_nSubState;
        OpenMenu();
        return;
    }
    m_Draw.DrawStage(true, false, true, true);
    if (nResult == PLAY_CLEAR) {
        m_nClearCounter = 0;
        m_nSubState = 0;
        SetState(STAGE_CLEAR);
    }
}

bool cStagePlayScene::TakeLife() { return TakeSessionLife(); }

void cStagePlayScene::LoadRunRanking()
{
    cShellStage& s = *m_pPlay;
    s.m_nRankMode = g_SceneManager.m_nPlayMode;
    const cSaveData& ss = g_Session;
    if (g_SceneManager.m_bRanking)
        LoadRanking(s.m_Ranking, s.m_nRankMode, RankingStageKey(), ss.m_nPageFlag, ss.m_nPageKeyA, ss.m_nPageKeyB);
    else
        s.m_Ranking.Reset();
}

void cStagePlayScene::TakeReplayChoice()
{
    if (!g_bReplayLoadRequest) return;
    g_bReplayLoadRequest = 0;
    m_pSetup->m_strReplayPath = g_Stage.m_strFile;
    m_pSetup->m_bReplayLoadRequest = 1;
}

void cStagePlayScene::NextReplay(bool bStepped)
{
    if (!bStepped) {
        std::string strName;
        StepToNextReplay(ReplayListEntries(), 0, 0, strName);
    }
    if (g_bFatal) return;
    TakeReplayChoice();
    if (!m_pSetup->SetupStage(true, true)) return;
    m_Draw.m_bStatusShow = m_pSetup->m_bStatusShow;
    m_Banners = cStageBanners();
    SetState(STAGE_BANNER);
}

void cStagePlayScene::HandleDeath()
{
    m_Draw.m_bHeroVanished = false;
    if (m_pSetup->m_bReplay) {
        NextReplay();
        return;
    }
    AutoSaveReplay(g_bDirectPlay);
    if (!TakeLife()) {
        m_nSubState = 0;
        SetState(STAGE_GAMEOVER);
        return;
    }
    // The failed try leaves nothing behind: the stock forgets what the System resets after a
    // death, and the session gets back its total score (and its common variables where the
    // play mode asks for it) from the try's start.
    g_Session.ResetAfterDeath();
    SyncSessionTables(g_Session, SESSION_RESTORE_CLEAR);
    if (g_SceneManager.m_nPlayMode == 0 && g_System.m_bDeathToMap) {
        m_nSubState = 0;
        SetState(STAGE_RETRY);
        return;
    }
    if (!m_pSetup->SetupStage(true, false)) return;
    m_Draw.m_bStatusShow = m_pSetup->m_bStatusShow;
    m_Banners = cStageBanners();
    SetState(STAGE_BANNER);
}

void cStagePlayScene::OpenMenu()
{
    m_nSubState = 0;
    SetState(STAGE_MENU);
}

void cStagePlayScene::DrawCursor()
{
    const sRecEntry* e = g_Cursor.Cur();
    if (e) DrawBlt(&sdBackBuffer, e->nX, e->nY, 16, 16, SlotSD(50), 64, 0, 1);
}

void cStagePlayScene::StateMenu()
{
    m_Draw.m_nState = STAGE_MENU;
    if (CheckReplayKeys(m_nReplayKeyCooldown)) return;
    m_vMenu = MakeStageMenu(CurrentStageMenuRules(g_SceneManager.m_nPlayMode), g_System.m_vText);
    sRecEntry* e = g_Cursor.Cur();
    if (m_nSubState == 0) {
        if (e) e->nRow = 1;
        m_nSubState = 1;
    } else if (m_nSubState != 1) {
        return;
    }
    cPadRecord& pad = MenuPad();
    const int x = CenterMenuX(320, m_vMenu);
    g_anStageMenuX[0] = x;
    const int nRows = CountEnabled(m_vMenu);
    // The rows before the continue entry are the offered ones above it; the cursor keeps its
    // row through the rebuilds of the menu.
    if (e) {
        if (pad.m_wDir & (KEY_UP | KEY_DOWN)) PlaySE(SE_CURSOR);
        MoveGridEntry(*e, pad.m_wDir, x, MENU_Y, 0, 16, 0, nRows);
    }
    if (pad.m_wButton & BUTTON_DECIDE) {
        const unsigned nCmd = GetCmdNum(e ? e->nRow : 0, m_vMenu);
        PlaySE(SE_DECIDE);
        switch (nCmd) {
        case STAGE_MENU_QUIT:
            SetState(STAGE_FADEOUT);
            AutoSaveReplay(g_bDirectPlay);
            if (g_bPlayFile) {
                if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            }
            g_SceneManager.m_nNext = SCENE_TITLE;
            if (e) e->nRow = g_SceneManager.m_nTitleCmd;
            m_nSubState = 0;
            return;
        case STAGE_MENU_CONTINUE:
            m_bKeysHeld = 1;
            SetState(m_nReturnState);
            m_nSubState = m_nReturnSubState;
            return;
        case STAGE_MENU_RETRY:
            m_bKeysHeld = 1;
            AutoSaveReplay(g_bDirectPlay);
            SyncSessionTables(g_Session, SESSION_RESTORE_CLEAR);
            if (!m_pSetup->SetupStage(true, false)) return;
            m_Banners = cStageBanners();
            m_nSubState = 0;
            SetState(STAGE_BANNER);
            return;
        case STAGE_MENU_MAP:
            m_bKeysHeld = 1;
            AutoSaveReplay(g_bDirectPlay);
            SyncSessionTables(g_Session, 0);
            g_Session.m_bMapReturn = 1;
            g_SceneManager.m_nNext = SCENE_MAP;
            m_nSubState = 0;
            SetState(STAGE_FADEOUT);
            return;
        case STAGE_MENU_NEXT_REPLAY:
        case STAGE_MENU_PREV_REPLAY: {
            m_bKeysHeld = 1;
            std::string strName;
            StepToNextReplay(ReplayListEntries(), 1, nCmd == STAGE_MENU_NEXT_REPLAY ? 1 : -1, strName);
            m_nSubState = 0;
            NextReplay(true);
            return;
        }
        case STAGE_MENU_REPLAY_LIST:
            m_bKeysHeld = 1;
            g_SceneManager.m_nNext = SCENE_REPLAYLIST;
            m_nSubState = 0;
            SetState(STAGE_FADEOUT);
            return;
        default: break;
        }
        return;
    }
    if (pad.m_wButton & BUTTON_CANCEL) {
        PlaySE(SE_CANCEL);
        m_bKeysHeld = 1;
        SetState(m_nReturnState);
        m_nSubState = m_nReturnSubState;
        return;
    }
    m_Draw.DrawStage(false, true, false, true);
    DrawMenu(&sdBackBuffer, x, MENU_Y, m_vMenu);
    DrawCursor();
}

bool cStagePlayScene::RegisterRanking()
{
    cShellStage& s = *m_pPlay;
    if (!g_SceneManager.m_bRanking || !s.m_bRankingEligible || s.m_bRankingEntered) return false;
    const int nRankMode = g_OptionData.m_nRankingMode;
    std::string strName;
    if (RankingNameAsked(nRankMode)) {
        strName = g_Session.m_strRankName;
        if (!s_pfnRankName(strName)) return false;
        g_Session.m_strRankName = strName;
    } else {
        strName = g_OptionData.m_strRankingName;
    }
    PlaySE(SE_RANKING);
    int anPos[RANK_LIST_COUNT], anValue[RANK_LIST_COUNT];
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        anPos[i] = (size_t)i < s.m_vRankPos.size() ? s.m_vRankPos[(size_t)i] : -1;
        anValue[i] = (size_t)i < s.m_vRankValue.size() ? s.m_vRankValue[(size_t)i] : 0;
    }
    // A file that cannot be saved is reported by the ranking module; the entry stays made so
    // that it is not asked for again.
    EnterRankings(s.m_Ranking, anPos, anValue, strName, s.m_nRankMode, RankingStageKey(), g_Session.m_nPageFlag,
                  g_Session.m_nPageKeyA, g_Session.m_nPageKeyB);
    s.m_bRankingEntered = 1;
    PlayHooks().RunRankingLoop(s, s.m_Ranking, s.m_nRankMode);
    return true;
}

int cStagePlayScene::NextSceneAfterClear()
{
    if (g_Stage.m_bStockSave) StoreCarryOver(*m_pPlay, g_Session, g_Session.m_nLives, m_pSetup->m_nMusicPlaying);
    sNextSceneInput in;
    in.nPlayMode = g_SceneManager.m_nTitleCmd;
    in.bPlayFile = g_bPlayFile.load();
    in.bAutoSaveRequest = m_pPlay->m_bAutoSaveNext;
    in.pSettings = &g_StageStart;
    in.pPlayer = &g_PlayerChara;
    in.pfnStepReplay = nullptr;
    int nCursor = -1;
    int n = DecideNextScene(in, &nCursor);
    if (nCursor >= 0 && g_Cursor.Cur()) g_Cursor.Cur()->nRow = nCursor;
    if (n == NEXT_SCENE_STAGE && m_pSetup->m_bReplay) {
        // The next replay (or the same one again) is read by the next entry's set-up.
        std::string strName;
        StepToNextReplay(ReplayListEntries(), 0, 0, strName);
        TakeReplayChoice();
    }
    return n;
}

void cStagePlayScene::Leave(int nNextScene)
{
    g_SceneManager.m_nNext = nNextScene;
    m_nClearCounter = 0;
    m_nSubState = 0;
    SetState(STAGE_FADEOUT);
}

void cStagePlayScene::StateClear()
{
    m_Draw.m_nState = STAGE_CLEAR;
    cShellStage& s = *m_pPlay;
    const bool bAuto = g_Stage.m_bNoWaitClear != 0;
    const int nRankMode = g_OptionData.m_nRankingMode;
    if (!bAuto) {
        if (s.CheckPauseKey()) {
            m_nReturnState = STAGE_CLEAR;
            m_nReturnSubState = m_nSubState;
            OpenMenu();
            return;
        }
        CheckReplayKeys(m_nReplayKeyCooldown);
        if ((nRankMode == 0 || nRankMode == 1) && PlayKeyDown(VK_F3)) RegisterRanking();
    }
    if (m_nSubState == 0) {
        m_nClearCounter = 0;
        if (!m_pSetup->m_bReplay) g_ReplayRecord.m_bClear = s.m_bReplayCleared;
        AutoSaveReplay(g_bDirectPlay);
        m_nSubState = 1;
    } else if (m_nSubState != 1) {
        return;
    }
    cPadRecord& pad = MenuPad();
    if (bAuto) {
        if (m_nClearCounter >= CLEAR_WAIT) {
            Leave(NextSceneAfterClear());
            return;
        }
    } else if ((pad.m_wButton & BUTTON_DECIDE) && m_nClearCounter >= CLEAR_WAIT) {
        if (s.m_bRankingEligible && (nRankMode == 2 || nRankMode == 3)) RegisterRanking();
        else PlaySE(SE_DECIDE);
        Leave(NextSceneAfterClear());
        return;
    }
    bool bHint = false;
    if (!g_bDirectPlay && !bAuto && !s.m_bRankingEntered && (nRankMode == 0 || nRankMode == 1))
        for (int p : s.m_vRankPos)
            if (p != -1) bHint = true;
    m_Draw.DrawStage(false, true, false, !bHint);
    if (bHint && g_System.m_vText.size() > 31) {
        const std::string& t = g_System.m_vText[31];
        DrawFontText(1, &sdBackBuffer, 320 - 8 * CountChars(t.c_str()), 456, t);
    }
    if (g_Stage.m_bShowClear) {
        m_nClearCounter += 4;
        if (m_nClearCounter < 100)
            DrawClearWordSplit(100 - m_nClearCounter);
        else
            DrawBlt(&sdBackBuffer, 256, 192, 128, 32, SlotSD(52), 0, 64, 1);
        if (m_nClearCounter > CLEAR_WAIT) m_nClearCounter = CLEAR_WAIT;
    } else {
        m_nClearCounter = CLEAR_WAIT;
    }
    if (m_nClearCounter >= CLEAR_WAIT && g_SceneManager.m_bRanking && !bAuto) {
        int anPos[RANK_LIST_COUNT];
        for (int i = 0; i < RANK_LIST_COUNT; i++) anPos[i] = (size_t)i < s.m_vRankPos.size() ? s.m_vRankPos[(size_t)i] : -1;
        DrawClearResults(&sdBackBuffer, 336, 224, anPos, g_bPlayFile.load());
    }
}

void cStagePlayScene::StateRetry()
{
    m_Draw.m_nState = STAGE_RETRY;
    if (CheckReplayKeys(m_nReplayKeyCooldown)) return;
    sRecEntry* e = g_Cursor.Cur();
    if (m_nSubState == 0) {
        if (e) e->nRow = 0;
        m_nSubState = 1;
    } else if (m_nSubState != 1) {
        return;
    }
    cPadRecord& pad = MenuPad();
    const int x = RetryMenuX(g_System.m_vText);
    g_anStageMenuX[1] = x;
    if (e) {
        if (pad.m_wDir & (KEY_UP | KEY_DOWN)) PlaySE(SE_CURSOR);
        MoveGridEntry(*e, pad.m_wDir, x, MENU_Y, 0, 16, 0, 2);
    }
    if (pad.m_wButton & BUTTON_DECIDE) {
        PlaySE(SE_DECIDE);
        if (!e || e->nRow == 0) {
            if (!m_pSetup->SetupStage(true, true)) return;
            m_Banners = cStageBanners();
            m_nSubState = 0;
            SetState(STAGE_BANNER);
        } else {
            g_Session.m_bMapReturn = 1;
            Leave(SCENE_MAP);
        }
        return;
    }
    m_vMenu = MakeRetryMenu(g_System.m_vText);
    m_Draw.DrawStage(false, true, false, true);
    DrawMenu(&sdBackBuffer, x, MENU_Y, m_vMenu);
    DrawCursor();
}

void cStagePlayScene::StateGameOver()
{
    m_Draw.m_nState = STAGE_GAMEOVER;
    if (m_pPlay->CheckPauseKey()) {
        m_nReturnState = STAGE_GAMEOVER;
        m_nReturnSubState = m_nSubState;
        OpenMenu();
        return;
    }
    if (CheckReplayKeys(m_nReplayKeyCooldown)) return;
    if (PlayerInput(0).m_wButton & BUTTON_DECIDE) {
        PlaySE(SE_DECIDE);
        Leave(SCENE_TITLE);
        return;
    }
    m_Draw.DrawStage(false, true, false, true);
    if (g_Stage.m_bShowGameOver) DrawBlt(&sdBackBuffer, 248, 224, 144, 32, SlotSD(52), 0, 96, 1);
}

void cStagePlayScene::FadeOut()
{
    if (!FadeStep(false)) return;
    if (sdBackBuffer.lpDT || sdBackBuffer.lpDDPart) DDFillSurface(&sdBackBuffer, 16);
    if (g_bDirectPlay) g_SceneManager.m_nNext = SCENE_TITLE;
    // A free stage (one outside a chain) or a play file that is played again is opened anew: a
    // new session, so that the next round's lives, score, clear time and ranking entry are its
    // own.
    const bool bReopen = (g_SceneManager.m_nTitleCmd == TITLE_FREE && !g_Session.m_bFirstPart) || g_bPlayFile;
    if (bReopen && g_SceneManager.m_nNext == SCENE_STAGE && !m_pSetup->m_bReplay) {
        g_Session.m_bFirstPart = 0;
        if (!OpenPlayFile(g_Stage.m_strFile.c_str(), 0)) {
            ErrorBoxF("ステージファイル %s が読み込めません！", g_Stage.m_strFile.c_str());
            FatalQuit();
            return;
        }
    } else if (!g_bPlayFile && IsStoryChoice()) {
        // A story stage left is no longer one to resume (a next stage of its chain is loaded
        // already).
        g_Session.m_nResumeMode = 0;
    }
    // Leaving for another scene lets a play file go.
    if (!g_bPlayFile && g_SceneManager.m_nNext != SCENE_STAGE) g_strPlayFilePath.clear();
    g_SceneManager.m_nFrameRate = 60;
    g_SceneManager.m_nPrevious = SCENE_STAGE;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
    m_nState = -1;
    m_nFrame = 0;
}
