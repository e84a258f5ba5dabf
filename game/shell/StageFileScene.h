// The stage file scene (scene type 4): free play's scrolling list of every stage file in the
// project's stage folder; the one chosen is opened with OpenPlayFile and played. The last
// choice is kept in the free-play state (Free.dat), so the cursor comes back to the same file.
#pragma once
#include "game/shell/MenuScene.h"
#include "game/shell/SceneLists.h"
#include <vector>

enum eFileListState { FILELIST_FADEIN = 0, FILELIST_SELECT = 1, FILELIST_FADEOUT = 2 };
const int FILE_LIST_X = 32;
const int FILE_LIST_Y = 160;
const int FILE_LIST_BAR_X = 620;
// What an empty list shows.
extern const char* const EMPTY_LIST_TEXT;

class cStageFileScene : public cMenuScene {
public:
    cStageFileScene();
    ~cStageFileScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    int m_nTop;
    int m_nCount;
    int m_nRows;

private:
    void SelectMenu();
    void DrawPicture(DDSURFACEDATA* lpTarget) override;
};

// The stage list of free play, rebuilt at every entry.
extern std::vector<sListFile> g_vStageList;
// Every stage file of data\stgk\ (of every data version), in the folder's order.
void BuildStageList();

// The scroll bar of the file lists at x 620 from y 160.
void DrawListScrollBar(DDSURFACEDATA* lpTarget, int nCount, int nTop, int nRows);
// The names of the rows nTop .. nTop + nRows - 1 of a file list in font nFont, proportional, at
// x 32 from y, 16 pixels a row. A name that would run under the scroll bar or under the frame
// rate's display shows the head that ends short of them.
void DrawListNames(DDSURFACEDATA* lpTarget, int nFont, int y, const std::vector<sListFile>& vList, int nTop, int nRows);
