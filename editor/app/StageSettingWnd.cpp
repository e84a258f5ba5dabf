/*
 * Builds the stage settings sheet and its three pages: basic, advanced and hit range. Each page
 * binds its controls to fields of g_Stage, or to copies held by the page or the editor
 * configuration. Each page is built in this order: the constructor binds the fields, OnInit
 * registers the controls and fills them, and m_bReady is set last so that the commands sent during
 * setup neither refresh states nor mark the sheet changed. When the basic page receives PSN_APPLY,
 * it has the sheet apply all three pages and marks the stage modified. When the basic page is
 * destroyed it stops the BGM preview and calls the editor window back.
 */
#include "editor/app/StageSettingWnd.h"
#include "common/ctrl/DataLabels.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/music/BgmManager.h"
#include "common/util/Container.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/StageSettingLabels.h"
#include "editor/app/StageSettingRules.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageLifeIds.h"
#include <algorithm>
#include <new>

// Set by the sheet's constructor. The destructor clears it only when it still points at that
// sheet.
cStageSettingWnd* g_lpStageSettingWnd = nullptr;

namespace {
// The basic page's integer edits in binding order.
enum {
    // These indices are positions in m_vInt. The four limit edits are consecutive, so loops can
    // pair BI_LIMIT_LEFT + i with check box i and hidden label BL_HIDDEN + i.
    BI_WIDTH, BI_HEIGHT, BI_LIMIT_LEFT, BI_LIMIT_RIGHT, BI_LIMIT_TOP, BI_LIMIT_BOTTOM, BI_AUTO_X, BI_AUTO_Y,
    BI_TIME, BI_WARN, BI_HERO_WAIT, BI_HERO_SAME, BI_ENEMY_WAIT, BI_ENEMY_SAME, BI_COUNT
};
// Its check boxes: the four scroll limits first, then these.
enum {
    // Indices 0 to 3 are the four scroll limit check boxes, bound in a loop. The rank check boxes
    // fill the range from BC_RANK up to BC_COUNT, which sets the size of m_vCheck.
    BC_TIME = 4, BC_STATUS, BC_LOOP, BC_KEEP, BC_NO_WAIT, BC_REPLAY, BC_STOCK_LOAD, BC_STOCK_SAVE, BC_SHOW_STAGE,
    BC_SHOW_READY, BC_SHOW_CLEAR, BC_SHOW_GAMEOVER, BC_RANK, BC_COUNT = BC_RANK + STAGE_RANK_ITEM_COUNT
};
// BL_HIDDEN to BL_HIDDEN + 3 hold the left, right, top and bottom hidden widths, so BL_COUNT is 6.
enum { BL_MEMORY, BL_UNDO_NOTE, BL_HIDDEN, BL_COUNT = BL_HIDDEN + 4 };

void SendChanged(cDlgWnd& page)
{
    // PSM_CHANGED enables the sheet's Apply button. A page with no sheet handle sends nothing.
    if (page.m_hSheet) SendMessageA(page.m_hSheet, PSM_CHANGED, (WPARAM)page.m_hWnd, 0);
}

bool IsNotify(UINT uMsg, LPARAM lParam, UINT nCode)
{
    // lParam is checked for null before its NMHDR code is read.
    return uMsg == WM_NOTIFY && lParam && reinterpret_cast<const NMHDR*>(lParam)->code == nCode;
}
} // namespace

// --- basic page -------------------------------------------------------------------------------

