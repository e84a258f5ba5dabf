/*
 * Resets the editor's globals and builds the stage editor window with its tool windows for the
 * view and palette tests, then drives it with mouse and key messages as the window receives them.
 * SetUp writes the default pictures and clears session and stage. Make builds the window over
 * whatever stage the globals hold, so stage state is set before it. Close deletes the window and
 * clears the global pointer to it.
 */
#include "tests/editor/view/StageViewFixture.h"
#include "editor/app/EditConfig.h"
#include "model/database/Database.h"
#include "resources/editor/StageEditIds.h"
#include "tools/defaultproject/DefaultPictures.h"
#include <commctrl.h>

void StageViewTest::SetUp()
{
    WndTest::SetUp();
    InitCommonControls();
    SetScrollBarIds(IDC_STAGE_HSCROLL, IDC_STAGE_VSCROLL);
    g_EditConfig.SetDefault();
    g_Database.SetDefault();
    g_CommonPalette.SetDefault();
    g_PrjOption.SetDefault();
    RegisterOpenStage();
    g_Stage.Reset();
    g_EditSession.Reset();
    g_bTestPlayRunning = 0;
    CreateDirectoryA("e_bmp", nullptr);
    CreateDirectoryA("bmp", nullptr);
    ASSERT_EQ(1, WriteDefaultPictures());
}

void StageViewTest::TearDown()
{
    // The window is deleted before the session and stage are reset beneath it.
    Close();
    g_EditSession.m_Undo.Clear();
    g_EditSession.Reset();
    g_Stage.Reset();
    // An all-zero keyboard state drops any key left held, such as cShift's, before the next test.
    BYTE ab[256] = {};
    SetKeyboardState(ab);
    WndTest::TearDown();
}

void StageViewTest::OpenStage(int w, int h, int nUndo)
{
    g_Stage.Reset();
    g_Stage.SetSize(w, h, 0, 0);
    g_Stage.m_nUndoCount = nUndo;
    g_EditSession.m_bStageOpen = 1;
    g_EditSession.m_strStagePath = "data\\stgk\\Test.stgk_980";
    // The undo buffers take the pitch and height that SetSize just set.
    g_EditSession.m_Undo.Alloc(nUndo, g_Stage.m_nPitch, g_Stage.m_nHeight);
}

cStageEditWnd& StageViewTest::Make()
{
    m_pWnd = new cStageEditWnd(IDD_STAGEEDIT, nullptr, 1, &m_Manager);
    m_pWnd->SetDialog(IDD_STAGEEDIT, nullptr, &m_Manager);
    m_pWnd->m_hWndParent = m_pFrame->m_hWnd;
    g_lpStageEditWnd = m_pWnd;
    m_pWnd->Create(0, 1);
    m_pWnd->CreateToolWindows();
    // Lets the messages queued by creation be handled before the test reads the window.
    Pump(50);
    return *m_pWnd;
}

void StageViewTest::Close()
{
    delete m_pWnd;
    m_pWnd = nullptr;
    g_lpStageEditWnd = nullptr;
    Pump(10);
}

void StageViewTest::MouseAtPixel(UINT uMsg, int px, int py, WPARAM wKeys)
{
    const int cx = m_pWnd->m_nViewX + px, cy = m_pWnd->m_nViewY + py;
    SendMessageA(m_pWnd->m_hWnd, uMsg, wKeys, MAKELPARAM(cx, cy));
}

void StageViewTest::MouseAtCell(UINT uMsg, int x, int y, WPARAM wKeys)
{
    // Cell (3,2) with m_nLeft and m_nTop at 0 gives view pixel (112,80), the cell's middle; with
    // m_nLeft 2 it gives (48,80).
    MouseAtPixel(uMsg, (x - m_pWnd->m_nLeft) * 32 + 16, (y - m_pWnd->m_nTop) * 32 + 16, wKeys);
}

void StageViewTest::Key(WPARAM wKey)
{
    SendMessageA(m_pWnd->m_hWnd, WM_KEYDOWN, wKey, 0);
}

StageViewTest::cShift::cShift()
{
    BYTE ab[256] = {};
    // 0x80 is the high bit that GetKeyState reports as down.
    ab[VK_SHIFT] = 0x80;
    SetKeyboardState(ab);
}

StageViewTest::cShift::~cShift()
{
    BYTE ab[256] = {};
    SetKeyboardState(ab);
}

COLORREF StageViewTest::ScreenAt(int px, int py)
{
    // The view control's own DC, so pixels are in view coordinates rather than the editor's client
    // area.
    HWND hView = m_pWnd->m_View.m_Ctrl.m_hWnd;
    HDC hDC = GetDC(hView);
    const COLORREF c = GetPixel(hDC, px, py);
    ReleaseDC(hView, hDC);
    return c;
}
