// The one menu cursor of the player: a cursor stack whose current entry the menus move with
// the direction word once per frame (nested menus push an entry and pop it on leaving).
#pragma once
#include "common/util/Misc.h"
#include <windows.h>

class cCursor : public cRecStack {
public:
    // A fixed grid of choices; left and right move the column, up and down the row, both
    // wrapping. A negative column or row count changes nothing.
    void MoveGrid(const WORD* pwKey, int x0, int y0, int dx, int dy, int nCols, int nRows);
    // A scrolling list of nCount choices, nRows of them visible from *pnTop. Axis 0 moves the
    // column and sets x, axis 1 the row and sets y; the other coordinate becomes nFixed.
    // With bPageKeys right and left page by nRows - 1; with bWrap the ends wrap.
    void MoveList(const WORD* pwKey, int nAxis, int* pnTop, int nBase, int nStep, int nFixed, int nRows,
                  int nCount, int bPageKeys, int bWrap);
};

// The same moves on a given entry (the cursor's current one, or a test's).
void MoveGridEntry(sRecEntry& e, WORD wKey, int x0, int y0, int dx, int dy, int nCols, int nRows);
void MoveListEntry(sRecEntry& e, WORD wKey, int nAxis, int& nTop, int nBase, int nStep, int nFixed, int nRows,
                   int nCount, int bPageKeys, int bWrap);

extern cCursor g_Cursor;
