/*
 * Carries out the stage view's edits on the three cell layers of a cEdStage, through a pen made of
 * references to the session's entry vectors and brush size. Single cells go through PlacePenEntry,
 * which the stamp, line and rectangle tools call for each cell after dropping cells outside the
 * stage. The region fill instead writes through PlaceIn on one layer and then calls KeepOnePlayer.
 * The range tools read, clear or turn the layers over an sCellRect built by RectBetween. Pen
 * indices are row-major over nBrushW, and both tilings take them modulo the brush size, counted
 * from their own origin cell.
 */
#include "editor/app/view/PenTools.h"
#include "common/log/MessageBox.h"
#include "common/util/Misc.h"
#include <algorithm>
#include <new>

// Exported through the header beside the fill results; FillRegion itself only returns
// FILL_PLAYER_PEN and shows nothing.
const char* const FILL_PLAYER_MESSAGE = "プレイヤーキャラは塗りつぶしモードで配置できません！";

namespace {
const int CELL = 32;

// The remainder stays in 0..b-1 for negative a too: PosMod(-1, 3) is 2, where -1 % 3 gives -1.
int PosMod(int a, int b) { return ((a % b) + b) % b; }

bool InStage(const cEdStage& st, int x, int y) { return x >= 0 && y >= 0 && x < st.m_nWidth && y < st.m_nHeight; }

template <class T>
void PlaceIn(cCellGrid<T>& grid, const std::vector<T>& vPen, int nCell, int nPenIndex)
{
    // An index outside the pen's vector leaves the cell as it was.
    if (nPenIndex >= 0 && (size_t)nPenIndex < vPen.size()) grid.Set(nCell, vPen[(size_t)nPenIndex]);
}

// The pen entry for the cell (k, r) of a tiling from the pen's corner.
int TileIndex(const sPenRef& pen, int k, int r)
{
    // A brush size of zero or below counts as 1, so the modulo never divides by zero. Example with
    // a 3 x 2 brush, k = -1, r = 3: column 2, row 1, entry 2 + 1 * 3 = 5.
    const int w = std::max(1, pen.nBrushW), h = std::max(1, pen.nBrushH);
    return PosMod(k, w) + PosMod(r, h) * w;
}

// The region fill of one layer: an explicit stack, so a region of any size is filled whole.
template <class T, class FSet>
void FillGrid(cEdStage& st, const cCellGrid<T>& grid, const sPenRef& pen, sCellPos seed, FSet fnSet)
{
    // The entry the region is made of, copied before any write; a cell joins only when it equals
    // it, and the visited flags stop a cell from being filled twice when the pen entry equals the
    // seed entry.
    const T seedEntry = grid.Get((size_t)st.CellIndex(seed.x, seed.y));
    std::vector<unsigned char> vVisited;
    try {
        // Sized m_nPitch x m_nHeight to match the indices that CellIndex gives for the stage.
        vVisited.assign((size_t)st.m_nPitch * (size_t)st.m_nHeight, 0);
    } catch (const std::bad_alloc&) {
        // A failed allocation goes to OutOfMemoryQuit before any cell is written.
        OutOfMemoryQuit();
        return;
    }
    std::vector<sCellPos> vStack{seed};
    while (!vStack.empty()) {
        const sCellPos p = vStack.back();
        vStack.pop_back();
        const size_t n = (size_t)st.CellIndex(p.x, p.y);
        // A cell can be pushed by several neighbours; the visited flag makes later pops do
        // nothing, and the equality test stops the fill at the region's border.
        if (vVisited[n] || grid.Get(n) != seedEntry) continue;
        // The offset is counted from the seed, so cells left of or above it reach TileIndex with
        // negative offsets.
        fnSet((int)n, TileIndex(pen, p.x - seed.x, p.y - seed.y));
        vVisited[n] = 1;
        // Only the four edge neighbours are pushed, each kept inside the stage's width and height,
        // so cells that touch only at a corner do not join.
        if (p.x > 0) vStack.push_back({p.x - 1, p.y});
        if (p.x + 1 < st.m_nWidth) vStack.push_back({p.x + 1, p.y});
        if (p.y > 0) vStack.push_back({p.x, p.y - 1});
        if (p.y + 1 < st.m_nHeight) vStack.push_back({p.x, p.y + 1});
    }
}

template <class T>
void TakeInto(const cCellGrid<T>& grid, const cEdStage& st, std::vector<T>& vPen, const sCellRect& rc)
{
    // Swapping in a fresh vector of default entries both resizes the pen to rc.w x rc.h and resets
    // it, so cells outside the stage stay default.
    std::vector<T>((size_t)rc.w * (size_t)rc.h).swap(vPen);
    // Range cell (k, r) lands at pen index k + r * rc.w, the row-major order that StampPen reads.
    for (int r = 0; r < rc.h; r++)
        for (int k = 0; k < rc.w; k++)
            if (InStage(st, rc.x + k, rc.y + r)) vPen[(size_t)(k + r * rc.w)] = grid.Get((size_t)st.CellIndex(rc.x + k, rc.y + r));
}

template <class T>
void ClearIn(cCellGrid<T>& grid, const cEdStage& st, const sCellRect& rc)
{
    for (int r = 0; r < rc.h; r++)
        for (int k = 0; k < rc.w; k++)
            if (InStage(st, rc.x + k, rc.y + r)) grid.Erase((size_t)st.CellIndex(rc.x + k, rc.y + r));
}
} // namespace

