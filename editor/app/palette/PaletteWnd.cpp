/*
 * Runs the stage editor's six palette windows. Each one shows a single list (blocks, characters or
 * items) from either the common palette or the stage's palette as a grid of chips. Selection,
 * clipboard, pen tool and right-click mode all live in g_EditSession and the g_nEditIndex and
 * g_lpEdit* globals, so both palettes of a kind and the stage editor share one state. Entry
 * operations go through WithKind, which gives the palette-rule functions the typed list.
 * Afterwards the window reapplies inheritance, refits the scroll range, repaints the stage editor
 * and marks its side modified. The common windows must be created before the stage ones, because
 * the stage constructors place themselves below them.
 */
#include "editor/app/palette/PaletteWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/GenericDlg.h"
#include "common/wnd/TabHolder.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/DataMoveDlg.h"
#include "editor/app/view/ChipDraw.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include <cstdio>
#include <new>

namespace {
const int CHIP = PALETTE_CHIP;
const int VIEW_W = PALETTE_COLUMNS * CHIP;
// Rows painted per repaint no matter how tall the view is; with the 960-pixel view limit given in
// SetLayout this covers the view when CHIP is at least 32.
const int MAX_ROWS_DRAWN = 30;

const char* const TOOLBAR_PEN_BMP = "e_bmp\\ToolBar_Pen.bmp";
const char* const TOOLBAR_PLTEDIT_BMP = "e_bmp\\ToolBar_PltEdit.bmp";

// Any nonzero bStage picks the stage's lists in g_Stage. Zero picks g_CommonPalette, viewed
// through its cPaletteLists base.
cPaletteLists& ListsOf(int bStage) { return bStage ? g_Stage.m_Palette : static_cast<cPaletteLists&>(g_CommonPalette); }

// Takes a copy of the session's selection and clipboard state at call time, so an operation sees
// the state as it was before it changes anything.
sPaletteSel SessionSel()
{
    cEditSession& es = g_EditSession;
    return sPaletteSel{es.m_nSelPalette, g_nEditIndex, es.m_bClipFull, es.m_nClipSource, es.m_nClipPalette, es.m_bClipCut};
}

// The Clip, Pen and Edited overloads are picked only by the static type of the tag pointer, which
// WithKind passes as null. They return the session slot of that entry type.
boost::shared_ptr<cEdBlock>& Clip(cEdBlock*) { return g_EditSession.m_spClipBlock; }
boost::shared_ptr<cEdChara>& Clip(cEdChara*) { return g_EditSession.m_spClipChara; }
boost::shared_ptr<cEdItem>& Clip(cEdItem*) { return g_EditSession.m_spClipItem; }
std::vector<cEdBlock>& Pen(cEdBlock*) { return g_EditSession.m_vPenBlock; }
std::vector<cEdChara>& Pen(cEdChara*) { return g_EditSession.m_vPenChara; }
std::vector<cEdItem>& Pen(cEdItem*) { return g_EditSession.m_vPenItem; }
cEdBlock*& Edited(cEdBlock*) { return g_lpEditBlock; }
cEdChara*& Edited(cEdChara*) { return g_lpEditChara; }
cEdItem*& Edited(cEdItem*) { return g_lpEditItem; }

// Runs fn with the window's list type: fn(T* tag, std::vector<T>& list).
template <class F>
void WithKind(int bStage, int nKind, F fn)
{
    // A kind outside the three cases calls fn not at all, so every operation becomes a no-op for
    // it.
    cPaletteLists& l = ListsOf(bStage);
    switch (nKind) {
    case LIST_BLOCK: fn((cEdBlock*)nullptr, l.m_vBlock); break;
    case LIST_CHARA: fn((cEdChara*)nullptr, l.m_vChara); break;
    case LIST_ITEM: fn((cEdItem*)nullptr, l.m_vItem); break;
    default: break;
    }
}

// Six classes, so that each window has a live-object pointer and a dialog procedure of its own.
template <int N>
class cPaletteWndN : public cPaletteWnd {
public:
    // N splits into side and kind: with three list types, N = 4 gives bStage 4 / 3 = 1 and kind 4
    // % 3 = 1.
    cPaletteWndN(cStageEditWnd* pParent, cWndManager* pManager)
        : cPaletteWnd(pParent, pManager, N / LIST_TYPE_COUNT, N % LIST_TYPE_COUNT)
    {
        // Each instantiation is a distinct class, so UseLiveProc registers a separate live-object
        // pointer and procedure for each of the six windows.
        UseLiveProc<cPaletteWndN<N>>();
    }
};
} // namespace

