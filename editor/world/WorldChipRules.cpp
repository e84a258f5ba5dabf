/*
 * Numbers chips by their place in the list, clamps graphic numbers to 0..WORLD_CHIP_GRAPHIC_MAX,
 * and maps the typed graphic text to its picture cell.
 */
#include "editor/world/WorldChipRules.h"
#include "editor/world/WorldMapRules.h"
#include <algorithm>
#include <cstdlib>

void NumberWorldChips(std::vector<cEdWorldChip>& vChips)
{
    for (size_t i = 0; i < vChips.size(); i++) vChips[i].m_nNo = (int)i;
}

int ClampWorldChipGraphic(int nGraphic) { return std::max(0, std::min(nGraphic, WORLD_CHIP_GRAPHIC_MAX)); }

POINT WorldChipPreviewCell(const char* pszTyped)
{
    // Text "80" clamps to 74, which is cell (4 * 32, 14 * 32) = (128, 448).
    const int g = ClampWorldChipGraphic(pszTyped ? atoi(pszTyped) : 0);
    return POINT{ChipPictureX(g), ChipPictureY(g)};
}
