/*
 * The world map editor window shows g_World's cells and events in a scrolled view. Its pen paints
 * the chip brush or places event templates, a right drag takes a rectangle into the brush, and an
 * event popup offers edit, cut, copy, paste, new and delete. OnInit publishes the window in
 * g_lpWorldMapWnd and hooks g_WorldEditState's layer switches; WM_DESTROY and the destructor clear
 * both. Only one of the two palettes exists at a time, chosen by the layer. Edits take a snapshot
 * of cells and events through RecordUndo first. g_EditSession.m_bWorldModified tells AskSave
 * whether to ask.
 */
#include "editor/world/WorldMapWnd.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/ProjectPaths.h"
#include "common/wnd/BmpSettings.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorPictures.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/world/ChipPaletteWnd.h"
#include "editor/world/WorldLinks.h"
#include "editor/world/WorldMapRules.h"
#include "model/stage/LoadError.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/WorldIds.h"
#include <algorithm>
#include <cstdio>
#include <new>

cWorldMapWnd* g_lpWorldMapWnd = nullptr;

namespace {
// The limits on the view's client size; the default view is the maximum, 640 x 480.
const int VIEW_MIN_W = 192, VIEW_MIN_H = 160;
const int VIEW_MAX_W = 640, VIEW_MAX_H = 480;
const COLORREF CURSOR_COLOR = RGB(128, 0, 255);
const COLORREF RANGE_COLOR = RGB(255, 0, 128);
const COLORREF EVENT_FRAME_COLOR = RGB(255, 255, 0);
const char* const TOOLBAR_WORLD_BMP = "e_bmp\\ToolBar_WorldPalette.bmp";

// The event palette's options, kept in the editor configuration.
bool EditPlacedEvent() { return g_EditConfig.m_anWorldSetting[0] != 0; }
bool EditBeforePlacing() { return g_EditConfig.m_anWorldSetting[1] != 0; }
bool AutoWorldNo() { return g_EditConfig.m_anWorldSetting[2] != 0; }

// The flag AskSave reads before asking.
void SetModified(int b) { g_EditSession.m_bWorldModified = b; }

// Where the window stood when it was last closed; the stage editor's place and a 640 x 480
// view before that.
const cWndPlaceRecord& StoredPlace() { return g_EditConfig.m_aPlace[PLACE_WORLD_MAP]; }
// Uses the stored place when valid; otherwise the parent's top-left corner, or (50, 50) when the
// parent's rectangle cannot be read.
POINT FirstPlace(cWnd* pParent)
{
    if (StoredPlace().m_bValid) return POINT{StoredPlace().m_nX, StoredPlace().m_nY};
    POINT pt = {50, 50};
    RECT rc;
    if (pParent && pParent->m_hWnd && GetWindowRect(pParent->m_hWnd, &rc)) pt = POINT{rc.left, rc.top};
    return pt;
}

// The open window follows every layer switch of the edit state.
void OnLayerSwitched(int nLayer)
{
    // Switching to layer 0 opens the chip palette and deletes the event palette; any other layer
    // does the reverse. The open functions do nothing when their palette already exists.
    cWorldMapWnd* p = g_lpWorldMapWnd;
    if (!p || !p->m_hWnd) return;
    p->CheckLayerMenu();
    p->CheckLayerButtons();
    if (nLayer == 0) p->OpenChipPalette();
    else p->OpenEventPalette();
}
} // namespace

cWorldMapWnd::cWorldMapWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, FirstPlace(pParent).x, FirstPlace(pParent).y),
      m_pChipPalette(nullptr), m_pEventPalette(nullptr), m_pSettingDlg(nullptr), m_pEventDlg(nullptr),
      m_nScrollX(0), m_nScrollY(0), m_bInitDone(0), m_wMouseKeys(0), m_hMenu(nullptr), m_hPopupMenu(nullptr)
{
    // Only tool 0 has a handler; OnMouse calls it only while tool 0 is chosen.
    m_apfnTool[0] = &cWorldMapWnd::OnPen;
    UseLiveProc<cWorldMapWnd>();
    m_bModeless = 1;
    // A stored place also gives the view's size; without one the view is 640 x 480.
    const int nViewW = StoredPlace().m_bValid ? StoredPlace().m_nWidth : VIEW_MAX_W;
    const int nViewH = StoredPlace().m_bValid ? StoredPlace().m_nHeight : VIEW_MAX_H;
    SetLayout(nViewW, nViewH, VIEW_MIN_W, VIEW_MIN_H, VIEW_MAX_W, VIEW_MAX_H,
              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 1, 1, 1, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT);
    // Every opening starts unmodified, whatever the last session left.
    SetModified(0);
}

