/*
 * Implements the base control. Attach finds the dialog item and records its place both on the
 * screen and in the owner's client area. SetSize and MoveTo keep those coordinates current.
 * MayStore gates every store into a variable. The remaining methods wrap text, check-state and
 * style messages of the item's window.
 */
#include "common/ctrl/Ctrl.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/FileDialog.h"
#include "common/wnd/DlgWnd.h"
#include <cstdarg>

cCtrl::cCtrl()
    : m_hWnd(nullptr), m_lpfnPrevProc(nullptr), m_pOwner(nullptr), m_hOwner(nullptr), m_nKind(CTRL_LABEL),
      m_nId(0), m_nScreenX(0), m_nScreenY(0), m_nX(0), m_nY(0), m_bReentry(0)
{
}

// Owner, kind, saved procedure and positions of the target stay as they were; only the defaulted
// copy constructor copies everything.
cCtrl& cCtrl::operator=(const cCtrl& src)
{
    m_hWnd = src.m_hWnd;
    m_nId = src.m_nId;
    m_strTip = src.m_strTip;
    return *this;
}

cCtrl::~cCtrl() {}

void cCtrl::Enable(BOOL bEnable) { EnableWindow(m_hWnd, bEnable); }

void cCtrl::Attach(cDlgWnd* pOwner, WORD nId)
{
    m_pOwner = pOwner;
    m_hOwner = pOwner ? pOwner->m_hWnd : nullptr;
    m_nId = nId;
    m_strTip.clear();
    // The window is null when the owner has no such item; UpdatePos and SetSize then do nothing.
    m_hWnd = GetDlgItem(m_hOwner, nId);
    UpdatePos();
}

void cCtrl::UpdatePos()
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return;
    m_nScreenX = rc.left;
    m_nScreenY = rc.top;
    RECT rcOwner;
    if (m_pOwner && m_pOwner->m_hWnd && GetWindowRect(m_pOwner->m_hWnd, &rcOwner)) {
        // The owner's window rectangle includes its frame, so the frame's left and top are
        // subtracted too. Example: control at screen x 120, owner at 100, frame left 8 gives m_nX
        // 12.
        m_nX = m_nScreenX - rcOwner.left - m_pOwner->m_Frame.nLeft;
        m_nY = m_nScreenY - rcOwner.top - m_pOwner->m_Frame.nTop;
    }
}

void cCtrl::SetSize(int cx, int cy)
{
    if (!m_hWnd) return;
    // The position is read first, so that the resize keeps the control where it currently is.
    UpdatePos();
    SetWindowPos(m_hWnd, nullptr, m_nX, m_nY, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cCtrl::MoveTo(int x, int y)
{
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // MoveTo takes client coordinates; UpdatePos then refreshes both the screen and the client
    // copies.
    UpdatePos();
}

// The owner's m_bUpdating flag is set while it fills its controls.
bool cCtrl::MayStore() const { return m_hWnd && !(m_pOwner && m_pOwner->m_bUpdating); }

bool cCtrl::ContainsPoint(POINT pt)
{
    RECT rc;
    if (!GetWindowRect(m_hWnd, &rc)) return false;
    // Right and bottom count as inside, so a point one pixel past the visible area still matches.
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

void cCtrl::Show(int bShow) { ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE); }

bool cCtrl::IsEnabled() { return !HasStyle(WS_DISABLED); }

bool cCtrl::HasStyle(DWORD dwBits) { return ((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & dwBits) == dwBits; }

void cCtrl::RemoveStyle(DWORD dwBits)
{
    if (!m_hWnd) return;
    SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & ~dwBits));
}

int cCtrl::GetCheck() { return (int)SendMessageA(m_hWnd, BM_GETCHECK, 0, 0); }

void cCtrl::SetCheck(int nState) { SendMessageA(m_hWnd, BM_SETCHECK, (WPARAM)nState, 0); }

void cCtrl::SetText(const char* pszText) { SetWindowTextA(m_hWnd, pszText ? pszText : ""); }

void cCtrl::SetDlgText(const std::string& str) { SetDlgItemStr(m_hOwner, m_nId, str); }

void cCtrl::SetTextF(const char* pszFormat, ...)
{
    char szBuf[1024];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    va_end(args);
    SetText(szBuf);
}

void cCtrl::GetText(std::string& strOut)
{
    char szBuf[1024] = "";
    // Text longer than 1023 characters is cut to fit the buffer.
    GetWindowTextA(m_hWnd, szBuf, sizeof(szBuf));
    strOut = szBuf;
}

void ReportMissingCtrl(WORD nId)
{
    ErrorBoxLogF("コントロールID 【%u】 が見つかりません！", (unsigned)nId);
    // The fatal flag is set before the main window is destroyed, so it is already set while the
    // destruction is handled.
    g_bFatal = 1;
    if (g_hMainWnd) DestroyWindow(g_hMainWnd);
}
