// The flow operation (225 "フローの操作") and stage clear (245 "ステージクリア") command
// dialogs. The flow operation hosts a condition list: the panel edits a working copy of the
// command's conditions, which reaches the command only on OK.
#pragma once
#include "editor/flow/ActionCmdDlg.h"
#include "editor/flow/CondListPanel.h"

class cFlowOpCmdDlg : public cActionCmdDlg {
public:
    cFlowOpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;

    cCondListPanel& Panel() { return m_vPanel[0].m_Ctrl; }

    std::vector<cCond> m_vWork;
    std::vector<cCondListPanel::Elem> m_vPanel;
    cCondKindWnd* m_pKindWnd;
};

class cStageClearCmdDlg : public cActionCmdDlg {
public:
    cStageClearCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                      cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // "参照": a stage file chosen, as a path relative to the project.
    void Browse();
};