// The palettes and dialogs go before the window itself. The global and the hook are cleared only
// when they still point at this window.
cWorldMapWnd::~cWorldMapWnd()
{
    SafeDelete(m_pChipPalette);
    SafeDelete(m_pEventPalette);
    SafeDelete(m_pSettingDlg);
    SafeDelete(m_pEventDlg);
    Destroy();
    // The popup menu was never attached to the window, so it is freed here by hand.
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
    if (g_lpWorldMapWnd == this) {
        g_lpWorldMapWnd = nullptr;
        g_WorldEditState.m_pfnLayerHook = nullptr;
    }
}

void cWorldMapWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // Published here rather than in the constructor, so the hook and the pointer exist only once
    // the window does.
    g_lpWorldMapWnd = this;
    g_WorldEditState.m_pfnLayerHook = OnLayerSwitched;
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, "", m_hWnd, IDC_WORLD_STATUS);
    m_hMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_WORLDMAP_MENU));
    SetMenu(m_hWnd, m_hMenu);
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, IDC_WORLD_TOOLBAR, 0, nullptr, 0, nullptr, 0, 16, 15,
                                 16, 15, sizeof(TBBUTTON));
    ToolButton aStd[5], aLayer[2];
    SetToolButton(aStd[0], STD_FILESAVE, CMD_WORLD_SAVE, TBSTATE_ENABLED, TBSTYLE_BUTTON, "上書き保存");
    SetToolButton(aStd[1], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aStd[2], STD_UNDO, CMD_WORLD_UNDO, TBSTATE_ENABLED, TBSTYLE_BUTTON, "元に戻す");
    SetToolButton(aStd[3], STD_REDOW, CMD_WORLD_REDO, TBSTATE_ENABLED, TBSTYLE_BUTTON, "やり直し");
    SetToolButton(aStd[4], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aLayer[0], 0, CMD_WORLD_BTN_CHIPS, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "マップチップパレット");
    SetToolButton(aLayer[1], 1, CMD_WORLD_BTN_EVENTS, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "イベントパレット");
    AddStdToolButtons(aStd, 5);
    AddBmpToolButtons(aLayer, 2, TOOLBAR_WORLD_BMP);
    // Menu checks, layer buttons and undo states start out in step with the edit state.
    CheckLayerMenu();
    CheckLayerButtons();
    UpdateUndoButtons();
    UpdateUndoMenu();

    // The bars exist now: the view lies between them.
    UpdateFrame();
    m_View.SetBind(IDC_WORLD_VIEW, GetOuterWidth(), GetOuterHeight(), -1, -1);
    AddCtrl(m_View);
    // Places the view and sets the scroll ranges from the world's size.
    OnSizeView();
    OpenChipPalette();
    AddAccelerator(m_hWnd, IDR_WORLDMAP_ACCEL);
    m_hPopupMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_WORLDMAP_POPUP));
    DataToCtrls();
    // m_bReady lets OnIdle work, and m_bInitDone lets Paint draw; both are set only once the view
    // exists.
    m_bReady = 1;
    m_bInitDone = 1;
}

// --- the palettes and the other windows -----------------------------------------------------

void cWorldMapWnd::ShowAll()
{
    // Palettes without a window are skipped; ShowAll, HideAll and EnableAll treat the same two
    // palettes the same way.
    Show(TRUE);
    for (cDlgWnd* p : {(cDlgWnd*)m_pChipPalette, m_pEventPalette})
        if (p && p->m_hWnd) p->Show(TRUE);
}

void cWorldMapWnd::HideAll()
{
    Show(FALSE);
    for (cDlgWnd* p : {(cDlgWnd*)m_pChipPalette, m_pEventPalette})
        if (p && p->m_hWnd) p->Show(FALSE);
}

void cWorldMapWnd::EnableAll(int bEnable)
{
    Enable(bEnable);
    for (cDlgWnd* p : {(cDlgWnd*)m_pChipPalette, m_pEventPalette})
        if (p && p->m_hWnd) p->Enable(bEnable);
}

void cWorldMapWnd::OpenChipPalette()
{
    // Does nothing when the chip palette exists; otherwise it deletes the event palette first, so
    // only one palette is open.
    if (m_pChipPalette) return;
    SafeDelete(m_pEventPalette);
    m_pChipPalette = new (std::nothrow) cChipPaletteWnd(IDD_CHIP_PALETTE, this, WNDKIND_DIALOG, m_pWndManager);
    if (!m_pChipPalette) {
        OutOfMemoryQuit();
        return;
    }
    m_pChipPalette->Create(0, 1);
}

