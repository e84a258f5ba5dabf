#include "editor/app/palette/CharaGroups.h"

std::array<int, CHARA_GROUPS> GroupsInUse(const cEdStage& st)
{
    std::array<int, CHARA_GROUPS> a{};
    // Every held cell counts, empty ones included: a cleared cell has its flag clear.
    for (const cEdChara& c : st.m_vCellChara)
        if (c.m_cGroup && c.m_sGroupNo >= 0 && c.m_sGroupNo < CHARA_GROUPS) a[(size_t)c.m_sGroupNo] = 1;
    return a;
}
