#include "editor/database/EffectFrameWnd.h"
#include "common/util/Container.h"
#include "editor/app/StageEditWnd.h"
#include "editor/database/DatabaseWnd.h"
#include "editor/database/EffectPage.h"
#include "resources/editor/DbEffectIds.h"

namespace {
// The frame at the frame list's current row of the effect page of the open database window.
cEdEffectFrame* CurrentEffectFrame()
{
    cDatabaseWnd* pDb = g_lpStageEditWnd ? static_cast<cDatabaseWnd*>(g_lpStageEditWnd->m_pDatabaseWnd) : nullptr;
    cDbEffectPage* pPage = pDb ? pDb->m_pEffectPage : nullptr;
    if (!pPage) return nullptr;
    return &VecAt(pPage->m_Current.m_vFrame, pPage->m_lstFrame.m_Ctrl.GetCurDataIndex());
}
}

cEffectAnimeWnd::cEffectAnimeWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner,
                                 int bCenter)
    : cGenericDlg(wTemplate, pParent, nKind, pManager, pOwner, bCenter), m_pFrame(CurrentEffectFrame()),
      m_vValue(2)
{
    UseLiveProc<cEffectAnimeWnd>();
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (!m_pFrame) m_pFrame = &m_Unused;
    m_vValue[0].SetBind(IDC_EFF_CELL, &m_pFrame->m_nCell, 0, 640, IDC_EFF_CELL_SPIN, 1);
    m_vValue[1].SetBind(IDC_EFF_TIME, &m_pFrame->m_nTime, 0, 999, IDC_EFF_TIME_SPIN, 1);
}

void cEffectAnimeWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vValue);
    DataToCtrls();
    OnCtrlChanged();
    m_bReady = 1;
}

void cEffectAnimeWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK writes both numbers, clamped to their ranges, and ends with 1; Cancel ends with 0.
    cGenericDlg::OnCommand(wParam, lParam);
    if (m_hWnd && m_bReady && FindCtrlByCommand(wParam)) OnCtrlChanged();
}
