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

// Renames variable nNo of a variable list in place with the text input dialog ("変数名の
// 入力", at most 12 characters, a double-byte one counted as one), centred at the rename
// button. A number that names no variable (0: nothing selected) beeps. True after OK.
template <class R>
bool RenameVariable(cDlgWnd* pDlg, std::vector<R>& vList, int nNo, cCtrl* pButton)
{
    if (nNo <= 0 || nNo >= (int)vList.size()) {
        MessageBeep(MB_OK);
        return false;
    }
    return InputTextByCtrl(pDlg, pDlg->m_pWndManager, &vList[(size_t)nNo].m_strName, 12, 1, "変数名の入力", pButton,
                           1) == IDOK;
}
