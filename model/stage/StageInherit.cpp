// Inheritance over the stage: the order in which palette entries and cells take their
// parents' values after an edit or an import.
#include "model/stage/Stage.h"

namespace {
// A palette list, or the held entries of a grid.
template <class C>
void ApplyWhere(C& v, int nKind)
{
    for (auto& e : v)
        if (!e.IsEmptyEntry() && e.m_cInheritKind == nKind) e.ApplyInheritance();
}

// A stage palette entry is brought up to date from the common palette before the cells that
// follow it.
template <class T>
void ApplyKind(cPaletteLists& palette, std::vector<T>& vPalette, cCellGrid<T>& vGrid)
{
    cStagePaletteOverride over(palette);
    ApplyWhere(vPalette, INHERIT_COMMON);
    ApplyWhere(vGrid, INHERIT_COMMON);
    ApplyWhere(vGrid, INHERIT_STAGE);
}
} // namespace

void cEdStage::ApplyBlockInheritance() { ApplyKind(m_Palette, m_Palette.m_vBlock, m_vCellBlock); }
void cEdStage::ApplyCharaInheritance() { ApplyKind(m_Palette, m_Palette.m_vChara, m_vCellChara); }
void cEdStage::ApplyItemInheritance() { ApplyKind(m_Palette, m_Palette.m_vItem, m_vCellItem); }

void cEdStage::ApplyInheritanceAll(int bSecondPass)
{
    for (int nPass = 0; nPass < (bSecondPass ? 2 : 1); nPass++) {
        ApplyBlockInheritance();
        ApplyCharaInheritance();
        ApplyItemInheritance();
    }
}

void cEdStage::ApplyStageBlockInheritance()
{
    cStagePaletteOverride over(m_Palette);
    ApplyWhere(m_vCellBlock, INHERIT_STAGE);
}

void cEdStage::ApplyStageCharaInheritance()
{
    cStagePaletteOverride over(m_Palette);
    ApplyWhere(m_vCellChara, INHERIT_STAGE);
}

void cEdStage::ApplyStageItemInheritance()
{
    cStagePaletteOverride over(m_Palette);
    ApplyWhere(m_vCellItem, INHERIT_STAGE);
}
