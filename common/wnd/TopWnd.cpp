/*
 * cTopWnd calls OnCreate after the base routing handles WM_CREATE, and returns the base result
 * unchanged.
 */
#include "common/wnd/TopWnd.h"

cTopWnd::cTopWnd() { m_nKind = WNDKIND_TOP; }

LRESULT cTopWnd::BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = cWnd::BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CREATE) OnCreate(wParam, lParam);
    return result;
}
