#include "editor/app/EditorApp.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/music/BgmManager.h"
#include "common/record/RecordFile.h"
#include "common/util/DefaultData.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/util/Timing.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/Hook.h"
#include "common/wnd/TabHolder.h"
#include "common/wnd/WndManager.h"
#include "common/wnd/WorkArea.h"
#include "editor/app/Backup.h"
#include "editor/app/EditConfig.h"
#include "editor/app/MainFrame.h"
#include "editor/app/ProjectLoad.h"
#include "editor/app/SheetSize.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/database/SoundPreview.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/ParamTable.h"
#include "editor/app/EditSession.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "resources/editor/EditorIds.h"
#include <commctrl.h>
#include <list>
#include <mmsystem.h>

int g_bActive = 0;
BYTE g_bInitialised = 0;
cStageEditWnd* g_lpStageEditWnd = nullptr;
int g_bRestoreFocus = 0;
int g_bTestPlayRunning = 0;
HINSTANCE g_hEditorInst = nullptr;
cWndManager g_WndManager;
cBgmManager g_BgmManager;

const char* const EDITOR_MUTEX = "エディター";

namespace {
HANDLE s_hMutex = nullptr;
bool s_bClassRegistered = false;
void (*s_pfnWait)() = nullptr;

void Wait()
{
    if (s_pfnWait) s_pfnWait();
    else WaitMessage();
}

// The music slots of the editor's previews; the first holds the fallback files.
sBgmSlot s_aOggSlot[7];
sBgmSlot s_aMidiSlot[7];

const char* const LOAD_FAILED = "プロジェクトのロードに失敗しました！";
const char* const LOAD_FAILED_MOVED =
    "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";

// What a start leaves behind when it ends: the frame window (a failed start may have made
// one), the window class and the mutex, so that a later start in the same process begins
// afresh.
void EndEditorRun()
{
    if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
    g_MciSound.CloseAll();
    g_BgmManager.Release();
    UnhookKeyboard();
    if (g_hMainWnd && !IsWindow(g_hMainWnd)) g_hMainWnd = nullptr;
    if (s_bClassRegistered) UnregisterClassA(EDITOR_WND_CLASS, g_hEditorInst);
    s_bClassRegistered = false;
    if (s_hMutex) {
        ReleaseMutex(s_hMutex);
        CloseHandle(s_hMutex);
        s_hMutex = nullptr;
    }
    // Messages of the run that ended (the quit posted by the frame's destruction) are not the
    // next run's.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

bool MakeFrameWindow()
{
    g_MainFrame.SetLayout(640, 480, 100, 100, 640, 480,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
                          0, 0, 0, 0);
    g_MainFrame.CalcFrame();
    HWND hWnd = CreateWindowExA(0, EDITOR_WND_CLASS, EDITOR_TITLE, 0, 9999, 9999, g_MainFrame.m_szOuter.cx,
                                g_MainFrame.m_szOuter.cy, nullptr, nullptr, g_hEditorInst, nullptr);
    if (!hWnd) return false;
    g_MainFrame.m_hWnd = hWnd;
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    return true;
}
} // namespace

void SetEditorWait(void (*pfnWait)()) { s_pfnWait = pfnWait; }

bool InitApp()
{
    g_bInitialised = 0;
    SetDataVersion(DATA_VERSION, 0);
    g_bNewerFile = 0;
    InitParamTable();
    InitScrollStateTable();

    if (!CreateDefaultData(nullptr)) {
        g_bFatal = 1;
        return false;
    }
    for (const char* pszFolder : g_EditorFolders) CreateDirectoryA(pszFolder, nullptr);
    CreateProjectFolders();

    LoadEditConfig();
    if (!LoadProject()) {
        ErrorBoxF("%s", g_bNewerFile ? LOAD_FAILED : LOAD_FAILED_MOVED);
        // The next start must not open that stage again.
        g_EditConfig.m_strLastStage.clear();
        SaveEditConfig();
        g_bFatal = 1;
        return false;
    }
    OpenLastStage(g_EditConfig.m_strLastStage);

    SetSystemIniDefaults(g_IniSettings, g_System.m_vIniOption);
    if (!ReadSystemIni("System.ini", g_IniSettings, g_System.m_vIniOption))
        SetSystemIniDefaults(g_IniSettings, g_System.m_vIniOption);

    lstrcpynA(s_aOggSlot[0].szPath, "bgm\\Free.ogg", MAX_PATH);
    lstrcpynA(s_aMidiSlot[0].szPath, "bgm\\Free.mid", MAX_PATH);
    s_aOggSlot[0].nVolume = s_aMidiSlot[0].nVolume = 100;
    g_BgmManager.Init(1, s_aOggSlot, s_aMidiSlot, 7, g_IniSettings.Midi_DirectMusic);
    static const char* const s_apszWave[] = {"wave\\free.wav", nullptr};
    if (!g_MciSound.Open("waveaudio", s_apszWave)) return false;

    InitCommonControls();
    // Every window the editor opens lands on the screen, whatever the stored places and the
    // system's own choice of place for a sheet say.
    SetKeepInWorkArea(true);
    g_MainFrame.Attach(&g_WndManager);
    if (!MakeFrameWindow()) {
        OutOfMemoryQuit();
        return false;
    }
    g_MainFrame.CreateStageEditor();
    g_lpStageEditWnd = g_MainFrame.m_lpStageEditWnd;
    if (!g_lpStageEditWnd || !g_lpStageEditWnd->m_hWnd) return false;
    g_lpStageEditWnd->CreateToolWindows();
    SetFocus(g_lpStageEditWnd->m_hWnd);

    // Only a start that found its scale in the file backs up: a start that measured it is a
    // first start, or one on a changed system.
    if (SettleDialogScale(g_lpStageEditWnd, &g_WndManager)) RunStartupBackup(g_MainFrame.m_hWnd, NowMs() / 1000 / 60);
    LogMessage("Sheet Rate = (%lf,%lf)", g_dSheetRateX, g_dSheetRateY);
    g_bInitialised = 1;
    return true;
}

void ExitApp()
{
    timeEndPeriod(1);
    if (g_bInitialised && !g_bFatal) {
        g_EditConfig.m_strLastStage = g_EditSession.m_strStagePath;
        if (!SaveEditConfig()) LogLine("「e_data\\EditConfig.dat」の保存に失敗…");
        if (!SaveListFile(g_CommonVarList, g_PathNames[PATH_GVALINFO])) LogLine("「data\\GValInfo.dat」の保存に失敗…");
    }
    g_bInitialised = 0;
    g_MciSound.CloseAll();
    g_BgmManager.Release();
    UnhookKeyboard();
}

bool IdleProc()
{
    if (!g_lpStageEditWnd) return true;
    // The database window's animation previews step 60 times a second without input.
    if (DatabaseIdlePacing(g_lpStageEditWnd)) {
        WaitForGate([] { return FrameGate(60); }, FrameGateDueIn());
    } else {
        Wait();
    }
    // The player has taken the screen at 640 x 480: idle work waits until the editor is
    // activated again.
    RECT rcDesk;
    if (g_bActive && GetClientRect(GetDesktopWindow(), &rcDesk) && rcDesk.right - rcDesk.left == 640 &&
        rcDesk.bottom - rcDesk.top == 480) {
        g_bActive = 0;
        return true;
    }
    if (g_bRestoreFocus) {
        g_bRestoreFocus = 0;
        if (g_lpStageEditWnd->m_hWnd) SetFocus(g_lpStageEditWnd->m_hWnd);
    }
    // A window may close itself in its idle hook: the list is walked on a copy.
    std::list<cWnd*> lWnd = g_WndManager.m_lWnd;
    for (cWnd* pWnd : lWnd)
        if (g_WndManager.IsListed(pWnd)) pWnd->OnIdle();
    // The palettes are drawn again each step, so that what the view changed shows in them.
    if (!g_lpStageEditWnd) return true;
    DatabaseIdle(g_lpStageEditWnd);
    for (int nTool : {TOOLWND_STAGE_BLOCK, TOOLWND_COMMON_BLOCK, TOOLWND_STAGE_CHARA, TOOLWND_COMMON_CHARA,
                      TOOLWND_STAGE_ITEM, TOOLWND_COMMON_ITEM}) {
        cDlgWnd* pPalette = g_lpStageEditWnd->m_apToolWnd[nTool];
        if (pPalette && pPalette->m_hWnd) pPalette->Paint();
    }
    return true;
}

bool StartEditor(HINSTANCE hInst, int* pnExit)
{
    *pnExit = 0;
    timeBeginPeriod(1);
    InitTimer();
    SetScrollBarIds(1008, 1009);

    SetErrorLogFile(0, "EC_Editor.txt");
    char szReport[MAX_PATH] = "Report_Editor.txt";
    MakeAbsolutePath(szReport);
    if (!SetReportFile(szReport)) {
        timeEndPeriod(1);
        return false;
    }
    LogMessage("App : ver %s", "980");
    WriteSystemReport();

    s_hMutex = CreateMutexA(nullptr, FALSE, EDITOR_MUTEX);
    if (s_hMutex && GetLastError() == ERROR_ALREADY_EXISTS &&
        ShowMessageBox(nullptr, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n", "二重起動",
                       MB_YESNO) != IDYES) {
        EndEditorRun();
        timeEndPeriod(1);
        return false;
    }

    g_hEditorInst = hInst;
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof(wc));
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainFrameProc;
    wc.hInstance = hInst;
    wc.hIcon = LoadIconA(hInst, MAKEINTRESOURCEA(IDI_EDITOR));
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = EDITOR_WND_CLASS;
    if (!RegisterClassA(&wc)) {
        EndEditorRun();
        timeEndPeriod(1);
        return false;
    }
    s_bClassRegistered = true;

    if (!InitApp()) {
        EndEditorRun();
        timeEndPeriod(1);
        return false;
    }
    return true;
}

bool EditorLoopPass(int* pnExit)
{
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ExitApp();
            EndEditorRun();
            *pnExit = (int)msg.wParam;
            return false;
        }
        if (!g_WndManager.PreTranslate(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return true;
    }
    if (!g_bActive) Wait();
    else IdleProc();
    return true;
}

int EditorWinMain(HINSTANCE hInst)
{
    int nExit = 0;
    if (!StartEditor(hInst, &nExit)) return nExit;
    while (EditorLoopPass(&nExit)) {
    }
    return nExit;
}