bool ViewPosToCell(int px, int py, int nViewW, int nViewH, int nLeft, int nTop, const cEdStage& st, sCellPos& cell,
                   sCellPos* pCorner)
{
    // A position inside the view must map to a stage cell; one outside the view, as during a drag
    // past its edge, is first clamped into the view.
    const bool bInside = px >= 0 && py >= 0 && px < nViewW && py < nViewH;
    if (!bInside) {
        px = std::max(0, std::min(px, nViewW - 1));
        py = std::max(0, std::min(py, nViewH - 1));
    }
    // Example: px = 70, py = 40 with nLeft = 5, nTop = 0 gives cell (5 + 2, 0 + 1) = (7, 1).
    sCellPos c{nLeft + px / CELL, nTop + py / CELL};
    if (bInside) {
        if (!InStage(st, c.x, c.y)) return false;
    } else {
        // Outside the view the cell is clamped into the stage rather than rejected, so a drag
        // always keeps an end cell.
        c.x = std::max(0, std::min(c.x, st.m_nWidth - 1));
        c.y = std::max(0, std::min(c.y, st.m_nHeight - 1));
    }
    cell = c;
    // The corner is in view pixels, floored to the cell: px = 70 gives 64.
    if (pCorner) *pCorner = sCellPos{px / CELL * CELL, py / CELL * CELL};
    return true;
}

void PlacePenEntry(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, int nCell, int nPenIndex)
{
    // Each layer is written only with bAll or when it is nKind's layer; blocks and items go
    // straight into their grids.
    if (bAll || nKind == LIST_BLOCK) PlaceIn(st.m_vCellBlock, pen.vBlock, nCell, nPenIndex);
    // Characters go through SetCharaCell instead of PlaceIn, under the same bound on the index.
    if ((bAll || nKind == LIST_CHARA) && nPenIndex >= 0 && (size_t)nPenIndex < pen.vChara.size())
        st.SetCharaCell(nCell, pen.vChara[(size_t)nPenIndex]);
    if (bAll || nKind == LIST_ITEM) PlaceIn(st.m_vCellItem, pen.vItem, nCell, nPenIndex);
}

