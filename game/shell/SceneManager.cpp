/*
 * Drives the game one frame at a time. Step waits for the frame's turn, restores lost DirectDraw
 * surfaces, polls input, keeps only the current scene type alive, runs that scene and presents the
 * back buffer. Each scene is a small state machine: Init once, then a fade-in, numbered state
 * handlers, and a fade-out whose default hands control to the manager's next scene. Every other
 * scene is deleted on each Step, so a scene that becomes current again starts over from Init.
 */
#include "game/shell/SceneManager.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Timing.h"
#include "game/data/PlayGlobals.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "game/graphics/FrameTiming.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/DataListScene.h"
#include "game/shell/MapScene.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/OptionScene.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StagePlayScene.h"
#include "game/shell/stage/StageResources.h"
#include "game/shell/input/PadPoll.h"
#include "model/stage/OpenStage.h"
#include "model/system/SystemIni.h"
#include <cstdio>
#include <new>
#include <string>

cSceneManager g_SceneManager;

// --- cScene -----------------------------------------------------------------------------------

cScene::cScene(int nType) : m_nState(-1), m_nFrame(0), m_nType(nType) {}

cScene::~cScene() {}

void cScene::SetState(int nState)
{
    m_nState = nState;
    m_nFrame = 0;
}

void cScene::Run()
{
    if (g_bFatal) return;
    // State -1 means the scene has not started yet. An exception text thrown by Init ends the
    // program through LogErrorQuit, yet the scene still moves to state 0; the check below stops
    // the frame once g_bFatal is set.
    if (m_nState == -1) {
        try {
            Init();
        } catch (const char* pszText) {
            LogErrorQuit(g_hMainWnd, "%s", pszText);
        } catch (const std::string& strText) {
            LogErrorQuit(g_hMainWnd, "%s", strText.c_str());
        }
        SetState(0);
        if (g_bFatal) return;
    }
    // With three handlers, state 0 fades in, states 1 to 3 call m_vState[0] to m_vState[2], and
    // state 4 or above fades out.
    const int nFadeOut = (int)m_vState.size() + 1;
    if (m_nState == 0)
        FadeIn();
    else if (m_nState >= nFadeOut)
        FadeOut();
    else
        m_vState[(size_t)m_nState - 1]();
    // SetState zeroes the count, so on the frame after a change m_nFrame has already reached 1
    // when the handler runs.
    m_nFrame++;
}

void cScene::FadeIn()
{
    SetState(1);
}

void cScene::FadeOut()
{
    // The back buffer is cleared only when it has a surface. Switching m_nCurrent makes the next
    // Step delete this scene and make the next one, unless both are the same type.
    if (sdBackBuffer.lpDT || sdBackBuffer.lpDDPart) DDFillSurface(&sdBackBuffer, 16);
    g_SceneManager.m_nPrevious = m_nType;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
}

// --- cSceneManager ----------------------------------------------------------------------------

cSceneManager::cSceneManager()
    : m_nCurrent(SCENE_TITLE), m_nNext(SCENE_TITLE), m_nPrevious(SCENE_TITLE), m_nTitleCmd(0), m_nPlayMode(0),
      m_anStageSelect{0, 0}, m_bRanking(0), m_nFrameRate(60), m_nFadeSteps(10), m_nLastBgm(0), m_nLastBgmFlag(0),
      m_nFps(0), m_bBltPresent(1), m_apScene{}, m_pfnMaker(MakeGameScene), m_adwWork{}, m_nWorkIndex(0), m_dwWorkAverage(0)
{
}

cSceneManager::~cSceneManager() { DeleteScenes(); }

int cSceneManager::SlotOf(int nType)
{
    static const int s_anSlot[SCENE_TYPES] = {0, 1, 2, 3, 4, 5, 7, 6};
    return nType >= 0 && nType < SCENE_TYPES ? s_anSlot[nType] : -1;
}

cScene* cSceneManager::Scene(int nType) const
{
    int n = SlotOf(nType);
    return n < 0 ? nullptr : m_apScene[n];
}

void cSceneManager::Adopt(cScene* pScene)
{
    // Takes ownership. A scene whose type has no slot is deleted at once, and a scene already in
    // the slot is deleted before the new one goes in.
    if (!pScene) return;
    int n = SlotOf(pScene->Type());
    if (n < 0) {
        delete pScene;
        return;
    }
    DeleteType(pScene->Type());
    m_apScene[n] = pScene;
}

void cSceneManager::DeleteType(int nType)
{
    int n = SlotOf(nType);
    if (n < 0 || !m_apScene[n]) return;
    cScene* p = m_apScene[n];
    m_apScene[n] = nullptr;
    delete p;
}

