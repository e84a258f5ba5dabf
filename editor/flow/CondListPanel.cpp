/*
 * Carries out the condition list panel's work for each host: binding, key and menu set-up, and
 * turning the host's WM_COMMAND into inserts, edits, deletes and clipboard operations. NewCond and
 * EditCurrent both point an edit context at a row of the working vector and run the kind chooser
 * through Edit; NewCond takes the row away again when the chooser ends with 0. OnHostCommand tries
 * the host's own ids first, then the distance paste refusal, then the list's accelerator and menu
 * commands, refilling the rows after those.
 */
#include "editor/flow/CondListPanel.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/log/MessageBox.h"
#include "editor/flow/CondKindWnd.h"
#include "editor/flow/CondText.h"
#include "resources/editor/ConditionIds.h"
#include <new>

// Fields follow sCondHostIds: list 1044, then new 1041, edit 1042, delete 1043, then the first
// list's insert key and menu item.
const sCondHostIds COND_PAGE_IDS = {1044, 1041, 1042, 1043, ID_LIST1_INSERT, ID_LISTMENU1_INSERT};

bool CondClipHoldsDistance(const std::vector<cCond>& vClip)
{
    // Scans the whole buffer; an empty buffer gives false.
    for (const cCond& c : vClip)
        if (c.m_cKind == COND_DISTANCE) return true;
    return false;
}

void cCondListPanel::MakeBinder(Binder& bind, WORD nId, std::vector<cCond>* pvSource, std::vector<cCond>* pvWork)
{
    // One call for every host gives each list CondToText rows and the COND_LIST_MAX cap.
    bind.Set(nId, pvSource, pvWork, nullptr, 1, CondToText, 0, 0, COND_LIST_MAX, 0, 1, 0);
}

void cCondListPanel::SetHostKeys(WORD nTable, WORD nCut, WORD nCopy, WORD nPaste, WORD nDelete, WORD nMenu,
                                 WORD nMenuCut, WORD nMenuCopy, WORD nMenuPaste, WORD nMenuDelete)
{
    // Insert is left out (the zeros), so the insert key reaches OnHostCommand as a command of the
    // host and becomes NewCond with the chooser.
    SetAccel(nTable, nCut, nCopy, nPaste, 0, 0, 0, nDelete);
    SetPopupMenu(nMenu, nMenuCut, nMenuCopy, nMenuPaste, 0, 0, 0, nMenuDelete);
    SelectItem(0, 1);
}

void cCondListPanel::SetPageKeys()
{
    SetHostKeys(IDR_LISTACCEL_1_1, ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, ID_LIST1_DELETE, IDR_LISTMENU_1_1,
                ID_LISTMENU1_CUT, ID_LISTMENU1_COPY, ID_LISTMENU1_PASTE, ID_LISTMENU1_DELETE);
}

INT_PTR cCondListPanel::Edit(cCondKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                             int nShowMode, int bCenter, cCtrl* pAnchor)
{
    // An explicit anchor wins; without one, bCenter centres over this list; with neither, the
    // chooser gets no anchor.
    cCtrl* pOver = pAnchor ? pAnchor : bCenter ? this : nullptr;
    // The lambda makes the chooser with nothrow new, so a failed allocation yields null instead of
    // throwing; it captures by reference and is only valid while EditByWindow runs.
    return EditByWindow(pSlot, pManager, nShowMode, [&]() {
        return new (std::nothrow) cCondKindWnd(nTemplate, m_pOwner, WNDKIND_DIALOG, ctx, pManager, pOver, bCenter);
    });
}

bool cCondListPanel::NewCond(cCondKindWnd*& pSlot, cWndManager* pManager, int nListKind)
{
    // When Insert fails nothing was added, so there is nothing to undo.
    if (!Insert()) return false;
    int nIndex = GetCurDataIndex();
    if (nIndex == -1) return false;
    // bNew 1 tells the kind dialog the record was just made, so it fills in defaults (cDistCondDlg
    // calls SetNewCondDefaults on it).
    cEditContext ctx(&VecAt(*m_pvWork, nIndex), 1, nListKind);
    if (!Edit(pSlot, IDD_COND_KIND, ctx, pManager, 0, 1, nullptr)) {
        // Only the row just made goes, whatever else is selected.
        Delete(-1, 1);
        return false;
    }
    // The selection moves past the new row, so a following insert lands after it rather than
    // before.
    SelectNext(1);
    return true;
}

INT_PTR cCondListPanel::EditCurrent(cCondKindWnd*& pSlot, cWndManager* pManager, int nListKind)
{
    int nIndex = GetCurDataIndex();
    // -1 means no condition row is current; nothing is edited and 0 comes back as a cancel would.
    if (nIndex == -1) return 0;
    cEditContext ctx(&VecAt(*m_pvWork, nIndex), 0, nListKind);
    return Edit(pSlot, IDD_COND_KIND, ctx, pManager, 0, 1, nullptr);
}

bool cCondListPanel::IsPasteCommand(WPARAM wParam) const
{
    WORD nId = LOWORD(wParam);
    // A zero id never matches, so a table or menu stored with 0 for paste cannot make a zero-id
    // command count as paste.
    return nId && (nId == m_anAccel[LISTOP_PASTE] || nId == m_anMenu[LISTOP_PASTE]);
}

bool cCondListPanel::OnHostCommand(WPARAM wParam, const sCondHostIds& ids, cCondKindWnd*& pSlot,
                                   cWndManager* pManager, int nListKind, int bRefuseDistance)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    if (nId == ids.nList) {
        // Any other notification from the list is left to the host, which gets false.
        if (nCode == LBN_DBLCLK) EditCurrent(pSlot, pManager, nListKind);
        else if (nCode == LBN_SELCHANGE) SyncSel();
        else return false;
        return true;
    }
    // The key and menu ids are compared only when non-zero, so a host with 0 there does not turn
    // every zero-id command into an insert.
    if (nId == ids.nNew || (nId && (nId == ids.nInsertKey || nId == ids.nInsertMenu))) {
        // The result is ignored: a refused or cancelled insert still counts as the list's command.
        NewCond(pSlot, pManager, nListKind);
        return true;
    }
    if (nId == ids.nEdit) {
        EditCurrent(pSlot, pManager, nListKind);
        return true;
    }
    if (nId == ids.nDelete) {
        Delete(-1, 0);
        return true;
    }
    // Checked before OnAccel so the paste never reaches the list; the whole paste is refused even
    // when the buffer also holds other conditions.
    if (bRefuseDistance && IsPasteCommand(wParam) && CondClipHoldsDistance(m_vClip)) {
        ErrorBoxF("「距離条件」の貼り付けはできません！");
        return true;
    }
    // Cut, copy, paste and delete from the keys set in SetHostKeys change the vector, so the row
    // texts are filled again.
    if (OnAccel(wParam) || OnMenuCmd(wParam)) {
        FillLines();
        return true;
    }
    return false;
}

bool cCondListPanel::OnHostContextMenu(POINT pt)
{
    // False when there is no owner or the point is not over a row, leaving the host to try its
    // other lists, as cFlowDataPage's WM_CONTEXTMENU does.
    if (!m_pOwner || !OnContextMenu(pt)) return false;
    m_pOwner->TrackPopup(m_hPopup);
    return true;
}
