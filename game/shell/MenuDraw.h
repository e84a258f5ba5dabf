// Drawing of a menu of System menu entries: a text window as wide as the longest shown text
// plus the cursor's cell, one 16-pixel line per shown entry.
#pragma once
#include "game/graphics/DDTypes.h"
#include "model/system/SysRecords.h"
#include <vector>

class Font;

// Draws the frame and the shown entries' texts with the font (the player's 16-pixel font,
// g_Font[1], in the scenes); nothing when no shown entry has a text. The first cell of each
// line stays free for the cursor, which the caller draws.
void DrawMenu(Font& font, DDSURFACEDATA* lpTarget, int x, int y, const std::vector<cEdSysText>& vMenu);
// The same in font 1 through the stage's drawing, so that a test records the frame and texts.
void DrawMenu(DDSURFACEDATA* lpTarget, int x, int y, const std::vector<cEdSysText>& vMenu);