const char* PaletteCaption(int bStage, int nKind)
{
    static const char* const s_apsz[2][LIST_TYPE_COUNT] = {
        {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
        {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"}};
    // An out-of-range kind yields an empty caption, and any nonzero bStage uses the stage row.
    return (nKind >= 0 && nKind < LIST_TYPE_COUNT) ? s_apsz[bStage ? 1 : 0][nKind] : "";
}

cPaletteWnd::cPaletteWnd(cStageEditWnd* pParent, cWndManager* pManager, int bStage, int nKind)
    : cDlgWnd(IDD_PALETTE, pParent, WNDKIND_DIALOG, pManager), m_bStage(bStage), m_nKind(nKind), m_nTopRow(0),
      m_apDataWnd{nullptr, nullptr, nullptr}, m_hMenuBar(nullptr), m_hPopup(nullptr), m_pStageEdit(pParent)
{
    // The window is modeless: it stays open beside the stage editor instead of blocking it.
    m_bModeless = 1;
    SetLayout(VIEW_W, PaletteFitHeight(GetCount()), VIEW_W, CHIP, VIEW_W, 960, WS_POPUP | WS_CAPTION | WS_THICKFRAME,
              1, 1, 1, 0, SCROLLBITS_VERT);
    // Beside the stage editor: the common palette at its top, the stage palette below the
    // common palette of the same kind.
    RECT rc = {50, 50, 50, 50};
    // Without a parent window the fallback rectangle puts the palette at x = 58, y = 58.
    if (pParent && pParent->m_hWnd) GetWindowRect(pParent->m_hWnd, &rc);
    int y = rc.top + 8;
    if (bStage && pParent && pParent->m_apToolWnd[TOOLWND_COMMON_BLOCK + nKind] &&
        pParent->m_apToolWnd[TOOLWND_COMMON_BLOCK + nKind]->m_hWnd) {
        RECT rcCommon;
        GetWindowRect(pParent->m_apToolWnd[TOOLWND_COMMON_BLOCK + nKind]->m_hWnd, &rcCommon);
        // The stage palette starts below the common palette by that window's height plus 8 pixels.
        // For example, with the editor's top at 100 and a common palette 300 tall, y = 408.
        y = rc.top + (rcCommon.bottom - rcCommon.top) + 8;
    }
    // The default x lies 8 pixels right of the stage editor's right edge.
    m_nReqX = rc.right + 8;
    m_nReqY = y;
    const cWndPlaceRecord* pPlace = cStageEditWnd::ToolPlace(ToolIndex());
    // A valid stored place from an earlier session overrides the computed default position.
    if (pPlace && pPlace->m_bValid) {
        m_nReqX = pPlace->m_nX;
        m_nReqY = pPlace->m_nY;
    }
}

// Stage palettes use the TOOLWND_STAGE_* slots and common ones the TOOLWND_COMMON_* slots, offset
// by kind. This relies on the slots of each side being consecutive in kind order.
int cPaletteWnd::ToolIndex() const { return (m_bStage ? TOOLWND_STAGE_BLOCK : TOOLWND_COMMON_BLOCK) + m_nKind; }

bool PassStageKey(cStageEditWnd* pStageEdit, int nCmd)
{
    // These seven commands are forwarded synchronously as the same WM_COMMAND. True is returned
    // even when the stage editor has no window, so the palette never handles them itself.
    switch (nCmd) {
    case ID_ACC_NEW:
    case ID_ACC_OPEN:
    case ID_ACC_SAVE:
    case ID_ACC_TESTPLAY:
    case ID_ACC_REDO:
    case ID_ACC_UNDO:
    case ID_ACC_TESTPLAY_GAME:
        if (pStageEdit && pStageEdit->m_hWnd) SendMessageA(pStageEdit->m_hWnd, WM_COMMAND, (WPARAM)nCmd, 0);
        return true;
    default: return false;
    }
}

bool StoreToolPlace(int nTool, HWND hWnd)
{
    cWndPlaceRecord* pPlace = cStageEditWnd::ToolPlace(nTool);
    RECT rc;
    // Returns false, leaving the record untouched, when there is no record for nTool, no window,
    // or GetWindowRect fails.
    if (!pPlace || !hWnd || !GetWindowRect(hWnd, &rc)) return false;
    pPlace->m_bValid = 1;
    pPlace->m_nX = rc.left;
    pPlace->m_nY = rc.top;
    pPlace->m_nWidth = rc.right - rc.left;
    pPlace->m_nHeight = rc.bottom - rc.top;
    return true;
}

void KeepToolPlace(int nTool, HWND hWnd)
{
    const cWndPlaceRecord* pPlace = cStageEditWnd::ToolPlace(nTool);
    if (!pPlace) return;
    // A copy of the record before storing. The configuration is written only when one of the five
    // fields actually changed, which keeps plain clicks on the frame from writing the file.
    const cWndPlaceRecord before = *pPlace;
    if (!StoreToolPlace(nTool, hWnd)) return;
    if (before.m_bValid != pPlace->m_bValid || before.m_nX != pPlace->m_nX || before.m_nY != pPlace->m_nY ||
        before.m_nWidth != pPlace->m_nWidth || before.m_nHeight != pPlace->m_nHeight)
        SaveEditConfig();
}

cPaletteWnd::~cPaletteWnd()
{
    // Deletes any data windows opened from this palette and the popup menu it loaded before the
    // dialog itself is destroyed.
    for (cTabHolder*& p : m_apDataWnd) SafeDelete(p);
    if (m_hPopup) DestroyMenu(m_hPopup);
    Destroy();
}

// The entry count of this window's list in the chosen palette; all hit tests and the scroll range
// are bounded by it.
int cPaletteWnd::GetCount() const { return (int)ListsOf(m_bStage).ListCount(m_nKind); }

void cPaletteWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    SetWindowTextA(m_hWnd, PaletteCaption(m_bStage, m_nKind));
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, "DLG_PLT", m_hWnd,
                                       IDC_PALETTE_STATUS);
    m_hMenuBar = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_PALETTE_MENU));
    SetMenu(m_hWnd, m_hMenuBar);
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, IDC_PALETTE_TOOLBAR, 0, nullptr, 0, nullptr, 0, 16, 15,
                                 16, 15, sizeof(TBBUTTON));
    // Two bitmap strips with one standard separator between them: the five pen tools, then the two
    // right-click modes, each strip forming its own check group.
    ToolButton aPen[5], aSep[1], aClick[2];
    SetToolButton(aPen[0], 0, CMD_PEN_NORMAL, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "普通");
    SetToolButton(aPen[1], 1, CMD_PEN_LINE, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "直線");
    SetToolButton(aPen[2], 2, CMD_PEN_RECT, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "矩形");
    SetToolButton(aPen[3], 3, CMD_PEN_FILL, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "塗り潰し");
    SetToolButton(aPen[4], 4, CMD_PEN_EDIT, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "パラメーターの編集");
    SetToolButton(aSep[0], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aClick[0], 0, CMD_RCLICK_EDIT, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "右クリックでパレットデータの編集");
    SetToolButton(aClick[1], 1, CMD_RCLICK_MENU, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "右クリックでメニュー");
    AddBmpToolButtons(aPen, 5, TOOLBAR_PEN_BMP);
    AddStdToolButtons(aSep, 1);
    AddBmpToolButtons(aClick, 2, TOOLBAR_PLTEDIT_BMP);
    // PEN_EDIT maps to its own command and every other tool to CMD_PEN_NORMAL plus the tool
    // number. OnCommand's reverse mapping relies on the first four pen commands being consecutive
    // in the same way.
    SetButton(m_hToolBar, g_EditSession.m_nPenTool == PEN_EDIT ? CMD_PEN_EDIT : CMD_PEN_NORMAL + g_EditSession.m_nPenTool,
              true);
    SetButton(m_hToolBar, g_EditSession.m_nRightClickMode ? CMD_RCLICK_MENU : CMD_RCLICK_EDIT, true);

    UpdateFrame();
    m_View.SetBind(IDC_PALETTE_VIEW, VIEW_W, 960, -1, -1);
    AddCtrl(m_View);
    // The view control is moved to the view rectangle that UpdateFrame has just computed.
    if (m_View.m_Ctrl.m_hWnd) MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
    // The first placement kept the template's wider size on the screen and so may have pulled
    // the window over the stage editor: it goes back to its own place, on the screen (a place
    // stored on a larger monitor would leave it no room to grow), takes its height and is kept
    // on the screen again at its real size.
    SetWindowPos(m_hWnd, nullptr, m_nReqX, m_nReqY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepInWorkArea();
    // UpdateScroll calls FitHeight, which resizes the window to the list before the second
    // KeepInWorkArea.
    UpdateScroll();
    KeepInWorkArea();
    AddAccelerator(m_hWnd, IDR_PALETTE_ACCEL);
    HMENU hPopupRes = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_PALETTE_POPUP));
    m_hPopup = hPopupRes;
    // m_bReady is set last, so Paint does nothing while the window is still being built.
    DataToCtrls();
    m_bReady = 1;
}

