#include "editor/world/ChipPaletteWnd.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/WorldMapRules.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/WorldIds.h"
#include <algorithm>

namespace {
const int VIEW_W = CHIP_PALETTE_COLS * WORLD_CELL;  // 160
const int MAX_VIEW_H = CHIP_PALETTE_ROWS * WORLD_CELL;  // 480
const int BACK_COLOR = 53;                       // of the drawing palette
const COLORREF SEL_FRAME_COLOR = 0xFF007F;

cWndPlaceRecord& StoredPlace() { return g_EditConfig.m_aPlace[PLACE_WORLD_CHIP]; }
}

cChipPaletteWnd::cChipPaletteWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager), m_nScrollRow(0)
{
    UseLiveProc<cChipPaletteWnd>();
    m_bModeless = 1;
    // Beside the world map editor when no place was stored: right of its frame, so that its
    // close box and scroll bar stay uncovered.
    int x = 50, y = 50, w = VIEW_W, h = MAX_VIEW_H;
    const cWndPlaceRecord& place = StoredPlace();
    if (place.m_bValid) {
        x = place.m_nX, y = place.m_nY, w = place.m_nWidth, h = place.m_nHeight;
    } else if (pParent && pParent->m_hWnd) {
        RECT rc;
        GetWindowRect(pParent->m_hWnd, &rc);
        x = rc.right + 8;
        y = rc.top + 10;
    }
    m_nReqX = x;
    m_nReqY = y;
    SetLayout(w, h, VIEW_W, WORLD_CELL, VIEW_W, MAX_VIEW_H, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 1, 0,
              SCROLLBITS_VERT);
    m_View.SetBind(IDC_WORLD_VIEW, VIEW_W, MAX_VIEW_H, -1, -1);
}

cChipPaletteWnd::~cChipPaletteWnd() { Destroy(); }

void cChipPaletteWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // The status bar first: the view's limits are measured with it.
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, "", m_hWnd, IDC_WORLD_STATUS);
    UpdateFrame();
    // The first placement kept the template's wider size on the screen and so may have pulled
    // the window over the world map editor: it goes back to its own place, takes its height and
    // is then kept on the screen at its real size.
    SetWindowPos(m_hWnd, nullptr, m_nReqX, m_nReqY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitToChips();
    KeepInWorkArea();
    AddCtrl(m_View);
    if (m_View.m_Ctrl.m_hWnd) MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
    DataToCtrls();
    m_bReady = 1;
}

void cChipPaletteWnd::FitToChips()
{
    const int nChips = (int)g_World.m_vChips.size();
    const int nRows = ChipPaletteRows(std::max(1, nChips));
    m_szMax.cy = nRows * WORLD_CELL;
    // The frame, the status bar and the scroll bar's extras around the view.
    const int nExtras = m_Frame.nSumV + m_Frame.nViewSumV;
    RECT rcWork = {0, 0, 0, 0};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0) && rcWork.bottom < m_szMax.cy + nExtras)
        m_szMax.cy = std::max(WORLD_CELL, (int)rcWork.bottom - nExtras);
    m_szMin.cy = std::min(m_szMin.cy, m_szMax.cy);
    POINT pt = GetWindowPos();
    if (pt.y < 0) pt.y = 8;
    MoveTo(pt.x, pt.y);
    // The view shrinks at once to what the frame's limits now allow.
    if (m_nViewH > m_szMax.cy) SetClientSize(m_nViewW, m_szMax.cy);
    cScrollBar& v = m_VScroll.m_Ctrl;
    if (v.m_hWnd) {
        v.SetRange(0, (std::max(1, nChips) - 1) / CHIP_PALETTE_COLS);
        v.SetPage(m_nViewH / WORLD_CELL);
    }
}

LRESULT cChipPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY: {
        StoredPlace().Store(m_nX, m_nY, m_nViewW, m_nViewH);
        SaveEditConfig();
        return result;
    }
    case WM_SIZE:
        if (m_View.m_Ctrl.m_hWnd) MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
        if (m_VScroll.m_Ctrl.m_hWnd) {
            m_VScroll.m_Ctrl.SetPage(m_nViewH / WORLD_CELL);
            // A taller view may have pulled the bar back: the rows drawn follow it.
            m_nScrollRow = m_VScroll.m_Ctrl.GetPos();
        }
        break;
    case WM_CLOSE:
        // The palette stays while its layer is active.
        break;
    case WM_VSCROLL:
        m_nScrollRow = m_VScroll.m_Ctrl.GetPos();
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        break;
    case WM_DRAWITEM:
        if (wParam != IDC_WORLD_VIEW) return result;
        break;
    default:
        if (!result) return 0;
    }
    if (m_hWnd) Paint();
    return 1;
}

void cChipPaletteWnd::OnLButtonDown(WPARAM, LPARAM)
{
    if (!GetCursorInView(false, 0)) return;
    cWorldEditState& s = g_WorldEditState;
    const int c = ChipAtPalettePos(m_Mouse.x, m_Mouse.y, m_nScrollRow);
    s.m_nSelIndex = c;
    s.m_anBrush[0][0] = c;
    s.m_nBrushW = s.m_nBrushH = 1;
}

void cChipPaletteWnd::Paint()
{
    if (!m_bReady || !m_View.m_Ctrl.m_hWnd || !m_View.m_Ctrl.m_Screen.GetDC()) return;
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    const cGdiBmp& chips = g_bmpEditor[EBMP_WORLD_CHIP];
    const int nChips = (int)g_World.m_vChips.size();
    back.FillRGB(g_aPalette2[BACK_COLOR]);
    for (int i = 0; i < CHIP_PALETTE_ROWS; i++) {
        int j = 0;
        for (; j < CHIP_PALETTE_COLS; j++) {
            const int c = (i + m_nScrollRow) * CHIP_PALETTE_COLS + j;
            if (c >= nChips) break;
            const int g = g_World.m_vChips[(size_t)c].m_nGraphic;
            back.Blt(j * WORLD_CELL, i * WORLD_CELL, WORLD_CELL, WORLD_CELL, chips, ChipPictureX(g), ChipPictureY(g), 1);
        }
        if (j < CHIP_PALETTE_COLS) break;
    }
    const int nSel = g_WorldEditState.m_nSelIndex;
    if (nSel != -1 && back.SetPen(PS_SOLID, 2, SEL_FRAME_COLOR)) {
        back.Frame(nSel % CHIP_PALETTE_COLS * WORLD_CELL, (nSel / CHIP_PALETTE_COLS - m_nScrollRow) * WORLD_CELL,
                   WORLD_CELL, WORLD_CELL);
        back.ReleasePen();
    }
    m_View.m_Ctrl.m_Screen.Blt(0, 0, m_nViewW, m_nViewH, back, 0, 0, 1);
    if (m_hStatusBar) {
        // The text is the bar's simple-mode text, which shows only in simple mode.
        if (!SendMessageA(m_hStatusBar, SB_ISSIMPLE, 0, 0)) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)ChipStatusText(g_World, nSel).c_str());
    }
}
