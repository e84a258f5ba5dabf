/*
 * Implements the pattern window around a working copy of one animation's steps. The constructor
 * binds the list to that copy, the cell and time edits and the command check to m_EditPattern (the
 * selected step), and the preview image. OnInit attaches the controls, selects the first step and
 * only then marks the window ready. After that, every command from a bound control copies the
 * edits into m_EditPattern and stores it as the current row. Every message ends with Paint
 * redrawing the selected cell. OK pushes the typed values through before the list goes back;
 * Cancel and closing end without that.
 */
#include "editor/database/AnimPatternWnd.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/database/AnimPages.h"
#include "editor/database/AnimRules.h"
#include "resources/editor/DbAnimIds.h"

// Read once by each window's constructor; null falls back to a static empty animation.
cEdAnime* g_pPatternTarget = nullptr;

cAnimePatternWnd::cAnimePatternWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor,
                                   int bPlace)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bPlace), m_pAnime(g_pPatternTarget), m_nMotionRow(-1)
{
    UseLiveProc<cAnimePatternWnd>();
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Taken at construction and kept: it decides whether the command check is enabled and whether
    // Paint adds the set's flying offset.
    m_nMotionRow = AnimeSetMotionRowForPatterns();
    // Shared by every window opened without a target, so a default step pushed into it stays there
    // for later windows.
    static cEdAnime s_Empty;
    if (!m_pAnime) m_pAnime = &s_Empty;
    // A step list is never empty: the default step stays in the animation even after Cancel.
    if (m_pAnime->m_vPattern.empty()) m_pAnime->m_vPattern.push_back(cEdAnimePattern());
    // The working copy is taken after the default step is added, so it always holds at least one
    // step.
    m_vPattern = m_pAnime->m_vPattern;
    m_lstPattern.SetBind(IDC_AP_LIST, &m_pAnime->m_vPattern, &m_vPattern, &m_EditPattern, 1,
                         &cAnimePatternWnd::FormatRow, 0, 1, PATTERN_MAX, 0, 1, 0);
    m_vValue.resize(2);
    // Cell 0 to 299 and display time 1 to 9999 tenths, each with its spin control.
    m_vValue[0].SetBind(IDC_AP_CELL, &m_EditPattern.m_nFrame, 0, PATTERN_CELL_MAX, IDC_AP_CELL_SPIN, 1);
    m_vValue[1].SetBind(IDC_AP_TIME, &m_EditPattern.m_nTime, PATTERN_TIME_MIN, PATTERN_TIME_MAX, IDC_AP_TIME_SPIN,
                        1);
    m_vCheck.resize(1);
    m_vCheck[0].SetBind(IDC_AP_COMMAND, &m_EditPattern.m_nExecCmd);
    m_Preview.SetBind(IDC_AP_PREVIEW, ANIME_PREVIEW_SIZE, ANIME_PREVIEW_SIZE, -1, -1);
}

void cAnimePatternWnd::FormatRow(std::string& strOut, int, const cEdAnimePattern* pPattern)
{
    strOut = PatternRowText(*pPattern);
}

void cAnimePatternWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_lstPattern);
    AddCtrls(m_vValue);
    AddCtrls(m_vCheck);
    AddCtrl(m_Preview);
    m_lstPattern.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    // Starts on row 0, which exists because the constructor never leaves the list empty.
    m_lstPattern.m_Ctrl.ResetSel(0, 1);
    // Steps of a set's motion run no commands: only an animation's steps do.
    if (m_nMotionRow >= 0) m_vCheck[0].m_Ctrl.Enable(FALSE);
    DataToCtrls();
    // Paint and the store in OnCommand both wait for this flag, so neither runs while DataToCtrls
    // fills the controls.
    m_bReady = 1;
    Paint();
}

void cAnimePatternWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    cCtrlList<cEdAnimePattern>& list = m_lstPattern.m_Ctrl;
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_AP_OK:
        if (nCode != BN_CLICKED) break;
        // The step being typed goes into the working list before the list replaces the
        // animation's steps.
        for (cCtrl* pCtrl : m_vpCtrl)
            if (pCtrl->m_nKind != CTRL_LIST) pCtrl->CtrlToData();
        list.StoreCurrent();
        // CtrlsToData then writes the working list into the animation, and End(1) closes as OK.
        CtrlsToData();
        End(1);
        return;
    case IDC_AP_CANCEL:
        // Ends without storing, so the working list's edits go with the window.
        if (nCode == BN_CLICKED) End(0);
        return;
    case IDC_AP_LIST:
        if (nCode == LBN_SELCHANGE) {
            // The list's selection moves, then every other control is refreshed to show the newly
            // selected step.
            list.SyncSel();
            RefreshCtrlsExcept(wParam, &list);
        }
        break;
    case IDC_AP_INSERT:
        if (nCode == BN_CLICKED && list.Insert()) RefreshCtrlsExcept(wParam, &list);
        break;
    case IDC_AP_DELETE:
        if (nCode == BN_CLICKED && list.Delete(-1, 0)) RefreshCtrlsExcept(wParam, &list);
        break;
    case IDC_AP_CELL:
        Paint();
        break;
    }
    // List accelerators and context menu commands refresh the other controls only when the list
    // handled them.
    if (list.OnAccel(wParam) || list.OnMenuCmd(wParam)) RefreshCtrlsExcept(wParam, &list);
    // Once ready, any command from a bound control copies the edits and the check into
    // m_EditPattern and stores it as the current row.
    if (m_bReady && FindCtrlByCommand(wParam)) {
        for (cCtrl* pCtrl : m_vpCtrl)
            if (pCtrl->m_nKind != CTRL_LIST) pCtrl->CtrlToData();
        list.StoreCurrent();
    }
    RedrawList();
}

LRESULT cAnimePatternWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // When CheckClick reports a click, the list's context menu opens at the cursor if the list
    // built a popup for that point.
    if (CheckClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_lstPattern.m_Ctrl.OnContextMenu(pt) && m_lstPattern.m_Ctrl.m_hPopup)
            TrackPopup(m_lstPattern.m_Ctrl.m_hPopup);
    }
    Paint();
    // Closing the window counts as Cancel.
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return r ? 1 : 0;
}

int cAnimePatternWnd::ShownValue(int nId)
{
    cCtrlEditVal<int>* pEdit = FindCtrl(m_vValue, (WORD)nId);
    // Returns 0 when no edit has that id or the edit has no window yet.
    return pEdit && pEdit->m_hWnd ? pEdit->ReadValue() : 0;
}

void cAnimePatternWnd::Paint()
{
    cGdiBmp& back = m_Preview.m_Ctrl.m_Back;
    if (!m_bReady || !m_Preview.m_Ctrl.m_Screen.GetDC() || !back.GetDC()) return;
    back.FillRGB(g_BmpSettings.aPalette[0]);
    // The cell comes from the edit as shown, not from m_EditPattern, so the picture follows
    // typing. For example, start cell 4 with 2 in the edit draws cell 6, and a fly motion row adds
    // the set's shown flying offset on top.
    int nCell = m_pAnime->m_sSampleStart + ShownValue(IDC_AP_CELL);
    if (MotionUsesFlyShift(m_nMotionRow)) nCell += AnimeSetShownFlyShift();
    DrawEntryGraphic(back, 0, 0, PreviewEntry(m_pAnime->m_cSampleKind, m_pAnime->m_sSampleNo, nCell), 0);
    // The back bitmap is drawn in full first, then copied whole to the screen bitmap.
    m_Preview.m_Ctrl.m_Screen.Blt(0, 0, back.GetWidth(), back.GetHeight(), back, 0, 0, 1);
}
