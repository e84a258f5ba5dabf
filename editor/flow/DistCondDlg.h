// The distance condition (219 "距離条件"): the hero or a target within or outside a distance
// of the character along an axis, and how the editor and a test play show the range.
#pragma once
#include "editor/flow/CondDlg.h"

class cDistCondDlg : public cCondDlg {
public:
    cDistCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;

    std::vector<CondCombo8> m_vCombo8;
    std::vector<CondEdit32> m_vEdit32;
    std::vector<CondEdit16> m_vEdit16;
    std::vector<CondCheck8> m_vCheck;
};