void StampPen(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, sCellPos at)
{
    // Rows and columns stop at the stage's far edge, and InStage also drops cells left of or above
    // the stage; entry j + i * nBrushW is the pen's row-major index.
    for (int i = 0; i < pen.nBrushH && at.y + i < st.m_nHeight; i++)
        for (int j = 0; j < pen.nBrushW && at.x + j < st.m_nWidth; j++)
            if (InStage(st, at.x + j, at.y + i)) PlacePenEntry(st, pen, nKind, bAll, st.CellIndex(at.x + j, at.y + i), j + i * pen.nBrushW);
}

std::vector<sLineCell> LinePath(sCellPos from, sCellPos to, int nBrushW)
{
    std::vector<sLineCell> v;
    // The walk starts at the centre of the first cell, and truncating the point gives the cell it
    // lies in.
    double x = from.x + 0.5, y = from.y + 0.5;
    int c = 0;
    // Ends on reaching the target cell or after LINE_MAX_CELLS cells, whichever comes first.
    for (int i = 0; i < LINE_MAX_CELLS; i++) {
        const sCellPos p{(int)x, (int)y};
        v.push_back(sLineCell{p.x, p.y, c});
        if (p.x == to.x && p.y == to.y) break;
        StepToward(x, y, to.x, to.y, 1.0);
        // The pen column cycles through 0..nBrushW-1 along the path: with a brush 3 wide the cells
        // take columns 0, 1, 2, 0, 1, ...
        if (++c >= nBrushW) c = 0;
    }
    return v;
}

void DrawPenLine(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, sCellPos from, sCellPos to)
{
    // A width below 1 is passed as 1 so the column still cycles; nPenCol is the whole pen index,
    // so a line draws from the pen's first row only.
    for (const sLineCell& c : LinePath(from, to, std::max(1, pen.nBrushW)))
        if (InStage(st, c.x, c.y)) PlacePenEntry(st, pen, nKind, bAll, st.CellIndex(c.x, c.y), c.nPenCol);
}

sCellRect RectBetween(sCellPos a, sCellPos b)
{
    // Example: corners (5, 2) and (3, 4) give x 3, y 2, w 3, h 3; equal corners give a 1 x 1
    // rectangle.
    return sCellRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1};
}

void FillPenRect(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, const sCellRect& rc)
{
    // k and r count from the rectangle's corner, so the tiling is anchored there whichever corner
    // the drag began from.
    for (int r = 0; r < rc.h; r++)
        for (int k = 0; k < rc.w; k++)
            if (InStage(st, rc.x + k, rc.y + r))
                PlacePenEntry(st, pen, nKind, bAll, st.CellIndex(rc.x + k, rc.y + r), TileIndex(pen, k, r));
}

int FillRegion(cEdStage& st, const sPenRef& pen, int nKind, sCellPos seed)
{
    // A seed outside the stage changes nothing and still counts as done.
    if (!InStage(st, seed.x, seed.y)) return FILL_DONE;
    switch (nKind) {
    case LIST_BLOCK:
        // Each layer passes a lambda that writes through PlaceIn, so one FillGrid template serves
        // all three grids.
        FillGrid(st, st.m_vCellBlock, pen, seed, [&](int n, int i) { PlaceIn(st.m_vCellBlock, pen.vBlock, n, i); });
        break;
    case LIST_CHARA:
        // An empty character pen is refused before anything changes.
        if (pen.vChara.empty()) return FILL_EMPTY_PEN;
        // Any non-empty pen entry with m_cControl 0 refuses the whole fill before any cell is
        // written.
        for (const cEdChara& c : pen.vChara)
            if (!c.IsEmptyEntry() && c.m_cControl == 0) return FILL_PLAYER_PEN;
        FillGrid(st, st.m_vCellChara, pen, seed, [&](int n, int i) { PlaceIn(st.m_vCellChara, pen.vChara, n, i); });
        // The fill writes characters through PlaceIn rather than SetCharaCell, so KeepOnePlayer
        // runs once afterwards.
        st.KeepOnePlayer();
        break;
    case LIST_ITEM:
        FillGrid(st, st.m_vCellItem, pen, seed, [&](int n, int i) { PlaceIn(st.m_vCellItem, pen.vItem, n, i); });
        break;
    // Other kinds leave the stage untouched and return FILL_DONE.
    default: break;
    }
    return FILL_DONE;
}

