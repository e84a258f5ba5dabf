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

void cPlayField::SyncCell(int nIndex)
{
    if (nIndex < 0 || (size_t)nIndex >= m_vGrid.size() || (size_t)nIndex >= m_vCellHit.size()) return;
    const cEdBlock& b = m_vGrid[(size_t)nIndex].m_Block;
    tCellHit& h = m_vCellHit[(size_t)nIndex];
    const int nType = b.m_cBlockType, nExempt = b.m_cExemptFaction;
    if (b.IsEmptyEntry() || nType == BLOCKHIT_NONE) h = 0;
    else if (!b.m_vAppearCond.empty() || nType < 1 || nType > 3 || nExempt < -1 || nExempt > 61) h = CELLHIT_ASK;
    else h = (tCellHit)(((nExempt + 1) << 2) | nType);
}

void cPlayField::SetCellBlock(int nIndex, const cEdBlock& b)
{
    cPlayCell& cell = Cell(nIndex);
    cell.m_Block = b;
    cell.m_bCondMet = 0;
    SyncCell(nIndex);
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
        std::vector<tCellHit>().swap(m_vCellHit);
        cPlayCell empty;
        empty.m_Block.m_sGraphicNo = 0;
        empty.m_Block.m_cBlockType = 0;
        empty.m_Block.m_cNoBlockSummon = 0;
        const size_t nCount = (size_t)m_AxisX.m_nPitch * (size_t)m_nGridRows;
        m_vGrid.assign(nCount, empty);
        m_vCellHit.assign(nCount, 0);
        SyncCell(0);
        for (size_t i = 1; i < nCount; i++) m_vCellHit[i] = m_vCellHit[0];
    } catch (const std::bad_alloc&) {
        std::vector<cPlayCell>().swap(m_vGrid);
        std::vector<tCellHit>().swap(m_vCellHit);
        m_vGrid.resize(1);
        m_vCellHit.resize(1);
        SyncCell(0);
        return false;
    }
    return true;
}