cStageBasicPage::cStageBasicPage(cWnd* pParent, cWndManager* pManager)
    : cDlgWnd(IDD_STAGE_BASIC, pParent, WNDKIND_PAGE, pManager), m_nWidth(g_Stage.m_nWidth),
      m_nHeight(g_Stage.m_nHeight), m_vInt(BI_COUNT), m_vDouble(1), m_vText(1), m_vCheck(BC_COUNT), m_vCombo(5),
      m_vLabel(BL_COUNT), m_vButton(4)
{
    UseLiveProc<cStageBasicPage>();
    cEdStage& s = g_Stage;
    // The vector is grown, never shrunk, with new entries set to 1. This happens before the rank
    // check boxes take element addresses below, since a resize afterwards could move the elements
    // and leave those addresses dangling.
    if (s.m_vRankItem.size() < (size_t)STAGE_RANK_ITEM_COUNT) s.m_vRankItem.resize(STAGE_RANK_ITEM_COUNT, 1);
    FillBgmLabels();
    m_vText[0].SetBind(IDC_SB_NAME, &s.m_strName, 30, 1);
    // Width and height bind to the page's own copies, not to the stage. CtrlsToData therefore
    // never changes the stage size directly; only Apply resizes the stage, through Resize.
    m_vInt[BI_WIDTH].SetBind(IDC_SB_WIDTH, &m_nWidth, 1, STAGE_MAX_SIZE, IDC_SB_WIDTH_SPIN, 1);
    m_vInt[BI_HEIGHT].SetBind(IDC_SB_HEIGHT, &m_nHeight, 1, STAGE_MAX_SIZE, IDC_SB_HEIGHT_SPIN, 1);
    m_vInt[BI_LIMIT_LEFT].SetBind(IDC_SB_LIMIT_LEFT, &s.m_nScrollMinX, 0, 492, IDC_SB_LIMIT_LEFT_SPIN, 1);
    m_vInt[BI_LIMIT_RIGHT].SetBind(IDC_SB_LIMIT_RIGHT, &s.m_nScrollMaxX, 19, 511, IDC_SB_LIMIT_RIGHT_SPIN, 1);
    m_vInt[BI_LIMIT_TOP].SetBind(IDC_SB_LIMIT_TOP, &s.m_nScrollMinY, 0, 497, IDC_SB_LIMIT_TOP_SPIN, 1);
    m_vInt[BI_LIMIT_BOTTOM].SetBind(IDC_SB_LIMIT_BOTTOM, &s.m_nScrollMaxY, 14, 511, IDC_SB_LIMIT_BOTTOM_SPIN, 1);
    m_vInt[BI_AUTO_X].SetBind(IDC_SB_AUTO_X, &s.m_nAutoScrollX, -480, 480, IDC_SB_AUTO_X_SPIN, 1);
    m_vInt[BI_AUTO_Y].SetBind(IDC_SB_AUTO_Y, &s.m_nAutoScrollY, -480, 480, IDC_SB_AUTO_Y_SPIN, 1);
    m_vInt[BI_TIME].SetBind(IDC_SB_TIME, &s.m_nTimeLimit, 1, 999, IDC_SB_TIME_SPIN, 1);
    m_vInt[BI_WARN].SetBind(IDC_SB_WARN, &s.m_nWarnTime, 0, 999, IDC_SB_WARN_SPIN, 1);
    m_vInt[BI_HERO_WAIT].SetBind(IDC_SB_HERO_WAIT, &s.m_nPlayerHitWait, 0, 9999, IDC_SB_HERO_WAIT_SPIN, 1);
    m_vInt[BI_HERO_SAME].SetBind(IDC_SB_HERO_SAME, &s.m_nPlayerSameHitWait, 1, 9999, IDC_SB_HERO_SAME_SPIN, 1);
    m_vInt[BI_ENEMY_WAIT].SetBind(IDC_SB_ENEMY_WAIT, &s.m_nEnemyHitWait, 0, 9999, IDC_SB_ENEMY_WAIT_SPIN, 1);
    m_vInt[BI_ENEMY_SAME].SetBind(IDC_SB_ENEMY_SAME, &s.m_nEnemySameHitWait, 1, 9999, IDC_SB_ENEMY_SAME_SPIN, 1);
    m_vDouble[0].SetBind(IDC_SB_GRAVITY, &s.m_dGravity, 0.1, 1.0, IDC_SB_GRAVITY_SPIN, 0.1);

    int* apnLimitOn[4] = {&s.m_bScrollMinX, &s.m_bScrollMaxX, &s.m_bScrollMinY, &s.m_bScrollMaxY};
    // The limit check boxes use consecutive control IDs in the order left, right, top, bottom,
    // which is the same order as the BI_LIMIT_* edits they enable.
    for (int i = 0; i < 4; i++) m_vCheck[(size_t)i].SetBind((WORD)(IDC_SB_LIMIT_LEFT_ON + i), apnLimitOn[i]);
    m_vCheck[BC_TIME].SetBind(IDC_SB_TIME_ON, &s.m_bTimeLimit);
    m_vCheck[BC_STATUS].SetBind(IDC_SB_STATUS, &s.m_bStatusWindow);
    m_vCheck[BC_LOOP].SetBind(IDC_SB_BGM_LOOP, &s.m_bBgmLoop);
    m_vCheck[BC_KEEP].SetBind(IDC_SB_BGM_KEEP, &s.m_bBgmKeep);
    m_vCheck[BC_NO_WAIT].SetBind(IDC_SB_NO_WAIT, &s.m_bNoWaitClear);
    m_vCheck[BC_REPLAY].SetBind(IDC_SB_REPLAY, &s.m_bReplaySave);
    m_vCheck[BC_STOCK_LOAD].SetBind(IDC_SB_STOCK_LOAD, &s.m_bStockLoad);
    m_vCheck[BC_STOCK_SAVE].SetBind(IDC_SB_STOCK_SAVE, &s.m_bStockSave);
    m_vCheck[BC_SHOW_STAGE].SetBind(IDC_SB_SHOW_STAGE, &s.m_bShowStage);
    m_vCheck[BC_SHOW_READY].SetBind(IDC_SB_SHOW_READY, &s.m_bShowReady);
    m_vCheck[BC_SHOW_CLEAR].SetBind(IDC_SB_SHOW_CLEAR, &s.m_bShowClear);
    m_vCheck[BC_SHOW_GAMEOVER].SetBind(IDC_SB_SHOW_GAMEOVER, &s.m_bShowGameOver);
    for (int i = 0; i < STAGE_RANK_ITEM_COUNT; i++)
        m_vCheck[(size_t)(BC_RANK + i)].SetBind((WORD)(IDC_SB_RANK_FIRST + i), &s.m_vRankItem[(size_t)i]);

    // The extension directions belong to the editor configuration, which is why Apply saves that
    // configuration.
    m_vCombo[0].SetBind(IDC_SB_EXTEND_X, &g_EditConfig.m_nExtendH, g_strExtendXLabels, 0);
    m_vCombo[1].SetBind(IDC_SB_EXTEND_Y, &g_EditConfig.m_nExtendV, g_strExtendYLabels, 0);
    m_vCombo[2].SetBind(IDC_SB_SCROLL_X, &s.m_nScrollTypeX, g_strScrollModeLabels, 0);
    m_vCombo[3].SetBind(IDC_SB_SCROLL_Y, &s.m_nScrollTypeY, g_strScrollModeLabels, 0);
    // The combo takes m_vBgmLabels by address, and FillBgmLabels has already filled it.
    m_vCombo[4].SetBind(IDC_SB_BGM, &s.m_nBgm, &m_vBgmLabels, 0);

    m_vLabel[BL_MEMORY].SetBind(IDC_SB_MEMORY);
    m_vLabel[BL_UNDO_NOTE].SetBind(IDC_SB_UNDO_NOTE);
    for (int i = 0; i < 4; i++) m_vLabel[(size_t)(BL_HIDDEN + i)].SetBind((WORD)(IDC_SB_HIDDEN_FIRST + i));
    m_vButton[0].SetBind(IDC_SB_BGM_PLAY);
    m_vButton[1].SetBind(IDC_SB_BACK_INSERT);
    m_vButton[2].SetBind(IDC_SB_BACK_EDIT);
    m_vButton[3].SetBind(IDC_SB_BACK_DELETE);
    cStageBackList::MakeBinder(m_List.m_Bind, &s.m_vBack, &m_vBack);
}