void cWorldMapWnd::OpenEventPalette()
{
    if (m_pEventPalette) return;
    SafeDelete(m_pChipPalette);
    // A null result leaves no palette, and the next call tries again.
    m_pEventPalette = CreateEventPalette(this);
}

void cWorldMapWnd::RefreshPalette()
{
    // Layer 0 repaints the chip palette, and any other layer refills the event palette.
    if (g_WorldEditState.m_nLayer == 0) {
        if (m_pChipPalette && m_pChipPalette->m_hWnd) m_pChipPalette->Paint();
    } else if (m_pEventPalette) {
        RefreshEventPalette(m_pEventPalette);
    }
}

// --- menu and tool bar states ---------------------------------------------------------------

void cWorldMapWnd::SetButtonState(int nId, bool bEnable, bool bChecked)
{
    if (!m_hToolBar) return;
    // TB_SETSTATE replaces the whole state, so a disabled button also loses its check.
    const LPARAM n = (bEnable ? TBSTATE_ENABLED : 0) | (bChecked ? TBSTATE_CHECKED : 0);
    SendMessageA(m_hToolBar, TB_SETSTATE, (WPARAM)nId, MAKELPARAM(n, 0));
}

void cWorldMapWnd::UpdateUndoButtons()
{
    // Undo and redo follow the cell lists; the event lists are pushed and cleared together with
    // them.
    SetButtonState(CMD_WORLD_UNDO, !g_WorldEditState.m_lstUndoCells.empty(), false);
    SetButtonState(CMD_WORLD_REDO, !g_WorldEditState.m_lstRedoCells.empty(), false);
}

