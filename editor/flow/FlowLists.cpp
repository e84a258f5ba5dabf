#include "editor/flow/FlowLists.h"
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/KeyCondDlg.h"
#include <new>

namespace {
cCtrl* AnchorOf(cCtrl* pList, int bCenter, cCtrl* pAnchor)
{
    return pAnchor ? pAnchor : bCenter ? pList : nullptr;
}
} // namespace

INT_PTR cKeyCondList::Edit(cKeyCondDlg*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                           int nShowMode, int bCenter, cCtrl* pAnchor)
{
    cCtrl* pOver = AnchorOf(this, bCenter, pAnchor);
    const int bOverCenter = pOver ? bCenter : 0;
    return EditByWindow(pSlot, pManager, nShowMode, [&]() {
        return new (std::nothrow) cKeyCondDlg(nTemplate, m_pOwner, WNDKIND_DIALOG, ctx, pManager, pOver, bOverCenter);
    });
}

INT_PTR cCmdList::EditCmd(cCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                          int nShowMode, int bCenter, cCtrl* pAnchor)
{
    cCtrl* pOver = AnchorOf(this, bCenter, pAnchor);
    const int bOverCenter = pOver ? bCenter : 0;
    return EditByWindow(pSlot, pManager, nShowMode, [&]() {
        return new (std::nothrow) cCmdKindWnd(nTemplate, m_pOwner, WNDKIND_DIALOG, ctx, pManager, pOver, bOverCenter);
    });
}
