// The second list of a database page: the parts of the current record (an effect's frames, a
// sword type's positions). It has no vector of its own: it shows and edits the parts of the
// page's current record, and its changes reach the working list only through the record list's
// store of the current record (nothing is stored while no record row is selected). One part is
// edited at a time in a small modal window, opened centred over the list, which edits the part
// in place and writes it only on OK.
#pragma once
#include "common/ctrl/CtrlList.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/util/Container.h"
#include "common/wnd/GenericDlg.h"
#include "editor/app/StageEditWnd.h"
#include "editor/database/DatabaseWnd.h"
#include <new>

// The controls of a part list and the template of its part window.
struct sPartListIds {
    WORD nList;
    WORD nInsert;  // "挿入": a default part before the current row, edited at once
    WORD nEdit;    // "編集": the part of the current row
    WORD nDelete;  // "削除": the selected parts, down to one
    WORD nDialog;
};

// The part list attached to its list box, with its own keys and popup menu (insert and delete
// instead of the record list's add and clear), its first row selected.
template <class L>
void AddPartList(cDlgWnd* pPage, cCtrlElem<L>& list)
{
    pPage->AddCtrl(list);
    list.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    list.m_Ctrl.ResetSel(0, 0);
}

// Runs the part window W on the part list's current row; with bInsert a default part is put
// before the current row first, taken back when the window is cancelled. True when the record
// list is to store the current record.
template <class W, class E>
bool EditPartByWindow(cCtrlList<E>& parts, W*& pSlot, cDlgWnd* pPage, WORD nDialog, bool bInsert)
{
    auto fnMake = [&]() {
        return new (std::nothrow) W(nDialog, pPage, WNDKIND_DIALOG, pPage->m_pWndManager, &parts, 1);
    };
    if (bInsert) return parts.InsertByWindow(pSlot, pPage->m_pWndManager, 0, fnMake);
    return parts.EditByWindow(pSlot, pPage->m_pWndManager, 0, fnMake) != 0;
}

// A command of the part list or of its three buttons: false when it was none of them.
template <class W, class E, class R>
bool RunPartListCommand(WPARAM wParam, const sPartListIds& ids, cCtrlList<E>& parts, cCtrlList<R>& records,
                        W*& pSlot, cDlgWnd* pPage)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    bool bStore = false;
    if (nId == ids.nList) {
        if (nCode == LBN_SELCHANGE) parts.SyncSel();
        else if (nCode == LBN_DBLCLK) bStore = EditPartByWindow(parts, pSlot, pPage, ids.nDialog, false);
    } else if (nId == ids.nInsert) {
        bStore = EditPartByWindow(parts, pSlot, pPage, ids.nDialog, true);
    } else if (nId == ids.nEdit) {
        bStore = EditPartByWindow(parts, pSlot, pPage, ids.nDialog, false);
    } else if (nId == ids.nDelete) {
        bStore = parts.Delete(-1, 0);
    } else {
        return false;
    }
    if (bStore) records.StoreCurrent();
    return true;
}

// The part list's keys and popup menu items (those the record list did not take).
template <class E, class R>
void RunPartListKeys(WPARAM wParam, cCtrlList<E>& parts, cCtrlList<R>& records)
{
    if (parts.OnAccel(wParam) || parts.OnMenuCmd(wParam)) records.StoreCurrent();
}

// The part that a part window edits: the one at the part list's current row of the page of the
// open database window that fnPart names (it gets the page). Null when no such page is open.
template <class P, class F>
auto CurrentPagePart(P* cDatabaseWnd::*pmPage, F fnPart) -> decltype(fnPart(*(P*)nullptr))
{
    cDatabaseWnd* pDb = g_lpStageEditWnd ? static_cast<cDatabaseWnd*>(g_lpStageEditWnd->m_pDatabaseWnd) : nullptr;
    P* pPage = pDb ? pDb->*pmPage : nullptr;
    return pPage ? fnPart(*pPage) : nullptr;
}

// The base of the part windows: OK writes the bound controls into the part and ends with 1,
// "ｷｬﾝｾﾙ" and the close box end with 0; after every change of a bound control the window's
// hook runs.
class cDbPartWnd : public cGenericDlg {
public:
    cDbPartWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner, int bCenter)
        : cGenericDlg(wTemplate, pParent, nKind, pManager, pOwner, bCenter)
    {
        SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cGenericDlg::OnCommand(wParam, lParam);
        if (m_hWnd && m_bReady && FindCtrlByCommand(wParam)) OnCtrlChanged();
    }
    // Where a window reacts to a changed control.
    virtual void OnCtrlChanged() {}

protected:
    // The end of a window's set-up, once its controls are added: the part shown.
    void ShowPart()
    {
        DataToCtrls();
        OnCtrlChanged();
        m_bReady = 1;
    }
};
