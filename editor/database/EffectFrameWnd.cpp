/*
 * Builds the frame window. The constructor finds the frame at the effect page's current frame row
 * and binds the cell and time edits to it, and OnInit adds them and shows the frame.
 */
#include "editor/database/EffectFrameWnd.h"
#include "editor/database/EffectPage.h"
#include "resources/editor/DbEffectIds.h"

cEffectAnimeWnd::cEffectAnimeWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner,
                                 int bCenter)
    : cDbPartWnd(wTemplate, pParent, nKind, pManager, pOwner, bCenter),
      m_pFrame(CurrentPagePart(&cDatabaseWnd::m_pEffectPage,
                               [](cDbEffectPage& page) {
                                   return &VecAt(page.m_Current.m_vFrame, page.m_lstFrame.m_Ctrl.GetCurDataIndex());
                               })),
      m_vValue(2)
{
    UseLiveProc<cEffectAnimeWnd>();
    // With no effect page open, the edits bind to m_Unused, so no record is touched.
    if (!m_pFrame) m_pFrame = &m_Unused;
    m_vValue[0].SetBind(IDC_EFF_CELL, &m_pFrame->m_nCell, 0, 640, IDC_EFF_CELL_SPIN, 1);
    m_vValue[1].SetBind(IDC_EFF_TIME, &m_pFrame->m_nTime, 0, 999, IDC_EFF_TIME_SPIN, 1);
}

void cEffectAnimeWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vValue);
    // Runs after AddCtrls, so the added edits are filled, and readiness comes last, so set-up
    // notices skip OnCtrlChanged.
    ShowPart();
}
