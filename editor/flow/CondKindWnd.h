// The condition kind chooser (template 170 "条件"): one button per condition kind. A button
// sets the condition's kind and runs that kind's dialog; the chooser ends with the dialog's
// end code. An existing condition opens its own kind's dialog at once, the chooser unseen.
#pragma once
#include "common/ctrl/CtrlButton.h"
#include "common/wnd/DlgWnd.h"
#include "editor/flow/EditContext.h"
#include "model/flow/CondLabels.h"
#include <vector>

class cCondDlg;

// The distance condition needs a character's own position: a page's own list offers it only
// while the character palette is current; flows always offer it.
bool IsDistanceCondOffered(int nListKind, int nPaletteKind);

class cCondKindWnd : public cDlgWnd {
public:
    cCondKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    ~cCondKindWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // Runs the dialog of template nTemplate, held in pSlot meanwhile. 1 without a dialog when
    // no data window is open.
    INT_PTR OpenCondDlg(cCondDlg*& pSlot, WORD nTemplate, cWndManager* pManager);

    cEditContext m_Context;
    cKindEntry<cCondDlg> m_aEntry[COND_KIND_COUNT];
    std::vector<cCtrlButton::Elem> m_vButton;
    // One slot per dialog class.
    cCondDlg* m_pCommonVarDlg;
    cCondDlg* m_pStageVarDlg;
    cCondDlg* m_pCharaVarDlg;
    cCondDlg* m_pStatusDlg;
    cCondDlg* m_pStatus2Dlg;
    cCondDlg* m_pStatus3Dlg;
    cCondDlg* m_pDistDlg;
};
