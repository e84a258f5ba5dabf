/*
 * Runs the shared part of a record list control on a Win32 list box. It subclasses the list box so
 * that a window property leads back to the control, fills the rows from records that derived
 * classes format, and keeps the selection record m_Sel and the list box in step in both
 * directions. SyncSel reads the user's choice out of the list box, while FillLines, SelectItem,
 * ResetSel and Redraw push m_Sel back into it, and SyncCurrent carries the chosen row's record to
 * the current record object. Keys, accelerators and popup menu commands are matched against two id
 * tables kept in operation order, then dispatched through RunOp to the seven pure virtual
 * operations.
 */
#include "common/ctrl/CtrlListBase.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/log/MessageBox.h"
#include "common/wnd/DlgWnd.h"
#include <algorithm>

const char* const CTRL_LIST_CLASS = "CTRL_LIST_CLASS";

cCtrlListBase::cCtrlListBase()
    : m_bMulti(0), m_bNumber(0), m_nMin(0), m_nMax(0), m_nFirst(0), m_bExtraRow(0), m_bAllowNoSel(0),
      m_hPopup(nullptr), m_nOpCode(LISTCODE_COPY), m_hMenu(nullptr)
{
    m_nKind = CTRL_LIST;
    const WORD aAccel[LISTOP_COUNT] = {ID_LIST1_CUT,    ID_LIST1_COPY,  ID_LIST1_PASTE, ID_LIST1_ADD,
                                       ID_LIST1_INSERT, ID_LIST1_CLEAR, ID_LIST1_DELETE};
    // Position 3 is Add; its 0 means no popup command reaches Add, because OnMenuCmd returns
    // before the lookup for id 0, while the key id ID_LIST1_ADD still runs it.
    const WORD aMenu[LISTOP_COUNT] = {ID_LISTMENU1_CUT,    ID_LISTMENU1_COPY,  ID_LISTMENU1_PASTE, 0,
                                      ID_LISTMENU1_INSERT, ID_LISTMENU1_CLEAR, ID_LISTMENU1_DELETE};
    SetCmdIds(aAccel);
    SetCmdIds2(aMenu);
}

// The base copy runs first, then every field is taken through operator=, which also clears the
// procedure and menu handles so the copy owns neither.
cCtrlListBase::cCtrlListBase(const cCtrlListBase& src) : cCtrl(src) { *this = src; }

cCtrlListBase& cCtrlListBase::operator=(const cCtrlListBase& src)
{
    if (this == &src) return *this;
    cCtrl::operator=(src);
    m_nKind = src.m_nKind;
    m_pOwner = src.m_pOwner;
    m_hOwner = src.m_hOwner;
    m_Sel = src.m_Sel;
    m_bMulti = src.m_bMulti;
    m_bNumber = src.m_bNumber;
    m_nMin = src.m_nMin;
    m_nMax = src.m_nMax;
    m_nFirst = src.m_nFirst;
    m_bExtraRow = src.m_bExtraRow;
    m_bAllowNoSel = src.m_bAllowNoSel;
    std::copy(src.m_anAccel, src.m_anAccel + LISTOP_COUNT, m_anAccel);
    std::copy(src.m_anMenu, src.m_anMenu + LISTOP_COUNT, m_anMenu);
    m_nOpCode = src.m_nOpCode;
    // The subclassing and the loaded menu stay with the control that made them.
    m_lpfnPrevProc = nullptr;
    m_hPopup = nullptr;
    m_hMenu = nullptr;
    return *this;
}

// The old procedure is put back only while the window exists and its property still names this
// control; once Subclass has handed the list box to another control, the property names that one
// and this destructor leaves the subclassing alone.
cCtrlListBase::~cCtrlListBase()
{
    if (m_hWnd && m_lpfnPrevProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, CTRL_LIST_CLASS) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_lpfnPrevProc);
        RemovePropA(m_hWnd, CTRL_LIST_CLASS);
    }
    m_lpfnPrevProc = nullptr;
    ReleaseMenu();
}

void cCtrlListBase::ReleaseMenu()
{
    // m_hPopup is a submenu inside m_hMenu, so it is only cleared; destroying the outer menu
    // covers it.
    if (m_hMenu) DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    m_hPopup = nullptr;
}

