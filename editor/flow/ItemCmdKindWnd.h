// The item-effect command chooser (template 216 "コマンド"): one button per item-effect kind.
// A button makes the command an item-effect command of that kind and runs the kind's dialog:
// "フローの変更" its own, the other kinds the dialog of the flow kind they stand for. An
// existing command opens its own kind's dialog at once, the chooser unseen.
#pragma once
#include "editor/flow/CmdKindWnd.h"
#include "model/flow/CmdKinds.h"

class cItemCmdKindWnd : public cCmdKindWnd {
public:
    cItemCmdKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    ~cItemCmdKindWnd() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The chooser asks its opener for no redraw.
    void Paint() override {}

    int CmdSet() const override { return CMDSET_ITEM; }
    int KindCount() const override { return ItemCmd::Count; }
    bool KindOffered(int nKind) const override { return ItemCmdKindHasDialog(nKind); }
    // Without an item data window there is no effect to edit: 1 and no dialog.
    INT_PTR LaunchKind(int nKind, cCmdDlg*& pSlot) override;

    // One slot per item-effect kind.
    cCmdDlg* m_apItemDlg[ItemCmd::Count];
};
