/*
 * Turns view pixels into map cells, paints the chip brush onto the world's cells, copies a map
 * rectangle into the brush, and formats the palette's status text. Each function clips to the map
 * and the brush array, so an out-of-range cell or chip is skipped rather than written.
 */
#include "editor/world/WorldMapRules.h"
#include <algorithm>
#include <cstdio>

void WorldViewCell(int px, int py, int nViewW, int nViewH, int nScrollX, int nScrollY, int* pnCol, int* pnRow,
                   int* pnCornerX, int* pnCornerY)
{
    // With a view 640 wide, px 700 becomes 639: the column is the scroll plus 19, and the corner
    // is at 608.
    px = std::max(0, std::min(px, nViewW - 1));
    py = std::max(0, std::min(py, nViewH - 1));
    *pnCol = nScrollX + px / WORLD_CELL;
    *pnRow = nScrollY + py / WORLD_CELL;
    *pnCornerX = px / WORLD_CELL * WORLD_CELL;
    *pnCornerY = py / WORLD_CELL * WORLD_CELL;
}

bool PaintChipBrush(cEdWorld& w, const cWorldEditState& s, int x, int y)
{
    bool bChanged = false;
    // The brush size is clipped to the brush array, whatever the state claims.
    const int nH = std::min(s.m_nBrushH, WORLD_BRUSH_ROWS), nW = std::min(s.m_nBrushW, WORLD_BRUSH_COLS);
    for (int i = 0; i < nH && y + i < w.m_nHeight; i++)
        for (int j = 0; j < nW && x + j < w.m_nWidth; j++) {
            if (x + j < 0 || y + i < 0) continue;
            const int nChip = s.m_anBrush[i][j];
            // The unsigned cast also rejects negative entries.
            if ((unsigned)nChip >= w.m_vChips.size()) continue;
            const size_t n = (size_t)w.CellIndex(x + j, y + i);
            // Cells that already hold the chip are not counted as changed.
            if (n >= w.m_vCells.size() || w.m_vCells[n] == nChip) continue;
            w.m_vCells[n] = nChip;
            bChanged = true;
        }
    return bChanged;
}

void TakeRangeIntoBrush(const cEdWorld& w, cWorldEditState& s, int x, int y)
{
    const int nLeft = std::min(s.m_nAnchorX, x), nTop = std::min(s.m_nAnchorY, y);
    // The size is inclusive: an anchor at 3 and x at 1 give left 1 and width 3.
    s.m_nBrushW = std::min(std::abs(x - s.m_nAnchorX) + 1, WORLD_BRUSH_COLS);
    s.m_nBrushH = std::min(std::abs(y - s.m_nAnchorY) + 1, WORLD_BRUSH_ROWS);
    for (int i = 0; i < s.m_nBrushH && nTop + i < w.m_nHeight; i++)
        for (int j = 0; j < s.m_nBrushW && nLeft + j < w.m_nWidth; j++) {
            if (nLeft + j < 0 || nTop + i < 0) continue;
            const size_t n = (size_t)w.CellIndex(nLeft + j, nTop + i);
            // Brush entries whose cells lie off the map keep their earlier values.
            if (n < w.m_vCells.size()) s.m_anBrush[i][j] = w.m_vCells[n];
        }
}

std::string ChipStatusText(const cEdWorld& w, int nChip)
{
    if (nChip < 0 || (size_t)nChip >= w.m_vChips.size()) return "";
    char sz[64];
    // Chip 0 shows as "1 : name".
    snprintf(sz, sizeof(sz), "%d : %s", nChip + 1, w.m_vChips[(size_t)nChip].m_strName.c_str());
    return sz;
}
