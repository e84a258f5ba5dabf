/*
 * Page 1 of the item data window, and the window that holds it. The page binds every control to
 * m_Copy, a private copy of the edited item. When the source has a list, it also works on its own
 * copy of that list, which the arrows step through and which InitCtrls rebinds for each entry. The
 * window registers itself in g_lpItemEditWnd, creates both pages and gives page 2 page 1's list
 * copy. It then opens the sheet on the last page shown. ApplyPage carries a copy that was left
 * across to the other page.
 */
#include "editor/app/data/ItemDataWnd.h"
#include "common/ctrl/DataLabels.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditConfig.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/CondKindWnd.h"
#include "model/flow/CondLabels.h"
#include "model/palette/PaletteLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ItemDataIds.h"
#include <new>

namespace {
// The side in pixels of both preview images and of the blit that shows them.
const int PREVIEW_SIZE = 32;

// The sheet lookup cEntryPage calls on close and on Apply. It returns null once the window has
// cleared the global.
cDataSheet* OpenItemSheet() { return g_lpItemEditWnd; }
} // namespace

// --- page 1 -------------------------------------------------------------------------------------

cItemDataPage1::cItemDataPage1(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cEntryPage<cEdItem>(wTemplate, pParent, pManager, 0, g_lpEditItem, g_nItemPageLast, OpenItemSheet), m_vList(1),
      m_pKindWnd(nullptr)
{
    UseLiveProc<cItemDataPage1>();
    m_vGroups = ItemPage1Groups();
    typedef cItemDataPage1 P;
    // Eleven records, filled by index below. RunHandlers skips the four button records (0, 1, 6
    // and 10).
    m_vBind.resize(11);
    // Both arrows pass their step (−1 or +1) to StepEntry, then call the condition panel's
    // SelectItem(0, 1) for the newly shown entry.
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](P& p) {
        p.StepEntry(-1);
        p.Panel().SelectItem(0, 1);
    });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](P& p) {
        p.StepEntry(+1);
        p.Panel().SelectItem(0, 1);
    });
    m_vBind[2].Init(CTRL_COMBO, IDC_DATA_INHERIT_KIND, [](P& p) { p.OnInheritKindChanged(); });
    m_vBind[3].Init(CTRL_COMBO, IDC_DATA_INHERIT_PARENT, [](P& p) { p.ApplyInheritanceToCopy(); });
    // 1028 is the check of the graphic group in ItemPage1Groups. Cell ranges come from the block
    // rules, so kind 1 gives 0..39.
    m_vBind[4].Init(CTRL_COMBO, IDC_DATA_GRAPHIC_KIND, [](P& p) {
        p.UpdateGraphicCtrls(1028, BlockCellRange);
        p.DrawPreview();
    });
    m_vBind[5].Init(CTRL_EDITVAL, IDC_DATA_GRAPHIC_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[6].Init(CTRL_BUTTON, IDC_DATA_GRAPHIC_PICK, [](P& p) { p.PickGraphicNumber(); });
    m_vBind[7].Init(CTRL_EDITVAL, IDC_DATA_CELL, [](P& p) { p.DrawPreview(); });
    m_vBind[8].Init(CTRL_COMBO, IDC_DATA_MARK_SHOW, [](P& p) {
        p.UpdateMarkCtrls();
        p.DrawPreview();
    });
    m_vBind[9].Init(CTRL_EDITVAL, IDC_DATA_MARK_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[10].Init(CTRL_BUTTON, IDC_DATA_MARK_PICK, [](P& p) { p.PickMarkNumber(); });
    // Each count must match the highest index InitCtrls uses in that vector. For example,
    // m_vCombo8 holds indices 0 to 4.
    m_vText.resize(1);
    m_vCombo8.resize(5);
    m_vCombo16.resize(1);
    m_vEdit8.resize(1);
    m_vEdit16.resize(5);
    m_vCheck.resize(1);
    m_vImage.resize(2);
    m_vButton.resize(4);
    m_vLabel.resize(1);
    // Without a source list, m_pListCopy stays null and StepEntry returns at once.
    if (std::vector<cEdItem>* pList = SourceList<cEdItem>(g_nEditSource)) {
        m_vListCopy = *pList;
        m_pListCopy = &m_vListCopy;
    }
    // At this point m_bInit is 0, so the binders are set but not yet attached; InitFirstPage
    // attaches them once the dialog exists.
    InitCtrls(g_lpEditItem);
}

cItemDataPage1::~cItemDataPage1() { Destroy(); }

void cItemDataPage1::InitCtrls(cEdItem* pRec)
{
    // A null record binds nothing, and the copy stays as constructed.
    if (!pRec) return;
    // The flags are padded to ITEM_INHERIT_COUNT, so every group's flag index can be read even
    // from an older record.
    TakeEntryCopy(m_Copy, *pRec, ITEM_INHERIT_COUNT);
    cEdItem& it = m_Copy;
    // Every binder below points into m_Copy. The controls therefore edit the copy, never the
    // record.
    BindInheritChecks(*this, it.m_bbInherit);
    cCondListPanel::MakeBinder(m_vList[0].m_Bind, IDC_DATA_COND_LIST, nullptr, &it.m_vAppearCond);
    m_vText[0].SetBind(IDC_DATA_NAME, &it.m_strName, 20, 1);
    m_vCombo8[0].SetBind(IDC_DATA_INHERIT_KIND, &it.m_cInheritKind, InheritKindLabelsFor(g_nEditSource), 0);
    m_vCombo8[1].SetBind(IDC_DATA_COND_JUDGE, &it.m_cAppearJudge, CondModeLabels, 0);
    m_vCombo8[2].SetBind(IDC_DATA_GRAPHIC_KIND, &it.m_cGraphicKind, GraphicKindLabels, 0);
    m_vCombo8[3].SetBind(IDC_ID1_TRANSPARENT, &it.m_cTransparent, OnOffLabels, 0);
    m_vCombo8[4].SetBind(IDC_DATA_MARK_SHOW, &it.m_cMarkShow, MarkDisplayLabels, 0);
    m_vCombo16[0].SetBind(IDC_DATA_INHERIT_PARENT, &it.m_sInheritNo, &m_vParentLabels, 1);
    m_vEdit8[0].SetBind(IDC_ID1_Z, &it.m_cZ, 0, 7, IDC_ID1_Z_SPIN, 1);
    m_vEdit16[0].SetBind(IDC_ID1_OFFSET_X, &it.m_sOffsetX, -640, 640, IDC_ID1_OFFSET_X_SPIN, 1);
    m_vEdit16[1].SetBind(IDC_ID1_OFFSET_Y, &it.m_sOffsetY, -640, 640, IDC_ID1_OFFSET_Y_SPIN, 1);
    m_vEdit16[2].SetBind(IDC_DATA_GRAPHIC_NO, &it.m_sGraphicNo, 1, 999, IDC_ID1_GRAPHIC_NO_SPIN, 1);
    m_vEdit16[3].SetBind(IDC_DATA_CELL, &it.m_sGraphicFrame, 0, 999, IDC_ID1_CELL_SPIN, 1);
    m_vEdit16[4].SetBind(IDC_DATA_MARK_NO, &it.m_sMarkNo, 0, 119, IDC_ID1_MARK_NO_SPIN, 1);
    m_vCheck[0].SetBind(IDC_DATA_COND_LATCH, &it.m_cAppearLatch);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vImage[1].SetBind(IDC_DATA_PREVIEW2, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vButton[2].SetBind(IDC_DATA_GRAPHIC_PICK);
    m_vButton[3].SetBind(IDC_DATA_MARK_PICK);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    MakeParentLabels();
    // When StepEntry calls this on a live page, the new binders are attached to the existing
    // controls.
    if (m_bInit) {
        AttachCtrls(m_vList);
        AttachAllCtrls();
    }
}

void cItemDataPage1::MakeParentLabels()
{
    // The parent list depends on the copy's inherit kind, so it is rebuilt each time InitCtrls
    // runs.
    FillPaletteLabels<cEdItem>(m_vParentLabels, m_Copy.m_cInheritKind, m_vCombo16[0].m_Ctrl);
}

void cItemDataPage1::OnInit(WPARAM wParam, LPARAM lParam)
{
    cEntryPage<cEdItem>::OnInit(wParam, lParam);
    InitFirstPage(m_vList);
}

void cItemDataPage1::OnInheritKindChanged() { InheritKindChanged(*this, m_vBind, m_vParentLabels); }

// Page 2 may have replaced m_Copy through ApplyPage while this page was hidden, so the values are
// shown again. The number appears only when there is a list.
void cItemDataPage1::OnSetActive()
{
    DataToCtrls();
    AttachCtrls(m_vList);
    UpdateAllInheritGroups();
    RunChangeHandlers();
    if (SourceHasList(g_nEditSource)) SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
}

void cItemDataPage1::ShareCopy()
{
    // Index 0 makes ApplyPage copy this record into page 2's copy.
    if (g_lpItemEditWnd) g_lpItemEditWnd->ApplyPage(m_Copy, 0);
}

void cItemDataPage1::DrawPreview()
{
    if (!m_hWnd) return;
    // A default item showing the graphic and the mark as the controls hold them now.
    cEdItem it;
    it.SetDefault();
    it.m_cGraphicKind = (signed char)ComboData(IDC_DATA_GRAPHIC_KIND);
    it.m_sGraphicNo = FindCtrl(m_vEdit16, IDC_DATA_GRAPHIC_NO)->ReadValue();
    it.m_sGraphicFrame = FindCtrl(m_vEdit16, IDC_DATA_CELL)->ReadValue();
    it.m_cMarkShow = (signed char)ComboData(IDC_DATA_MARK_SHOW);
    it.m_sMarkNo = FindCtrl(m_vEdit16, IDC_DATA_MARK_NO)->ReadValue();
    // Both images draw the same item: each is cleared to black, drawn at 0,0 and blitted 32 by 32.
    // An image without a window is skipped.
    for (WORD nId : {(WORD)IDC_DATA_PREVIEW2, (WORD)IDC_DATA_PREVIEW}) {
        cCtrlImage* pImage = FindCtrl(m_vImage, nId);
        if (!pImage || !pImage->m_hWnd) continue;
        pImage->m_Back.Fill(RGB(0, 0, 0));
        DrawItemGraphic(pImage->m_Back, 0, 0, it, 0);
        pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
    }
}

void cItemDataPage1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // When the condition panel takes the command, the binder handlers do not run. EndCommand still
    // does, for every command.
    cEntryPage<cEdItem>::OnCommand(wParam, lParam);
    // An item's appearance has no distance to measure: a copied distance condition is refused.
    const bool bList = Panel().OnHostCommand(wParam, COND_PAGE_IDS, m_pKindWnd, m_pWndManager, CONDLIST_PAGE, 1);
    if (!bList && m_bInit) CommandToBinders(*this, m_vBind, wParam);
    EndCommand();
}

void cItemDataPage1::WriteBack()
{
    // Page 1 is the only page that writes back. Both cEdStage members are passed on, and
    // WriteBackEntry chooses between them.
    WriteBackEntry(m_Copy, m_vListCopy, g_lpEditItem, UNDO_LAYER_ITEM, &cEdStage::ApplyStageItemInheritance,
                   &cEdStage::ApplyItemInheritance);
}

LRESULT cItemDataPage1::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return CondPageProc(hWnd, uMsg, wParam, lParam, Panel(), &cStageEditWnd::OnItemDataClosed);
}