void cWorldMapWnd::UpdateUndoMenu()
{
    if (!m_hMenu) return;
    EnableMenuItem(m_hMenu, CMD_WORLD_UNDO, MF_BYCOMMAND | (g_WorldEditState.m_lstUndoCells.empty() ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(m_hMenu, CMD_WORLD_REDO, MF_BYCOMMAND | (g_WorldEditState.m_lstRedoCells.empty() ? MF_GRAYED : MF_ENABLED));
}

void cWorldMapWnd::CheckLayerButtons()
{
    const int nLayer = g_WorldEditState.m_nLayer;
    SetButtonState(CMD_WORLD_BTN_CHIPS, true, nLayer == 0);
    SetButtonState(CMD_WORLD_BTN_EVENTS, true, nLayer == 1);
}

void cWorldMapWnd::CheckLayerMenu()
{
    if (!m_hMenu) return;
    const int nLayer = g_WorldEditState.m_nLayer;
    CheckMenuItem(m_hMenu, CMD_WORLD_LAYER_CHIPS, MF_BYCOMMAND | (nLayer == 0 ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(m_hMenu, CMD_WORLD_LAYER_EVENT, MF_BYCOMMAND | (nLayer == 1 ? MF_CHECKED : MF_UNCHECKED));
}

void cWorldMapWnd::RecordUndo()
{
    cWorldEditState& s = g_WorldEditState;
    // Cells and events are both snapshotted, and any redo is dropped because it no longer follows
    // from the new state.
    s.PushUndo(s.m_lstUndoCells, s.m_lstUndoEvents, g_World.m_vCells, g_World.m_vEvents);
    s.m_lstRedoCells.clear();
    s.m_lstRedoEvents.clear();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

// --- saving -----------------------------------------------------------------------------------

bool cWorldMapWnd::Save()
{
    const char* pszPath = g_PathNames[PATH_WORLDMAP];
    if (g_World.SaveToFile(pszPath)) return true;
    // Nothing was written (or only a part, which the record file does not keep): the changes
    // stay marked, so that closing still asks.
    if (!g_bFatal) ErrorBoxF("%s の保存に失敗しました！", pszPath);
    return false;
}

bool cWorldMapWnd::AskSave()
{
    // An unmodified map closes without asking. Cancel keeps the window open. Yes closes only after
    // a successful save. No reloads the map from its file.
    if (!g_EditSession.m_bWorldModified) return true;
    const int nAnswer = ShowMessageBox(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認",
                                       MB_YESNOCANCEL);
    if (nAnswer == IDCANCEL) return false;
    if (nAnswer == IDYES) {
        if (!Save()) return false;
        SetModified(0);
        return true;
    }
    // The map as it was last saved. A file that no longer reads leaves the edits in memory and
    // the window open: nothing may be dropped on the strength of a failed read.
    if (!g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP])) {
        ShowLoadError(g_PathNames[PATH_WORLDMAP]);
        return false;
    }
    // The reload replaced the event list, so the old pointer into it is dropped.
    g_WorldEditState.m_pEventAtCursor = nullptr;
    return true;
}

// --- the view ---------------------------------------------------------------------------------

void cWorldMapWnd::OnSizeView()
{
    // The scroll ranges cover every column or row, 0..size-1 (0 for an empty map). The page is the
    // number of whole cells in the view, 640 / 32 = 20 for a full view. The positions are read
    // back after the ranges change.
    UpdateFrame();
    if (m_View.m_Ctrl.m_hWnd) MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
    cScrollBar& h = m_HScroll.m_Ctrl;
    cScrollBar& v = m_VScroll.m_Ctrl;
    if (h.m_hWnd) {
        h.SetRange(0, std::max(0, g_World.m_nWidth - 1));
        h.SetPage(m_nViewW / WORLD_CELL);
        m_nScrollX = h.GetPos();
    }
    if (v.m_hWnd) {
        v.SetRange(0, std::max(0, g_World.m_nHeight - 1));
        v.SetPage(m_nViewH / WORLD_CELL);
        m_nScrollY = v.GetPos();
    }
}

void cWorldMapWnd::UpdateCursorCell()
{
    // Takes the mouse position in view coordinates and replaces the current cursor record with the
    // cell under it.
    GetCursorInView(true, 0);
    int nCol, nRow, nCornerX, nCornerY;
    WorldViewCell(m_Mouse.x, m_Mouse.y, m_nViewW, m_nViewH, m_nScrollX, m_nScrollY, &nCol, &nRow, &nCornerX, &nCornerY);
    *m_Cursor.Cur() = sRecEntry{nCol, nRow, nCornerX, nCornerY};
}

void cWorldMapWnd::OnMouse(UINT uMsg)
{
    UpdateCursorCell();
    // Any left or right press marks the map modified, even if nothing changes.
    const bool bPress = uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN;
    // Every press counts as a possible change.
    if (bPress) SetModified(1);
    cWorldEditState& s = g_WorldEditState;
    if (s.m_nTool == 0) (this->*m_apfnTool[0])(uMsg);
    // Range selection with the right button works only on the chip layer.
    if (s.m_nLayer == 0) OnRange(uMsg);
    // Focus returns to the window on a press, so that Space reaches it.
    if (bPress && m_hWnd) SetFocus(m_hWnd);
}

void cWorldMapWnd::OnPen(UINT uMsg)
{
    // The pen acts only on mouse moves and left presses.
    if (uMsg != WM_MOUSEMOVE && uMsg != WM_LBUTTONDOWN) return;
    cWorldEditState& s = g_WorldEditState;
    const sRecEntry& c = *m_Cursor.Cur();
    // A chip press always takes an undo step. An event press takes one only when it will not open
    // the event dialog, whose OK takes its own step.
    if (uMsg == WM_LBUTTONDOWN &&
        (s.m_nLayer == 0 || (!(EditPlacedEvent() && g_World.HasEventAt(c.nCol, c.nRow)) && !EditBeforePlacing())))
        RecordUndo();
    // Dragging paints only while the left button is held; m_wMouseKeys is the wParam of the last
    // mouse message.
    if (!(m_wMouseKeys & MK_LBUTTON) && uMsg != WM_LBUTTONDOWN) return;
    if (s.m_nLayer == 0) {
        PaintChipBrush(g_World, s, c.nCol, c.nRow);
    } else if (s.m_nSelIndex != -1) {
        for (int i = 0; i < s.m_nBrushH && c.nRow + i < g_World.m_nHeight; i++)
            for (int j = 0; j < s.m_nBrushW && c.nCol + j < g_World.m_nWidth; j++) {
                const int x = c.nCol + j, y = c.nRow + i;
                // With the option on, an existing event opens its dialog instead of getting a new
                // event.
                if (EditPlacedEvent() && g_World.HasEventAt(x, y)) {
                    RunWorldEventDlg(this, g_World.FindEventAt(x, y), false);
                    continue;
                }
                // Each cell gets a fresh copy of the template.
                m_evWork = s.m_evTemplate;
                // The number is chosen with the event already at the cell, or null when there is
                // none.
                if (AutoWorldNo()) g_World.AssignWorldNo(m_evWork, g_World.FindEventAt(x, y));
                if (EditBeforePlacing()) {
                    // With the option on, the event is placed only after the dialog's OK.
                    if (RunWorldEventDlg(this, &m_evWork, true)) g_World.PlaceEvent(m_evWork, x, y);
                } else {
                    g_World.PlaceEvent(m_evWork, x, y);
                }
            }
    }
    RefreshPalette();
}

void cWorldMapWnd::OnRange(UINT uMsg)
{
    cWorldEditState& s = g_WorldEditState;
    const sRecEntry& c = *m_Cursor.Cur();
    // A right press anchors the range, clears the template selection and starts selecting.
    if (uMsg == WM_RBUTTONDOWN) {
        s.m_nAnchorX = c.nCol;
        s.m_nAnchorY = c.nRow;
        s.m_bRangeMode = 1;
        s.m_nSelIndex = -1;
        s.m_bSelecting = 1;
    } else if (uMsg == WM_RBUTTONUP && s.m_bSelecting) {
        // The rectangle from the anchor to the release cell becomes the brush.
        TakeRangeIntoBrush(g_World, s, c.nCol, c.nRow);
        RefreshPalette();
        s.SetTool(s.m_nTool);
        s.m_bSelecting = 0;
    }
}

// Polls the mouse each idle pass. A click on the event layer opens the popup with its items
// enabled for the event under the cursor and for the clipboard. While a range is being selected
// with the pointer outside the view, it handles the right button and scrolling.
void cWorldMapWnd::OnIdle()
{
    if (!m_bReady || !m_hWnd) return;
    GetCursorInView(true, MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED);
    cWorldEditState& s = g_WorldEditState;
    if (CheckClick() && s.m_nLayer == 1 && m_hPopupMenu) {
        const sRecEntry& c = *m_Cursor.Cur();
        // The popup commands act on this pointer, found when the popup opens.
        s.m_pEventAtCursor = g_World.FindEventAt(c.nCol, c.nRow);
        HMENU hPopup = GetSubMenu(m_hPopupMenu, 0);
        const UINT uOnEvent = MF_BYCOMMAND | (s.m_pEventAtCursor ? MF_ENABLED : MF_GRAYED);
        for (int nId : {CMD_WORLD_EV_EDIT, CMD_WORLD_EV_CUT, CMD_WORLD_EV_COPY, CMD_WORLD_EV_DELETE})
            EnableMenuItem(hPopup, (UINT)nId, uOnEvent);
        EnableMenuItem(hPopup, CMD_WORLD_EV_PASTE, MF_BYCOMMAND | (s.m_bHasClipboard ? MF_ENABLED : MF_GRAYED));
        // Saves the popup's cell; EventPopupCommand reads it as the previous record and pops both.
        m_Cursor.Push(1);
        TrackPopup(hPopup);
    }
    const sMouseState& ms = m_Mouse;
    const bool bInside = ms.x >= 0 && ms.y >= 0 && ms.x < m_nViewW && ms.y < m_nViewH;
    // The rest handles only a selection with the pointer outside the view.
    if (bInside || !s.m_bSelecting) return;
    UpdateCursorCell();
    if (s.m_bRangeMode == 1) {
        // A right press outside the view cancels the selection.
        if (ms.bRPressed) {
            s.m_bSelecting = 0;
            return;
        }
        // A right release outside the view ends the range as a release inside it would.
        if (ms.bRReleased) OnRange(WM_RBUTTONUP);
    }
    // While the right button is held, the view scrolls and the cell is worked out again under the
    // new scroll.
    if (ms.bRDown) {
        UpdateScroll(m_nScrollX, m_nScrollY);
        UpdateCursorCell();
    }
    Paint();
}

void cWorldMapWnd::Paint()
{
    if (!m_bInitDone || !m_View.m_Ctrl.m_hWnd) return;
    const cEdWorld& w = g_World;
    const cWorldEditState& s = g_WorldEditState;
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    // Only the low byte of the background color picks the palette entry.
    back.FillRGB(g_BmpSettings.aPalette[w.m_nBackColor & 0xFF]);
    const cGdiBmp& backPic = g_bmpEditor[EBMP_WORLD_BACK];
    // The background picture is offset by the scroll in pixels, one cell being 32.
    if (w.m_bUseBackBmp && backPic.GetDC())
        back.Blt(0, 0, m_nViewW, m_nViewH, backPic, m_nScrollX * WORLD_CELL, m_nScrollY * WORLD_CELL, 1);

    // A cell naming no chip (none at all in a list left empty) shows the background.
    const cGdiBmp& chips = g_bmpEditor[EBMP_WORLD_CHIP];
    // The bounds include one extra row and column: a 640-wide view draws columns 0..20, so a
    // partly shown cell is still drawn.
    for (int i = 0; i <= m_nViewH / WORLD_CELL; i++)
        for (int j = 0; j <= m_nViewW / WORLD_CELL; j++) {
            const int x = m_nScrollX + j, y = m_nScrollY + i;
            if (!w.IsInside(x, y)) continue;
            const size_t n = (size_t)w.CellIndex(x, y);
            // A cell outside the cell list, or naming no chip, is left as background.
            if (n >= w.m_vCells.size() || (unsigned)w.m_vCells[n] >= w.m_vChips.size()) continue;
            const int g = w.m_vChips[(size_t)w.m_vCells[n]].m_nGraphic;
            back.Blt(j * WORLD_CELL, i * WORLD_CELL, WORLD_CELL, WORLD_CELL, chips, ChipPictureX(g), ChipPictureY(g), 1);
        }

    const cGdiBmp& events = g_bmpEditor[EBMP_WORLD_EVENT];
    if (back.SetPen(PS_SOLID, 1, EVENT_FRAME_COLOR)) {
        for (const cEdWorldEvent& e : w.m_vEvents) {
            // Events with no pages are not drawn; the rest show their first page.
            if (e.m_vPages.empty()) continue;
            const cEdWorldPage& p = e.m_vPages[0];
            // The icon is 16 x 16 in the cell's top-right part: from x + 15 and y + 1, in pixels,
            // within the cell.
            const int px = (e.m_nX - m_nScrollX) * WORLD_CELL + 15, py = (e.m_nY - m_nScrollY) * WORLD_CELL + 1;
            // The 32 x 32 source is halved: column 0 for a numbered world, column 32 for number 0,
            // as in the dialog's preview.
            back.StretchBlt(px, py, 16, 16, events, p.m_nWorldNo != 0 ? 0 : WORLD_CELL, p.m_nGraphic * WORLD_CELL,
                            WORLD_CELL, WORLD_CELL);
            back.Frame(px, py, 16, 16);
            if (p.m_nType == 0 && p.m_nWorldNo != 0) {
                char sz[16];
                snprintf(sz, sizeof(sz), "%d", p.m_nWorldNo);
                const int nLen = (int)strlen(sz);
                // Centers the number roughly: one digit at px + 4, two at px, three or more at px
                // - 8.
                back.DrawText(nLen == 1 ? px + 4 : nLen == 2 ? px : px - 8, py, sz, RGB(255, 255, 255), TRANSPARENT);
            }
        }
        back.ReleasePen();
    }
    // The grid is drawn over the chips and events and under the cursor.
    DrawBlockGrid(back, m_nViewW, m_nViewH);

    const sRecEntry& c = *m_Cursor.Cur();
    if (back.SetPen(PS_SOLID, 2, s.m_bRangeMode == 1 ? RANGE_COLOR : CURSOR_COLOR)) {
        // Outside range mode the frame covers the brush at the cursor. In range mode it covers the
        // rectangle from the anchor to the cursor, inclusive, and appears only while selecting.
        if (s.m_bRangeMode != 1) {
            back.Frame((c.nCol - m_nScrollX) * WORLD_CELL, (c.nRow - m_nScrollY) * WORLD_CELL, s.m_nBrushW * WORLD_CELL,
                       s.m_nBrushH * WORLD_CELL);
        } else if (s.m_bSelecting) {
            const int x0 = std::min(s.m_nAnchorX, c.nCol), y0 = std::min(s.m_nAnchorY, c.nRow);
            const int x1 = std::max(s.m_nAnchorX, c.nCol), y1 = std::max(s.m_nAnchorY, c.nRow);
            back.Frame((x0 - m_nScrollX) * WORLD_CELL, (y0 - m_nScrollY) * WORLD_CELL, (x1 - x0 + 1) * WORLD_CELL,
                       (y1 - y0 + 1) * WORLD_CELL);
        }
        back.ReleasePen();
    }
    m_View.m_Ctrl.m_Screen.Blt(0, 0, m_nViewW, m_nViewH, back, 0, 0, 1);
    if (m_hStatusBar) {
        char sz[64];
        snprintf(sz, sizeof(sz), "座標 (%d,%d)", c.nCol, c.nRow);
        // The coordinates are the bar's simple-mode text, which shows only in simple mode.
        if (!SendMessageA(m_hStatusBar, SB_ISSIMPLE, 0, 0)) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
        // Part 255 is the simple-mode part.
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, (LPARAM)sz);
    }
}

// --- messages and commands --------------------------------------------------------------------

LRESULT cWorldMapWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first. WM_DESTROY returns without a repaint, an unhandled message
    // that is not listed returns 0, and a listed message repaints and returns 1.
    const LRESULT result = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY: {
        // The place is stored before SaveEditConfig, so the next opening finds it.
        g_EditConfig.m_aPlace[PLACE_WORLD_MAP].Store(m_nX, m_nY, m_nViewW, m_nViewH);
        // The palette goes with the window (it stores its own place as it goes).
        SafeDelete(m_pChipPalette);
        SafeDelete(m_pEventPalette);
        SaveEditConfig();
        // Undo history does not outlive the window, and neither do the event pointer and the layer
        // hook.
        g_WorldEditState.ClearUndo();
        g_WorldEditState.m_pEventAtCursor = nullptr;
        g_WorldEditState.m_pfnLayerHook = nullptr;
        if (g_lpWorldMapWnd == this) g_lpWorldMapWnd = nullptr;
        // The stage editor's tool windows come back after the map window closes.
        if (g_lpStageEditWnd) g_lpStageEditWnd->RestoreToolWindows();
        return result;
    }
    case WM_SIZE:
        OnSizeView();
        break;
    case WM_HSCROLL:
        m_nScrollX = m_HScroll.m_Ctrl.GetPos();
        break;
    case WM_VSCROLL:
        m_nScrollY = m_VScroll.m_Ctrl.GetPos();
        break;
    case WM_CLOSE:
        // The window ends only when AskSave agrees; either way the message returns 1 without a
        // repaint.
        if (AskSave()) End(0);
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            g_WorldEditState.ToggleLayer();
            if (m_hWnd) SetFocus(m_hWnd);
        }
        break;
    case WM_SYSCOMMAND:
        return (wParam & 0xFFF0) == SC_MINIMIZE ? 1 : 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        // Kept for OnPen, which tests the left button during drags.
        m_wMouseKeys = wParam;
        OnMouse(uMsg);
        break;
    case WM_DRAWITEM:
        // Only the view's draw item leads to a repaint; other controls' draw items return the base
        // result.
        if (wParam != IDC_WORLD_VIEW) return result;
        break;
    default:
        if (!result) return 0;
    }
    if (m_hWnd) Paint();
    return 1;
}

