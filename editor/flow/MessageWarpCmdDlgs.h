// The game wait (244 "ゲームウエイト"), message (239 "メッセージ") and warp (264 "ワープ")
// command dialogs.
#pragma once
#include "editor/flow/ActionCmdDlg.h"
#include "model/stage/ValInfo.h"

class cGameWaitCmdDlg : public cActionCmdDlg {
public:
    cGameWaitCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
};

class cMessageCmdDlg : public cActionCmdDlg {
public:
    cMessageCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // Renames the variable chosen in a variable combo; a common name is written at once.
    void Rename(WORD nComboId, WORD nButtonId, std::vector<cValInfo>& vVars, std::vector<std::string>& vNames);

    // The variable lists are for reference and renaming: their choices never reach the command.
    short m_sCommonVar;
    short m_sStageVar;
    std::vector<std::string> m_vCommonNames;
    std::vector<std::string> m_vStageNames;
};

class cWarpCmdDlg : public cActionCmdDlg {
public:
    cWarpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;

protected:
    void PrepareInit() override;
};