void cPaletteWnd::SetButton(HWND hToolBar, int nCmd, bool bChecked)
{
    if (!hToolBar) return;
    SendMessageA(hToolBar, TB_CHECKBUTTON, (WPARAM)nCmd, MAKELPARAM(bChecked ? TRUE : FALSE, 0));
}

// Swaps the side but keeps the kind: the stage chara palette's twin is the common chara palette's
// slot.
cPaletteWnd* cPaletteWnd::Twin() const
{
    if (!m_pStageEdit) return nullptr;
    return static_cast<cPaletteWnd*>(m_pStageEdit->m_apToolWnd[(m_bStage ? TOOLWND_COMMON_BLOCK : TOOLWND_STAGE_BLOCK) + m_nKind]);
}

// Only the twin's buttons are set. Clicking a check-group button already checks it on this
// window's own tool bar, so this keeps both palettes of the kind showing the same tool.
void cPaletteWnd::SetPenButtons(int nTool)
{
    static const int s_anCmd[5] = {CMD_PEN_NORMAL, CMD_PEN_LINE, CMD_PEN_RECT, CMD_PEN_FILL, CMD_PEN_EDIT};
    cPaletteWnd* p = Twin();
    // Tools 0..4 index s_anCmd; any other value leaves the buttons alone.
    if (p && p->m_hToolBar && nTool >= 0 && nTool < 5) SetButton(p->m_hToolBar, s_anCmd[nTool], true);
}

