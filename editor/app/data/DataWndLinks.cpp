// What the condition editors ask of the data windows: the page the character or item window
// shows, whether the item window's effect chooser is open, and the condition list of the page
// that shows now.
#include "editor/app/EditSession.h"
#include "editor/app/data/BlockDataWnd.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/app/data/ItemDataWnd.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondHostLinks.h"
#include "editor/flow/FlowDataPage.h"

namespace {
int SheetPage(cTabHolder* pWnd) { return pWnd && pWnd->m_hSheet ? pWnd->GetCurPage() : -1; }
} // namespace

int CharaDataPage() { return SheetPage(g_lpCharaEditWnd); }

int ItemDataPage() { return SheetPage(g_lpItemEditWnd); }

bool IsItemEffectChooserOpen()
{
    return g_lpItemEditWnd && g_lpItemEditWnd->m_pPage2 && g_lpItemEditWnd->m_pPage2->m_pChooser;
}

cCtrl* CondPageAnchor()
{
    if (cBlockDataPage* pPage = OpenBlockPage()) return pPage->m_hWnd ? &pPage->Panel() : nullptr;
    if (g_lpItemEditWnd) {
        cItemDataPage1* pPage1 = g_lpItemEditWnd->m_pPage1;
        if (ItemDataPage() == 0 && pPage1 && pPage1->m_hWnd) return &pPage1->Panel();
        // An effect's conditions are those of a flow change's flows, on their flow page.
        cFlowDataPage* pFlows = LiveFlowDataPage();
        return pFlows && pFlows->m_hWnd ? &pFlows->CondPanel() : nullptr;
    }
    if (!g_lpCharaEditWnd) return nullptr;
    const int nPage = CharaDataPage();
    if (nPage == CHARA_PAGE_FIRST && g_lpCharaEditWnd->m_pPage1 && g_lpCharaEditWnd->m_pPage1->m_hWnd)
        return &g_lpCharaEditWnd->m_pPage1->Panel();
    const sCharaFlowPage& flow = g_lpCharaEditWnd->m_Flow;
    if (nPage == CHARA_PAGE_FLOW && flow.pPage && flow.pfnCondAnchor) return flow.pfnCondAnchor(flow.pPage);
    return nullptr;
}
