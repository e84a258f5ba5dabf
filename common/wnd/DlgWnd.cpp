/*
 * Runs dialog-template windows, modal or modeless, and routes their messages to the bound
 * controls. DoModal, DoModalPopup and Create start a run, after first hiding or disabling the
 * manager's other windows as the run flags ask. WM_INITDIALOG reaches OnInit, which registers
 * modeless windows, subclasses the window with PassThroughProc, places the built-in scroll bars
 * and attaches the keyboard hook. BaseWndProc then hands notifications, keys, scrolls and commands
 * to the controls in m_vpCtrl. End, Destroy and WM_DESTROY undo the run, and since End and OnInit
 * both empty the list, controls are added after OnInit.
 */
#include "common/wnd/DlgWnd.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/wnd/WndManager.h"
#include <cstring>
#include <vector>

const char* const DLG_CLASS = "DLG_CLASS";
// Zero until SetScrollBarIds is called.
WORD g_nHScrollBarId = 0;
WORD g_nVScrollBarId = 0;

void SetScrollBarIds(WORD nHorz, WORD nVert)
{
    g_nHScrollBarId = nHorz;
    g_nVScrollBarId = nVert;
}

namespace {
// The keys a dialog turns into scrolling of its own bars.
struct sScrollKey {
    WPARAM wKey;
    UINT uMsg;
    WORD wCode;
};
// Page Up and Page Down page vertically, Home and End page horizontally, and the arrows move by
// lines.
const sScrollKey s_ScrollKeys[] = {
    {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},     {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
    {VK_HOME, WM_HSCROLL, SB_PAGELEFT},    {VK_END, WM_HSCROLL, SB_PAGERIGHT},
    {VK_LEFT, WM_HSCROLL, SB_LINELEFT},    {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
    {VK_UP, WM_VSCROLL, SB_LINEUP},        {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
};

HINSTANCE MainInstance()
{
    // The main window's instance when there is one, otherwise the executable's module handle.
    HINSTANCE hInst = g_hMainWnd ? (HINSTANCE)GetWindowLongPtrA(g_hMainWnd, GWLP_HINSTANCE) : nullptr;
    return hInst ? hInst : GetModuleHandleA(nullptr);
}
}

void cDlgWnd::InitDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
{
    // Every constructor comes through here, so each one starts from the same cleared state.
    m_nKind = nKind;
    m_bReady = 0;
    m_bModeless = 0;
    m_nRunFlags = 0;
    m_bUpdating = 0;
    m_nResult = 0;
    m_pTabHolder = nullptr;
    SetDialog(wTemplate, pParent, pManager);
}

cDlgWnd::cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
{
    InitDlg(wTemplate, pParent, nKind, pManager);
}

// Differs from the first constructor only in the position handed to cWnd.
cDlgWnd::cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, int x, int y) : cWnd(x, y)
{
    InitDlg(wTemplate, pParent, nKind, pManager);
}

// Anchors the window to a control, with optional centring given to cWnd.
cDlgWnd::cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cWnd(pAnchor, bCenter)
{
    InitDlg(wTemplate, pParent, nKind, pManager);
}

cDlgWnd::cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cWnd* pAnchor, int bCenter)
    : cWnd(pAnchor, bCenter)
{
    InitDlg(wTemplate, pParent, nKind, pManager);
}

cDlgWnd::~cDlgWnd()
{
    // Concrete classes call Destroy first; this only keeps a forgotten window from pointing
    // at a dead object.
    if (m_pWndManager)
        while (m_pWndManager->Unregister(this)) {
        }
    // Puts the original procedure back while the window lives, so later messages no longer reach
    // PassThroughProc looking up this object.
    if (m_hWnd && m_lpfnOrgProc && IsWindow(m_hWnd)) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_lpfnOrgProc);
        RemovePropA(m_hWnd, DLG_CLASS);
    }
}

