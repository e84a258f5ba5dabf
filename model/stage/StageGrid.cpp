// The stage's placement grids: resizing by anchors and the rules that keep one player.
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "model/stage/Grid.h"
#include "model/stage/Stage.h"
#include <new>
#include <algorithm>

namespace {
bool IsPlayer(const cEdChara& c) { return !c.IsEmptyEntry() && c.m_cControl == 0; }

// The old rows (or columns) that a resize keeps, and where the first of them goes: with the
// anchor 1 the change is at the start, else at the end.
struct sSpan {
    int nSrc;    // first old row kept
    int nDst;    // its new row
    int nCount;  // rows kept
};

sSpan KeptSpan(int nOld, int nNew, int nAnchor)
{
    sSpan s{0, 0, std::min(nOld, nNew)};
    if (nAnchor == 1) {
        if (nNew > nOld) s.nDst = nNew - nOld;
        else s.nSrc = nOld - nNew;
    }
    return s;
}

// The placed cells of the kept span move to their new indexes; the rest are dropped.
template <class T>
void MoveKept(cCellGrid<T>& vNew, int nNewShift, cCellGrid<T>& vOld, int nOldShift, const sSpan& sx, const sSpan& sy)
{
    const size_t nOldMask = ((size_t)1 << nOldShift) - 1;
    vNew.TakeFrom(vOld, [&](size_t n) -> long long {
        const int x = (int)(n & nOldMask), y = (int)(n >> nOldShift);
        if (x < sx.nSrc || x >= sx.nSrc + sx.nCount || y < sy.nSrc || y >= sy.nSrc + sy.nCount) return -1;
        return ((long long)(y - sy.nSrc + sy.nDst) << nNewShift) + x - sx.nSrc + sx.nDst;
    });
}
} // namespace

int cEdStage::SetSize(int nWidth, int nHeight, int nAnchorX, int nAnchorY)
{
    if (nWidth <= 0 || nHeight <= 0) {
        ErrorBoxLogF("SetSize()で 0 を指定しました！");
        return 0;
    }
    const int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    const size_t nOldCells = (size_t)m_nPitch * (size_t)std::max(0, m_nHeight);
    const sSpan sx = KeptSpan(nOldWidth, nWidth, nAnchorX);
    const sSpan sy = KeptSpan(nOldHeight, nHeight, nAnchorY);

    // The new grids are made before anything changes: a size that memory cannot hold leaves
    // the stage as it was.
    int nPitch = 0, nShift = 0;
    CalcPitch(nWidth, nPitch, nShift);
    const size_t nCells = (size_t)nPitch * (size_t)nHeight;
    cCellGrid<cEdBlock> vNewBlock;
    cCellGrid<cEdChara> vNewChara;
    cCellGrid<cEdItem> vNewItem;
    try {
        vNewBlock.AssignEmpty(nCells);
        vNewChara.AssignEmpty(nCells);
        vNewItem.AssignEmpty(nCells);
    } catch (const std::bad_alloc&) {
        return 0;
    }

    // A player in the band that the cut removes moves into an empty cell that stays (the first
    // in row order; the first kept cell when none is empty), so it survives without replacing
    // anything.
    int px = -1, py = -1;
    const cCellGrid<cEdChara>& chara = m_vCellChara;
    if (!chara.empty() && FindPlayer(px, py) &&
        (px < sx.nSrc || px >= sx.nSrc + sx.nCount || py < sy.nSrc || py >= sy.nSrc + sy.nCount)) {
        int nTarget = -1;
        for (int y = sy.nSrc; y < sy.nSrc + sy.nCount && nTarget < 0; y++)
            for (int x = sx.nSrc; x < sx.nSrc + sx.nCount && nTarget < 0; x++)
                if (chara.At(CellIndex(x, y)).IsEmptyEntry()) nTarget = CellIndex(x, y);
        if (nTarget < 0) nTarget = CellIndex(sx.nSrc, sy.nSrc);
        m_vCellChara.Set(nTarget, chara.At(CellIndex(px, py)));
    }

    cCellGrid<cEdBlock> vOldBlock;
    cCellGrid<cEdChara> vOldChara;
    cCellGrid<cEdItem> vOldItem;
    const bool bKeep = !m_vCellBlock.empty() && m_vCellBlock.size() == nOldCells &&
                       m_vCellChara.size() == nOldCells && m_vCellItem.size() == nOldCells;
    vOldBlock.swap(m_vCellBlock);
    vOldChara.swap(m_vCellChara);
    vOldItem.swap(m_vCellItem);
    m_vCellBlock.swap(vNewBlock);
    m_vCellChara.swap(vNewChara);
    m_vCellItem.swap(vNewItem);

    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPixelWidth = nWidth * STAGE_BLOCK_DOTS;
    m_nPixelHeight = nHeight * STAGE_BLOCK_DOTS;
    m_nPitch = nPitch;
    m_nPitchShift = nShift;

    if (bKeep) {
        MoveKept(m_vCellBlock, m_nPitchShift, vOldBlock, nOldShift, sx, sy);
        MoveKept(m_vCellChara, m_nPitchShift, vOldChara, nOldShift, sx, sy);
        MoveKept(m_vCellItem, m_nPitchShift, vOldItem, nOldShift, sx, sy);
    }
    ClampScrollLimits();
    return 1;
}