// --- the window ---------------------------------------------------------------------------------

cItemDataWnd::cItemDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot)
    : cDataSheet(bModeless, pOwner, pManager, ppSlot), m_pPage1(nullptr), m_pPage2(nullptr)
{
    g_lpItemEditWnd = this;
}

cItemDataWnd::~cItemDataWnd()
{
    // The pages are closed first. Their WM_DESTROY reads m_bQuiet through g_lpItemEditWnd, so the
    // global must still name this window. It is cleared only if no newer window has taken it.
    CloseSheet();
    if (g_lpItemEditWnd == this) g_lpItemEditWnd = nullptr;
}

void cItemDataWnd::OnInit()
{
    // Page 2 is made only if page 1 was. They are pushed in that order, so sheet pages 0 and 1
    // match ApplyPage's indices.
    m_pPage1 = new (std::nothrow) cItemDataPage1(IDD_ITEM_DATA_1, m_pParent, m_pWndManager);
    m_pPage2 = m_pPage1 ? new (std::nothrow) cItemDataPage2(IDD_ITEM_DATA_2, m_pParent, m_pWndManager) : nullptr;
    for (cDlgWnd* p : {(cDlgWnd*)m_pPage1, (cDlgWnd*)m_pPage2})
        if (p) m_vpPage.push_back(p);
    if (!m_pPage2) {
        OutOfMemoryQuit();
        return;
    }
    // Page 2 points at page 1's m_vListCopy, so the arrows on either page step the same list. Page
    // 1 owns that list.
    m_pPage2->m_pListCopy = m_pPage1->m_pListCopy;
    OpenSheet("アイテムデータ", g_nItemPageLast);
}

void cItemDataWnd::ApplyPage(const cEdItem& rec, int nPage)
{
    // nPage 0 goes to page 2's copy and nPage 1 to page 1's. The address test skips copying a
    // record onto itself.
    cEdItem* pCopy = nPage == 0 ? (m_pPage2 ? &m_pPage2->m_Copy : nullptr)
                     : nPage == 1 ? (m_pPage1 ? &m_pPage1->m_Copy : nullptr)
                                  : nullptr;
    if (pCopy && pCopy != &rec) *pCopy = rec;
}
