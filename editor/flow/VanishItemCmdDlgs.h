// The dialogs of "消滅" (281) and "アイテムの取得" (268).
#pragma once
#include "editor/flow/ParamCmdDlg.h"

// Vanish dialog: four parameters, its controls enabled from the chosen target.
class cVanishCmdDlg : public cParamCmdDlg {
public:
    cVanishCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

// Get-item dialog: its item combo reads m_vItemLabels, which OnCtrlChange refills from the chosen
// palette.
class cGetItemCmdDlg : public cParamCmdDlg {
public:
    cGetItemCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;

    std::vector<std::string> m_vItemLabels;
};
