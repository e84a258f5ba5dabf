// cWnd: the mouse over the view, right-click detection and popup menus.
#include "common/wnd/Wnd.h"
#include "common/log/Log.h"
#include <commctrl.h>

// Cursor to view coordinates: screen to client, then minus the view origin. Outside the view it
// returns false with nothing updated, unless bWhole is set.
bool cWnd::GetCursorInView(bool bWhole, int nMask)
{
    POINT pt = {0, 0};
    if (!GetCursorPos(&pt)) LogErrorF("GetCursorPos失敗！");
    ScreenToClient(m_hWnd, &pt);
    pt.x -= m_nViewX;
    pt.y -= m_nViewY;
    if (!bWhole && (pt.x < 0 || pt.x >= m_nViewW || pt.y < 0 || pt.y >= m_nViewH)) return false;
    m_Mouse.x = pt.x;
    m_Mouse.y = pt.y;
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    m_ptPopup.x = rc.left + pt.x;
    // The popup point starts from the window's outer corner and is shifted down by the frame top
    // and the tool bar height.
    m_ptPopup.y = rc.top + m_Frame.nTop + GetToolBarHeight() + pt.y;
    UpdateMouse(nMask);
    return true;
}

void cWnd::UpdateMouse(int nMask)
{
    // The high bit means the button is down now.
    int bL = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    int bR = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
    UpdateMouseState(m_Mouse, MouseEdges(), nMask, bL, bR);
}

bool cWnd::CheckClick()
{
    // Before m_bReady is set no click is reported.
    if (!m_bReady) return false;
    int bActive;
    // A page is active while it is its sheet's current page; any other window while it is the
    // active window.
    if (m_nKind == WNDKIND_PAGE)
        bActive = m_hSheet && (HWND)SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) == m_hWnd;
    else
        bActive = GetActiveWindow() == m_hWnd;
    return ClickStep(m_bClickArmed, m_bReady, m_Mouse, bActive);
}

void cWnd::TrackPopup(HMENU hMenu)
{
    TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}
