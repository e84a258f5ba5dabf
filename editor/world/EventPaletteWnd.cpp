/*
 * Runs the world map editor's modeless event palette. Its list is bound directly to
 * g_World.m_vTemplates, and its three checks are bound to the editor configuration's world
 * settings. Every change of selection, edit, insert, delete or count goes through ApplySelection,
 * which copies the current row to g_WorldEditState and marks the world as modified. A cut or copy
 * in the list is mirrored to the edit state's clipboard so the template can be pasted on the map.
 * The free functions at the end let the world map editor create and refresh the palette, set its
 * clipboard, and run the world event dialog modally.
 */
#include "editor/world/EventPaletteWnd.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/GenericDlg.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/WorldEventDlg.h"
#include "editor/world/WorldEventRules.h"
#include "editor/world/WorldLinks.h"
#include "editor/world/WorldMapWnd.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/WorldEventIds.h"
#include <new>

namespace {
// Upper bound both of the list's item count and of the count entered through the count button.
const int TEMPLATE_MAX = 99;
// Keys and popup items of the template list (no add, insert or clear key: "新規挿入" is the
// palette's own).
const WORD ACC_CUT = 40009, ACC_COPY = 40001, ACC_PASTE = 40007, ACC_DELETE = 40032;
// A zero in SetAccel or SetPopupMenu leaves that list command without a key or item.
const WORD MENU_CUT = 40038, MENU_COPY = 40039, MENU_PASTE = 40040, MENU_DELETE = 40043;

cWndPlaceRecord& StoredPlace() { return g_EditConfig.m_aPlace[PLACE_WORLD_EVENT]; }

// The stored place, else beside the stage editor's view.
// Right of the world map editor (its owner) when no place was stored, where the chip palette
// stands too: its close box stays uncovered.
POINT FirstPlace(cWnd* pOwner)
{
    // A stored place wins. Otherwise the palette goes 8 pixels right of the owner's window and 10
    // pixels below its top, and falls back to (50, 50) when the owner or its rectangle is missing.
    if (StoredPlace().m_bValid) return POINT{StoredPlace().m_nX, StoredPlace().m_nY};
    POINT pt = {50, 50};
    RECT rc;
    if (pOwner && pOwner->m_hWnd && GetWindowRect(pOwner->m_hWnd, &rc)) pt = POINT{rc.right + 8, rc.top + 10};
    return pt;
}
} // namespace

// --- the template list ------------------------------------------------------------------------

INT_PTR cWorldEventList::EditByWindow(cDlgWnd*& pSlot, WORD wTemplate, sWorldEventParam* pParam, cWndManager* pManager,
                                      int nMode)
{
    // The operation code is set before the window opens.
    m_nOpCode = LISTCODE_EDIT;
    return OpenEditWindow(pSlot, pManager, nMode, [&]() -> cDlgWnd* {
        return new (std::nothrow) cWorldEventDlg(wTemplate, m_pOwner, WNDKIND_DIALOG, pParam, pManager, nullptr, 0);
    });
}

// --- the palette ------------------------------------------------------------------------------

cEventPaletteWnd::cEventPaletteWnd(WORD wTemplate, cWnd* pOwner, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pOwner, nKind, pManager, FirstPlace(pOwner).x, FirstPlace(pOwner).y), m_vCheck(3), m_vButton(1)
{
    UseLiveProc<cEventPaletteWnd>();
    m_bModeless = 1;
    SetLayout(0, 0, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 0, 0);
    // The list edits the world's template vector in place, holding at most TEMPLATE_MAX items.
    m_List.SetBind(IDC_EP_LIST, nullptr, &g_World.m_vTemplates, nullptr, 1, FormatTemplateRow, 1, 1, TEMPLATE_MAX, 0,
                   1, 0);
    m_vCheck[0].SetBind(IDC_EP_EDIT_PLACED, &g_EditConfig.m_anWorldSetting[0]);
    m_vCheck[1].SetBind(IDC_EP_EDIT_BEFORE, &g_EditConfig.m_anWorldSetting[1]);
    m_vCheck[2].SetBind(IDC_EP_AUTO_NUMBER, &g_EditConfig.m_anWorldSetting[2]);
    m_vButton[0].SetBind(IDC_EP_COUNT);
}