void cDlgWnd::SetDialog(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
{
    // A null parent gives a dialog without an owner.
    m_hWndParent = pParent ? pParent->m_hWnd : nullptr;
    m_lpParentClass = pParent;
    m_lpfnOrgProc = nullptr;
    m_wTemplate = wTemplate;
    m_pWndManager = pManager;
    m_hInst = MainInstance();
}

INT_PTR cDlgWnd::DoModal(int nFlags) { return RunModal(nFlags, nullptr); }

INT_PTR cDlgWnd::DoModalPopup(int nFlags)
{
    // If the resource cannot be found or locked, or the block is too short for a template, the
    // plain resource run is used instead.
    HRSRC hRes = FindResourceA(m_hInst, MAKEINTRESOURCEA(m_wTemplate), (LPCSTR)RT_DIALOG);
    HGLOBAL hData = hRes ? LoadResource(m_hInst, hRes) : nullptr;
    const BYTE* pData = hData ? (const BYTE*)LockResource(hData) : nullptr;
    const DWORD nSize = hRes ? SizeofResource(m_hInst, hRes) : 0;
    if (!pData || nSize < sizeof(DLGTEMPLATE)) return RunModal(nFlags, nullptr);
    // A copy of the template, DWORD-aligned as the dialog manager wants it.
    std::vector<DWORD> vCopy((nSize + 3) / 4);
    // The copy is rounded up to whole DWORDs: a 10-byte template takes 3 DWORDs, and the last two
    // bytes stay zero.
    memcpy(vCopy.data(), pData, nSize);
    // An extended template starts with its version and 0xFFFF; its style follows the help id
    // and the extended style.
    const bool bEx = ((const WORD*)pData)[1] == 0xFFFF;
    // In a classic template the style is DWORD 0. In an extended one, DWORDs 0 to 2 hold version
    // with signature, help id and extended style, so the style is DWORD 3.
    DWORD* pStyle = bEx ? &vCopy[3] : &vCopy[0];
    *pStyle = (*pStyle & ~(DWORD)(WS_CHILD | WS_DISABLED)) | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return RunModal(nFlags, vCopy.data());
}

INT_PTR cDlgWnd::RunModal(int nFlags, const void* pTemplate)
{
    // A window that is already open makes the run return 0 at once.
    if (m_hWnd) return 0;
    // Clears the control list and the stored result before the new run.
    End(0);
    m_bModeless = 0;
    m_nRunFlags = nFlags;
    // Noted before the run, so UnhookKeyboard is called afterwards only when cHook::Exists was
    // false at the start.
    bool bHooked = cHook::Exists();
    if (m_pWndManager) {
        if (nFlags & RUNFLAG_HIDEALL) m_pWndManager->ShowAll(FALSE);
        if (nFlags & RUNFLAG_DISABLEALL) m_pWndManager->EnableAll(FALSE);
    }
    // Blocks until EndDialog; the value returned is the one End passed.
    INT_PTR nResult =
        pTemplate ? DialogBoxIndirectParamA(m_hInst, (LPCDLGTEMPLATEA)pTemplate, m_hWndParent, m_lpfnDlgProc, 0)
                  : DialogBoxParamA(m_hInst, MAKEINTRESOURCEA(m_wTemplate), m_hWndParent, m_lpfnDlgProc, 0);
    // The dialog window is gone once the modal loop returns.
    m_hWnd = nullptr;
    RestoreOthers();
    if (!bHooked) UnhookKeyboard();
    return nResult;
}

void cDlgWnd::Create(int nFlags, int bShow)
{
    End(0);
    // A window still open after End means no second one is made.
    if (m_hWnd) return;
    m_bModeless = 1;
    m_nRunFlags = nFlags;
    if (m_pWndManager) {
        if (nFlags & RUNFLAG_HIDEALL) m_pWndManager->ShowAll(FALSE);
        if (nFlags & RUNFLAG_DISABLEALL) m_pWndManager->EnableAll(FALSE);
    }
    HWND hWnd = CreateDialogParamA(m_hInst, MAKEINTRESOURCEA(m_wTemplate), m_hWndParent, m_lpfnDlgProc, 0);
    if (!hWnd) {
        // On failure the manager's windows are enabled again before ResourceShortageQuit.
        if (m_pWndManager) m_pWndManager->EnableAll(TRUE);
        ResourceShortageQuit();
        return;
    }
    m_hWnd = hWnd;
    // A zero bShow creates the dialog hidden.
    ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cDlgWnd::End(INT_PTR nResult)
{
    m_nResult = nResult;
    // Control pointers are dropped before the window goes, so no later message reaches the
    // controls through this list.
    m_vpCtrl.clear();
    if (!m_hWnd) return;
    // A modeless window is destroyed; a modal one gets EndDialog, whose value RunModal returns.
    if (m_bModeless) DestroyWindow(m_hWnd);
    else EndDialog(m_hWnd, nResult);
}

void cDlgWnd::Destroy()
{
    // Modal dialogs end only through End; Destroy does nothing for them.
    if (!m_bModeless) return;
    bool bHadWindow = m_hWnd != nullptr;
    if (bHadWindow) End(0);
    bool bListed = false;
    if (m_pWndManager)
        while (m_pWndManager->Unregister(this)) bListed = true;
    // An error box appears when a window was open but the object was not in the manager's list.
    if (bHadWindow && !bListed) ErrorBoxF("ウインドウの破棄に失敗！");
}

void cDlgWnd::CenterOnDesktop()
{
    RECT rcDesk, rc;
    if (!m_hWnd || !GetWindowRect(GetDesktopWindow(), &rcDesk) || !GetWindowRect(m_hWnd, &rc)) return;
    int nW = rc.right - rc.left;
    int nH = rc.bottom - rc.top;
    // Centred against the desktop's right and bottom edges: a 1920 by 1080 desktop and a 400 by
    // 300 window give (760, 390).
    SetWindowPos(m_hWnd, nullptr, (rcDesk.right - nW) / 2, (rcDesk.bottom - nH) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cDlgWnd::RestoreOthers()
{
    if (!m_pWndManager) return;
    // Undoes what the run flags did when the run began.
    if (m_nRunFlags & RUNFLAG_HIDEALL) m_pWndManager->ShowAll(TRUE);
    if (m_nRunFlags & RUNFLAG_DISABLEALL) m_pWndManager->EnableAll(TRUE);
}

LRESULT CALLBACK cDlgWnd::PassThroughProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cDlgWnd* pWnd = (cDlgWnd*)GetPropA(hWnd, DLG_CLASS);
    // A window that no object subclassed goes to the default dialog procedure.
    if (!pWnd || !pWnd->m_lpfnOrgProc) return DefDlgProcA(hWnd, uMsg, wParam, lParam);
    // Kept in a local because WM_NCDESTROY below clears the member before the call.
    WNDPROC lpfnOrg = pWnd->m_lpfnOrgProc;
    if (uMsg == WM_NOTIFY && lParam && pWnd->m_hSheet) pWnd->PostSheetEnd(*reinterpret_cast<const NMHDR*>(lParam));
    if (uMsg == WM_NCDESTROY) {
        // A window made anew for the object is subclassed anew.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnOrg);
        RemovePropA(hWnd, DLG_CLASS);
        pWnd->m_lpfnOrgProc = nullptr;
    }
    return CallWindowProcA(lpfnOrg, hWnd, uMsg, wParam, lParam);
}

void cDlgWnd::BindScrollBar(cScrollBar::Elem& elem, WORD nId, int nBar)
{
    // The bar is bound by its dialog item id alone.
    elem.SetBind(nId, (HWND*)nullptr, nBar, 0, 0, 0, 0, FALSE);
    // Added to m_vpCtrl, so it takes scroll and notify routing like any other control.
    AddCtrl(elem);
}

// The built-in bars run along the view's bottom and right edges.
void cDlgWnd::PlaceScrollBars()
{
    if (m_HScroll.m_Ctrl.m_hWnd) {
        // A view at (10, 20) of 300 by 200 puts the horizontal bar at (10, 220), 300 wide, and the
        // vertical bar at (310, 20), 200 high.
        m_HScroll.m_Ctrl.MoveTo(m_nViewX, m_nViewY + m_nViewH);
        m_HScroll.m_Ctrl.SetSize(m_nViewW, GetSystemMetrics(SM_CYHSCROLL));
    }
    if (m_VScroll.m_Ctrl.m_hWnd) {
        m_VScroll.m_Ctrl.MoveTo(m_nViewX + m_nViewW, m_nViewY);
        m_VScroll.m_Ctrl.SetSize(GetSystemMetrics(SM_CXVSCROLL), m_nViewH);
    }
}

void cDlgWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    // Drops the controls of any earlier run; concrete classes add theirs after this call.
    m_vpCtrl.clear();
    if (m_bModeless && m_pWndManager) {
        m_pRegKey = this;
        // IsListed keeps a window from being registered twice.
        if (!m_pWndManager->IsListed(this)) m_pWndManager->Register(this);
    }
    // Subclassed once per window: the member is null only before the first subclassing or after
    // WM_NCDESTROY.
    if (!m_lpfnOrgProc) {
        SetPropA(m_hWnd, DLG_CLASS, this);
        m_lpfnOrgProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)PassThroughProc);
    }
    UpdateFrame();
    // A dialog's first WM_MOVE comes before its procedure is set: the stored position, to
    // which the layout fix moves the window, is taken here.
    POINT pt = GetWindowPos();
    m_nX = pt.x;
    m_nY = pt.y;
    if (m_Layout.nScroll & SCROLLBITS_HORZ) {
        BindScrollBar(m_HScroll, g_nHScrollBarId, SB_HORZ);
        // The same placement as PlaceScrollBars, with the position then reset to the start.
        m_HScroll.m_Ctrl.MoveTo(m_nViewX, m_nViewY + m_nViewH);
        m_HScroll.m_Ctrl.SetSize(m_nViewW, GetSystemMetrics(SM_CYHSCROLL));
        m_HScroll.m_Ctrl.SetPos(0);
    }
    if (m_Layout.nScroll & SCROLLBITS_VERT) {
        BindScrollBar(m_VScroll, g_nVScrollBarId, SB_VERT);
        m_VScroll.m_Ctrl.MoveTo(m_nViewX + m_nViewW, m_nViewY);
        m_VScroll.m_Ctrl.SetSize(GetSystemMetrics(SM_CXVSCROLL), m_nViewH);
        m_VScroll.m_Ctrl.SetPos(0);
    }
    PlaceWindow();
    // A failed attach shows an error box, but the dialog carries on.
    if (!m_Hook.Attach(m_hWnd, m_bModeless)) ErrorBoxF("KeyboardHookに失敗!");
    GetCursorInView(false, MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED);
    m_MousePrev = m_Mouse;
    // A right press made before the window opened must not count as a click on it.
    m_bClickArmed = !(m_Mouse.bRDown || (GetAsyncKeyState(VK_RBUTTON) & 0x8000));
    // A requested client size is applied after PlaceWindow; KeepInWorkArea then acts on the final
    // size.
    if (m_szRequest.cx || m_szRequest.cy) SetClientSize(m_szRequest.cx, m_szRequest.cy);
    KeepInWorkArea();
}

