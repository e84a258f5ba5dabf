/*
 * Collects a range, a destination and an operation for one palette list. On OK it runs
 * RunDataMoveOnKind on the common or stage palette list of m_nKind and keeps the returned
 * selection in m_nSelAfter. The edits are bound to members whose spin limits come from the list's
 * count, and the destination edit is enabled only for a move or a copy.
 */
#include "editor/app/palette/DataMoveDlg.h"
#include "resources/editor/PaletteIds.h"

const std::string g_strDataMoveOpLabels[4] = {"移動", "コピー＆挿入", "削除", ""};

cDataMoveDlg::cDataMoveDlg(cWnd* pParent, cWndManager* pManager, int nCount, int bStage, int nKind, int nSel, int x,
                           int y)
    : cGenericDlg(IDD_DATA_MOVE, pParent, WNDKIND_DIALOG, pManager, x, y), m_bStage(bStage), m_nKind(nKind),
      m_nCount(nCount), m_nFirst(1), m_nLast(1), m_nDest(1), m_nOp(DATAMOVE_MOVE), m_nSelAfter(nSel),
      m_vEdit(3), m_vCombo(1)
{
    UseLiveProc<cDataMoveDlg>();
    // Entry 0 is never part of a range; the destination may be the end (the count).
    const int nLastEntry = std::max(1, nCount - 1);
    m_vEdit[0].SetBind(IDC_MOVE_FIRST, &m_nFirst, 1, nLastEntry, IDC_MOVE_FIRST_SPIN, 1);
    m_vEdit[1].SetBind(IDC_MOVE_LAST, &m_nLast, 1, nLastEntry, IDC_MOVE_LAST_SPIN, 1);
    m_vEdit[2].SetBind(IDC_MOVE_DEST, &m_nDest, 1, std::max(1, nCount), IDC_MOVE_DEST_SPIN, 1);
    m_vCombo[0].SetBind(IDC_MOVE_OP, &m_nOp, g_strDataMoveOpLabels, 0);
}

void cDataMoveDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCombo);
    DataToCtrls();
    EnableDest();
    m_bReady = 1;
}

void cDataMoveDlg::EnableDest()
{
    const int nOp = m_vCombo[0].m_Ctrl.GetSelData();
    m_vEdit[2].m_Ctrl.Enable(nOp == DATAMOVE_MOVE || nOp == DATAMOVE_COPY);
}

void cDataMoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_MOVE_OK) {
        cDlgWnd::OnCommand(wParam, lParam);
        // The edits are read into the members before the move runs, so the values typed last are
        // the ones used.
        CtrlsToData();
        m_nSelAfter = RunDataMoveOnKind(m_bStage, m_nKind, sDataMove{m_nFirst, m_nLast, m_nDest, m_nOp}, m_nSelAfter);
        End(IDOK);
        return;
    }
    cGenericDlg::OnCommand(wParam, lParam);
    // Rechecked after any command from a bound control, so choosing 削除 greys out the destination
    // at once.
    if (m_hWnd && m_bReady && FindCtrlByCommand(wParam)) EnableDest();
}
