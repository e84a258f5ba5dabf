/*
 * Turns the layout options and the window style into pixel sizes around a window's client area and
 * the view inside it, and places windows on screen. CalcFrameExtras starts from CalcViewExtras for
 * the bars around the view, then adds caption, frame, scroll bar and menu parts from a
 * ReadSysMetrics snapshot. AnchorPoint gives a top-left corner from an anchor, and ClampToWorkArea
 * pulls that corner back onto the work area.
 */
#include "common/wnd/FrameLayout.h"

sSysMetrics ReadSysMetrics()
{
    sSysMetrics m;
    m.nCaption = GetSystemMetrics(SM_CYCAPTION);
    m.nFrameX = GetSystemMetrics(SM_CXFRAME);
    m.nFrameY = GetSystemMetrics(SM_CYFRAME);
    m.nDlgFrameX = GetSystemMetrics(SM_CXDLGFRAME);
    m.nDlgFrameY = GetSystemMetrics(SM_CYDLGFRAME);
    m.nHScroll = GetSystemMetrics(SM_CYHSCROLL);
    m.nVScroll = GetSystemMetrics(SM_CXVSCROLL);
    m.nMenu = GetSystemMetrics(SM_CYMENU);
    return m;
}

sFrameExtras CalcViewExtras(const sLayoutOptions& opt, int nToolBarH, int nStatusH, const sSysMetrics& m)
{
    sFrameExtras e = {};
    if (opt.nScroll & SCROLLBITS_HORZ) e.nViewBottom += m.nHScroll;
    if (opt.nScroll & SCROLLBITS_VERT) e.nViewRight += m.nVScroll;
    // Only the value 1 adds the status bar; 2, for example, adds nothing.
    if (opt.nStatus == 1) e.nViewBottom += nStatusH;
    if (opt.nToolBar) e.nViewTop += nToolBarH;
    // The view has no left bar, so its horizontal sum is the right side alone. With a 17-pixel
    // scroll bar, a 20-pixel status bar and a 28-pixel tool bar, the bottom is 37, the top 28 and
    // nViewSumV 65.
    e.nViewSumH = e.nViewRight;
    e.nViewSumV = e.nViewTop + e.nViewBottom;
    return e;
}

sFrameExtras CalcFrameExtras(DWORD dwStyle, const sLayoutOptions& opt, int nToolBarH, int nStatusH, int nMenuH,
                             const sSysMetrics& m)
{
    sFrameExtras e = CalcViewExtras(opt, nToolBarH, nStatusH, m);
    if (dwStyle & WS_CAPTION) e.nTop += m.nCaption;
    // A thick frame wins over a dialog frame when the style has both.
    if (dwStyle & WS_THICKFRAME) {
        e.nLeft += m.nFrameX;
        e.nRight += m.nFrameX;
        e.nTop += m.nFrameY;
        e.nBottom += m.nFrameY;
    } else if (dwStyle & WS_DLGFRAME) {
        e.nLeft += m.nDlgFrameX;
        e.nRight += m.nDlgFrameX;
        e.nTop += m.nDlgFrameY;
        e.nBottom += m.nDlgFrameY;
    }
    if (dwStyle & WS_HSCROLL) e.nBottom += m.nHScroll;
    if (dwStyle & WS_VSCROLL) e.nRight += m.nVScroll;
    // The menu height comes from the caller's nMenuH, not from m.nMenu.
    if (opt.nMenu) e.nTop += nMenuH;
    e.nSumH = e.nLeft + e.nRight;
    e.nSumV = e.nTop + e.nBottom;
    return e;
}

POINT ClampToWorkArea(POINT pt, int nOuterW, int nOuterH, const RECT& rcWork)
{
    // Low edges clamp to 0, not to rcWork.left. With x 900, width 200 and right 1024, 1100 >= 1024
    // moves x to 824. A window wider than the area ends at a negative x.
    if (pt.x < 0) pt.x = 0;
    else if (pt.x + nOuterW >= rcWork.right) pt.x = rcWork.right - nOuterW;
    if (pt.y < 0) pt.y = 0;
    else if (pt.y + nOuterH >= rcWork.bottom) pt.y = rcWork.bottom - nOuterH;
    return pt;
}

POINT AnchorPoint(int x, int y, int cx, int cy, int nW, int nH, int bCenter)
{
    POINT pt = {x, y};
    if (bCenter) {
        // With anchor x 100, cx 300 and nW 200, x becomes 100 + 150 - 100 = 150; odd sizes lose
        // their half pixel to integer division.
        pt.x += cx / 2 - nW / 2;
        pt.y += cy / 2 - nH / 2;
    }
    return pt;
}
