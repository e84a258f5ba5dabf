/*
 * Moves the current entry of the global cursor stack by one frame's direction keys, either over a
 * fixed grid or through a scrolling list. The resulting pixel position is written back into the
 * entry. The cCursor methods only check their pointers and forward to MoveGridEntry and
 * MoveListEntry.
 */
#include "game/graphics/Cursor.h"
#include "game/data/PadRecord.h"

cCursor g_Cursor;

namespace {

void Wrap(int& n, int nCount)
{
    // Wraps by one step only: -1 goes to the last index and nCount goes to 0.
    if (n < 0) n = nCount - 1;
    else if (n >= nCount) n = 0;
}
}  // namespace

void MoveGridEntry(sRecEntry& e, WORD wKey, int x0, int y0, int dx, int dy, int nCols, int nRows)
{
    if (nCols < 0 || nRows < 0) return;
    // Left wins over right and up over down when both are held. A horizontal and a vertical key
    // together make a diagonal step.
    if (wKey & KEY_LEFT) e.nCol--;
    else if (wKey & KEY_RIGHT) e.nCol++;
    if (wKey & KEY_UP) e.nRow--;
    else if (wKey & KEY_DOWN) e.nRow++;
    Wrap(e.nCol, nCols);
    Wrap(e.nRow, nRows);
    // For example, x0 16, dx 24 and column 2 give x 64.
    e.nX = x0 + dx * e.nCol;
    e.nY = y0 + dy * e.nRow;
}

void MoveListEntry(sRecEntry& e, WORD wKey, int nAxis, int& nTop, int nBase, int nStep, int nFixed, int nRows,
                   int nCount, int bPageKeys, int bWrap)
{
    // nSel refers to the entry's column or row, so the moves below change the entry directly.
    int& nSel = nAxis == 0 ? e.nCol : e.nRow;
    // For example, with nCount 10 and nRows 4: last index 9, page step 3, last top 6.
    const int nLast = nCount - 1, nPage = nRows - 1, nLastTop = nCount - nRows;
    // The page scrolls by one when the cursor leaves its first or last visible row.
    if (wKey & KEY_UP) {
        if (nSel - nTop <= 0) nTop--;
        nSel--;
    } else if (wKey & KEY_DOWN) {
        if (nSel - nTop >= nPage) nTop++;
        nSel++;
    }
    if (bPageKeys) {
        if (wKey & KEY_RIGHT) {
            // On the last page the jump stops at the last choice instead of scrolling further.
            if (nTop == nLastTop) nSel = nLast;
            else {
                nTop += nPage;
                nSel += nPage;
            }
        } else if (wKey & KEY_LEFT) {
            if (nTop == 0) nSel = 0;
            else {
                nTop -= nPage;
                nSel -= nPage;
            }
        }
    }
    // After the page jump, so that a jump past either end of a wrapping list lands on the
    // other end.
    if (bWrap) {
        if (nSel > nLast) nSel = nTop = 0;
        else if (nSel < 0) {
            nSel = nLast;
            nTop = nLastTop;
        }
    }
    if (nSel > nLast) nSel = nLast;
    if (nSel < 0) nSel = 0;
    // A list shorter than the visible rows keeps its top at 0.
    int nMaxTop = nLastTop > 0 ? nLastTop : 0;
    if (nTop < 0) nTop = 0;
    else if (nTop > nMaxTop) nTop = nMaxTop;
    // For example, base 40, step 16 and selection 5 with top 3 give 72.
    int nPos = nBase + (nSel - nTop) * nStep;
    if (nAxis == 0) {
        e.nX = nPos;
        e.nY = nFixed;
    } else {
        e.nY = nPos;
        e.nX = nFixed;
    }
}

void cCursor::MoveGrid(const WORD* pwKey, int x0, int y0, int dx, int dy, int nCols, int nRows)
{
    if (pwKey && Cur()) MoveGridEntry(*Cur(), *pwKey, x0, y0, dx, dy, nCols, nRows);
}

void cCursor::MoveList(const WORD* pwKey, int nAxis, int* pnTop, int nBase, int nStep, int nFixed, int nRows,
                       int nCount, int bPageKeys, int bWrap)
{
    if (pwKey && pnTop && Cur())
        MoveListEntry(*Cur(), *pwKey, nAxis, *pnTop, nBase, nStep, nFixed, nRows, nCount, bPageKeys, bWrap);
}
