// The stage view of the stage editor window: the mouse as a cell, the five pen tools, the
// range picked with the right button and its keys, the data window of a placed cell, the drag
// that leaves the view, and the drawing. The placement rules themselves are those of
// editor/app/view; this file takes the undo snapshots around them, once per action.
#include "common/log/MessageBox.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "editor/app/view/PenTools.h"
#include "editor/app/view/ViewPaint.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageEditIds.h"
#include <cstdio>

namespace {
// Sets the wait cursor for the life of the object and sets the standard arrow, not the cursor
// shown before, when it goes out of scope.
struct cWaitCursor {
    cWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~cWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
};

// GetKeyState sets the high bit while the key is down, which makes the returned SHORT negative; it
// gives the key's state as of the message being handled.
bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

// Bundles the session's three pen layers and the brush size for the placement functions.
sPenRef SessionPen()
{
    cEditSession& es = g_EditSession;
    return sPenRef{es.m_vPenBlock, es.m_vPenChara, es.m_vPenItem, es.m_nBrushW, es.m_nBrushH};
}

// The rectangle from the anchor cell stored at the right-button press to the given cell.
sCellRect RangeRect(const sCellPos& mouse)
{
    return RectBetween(sCellPos{g_EditSession.m_nRangeX, g_EditSession.m_nRangeY}, mouse);
}
} // namespace

// The cell under the view's pixel (px, py); outside the view the cell nearest to it.
void cStageEditWnd::UpdateMouseCell(int px, int py)
{
    // Starts from the current mouse cell, so when ViewPosToCell refuses the pixel the stored cell
    // and corner stay as they were.
    sCellPos cell{m_MouseCell.Cur()->nCol, m_MouseCell.Cur()->nRow}, corner{0, 0};
    if (!ViewPosToCell(px, py, m_nViewW, m_nViewH, m_nLeft, m_nTop, g_Stage, cell, &corner)) return;
    *m_MouseCell.Cur() = sRecEntry{cell.x, cell.y, corner.x, corner.y};
}

void cStageEditWnd::OnViewMouse(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cEditSession& es = g_EditSession;
    if (!es.m_bStageOpen) return;
    // Read from the message's own key flags, so the pen tools and the preview see the button as it
    // was when this message was sent.
    m_bLeftDown = (wParam & MK_LBUTTON) != 0;
    // The casts keep the sign of coordinates left of or above the client area; subtracting the
    // view's origin gives pixels inside the view.
    UpdateMouseCell((short)LOWORD(lParam) - m_nViewX, (short)HIWORD(lParam) - m_nViewY);
    // Any left press marks the stage modified, even one the current tool ignores.
    if (uMsg == WM_LBUTTONDOWN) es.m_bStageModified = 1;
    // The five pen tools are the entries of m_apfnTool, indexed by the pen tool number; while the
    // range tool is active no pen tool sees the mouse.
    if (es.m_nStageTool != STAGE_TOOL_RANGE && es.m_nPenTool >= 0 && es.m_nPenTool < 5)
        (this->*m_apfnTool[es.m_nPenTool])(uMsg);
    // A right double-click opens the data window instead of reaching RangeTool; every other
    // message also goes to RangeTool.
    if (uMsg == WM_RBUTTONDBLCLK) OpenCellData();
    else RangeTool(uMsg);
    // Focus moves to this window so the range keys after a press arrive here.
    if ((uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) && m_hWnd) SetFocus(m_hWnd);
}

void cStageEditWnd::PlacePenEntry(int nCell, int nPenIndex)
{
    ::PlacePenEntry(g_Stage, SessionPen(), g_EditSession.m_nKind, ShiftHeld(), nCell, nPenIndex);
}

// With Shift an action may change all three layers.
void cStageEditWnd::SaveUndoForAction()
{
    // Without Shift only the layer of the current kind goes into the snapshot.
    if (ShiftHeld()) SaveUndo(UNDO_LAYER_ALL);
    else SaveUndoKind(g_EditSession.m_nKind);
}

// One snapshot per press, then a stamp at every cell the held button passes, so a whole stroke
// undoes as one step.
void cStageEditWnd::PenNormal(UINT uMsg)
{
    // Shift may place on every layer: the snapshot holds all three.
    if (uMsg == WM_LBUTTONDOWN) SaveUndo(UNDO_LAYER_ALL);
    // m_bLeftDown keeps moves without the button from stamping.
    if ((uMsg == WM_LBUTTONDOWN || uMsg == WM_MOUSEMOVE) && m_bLeftDown) {
        const sRecEntry& m = *m_MouseCell.Cur();
        StampPen(g_Stage, SessionPen(), g_EditSession.m_nKind, ShiftHeld(), sCellPos{m.nCol, m.nRow});
        RedrawPalettes();
    }
}

