/*
 * Runs the shared life of a command dialog. It sizes the command's parameters before any control
 * binds them, and FinishInit shows the command, runs the change handler once and marks the dialog
 * ready. After that, it routes OK, Cancel, the close box and bound-control changes.
 */
#include "editor/flow/CmdDlg.h"
#include "common/music/BgmManager.h"
#include "editor/app/EditorApp.h"
#include "editor/flow/CmdDlgRules.h"
#include "resources/editor/FlowIds.h"

cCmdDlg::cCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_Context(ctx)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Sizing happens here, before the derived constructor binds controls into the parameter
    // vector.
    if (cEdCmd* pCmd = Cmd()) FitCmdParams(*pCmd);
}

cCmdDlg::~cCmdDlg() {}

void cCmdDlg::OnInit(WPARAM wParam, LPARAM lParam) { cDlgWnd::OnInit(wParam, lParam); }

void cCmdDlg::FinishInit()
{
    DataToCtrls();
    OnCtrlChange();
    m_bReady = 1;
}

bool cCmdDlg::BaseCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_CMD_OK:
        if (!CheckOk()) return false;
        CtrlsToData();
        End(1);
        return true;
    case IDC_CMD_CANCEL:
        End(0);
        return true;
    }
    // Only FinishInit sets m_bReady, so control notices during set-up do not run the handler.
    if (m_bReady && FindCtrlByCommand(wParam)) OnCtrlChange();
    return false;
}

void cCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }

LRESULT cCmdDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        // A dialog closed by its close box leaves no music of its preview behind.
        g_BgmManager.Stop();
        End(0);
        return 1;
    }
    // Messages the base did not handle return 0 without painting.
    if (!r) return 0;
    Paint();
    return 1;
}
