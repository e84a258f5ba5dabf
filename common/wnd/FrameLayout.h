// Layout arithmetic of the window classes: frame and bar extras, placement, work-area clamp.
#pragma once
#include <windows.h>

// The system sizes the frame computation reads.
struct sSysMetrics {
    int nCaption;            // SM_CYCAPTION
    int nFrameX, nFrameY;    // SM_CXFRAME, SM_CYFRAME
    int nDlgFrameX, nDlgFrameY;  // SM_CXDLGFRAME, SM_CYDLGFRAME
    int nHScroll;            // SM_CYHSCROLL
    int nVScroll;            // SM_CXVSCROLL
    int nMenu;               // SM_CYMENU
};
sSysMetrics ReadSysMetrics();

enum { SCROLLBITS_HORZ = 1, SCROLLBITS_VERT = 2 };

struct sLayoutOptions {
    int nMenu;      // nonzero: the window has a menu bar
    int nToolBar;   // nonzero: a tool bar is wanted
    int nStatus;    // 1: a status bar is wanted
    int nReserved;  // stored, not used
    int nScroll;    // SCROLLBITS_*
};

// Frame widths around the client area and the bars around the view inside it.
struct sFrameExtras {
    int nLeft, nRight, nTop, nBottom;
    int nSumH, nSumV;
    int nViewRight, nViewTop, nViewBottom;
    int nViewSumH, nViewSumV;
};

// The view extras of the built-in bars, the status bar and the tool bar (frame part zero).
sFrameExtras CalcViewExtras(const sLayoutOptions& opt, int nToolBarH, int nStatusH, const sSysMetrics& m);
// Frame and view extras of a window of the given style. nMenuH is the menu bar's height.
sFrameExtras CalcFrameExtras(DWORD dwStyle, const sLayoutOptions& opt, int nToolBarH, int nStatusH, int nMenuH,
                             const sSysMetrics& m);

// Keeps a window of the given outer size inside the work area: a coordinate below 0 becomes 0,
// one whose far edge reaches the area's far edge is moved back to end there.
POINT ClampToWorkArea(POINT pt, int nOuterW, int nOuterH, const RECT& rcWork);
// Top-left corner next to (or centred over) an anchor at (x, y) whose client is cx x cy,
// for a window whose client is nW x nH.
POINT AnchorPoint(int x, int y, int cx, int cy, int nW, int nH, int bCenter);
