/*
 * Implements the block data page and the sheet window that hosts it. The window stores itself in
 * g_lpBlockEditWnd when constructed, creates its single page in OnInit and opens on
 * g_nBlockPageLast; its destructor clears the global only if the global still points at it. The
 * page copies g_lpEditBlock into m_Copy and binds every control to a field of that copy. m_vBind
 * sends each command, by control ID, to a handler that keeps enablings, ranges and the preview in
 * step with the controls. WriteBack reads the controls into the copy and hands it, with the list
 * copy, to WriteBackEntry.
 */
#include "editor/app/data/BlockDataWnd.h"
#include "common/ctrl/DataLabels.h"
#include "common/ctrl/PageHelpers.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/CondKindWnd.h"
#include "model/database/Database.h"
#include "model/flow/CondLabels.h"
#include "model/palette/Palette.h"
#include "model/palette/PaletteLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/DataWndIds.h"
#include <new>


namespace {
// Side in pixels of both preview images, and of the area DrawPreview copies from the back buffer
// to the screen.
const int PREVIEW_SIZE = 32;

} // namespace

// Null also while the window exists but OnInit has not yet created the page, or when that creation
// failed, because m_pPage starts as nullptr.
cBlockDataPage* OpenBlockPage() { return g_lpBlockEditWnd ? g_lpBlockEditWnd->m_pPage : nullptr; }

namespace {
// Given to the cEntryPage base as a function, so each call reads the global again and yields null
// once the window's destructor has cleared it.
cDataSheet* OpenBlockSheet() { return g_lpBlockEditWnd; }
} // namespace

// --- the page ----------------------------------------------------------------------------------

cBlockDataPage::cBlockDataPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cEntryPage<cEdBlock>(wTemplate, pParent, pManager, 0, g_lpEditBlock, g_nBlockPageLast, OpenBlockSheet),
      m_nLastAction(255), m_nLastEntry(-1), m_vList(1), m_pKindWnd(nullptr)
{
    UseLiveProc<cBlockDataPage>();
    m_vGroups = BlockInheritGroups();
    // Only a source with a list gets a copy. Stepping then edits m_vListCopy instead of the
    // palette, so that Cancel can drop every visited entry.
    if (std::vector<cEdBlock>* pList = SourceList<cEdBlock>(g_nEditSource)) {
        m_vListCopy = *pList;
        m_pListCopy = &m_vListCopy;
    }
    typedef cBlockDataPage P;
    // One record for each control that takes commands. The size must cover the indexes 0 to 13 set
    // below.
    m_vBind.resize(14);
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](P& p) { p.StepBlock(-1); });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](P& p) { p.StepBlock(+1); });
    m_vBind[2].Init(CTRL_COMBO, IDC_DATA_INHERIT_KIND, [](P& p) { p.OnInheritKind(); });
    m_vBind[3].Init(CTRL_COMBO, IDC_DATA_INHERIT_PARENT, [](P& p) { p.ApplyInherit(); });
    // A new graphic kind changes which other graphic controls apply (given 0 and BlockCellRange),
    // and the preview is redrawn with the new kind.
    m_vBind[4].Init(CTRL_COMBO, IDC_BD_GRAPHIC_KIND, [](P& p) {
        p.UpdateGraphicCtrls(0, BlockCellRange);
        p.DrawPreview();
    });
    m_vBind[5].Init(CTRL_EDITVAL, IDC_BD_GRAPHIC_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[6].Init(CTRL_BUTTON, IDC_BD_GRAPHIC_PICK, [](P& p) { p.PickGraphicNumber(); });
    m_vBind[7].Init(CTRL_EDITVAL, IDC_BD_CELL, [](P& p) { p.DrawPreview(); });
    m_vBind[8].Init(CTRL_COMBO, IDC_BD_MARK_SHOW, [](P& p) {
        p.UpdateMarkCtrls();
        p.DrawPreview();
    });
    m_vBind[9].Init(CTRL_EDITVAL, IDC_BD_MARK_NO, [](P& p) { p.DrawPreview(); });
    m_vBind[10].Init(CTRL_BUTTON, IDC_BD_MARK_PICK, [](P& p) { p.PickMarkNumber(); });
    m_vBind[11].Init(CTRL_COMBO, IDC_BD_ACTION, [](P& p) { p.OnActionChanged(); });
    m_vBind[12].Init(CTRL_COMBO, IDC_BD_ITEM_SRC, [](P& p) { p.OnItemSource(); });
    // Registered with a null handler, so loops that test m_pfnHandler, as OnInheritKind does, pass
    // over it.
    m_vBind[13].Init(CTRL_COMBO, IDC_BD_ITEM_NO, nullptr);
    m_vText.resize(1);
    // These sizes fix how many binders of each type InitCtrls fills. For example, nine 8-bit
    // combos are used at indexes 0 to 8, so a size and the highest index used must agree.
    m_vCombo8.resize(9);
    m_vCombo16.resize(2);
    m_vEdit16.resize(3);
    m_vEdit32.resize(1);
    m_vCheck.resize(3);
    m_vImage.resize(2);
    m_vButton.resize(4);
    m_vLabel.resize(1);
    // Does nothing when no block is being edited (g_lpEditBlock null).
    InitCtrls(g_lpEditBlock);
}