LRESULT CALLBACK cCtrlListBase::ListProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // A window whose property is gone, or whose control has given up its previous procedure, falls
    // back to DefWindowProcA.
    cCtrlListBase* pList = (cCtrlListBase*)GetPropA(hWnd, CTRL_LIST_CLASS);
    if (!pList || !pList->m_lpfnPrevProc) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    WNDPROC lpfnPrev = pList->m_lpfnPrevProc;
    if (uMsg == WM_DESTROY) {
        // The old procedure and the property are removed before the destroy message is passed on,
        // so no later message of this window reaches the control.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnPrev);
        RemovePropA(hWnd, CTRL_LIST_CLASS);
        pList->m_lpfnPrevProc = nullptr;  // a list box made anew is subclassed anew
        return CallWindowProcA(lpfnPrev, hWnd, uMsg, wParam, lParam);
    }
    // A list box registered for dropped files hands them to its owner, which knows what the
    // rows are.
    if (uMsg == WM_DROPFILES && pList->m_hOwner) return SendMessageA(pList->m_hOwner, uMsg, wParam, lParam);
    // Every other message goes to the previous procedure first, so the list box's own handling
    // always runs.
    LRESULT r = CallWindowProcA(lpfnPrev, hWnd, uMsg, wParam, lParam);
    // Taken after the list box scrolled, so that a refill shows the rows the user scrolled to.
    if (uMsg == WM_VSCROLL || uMsg == WM_MOUSEWHEEL) pList->m_Sel.nTop = (int)SendMessageA(hWnd, LB_GETTOPINDEX, 0, 0);
    return r;
}

void cCtrlListBase::Subclass()
{
    if (!m_hWnd) return;
    // A second call by the same control changes nothing; a call by a different control takes over
    // the list box.
    if ((WNDPROC)GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == ListProc) {
        // Already subclassed: by this control, or by one whose place this one takes.
        cCtrlListBase* pOld = (cCtrlListBase*)GetPropA(m_hWnd, CTRL_LIST_CLASS);
        if (pOld && pOld != this) {
            // The new control takes the previous procedure and the old one loses it, so the old
            // control's destructor skips restoring, and ListProc now serves the new control.
            m_lpfnPrevProc = pOld->m_lpfnPrevProc;
            pOld->m_lpfnPrevProc = nullptr;
            SetPropA(m_hWnd, CTRL_LIST_CLASS, this);
        }
        return;
    }
    SetPropA(m_hWnd, CTRL_LIST_CLASS, this);
    // The procedure returned here is what ListProc forwards messages to, and what WM_DESTROY or
    // the destructor puts back.
    m_lpfnPrevProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)ListProc);
}

void cCtrlListBase::BindShape(int bMulti, int bNumber, int nMin, int nMax, int nFirst, int bExtraRow,
                              int bAllowNoSel)
{
    m_bMulti = bMulti;
    m_bNumber = bNumber;
    m_nMin = nMin;
    m_nMax = nMax;
    m_nFirst = nFirst;
    m_bExtraRow = bExtraRow;
    // A list that may be empty and has no extra row to stand on may show no selection.
    m_bAllowNoSel = (nMin <= 0 && !bExtraRow) ? 1 : bAllowNoSel;
    m_Sel.nCur = -1;
    m_Sel.nPrevCur = -1;
    m_Sel.nAnchor = -1;
    m_Sel.nTop = 0;
}

void cCtrlListBase::Refuse() { MessageBeep(MB_OK); }

int cCtrlListBase::GetCount() { return m_hWnd ? (int)SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0) : 0; }

int cCtrlListBase::GetCaretIndex() { return (int)SendMessageA(m_hWnd, LB_GETCARETINDEX, 0, 0); }

int cCtrlListBase::GetAnchorIndex() { return (int)SendMessageA(m_hWnd, LB_GETANCHORINDEX, 0, 0); }

int cCtrlListBase::GetCurSel()
{
    // An empty or missing list box has no current row.
    if (GetCount() <= 0) return -1;
    if (!m_bMulti) return (int)SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
    int nCaret = GetCaretIndex();
    // In a multi-select list the caret counts only if m_Sel marks it selected, so m_Sel must
    // already match the list box; a caret on row 3 that is not flagged gives -1.
    return m_Sel.IsSelected(nCaret) ? nCaret : -1;
}

bool cCtrlListBase::IsExtraRow(int nRow) const { return ListIsExtraRow(nRow, DataSize(), Shape()); }

int cCtrlListBase::GetCurDataIndex()
{
    int nRow = GetCurSel();
    if (nRow == -1 || IsExtraRow(nRow)) return -1;
    // Rows start at record m_nFirst: with m_nFirst 2, row 0 is record 2.
    return nRow + m_nFirst;
}

