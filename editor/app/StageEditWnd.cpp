/*
 * Runs the stage editor's main dialog. OnInit builds the icon, status bar, menu, tool bar and
 * view, then syncs their states. WndProc handles window messages, and OnCommand dispatches menu,
 * button and accelerator commands. State is shared through globals: g_Stage holds the cells,
 * g_EditSession the open flag, kind, undo and modified flags, and g_EditConfig the window places
 * and tool visibility. Menu and button states must be refreshed after anything changes the open
 * flag, kind or undo depth. The On...Closed and Refresh routines are called by child windows when
 * they close, to re-enable and re-show the editor.
 */
#include "editor/app/StageEditWnd.h"
#include "common/wnd/TabHolder.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/ProjectPaths.h"
#include "common/wnd/TabHolder.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditRules.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"

namespace {
// Pixel size of one cell; a scroll bar's page is the view's pixel size divided by this.
const int VIEW_CELL = 32;
const int VIEW_COLS = 20;  // a 640 x 480 view holds 20 x 15 cells
const int VIEW_ROWS = 15;

// Image strips for the tool bar buttons; each button's image index counts from 0 within its own
// file.
const char* const TOOLBAR_PALETTE_BMP = "e_bmp\\ToolBar_Palette.bmp";
const char* const TOOLBAR_TESTPLAY_BMP = "e_bmp\\ToolBar_TestPlay.bmp";

// While a command runs long, the wait cursor; the arrow comes back however it ends.
struct cWaitCursor {
    // The destructor sets the arrow, not whatever cursor was showing before.
    cWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~cWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
};

// The configuration's window places of the tool windows, in eToolWnd order.
const int s_anToolPlace[TOOLWND_COUNT] = {PLACE_COMMON_BLOCK, PLACE_COMMON_CHARA, PLACE_COMMON_ITEM, PLACE_STAGE_BLOCK,
                                          PLACE_STAGE_CHARA,  PLACE_STAGE_ITEM,   PLACE_GROUP_INFO};

// The place the window had when it was last closed; 50, 50 and a 640 x 480 view before that.
const cWndPlaceRecord& StoredPlace() { return g_EditConfig.m_aPlace[PLACE_STAGE_EDIT]; }
// m_bValid stays 0 until the first WM_DESTROY stores a place, so a first run opens at 50, 50.
int PlaceX() { return StoredPlace().m_bValid ? StoredPlace().m_nX : 50; }
int PlaceY() { return StoredPlace().m_bValid ? StoredPlace().m_nY : 50; }
int PlaceW() { return StoredPlace().m_bValid ? StoredPlace().m_nWidth : 640; }
int PlaceH() { return StoredPlace().m_bValid ? StoredPlace().m_nHeight : 480; }

// Maps a palette kind (block, chara, item) to its undo layer flag. Any other kind gives 0.
int LayerFlagOfKind(int nKind)
{
    static const int s_anFlag[LIST_TYPE_COUNT] = {UNDO_LAYER_BLOCK, UNDO_LAYER_CHARA, UNDO_LAYER_ITEM};
    return nKind >= 0 && nKind < LIST_TYPE_COUNT ? s_anFlag[nKind] : 0;
}
}

// PlaceW and PlaceH give the view size saved at WM_DESTROY, or 640 x 480; they are passed to
// SetLayout as the starting size.
cStageEditWnd::cStageEditWnd(WORD wTemplate, cWnd* pParent, int bModeless, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, WNDKIND_DIALOG, pManager, PlaceX(), PlaceY()),
      m_pNewStageDlg(nullptr), m_pWorldMapWnd(nullptr), m_pStageSettingWnd(nullptr), m_pStageOptionDlg(nullptr),
      m_pDatabaseWnd(nullptr), m_pSystemSettingWnd(nullptr), m_pPrjOptionWnd(nullptr), m_pBmpConvertWnd(nullptr),
      m_nLeft(0), m_nTop(0), m_bMinimized(0), m_bInitDone(0), m_bLeftDown(0), m_hMenu(nullptr)
{
    // Pen tools are called through this table by tool number 0..4.
    m_apfnTool[0] = &cStageEditWnd::PenNormal;
    m_apfnTool[1] = &cStageEditWnd::PenLine;
    m_apfnTool[2] = &cStageEditWnd::PenRect;
    m_apfnTool[3] = &cStageEditWnd::PenFill;
    m_apfnTool[4] = &cStageEditWnd::PenEditParams;
    UseLiveProc<cStageEditWnd>();
    m_bModeless = bModeless;
    // Tool windows are created later by CreatePaletteWindows; until then every slot must read
    // null, because each use checks for it.
    for (cDlgWnd*& p : m_apToolWnd) p = nullptr;
    g_MainFrame.m_nFrontWnd = 0;
    SetLayout(PlaceW(), PlaceH(), 384, 160, 640, 480, WS_OVERLAPPEDWINDOW, 1, 1, 1, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT);
}

// Owned windows go first, while this window still exists for them to call back. The global pointer
// is cleared only if it still names this window.
cStageEditWnd::~cStageEditWnd()
{
    DeleteOwnedWindows();
    Destroy();
    if (g_lpStageEditWnd == this) g_lpStageEditWnd = nullptr;
}