void cStageBasicPage::FillBgmLabels()
{
    FillDataCombo(m_vBgmLabels, g_Database.m_vBgm, "なし", 0, 3, 0);
}

void cStageBasicPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_List);
    AddCtrls(m_vInt);
    AddCtrls(m_vDouble);
    AddCtrls(m_vText);
    AddCtrls(m_vCombo);
    AddCtrls(m_vCheck);
    AddCtrls(m_vLabel);
    AddCtrls(m_vButton);
    m_List.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    // Here this runs before m_bReady is set; the explicit UpdateEnables call below does the work.
    OnSetActive();
    m_List.m_Ctrl.SelectItem(0, 1);
    // DataToCtrls has to run before the three updates, because they read values from the controls,
    // not from the data.
    DataToCtrls();
    // This call also empties the undo history, so every opening of the sheet clears the history.
    UpdateMemoryInfo();
    UpdateHiddenWidths();
    UpdateEnables();
    // From here on, OnCommand refreshes states and reports changes to the sheet.
    m_bReady = 1;
}

void cStageBasicPage::OnSetActive()
{
    if (m_bReady) UpdateEnables();
}

void cStageBasicPage::UpdateEnables()
{
    // Check states are read from the controls, so enabling follows edits that have not been
    // applied. A hidden width label is hidden while its limit is off.
    for (int i = 0; i < 4; i++) {
        const int bOn = m_vCheck[(size_t)i].m_Ctrl.GetCheck();
        m_vInt[(size_t)(BI_LIMIT_LEFT + i)].m_Ctrl.Enable(bOn);
        m_vLabel[(size_t)(BL_HIDDEN + i)].m_Ctrl.Show(bOn);
    }
    const int bTime = m_vCheck[BC_TIME].m_Ctrl.GetCheck();
    m_vInt[BI_TIME].m_Ctrl.Enable(bTime);
    m_vInt[BI_WARN].m_Ctrl.Enable(bTime);
    // A scene changed without the confirm key leaves no time for a ranking entry.
    const int bNoWait = m_vCheck[BC_NO_WAIT].m_Ctrl.GetCheck();
    for (int i = 0; i < STAGE_RANK_ITEM_COUNT; i++) m_vCheck[(size_t)(BC_RANK + i)].m_Ctrl.Enable(!bNoWait);
}

