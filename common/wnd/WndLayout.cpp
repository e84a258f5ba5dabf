// cWnd: the layout model (frame, bars, view) and window placement.
#include "common/wnd/Wnd.h"
#include "common/ctrl/Ctrl.h"
#include "common/wnd/WorkArea.h"

namespace {
// A bar window's height from its screen rectangle; 0 for a null handle or an unreadable rectangle,
// so a missing bar adds nothing to the frame.
int BarHeight(HWND hBar)
{
    RECT rc;
    if (!hBar || !GetWindowRect(hBar, &rc)) return 0;
    return rc.bottom - rc.top;
}
}

int cWnd::GetStatusBarHeight() { return BarHeight(m_hStatusBar); }
int cWnd::GetToolBarHeight() { return BarHeight(m_hToolBar); }

// Stores the requested layout: the client size, the tracking limits, the style and which bars are
// present. Only a top window computes its whole frame here; other kinds keep the view extras until
// CalcFrame runs (UpdateFrame, MoveTo, SetClientRect).
void cWnd::SetLayout(int nClientW, int nClientH, int nMinW, int nMinH, int nMaxW, int nMaxH, DWORD dwStyle,
                     int nMenu, int nToolBar, int nStatus, int nReserved, int nScroll)
{
    m_dwStyle = dwStyle;
    m_Layout.nMenu = nMenu;
    m_Layout.nToolBar = nToolBar;
    m_Layout.nStatus = nStatus;
    m_Layout.nReserved = nReserved;
    m_Layout.nScroll = nScroll;
    // A bar that has no handle yet measures 0 here.
    m_Frame = CalcViewExtras(m_Layout, GetToolBarHeight(), GetStatusBarHeight(), ReadSysMetrics());
    SetRect(&m_rcClient, 0, 0, nClientW, nClientH);
    m_szRequest.cx = nClientW;
    m_szRequest.cy = nClientH;
    m_nViewX = 0;
    // The view starts below whatever the frame puts above it.
    m_nViewY = m_Frame.nViewTop;
    m_szMin.cx = nMinW;
    m_szMin.cy = nMinH;
    m_szMax.cx = nMaxW;
    m_szMax.cy = nMaxH;
    if (m_nKind == WNDKIND_TOP) CalcFrame();
}

// Menu bar height of a dialog: what the frame leaves of the window height above the client.
int cWnd::MeasuredMenuHeight()
{
    RECT rcWnd, rcClient;
    // 0 when there is no window or a rectangle cannot be read.
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rcWnd) || !::GetClientRect(m_hWnd, &rcClient)) return 0;
    int nFrame = 0;
    if (m_dwStyle & WS_THICKFRAME) nFrame = GetSystemMetrics(SM_CYFRAME);
    else if (m_dwStyle & WS_DLGFRAME) nFrame = GetSystemMetrics(SM_CYDLGFRAME);
    int nCaption = (m_dwStyle & WS_CAPTION) ? GetSystemMetrics(SM_CYCAPTION) : 0;
    // Example: window height 360, client 300, caption 23 and frame 3 give 360 - 300 - 23 - 6 = 31.
    return (rcWnd.bottom - rcWnd.top) - (rcClient.bottom - rcClient.top) - nCaption - 2 * nFrame;
}

void cWnd::CalcFrame()
{
    sSysMetrics m = ReadSysMetrics();
    int nMenuH = 0;
    // A top window takes the system menu height; other kinds measure their live window, which
    // gives 0 before it exists.
    if (m_Layout.nMenu) nMenuH = m_nKind == WNDKIND_TOP ? m.nMenu : MeasuredMenuHeight();
    m_Frame = CalcFrameExtras(m_dwStyle, m_Layout, GetToolBarHeight(), GetStatusBarHeight(), nMenuH, m);
    int nClientW = m_rcClient.right - m_rcClient.left;
    int nClientH = m_rcClient.bottom - m_rcClient.top;
    // The outer size is the client plus the frame sums, and the view is the client minus the view
    // extras. Example: a 640 x 480 client with nViewSumV 40 leaves a view 440 high.
    m_szOuter.cx = nClientW + m_Frame.nSumH;
    m_szOuter.cy = nClientH + m_Frame.nSumV;
    m_nViewX = 0;
    m_nViewY = m_Frame.nViewTop;
    m_nViewW = nClientW - m_Frame.nViewSumH;
    m_nViewH = nClientH - m_Frame.nViewSumV;
}

void cWnd::UpdateFrame()
{
    // Without a window there is nothing to read; the stored layout stays as it is.
    if (!m_hWnd) return;
    // The style is read again so that bits changed by AddStyle, RemoveStyle or the system enter
    // the frame.
    m_dwStyle = (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
    ::GetClientRect(m_hWnd, &m_rcClient);
    CalcFrame();
}

void cWnd::AddStyle(DWORD dwBits)
{
    if (!m_hWnd) return;
    // Read, modify and write, so that the other style bits stay; UpdateFrame then recomputes the
    // frame for the new style.
    SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) | dwBits));
    UpdateFrame();
}

void cWnd::RemoveStyle(DWORD dwBits)
{
    if (!m_hWnd) return;
    SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & ~dwBits));
    UpdateFrame();
}

void cWnd::Show(int bShow) { ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE); }

