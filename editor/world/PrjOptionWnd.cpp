/*
 * Builds a two-page property sheet whose controls are bound to fields of g_PrjOption. Each page
 * loads its controls in OnInit, and any command marks the sheet changed. On PSN_APPLY a page
 * reaches the sheet through the stage editor's m_pPrjOptionWnd slot. There cPrjOptionWnd::Apply
 * copies both pages' controls into the record and saves it to a file. The general page also opens
 * block, character or item data windows on the project's default entries by setting the edit
 * globals before making each window.
 */
#include "editor/world/PrjOptionWnd.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditSession.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/data/BlockDataWnd.h"
#include "editor/app/data/CharaDataWnd.h"
#include "editor/app/data/ItemDataWnd.h"
#include "editor/world/PrjOptionRules.h"
#include "model/system/PrjOption.h"
#include "resources/editor/WorldEventIds.h"
#include <new>

const char* const PRJ_OPTION_CAPTION = "プロジェクトオプション";

namespace {
void SendChanged(cDlgWnd& page)
{
    // A page not yet attached to a sheet has no m_hSheet and sends nothing. PSM_CHANGED enables
    // the sheet's Apply button.
    if (page.m_hSheet) SendMessageA(page.m_hSheet, PSM_CHANGED, (WPARAM)page.m_hWnd, 0);
}

bool IsApplyNotice(UINT uMsg, LPARAM lParam)
{
    // The null check keeps a WM_NOTIFY without a header from being read.
    return uMsg == WM_NOTIFY && lParam && reinterpret_cast<const NMHDR*>(lParam)->code == (UINT)PSN_APPLY;
}

// Both pages answer the sheet's Apply: a failed save keeps the sheet open, and the sheet then
// asks no further page, so the failure is reported once.
void ApplyFromPage(HWND hPage)
{
    // The sheet is found through the stage editor rather than through the page. With no sheet the
    // notice counts as a success and nothing is saved.
    cPrjOptionWnd* pSheet = g_lpStageEditWnd ? static_cast<cPrjOptionWnd*>(g_lpStageEditWnd->m_pPrjOptionWnd) : nullptr;
    const bool bOk = !pSheet || pSheet->Apply();
    // PSNRET_INVALID_NOCHANGEPAGE keeps the sheet open on this page after a failed save.
    SetWindowLongPtrA(hPage, DWLP_MSGRESULT, bOk ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
}
} // namespace

// --- "全般" -----------------------------------------------------------------------------------

cPrjGeneralPage::cPrjGeneralPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager), m_vValue(1), m_vText(1), m_vCheck(2), m_vCombo(1), m_vButton(4),
      m_apDataWnd{nullptr, nullptr, nullptr}
{
    // Each vector was sized in the initializer list to exactly the controls bound here. The hours
    // are bound in the range 0 to 999, and the path is limited to 260 characters.
    UseLiveProc<cPrjGeneralPage>();
    cPrjOption& o = g_PrjOption;
    m_vValue[0].SetBind(IDC_PO_BACKUP_HOURS, &o.m_nBackupHours, 0, 999, IDC_PO_BACKUP_HOURS_SPIN, 1);
    m_vText[0].SetBind(IDC_PO_GAME_PATH, &o.m_strGamePath, 260, 0);
    m_vCheck[0].SetBind(IDC_PO_AUTO_GAME, &o.m_nAutoFindGame);
    m_vCheck[1].SetBind(IDC_PO_BACKUP, &o.m_nBackupOnStart);
    m_vCombo[0].SetBind(IDC_PO_OLD_VER, &o.m_nOldStageFile, g_strOldVerLabels, 0);
    m_vButton[0].SetBind(IDC_PO_BLOCK);
    m_vButton[1].SetBind(IDC_PO_CHARA);
    m_vButton[2].SetBind(IDC_PO_ITEM);
    m_vButton[3].SetBind(IDC_PO_BROWSE);
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
}

cPrjGeneralPage::~cPrjGeneralPage()
{
    // Deletes the data windows that OpenDefaultEntry left open. The slots start as nulls.
    for (cTabHolder*& p : m_apDataWnd) SafeDelete(p);
}

void cPrjGeneralPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // Controls are registered before DataToCtrls loads them from the record.
    AddCtrls(m_vValue);
    AddCtrls(m_vText);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo);
    AddCtrls(m_vButton);
    DataToCtrls();
    // Runs after the load, so the enablings follow the stored checks.
    UpdateCtrlStates();
    // Set last, so commands sent during initialisation do not re-evaluate the enablings.
    m_bReady = 1;
}

void cPrjGeneralPage::UpdateCtrlStates()
{
    // Reads the check boxes rather than the record, so unapplied clicks count.
    const sGeneralEnables e = GeneralPageEnables(m_vCheck[0].m_Ctrl.GetCheck(), m_vCheck[1].m_Ctrl.GetCheck());
    m_vText[0].m_Ctrl.Enable(e.bGamePath);
    m_vValue[0].m_Ctrl.Enable(e.bBackupHours);
}

