/*
 * Implements the play hooks by handing each request to the shell: sound numbers go to the sound
 * request functions, music goes to the main window on channel 6, and the nested event and ranking
 * loops go to their thread runners. Hit effects and one-up icons go onto the presentation lists of
 * the stage scene. g_ShellPlayHooks is the instance these overrides run on.
 */
#include "game/shell/stage/ShellHooks.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/stage/EffectRuntime.h"
#include "game/shell/stage/EventWait.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/SoundRequests.h"
#include "game/engine/StageScene.h"

cShellPlayHooks g_ShellPlayHooks;

void cShellPlayHooks::PlaySE(int nSound) { ShellPlaySE(nSound); }

void cShellPlayHooks::PlayUserSE(int nSound) { ShellPlayUserSE(nSound); }

void cShellPlayHooks::SendMusicRequest(int nMusic, int nLoop)
{
    // Channel 6 plays the music of a stage or a command; its loop flag goes with it.
    g_nEventBgmFlag = nLoop;
    SendToMain(WM_GAME_MUSIC, 6, (LPARAM)nMusic);
}

void cShellPlayHooks::ShowBox(const char* pszTitle, const char* pszText)
{
    // The title is not shown, and a null text shows an empty box.
    ErrorBoxF("%s", pszText ? pszText : "");
}

void cShellPlayHooks::RunEventLoop(cStageScene& scene) { RunEventLoopOnThread(scene); }

void cShellPlayHooks::RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode)
{
    RunRankingLoopOnThread(scene, rf, nPlayMode);
}

void cShellPlayHooks::ShowOneUp(cStageScene& scene, int nHeroId)
{
    std::list<cMessage>& list = scene.m_Present.m_lMessage;
    // The life icon goes into the newest message; with no message, nothing is made.
    if (!list.empty()) MakeLifeIcon(list.back(), nHeroId);
}

void cShellPlayHooks::OnHitEffect(int nEffect, double x, double y, int nSize)
{
    // Without a current stage scene, the hit's effect is dropped.
    if (g_pStageScene) g_pStageScene->m_Present.m_lEffect.push_back(MakeHitEffect(nEffect, x, y, nSize));
}

bool cShellPlayHooks::LoadPicture(const cPictureRun& pic) { return LoadPictureSurface(pic); }

void cShellPlayHooks::ReleasePicture(const cPictureRun& pic) { ReleasePictureSurface(pic); }

void cShellPlayHooks::RequestClose()
{
    if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}
