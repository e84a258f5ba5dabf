/*
 * Builds the ranking-name dialog: its position and mouse point, a three-character edit bound to
 * the caller's string, and OK and cancel handling that ends the dialog.
 */
#include "game/shell/RankNameDlg.h"
#include "game/shell/GameDlg.h"
#include "game/shell/DlgUnits.h"
#include "resources/game/GameIds.h"

POINT RankNameDlgPosition(const RECT& rcArea)
{
    return CenterDlgOn(rcArea, RANKNAME_WIDTH_UNITS, RANKNAME_HEIGHT_UNITS);
}

POINT RankNameDlgCursor(POINT ptDialog)
{
    // 87 pixels right of the dialog's corner and 68 down.
    POINT pt = {ptDialog.x + 87, ptDialog.y + 48 + 20};
    return pt;
}

cRankNameDlg::cRankNameDlg(cWnd* pParent, cWndManager* pManager, int x, int y, std::string* pName, int bEnglish)
    : cDlgWnd(IDD_RANKNAME, pParent, WNDKIND_DIALOG, pManager, x, y), m_bEnglish(bEnglish)
{
    UseLiveProc<cRankNameDlg>();
    // The edit is bound to *pName with a limit of RANKNAME_MAX_CHARS characters.
    m_Name.SetBind(IDC_RANKNAME_EDIT, pName, RANKNAME_MAX_CHARS, 1);
}

cRankNameDlg::~cRankNameDlg()
{
    Destroy();
}

void cRankNameDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_Name);
    // The control is added before DataToCtrls, so the edit shows the current name.
    DataToCtrls();
    if (m_bEnglish) SetDlgItemTextA(m_hWnd, IDC_RANKNAME_LABEL, "     Name");
    SetFocus(m_Name.m_Ctrl.m_hWnd);
    // Selecting all of the text lets typing replace the old name.
    SendMessageA(m_Name.m_Ctrl.m_hWnd, EM_SETSEL, 0, -1);
    RECT rc;
    if (GetWindowRect(m_hWnd, &rc)) {
        POINT pt = RankNameDlgCursor(POINT{rc.left, rc.top});
        SetCursorPos(pt.x, pt.y);
    }
    m_bReady = 1;
}

void cRankNameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_RANKNAME_OK:
        // Only OK copies the edit back into the bound string; cancel ends with 0 and leaves it as
        // it was.
        CtrlsToData();
        End(IDOK);
        break;
    case IDC_RANKNAME_CANCEL:
        End(0);
        break;
    }
}

LRESULT cRankNameDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return GameDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}
