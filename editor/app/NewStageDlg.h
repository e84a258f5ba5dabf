// The new stage dialog (template 247, "ステージの新規作成"): the open stage replaced in memory by
// a copy of the newest version of a template stage, or by an empty stage, with a stage palette
// chosen four ways. The choices live in the editor configuration. Run modally by the stage
// editor; its result is 1 when a new stage was made.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/GenericDlg.h"
#include <vector>

class cNewStageDlg : public cGenericDlg {
public:
    cNewStageDlg(cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The palette file is asked for only for choice 3.
    void UpdateEnables();
    void BrowseTemplate();
    void BrowsePalette();
    // OK: ends the dialog with 1 when the stage was replaced, with 0 when it was not.
    void CreateStage();

    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlButton::Elem> m_vButton;
};
