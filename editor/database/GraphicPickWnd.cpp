/*
 * Runs a modal dialog that shows one chip sheet and returns the chip pressed. OpenGraphicPickDlg
 * refuses a bad sheet or a second live picker, then creates, runs and deletes the dialog. The
 * dialog repaints after each message, and the repaint records the chip under the mouse in
 * m_nCursorChip, which the left press writes through m_pChipOut. DoModal gives 1 for a press and 0
 * for a close.
 */
#include "editor/database/GraphicPickWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/BmpSettings.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditorApp.h"
#include "editor/app/EditorPictures.h"
#include "editor/app/data/GraphicPick.h"
#include "editor/database/GraphicPickRules.h"
#include "resources/editor/DbAnimIds.h"
#include <new>

cGraphicPickDlg::cGraphicPickDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor,
                                 int bCenter, int* pnChipOut, int nSheet)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_nCursorChip(0), m_pChipOut(pnChipOut),
      m_nSheet(nSheet)
{
    UseLiveProc<cGraphicPickDlg>();
    SetLayout(PICK_SHEET_W, PICK_SHEET_H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_View.SetBind(IDC_GP_CANVAS, PICK_SHEET_W, PICK_SHEET_H, -1, -1);
}

void cGraphicPickDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // The base places the window over its button and makes the client area the sheet's size.
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_View);
    m_View.m_Ctrl.MoveTo(0, 0);
    DataToCtrls();
    m_bReady = 1;
}

LRESULT cGraphicPickDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // Every message repaints, and each repaint sets m_nCursorChip from m_Mouse.
    Paint();
    switch (uMsg) {
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_LBUTTONDOWN:
        // The chip framed by the last paint, which followed the cursor to this press.
        if (m_pChipOut) *m_pChipOut = (short)m_nCursorChip;
        End(1);
        return 1;
    }
    return r ? 1 : 0;
}

void cGraphicPickDlg::Paint()
{
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    // The window's last messages come after its canvas has gone.
    if (!m_View.m_Ctrl.m_Screen.GetDC() || !back.GetDC() || !IsWindow(m_View.m_Ctrl.m_hWnd)) return;
    // Palette colour 0 fills the canvas first, so a sheet number outside the five shows as a blank
    // area.
    back.FillRGB(g_BmpSettings.aPalette[0]);
    if (!IsPickSheet(m_nSheet)) return;
    // The five sheet pictures are taken in order from EBMP_SHEET_BLOCK, so sheet 0 is the block
    // sheet.
    const cGdiBmp& sheet = g_bmpEditor[EBMP_SHEET_BLOCK + m_nSheet];
    back.Blt(0, 0, sheet.GetWidth(), sheet.GetHeight(), sheet, 0, 0);
    DrawCursorFrame();
    m_View.m_Ctrl.m_Screen.Blt(0, 0, back.GetWidth(), back.GetHeight(), back, 0, 0, 1);
}

void cGraphicPickDlg::DrawCursorFrame()
{
    // A mouse at (40, 470) gives chip 1 * 15 + 14 = 29, framed from (32, 448).
    m_nCursorChip = ChipAtPoint(m_Mouse.x, m_Mouse.y);
    const POINT pt = ChipCellOrigin(m_nCursorChip);
    cGdiBmp& back = m_View.m_Ctrl.m_Back;
    // Without the pen the frame is skipped, but the chip under the cursor is already recorded.
    if (!back.SetPen(PS_SOLID, PICK_FRAME_WIDTH, RGB(255, 255, 255))) return;
    back.Line(pt.x, pt.y, pt.x + PICK_CHIP, pt.y);
    back.Line(pt.x + PICK_CHIP, pt.y, pt.x + PICK_CHIP, pt.y + PICK_CHIP);
    back.Line(pt.x + PICK_CHIP, pt.y + PICK_CHIP, pt.x, pt.y + PICK_CHIP);
    back.Line(pt.x, pt.y + PICK_CHIP, pt.x, pt.y);
    back.ReleasePen();
}

int OpenGraphicPickDlg(int* pnNo, int nSheet, cWnd* pOwner, cCtrl* pAnchor)
{
    if (!IsPickSheet(nSheet)) return 0;
    // The pickers' dialog procedure serves one live picker: a "一覧" of another window pressed
    // while one runs must not take it over.
    if (cLiveWnd<cGraphicPickDlg>::s_pLive) {
        MessageBeep(MB_OK);
        return 0;
    }
    cGraphicPickDlg* pDlg = new (std::nothrow)
        cGraphicPickDlg(IDD_GRAPHIC_PICK, pOwner, WNDKIND_DIALOG, &g_WndManager, pAnchor, 1, pnNo, nSheet);
    if (!pDlg) {
        OutOfMemoryQuit();
        return 0;
    }
    const int nResult = (int)pDlg->DoModal(0);
    SafeDelete(pDlg);
    return nResult;
}

int PickGraphic(int* pnNo, int nGraphicKind, cWnd* pOwner, cCtrl* pAnchor)
{
    const int nSheet = SheetOfGraphicKind(nGraphicKind);
    // Kind 4, the special bitmap, and any unknown kind open nothing and return 0.
    return nSheet < 0 ? 0 : OpenGraphicPickDlg(pnNo, nSheet, pOwner, pAnchor);
}
