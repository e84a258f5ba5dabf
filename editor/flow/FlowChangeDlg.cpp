/*
 * Edits an item's flow-change command: two combos bound to its first two parameters and a button
 * that opens the flow data page modally over the command's own flow vector. The page finds its
 * data through globals: g_lpEditFlows points at the command's flows, and g_nFlowChangeOp and
 * g_nFlowChangeId carry the combos' current selections. EditFlows sets these before making the
 * page and clears the pointer once the page is gone.
 */
#include "editor/flow/FlowChangeDlg.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditSession.h"
#include "editor/flow/FlowDataPage.h"
#include "model/flow/CmdKinds.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ItemDataIds.h"
#include <new>

cFlowChangeDlg::cFlowChangeDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_pFlowPage(nullptr)
{
    UseLiveProc<cFlowChangeDlg>();
    cEdCmd& cmd = *Cmd();
    // A new command starts at 0 and 0: "追加", "全て削除".
    m_vCombo.resize(2);
    // Parameter 0 is the operation, parameter 1 the flow ID.
    m_vCombo[0].SetBind(IDC_FLOWCHG_OP, &cmd.m_vParam[0], ItemFlowOpLabels, 0);
    m_vCombo[1].SetBind(IDC_FLOWCHG_ID, &cmd.m_vParam[1], ItemFlowIdLabels, 0);
    m_vButton.resize(1);
    m_vButton[0].SetBind(IDC_FLOWCHG_FLOWS);
}

cFlowChangeDlg::~cFlowChangeDlg() {}

void cFlowChangeDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCmdDlg::OnInit(wParam, lParam);
    SetWindowTextA(m_hWnd, GetCmdKind(CMDSET_ITEM, ItemCmd::FlowChange).m_strLabel.c_str());
    AddCtrls(m_vCombo);
    AddCtrls(m_vButton);
    FinishInit();
}

void cFlowChangeDlg::OnCtrlChange()
{
    const int nOp = FindCtrl(m_vCombo, IDC_FLOWCHG_OP)->GetSelData();
    // The ID combo is off for operation 0, the flow button for operation 2.
    FindCtrl(m_vCombo, IDC_FLOWCHG_ID)->Enable(nOp != 0 ? TRUE : FALSE);
    FindCtrl(m_vButton, IDC_FLOWCHG_FLOWS)->Enable(nOp != 2 ? TRUE : FALSE);
}

void cFlowChangeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FLOWCHG_FLOWS && HIWORD(wParam) == BN_CLICKED) {
        // The base sees the click first; the page then runs, and BaseCommand is skipped.
        cDlgWnd::OnCommand(wParam, lParam);
        EditFlows();
        return;
    }
    BaseCommand(wParam, lParam);
}

void cFlowChangeDlg::EditFlows()
{
    cEdCmd& cmd = *Cmd();
    // The page reads the operation and ID as the controls show them, not yet stored.
    g_lpEditFlows = &cmd.m_vFlow;
    g_nFlowChangeOp = FindCtrl(m_vCombo, IDC_FLOWCHG_OP)->GetSelData();
    g_nFlowChangeId = FindCtrl(m_vCombo, IDC_FLOWCHG_ID)->GetSelData();
    // An empty vector gets one default flow so the page has a flow to show.
    if (cmd.m_vFlow.empty()) {
        cEdFlow flow;
        flow.SetDefault();
        cmd.m_vFlow.push_back(flow);
    }
    m_pFlowPage = new (std::nothrow) cFlowDataPage(IDD_FLOW_PAGE, this, WNDKIND_DIALOG, m_pWndManager);
    if (!m_pFlowPage) {
        g_lpEditFlows = nullptr;
        // The global is cleared before quitting so no later page binds to this command.
        OutOfMemoryQuit();
        return;
    }
    // This dialog stays disabled while the page runs and is enabled again only after the page is
    // deleted and the pointer cleared.
    Enable(FALSE);
    m_pFlowPage->DoModalPopup(0);
    SafeDelete(m_pFlowPage);
    g_lpEditFlows = nullptr;
    Enable(TRUE);
}
