#include "game/shell/stage/StagePlayScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/input/PadRecord.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageResources.h"
#include "model/stage/OpenStage.h"

std::string g_strPlayFilePath;

namespace {
const int BUTTON_DECIDE = 1;

// A fade that cannot run (no device: the null mode of tests) ends at once.
bool FadeStep(bool bIn)
{
    if (bDDNullMode) return true;
    double dStep = g_SceneManager.m_nFadeSteps > 0 ? g_SceneManager.m_nFadeSteps : 10;
    return (bIn ? DDFadeIn(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)
                : DDFadeOut(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)) != 0;
}
}  // namespace

cStagePlayScene::cStagePlayScene()
    : cScene(SCENE_STAGE), m_nReturnState(STAGE_PLAY), m_nClearCounter(0), m_nDeathFrames(0), m_bKeysHeld(0),
      m_pPlay(new cStageScene()), m_pSetup(new cStageSetup(*m_pPlay)), m_Draw(*m_pPlay)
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
}

void cStagePlayScene::Init()
{
    ShowLoadingPicture();
    const int nPrev = g_SceneManager.m_nPrevious;
    const bool bFile = !g_strPlayFilePath.empty();
    // A play file starts a run of its own: lives and scores from their start.
    if (bFile && nPrev != SCENE_STAGE) m_pSetup->ResetRun();
    if (!m_pSetup->Init(bFile, g_strPlayFilePath, nPrev)) return;
    m_Draw.m_bStatusShow = m_pSetup->m_bStatusShow;
    m_Draw.m_bPlayFile = g_bPlayFile.load();
    m_Draw.m_bDirectStart = g_bDirectPlay.load();
    m_Draw.m_bEditorStarted = g_bEditorStarted.load();
    m_Banners = cStageBanners();
    m_nDeathFrames = 0;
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
    if (m_Banners.Step(m_Draw, g_SceneManager.m_nTitleCmd == 4, bSkip, g_Session.m_nStageNo)) SetState(STAGE_PLAY);
}

void cStagePlayScene::ReadInput()
{
    cPadRecord& pad = PlayerInput(0);
    if (pad.m_wButton == 0) m_bKeysHeld = 0;
    else if (m_bKeysHeld) pad.m_wButton = 0;
    pad.m_nNumDir = DirToNumber(pad.m_wDir);
    RecordRings(pad);
    UpdateRuns(pad);
}

void cStagePlayScene::StatePlay()
{
    m_Draw.m_nState = STAGE_PLAY;
    cStageScene& s = *m_pPlay;
    if (s.m_bQuit) {
        if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return;
    }
    ReadInput();
    // A defeated hero vanishes while the stage goes on; then a new try or the game's end.
    if (!s.m_vPlayer.empty() && s.Hero().m_bDefeated && ++m_nDeathFrames > g_SceneManager.m_nFrameRate) {
        HandleDeath();
        return;
    }
    int nResult = s.UpdatePlay();
    if (nResult == PLAY_MENU) {
        m_nReturnState = STAGE_PLAY;
        SetState(STAGE_MENU);
        return;
    }
    m_Draw.DrawStage(true, false, true, true);
    if (nResult == PLAY_CLEAR) {
        m_nClearCounter = 0;
        SetState(STAGE_CLEAR);
    }
}

bool cStagePlayScene::TakeLife()
{
    if (g_bPlayFile) return true;
    if (g_Session.m_nLives == UNLIMITED_LIVES) return true;
    if (g_Session.m_nLives <= 0) return false;
    g_Session.m_nLives--;
    return true;
}

void cStagePlayScene::HandleDeath()
{
    m_nDeathFrames = 0;
    if (!TakeLife()) {
        SetState(STAGE_GAMEOVER);
        return;
    }
    if (!m_pSetup->SetupStage(true, false)) return;
    m_Draw.m_bStatusShow = m_pSetup->m_bStatusShow;
    m_Banners = cStageBanners();
    SetState(STAGE_BANNER);
}

// The in-stage menu is the menu module's; until it joins, the pause goes straight back.
void cStagePlayScene::StateMenu()
{
    m_bKeysHeld = 1;
    SetState(m_nReturnState);
}

void cStagePlayScene::StateClear()
{
    m_Draw.m_nState = STAGE_CLEAR;
    cPadRecord& pad = PlayerInput(0);
    m_Draw.DrawStage(false, true, false, true);
    if (g_Stage.m_bShowClear) {
        m_nClearCounter += 4;
        if (m_nClearCounter > CLEAR_WAIT) m_nClearCounter = CLEAR_WAIT;
        int nOffset = 100 - m_nClearCounter;
        DrawBlt(&sdBackBuffer, 256, 192 + (nOffset > 0 ? nOffset : 0), 128, 32, SlotSD(52), 0, 64, 1);
    } else {
        m_nClearCounter = CLEAR_WAIT;
    }
    if (m_nClearCounter < CLEAR_WAIT) return;
    bool bDecide = (pad.m_wButton & BUTTON_DECIDE) && !pad.m_bOnePress;
    if (pad.m_wButton == 0) pad.m_bOnePress = 0;
    if (g_Stage.m_bNoWaitClear || bDecide) {
        if (bDecide) {
            pad.m_bOnePress = 1;
            PlaySE(1);
        }
        LeaveStage();
    }
}

// The retry menu belongs to story play, which the player does not have yet: a new try.
void cStagePlayScene::StateRetry()
{
    if (m_pSetup->SetupStage(true, true)) SetState(STAGE_BANNER);
}

void cStagePlayScene::StateGameOver()
{
    m_Draw.m_nState = STAGE_GAMEOVER;
    if (PlayerInput(0).m_wButton & BUTTON_DECIDE) {
        PlaySE(1);
        LeaveStage();
        return;
    }
    m_Draw.DrawStage(false, true, false, true);
    if (g_Stage.m_bShowGameOver) DrawBlt(&sdBackBuffer, 248, 224, 144, 32, SlotSD(52), 0, 96, 1);
}

void cStagePlayScene::LeaveStage()
{
    g_SceneManager.m_nNext = SCENE_TITLE;
    SetState(STAGE_FADEOUT);
}

void cStagePlayScene::FadeOut()
{
    if (!FadeStep(false)) return;
    if (sdBackBuffer.lpDT || sdBackBuffer.lpDDPart) DDFillSurface(&sdBackBuffer, 16);
    if (g_bDirectPlay) g_SceneManager.m_nNext = SCENE_TITLE;
    if (!g_bPlayFile) g_strPlayFilePath.clear();
    g_SceneManager.m_nFrameRate = 60;
    g_SceneManager.m_nPrevious = SCENE_STAGE;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
    m_nState = -1;
    m_nFrame = 0;
}