void cStageBasicPage::UpdateMemoryInfo()
{
    // The estimate counts the memory of the undo history as free.
    g_EditSession.m_Undo.Clear();
    if (g_lpStageEditWnd) {
        g_lpStageEditWnd->UpdateUndoButtons();
        g_lpStageEditWnd->UpdateUndoMenu();
    }
    // The typed values are read, not the stage's, so the estimate follows the edits before they
    // are applied.
    const int w = m_vInt[BI_WIDTH].m_Ctrl.ReadValue(), h = m_vInt[BI_HEIGHT].m_Ctrl.ReadValue();
    const sMemoryEstimate est = EstimateMemory(w, h, g_Stage.m_nWidth, g_Stage.m_nHeight, GetFreePhysMemory());
    m_vLabel[BL_MEMORY].m_Ctrl.SetText(MemoryText(est).c_str());
    m_vLabel[BL_UNDO_NOTE].m_Ctrl.SetText(UndoNoteText(g_Stage.m_nUndoCount, est.nPossible).c_str());
}

void cStageBasicPage::UpdateHiddenWidths()
{
    const int w = m_vInt[BI_WIDTH].m_Ctrl.ReadValue(), h = m_vInt[BI_HEIGHT].m_Ctrl.ReadValue();
    int anLimit[4], anHidden[4];
    // The limits are read in left, right, top, bottom order, the order HiddenWidths expects in
    // anLimit.
    for (int i = 0; i < 4; i++) anLimit[i] = m_vInt[(size_t)(BI_LIMIT_LEFT + i)].m_Ctrl.ReadValue();
    HiddenWidths(w, h, anLimit, anHidden);
    for (int i = 0; i < 4; i++) m_vLabel[(size_t)(BL_HIDDEN + i)].m_Ctrl.SetText(HiddenWidthText(anHidden[i]).c_str());
}

void cStageBasicPage::PlayBgm()
{
    const int b = m_vCombo[4].m_Ctrl.GetSelData();
    // Selection 0 and any index beyond the database's BGM list play nothing.
    if (b <= 0 || b >= (int)g_Database.m_vBgm.size()) return;
    const cEdBgm& bgm = g_Database.m_vBgm[(size_t)b];
    g_BgmManager.SetFile(0, bgm.m_strPath.c_str(), bgm.m_nVolume);
    if (!g_BgmManager.Play(0, 0, 0, 0, 1)) ErrorBoxF("読み込み失敗！");
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler may destroy the window, which is why the code returns when m_hWnd is gone.
    cDlgWnd::OnCommand(wParam, lParam);
    if (!m_hWnd) return;
    const WORD nId = LOWORD(wParam);
    if (nId == IDC_SB_BGM_PLAY) PlayBgm();
    m_List.m_Ctrl.OnPageCommand(wParam);
    if (m_bReady) {
        switch (nId) {
        case IDC_SB_LIMIT_LEFT_ON:
        case IDC_SB_LIMIT_RIGHT_ON:
        case IDC_SB_LIMIT_TOP_ON:
        case IDC_SB_LIMIT_BOTTOM_ON:
        case IDC_SB_LIMIT_LEFT:
        case IDC_SB_LIMIT_RIGHT:
        case IDC_SB_LIMIT_TOP:
        case IDC_SB_LIMIT_BOTTOM:
            UpdateHiddenWidths();
            break;
        // Both memory and hidden widths depend on the size. The memory update clears the undo
        // history again on each size edit.
        case IDC_SB_WIDTH:
        case IDC_SB_HEIGHT:
            UpdateMemoryInfo();
            UpdateHiddenWidths();
            break;
        }
        // Any command from a bound control refreshes the enabled states.
        if (FindCtrlByCommand(wParam)) UpdateEnables();
    }
    RedrawList();
    // Every command after setup marks the sheet changed, the Play button included.
    if (m_bReady) SendChanged(*this);
}

