/*
 * Edits a copy of one world event. Every page control is bound to m_Page, the buffer for the page
 * list's current row, and the name edit is bound to m_Work. The list m_List holds m_Work's pages.
 * OnCommand first runs the command's own action. It then updates the enable states from what the
 * controls show, stores the controls into m_Page and its row, and redraws the list. Only IDOK
 * writes m_Work over *m_Param.pEvent, after a step of the map's undo; IDCANCEL and WM_CLOSE drop
 * it.
 */
#include "editor/world/WorldEventDlg.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/log/MessageBox.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/wnd/GenericDlg.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/WorldMapWnd.h"
#include "model/flow/CondLabels.h"
#include "model/stage/ValInfo.h"
#include "resources/editor/WorldEventIds.h"

namespace {
// Positions in the control vectors.
enum { V_NEED_WORLD, V_COND_VALUE, V_NEED_SCORE, V_VAR_VALUE, V_WORLD_NO, V_COUNT };
enum { T_NAME, T_WORLD_NAME, T_START_STAGE, T_COUNT };
enum { C_VARIATION, C_PASSABLE, C_REPLAYABLE, C_COUNT };
enum { CB_COND_VAR, CB_COND_CMP, CB_GRAPHIC, CB_TYPE, CB_VAR_VAR, CB_GAME_CLEAR, CB_COUNT };
// The order is fixed: UpdateCtrlStates enables m_vButton[2], which is IDC_WE_VAR_VAR_NAME,
// together with the variation controls.
const WORD BUTTON_IDS[] = {IDC_WE_BROWSE, IDC_WE_COND_VAR_NAME, IDC_WE_VAR_VAR_NAME, IDC_WE_INSERT, IDC_WE_DELETE};
const int PAGE_MAX = 99;
const int NAME_LEN = 20;
const int PATH_LEN = 260;
// The bound of the condition value, needed score and variation value edits: each runs from -999999
// to 999999.
const int VALUE_LIMIT = 999999;
const int VAR_NAME_LEN = 12;
} // namespace

void TrackListPopup(cDlgWnd& wnd, cCtrlListBase& list, LPARAM lParam)
{
    // LOWORD and HIWORD are unsigned; the short casts keep negative screen coordinates, such as
    // those of a monitor left of the main one, negative.
    const POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    if (list.OnContextMenu(pt)) wnd.TrackPopup(list.m_hPopup);
}