void cCtrlListBase::ApplySel()
{
    if (!m_bMulti) {
        SendMessageA(m_hWnd, LB_SETCURSEL, (WPARAM)m_Sel.nCur, 0);
        return;
    }
    int nRows = GetCount();
    // Each row's state is set one at a time from m_Sel; caret and anchor follow so that later
    // shift-clicks extend from the stored anchor.
    for (int i = 0; i < nRows; i++) SendMessageA(m_hWnd, LB_SETSEL, m_Sel.IsSelected(i) ? TRUE : FALSE, i);
    SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)m_Sel.nCur, FALSE);
    SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)m_Sel.nAnchor, 0);
}

void cCtrlListBase::FillLines()
{
    if (!m_hWnd) return;
    int nSize = DataSize();
    int nDigits = m_bNumber ? ListNumberDigits(nSize, m_nFirst) : 0;
    // Emptying the list box drops its selection, which is why ApplySel runs at the end.
    SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0);
    std::string strText, strLine;
    // Records from m_nFirst up to DataSize() - 1 become rows numbered from 0: with m_nFirst 1 and
    // size 4, records 1 to 3 show as rows 0 to 2.
    for (int i = m_nFirst; i < nSize; i++) {
        // Cleared so that each row starts from empty text whatever FormatRow does with what is
        // already in it.
        strText.clear();
        FormatRow(strText, i);
        ListRowText(strLine, m_bNumber, i - m_nFirst, nDigits, strText);
        // Inserted at the end rather than added: a sorting list box must not reorder the rows.
        SendMessageA(m_hWnd, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)strLine.c_str());
    }
    if (m_bExtraRow) SendMessageA(m_hWnd, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)LIST_SEPARATOR);
    // The saved top row is restored before the selection is applied.
    SendMessageA(m_hWnd, LB_SETTOPINDEX, (WPARAM)m_Sel.nTop, 0);
    ApplySel();
}

void cCtrlListBase::SelectItem(int nRow, int bCopy)
{
    // m_Sel is updated first, from a row count that ListRowCount derives from the record count and
    // the shape; the list box then follows m_Sel.
    ListSelectRow(m_Sel, nRow, ListRowCount(DataSize(), Shape()), m_bMulti, m_bAllowNoSel);
    if (bCopy) SyncCurrent();
    if (!m_hWnd) return;
    if (m_bMulti) {
        // A row of -1 would select every row.
        if (m_Sel.nCur >= 0) SendMessageA(m_hWnd, LB_SETSEL, TRUE, m_Sel.nCur);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)m_Sel.nCur, FALSE);
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)m_Sel.nAnchor, 0);
    } else {
        SendMessageA(m_hWnd, LB_SETCURSEL, (WPARAM)m_Sel.nCur, 0);
    }
}

void cCtrlListBase::SelectNext(int bCopy)
{
    int nNext = m_Sel.nCur + 1;
    if (m_bMulti) {
        // In a multi-select list only the next row remains selected: m_Sel keeps just nNext, and
        // LB_SETSEL with -1 deselects every row of the list box. Example: nCur 2 leaves row 3
        // alone selected.
        m_Sel.SelectOnly(nNext);
        if (m_hWnd) SendMessageA(m_hWnd, LB_SETSEL, FALSE, -1);
    }
    SelectItem(nNext, bCopy);
}

void cCtrlListBase::ResetSel(int nRow, int bCopy)
{
    if (m_bMulti) {
        // Caret, anchor and all flags are cleared in both m_Sel and the list box, so SelectItem
        // starts from no selection.
        m_Sel.nCur = -1;
        m_Sel.nAnchor = -1;
        m_Sel.ClearFlags();
        if (m_hWnd) {
            SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)-1, FALSE);
            SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)-1, 0);
            SendMessageA(m_hWnd, LB_SETSEL, FALSE, -1);
        }
    }
    SelectItem(nRow, bCopy);
}

bool cCtrlListBase::SyncSel()
{
    // Everything is read back from the list box: the top row, each row's selected state, then the
    // caret and anchor.
    m_Sel.nTop = (int)SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0);
    int nRows = GetCount();
    if (m_bMulti) {
        m_Sel.SizeFlags(nRows);
        for (int i = 0; i < nRows; i++) m_Sel.vFlags[(size_t)i] = SendMessageA(m_hWnd, LB_GETSEL, i, 0) > 0;
        m_Sel.nCur = GetCaretIndex();
        m_Sel.nAnchor = GetAnchorIndex();
        // When the user has deselected the caret row, the first selected row becomes current, and
        // the caret and anchor move to it so the list box agrees.
        if (HasCurrent() && !m_Sel.IsSelected(m_Sel.nCur)) {
            m_Sel.nCur = m_Sel.FirstSelected();
            if (m_Sel.nCur >= 0) {
                m_Sel.nAnchor = m_Sel.nCur;
                SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)m_Sel.nCur, FALSE);
                SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)m_Sel.nCur, 0);
            }
        }
    } else {
        m_Sel.nCur = GetCurSel();
    }
    // A caret past the last row, as in an empty list box, counts as no row.
    if (m_Sel.nCur >= nRows) m_Sel.nCur = -1;
    // A list that must keep a selection takes it back now rather than at the next redraw: the
    // page shows, and later stores, the record of the row that stays selected, never a blank
    // record in its place.
    ListRedrawSel(m_Sel, nRows, m_bMulti, m_bAllowNoSel);
    // With no record row current, the current record is reset; both paths refill the rows, which
    // also reapplies m_Sel.
    if (m_Sel.nCur == -1 || IsExtraRow(m_Sel.nCur)) {
        ResetCurrent();
        FillLines();
        return false;
    }
    SyncCurrent();
    FillLines();
    return true;
}