LRESULT cStageBasicPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure always runs first. Its result is returned except for a context menu and
    // PSN_APPLY.
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU: {
        // The coordinates are cast through short, so negative screen positions on a multi-monitor
        // desktop keep their sign.
        const POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (m_List.m_Ctrl.OnContextMenu(pt)) TrackPopup(m_List.m_Ctrl.m_hPopup);
        return TRUE;
    }
    case WM_DESTROY:
        g_BgmManager.Stop();
        // The editor window is called back only while it exists.
        if (g_lpStageEditWnd) g_lpStageEditWnd->OnStageSettingsClosed();
        return r;
    case WM_NOTIFY:
        // Only this page handles PSN_APPLY, and it applies all three pages through the sheet.
        // PSNRET_NOERROR in DWLP_MSGRESULT lets the sheet go ahead.
        if (IsNotify(uMsg, lParam, PSN_APPLY)) {
            if (g_lpStageSettingWnd) g_lpStageSettingWnd->ApplyAll();
            g_EditSession.m_bStageModified = 1;
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        }
        if (IsNotify(uMsg, lParam, PSN_SETACTIVE)) OnSetActive();
        return r;
    }
    return r;
}

void cStageBasicPage::Apply()
{
    CtrlsToData();
    // The extension choices just stored are kept for the next run too.
    SaveEditConfig();
    // A size below the view is raised to the view size. For example, a typed width of 1 becomes
    // STAGE_VIEW_WIDTH. The resize runs only when the size actually differs.
    int w = std::max(m_nWidth, STAGE_VIEW_WIDTH), h = std::max(m_nHeight, STAGE_VIEW_HEIGHT);
    if (w != g_Stage.m_nWidth || h != g_Stage.m_nHeight) Resize(w, h);
    // The copies are reloaded from the stage, so after a failed resize the edits show the old size
    // again.
    m_nWidth = g_Stage.m_nWidth;
    m_nHeight = g_Stage.m_nHeight;
    m_vInt[BI_WIDTH].m_Ctrl.DataToCtrl();
    m_vInt[BI_HEIGHT].m_Ctrl.DataToCtrl();
}

void cStageBasicPage::Resize(int nWidth, int nHeight)
{
    // The history is cleared before the check, so its memory counts as free, and it stays cleared
    // even when the resize is refused.
    g_EditSession.m_Undo.Clear();
    const unsigned long long nNeed = 2 * cUndoHistory::SnapshotBytes(nWidth, nHeight);
    // The memory check applies only when either dimension grows; shrinking skips it. The need is
    // two snapshots of the new size, matching EstimateMemory's use.
    if ((nWidth > g_Stage.m_nWidth || nHeight > g_Stage.m_nHeight) && GetFreePhysMemory() < nNeed) {
        ErrorBoxF("メモリ不足により、サイズの変更に失敗しました！");
        return;
    }
    ShowWaitBoxOver(g_lpStageEditWnd, m_pWndManager, "サイズを変更しています...", "ステージサイズの変更",
                    g_lpStageEditWnd, 1, 1);
    // The new grids are made before the old ones go: a failure leaves the stage as it was.
    const int bResized = g_Stage.SetSize(nWidth, nHeight, g_EditConfig.m_nExtendH, g_EditConfig.m_nExtendV);
    // The wait box closes whether or not SetSize succeeds.
    CloseWaitBox();
    if (!bResized) ErrorBoxF("サイズの変更に失敗しました！");
}

// --- advanced and hit range pages ---------------------------------------------------------------

void cStageBoundPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // This handler is shared by the advanced and hit range pages. Before m_bReady is set, commands
    // are passed to the base handler only.
    cDlgWnd::OnCommand(wParam, lParam);
    if (!m_hWnd || !m_bReady) return;
    if (FindCtrlByCommand(wParam)) UpdateEnables();
    SendChanged(*this);
}

LRESULT cStageBoundPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // States are refreshed each time the page becomes active, once it is ready.
    if (IsNotify(uMsg, lParam, PSN_SETACTIVE) && m_bReady) UpdateEnables();
    return r;
}

