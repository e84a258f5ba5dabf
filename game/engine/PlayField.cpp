#include "game/engine/PlayField.h"
#include "common/util/Container.h"
#include "game/engine/Conditions.h"
#include "game/engine/GameActor.h"
#include <new>

static cPlayField* s_pField = nullptr;

cPlayField& PlayField()
{
    if (!s_pField) {
        // Engine code running without a scene: give it an empty field to wind down with.
        static cPlayField s_Empty;
        return s_Empty;
    }
    return *s_pField;
}

void SetPlayField(cPlayField* pField) { s_pField = pField; }

cPlayField::cPlayField() : m_nGridRows(0)
{
    m_AxisY.m_nAxis = 1;
    m_AxisY.m_nViewSize = 480;
    m_AxisY.m_nShift = 0;
    ResetGrid(20, 15);
}

cPlayField::~cPlayField()
{
    if (s_pField == this) s_pField = nullptr;
}

bool cPlayField::IsCellInside(int nCol, int nRow) const
{
    return nCol >= 0 && nRow >= 0 && nCol < m_AxisX.m_nPitch && nRow < m_nGridRows;
}

cPlayCell& cPlayField::Cell(int nIndex) { return VecAt(m_vGrid, nIndex); }

bool cPlayField::CheckBlockConds(cPlayCell& cell)
{
    cEdBlock& b = cell.m_Block;
    if (b.m_vAppearCond.empty()) return true;
    if (b.m_cAppearLatch && cell.m_bCondMet) return true;
    if (!CheckCondList(*this, b.m_vAppearCond, b.m_cAppearJudge, FirstPlayer(), nullptr)) return false;
    cell.m_bCondMet = 1;
    return true;
}

int cPlayField::BlockHit(cPlayCell& cell, int nFaction)
{
    cEdBlock& b = cell.m_Block;
    // A cell without a graphic holds no block, whatever its type says.
    if (b.IsEmptyEntry() || b.m_cBlockType == BLOCKHIT_NONE) return 0;
    if (!CheckBlockConds(cell)) return 0;
    if (b.m_cExemptFaction >= 0 && b.m_cExemptFaction == nFaction) return 0;
    return b.m_cBlockType;
}

bool cPlayField::ResetGrid(int nWidth, int nHeight)
{
    int nCells = nWidth + 20;
    int nShift = 0;
    while ((1 << nShift) < nCells) nShift++;
    m_AxisX.m_nShift = nShift;
    m_AxisX.m_nPitch = 1 << nShift;
    m_nGridRows = nHeight + 20;
    try {
        std::vector<cPlayCell>().swap(m_vGrid);
        cPlayCell empty;
        empty.m_Block.m_sGraphicNo = 0;
        empty.m_Block.m_cBlockType = 0;
        empty.m_Block.m_cNoBlockSummon = 0;
        m_vGrid.assign((size_t)m_AxisX.m_nPitch * (size_t)m_nGridRows, empty);
    } catch (const std::bad_alloc&) {
        std::vector<cPlayCell>().swap(m_vGrid);
        m_vGrid.resize(1);
        return false;
    }
    return true;
}
