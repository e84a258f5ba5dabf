#include "game/shell/Startup.h"
#include "game/shell/stage/StagePlayScene.h"
#include "game/shell/stage/ShellHooks.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/record/RecordFile.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/util/Timing.h"
#include "common/util/DefaultData.h"
#include "game/data/FontDefs.h"
#include "game/data/PaletteAccess.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayerDatabase.h"
#include "game/data/PlayerRead.h"
#include "game/data/PlayWords.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "game/graphics/FrameTiming.h"
#include "game/graphics/SysInfoDisplay.h"
#include "game/shell/BootData.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/MainWnd.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/PlayerIni.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ScreenMode.h"
#include "game/shell/StartDlg.h"
#include "game/shell/TitleScene.h"
#include "game/shell/input/KeyConfig.h"
#include "game/data/PadRecord.h"
#include "model/database/Database.h"
#include "model/flow/ParamTable.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "model/world/World.h"
#include "common/wnd/WndManager.h"
#include <commctrl.h>
#include <mmsystem.h>
#include <cstdlib>
#include <cstring>

namespace {
const char* const MUTEX_NAME = "ゲーム";
const char* const SECOND_INSTANCE_TEXT =
    "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?";
const char* const SECOND_INSTANCE_CAPTION = "二重起動";

const int SLOT_LOADING = 45;

HANDLE s_hMutex = nullptr;
int s_bTimerPeriod = 0;
cWndManager s_WndManager;
sBgmSlot s_aOggSlot[7];
sBgmSlot s_aMidiSlot[7];

void CloseMutex()
{
    if (!s_hMutex) return;
    ReleaseMutex(s_hMutex);
    CloseHandle(s_hMutex);
    s_hMutex = nullptr;
}

bool FailLoad(const char* pszPath)
{
    LogBoth("%s のロードに失敗！", pszPath);
    ErrorBoxF("%s のロードに失敗！", pszPath);
    return false;
}

// Step 11: Direct3D of 2 or more asks with the start dialog unless Boot.dat says not to.
bool AskDrawMode()
{
    if (g_IniSettings.Direct3D < 2) return true;
    cBootData boot;
    boot.LoadFromFile(g_PathNames[PATH_USER_BOOT]);
    if (StartDialogNeeded(g_IniSettings, boot.m_bNoAsk)) {
        RECT rc;
        GetWindowRect(g_GameWnd.m_hWnd, &rc);
        POINT pt = StartDlgPosition(rc);
        cStartDlg dlg(&g_GameWnd, &s_WndManager, pt.x, pt.y, &boot, g_PathNames[PATH_USER_BOOT],
                      g_System.m_strTitle.c_str(), g_IniSettings.English);
        if (dlg.DoModal(0) != IDOK) return false;
    }
    ApplyDrawModeChoice(g_IniSettings, boot.m_nDrawMode);
    return true;
}

// Step 16: Direct3D first; when it cannot start, DirectDraw in the same window.
bool StartDrawing(int nBpp, int nVSync, int& nCmdShow)
{
    const int nWindow = g_bWindowed ? 1 : 0;
    if (DDInit(g_IniSettings.Direct3D ? TRUE : FALSE, g_GameWnd.m_hWnd, GAME_WIDTH, GAME_HEIGHT, nBpp, nVSync != 0,
               nWindow, 1, 60, nVSync != 0, g_sdPicture, g_SurfaceDef, SURFACE_SLOTS))
        return true;
    if (!g_IniSettings.Direct3D) {
        LogError("DDInit失敗");
        return false;
    }
    DDRelease();
    g_IniSettings.Direct3D = 0;
    ShowWindow(g_GameWnd.m_hWnd, g_IniSettings.WindowMode == 0 ? SW_SHOWMAXIMIZED : nCmdShow);
    if (DDInit(FALSE, g_GameWnd.m_hWnd, GAME_WIDTH, GAME_HEIGHT, nBpp, nVSync != 0, nWindow, 1, 60, nVSync != 0,
               g_sdPicture, g_SurfaceDef, SURFACE_SLOTS))
        return true;
    LogError("DDInit失敗");
    return false;
}

// Step 17: the window's place from Window.dat.
void PlaceWindow(int& nCmdShow)
{
    if (g_IniSettings.WindowMode != 0) {
        cWindowData& w = g_WindowData;
        if (!FileExists(g_PathNames[PATH_USER_WINDOW]) || !w.LoadFromFile(g_PathNames[PATH_USER_WINDOW])) {
            g_GameWnd.ZoomToFit();
        } else {
            SetWindowPos(g_GameWnd.m_hWnd, nullptr, w.m_nX, w.m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            if (g_IniSettings.WindowMode == 2 || IsZoomStep(w.m_nWidth, w.m_nHeight))
                g_GameWnd.SetClientSize(w.m_nWidth, w.m_nHeight);
            else
                g_GameWnd.ZoomToFit();
            if (w.m_bMaximized) nCmdShow = SW_SHOWMAXIMIZED;
        }
    } else if (!g_IniSettings.Direct3D) {
        nCmdShow = SW_SHOWMAXIMIZED;
    }
    ShowWindow(g_GameWnd.m_hWnd, nCmdShow);
    // Frames run only while the game is the active application: it starts in front.
    SetForegroundWindow(g_GameWnd.m_hWnd);
    // The display part of the report, with every adapter's table of the formats it supports.
    SysInfoDisplay(TRUE);
    LogError("DDInit成功");
}

// Step 18: the palette of the palette picture, and the transparent colour.
bool StartPalette()
{
    if (!lpDTCon && !lpDDCon) return true;
    const char* pszPalette = g_SurfaceDef[0].szFileName;
    if (!DDLoadPaletteFromFile(palDD, pszPalette, 0)) {
        LogError("DDLoadPaletteFromFile失敗");
        LogMessage("%s の読み込みに失敗！\n", pszPalette);
        return false;
    }
    memcpy(palDDShow, palDD, sizeof(palDDShow));
    const int bRgbKey = g_System.m_nBitmapColors != 0;
    int nOk;
    if (!bRgbKey) {
        nOk = DDSetTransmit(pszPalette);
    } else if (nDDBpp == 16) {
        nOk = DDSetTransmit(pszPalette);
        const RGBTRIPLE rgb = {g_System.m_byTransB, g_System.m_byTransG, g_System.m_byTransR};
        if (lpDTCon) lpDTCon->rgbTransmitSys = rgb;
        if (lpDDCon) lpDDCon->rgbTransmitSys = rgb;
    } else {
        nOk = DDSetTransmit(g_System.m_byTransR, g_System.m_byTransG, g_System.m_byTransB);
    }
    if (!nOk) {
        LogError("DDSetTransmit失敗");
        return false;
    }
    return true;
}

// Step 19: full-screen DirectDraw flips only when the display's refresh keeps up with VSync on.
void ChoosePresentation()
{
    if (!lpDDCon) return;
    int nRefresh = 0;
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    if (lpDD && lpDD->GetDisplayMode(&desc) == DD_OK) nRefresh = (int)desc.dwRefreshRate;
    g_SceneManager.m_bBltPresent =
        cSceneManager::ChooseBltPresent(nDDWindowMode, bDDVSync, nRefresh, g_SceneManager.m_nFrameRate) ? 1 : 0;
}

// Steps 20 and 21: the loading picture on its own surface, shown at once, then the debug,
// symbol and loading slots.
bool StartPictures()
{
    const DDSURFACEDEF& def = g_SurfaceDef[SLOT_LOADING];
    DDCheckError(DDCreateSurfaceFromFile(&g_sdLoading, def.szFileName, def.nColorKey, nDDBpp, def.nSysMem, def.nMemType,
                                         nullptr, def.nFlag, 0, 0));
    ShowLoadingPicture();
    static const int s_anSlots[] = {1, 51, SLOT_LOADING};
    return DDLoadSurfaceSet(g_sdPicture, s_anSlots, 3) != FALSE;
}

// Steps 27 to 30: music and sound effects.
void StartSound()
{
    // Again with the drawing as it started: a Direct3D full screen that fell back to DirectDraw
    // loses DirectMusic here.
    ApplyScreenModeRules(g_IniSettings, nDDBpp);
    if (g_OptionData.m_bBgm) {
        lstrcpynA(s_aOggSlot[0].szPath, "bgm\\Title.ogg", MAX_PATH);
        lstrcpynA(s_aMidiSlot[0].szPath, "bgm\\Title.mid", MAX_PATH);
        s_aOggSlot[0].nVolume = s_aMidiSlot[0].nVolume = 100;
        g_BgmManager.Init(1, s_aOggSlot, s_aMidiSlot, 7, g_IniSettings.Midi_DirectMusic);
    }
    const size_t nEntries = g_Database.m_vSound.size() + 16;
    g_vSound.assign(nEntries, DSSOUNDDATA());
    g_vSoundDef.assign(nEntries, DSSOUNDDEF());
    for (size_t i = 0; i < nEntries; i++) {
        DSSOUNDDEF& d = g_vSoundDef[i];
        const std::string* pFile = nullptr;
        if (i < 17)
            pFile = i < g_System.m_vSoundFile.size() ? &g_System.m_vSoundFile[i] : nullptr;
        else
            pFile = &g_Database.m_vSound[i - 16].m_strPath;
        if (pFile) lstrcpynA(d.szFileName, pFile->c_str(), MAX_PATH);
        d.nCount = 1;
        d.nVolume = 0;
        d.nFlag = 1;
    }
    if (!DS_Init(g_GameWnd.m_hWnd, 22050, 8, 1)) {
        LogError("DS_Init失敗！");
        LogMessage("DSInit Err\n");
        return;
    }
    DSLoadAll(&g_vSound, &g_vSoundDef, SeVolumeFromSetting(g_OptionData.m_nSeVolume));
}

}  // namespace

// Step 22: the three fonts with the System record's face and switches.
bool StartFonts()
{
    ApplyFontSettings(g_System.m_nFont, g_IniSettings.Direct3D != 0, g_IniSettings.D3D_FontCache,
                      g_IniSettings.DD_FontCache);
    if (!CreateFonts(g_Font, g_FontDef, FONT_COUNT)) return false;
    for (int i = 0; i < FONT_COUNT; i++) {
        g_Font[i].m_bShadow = g_System.m_bTextShadow ? TRUE : FALSE;
        g_Font[i].m_bIcon = i == 1 && g_System.m_bSymbolText ? TRUE : FALSE;
        g_Font[i].m_bCenterChar = i == 1 && g_System.m_bEvenPitch ? TRUE : FALSE;
    }
    if (!CreateFontSurfaces(g_FontDigitSD, g_ExtraSurfaceDef, FONT_COUNT, g_Font, g_FontDef)) return false;
    LogError("3");
    return true;
}

bool OpenStartFile()
{
    if (!g_IniSettings.FreeStage[0]) return true;
    char szPath[MAX_PATH];
    if (FindNewestVersionFile(szPath, g_IniSettings.FreeStage, g_FormatNames[FORMAT_STGK]))
        lstrcpynA(g_IniSettings.FreeStage, szPath, INI_FREESTAGE_SIZE);
    if (!FileExists(g_IniSettings.FreeStage)) {
        LogBoth("「%s」の読み込みに失敗しました！", g_IniSettings.FreeStage);
        g_IniSettings.FreeStage[0] = 0;
        return true;
    }
    // Free play of this one stage: the stage scene opens at once.
    g_strPlayFilePath = g_IniSettings.FreeStage;
    g_bPlayFile = 1;
    // A test play and a free stage rank their clears; a System that makes this stage the
    // whole game (outside a test play) ranks nothing and leads to the title when it ends.
    if (!g_System.m_bFreeStageToTitle || g_bEditorStarted) {
        g_bDirectPlay = 0;
        g_SceneManager.m_bRanking = 1;
    } else {
        g_bDirectPlay = 1;
        g_SceneManager.m_bRanking = 0;
    }
    // The session of a play file: unlimited lives from the first round on.
    if (!OpenPlayFile(g_IniSettings.FreeStage, 1)) return false;
    g_Session.m_bFirstPart = 0;
    g_SceneManager.m_nTitleCmd = 3;
    g_SceneManager.m_nPlayMode = 2;
    g_SceneManager.m_nPrevious = SCENE_TITLE;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_STAGE;
    return true;
}

bool ResolveSecondInstance(DWORD nGraceMs)
{
    if (ShowMessageBox(nullptr, SECOND_INSTANCE_TEXT, SECOND_INSTANCE_CAPTION, MB_YESNO) != IDYES) return false;
    HWND hOld = FindWindowA(GAME_WND_CLASS, nullptr);
    if (!hOld) return true;
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hOld, &dwPid);
    HANDLE hProcess = dwPid ? OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, dwPid) : nullptr;
    if (!hProcess) {
        ShowMessageBox(nullptr, "プログラムの終了に失敗しました。", SECOND_INSTANCE_CAPTION, MB_OK);
        return false;
    }
    // The running game saves its data on a normal end: it is asked first, and ended by force
    // only when it has not ended in time.
    PostMessageA(hOld, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(hProcess, nGraceMs) == WAIT_TIMEOUT) {
        LogBoth("実行中のプログラムが終了しないため強制終了します。");
        TerminateProcess(hProcess, 0);
        WaitForSingleObject(hProcess, 500);
    }
    CloseHandle(hProcess);
    return true;
}