cWorldEventDlg::cWorldEventDlg(WORD wTemplate, cWnd* pOwner, int nKind, sWorldEventParam* pParam,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pOwner, nKind, pManager, pAnchor, bCenter), m_Param(*pParam), m_vValue(V_COUNT),
      m_vText(T_COUNT), m_vCheck(C_COUNT), m_vCombo(CB_COUNT), m_vButton(sizeof(BUTTON_IDS) / sizeof(BUTTON_IDS[0]))
{
    UseLiveProc<cWorldEventDlg>();
    // All edits go to this copy; the event behind pParam stays as it was until IDOK.
    m_Work = *m_Param.pEvent;
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    // The page list works on the working copy's pages, and rows are labelled by
    // FormatWorldPageRow.
    m_List.SetBind(IDC_WE_PAGES, &m_Work.m_vPages, &m_vPages, &m_Page, 1, FormatWorldPageRow, 1, 1, PAGE_MAX, 0, 1, 0);
    // The page controls point into m_Page, not into a row, so a row change must refill the
    // controls (RefreshCtrlsExcept) and a store must copy m_Page back (StoreCurrent).
    cEdWorldPage& p = m_Page;
    m_vValue[V_NEED_WORLD].SetBind(IDC_WE_NEED_WORLD, &p.m_nNeedWorld, 0, 999, IDC_WE_NEED_WORLD_SPIN, 1);
    m_vValue[V_COND_VALUE].SetBind(IDC_WE_COND_VALUE, &p.m_nCondValue, -VALUE_LIMIT, VALUE_LIMIT, IDC_WE_COND_VALUE_SPIN, 1);
    m_vValue[V_NEED_SCORE].SetBind(IDC_WE_NEED_SCORE, &p.m_nNeedScore, -VALUE_LIMIT, VALUE_LIMIT, IDC_WE_NEED_SCORE_SPIN, 1);
    m_vValue[V_VAR_VALUE].SetBind(IDC_WE_VAR_VALUE, &p.m_nVarValue, -VALUE_LIMIT, VALUE_LIMIT, IDC_WE_VAR_VALUE_SPIN, 1);
    m_vValue[V_WORLD_NO].SetBind(IDC_WE_WORLD_NO, &p.m_nWorldNo, 0, 999, IDC_WE_WORLD_NO_SPIN, 1);
    m_vText[T_NAME].SetBind(IDC_WE_NAME, &m_Work.m_strName, NAME_LEN, 1);
    m_vText[T_WORLD_NAME].SetBind(IDC_WE_WORLD_NAME, &p.m_strWorldName, NAME_LEN, 1);
    m_vText[T_START_STAGE].SetBind(IDC_WE_START_STAGE, &p.m_strStartStage, PATH_LEN, 1);
    m_vCheck[C_VARIATION].SetBind(IDC_WE_VARIATION, &p.m_bVariation);
    m_vCheck[C_PASSABLE].SetBind(IDC_WE_PASSABLE, &p.m_bPassable);
    m_vCheck[C_REPLAYABLE].SetBind(IDC_WE_REPLAYABLE, &p.m_bReplayable);
    // Fills the graphic labels and both variable label lists before the combos below are bound to
    // them.
    BuildGraphicLabels();
    m_vCombo[CB_COND_VAR].SetBind(IDC_WE_COND_VAR, &p.m_nCondVar, &m_vCondVarLabels, 0);
    m_vCombo[CB_COND_CMP].SetBind(IDC_WE_COND_CMP, &p.m_nCondCmp, CompareLabels, 0);
    m_vCombo[CB_GRAPHIC].SetBind(IDC_WE_GRAPHIC, &p.m_nGraphic, &m_vGraphicLabels, 0);
    m_vCombo[CB_TYPE].SetBind(IDC_WE_TYPE, &p.m_nType, g_strWorldEventTypeLabels, 0);
    m_vCombo[CB_VAR_VAR].SetBind(IDC_WE_VAR_VAR, &p.m_nVarVar, &m_vVarVarLabels, 1);
    m_vCombo[CB_GAME_CLEAR].SetBind(IDC_WE_GAME_CLEAR, &p.m_nGameClear, g_strGameClearLabels, 0);
    m_Preview.SetBind(IDC_WE_PREVIEW, 32, 32, 171, 131);
    for (size_t i = 0; i < m_vButton.size(); i++) m_vButton[i].SetBind(BUTTON_IDS[i]);
}

cWorldEventDlg::~cWorldEventDlg() { Destroy(); }

// The graphic labels are one per 32-pixel row of the event picture; the variable labels are
// rebuilt with them.
void cWorldEventDlg::BuildGraphicLabels()
{
    ::BuildGraphicLabels(m_vGraphicLabels, g_bmpEditor[EBMP_WORLD_EVENT].GetHeight());
    BuildVarLabels();
}

void cWorldEventDlg::BuildVarLabels() { ::BuildVarLabels(m_vCondVarLabels, m_vVarVarLabels, g_CommonVarList); }

// Controls are registered only after the base init, then row 0 is selected before DataToCtrls
// fills them.
void cWorldEventDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_List);
    AddCtrls(m_vValue);
    AddCtrls(m_vText);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo);
    AddCtrl(m_Preview);
    AddCtrls(m_vButton);
    m_List.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    m_List.m_Ctrl.SelectItem(0, 1);
    DataToCtrls();
    UpdateCtrlStates();
    // Set last: until now OnCommand skips UpdateCtrlStates and StoreCtrls, so notifications raised
    // while the controls are filled write nothing into the page.
    m_bReady = 1;
}

// A linear search of the registered controls by id; null for an id that was never added.
// RenameVariable uses the result as the anchor of its input box.
cCtrl* cWorldEventDlg::Ctrl(WORD nId)
{
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p;
    return nullptr;
}