cBlockDataPage::~cBlockDataPage() { Destroy(); }

void cBlockDataPage::InitCtrls(cEdBlock* pEntry)
{
    if (!pEntry) return;
    // Every binder below points into m_Copy, so the copy has to be taken before any SetBind call.
    TakeEntryCopy(m_Copy, *pEntry, BLOCK_INHERIT_COUNT);
    cEdBlock& w = m_Copy;
    BindInheritChecks(*this, w.m_bbInherit);
    m_vText[0].SetBind(IDC_DATA_NAME, &w.m_strName, 20, 1);
    cCondListPanel::MakeBinder(m_vList[0].m_Bind, IDC_DATA_COND_LIST, nullptr, &w.m_vAppearCond);
    m_vCombo8[0].SetBind(IDC_DATA_INHERIT_KIND, &w.m_cInheritKind, InheritKindLabelsFor(g_nEditSource), 0);
    m_vCombo8[1].SetBind(IDC_DATA_COND_JUDGE, &w.m_cAppearJudge, CondModeLabels, 0);
    m_vCombo8[2].SetBind(IDC_BD_GRAPHIC_KIND, &w.m_cGraphicKind, GraphicKindLabels, 0);
    m_vCombo8[3].SetBind(IDC_BD_TRANSPARENT, &w.m_cTransparent, OnOffLabels, 0);
    m_vCombo8[4].SetBind(IDC_BD_MARK_SHOW, &w.m_cMarkShow, MarkDisplayLabels, 0);
    m_vCombo8[5].SetBind(IDC_BD_BLOCK_TYPE, &w.m_cBlockType, BlockTypeLabels, 0);
    m_vCombo8[6].SetBind(IDC_BD_FACTION, &w.m_cExemptFaction, ExemptFactionLabels, -1);
    m_vCombo8[7].SetBind(IDC_BD_ACTION, &w.m_cAction, BlockActionLabels, 0);
    // The full item source list is offered only when the edit source can inherit. Otherwise only
    // the common labels are offered.
    m_vCombo8[8].SetBind(IDC_BD_ITEM_SRC, &w.m_cGetItemSrc,
                         SourceCanInherit(g_nEditSource) ? ItemSourceLabels : ItemSourceCommonLabels, 0);
    // These two combos read label vectors owned by the page. FillParentLabels and FillItemLabels
    // refill those vectors in place.
    m_vCombo16[0].SetBind(IDC_DATA_INHERIT_PARENT, &w.m_sInheritNo, &m_vParentLabels, 1);
    m_vCombo16[1].SetBind(IDC_BD_ITEM_NO, &w.m_sGetItemNo, &m_vItemLabels, 1);
    // Fixed ranges: graphic number 1 to 999, frame 0 to 999, mark 0 to 119. Action X starts at
    // -999 to 999 until OnActionChanged narrows it for the chosen action.
    m_vEdit16[0].SetBind(IDC_BD_GRAPHIC_NO, &w.m_sGraphicNo, 1, 999, IDC_BD_GRAPHIC_NO_SPIN, 1);
    m_vEdit16[1].SetBind(IDC_BD_CELL, &w.m_sGraphicFrame, 0, 999, IDC_BD_CELL_SPIN, 1);
    m_vEdit16[2].SetBind(IDC_BD_MARK_NO, &w.m_sMarkNo, 0, 119, IDC_BD_MARK_NO_SPIN, 1);
    m_vEdit32[0].SetBind(IDC_BD_ACTION_X, &w.m_nActionX, -999, 999, IDC_BD_ACTION_X_SPIN, 1);
    m_vCheck[0].SetBind(IDC_DATA_COND_LATCH, &w.m_cAppearLatch);
    m_vCheck[1].SetBind(IDC_BD_FRONT, &w.m_cFrontOfChara);
    m_vCheck[2].SetBind(IDC_BD_NO_SUMMON, &w.m_cNoBlockSummon);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vImage[1].SetBind(IDC_DATA_PREVIEW2, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vButton[2].SetBind(IDC_BD_GRAPHIC_PICK);
    m_vButton[3].SetBind(IDC_BD_MARK_PICK);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    // Runs after the binds, because both fills read m_Copy and the combo controls bound just
    // above.
    FillParentLabels();
    FillItemLabels();
    // Controls are attached only once the page is initialized. The condition list is attached
    // separately because it is not among the typed binder vectors.
    if (m_bInit) {
        AttachAllCtrls();
        AttachCtrls(m_vList);
    }
}

void cBlockDataPage::FillParentLabels()
{
    // Lists the entries of the palette chosen by the copy's inherit kind.
    FillPaletteLabels<cEdBlock>(m_vParentLabels, m_Copy.m_cInheritKind, m_vCombo16[0].m_Ctrl);
}

void cBlockDataPage::FillItemLabels()
{
    // Lists the items of the source chosen by the copy's item source.
    FillPaletteLabels<cEdItem>(m_vItemLabels, m_Copy.m_cGetItemSrc, m_vCombo16[1].m_Ctrl);
}

void cBlockDataPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDataPage::OnInit(wParam, lParam);
    InitFirstPage(m_vList);
}

