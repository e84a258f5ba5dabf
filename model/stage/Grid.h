// Rectangular maps whose rows lie at a power-of-two pitch: cell (x, y) is element
// (y << shift) + x, and the elements of a row from the width up to the pitch are padding, 0.
// The world map holds one grid of chip numbers (cGrid); the stage lays out its three
// placement grids of palette entries by the same rule.
#pragma once
#include "common/record/EdRecord.h"
#include <vector>

// The smallest power of two not below n (1 for n = 1) and its base-2 logarithm.
void CalcPitch(int n, int& nPitch, int& nShift);

// A grid of 32-bit cells. Its geometry is stored as fields of the record that holds it (the
// record registers them with AddGridFields, in this order: width, height, pitch, shift).
class cGrid : public cEdRecord {
public:
    cGrid();
    // Keeps the top-left corner: overlapping cells keep their values at their new indexes,
    // new cells are 0. 0, with nothing changed, for a size of 0 or less.
    int SetSize(int nWidth, int nHeight);
    // Empties the vector and fills it with n zeros.
    static void ResetCells(std::vector<int>& v, size_t n);
    int CellIndex(int x, int y) const { return (y << m_nPitchShift) + x; }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }

    int m_nWidth;       // columns, 1 or more
    int m_nHeight;      // rows, 1 or more
    int m_nPitch;       // the smallest power of two not below the width
    int m_nPitchShift;  // log2 of the pitch
    std::vector<int> m_vCells;  // pitch x height

protected:
    void AddGridFields();
    // After a read: true when width and height are positive, pitch and shift are those of the
    // width and the cells number pitch x height. Cells the file did not store (bCellsRead
    // false) become that many zeros, unless the map is far beyond any the editor makes.
    bool FitCellsToSize(bool bCellsRead);
};