// Reads the type, variable and variation from the controls rather than from m_Page, so the states
// follow what is shown before it is stored. For example, a road (type 1) disables the world
// controls and shows world number 0.
void cWorldEventDlg::UpdateCtrlStates()
{
    // The raw selection index: -1 when nothing is selected, which WorldEventEnables reports as an
    // unknown type.
    const int nType = (int)SendMessageA(m_vCombo[CB_TYPE].m_Ctrl.m_hWnd, CB_GETCURSEL, 0, 0);
    const sWorldEventEnables e = WorldEventEnables(m_vCombo[CB_COND_VAR].m_Ctrl.GetSelData(), nType,
                                                   m_vCheck[C_VARIATION].m_Ctrl.GetCheck());
    m_vValue[V_COND_VALUE].m_Ctrl.Enable(e.bCondValue);
    m_vCombo[CB_COND_CMP].m_Ctrl.Enable(e.bCondValue);
    // With no known type only the condition controls are updated; the world and variation controls
    // keep their states.
    if (!e.bTypeKnown) return;
    cCtrlEditVal<int>& worldNo = m_vValue[V_WORLD_NO].m_Ctrl;
    worldNo.Enable(e.bWorld);
    // The store that follows writes the 0 into the page.
    if (e.bZeroWorldNo) worldNo.SetValue(0);
    m_vText[T_WORLD_NAME].m_Ctrl.Enable(e.bWorld);
    m_vText[T_START_STAGE].m_Ctrl.Enable(e.bWorld);
    m_vCheck[C_VARIATION].m_Ctrl.Enable(e.bWorld);
    m_vCombo[CB_VAR_VAR].m_Ctrl.Enable(e.bVariation);
    m_vButton[2].m_Ctrl.Enable(e.bVariation);
    m_vValue[V_VAR_VALUE].m_Ctrl.Enable(e.bVariation);
    m_vCheck[C_PASSABLE].m_Ctrl.Enable(e.bWorld);
    m_vCheck[C_REPLAYABLE].m_Ctrl.Enable(e.bWorld);
    m_vCombo[CB_GAME_CLEAR].m_Ctrl.Enable(e.bWorld);
}

// Draws one 32 x 32 cell of the event picture: its column comes from the world number shown and
// its row from the graphic selected. Nothing is drawn while the control has no window or back
// buffer.
void cWorldEventDlg::DrawPreview()
{
    cCtrlImage& img = m_Preview.m_Ctrl;
    if (!img.m_hWnd || !img.m_Back.GetDC()) return;
    img.m_Back.Fill(RGB(0, 0, 0));
    // Both values come from the controls, because the IDC_WE_WORLD_NO and IDC_WE_GRAPHIC commands
    // draw the preview before StoreCtrls runs.
    const int w = m_vValue[V_WORLD_NO].m_Ctrl.ReadValue();
    const int g = m_vCombo[CB_GRAPHIC].m_Ctrl.GetSelData();
    // World number 0 with graphic 2 takes the source cell at (32, 64); any other number with
    // graphic 2 takes (0, 64).
    img.m_Back.Blt(0, 0, 32, 32, g_bmpEditor[EBMP_WORLD_EVENT], WorldEventPictureX(w), g * 32, 1);
    if (img.m_Screen.GetDC()) img.m_Screen.Blt(0, 0, 32, 32, img.m_Back, 0, 0, 1);
}

void cWorldEventDlg::Paint() { DrawPreview(); }

void cWorldEventDlg::BrowseStage()
{
    char szPath[260] = "";
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "data\\stgk", "ステージファイルの選択",
                        "StageFile ( *.stgk_* )\0*.stgk_*\0", "stgk_*", FALSE, nullptr))
        return;
    // A path that cannot be made relative leaves the start stage edit unchanged.
    if (!MakeRelativePath(szPath, FALSE)) return;
    m_vText[T_START_STAGE].m_Ctrl.SetString(szPath);
}

void cWorldEventDlg::RenameVariable(WORD nComboId, WORD nButtonId)
{
    // Any id but IDC_WE_COND_VAR selects the variation combo.
    cBindCombo<int>& combo = m_vCombo[nComboId == IDC_WE_COND_VAR ? CB_COND_VAR : CB_VAR_VAR].m_Ctrl;
    const int v = combo.GetSelData();
    // Data 0, and any number outside the common list, only beeps, so entry 0 of g_CommonVarList is
    // never renamed here.
    if (v <= 0 || v >= (int)g_CommonVarList.size()) {
        MessageBeep(MB_OK);
        return;
    }
    // The name is edited in place in the common list, at most VAR_NAME_LEN characters; any answer
    // but IDOK changes nothing further.
    if (InputTextByCtrl(this, m_pWndManager, &g_CommonVarList[(size_t)v].m_strName, VAR_NAME_LEN, 1, "変数名の入力",
                        Ctrl(nButtonId), 1) != IDOK)
        return;
    // Both combos show the common list, so both are given fresh labels with the new name.
    BuildVarLabels();
    m_vCombo[CB_COND_VAR].m_Ctrl.SetLabels(&m_vCondVarLabels);
    m_vCombo[CB_VAR_VAR].m_Ctrl.SetLabels(&m_vVarVarLabels);
    // The rename is kept whatever the dialog's end: the file is written now.
    const char* pszPath = g_PathNames[PATH_GVALINFO];
    if (!SaveListFile(g_CommonVarList, pszPath)) ErrorBoxF("%s の保存に失敗しました！", pszPath);
}