LRESULT cDlgWnd::BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first, and its result is returned unless a control takes a
    // WM_NOTIFY.
    LRESULT result = cWnd::BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (m_bReady && m_View.m_Ctrl.m_hWnd) {
        // The view keeps the keyboard: a bar that took the focus hands it back.
        HWND hFocus = GetFocus();
        // Only while the ready flag is set and a view exists.
        if (hFocus && (hFocus == m_VScroll.m_Ctrl.m_hWnd || hFocus == m_HScroll.m_Ctrl.m_hWnd))
            SetFocus(m_View.m_Ctrl.m_hWnd);
    }
    switch (uMsg) {
    case WM_DESTROY:
        // The other windows come back when the dialog goes, modal or modeless.
        RestoreOthers();
        break;
    case WM_SIZE:
        PlaceScrollBars();
        break;
    case WM_NOTIFY:
        // A control that takes the notification answers it in the dialog's result word.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        for (size_t i = 0; i < m_vpCtrl.size(); i++)
            if (m_vpCtrl[i]->OnNotify(wParam, lParam)) {
                // The first control that takes the notification ends the search and makes the
                // result 1.
                result = 1;
                break;
            }
        break;
    case WM_KEYDOWN:
        OnKeyDownMessage(wParam, lParam);
        break;
    case WM_INITDIALOG:
        OnInit(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScrollMessage(uMsg, wParam, lParam);
        break;
    case WM_HOOKKEY:
        // The hooked key is sent synchronously as WM_KEYDOWN, so it takes the same path as a key
        // the dialog receives itself.
        SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    }
    return result;
}

