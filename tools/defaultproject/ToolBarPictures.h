// The editor's tool bar pictures (e_bmp\): 16 x 15 pixels per button, side by side.
#pragma once

extern const char* const TOOLBAR_PALETTE_PATH;   // block, character and item palette buttons
extern const char* const TOOLBAR_TESTPLAY_PATH;  // test play of the stage and of the whole game
// The palette windows' pen tools ("普通", "直線", "矩形", "塗り潰し", "パラメーターの編集") and
// right-click modes ("右クリックでパレットデータの編集", "右クリックでメニュー").
extern const char* const TOOLBAR_PEN_PATH;
extern const char* const TOOLBAR_PLTEDIT_PATH;

// Writes the pictures; the e_bmp folder must exist. 1 when all were written.
int WriteToolBarPictures();
