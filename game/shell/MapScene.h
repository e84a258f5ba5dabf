// The world map of a story game: the hero walks square by square, a stage square shows the
// stage's name, best score and (on request) its ranking, and entering it loads the stage for
// the stage scene. Cancel opens the data list. Entered from a stage while the session saves
// automatically, the session goes into its slot first.
#pragma once
#include "common/util/Misc.h"
#include "game/data/SurfaceDefs.h"
#include "game/graphics/DDTypes.h"
#include "game/shell/SceneManager.h"
#include "model/world/World.h"
#include <vector>

enum eMapState { MAP_FADEIN = 0, MAP_WALK = 1, MAP_ENTER = 2, MAP_FADEOUT = 3 };

class cMapScene : public cScene {
public:
    cMapScene();
    ~cMapScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;
    std::vector<DDSURFACEDATA>* ScreenSurfaces() override { return &m_vPanelSD; }

    // The world event under the hero and its page in force (null for none).
    const cEdWorldEvent* Event() const { return m_pEvent; }
    const cEdWorldPage* Page() const { return m_pPage; }
    int Facing() const { return m_nFacing; }
    int ViewCol() const { return m_nViewCol; }
    int ViewRow() const { return m_nViewRow; }
    int StageScore() const { return m_nStageScore; }
    int m_nSubStep;

private:
    void Walk();
    void EnterMenu();
    // Sets the session up for the page's stage, loaded into g_Stage.
    void EnterStage();
    void ShowStageInfo();
    void LookAtCursor();
    void FollowCursor();
    void BuildRankingPanel();
    void DrawRankingPanel();
    void DrawMap();
    void DrawMapScreen(bool bInfo);
    // C toggles the ranking panel, V steps its kind.
    void RankingKeys(WORD wButton);
    bool PanelShown() const;

    int m_nViewCol, m_nViewRow;
    int m_nDrawnCol, m_nDrawnRow;  // the view slot 68 holds
    const cEdWorldEvent* m_pEvent;
    const cEdWorldPage* m_pPage;
    int m_nFacing;
    sRecEntry m_SavedPos;
    sRecEntry m_InfoPos;
    int m_nStageScore;
    int m_bLoaded;  // the enter menu's stage is in g_Stage
    std::vector<DDSURFACEDATA> m_vPanelSD;
    std::vector<DDSURFACEDEF> m_vPanelDef;
    static int s_nHeroCounter;
};