bool cEdStage::FindPlayer(int& x, int& y) const
{
    for (int yy = 0; yy < m_nHeight; yy++)
        for (int xx = 0; xx < m_nWidth; xx++) {
            const size_t n = (size_t)CellIndex(xx, yy);
            if (n < m_vCellChara.size() && IsPlayer(m_vCellChara[n])) {
                x = xx;
                y = yy;
                return true;
            }
        }
    x = y = -1;
    return false;
}

bool cEdStage::HasPlayer() const
{
    int x, y;
    return FindPlayer(x, y);
}

void cEdStage::KeepOnePlayer()
{
    std::vector<size_t> vPlayers;
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            const size_t n = (size_t)CellIndex(x, y);
            const cEdChara* p = m_vCellChara.Find(n);
            if (p && IsPlayer(*p)) vPlayers.push_back(n);
        }
    for (size_t i = 0; i + 1 < vPlayers.size(); i++) m_vCellChara.Erase(vPlayers[i]);
}

void cEdStage::SetCharaCell(int nIndex, cEdChara chara)
{
    // A placed character never takes its control setting from its parent.
    if (chara.m_bbInherit.size() > (size_t)CHARA_INHERIT_CONTROL) chara.m_bbInherit[CHARA_INHERIT_CONTROL] = 0;
    const cCellGrid<cEdChara>& cells = m_vCellChara;
    const bool bNewPlayer = IsPlayer(chara);
    const bool bCellPlayer = IsPlayer(cells.At(nIndex));
    if (bCellPlayer && !bNewPlayer) {
        // The player steps aside into the first empty cell of the map, in row order.
        int nTarget = 0;
        bool bFound = false;
        for (int y = 0; y < m_nHeight && !bFound; y++)
            for (int x = 0; x < m_nWidth && !bFound; x++) {
                const int n = CellIndex(x, y);
                if (n != nIndex && cells.At(n).IsEmptyEntry()) {
                    nTarget = n;
                    bFound = true;
                }
            }
        m_vCellChara.Set(nTarget, cells.At(nIndex));
    } else if (bNewPlayer && !bCellPlayer) {
        // One player only: the one placed now replaces any other.
        const cEdChara& empty = VecAt(m_Palette.m_vChara, 0);
        for (auto it = m_vCellChara.begin(); it != m_vCellChara.end(); ++it)
            if (it->m_cControl == 0) m_vCellChara.Set((int)it.Index(), empty);
    }
    m_vCellChara.Set(nIndex, chara);
}
