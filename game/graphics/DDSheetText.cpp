/*
 * Draws text by copying one nCellW × nCellH cell of a sheet per byte, moving right one cell each
 * time, and down one cell and back to x on '\n'; the print form first formats into a 256-byte
 * buffer, and each call's copies share one batch.
 */
#include "game/graphics/DDSheetText.h"
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include <cstdarg>

void SheetCellOf(BYTE c, int* pCol, int* pRow)
{
    int nRow = c >> 4;
    // For example 'A' (0x41) is column 1, row 4; 0xA6 is column 6, row 0; 0xC0 is column 0, row 8.
    if (c >= 0xA6 && c <= 0xBF) nRow -= 10;
    else if (c >= 0xC0 && c <= 0xDD) nRow -= 4;
    *pCol = c & 15;
    *pRow = nRow;
}

void DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* pszText)
{
    if (!pszText) return;
    DDBeginBatch(FALSE);
    int nOffset = 0;
    for (const BYTE* p = (const BYTE*)pszText; *p; p++) {
        if (*p == '\n') {
            y += nCellH;
            nOffset = 0;
            continue;
        }
        int nCol, nRow;
        SheetCellOf(*p, &nCol, &nRow);
        DDBlt(lpDst, x + nOffset, y, nCellW, nCellH, lpSheet, nCol * nCellW, nRow * nCellH, 1);
        nOffset += nCellW;
    }
    DDFlushBatch();
}

void DDPrintSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                      const char* pszFormat, ...)
{
    char sz[256];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(sz, sizeof(sz), pszFormat, args);
    va_end(args);
    DDDrawSheetText(lpDst, x, y, nCellW, nCellH, lpSheet, sz);
}
