/*
 * Reaches the live flow data page's command list, or null.
 */
#include "editor/flow/FlowPageLinks.h"
#include "editor/flow/FlowDataPage.h"

cCtrl* FlowPageCmdList()
{
    cFlowDataPage* pPage = LiveFlowDataPage();
    // A page object without a window counts as not open.
    return pPage && pPage->m_hWnd ? &pPage->CmdList() : nullptr;
}