void cBlockDataPage::OnSetActive()
{
    // Shows the copy, updates each inherit group from its check, then runs the handlers so that
    // enablings and ranges match the shown values.
    DataToCtrls();
    UpdateAllInheritGroups();
    RunChangeHandlers();
}

void cBlockDataPage::AfterInheritClick()
{
    AttachCtrls(m_vList);
    RunChangeHandlers();
}

void cBlockDataPage::OnInheritKind()
{
    const int nKind = ComboData(IDC_DATA_INHERIT_KIND);
    // Inheritance applies only with a kind other than INHERIT_NONE and a source that can inherit.
    const bool bInherit = nKind != INHERIT_NONE && SourceCanInherit(g_nEditSource);
    if (!bInherit) {
        // Clears and disables every inherit check and zeroes all flags, so no group stays tied to
        // a parent.
        for (cBindCheck<unsigned char>::Elem& e : m_vInherit) {
            e.m_Ctrl.SetCheck(0);
            e.m_Ctrl.Enable(FALSE);
        }
        SetAllFlags(m_Copy.m_bbInherit, 0);
        UpdateAllInheritGroups();
        EnableItem(IDC_DATA_INHERIT_PARENT, false);
    } else {
        for (cBindCheck<unsigned char>::Elem& e : m_vInherit) e.m_Ctrl.Enable(TRUE);
        EnableItem(IDC_DATA_INHERIT_PARENT, true);
    }
    // Stored before FillParentLabels, which reads m_Copy.m_cInheritKind to choose the palette.
    m_Copy.m_cInheritKind = (signed char)nKind;
    FillParentLabels();
    ApplyInherit();
    // With inheritance off, runs every non-button handler except this combo's own, which would
    // call back into this method. Controls freed from the parent then get their dependent states.
    if (!bInherit)
        for (const cBindRec<cBlockDataPage>& b : m_vBind)
            if (b.m_nKind != CTRL_BUTTON && b.m_pfnHandler && b.m_nId != IDC_DATA_INHERIT_KIND) b.m_pfnHandler(*this);
}

void cBlockDataPage::ApplyInherit()
{
    ApplyInheritanceToCopy();
    AttachCtrls(m_vList);
}

void cBlockDataPage::OnActionChanged()
{
    // A disabled action combo is left as it is.
    if (!IsItemEnabled(IDC_BD_ACTION)) return;
    const int nAction = ComboData(IDC_BD_ACTION);
    // Each action has its own X minimum, maximum and default.
    const sActionParam p = BlockActionParam(nAction);
    EnableItem(IDC_BD_ACTION_X, ActionTakesX(nAction));
    SetEditRange<int>(m_vEdit32, IDC_BD_ACTION_X, p.nMin, p.nMax);
    // A stored X survives opening and stepping; a changed action starts at its default.
    if (m_nLastAction != 255 && m_nLastAction != nAction && m_nLastEntry == g_nEditIndex)
        FindCtrl(m_vEdit32, IDC_BD_ACTION_X)->SetValue(p.nDefault);
    m_nLastAction = (unsigned char)nAction;
    m_nLastEntry = g_nEditIndex;
}