void cSceneManager::ChangeScene(int nType)
{
    static const int s_anDeleteOrder[SCENE_TYPES] = {SCENE_TITLE,      SCENE_DATALIST,   SCENE_MAP,   SCENE_STAGESELECT,
                                                     SCENE_STAGEFILE,  SCENE_REPLAYLIST, SCENE_STAGE, SCENE_OPTION};
    // Runs every frame: all other types are deleted in this fixed order. The current scene is then
    // made only if its slot is empty, so it survives from frame to frame.
    for (int nDel : s_anDeleteOrder)
        if (nDel != nType) DeleteType(nDel);
    int n = SlotOf(nType);
    // If there is no maker, or the maker returns null, the slot stays empty and Step runs nothing
    // that frame.
    if (n < 0 || m_apScene[n] || !m_pfnMaker) return;
    try {
        m_apScene[n] = m_pfnMaker(nType);
    } catch (const std::bad_alloc&) {
        OutOfMemoryQuit();
    }
}

void cSceneManager::DeleteScenes()
{
    for (int n = 0; n < SCENE_TYPES; n++) {
        cScene* p = m_apScene[n];
        m_apScene[n] = nullptr;
        delete p;
    }
}

bool cSceneManager::Step()
{
    // Timing starts after the wait, and surfaces are restored before any scene draws. A failed
    // restore skips the rest of the frame by returning false.
    WaitFrame(m_nFrameRate);
    InitTimer();
    FrameTimeElapsed(FALSE);
    if (!RestoreLostSurfaces()) return false;
    PollInputDevices();
    try {
        ChangeScene(m_nCurrent);
    } catch (const char* pszText) {
        LogErrorQuit(g_hMainWnd, "%s", pszText);
    } catch (const std::string& strText) {
        LogErrorQuit(g_hMainWnd, "%s", strText.c_str());
    }
    if (cScene* p = Scene(m_nCurrent)) p->Run();
    FinishFrame();
    return true;
}

void cSceneManager::FinishFrame()
{
    m_nFps = CountFps(1);
    DWORD dwWork = FrameTimeElapsed(TRUE);
    if (g_IniSettings.ShowFps) ShowFrameRate(dwWork);
    Present();
}

void cSceneManager::ShowFrameRate(DWORD dwWork)
{
    m_adwWork[m_nWorkIndex++] = dwWork;
    // The average is refreshed once every 16 frames, and the shift divides the sum by 16. Between
    // refreshes, the last average is shown.
    if (m_nWorkIndex >= 16) {
        m_nWorkIndex = 0;
        DWORD dwSum = 0;
        for (DWORD d : m_adwWork) dwSum += d;
        m_dwWorkAverage = dwSum >> 4;
    }
    char sz[32];
    snprintf(sz, sizeof(sz), "FPS%2d(%2d)", m_nFps, (int)m_dwWorkAverage);
    // Through the stage's drawing, so that a test sees what the display covers.
    if (g_IniSettings.ShowFps == 2) {
        DrawFontPrintf(0, &sdBackBuffer, FPS_TEXT_X, FPS_TEXT_Y, sz);
        return;
    }
    int w = 0, h = 0;
    g_Font[1].GetTextSize(sz, &w, &h);
    DrawFontTextBox(1, &sdBackBuffer, FPS_BOX_X, FPS_BOX_Y, w, h, sz);
}

POINT FrameRateCorner(int nShowFps)
{
    // With the display off the corner is (640, 480), past the screen, so ListNameRoom narrows no
    // row. The box starts one font frame width up and left of its text.
    if (nShowFps == 0) return POINT{640, 480};
    if (nShowFps == 2) return POINT{FPS_TEXT_X, FPS_TEXT_Y};
    const int t = g_Font[1].m_nFrameWidth;
    return POINT{FPS_BOX_X - t, FPS_BOX_Y - t};
}

void cSceneManager::Present()
{
    if (bDDNullMode) return;
    if (DDIsDirect3D()) {
        if (!DDFlip(m_nFrameRate, FALSE, nullptr) && nDDWindowMode == 1) SendToMain(WM_RESTORE_DEVICE, 0, 0);
        return;
    }
    if (!DDIsDirectDraw() || !sdPrimary.lpDDPart || !sdBackBuffer.lpDDPart) return;
    IDirectDrawSurface7* lpPrimary = sdPrimary.lpDDPart->lpSurface;
    IDirectDrawSurface7* lpBack = sdBackBuffer.lpDDPart->lpSurface;
    if (!lpPrimary || !lpBack) return;
    const bool bFast = StageFasterThanDisplay();
    if (nDDWindowMode == 1) {
        // In window mode 1 the vertical blank is awaited, except when the stage runs faster than
        // the display.
        if (lpDD && !bFast) lpDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        DDPresentToClient();
    } else if (m_bBltPresent || bFast) {
        DDBlt(&sdPrimary, 0, 0, 640, 480, &sdBackBuffer, 0, 0, 0);
    } else {
        lpPrimary->Flip(nullptr, DDFLIP_WAIT);
    }
}

bool cSceneManager::ChooseBltPresent(int nWindowMode, BOOL bVSync, int nRefreshRate, int nFrameRate)
{
    // Flipping is chosen only in full screen (mode 0) with vsync on and a refresh rate of at least
    // the frame rate. A 60 Hz display at 60 frames flips, while 50 Hz blits.
    return !(nWindowMode == 0 && bVSync && nRefreshRate >= nFrameRate);
}

