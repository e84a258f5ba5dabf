// Base of the command dialogs: the edit context, the parameter vector sized to the command's
// kind, the binding pattern (the derived constructor binds every control to a field of the
// command or of its move record; values reach the command only on OK) and the change handler
// that enables and relabels the controls from their current values.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlLabel.h"
#include "common/wnd/DlgWnd.h"
#include "editor/flow/EditContext.h"
#include "model/flow/EdCmd.h"
#include <string>
#include <vector>

class cCmdDlg : public cDlgWnd {
public:
    cCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager, cCtrl* pAnchor,
            int bCenter);
    ~cCmdDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    virtual void OnCtrlChange() {}

    cEdCmd* Cmd() const { return m_Context.Record<cEdCmd>(); }

    cEditContext m_Context;

protected:
    // OK (after the kind's checks, false keeps the dialog open) and Cancel; afterwards a change
    // of a bound control runs the change handler. True when the command ended the dialog.
    bool BaseCommand(WPARAM wParam, LPARAM lParam);
    virtual bool CheckOk() { return true; }
    // The derived set-up's end: the controls show the command, the change handler runs once,
    // and the dialog is ready.
    void FinishInit();
};

// The bound control kinds of the command dialogs.
typedef cCtrlEditVal<short>::Elem CmdEdit16;
typedef cCtrlEditVal<double>::Elem CmdEditDbl;
typedef cBindCheck<signed char>::Elem CmdCheck8;
typedef cBindCombo<signed char>::Elem CmdCombo8;
typedef cBindCombo<short>::Elem CmdCombo16;
typedef cCtrlLabel::Elem CmdLabel;
