// The title scene (scene type 0): the title picture with the title menu, from which the player
// starts a new story or continues one from a save slot, enters challenge, free or replay play,
// opens the options or quits. OpenPlayFile turns a stage file into a free-play session for the
// stage file list, the file dialog and the stage scene.
#pragma once
#include "game/graphics/DDTypes.h"
#include "game/shell/MenuScene.h"
#include <string>
#include <vector>

class cEdSystem;

// Title menu items (entries of the System record's title menu).
enum eTitleItem {
    TITLE_NEW = 0,
    TITLE_CONTINUE = 1,
    TITLE_CHALLENGE = 2,
    TITLE_FREE = 3,
    TITLE_REPLAY = 4,
    TITLE_OPTION = 5,
    TITLE_QUIT = 6
};
enum eTitleState { TITLE_FADEIN = 0, TITLE_MENU = 1, TITLE_NEW_SLOTS = 2, TITLE_LOAD_SLOTS = 3, TITLE_FADEOUT = 4 };

const int TITLE_MENU_X = 192;
const int TITLE_MENU_Y = 240;
const int SAVE_LIST_X = 160;
const int SAVE_LIST_Y = 160;

class cTitleScene : public cMenuScene {
public:
    cTitleScene();
    ~cTitleScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    // The item numbers shown, in menu order, and where the menu stands.
    const std::vector<int>& Items() const { return m_vItems; }
    int MenuX() const { return m_nMenuX; }
    int m_nSubStep;

private:
    void MainMenu();
    void NewGameSlots();
    void LoadSlots();
    // The slot list shared by both: false when the frame ended in a decide or cancel.
    bool SlotList(bool bNewGame);
    void DrawPicture(DDSURFACEDATA* lpTarget) override;
    void DrawTitle();
    void DrawSlotList();
    void Decide(int nItem);

    std::vector<int> m_vItems;
    int m_nTop;
    int m_nRows;
    int m_nMenuX;
};

// Where the title menu stands: its left edge (the cursor's column; the entries start 32 pixels
// further right) and the rectangle of each shown entry on the screen, from the System record
// and the width of the menu picture (slot 49), whose rows show the entries when the record
// asks for pictures.
int TitleMenuX(const cEdSystem& sys, int nPictureWidth);
std::vector<RECT> TitleMenuEntries(const cEdSystem& sys, int nPictureWidth);

// Set by the stage scene when play goes back to the title at its top row.
extern int g_bReturnToTop;

// The picture the title shows: the title picture's slot when it is loaded, else the loading
// picture when it exists, else none.
DDSURFACEDATA* TitlePicture();

// Loads the stage file (with bNewest its newest version) as a free-play session: the session
// reset, one stage, the lives of free play (unlimited in a test play). 0 when the file cannot
// be loaded: the cause was shown, and the session and the loaded stage are as they were.
int OpenPlayFile(const char* pszPath, int bNewest);
// The session of a new story game.
void StartNewStory();
// The title menu's choice for a play mode: its play mode and the mode's ranking switch.
void SetPlayMode(int nMode);
