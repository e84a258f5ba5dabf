/*
 * Binds a scroll bar either as a standard bar of a host window, when a pointer to the host's
 * handle is given, or as a scroll bar control of the owner's dialog. BarWindow and BarKind pick
 * that target for every scroll-info call. A bar control is subclassed through a window property
 * that points at the object. WM_DESTROY or the destructor, whichever comes first, removes the
 * property and puts the old procedure back. CalcScrollPos turns a scroll request code into a
 * target position that it does not clamp.
 */
#include "common/ctrl/ScrollBar.h"

namespace {
// Name of the property that holds the cScrollBar pointer on a subclassed bar control; ScrollProc
// finds its object through it.
const char* const SCROLL_PROP = "CTRL_SCROLL_CLASS";
}

cScrollBar::cScrollBar()
    : m_phHost(nullptr), m_nBar(SB_HORZ), m_nValue(0), m_nMin(0), m_nMax(0), m_nPage(0), m_bRedraw(FALSE)
{
    m_nKind = CTRL_SCROLL;
}

// A bar control that outlives this object gets its own procedure back, so that it never
// reaches a dead object through its property.
cScrollBar::~cScrollBar()
{
    // Undoes the subclass only while the window exists and its property still names this object;
    // after WM_DESTROY, ScrollProc has already undone it and cleared m_lpfnPrevProc.
    if (m_hWnd && m_lpfnPrevProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, SCROLL_PROP) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_lpfnPrevProc);
        RemovePropA(m_hWnd, SCROLL_PROP);
    }
    m_lpfnPrevProc = nullptr;
}

// The host handle is read through the pointer at each call, so a host handle that changes after
// Bind is followed.
HWND cScrollBar::BarWindow() const { return m_phHost ? *m_phHost : m_hWnd; }
// SB_CTL tells the scroll-info calls that the window is itself a scroll bar control.
int cScrollBar::BarKind() const { return m_phHost ? m_nBar : SB_CTL; }

void cScrollBar::Bind(cDlgWnd* pOwner, const Binder& bind)
{
    Attach(pOwner, bind.nId);
    m_phHost = bind.phHost;
    m_nBar = bind.nBar;
    m_nValue = bind.nValue;
    m_nMin = bind.nMin;
    m_nMax = bind.nMax;
    m_nPage = bind.nPage;
    m_bRedraw = bind.bRedraw;
    // Range and page are set in one call; the position is left as it is, and nValue never reaches
    // the bar.
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    si.nMin = m_nMin;
    si.nMax = m_nMax;
    si.nPage = (UINT)m_nPage;
    SetScrollInfo(BarWindow(), BarKind(), &si, m_bRedraw);
    // A bar control is subclassed once per window: the procedure is put back at its WM_DESTROY.
    if (m_hWnd && !m_lpfnPrevProc) {
        SetPropA(m_hWnd, SCROLL_PROP, this);
        m_lpfnPrevProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)ScrollProc);
    }
}

LRESULT CALLBACK cScrollBar::ScrollProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cScrollBar* pBar = (cScrollBar*)GetPropA(hWnd, SCROLL_PROP);
    // A message that arrives after the object has unhooked (no property or no saved procedure)
    // goes to DefWindowProcA.
    if (!pBar || !pBar->m_lpfnPrevProc) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    WNDPROC lpfnPrev = pBar->m_lpfnPrevProc;
    switch (uMsg) {
    // The old procedure is put back before the message is passed on, so the destructor later finds
    // nothing to undo.
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnPrev);
        RemovePropA(hWnd, SCROLL_PROP);
        pBar->m_lpfnPrevProc = nullptr;
        break;
    case WM_RBUTTONUP:
        return 0;  // no context menu on the bar
    }
    return CallWindowProcA(lpfnPrev, hWnd, uMsg, wParam, lParam);
}

int cScrollBar::GetPos()
{
    SCROLLINFO si = {sizeof(si), SIF_POS};
    // A failed query gives 0.
    if (!GetScrollInfo(BarWindow(), BarKind(), &si)) return 0;
    return si.nPos;
}

void cScrollBar::SetPos(int nPos)
{
    SCROLLINFO si = {sizeof(si), SIF_POS};
    si.nPos = nPos;
    SetScrollInfo(BarWindow(), BarKind(), &si, TRUE);
}

void cScrollBar::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    SCROLLINFO si = {sizeof(si), SIF_RANGE};
    si.nMin = nMin;
    si.nMax = nMax;
    SetScrollInfo(BarWindow(), BarKind(), &si, TRUE);
}

void cScrollBar::SetPage(int nPage)
{
    m_nPage = nPage;
    SCROLLINFO si = {sizeof(si), SIF_PAGE};
    si.nPage = (UINT)nPage;
    SetScrollInfo(BarWindow(), BarKind(), &si, TRUE);
}

int cScrollBar::ScrollBy(int nDelta)
{
    // The position is read back because the system clamps it: with range 0 to 100, page 10 and
    // position 85, a delta of +20 asks for 105 and reads back 91.
    SetPos(GetPos() + nDelta);
    return GetPos();
}

// With position 5 and page 10, SB_PAGEUP gives -5; clamping is left to the bar, and SB_THUMBTRACK
// needs si fetched with SIF_TRACKPOS.
int CalcScrollPos(int nCode, const SCROLLINFO& si)
{
    switch (nCode) {
    case SB_LINEUP: return si.nPos - 1;  // SB_LINELEFT
    case SB_LINEDOWN: return si.nPos + 1;  // SB_LINERIGHT
    case SB_PAGEUP: return si.nPos - (int)si.nPage;  // SB_PAGELEFT
    case SB_PAGEDOWN: return si.nPos + (int)si.nPage;  // SB_PAGERIGHT
    case SB_THUMBTRACK: return si.nTrackPos;
    case SB_TOP: return si.nMin;  // SB_LEFT
    case SB_BOTTOM: return si.nMax;  // SB_RIGHT
    default: return si.nPos;
    }
}
