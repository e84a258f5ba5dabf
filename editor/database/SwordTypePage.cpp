/*
 * Binds the sword type page's own controls to m_Current: the two bitmap paths with their browse
 * buttons, the name-from-file box and the position list over the record's positions. Commands go
 * first to the two browse buttons, then to the shared part-list handling, which opens the position
 * window through m_pPosWnd.
 */
#include "editor/database/SwordTypePage.h"
#include "editor/database/EffectPageRules.h"
#include "editor/database/SwordPosWnd.h"
#include "model/database/Database.h"
#include "resources/editor/DbEffectIds.h"

namespace {
void PosRow(std::string& strOut, int, const cEdSwordPos* pPos) { strOut = FormatSwordPosRow(*pPos); }
// The position list, its three buttons and the position dialog's template, in the form the shared
// part-list code takes.
const sPartListIds s_PosIds = {IDC_SW_POSITIONS, IDC_SW_INSERT, IDC_SW_EDIT, IDC_SW_DELETE, IDD_DB_SWORDPOS};
}

cDbSwordTypePage::cDbSwordTypePage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdSwordType>(g_aDbTabs[DBTAB_SWORDTYPE], &g_Database.m_vSwordType, pParent, pManager),
      m_pPosWnd(nullptr)
{
    UseLiveProc<cDbSwordTypePage>();
    m_vText.resize(3);
    // Each bitmap path holds up to MAX_PATH characters.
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
    AddPartList(this, m_lstPos);
    DataToCtrls();
    // It runs after DataToCtrls, so the name is matched against the left path the edit now shows.
    SyncDependent();
    m_bReady = 1;
}

// The name follows the left bitmap only: the right one never names the sword type.
void cDbSwordTypePage::SyncDependent() { SyncNameWithFile(IDC_SW_BMPLEFT); }

bool cDbSwordTypePage::OnPageCommand(WPARAM wParam)
{
    const bool bClick = HIWORD(wParam) == BN_CLICKED;
    switch (LOWORD(wParam)) {
    case IDC_SW_BROWSELEFT:
        // A click returns BrowseFile's result for that side's path; other notifications return
        // true.
        return !bClick || BrowseFile(DBCHOOSER_SWORD, IDC_SW_BMPLEFT);
    case IDC_SW_BROWSERIGHT:
        return !bClick || BrowseFile(DBCHOOSER_SWORD, IDC_SW_BMPRIGHT);
    }
    RunPartListCommand(wParam, s_PosIds, m_lstPos.m_Ctrl, m_lstRec.m_Ctrl, m_pPosWnd, this);
    return true;
}

void cDbSwordTypePage::OnInnerListCmd(WPARAM wParam) { RunPartListKeys(wParam, m_lstPos.m_Ctrl, m_lstRec.m_Ctrl); }