void cWnd::Enable(int bEnable)
{
    if (bEnable) RemoveStyle(WS_DISABLED);
    else AddStyle(WS_DISABLED);
}

POINT cWnd::GetWindowPos()
{
    POINT pt = {0, 0};
    RECT rc;
    // (0, 0) when there is no window or its rectangle cannot be read.
    if (m_hWnd && GetWindowRect(m_hWnd, &rc)) {
        pt.x = rc.left;
        pt.y = rc.top;
    }
    return pt;
}

void cWnd::MoveTo(int x, int y)
{
    // The size passed is m_szOuter; CalcFrame then recomputes the sizes from the stored client
    // rectangle.
    SetWindowPos(m_hWnd, nullptr, x, y, m_szOuter.cx, m_szOuter.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_nX = x;
    m_nY = y;
    CalcFrame();
}

bool cWnd::GetClientRect(RECT* prc)
{
    return m_hWnd && ::GetClientRect(m_hWnd, prc);
}

void cWnd::SetClientSize(int nWidth, int nHeight)
{
    // Keeps the current top-left corner and changes only the size.
    POINT pt = GetWindowPos();
    SetClientRect(pt.x, pt.y, nWidth, nHeight);
}

void cWnd::SetClientRect(int x, int y, int nWidth, int nHeight)
{
    // nWidth and nHeight are the view size: the client adds the view extras and the window adds
    // the frame sums. Example: a view 320 wide with nViewSumH 0 and nSumH 16 gives a window 336
    // wide.
    SetRect(&m_rcClient, 0, 0, nWidth + m_Frame.nViewSumH, nHeight + m_Frame.nViewSumV);
    SetWindowPos(m_hWnd, nullptr, x, y, m_rcClient.right + m_Frame.nSumH, m_rcClient.bottom + m_Frame.nSumV,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    CalcFrame();
}

void cWnd::GetFrameRects(MINMAXINFO* pInfo)
{
    // A window without a layout keeps the system's limits (a zero maximum would shrink it
    // to its frame).
    if (!pInfo || (!m_szMax.cx && !m_szMax.cy && !m_szMin.cx && !m_szMin.cy)) return;
    // The limits are stored as view sizes, so both the frame sums and the view extras are added.
    pInfo->ptMaxTrackSize.x = m_szMax.cx + m_Frame.nSumH + m_Frame.nViewSumH;
    pInfo->ptMaxTrackSize.y = m_szMax.cy + m_Frame.nSumV + m_Frame.nViewSumV;
    pInfo->ptMinTrackSize.x = m_szMin.cx + m_Frame.nSumH + m_Frame.nViewSumH;
    pInfo->ptMinTrackSize.y = m_szMin.cy + m_Frame.nSumV + m_Frame.nViewSumV;
}

// Made from the maximum view size and the view extras only; the frame sums are not included.
int cWnd::GetOuterWidth() { return m_szMax.cx + m_Frame.nViewSumH; }
int cWnd::GetOuterHeight() { return m_szMax.cy + m_Frame.nViewSumV; }

void cWnd::PlaceWindow()
{
    int nW = m_rcClient.right - m_rcClient.left;
    int nH = m_rcClient.bottom - m_rcClient.top;
    POINT pt;
    RECT rcAnchor, rcAnchorClient;
    // The first source that applies wins: the anchor window, then the anchor control, then the
    // requested position.
    if (m_pAnchorWnd && m_pAnchorWnd->m_hWnd) {
        GetWindowRect(m_pAnchorWnd->m_hWnd, &rcAnchor);
        ::GetClientRect(m_pAnchorWnd->m_hWnd, &rcAnchorClient);
        pt = AnchorPoint(rcAnchor.left, rcAnchor.top, rcAnchorClient.right, rcAnchorClient.bottom, nW, nH, m_bCenter);
    } else if (m_pAnchorCtrl && m_pAnchorCtrl->m_hWnd) {
        GetWindowRect(m_pAnchorCtrl->m_hWnd, &rcAnchor);
        ::GetClientRect(m_pAnchorCtrl->m_hWnd, &rcAnchorClient);
        pt = AnchorPoint(rcAnchor.left, rcAnchor.top, rcAnchorClient.right, rcAnchorClient.bottom, nW, nH, m_bCenter);
    } else if (m_nReqX != WNDPOS_NONE && m_nReqY != WNDPOS_NONE) {
        pt.x = m_nReqX;
        pt.y = m_nReqY;
    } else {
        return;  // where the template put it
    }
    // The primary work area, with the screen size kept if SPI_GETWORKAREA fails.
    RECT rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    // Clamped with m_szOuter, which only CalcFrame sets.
    pt = ClampToWorkArea(pt, m_szOuter.cx, m_szOuter.cy, rcWork);
    MoveTo(pt.x, pt.y);
}

void cWnd::KeepInWorkArea()
{
    // The frame window stands off the screen on purpose, and pages and child panels move
    // with their owner.
    if (!IsKeepInWorkArea() || !m_hWnd || m_nKind != WNDKIND_DIALOG) return;
    // Child windows are skipped even when they are dialogs.
    if ((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) return;
    // The stored position changes only when the window was really moved.
    if (!KeepWindowInWorkArea(m_hWnd)) return;
    POINT pt = GetWindowPos();
    m_nX = pt.x;
    m_nY = pt.y;
}
