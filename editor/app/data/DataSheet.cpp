/*
 * Property-sheet base of the data windows. The constructor registers the holder and clears the
 * block, character and item window globals; OpenSheet creates, titles and selects a page, and
 * CloseSheet tears the sheet down and deletes its pages.
 */
#include "editor/app/data/DataSheet.h"
#include "common/wnd/DlgWnd.h"
#include "editor/app/EditSession.h"

cDataSheet::cDataSheet(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot)
    : cTabHolder(bModeless, pOwner, pManager), m_bQuiet(0)
{
    RegisterHolder(ppSlot);
    g_lpBlockEditWnd = nullptr;
    g_lpCharaEditWnd = nullptr;
    g_lpItemEditWnd = nullptr;
}

cDataSheet::~cDataSheet() { CloseSheet(); }

bool cDataSheet::OpenSheet(const char* pszCaption, int nPage)
{
    if (!Create()) return false;
    SetWindowTextA(m_hSheet, pszCaption);
    SelectPage(nPage >= 0 && nPage < (int)m_vpPage.size() ? nPage : 0);
    return true;
}

void cDataSheet::CloseSheet()
{
    m_bQuiet = 1;
    DestroySheet();
    // The sheet owns its pages. Clearing the list makes a second CloseSheet delete nothing.
    for (cDlgWnd* p : m_vpPage) delete p;
    m_vpPage.clear();
}
