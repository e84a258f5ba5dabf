/*
 * The editor's top-level frame is a single global cMainFrame, to whose WndProc MainFrameProc
 * forwards; it owns the stage editor window that it creates, rebuilds and deletes. Activation
 * messages minimise or restore the editor together with its tool windows. WM_CLOSE runs the quit
 * and save questions, and WM_DESTROY ends the stage load thread and posts the quit that stops the
 * editor's loop. WM_COPYDATA from the player ends a test play.
 */
#include "editor/app/MainFrame.h"
#include "common/log/Log.h"
#include "common/util/FileDialog.h"
#include "common/util/Misc.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/TestPlay.h"
#include "editor/app/EditSession.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageLoad.h"
#include "resources/editor/EditorIds.h"

const char* const EDITOR_WND_CLASS = "Korvane_Editor";
const char* const EDITOR_TITLE = "コルヴァン";

cMainFrame g_MainFrame;

LRESULT CALLBACK MainFrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return g_MainFrame.WndProc(hWnd, uMsg, wParam, lParam);
}

cMainFrame::cMainFrame() : m_lpStageEditWnd(nullptr), m_nFrontWnd(0), m_bCreated(0) {}

cMainFrame::~cMainFrame()
{
    delete m_lpStageEditWnd;
    m_lpStageEditWnd = nullptr;
}

void cMainFrame::Attach(cWndManager* pManager)
{
    m_pWndManager = pManager;
    m_hInst = g_hEditorInst;
}

void cMainFrame::OnCreate(WPARAM, LPARAM) { m_bCreated = 1; }

LRESULT cMainFrame::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // BaseWndProc sees every message first; a non-zero result means that messages not handled
    // below skip DefWindowProcA.
    const LRESULT bBase = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        // The stage editor goes with its owner; a stage load still running is ended first.
        thStageLoad.Exit();
        delete m_lpStageEditWnd;
        m_lpStageEditWnd = nullptr;
        // The pointers are nulled so that the destructor's delete and the idle step both find
        // nothing left.
        g_lpStageEditWnd = nullptr;
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        // Asked to quit (Escape, the task bar): the save questions follow a yes, unless a fatal
        // error is closing the editor, when nothing may be saved any more.
        if (!ConfirmQuit(hWnd, FALSE)) return 0;
        // With g_bFatal set, or with no stage editor window, a yes to ConfirmQuit closes without
        // ConfirmSave.
        if (!g_bFatal && m_lpStageEditWnd && m_lpStageEditWnd->m_hWnd && !m_lpStageEditWnd->ConfirmSave()) return 0;
        DestroyWindow(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        g_bActive = (int)wParam;
        // Only an activation carrying a non-zero lParam minimises or restores; the one sent from
        // WM_WINDOWPOSCHANGING passes 0 and only sets g_bActive to 1.
        if (m_lpStageEditWnd && m_lpStageEditWnd->m_hWnd && lParam) {
            if (wParam) RestoreEditor();
            else OnDeactivate();
        }
        return 0;
    case WM_WINDOWPOSCHANGING:
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && m_lpStageEditWnd && m_lpStageEditWnd->m_hWnd) {
            RestoreEditor();
            return 0;
        }
        break;
    case WM_USER:
        RebuildStageEditor((int)wParam);
        return 0;
    case WM_TIMER:
        if (wParam == TESTPLAY_TIMER) PollTestPlayProcess();
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // These are swallowed without reaching DefWindowProcA.
        return 0;
    }
    return bBase ? 0 : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void cMainFrame::OnDeactivate()
{
    // The caller has already checked m_lpStageEditWnd; nothing happens while m_nFrontWnd is
    // non-zero or before the editor has finished its set-up.
    if (m_nFrontWnd == 0 && m_lpStageEditWnd->m_bInitDone && m_lpStageEditWnd->m_bMinimized) {
        m_lpStageEditWnd->HideToolWindows();
        ShowWindow(m_hWnd, SW_MINIMIZE);
    }
}

void cMainFrame::RestoreEditor()
{
    ShowWindow(m_hWnd, SW_RESTORE);
    // The focus goes back to the stage editor in the next idle step, not here.
    g_bRestoreFocus = 1;
    if (m_nFrontWnd == 0 && m_lpStageEditWnd && m_lpStageEditWnd->m_bInitDone && m_lpStageEditWnd->m_bMinimized) {
        m_lpStageEditWnd->ShowToolWindows();
        m_lpStageEditWnd->m_bMinimized = 0;
    }
}

void cMainFrame::OnCopyData(const COPYDATASTRUCT* pData)
{
    if (!pData || pData->dwData != COPYDATA_PLAYER_ENDED) return;
    // The undo buffers were freed for the test play.
    EndTestPlay();
    if (m_lpStageEditWnd && m_lpStageEditWnd->m_hWnd) SetActiveWindow(m_lpStageEditWnd->m_hWnd);
}

void cMainFrame::CreateStageEditor()
{
    delete m_lpStageEditWnd;
    // Any previous stage editor is deleted first; callers check the new window's m_hWnd, since
    // Create may leave it null.
    m_lpStageEditWnd = new cStageEditWnd(IDD_STAGEEDIT, this, 1, m_pWndManager);
    m_lpStageEditWnd->Create(0, 1);
}

void cMainFrame::RebuildStageEditor(int)
{
    Sleep(100);
    delete m_lpStageEditWnd;
    m_lpStageEditWnd = nullptr;
    g_lpStageEditWnd = nullptr;
    // Unsaved changes survive the rebuild, so that closing the editor still asks about them.
    cEditSession& st = g_EditSession;
    const std::string strPath = st.m_strStagePath;
    // The path and the three flags are copied out before Reset and put back after it; g_RecStack
    // is reset as well.
    const int bOpen = st.m_bStageOpen, bStageModified = st.m_bStageModified, bCommonModified = st.m_bCommonModified;
    st.Reset();
    st.m_strStagePath = strPath;
    st.m_bStageOpen = bOpen;
    st.m_bStageModified = bStageModified;
    st.m_bCommonModified = bCommonModified;
    g_RecStack.Reset();
    CreateStageEditor();
    g_lpStageEditWnd = m_lpStageEditWnd;
    // A window that failed to create stays in g_lpStageEditWnd without tool windows; the code
    // using it checks m_hWnd.
    if (!m_lpStageEditWnd->m_hWnd) return;
    m_lpStageEditWnd->CreateToolWindows();
    SetFocus(m_lpStageEditWnd->m_hWnd);
}
