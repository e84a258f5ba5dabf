// The dialogs of "ピクチャーの表示" (233), "画面の色を変更" (238, with its colour preview) and
// "背景の変更" (240).
#pragma once
#include "editor/flow/ParamCmdDlg.h"

class cPictureCmdDlg : public cParamCmdDlg {
public:
    cPictureCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    std::vector<std::string> m_vLabels;
};

class cScreenColorCmdDlg : public cParamCmdDlg {
public:
    cScreenColorCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                       cCtrl* pAnchor, int bCenter);
    void Paint() override;
    void OnCtrlChange() override;
    // The colour of the three colour sliders; the "%" slider is not applied.
    void DrawPreview();
};

class cBackCmdDlg : public cParamCmdDlg {
public:
    cBackCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
};
