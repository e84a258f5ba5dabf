// The key condition dialog (template 204 "キー条件"): the state of the 19 keys, the hold
// times and how the keys combine. The key condition changes only on OK.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/wnd/DlgWnd.h"
#include "editor/flow/EditContext.h"
#include "model/flow/EdKeyCond.h"
#include <vector>

class cKeyCondDlg : public cDlgWnd {
public:
    cKeyCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    ~cKeyCondDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The longest time follows the shortest; "1～∞" takes both times out.
    void UpdateHold();

    cEdKeyCond* KeyCond() const { return m_Context.Record<cEdKeyCond>(); }

    cEditContext m_Context;
    std::vector<cCtrlEditVal<short>::Elem> m_vEdit;
    std::vector<cBindCheck<signed char>::Elem> m_vCheck;
    std::vector<cBindCombo<unsigned char>::Elem> m_vKeyCombo;
    std::vector<cBindCombo<signed char>::Elem> m_vJudgeCombo;
};
