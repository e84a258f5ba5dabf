/*
 * Applies the new stage dialog's palette choice to g_Stage's palette. For the common choice, each
 * of the block, chara and item lists is copied from g_CommonPalette and then rewritten entry by
 * entry.
 */
#include "editor/app/NewStageRules.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"

namespace {
template <class T>
void CopyInheriting(std::vector<T>& vStage, const std::vector<T>& vCommon, int nListType)
{
    vStage = vCommon;
    // Even an empty common list gives the stage one default entry.
    if (vStage.empty()) vStage.resize(1);
    vStage[0] = T();
    // Example: a common list of 3 gives entry 0 with defaults, and entries 1 and 2 inheriting from
    // common entries 1 and 2.
    for (size_t i = 1; i < vStage.size(); i++)
        T::SetInheritParent(vStage[i], nListType, g_PrjOption.m_nDefInheritKind[SIT_STAGE][nListType], (int)i,
                            g_PrjOption.DefInheritCheck[SIT_STAGE][nListType]);
}
}

void ApplyNewStagePalette(int nChoice)
{
    cPaletteLists& plt = g_Stage.m_Palette;
    // NEWPLT_KEEP and NEWPLT_FILE match no case and leave the palette untouched.
    switch (nChoice) {
    case NEWPLT_EMPTY:
        plt.ResetLists();
        break;
    case NEWPLT_COMMON:
        CopyInheriting(plt.m_vBlock, g_CommonPalette.m_vBlock, LIST_BLOCK);
        CopyInheriting(plt.m_vChara, g_CommonPalette.m_vChara, LIST_CHARA);
        CopyInheriting(plt.m_vItem, g_CommonPalette.m_vItem, LIST_ITEM);
        break;
    }
}