void cDlgWnd::PostSheetEnd(const NMHDR& hdr)
{
    // Cancel, the close box and OK leave a sheet with no page, and the editor's loop takes it
    // away when the next message passes through the loop. After the button's own messages
    // nothing else may come (a user who does not move the mouse, a test), and the closed
    // sheet would stay on the screen: a message is posted. An OK refused by a page, or a
    // second page's post, only passes the loop once more.
    const bool bEnds = hdr.code == (UINT)PSN_RESET ||
                       (hdr.code == (UINT)PSN_APPLY && reinterpret_cast<const PSHNOTIFY&>(hdr).lParam);
    // PSN_RESET always counts; PSN_APPLY counts only when its lParam is nonzero, as the system
    // sets it for OK but not for Apply.
    if (bEnds) PostMessageA(m_hSheet, WM_NULL, 0, 0);
}

void cDlgWnd::OnKeyDownMessage(WPARAM wParam, LPARAM lParam)
{
    for (const sScrollKey& k : s_ScrollKeys) {
        // Only the first matching entry posts: VK_NEXT posts WM_VSCROLL with SB_PAGEDOWN and the
        // vertical bar as lParam, which OnScrollMessage recognises as its own bar.
        if (k.wKey != wParam) continue;
        HWND hBar = k.uMsg == WM_VSCROLL ? m_VScroll.m_Ctrl.m_hWnd : m_HScroll.m_Ctrl.m_hWnd;
        PostMessageA(m_hWnd, k.uMsg, k.wCode, (LPARAM)hBar);
        break;
    }
    // Modeless windows stop after the scroll keys; only modal ones pass keys on to the controls.
    if (m_bModeless) return;
    int bCtrlHeld = cHook::IsCtrlHeld();
    for (size_t i = 0; i < m_vpCtrl.size(); i++) m_vpCtrl[i]->OnKeyDown(wParam, lParam, bCtrlHeld);
}