void cPaletteWnd::SetRightClickButtons(int nMode)
{
    cPaletteWnd* p = Twin();
    if (p && p->m_hToolBar) SetButton(p->m_hToolBar, nMode ? CMD_RCLICK_MENU : CMD_RCLICK_EDIT, true);
}

void cPaletteWnd::FitHeight()
{
    if (!m_hWnd) return;
    RECT rcWork;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    int nHeight = PaletteFitHeight(GetCount());
    // Not past the bottom of the desktop.
    const int nOuterExtra = (rc.bottom - rc.top) - m_nViewH;
    // Example: top 100, outer extra 60, needed height 900, work-area bottom 1040. Since 100 + 60 +
    // 900 > 1040, the height shrinks to 1040 − 100 − 60 = 880. It never goes below one chip row.
    if (rc.top + nOuterExtra + nHeight > rcWork.bottom) nHeight = std::max(CHIP, (int)(rcWork.bottom - rc.top) - nOuterExtra);
    // A window above the top of the desktop is pulled down to y = 8.
    int y = rc.top < 0 ? 8 : rc.top;
    SetClientRect(rc.left, y, VIEW_W, nHeight);
}

void cPaletteWnd::UpdateScroll()
{
    FitHeight();
    cScrollBar& v = m_VScroll.m_Ctrl;
    if (!v.m_hWnd) return;
    // The range runs from row 0 to the list's last row and the page is the number of whole rows
    // that fit. The top row then follows the scroll bar's possibly clamped position.
    v.SetRange(0, PaletteLastRow(GetCount()));
    v.SetPage(m_nViewH / CHIP);
    m_nTopRow = v.GetPos();
}

// View coordinates go to an entry index through m_nTopRow. Indices at or past the count become -1,
// so callers can test n < 0 for a click past the list.
int cPaletteWnd::EntryAt(int px, int py) const
{
    const int n = PaletteEntryAt(px, py, m_nTopRow);
    return n >= 0 && n < GetCount() ? n : -1;
}

void cPaletteWnd::PickEntry(int px, int py)
{
    const int n = EntryAt(px, py);
    if (n < 0) return;
    // Picking an entry moves the session's selection to this palette and index, then rebuilds the
    // pen from it.
    g_EditSession.m_nSelPalette = m_bStage;
    g_nEditIndex = n;
    RefreshPen();
}

void cPaletteWnd::RefreshPen()
{
    sPaletteSel sel = SessionSel();
    cEditSession& es = g_EditSession;
    // Builds the pen vector of this entry type from the selection and the current brush width and
    // height.
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        ::RefreshPen(sPaletteRef<T>{list, m_bStage}, sel, Pen(tag), es.m_nBrushW, es.m_nBrushH);
    });
}

void cPaletteWnd::OpenDataWindow(int n)
{
    // Rejects -1 and indices past the list, so OnPaletteCommand can pass its -1 for a selection
    // held by the other palette.
    if (n < 0 || n >= GetCount()) return;
    cEditSession& es = g_EditSession;
    es.m_nSelPalette = m_bStage;
    g_nEditIndex = n;
    // Opening a data window resets the brush to a single entry.
    es.m_nBrushW = es.m_nBrushH = 1;
    g_nEditSource = m_bStage ? EDITSRC_STAGE : EDITSRC_COMMON;
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        std::vector<std::remove_pointer_t<decltype(tag)>>& vPen = Pen(tag);
        // The pen keeps a copy of the entry in slot 0, while Edited points at the entry inside the
        // list. That pointer stays valid only as long as the list vector is not resized.
        if (vPen.empty()) vPen.resize(1);
        vPen[0] = list[(size_t)n];
        Edited(tag) = &list[(size_t)n];
    });
    // Every managed window is disabled while the data window is open.
    if (m_pWndManager) m_pWndManager->EnableAll(FALSE);
    OpenEntryDataWindow(this, m_nKind);
}

