// The stage scene as a scene of the scene manager: the fade-in, the start banners, play with
// its drawing, the stage clear, the hero's death (a new try or game over) and the fade-out.
// It holds the play state, its set-up and its drawing; everything it decides runs headless in
// the drawing library's null mode.
#pragma once
#include "game/shell/SceneManager.h"
#include "game/shell/stage/StageBanner.h"
#include "game/shell/stage/StageDraw.h"
#include "game/shell/stage/StageScene.h"
#include "game/shell/stage/StageSetup.h"
#include <memory>
#include <string>

enum eStageState {
    STAGE_FADEIN = 0,
    STAGE_BANNER = 1,
    STAGE_PLAY = 2,
    STAGE_MENU = 3,
    STAGE_CLEAR = 4,
    STAGE_RETRY = 5,
    STAGE_GAMEOVER = 6,
    STAGE_FADEOUT = 7
};

class cStagePlayScene : public cScene {
public:
    cStagePlayScene();
    ~cStagePlayScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    // One life for a new try: always with a play file; 999999 lives never run out.
    bool TakeLife();

    cStageScene& Play() { return *m_pPlay; }
    // A set-up of a test's own for the play state (made on Play()); the scene owns it.
    void ReplaceSetup(cStageSetup* pSetup);
    cStageDraw& Draw() { return m_Draw; }
    cStageBanners& Banners() { return m_Banners; }

    int m_nReturnState;     // the state the in-stage menu goes back to
    int m_nClearCounter;    // units of the clear banner
    int m_nDeathFrames;     // frames since the hero's defeat
    int m_bKeysHeld;        // buttons held through a menu stay unread until released
    // Frames the clear waits before it may move on, and the hero's vanish before a new try.
    static const int CLEAR_WAIT = 200;

private:
    void StateBanner();
    void StatePlay();
    void StateMenu();
    void StateClear();
    void StateRetry();
    void StateGameOver();
    void ReadInput();
    void HandleDeath();
    // The next scene after the stage: a play file ends the program, else the title.
    void LeaveStage();

    std::unique_ptr<cStageScene> m_pPlay;
    std::unique_ptr<cStageSetup> m_pSetup;
    cStageDraw m_Draw;
    cStageBanners m_Banners;
};

// The file a start file or FreeStage opened, which the stage scene plays (empty for none).
extern std::string g_strPlayFilePath;
