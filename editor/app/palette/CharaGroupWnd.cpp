#include "editor/app/palette/CharaGroupWnd.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditConfig.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include <new>

cCharaGroupWnd::cCharaGroupWnd(cStageEditWnd* pParent, cWndManager* pManager)
    : cDlgWnd(IDD_CHARA_GROUP, pParent, WNDKIND_DIALOG, pManager), m_anGroup{}, m_vBox(CHARA_GROUPS),
      m_pStageEdit(pParent)
{
    UseLiveProc<cCharaGroupWnd>();
    m_bModeless = 1;
    for (int k = 0; k < CHARA_GROUPS; k++) m_vBox[(size_t)k].SetBind((WORD)GroupBoxId(k), &m_anGroup[k]);
    // Under the stage editor's bottom left corner: there it covers neither the stage editor's
    // caption nor the palettes beside it (above the stage editor there is no room when that
    // stands near the top of the screen).
    RECT rc = {50, 50, 50, 50};
    if (pParent && pParent->m_hWnd) GetWindowRect(pParent->m_hWnd, &rc);
    m_nReqX = rc.left + 8;
    m_nReqY = rc.bottom + 8;
    const cWndPlaceRecord* pPlace = cStageEditWnd::ToolPlace(TOOLWND_GROUP);
    if (pPlace && pPlace->m_bValid) {
        m_nReqX = pPlace->m_nX;
        m_nReqY = pPlace->m_nY;
    }
}

cCharaGroupWnd::~cCharaGroupWnd() { Destroy(); }

void cCharaGroupWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vBox);
    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    for (int k = 0; k < CHARA_GROUPS; k++) m_vBox[(size_t)k].m_Ctrl.SetText(std::to_string(k).c_str());
    DataToCtrls();
    m_bReady = 1;
}

void cCharaGroupWnd::Paint()
{
    if (!m_bReady || !m_hWnd) return;
    const std::array<int, CHARA_GROUPS> a = GroupsInUse(g_Stage);
    for (int k = 0; k < CHARA_GROUPS; k++) m_vBox[(size_t)k].m_Ctrl.SetCheck(a[(size_t)k] ? BST_CHECKED : BST_UNCHECKED);
}

// The boxes only show; the stage editor's keys are passed on.
void cCharaGroupWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    PassStageKey(m_pStageEdit, LOWORD(wParam));
}

LRESULT cCharaGroupWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CLOSE: return TRUE;  // the stage editor shows and hides it
    case WM_EXITSIZEMOVE:
    case WM_DESTROY:
        // Its place comes back at the next start.
        KeepToolPlace(TOOLWND_GROUP, hWnd);
        return r;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && m_pStageEdit && m_pStageEdit->m_hWnd)
            SendMessageA(m_pStageEdit->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        return TRUE;
    default: return r;
    }
}

void CreateGroupWindow(cStageEditWnd* pOwner)
{
    cCharaGroupWnd* p = new (std::nothrow) cCharaGroupWnd(pOwner, pOwner->m_pWndManager);
    if (!p) {
        OutOfMemoryQuit();
        return;
    }
    pOwner->m_apToolWnd[TOOLWND_GROUP] = p;
    p->Create(0, 0);
}
