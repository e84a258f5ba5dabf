// The state conditions: a character's state or a scroll state compared with one of its values
// (274 "ステータス条件2"), and a character's situation (275 "ステータス条件3").
#pragma once
#include "editor/flow/CondDlg.h"

class cStatusCond2Dlg : public cCondDlg {
public:
    cStatusCond2Dlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The value combo offers the values of the state chosen now.
    void UpdateValueList();
    // A target chosen: between a character and the system the state list changes over.
    void OnTargetChange();

    std::vector<std::string> m_vTargets;
    std::vector<std::string> m_vFlagLabels;    // the character states from "透明" on
    std::vector<std::string> m_vScrollLabels;  // the two scroll states
    std::vector<std::string> m_vValueLabels;   // the values of the state chosen
    std::vector<CondCombo8> m_vCombo8;
    std::vector<CondCombo16> m_vCombo16;
    int m_nLastTarget;  // the target shown before the latest change

private:
    int Target() { return FindCtrl(m_vCombo8, IDC_TARGET)->GetSelData(); }
    static const WORD IDC_TARGET;
};

class cStatusCond3Dlg : public cCondDlg {
public:
    cStatusCond3Dlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<std::string> m_vTargets;
    std::vector<CondCombo8> m_vCombo8;
};
