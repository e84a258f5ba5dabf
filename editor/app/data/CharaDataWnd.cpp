/*
 * The character data window and its first page. The window makes three character pages and, when
 * the flow editor supplies one, a flow page; each page edits its own copy of the character, and
 * ApplyPage copies one page's record into the others so they stay in step. Page 1 binds its
 * controls to fields of its copy in InitCtrls and steps through a private copy of the source's
 * palette list, which the other pages share. On OK or Apply it hands that copy and list to
 * WriteBackEntry. Change handlers are registered as bind records in the constructor and are
 * dispatched from OnCommand only once m_bInit is set.
 */
#include "editor/app/data/CharaDataWnd.h"
#include "common/ctrl/DataLabels.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/CondKindWnd.h"
#include "model/flow/CondLabels.h"
#include "model/palette/Palette.h"
#include "model/palette/PaletteLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/DataWndIds.h"
#include <new>


namespace {
// Side in pixels of the square preview, used both for the image control's size and for the blit in
// DrawPreview.
const int PREVIEW_SIZE = 32;

// Gives a record at least one flow by pushing a default cEdFlow when its list is empty; a record
// that already has flows is left alone.
void GiveDefaultFlow(cEdChara& rec)
{
    if (rec.m_vFlow.empty()) rec.m_vFlow.push_back(cEdFlow());
}
} // namespace

// --- what the pages share -----------------------------------------------------------------------

namespace {
// Lets cEntryPage reach the sheet through the global window pointer; it is null while no character
// window exists.
cDataSheet* OpenCharaSheet() { return g_lpCharaEditWnd; }
} // namespace

// Every character page reads from the global g_lpEditChara, and g_nCharaPageLast is also the page
// that OpenSheet selects first.
cCharaPage::cCharaPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager, int nPage)
    : cEntryPage<cEdChara>(wTemplate, pParent, pManager, nPage, g_lpEditChara, g_nCharaPageLast, OpenCharaSheet)
{
}

// Passes m_nPage so that ApplyPage skips this page's own copy; nothing happens when no character
// window exists.
void cCharaPage::ShareCopy()
{
    if (g_lpCharaEditWnd) g_lpCharaEditWnd->ApplyPage(m_Copy, m_nPage);
}

// The operation enabling is recomputed before EnableInheritChecks runs; page 1 overrides this
// order.
void cCharaPage::AfterInheritClick()
{
    UpdateOperationDependents();
    EnableInheritChecks();
}

// The controls are filled first because the group and operation updates read the check boxes and
// combo selections, not the copy.
void cCharaPage::ShowCopy()
{
    DataToCtrls();
    UpdateAllInheritGroups();
    UpdateOperationDependents();
    EnableInheritChecks();
}

void cCharaPage::EnableForComputer(std::initializer_list<WORD> ids, WORD nInheritCheck, bool bComputer)
{
    // While the group's inherit check is set, its controls stay disabled whatever the operation
    // is.
    if (IsChecked(nInheritCheck)) return;
    for (WORD nId : ids) EnableItem(nId, bComputer);
}

// --- page 1 -------------------------------------------------------------------------------------

