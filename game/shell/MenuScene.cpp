/*
 * Gives the menu scenes their shared frame step, screen picture and scene switch. Run steps the
 * pad with the scene's button mask before the base scene's Run, and does neither after a fatal
 * error. BuildPicture makes the single surface that DrawPicture fills. ShowScreen redraws that
 * surface when a restore emptied it, then copies it over the back buffer. EndScene is the last
 * step of a fade-out.
 */
#include "game/shell/MenuScene.h"
#include "common/log/Log.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/MenuSceneKit.h"
#include "game/shell/stage/DrawBackend.h"

DDSURFACEDATA* MenuSlot(int nSlot) { return &g_sdPicture[nSlot]; }

cMenuScene::cMenuScene(int nType, WORD wButtonMask) : cScene(nType), m_wButtonMask(wButtonMask) {}

cMenuScene::~cMenuScene() { DDReleaseSurfaceVec(m_vSD); }

void cMenuScene::Run()
{
    if (g_bFatal) return;
    MenuPadStep(m_wButtonMask);
    cScene::Run();
}

cPadRecord& cMenuScene::Pad() { return MenuPad(); }

bool cMenuScene::LoadPictures(const int* pSlots, int nCount) { return LoadMenuPictures(pSlots, nCount); }

void cMenuScene::ReleasePictures(const int* pSlots, int nCount) { ReleaseMenuPictures(pSlots, nCount); }

bool cMenuScene::BuildPicture(int nWidth, int nHeight, BOOL bTransmit)
{
    DDReleaseSurfaceVec(m_vSD);
    // Both vectors are cleared so that the new surface is the only entry and Picture returns it.
    m_vSD.clear();
    m_vDef.clear();
    if (!DDAddSurface(m_vSD, m_vDef, nWidth, nHeight, bTransmit, 0, 0, nullptr)) {
        LogErrorF("menu picture %d x %d not created", nWidth, nHeight);
        FatalQuit();
        return false;
    }
    RedrawPicture();
    return true;
}

void cMenuScene::RedrawPicture()
{
    if (DDSURFACEDATA* p = Picture()) {
        // The restore flag is cleared before drawing, so the drawn picture counts as current.
        p->bRestored = FALSE;
        DrawPicture(p);
    }
}

void cMenuScene::ShowScreen()
{
    DDSURFACEDATA* p = Picture();
    if (!p) return;
    // A restore leaves the surface empty, so it is drawn again before the copy.
    if (p->bRestored) RedrawPicture();
    DrawBlt(&sdBackBuffer, 0, 0, 640, 480, p, 0, 0, 0);
}

void cMenuScene::DrawCursorCell(int x, int y, int sx, int sy)
{
    DDBlt(&sdBackBuffer, x, y, 16, 16, MenuSlot(SLOT_ACCESSORY), sx, sy, 1);
}

void cMenuScene::MenuSound(int nSound)
{
    // The program asks the main window; headless, the play hooks hear it.
    if (g_hMainWnd)
        SendToMain(WM_GAME_SOUND, (WPARAM)nSound, 0);
    else
        PlaySE(nSound);
}

bool cMenuScene::FadeStep(bool bIn) { return MenuFadeStep(bIn); }

void cMenuScene::EndScene()
{
    // The fill is skipped when neither of the back buffer's surface fields is set.
    if (sdBackBuffer.lpDT || sdBackBuffer.lpDDPart) DDFillSurface(&sdBackBuffer, 16);
    g_Cursor.Reset();
    // The ending scene is recorded as previous before the next one becomes current.
    g_SceneManager.m_nPrevious = Type();
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
}
