/*
 * Derives the stage-select list from the save data and the System record: the world count, a
 * world's first stage path, and row positions with clear state and best value.
 */
#include "game/shell/ChallengeList.h"
#include "common/util/StrUtil.h"
#include "model/system/EdSystem.h"
#include <algorithm>

int ChallengeWorldCount(const cSaveData& s)
{
    // Never negative: a negative count from either source gives 0.
    return std::max(g_System.m_bAllWorlds ? g_System.m_nWorldCount : s.m_nOpenWorlds, 0);
}

std::string ChallengeStageName(int nWorld)
{
    // World 3 gives data\stgk\c03-1.stgk.
    return FormatString("%s%02d-1.%s", "data\\stgk\\c", nWorld, "stgk");
}

int VisibleWorldRows(int nCount, int nTop)
{
    // With 25 worlds, a top of 20 gives 5 rows and a top of 30 gives none.
    return std::max(std::min(nCount - nTop, 10), 0);
}

std::vector<sWorldRow> LayoutWorldRows(const cSaveData& s, int nTop, int nCount)
{
    std::vector<sWorldRow> v;
    const int nRows = VisibleWorldRows(nCount, nTop);
    for (int i = 0; i < nRows; i++) {
        const int n = nTop + i;
        // Rows are 32 pixels apart from y 160: row i 2 sits at 224 and shows world nTop + 3. A
        // world without a record shows as not cleared, with best 0.
        sWorldRow r = {n + 1, 160 + 32 * i, false, 0};
        if (n >= 0 && (size_t)n < s.m_vWorldRecord.size()) {
            r.bCleared = s.m_vWorldRecord[(size_t)n].m_bCleared != 0;
            r.nBest = s.m_vWorldRecord[(size_t)n].m_nValue;
        }
        v.push_back(r);
    }
    return v;
}