void cWorldMapWnd::CommandUndo(bool bRedo)
{
    cWorldEditState& s = g_WorldEditState;
    if (bRedo) s.Redo(g_World.m_vCells, g_World.m_vEvents);
    else s.Undo(g_World.m_vCells, g_World.m_vEvents);
    // The events were replaced: no pointer into the old list may stay.
    s.m_pEventAtCursor = nullptr;
    UpdateUndoButtons();
    UpdateUndoMenu();
    SetModified(1);
}

void cWorldMapWnd::ClearAsked(const char* pszText, bool bEvents)
{
    // Only Yes clears, and the undo step is taken first so the clear can be undone.
    if (ShowMessageBox(m_hWnd, pszText, "データクリアの確認", MB_YESNO) != IDYES) return;
    RecordUndo();
    if (bEvents) {
        g_World.m_vEvents.clear();
        g_WorldEditState.m_pEventAtCursor = nullptr;
    } else {
        g_World.ClearCells();
    }
    SetModified(1);
}

void cWorldMapWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    const int nCmd = LOWORD(wParam);
    switch (nCmd) {
    case CMD_WORLD_ACC_SAVE:
    case CMD_WORLD_SAVE:
        // Stays marked modified when the save fails.
        if (Save()) SetModified(0);
        break;
    case CMD_WORLD_ACC_UNDO:
    case CMD_WORLD_UNDO:
        CommandUndo(false);
        break;
    case CMD_WORLD_ACC_REDO:
    case CMD_WORLD_REDO:
        CommandUndo(true);
        break;
    case CMD_WORLD_ACC_SPACE:
        // Space reaches the window as the table's command rather than as a key.
        g_WorldEditState.ToggleLayer();
        SetFocus(m_hWnd);
        break;
    case CMD_WORLD_EXIT:
        // Posting WM_CLOSE routes the exit through AskSave; the return skips the repaint.
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        return;
    case CMD_WORLD_SETTINGS: {
        // The window and palettes are hidden and disabled while the modal settings dialog runs,
        // and come back whatever its result.
        HideAll();
        EnableAll(FALSE);
        const bool bOk = RunWorldSettingDlg(this);
        if (bOk) {
            g_World.Normalize();
            // WM_SIZE goes through OnSizeView, which sets the scroll ranges for the world's new
            // size.
            SendMessageA(m_hWnd, WM_SIZE, 0, 0);
            RefreshPalette();
            // After new settings the undo history is dropped, so no step reaches back past them.
            g_WorldEditState.ClearUndo();
            UpdateUndoButtons();
            UpdateUndoMenu();
            SetModified(1);
        }
        ShowAll();
        EnableAll(TRUE);
        break;
    }
    case CMD_WORLD_CLEAR_CHIPS:
        ClearAsked("全てのマップチップをクリアしますか？", false);
        break;
    case CMD_WORLD_CLEAR_EVENTS:
        ClearAsked("全てのイベントをクリアしますか？", true);
        break;
    case CMD_WORLD_BTN_CHIPS:
    case CMD_WORLD_LAYER_CHIPS:
        g_WorldEditState.SetLayer(0);
        SetFocus(m_hWnd);
        break;
    case CMD_WORLD_LAYER_EVENT:
    case CMD_WORLD_BTN_EVENTS:
        g_WorldEditState.SetLayer(1);
        SetFocus(m_hWnd);
        break;
    case CMD_WORLD_EV_EDIT:
    case CMD_WORLD_EV_CUT:
    case CMD_WORLD_EV_COPY:
    case CMD_WORLD_EV_PASTE:
    case CMD_WORLD_EV_NEW:
    case CMD_WORLD_EV_DELETE:
        EventPopupCommand(nCmd);
        break;
    default:
        // Other commands return without a repaint.
        return;
    }
    if (m_hWnd) Paint();
}