void cPrjGeneralPage::BrowseGame()
{
    char szPath[260] = "";
    // The 260-character buffer matches the text control's bound limit.
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), ".\\", "ゲームプログラムの選択", "ExeFile ( *.exe )\0*.exe\0", "exe",
                        FALSE, nullptr))
        return;
    // A program outside the project folder cannot travel with it: the choice is dropped.
    if (!MakeRelativePath(szPath, FALSE)) return;
    // Only the edit control changes; the record takes the path at the next Apply.
    m_vText[0].m_Ctrl.SetString(szPath);
}

namespace {
// A data window of the kind W in the page's slot, in place of the one there.
template <class W>
void OpenDataWindowIn(cTabHolder*& pSlot, cWnd* pOwner, cWndManager* pManager)
{
    // A window already in this slot is deleted before the new one is made.
    SafeDelete(pSlot);
    // The window receives the slot's address along with its owner.
    W* p = new (std::nothrow) W(1, pOwner, pManager, &pSlot);
    if (!p) return OutOfMemoryQuit();
    // The slot is filled before OnInit, so the window is reachable from it during initialisation.
    pSlot = p;
    p->OnInit();
}
}

// The data windows edit the project's default entry in place.
void cPrjGeneralPage::OpenDefaultEntry(int nListType)
{
    // The edit source and target pointers are set before the window is made, and they point into
    // g_PrjOption itself rather than into a copy.
    g_nEditSource = EDITSRC_DEFAULT;
    cTabHolder*& pSlot = m_apDataWnd[nListType];
    // Any list type other than block or character takes the item branch.
    if (nListType == LIST_BLOCK) {
        g_lpEditBlock = &g_PrjOption.m_DefBlock;
        OpenDataWindowIn<cBlockDataWnd>(pSlot, this, m_pWndManager);
    } else if (nListType == LIST_CHARA) {
        g_lpEditChara = &g_PrjOption.m_DefChara;
        OpenDataWindowIn<cCharaDataWnd>(pSlot, this, m_pWndManager);
    } else {
        g_lpEditItem = &g_PrjOption.m_DefItem;
        OpenDataWindowIn<cItemDataWnd>(pSlot, this, m_pWndManager);
    }
}

void cPrjGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first and can leave the page without a window, which is checked after
    // it and again after the buttons.
    cDlgWnd::OnCommand(wParam, lParam);
    if (!m_hWnd) return;
    const WORD nId = LOWORD(wParam);
    // Only clicks reach the browse and data window buttons; other notifications from them still
    // fall through to the steps below.
    const bool bClick = HIWORD(wParam) == BN_CLICKED;
    if (bClick) {
        switch (nId) {
        case IDC_PO_BROWSE: BrowseGame(); break;
        case IDC_PO_BLOCK: OpenDefaultEntry(LIST_BLOCK); break;
        case IDC_PO_CHARA: OpenDefaultEntry(LIST_CHARA); break;
        case IDC_PO_ITEM: OpenDefaultEntry(LIST_ITEM); break;
        }
    }
    if (!m_hWnd) return;
    // Only commands from bound controls re-evaluate the enablings.
    if (m_bReady && FindCtrlByCommand(wParam)) UpdateCtrlStates();
    SendChanged(*this);
}

LRESULT cPrjGeneralPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first for every message. The branches below decide only the return
    // value and the extra work.
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (IsApplyNotice(uMsg, lParam)) {
        ApplyFromPage(hWnd);
    } else if (uMsg == WM_DESTROY) {
        // The palettes take entry 1 from the new defaults, and the editor comes back.
        if (g_lpStageEditWnd) g_lpStageEditWnd->RefreshStagePalette();
    } else if (!r) {
        return 0;
    }
    Paint();
    // Returning 1 from the dialog procedure makes the sheet read the DWLP_MSGRESULT that
    // ApplyFromPage set.
    return 1;
}

// --- "継承のデフォルト" -------------------------------------------------------------------------

void cInheritKindCombo::DataToCtrl()
{
    if (m_pVal) SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)InheritPosFromKind(m_nSituation, *m_pVal), 0);
}

