/*
 * Every constructor of the root window class runs Init and then stores a requested position or an
 * anchor. BaseWndProc is the shared first step of each WndProc. It tracks the handle, blocks
 * nested WM_COMMAND, logs to the monitor, fixes the layout once the bars exist and refreshes the
 * mouse state. It then dispatches to the virtual handlers, returning 1 when a message was handled.
 * The destructor clears the class's live pointer so later messages reach no object.
 */
#include "common/wnd/Wnd.h"
#include "common/ctrl/Ctrl.h"
#include "common/log/Log.h"
#include "common/wnd/MsgNames.h"

void cWnd::Init()
{
    m_nKind = WNDKIND_DIALOG;
    m_hWnd = nullptr;
    m_hInst = nullptr;
    m_wTemplate = 0;
    m_hWndParent = nullptr;
    m_hSheet = nullptr;
    m_lpfnDlgProc = nullptr;
    m_pRegKey = nullptr;
    m_pWndManager = nullptr;
    m_nX = m_nY = 0;
    m_nViewX = m_nViewY = m_nViewW = m_nViewH = 0;
    m_Mouse = sMouseState();
    m_MousePrev = sMouseState();
    m_ptPopup = POINT();
    m_bClickArmed = 0;
    m_szRequest = SIZE();
    m_rcClient = RECT();
    m_szMin = m_szMax = m_szOuter = SIZE();
    m_dwStyle = 0;
    m_Layout = sLayoutOptions();
    m_hToolBar = m_hStatusBar = nullptr;
    m_Frame = sFrameExtras();
    m_bReady = 0;
    m_bLayoutFixed = 0;
    m_bInCommand = 0;
    m_bMonitor = 0;
    // Both coordinates at WNDPOS_NONE mean that no position was requested.
    m_nReqX = m_nReqY = WNDPOS_NONE;
    m_pAnchorCtrl = nullptr;
    m_pAnchorWnd = nullptr;
    m_bCenter = 0;
    m_ppLive = nullptr;
}

cWnd::cWnd() { Init(); }

cWnd::cWnd(int x, int y)
{
    Init();
    m_nReqX = x;
    m_nReqY = y;
}

cWnd::cWnd(cCtrl* pAnchor, int bCenter)
{
    Init();
    m_pAnchorCtrl = pAnchor;
    m_bCenter = bCenter;
}

cWnd::cWnd(cWnd* pAnchor, int bCenter)
{
    Init();
    m_pAnchorWnd = pAnchor;
    m_bCenter = bCenter;
}

cWnd::~cWnd()
{
    // The pointer is cleared only if it still names this object, so a newer window of the same
    // class registered later stays reachable.
    if (m_ppLive && *m_ppLive == this) *m_ppLive = nullptr;
}

void cWnd::SetMonitor(const char* pszName, int bOn)
{
    m_strMonitor = pszName ? pszName : "";
    m_bMonitor = bOn;
}

void cWnd::MonitorMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Both words of each parameter are shown: a wParam of 0x00010003 logs as 65539(1,3).
    LogErrorF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strMonitor.c_str(), GetMsgName(uMsg),
              (unsigned)wParam, (unsigned)HIWORD(wParam), (unsigned)LOWORD(wParam), (int)lParam,
              (int)HIWORD(lParam), (int)LOWORD(lParam));
}

LRESULT cWnd::BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The handle is cleared at WM_DESTROY; the last message must not bring it back.
    m_hWnd = uMsg == WM_NCDESTROY ? nullptr : hWnd;
    if (uMsg == WM_COMMAND) {
        // A WM_COMMAND that arrives while one is being handled returns 0 without dispatch; the
        // flag is cleared only after OnCommand returns.
        if (m_bInCommand) return 0;
        m_bInCommand = 1;
    }
    if (m_bMonitor && uMsg != WM_GETTEXT) MonitorMessage(uMsg, wParam, lParam);
    if (!m_bLayoutFixed) FixLayoutOnce();
    // Refreshed before dispatch, so the button handlers see this message's press and release
    // edges.
    GetCursorInView(false, MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED);

    switch (uMsg) {
    case WM_DESTROY:
        m_hWnd = nullptr;
        // Returning 1 marks WM_DESTROY as handled, so TopProc does not pass it to DefWindowProcA.
        return 1;
    case WM_MOVE: {
        RECT rc;
        // Stores the outer window's screen corner, not the client position carried in lParam.
        if (GetWindowRect(hWnd, &rc)) {
            m_nX = rc.left;
            m_nY = rc.top;
        }
        return 1;
    }
    case WM_SIZE:
        OnSize(wParam, lParam);
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        Paint();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        GetFrameRects((MINMAXINFO*)lParam);
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        m_bInCommand = 0;
        return 1;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    default:
        // A return of 0 lets TopProc fall back to DefWindowProcA, and lets a dialog procedure
        // leave the message to the dialog manager.
        return 0;
    }
}

// A window whose bars are made after its set-up still gets its view at the requested size.
void cWnd::FixLayoutOnce()
{
    // Only a status value of 1 asks for a status bar; any tool bar value other than 0 asks for a
    // tool bar.
    bool bToolReady = !m_Layout.nToolBar || m_hToolBar;
    bool bStatusReady = m_Layout.nStatus != 1 || m_hStatusBar;
    if (!bToolReady || !bStatusReady) return;
    m_bLayoutFixed = 1;
    // With no bars wanted, the flag is set and nothing is recomputed.
    if (!m_Layout.nToolBar && m_Layout.nStatus != 1) return;
    CalcFrame();
    MoveTo(m_nX, m_nY);
    // The requested view size is applied again, now that the bar heights are known.
    if (m_szRequest.cx || m_szRequest.cy) SetClientSize(m_szRequest.cx, m_szRequest.cy);
    // The bars made the window larger than it was when it was placed.
    KeepInWorkArea();
}

void cWnd::OnSize(WPARAM wParam, LPARAM lParam)
{
    UpdateFrame();
    if (m_hToolBar) SendMessageA(m_hToolBar, WM_SIZE, wParam, lParam);
    if (m_hStatusBar) {
        int nHeight = GetStatusBarHeight();
        // The status bar spans the view width at the client bottom: with a bottom of 400 and a
        // height of 20 it sits at y 380.
        SetWindowPos(m_hStatusBar, nullptr, 0, m_rcClient.bottom - nHeight, m_nViewW, nHeight, SWP_NOZORDER);
        SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
    }
}

int cWnd::AddAccelerator(HWND hTarget, WORD nId)
{
    // The table is loaded from m_hInst. The entry is appended even if loading fails, and the new
    // count is returned (1 after the first call).
    sAccelEntry e = {LoadAcceleratorsA(m_hInst, MAKEINTRESOURCEA(nId)), hTarget};
    m_vAccel.push_back(e);
    return (int)m_vAccel.size();
}
