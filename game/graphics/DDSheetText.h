// Text drawn from a character sheet: one cell per byte (the frame-rate display).
#pragma once
#include "game/graphics/DDTypes.h"

// The sheet cell (column, row) of a byte: rows 0-1 hold 0xA6-0xBF, rows 2-7 ASCII 0x20-0x7F,
// rows 8-9 0xC0-0xDD.
void SheetCellOf(BYTE c, int* pCol, int* pRow);
void DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* pszText);
void DDPrintSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                      const char* pszFormat, ...) __attribute__((format(printf, 7, 8)));