cCharaDataPage1::cCharaDataPage1(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cCharaPage(wTemplate, pParent, pManager, 0), m_vList(1), m_pKindWnd(nullptr)
{
    UseLiveProc<cCharaDataPage1>();
    m_vGroups = CharaPage1Groups();
    // Seven records, one for each Init below; each pairs a control id with the handler run when it
    // changes.
    m_vBind.resize(7);
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](cCharaDataPage1& p) {
        p.StepEntry(-1);
        p.Panel().SelectItem(0, 1);
        p.UpdateOperationDependents();
    });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](cCharaDataPage1& p) {
        p.StepEntry(+1);
        p.Panel().SelectItem(0, 1);
        p.UpdateOperationDependents();
    });
    m_vBind[2].Init(CTRL_COMBO, IDC_DATA_INHERIT_KIND, [](cCharaDataPage1& p) { p.OnInheritKindChanged(); });
    m_vBind[3].Init(CTRL_COMBO, IDC_DATA_INHERIT_PARENT, [](cCharaDataPage1& p) {
        p.ApplyInheritanceToCopy();
        p.UpdateOperationDependents();
    });
    m_vBind[4].Init(CTRL_COMBO, IDC_CD1_CONTROL, [](cCharaDataPage1& p) {
        // When the combo is disabled (a placed cell or the default character), a change does not
        // recompute the enabling.
        if (p.IsItemEnabled(IDC_CD1_CONTROL)) p.UpdateOperationDependents();
    });
    m_vBind[5].Init(CTRL_CHECK, IDC_CD1_FACE_RIGHT, [](cCharaDataPage1& p) { p.DrawPreview(); });
    // The clone edit is bound without a handler, so its changes run no code here.
    m_vBind[6].Init(CTRL_EDITVAL, IDC_CD1_CLONES, nullptr);
    // These sizes must match the SetBind calls in InitCtrls: one text, four 8-bit combos, one
    // 16-bit combo, three 8-bit edits, four 16-bit edits, four checks, one image, two buttons and
    // one label.
    m_vText.resize(1);
    m_vCombo8.resize(4);
    m_vCombo16.resize(1);
    m_vEdit8.resize(3);
    m_vEdit16.resize(4);
    m_vCheck.resize(4);
    m_vImage.resize(1);
    m_vButton.resize(2);
    m_vLabel.resize(1);
    // The flow is added before the copy is taken, so the copy starts with at least one flow.
    if (g_lpEditChara) GiveDefaultFlow(*g_lpEditChara);
    // For a stage or common source the whole palette list is copied. The window later gives this
    // pointer to pages 2 and 3 and to the flow page, so entries visited with the arrows collect
    // their edits here until WriteBack.
    if (std::vector<cEdChara>* pList = SourceList<cEdChara>(g_nEditSource)) {
        m_vListCopy = *pList;
        m_pListCopy = &m_vListCopy;
    }
    InitCtrls(g_lpEditChara);
}

cCharaDataPage1::~cCharaDataPage1() { Destroy(); }

void cCharaDataPage1::InitCtrls(cEdChara* pRec)
{
    // With a null record nothing is bound and the copy is left unchanged.
    if (!pRec) return;
    TakeEntryCopy(m_Copy, *pRec, CHARA_INHERIT_COUNT);
    cEdChara& c = m_Copy;
    // Every binding below points into m_Copy, so edits reach the real record only through
    // WriteBack.
    BindInheritChecks(*this, c.m_bbInherit);
    cCondListPanel::MakeBinder(m_vList[0].m_Bind, IDC_DATA_COND_LIST, nullptr, &c.m_vAppearCond);
    m_vText[0].SetBind(IDC_DATA_NAME, &c.m_strName, 20, 1);
    m_vCombo8[0].SetBind(IDC_DATA_INHERIT_KIND, &c.m_cInheritKind, InheritKindLabelsFor(g_nEditSource), 0);
    m_vCombo8[1].SetBind(IDC_CD1_CONTROL, &c.m_cControl, ControlLabels, 0);
    m_vCombo8[2].SetBind(IDC_CD1_PLAYER_NO, &c.m_cPlayerNo, PlayerNoLabels, 0);
    m_vCombo8[3].SetBind(IDC_DATA_COND_JUDGE, &c.m_cAppearJudge, CondModeLabels, 0);
    // The combo is bound to the label vector by address, so refilling m_vParentLabels later
    // changes the combo's entries.
    m_vCombo16[0].SetBind(IDC_DATA_INHERIT_PARENT, &c.m_sInheritNo, &m_vParentLabels, 1);
    // The value edits keep to these ranges: faction 0 to 7, id 0 to 99, clones 0 to 32, and every
    // offset -640 to 640.
    m_vEdit8[0].SetBind(IDC_CD1_FACTION, &c.m_cFaction, 0, 7, IDC_CD1_FACTION_SPIN, 1);
    m_vEdit8[1].SetBind(IDC_CD1_CHARA_ID, &c.m_cCharaId, 0, 99, IDC_CD1_CHARA_ID_SPIN, 1);
    m_vEdit8[2].SetBind(IDC_CD1_CLONES, &c.m_cCloneNum, 0, 32, IDC_CD1_CLONES_SPIN, 1);
    m_vEdit16[0].SetBind(IDC_CD1_OFFSET_X, &c.m_sOffsetX, -640, 640, IDC_CD1_OFFSET_X_SPIN, 1);
    m_vEdit16[1].SetBind(IDC_CD1_OFFSET_XC, &c.m_sOffsetXClone, -640, 640, IDC_CD1_OFFSET_XC_SPIN, 1);
    m_vEdit16[2].SetBind(IDC_CD1_OFFSET_Y, &c.m_sOffsetY, -640, 640, IDC_CD1_OFFSET_Y_SPIN, 1);
    m_vEdit16[3].SetBind(IDC_CD1_OFFSET_YC, &c.m_sOffsetYClone, -640, 640, IDC_CD1_OFFSET_YC_SPIN, 1);
    m_vCheck[0].SetBind(IDC_DATA_COND_LATCH, &c.m_cAppearLatch);
    m_vCheck[1].SetBind(IDC_CD1_FACE_RIGHT, &c.m_cFaceRight);
    m_vCheck[2].SetBind(IDC_CD1_MIRROR_X, &c.m_cMirrorOffsetX);
    m_vCheck[3].SetBind(IDC_CD1_MIRROR_Y, &c.m_cMirrorOffsetY);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    // Called after binding because it fills the labels from the copy's inherit kind and reaches
    // the parent combo's control.
    MakeParentLabels();
    // When InitCtrls runs again on an existing page, for example after stepping to another entry,
    // the controls are re-attached to the new copy; the first set-up attaches them in OnInit
    // instead.
    if (m_bInit) {
        AttachCtrls(m_vList);
        AttachAllCtrls();
    }
}

