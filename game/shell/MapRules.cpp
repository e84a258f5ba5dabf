/*
 * Decides the world map's rules from the world data and the session alone. ActivePage picks the
 * page in force for an event, and MapCellBlocked uses it before the map chip, so the page of an
 * event square decides walls. MapWalkStep turns the direction word into at most one square and
 * asks MapCellBlocked about it. HeroSource picks the hero's picture from his facing and the
 * animation counter.
 */
#include "game/shell/MapRules.h"
#include "game/data/WorldLookup.h"
#include "game/data/PadRecord.h"
#include <cstdlib>

bool CompareMapVar(int nVar, int nValue, int nOp)
{
    switch (nOp) {
    case 0: return nVar == nValue;
    case 1: return nVar != nValue;
    case 2: return nVar >= nValue;
    case 3: return nVar <= nValue;
    case 4: return nVar > nValue;
    case 5: return nVar < nValue;
    // |INT_MIN| does not fit an int: the remainder is taken in 64 bits.
    case 6: return nValue == 0 || std::llabs((long long)nVar) % std::llabs((long long)nValue) == 0;
    // The remainder is taken of the absolute values: nVar 7 with nValue 3 gives 7 % 3 = 1, so
    // true; nVar -6 with nValue 4 gives 6 % 4 = 2, also true.
    case 7: return nValue != 0 && std::llabs((long long)nVar) % std::llabs((long long)nValue) != 0;
    default: return false;
    }
}

bool SessionStageFlag(const cSaveData& s, int n)
{
    // Flag 0 is a valid index here, and a negative n reads as unset.
    return n >= 0 && (size_t)n < s.m_vWorldFlag.size() && s.m_vWorldFlag[(size_t)n] != 0;
}

const cEdWorldPage* ActivePage(const cEdWorldEvent* pEvent, const cSaveData& s)
{
    if (!pEvent) return nullptr;
    for (const cEdWorldPage& p : pEvent->m_vPages) {
        // A required flag of 0 means no requirement; a negative one is never set, so such a page
        // never applies.
        if (p.m_nNeedWorld != 0 && !SessionStageFlag(s, p.m_nNeedWorld)) continue;
        if (p.m_nCondVar != 0) {
            const int n = p.m_nCondVar;
            // A negative or out-of-range variable number reads as 0, and the comparison still runs
            // against that 0.
            const int nVar = n > 0 && (size_t)n < s.m_vCommonVar.size() ? s.m_vCommonVar[(size_t)n] : 0;
            if (!CompareMapVar(nVar, p.m_nCondValue, p.m_nCondCmp)) continue;
        }
        // Pages are tried in order, so an earlier page that qualifies hides a later one with a
        // higher score minimum.
        if (s.m_nResultTotal < p.m_nNeedScore) continue;
        return &p;
    }
    return nullptr;
}

bool PageCleared(const cEdWorldPage& p, const cSaveData& s)
{
    return SessionStageFlag(s, p.m_nWorldNo);
}

bool PageEnterableAtWill(const cEdWorldPage& p, const cSaveData& s)
{
    return p.m_bPassable || PageCleared(p, s);
}

bool MapCellBlocked(const cEdWorld& w, const cSaveData& s, int nCol, int nRow)
{
    // An event square with a page in force is decided by that page alone: a road page over an
    // impassable chip lets the hero through, while an event with no page falls through to the
    // chip.
    if (const cEdWorldPage* p = ActivePage(w.FindEventAt(nCol, nRow), s)) return p->m_nType == MAP_PAGE_WALL;
    // Column -1 reads column 0 and column m_nWidth reads the last column.
    const int c = nCol < 0 ? 0 : (nCol >= w.m_nWidth ? w.m_nWidth - 1 : nCol);
    const int r = nRow < 0 ? 0 : (nRow >= w.m_nHeight ? w.m_nHeight - 1 : nRow);
    const size_t nCell = (size_t)w.CellIndex(c, r);
    if (nCell >= w.m_vCells.size()) return false;
    const int nChip = w.m_vCells[nCell];
    // A negative chip number, or one past the chip list, never blocks.
    return nChip >= 0 && (size_t)nChip < w.m_vChips.size() && w.m_vChips[(size_t)nChip].m_bNoPass != 0;
}

sMapStep MapWalkStep(const cEdWorld& w, const cSaveData& s, int nCol, int nRow, int nFacing, WORD wDir)
{
    // Only the low four bits of the word count as a direction; nothing moves without one.
    sMapStep st = {nCol, nRow, nFacing, (wDir & 15) != 0, false, false};
    if (!st.bDirection) return st;
    int c = nCol, r = nRow;
    if (wDir & KEY_LEFT) {
        st.nFacing = MAP_FACE_LEFT;
        if (c > 0) c--;
    } else if (wDir & KEY_RIGHT) {
        st.nFacing = MAP_FACE_RIGHT;
        if (c < w.m_nWidth - 1) c++;
    } else if (wDir & KEY_UP) {
        st.nFacing = MAP_FACE_UP;
        if (r > 0) r--;
    } else {
        st.nFacing = MAP_FACE_DOWN;
        if (r < w.m_nHeight - 1) r++;
    }
    // At an edge c and r stay unchanged, so the test then looks at the hero's own square; if it is
    // free, bMoved comes out false.
    if (MapCellBlocked(w, s, c, r)) {
        // The facing was already set above, so a blocked step still turns the hero.
        st.bBlocked = true;
        return st;
    }
    st.bMoved = c != nCol || r != nRow;
    st.nCol = c;
    st.nRow = r;
    return st;
}

POINT HeroSource(int nFacing, int nCounter)
{
    static const POINT s_aSource[4] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
    POINT pt = s_aSource[nFacing >= 0 && nFacing < 4 ? nFacing : 0];
    // With the counter wrapped at 80, counts 41 to 79 take the picture 32 pixels to the right.
    if (nCounter > 40) pt.x += 32;
    return pt;
}