// The press only records the start; the line is drawn once at release, from that start to the cell
// under the mouse, after a single snapshot. Moves do nothing here; the preview reads m_nLineX and
// m_nLineY.
void cStageEditWnd::PenLine(UINT uMsg)
{
    cEditSession& es = g_EditSession;
    const sRecEntry& m = *m_MouseCell.Cur();
    if (uMsg == WM_LBUTTONDOWN) {
        es.m_nLineX = m.nCol;
        es.m_nLineY = m.nRow;
        es.m_bDragging = 1;
    } else if (uMsg == WM_LBUTTONUP && es.m_bDragging) {
        cWaitCursor wait;
        SaveUndoForAction();
        DrawPenLine(g_Stage, SessionPen(), es.m_nKind, ShiftHeld(), sCellPos{es.m_nLineX, es.m_nLineY},
                    sCellPos{m.nCol, m.nRow});
        RedrawPalettes();
        // Clearing the flag keeps a later release without a press from drawing again.
        es.m_bDragging = 0;
    }
}

// The rectangle is filled only at release; during the drag its size counts both corners, so a
// start of (3,5) and a mouse at (1,8) give W = 2 + 1 = 3 and H = 3 + 1 = 4.
void cStageEditWnd::PenRect(UINT uMsg)
{
    cEditSession& es = g_EditSession;
    const sRecEntry& m = *m_MouseCell.Cur();
    if (uMsg == WM_LBUTTONDOWN) {
        es.m_nRectX = m.nCol;
        es.m_nRectY = m.nRow;
        es.m_bDragging = 1;
    }
    if ((uMsg == WM_LBUTTONDOWN || uMsg == WM_MOUSEMOVE) && m_bLeftDown && es.m_bDragging) {
        es.m_nRectW = std::abs(m.nCol - es.m_nRectX) + 1;
        es.m_nRectH = std::abs(m.nRow - es.m_nRectY) + 1;
    } else if (uMsg == WM_LBUTTONUP && es.m_bDragging) {
        cWaitCursor wait;
        SaveUndoForAction();
        FillPenRect(g_Stage, SessionPen(), es.m_nKind, ShiftHeld(),
                    RectBetween(sCellPos{es.m_nRectX, es.m_nRectY}, sCellPos{m.nCol, m.nRow}));
        RedrawPalettes();
        es.m_bDragging = 0;
    }
}

// Works on the press alone; FillRegion gets no Shift state and fills from the clicked cell in the
// current kind's layer.
void cStageEditWnd::PenFill(UINT uMsg)
{
    if (uMsg != WM_LBUTTONDOWN) return;
    cWaitCursor wait;
    cEditSession& es = g_EditSession;
    // The snapshot comes first: a refused fill leaves it on the stack.
    SaveUndoKind(es.m_nKind);
    const sRecEntry& m = *m_MouseCell.Cur();
    // FILL_PLAYER_PEN means the fill was refused; its message is shown and the palettes are not
    // redrawn.
    if (FillRegion(g_Stage, SessionPen(), es.m_nKind, sCellPos{m.nCol, m.nRow}) == FILL_PLAYER_PEN) {
        ErrorBoxF("%s", FILL_PLAYER_MESSAGE);
        return;
    }
    RedrawPalettes();
}

void cStageEditWnd::PenEditParams(UINT uMsg)
{
    // In this tool a left click opens the cell's data window, as a right double-click does in any
    // tool.
    if (uMsg == WM_LBUTTONDOWN) OpenCellData();
}

// A right press anchors the range at the current cell, switches the stage tool to range and starts
// the drag; the brush size then follows the mouse, so an anchor at (2,2) and a mouse at (5,3) give
// a 4 by 2 brush, and a press alone gives 1 by 1.
void cStageEditWnd::RangeTool(UINT uMsg)
{
    cEditSession& es = g_EditSession;
    const sRecEntry& m = *m_MouseCell.Cur();
    if (uMsg == WM_RBUTTONDOWN) {
        es.m_nRangeX = m.nCol;
        es.m_nRangeY = m.nRow;
        es.m_nStageTool = STAGE_TOOL_RANGE;
        g_nEditIndex = -1;
        es.m_bDragging = 1;
    }
    if ((uMsg == WM_RBUTTONDOWN || uMsg == WM_MOUSEMOVE) && es.m_nStageTool == STAGE_TOOL_RANGE && es.m_bDragging) {
        es.m_nBrushW = std::abs(m.nCol - es.m_nRangeX) + 1;
        es.m_nBrushH = std::abs(m.nRow - es.m_nRangeY) + 1;
    } else if (uMsg == WM_RBUTTONUP && es.m_bDragging && es.m_nStageTool == STAGE_TOOL_RANGE) {
        // The clipboard copy comes before SetPenTool because CopyCellToClipboard acts only while
        // the stage tool is still range.
        TakeRangeIntoPen();
        if (es.m_nRightClickMode == 1) CopyCellToClipboard(m.nCol, m.nRow);
        es.SetPenTool(es.m_nPenTool);
        RedrawPalettes();
        es.m_bDragging = 0;
    }
}