HMENU cPaletteWnd::PreparePopup(int nEntry)
{
    // Returns null, so no menu is tracked, when the popup failed to load or the entry lies past
    // the list.
    if (!m_hPopup || nEntry < 0 || nEntry >= GetCount()) return nullptr;
    HMENU hSub = GetSubMenu(m_hPopup, 0);
    const cEditSession& es = g_EditSession;
    // Each command is enabled or grayed by the entry's index and whether the clipboard holds an
    // entry and whether that entry was cut.
    for (const sPopupItem& it : PalettePopupItems(nEntry, es.m_bClipFull != 0, es.m_bClipCut != 0))
        EnableMenuItem(hSub, (UINT)it.nCmd, MF_BYCOMMAND | (it.bEnabled ? MF_ENABLED : MF_GRAYED));
    return hSub;
}

void cPaletteWnd::CopyEntry(bool bCut)
{
    sPaletteSel sel = SessionSel();
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        ::CopyEntry(sPaletteRef<T>{list, m_bStage}, sel, Clip(tag), g_nEditIndex, bCut);
    });
}

void cPaletteWnd::PasteEntry(int n)
{
    // A cut entry is only ever inserted, never pasted over another.
    if (!g_EditSession.m_bClipFull || g_EditSession.m_bClipCut || n <= 0) return;
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        ::PasteEntry(sPaletteRef<T>{list, m_bStage}, Clip(tag), n);
    });
}

void cPaletteWnd::InsertNew(int n)
{
    sPaletteSel sel = SessionSel();
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        ::InsertNew(sPaletteRef<T>{list, m_bStage}, sel, n);
    });
}

void cPaletteWnd::InsertCopied(int n)
{
    if (!g_EditSession.m_bClipFull) return;
    sPaletteSel sel = SessionSel();
    bool bSelChanged = false;
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        // The other palette's list of the same type is passed as well, since the session's
        // clipboard records which palette its source came from.
        std::vector<T>& other = ListsOf(!m_bStage).template List<T>();
        const sPaletteRef<T> otherRef{other, !m_bStage};
        bSelChanged = ::InsertCopied(sPaletteRef<T>{list, m_bStage}, &otherRef, sel, Clip(tag), n);
    });
    // The pen is rebuilt only when the operation reports that the selection changed.
    if (bSelChanged) RefreshPen();
}

void cPaletteWnd::DeleteEntry(int n)
{
    sPaletteSel sel = SessionSel();
    bool bSelChanged = false;
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        bSelChanged = ::DeleteEntry(sPaletteRef<T>{list, m_bStage}, sel, Clip(tag), n);
    });
    if (bSelChanged) RefreshPen();
}

void cPaletteWnd::ReapplyInheritance()
{
    // Stage block inheritance is reapplied first, then all stage and common lists, so later passes
    // see the updated blocks.
    g_Stage.ApplyBlockInheritance();
    g_Stage.ApplyInheritanceAll(0);
    g_CommonPalette.ApplyInheritanceAll(0);
}

void cPaletteWnd::AfterEntriesChanged(bool bRefreshPen)
{
    // Inheritance comes before the scroll update and the repaints so that they draw the inherited
    // values. Each operation marks only its own side modified.
    ReapplyInheritance();
    UpdateScroll();
    if (m_pStageEdit) m_pStageEdit->Paint();
    if (bRefreshPen) RefreshPen();
    if (m_bStage) g_EditSession.m_bStageModified = 1;
    else g_EditSession.m_bCommonModified = 1;
}

void cPaletteWnd::ChangeCount()
{
    // The prompt starts at the count minus one and accepts 1 to 9999. SetEntryCount gets the
    // entered value in that same form.
    int nValue = GetCount() - 1;
    // All windows are disabled only while the prompt is open and are enabled again whether or not
    // it was accepted.
    if (m_pWndManager) m_pWndManager->EnableAll(FALSE);
    const int bOk = InputValueAt(this, m_pWndManager, &nValue, 1, 9999, "データ数", m_nX, m_nY);
    if (m_pWndManager) m_pWndManager->EnableAll(TRUE);
    if (!bOk) return;
    WithKind(m_bStage, m_nKind, [&](auto* tag, auto& list) {
        typedef std::remove_pointer_t<decltype(tag)> T;
        SetEntryCount(sPaletteRef<T>{list, m_bStage}, nValue);
    });
    if (m_bStage) {
        g_Stage.ApplyStageBlockInheritance();
        g_Stage.ApplyStageCharaInheritance();
        g_Stage.ApplyStageItemInheritance();
        g_EditSession.m_bStageModified = 1;
    } else {
        g_Stage.ApplyInheritanceAll(0);
        g_EditSession.m_bCommonModified = 1;
    }
    // Changing the count clears the clipboard, whose source index may no longer exist.
    g_EditSession.ClearClipboard();
    g_Stage.ApplyInheritanceAll(0);
    g_CommonPalette.ApplyInheritanceAll(0);
    UpdateScroll();
    if (m_pStageEdit) m_pStageEdit->Paint();
    RefreshPen();
}

