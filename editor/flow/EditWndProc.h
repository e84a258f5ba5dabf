// The window procedure that the kind choosers and the edit dialogs of conditions share: the
// common processing first; the close box ends the window with 0 (nothing edited); a message
// the common processing handled repaints (a chooser redraws its opener's lists).
#pragma once
#include "common/wnd/DlgWnd.h"

inline LRESULT EditWndProc(cDlgWnd& wnd, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = wnd.BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        wnd.End(0);
        return 1;
    }
    if (!r) return 0;
    wnd.Paint();
    return 1;
}
