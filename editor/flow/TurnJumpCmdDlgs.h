// The turn (263 "向き変更") and jump (243 "ジャンプ") command dialogs: their settings are
// integer parameters of the command, with its animation and sound.
#pragma once
#include "editor/flow/ActionCmdDlg.h"

class cTurnCmdDlg : public cActionCmdDlg {
public:
    cTurnCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
};

class cJumpCmdDlg : public cActionCmdDlg {
public:
    cJumpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};
