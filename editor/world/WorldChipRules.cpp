#include "editor/world/WorldChipRules.h"
#include "editor/world/WorldMapRules.h"
#include <algorithm>
#include <cstdlib>

std::vector<cEdWorldChip> WorldChipWorkingList(cEdWorld& w)
{
    if (w.m_vChips.empty()) w.m_vChips.push_back(cEdWorldChip());
    return w.m_vChips;
}

void ApplyWorldChips(cEdWorld& w, std::vector<cEdWorldChip>& vWork)
{
    for (size_t i = 0; i < vWork.size(); i++) vWork[i].m_nNo = (int)i;
    w.m_vChips = vWork;
}

int ClampWorldChipGraphic(int nGraphic) { return std::max(0, std::min(nGraphic, WORLD_CHIP_GRAPHIC_MAX)); }

POINT WorldChipPreviewCell(const char* pszTyped)
{
    const int g = ClampWorldChipGraphic(pszTyped ? atoi(pszTyped) : 0);
    return POINT{ChipPictureX(g), ChipPictureY(g)};
}
