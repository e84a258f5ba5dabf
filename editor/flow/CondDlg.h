// Base of the seven condition dialogs: the edit context, the binding pattern (the derived
// constructor binds every control to a member of the condition; the values reach the
// condition only on OK) and the change handler that enables and relabels the controls from
// their current values.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/GenericDlg.h"
#include "editor/flow/EditContext.h"
#include "editor/flow/VarRenameRules.h"
#include "model/flow/Cond.h"
#include <string>
#include <vector>

class cCondDlg : public cDlgWnd {
public:
    cCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
             cCtrl* pAnchor, int bCenter);
    ~cCondDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    virtual void OnCtrlChange() {}

    cCond* Cond() const { return m_Context.Record<cCond>(); }

    cEditContext m_Context;

protected:
    // OK and Cancel; afterwards a change of a bound control runs the change handler. True
    // when the command ended the dialog.
    bool BaseCommand(WPARAM wParam, LPARAM lParam);
    // The derived set-up's end: the controls show the condition, the preparation runs, the
    // change handler once, and the dialog is ready.
    template <class F>
    void FinishInit(F fnPrepare)
    {
        DataToCtrls();
        fnPrepare();
        OnCtrlChange();
        m_bReady = 1;
    }
};

// The bound control kinds of the condition dialogs.
typedef cCtrlEditVal<int>::Elem CondEdit32;
typedef cCtrlEditVal<short>::Elem CondEdit16;
typedef cBindCombo<signed char>::Elem CondCombo8;
typedef cBindCombo<short>::Elem CondCombo16;
typedef cBindCheck<signed char>::Elem CondCheck8;
typedef cCtrlButton::Elem CondButton;