void cPaletteWnd::RunDataMove()
{
    g_Stage.ApplyInheritanceAll(0);
    // The dialog gets the count, side, kind and current selection and opens at the palette's
    // position. A failed allocation ends the editor through OutOfMemoryQuit.
    cDataMoveDlg* pDlg = new (std::nothrow) cDataMoveDlg(this, m_pWndManager, GetCount(), m_bStage, m_nKind, g_nEditIndex,
                                                         m_nX, m_nY);
    if (!pDlg) {
        OutOfMemoryQuit();
        return;
    }
    if (pDlg->DoModal(RUNFLAG_DISABLEALL) == IDOK) {
        // On OK the selection follows the entry to its new index and the clipboard is cleared.
        // After either outcome inheritance, scroll range, stage view and pen are refreshed.
        g_nEditIndex = pDlg->m_nSelAfter;
        g_EditSession.ClearClipboard();
        if (m_bStage) g_EditSession.m_bStageModified = 1;
        else g_EditSession.m_bCommonModified = 1;
    }
    delete pDlg;
    ReapplyInheritance();
    UpdateScroll();
    if (m_pStageEdit) m_pStageEdit->Paint();
    RefreshPen();
}

void cPaletteWnd::OnPaletteCommand(int nCmd)
{
    cEditSession& es = g_EditSession;
    // nSel is -1 when the selection belongs to the other palette. The index-based commands below
    // also skip entry 0, while the two append commands work regardless of the selection.
    const int nSel = es.m_nSelPalette == m_bStage ? g_nEditIndex : -1;
    switch (nCmd) {
    case CMD_PLT_EDIT:
        // Opening the data window also reapplies inheritance and clears the clipboard.
        OpenDataWindow(nSel);
        ReapplyInheritance();
        es.ClearClipboard();
        if (m_pStageEdit) m_pStageEdit->Paint();
        break;
    case CMD_PLT_CUT:
    case CMD_PLT_COPY:
        if (nSel > 0) CopyEntry(nCmd == CMD_PLT_CUT);
        break;
    case CMD_PLT_PASTE:
        if (nSel <= 0) break;
        PasteEntry(nSel);
        // Entry-changing commands refresh the pen, since the selected index may now hold another
        // entry. Appends at the end leave the selection in place and skip it.
        AfterEntriesChanged(true);
        break;
    case CMD_PLT_DELETE:
        if (nSel <= 0) break;
        DeleteEntry(nSel);
        AfterEntriesChanged(true);
        break;
    case CMD_PLT_INSERT_NEW:
        if (nSel <= 0) break;
        InsertNew(nSel);
        AfterEntriesChanged(true);
        break;
    case CMD_PLT_INSERT_COPIED:
        if (nSel <= 0) break;
        InsertCopied(nSel);
        AfterEntriesChanged(true);
        break;
    case CMD_PLT_APPEND_COPIED:
        InsertCopied(PALETTE_APPEND);
        AfterEntriesChanged(false);
        break;
    case CMD_PLT_APPEND_NEW:
        InsertNew(PALETTE_APPEND);
        AfterEntriesChanged(false);
        break;
    }
}

void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    const int nCmd = LOWORD(wParam);
    cEditSession& es = g_EditSession;
    // Stage-editor accelerators leave here before any palette handling or repaint.
    if (PassStageKey(m_pStageEdit, nCmd)) return;
    switch (nCmd) {
    case CMD_PEN_NORMAL:
    case CMD_PEN_LINE:
    case CMD_PEN_RECT:
    case CMD_PEN_FILL:
    case CMD_PEN_EDIT: {
        // Example: CMD_PEN_RECT − CMD_PEN_NORMAL = 2, the rectangle tool; the edit command maps to
        // PEN_EDIT instead.
        const int nTool = nCmd == CMD_PEN_EDIT ? PEN_EDIT : nCmd - CMD_PEN_NORMAL;
        es.SetPenTool(nTool);
        SetPenButtons(nTool);
        break;
    }
    case CMD_RCLICK_EDIT:
    case CMD_RCLICK_MENU:
        es.SetRightClickMode(nCmd == CMD_RCLICK_MENU ? 1 : 0);
        SetRightClickButtons(es.m_nRightClickMode);
        break;
    case CMD_PLT_COUNT: ChangeCount(); break;
    case CMD_PLT_MOVE: RunDataMove(); break;
    default: OnPaletteCommand(nCmd); break;
    }
    // Any command can change the selection, clipboard or list, so the window repaints after every
    // one.
    if (m_hWnd) Paint();
}

