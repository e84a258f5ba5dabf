// Where a menu of System menu entries goes: only the entries offered (m_bShown) are shown,
// one 16-pixel line each, in a text window one character and a half wider than the longest
// text; the first 16 pixels of each line are left for the menu cursor.
#pragma once
#include "model/system/SysRecords.h"
#include <vector>

struct sMenuLine {
    int nEntry;  // index of the entry in the menu
    int nX, nY;  // where its text is drawn
};

struct sMenuLayout {
    int nX, nY, nWidth, nHeight;  // the text window
    std::vector<sMenuLine> vLines;
};

const int MENU_CELL = 16;  // the menu font's character cell
// The room after the longest text: its last glyph fills its cell to the edge, and a window
// that ended there would have the frame touch it.
const int MENU_END_ROOM = MENU_CELL / 2;

// Characters of the longest text among the shown entries (a double-byte character counts
// once, a line break not at all); 0 when no shown entry has a text.
int MenuTextWidth(const std::vector<cEdSysText>& vMenu);
// The left edge that centres the menu's cells (the cursor's and the longest text's) on x; x
// itself for a menu with nothing to show.
int CenterMenuX(int x, const std::vector<cEdSysText>& vMenu);
// The window and lines of a menu at (x, y); false (and nothing to draw) when no shown entry
// has a text.
bool LayoutMenu(int x, int y, const std::vector<cEdSysText>& vMenu, sMenuLayout& layout);
