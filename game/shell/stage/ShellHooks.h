// The player's answers to what play asks of the world: system and database sounds and music go
// to the main window (which alone plays them), a message box of play is shown, a hit's effect
// joins the stage scene's effect list, a picture's surface is made from its file and given
// back, and a close request closes the main window.
#pragma once
#include "game/engine/PlayHooks.h"

class cShellPlayHooks : public cPlayHooks {
public:
    void PlaySE(int nSound) override;
    void PlayUserSE(int nSound) override;
    void SendMusicRequest(int nMusic, int nLoop) override;
    void ShowBox(const char* pszTitle, const char* pszText) override;
    // Game waits and pausing messages run the event wait on thPause.
    void RunEventLoop(cStageScene& scene) override;
    // The ranking display of a clear runs on thRanking.
    void RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode) override;
    void ShowOneUp(cStageScene& scene, int nHeroId) override;
    void OnHitEffect(int nEffect, double x, double y, int nSize) override;
    bool LoadPicture(const cPictureRun& pic) override;
    void ReleasePicture(const cPictureRun& pic) override;
    void RequestClose() override;
};
extern cShellPlayHooks g_ShellPlayHooks;