bool IdleStep()
{
    HWND hWnd = g_GameWnd.m_hWnd;
    if (!hWnd) return true;
    if (g_bRequestOpenPlayFile.exchange(0))
        SendMessageA(hWnd, WM_GAME_OPENPLAYFILE, 0, 0);
    else if (g_bRequestOpenReplay.exchange(0))
        SendMessageA(hWnd, WM_GAME_OPENREPLAY, 0, 0);
    else if (g_bRequestSaveReplay.exchange(0))
        SendMessageA(hWnd, WM_GAME_SAVEREPLAYFILE, (WPARAM)g_nSaveReplayWhich.load(), 0);
    return true;
}

bool GameInit(int& nCmdShow)
{
    timeBeginPeriod(1);
    s_bTimerPeriod = 1;
    srand(timeGetTime());
    SetDataVersion(DATA_VERSION, 1);
    g_bNewerFile = 0;
    UsePlayerReadRules();
    InitParamTable();

    if (!CreateDefaultData(g_GameWnd.m_hWnd)) {
        const char* pszText = "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。";
        LogBoth("%s", pszText);
        ErrorBox(pszText);
        return false;
    }
    CreateProjectFolders();
    TimerElapsed(TRUE);

    if (!LoadPlayerDatabase()) return false;
    if (!g_System.LoadFromFile(g_PathNames[PATH_SYSTEM])) {
        LogBoth("%s の読み込みに失敗…", g_PathNames[PATH_SYSTEM]);
        ErrorBoxF("%s の読み込みに失敗…", g_PathNames[PATH_SYSTEM]);
        return false;
    }
    ReadPlayerIni("System.ini", g_IniSettings, g_System);
    ApplyIniReplaySwitch(g_IniSettings, g_System);

    if (!AskDrawMode()) return false;

    if (g_bEditorStarted) {
        if (!g_strStartFile.empty())
            lstrcpynA(g_IniSettings.FreeStage, g_strStartFile.c_str(), INI_FREESTAGE_SIZE);
        else if (g_System.m_bFreeStageToTitle)
            g_IniSettings.FreeStage[0] = 0;
    }

    g_SceneManager.m_nFrameRate = 60;
    g_SceneManager.m_nFadeSteps = 10;
    for (cPadRecord& pad : g_vPad) SetRepeat(pad, 18, 6);

    HDC hDC = GetDC(g_GameWnd.m_hWnd);
    sScreenModeIn in = {g_IniSettings.Direct3D, g_IniSettings.WindowMode, g_IniSettings.Bpp, g_IniSettings.VSync,
                        g_System.m_nBitmapColors != 0, g_System.m_nFullBppD3D, g_System.m_nFullBppDD,
                        GetDeviceCaps(hDC, BITSPIXEL), IsWindowsVersionAtLeast(6, 0) ? 1 : 0};
    ReleaseDC(g_GameWnd.m_hWnd, hDC);
    sScreenMode mode = DecideScreenMode(in);
    g_IniSettings.Bpp = mode.nBpp;
    g_IniSettings.VSync = mode.nVSync;
    g_bWindowed = mode.bWindowed;
    if (mode.nError) {
        ErrorBox(ScreenModeErrorText(mode.nError));
        return false;
    }
    if (g_IniSettings.Direct3D && g_IniSettings.WindowMode == 2) {
        SetWindowLongPtrA(g_GameWnd.m_hWnd, GWL_STYLE, GetWindowLongPtrA(g_GameWnd.m_hWnd, GWL_STYLE) | WS_THICKFRAME);
    }

    InitCommonControls();
    SetWindowTextA(g_GameWnd.m_hWnd, g_System.m_strTitle.c_str());
    TimerElapsed(TRUE);
    ApplyScreenModeRules(g_IniSettings, mode.nBpp);

    if (!StartDrawing(mode.nBpp, mode.nVSync, nCmdShow)) return false;
    if (lpDTCon)
        lstrcpynA(lpDTCon->strTextureErr,
                  "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\n"
                  "System.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。",
                  sizeof(lpDTCon->strTextureErr));
    if (lpDTCon) LinkGlobalArrays(g_sdPicture, SURFACE_SLOTS);
    PlaceWindow(nCmdShow);

    if (!StartPalette()) return false;
    ChoosePresentation();
    if (!StartPictures()) return false;
    if (!StartFonts()) return false;

    for (cPadRecord& pad : g_vPad) SetDefaultButtonMasks(pad);
    if (!LoadKeyConfig(g_PathNames[PATH_USER_KEYCONFIG], g_KeyConfig)) SetDefaultKeyConfig(g_KeyConfig);

    g_FreeListState.LoadFromFile(g_PathNames[PATH_USER_FREE_FILE]);
    g_ReplayListState.LoadFromFile(g_PathNames[PATH_USER_REPLAY]);
    g_OptionData.LoadFromFile(g_PathNames[PATH_USER_OPTION]);
    ApplyIniReplayOptions(g_IniSettings, g_OptionData, g_System);
    // The colour variant of an 8-bit screen; the loader shows its own box.
    if (nDDBpp == 8 && !LoadHbtPalette(g_OptionData.m_nColor)) return false;

    StartSound();
    // What play and the scenes ask of the shell (sounds, hit effects) is answered from here on.
    SetPlayHooks(&g_ShellPlayHooks);

    if (!g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP])) return FailLoad(g_PathNames[PATH_WORLDMAP]);
    if (!LoadCommonPalette()) return false;

    LogError("4");
    g_Session.ResetSession(0);

    return OpenStartFile();
}

