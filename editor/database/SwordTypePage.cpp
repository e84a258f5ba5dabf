#include "editor/database/SwordTypePage.h"
#include "editor/database/EffectPageRules.h"
#include "editor/database/SwordPosWnd.h"
#include "model/database/Database.h"
#include "resources/editor/DbEffectIds.h"
#include <new>

namespace {
void PosRow(std::string& strOut, int, const cEdSwordPos* pPos) { strOut = FormatSwordPosRow(*pPos); }
}

cDbSwordTypePage::cDbSwordTypePage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdSwordType>(g_aDbTabs[DBTAB_SWORDTYPE], &g_Database.m_vSwordType, pParent, pManager),
      m_pPosWnd(nullptr)
{
    UseLiveProc<cDbSwordTypePage>();
    m_vText.resize(3);
    m_vText[1].SetBind(IDC_SW_BMPLEFT, &m_Current.m_strBmpLeft, MAX_PATH, 0);
    m_vText[2].SetBind(IDC_SW_BMPRIGHT, &m_Current.m_strBmpRight, MAX_PATH, 0);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_DB_SAMEASFILE, &m_Current.m_nNameFromFile);
    m_vButton.resize(3);
    m_vButton[1].SetBind(IDC_SW_BROWSELEFT);
    m_vButton[2].SetBind(IDC_SW_BROWSERIGHT);
    // No list of its own: the positions of the current record, which the record list loads.
    m_lstPos.SetBind(IDC_SW_POSITIONS, nullptr, &m_Current.m_vPos, nullptr, 1, PosRow, 0, 1, SWORD_POS_MAX, 0, 1, 0);
}

void cDbSwordTypePage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<cEdSwordType>::OnInit(wParam, lParam);
    m_bReady = 0;
    AddCtrl(m_lstPos);
    m_lstPos.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    m_lstPos.m_Ctrl.ResetSel(0, 0);
    DataToCtrls();
    SyncDependent();
    m_bReady = 1;
}

// The name follows the left bitmap only: the right one never names the sword type.
void cDbSwordTypePage::SyncDependent() { SyncNameWithFile(IDC_SW_BMPLEFT); }

INT_PTR cDbSwordTypePage::EditPos()
{
    cCtrlList<cEdSwordPos>& positions = m_lstPos.m_Ctrl;
    return positions.EditByWindow(m_pPosWnd, m_pWndManager, 0, [&]() {
        return new (std::nothrow) cSwordPosWnd(IDD_DB_SWORDPOS, this, WNDKIND_DIALOG, m_pWndManager, &positions, 1);
    });
}

bool cDbSwordTypePage::InsertPos()
{
    cCtrlList<cEdSwordPos>& positions = m_lstPos.m_Ctrl;
    return positions.InsertByWindow(m_pPosWnd, m_pWndManager, 0, [&]() {
        return new (std::nothrow) cSwordPosWnd(IDD_DB_SWORDPOS, this, WNDKIND_DIALOG, m_pWndManager, &positions, 1);
    });
}

bool cDbSwordTypePage::OnPageCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    cCtrlList<cEdSwordPos>& positions = m_lstPos.m_Ctrl;
    switch (nId) {
    case IDC_SW_BROWSELEFT:
        return nCode != BN_CLICKED || BrowseFile(DBCHOOSER_SWORD, IDC_SW_BMPLEFT);
    case IDC_SW_BROWSERIGHT:
        return nCode != BN_CLICKED || BrowseFile(DBCHOOSER_SWORD, IDC_SW_BMPRIGHT);
    case IDC_SW_POSITIONS:
        if (nCode == LBN_SELCHANGE) positions.SyncSel();
        else if (nCode == LBN_DBLCLK && EditPos()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_SW_INSERT:
        if (InsertPos()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_SW_EDIT:
        if (EditPos()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_SW_DELETE:
        if (positions.Delete(-1, 0)) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    }
    return true;
}

void cDbSwordTypePage::OnInnerListCmd(WPARAM wParam)
{
    cCtrlList<cEdSwordPos>& positions = m_lstPos.m_Ctrl;
    if (positions.OnAccel(wParam) || positions.OnMenuCmd(wParam)) m_lstRec.m_Ctrl.StoreCurrent();
}