cEventPaletteWnd::~cEventPaletteWnd() { Destroy(); }

void cEventPaletteWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_List);
    AddCtrls(m_vCheck);
    AddCtrls(m_vButton);
    cWorldEventList& list = m_List.m_Ctrl;
    list.SetAccel(IDR_LISTACCEL_1_1, ACC_CUT, ACC_COPY, ACC_PASTE, 0, 0, 0, ACC_DELETE);
    list.SetPopupMenu(IDR_LISTMENU_1_1, MENU_CUT, MENU_COPY, MENU_PASTE, 0, 0, 0, MENU_DELETE);
    // The row last chosen in the edit state becomes current again.
    list.SelectItem(g_WorldEditState.m_nPaletteRow, 1);
    DataToCtrls();
    // This runs before m_bReady is set, so the edit state matches the list from the start.
    ApplySelection();
    m_bReady = 1;
}

void cEventPaletteWnd::ApplySelection()
{
    cWorldEventList& list = m_List.m_Ctrl;
    // Both the visible row and the data index behind it are passed.
    ApplyTemplateSelection(g_WorldEditState, g_World.m_vTemplates, list.GetCurSel(), list.GetCurDataIndex());
    // The world counts as modified on every call, even when the selection is unchanged.
    g_EditSession.m_bWorldModified = 1;
}

INT_PTR cEventPaletteWnd::EditCurrent(int bNew)
{
    cWorldEventList& list = m_List.m_Ctrl;
    const int nIndex = list.GetCurDataIndex();
    // With no current template no dialog opens, and 0 reads as cancelled.
    if (nIndex < 0) return 0;
    sWorldEventParam param = {&g_World.m_vTemplates[(size_t)nIndex], bNew, {0, 0, 0, 0}};
    // The world map editor holds the dialog while it runs.
    cDlgWnd* pLocal = nullptr;
    // Without a world map editor, the dialog is held in a local slot for the duration of the call.
    cDlgWnd*& pSlot = g_lpWorldMapWnd ? g_lpWorldMapWnd->m_pEventDlg : pLocal;
    return list.EditByWindow(pSlot, IDD_WORLD_EVENT, &param, m_pWndManager, 2);
}

void cEventPaletteWnd::InsertAndEdit()
{
    cWorldEventList& list = m_List.m_Ctrl;
    // When the list refuses the insert, for example at 99 templates, no dialog opens.
    if (!list.Insert()) return;
    if (EditCurrent(1)) {
        ApplySelection();
        return;
    }
    // Only the new template goes, whatever else is selected.
    list.Delete(-1, 1);
}

void cEventPaletteWnd::SetCountByInput()
{
    int n = (int)g_World.m_vTemplates.size();
    // The count starts from the current size and is limited to 1 to TEMPLATE_MAX; a cancel leaves
    // the list unchanged.
    if (InputValueByCtrl(this, m_pWndManager, &n, 1, TEMPLATE_MAX, "データ数", &m_vButton[0].m_Ctrl, 0) != IDOK) return;
    m_List.m_Ctrl.SetCount(n);
}

void cEventPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    // Returns if the base handler destroyed the window.
    if (!m_hWnd) return;
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    cWorldEventList& list = m_List.m_Ctrl;
    switch (nId) {
    case IDC_EP_INSERT:
    case CMD_EP_NEW_INSERT:
        InsertAndEdit();
        break;
    case IDC_EP_EDIT:
        EditCurrent(0);
        ApplySelection();
        break;
    case IDC_EP_LIST:
        if (nCode == LBN_DBLCLK) {
            EditCurrent(0);
            ApplySelection();
        } else if (nCode == LBN_SELCHANGE) {
            // The list syncs its own selection before the edit state reads it.
            list.SyncSel();
            ApplySelection();
        }
        break;
    case IDC_EP_DELETE:
        list.Delete(-1, 0);
        ApplySelection();
        break;
    case IDC_EP_COUNT:
        SetCountByInput();
        ApplySelection();
        break;
    case IDC_EP_EDIT_PLACED:
    case IDC_EP_EDIT_BEFORE:
    case IDC_EP_AUTO_NUMBER:
        for (cBindCheck<int>::Elem& e : m_vCheck)
            if (e.m_Ctrl.m_nId == nId) e.m_Ctrl.CtrlToData();
        break;
    }
    // Checked again because the commands above can run dialogs while the palette is open.
    if (!m_hWnd) return;
    // A cut, copy, paste or delete through a key or the popup menu also updates the selection.
    if (list.OnAccel(wParam) || list.OnMenuCmd(wParam)) ApplySelection();
    // A template cut or copied here can be pasted on the map.
    if ((nId == ACC_COPY || nId == ACC_CUT || nId == MENU_CUT || nId == MENU_COPY) && list.GetCurDataIndex() != -1 &&
        !list.m_vClip.empty()) {
        // Only the first clipped template is mirrored.
        g_WorldEditState.m_evClipboard = list.m_vClip[0];
        g_WorldEditState.m_bHasClipboard = 1;
    }
    RedrawList();
}

LRESULT cEventPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first; messages it did not handle return 0 through the default case,
    // and all others end with Paint.
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU:
        TrackListPopup(*this, m_List.m_Ctrl, lParam);
        break;
    case WM_DESTROY: {
        // The current place is stored and saved when the window is destroyed, so the next palette
        // opens there.
        StoredPlace().Store(m_nX, m_nY, m_nViewW, m_nViewH);
        SaveEditConfig();
        break;
    }
    case WM_CLOSE:
        // The palette stays while the event layer is active.
        break;
    default:
        if (!r) return 0;
    }
    Paint();
    return 1;
}

// --- what the world map editor asks of the palette ----------------------------------------------

cDlgWnd* CreateEventPalette(cWorldMapWnd* pOwner)
{
    cEventPaletteWnd* p = new (std::nothrow) cEventPaletteWnd(IDD_EVENT_PALETTE, pOwner, WNDKIND_DIALOG, pOwner->m_pWndManager);
    if (!p) {
        OutOfMemoryQuit();
        return nullptr;
    }
    // Created modeless; the caller owns the returned window.
    p->Create(0, 1);
    return p;
}

void RefreshEventPalette(cDlgWnd* pPalette)
{
    // The pointer must be one returned by CreateEventPalette; a null pointer or a palette with no
    // window is ignored.
    cEventPaletteWnd* p = static_cast<cEventPaletteWnd*>(pPalette);
    if (!p || !p->m_hWnd) return;
    p->m_List.m_Ctrl.FillLines();
    p->m_List.m_Ctrl.Redraw();
}

void SetEventPaletteClipboard(cDlgWnd* pPalette, const cEdWorldEvent& ev)
{
    if (pPalette) static_cast<cEventPaletteWnd*>(pPalette)->m_List.m_Ctrl.SetClipboard(ev);
}

// --- the world event dialog run by the world map editor ---------------------------------------

bool RunWorldEventDlg(cWorldMapWnd* pOwner, cEdWorldEvent* pEvent, bool bNew)
{
    sWorldEventParam param = {pEvent, bNew ? 1 : 0, {0, 0, 0, 0}};
    // Any dialog the map editor still holds is deleted first, so it holds at most one.
    SafeDelete(pOwner->m_pEventDlg);
    cWorldEventDlg* p = new (std::nothrow) cWorldEventDlg(IDD_WORLD_EVENT, pOwner, WNDKIND_DIALOG, &param,
                                                          pOwner->m_pWndManager, nullptr, 0);
    if (!p) {
        OutOfMemoryQuit();
        return false;
    }
    pOwner->m_pEventDlg = p;
    const INT_PTR n = p->DoModal(RUNFLAG_DISABLEALL);
    SafeDelete(pOwner->m_pEventDlg);
    // True for any end code other than 0.
    return n != 0;
}
