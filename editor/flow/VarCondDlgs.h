// The variable conditions: a common variable (196), a stage variable (197) or a character
// variable (218) compared with a constant. The common and stage variables can be renamed
// from their dialogs.
#pragma once
#include "editor/flow/CondDlg.h"
#include "model/stage/ValInfo.h"

// Common and stage variables: one class, the list and the combo told apart by the template.
class cVarCondDlgBase : public cCondDlg {
public:
    cVarCondDlgBase(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter, WORD nComboId, std::vector<cValInfo>& vVars);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    WORD m_nComboId;
    std::vector<cValInfo>& m_vVars;
    std::vector<std::string> m_vNames;
    std::vector<CondCombo16> m_vCombo16;
    std::vector<CondCombo8> m_vCombo8;
    std::vector<CondEdit32> m_vEdit;
    std::vector<CondButton> m_vButton;
};

class cCommonVarCondDlg : public cVarCondDlgBase {
public:
    cCommonVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                      cCtrl* pAnchor, int bCenter);
};

class cStageVarCondDlg : public cVarCondDlgBase {
public:
    cStageVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                     cCtrl* pAnchor, int bCenter);
};

class cCharaVarCondDlg : public cCondDlg {
public:
    cCharaVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                     cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<CondCombo16> m_vCombo16;
    std::vector<CondCombo8> m_vCombo8;
    std::vector<CondEdit32> m_vEdit;
};