void cDlgWnd::OnScrollMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cScrollBar* pBar = uMsg == WM_HSCROLL ? &m_HScroll.m_Ctrl : &m_VScroll.m_Ctrl;
    // Only messages from the built-in bar move it; any other bar's messages go straight to the
    // controls.
    if (lParam && (HWND)lParam == pBar->m_hWnd) {
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        GetScrollInfo(pBar->m_hWnd, SB_CTL, &si);
        pBar->SetPos(CalcScrollPos(LOWORD(wParam), si));
        // Repainted only when the position actually changed.
        if (pBar->GetPos() != si.nPos) Paint();
    }
    // The first control that takes the message stops the loop.
    for (size_t i = 0; i < m_vpCtrl.size(); i++)
        if (m_vpCtrl[i]->OnScroll(wParam, lParam)) break;
}

void cDlgWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    // The first control with the id and a code its kind handles takes the command; no control
    // after it is tried.
    for (size_t i = 0; i < m_vpCtrl.size(); i++) {
        cCtrl* pCtrl = m_vpCtrl[i];
        if (pCtrl->m_nId != nId) continue;
        bool bTaken = true;
        switch (pCtrl->m_nKind) {
        case CTRL_EDITVAL:
        case CTRL_TEXT:
            if (nCode == EN_UPDATE) pCtrl->OnChange();
            else if (nCode == EN_KILLFOCUS) pCtrl->Commit();
            else bTaken = false;
            break;
        case CTRL_COMBO:
            if (nCode == CBN_SELCHANGE) pCtrl->OnChange();
            else bTaken = false;
            break;
        case CTRL_LIST:
            if (nCode == LBN_SELCHANGE) pCtrl->OnChange();
            else if (nCode == LBN_KILLFOCUS) pCtrl->Commit();
            else bTaken = false;
            break;
        default:
            bTaken = false;
        }
        if (bTaken) break;
    }
    // Every list control then has redraw turned off before OnCommandDone, whichever control the
    // command was for.
    for (size_t i = 0; i < m_vpCtrl.size(); i++) {
        cCtrl* pCtrl = m_vpCtrl[i];
        if (pCtrl->m_nKind != CTRL_LIST) continue;
        SendMessageA(pCtrl->m_hWnd, WM_SETREDRAW, FALSE, 0);
        pCtrl->OnCommandDone();
    }
}

