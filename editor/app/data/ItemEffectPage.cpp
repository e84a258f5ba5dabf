// Page 2 of the item data window: size, pick-up, sound and the effect, a list of item-effect
// commands edited through the item-effect command chooser.
#include "common/ctrl/DataLabels.h"
#include "common/ctrl/ListCmdIds.h"
#include "editor/app/EditConfig.h"
#include "editor/app/data/ItemDataWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/ItemCmdKindWnd.h"
#include "model/database/Database.h"
#include "model/database/SoundPreview.h"
#include "model/palette/PaletteLabels.h"
#include "resources/editor/ItemDataIds.h"

namespace {
const int PREVIEW_SIZE = 32;

cDataSheet* OpenItemSheet() { return g_lpItemEditWnd; }

// Shared by the previous (-1) and next (+1) buttons. The entry changes first, so selecting row 0,
// filling the controls and running the change handlers all act on the newly shown entry.
void StepItem(cItemDataPage2& p, int nStep)
{
    p.StepEntry(nStep);
    p.CmdList().SelectItem(0, 1);
    p.DataToCtrls();
    p.RunChangeHandlers();
}
} // namespace

// Page index 1 given to the base here is the same 1 that ShareCopy passes to ApplyPage.
cItemDataPage2::cItemDataPage2(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cEntryPage<cEdItem>(wTemplate, pParent, pManager, 1, g_lpEditItem, g_nItemPageLast, OpenItemSheet),
      m_vCmdList(1), m_pChooser(nullptr)
{
    UseLiveProc<cItemDataPage2>();
    m_vGroups = ItemPage2Groups();
    FillItemCmdTextTable(m_pfnCmdText);
    typedef cItemDataPage2 P;
    // The sound combo's handler does nothing. OnCommand plays the chosen sound itself, after the
    // binders have run.
    m_vBind.resize(3);
    m_vBind[0].Init(CTRL_BUTTON, IDC_DATA_PREV, [](P& p) { StepItem(p, -1); });
    m_vBind[1].Init(CTRL_BUTTON, IDC_DATA_NEXT, [](P& p) { StepItem(p, +1); });
    m_vBind[2].Init(CTRL_COMBO, IDC_ID2_SOUND, [](P&) {});
    // Each vector is sized to the number of SetBind calls InitCtrls makes on it, because InitCtrls
    // indexes them directly. A new control means growing its vector here.
    m_vCombo8.resize(2);
    m_vCombo16.resize(1);
    m_vCheck.resize(1);
    m_vImage.resize(1);
    m_vButton.resize(2);
    m_vLabel.resize(1);
    InitCtrls(g_lpEditItem);
}

cItemDataPage2::~cItemDataPage2() { Destroy(); }

// Every control is bound to fields of m_Copy, a copy of the record, and not to the record itself.
// Edits reach the item window only through ShareCopy. A null record keeps the previous bindings.
void cItemDataPage2::InitCtrls(cEdItem* pRec)
{
    if (!pRec) return;
    TakeEntryCopy(m_Copy, *pRec, ITEM_INHERIT_COUNT);
    cEdItem& it = m_Copy;
    // Rows get their text from the static CmdRowText, which has no page pointer and so reaches
    // this page through g_lpItemEditWnd.
    m_vCmdList[0].m_Bind.Set(IDC_ID2_CMD_LIST, nullptr, &it.m_vCmd, nullptr, 1, CmdRowText, 0, 0, 999, 0, 1, 0);
    BindInheritChecks(*this, it.m_bbInherit);
    // The sound labels are rebuilt from the database's sounds on each call, with "なし" among them,
    // so the combo bound below reads current names.
    FillDataCombo(m_vSoundLabels, g_Database.m_vSound, "なし", 0, 2, 0);
    m_vCombo8[0].SetBind(IDC_ID2_SIZE, &it.m_cSize, GiantSizeLabels, 1);
    m_vCombo8[1].SetBind(IDC_ID2_TAKE_TYPE, &it.m_cTakeType, PickUpLabels, 0);
    m_vCombo16[0].SetBind(IDC_ID2_SOUND, &it.m_sSound, &m_vSoundLabels, 0);
    m_vCheck[0].SetBind(IDC_ID2_OVER_HEAD, &it.m_cShowOverHead);
    m_vImage[0].SetBind(IDC_DATA_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_DATA_PREV);
    m_vButton[1].SetBind(IDC_DATA_NEXT);
    m_vLabel[0].SetBind(IDC_DATA_NUMBER);
    // Once the page's window exists, the new bindings must be attached to its controls. Before
    // that, OnInit adds them.
    if (m_bInit) {
        AttachCtrls(m_vCmdList);
        AttachAllCtrls();
    }
}

void cItemDataPage2::OnInit(WPARAM wParam, LPARAM lParam)
{
    cEntryPage<cEdItem>::OnInit(wParam, lParam);
    AddCtrls(m_vCmdList);
    AddAllCtrls();
    // Insert (40033 and 40042) reaches the page, which inserts through the chooser.
    CmdList().SetAccel(IDR_LISTACCEL_1_1, ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, 0, 0, 0, ID_LIST1_DELETE);
    CmdList().SetPopupMenu(IDR_LISTMENU_1_1, ID_LISTMENU1_CUT, ID_LISTMENU1_COPY, ID_LISTMENU1_PASTE, 0, 0, 0,
                           ID_LISTMENU1_DELETE);
    ShowEntryNumber();
    DataToCtrls();
    CmdList().SelectItem(0, 1);
    UpdateAllInheritGroups();
    // m_bInit is set only after setup. Until then OnCommand skips the binders and the sound
    // preview, and WndProc skips the preview redraw, so notifications raised by filling the
    // controls are ignored.
    m_bInit = 1;
    m_bReady = 1;
    EnableInheritChecks();
}

// On each activation the controls, command lines and inherit groups are refilled from m_Copy. The
// entry number is written only when SourceHasList says the edit source has a list.
void cItemDataPage2::OnSetActive()
{
    DataToCtrls();
    CmdList().FillLines();
    UpdateAllInheritGroups();
    EnableInheritChecks();
    if (SourceHasList(g_nEditSource)) SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
}

void cItemDataPage2::ShareCopy()
{
    if (g_lpItemEditWnd) g_lpItemEditWnd->ApplyPage(m_Copy, 1);
}

// The image is drawn onto a buffer cleared to black, then exactly the PREVIEW_SIZE square is
// blitted to the screen. Nothing is drawn until both the page and the control have windows.
void cItemDataPage2::DrawPreview()
{
    cCtrlImage* pImage = m_hWnd ? FindCtrl(m_vImage, IDC_DATA_PREVIEW) : nullptr;
    if (!pImage || !pImage->m_hWnd) return;
    pImage->m_Back.Fill(RGB(0, 0, 0));
    DrawItemGraphic(pImage->m_Back, 0, 0, m_Copy, 0);
    pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
}

// The output is cleared first, so a missing command, window or page yields an empty row. The text
// table it uses is the one the constructor filled.
void cItemDataPage2::CmdRowText(std::string& strOut, int, const cEdCmd* pCmd)
{
    strOut.clear();
    if (!pCmd || !g_lpItemEditWnd || !g_lpItemEditWnd->m_pPage2) return;
    CmdRowTextBy(g_lpItemEditWnd->m_pPage2->m_pfnCmdText, strOut, *pCmd);
}

// Insertion needs a selected row. If the chooser returns false, the freshly inserted row is
// deleted again, so a cancelled insert leaves the list as it was. On success the selection moves
// to the next row.
void cItemDataPage2::InsertCmd()
{
    cCmdList& list = CmdList();
    if (list.GetCurSel() == -1 || !list.Insert()) return;
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_Copy.m_vCmd, nIndex), 1, 0);
    if (!list.EditItemCmd(m_pChooser, IDD_ITEM_CMD_KIND, ctx, m_pWndManager, 0, 1, &list)) list.Delete(-1, 1);
    else list.SelectNext(1);
}

