// The graphic chip picker's arithmetic without a window: the 256 x 480 sheets of 32 x 32
// chips numbered down each column, and the sheet that a graphic kind of the combo boxes opens.
#pragma once
#include <windows.h>

enum {
    PICK_CHIP = 32,          // a chip's side in pixels
    PICK_ROWS = 15,          // chips down one column
    PICK_SHEET_W = 256,
    PICK_SHEET_H = 480,
    PICK_SHEET_COUNT = 5,    // blocks, characters, items, shots, marks
    PICK_FRAME_WIDTH = 2,    // the pen of the frame on the cell under the cursor
};

// The chip at a point of the sheet: column x / 32, row y / 32.
int ChipAtPoint(int x, int y);
// The top-left corner of a chip's cell on the sheet.
POINT ChipCellOrigin(int nChip);
// The sheet that a graphic kind (0 block .. 3 shot) opens; -1 for a special bitmap (4), which
// has no sheet, and for any kind outside the combo's.
int SheetOfGraphicKind(int nGraphicKind);
// Whether a sheet number names one of the five sheets.
inline bool IsPickSheet(int nSheet) { return nSheet >= 0 && nSheet < PICK_SHEET_COUNT; }