void TakeRangeIntoPen(const cEdStage& st, const sPenRef& pen, int nKind, bool bAll, const sCellRect& rc)
{
    // The brush size is written through the pen's references, so the session's brush matches the
    // rc.w x rc.h vectors that TakeInto builds; layers not taken keep their old vectors.
    pen.nBrushW = rc.w;
    pen.nBrushH = rc.h;
    if (bAll || nKind == LIST_BLOCK) TakeInto(st.m_vCellBlock, st, pen.vBlock, rc);
    if (bAll || nKind == LIST_CHARA) TakeInto(st.m_vCellChara, st, pen.vChara, rc);
    if (bAll || nKind == LIST_ITEM) TakeInto(st.m_vCellItem, st, pen.vItem, rc);
}

void ClearRange(cEdStage& st, int nKind, bool bAll, const sCellRect& rc)
{
    if (bAll || nKind == LIST_BLOCK) ClearIn(st.m_vCellBlock, st, rc);
    if (bAll || nKind == LIST_CHARA) ClearIn(st.m_vCellChara, st, rc);
    if (bAll || nKind == LIST_ITEM) ClearIn(st.m_vCellItem, st, rc);
}

void TurnRangeCharacters(cEdStage& st, int nKind, bool bAll, const sCellRect& rc)
{
    // Only the character layer holds a facing, so other kinds without bAll return at once.
    if (!bAll && nKind != LIST_CHARA) return;
    const size_t nFacing = 5;  // the "右向き" inherit group
    for (int r = 0; r < rc.h; r++)
        for (int k = 0; k < rc.w; k++) {
            if (!InStage(st, rc.x + k, rc.y + r)) continue;
            cEdChara* p = st.m_vCellChara.Find((size_t)st.CellIndex(rc.x + k, rc.y + r));
            if (!p || p->IsEmptyEntry()) continue;
            // A set flag at that inherit index leaves the entry alone; a vector too short to hold
            // the index counts as not inherited.
            if (p->m_bbInherit.size() > nFacing && p->m_bbInherit[nFacing]) continue;
            // Toggles between 0 and 1; any nonzero value counts as facing right and becomes 0.
            p->m_cFaceRight = p->m_cFaceRight ? 0 : 1;
        }
}

bool CellOccupied(const cEdStage& st, int nKind, sCellPos at)
{
    // Cells outside the stage count as empty in every layer, and so do unknown kinds.
    if (!InStage(st, at.x, at.y)) return false;
    const size_t n = (size_t)st.CellIndex(at.x, at.y);
    switch (nKind) {
    case LIST_BLOCK: return !st.m_vCellBlock.Get(n).IsEmptyEntry();
    case LIST_CHARA: return !st.m_vCellChara.Get(n).IsEmptyEntry();
    case LIST_ITEM: return !st.m_vCellItem.Get(n).IsEmptyEntry();
    default: return false;
    }
}

int CellLayerToOpen(const cEdStage& st, int nKind, sCellPos at)
{
    // Row nKind lists the two other layers to try, in order; the table is indexed directly by the
    // kind's value.
    static const int aOrder[LIST_TYPE_COUNT][2] = {{LIST_CHARA, LIST_ITEM}, {LIST_ITEM, LIST_BLOCK}, {LIST_CHARA, LIST_BLOCK}};
    // The range check keeps the table lookup in bounds.
    if (nKind < 0 || nKind >= LIST_TYPE_COUNT) return -1;
    if (CellOccupied(st, nKind, at)) return nKind;
    for (int k : aOrder[nKind])
        if (CellOccupied(st, k, at)) return k;
    return -1;
}
