// The editor's tool bar pictures (e_bmp\): 16 x 15 pixels per button, side by side.
#pragma once

extern const char* const TOOLBAR_PALETTE_PATH;   // block, character and item palette buttons
extern const char* const TOOLBAR_TESTPLAY_PATH;  // test play of the stage and of the whole game

// Writes both pictures; the e_bmp folder must exist. 1 when both were written.
int WriteToolBarPictures();
