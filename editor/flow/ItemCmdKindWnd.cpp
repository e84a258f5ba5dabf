#include "editor/flow/ItemCmdKindWnd.h"
#include "editor/app/EditSession.h"
#include "editor/flow/EditWndProc.h"
#include "editor/flow/FlowChangeDlg.h"
#include "resources/editor/ItemDataIds.h"

cItemCmdKindWnd::cItemCmdKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCmdKindWnd(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    // The flow set's chooser opens only inside this one (from a flow change's flow page), so
    // none of its kind is live now: its procedure must not reach this object.
    cLiveWnd<cCmdKindWnd>::s_pLive = nullptr;
    UseLiveProc<cItemCmdKindWnd>();
    m_aEntry[0].Set(0, 0, nullptr, 0);
    for (int k = 1; k < CMD_KIND_ENTRIES; k++) {
        if (k < ItemCmd::Count) m_aEntry[k].Set(CmdKindButtonId(k), ItemCmdKindTemplate(k), &m_apItemDlg[k], 1);
        else m_aEntry[k].Set(CmdKindButtonId(k), 0, nullptr, 0);
    }
    m_apItemDlg[0] = nullptr;
}

cItemCmdKindWnd::~cItemCmdKindWnd() {}

INT_PTR cItemCmdKindWnd::LaunchKind(int nKind, cCmdDlg*& pSlot)
{
    if (!g_lpItemEditWnd) return 1;
    if (nKind == ItemCmd::FlowChange) return OpenCmdDlg<cFlowChangeDlg>(pSlot, IDD_FLOW_CHANGE, m_pWndManager);
    return Launch(pSlot, ItemCmdKindTemplate(nKind), m_pWndManager);
}

LRESULT cItemCmdKindWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditWndProc(*this, hWnd, uMsg, wParam, lParam);
}