// The rectangle runs from the anchor to the cell now under the mouse; ClearRange and
// TurnRangeCharacters use it the same way.
void cStageEditWnd::TakeRangeIntoPen()
{
    cWaitCursor wait;
    const sRecEntry& m = *m_MouseCell.Cur();
    ::TakeRangeIntoPen(g_Stage, SessionPen(), g_EditSession.m_nKind, ShiftHeld(), RangeRect(sCellPos{m.nCol, m.nRow}));
}

void cStageEditWnd::ClearRange()
{
    cWaitCursor wait;
    const sRecEntry& m = *m_MouseCell.Cur();
    ::ClearRange(g_Stage, g_EditSession.m_nKind, ShiftHeld(), RangeRect(sCellPos{m.nCol, m.nRow}));
}

void cStageEditWnd::TurnRangeCharacters()
{
    cWaitCursor wait;
    const sRecEntry& m = *m_MouseCell.Cur();
    ::TurnRangeCharacters(g_Stage, g_EditSession.m_nKind, ShiftHeld(), RangeRect(sCellPos{m.nCol, m.nRow}));
}

// Returns false, leaving the key to the caller, when the range tool is not active, no stage is
// open or the key is not D, Q or R; each handled key takes one snapshot before it changes the
// stage.
bool cStageEditWnd::OnRangeKey(WPARAM wKey)
{
    cEditSession& es = g_EditSession;
    if (es.m_nStageTool != STAGE_TOOL_RANGE || !es.m_bStageOpen) return false;
    switch (wKey) {
    case 'D':  // the range is cut into the pen
        SaveUndoForAction();
        // The pen takes the range before the range is cleared; in the other order it would pick up
        // the emptied cells.
        TakeRangeIntoPen();
        ClearRange();
        es.SetPenTool(es.m_nPenTool);
        es.m_bDragging = 0;
        break;
    case 'Q':
        SaveUndoForAction();
        ClearRange();
        break;
    case 'R':
        SaveUndoForAction();
        TurnRangeCharacters();
        break;
    default: return false;
    }
    es.m_bStageModified = 1;
    RedrawPalettes();
    return true;
}

// Only an occupied cell, and only while the range tool is active, replaces the clipboard entry of
// the current kind with a fresh copy held by the session; the other kinds' entries stay.
void cStageEditWnd::CopyCellToClipboard(int x, int y)
{
    cEditSession& es = g_EditSession;
    if (es.m_nStageTool != STAGE_TOOL_RANGE || !CellOccupied(g_Stage, es.m_nKind, sCellPos{x, y})) return;
    const size_t n = (size_t)g_Stage.CellIndex(x, y);
    switch (es.m_nKind) {
    case LIST_BLOCK: es.m_spClipBlock.reset(new cEdBlock(g_Stage.m_vCellBlock.Get(n))); break;
    case LIST_CHARA: es.m_spClipChara.reset(new cEdChara(g_Stage.m_vCellChara.Get(n))); break;
    case LIST_ITEM: es.m_spClipItem.reset(new cEdItem(g_Stage.m_vCellItem.Get(n))); break;
    default: return;
    }
    // The clip is marked full and not cut, with no source index and the palette selected now.
    es.m_bClipFull = 1;
    es.m_nClipSource = -1;
    es.m_nClipPalette = es.m_nSelPalette;
    es.m_bClipCut = 0;
}