// m_vInt has the frame rate at index 0 plus 20 margin edits, and m_vCheck has two flags plus 20
// side checks.
cStageAdvancedPage::cStageAdvancedPage(cWnd* pParent, cWndManager* pManager)
    : cStageBoundPage(IDD_STAGE_ADVANCED, pParent, WNDKIND_PAGE, pManager), m_vInt(21), m_vCheck(22), m_vCombo(2)
{
    UseLiveProc<cStageAdvancedPage>();
    cEdStage& s = g_Stage;
    m_vInt[0].SetBind(IDC_SA_FRAMERATE, &s.m_nFrameRate, 30, 120, IDC_SA_FRAMERATE_SPIN, 1);
    // With a minimum of 1, the first hit level label stores 1, so the nineteen labels store 1 to
    // 19.
    m_vCombo[0].SetBind(IDC_SA_HITLEVEL, &s.m_nHitLevel, g_strHitLevelLabels, 1);
    m_vCombo[1].SetBind(IDC_SA_PRECISION, &s.m_nShotHitLevel, g_strShotPrecisionLabels, 0);
    m_vCheck[0].SetBind(IDC_SA_USE_Z, &s.m_bUseZ);
    m_vCheck[1].SetBind(IDC_SA_NO_DAMAGE_OFF, &s.m_bNoDamageOffScreen);
    for (int r = 0; r < VANISH_KIND_COUNT; r++) {
        cEdStagePart& v = s.m_aVanish[r];
        int* apnOn[4] = {&v.m_nVanishLeft, &v.m_nVanishRight, &v.m_nVanishTop, &v.m_nVanishBottom};
        int* apnDist[4] = {&v.m_nMarginLeft, &v.m_nMarginRight, &v.m_nMarginTop, &v.m_nMarginBottom};
        for (int k = 0; k < 4; k++) {
            // Side k of kind r is row i. Kind 1, top (k = 2) gives i = 6, which uses check 8, edit
            // 7 and the control IDs at FIRST + 6.
            const int i = r * 4 + k;
            m_vCheck[(size_t)(2 + i)].SetBind((WORD)(IDC_SA_VANISH_CHECK_FIRST + i), apnOn[k]);
            m_vInt[(size_t)(1 + i)].SetBind((WORD)(IDC_SA_VANISH_EDIT_FIRST + i), apnDist[k], 0, 99,
                                           (WORD)(IDC_SA_VANISH_SPIN_FIRST + i), 1);
        }
    }
}

void cStageAdvancedPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vInt);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo);
    DataToCtrls();
    UpdateEnables();
    m_bReady = 1;
}

void cStageAdvancedPage::UpdateEnables()
{
    // Margin edit 1 + i is enabled by check 2 + i, the pairing made in the constructor.
    for (int i = 0; i < 20; i++) m_vInt[(size_t)(1 + i)].m_Ctrl.Enable(m_vCheck[(size_t)(2 + i)].m_Ctrl.GetCheck());
}


// --- hit range page ---------------------------------------------------------------------------

