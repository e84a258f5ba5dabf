/*
 * Binds the controls of one sword position to that position inside the sword type page's current
 * record, so edits land there directly; with no page open they land in the spare m_Unused. OnInit
 * adds the bound controls before ShowPart.
 */
#include "editor/database/SwordPosWnd.h"
#include "editor/database/SwordTypePage.h"
#include "resources/editor/DbEffectIds.h"

cSwordPosWnd::cSwordPosWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner,
                           int bCenter)
    : cDbPartWnd(wTemplate, pParent, nKind, pManager, pOwner, bCenter), m_vValue(7), m_vCheck(2), m_vCombo(1),
      m_pPos(CurrentPagePart(&cDatabaseWnd::m_pSwordTypePage,
                             [](cDbSwordTypePage& page) {
                                 // The position at the list's current data index, inside the
                                 // page's working record.
                                 return &VecAt(page.m_Current.m_vPos, page.m_lstPos.m_Ctrl.GetCurDataIndex());
                             }))
{
    UseLiveProc<cSwordPosWnd>();
    if (!m_pPos) m_pPos = &m_Unused;
    cEdSwordPos& pos = *m_pPos;
    // Offsets go 320 across and 240 down either way, the shown size up to 640 x 480, and the
    // bitmap corner up to 639, 479.
    m_vValue[0].SetBind(IDC_SP_OFFSETX, &pos.m_nOffsetX, -320, 320, IDC_SP_OFFSETX_SPIN, 1);
    m_vValue[1].SetBind(IDC_SP_OFFSETY, &pos.m_nOffsetY, -240, 240, IDC_SP_OFFSETY_SPIN, 1);
    m_vValue[2].SetBind(IDC_SP_WIDTH, &pos.m_nWidth, 0, 640, IDC_SP_WIDTH_SPIN, 1);
    m_vValue[3].SetBind(IDC_SP_HEIGHT, &pos.m_nHeight, 0, 480, IDC_SP_HEIGHT_SPIN, 1);
    m_vValue[4].SetBind(IDC_SP_SRCX, &pos.m_nSrcX, 0, 639, IDC_SP_SRCX_SPIN, 1);
    m_vValue[5].SetBind(IDC_SP_SRCY, &pos.m_nSrcY, 0, 479, IDC_SP_SRCY_SPIN, 1);
    // Display time from 0 to 999.
    m_vValue[6].SetBind(IDC_SP_TIME, &pos.m_nTime, 0, 999, IDC_SP_TIME_SPIN, 1);
    m_vCheck[0].SetBind(IDC_SP_FLIPX, &pos.m_nFlipX);
    m_vCheck[1].SetBind(IDC_SP_FLIPY, &pos.m_nFlipY);
    m_vCombo[0].SetBind(IDC_SP_DIR, &pos.m_nDir, SwordDirLabels, 0);
}

void cSwordPosWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vValue);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo);
    ShowPart();
}
