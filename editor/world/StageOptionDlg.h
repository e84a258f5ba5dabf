// The stage editor's two small option dialogs, run modally: the stage options (template 195,
// "ステージオプション": the open stage's undo count and the mouse wheel's direction) and the
// edit options (template 194, "エディットオプション", with nothing to set).
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/wnd/GenericDlg.h"
#include <vector>

class cStageOptionDlg : public cGenericDlg {
public:
    cStageOptionDlg(WORD wTemplate, cWnd* pParent, int nFlags, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<cCtrlEditVal<int>::Elem> m_vEdit;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
};

class cEditOptionDlg : public cGenericDlg {
public:
    cEditOptionDlg(WORD wTemplate, cWnd* pParent, int nFlags, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
};
