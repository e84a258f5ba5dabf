/*
 * Builds the windows the framework's tests run against: a visible frame that serves as g_hMainWnd,
 * a dialog base that counts messages and hands them to a test's callbacks, and a fixture that
 * makes the frame before each test and checks afterwards that the manager holds nothing. Pump
 * sends every message through the manager's PreTranslate before dispatch. RunDlgWithStep passes
 * the dialog and its step to a thread timer through two file-level variables, so only one such run
 * can be active at a time.
 */
#include "tests/common/wnd/WndTestSupport.h"
#include "common/log/MessageBox.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const FRAME_CLASS = "KorvaneTestFrame";
}

cTestFrame::cTestFrame()
{
    UseLiveProc<cTestFrame>();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TopProc<cTestFrame>();
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = FRAME_CLASS;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // From the second frame on, the class already exists and RegisterClassA fails; the result is
    // unchecked, so the first registration keeps being used.
    RegisterClassA(&wc);
    CreateWindowExA(0, FRAME_CLASS, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                    nullptr, GetModuleHandleA(nullptr), nullptr);
}

cTestFrame::~cTestFrame()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
}

LRESULT cTestFrame::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) return 1;  // the fatal paths post WM_CLOSE: the test decides
    return r;
}

LRESULT cScriptDlgBase::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_PAINT) m_nPaintMsg++;
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // The test's hook sees each message after the base procedure, and before the cases below
    // replace the result for WM_CLOSE, WM_APP and WM_CONTEXTMENU.
    if (m_fnMsg) m_fnMsg(uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CLOSE:
        // Closing ends the dialog with 0 and returns 1, whatever the base procedure returned.
        End(0);
        return 1;
    case WM_APP:
        if (m_fnApp) m_fnApp(*this);
        return 1;
    case WM_CONTEXTMENU:
        m_nContextMenu++;
        return 1;
    }
    return r;
}

void cScriptDlgBase::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    m_nInit++;
    if (m_fnInit) m_fnInit(*this);
    // Set only after the test's init callback, so DlgStepTimer never runs the step on a dialog
    // that is still being set up.
    m_bReady = 1;
}

void cScriptDlgBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    m_vCommands.push_back(wParam);
    if (m_fnCommand) m_fnCommand(wParam, lParam);
}

void WndTest::SetUp()
{
    ASSERT_EQ(932u, GetACP()) << "the tests run under code page 932";
    SetScrollBarIds(IDC_HSCROLL, IDC_VSCROLL);
    m_pFrame = new cTestFrame();
    ASSERT_TRUE(m_pFrame->m_hWnd != nullptr);
    g_hMainWnd = m_pFrame->m_hWnd;
    SetForegroundWindow(m_pFrame->m_hWnd);
    Pump(10);
}

void WndTest::TearDown()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    g_hMainWnd = nullptr;
    UnhookKeyboard();
    Pump(10);
    // Pumping after the frame is deleted lets messages queued by its destruction run before the
    // manager's lists are checked for leftovers.
    EXPECT_TRUE(m_Manager.m_lWnd.empty()) << "a window stayed registered";
    EXPECT_TRUE(m_Manager.m_lHolder.empty()) << "a tab holder stayed registered";
}

void WndTest::Pump(int nMs)
{
    // The signed difference survives GetTickCount wrapping: with a start of 0xFFFFFFFE and nMs 7,
    // dwEnd is 5, and at tick 0xFFFFFFFF (int)(5 - 0xFFFFFFFF) is 6, so the loop continues;
    // do-while pumps once even for nMs 0.
    DWORD dwEnd = GetTickCount() + (DWORD)nMs;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Messages the manager takes are neither translated nor dispatched.
            if (m_Manager.PreTranslate(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while ((int)(dwEnd - GetTickCount()) > 0);
}

int CountPosted(HWND hWnd, UINT uMsg)
{
    int n = 0;
    MSG msg;
    while (PeekMessageA(&msg, hWnd, uMsg, uMsg, PM_REMOVE)) n++;
    return n;
}

RECT ChildRect(HWND hChild)
{
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    MapWindowPoints(nullptr, GetParent(hChild), (POINT*)&rc, 2);
    return rc;
}

namespace {
cDlgWnd* s_pStepDlg = nullptr;
std::function<void(HWND)> s_fnDlgStep;

void CALLBACK DlgStepTimer(HWND, UINT, UINT_PTR nId, DWORD)
{
    // The 20 ms timer keeps firing until the dialog is up and ready; it is killed before the step,
    // so the step runs once even if it pumps messages.
    if (!s_pStepDlg || !s_pStepDlg->m_hWnd || !s_pStepDlg->m_bReady) return;
    KillTimer(nullptr, nId);
    s_fnDlgStep(s_pStepDlg->m_hWnd);
}
}  // namespace

INT_PTR RunDlgWithStep(cDlgWnd& dlg, std::function<void(HWND)> fnStep)
{
    s_pStepDlg = &dlg;
    s_fnDlgStep = std::move(fnStep);
    UINT_PTR nTimer = SetTimer(nullptr, 0, 20, DlgStepTimer);
    INT_PTR n = dlg.DoModal(0);
    // Killed again for the case where the dialog ended before the step ever ran.
    KillTimer(nullptr, nTimer);
    s_pStepDlg = nullptr;
    return n;
}

std::string DlgItemText(HWND hDlg, int nId)
{
    // Text longer than 1023 characters is cut; a failed read leaves the empty initial string.
    char sz[1024] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}
