/*
 * Runs the start dialog that asks for the drawing mode. OnInit fills the no-ask box from m_bNoAsk,
 * checks the radio button for the boot data's drawing mode, swaps in English labels when asked and
 * puts the mouse on the dialog. OnCommand writes the answer back into the boot data and saves it
 * on Start. The binding made in the constructor ties the check box to m_bNoAsk, so DataToCtrls and
 * CtrlsToData move its value between the field and the control.
 */
#include "game/shell/StartDlg.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/shell/GameDlg.h"
#include "resources/game/GameIds.h"

POINT StartDlgPosition(const RECT& rcMain)
{
    POINT pt = {rcMain.left + (320 - 187), rcMain.top + (240 - 136)};
    return pt;
}

POINT StartDlgCursor(const RECT& rcDialog)
{
    POINT pt = {rcDialog.left + 181, rcDialog.top + 198};
    return pt;
}

cStartDlg::cStartDlg(cWnd* pParent, cWndManager* pManager, int x, int y, cBootData* pBoot, const char* pszBootPath,
                     const char* pszTitle, int bEnglish)
    : cDlgWnd(IDD_START, pParent, WNDKIND_DIALOG, pManager, x, y), m_bSaveFailed(0), m_pBoot(pBoot),
      m_strBootPath(pszBootPath ? pszBootPath : ""), m_strTitle(pszTitle ? pszTitle : ""), m_bEnglish(bEnglish),
      m_bNoAsk(pBoot->m_bNoAsk)
{
    UseLiveProc<cStartDlg>();
    // The binding is set before OnInit, where AddCtrl registers the box and DataToCtrls shows the
    // value copied from the boot data.
    m_NoAsk.m_Bind.Set(IDC_START_NOASK, &m_bNoAsk);
}

cStartDlg::~cStartDlg()
{
    Destroy();
}

void cStartDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    SetWindowTextA(m_hWnd, m_strTitle.c_str());
    AddCtrl(m_NoAsk);
    DataToCtrls();
    // Any stored mode other than 1 checks DirectDraw, so an unknown value shows as DirectDraw.
    CheckRadioButton(m_hWnd, IDC_START_DIRECT3D, IDC_START_DIRECTDRAW,
                     m_pBoot->m_nDrawMode == 1 ? IDC_START_DIRECT3D : IDC_START_DIRECTDRAW);
    if (m_bEnglish) {
        static const struct {
            int nId;
            const char* pszText;
        } s_aTexts[] = {
            {IDC_START_GROUP, "Drawing mode"},
            {IDC_START_OK, "Start"},
            {IDC_START_CANCEL, "Cancel"},
            {IDC_START_NOTE, "Configure the detail settings at \"System.ini\"."},
            {IDC_START_NOASK, "Do not ask this dialog again"},
        };
        // An item FindGameDlgItem does not find is skipped and keeps its resource text.
        for (const auto& t : s_aTexts)
            if (HWND hItem = FindGameDlgItem(m_hWnd, (WORD)t.nId)) SetWindowTextA(hItem, t.pszText);
    }
    RECT rc;
    if (GetWindowRect(m_hWnd, &rc)) {
        POINT pt = StartDlgCursor(rc);
        SetCursorPos(pt.x, pt.y);
    }
    m_bReady = 1;
}

void cStartDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_START_OK:
        // CtrlsToData has to come first so that m_bNoAsk holds the box's current state before it
        // is copied.
        CtrlsToData();
        // An unchecked DirectDraw button gives 1, so the stored mode is always 0 or 1.
        m_pBoot->m_nDrawMode = IsDlgButtonChecked(m_hWnd, IDC_START_DIRECTDRAW) == BST_CHECKED ? 0 : 1;
        m_pBoot->m_bNoAsk = m_bNoAsk ? 1 : 0;
        if (!m_pBoot->SaveToFile(m_strBootPath.c_str())) {
            // The game can still start with the answer given; it is only asked again next time.
            m_bSaveFailed = 1;
            LogBoth("%s の保存に失敗しました。", m_strBootPath.c_str());
        }
        End(IDOK);
        break;
    case IDC_START_CANCEL:
        // Cancel ends with 0 rather than IDOK, and AskDrawMode treats anything but IDOK as a
        // refusal to start.
        End(0);
        break;
    }
}

LRESULT cStartDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return GameDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}
