/*
 * Keeps the play grid of block cells beside a one-byte hit summary per cell, and a cache of
 * installed flows that actors made from equal flow lists share. ResetGrid sizes both arrays and
 * empties the cache; SetCellBlock and SyncCell keep each summary byte in step with its cell's
 * block; BlockHit reads the full record only when the summary says to ask. SetPlayField sets the
 * global field pointer, and the destructor clears it when that field goes away.
 */
#include "game/engine/PlayField.h"
#include "common/util/Container.h"
#include "game/engine/Conditions.h"
#include "game/engine/GameActor.h"
#include <new>

cPlayField* g_pPlayField = nullptr;

cPlayField& EmptyPlayField()
{
    // Engine code running without a scene gets an empty field to wind down with.
    static cPlayField s_Empty;
    return s_Empty;
}

void SetPlayField(cPlayField* pField) { g_pPlayField = pField; }

// Binds the grid reference to the field's own vector; members are constructed before the delegated
// constructor's body runs, so ResetGrid fills a live vector.
cPlayField::cPlayField() : cPlayField(m_vOwnGrid) {}

cPlayField::cPlayField(std::vector<cPlayCell>& vGrid) : m_vGrid(vGrid), m_nGridRows(0)
{
    m_AxisY.m_nAxis = 1;
    m_AxisY.m_nViewSize = 480;
    m_AxisY.m_nShift = 0;
    // The default 20 x 15 gives 40 columns, rounded up to a pitch of 64, and 35 rows.
    ResetGrid(20, 15);
}

cPlayField::~cPlayField()
{
    // PlayField() then falls back to the empty field instead of a destroyed one.
    if (g_pPlayField == this) g_pPlayField = nullptr;
}

bool cPlayField::IsCellInside(int nCol, int nRow) const
{
    // Columns are checked against the pitch, so the border and the padding up to the power of two
    // count as inside.
    return nCol >= 0 && nRow >= 0 && nCol < m_AxisX.m_nPitch && nRow < m_nGridRows;
}

cPlayCell& cPlayField::Cell(int nIndex) { return VecAt(m_vGrid, nIndex); }

bool cPlayField::CheckBlockConds(cPlayCell& cell)
{
    cEdBlock& b = cell.m_Block;
    if (b.m_vAppearCond.empty()) return true;
    // A latched block that met its conditions once skips the condition list from then on.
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
    // A negative exempt faction lets no faction pass.
    if (b.m_cExemptFaction >= 0 && b.m_cExemptFaction == nFaction) return 0;
    return b.m_cBlockType;
}

void cPlayField::SyncCell(int nIndex)
{
    // An index outside either array changes nothing.
    if (nIndex < 0 || (size_t)nIndex >= m_vGrid.size() || (size_t)nIndex >= m_vCellHit.size()) return;
    const cEdBlock& b = m_vGrid[(size_t)nIndex].m_Block;
    tCellHit& h = m_vCellHit[(size_t)nIndex];
    const int nType = b.m_cBlockType, nExempt = b.m_cExemptFaction;
    // Packing needs a type of 1..3 for the two low bits and an exempt faction of -1..61, so the
    // byte stays at most 251, below CELLHIT_ASK. Example: type 2, exempt 3 gives (4 << 2) | 2 =
    // 18; faction 3 then reads 18 >> 2 = 4 = 3 + 1 and passes.
    if (b.IsEmptyEntry() || nType == BLOCKHIT_NONE) h = 0;
    else if (!b.m_vAppearCond.empty() || nType < 1 || nType > 3 || nExempt < -1 || nExempt > 61) h = CELLHIT_ASK;
    else h = (tCellHit)(((nExempt + 1) << 2) | nType);
}

void cPlayField::SetCellBlock(int nIndex, const cEdBlock& b)
{
    cPlayCell& cell = Cell(nIndex);
    cell.m_Block = b;
    // A new block must meet its appearance conditions afresh.
    cell.m_bCondMet = 0;
    SyncCell(nIndex);
}

bool cPlayField::ResetGrid(int nWidth, int nHeight)
{
    // A new stage or try: the flows kept for the last one go with its actors.
    m_vSharedFlows.clear();
    // Example: width 100 plus the 20 border cells is 120, so the shift is 7 and the pitch 128, and
    // CellIndex can shift the row.
    int nCells = nWidth + 20;
    int nShift = 0;
    while ((1 << nShift) < nCells) nShift++;
    m_AxisX.m_nShift = nShift;
    m_AxisX.m_nPitch = 1 << nShift;
    m_nGridRows = nHeight + 20;
    try {
        // Swapping with empty vectors frees the old memory before the new is asked for.
        std::vector<cPlayCell>().swap(m_vGrid);
        std::vector<tCellHit>().swap(m_vCellHit);
        cPlayCell empty;
        empty.m_Block.m_sGraphicNo = 0;
        empty.m_Block.m_cBlockType = 0;
        empty.m_Block.m_cNoBlockSummon = 0;
        const size_t nCount = (size_t)m_AxisX.m_nPitch * (size_t)m_nGridRows;
        m_vGrid.assign(nCount, empty);
        m_vCellHit.assign(nCount, 0);
        // Every cell holds the same empty block, so one summary is worked out and copied.
        SyncCell(0);
        for (size_t i = 1; i < nCount; i++) m_vCellHit[i] = m_vCellHit[0];
    } catch (const std::bad_alloc&) {
        std::vector<cPlayCell>().swap(m_vGrid);
        std::vector<tCellHit>().swap(m_vCellHit);
        // One cell is kept so that cell 0, the fallback of a bad index, still exists.
        m_vGrid.resize(1);
        m_vCellHit.resize(1);
        SyncCell(0);
        return false;
    }
    return true;
}

// Equal sizes first: most lists differ there, and comparing records costs more.
static bool SameShape(const tFlowList& a, const tFlowList& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].m_vCmd.size() != b[i].m_vCmd.size() || a[i].m_cTiming != b[i].m_cTiming) return false;
    return true;
}

std::shared_ptr<tFlowList> cPlayField::FindSharedFlows(const tFlowList& vSource) const
{
    for (const sSharedFlows& e : m_vSharedFlows)
        if (SameShape(e.m_vSource, vSource) && e.m_vSource == vSource) return e.m_pFlows;
    return nullptr;
}

void cPlayField::KeepSharedFlows(const tFlowList& vSource, const std::shared_ptr<tFlowList>& pFlows)
{
    // When full, later flow lists get no shared copy; empty lists are never kept.
    if (m_vSharedFlows.size() >= MAX_SHARED_FLOWS || vSource.empty()) return;
    m_vSharedFlows.push_back({vSource, pFlows});
}