bool cCtrlListBase::OnContextMenu(POINT pt)
{
    if (!m_hWnd || !ContainsPoint(pt)) return false;
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    int nItemHeight = (int)SendMessageA(m_hWnd, LB_GETITEMHEIGHT, 0, 0);
    // A failed or zero item height falls back to 12 pixels so the row lookup still works.
    if (nItemHeight <= 0) nItemHeight = 12;
    int nTop = (int)SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0);
    int nRows = GetCount();
    int nRow = ListRowAtPoint(pt.y, rc.top, nItemHeight, nTop, nRows);
    if (nRow < 0) return false;
    // The clicked row is put into m_Sel first; the list box is then set from m_Sel, with caret and
    // anchor on the clicked row.
    ListContextSel(m_Sel, nRow, nRows, m_bMulti);
    if (m_bMulti) {
        for (int i = 0; i < nRows; i++) SendMessageA(m_hWnd, LB_SETSEL, m_Sel.IsSelected(i) ? TRUE : FALSE, i);
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)nRow, 0);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)nRow, FALSE);
    } else {
        SendMessageA(m_hWnd, LB_SETCURSEL, (WPARAM)nRow, 0);
    }
    SetFocus(m_hWnd);
    SyncCurrent();
    // The owner is told just as if the user had changed the selection, with the control id and
    // window handle.
    SendMessageA(m_hOwner, WM_COMMAND, MAKEWPARAM(m_nId, LBN_SELCHANGE), (LPARAM)m_hWnd);
    return true;
}

void cCtrlListBase::Redraw()
{
    if (!m_hWnd) return;
    int nRows = GetCount();
    // Kept so the current record is reloaded only when ListRedrawSel moved the current row.
    int nCurBefore = m_Sel.nCur;
    ListRedrawSel(m_Sel, nRows, m_bMulti, m_bAllowNoSel);
    // A row that the repair made current brings its record along: the page shows and stores
    // the current record, which must not stay blank (or another row's) for a record row.
    if (m_Sel.nCur != nCurBefore) SyncCurrent();
    if (m_bMulti) {
        for (int i = 0; i < nRows; i++) SendMessageA(m_hWnd, LB_SETSEL, m_Sel.IsSelected(i) ? TRUE : FALSE, i);
        SendMessageA(m_hWnd, LB_SETANCHORINDEX, (WPARAM)m_Sel.nAnchor, 0);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, (WPARAM)m_Sel.nCur, FALSE);
        SendMessageA(m_hWnd, LB_SETTOPINDEX, (WPARAM)m_Sel.nTop, 0);
        // The flags just pushed become the saved selection.
        m_Sel.vSaved = m_Sel.vFlags;
    } else {
        SendMessageA(m_hWnd, LB_SETCURSEL, (WPARAM)m_Sel.nCur, 0);
        SendMessageA(m_hWnd, LB_SETTOPINDEX, (WPARAM)m_Sel.nTop, 0);
    }
    // Recorded so later comparisons start from the row now shown.
    m_Sel.nPrevCur = m_Sel.nCur;
    // The owner switched redrawing off around its command; the rows are painted again now.
    SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void cCtrlListBase::Commit()
{
    // A list box with several selectable rows has no single current selection to set.
    if (m_hWnd && !m_bMulti) SendMessageA(m_hWnd, LB_SETCURSEL, (WPARAM)m_Sel.nCur, 0);
}

void cCtrlListBase::OnKeyDown(WPARAM wKey, LPARAM lParam, int bCtrlHeld)
{
    WORD aIds[LISTOP_COUNT];
    // One key may match several operations; each matching id is sent to the owner as its own
    // command.
    int n = MatchListKeys(m_anAccel, wKey, bCtrlHeld, aIds);
    for (int i = 0; i < n; i++) SendMessageA(m_hOwner, WM_COMMAND, aIds[i], 0);
}