namespace {
// A row of the hit range page holds its control IDs, pointers to the cEdStage members for width,
// height and anchor, and nMax, the upper bound of both edits.
struct sHitRange {
    WORD nW, nWSpin, nH, nHSpin, nPos, nCaption;
    int cEdStage::*pW;
    int cEdStage::*pH;
    int cEdStage::*pPos;  // null: centred, no choice
    int nMax;
};
// The IDs are built by token pasting from the row name. The pos argument becomes the anchor combo
// ID, and every row passes 0 for it.
#define HIT_ROW(n, w, h, pos, max)                                                                                    \
    {IDC_SH_##n##_W, IDC_SH_##n##_W_SPIN, IDC_SH_##n##_H, IDC_SH_##n##_H_SPIN, pos, IDC_SH_##n##_CAPTION,         \
     &cEdStage::w, &cEdStage::h, nullptr, max}
// Rows with an anchor choice always have a maximum of 32.
#define HIT_ROW_POS(n, w, h, p)                                                                                       \
    {IDC_SH_##n##_W, IDC_SH_##n##_W_SPIN, IDC_SH_##n##_H, IDC_SH_##n##_H_SPIN, IDC_SH_##n##_POS,                    \
     IDC_SH_##n##_CAPTION, &cEdStage::w, &cEdStage::h, &cEdStage::p, 32}
// In the order of the captions' notes.
const sHitRange s_aHitRange[] = {
    HIT_ROW_POS(HERO_BLOCK_WALK, m_nPlayerBlockWalkW, m_nPlayerBlockWalkH, m_nPlayerBlockWalkPos),
    HIT_ROW_POS(HERO_BLOCK_FLY, m_nPlayerBlockFlyW, m_nPlayerBlockFlyH, m_nPlayerBlockFlyPos),
    HIT_ROW_POS(HERO_CHARA_WALK, m_nPlayerCharaWalkW, m_nPlayerCharaWalkH, m_nPlayerCharaWalkPos),
    HIT_ROW_POS(HERO_CHARA_FLY, m_nPlayerCharaFlyW, m_nPlayerCharaFlyH, m_nPlayerCharaFlyPos),
    HIT_ROW(HERO_ITEM, m_nPlayerItemW, m_nPlayerItemH, 0, 32),
    HIT_ROW(HERO_SHOT, m_nPlayerShotW, m_nPlayerShotH, 0, 32),
    HIT_ROW_POS(ENEMY_BLOCK_WALK, m_nEnemyBlockWalkW, m_nEnemyBlockWalkH, m_nEnemyBlockWalkPos),
    HIT_ROW_POS(ENEMY_BLOCK_FLY, m_nEnemyBlockFlyW, m_nEnemyBlockFlyH, m_nEnemyBlockFlyPos),
    HIT_ROW_POS(ENEMY_CHARA_WALK, m_nEnemyCharaWalkW, m_nEnemyCharaWalkH, m_nEnemyCharaWalkPos),
    HIT_ROW_POS(ENEMY_CHARA_FLY, m_nEnemyCharaFlyW, m_nEnemyCharaFlyH, m_nEnemyCharaFlyPos),
    HIT_ROW(ENEMY_SHOT, m_nEnemyShotW, m_nEnemyShotH, 0, 32),
    HIT_ROW(ITEM_CHARA, m_nItemCharaW, m_nItemCharaH, 0, 32),
    HIT_ROW(HSHOT_CHARA, m_nPlayerShotCharaW, m_nPlayerShotCharaH, 0, 16),
    HIT_ROW(HSHOT_SHOT, m_nPlayerShotShotW, m_nPlayerShotShotH, 0, 16),
    HIT_ROW(ESHOT_CHARA, m_nEnemyShotCharaW, m_nEnemyShotCharaH, 0, 16),
    HIT_ROW(ESHOT_SHOT, m_nEnemyShotShotW, m_nEnemyShotShotH, 0, 16),
};
#undef HIT_ROW
#undef HIT_ROW_POS
// Derived from the table, so adding a row resizes m_vInt and m_vLabel with it.
const int HIT_RANGE_COUNT = (int)(sizeof(s_aHitRange) / sizeof(s_aHitRange[0]));

// Pairs each display combo with the colour combo that it enables.
struct sHitShow {
    WORD nShow, nColor;
    int cEdStage::*pShow;
    int cEdStage::*pColor;
};
const sHitShow s_aHitShow[4] = {
    {IDC_SH_SHOW_BLOCK, IDC_SH_COLOR_BLOCK, &cEdStage::m_nPlayerBlockShow, &cEdStage::m_nPlayerBlockColor},
    {IDC_SH_SHOW_CHARA, IDC_SH_COLOR_CHARA, &cEdStage::m_nPlayerCharaShow, &cEdStage::m_nPlayerCharaColor},
    {IDC_SH_SHOW_SHOT, IDC_SH_COLOR_SHOT, &cEdStage::m_nPlayerShotShow, &cEdStage::m_nPlayerShotColor},
    {IDC_SH_SHOW_ITEM, IDC_SH_COLOR_ITEM, &cEdStage::m_nPlayerItemShow, &cEdStage::m_nPlayerItemColor},
};
} // namespace

// Each row gets its width at 2i and its height at 2i + 1, each with a minimum of 1.
cStageHitRangePage::cStageHitRangePage(cWnd* pParent, cWndManager* pManager)
    : cStageBoundPage(IDD_STAGE_HITRANGE, pParent, WNDKIND_PAGE, pManager), m_vInt(2 * HIT_RANGE_COUNT), m_vLabel(HIT_RANGE_COUNT)
{
    UseLiveProc<cStageHitRangePage>();
    cEdStage& s = g_Stage;
    for (int i = 0; i < HIT_RANGE_COUNT; i++) {
        const sHitRange& h = s_aHitRange[i];
        m_vInt[(size_t)(2 * i)].SetBind(h.nW, &(s.*h.pW), 1, h.nMax, h.nWSpin, 1);
        m_vInt[(size_t)(2 * i + 1)].SetBind(h.nH, &(s.*h.pH), 1, h.nMax, h.nHSpin, 1);
        m_vLabel[(size_t)i].SetBind(h.nCaption);
        // Combos are added only for rows with an anchor, followed by two per display entry. Their
        // indices therefore shift with the table, and UpdateEnables finds them by ID.
        if (h.pPos) {
            m_vCombo.emplace_back();
            m_vCombo.back().SetBind(h.nPos, &(s.*h.pPos), g_strHitPosLabels, 0);
        }
    }
    for (const sHitShow& h : s_aHitShow) {
        m_vCombo.emplace_back();
        m_vCombo.back().SetBind(h.nShow, &(s.*h.pShow), g_strHitShowLabels, 0);
        m_vCombo.emplace_back();
        m_vCombo.back().SetBind(h.nColor, &(s.*h.pColor), g_strHitColorLabels, 0);
    }
}

void cStageHitRangePage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vInt);
    AddCtrls(m_vCombo);
    AddCtrls(m_vLabel);
    DataToCtrls();
    UpdateEnables();
    // The notes give a new stage's values, once per page made.
    cEdStage fresh;
    for (int i = 0; i < HIT_RANGE_COUNT; i++) {
        const sHitRange& h = s_aHitRange[i];
        std::string strCaption;
        m_vLabel[(size_t)i].m_Ctrl.GetText(strCaption);
        // Passing -1 for rows without an anchor selects the " (w,h)" form.
        strCaption += HitRangeNote(fresh.*h.pW, fresh.*h.pH, h.pPos ? fresh.*h.pPos : -1);
        m_vLabel[(size_t)i].m_Ctrl.SetText(strCaption.c_str());
    }
    m_bReady = 1;
}