LRESULT cPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first and its result is returned for every message that is not
    // handled below.
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    cEditSession& es = g_EditSession;
    // The cast to short keeps negative client coordinates negative. The values are only used by
    // the mouse messages.
    const int px = (short)LOWORD(lParam) - m_nViewX, py = (short)HIWORD(lParam) - m_nViewY;
    switch (uMsg) {
    case WM_LBUTTONDOWN: PickEntry(px, py); break;
    case WM_RBUTTONDOWN:
        // In edit mode a right click opens the data window of the entry under it, except entry 0
        // or a miss. In menu mode the button-down only marks the palette's side modified and the
        // menu waits for WM_RBUTTONUP.
        if (es.m_nRightClickMode == 0) {
            const int n = EntryAt(px, py);
            if (n > 0) OpenDataWindow(n);
            es.m_bStageModified = 1;
        } else if (m_bStage) {
            es.m_bStageModified = 1;
        } else {
            es.m_bCommonModified = 1;
        }
        break;
    case WM_RBUTTONUP:
        // The palette menu at the click, for the entry under it.
        if (es.m_nRightClickMode == 1) {
            PickEntry(px, py);
            // The picked entry is painted before the menu opens, since TrackPopupMenu blocks until
            // a choice is made; the choice arrives as WM_COMMAND.
            Paint();
            if (HMENU hSub = PreparePopup(EntryAt(px, py))) {
                POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
                ClientToScreen(hWnd, &pt);
                TrackPopupMenu(hSub, TPM_RIGHTBUTTON, pt.x, pt.y, 0, hWnd, nullptr);
            }
        }
        break;
    case WM_SIZE: {
        UpdateFrame();
        if (m_View.m_Ctrl.m_hWnd) MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
        cScrollBar& v = m_VScroll.m_Ctrl;
        if (v.m_hWnd) {
            // The first row comes back when the view would reach past the last one.
            const int nRows = std::max(1, m_nViewH / CHIP);
            // Example: the last row is 9 (ten rows), four rows fit and the top row is 8. Since 8 +
            // 4 > 10, the position moves to 10 − 4 = 6.
            if (m_nTopRow + nRows > PaletteLastRow(GetCount()) + 1)
                v.SetPos(std::max(0, PaletteLastRow(GetCount()) + 1 - nRows));
            v.SetPage(nRows);
            m_nTopRow = v.GetPos();
        }
        break;
    }
    case WM_KEYDOWN:
        if (!m_pStageEdit || !m_pStageEdit->m_hWnd) break;
        // Space, F5 and F7 are passed to the stage editor, as a key and as its two test-play
        // commands.
        if (wParam == VK_SPACE) SendMessageA(m_pStageEdit->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        else if (wParam == VK_F5) SendMessageA(m_pStageEdit->m_hWnd, WM_COMMAND, ID_ACC_TESTPLAY, 0);
        else if (wParam == VK_F7) SendMessageA(m_pStageEdit->m_hWnd, WM_COMMAND, ID_ACC_TESTPLAY_GAME, 0);
        break;
    case WM_MOUSEWHEEL:
        // ScrollBy returns the new position, which becomes the top row.
        if (m_VScroll.m_Ctrl.m_hWnd) m_nTopRow = m_VScroll.m_Ctrl.ScrollBy(PaletteWheelRows(wParam));
        break;
    case WM_VSCROLL:
        if (m_VScroll.m_Ctrl.m_hWnd) m_nTopRow = m_VScroll.m_Ctrl.GetPos();
        break;
    case WM_EXITSIZEMOVE:
        // Moves, resizes and destruction record the window's place and return without the repaint
        // below.
        KeepToolPlace(ToolIndex(), hWnd);
        return r;
    case WM_DESTROY:
        KeepToolPlace(ToolIndex(), hWnd);
        return r;
    default: return r;
    }
    if (m_hWnd) Paint();
    // Messages handled in the switch repaint and report TRUE.
    return TRUE;
}

