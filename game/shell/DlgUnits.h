// The player's dialogs are placed before they open, from their template size in dialog units
// at 1.75 x 1.5 pixels a unit (truncated), over the picture: the main window's client area in
// a window, the 640 x 480 screen in full screen.
#pragma once
#include <windows.h>

inline int DlgUnitsToPixelsX(int nUnits) { return (int)(nUnits * 1.75); }
inline int DlgUnitsToPixelsY(int nUnits) { return (int)(nUnits * 1.5); }

// Top-left corner of a dialog of nUnitsW x nUnitsH units centred on the area.
inline POINT CenterDlgOn(const RECT& rcArea, int nUnitsW, int nUnitsH)
{
    POINT pt = {(rcArea.left + rcArea.right) / 2 - DlgUnitsToPixelsX(nUnitsW) / 2,
                (rcArea.top + rcArea.bottom) / 2 - DlgUnitsToPixelsY(nUnitsH) / 2};
    return pt;
}

// The area a dialog is centred on: the window's client area in screen coordinates, or the
// 640 x 480 screen in full screen (or without a window).
inline RECT DlgCentreArea(HWND hMain, int bFullScreen)
{
    RECT rc = {0, 0, 640, 480};
    if (bFullScreen || !hMain || !GetClientRect(hMain, &rc)) {
        SetRect(&rc, 0, 0, 640, 480);
        return rc;
    }
    POINT pt = {0, 0};
    ClientToScreen(hMain, &pt);
    OffsetRect(&rc, pt.x, pt.y);
    return rc;
}
