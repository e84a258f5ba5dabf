// The character data window's fourth page is the flow page: made with the window, stepping
// through the same list copy as page 1, and handing its copy to the other pages when left.
#include "editor/app/EditSession.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/FlowDataPage.h"
#include "editor/flow/FlowPageLinks.h"
#include "resources/editor/FlowIds.h"
#include <new>

namespace {
cCtrl* FlowCondAnchor(cDlgWnd* pPage)
{
    cFlowDataPage* p = static_cast<cFlowDataPage*>(pPage);
    return p->m_hWnd ? &p->CondPanel() : nullptr;
}
} // namespace

sCharaFlowPage CreateCharaFlowPage(cWnd* pParent, cWndManager* pManager)
{
    cFlowDataPage* pPage = new (std::nothrow) cFlowDataPage(IDD_FLOW_PAGE, pParent, WNDKIND_PAGE, pManager);
    if (!pPage) return sCharaFlowPage{nullptr, nullptr, nullptr};
    if (g_lpCharaEditWnd && g_lpCharaEditWnd->m_pPage1) pPage->m_pvStepList = g_lpCharaEditWnd->m_pPage1->m_pListCopy;
    return sCharaFlowPage{pPage, &pPage->m_EditChara, FlowCondAnchor};
}

void ApplyFlowPageToCharaWnd(cEdChara& editCopy)
{
    if (g_lpCharaEditWnd) g_lpCharaEditWnd->ApplyPage(editCopy, CHARA_PAGE_FLOW);
}
