// What the story and challenge menu scenes share: the pad as a menu reads it, the fade, the
// pictures a scene loads and gives back, the System texts and their framed word lists.
#pragma once
#include "game/graphics/DDTypes.h"
#include "game/data/PadRecord.h"
#include <string>

// Pad 0 (a record of zeros when the player has none).
cPadRecord& MenuPad();
// Pad 0 after the menu steps of this frame: the direction word with key repeat, the buttons
// of the mask reported once per press.
cPadRecord& MenuPadStep(WORD wMask);
// One step of the scene's fade; true when it is complete (at once without a device).
bool MenuFadeStep(bool bIn);
// Loads the picture slots; a failure sets the fatal flag and asks the window to close. The
// null mode of the tests keeps the slots it was given.
bool LoadMenuPictures(const int* pSlots, int nCount);
void ReleaseMenuPictures(const int* pSlots, int nCount);
// System text n (empty outside the list).
const std::string& SysText(int n);
// A value of a per-mode list of the System record (0 outside it).
int SysListValue(const std::vector<int>& v, int n);
// The terms first .. first + count - 1 as a framed list with a free cell for the cursor.
void DrawWordList(DDSURFACEDATA* lpTarget, int x, int y, int nFirst, int nCount);
// The left edge that centres that list on x.
int WordListX(int x, int nFirst, int nCount);
// The 16 x 16 menu cursor (Accessory.bmp at sx, sy) at the cursor's position.
void DrawMenuCursor(DDSURFACEDATA* lpTarget, int sx, int sy);
// The session's play mode has its ranking switched on.
bool RankingSwitchOn();
// The story save-slot list at (x, y): nRows rows from slot nFirst.
void DrawSaveSlots(DDSURFACEDATA* lpTarget, int x, int y, int nFirst, int nRows);
