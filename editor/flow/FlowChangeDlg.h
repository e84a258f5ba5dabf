// The dialog of the item-effect "フローの変更" (template 217): the operation (add, change,
// delete), the flow ID it deletes or replaces, and "フローの設定", which opens the flow data
// page on the command's own flows. That page edits the flows in place: cancelling this dialog
// afterwards leaves them; only the item window's Cancel drops them with its copy.
#pragma once
#include "common/ctrl/CtrlButton.h"
#include "editor/flow/CmdDlg.h"

class cFlowDataPage;

class cFlowChangeDlg : public cCmdDlg {
public:
    cFlowChangeDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    ~cFlowChangeDlg() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // "フローの設定": the flow data page, modal, over the command's flows.
    void EditFlows();

    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlButton::Elem> m_vButton;
    cFlowDataPage* m_pFlowPage;
};
