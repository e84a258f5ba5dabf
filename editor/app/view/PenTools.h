// The placement rules of the stage view without its window: how the view's mouse position
// becomes a cell, how the pen is stamped, drawn as a line or tiled over a rectangle, how a
// right-dragged range becomes the pen or is cleared or turned, and which layer a right
// double-click opens. The window (the stage editor) takes the undo snapshots around them.
#pragma once
#include "model/stage/Stage.h"
#include <vector>

// The pen of the edit session: brush width x brush height entries of each kind, row by row.
struct sPenRef {
    std::vector<cEdBlock>& vBlock;
    std::vector<cEdChara>& vChara;
    std::vector<cEdItem>& vItem;
    int& nBrushW;
    int& nBrushH;
};

struct sCellPos {
    int x, y;
};

// The view's pixel position as a cell. Inside the view the cell counts only when it lies in
// the stage (false leaves the mouse cell as it was); outside, the position is clamped into the
// view and the cell into the stage. pCorner receives the cell's corner in the view.
bool ViewPosToCell(int px, int py, int nViewW, int nViewH, int nLeft, int nTop, const cEdStage& st, sCellPos& cell,
                   sCellPos* pCorner);

// One pen entry into one cell: with bAll into all three layers (each only when its pen holds
// the entry), otherwise into the layer of nKind. A character goes through SetCharaCell, which
// keeps one player.
void PlacePenEntry(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, int nCell, int nPenIndex);

// The pen's top-left entry on the cell; columns and rows past the stage's edge are left out.
void StampPen(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, sCellPos at);

// The cells a line from one cell to another visits, with the pen column each receives, at most
// LINE_MAX_CELLS of them; cells outside the stage are included (they receive nothing).
const int LINE_MAX_CELLS = 200;
struct sLineCell {
    int x, y, nPenCol;
};
std::vector<sLineCell> LinePath(sCellPos from, sCellPos to, int nBrushW);
void DrawPenLine(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, sCellPos from, sCellPos to);

// The rectangle between two corner cells (inclusive), its corner the smaller coordinates.
struct sCellRect {
    int x, y, w, h;
};
sCellRect RectBetween(sCellPos a, sCellPos b);
// The pen tiled from the rectangle's corner: cell (k, r) of the rectangle receives pen entry
// (k mod brush width) + (r mod brush height) brush width; cells outside the stage are left out.
void FillPenRect(cEdStage& st, const sPenRef& pen, int nKind, bool bAll, const sCellRect& rc);

// The fill of the region of cells equal to the seed cell (whole entries compared), tiled with
// the pen from the seed: cell (x, y) receives pen entry ((x - x0) mod w) + ((y - y0) mod h) w.
enum eFillResult { FILL_DONE = 0, FILL_EMPTY_PEN = 1, FILL_PLAYER_PEN = 2 };
int FillRegion(cEdStage& st, const sPenRef& pen, int nKind, sCellPos seed);
extern const char* const FILL_PLAYER_MESSAGE;

// The range's cells become the pen (with bAll the three pens), cells outside the stage
// default entries; the brush takes the range's size.
void TakeRangeIntoPen(const cEdStage& st, const sPenRef& pen, int nKind, bool bAll, const sCellRect& rc);
// The range's cells emptied, with bAll in all three layers.
void ClearRange(cEdStage& st, int nKind, bool bAll, const sCellRect& rc);
// Characters of the range whose facing is not inherited turn round (with bAll or the
// character kind only).
void TurnRangeCharacters(cEdStage& st, int nKind, bool bAll, const sCellRect& rc);

// The layer whose data window a right double-click opens: the current kind's when occupied,
// else the others in a fixed order; -1 when the cell is empty in every layer.
int CellLayerToOpen(const cEdStage& st, int nKind, sCellPos at);
bool CellOccupied(const cEdStage& st, int nKind, sCellPos at);
