/*
 * Answers layout and status questions from the System record. CenterSysTextX and LayoutSysTextBox
 * both measure with LongestTerm, so the centred left edge (8 pixels a character, half a 16-pixel
 * cell) and the box width (16 a character) agree.
 */
#include "game/data/SystemRules.h"
#include "common/util/Container.h"
#include "common/util/Path.h"
#include <algorithm>

int CountRankingColumns(cEdSystem& sys, int nMode)
{
    const cEdSysValue& r = VecAt(sys.m_vRanking, nMode);
    if (!r.m_bOn) return 0;
    // Counts the nonzero column bytes: columns {1, 0, 2} give 2.
    return (int)std::count_if(r.m_bbColumn.begin(), r.m_bbColumn.end(), [](unsigned char b) { return b != 0; });
}

int IsWarnLevel(cEdSystem& sys, int nItem, int nValue, int nMax)
{
    const cEdSysItem& item = VecAt(sys.m_vStatusItem, nItem);
    if (!item.m_bWarnPercent) return nValue <= item.m_nWarnValue ? 1 : 0;
    return (double)nValue * 100.0 / (double)nMax <= (double)item.m_nWarnValue ? 1 : 0;
}

namespace {
int LongestTerm(cEdSystem& sys, int nFirst, int nCount)
{
    int nLongest = 0;
    for (int i = 0; i < nCount; i++) nLongest = std::max(nLongest, CountChars(VecAt(sys.m_vText, nFirst + i).c_str()));
    return nLongest;
}
}

int CenterSysTextX(cEdSystem& sys, int x, int nFirst, int nCount, int bIndent)
{
    // Example: a longest term of 5 characters with indent gives x - 8 x 6 = x - 48.
    return x - 8 * (LongestTerm(sys, nFirst, nCount) + (bIndent ? 1 : 0));
}

bool LayoutSysTextBox(cEdSystem& sys, int x, int y, int nFirst, int nCount, int bIndent, sSysTextBox& box)
{
    if (nCount <= 0) return false;
    box.nX = x;
    box.nY = y;
    // Example: L 5 with indent gives 16 x 6 + 8 = 104 pixels.
    box.nWidth = 16 * (LongestTerm(sys, nFirst, nCount) + (bIndent ? 1 : 0)) + TERM_BOX_END_ROOM;
    box.nHeight = 16 * nCount;
    box.strText.clear();
    for (int i = 0; i < nCount; i++) {
        if (bIndent) box.strText += ' ';
        box.strText += VecAt(sys.m_vText, nFirst + i);
        box.strText += '\n';
    }
    return true;
}
