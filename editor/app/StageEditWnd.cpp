#include "editor/app/StageEditWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorApp.h"
#include "editor/app/MainFrame.h"
#include "model/palette/Palette.h"
#include "model/stage/StageEditState.h"
#include "model/stage/StageFile.h"
#include "model/system/PrjOption.h"
#include "resources/editor/EditorIds.h"
#include <cstdio>

cStageEditWnd::cStageEditWnd(WORD wTemplate, cWnd* pParent, int bModeless, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, WNDKIND_DIALOG, pManager), m_bMinimized(0), m_bInitDone(0)
{
    UseLiveProc<cStageEditWnd>();
    m_bModeless = bModeless;
    g_MainFrame.m_nFrontWnd = 0;
}

cStageEditWnd::~cStageEditWnd() { Destroy(); }

void cStageEditWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)LoadIconA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR)));
    UpdateTitle();
    SetMenu(m_hWnd, LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_STAGEEDIT_MENU)));
    m_bReady = 1;
    m_bInitDone = 1;
}

LRESULT cStageEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            MinimizeEditor();
            return 1;
        }
        break;
    case WM_CLOSE:
        if (ConfirmSave()) {
            End(0);
            if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
        }
        return 1;
    case WM_DESTROY: {
        RECT rc;
        if (GetWindowRect(hWnd, &rc)) {
            cWndPlaceRecord& place = g_EditConfig.m_aPlace[PLACE_STAGE_EDIT];
            place.m_bValid = 1;
            place.m_nX = rc.left;
            place.m_nY = rc.top;
            place.m_nWidth = rc.right - rc.left;
            place.m_nHeight = rc.bottom - rc.top;
        }
        g_PrjOption.SaveToFile(g_PathNames[PATH_PRJOPTION]);
        if (g_lpStageEditWnd == this) g_lpStageEditWnd = nullptr;
        return 1;
    }
    }
    return r;
}

void cStageEditWnd::CreateToolWindows() {}

void cStageEditWnd::ShowToolWindows()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
}

void cStageEditWnd::HideToolWindows() {}

void cStageEditWnd::MinimizeEditor()
{
    m_bMinimized = 1;
    HideToolWindows();
    ShowWindow(m_hWnd, SW_HIDE);
    if (g_MainFrame.m_hWnd) ShowWindow(g_MainFrame.m_hWnd, SW_MINIMIZE);
}

void cStageEditWnd::UpdateTitle()
{
    if (!m_hWnd) return;
    char szTitle[MAX_PATH + 64];
    if (g_StageEditState.m_strStagePath.empty()) snprintf(szTitle, sizeof(szTitle), "%s", "コルヴァン");
    else snprintf(szTitle, sizeof(szTitle), "%s  %s", "コルヴァン", g_StageEditState.m_strStagePath.c_str());
    SetWindowTextA(m_hWnd, szTitle);
}

bool cStageEditWnd::ConfirmSave()
{
    cStageEditState& st = g_StageEditState;
    if (st.m_bStageOpen && st.m_bStageModified) {
        int r = ShowMessageBox(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL);
        if (r == IDCANCEL) return false;
        if (r == IDYES) {
            if (SaveStageFile(st.m_strStagePath.c_str(), st.m_strStagePath.c_str())) st.m_bStageModified = 0;
            UpdateTitle();
        }
    }
    if (st.m_bCommonModified) {
        int r = ShowMessageBox(m_hWnd, "コモンパレットが変更された可能性があります。\n保存しますか？", "保存確認",
                               MB_YESNOCANCEL);
        if (r == IDCANCEL) return false;
        if (r == IDYES && g_CommonPalette.SaveToFile(g_PathNames[PATH_COMMONPALETTE])) st.m_bCommonModified = 0;
    }
    return true;
}
