// The menu the world map opens on cancel: save the story session into a slot, switch the
// automatic save after each stage, go back to the map or to the title. The map's music goes on.
#pragma once
#include "game/shell/SceneManager.h"
#include "model/system/SysRecords.h"
#include <vector>

enum eDataListState {
    DATA_FADEIN = 0,
    DATA_MENU = 1,
    DATA_SAVE = 2,
    DATA_AUTOSAVE = 3,
    DATA_BACK = 4,
    DATA_TITLE = 5,
    DATA_FADEOUT = 6
};

// The items of the System record's data menu: 0 save, 1 automatic save, 2 back, 3 to the title.
enum eDataItem { DATA_ITEM_SAVE = 0, DATA_ITEM_AUTOSAVE = 1, DATA_ITEM_BACK = 2, DATA_ITEM_TITLE = 3 };

// The item numbers the menu shows: the offered entries in order, {0} when none is.
std::vector<int> DataMenuItems(const std::vector<cEdSysText>& vMenu);

class cDataListScene : public cScene {
public:
    cDataListScene();
    ~cDataListScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    const std::vector<int>& Items() const { return m_vItem; }
    int m_nSubStep;
    int m_nTop;       // first visible row of the slot list
    int m_nVisible;   // its visible rows

private:
    void MainMenu();
    void SaveMenu();
    void AutoSaveMenu();
    void Back();
    void TitleMenu();
    void DrawDataMenu();
    void Leave();

    std::vector<int> m_vItem;
};
