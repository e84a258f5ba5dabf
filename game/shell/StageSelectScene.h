// The list of challenge worlds: the worlds opened so far with a cleared mark and the best
// score of each, optionally the ranking of the chosen world; decide loads the world's first
// stage and starts it, cancel goes back to the title.
#pragma once
#include "game/data/SurfaceDefs.h"
#include "game/graphics/DDTypes.h"
#include "game/shell/SceneManager.h"
#include <vector>

enum eStageSelectState { SELECT_FADEIN = 0, SELECT_LIST = 1, SELECT_FADEOUT = 2 };

class cStageSelectScene : public cScene {
public:
    cStageSelectScene();
    ~cStageSelectScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;
    std::vector<DDSURFACEDATA>* ScreenSurfaces() override { return &m_vSD; }

    int m_nTop;      // first visible row
    int m_nCount;    // worlds in the list
    int m_nVisible;  // rows shown
    // The cursor row and first visible row kept for the next visit.
    static int s_nKeptRow, s_nKeptTop;
    // The list picture shown each frame (null before Init made it).
    DDSURFACEDATA* Picture() { return m_vSD.empty() ? nullptr : &m_vSD[0]; }

private:
    void SelectMenu();
    void SelectWorld(int nWorld);
    void BuildPicture();
    void DrawPicture();
    void DrawScreen();

    std::vector<DDSURFACEDATA> m_vSD;
    std::vector<DDSURFACEDEF> m_vDef;
};