// The popup's commands act on the cell at which it opened (the record before the current one).
void cWorldMapWnd::EventPopupCommand(int nCmd)
{
    cWorldEditState& s = g_WorldEditState;
    // Uses the cell saved when the popup opened, or the current cell when no earlier record
    // exists.
    const sRecEntry at = m_Cursor.Prev() ? *m_Cursor.Prev() : *m_Cursor.Cur();
    switch (nCmd) {
    case CMD_WORLD_EV_EDIT:
        if (s.m_pEventAtCursor) RunWorldEventDlg(this, s.m_pEventAtCursor, false);
        break;
    case CMD_WORLD_EV_CUT:
    case CMD_WORLD_EV_COPY:
        s.m_bHasClipboard = 1;
        if (!s.m_pEventAtCursor) break;
        // Only a cut changes the map, so only a cut takes an undo step.
        if (nCmd == CMD_WORLD_EV_CUT) RecordUndo();
        s.m_evClipboard = *s.m_pEventAtCursor;
        SetEventPaletteClipboard(m_pEventPalette, s.m_evClipboard);
        if (nCmd == CMD_WORLD_EV_CUT) {
            g_World.RemoveEvent(s.m_pEventAtCursor);
            s.m_pEventAtCursor = nullptr;
            SetModified(1);
        }
        break;
    case CMD_WORLD_EV_PASTE: {
        if (!s.m_bHasClipboard) break;
        RecordUndo();
        // A copy is placed, so the clipboard stays as it was and can be pasted again.
        cEdWorldEvent copy = s.m_evClipboard;
        if (AutoWorldNo()) g_World.AssignWorldNo(copy, g_World.FindEventAt(at.nCol, at.nRow));
        g_World.PlaceEvent(copy, at.nCol, at.nRow);
        s.m_pEventAtCursor = nullptr;
        SetModified(1);
        break;
    }
    case CMD_WORLD_EV_NEW:
        // A new default event at the popup's cell, placed only after the dialog's OK; the map is
        // marked modified either way.
        m_evWork = cEdWorldEvent();
        m_evWork.m_nX = at.nCol;
        m_evWork.m_nY = at.nRow;
        if (AutoWorldNo()) g_World.AssignWorldNo(m_evWork, g_World.FindEventAt(at.nCol, at.nRow));
        if (RunWorldEventDlg(this, &m_evWork, true)) {
            g_World.PlaceEvent(m_evWork, at.nCol, at.nRow);
            s.m_pEventAtCursor = nullptr;
        }
        SetModified(1);
        break;
    case CMD_WORLD_EV_DELETE:
        if (!s.m_pEventAtCursor) break;
        RecordUndo();
        // Deletes every event at the cell, not just the one the pointer names.
        g_World.RemoveEventsAt(at.nCol, at.nRow);
        s.m_pEventAtCursor = nullptr;
        SetModified(1);
        break;
    }
    // The record pushed when the popup opened goes, whatever the command did.
    m_Cursor.Pop(2);
}