WORD cDlgWnd::FindCtrlByCommand(WPARAM wParam)
{
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    for (cCtrl* pCtrl : m_vpCtrl) {
        if (pCtrl->m_nId != nId) continue;
        switch (pCtrl->m_nKind) {
        case CTRL_BUTTON:
            // Code 0 is BN_CLICKED.
            if (nCode == 0) return nId;
            break;
        case CTRL_EDITVAL:
        case CTRL_TEXT:
            if (nCode == EN_UPDATE) return nId;
            break;
        case CTRL_CHECK:
        case CTRL_SLIDER:
            // Check boxes and sliders match on any code.
            return nId;
        case CTRL_COMBO:
            if (nCode == CBN_SELCHANGE) return nId;
            break;
        }
    }
    // Also 0 for list controls and for ids that are not bound.
    return 0;
}

void cDlgWnd::RedrawList()
{
    for (size_t i = 0; i < m_vpCtrl.size(); i++)
        if (m_vpCtrl[i]->m_nKind == CTRL_LIST) m_vpCtrl[i]->Redraw();
}

void cDlgWnd::DataToCtrls()
{
    // Set around the loop so controls store nothing while their values change.
    m_bUpdating = 1;
    for (size_t i = 0; i < m_vpCtrl.size(); i++) m_vpCtrl[i]->DataToCtrl();
    m_bUpdating = 0;
}

void cDlgWnd::DataToCtrlsExcept(cCtrl* pExcept)
{
    m_bUpdating = 1;
    for (size_t i = 0; i < m_vpCtrl.size(); i++)
        if (!pExcept || m_vpCtrl[i]->m_nId != pExcept->m_nId) m_vpCtrl[i]->DataToCtrl();
    m_bUpdating = 0;
}

// The value is ignored.
void cDlgWnd::RefreshCtrls(WPARAM) { DataToCtrls(); }
void cDlgWnd::RefreshCtrlsExcept(WPARAM, cCtrl* pExcept) { DataToCtrlsExcept(pExcept); }

void cDlgWnd::CtrlsToData()
{
    for (size_t i = 0; i < m_vpCtrl.size(); i++) m_vpCtrl[i]->CtrlToData();
}

void cDlgWnd::UpdateScroll(int& nHorzPos, int& nVertPos)
{
    // The cursor is taken in view coordinates, so x < 0 means left of the view.
    GetCursorInView(true, 0);
    sAutoScroll& c = AutoScrollCounters();
    int x = m_Mouse.x, y = m_Mouse.y;
    cScrollBar& h = m_HScroll.m_Ctrl;
    cScrollBar& v = m_VScroll.m_Ctrl;
    // The output changes only when the bar really moved, so callers keep their value when a bar is
    // at its end.
    auto Step = [](cScrollBar& bar, int nDelta, int& nOut) {
        int nOld = bar.GetPos();
        int nNew = bar.ScrollBy(nDelta);
        if (nNew != nOld) nOut = nNew;
    };
    // For x = -5, a distance of 5 goes to the left counter, and AutoScrollTick decides whether
    // this call moves the bar one step.
    if (x < 0) {
        if (AutoScrollTick(c.nLeft, -x)) Step(h, -1, nHorzPos);
    } else if (x >= m_nViewW) {
        if (AutoScrollTick(c.nRight, x - m_nViewW)) Step(h, +1, nHorzPos);
    }
    if (y < 0) {
        if (AutoScrollTick(c.nUp, -y)) Step(v, -1, nVertPos);
    } else if (y >= m_nViewH) {
        if (AutoScrollTick(c.nDown, y - m_nViewH)) Step(v, +1, nVertPos);
    }
}
