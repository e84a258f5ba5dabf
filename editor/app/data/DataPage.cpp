/*
 * Shared base for the pages of the data windows. cDataPage keeps one vector per kind of bound
 * control, registers and re-attaches them, and finds or enables controls by id. Inherit groups tie
 * each inherit check box to the controls it locks, and enabling is recomputed from the check
 * boxes' state on screen. The graphic and mark helpers narrow and enable the number controls from
 * the selected kind, and the pick helpers write a picked number back into its edit.
 */
#include "editor/app/data/DataPage.h"
#include "editor/app/EditSession.h"
#include "editor/app/data/GraphicPick.h"
#include "model/database/Database.h"
#include "resources/editor/DataWndIds.h"

namespace {
// Searches linearly by control id and returns null when the id is absent.
template <class E>
typename E::Ctrl* FindCtrlQuiet(std::vector<E>& v, WORD nId)
{
    for (E& e : v)
        if (e.m_Ctrl.m_nId == nId) return &e.m_Ctrl;
    return nullptr;
}
} // namespace

cDataPage::cDataPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, WNDKIND_PAGE, pManager), m_bInit(0)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

void cDataPage::AddAllCtrls()
{
    AddCtrls(m_vInherit);
    AddCtrls(m_vEdit8);
    AddCtrls(m_vEdit16);
    AddCtrls(m_vEdit32);
    AddCtrls(m_vText);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vImage);
    AddCtrls(m_vButton);
    AddCtrls(m_vLabel);
}

// m_vImage is registered by AddAllCtrls but is not re-attached here.
void cDataPage::AttachAllCtrls()
{
    AttachCtrls(m_vInherit);
    AttachCtrls(m_vEdit8);
    AttachCtrls(m_vEdit16);
    AttachCtrls(m_vEdit32);
    AttachCtrls(m_vText);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vCombo8);
    AttachCtrls(m_vCombo16);
    AttachCtrls(m_vButton);
    AttachCtrls(m_vLabel);
}

// Searches only the registered controls, and the first match wins.
cCtrl* cDataPage::Ctrl(WORD nId)
{
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p;
    return nullptr;
}

void cDataPage::EnableItem(WORD nId, bool bEnable)
{
    // Falls back to the raw dialog item when no bound control has the id; without a window,
    // nothing changes.
    if (cCtrl* p = Ctrl(nId)) p->Enable(bEnable ? TRUE : FALSE);
    else if (m_hWnd) EnableWindow(GetDlgItem(m_hWnd, nId), bEnable ? TRUE : FALSE);
}

bool cDataPage::IsChecked(WORD nId) const
{
    // Returns false before the window exists; an indeterminate box also counts as unchecked.
    return m_hWnd && IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED;
}

bool cDataPage::IsItemEnabled(WORD nId) const
{
    return m_hWnd && IsWindowEnabled(GetDlgItem(m_hWnd, nId)) != FALSE;
}

void cDataPage::UpdateInheritGroup(int i)
{
    // An index out of range is ignored.
    if (i < 0 || i >= (int)m_vGroups.size()) return;
    const sInheritGroup& g = m_vGroups[(size_t)i];
    // A set check disables every control of the group; a clear check enables them all.
    const bool bFree = !IsChecked(g.nCheck);
    for (WORD nId : g.vCtrls) EnableItem(nId, bFree);
}

void cDataPage::UpdateAllInheritGroups()
{
    for (int i = 0; i < (int)m_vGroups.size(); i++) UpdateInheritGroup(i);
}

int cDataPage::GroupOfCheck(WORD nId) const
{
    for (size_t i = 0; i < m_vGroups.size(); i++)
        if (m_vGroups[i].nCheck == nId) return (int)i;
    return -1;
}

void cDataPage::ShowEntryNumber()
{
    // The number is set only for a source with a list, while the label and both arrows are shown
    // or hidden on either path.
    const bool bList = SourceHasList(g_nEditSource);
    cCtrl* pLabel = Ctrl(IDC_DATA_NUMBER);
    if (bList) SetNumberText(pLabel, g_nEditIndex);
    for (WORD nId : {(WORD)IDC_DATA_NUMBER, (WORD)IDC_DATA_PREV, (WORD)IDC_DATA_NEXT})
        ShowWindow(GetDlgItem(m_hWnd, nId), bList ? SW_SHOW : SW_HIDE);
}

