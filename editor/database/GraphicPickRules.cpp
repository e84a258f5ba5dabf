/*
 * Maps points to chips and back: (70, 100) gives chip 2 * 15 + 3 = 33, whose cell starts at (64,
 * 96).
 */
#include "editor/database/GraphicPickRules.h"

int ChipAtPoint(int x, int y) { return (x / PICK_CHIP) * PICK_ROWS + y / PICK_CHIP; }

POINT ChipCellOrigin(int nChip)
{
    POINT pt = {(nChip / PICK_ROWS) * PICK_CHIP, (nChip % PICK_ROWS) * PICK_CHIP};
    return pt;
}

int SheetOfGraphicKind(int nGraphicKind) { return nGraphicKind >= 0 && nGraphicKind <= 3 ? nGraphicKind : -1; }
