// Small services of the System record that the scenes and the engine call: ranking columns,
// the warning level of a status bar, and the place and size of the framed boxes of terms
// (the retry-or-quit menu, the data list, the world map).
#pragma once
#include "model/system/EdSystem.h"
#include <string>

// The number of ranked columns of a play mode (0 story, 1 challenge, 2 free, 3 replay): 0 when
// that mode keeps no ranking. A mode the record has no setting for is a checked-access failure.
int CountRankingColumns(cEdSystem& sys, int nMode);

// 1 when a status bar is at its warning level: the value at or below the item's warning value,
// or, for an item in percent, value x 100 / max (in double precision) at or below it.
int IsWarnLevel(cEdSystem& sys, int nItem, int nValue, int nMax);

// The left edge that centres a box of the terms first .. first + count - 1 on x: x - 8 x
// (L + f), L the longest term in characters (a double-byte character once, a line break not at
// all), f 1 when each line starts with a blank (bIndent), else 0.
int CenterSysTextX(cEdSystem& sys, int x, int nFirst, int nCount, int bIndent);

// The room after the longest term in a box of terms: its last glyph fills its cell to the edge,
// and a box that ended there would have the frame touch it.
const int TERM_BOX_END_ROOM = 8;

// A framed text window of terms as the 16-pixel font draws it.
struct sSysTextBox {
    int nX, nY;
    int nWidth;   // 16 x (L + f) and the room after the longest term
    int nHeight;  // 16 x count
    // The terms joined, each followed by a line break and, with bIndent, preceded by a blank.
    // Drawn as it stands: a "%" in a term is a percent sign, never a format.
    std::string strText;
};
// The box of the terms first .. first + count - 1 at (x, y); false for a count of 0 (nothing
// is drawn then).
bool LayoutSysTextBox(cEdSystem& sys, int x, int y, int nFirst, int nCount, int bIndent, sSysTextBox& box);
