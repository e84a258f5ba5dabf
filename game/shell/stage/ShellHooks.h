// The player's answers to what play asks of the world: system and database sounds go to the
// main window, a hit's effect joins the stage scene's effect list, a picture's surface is made
// from its file and given back.
#pragma once
#include "game/engine/PlayHooks.h"

class cShellPlayHooks : public cPlayHooks {
public:
    void PlaySE(int nSound) override;
    void PlayUserSE(int nSound) override;
    void OnHitEffect(int nEffect, double x, double y, int nSize) override;
    bool LoadPicture(const cPictureRun& pic) override;
    void ReleasePicture(const cPictureRun& pic) override;
};
extern cShellPlayHooks g_ShellPlayHooks;
