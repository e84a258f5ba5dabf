// The stage scene as a scene of the scene manager: the fade-in, the start banners (or the
// replay banner), play with its drawing, the in-stage menu, the stage clear with its ranking
// entry, the hero's death (a new try, the retry menu or game over) and the fade-out.
// It holds the play state, its set-up and its drawing; everything it decides runs headless in
// the drawing library's null mode.
#pragma once
#include "game/data/Ranking.h"
#include "game/shell/SceneManager.h"
#include "game/shell/stage/StageBanner.h"
#include "game/shell/stage/StageDraw.h"
#include "game/engine/StageScene.h"
#include "game/shell/stage/StageSetup.h"
#include "model/system/SysRecords.h"
#include <memory>
#include <string>
#include <vector>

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

// The play state with what the shell knows about the run: the stage's ranking file, and
// whether the chain of stages goes on.
class cShellStage : public cStageScene {
public:
    bool IsLastStage() override;
    int RankPosition(int nList, int nValue) override;
    cRankingFile m_Ranking;
    int m_nRankMode = 2;  // the ranking file's play mode (0 story, 1 challenge, 2 free)
};

// The name for the ranking entry of a clear: the main window's name dialog in the program, a
// test's own answer headless. It edits the name it is given; false when nothing is entered.
typedef bool (*tRankNameRequest)(std::string& strName);
void SetRankNameRequest(tRankNameRequest pfn);

// The stage's ranking key: the session's plain key of the stage, or for a stage opened as a
// file, the file's path up to its extension ("data\stgk\Sample.").
std::string RankingStageKey();

class cStagePlayScene : public cScene {
public:
    cStagePlayScene();
    ~cStagePlayScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    // One life for a new try: always with a play file; 999999 lives never run out.
    bool TakeLife();
    // The entry of this clear into the stage's rankings (at most once a clear); false when
    // nothing was entered.
    bool RegisterRanking();

    cShellStage& Play() { return *m_pPlay; }
    // A set-up of a test's own for the play state (made on Play()); the scene owns it.
    void ReplaceSetup(cStageSetup* pSetup);
    cStageSetup& Setup() { return *m_pSetup; }
    cStageDraw& Draw() { return m_Draw; }
    cStageBanners& Banners() { return m_Banners; }
    const std::vector<cEdSysText>& Menu() const { return m_vMenu; }

    int m_nSubState;        // 0 on entering a state; 1 once the state has set itself up
    int m_nReturnState;     // the state and sub-state the in-stage menu goes back to
    int m_nReturnSubState;
    int m_nClearCounter;    // units of the clear banner
    int m_bKeysHeld;        // buttons held through a menu stay unread until released
    int m_nReplayKeyCooldown;
    // Frames the clear waits before it may move on, and the hero's vanish before a new try.
    static const int CLEAR_WAIT = 200;

private:
    void StateBanner();
    void StatePlay();
    void StateMenu();
    void StateClear();
    void StateRetry();
    void StateGameOver();
    // The pad's words of this frame: recorded in live play, read back in replay play. false
    // when the replay has ended (the next one is set up).
    bool ReadInput();
    void HandleDeath();
    // The stage's ranking file of the play mode, read when a run of stages starts.
    void LoadRunRanking();
    // The replay that follows by the playback order, or the one the step chose (bStepped: the
    // menu's next or previous entry), set up from its start.
    void NextReplay(bool bStepped = false);
    // A replay chosen by a step is read by the next first set-up.
    void TakeReplayChoice();
    void OpenMenu();
    // The next scene after the stage, by play mode.
    int NextSceneAfterClear();
    void Leave(int nNextScene);
    void DrawCursor();

    std::unique_ptr<cShellStage> m_pPlay;
    std::unique_ptr<cStageSetup> m_pSetup;
    cStageDraw m_Draw;
    cStageBanners m_Banners;
    std::vector<cEdSysText> m_vMenu;
};

// The file a start file or FreeStage opened, which the stage scene plays (empty for none); in
// replay play the replay file.
extern std::string g_strPlayFilePath;
