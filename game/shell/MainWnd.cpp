/*
 * Runs the main window on the main thread. Its procedure handles the ordinary window messages and
 * keeps rcDDClient on the client area's place on the screen. It also serves the user messages
 * through which the game threads ask for sounds, music, file dialogs, the ranking-name and
 * replay-save dialogs and a device restore. Dialogs, the quit box, palette changes, paints and
 * device restores each run between SuspendThreads and ResumeThreads, so no frame runs meanwhile.
 * Each request handler sets its done flag only after its work, and the asking thread polls that
 * flag. Closing asks the quit question when it is needed and saves the window place. It then
 * either hands the close to the pause loop, or sets g_bClosing, ends the threads and destroys the
 * window.
 */
#include "game/shell/MainWnd.h"
#include "game/engine/StageScene.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/graphics/DDLib.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/DlgUnits.h"
#include "game/shell/FileSelectDlg.h"
#include "game/shell/RankNameDlg.h"
#include "game/shell/Replay.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/ReplaySaveDlg.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"
#include "common/util/Path.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "resources/game/GameIds.h"

cGameWnd g_GameWnd;

namespace {
const DWORD GAME_WND_STYLE = WS_POPUPWINDOW | WS_DLGFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

RECT WorkArea()
{
    // The rectangle starts as the game's client size at the origin. The system's work area
    // replaces it when the query fills it in.
    RECT rc = {0, 0, GAME_WIDTH, GAME_HEIGHT};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// The outer size of the window around a client area of the given size.
SIZE OuterSize(HWND hWnd, int nWidth, int nHeight)
{
    RECT rc = {0, 0, nWidth, nHeight};
    // Before the window exists (Create), the style it will be created with is used, with no
    // extended style. Afterwards the live styles are read, so a changed style still gives the
    // right outer size.
    DWORD dwStyle = hWnd ? (DWORD)GetWindowLongPtrA(hWnd, GWL_STYLE) : GAME_WND_STYLE;
    DWORD dwExStyle = hWnd ? (DWORD)GetWindowLongPtrA(hWnd, GWL_EXSTYLE) : 0;
    AdjustWindowRectEx(&rc, dwStyle, FALSE, dwExStyle);
    SIZE sz = {rc.right - rc.left, rc.bottom - rc.top};
    return sz;
}

// The client area's rectangle on the screen, which the DirectDraw window presents to.
void KeepClientRect(HWND hWnd)
{
    RECT rc;
    if (!GetClientRect(hWnd, &rc)) return;
    // ClientToScreen converts one point at a time, so both corners are converted separately.
    POINT pt0 = {rc.left, rc.top}, pt1 = {rc.right, rc.bottom};
    ClientToScreen(hWnd, &pt0);
    ClientToScreen(hWnd, &pt1);
    SetRect(&rcDDClient, pt0.x, pt0.y, pt1.x, pt1.y);
}

// Makes the box that is about to be activated on this thread the topmost window, once.
HHOOK s_hTopmostHook = nullptr;
LRESULT CALLBACK TopmostBoxHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && s_hTopmostHook) {
        char szClass[16] = "";
        GetClassNameA((HWND)wParam, szClass, sizeof(szClass));
        // Only windows of the system's dialog class are raised. Any other window activated first
        // passes on to the next hook.
        if (lstrcmpA(szClass, "#32770") == 0) {
            SetWindowPos((HWND)wParam, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            // The hook removes itself after the first box, so later boxes are left alone. It is
            // cleared to null so that AskQuit does not unhook it a second time.
            UnhookWindowsHookEx(s_hTopmostHook);
            s_hTopmostHook = nullptr;
            return 0;
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The quit question, kept in front of the game window and given the keys: a Direct3D window
// enlarged to the size of the screen may be put above an ordinary box by the desktop, whose
// picture then covers the box and leaves the game waiting for an answer nobody sees. Not every
// system honours the topmost style of a box: it is also set when the box is activated.
bool AskQuit(HWND hWnd)
{
    // The hook is installed for this thread only, before the box is created, so the box's
    // activation is caught.
    s_hTopmostHook = SetWindowsHookExA(WH_CBT, TopmostBoxHook, nullptr, GetCurrentThreadId());
    const bool bYes = ConfirmQuit(hWnd, g_IniSettings.English, MB_TOPMOST | MB_SETFOREGROUND);
    // When no dialog-class window was activated, the hook is still installed and is removed here.
    if (s_hTopmostHook) UnhookWindowsHookEx(s_hTopmostHook);
    s_hTopmostHook = nullptr;
    return bYes;
}
}  // namespace

LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return g_GameWnd.WndProc(hWnd, uMsg, wParam, lParam);
}

void NotifyEditor(HWND hFrom, ULONG_PTR dwData, int nValue)
{
    HWND hEditor = FindWindowA(EDITOR_WND_CLASS, EDITOR_WND_TITLE);
    if (!hEditor) return;
    INT32 nData = nValue;
    // The data points at a local 32-bit value. SendMessage returns only after the editor has
    // handled it, so the local outlives its use.
    COPYDATASTRUCT cds = {dwData, sizeof(nData), &nData};
    SendMessageA(hEditor, WM_COPYDATA, (WPARAM)hFrom, (LPARAM)&cds);
}

bool QuitNeedsQuestion(int bPlayFile, int bEditorStarted, int bWindowed, int nScene, int bFatal)
{
    // Example: a windowed game started from its menu, in any scene but the title, with nothing
    // fatal, is asked. A play file, a test play, full screen, the title scene or a fatal error
    // each skip the question.
    return !bPlayFile && !bEditorStarted && bWindowed && nScene != SCENE_TITLE && !bFatal;
}

cGameWnd::cGameWnd() : m_bCreated(0), m_bZoomMenu(0) {}

int cGameWnd::Register(HINSTANCE hInst)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = hInst;
    wc.hIcon = LoadIconA(hInst, MAKEINTRESOURCEA(IDI_GAME));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = GAME_WND_CLASS;
    return RegisterClassExA(&wc) ? 1 : 0;
}

HWND cGameWnd::Create(HINSTANCE hInst)
{
    SIZE sz = OuterSize(nullptr, GAME_WIDTH, GAME_HEIGHT);
    // The window is created at 100,100 with the outer size worked out from GAME_WND_STYLE, then
    // moved to the centre.
    HWND hWnd = CreateWindowExA(0, GAME_WND_CLASS, "", GAME_WND_STYLE, 100, 100, sz.cx, sz.cy, nullptr, nullptr,
                                hInst, nullptr);
    if (!hWnd) return nullptr;
    m_hWnd = hWnd;
    CenterOnDesktop();
    return hWnd;
}

void cGameWnd::CenterOnDesktop()
{
    RECT rcDesk, rc;
    if (!GetWindowRect(GetDesktopWindow(), &rcDesk) || !GetWindowRect(m_hWnd, &rc)) return;
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // The window is centred on the desktop window's rectangle, not on the work area. For example,
    // a 700 x 520 window on a 1920 x 1080 desktop goes to 610, 280.
    SetWindowPos(m_hWnd, nullptr, (rcDesk.right - w) / 2, (rcDesk.bottom - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cGameWnd::SetClientSize(int nWidth, int nHeight)
{
    SIZE sz = OuterSize(m_hWnd, nWidth, nHeight);
    SetWindowPos(m_hWnd, nullptr, 0, 0, sz.cx, sz.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int cGameWnd::GetMaxZoom() const { return MaxZoomFor(WorkArea()); }

int cGameWnd::GetZoom() const
{
    RECT rc;
    // When the client rectangle cannot be read, the zoom is taken as 1.
    if (!::GetClientRect(m_hWnd, &rc)) return 1;
    return ZoomOf(rc.right - rc.left, rc.bottom - rc.top);
}

void cGameWnd::SetZoom(int n)
{
    RECT rcWnd, rcClient;
    // A zoom below 1 is ignored, as is any failure to read the window or client rectangle.
    if (n < 1 || !GetWindowRect(m_hWnd, &rcWnd) || !::GetClientRect(m_hWnd, &rcClient)) return;
    POINT pt = ZoomPosition(rcWnd, rcClient.right, WorkArea(), n);
    // Zoom n asks for a client area of n times GAME_WIDTH by n times GAME_HEIGHT. For example,
    // zoom 2 doubles both.
    SIZE sz = OuterSize(m_hWnd, GAME_WIDTH * n, GAME_HEIGHT * n);
    MoveWindow(m_hWnd, pt.x, pt.y, sz.cx, sz.cy, TRUE);
}

void cGameWnd::ZoomToFit()
{
    // The largest zoom goes through WM_SYSCOMMAND, so it takes the same path as the menu entry:
    // restore from maximized, then SetZoom.
    SendMessageA(m_hWnd, WM_SYSCOMMAND, (WPARAM)GetMaxZoom(), 0);
    CenterOnDesktop();
}

void cGameWnd::StoreWindowData(cWindowData& data) const
{
    RECT rcWnd, rcClient;
    GetWindowRect(m_hWnd, &rcWnd);
    ::GetClientRect(m_hWnd, &rcClient);
    data.m_nX = rcWnd.left;
    data.m_nY = rcWnd.top;
    // The place comes from the window rectangle but the size from the client area, which is the
    // size SetClientSize expects back.
    data.m_nWidth = rcClient.right - rcClient.left;
    data.m_nHeight = rcClient.bottom - rcClient.top;
    data.m_bMaximized = IsZoomed(m_hWnd) ? 1 : 0;
}

void cGameWnd::BuildZoomMenu()
{
    // The flag is set before the menu is looked up, so the build is tried only once even when
    // there is no system menu.
    m_bZoomMenu = 1;
    HMENU hMenu = GetSystemMenu(m_hWnd, FALSE);
    if (!hMenu) return;
    InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (int n = GetMaxZoom(); n >= 1; n--)
        InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_STRING, (UINT_PTR)n, ZoomMenuText(n).c_str());
}

LRESULT cGameWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The handle is taken from the first message, because WM_NCCREATE and WM_CREATE arrive before
    // CreateWindowExA returns.
    if (!m_hWnd) m_hWnd = hWnd;
    // This is checked on every message until Direct3D is in use in window mode 1. The menu is then
    // built once.
    if (!m_bZoomMenu && DDIsDirect3D() && nDDWindowMode == 1) BuildZoomMenu();

    switch (uMsg) {
    case WM_CREATE:
        m_bCreated = 1;
        return 0;
    case WM_MOVE:
    case WM_SIZE:
        KeepClientRect(hWnd);
        break;
    case WM_PAINT:
        if (DDIsDirectDraw()) {
            OnPaint();
            return 0;
        }
        break;
    case WM_ACTIVATEAPP:
        // In full screen, the device is restored synchronously before g_bActive is set, so no
        // frame runs on a lost device.
        if (wParam && DDIsDirect3D() && nDDWindowMode == 0) SendMessageA(hWnd, WM_RESTORE_DEVICE, 0, 0);
        g_bActive = wParam ? 1 : 0;
        return 0;
    case WM_KEYDOWN:
        // Escape goes through WM_CLOSE, so the quit question and the ordered shutdown apply.
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        return 0;
    case WM_SYSCOMMAND: {
        // The system uses the low four bits of a system command, so they are masked off before
        // comparing.
        UINT nCmd = (UINT)(wParam & 0xFFF0);
        if (nCmd == SC_SCREENSAVE || nCmd == SC_MONITORPOWER) return 0;
        // Zoom ids are compared unmasked. The system's SC_ values start at 0xF000, far above them.
        if (wParam >= 1 && wParam <= ZOOM_ID_MAX) {
            // The window is restored first, or the maximized state would keep the new size from
            // taking effect.
            if (IsZoomed(hWnd)) ShowWindow(hWnd, SW_RESTORE);
            SetZoom((int)wParam);
            return 0;
        }
        break;
    }
    case WM_RBUTTONDOWN:
        if (nDDWindowMode == 1) {
            if (IsZoomed(hWnd)) ShowWindow(hWnd, SW_RESTORE);
            int n = GetZoom() + 1;
            // A right click steps the zoom and wraps around. For example, with a maximum of 3,
            // zoom 3 goes to 1 and zoom 1 goes to 2.
            SetZoom(n > GetMaxZoom() ? 1 : n);
        }
        return 0;
    case WM_PALETTECHANGED:
        // The window's own palette change is ignored. Another window's change re-applies the
        // palette, as WM_QUERYNEWPALETTE does.
        if ((HWND)wParam == hWnd) break;
        // fall through
    case WM_QUERYNEWPALETTE:
        if (DDIsDirectDraw() && lpDDPalette && sdPrimary.lpDDPart && sdPrimary.lpDDPart->lpSurface) {
            SuspendThreads();
            sdPrimary.lpDDPart->lpSurface->SetPalette(lpDDPalette);
            ResumeThreads();
        }
        break;
    case WM_CLOSE:
        return OnClose();
    case WM_DESTROY:
        LogError("WM_DESTROY");
        m_hWnd = nullptr;
        // Once g_hMainWnd is null, SendToMain returns 0 instead of sending to a dead window.
        g_hMainWnd = nullptr;
        if (g_bEditorStarted) NotifyEditor(hWnd, NOTIFY_END, 1);
        PostQuitMessage(0);
        return 0;
    case WM_GAME_SOUND:
        // An entry the project does not have is dropped, not a checked-access close.
        if (g_DS.lpDS && wParam < g_vSound.size()) DSPlay(&g_vSound[wParam], 0);
        return 0;
    case WM_GAME_MUSIC:
        OnMusic(wParam, lParam);
        return 0;
    case WM_RESTORE_DEVICE:
        RestoreLostDevice();
        return 0;
    case WM_GAME_OPENPLAYFILE:
    case WM_GAME_OPENREPLAY:
    case WM_GAME_SAVEREPLAYFILE:
        // The thread that asked waits for the done flag, whatever the answer.
        g_bRequestSuccess = OnFileRequest(uMsg, wParam) ? 1 : 0;
        // Success is stored before done. RequestFileDialog reads the success flag only after it
        // sees done, so it never sees a stale answer.
        g_bRequestDone = 1;
        return 0;
    case WM_GAME_RANKNAME:
        OnRankName();
        // Set after the dialog has ended, which releases the thread waiting for it.
        g_bRankNameDone = 1;
        return 0;
    case WM_GAME_REPLAYSAVE:
        OnReplaySave((int)wParam);
        g_bReplaySaveDone = 1;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

bool cGameWnd::OnFileRequest(UINT uMsg, WPARAM wParam)
{
    const int bEnglish = g_IniSettings.English;
    std::string strPath;
    if (uMsg == WM_GAME_SAVEREPLAYFILE) {
        const int nPlay = wParam ? 1 : 0;
        const cReplayRecord& rec = nPlay ? g_ReplayRecordPrev : g_ReplayRecord;
        std::string strName;
        // The default name is built from the stage file and the record's clear flag, with its
        // folder removed. If the name cannot be made, the dialog opens with an empty name.
        if (MakeReplayFileName(strName, g_Stage.m_strFile, rec.m_bClear)) {
            StripFolderStr(strName);
            strPath = strName;
        }
        cFileSelectDlg dlg(this, nullptr, &strPath, FILESELECT_SAVE_REPLAY, bEnglish);
        // Only a result of 1 with a non-empty path writes the replay. nPlay selects the current
        // record (0) or the previous one (1).
        if (RunGameDialog(dlg) != 1 || strPath.empty()) return false;
        return SaveChosenReplay(strPath, nPlay, TRUE, m_hWnd);
    }
    const int nMode = uMsg == WM_GAME_OPENPLAYFILE ? FILESELECT_OPEN_STAGE : FILESELECT_OPEN_REPLAY;
    cFileSelectDlg dlg(this, nullptr, &strPath, nMode, bEnglish);
    if (RunGameDialog(dlg) != 1 || strPath.empty()) return false;
    // A file that cannot be played was shown by its loader: the menu stays, nothing is lost.
    if (nMode == FILESELECT_OPEN_STAGE) return OpenPlayFile(strPath.c_str(), 0) != 0;
    return OpenReplayFile(strPath);
}

void cGameWnd::OnRankName()
{
    // The options edit their fixed name; a clear names its own ranking entry.
    std::string& strName =
        g_SceneManager.m_nTitleCmd == TITLE_OPTION ? g_OptionData.m_strRankingName : g_Session.m_strRankName;
    // Window mode 0 (full screen) is passed as true when the area for centring the dialog is
    // worked out.
    const POINT pt = RankNameDlgPosition(DlgCentreArea(m_hWnd, g_IniSettings.WindowMode == 0));
    cRankNameDlg dlg(this, nullptr, pt.x, pt.y, &strName, g_IniSettings.English);
    // The result is not needed: the dialog writes the name straight into strName.
    RunGameDialog(dlg);
}

void cGameWnd::OnReplaySave(int nPlay)
{
    std::string strPath;
    const POINT pt = ReplaySaveDlgPosition(DlgCentreArea(m_hWnd, g_IniSettings.WindowMode == 0));
    cReplaySaveDlg dlg(this, nullptr, pt.x, pt.y, nPlay ? 1 : 0, g_IniSettings.English, g_Stage.m_strFile, &strPath);
    RunGameDialog(dlg);
    // An empty path, as on cancel, writes nothing.
    if (!strPath.empty()) SaveChosenReplay(strPath, nPlay ? 1 : 0, TRUE, m_hWnd);
}

void cGameWnd::OnPaint()
{
    PAINTSTRUCT ps;
    BeginPaint(m_hWnd, &ps);
    // BeginPaint and EndPaint always run, which validates the update region. The present itself
    // happens only after start, and only while both surfaces exist.
    if (g_bGameStarted && sdPrimary.lpDDPart && sdBackBuffer.lpDDPart && sdPrimary.lpDDPart->lpSurface &&
        sdBackBuffer.lpDDPart->lpSurface) {
        // The game thread draws into the back buffer: it is parked while it is copied.
        SuspendThreads();
        DDPresentToClient();
        ResumeThreads();
    }
    EndPaint(m_hWnd, &ps);
}

void cGameWnd::RestoreLostDevice()
{
    // The game thread draws with the device: it is parked (or waits in its request) meanwhile.
    SuspendThreads();
    DDRestoreSurface();
    ResumeThreads();
}

void cGameWnd::OnMusic(WPARAM wParam, LPARAM lParam)
{
    // Music requests that arrive before the BGM manager is initialised are dropped.
    if (!g_BgmManager.m_bInit) return;
    const int nChannel = (int)wParam;
    int nBgm, bLoop;
    if (nChannel >= 0 && nChannel <= 5) {
        if ((size_t)nChannel >= g_System.m_vBgmNo.size()) return;
        nBgm = g_System.m_vBgmNo[(size_t)nChannel];
        // Channels 0 to 5 take their number from the system's table. When the loop table is
        // shorter, the channel loops. For example, with 6 numbers and 4 loop flags, channel 5
        // loops.
        bLoop = (size_t)nChannel < g_System.m_bbBgmLoop.size() ? g_System.m_bbBgmLoop[(size_t)nChannel] : 1;
    } else if (nChannel == 6) {
        nBgm = (int)lParam;
        g_nEventBgm = nBgm;
        // Channel 6 records its number in g_nEventBgm and loops as g_nEventBgmFlag says.
        bLoop = g_nEventBgmFlag.load();
    } else {
        return;
    }
    // A BGM number of 0 stops playback instead of playing.
    if (nBgm == 0) {
        g_BgmManager.Stop();
        return;
    }
    // For example, with 10 database entries, numbers 10 and above, like negative ones, are logged
    // and skipped.
    if (nBgm < 0 || (size_t)nBgm >= g_Database.m_vBgm.size()) {
        LogErrorF("BGM %d は存在しません", nBgm);
        return;
    }
    const cEdBgm& bgm = g_Database.m_vBgm[(size_t)nBgm];
    g_BgmManager.SetFile(nChannel, bgm.m_strPath.c_str(), bgm.m_nVolume);
    g_BgmManager.Play(0, nChannel, bLoop, 0, 1);
}

LRESULT cGameWnd::OnClose()
{
    HWND hWnd = m_hWnd;
    // The question is asked with the frames parked. After No, focus returns to the game window.
    if (QuitNeedsQuestion(g_bPlayFile, g_bEditorStarted, g_bWindowed, g_SceneManager.m_nCurrent, g_bFatal)) {
        SuspendThreads();
        bool bYes = AskQuit(hWnd);
        ResumeThreads();
        if (!bYes) {
            // Frames run only while the game is the active application: the game window takes
            // the focus back from the box, or the game would stand still until clicked.
            SetForegroundWindow(hWnd);
            return 0;
        }
    }
    // The place is saved only in windowed mode, after a successful start, with nothing fatal, and
    // not while minimized, when the window rectangle lies off the screen.
    if (g_IniSettings.WindowMode != 0 && g_bGameStarted && !g_bFatal && !IsIconic(hWnd)) {
        StoreWindowData(g_WindowData);
        g_WindowData.SaveToFile(g_PathNames[PATH_USER_WINDOW]);
    }
    // While the pause loop's thread exists, the close is handed to it. The stage scene's quit flag
    // is set and WM_QUIT is posted, and this WM_CLOSE returns without closing the window.
    if (thPause.m_hThread) {
        LogError("WM_CLOSE thPause.m_hThread");
        // The event wait ends on the post, or by itself once it has seen the request.
        if (g_pStageScene) g_pStageScene->m_bQuit = 1;
        PostThreadMessageA(thPause.GetThreadId(), WM_QUIT, 0, 0);
        return 0;
    }
    LogError("WM_CLOSE 成功！");
    // Every wait of the game threads gives up from here on.
    g_bClosing = 1;
    g_BgmManager.Stop();
    // The threads end before DestroyWindow. ExitThreads handles sent messages while it waits, so a
    // thread blocked in SendToMain can still finish.
    ExitThreads();
    DestroyWindow(hWnd);
    return 0;
}
