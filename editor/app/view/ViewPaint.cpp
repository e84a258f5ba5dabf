/*
 * Builds the stage view's picture in a fixed order: a black fill, the block, character and item
 * layers, the grid, the centre guides, the scroll limit lines, and last the tool preview, so each
 * part draws over the ones before it. Cells are laid out 32 pixels apart, counted from the view's
 * first cell (nLeft, nTop), and the preview converts its stage cells to view pixels the same way.
 * The preview calls LinePath and RectBetween from the pen tools, so it follows the same path and
 * tiling the placement uses.
 */
#include "editor/app/view/ViewPaint.h"
#include "editor/app/view/ChipDraw.h"

namespace {
const int CELL = 32;

bool InStage(const cEdStage& st, int x, int y) { return x >= 0 && y >= 0 && x < st.m_nWidth && y < st.m_nHeight; }

template <class T>
void DrawLayer(cGdiBmp& bmp, const cEdStage& st, const cCellGrid<T>& grid, int nViewW, int nViewH, int nLeft, int nTop,
               int bSmall)
{
    // Both loops run to the size over CELL inclusive, so a partly visible last row and column are
    // drawn: 500 / 32 = 15 gives rows 0..15, the sixteenth only partly shown.
    for (int i = 0; i <= nViewH / CELL; i++)
        for (int j = 0; j <= nViewW / CELL; j++) {
            const int x = nLeft + j, y = nTop + i;
            if (!InStage(st, x, y)) continue;
            // Both a null result and an empty entry draw nothing.
            const T* p = grid.Find((size_t)st.CellIndex(x, y));
            if (p && !p->IsEmptyEntry()) DrawAnyEntry(bmp, CELL * j, CELL * i, *p, bSmall);
        }
}

// Pen entry n of the pens a placement would use, drawn as placed cells are drawn.
void DrawPenEntry(cGdiBmp& bmp, const sViewPreview& p, int px, int py, int n)
{
    // A pen is drawn only when its layer would be placed and n lies inside it; blocks and
    // characters are drawn full size and items small, as DrawLayer draws placed cells.
    if ((p.bAll || p.nKind == LIST_BLOCK) && p.pvBlock && n < (int)p.pvBlock->size())
        DrawBlockGraphic(bmp, px, py, (*p.pvBlock)[(size_t)n], 0);
    if ((p.bAll || p.nKind == LIST_CHARA) && p.pvChara && n < (int)p.pvChara->size())
        DrawEntryGraphic(bmp, px, py, (*p.pvChara)[(size_t)n], 0);
    if ((p.bAll || p.nKind == LIST_ITEM) && p.pvItem && n < (int)p.pvItem->size())
        DrawItemGraphic(bmp, px, py, (*p.pvItem)[(size_t)n], 1);
}

void DrawPreview(cGdiBmp& bmp, const sViewPreview& p, int nLeft, int nTop)
{
    // The range tool has its own pen colour; every other tool uses VIEW_TOOL_COLOR.
    bmp.SetPen(PS_SOLID, 2, p.nStageTool == 5 ? VIEW_RANGE_COLOR : VIEW_TOOL_COLOR);
    // The mouse cell in view pixels: cell 12 with nLeft 10 is drawn at x 64.
    const int mx = (p.mouse.x - nLeft) * CELL, my = (p.mouse.y - nTop) * CELL;
    switch (p.nStageTool) {
    // The plain pen shows a frame around the whole brush from the mouse cell, the area StampPen
    // covers.
    case 0: bmp.Frame(mx, my, p.nBrushW * CELL, p.nBrushH * CELL); break;
    case 1:
        // The line is previewed only while the left button is down and a drag is on; each path
        // cell gets its pen entry and a frame, cells outside the stage included.
        if (p.bLDown && p.bDragging) {
            for (const sLineCell& c : LinePath(p.lineStart, p.mouse, std::max(1, p.nBrushW))) {
                const int px = (c.x - nLeft) * CELL, py = (c.y - nTop) * CELL;
                DrawPenEntry(bmp, p, px, py, c.nPenCol);
                bmp.Frame(px, py, CELL, CELL);
            }
        } else {
            bmp.Frame(mx, my, CELL, CELL);
        }
        break;
    case 2:
        if (p.bDragging) {
            const sCellRect rc = RectBetween(p.rectStart, p.mouse);
            const int w = std::max(1, p.nBrushW), h = std::max(1, p.nBrushH);
            for (int r = 0; r < rc.h; r++)
                for (int k = 0; k < rc.w; k++)
                    DrawPenEntry(bmp, p, (rc.x + k - nLeft) * CELL, (rc.y + r - nTop) * CELL, k % w + (r % h) * w);
            bmp.Frame((rc.x - nLeft) * CELL, (rc.y - nTop) * CELL, rc.w * CELL, rc.h * CELL);
        } else {
            bmp.Frame(mx, my, CELL, CELL);
        }
        break;
    case 3: bmp.Frame(mx, my, CELL, CELL); break;
    // The range tool draws nothing until a drag has started.
    case 5:
        if (p.bDragging) {
            const sCellRect rc = RectBetween(p.rangeStart, p.mouse);
            bmp.Frame((rc.x - nLeft) * CELL, (rc.y - nTop) * CELL, rc.w * CELL, rc.h * CELL);
        }
        break;
    // Tool 4 and any other value draw no preview.
    default: break;
    }
    // Pairs with the SetPen above on every path through the switch.
    bmp.ReleasePen();
}
} // namespace