void cStageEditWnd::DeleteOwnedWindows()
{
    // The settings sheet first: its pages' windows call the stage editor back as they go.
    SafeDelete(m_pSystemSettingWnd);
    SafeDelete(m_pPrjOptionWnd);
    for (cDlgWnd*& p : m_apToolWnd) SafeDelete(p);
    for (cDlgWnd** pp : {&m_pNewStageDlg, &m_pWorldMapWnd, &m_pStageOptionDlg, &m_pBmpConvertWnd})
        SafeDelete(*pp);
    SafeDelete(m_pDatabaseWnd);
    SafeDelete(m_pStageSettingWnd);
}

// The order matters. EnableMenus and the other state updates do nothing without m_hMenu or
// m_hToolBar, so those are created first. UpdateFrame then measures the bars before the view is
// placed between them.
void cStageEditWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // If the 16 x 16 icon fails to load, the window keeps its default icon.
    HICON hIcon = (HICON)LoadImageA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON, 16, 16, 0);
    if (hIcon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    UpdateTitle();

    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, "", m_hWnd,
                                       IDC_STAGE_STATUS);
    m_hMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_STAGEEDIT_MENU));
    SetMenu(m_hWnd, m_hMenu);
    // The tool bar starts empty; the buttons are added below in four batches.
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, IDC_STAGE_TOOLBAR, 0, nullptr, 0, nullptr, 0, 16, 15,
                                 16, 15, sizeof(TBBUTTON));

    // Buttons are split by image source: aStd and aSep use the standard images, and aKind and
    // aPlay use images 0..2 of their own bitmap files. Adding the batches in order gives the bar's
    // left-to-right layout.
    ToolButton aStd[7], aKind[3], aSep[1], aPlay[2];
    SetToolButton(aStd[0], STD_FILENEW, ID_FILE_NEW, TBSTATE_ENABLED, TBSTYLE_BUTTON, "新規作成");
    SetToolButton(aStd[1], STD_FILEOPEN, ID_FILE_OPEN, TBSTATE_ENABLED, TBSTYLE_BUTTON, "開く");
    SetToolButton(aStd[2], STD_FILESAVE, ID_FILE_SAVE, TBSTATE_ENABLED, TBSTYLE_BUTTON, "上書き保存");
    SetToolButton(aStd[3], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aStd[4], STD_UNDO, ID_STAGE_UNDO, TBSTATE_ENABLED, TBSTYLE_BUTTON, "元に戻す");
    SetToolButton(aStd[5], STD_REDOW, ID_STAGE_REDO, TBSTATE_ENABLED, TBSTYLE_BUTTON, "やり直し");
    SetToolButton(aStd[6], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aKind[0], 0, ID_BTN_KIND_BLOCK, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "ブロックパレット");
    SetToolButton(aKind[1], 1, ID_BTN_KIND_CHARA, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "キャラパレット");
    SetToolButton(aKind[2], 2, ID_BTN_KIND_ITEM, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "アイテムパレット");
    SetToolButton(aSep[0], 0, 0, 0, TBSTYLE_SEP, "");
    SetToolButton(aPlay[0], 0, ID_BTN_TESTPLAY, TBSTATE_ENABLED, TBSTYLE_BUTTON, "テストプレイ");
    SetToolButton(aPlay[1], 1, ID_BTN_TESTPLAY_GAME, TBSTATE_ENABLED, TBSTYLE_BUTTON, "ゲーム全体のテストプレイ");
    AddStdToolButtons(aStd, 7);
    AddBmpToolButtons(aKind, 3, TOOLBAR_PALETTE_BMP);
    AddStdToolButtons(aSep, 1);
    AddBmpToolButtons(aPlay, 2, TOOLBAR_TESTPLAY_BMP);

    EnableMenus();
    EnableToolButtons();
    CheckViewMenu();
    UpdateKindMenu();
    UpdateKindButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();

    // The bars exist now: the view lies between them.
    UpdateFrame();
    m_View.SetBind(IDC_STAGEEDIT_VIEW, GetOuterWidth(), GetOuterHeight(), -1, -1);
    AddCtrl(m_View);
    // OnSizeView sets the scroll ranges before ScrollToPlayer sets the positions within them.
    OnSizeView();
    ScrollToPlayer();

    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    DataToCtrls();
    // m_bReady is set last, after every control exists.
    m_bReady = 1;
    m_bInitDone = 1;
}

// The player starts near the middle of the view.
void cStageEditWnd::ScrollToPlayer()
{
    // Does nothing when the stage has no cells or no player. Otherwise, a player at x = 5 gives
    // StartCell(5, 10, width, 20) = 0.
    int x, y;
    if (g_Stage.m_vCellBlock.empty() || !g_Stage.FindPlayer(x, y)) return;
    m_nLeft = StartCell(x, VIEW_COLS / 2, g_Stage.m_nWidth, VIEW_COLS);
    m_nTop = StartCell(y, VIEW_ROWS / 2, g_Stage.m_nHeight, VIEW_ROWS);
    m_HScroll.m_Ctrl.SetPos(m_nLeft);
    m_VScroll.m_Ctrl.SetPos(m_nTop);
    // Positions are read back so that m_nLeft and m_nTop match what the bars actually hold.
    m_nLeft = m_HScroll.m_Ctrl.GetPos();
    m_nTop = m_VScroll.m_Ctrl.GetPos();
}

