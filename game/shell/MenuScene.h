// What the menu scenes (title, stage files, replay list, options) share: the frame step that
// turns pad 0's words into menu keys (key repeat on the directions, one press on the masked
// buttons), their pictures, the one screen picture each draws its page into, the fades and the
// switch to the next scene at the end of the fade-out.
#pragma once
#include "game/graphics/DDTypes.h"
#include "game/shell/SceneManager.h"
#include "game/data/PadRecord.h"
#include <vector>

// Menu keys: button 1 decides, button 2 cancels.
const WORD MENU_DECIDE = KEY_B1;
const WORD MENU_CANCEL = KEY_B2;
// System sounds of the menus.
enum eMenuSound { MENU_SE_CURSOR = 0, MENU_SE_DECIDE = 1, MENU_SE_CANCEL = 2, MENU_SE_REFUSE = 3 };

class cMenuScene : public cScene {
public:
    cMenuScene(int nType, WORD wButtonMask);
    ~cMenuScene() override;
    void Run() override;
    std::vector<DDSURFACEDATA>* ScreenSurfaces() override { return &m_vSD; }

protected:
    // Pad 0 (a record of zeros when the player has none).
    cPadRecord& Pad();
    // Loads the picture slots; false (fatal flag set, the window asked to close) on failure.
    // Without a device (headless) nothing is loaded.
    bool LoadPictures(const int* pSlots, int nCount);
    void ReleasePictures(const int* pSlots, int nCount);
    // The scene's own picture: one surface of the size, drawn by DrawPicture. false (fatal) when
    // it cannot be made.
    bool BuildPicture(int nWidth, int nHeight, BOOL bTransmit);
    void RedrawPicture();
    virtual void DrawPicture(DDSURFACEDATA* lpTarget) {}
    DDSURFACEDATA* Picture() { return m_vSD.empty() ? nullptr : &m_vSD[0]; }
    // The screen picture over the whole back buffer (drawn again first when it was restored).
    void ShowScreen();
    // A 16 x 16 cell of the cursor picture (slot 50) at the position.
    void DrawCursorCell(int x, int y, int sx, int sy);
    void MenuSound(int nSound);
    // One step of a fade of the whole palette; true when it is complete (at once headless).
    static bool FadeStep(bool bIn);
    // The fade-out's end: the back buffer cleared, the cursor reset, the next scene current.
    void EndScene();

    WORD m_wButtonMask;
    std::vector<DDSURFACEDATA> m_vSD;
    std::vector<DDSURFACEDEF> m_vDef;
};

// The cursor picture and the window frame picture of the menu scenes.
const int SLOT_WINDOW = 46;
const int SLOT_ACCESSORY = 50;
// Picture of a slot, or null when the slot holds none.
DDSURFACEDATA* MenuSlot(int nSlot);