void GameExit()
{
    if (g_bGameStarted && !g_bFatal) {
        g_ReplayListState.SaveToFile(g_PathNames[PATH_USER_REPLAY]);
        g_FreeListState.SaveToFile(g_PathNames[PATH_USER_FREE_FILE]);
    }
    if (s_bTimerPeriod) timeEndPeriod(1);
    s_bTimerPeriod = 0;
    // A frame thread ended by force may have held a lock of the graphics or sound library,
    // and releasing their objects would wait for it for ever: the process ends without it
    // (GameWinMain), and the system frees what it held.
    if (g_bThreadEndedByForce) {
        LogError("GameExit: a thread was ended by force; the devices are left to the system");
        return;
    }
    ReleaseAllSounds();
    g_BgmManager.Release();
    g_SceneManager.DeleteScenes();
    ReleaseFonts(g_Font, FONT_COUNT);
    for (DDSURFACEDATA& sd : g_FontDigitSD) DDReleaseSurface(&sd);
    DDReleaseSurface(&g_sdLoading);
    if (bDDCreated || bDDNullMode) {
        if (g_bWindowed) DDEnd();
        else DDRelease();
    }
}

void TakeStartArguments(const char* pszCmdLine, int nCmdShow)
{
    g_bEditorStarted = nCmdShow == SW_SHOW ? 1 : 0;
    // The editor's test play: flows marked for test play are read, replays are not saved by
    // themselves and common variables follow the test play's reset switch.
    g_bTestPlay = g_bEditorStarted.load();
    g_strStartFile.clear();
    if (g_bEditorStarted && pszCmdLine && pszCmdLine[0]) g_strStartFile = pszCmdLine;
}

