/*
 * Moves a window back inside the work area of its monitor without changing its size. KeepSpan
 * handles one axis, KeepInsideWorkArea applies it to both, WorkAreaAt finds the monitor's work
 * area and KeepWindowInWorkArea moves the window. A switch at file scope, off until
 * SetKeepInWorkArea turns it on, decides whether PlaceInWorkArea does anything.
 */
#include "common/wnd/WorkArea.h"

namespace {
bool s_bKeepInWorkArea = false;

// One axis: the start of a span of length nLen moved into [nMin, nMax).
LONG KeepSpan(LONG nStart, LONG nLen, LONG nMin, LONG nMax)
{
    // A span as long as the area or longer, or one that starts before it, goes to nMin. Example:
    // area [0, 1920), start 1800, length 300: 2100 > 1920, so the start becomes 1620.
    if (nLen >= nMax - nMin || nStart < nMin) return nMin;
    if (nStart + nLen > nMax) return nMax - nLen;
    return nStart;
}
}

RECT KeepInsideWorkArea(const RECT& rcWnd, const RECT& rcWork)
{
    const LONG w = rcWnd.right - rcWnd.left, h = rcWnd.bottom - rcWnd.top;
    RECT rc;
    rc.left = KeepSpan(rcWnd.left, w, rcWork.left, rcWork.right);
    rc.top = KeepSpan(rcWnd.top, h, rcWork.top, rcWork.bottom);
    rc.right = rc.left + w;
    rc.bottom = rc.top + h;
    return rc;
}

RECT WorkAreaAt(const RECT& rcWnd)
{
    // The screen size stays as the result unless the monitor's information or SPI_GETWORKAREA
    // replaces it.
    RECT rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO mi;
    mi.cbSize = sizeof(mi);
    HMONITOR hMon = MonitorFromRect(&rcWnd, MONITOR_DEFAULTTONEAREST);
    if (hMon && GetMonitorInfoA(hMon, &mi)) rcWork = mi.rcWork;
    else SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}

bool KeepWindowInWorkArea(HWND hWnd)
{
    RECT rc;
    if (!hWnd || !GetWindowRect(hWnd, &rc)) return false;
    const RECT rcIn = KeepInsideWorkArea(rc, WorkAreaAt(rc));
    // Only the corner is compared, since the size never changes; false when the window already
    // fits.
    if (rcIn.left == rc.left && rcIn.top == rc.top) return false;
    SetWindowPos(hWnd, nullptr, rcIn.left, rcIn.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void SetKeepInWorkArea(bool bOn) { s_bKeepInWorkArea = bOn; }
bool IsKeepInWorkArea() { return s_bKeepInWorkArea; }

void PlaceInWorkArea(HWND hWnd)
{
    if (s_bKeepInWorkArea) KeepWindowInWorkArea(hWnd);
}
