/*
 * Runs the world settings dialog modally from the world map window and applies its result. The
 * constructor binds the controls to the size copies and to the world record, and OnInit loads them
 * into the controls. Only OK writes them back, resizes the map, reloads the background picture and
 * makes the map window lay out again. The swatch is repainted from the colour edit's current text.
 */
#include "editor/world/WorldSettingDlg.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "common/wnd/BmpSettings.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/WorldLinks.h"
#include "editor/world/WorldMapWnd.h"
#include "model/world/World.h"
#include "resources/editor/WorldEventIds.h"
#include <new>

namespace {
const int SWATCH_SIZE = 32;
const int PATH_LEN = 260;
}

cWorldSettingDlg::cWorldSettingDlg(WORD wTemplate, cWnd* pOwner, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pOwner, nKind, pManager), m_vValue(5), m_vText(1), m_vCheck(1), m_vPicture(1),
      m_nNewWidth(g_World.m_nWidth), m_nNewHeight(g_World.m_nHeight), m_nColorEdit(4)
{
    UseLiveProc<cWorldSettingDlg>();
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    cEdWorld& w = g_World;
    // The size edits bind to the copies taken above, so the map changes size only through SetSize
    // in Confirm. The start ranges 0..199 and 0..149 are one less than the largest width and
    // height.
    m_vValue[0].SetBind(IDC_WS_WIDTH, &m_nNewWidth, 20, 200, IDC_WS_WIDTH_SPIN, 1);
    m_vValue[1].SetBind(IDC_WS_HEIGHT, &m_nNewHeight, 15, 150, IDC_WS_HEIGHT_SPIN, 1);
    m_vValue[2].SetBind(IDC_WS_START_X, &w.m_nStartX, 0, 199, IDC_WS_START_X_SPIN, 1);
    m_vValue[3].SetBind(IDC_WS_START_Y, &w.m_nStartY, 0, 149, IDC_WS_START_Y_SPIN, 1);
    m_vValue[4].SetBind(IDC_WS_BACK_COLOR, &w.m_nBackColor, 16, 207, IDC_WS_BACK_COLOR_SPIN, 1);
    m_vText[0].SetBind(IDC_WS_BACK_BMP, &w.m_strBackBmp, PATH_LEN, 0);
    m_vCheck[0].SetBind(IDC_WS_USE_BACK_BMP, &w.m_bUseBackBmp);
    m_vPicture[0].SetBind(IDC_WS_SWATCH, SWATCH_SIZE, SWATCH_SIZE, -1, -1);
}

cWorldSettingDlg::~cWorldSettingDlg() { Destroy(); }

void cWorldSettingDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vValue);
    AddCtrls(m_vText);
    AddCtrls(m_vCheck);
    AddCtrls(m_vPicture);
    DataToCtrls();
    m_bReady = 1;
}

void cWorldSettingDlg::Browse()
{
    char szPath[PATH_LEN] = "";
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "bmp\\", "背景画像の選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp",
                        FALSE, nullptr))
        return;
    // A path that cannot be made relative leaves the edit as it was.
    if (!MakeRelativePath(szPath, FALSE)) return;
    // Only the edit shows it: the record takes it with the other controls on OK.
    m_vText[0].m_Ctrl.SetString(szPath);
}

void ReloadWorldBackground()
{
    cGdiBmp& pic = g_bmpEditor[EBMP_WORLD_BACK];
    if (g_World.m_strBackBmp.empty()) {
        // No path, no picture: the map must not go on showing the one it had.
        pic.Release();
        return;
    }
    sBmpLoadRequest req = g_EditorBmpLoad[EBMP_WORLD_BACK];
    // The slot's default request is copied and only its file name is replaced; lstrcpynA cuts a
    // longer path to MAX_PATH - 1 characters.
    lstrcpynA(req.szFile, g_World.m_strBackBmp.c_str(), MAX_PATH);
    pic.LoadBitmapFile(req);
}

void cWorldSettingDlg::Confirm()
{
    // Writes every bound control back, the size copies included, so a cancel leaves the world
    // record untouched.
    CtrlsToData();
    g_World.SetSize(m_nNewWidth, m_nNewHeight);
    ReloadWorldBackground();
    // WM_SIZE makes the map window lay its view out again for the new size.
    if (m_lpParentClass && m_lpParentClass->m_hWnd) SendMessageA(m_lpParentClass->m_hWnd, WM_SIZE, 0, 0);
    // The 1 is what DoModal returns, and RunWorldSettingDlg turns it into true.
    End(1);
}

void cWorldSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    // The base handler may have closed the window; with no handle left there is nothing to act on.
    if (!m_hWnd) return;
    switch (LOWORD(wParam)) {
    case IDC_WS_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse();
        break;
    case IDOK:
        Confirm();
        break;
    case IDCANCEL:
        End(0);
        break;
    case IDC_WS_BACK_COLOR:
        if (HIWORD(wParam) == EN_CHANGE) Paint();
        break;
    }
}

LRESULT cWorldSettingDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // WM_CLOSE ends the dialog as a cancel. Other messages the base procedure left unhandled
    // return 0 without a repaint, except WM_DESTROY.
    if (uMsg == WM_CLOSE) End(0);
    else if (uMsg != WM_DESTROY && !r) return 0;
    // After End the handle may be gone, so the swatch is painted only while the window exists.
    if (m_hWnd) Paint();
    return 1;
}

void cWorldSettingDlg::Paint()
{
    cCtrlImage& img = m_vPicture[0].m_Ctrl;
    if (!img.m_hWnd || !img.m_Back.GetDC()) return;
    // The edit's text is read, not the bound field, so the swatch follows typing before OK. With
    // m_nColorEdit at 4 this is the background colour edit; the mask keeps the index in 0..255,
    // e.g. 300 gives 44.
    const int n = m_vValue[(size_t)m_nColorEdit].m_Ctrl.ReadValue();
    img.m_Back.FillRGB(g_BmpSettings.aPalette[n & 0xFF]);
    if (img.m_Screen.GetDC()) img.m_Screen.Blt(0, 0, SWATCH_SIZE, SWATCH_SIZE, img.m_Back, 0, 0, 1);
}

bool RunWorldSettingDlg(cWorldMapWnd* pOwner)
{
    // Any earlier dialog is deleted first, and this one again once DoModal returns, so the pointer
    // is null outside the modal run.
    SafeDelete(pOwner->m_pSettingDlg);
    cWorldSettingDlg* p = new (std::nothrow) cWorldSettingDlg(IDD_WORLD_SETTING, pOwner, WNDKIND_DIALOG, pOwner->m_pWndManager);
    if (!p) {
        OutOfMemoryQuit();
        return false;
    }
    pOwner->m_pSettingDlg = p;
    const INT_PTR n = p->DoModal(0);
    SafeDelete(pOwner->m_pSettingDlg);
    return n != 0;
}
