// What the condition editors ask of the block and character data windows: the page the
// character window shows and the condition list of the page that shows now.
#include "editor/app/EditSession.h"
#include "editor/app/data/BlockDataWnd.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondHostLinks.h"

int CharaDataPage()
{
    if (!g_lpCharaEditWnd || !g_lpCharaEditWnd->m_hSheet) return -1;
    return g_lpCharaEditWnd->GetCurPage();
}

cCtrl* CondPageAnchor()
{
    if (cBlockDataPage* pPage = OpenBlockPage()) return pPage->m_hWnd ? &pPage->Panel() : nullptr;
    if (!g_lpCharaEditWnd) return nullptr;
    const int nPage = CharaDataPage();
    if (nPage == CHARA_PAGE_FIRST && g_lpCharaEditWnd->m_pPage1 && g_lpCharaEditWnd->m_pPage1->m_hWnd)
        return &g_lpCharaEditWnd->m_pPage1->Panel();
    const sCharaFlowPage& flow = g_lpCharaEditWnd->m_Flow;
    if (nPage == CHARA_PAGE_FLOW && flow.pPage && flow.pfnCondAnchor) return flow.pfnCondAnchor(flow.pPage);
    return nullptr;
}