void cItemDataPage2::EditCmd()
{
    cCmdList& list = CmdList();
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_Copy.m_vCmd, nIndex), 0, 0);
    // Unlike InsertCmd, a false return here removes nothing: the row stays.
    list.EditItemCmd(m_pChooser, IDD_ITEM_CMD_KIND, ctx, m_pWndManager, 0, 1, &list);
}

void cItemDataPage2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cEntryPage<cEdItem>::OnCommand(wParam, lParam);
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    cCmdList& list = CmdList();
    // A double-click on a list row edits it, the same as the edit button.
    if (nId == IDC_ID2_CMD_EDIT || (nId == IDC_ID2_CMD_LIST && nCode == LBN_DBLCLK)) {
        EditCmd();
    } else if (nId == IDC_ID2_CMD_INSERT || nId == ID_LISTMENU1_INSERT || nId == ID_LIST1_INSERT) {
        InsertCmd();
    } else if (nId == IDC_ID2_CMD_DELETE) {
        // Delete acts only when the selected row holds a command, that is when the data index is
        // not -1.
        if (list.GetCurDataIndex() != -1) list.Delete(-1, 0);
    } else if (nId == IDC_ID2_CMD_LIST && nCode == LBN_SELCHANGE) {
        list.SyncSel();
    } else if (m_bInit) {
        // The binders see only commands that no branch above claimed.
        CommandToBinders(*this, m_vBind, wParam);
    }
    // A sound chosen is heard at once ("なし" plays nothing).
    if (nId == IDC_ID2_SOUND && nCode == CBN_SELCHANGE && m_bInit) PlaySelectedSound(m_hWnd, m_vCombo16, IDC_ID2_SOUND);
    // Cut, copy, paste and delete come through the list's accelerators or popup menu. The menu is
    // not tried when an accelerator took the command.
    if (list.OnAccel(wParam) || list.OnMenuCmd(wParam)) {
        // A pasted command may name entries deleted since it was copied.
        const int nRow = list.GetCurDataIndex();
        if ((nId == ID_LIST1_PASTE || nId == ID_LISTMENU1_PASTE) && nRow != -1)
            VecAt(m_Copy.m_vCmd, nRow).ValidateRefs();
        list.FillLines();
    }
    // EndCommand runs for every command, handled or not.
    EndCommand();
}

LRESULT cItemDataPage2::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The list's clipboard is loaded from the shared g_vItemCmdClipboard when the dialog starts
    // and written back when it is destroyed, so cut or copied commands survive closing the window.
    if (uMsg == WM_INITDIALOG) CmdList().m_vClip = g_vItemCmdClipboard;
    if (uMsg == WM_DESTROY) g_vItemCmdClipboard = CmdList().m_vClip;
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CONTEXTMENU) {
        // The coordinates are cast to short because they can be negative on a screen left of or
        // above the primary one.
        const POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (CmdList().OnContextMenu(pt)) TrackPopup(CmdList().m_hPopup);
        // A context menu returns 1 without going through PageNotify, so no preview redraw follows
        // it.
        return 1;
    }
    const LRESULT result = PageNotify(hWnd, uMsg, wParam, lParam, r);
    // The preview is redrawn after every message PageNotify reports as handled, once the page is
    // set up.
    if (result && m_bInit) DrawPreview();
    return result;
}