void cStageHitRangePage::UpdateEnables()
{
    for (const sHitShow& h : s_aHitShow) {
        cBindCombo<int>* pShow = FindCtrl(m_vCombo, h.nShow);
        cBindCombo<int>* pColor = FindCtrl(m_vCombo, h.nColor);
        // The colour choice is enabled only when the display selection is not 0, the hidden
        // choice.
        if (pShow && pColor) pColor->Enable(pShow->GetSelData() != 0);
    }
}


// --- the sheet --------------------------------------------------------------------------------

cStageSettingWnd::cStageSettingWnd(cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwner)
    : cTabHolder(1, pParent, pManager), m_pBasic(nullptr), m_pAdvanced(nullptr), m_pHitRange(nullptr)
{
    RegisterHolder(ppOwner);
    g_lpStageSettingWnd = this;
}

cStageSettingWnd::~cStageSettingWnd()
{
    // The pages' windows go before their objects.
    DestroySheet();
    SafeDelete(m_pBasic);
    SafeDelete(m_pAdvanced);
    SafeDelete(m_pHitRange);
    if (g_lpStageSettingWnd == this) g_lpStageSettingWnd = nullptr;
}

void cStageSettingWnd::OnInit()
{
    // All three pages get the sheet's parent window as their parent. If any allocation fails, the
    // program quits.
    m_pBasic = new (std::nothrow) cStageBasicPage(m_pParent, m_pWndManager);
    m_pAdvanced = new (std::nothrow) cStageAdvancedPage(m_pParent, m_pWndManager);
    m_pHitRange = new (std::nothrow) cStageHitRangePage(m_pParent, m_pWndManager);
    if (!m_pBasic || !m_pAdvanced || !m_pHitRange) {
        OutOfMemoryQuit();
        return;
    }
    m_vpPage = {m_pBasic, m_pAdvanced, m_pHitRange};
    // The title is set only when the sheet was created.
    if (Create()) SetWindowTextA(m_hSheet, "ステージの設定");
}

void cStageSettingWnd::ApplyAll()
{
    // Basic is applied first, so a resize happens before the other pages store their fields.
    if (m_pBasic) m_pBasic->Apply();
    if (m_pAdvanced) m_pAdvanced->Apply();
    if (m_pHitRange) m_pHitRange->Apply();
}

void OpenStageSettingWnd(cStageEditWnd* pOwner)
{
    // An earlier sheet is deleted first, so only one is open at a time.
    SafeDelete(pOwner->m_pStageSettingWnd);
    cStageSettingWnd* p = new (std::nothrow) cStageSettingWnd(pOwner, &g_WndManager, &pOwner->m_pStageSettingWnd);
    if (!p) {
        OutOfMemoryQuit();
        return;
    }
    // The pointer is stored before OnInit, so the owner holds the sheet while its pages are built.
    pOwner->m_pStageSettingWnd = p;
    p->OnInit();
}