void PaintStageView(cGdiBmp& bmp, const cEdStage& st, int nViewW, int nViewH, int nLeft, int nTop,
                    const sViewPreview* pPreview)
{
    bmp.Fill(RGB(0, 0, 0));
    DrawLayer(bmp, st, st.m_vCellBlock, nViewW, nViewH, nLeft, nTop, 0);
    DrawLayer(bmp, st, st.m_vCellChara, nViewW, nViewH, nLeft, nTop, 0);
    // Items are drawn last and small, over the block and the character of their cell.
    DrawLayer(bmp, st, st.m_vCellItem, nViewW, nViewH, nLeft, nTop, 1);
    DrawBlockGrid(bmp, nViewW, nViewH);

    // The screen's centre: where the player stands when the view follows it.
    bmp.SetPen(PS_SOLID, 1, VIEW_GUIDE_COLOR);
    // Two 32-pixel bands around x 320 and y 240, which is the middle of a 640 x 480 screen.
    bmp.Line(304, 0, 304, 479);
    bmp.Line(336, 0, 336, 479);
    bmp.Line(0, 224, 639, 224);
    bmp.Line(0, 256, 639, 256);

    bmp.SetPen(PS_SOLID, 1, VIEW_LIMIT_COLOR);
    if (st.m_bScrollMinX) {
        // The minimum line sits one pixel left of its cell, and the maximum line one pixel past
        // the right edge of its cell, hence the + 1 cell: m_nScrollMaxX 9 with nLeft 0 gives x =
        // 10 * 32 + 1 = 321.
        const int x = (st.m_nScrollMinX - nLeft) * CELL - 1;
        bmp.Line(x, 0, x, 479);
    }
    if (st.m_bScrollMaxX) {
        const int x = (st.m_nScrollMaxX - nLeft + 1) * CELL + 1;
        bmp.Line(x, 0, x, 479);
    }
    if (st.m_bScrollMinY) {
        const int y = (st.m_nScrollMinY - nTop) * CELL - 1;
        bmp.Line(0, y, 639, y);
    }
    if (st.m_bScrollMaxY) {
        const int y = (st.m_nScrollMaxY - nTop + 1) * CELL + 1;
        bmp.Line(0, y, 639, y);
    }
    bmp.ReleasePen();

    // The preview is drawn over everything, and only when one is passed.
    if (pPreview) DrawPreview(bmp, *pPreview, nLeft, nTop);
}