void cStageEditWnd::OnSizeView()
{
    UpdateFrame();
    if (m_View.m_Ctrl.m_hWnd)
        MoveWindow(m_View.m_Ctrl.m_hWnd, m_nViewX, m_nViewY, m_nViewW, m_nViewH, TRUE);
    cScrollBar& h = m_HScroll.m_Ctrl;
    cScrollBar& v = m_VScroll.m_Ctrl;
    if (h.m_hWnd) {
        h.SetRange(0, std::max(0, g_Stage.m_nWidth - 1));
        h.SetPage(m_nViewW / VIEW_CELL);
        m_nLeft = h.GetPos();
    }
    if (v.m_hWnd) {
        v.SetRange(0, std::max(0, g_Stage.m_nHeight - 1));
        v.SetPage(m_nViewH / VIEW_CELL);
        m_nTop = v.GetPos();
    }
}

void cStageEditWnd::OnWheel(WPARAM wParam)
{
    // A turn up of 120 gives -1, so ScrollBy moves the bar one cell up or left and returns the new
    // position.
    const int nCells = WheelScrollCells(HIWORD(wParam));
    const bool bCtrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (WheelScrollsVertical(g_Stage.m_nWheelDir, bCtrl)) m_nTop = m_VScroll.m_Ctrl.ScrollBy(nCells);
    else m_nLeft = m_HScroll.m_Ctrl.ScrollBy(nCells);
}

LRESULT cStageEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first for every message. Unhandled messages return its result, while
    // handled ones repaint the view and return TRUE.
    LRESULT result = BaseWndProc(hWnd, uMsg, wParam, lParam);
    bool bHandled = true;
    switch (uMsg) {
    case WM_SIZE:
        OnSizeView();
        break;
    case WM_HSCROLL:
        m_nLeft = m_HScroll.m_Ctrl.GetPos();
        break;
    case WM_VSCROLL:
        m_nTop = m_VScroll.m_Ctrl.GetPos();
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnViewMouse(uMsg, wParam, lParam);
        break;
    case WM_DRAWITEM:
        // The view draws nothing of its own: its picture is ours.
        if (wParam != IDC_STAGEEDIT_VIEW) return result;
        Paint();
        return TRUE;
    case WM_KEYDOWN:
        // F5 and F7 are re-sent as accelerator commands so they go through OnCommand; any other
        // key goes to OnRangeKey.
        if (wParam == VK_F5) SendMessageA(hWnd, WM_COMMAND, ID_ACC_TESTPLAY, 0);
        else if (wParam == VK_F7) SendMessageA(hWnd, WM_COMMAND, ID_ACC_TESTPLAY_GAME, 0);
        else OnRangeKey(wParam);
        break;
    case WM_SYSCOMMAND:
        // The low four bits of wParam are masked off before comparing. Minimizing hides the editor
        // and minimizes the main frame instead.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return result;
        MinimizeEditor();
        break;
    case WM_CLOSE:
        // If ConfirmSave refuses, the window stays open. TRUE is returned either way, so the close
        // is never passed on.
        if (ConfirmSave()) {
            End(0);
            if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
        }
        return TRUE;
    case WM_DESTROY:
    {
        // The client size as the constructor takes it back: the view's.
        cWndPlaceRecord& place = g_EditConfig.m_aPlace[PLACE_STAGE_EDIT];
        place.m_bValid = 1;
        place.m_nX = m_nX;
        place.m_nY = m_nY;
        place.m_nWidth = m_rcClient.right - m_Frame.nViewSumH;
        place.m_nHeight = m_rcClient.bottom - m_Frame.nViewSumV;
    }
        // The project options are written every time the editor is destroyed.
        g_PrjOption.SaveToFile(g_PathNames[PATH_PRJOPTION]);
        if (g_lpStageEditWnd == this) g_lpStageEditWnd = nullptr;
        return result;
    default:
        bHandled = false;
    }
    if (bHandled && m_hWnd) Paint();
    return bHandled ? TRUE : result;
}

void cStageEditWnd::Paint() { PaintView(); }

void cStageEditWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first. Commands that break out of the switch repaint at the end, and
    // unknown IDs return without repainting.
    cDlgWnd::OnCommand(wParam, lParam);
    const int nCmd = LOWORD(wParam);
    cEditSession& es = g_EditSession;
    switch (nCmd) {
    case ID_FILE_NEW:
    case ID_ACC_NEW:
        if (!ConfirmSave()) return;
        // All managed windows are disabled while the dialog runs. AfterStageReplaced enables them
        // again, and so does the line after it when the dialog is cancelled.
        m_pWndManager->EnableAll(FALSE);
        if (RunNewStageDlg(this)) AfterStageReplaced(0);
        m_pWndManager->EnableAll(TRUE);
        break;
    case ID_FILE_OPEN:
    case ID_ACC_OPEN:
        if (!ConfirmSave()) return;
        m_pWndManager->EnableAll(FALSE);
        if (OpenStage()) AfterStageReplaced(0);
        m_pWndManager->EnableAll(TRUE);
        break;
    case ID_FILE_CLOSE: {
        if (!ConfirmSave()) return;
        cWaitCursor wait;
        // Clearing the path makes StageEditTitle give the bare title. AfterStageReplaced then
        // resizes undo for the reset stage and asks the frame to rebuild the editor.
        es.m_bStageOpen = 0;
        es.m_strStagePath.clear();
        g_Stage.Reset();
        AfterStageReplaced(0);
        break;
    }
    case ID_FILE_SAVE:
    case ID_ACC_SAVE:
    case ID_FILE_SAVE_NEW:
        if (!es.m_bStageOpen) break;
        m_pWndManager->EnableAll(FALSE);
        // The common palette is saved with every stage save. ID_FILE_SAVE_NEW passes 0 to
        // SaveStage, and the other two pass 1. The modified flag clears only if the save succeeds.
        SaveCommonPalette();
        if (SaveStage(nCmd == ID_FILE_SAVE_NEW ? 0 : 1)) es.m_bStageModified = 0;
        m_pWndManager->EnableAll(TRUE);
        UpdateTitle();
        if (nCmd != ID_FILE_SAVE_NEW) SetActiveWindow(m_hWnd);
        break;
    case ID_SAVE_COMMON:
        SaveCommonPalette();
        break;
    case ID_STAGE_UNDO:
    case ID_ACC_UNDO:
        CommandUndo(false);
        break;
    case ID_STAGE_REDO:
    case ID_ACC_REDO:
        CommandUndo(true);
        break;
    case ID_KIND_BLOCK:
    case ID_BTN_KIND_BLOCK:
    case ID_KIND_CHARA:
    case ID_BTN_KIND_CHARA:
    case ID_KIND_ITEM:
    case ID_BTN_KIND_ITEM:
        if (!es.m_bStageOpen) break;
        // Menu and button IDs of the same kind map to one list kind. The last branch can only be
        // item.
        es.SelectPaletteKind(nCmd == ID_KIND_BLOCK || nCmd == ID_BTN_KIND_BLOCK   ? LIST_BLOCK
                             : nCmd == ID_KIND_CHARA || nCmd == ID_BTN_KIND_CHARA ? LIST_CHARA
                                                                                    : LIST_ITEM);
        SetFocus(m_hWnd);
        break;
    case ID_CLEAR_ALL:
        ClearLayers("全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？", UNDO_LAYER_ALL);
        break;
    case ID_CLEAR_BLOCKS:
        ClearLayers("全てのブロックをクリアしますか？", UNDO_LAYER_BLOCK);
        break;
    case ID_CLEAR_CHARAS:
        ClearLayers("全てのキャラをクリアしますか？", UNDO_LAYER_CHARA);
        break;
    case ID_CLEAR_ITEMS:
        ClearLayers("全てのアイテムをクリアしますか？", UNDO_LAYER_ITEM);
        break;
    case ID_VIEW_COMMON:
        // The range runs over the group's tool windows in block, chara, item order, one step at a
        // time.
        ToggleToolWindows(ID_VIEW_COMMON, TOOLWND_COMMON_BLOCK, TOOLWND_COMMON_ITEM, 1);
        break;
    case ID_VIEW_STAGE:
        ToggleToolWindows(ID_VIEW_STAGE, TOOLWND_STAGE_BLOCK, TOOLWND_STAGE_ITEM, 1);
        break;
    case ID_VIEW_GROUP:
        ToggleToolWindows(ID_VIEW_GROUP, TOOLWND_GROUP, TOOLWND_GROUP, 1);
        break;
    case ID_STAGE_SETTINGS:
    case ID_LOAD_STAGE_PALETTE:
    case ID_SAVE_STAGE_PALETTE:
    case ID_STAGE_OPTION:
    case ID_DATABASE:
    case ID_WORLD_MAP:
    case ID_SYSTEM:
    case ID_PRJ_OPTION:
    case ID_BMP_CONVERT:
    case ID_EDIT_OPTION:
        RunStageCommand(nCmd);
        break;
    case ID_TESTPLAY:
    case ID_ACC_TESTPLAY:
    case ID_ACC_F5:
    case ID_BTN_TESTPLAY:
        // Testing the stage needs an open stage. Testing the whole game does not, which matches
        // its tool button being always enabled.
        if (es.m_bStageOpen) StartTestPlay(0);
        break;
    case ID_TESTPLAY_GAME:
    case ID_ACC_TESTPLAY_GAME:
    case ID_BTN_TESTPLAY_GAME:
        StartTestPlay(1);
        break;
    case ID_ACC_SPACE:
        // Space steps through the palette kinds, as the menu and the tool bar choose them.
        if (!es.m_bStageOpen) break;
        es.NextPaletteKind();
        break;
    default:
        // The list keys of table 105 (cut, copy, paste, insert, delete, range) have no meaning
        // here.
        return;
    }
    // Repaints only while the window handle still exists.
    if (m_hWnd) Paint();
}