int GameWinMain(HINSTANCE hInst, const char* pszCmdLine, int nCmdShow)
{
    SetMessageBoxSink(FrameSafeMessageBox);
    SetErrorLogFile(0, "EC_Game.txt");
    char szReport[MAX_PATH] = "Report_Game.txt";
    MakeAbsolutePath(szReport);
    if (!SetReportFile(szReport)) return 0;
    LogMessage("App : ver %s\n", "980");
    WriteSystemReport();

    TakeStartArguments(pszCmdLine, nCmdShow);
    g_strCommandLine = pszCmdLine ? pszCmdLine : "";

    s_hMutex = CreateMutexA(nullptr, FALSE, MUTEX_NAME);
    if (s_hMutex && GetLastError() == ERROR_ALREADY_EXISTS && !ResolveSecondInstance(OLDER_INSTANCE_GRACE_MS)) {
        CloseMutex();
        return 0;
    }
    if (!cGameWnd::Register(hInst)) {
        CloseMutex();
        return 0;
    }
    HWND hWnd = g_GameWnd.Create(hInst);
    if (!hWnd) {
        ErrorBox("ウインドウが生成出来ません！");
        CloseMutex();
        return 0;
    }
    g_hMainWnd = hWnd;
    if (g_bEditorStarted) NotifyEditor(hWnd, NOTIFY_START, 1);

    if (!GameInit(nCmdShow)) {
        GameExit();
        if (g_bEditorStarted) NotifyEditor(hWnd, NOTIFY_END, 0);
        CloseMutex();
        return 0;
    }
    g_bGameStarted = 1;
    g_bActive = 1;
    StartGameThread();

    MSG msg = {};
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) break;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!g_bActive) {
            WaitMessage();
        } else {
            IdleStep();
        }
        Sleep(1);
    }
    GameExit();
    CloseMutex();
    // Nothing may release the devices after a thread was ended by force, not even the
    // destructors of the global objects that run after this returns.
    if (g_bThreadEndedByForce) TerminateProcess(GetCurrentProcess(), (UINT)msg.wParam);
    return (int)msg.wParam;
}
