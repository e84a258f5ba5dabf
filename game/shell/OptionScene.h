// The option scene (scene type 7): up to ten option items with their values; an item is
// chosen, its value stepped with up and down (wrapping at both ends), kept with decide or put
// back with cancel; the ranking name is typed in its dialog. Colour and sound volume take
// effect at once, music on or off as the scene ends, and the options are saved to
// user_data\Option.dat whenever the scene is left.
#pragma once
#include "game/shell/MenuScene.h"
#include <vector>

enum eOptionState { OPTION_FADEIN = 0, OPTION_MENU = 1, OPTION_FADEOUT = 2 };
enum eOptionStep { OPTION_STEP_ENTER = 0, OPTION_STEP_ITEMS = 1, OPTION_STEP_EDIT = 2 };
const int OPTION_LIST_X = 48;
const int OPTION_TEXT_X = 64;
const int OPTION_LIST_Y = 80;

class cOptionScene : public cMenuScene {
public:
    cOptionScene();
    ~cOptionScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    const std::vector<int>& Items() const { return m_vItems; }
    int m_nSubStep;
    int m_nEditItem;

private:
    void OptionMenu();
    void ChooseItem();
    void EditValue();
    void DrawPicture(DDSURFACEDATA* lpTarget) override;
    // What a new value of the item changes at once: the palette variant or the sound volume.
    void ApplyValue(int nItem);
    std::vector<int> m_vItems;
    int m_nValueX = 0;  // where every shown item's value starts
    int m_nOldValue;
    int* m_pValue;
    int m_nMin, m_nMax;
};

// The sound-effect volume of every sound entry from the option value.
void ApplySeVolume(int nSetting);
// The music as the option now asks: stopped when switched off, the manager started with the
// title music's files when switched on; the next scene's music request then plays.
void ApplyMusicOption();