void cCharaDataPage1::MakeParentLabels()
{
    // The inherit kind is passed as the source whose palette supplies the parent labels; a kind
    // that names no palette clears the labels.
    FillPaletteLabels<cEdChara>(m_vParentLabels, m_Copy.m_cInheritKind, m_vCombo16[0].m_Ctrl);
}

void cCharaDataPage1::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInit(wParam, lParam);
    InitFirstPage(m_vList);
}

void cCharaDataPage1::RunChangeHandlers() { RunHandlers(m_vBind, *this); }

void cCharaDataPage1::AfterInheritClick()
{
    // Re-runs every bound change handler and then the operation enabling; this override does not
    // call EnableInheritChecks.
    RunChangeHandlers();
    UpdateOperationDependents();
}

void cCharaDataPage1::UpdateOperationDependents()
{
    // A placed character or the default one never takes its operation from a parent.
    if (g_nEditSource == EDITSRC_CELL || g_nEditSource == EDITSRC_DEFAULT) {
        // For these sources, both the operation combo and its inherit check are disabled whatever
        // their state.
        EnableItem(IDC_CD1_CONTROL, false);
        EnableItem(CharaPage1Groups()[CHARA_INHERIT_CONTROL].nCheck, false);
    }
    // Taken from the combo's current selection rather than the copy, and any non-zero value counts
    // as a computer. An unbound combo reads as 0, which counts as not computer.
    const bool bComputer = ComboData(IDC_CD1_CONTROL) != 0;
    EnableForComputer({IDC_DATA_COND_LIST, IDC_DATA_COND_NEW, IDC_DATA_COND_EDIT, IDC_DATA_COND_DELETE,
                       IDC_DATA_COND_JUDGE, IDC_DATA_COND_LATCH},
                      1028, bComputer);
    EnableForComputer({IDC_CD1_CLONES}, 1030, bComputer);
}

void cCharaDataPage1::OnInheritKindChanged()
{
    InheritKindChanged(*this, m_vBind, m_vParentLabels);
    UpdateOperationDependents();
}

void cCharaDataPage1::OnSetActive()
{
    // Another page may have replaced the copy through ApplyPage, so the controls are refilled
    // before the list is re-attached and the enabling is recomputed.
    DataToCtrls();
    AttachCtrls(m_vList);
    UpdateAllInheritGroups();
    UpdateOperationDependents();
    RunChangeHandlers();
    if (SourceHasList(g_nEditSource)) SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
}

void cCharaDataPage1::DrawPreview()
{
    cCtrlImage* pImage = FindCtrl(m_vImage, IDC_DATA_PREVIEW);
    // Returns quietly when the page or its image control has no window yet.
    if (!m_hWnd || !pImage || !pImage->m_hWnd) return;
    // A local copy takes its facing from the check box, so the preview follows the box without
    // touching m_Copy.
    cEdChara c = m_Copy;
    c.m_cFaceRight = (signed char)(IsChecked(IDC_CD1_FACE_RIGHT) ? 1 : 0);
    // The back buffer is cleared to black, the entry is drawn at 0,0, and a PREVIEW_SIZE square is
    // copied to the screen.
    pImage->m_Back.Fill(RGB(0, 0, 0));
    DrawEntryGraphic(pImage->m_Back, 0, 0, c, 0);
    pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
}

