#include "editor/app/palette/DataMove.h"
#include "common/util/Container.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include <algorithm>

template <class T>
int RunDataMove(std::vector<T>& v, const sDataMove& m, int nSel)
{
    const int nCount = (int)v.size();
    // The range lies within 1 .. count - 1: entry 0 is never moved and the end cuts the range.
    const int nFirst = std::max(1, m.nFirst);
    const int nLast = std::min(m.nLast, nCount - 1);
    const int n = nLast - nFirst + 1;
    if (n > 0) {
        // Copies and moves never land on entry 0.
        const int nDest = std::max(1, m.nDest);
        switch (m.nOp) {
        case DATAMOVE_MOVE:
            // A destination inside the range or right behind it is where the range already is.
            if (nDest < nFirst || nDest > nLast + 1) {
                std::vector<T> vAside(v.begin() + nFirst, v.begin() + nLast + 1);
                VecEraseAt(v, nFirst, n);
                // Behind the range, the destination's entry has moved n places forward.
                const int nAt = nDest < nFirst ? nDest : nDest - n;
                for (int k = 0; k < n; k++) VecInsertAt(v, nAt + k, vAside[(size_t)k]);
            }
            break;
        case DATAMOVE_COPY: {
            std::vector<T> vAside(v.begin() + nFirst, v.begin() + nLast + 1);
            for (int k = 0; k < n; k++) VecInsertAt(v, nDest + k, vAside[(size_t)k]);
            break;
        }
        case DATAMOVE_DELETE: VecEraseAt(v, nFirst, n); break;
        default: break;
        }
    }
    if (nSel >= (int)v.size()) nSel = (int)v.size() - 1;
    return nSel;
}

template int RunDataMove(std::vector<cEdBlock>&, const sDataMove&, int);
template int RunDataMove(std::vector<cEdChara>&, const sDataMove&, int);
template int RunDataMove(std::vector<cEdItem>&, const sDataMove&, int);

int RunDataMoveOnKind(int bStage, int nKind, const sDataMove& m, int nSel)
{
    cPaletteLists& pal = bStage ? g_Stage.m_Palette : static_cast<cPaletteLists&>(g_CommonPalette);
    switch (nKind) {
    case LIST_BLOCK:
        nSel = RunDataMove(pal.m_vBlock, m, nSel);
        if (bStage) g_Stage.ApplyStageBlockInheritance();
        else g_Stage.ApplyBlockInheritance();
        break;
    case LIST_CHARA:
        nSel = RunDataMove(pal.m_vChara, m, nSel);
        if (bStage) g_Stage.ApplyStageCharaInheritance();
        else g_Stage.ApplyCharaInheritance();
        break;
    case LIST_ITEM:
        nSel = RunDataMove(pal.m_vItem, m, nSel);
        if (bStage) g_Stage.ApplyStageItemInheritance();
        else g_Stage.ApplyItemInheritance();
        break;
    default: break;
    }
    return nSel;
}
