/*
 * Provides two tabs of the database window, animations and basic animation sets, which share a
 * group of sample controls (kind, number, start cell and a preview) bound into the record under
 * edit. Changing the sample kind refreshes the number and start ranges through SampleRanges and
 * enables or disables the pick button. Both tabs open the pattern window on a cEdAnime, setting
 * g_pPatternTarget first; the set tab does so for the selected motion after copying motion 0's
 * sample into it. The free functions at the end let the pattern window read the set tab's selected
 * motion and fly shift, and only while that tab is shown.
 */
#include "editor/database/AnimPages.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/data/GraphicPick.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/database/DatabaseWnd.h"
#include "model/database/Database.h"
#include "model/palette/PaletteLabels.h"
#include "resources/editor/DbAnimIds.h"
#include <algorithm>
#include <new>

namespace {
// True only for a BN_CLICKED notification from control nId; other notifications of that control
// are ignored.
bool IsClick(WPARAM wParam, WORD nId) { return LOWORD(wParam) == nId && HIWORD(wParam) == BN_CLICKED; }
// Preview places in dialog units: beside the sample row of each tab.
const int PREVIEW_X = 255;
}

// --- the sample controls -----------------------------------------------------------------------

void cSampleKindCombo::DataToCtrl()
{
    // After the base shows the stored kind, the number and start ranges are refreshed for it;
    // m_pSample stays null until Attach sets it.
    cBindCombo<signed char>::DataToCtrl();
    if (m_pSample) m_pSample->ApplyRanges(GetSelData());
}

void cAnimeSampleCtrls::SetBind(cEdAnime* pSample, int nPreviewY)
{
    // One combo and two 16-bit edits, bound to the sample fields of the record the page edits.
    m_vCombo.resize(1);
    m_vCombo[0].SetBind(IDC_DBA_SAMPLE_KIND, &pSample->m_cSampleKind, GraphicKindLabels, 0);
    m_vEdit16.resize(2);
    // The first ranges come from the kind stored at bind time and from the database's count of
    // character special bitmaps.
    const sSampleRanges r = SampleRanges(pSample->m_cSampleKind, (int)g_Database.m_vCharaSp.size());
    m_vEdit16[0].SetBind(IDC_DBA_SAMPLE_NO, &pSample->m_sSampleNo, (short)r.nNoMin, (short)r.nNoMax,
                         IDC_DBA_SAMPLE_NO_SPIN, (short)1);
    m_vEdit16[1].SetBind(IDC_DBA_START, &pSample->m_sSampleStart, (short)r.nStartMin, (short)r.nStartMax,
                         IDC_DBA_START_SPIN, (short)1);
    m_Preview.SetBind(IDC_DBA_PREVIEW, ANIME_PREVIEW_SIZE, ANIME_PREVIEW_SIZE, PREVIEW_X, nPreviewY);
}

void cAnimeSampleCtrls::Attach(cDlgWnd* pOwner)
{
    // ApplyRanges uses the owner handle to find the pick button; the combo's back pointer lets its
    // DataToCtrl call back here.
    m_hOwner = pOwner->m_hWnd;
    m_vCombo[0].m_Ctrl.m_pSample = this;
    pOwner->AddCtrls(m_vCombo);
    pOwner->AddCtrls(m_vEdit16);
    pOwner->AddCtrl(m_Preview);
}

void cAnimeSampleCtrls::ApplyRanges(int nGraphicKind)
{
    // Returns until Attach has run and the start edit's window exists, so an early DataToCtrl does
    // nothing.
    if (!m_hOwner || m_vEdit16.size() < 2 || !m_vEdit16[1].m_Ctrl.m_hWnd) return;
    const sSampleRanges r = SampleRanges(nGraphicKind, (int)g_Database.m_vCharaSp.size());
    cCtrlEditVal<short>& no = m_vEdit16[0].m_Ctrl;
    cCtrlEditVal<short>& start = m_vEdit16[1].m_Ctrl;
    // Each edit's change handler runs right after it gets its new range.
    no.SetRange((short)r.nNoMin, (short)r.nNoMax);
    no.OnChange();
    start.SetRange((short)r.nStartMin, (short)r.nStartMax);
    // The start edit and the pick button are enabled or disabled for each kind, as SampleRanges
    // reports.
    start.Enable(r.bStartEnabled);
    start.OnChange();
    EnableWindow(GetDlgItem(m_hOwner, IDC_DBA_PICK), r.bPickEnabled);
}