bool cSceneManager::StageFasterThanDisplay() { return g_pStageScene && g_Stage.m_nFrameRate > 60; }

// --- frame machinery --------------------------------------------------------------------------

void WaitFrame(int nFrameRate)
{
    if (!DDIsDirectDraw()) return;
    cParkedScope parked;
    WaitForGate([nFrameRate] { return FrameGate(nFrameRate); }, FrameGateDueIn(),
                [] { return g_bClosing.load() != 0; });
}

bool RestoreLostSurfaces()
{
    // Nothing is done under Direct3D or while the primary is intact. Any failing restore returns
    // false before DDEndRestore.
    if (DDIsDirect3D() || !DDPrimaryLost()) return true;
    // The primary, the back buffer and the picture slots; then every other surface set that
    // the stage and the scenes keep: special bitmaps, swords, effects, the shown pictures, the
    // scenes' own pictures and the message windows. A picture without a file comes back empty
    // and marked, and its owner draws it again before it is shown.
    if (!DDRestore()) return false;
    bool bOk = DDRestoreSurfaceVec(g_vSpecialSD) && DDRestoreSurfaceVec(g_vSwordSD) &&
               DDRestoreSurfaceVec(g_vEffectSD) && DDRestoreSurfaceList(g_lPictureSD);
    for (int t = 0; bOk && t < SCENE_TYPES; t++) {
        cScene* p = g_SceneManager.Scene(t);
        std::vector<DDSURFACEDATA>* pv = p ? p->ScreenSurfaces() : nullptr;
        if (pv) bOk = DDRestoreSurfaceVec(*pv) != 0;
    }
    bOk = bOk && DDRestoreSurfaceList(g_lMessageSD);
    if (!bOk) return false;
    DDEndRestore();
    for (int i = 0; i < FONT_COUNT; i++) {
        DDSURFACEDATA& sd = g_FontDigitSD[i];
        if (!sd.lpDDPart || !sd.lpDDPart->lpSurface) continue;
        // Font digit surfaces are handled one by one after the restore ends, and only those still
        // lost. Those with memory type 0 are bound to their font again.
        if (sd.lpDDPart->lpSurface->IsLost() != DDERR_SURFACELOST) continue;
        if (FAILED(sd.lpDDPart->lpSurface->Restore())) return false;
        if (sd.nMemoryType == 0) BindFontSurface(&sd, &g_Font[i]);
    }
    return true;
}

void PollInputDevices()
{
    static bool s_bEnumerated = false;
    cScene* pStage = g_SceneManager.Scene(SCENE_STAGE);
    bool bPlaying = g_SceneManager.m_nCurrent == SCENE_STAGE && pStage && pStage->m_nState == 2 /* play */;
    // Devices are enumerated on the first call in any case. Later they are enumerated only with
    // the game-pad option on, and never while the stage scene is current and in state 2.
    if ((g_OptionData.m_bGamePad || !s_bEnumerated) && !bPlaying) {
        EnumJoypads(g_hMainWnd, g_SceneManager.m_nFrameRate, g_vPad);
        s_bEnumerated = true;
    }
    if (g_KeyConfig.bUse) {
        PollWithKeyTable(g_vPad, g_KeyConfig);
        return;
    }
    for (size_t i = 0; i < g_vPad.size(); i++) PollInput(g_vPad[i], (int)i, i == 0 ? 3 : 1);
}

void ShowLoadingPicture()
{
    if (!g_sdLoading.lpDT && !g_sdLoading.lpDDPart) return;
    DDBlt(&sdBackBuffer, 0, 0, 640, 480, &g_sdLoading, 0, 0, 0);
    g_SceneManager.Present();
}

void RequestMusic(int nBgm, int nFlag, int nChannel)
{
    cSceneManager& m = g_SceneManager;
    // A repeat of the same nonzero music sends nothing when it is asked with a flag after an
    // earlier request that also had one. Music 0 or a zero flag always goes through and is
    // recorded.
    if (nBgm && nFlag && nBgm == m.m_nLastBgm && m.m_nLastBgmFlag) return;
    m.m_nLastBgm = nBgm;
    m.m_nLastBgmFlag = nFlag;
    SendToMain(WM_GAME_MUSIC, (WPARAM)nChannel, (LPARAM)nBgm);
}

cScene* MakeGameScene(int nType)
{
    switch (nType) {
    case SCENE_TITLE:
        return new cTitleScene();
    case SCENE_MAP:
        return new cMapScene();
    case SCENE_DATALIST:
        return new cDataListScene();
    case SCENE_STAGESELECT:
        return new cStageSelectScene();
    case SCENE_STAGE:
        return new cStagePlayScene();
    case SCENE_STAGEFILE:
        return new cStageFileScene();
    case SCENE_REPLAYLIST:
        return new cReplayListScene();
    case SCENE_OPTION:
        return new cOptionScene();
    default:
        // The other scenes are not part of the player yet.
        return nullptr;
    }
}
