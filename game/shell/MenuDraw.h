// Drawing of a menu of System menu entries: a text window as wide as the longest shown text
// plus the cursor's cell, one 16-pixel line per shown entry.
#pragma once
#include "game/graphics/DDTypes.h"
#include "model/system/SysRecords.h"
#include <vector>

// Draws the frame and the shown entries' texts in the player's 16-pixel font (font 1) through
// the stage's drawing, so that a test records them; nothing when no shown entry has a text.
// The first cell of each line stays free for the cursor, which the caller draws.
void DrawMenu(DDSURFACEDATA* lpTarget, int x, int y, const std::vector<cEdSysText>& vMenu);
