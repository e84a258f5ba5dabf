// The dialogs of "効果音の再生" (228), which plays a sound the moment it is chosen, and
// "BGMの再生" (229), which plays the chosen music on "再生" and stops it when it ends.
#pragma once
#include "editor/flow/ParamCmdDlg.h"

class cSoundCmdDlg : public cParamCmdDlg {
public:
    cSoundCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    std::vector<std::string> m_vLabels;
    // The sound the list showed last: choosing it again in the reopened list plays nothing.
    int m_nShownSound;
};

class cBgmCmdDlg : public cParamCmdDlg {
public:
    cBgmCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
               cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // "再生": the chosen BGM from its start; nothing for "BGMの停止" or a number past the list.
    void PlayChosen();
    std::vector<std::string> m_vLabels;
};
