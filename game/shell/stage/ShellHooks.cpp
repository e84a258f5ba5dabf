#include "game/shell/stage/ShellHooks.h"
#include "game/shell/stage/EffectRuntime.h"
#include "game/shell/stage/SoundRequests.h"
#include "game/shell/stage/StageScene.h"

cShellPlayHooks g_ShellPlayHooks;

void cShellPlayHooks::PlaySE(int nSound) { ShellPlaySE(nSound); }

void cShellPlayHooks::PlayUserSE(int nSound) { ShellPlayUserSE(nSound); }

void cShellPlayHooks::OnHitEffect(int nEffect, double x, double y, int nSize)
{
    if (g_pStageScene) g_pStageScene->m_Present.m_lEffect.push_back(MakeHitEffect(nEffect, x, y, nSize));
}

bool cShellPlayHooks::LoadPicture(const cPictureRun& pic) { return LoadPictureSurface(pic); }

void cShellPlayHooks::ReleasePicture(const cPictureRun& pic) { ReleasePictureSurface(pic); }