// The commands that open the windows of the stage's settings, the project and the tools.
void cStageEditWnd::RunStageCommand(int nCmd)
{
    cEditSession& es = g_EditSession;
    // Stage-only commands return at once when no stage is open.
    const bool bStage = es.m_bStageOpen != 0;
    switch (nCmd) {
    case ID_STAGE_SETTINGS:
        if (!bStage) return;
        // Windows that stand in for the editor hide the others first. The world map, option
        // dialogs and bitmap converter leave them shown.
        HideOthers();
        OpenStageSettingWnd(this);
        break;
    case ID_LOAD_STAGE_PALETTE:
        if (!bStage) return;
        m_pWndManager->EnableAll(FALSE);
        // The imported palette changed the stage: closing asks to save it.
        if (LoadStagePaletteFile()) AfterStageReplaced(1);
        m_pWndManager->EnableAll(TRUE);
        break;
    case ID_SAVE_STAGE_PALETTE:
        if (!bStage) return;
        m_pWndManager->EnableAll(FALSE);
        SaveStagePaletteFile();
        m_pWndManager->EnableAll(TRUE);
        break;
    case ID_STAGE_OPTION:
        if (!bStage) return;
        RunStageOptionDlg(this);
        break;
    case ID_EDIT_OPTION:
        RunEditOptionDlg(this);
        break;
    case ID_DATABASE:
        HideOthers();
        OpenDatabaseWnd(this);
        break;
    case ID_WORLD_MAP:
        OpenWorldMapWnd(this);
        break;
    case ID_SYSTEM:
        HideOthers();
        OpenSystemSettingWnd(this);
        break;
    case ID_PRJ_OPTION:
        HideOthers();
        // OpenPrjOptionWnd calls RefreshStagePalette straight away, which shows the tool windows
        // and enables everything again.
        OpenPrjOptionWnd(this);
        break;
    case ID_BMP_CONVERT:
        RunBmpConvertWnd(this);
        break;
    }
}

// While a window that stands in for the editor is open, the others are hidden and disabled.
void cStageEditWnd::HideOthers()
{
    m_pWndManager->ShowAll(FALSE);
    m_pWndManager->EnableAll(FALSE);
}

// A new, opened or closed stage, or a stage palette loaded: the stage's undo history, then
// the frame builds the stage editor anew for it.
void cStageEditWnd::AfterStageReplaced(int bModified)
{
    cEditSession& es = g_EditSession;
    m_pWndManager->EnableAll(TRUE);
    // The undo buffer is sized from the stage's undo count, pitch and height, so it must be
    // rebuilt whenever those change.
    es.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    UpdateUndoButtons();
    UpdateUndoMenu();
    // Posted rather than sent, so the frame rebuilds the editor after this command has returned.
    PostMessageA(g_MainFrame.m_hWnd, WM_USER, 1, 0);
    es.m_bStageModified = bModified;
}

