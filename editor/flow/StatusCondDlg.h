// The status condition (269 "ステータス条件"): a status, variable or return value on the left
// compared with a constant, a random range, a status, a variable or a return value on the
// right.
#pragma once
#include "editor/flow/CondDlg.h"
#include "editor/flow/CondDlgRules.h"
#include <initializer_list>

class cStatusCondDlg : public cCondDlg {
public:
    cStatusCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // A new status chosen in 1401 or 1176.
    void OnStatusChange(WORD nId);
    void UpdateLeftVar();
    void UpdateRightVar();

    // What the controls show now.
    sStatusCondIn ReadControls();

    std::vector<std::string> m_vTargets;
    std::vector<std::string> m_vCharaStatus;
    std::vector<std::string> m_vSysStatus;
    std::vector<std::string> m_vCommonNames;
    std::vector<std::string> m_vStageNames;
    std::vector<CondCombo8> m_vCombo8;
    std::vector<CondCombo16> m_vCombo16;
    std::vector<CondEdit32> m_vEdit;
    std::vector<CondCheck8> m_vCheck;
    std::vector<CondButton> m_vButton;
    // The left status shown before the latest change, so that a new status clamps the values
    // into its own range at once.
    int m_nLastStatus;

private:
    cBindCombo<signed char>* Combo8(WORD nId) { return FindCtrl(m_vCombo8, nId); }
    const std::vector<std::string>* StatusLabelsFor(int nTarget);
    const std::vector<std::string>* VarLabels(int nWhich);
    void ApplyVarLabels(WORD nId, int nWhich);
    // The status list shows the statuses of the target chosen.
    void FollowTarget(WORD nStatusId, WORD nTargetId);
    // The enabling the rules give for the controls named (all when none is named).
    void ApplyEnables(const sStatusCondOut& out, std::initializer_list<WORD> ids);
    void Rename(WORD nComboId, WORD nKindId, WORD nButtonId);
};
