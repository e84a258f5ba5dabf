/*
 * Opens the editing dialogs of the key condition and command lists. Each public Edit method marks
 * the list's operation as an edit and then calls its Open counterpart. The Open methods leave the
 * operation code as the caller set it. All three Open methods share one helper, which picks the
 * control the window is placed over and builds the window inside the list's OpenEditWindow.
 */
#include "editor/flow/FlowLists.h"
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/ItemCmdKindWnd.h"
#include "editor/flow/KeyCondDlg.h"
#include <new>

namespace {
// Makes, runs and deletes a W over the given anchor, else over the list when bCenter is set,
// else at the window's own place.
template <class W, class L>
INT_PTR OpenOverList(L& list, W*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                     int nShowMode, int bCenter, cCtrl* pAnchor)
{
    // With an anchor the window goes over it. With none it goes over the list when bCenter is set;
    // otherwise pOver is null. For example, no anchor and bCenter 1 gives the list; no anchor and
    // bCenter 0 gives null.
    cCtrl* pOver = pAnchor ? pAnchor : bCenter ? &list : nullptr;
    // Centring is passed on only when there is a control to centre over, so a null pOver always
    // comes with 0.
    const int bOverCenter = pOver ? bCenter : 0;
    cDlgWnd* pOwner = list.m_pOwner;
    return list.OpenEditWindow(pSlot, pManager, nShowMode, [&]() {
        // The nothrow form yields null instead of throwing when allocation fails; the window is
        // owned by the list's owner dialog, not the list.
        return new (std::nothrow) W(nTemplate, pOwner, WNDKIND_DIALOG, ctx, pManager, pOver, bOverCenter);
    });
}
} // namespace

INT_PTR cKeyCondList::Edit(cKeyCondDlg*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                           int nShowMode, int bCenter, cCtrl* pAnchor)
{
    // Sets the edit code before opening; calling OpenKeyCondDlg directly keeps whatever code was
    // set before.
    m_nOpCode = LISTCODE_EDIT;
    return OpenKeyCondDlg(pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}

INT_PTR cKeyCondList::OpenKeyCondDlg(cKeyCondDlg*& pSlot, WORD nTemplate, const cEditContext& ctx,
                                     cWndManager* pManager, int nShowMode, int bCenter, cCtrl* pAnchor)
{
    return OpenOverList(*this, pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}

INT_PTR cCmdList::EditCmd(cCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                          int nShowMode, int bCenter, cCtrl* pAnchor)
{
    // Marks an edit of the current row, as in cKeyCondList::Edit.
    m_nOpCode = LISTCODE_EDIT;
    return OpenCmdKindWnd(pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}

INT_PTR cCmdList::OpenCmdKindWnd(cCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx,
                                 cWndManager* pManager, int nShowMode, int bCenter, cCtrl* pAnchor)
{
    return OpenOverList(*this, pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}

INT_PTR cCmdList::EditItemCmd(cItemCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx,
                              cWndManager* pManager, int nShowMode, int bCenter, cCtrl* pAnchor)
{
    // Same edit marking as EditCmd, but for the item-effect chooser.
    m_nOpCode = LISTCODE_EDIT;
    return OpenItemCmdKindWnd(pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}

INT_PTR cCmdList::OpenItemCmdKindWnd(cItemCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx,
                                     cWndManager* pManager, int nShowMode, int bCenter, cCtrl* pAnchor)
{
    return OpenOverList(*this, pSlot, nTemplate, ctx, pManager, nShowMode, bCenter, pAnchor);
}