void cInheritKindCombo::CtrlToData()
{
    // A combo that MayStore refuses leaves the record as it is.
    if (!m_pVal || !MayStore()) return;
    const int nPos = (int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is selected. The stored kind is then kept, which covers a
    // kind that had no row.
    if (nPos >= 0) *m_pVal = InheritKindFromPos(m_nSituation, nPos);
}

cInheritDefaultPage::cInheritDefaultPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager)
{
    UseLiveProc<cInheritDefaultPage>();
    cPrjOption& o = g_PrjOption;
    std::vector<sInheritCheck> vChecks;
    // Any mismatch between the table and the flag counts ends the program. SplitInheritChecks is
    // only read here, before any control is bound.
    if (!SplitInheritChecks(g_anInheritCheckIds, vChecks)) {
        // The table and the flag groups were built apart: the page cannot show what it stores.
        ErrorBoxF("継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)");
        LogErrorStr("継承データの数が一致しません！");
        // cPrjOptionWnd::OnInit sees this flag after making the pages and creates no sheet.
        g_bFatal = 1;
        if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
        // The partial list is dropped, so no check box is bound to a wrong flag.
        vChecks.clear();
    }
    m_vCheck.resize(vChecks.size());
    for (size_t i = 0; i < vChecks.size(); i++) {
        const sInheritCheck& c = vChecks[i];
        // Each check is bound to its flag byte by situation, list type and flag number.
        m_vCheck[i].SetBind((WORD)c.nId, &o.DefInheritCheck[c.nSituation][c.nListType][(size_t)c.nFlag]);
    }
    m_vCombo.resize(SITUATION_COUNT * LIST_TYPE_COUNT);
    for (int s = 0; s < SITUATION_COUNT; s++)
        for (int t = 0; t < LIST_TYPE_COUNT; t++) {
            // Combos are stored situation by situation. With three list types, situation 2 and
            // type 1 land at index 2 × 3 + 1 = 7.
            cInheritKindCombo::Elem& e = m_vCombo[(size_t)(s * LIST_TYPE_COUNT + t)];
            e.SetBind((WORD)g_anInheritKindComboIds[s][t], &o.m_nDefInheritKind[s][t],
                      s == SIT_STAGE_PLACE ? g_strInheritStageLabels : g_strInheritCommonLabels, 0);
            // Set after SetBind, so DataToCtrl and CtrlToData map through this row's rule.
            e.m_Ctrl.m_nSituation = s;
        }
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
}

cInheritDefaultPage::~cInheritDefaultPage() {}

void cInheritDefaultPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // Registration comes before the load, as on the general page. This page has no enablings to
    // update.
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo);
    DataToCtrls();
    m_bReady = 1;
}

void cInheritDefaultPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    // Each command that leaves the page a window marks the sheet changed.
    if (m_hWnd) SendChanged(*this);
}

LRESULT cInheritDefaultPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // Same reply shape as the general page, but without the refresh on destroy.
    if (IsApplyNotice(uMsg, lParam)) ApplyFromPage(hWnd);
    else if (!r) return 0;
    Paint();
    return 1;
}

// --- the sheet ----------------------------------------------------------------------------------

cPrjOptionWnd::cPrjOptionWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwnerVar)
    : cTabHolder(nKind, pParent, pManager), m_pGeneral(nullptr), m_pInherit(nullptr)
{
    // When opened through OpenPrjOptionWnd, ppOwnerVar is the stage editor's m_pPrjOptionWnd.
    RegisterHolder(ppOwnerVar);
}

cPrjOptionWnd::~cPrjOptionWnd()
{
    // The pages' windows go with the sheet before their objects do.
    DestroySheet();
    SafeDelete(m_pGeneral);
    SafeDelete(m_pInherit);
    // The page list is emptied after the pages are deleted, so it keeps no pointers to them.
    m_vpPage.clear();
}

bool cPrjOptionWnd::OnInit()
{
    // The pages get the sheet's parent as their parent. If either allocation fails, the destructor
    // deletes the one that was made.
    m_pGeneral = new (std::nothrow) cPrjGeneralPage(IDD_PRJ_GENERAL, m_pParent, WNDKIND_PAGE, m_pWndManager);
    m_pInherit = new (std::nothrow) cInheritDefaultPage(IDD_PRJ_INHERIT, m_pParent, WNDKIND_PAGE, m_pWndManager);
    if (!m_pGeneral || !m_pInherit) {
        OutOfMemoryQuit();
        return false;
    }
    // The inherit page's constructor sets g_bFatal when its check table does not match.
    if (g_bFatal) return false;
    // The page order set here is the tab order: the general page first, then the inherit page.
    m_vpPage.push_back(m_pGeneral);
    m_vpPage.push_back(m_pInherit);
    if (!Create()) return false;
    SetWindowTextA(m_hSheet, PRJ_OPTION_CAPTION);
    return true;
}

bool cPrjOptionWnd::Apply()
{
    // A page the user never opened has no window, so its controls are skipped and its fields keep
    // their record values.
    for (cDlgWnd* p : {(cDlgWnd*)m_pGeneral, (cDlgWnd*)m_pInherit})
        if (p && p->m_hWnd) p->CtrlsToData();
    // The whole record is written on each Apply, whether or not anything changed.
    if (g_PrjOption.SaveToFile(g_PathNames[PATH_PRJOPTION])) return true;
    // No error box is shown once a fatal error is already in progress.
    if (!g_bFatal) ErrorBoxF("%s の保存に失敗しました！", g_PathNames[PATH_PRJOPTION]);
    return false;
}

void OpenPrjOptionWnd(cStageEditWnd* pOwner)
{
    // Any sheet already open is deleted first, so at most one exists per owner.
    SafeDelete(pOwner->m_pPrjOptionWnd);
    cPrjOptionWnd* pWnd = new (std::nothrow) cPrjOptionWnd(1, pOwner, pOwner->m_pWndManager, &pOwner->m_pPrjOptionWnd);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    // The slot is set before OnInit, so ApplyFromPage finds the sheet as soon as its pages exist.
    pOwner->m_pPrjOptionWnd = pWnd;
    pWnd->OnInit();
}
