// The rules of the world map editor and its map chip palette without their windows: the cell
// under a view pixel, the brush painted onto the map, the range taken into the brush, where a
// chip's picture lies, the palette's rows and the chip under a palette pixel.
#pragma once
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include <string>

const int WORLD_CELL = 32;         // pixels of a map cell and of a palette chip
const int CHIP_PALETTE_COLS = 5;   // chips in a palette row, cells in a picture row
const int CHIP_PALETTE_ROWS = 15;  // rows drawn at most

// The cell of the map under a view pixel, with the view scrolled to (nScrollX, nScrollY): a
// pixel outside the view is first taken to the view's nearest edge. The cell's corner in the
// view goes to *pnCornerX, *pnCornerY. Cells past the map's edge can result.
void WorldViewCell(int px, int py, int nViewW, int nViewH, int nScrollX, int nScrollY, int* pnCol, int* pnRow,
                   int* pnCornerX, int* pnCornerY);

// The chip brush (m_anBrush, m_nBrushW x m_nBrushH) painted with its top-left on (x, y): cells
// past the map's right or bottom edge are left out, and so are entries naming no chip of the
// list. True when a cell changed.
bool PaintChipBrush(cEdWorld& w, const cWorldEditState& s, int x, int y);

// The rectangle between the range's anchor and (x, y) taken into the brush: its size, and the
// cells that lie on the map.
void TakeRangeIntoBrush(const cEdWorld& w, cWorldEditState& s, int x, int y);

// The corner of graphic g in the map chip picture (five 32 x 32 cells a row).
inline int ChipPictureX(int g) { return (g % CHIP_PALETTE_COLS) * WORLD_CELL; }
inline int ChipPictureY(int g) { return (g / CHIP_PALETTE_COLS) * WORLD_CELL; }

// The palette's rows for nChips chips (at least one).
inline int ChipPaletteRows(int nChips) { return (nChips - 1) / CHIP_PALETTE_COLS + 1; }
// The chip number under a palette view pixel, scrolled down by nScrollRow rows. Past the last
// chip it names a number that no chip has.
inline int ChipAtPalettePos(int px, int py, int nScrollRow)
{
    return px / WORLD_CELL + (py / WORLD_CELL + nScrollRow) * CHIP_PALETTE_COLS;
}
// The palette's status text: "%d : %s" with the chip's number + 1 and its name; empty for a
// number that no chip has.
std::string ChipStatusText(const cEdWorld& w, int nChip);
