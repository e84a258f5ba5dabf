/*
 * Row geometry for power-of-two grids. CalcPitch turns a width into the pitch and shift. SetSize
 * rebuilds the cells around them and keeps the overlapping corner. FitCellsToSize checks a
 * geometry that was just read against its cells. AddGridFields registers the four geometry ints as
 * record fields, so a read fills them before any check.
 */
#include "model/stage/Grid.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include <algorithm>

namespace {
// A world is at most 200 x 150 cells in the editor; a stored size that needs more than this
// is damage, not a map.
const long long MAX_GRID_CELLS = 1LL << 20;
}

void CalcPitch(int n, int& nPitch, int& nShift)
{
    nShift = 0;
    // Counts the halvings of n - 1 until it reaches 0. For 20, k runs 19, 9, 4, 2, 1, which gives
    // shift 5 and pitch 32; for 16 it gives shift 4 and pitch 16.
    for (int k = n - 1; k != 0; k /= 2) nShift++;
    nPitch = 1 << nShift;
}

cGrid::cGrid() : m_nWidth(0), m_nHeight(0), m_nPitch(0), m_nPitchShift(0) {}

void cGrid::AddGridFields()
{
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nHeight);
    AddFieldInt(&m_nPitch);
    AddFieldInt(&m_nPitchShift);
}

void cGrid::ResetCells(std::vector<int>& v, size_t n)
{
    v.clear();
    v.resize(n, 0);
}

int cGrid::SetSize(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0) {
        ErrorBoxLogF("SetSize()で 0 を指定しました！");
        return 0;
    }
    std::vector<int> vOld;
    const int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    const bool bKeep = !m_vCells.empty();
    if (bKeep) {
        vOld.swap(m_vCells);
        ErrorBoxLogF("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", m_nWidth, m_nPitch, m_nPitchShift);
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    CalcPitch(nWidth, m_nPitch, m_nPitchShift);
    ResetCells(m_vCells, (size_t)m_nPitch * (size_t)m_nHeight);
    if (bKeep) {
        // Old cells are found by the old shift. Widening from 20 to 40 moves cell (x, 1) from
        // index 32 + x to 64 + x.
        const int nRows = std::min(nOldHeight, nHeight), nCols = std::min(nOldWidth, nWidth);
        for (int y = 0; y < nRows; y++)
            for (int x = 0; x < nCols; x++) VecAt(m_vCells, (y << m_nPitchShift) + x) = VecAt(vOld, (y << nOldShift) + x);
    }
    return 1;
}

bool cGrid::FitCellsToSize(bool bCellsRead)
{
    if (m_nWidth <= 0 || m_nHeight <= 0) return false;
    int nPitch = 0, nShift = 0;
    CalcPitch(m_nWidth, nPitch, nShift);
    if (nPitch != m_nPitch || nShift != m_nPitchShift) return false;
    const long long nCells = (long long)m_nPitch * m_nHeight;
    if ((long long)m_vCells.size() == nCells) return true;
    if (bCellsRead || nCells > MAX_GRID_CELLS) return false;
    ResetCells(m_vCells, (size_t)nCells);
    return true;
}