void cPaletteWnd::Paint()
{
    // Painting waits for OnInit to finish and is skipped while the window or its view is missing
    // or hidden.
    if (!m_bReady || !m_hWnd || !IsWindowVisible(m_hWnd) || !m_View.m_Ctrl.m_hWnd) return;
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    back.Fill(RGB(0, 0, 0));
    const cEditSession& es = g_EditSession;
    const int nCount = GetCount();
    WithKind(m_bStage, m_nKind, [&](auto*, auto& list) {
        for (int r = 0; r < MAX_ROWS_DRAWN; r++)
            for (int c = 0; c < PALETTE_COLUMNS; c++) {
                // Row-major index. With eight columns, top row 2, r = 1 and c = 3 give entry 27.
                // Cells past the count stay black.
                const int n = (m_nTopRow + r) * PALETTE_COLUMNS + c;
                if (n < nCount) DrawAnyEntry(back, c * CHIP, r * CHIP, list[(size_t)n], 0);
            }
    });
    auto frame = [&](int n, int nStyle, int nWidth) {
        const int r = n / PALETTE_COLUMNS - m_nTopRow, c = n % PALETTE_COLUMNS;
        back.SetPen(nStyle, nWidth, RGB(255, 255, 255));
        // The frame is inset by half the pen width so the line stays inside its chip.
        back.Frame(c * CHIP + nWidth / 2, r * CHIP + nWidth / 2, CHIP - nWidth / 2, CHIP - nWidth / 2);
        back.ReleasePen();
    };
    const bool bSelHere = es.m_nSelPalette == m_bStage && g_nEditIndex != -1;
    // A solid two-pixel frame marks the selection and a dotted one-pixel frame marks the
    // clipboard's source entry, each only when it belongs to this palette.
    if (bSelHere) frame(g_nEditIndex, PS_SOLID, 2);
    if (es.m_bClipFull && es.m_nClipPalette == m_bStage && es.m_nClipSource != -1) frame(es.m_nClipSource, PS_DOT, 1);
    m_View.m_Ctrl.m_Screen.Blt(0, 0, m_nViewW, m_nViewH, back, 0, 0, 1);
    if (m_hStatusBar) {
        std::string str;
        // The status bar shows "index : name" for a selection in this palette and is cleared
        // otherwise.
        if (bSelHere && g_nEditIndex >= 0 && g_nEditIndex < nCount) {
            WithKind(m_bStage, m_nKind, [&](auto*, auto& list) {
                char sz[300];
                snprintf(sz, sizeof(sz), "%d : %s", g_nEditIndex, list[(size_t)g_nEditIndex].m_strName.c_str());
                str = sz;
            });
        }
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, (LPARAM)str.c_str());
    }
}

// --- the palette windows of the stage editor ------------------------------------------------

void CreatePaletteWindows(cStageEditWnd* pOwner)
{
    // The common windows are stored and created first, because each stage palette's constructor
    // reads the window rectangle of the common palette of its kind.
    cWndManager* pManager = pOwner->m_pWndManager;
    cDlgWnd* ap[TOOLWND_COUNT] = {};
    ap[TOOLWND_COMMON_BLOCK] = new (std::nothrow) cPaletteWndN<0>(pOwner, pManager);
    ap[TOOLWND_COMMON_CHARA] = new (std::nothrow) cPaletteWndN<1>(pOwner, pManager);
    ap[TOOLWND_COMMON_ITEM] = new (std::nothrow) cPaletteWndN<2>(pOwner, pManager);
    for (int i = TOOLWND_COMMON_BLOCK; i <= TOOLWND_COMMON_ITEM; i++) {
        pOwner->m_apToolWnd[i] = ap[i];
        if (ap[i]) ap[i]->Create(0, 0);
    }
    // The stage palettes go below the common palettes, which exist by now.
    ap[TOOLWND_STAGE_BLOCK] = new (std::nothrow) cPaletteWndN<3>(pOwner, pManager);
    ap[TOOLWND_STAGE_CHARA] = new (std::nothrow) cPaletteWndN<4>(pOwner, pManager);
    ap[TOOLWND_STAGE_ITEM] = new (std::nothrow) cPaletteWndN<5>(pOwner, pManager);
    for (int i = TOOLWND_STAGE_BLOCK; i <= TOOLWND_STAGE_ITEM; i++) {
        pOwner->m_apToolWnd[i] = ap[i];
        if (ap[i]) ap[i]->Create(0, 0);
    }
    // Every slot below TOOLWND_GROUP must hold a window. Any failed allocation ends the editor
    // before the group window is created.
    for (int i = 0; i < TOOLWND_GROUP; i++)
        if (!ap[i]) {
            OutOfMemoryQuit();
            return;
        }
    CreateGroupWindow(pOwner);
}

void UpdatePaletteScrolls(cStageEditWnd* pOwner)
{
    for (int i = 0; i < TOOLWND_GROUP; i++)
        if (cPaletteWnd* p = static_cast<cPaletteWnd*>(pOwner->m_apToolWnd[i])) p->UpdateScroll();
}

void ShowPaletteButtons()
{
    if (!g_lpStageEditWnd) return;
    const cEditSession& es = g_EditSession;
    for (int bStage = 0; bStage < 2; bStage++) {
        // Only the two windows of the session's current kind are updated; each call sets its
        // twin's buttons.
        auto* p = static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[(bStage ? TOOLWND_STAGE_BLOCK : TOOLWND_COMMON_BLOCK) + es.m_nKind]);
        if (!p) continue;
        p->SetPenButtons(es.m_nPenTool);
        p->SetRightClickButtons(es.m_nRightClickMode);
    }
}