void cBlockDataPage::OnItemSource()
{
    if (!IsItemEnabled(IDC_BD_ITEM_SRC)) return;
    const int nSource = ComboData(IDC_BD_ITEM_SRC);
    // Stored before FillItemLabels, which reads m_Copy.m_cGetItemSrc.
    m_Copy.m_cGetItemSrc = (signed char)nSource;
    FillItemLabels();
    // The item number can be chosen only when the item source is not 0.
    EnableItem(IDC_BD_ITEM_NO, nSource != 0);
}

void cBlockDataPage::DrawPreview()
{
    // Skips drawing while the page has no window or is hidden.
    if (!m_hWnd || !IsWindowVisible(m_hWnd)) return;
    // The block as the controls show it now, before anything is stored.
    cEdBlock b = m_Copy;
    b.m_cGraphicKind = (signed char)ComboData(IDC_BD_GRAPHIC_KIND);
    b.m_sGraphicNo = FindCtrl(m_vEdit16, IDC_BD_GRAPHIC_NO)->ReadValue();
    b.m_sGraphicFrame = FindCtrl(m_vEdit16, IDC_BD_CELL)->ReadValue();
    b.m_cMarkShow = (signed char)ComboData(IDC_BD_MARK_SHOW);
    b.m_sMarkNo = FindCtrl(m_vEdit16, IDC_BD_MARK_NO)->ReadValue();
    // Both previews get the same picture: a black fill, the block drawn at 0,0, then a
    // PREVIEW_SIZE square copied to the screen.
    for (WORD nId : {(WORD)IDC_DATA_PREVIEW, (WORD)IDC_DATA_PREVIEW2}) {
        cCtrlImage* pImage = FindCtrl(m_vImage, nId);
        if (!pImage || !pImage->m_hWnd) continue;
        pImage->m_Back.Fill(RGB(0, 0, 0));
        DrawBlockGraphic(pImage->m_Back, 0, 0, b, 0);
        pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
    }
}

void cBlockDataPage::StepBlock(int nStep)
{
    // A stored action X of the next entry is shown as it is.
    m_nLastAction = 255;
    StepEntry(nStep);
}

void cBlockDataPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDataPage::OnCommand(wParam, lParam);
    // The condition list panel sees the command first. The page's binders get it only when the
    // panel did not take it and the page is initialized, and EndCommand runs in every case.
    const bool bList = Panel().OnHostCommand(wParam, COND_PAGE_IDS, m_pKindWnd, m_pWndManager, CONDLIST_PAGE, 1);
    if (!bList && m_bInit) CommandToBinders(*this, m_vBind, wParam);
    EndCommand();
}

void cBlockDataPage::WriteBack()
{
    // The controls are read into m_Copy first, so that WriteBackEntry stores what is on screen.
    CtrlsToData();
    // Stores with the block undo layer, and passes the stage and general block inheritance
    // functions for reapplying inheritance.
    WriteBackEntry(m_Copy, m_vListCopy, g_lpEditBlock, UNDO_LAYER_BLOCK, &cEdStage::ApplyStageBlockInheritance,
                   &cEdStage::ApplyBlockInheritance);
}

LRESULT cBlockDataPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Hands messages to the shared condition page procedure, with the stage editor's handler for
    // the window's closing.
    return CondPageProc(hWnd, uMsg, wParam, lParam, Panel(), &cStageEditWnd::OnBlockDataClosed);
}

// --- the window ---------------------------------------------------------------------------------

cBlockDataWnd::cBlockDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot)
    : cDataSheet(bModeless, pOwner, pManager, ppSlot), m_pPage(nullptr)
{
    g_lpBlockEditWnd = this;
}

cBlockDataWnd::~cBlockDataWnd()
{
    CloseSheet();
    if (g_lpBlockEditWnd == this) g_lpBlockEditWnd = nullptr;
}

void cBlockDataWnd::OnInit()
{
    // When allocation fails, OutOfMemoryQuit runs and no sheet is opened.
    m_pPage = new (std::nothrow) cBlockDataPage(IDD_BLOCK_DATA, m_pParent, m_pWndManager);
    if (!m_pPage) {
        OutOfMemoryQuit();
        return;
    }
    m_vpPage.push_back(m_pPage);
    // Opens on the page index kept in g_nBlockPageLast.
    OpenSheet("ブロックデータ", g_nBlockPageLast);
}
