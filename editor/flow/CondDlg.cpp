/*
 * Implements the condition dialog base. The constructor copies the edit context. BaseCommand ends
 * the dialog with 1 on OK, after the controls are written to the condition, or with 0 on Cancel.
 * Other commands from bound controls reach the derived change handler once the dialog is ready.
 */
#include "editor/flow/CondDlg.h"
#include "editor/flow/EditWndProc.h"
#include "resources/editor/ConditionIds.h"

cCondDlg::cCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_Context(ctx)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

cCondDlg::~cCondDlg() {}

void cCondDlg::OnInit(WPARAM wParam, LPARAM lParam) { cDlgWnd::OnInit(wParam, lParam); }

bool cCondDlg::BaseCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_COND_OK:
        // The values are written before End, so the condition holds the shown values when the
        // caller sees code 1.
        CtrlsToData();
        End(1);
        return true;
    case IDC_COND_CANCEL:
        End(0);
        return true;
    }
    if (m_bReady && FindCtrlByCommand(wParam)) OnCtrlChange();
    return false;
}

void cCondDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }

LRESULT cCondDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditWndProc(*this, hWnd, uMsg, wParam, lParam);
}
