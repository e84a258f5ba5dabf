// The command kind chooser (template 205 "コマンド"): one button per command kind. A button
// makes the command a flow command of that kind and runs the kind's dialog; the chooser ends
// with the dialog's end code. An existing command opens its own kind's dialog at once, the
// chooser unseen.
#pragma once
#include "common/ctrl/CtrlButton.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/DlgWnd.h"
#include "editor/flow/CmdDlg.h"
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/EditContext.h"
#include "editor/flow/FlowPageLinks.h"
#include "model/flow/CmdKinds.h"
#include <new>
#include <vector>


class cCmdKindWnd : public cDlgWnd {
public:
    cCmdKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    ~cCmdKindWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // Constructs, runs and deletes one dialog of class T over the open flow page's command
    // list, held in pSlot meanwhile; its end code.
    template <class T>
    INT_PTR OpenCmdDlg(cCmdDlg*& pSlot, WORD nTemplate, cWndManager* pManager)
    {
        cCtrl* pAnchor = FlowPageCmdList();
        if (!pAnchor) pAnchor = m_pAnchorCtrl;
        pSlot = new (std::nothrow) T(nTemplate, this, WNDKIND_DIALOG, m_Context, pManager, pAnchor, 1);
        if (!pSlot) {
            OutOfMemoryQuit();
            return 0;
        }
        INT_PTR nResult = pSlot->DoModal(0);
        SafeDelete(pSlot);
        return nResult;
    }
    // The launcher of a template's class; 0 without running anything for a template whose
    // dialog is not built.
    INT_PTR Launch(cCmdDlg*& pSlot, WORD nTemplate, cWndManager* pManager);

    // What a command set's chooser says of its kinds: the set it gives the command, how many
    // kinds it has (1 .. count - 1), a kind's label and whether its dialog is offered, and the
    // run of the dialog of kind nKind in pSlot (its end code).
    virtual int CmdSet() const { return CMDSET_FLOW; }
    virtual int KindCount() const { return FlowCmd::Count; }
    virtual bool KindOffered(int nKind) const { return CmdKindHasDialog(nKind); }
    virtual INT_PTR LaunchKind(int nKind, cCmdDlg*& pSlot);

    cEditContext m_Context;
    cKindEntry<cCmdDlg> m_aEntry[CMD_KIND_ENTRIES];
    std::vector<cCtrlButton::Elem> m_vButton;
    // One slot per dialog class (the two kinds of the off-screen class share one).
    cCmdDlg* m_pWaitDlg;
    cCmdDlg* m_pLineMoveDlg;
    cCmdDlg* m_pGroundTurnMoveDlg;
    cCmdDlg* m_pCircleMoveDlg;
    cCmdDlg* m_pRushMoveDlg;
    cCmdDlg* m_pHomingMoveDlg;
    cCmdDlg* m_pOffscreenMoveDlg;
    // The kinds whose dialogs come later hold their dialogs here.
    cCmdDlg* m_apLaterDlg[CMD_KIND_ENTRIES];
};