// Every control but the list into the current page (and the name into the working event), then
// the page into its row, so that the row text follows the world number.
void cWorldEventDlg::StoreCtrls()
{
    for (cCtrl* p : m_vpCtrl)
        if (p != &m_List.m_Ctrl) p->CtrlToData();
    m_List.m_Ctrl.StoreCurrent();
}

void cWorldEventDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler can end the window, so nothing here runs once m_hWnd is gone.
    cDlgWnd::OnCommand(wParam, lParam);
    if (!m_hWnd) return;
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    cWorldPageList& list = m_List.m_Ctrl;
    switch (nId) {
    case IDC_WE_BROWSE:
        if (nCode == BN_CLICKED) BrowseStage();
        break;
    case IDC_WE_COND_VAR_NAME:
        if (nCode == BN_CLICKED) RenameVariable(IDC_WE_COND_VAR, nId);
        break;
    case IDC_WE_VAR_VAR_NAME:
        if (nCode == BN_CLICKED) RenameVariable(IDC_WE_VAR_VAR, nId);
        break;
    case IDC_WE_PAGES:
        if (nCode == LBN_SELCHANGE) {
            // The list takes over the new selection, and then every other control is refilled from
            // the page it selects.
            list.SyncSel();
            RefreshCtrlsExcept(0, &list);
        }
        break;
    case IDC_WE_WORLD_NO:
    case IDC_WE_GRAPHIC:
        // The preview follows the world number and graphic as they change; the common steps below
        // still run.
        DrawPreview();
        break;
    case IDOK:
        // The list's state goes into the working copy before that copy replaces the event.
        list.CtrlToData();
        // The undo step is taken before the event changes, so an undo restores it as it was; the
        // step is skipped when no world map window exists.
        if (g_lpWorldMapWnd) g_lpWorldMapWnd->RecordUndo();
        *m_Param.pEvent = m_Work;
        g_EditSession.m_bWorldModified = 1;
        // Returns at once: none of the steps below may run on an ended dialog.
        End(IDOK);
        return;
    case IDCANCEL:
        End(0);
        return;
    case IDC_WE_INSERT:
        // Insert and Delete return true only when the rows changed; only then are the page
        // controls refilled.
        if (nCode == BN_CLICKED && list.Insert()) RefreshCtrlsExcept(0, &list);
        break;
    case IDC_WE_DELETE:
        if (nCode == BN_CLICKED && list.Delete(-1, 0)) RefreshCtrlsExcept(0, &list);
        break;
    }
    if (!m_hWnd) return;
    // Accelerator and popup menu commands that the list handles refill the page controls the same
    // way.
    if (list.OnAccel(wParam) || list.OnMenuCmd(wParam)) RefreshCtrlsExcept(0, &list);
    // Skipped for the world number edit, because UpdateCtrlStates can itself set that edit to 0.
    if (m_bReady && nId != IDC_WE_WORLD_NO) UpdateCtrlStates();
    // Only commands from a registered control store, and never a command from the page list.
    if (m_bReady && nId != IDC_WE_PAGES && FindCtrlByCommand(wParam)) StoreCtrls();
    RedrawList();
}

// The base procedure runs first. An unhandled message that is not listed here returns 0 without a
// repaint. Every other message repaints the preview and returns 1.
LRESULT cWorldEventDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU:
        // Sign-extends the point and, on a data row, tracks the list's popup.
        TrackListPopup(*this, m_List.m_Ctrl, lParam);
        break;
    case WM_CLOSE:
        // Closing acts as Cancel: the event keeps its earlier state.
        End(0);
        break;
    case WM_DESTROY:
        // Listed so that the destroy message reaches the guarded repaint below and returns 1.
        break;
    default:
        if (!r) return 0;
    }
    if (m_hWnd) Paint();
    return 1;
}
