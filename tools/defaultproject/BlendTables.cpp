#include "tools/defaultproject/BlendTables.h"
#include "game/shell/PaletteVariant.h"
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/PixelArt.h"
#include <climits>

namespace {

int Dist2(const PALETTEENTRY& e, int r, int g, int b)
{
    const int dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
    return dr * dr + dg * dg + db * db;
}

// Squared distance from a value to the range lo..hi along one channel: nearest and farthest.
int AxisNear(int v, int lo, int hi) { return v < lo ? lo - v : v > hi ? v - hi : 0; }
int AxisFar(int v, int lo, int hi) { return v - lo > hi - v ? v - lo : hi - v; }

// A 32 x 32 x 32 cube over the colours: each cell lists the only entries that can be nearest to
// some colour inside it (those whose nearest point of the cell is no farther than the best
// entry's farthest point), built when first asked for. A search of the short list in number
// order gives what the full search gives.
class cNearestCube {
public:
    explicit cNearestCube(const PALETTEENTRY* pPal) : m_pPal(pPal), m_vCell(CELLS * CELLS * CELLS), m_vBuilt(m_vCell.size()) {}

    int Nearest(int r, int g, int b)
    {
        const size_t nCell = (size_t)(((r >> SHIFT) * CELLS + (g >> SHIFT)) * CELLS + (b >> SHIFT));
        if (!m_vBuilt[nCell]) Build(nCell, r >> SHIFT, g >> SHIFT, b >> SHIFT);
        int nBest = 0, nBestD = INT_MAX;
        for (unsigned char i : m_vCell[nCell]) {
            const int d = Dist2(m_pPal[i], r, g, b);
            if (d < nBestD) {
                nBestD = d;
                nBest = i;
            }
        }
        return nBest;
    }

private:
    static const int SHIFT = 3;
    static const int CELLS = 256 >> SHIFT;
    static const int SIDE = 1 << SHIFT;

    void Build(size_t nCell, int cr, int cg, int cb)
    {
        const int lo[3] = {cr * SIDE, cg * SIDE, cb * SIDE};
        int anNear[256], nLimit = INT_MAX;
        for (int i = 1; i < 256; i++) {
            const int v[3] = {m_pPal[i].peRed, m_pPal[i].peGreen, m_pPal[i].peBlue};
            int nNear = 0, nFar = 0;
            for (int k = 0; k < 3; k++) {
                const int n = AxisNear(v[k], lo[k], lo[k] + SIDE - 1), f = AxisFar(v[k], lo[k], lo[k] + SIDE - 1);
                nNear += n * n;
                nFar += f * f;
            }
            anNear[i] = nNear;
            if (nFar < nLimit) nLimit = nFar;
        }
        for (int i = 1; i < 256; i++)
            if (anNear[i] <= nLimit) m_vCell[nCell].push_back((unsigned char)i);
        m_vBuilt[nCell] = 1;
    }

    const PALETTEENTRY* m_pPal;
    std::vector<std::vector<unsigned char>> m_vCell;
    std::vector<char> m_vBuilt;
};

}  // namespace

int NearestBlendEntry(const PALETTEENTRY* pPal, int r, int g, int b)
{
    int nBest = 0, nBestD = INT_MAX;
    for (int i = 1; i < 256; i++) {
        const int d = Dist2(pPal[i], r, g, b);
        if (d < nBestD) {
            nBestD = d;
            nBest = i;
        }
    }
    return nBest;
}

std::vector<unsigned char> MakeBlendTable(const PALETTEENTRY* pPal)
{
    std::vector<unsigned char> v(BLEND_TABLE_SIZE);
    cNearestCube cube(pPal);
    for (int a = 0; a < 256; a++) {
        v[(size_t)(a * 256 + a)] = (unsigned char)a;
        for (int b = a + 1; b < 256; b++) {
            // The halves' sum rounded down, as the 16- and 32-bit screens mix.
            const int r = (pPal[a].peRed + pPal[b].peRed) >> 1;
            const int g = (pPal[a].peGreen + pPal[b].peGreen) >> 1;
            const int bl = (pPal[a].peBlue + pPal[b].peBlue) >> 1;
            const unsigned char n = (unsigned char)cube.Nearest(r, g, bl);
            v[(size_t)(a * 256 + b)] = v[(size_t)(b * 256 + a)] = n;
        }
    }
    return v;
}

void DefaultVariantPalette(int n, PALETTEENTRY* pOut)
{
    PALETTEENTRY aBase[256];
    for (int i = 0; i < 256; i++) {
        const RGBQUAD q = DefaultPaletteColor(i);
        aBase[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    MakeHbtPalette(aBase, n, pOut);
}

int WriteDefaultBlendTables()
{
    for (int n = 0; n < HBT_VARIANT_COUNT; n++) {
        PALETTEENTRY aPal[256];
        DefaultVariantPalette(n, aPal);
        if (!WriteFileWhole(HbtFilePath(n).c_str(), MakeBlendTable(aPal))) return 0;
    }
    return 1;
}
