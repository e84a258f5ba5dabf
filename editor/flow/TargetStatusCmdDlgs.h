// The target (265 "ターゲットの設定"), status operation (215 "ステータスの操作") and second
// status operation (266 "ステータスの操作2") command dialogs.
#pragma once
#include "editor/flow/ActionCmdDlg.h"

class cTargetCmdDlg : public cActionCmdDlg {
public:
    cTargetCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

class cStatusOpCmdDlg : public cActionCmdDlg {
public:
    cStatusOpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;

    // Flow commands (a character's flows, the flows of an item's flow change) offer "戻り値".
    bool IsFlowCmd() const;
    // The dependent controls of the left (1401) or right (1176) status.
    void OnStatusChange(WORD nId);
    void UpdateLeftVar();
    void UpdateRightVar();

    std::vector<std::string> m_vCharaStatus;
    std::vector<std::string> m_vSysStatus;
    std::vector<std::string> m_vCommonNames;
    std::vector<std::string> m_vStageNames;

protected:
    void PrepareInit() override;

private:
    void UpdateVar(WORD nCombo, WORD nButton, int nKind, int nStatusKind, int nVarKind, WORD nObj, WORD nStatus,
                   WORD nScope);
    void UpdateStatusLabels(WORD nCombo, WORD nObj);
    void Rename(WORD nCombo, WORD nButton, WORD nKind, WORD nScope);
    // The left status chosen when a dialog last looked, kept across dialogs.
    static int s_nLastLeftStatus;
};

class cStatusOp2CmdDlg : public cActionCmdDlg {
public:
    cStatusOp2CmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                     cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    void UpdateValueList();

    std::vector<std::string> m_vStateNames;
    std::vector<std::string> m_vValueLabels;
};
