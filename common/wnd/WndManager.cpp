/*
 * Runs the program's modeless windows and tab-holder sheets through the main loop's message filter
 * and through the show and enable calls that cover them all. PreTranslate takes three steps in
 * order: it tries the accelerator tables of the current window, then removes one holder whose
 * sheet has no current page, then lets each window and each sheet take dialog keys. Windows and
 * holders are kept in two lists of raw pointers, kept current by Register/Unregister and
 * AddHolder/RemoveHolder. The destructor frees nothing, but PreTranslate deletes a closed sheet's
 * holder itself.
 */
#include "common/wnd/WndManager.h"
#include "common/wnd/TabHolder.h"
#include "common/wnd/Wnd.h"
#include <algorithm>
#include <commctrl.h>

bool IsAccelWindowCurrent(int nKind, HWND hWnd, HWND hSheet, HWND hActive, HWND hSheetPage)
{
    if (!hWnd) return false;
    // A page counts only while its sheet is the active window and the sheet reports this page as
    // its current one; a null sheet handle never matches.
    if (nKind == WNDKIND_PAGE) return hSheet && hSheet == hActive && hSheetPage == hWnd;
    return hWnd == hActive;
}

bool IsAccelTargetReady(HWND hWnd, HWND hTarget, HWND hFocus)
{
    // The focus test needs a non-null target, so a null target never matches a null focus.
    return hTarget == hWnd || (hTarget && hTarget == hFocus);
}

cWndManager::cWndManager() {}
cWndManager::~cWndManager() {}

void cWndManager::Register(cWnd* pWnd) { m_lWnd.push_back(pWnd); }

bool cWndManager::Unregister(cWnd* pWnd)
{
    // Only the first matching pointer is removed; a window registered twice stays listed once.
    auto it = std::find(m_lWnd.begin(), m_lWnd.end(), pWnd);
    if (it == m_lWnd.end()) return false;
    m_lWnd.erase(it);
    return true;
}

bool cWndManager::IsListed(cWnd* pWnd) const
{
    return std::find(m_lWnd.begin(), m_lWnd.end(), pWnd) != m_lWnd.end();
}

bool cWndManager::RemoveHolder(cTabHolder* pHolder)
{
    for (auto it = m_lHolder.begin(); it != m_lHolder.end(); ++it) {
        if (it->pHolder == pHolder) {
            // Returns right after the erase, since the iterator is no longer valid.
            m_lHolder.erase(it);
            return true;
        }
    }
    return false;
}

bool cWndManager::PreTranslate(MSG* pMsg)
{
    HWND hActive = GetActiveWindow();
    for (cWnd* pWnd : m_lWnd) {
        HWND hSheetPage = nullptr;
        // The sheet is asked for its current page only when it is the active window; otherwise
        // hSheetPage stays null and the page is skipped.
        if (pWnd->m_nKind == WNDKIND_PAGE && pWnd->m_hSheet && pWnd->m_hSheet == hActive)
            hSheetPage = (HWND)SendMessageA(pWnd->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        if (!IsAccelWindowCurrent(pWnd->m_nKind, pWnd->m_hWnd, pWnd->m_hSheet, hActive, hSheetPage)) continue;
        for (const sAccelEntry& e : pWnd->m_vAccel) {
            // The focus is read again for each entry, so a control's table acts only while that
            // control has the focus.
            if (!e.hAccel || !IsAccelTargetReady(pWnd->m_hWnd, e.hTarget, GetFocus())) continue;
            // A control's table sends its command to the window that owns the control.
            if (TranslateAcceleratorA(pWnd->m_hWnd, e.hAccel, pMsg)) return true;
        }
    }
    // A sheet that the user closed has no current page: it goes, with its holder.
    for (auto it = m_lHolder.begin(); it != m_lHolder.end(); ++it) {
        cTabHolder* pHolder = it->pHolder;
        if (!pHolder->m_hSheet || SendMessageA(pHolder->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) continue;
        // The entry is copied first: deleting the holder takes it off m_lHolder, which makes *it
        // invalid.
        sHolderEntry e = *it;
        // The opener's variable is cleared only if it still points to this holder, and that check
        // is made before the delete.
        bool bOwned = e.pOwnerVar && e.pfnGetOwner(e.pOwnerVar) == pHolder;
        pHolder->DestroySheet();
        delete pHolder;  // leaves the holder list
        if (bOwned) e.pfnClearOwner(e.pOwnerVar);
        // Returns at once, so at most one closed sheet goes per message, and the loop never goes
        // on with an invalid iterator.
        return true;
    }
    for (cWnd* pWnd : m_lWnd)
        if (pWnd->m_hWnd && IsDialogMessageA(pWnd->m_hWnd, pMsg)) return true;
    // A sheet gets the message through PSM_ISDIALOGMESSAGE only after no registered window took
    // it.
    for (const sHolderEntry& e : m_lHolder)
        if (e.pHolder->m_hSheet && SendMessageA(e.pHolder->m_hSheet, PSM_ISDIALOGMESSAGE, 0, (LPARAM)pMsg))
            return true;
    return false;
}

void cWndManager::ShowAll(BOOL bShow)
{
    int nCmd = bShow ? SW_SHOW : SW_HIDE;
    for (cWnd* pWnd : m_lWnd) ShowWindow(pWnd->m_hWnd, nCmd);
    for (const sHolderEntry& e : m_lHolder)
        if (e.pHolder->m_hSheet) ShowWindow(e.pHolder->m_hSheet, nCmd);
}

void cWndManager::EnableAll(BOOL bEnable)
{
    // Each window changes its WS_DISABLED style bit, which also recomputes its frame; a window
    // without a handle is left as it is.
    for (cWnd* pWnd : m_lWnd) pWnd->Enable(bEnable);
    for (const sHolderEntry& e : m_lHolder) {
        if (!e.pHolder->m_hSheet) continue;
        if (bEnable) e.pHolder->RemoveSheetStyle(WS_DISABLED);
        else e.pHolder->AddSheetStyle(WS_DISABLED);
    }
}