void cStageEditWnd::CommandUndo(bool bRedo)
{
    cEditSession& es = g_EditSession;
    if (!es.m_bStageOpen) return;
    // All three layers are passed, so undo and redo restore whatever layers the snapshot holds.
    if (bRedo) es.m_Undo.Redo(g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
    else es.m_Undo.Undo(g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
    UpdateUndoButtons();
    UpdateUndoMenu();
    RedrawPalettes();
    // The stage is marked modified after either an undo or a redo.
    es.m_bStageModified = 1;
}

void cStageEditWnd::ClearLayers(const char* pszText, int nFlags)
{
    cEditSession& es = g_EditSession;
    if (!es.m_bStageOpen) return;
    m_pWndManager->EnableAll(FALSE);
    // The other windows stay disabled while the question is open. On yes, the snapshot is taken
    // before the layers are emptied, so Undo brings them back.
    if (ShowMessageBox(m_hWnd, pszText, "データクリアの確認", MB_YESNO) == IDYES) {
        m_pWndManager->EnableAll(TRUE);
        SaveUndo(nFlags);
        // One cell per pitch entry in each row: a pitch of 100 and a height of 15 give 1500 cells.
        const size_t nCells = (size_t)g_Stage.m_nPitch * (size_t)g_Stage.m_nHeight;
        if (nFlags & UNDO_LAYER_BLOCK) g_Stage.m_vCellBlock.AssignEmpty(nCells);
        if (nFlags & UNDO_LAYER_CHARA) g_Stage.m_vCellChara.AssignEmpty(nCells);
        if (nFlags & UNDO_LAYER_ITEM) g_Stage.m_vCellItem.AssignEmpty(nCells);
        es.m_bStageModified = 1;
    }
    m_pWndManager->EnableAll(TRUE);
}

void cStageEditWnd::ToggleToolWindows(int nMenuId, int nFirst, int nLast, int nStep)
{
    cEditSession& es = g_EditSession;
    if (!es.m_bStageOpen) return;
    // Each tool's shown flag in the range is flipped, and the configuration is saved at once. The
    // menu check follows the first tool's new state.
    for (int i = nFirst; i <= nLast; i += nStep) SetToolShown(i, !IsToolShown(i));
    SaveEditConfig();
    CheckMenuItem(m_hMenu, (UINT)nMenuId, MF_BYCOMMAND | (IsToolShown(nFirst) ? MF_CHECKED : MF_UNCHECKED));
    // Only the window of the current kind is on screen; the group window goes with characters.
    const int nWnd = nFirst == TOOLWND_GROUP ? TOOLWND_GROUP : nFirst + es.m_nKind;
    if (nFirst == TOOLWND_GROUP && es.m_nKind != LIST_CHARA) return;
    if (m_apToolWnd[nWnd] && m_apToolWnd[nWnd]->m_hWnd) m_apToolWnd[nWnd]->Show(IsToolShown(nWnd));
}

bool cStageEditWnd::IsToolShown(int nTool)
{
    // An index outside 0..TOOLWND_COUNT-1 counts as hidden; SetToolShown ignores it, and ToolPlace
    // returns nullptr.
    return nTool >= 0 && nTool < TOOLWND_COUNT && g_EditConfig.m_aPlace[s_anToolPlace[nTool]].m_bShown != 0;
}

void cStageEditWnd::SetToolShown(int nTool, bool bShown)
{
    if (nTool >= 0 && nTool < TOOLWND_COUNT) g_EditConfig.m_aPlace[s_anToolPlace[nTool]].m_bShown = bShown ? 1 : 0;
}

cWndPlaceRecord* cStageEditWnd::ToolPlace(int nTool)
{
    return nTool >= 0 && nTool < TOOLWND_COUNT ? &g_EditConfig.m_aPlace[s_anToolPlace[nTool]] : nullptr;
}

void cStageEditWnd::SaveUndo(int nFlags)
{
    // Takes a snapshot of the layers chosen by nFlags; a flag of 0 comes from an unknown kind in
    // SaveUndoKind.
    g_EditSession.m_Undo.Snapshot(nFlags, g_Stage.m_vCellBlock, g_Stage.m_vCellChara, g_Stage.m_vCellItem);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cStageEditWnd::SaveUndoKind(int nKind)
{
    SaveUndo(LayerFlagOfKind(nKind));
}

void cStageEditWnd::UpdateTitle()
{
    if (m_hWnd) SetWindowTextA(m_hWnd, StageEditTitle(g_EditSession.m_strStagePath).c_str());
}

bool cStageEditWnd::SaveCommonPalette()
{
    const char* pszPath = g_PathNames[PATH_COMMONPALETTE];
    // The file's path comes from g_PathNames. While g_bFatal is set, the failure is returned
    // without an error box.
    if (!g_CommonPalette.SaveToFile(pszPath)) {
        // The changes stay marked, so that they are offered again.
        if (!g_bFatal) ErrorBoxF("%s の保存に失敗しました！", pszPath);
        return false;
    }
    g_EditSession.m_bCommonModified = 0;
    return true;
}

// Returns true when the calling command may go on. The world map is asked first, then the stage,
// then the common palette, and Cancel at any step stops the command. Answering No keeps the
// changes and goes on; Yes with a failed save stops.
bool cStageEditWnd::ConfirmSave()
{
    cEditSession& es = g_EditSession;
    // The world map window goes with the editor: its changes are asked about first.
    if (!AskSaveOpenWorldMap(this)) return false;
    if (es.m_bStageOpen && es.m_bStageModified) {
        const int nAnswer = ShowMessageBox(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？", "保存確認",
                                           MB_YESNOCANCEL);
        if (nAnswer == IDCANCEL) return false;
        if (nAnswer == IDYES) {
            // A save that did not happen (its dialog cancelled, the file not written) must not
            // let the command go on and drop the stage.
            if (!SaveStage(1)) return false;
            es.m_bStageModified = 0;
            UpdateTitle();
        }
    }
    if (es.m_bCommonModified) {
        const int nAnswer = ShowMessageBox(m_hWnd, "コモンパレットが変更された可能性があります。\n保存しますか？",
                                           "保存確認", MB_YESNOCANCEL);
        if (nAnswer == IDCANCEL) return false;
        if (nAnswer == IDYES && !SaveCommonPalette()) return false;
    }
    return true;
}

// --- tool windows ---------------------------------------------------------------------------

void cStageEditWnd::CreateToolWindows()
{
    CreatePaletteWindows(this);
    ShowToolWindows();
}

// Does nothing without a stage. The window at index i belongs to kind i % LIST_TYPE_COUNT (index
// 4, stage chara, gives 1), and the group window belongs to chara. A window is shown only if its
// kind matches and its configuration flag is set.
void cStageEditWnd::ShowKindWindows(int nKind)
{
    if (!g_EditSession.m_bStageOpen) return;
    for (int i = 0; i < TOOLWND_COUNT; i++) {
        cDlgWnd* p = m_apToolWnd[i];
        if (!p || !p->m_hWnd) continue;
        const int nWndKind = i == TOOLWND_GROUP ? LIST_CHARA : i % LIST_TYPE_COUNT;
        p->Show(nWndKind == nKind && IsToolShown(i));
    }
}

void cStageEditWnd::ShowBlockWindows() { ShowKindWindows(LIST_BLOCK); }
void cStageEditWnd::ShowCharaWindows() { ShowKindWindows(LIST_CHARA); }
void cStageEditWnd::ShowItemWindows() { ShowKindWindows(LIST_ITEM); }

void cStageEditWnd::ShowToolWindows()
{
    // The editor itself is shown first. With no stage open, all tool windows are hidden.
    if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
    if (!g_EditSession.m_bStageOpen) {
        HideToolWindows();
        return;
    }
    ShowKindWindows(g_EditSession.m_nKind);
}

void cStageEditWnd::HideToolWindows()
{
    for (cDlgWnd* p : m_apToolWnd)
        if (p && p->m_hWnd) p->Show(0);
}

void cStageEditWnd::MinimizeEditor()
{
    // The editor window is hidden rather than minimized, and the main frame is minimized in its
    // place.
    m_bMinimized = 1;
    if (m_hWnd) ShowWindow(m_hWnd, SW_HIDE);
    HideToolWindows();
    if (g_MainFrame.m_hWnd) ShowWindow(g_MainFrame.m_hWnd, SW_MINIMIZE);
}

void cStageEditWnd::RedrawPalettes()
{
    const int nKind = g_EditSession.m_nKind;
    // Only the current kind's windows are repainted, using the same index-to-kind rule as
    // ShowKindWindows.
    for (int i = 0; i < TOOLWND_COUNT; i++) {
        const int nWndKind = i == TOOLWND_GROUP ? LIST_CHARA : i % LIST_TYPE_COUNT;
        if (nWndKind == nKind && m_apToolWnd[i] && m_apToolWnd[i]->m_hWnd) m_apToolWnd[i]->Paint();
    }
}

// --- menu and tool bar states -----------------------------------------------------------------

void cStageEditWnd::SetMenuItemEnabled(int nId, bool bEnable)
{
    if (m_hMenu) EnableMenuItem(m_hMenu, (UINT)nId, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void cStageEditWnd::SetButtonState(int nId, bool bEnable, bool bChecked)
{
    if (!m_hToolBar) return;
    // The state replaces the button's whole state, so a button enabled here is also unchecked
    // unless bChecked is set.
    LPARAM nState = (bEnable ? TBSTATE_ENABLED : 0) | (bChecked ? TBSTATE_CHECKED : 0);
    SendMessageA(m_hToolBar, TB_SETSTATE, (WPARAM)nId, MAKELPARAM(nState, 0));
}

void cStageEditWnd::EnableMenus()
{
    const bool bStage = g_EditSession.m_bStageOpen != 0;
    for (int i = 0; i < g_nStageMenuItemCount; i++) {
        const int nId = g_anStageMenuItems[i];
        // Untouched items keep the state the resource gave them, or whatever they were last set
        // to.
        switch (StageMenuRule(nId)) {
        case MENURULE_ALWAYS:
            SetMenuItemEnabled(nId, true);
            break;
        case MENURULE_STAGE:
            SetMenuItemEnabled(nId, bStage);
            break;
        case MENURULE_UNTOUCHED:
            break;
        }
    }
}

void cStageEditWnd::EnableToolButtons()
{
    const bool bStage = g_EditSession.m_bStageOpen != 0;
    for (int i = 0; i < g_nStageToolButtonCount; i++) {
        const int nId = g_anStageToolButtons[i];
        SetButtonState(nId, StageToolButtonEnabled(nId, bStage));
    }
}

void cStageEditWnd::CheckViewMenu()
{
    if (!m_hMenu) return;
    const struct {
        int nId, nTool;
    } aItems[] = {{ID_VIEW_COMMON, TOOLWND_COMMON_BLOCK}, {ID_VIEW_STAGE, TOOLWND_STAGE_BLOCK}, {ID_VIEW_GROUP, TOOLWND_GROUP}};
    for (const auto& it : aItems)
        CheckMenuItem(m_hMenu, (UINT)it.nId, MF_BYCOMMAND | (IsToolShown(it.nTool) ? MF_CHECKED : MF_UNCHECKED));
}

void cStageEditWnd::UpdateKindMenu()
{
    if (!m_hMenu) return;
    // ID_KIND_BLOCK + m_nKind must name the current kind's item, so the three IDs are consecutive
    // in block, chara, item order.
    CheckMenuRadioItem(m_hMenu, ID_KIND_BLOCK, ID_KIND_ITEM, ID_KIND_BLOCK + g_EditSession.m_nKind, MF_BYCOMMAND);
}

void cStageEditWnd::UpdateKindButtons()
{
    const bool bStage = g_EditSession.m_bStageOpen != 0;
    const int anIds[LIST_TYPE_COUNT] = {ID_BTN_KIND_BLOCK, ID_BTN_KIND_CHARA, ID_BTN_KIND_ITEM};
    // With no stage open, all three kind buttons are disabled and unchecked.
    for (int k = 0; k < LIST_TYPE_COUNT; k++) SetButtonState(anIds[k], bStage, bStage && k == g_EditSession.m_nKind);
}

void cStageEditWnd::UpdateUndoMenu()
{
    SetMenuItemEnabled(ID_STAGE_UNDO, g_EditSession.m_Undo.UndoDepth() > 0);
    SetMenuItemEnabled(ID_STAGE_REDO, g_EditSession.m_Undo.RedoDepth() > 0);
}

void cStageEditWnd::UpdateUndoButtons()
{
    SetButtonState(ID_STAGE_UNDO, g_EditSession.m_Undo.UndoDepth() > 0);
    SetButtonState(ID_STAGE_REDO, g_EditSession.m_Undo.RedoDepth() > 0);
}

// --- routines of the windows that close --------------------------------------------------------

void cStageEditWnd::OnDataWindowClosed()
{
    cEditSession& es = g_EditSession;
    // Switches back to the kind saved in m_nReturnKind if it differs, then re-enables all windows.
    if (es.m_nReturnKind != es.m_nKind) es.SelectPaletteKind(es.m_nReturnKind);
    m_pWndManager->EnableAll(TRUE);
    // Tool windows are re-shown and repainted for every edit source except EDITSRC_DEFAULT. For
    // stage or common edits, the matching palette window of the current kind is activated and the
    // edited entry is copied into the pen.
    if (g_nEditSource != EDITSRC_DEFAULT) {
        ShowToolWindows();
        RedrawPalettes();
    }
    switch (g_nEditSource) {
    case EDITSRC_CELL:
        SetActiveWindow(m_hWnd);
        break;
    case EDITSRC_STAGE:
    case EDITSRC_COMMON: {
        const int nTool = (g_nEditSource == EDITSRC_STAGE ? TOOLWND_STAGE_BLOCK : TOOLWND_COMMON_BLOCK) + es.m_nKind;
        if (m_apToolWnd[nTool] && m_apToolWnd[nTool]->m_hWnd) SetActiveWindow(m_apToolWnd[nTool]->m_hWnd);
        TakeEditedEntryIntoPen();
        break;
    }
    }
}

void cStageEditWnd::OnBlockDataClosed() { OnDataWindowClosed(); }
void cStageEditWnd::OnCharaDataClosed() { OnDataWindowClosed(); }
void cStageEditWnd::OnItemDataClosed() { OnDataWindowClosed(); }

void cStageEditWnd::OnStageSettingsClosed()
{
    // The settings may have changed the stage's size. The sent WM_SIZE makes OnSizeView reset the
    // scroll ranges, and the undo buffer is rebuilt for the new pitch and height.
    g_Stage.Normalize();
    SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, 0);
    UpdatePaletteScrolls(this);
    RedrawPalettes();
    g_EditSession.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    UpdateUndoButtons();
    UpdateUndoMenu();
    g_MainFrame.m_nFrontWnd = 0;
    ShowToolWindows();
    m_pWndManager->EnableAll(TRUE);
}

void cStageEditWnd::RestoreToolWindows()
{
    g_MainFrame.m_nFrontWnd = 0;
    ShowToolWindows();
    m_pWndManager->EnableAll(TRUE);
}

void cStageEditWnd::RefreshAllPalettes()
{
    // Normalizes both palettes before showing and repainting; RefreshStagePalette normalizes only
    // the stage.
    g_CommonPalette.Normalize();
    g_Stage.Normalize();
    ShowToolWindows();
    m_pWndManager->EnableAll(TRUE);
    RedrawPalettes();
}

void cStageEditWnd::RefreshAfterSettings() { RefreshAllPalettes(); }

void cStageEditWnd::RefreshStagePalette()
{
    g_Stage.Normalize();
    ShowToolWindows();
    m_pWndManager->EnableAll(TRUE);
    RedrawPalettes();
}

namespace {
// Does nothing when no entry was edited. The pen keeps at least one entry, and entry 0 is
// overwritten. Its inherit parent is set from the project's defaults for stage or common
// placement, using the edited index.
template <class T>
void TakeIntoPen(std::vector<T>& vPen, const T* pEdited, int nListType)
{
    if (!pEdited) return;
    const int nSit = g_nEditSource == EDITSRC_STAGE ? SIT_STAGE_PLACE : SIT_COMMON_PLACE;
    if (vPen.empty()) vPen.resize(1);
    vPen[0] = *pEdited;
    T::SetInheritParent(vPen[0], nListType, g_PrjOption.m_nDefInheritKind[nSit][nListType], g_nEditIndex,
                        g_PrjOption.DefInheritCheck[nSit][nListType]);
}
}

void TakeEditedEntryIntoPen()
{
    cEditSession& es = g_EditSession;
    // Uses the pen and edited-entry pointer of the current kind; any other kind leaves the pens as
    // they are.
    switch (es.m_nKind) {
    case LIST_BLOCK:
        TakeIntoPen(es.m_vPenBlock, g_lpEditBlock, LIST_BLOCK);
        break;
    case LIST_CHARA:
        TakeIntoPen(es.m_vPenChara, g_lpEditChara, LIST_CHARA);
        break;
    case LIST_ITEM:
        TakeIntoPen(es.m_vPenItem, g_lpEditItem, LIST_ITEM);
        break;
    }
}