int cAnimeSampleCtrls::ShownKind() { return m_vCombo[0].m_Ctrl.GetSelData(); }
int cAnimeSampleCtrls::ShownNo() { return m_vEdit16[0].m_Ctrl.ReadValue(); }
int cAnimeSampleCtrls::ShownStart() { return m_vEdit16[1].m_Ctrl.ReadValue(); }

bool cAnimeSampleCtrls::Differs(const cEdAnime& anime)
{
    // Compares the values the edits show with the record, so unsaved typing counts as a
    // difference.
    return anime.m_sSampleNo != ShownNo() || anime.m_sSampleStart != ShownStart();
}

void cAnimeSampleCtrls::Resync(const cEdAnime& anime)
{
    // Only values that differ are written, so a control that already matches is left alone.
    if (anime.m_sSampleNo != ShownNo()) m_vEdit16[0].m_Ctrl.SetValue(anime.m_sSampleNo);
    if (anime.m_sSampleStart != ShownStart()) m_vEdit16[1].m_Ctrl.SetValue(anime.m_sSampleStart);
}

void cAnimeSampleCtrls::Pick(cWnd* pOwner, cCtrl* pButton)
{
    int nNo = ShownNo();
    // The picker starts from the shown number and kind; the number edit changes only when the
    // picker reports a pick.
    if (PickGraphic(&nNo, ShownKind(), pOwner, pButton)) m_vEdit16[0].m_Ctrl.SetValue((short)nNo);
}

void cAnimeSampleCtrls::Draw(int nShift, int bAdvance)
{
    cGdiBmp& back = m_Preview.m_Ctrl.m_Back;
    // The page's last messages come after its controls have gone.
    if (!m_Preview.m_Ctrl.m_Screen.GetDC() || !back.GetDC() || !IsWindow(m_Preview.m_Ctrl.m_hWnd)) return;
    back.FillRGB(g_BmpSettings.aPalette[0]);
    // The start shown in the edit plus the caller's shift, plus the player's offset when it has
    // patterns (it steps first with bAdvance): start 4, shift 2, player cell 3 draws cell 9.
    int nCell = ShownStart() + nShift;
    if (!g_AnimePlayer.GetPatterns().empty()) nCell += bAdvance ? g_AnimePlayer.Step() : g_AnimePlayer.GetCell();
    // The frame is built in the back picture, then copied to the screen in one blit.
    DrawEntryGraphic(back, 0, 0, PreviewEntry(ShownKind(), ShownNo(), nCell), 0);
    m_Preview.m_Ctrl.m_Screen.Blt(0, 0, back.GetWidth(), back.GetHeight(), back, 0, 0, 1);
}

// --- tab 1: animations -------------------------------------------------------------------------

cDbAnimePage::cDbAnimePage(const sDbTab& tab, std::vector<cEdAnime>* pvSource, cWnd* pParent, cWndManager* pManager)
    : cDbAnimeTabPage<cEdAnime>(tab, pvSource, pParent, pManager)
{
    UseLiveProc<cDbAnimePage>();
    // This tab's sample controls are bound into the current record, at dialog-unit height 62.
    m_Sample.SetBind(&m_Current, 62);
    for (WORD nId : {IDC_DBA_PATTERN_EDIT, IDC_DBA_PICK}) {
        m_vButton.emplace_back();
        m_vButton.back().SetBind(nId);
    }
}

void cDbAnimePage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<cEdAnime>::OnInit(wParam, lParam);
    // m_bReady stays 0 while the controls are attached and filled, and becomes 1 only after
    // SyncDependent.
    m_bReady = 0;
    m_Sample.Attach(this);
    DataToCtrls();
    SyncDependent();
    m_bReady = 1;
}

bool cDbAnimePage::OnPageCommand(WPARAM wParam)
{
    if (IsClick(wParam, IDC_DBA_PATTERN_EDIT)) EditPatterns();
    else if (IsClick(wParam, IDC_DBA_PICK)) m_Sample.Pick(this, FindCtrl(m_vButton, IDC_DBA_PICK));
    return true;
}

