// The dialogs of "コードの実行" (252: one line of the expression language, checked on OK),
// "アレンジ" (279: a setting of the next command changed by a variable) and "ループ" (280).
#pragma once
#include "editor/flow/ParamCmdDlg.h"

class cCodeCmdDlg : public cParamCmdDlg {
public:
    cCodeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The variable lists are there to look names up and rename them; they never reach the command.
    int m_nCommonVar;
    int m_nStageVar;
    std::vector<std::string> m_vCommonNames;
    std::vector<std::string> m_vStageNames;

protected:
    bool CheckOk() override;
};

class cArrangeCmdDlg : public cParamCmdDlg {
public:
    cArrangeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // The settings of the chosen kind (of the command before the dialog is ready).
    void FillParamNames();
    // The variable inputs by the kind and the variable kind; the variable list by its kind.
    void UpdateEnable();

    std::vector<std::string> m_vKindLabels;
    std::vector<std::string> m_vParamNames;
    std::vector<std::string> m_vVarNames;
    int m_nVarKindShown;
};

class cLoopCmdDlg : public cParamCmdDlg {
public:
    cLoopCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
};
