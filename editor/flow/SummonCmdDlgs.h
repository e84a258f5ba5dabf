// The summon command dialogs: blocks (258 "ブロック召喚"), characters (256 "キャラ召喚") and
// items (257 "アイテム召喚"), placed in a formation around a point. They share the shot's
// formation part and keep their settings in the command's shot record.
#pragma once
#include "editor/flow/ShotSwordCmdDlgs.h"

class cSummonCmdDlg : public cShotRecCmdDlg {
public:
    // nPaletteKind: the palette list the entries come from (ePaletteKind).
    cSummonCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter, int nPaletteKind);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    void UpdateFormation();

    int m_nPaletteKind;

protected:
    void PrepareInit() override;
};

class cSummonBlockCmdDlg : public cSummonCmdDlg {
public:
    cSummonBlockCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                       cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

class cSummonCharaCmdDlg : public cSummonCmdDlg {
public:
    cSummonCharaCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                       cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

class cSummonItemCmdDlg : public cSummonCmdDlg {
public:
    cSummonItemCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                      cCtrl* pAnchor, int bCenter);
};
