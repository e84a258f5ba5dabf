/*
 * Connects the settings page's list of background layers to the layer dialog. The list shows and
 * edits the page's working vector, with one row per layer. OnPageCommand dispatches the page's
 * commands to editing, inserting, deleting or the list's own key and menu handling. The dialog
 * binds its controls directly to one working layer, enables them by layer kind, and repaints a
 * colour preview after messages.
 */
#include "editor/app/StageBackList.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "common/wnd/BmpSettings.h"
#include "common/wnd/GdiBmp.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageSettingRules.h"
#include "resources/editor/StageLifeIds.h"
#include <algorithm>
#include <new>

namespace {
// The row index is ignored; the text depends only on the layer.
void BackRow(std::string& strOut, int, const cEdStageBack* pBack) { strOut = FormatBackRow(*pBack); }
}

void cStageBackList::MakeBinder(Binder& bind, std::vector<cEdStageBack>* pvStage, std::vector<cEdStageBack>* pvWork)
{
    // The list holds at most STAGE_BACK_MAX rows.
    bind.Set(IDC_SB_BACK_LIST, pvStage, pvWork, nullptr, 1, BackRow, 1, 0, STAGE_BACK_MAX, 0, 1, 0);
}

INT_PTR cStageBackList::OpenItemDlg()
{
    // Uses nothrow new, so a failed allocation gives a null pointer instead of an exception.
    return OpenEditWindow(m_pDlg, nullptr, 0,
                          [&]() { return new (std::nothrow) cStageBackDlg(m_pOwner, &g_WndManager, this); });
}

bool cStageBackList::EditItem()
{
    m_nOpCode = LISTCODE_EDIT;
    return OpenItemDlg() != 0;
}

bool cStageBackList::InsertAndEdit()
{
    if (!Insert()) return false;
    // A cancelled dialog (result 0) removes the row just inserted, and the selection stays where
    // it was.
    if (!OpenItemDlg()) {
        Delete(-1, 1);
        return false;
    }
    SelectNext(1);
    return true;
}

bool cStageBackList::OnPageCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_SB_BACK_LIST:
        // Other notifications from the list return false, so the page can handle them.
        if (nCode == LBN_DBLCLK) EditItem();
        else if (nCode == LBN_SELCHANGE) SyncSel();
        else return false;
        return true;
    case IDC_SB_BACK_INSERT:
        InsertAndEdit();
        return true;
    case IDC_SB_BACK_EDIT:
        EditItem();
        return true;
    case IDC_SB_BACK_DELETE:
        Delete(-1, 0);
        return true;
    }
    // The insert key and item edit the new layer at once, as the button does.
    if (nId && (nId == ID_LIST1_INSERT || nId == ID_LISTMENU1_INSERT)) {
        InsertAndEdit();
        return true;
    }
    // Accelerator and popup menu commands may change rows, so the lines are filled again.
    if (OnAccel(wParam) || OnMenuCmd(wParam)) {
        FillLines();
        return true;
    }
    return false;
}

// at() rejects an index outside the working vector. The stored pointer stays valid only while that
// vector is not resized.
cStageBackDlg::cStageBackDlg(cWnd* pParent, cWndManager* pManager, cStageBackList* pList)
    : cGenericDlg(IDD_STAGE_BACK, pParent, WNDKIND_DIALOG, pManager, pList, 1),
      m_pBack(&pList->m_pvWork->at((size_t)pList->GetCurDataIndex())), m_vCheck(5), m_vText(1), m_vInt(1),
      m_vDouble(4), m_vButton(1)
{
    UseLiveProc<cStageBackDlg>();
    cEdStageBack& b = *m_pBack;
    m_vCheck[0].SetBind(IDC_BK_SHOWN, &b.m_bShown);
    m_vCheck[1].SetBind(IDC_BK_BY_COLOR, &b.m_bByColor);
    m_vCheck[2].SetBind(IDC_BK_FRONT, &b.m_bFrontOfChara);
    m_vCheck[3].SetBind(IDC_BK_AUTO_X_ON, &b.m_bAutoScrollX);
    m_vCheck[4].SetBind(IDC_BK_AUTO_Y_ON, &b.m_bAutoScrollY);
    m_vText[0].SetBind(IDC_BK_IMAGE, &b.m_strImage, MAX_PATH, 0);
    m_vInt[0].SetBind(IDC_BK_COLOR, &b.m_nColorNo, 16, 207, IDC_BK_COLOR_SPIN, 1);
    m_vDouble[0].SetBind(IDC_BK_SCROLL_X, &b.m_dScrollX, -640.0, 640.0, IDC_BK_SCROLL_X_SPIN, 0.01);
    m_vDouble[1].SetBind(IDC_BK_SCROLL_Y, &b.m_dScrollY, -480.0, 480.0, IDC_BK_SCROLL_Y_SPIN, 0.01);
    m_vDouble[2].SetBind(IDC_BK_AUTO_X, &b.m_dAutoScrollX, -640.0, 640.0, IDC_BK_AUTO_X_SPIN, 0.01);
    m_vDouble[3].SetBind(IDC_BK_AUTO_Y, &b.m_dAutoScrollY, -480.0, 480.0, IDC_BK_AUTO_Y_SPIN, 0.01);
    m_vButton[0].SetBind(IDC_BK_BROWSE);
}

void cStageBackDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vCheck);
    AddCtrls(m_vText);
    AddCtrls(m_vInt);
    AddCtrls(m_vDouble);
    AddCtrls(m_vButton);
    DataToCtrls();
    UpdateEnables();
    m_bReady = 1;
}

void cStageBackDlg::UpdateEnables()
{
    // Reads the check box, not the layer, so the enables follow clicks before OK.
    const BOOL bColor = m_vCheck[1].m_Ctrl.GetCheck() != 0;
    m_vInt[0].m_Ctrl.Enable(bColor);
    m_vText[0].m_Ctrl.Enable(!bColor);
    m_vButton[0].m_Ctrl.Enable(!bColor);
    m_vDouble[0].m_Ctrl.Enable(!bColor);
    m_vDouble[1].m_Ctrl.Enable(!bColor);
    m_vCheck[3].m_Ctrl.Enable(!bColor);
    m_vCheck[4].m_Ctrl.Enable(!bColor);
    // Example: for a picture layer with horizontal auto scroll unchecked, the check is enabled but
    // its speed is not.
    m_vDouble[2].m_Ctrl.Enable(!bColor && m_vCheck[3].m_Ctrl.GetCheck());
    m_vDouble[3].m_Ctrl.Enable(!bColor && m_vCheck[4].m_Ctrl.GetCheck());
}

void cStageBackDlg::Browse()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, "bmp\\back\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0",
                        "bmp", FALSE, nullptr))
        return;
    if (MakeRelativePath(szPath, TRUE)) m_vText[0].m_Ctrl.SetString(szPath);
}

void cStageBackDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_BK_BROWSE) Browse();
    // OK stores the controls into the layer and ends with 1; Cancel ends with 0.
    cGenericDlg::OnCommand(wParam, lParam);
    // Only commands from bound controls refresh the enables.
    if (m_hWnd && m_bReady && FindCtrlByCommand(wParam)) UpdateEnables();
}

LRESULT cStageBackDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = cGenericDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // Once ready, the preview is repainted after every message except WM_PAINT itself.
    if (m_bReady && m_hWnd && uMsg != WM_PAINT) Paint();
    return r;
}

void cStageBackDlg::Paint()
{
    HWND hPreview = GetDlgItem(m_hWnd, IDC_BK_PREVIEW);
    if (!hPreview) return;
    // Clamped so any typed number indexes the palette within 0 to 255; for example, 300 becomes
    // 255.
    const int nColor = std::max(0, std::min(255, (int)m_vInt[0].m_Ctrl.ReadValue()));
    cGdiBmp square;
    // If the bitmap cannot be made, the preview is left as it was.
    if (!square.Create(32, 32, 24, 0)) return;
    square.FillRGB(g_BmpSettings.aPalette[nColor]);
    // Drawn straight to the control's DC, so the square lasts only until the next repaint.
    HDC hDC = GetDC(hPreview);
    BitBlt(hDC, 0, 0, 32, 32, square.GetDC(), 0, 0, SRCCOPY);
    ReleaseDC(hPreview, hDC);
}