void cCtrlListBase::SetCmdIds(const WORD aIds[LISTOP_COUNT]) { std::copy(aIds, aIds + LISTOP_COUNT, m_anAccel); }

void cCtrlListBase::SetCmdIds2(const WORD aIds[LISTOP_COUNT]) { std::copy(aIds, aIds + LISTOP_COUNT, m_anMenu); }

void cCtrlListBase::SetCmdIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear, WORD nDelete)
{
    const WORD aIds[LISTOP_COUNT] = {nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete};
    SetCmdIds(aIds);
}

void cCtrlListBase::SetCmdIds2(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                               WORD nDelete)
{
    const WORD aIds[LISTOP_COUNT] = {nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete};
    SetCmdIds2(aIds);
}

void cCtrlListBase::SetAccel(WORD nTable, WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                             WORD nDelete)
{
    if (m_pOwner) m_pOwner->AddAccelerator(m_hWnd, nTable);
    SetCmdIds(nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete);
}

void cCtrlListBase::SetPopupMenu(WORD nMenu, WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert,
                                 WORD nClear, WORD nDelete)
{
    ReleaseMenu();
    // The menu resource comes from the owner's instance, or from the executable module when the
    // owner has none.
    HINSTANCE hInst = m_pOwner && m_pOwner->m_hInst ? m_pOwner->m_hInst : GetModuleHandleA(nullptr);
    m_hMenu = LoadMenuA(hInst, MAKEINTRESOURCEA(nMenu));
    // A menu that fails to load leaves both handles null, though the command ids are still stored.
    m_hPopup = m_hMenu ? GetSubMenu(m_hMenu, 0) : nullptr;
    SetCmdIds2(nCut, nCopy, nPaste, nAdd, nInsert, nClear, nDelete);
}

bool cCtrlListBase::SetAccelSet(WORD nTable, int nMode, int nSet)
{
    WORD a[LISTOP_COUNT];
    // The ids come from a predefined table; when none exists the failure is reported and neither
    // the accelerator nor the ids change.
    if (!GetListAccelIds(nMode, nSet, a)) {
        ErrorBoxLogF("アクセラレータのIDが用意されていません！");
        return false;
    }
    SetAccel(nTable, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    return true;
}

bool cCtrlListBase::SetMenuSet(WORD nMenu, int nMode, int nSet)
{
    WORD a[LISTOP_COUNT];
    if (!GetListMenuIds(nMode, nSet, a)) {
        ErrorBoxLogF("ポップアップメニューのIDが用意されていません！");
        return false;
    }
    SetPopupMenu(nMenu, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    return true;
}

bool cCtrlListBase::SetIdSets(WORD nTable, WORD nMenu, int nMode, int nSet)
{
    // Both sets are tried even if the first fails, so a missing accelerator set still leaves the
    // menu set in place; true only when both succeed.
    bool bAccel = SetAccelSet(nTable, nMode, nSet);
    bool bMenu = SetMenuSet(nMenu, nMode, nSet);
    return bAccel && bMenu;
}

bool cCtrlListBase::RunOp(int nOp)
{
    // Operation numbers match the positions in both id tables; Delete(-1, 0) acts on the whole
    // selection, and any other number does nothing.
    switch (nOp) {
    case LISTOP_CUT:
        return Cut();
    case LISTOP_COPY:
        return Copy();
    case LISTOP_PASTE:
        return Paste();
    case LISTOP_ADD:
        return Add();
    case LISTOP_INSERT:
        return Insert();
    case LISTOP_CLEAR:
        return Clear();
    case LISTOP_DELETE:
        return Delete(-1, 0);
    }
    return false;
}

bool cCtrlListBase::OnAccel(WPARAM wParam)
{
    WORD nId = LOWORD(wParam);
    // Id 0 marks an operation with no command and never matches; requiring focus means that, of
    // several lists sharing ids on one page, only the focused one acts.
    if (!nId || !m_hWnd || GetFocus() != m_hWnd) return false;
    for (int i = 0; i < LISTOP_COUNT; i++)
        if (m_anAccel[i] == nId) return RunOp(i);
    return false;
}

bool cCtrlListBase::OnMenuCmd(WPARAM wParam)
{
    WORD nId = LOWORD(wParam);
    if (!nId || !m_hWnd || GetFocus() != m_hWnd) return false;
    for (int i = 0; i < LISTOP_COUNT; i++)
        if (m_anMenu[i] == nId) return RunOp(i);
    return false;
}