// CellLayerToOpen gives the layer whose entry opens, or a negative number for none; a different
// layer switches the palette kind for the time being.
void cStageEditWnd::OpenCellData()
{
    cEditSession& es = g_EditSession;
    const sRecEntry& m = *m_MouseCell.Cur();
    const int nLayer = CellLayerToOpen(g_Stage, es.m_nKind, sCellPos{m.nCol, m.nRow});
    if (nLayer < 0) return;
    if (nLayer != es.m_nKind) es.SelectPaletteKindTemp(nLayer);
    g_nEditSource = EDITSRC_CELL;
    const size_t n = (size_t)g_Stage.CellIndex(m.nCol, m.nRow);
    switch (nLayer) {
    case LIST_BLOCK: g_lpEditBlock = &g_Stage.m_vCellBlock[n]; break;
    case LIST_CHARA: g_lpEditChara = &g_Stage.m_vCellChara[n]; break;
    case LIST_ITEM: g_lpEditItem = &g_Stage.m_vCellItem[n]; break;
    }
    // Every managed window is disabled while the data window is open.
    if (m_pWndManager) m_pWndManager->EnableAll(FALSE);
    // The stage palette window of the kind owns the data window.
    cPaletteWnd* pOwner = static_cast<cPaletteWnd*>(m_apToolWnd[TOOLWND_STAGE_BLOCK + nLayer]);
    OpenEntryDataWindow(pOwner, nLayer);
}

// A drag that leaves the view still follows the mouse and still ends.
void cStageEditWnd::OnIdle()
{
    cEditSession& es = g_EditSession;
    if (!m_bReady || !m_hWnd || !es.m_bStageOpen) return;
    // Fills m_Mouse with the cursor in view coordinates and the buttons' held, pressed and
    // released states.
    GetCursorInView(true, MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED);
    const sMouseState& ms = m_Mouse;
    // The view spans 0 to m_nViewW - 1, so with a view 640 wide, x = 640 is already outside.
    const bool bInside = ms.x >= 0 && ms.y >= 0 && ms.x < m_nViewW && ms.y < m_nViewH;
    // Inside the view OnIdle does nothing, and outside it acts only during a drag.
    if (bInside || !es.m_bDragging) return;
    UpdateMouseCell(ms.x, ms.y);
    m_bLeftDown = ms.bLDown;
    if (es.m_nStageTool == STAGE_TOOL_RANGE) {
        // A fresh right press seen outside the view ends the range drag without taking the range
        // into the pen.
        if (ms.bRPressed) {
            es.m_bDragging = 0;
            return;
        }
        if (ms.bRDown) RangeTool(WM_MOUSEMOVE);
        else if (ms.bRReleased) RangeTool(WM_RBUTTONUP);
    } else if (es.m_nPenTool == PEN_LINE || es.m_nPenTool == PEN_RECT) {
        // A fresh left press likewise ends a line or rectangle drag without drawing.
        if (ms.bLPressed) {
            es.m_bDragging = 0;
            return;
        }
        if (ms.bLDown) (this->*m_apfnTool[es.m_nPenTool])(WM_MOUSEMOVE);
        else if (ms.bLReleased) (this->*m_apfnTool[es.m_nPenTool])(WM_LBUTTONUP);
    }
    // While a button is held the scroll is refreshed from m_nLeft and m_nTop, then the view is
    // repainted.
    if (ms.bLDown || ms.bRDown) UpdateScroll(m_nLeft, m_nTop);
    Paint();
}

void cStageEditWnd::PaintView()
{
    if (!m_bReady || !m_View.m_Ctrl.m_hWnd) return;
    cEditSession& es = g_EditSession;
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    const sRecEntry& m = *m_MouseCell.Cur();
    if (!es.m_bStageOpen) {
        back.Fill(RGB(0, 0, 0));
    } else {
        // The preview carries the anchors, the pen and the brush size, so PaintStageView can draw
        // the line, rectangle, range or brush being dragged.
        const sViewPreview preview{es.m_nStageTool, es.m_nKind, ShiftHeld(), es.m_bDragging != 0, m_bLeftDown != 0,
                                   sCellPos{m.nCol, m.nRow}, sCellPos{es.m_nLineX, es.m_nLineY},
                                   sCellPos{es.m_nRectX, es.m_nRectY}, sCellPos{es.m_nRangeX, es.m_nRangeY},
                                   &es.m_vPenBlock, &es.m_vPenChara, &es.m_vPenItem, es.m_nBrushW, es.m_nBrushH};
        PaintStageView(back, g_Stage, m_nViewW, m_nViewH, m_nLeft, m_nTop, &preview);
    }
    m_View.m_Ctrl.m_Screen.Blt(0, 0, m_nViewW, m_nViewH, back, 0, 0, 1);
    if (m_hStatusBar) {
        char sz[64];
        snprintf(sz, sizeof(sz), "座標 (%d,%d)", m.nCol, m.nRow);
        // The coordinates are the bar's simple-mode text, which shows only in simple mode.
        if (!SendMessageA(m_hStatusBar, SB_ISSIMPLE, 0, 0)) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
        // Part 255 addresses the simple-mode text, and snprintf keeps the string within the 64
        // bytes.
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)sz);
    }
}