void cDbAnimePage::EditPatterns()
{
    // Nothing opens without a selected record.
    if (m_lstRec.m_Ctrl.GetCurDataIndex() < 0) return;
    // The window writes its steps into the current record on OK; the command's store then
    // takes the record into the working list.
    g_pPatternTarget = &m_Current;
    // All windows stay disabled during the modal run and are enabled again once the window is
    // deleted.
    m_pWndManager->EnableAll(FALSE);
    m_pPatternWnd = new (std::nothrow) cAnimePatternWnd(IDD_ANIME_PATTERN, this, WNDKIND_DIALOG, m_pWndManager,
                                                         FindCtrl(m_vButton, IDC_DBA_PATTERN_EDIT), 1);
    // The nothrow allocation reports failure as null, which leads to OutOfMemoryQuit.
    if (!m_pPatternWnd) {
        OutOfMemoryQuit();
        return;
    }
    m_pPatternWnd->DoModal(0);
    SafeDelete(m_pPatternWnd);
    m_pWndManager->EnableAll(TRUE);
}

// --- tab 0: basic animation sets ---------------------------------------------------------------

cDbAnimeSetPage::cDbAnimeSetPage(const sDbTab& tab, std::vector<cEdAnimeSet>* pvSource, cWnd* pParent,
                                 cWndManager* pManager)
    : cDbAnimeTabPage<cEdAnimeSet>(tab, pvSource, pParent, pManager)
{
    UseLiveProc<cDbAnimeSetPage>();
    // The sample controls are bound into motion 0 of the current record: every set keeps its
    // four motions, and the current record's motion vector keeps room for the longest, so that
    // copying a record into it never moves the bound fields.
    size_t nMost = MOTION_COUNT;
    // The source list itself is padded before m_vWork copies it, so both hold at least
    // MOTION_COUNT motions per set.
    for (cEdAnimeSet& set : *pvSource) {
        if (set.m_vMotion.size() < MOTION_COUNT) set.m_vMotion.resize(MOTION_COUNT);
        nMost = std::max(nMost, set.m_vMotion.size());
    }
    m_vWork = *pvSource;
    m_Current.m_vMotion.reserve(nMost);
    // This tab's sample controls sit at dialog-unit height 177.
    m_Sample.SetBind(&m_Current.m_vMotion[0], 177);
    const struct {
        WORD nId, nSpin;
        int* pVal;
    } aShift[] = {{IDC_DBA_FLY, IDC_DBA_FLY_SPIN, &m_Current.m_nFlyShift},
                  {IDC_DBA_INVINCIBLE, IDC_DBA_INVINCIBLE_SPIN, &m_Current.m_nInvincibleShift},
                  {IDC_DBA_BLOCK, IDC_DBA_BLOCK_SPIN, &m_Current.m_nBlockShift}};
    // Each shift edit is bound to its field of the current record, limited to
    // 0..ANIMESET_SHIFT_MAX with step 1.
    for (const auto& s : aShift) {
        m_vEdit32.emplace_back();
        m_vEdit32.back().SetBind(s.nId, s.pVal, 0, ANIMESET_SHIFT_MAX, s.nSpin, 1);
    }
    // The motion list shows the current record's motions as exactly MOTION_COUNT rows, each
    // formatted by FormatMotion.
    m_lstMotion.SetBind(IDC_DBA_MOTIONS, nullptr, &m_Current.m_vMotion, nullptr, 0, &cDbAnimeSetPage::FormatMotion, 0,
                        MOTION_COUNT, MOTION_COUNT, 0, 0, 0);
    for (WORD nId : {IDC_DBA_MOTION_EDIT, IDC_DBA_PICK}) {
        m_vButton.emplace_back();
        m_vButton.back().SetBind(nId);
    }
}

void cDbAnimeSetPage::FormatMotion(std::string& strOut, int, const cEdAnime* pMotion) { strOut = MotionRowText(*pMotion); }

void cDbAnimeSetPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<cEdAnimeSet>::OnInit(wParam, lParam);
    m_bReady = 0;
    // The motion list and the shift edits are added after the base OnInit, and row 0 is selected
    // before the data is shown.
    AddCtrl(m_lstMotion);
    AddCtrls(m_vEdit32);
    m_Sample.Attach(this);
    m_lstMotion.m_Ctrl.SelectItem(0, 0);
    DataToCtrls();
    SyncDependent();
    m_bReady = 1;
}

LRESULT cDbAnimeSetPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // PreviewStep(0) runs after every message the base handles, whatever the base returns.
    const LRESULT r = cDbAnimeTabPage<cEdAnimeSet>::WndProc(hWnd, uMsg, wParam, lParam);
    PreviewStep(0);
    return r;
}