void cDataPage::NotifyChanged()
{
    // PSM_CHANGED enables the sheet's Apply button; without a sheet nothing is sent.
    if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, (WPARAM)m_hWnd, 0);
}

int cDataPage::ComboData(WORD nId)
{
    // The 8-bit combos are searched before the 16-bit ones; an id in neither returns 0.
    if (cBindCombo<signed char>* p = FindCtrlQuiet(m_vCombo8, nId)) return p->GetSelData();
    if (cBindCombo<short>* p = FindCtrlQuiet(m_vCombo16, nId)) return p->GetSelData();
    return 0;
}

void cDataPage::UpdateGraphicCtrls(WORD nInheritCheck, sRange (*pfnCellRange)(int))
{
    // Leaves the range and enabling unchanged while the kind combo is disabled or the group
    // follows its parent.
    if (!IsItemEnabled(IDC_DATA_GRAPHIC_KIND) || (nInheritCheck && IsChecked(nInheritCheck))) return;
    const int nKind = ComboData(IDC_DATA_GRAPHIC_KIND);
    // The number range depends on the kind and on how many character sprites the database holds.
    const sRange rNo = GraphicNumberRange(nKind, (int)g_Database.m_vCharaSp.size());
    // SetEditRange also clamps the shown value. For example, with a range of 0 to 10, a value of
    // 15 becomes 10.
    SetEditRange<short>(m_vEdit16, IDC_DATA_GRAPHIC_NO, rNo.nMin, rNo.nMax);
    const bool bCell = GraphicKindHasCell(nKind);
    EnableItem(IDC_DATA_CELL, bCell);
    if (bCell) {
        const sRange rCell = pfnCellRange(nKind);
        SetEditRange<short>(m_vEdit16, IDC_DATA_CELL, rCell.nMin, rCell.nMax);
    }
    // The picker button is offered for every kind except GRAPHIC_SPECIAL.
    EnableItem(IDC_DATA_GRAPHIC_PICK, nKind != GRAPHIC_SPECIAL);
}

void cDataPage::UpdateMarkCtrls()
{
    if (!IsItemEnabled(IDC_DATA_MARK_SHOW)) return;
    // Any non-zero show value enables the number and its picker.
    const bool bShow = ComboData(IDC_DATA_MARK_SHOW) != 0;
    EnableItem(IDC_DATA_MARK_NO, bShow);
    EnableItem(IDC_DATA_MARK_PICK, bShow);
}

void cDataPage::PickGraphicNumber()
{
    cCtrlEditVal<short>* pNo = FindCtrl(m_vEdit16, IDC_DATA_GRAPHIC_NO);
    // Starts from the edit's current value, which is replaced only when the picker returns true.
    int nNo = (int)pNo->ReadValue();
    if (PickGraphic(&nNo, ComboData(IDC_DATA_GRAPHIC_KIND), this, Ctrl(IDC_DATA_GRAPHIC_PICK)))
        pNo->SetValue((short)nNo);
}

void cDataPage::PickMarkNumber()
{
    cCtrlEditVal<short>* pNo = FindCtrl(m_vEdit16, IDC_DATA_MARK_NO);
    int nNo = (int)pNo->ReadValue();
    if (OpenGraphicPickDlg(&nNo, 4, this, Ctrl(IDC_DATA_MARK_PICK))) pNo->SetValue((short)nNo);
}

void BindInheritChecks(cDataPage& page, cFlagVector& vFlags)
{
    // One check per group, in group order, each bound to the flag at the group's nFlag index.
    page.m_vInherit.resize(page.m_vGroups.size());
    for (size_t i = 0; i < page.m_vGroups.size(); i++) {
        const sInheritGroup& g = page.m_vGroups[i];
        page.m_vInherit[i].SetBind(g.nCheck, &vFlags[(size_t)g.nFlag]);
    }
}

void SetNumberText(cCtrl* pLabel, int n)
{
    // A null label is ignored.
    if (pLabel) pLabel->SetTextF("No.%d", n);
}