void cCharaDataPage1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnCommand(wParam, lParam);
    // The condition panel gets the command first; the bind handlers run only if the panel did not
    // take it and the page is set up.
    const bool bList = Panel().OnHostCommand(wParam, COND_PAGE_IDS, m_pKindWnd, m_pWndManager, CONDLIST_PAGE, 0);
    if (!bList && m_bInit) CommandToBinders(*this, m_vBind, wParam);
    EndCommand();
}

void cCharaDataPage1::WriteBack()
{
    // A placed cell is snapshotted on the character undo layer; a palette source writes the list
    // copy and re-applies the stage or common inheritance.
    WriteBackEntry(m_Copy, m_vListCopy, g_lpEditChara, UNDO_LAYER_CHARA, &cEdStage::ApplyStageCharaInheritance,
                   &cEdStage::ApplyCharaInheritance);
}

LRESULT cCharaDataPage1::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return CondPageProc(hWnd, uMsg, wParam, lParam, Panel(), &cStageEditWnd::OnCharaDataClosed);
}

// --- the window ---------------------------------------------------------------------------------

cCharaDataWnd::cCharaDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot)
    : cDataSheet(bModeless, pOwner, pManager, ppSlot), m_pPage1(nullptr), m_pPage2(nullptr), m_pPage3(nullptr),
      m_Flow{nullptr, nullptr, nullptr}
{
    // The cDataSheet constructor has already cleared the block, character and item globals, so
    // only this window is registered.
    g_lpCharaEditWnd = this;
}

cCharaDataWnd::~cCharaDataWnd()
{
    // The pages are deleted while the global still points here. The base destructor calls
    // CloseSheet again and finds no pages.
    CloseSheet();
    // Cleared only if still this window, since a newer window may have taken the slot.
    if (g_lpCharaEditWnd == this) g_lpCharaEditWnd = nullptr;
}

void cCharaDataWnd::OnInit()
{
    // Each page is made only if the one before it was made. Pages already made go into m_vpPage,
    // so CloseSheet deletes them even after a failure.
    m_pPage1 = new (std::nothrow) cCharaDataPage1(IDD_CHARA_DATA_1, m_pParent, m_pWndManager);
    m_pPage2 = m_pPage1 ? new (std::nothrow) cCharaDataPage2(IDD_CHARA_DATA_2, m_pParent, m_pWndManager) : nullptr;
    m_pPage3 = m_pPage2 ? new (std::nothrow) cCharaDataPage3(IDD_CHARA_DATA_3, m_pParent, m_pWndManager) : nullptr;
    for (cDlgWnd* p : {(cDlgWnd*)m_pPage1, (cDlgWnd*)m_pPage2, (cDlgWnd*)m_pPage3})
        if (p) m_vpPage.push_back(p);
    if (!m_pPage3) {
        OutOfMemoryQuit();
        return;
    }
    // Pages 2 and 3 share page 1's list copy, so the arrows on any page step through the same
    // entries.
    m_pPage2->m_pListCopy = m_pPage1->m_pListCopy;
    m_pPage3->m_pListCopy = m_pPage1->m_pListCopy;
    // Made after m_pPage1 exists because the flow page takes its step list from it; a null page
    // leaves the window with three pages.
    m_Flow = CreateCharaFlowPage(m_pParent, m_pWndManager);
    if (m_Flow.pPage) m_vpPage.push_back(m_Flow.pPage);
    // OpenSheet falls back to page 0 when g_nCharaPageLast is out of range.
    OpenSheet("キャラデータ", g_nCharaPageLast);
}

void cCharaDataWnd::ApplyPage(cEdChara& rec, int nPage)
{
    GiveDefaultFlow(rec);
    // Indexed like the pages: 0 to 2 for the character pages and 3 for the flow page's copy.
    cEdChara* apCopy[4] = {m_pPage1 ? &m_pPage1->m_Copy : nullptr, m_pPage2 ? &m_pPage2->m_Copy : nullptr,
                           m_pPage3 ? &m_pPage3->m_Copy : nullptr, m_Flow.pCopy};
    // Skips the sending page, any missing page, and rec itself when it is one of the copies. For
    // example, nPage 1 copies rec into pages 1, 3 and the flow page; an nPage of 4 or more copies
    // it into all four.
    for (int i = 0; i < 4; i++)
        if (i != nPage && apCopy[i] && apCopy[i] != &rec) *apCopy[i] = rec;
}