// -1 before the list window exists; otherwise the list's current selection.
int cDbAnimeSetPage::MotionRow() { return m_lstMotion.m_Ctrl.m_hWnd ? m_lstMotion.m_Ctrl.GetCurSel() : -1; }

int cDbAnimeSetPage::ShownFlyShift()
{
    cCtrlEditVal<int>* pFly = FindCtrl(m_vEdit32, IDC_DBA_FLY);
    // Reads the edit rather than the record, so the preview follows a value still being typed; 0
    // when the control is missing.
    return pFly && pFly->m_hWnd ? pFly->ReadValue() : 0;
}

const cEdAnime* cDbAnimeSetPage::PreviewAnime()
{
    const int nRow = MotionRow();
    // Null when no row is selected or the row lies past the current motions.
    return nRow >= 0 && nRow < (int)m_Current.m_vMotion.size() ? &m_Current.m_vMotion[(size_t)nRow] : nullptr;
}

// Only rows for which MotionUsesFlyShift holds are previewed with the fly shift.
int cDbAnimeSetPage::PreviewShift() { return MotionUsesFlyShift(MotionRow()) ? ShownFlyShift() : 0; }

bool cDbAnimeSetPage::OnPageCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam), nCode = HIWORD(wParam);
    // A selection change only syncs the list; a double-click on the list and the edit button both
    // open the selected motion.
    if (nId == IDC_DBA_MOTIONS && nCode == LBN_SELCHANGE) m_lstMotion.m_Ctrl.SyncSel();
    else if ((nId == IDC_DBA_MOTIONS && nCode == LBN_DBLCLK) || IsClick(wParam, IDC_DBA_MOTION_EDIT)) EditMotion();
    else if (IsClick(wParam, IDC_DBA_PICK)) m_Sample.Pick(this, FindCtrl(m_vButton, IDC_DBA_PICK));
    return true;
}

void cDbAnimeSetPage::EditMotion()
{
    cCtrlList<cEdAnime>& motions = m_lstMotion.m_Ctrl;
    const int nRow = motions.GetCurSel();
    // Requires a selected row inside the current record's motions.
    if (nRow < 0 || nRow >= (int)m_Current.m_vMotion.size()) return;
    // Every motion is previewed on the set's sample, which motion 0 holds.
    cEdAnime& motion = m_Current.m_vMotion[(size_t)nRow];
    const cEdAnime& first = m_Current.m_vMotion[0];
    // For row 0 this copy changes nothing; any other row gets motion 0's kind, number and start.
    motion.m_cSampleKind = first.m_cSampleKind;
    motion.m_sSampleNo = first.m_sSampleNo;
    motion.m_sSampleStart = first.m_sSampleStart;
    g_pPatternTarget = &motion;
    // EditByWindow gets m_pPatternWnd and a lambda that builds the window, with the motion list as
    // its owner control.
    const INT_PTR nResult = motions.EditByWindow(m_pPatternWnd, nullptr, 0, [&]() {
        return new (std::nothrow)
            cAnimePatternWnd(IDD_ANIME_PATTERN, this, WNDKIND_DIALOG, m_pWndManager, &motions, 1);
    });
    // A nonzero result stores the current record, edited motion included, into the working list.
    if (nResult) m_lstRec.m_Ctrl.StoreCurrent();
}

// --- what the pattern window asks of the set tab ------------------------------------------------

namespace {
cDbAnimeSetPage* ShownSetPage()
{
    // Null unless the stage editor and its database window exist, the property sheet has been
    // created and the anime-set tab is the one shown.
    if (!g_lpStageEditWnd || !g_lpStageEditWnd->m_pDatabaseWnd) return nullptr;
    cDatabaseWnd* pDb = static_cast<cDatabaseWnd*>(g_lpStageEditWnd->m_pDatabaseWnd);
    if (!pDb->m_hSheet || pDb->GetCurPage() != DBTAB_ANIMESET) return nullptr;
    return pDb->m_pAnimeSetPage;
}
}

int AnimeSetMotionRowForPatterns()
{
    cDbAnimeSetPage* pPage = ShownSetPage();
    // -1 while the set tab is not shown, the same value as when no row is selected.
    return pPage ? pPage->MotionRow() : -1;
}

int AnimeSetShownFlyShift()
{
    // 0 while the set tab is not shown, so no fly shift is added.
    cDbAnimeSetPage* pPage = ShownSetPage();
    return pPage ? pPage->ShownFlyShift() : 0;
}
