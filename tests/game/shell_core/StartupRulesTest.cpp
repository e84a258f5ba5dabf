// The start-up's rules that need no running player: the screen mode, the zoom steps, the
// Window.dat record, the quit question's conditions, dialog units and the project folders.
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/StageLoad.h"
#include "model/stage/OpenStage.h"
#include "game/shell/GameDlg.h"
#include "game/shell/GameState.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "game/shell/MainWnd.h"
#include "game/shell/ScreenMode.h"
#include "game/shell/SceneManager.h"
#include "game/shell/Startup.h"
#include "common/util/DefaultData.h"
#include "game/shell/WindowData.h"
#include "tests/support/TestSupport.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/SampleStage.h"
#include <gtest/gtest.h>

TEST(ScreenMode, DepthVSyncAndRefusals)
{
    enum { D3D = 1, DD = 0 };
    struct {
        sScreenModeIn in;  // d3d, window mode, bpp, vsync, colour key, D3D choice, DD choice, desktop, vista
        int bWindowed, nBpp, nVSync, nError;
    } cases[] = {
        // Direct3D in a window: the desktop's depth, VSync 2 becomes 1.
        {{D3D, 1, 0, 2, 0, 0, 0, 32, 1}, 1, 32, 1, SCREENMODE_OK},
        // Direct3D full screen: the System record's choice 1 is 16 bits, else 32.
        {{D3D, 0, 0, 0, 0, 1, 0, 32, 1}, 0, 16, 0, SCREENMODE_OK},
        {{D3D, 0, 0, 0, 0, 0, 0, 16, 1}, 0, 32, 0, SCREENMODE_OK},
        // DirectDraw in a window: VSync is always off.
        {{DD, 2, 0, 1, 0, 0, 0, 16, 1}, 1, 16, 0, SCREENMODE_OK},
        // DirectDraw full screen: automatic VSync is off from Windows 6.0 on, on before.
        {{DD, 0, 0, 2, 0, 0, 0, 32, 1}, 0, 32, 0, SCREENMODE_OK},
        {{DD, 0, 0, 2, 0, 0, 0, 32, 0}, 0, 32, 1, SCREENMODE_OK},
        // DirectDraw full screen depth choices: 1 is 16, 2 is 8 (palette) unless the colour key is RGB.
        {{DD, 0, 0, 0, 0, 0, 1, 32, 1}, 0, 16, 0, SCREENMODE_OK},
        {{DD, 0, 0, 0, 0, 0, 2, 32, 1}, 0, 8, 0, SCREENMODE_OK},
        {{DD, 0, 0, 0, 1, 0, 2, 32, 1}, 0, 32, 0, SCREENMODE_OK},
        // A depth given in System.ini is kept and checked.
        {{D3D, 1, 16, 0, 0, 0, 0, 32, 1}, 1, 16, 0, SCREENMODE_WINDOW_DEPTH},
        {{DD, 1, 8, 0, 0, 0, 0, 8, 1}, 1, 8, 0, SCREENMODE_BAD},
        {{D3D, 0, 8, 0, 0, 0, 0, 32, 1}, 0, 8, 0, SCREENMODE_BAD},
        {{DD, 0, 8, 0, 1, 0, 0, 32, 1}, 0, 8, 0, SCREENMODE_BAD},
        {{DD, 0, 24, 0, 0, 0, 0, 32, 1}, 0, 24, 0, SCREENMODE_BAD},
        {{D3D, 1, 0, 0, 0, 0, 0, 24, 1}, 1, 24, 0, SCREENMODE_BAD},
    };
    for (const auto& c : cases) {
        sScreenMode m = DecideScreenMode(c.in);
        SCOPED_TRACE(testing::Message() << "d3d " << c.in.nDirect3D << " window " << c.in.nWindowMode << " bpp "
                                        << c.in.nBpp << " desktop " << c.in.nDesktopBpp);
        EXPECT_EQ(c.bWindowed, m.bWindowed);
        EXPECT_EQ(c.nBpp, m.nBpp);
        EXPECT_EQ(c.nVSync, m.nVSync);
        EXPECT_EQ(c.nError, m.nError);
    }
    EXPECT_STREQ("画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！",
                 ScreenModeErrorText(SCREENMODE_WINDOW_DEPTH));
    EXPECT_STREQ("画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！", ScreenModeErrorText(SCREENMODE_BAD));
    EXPECT_EQ(nullptr, ScreenModeErrorText(SCREENMODE_OK));
}

TEST(Zoom, StepsFitTheWorkArea)
{
    struct {
        RECT rcWork;
        int nMax;
    } cases[] = {
        {{0, 0, 1920, 1040}, 2},  // 3 x 480 = 1440 does not fit 1040
        {{0, 0, 1024, 768}, 1},
        {{0, 0, 640, 480}, 1},
        {{0, 0, 600, 400}, 1},    // never below 1
        {{0, 0, 3840, 2160}, 4},
        {{0, 0, 64000, 48000}, ZOOM_ID_MAX},  // the system menu has ids 1 to 20 only
    };
    for (const auto& c : cases) EXPECT_EQ(c.nMax, MaxZoomFor(c.rcWork)) << c.rcWork.right << "x" << c.rcWork.bottom;

    EXPECT_EQ(1, ZoomOf(640, 480));
    EXPECT_EQ(1, ZoomOf(1280, 700));  // the smaller factor
    EXPECT_EQ(2, ZoomOf(1300, 980));
    EXPECT_EQ(0, ZoomOf(600, 480));

    EXPECT_EQ("100% (640*480)", ZoomMenuText(1));
    EXPECT_EQ("300% (1920*1440)", ZoomMenuText(3));

    EXPECT_TRUE(IsZoomStep(1280, 960));
    EXPECT_TRUE(IsZoomStep(640, 960));
    EXPECT_FALSE(IsZoomStep(1000, 700));
    EXPECT_FALSE(IsZoomStep(0, 0));
}

TEST(Zoom, NewPlaceKeepsTheCentreInsideTheWorkArea)
{
    const RECT rcWork = {0, 0, 1920, 1040};
    struct {
        RECT rcWindow;
        int nClientW, n;
        POINT pt;
    } cases[] = {
        // 100% at 600,100 to 200%: the centre (600 + 320) stays, the left edge moves 320 left.
        {{600, 60, 1246, 569}, 640, 2, {280, 60}},
        // Near the left edge: held at 0.
        {{10, 50, 656, 559}, 640, 2, {0, 50}},
        // Near the bottom right: held so that the picture ends at the work area's edges.
        {{1700, 900, 2346, 1409}, 640, 2, {1920 - 1280, 1040 - 960}},
        // 200% back to 100%: the centre stays.
        {{280, 0, 1566, 969}, 1280, 1, {600, 0}},
    };
    for (const auto& c : cases) {
        POINT pt = ZoomPosition(c.rcWindow, c.nClientW, rcWork, c.n);
        EXPECT_EQ(c.pt.x, pt.x) << c.rcWindow.left;
        EXPECT_EQ(c.pt.y, pt.y) << c.rcWindow.left;
    }
}

TEST(WindowData, FiveValuesInTheRecordFile)
{
    ResetGlobalsForTest();
    cTempDir dir;
    cWindowData w;
    w.m_nX = 120;
    w.m_nY = 34;
    w.m_nWidth = 1280;
    w.m_nHeight = 960;
    w.m_bMaximized = 1;
    ASSERT_EQ(1, w.SaveToFile((dir / "Window.dat").c_str()));
    cBytes golden;
    golden.I32(DATA_VERSION).I32(5).I32(120).I32(34).I32(1280).I32(960).I32(1).I32(0);
    EXPECT_EQ(golden.Get(), ReadFileBytes(dir / "Window.dat"));

    cWindowData r;
    ASSERT_EQ(1, r.LoadFromFile((dir / "Window.dat").c_str()));
    EXPECT_EQ(120, r.m_nX);
    EXPECT_EQ(34, r.m_nY);
    EXPECT_EQ(1280, r.m_nWidth);
    EXPECT_EQ(960, r.m_nHeight);
    EXPECT_EQ(1, r.m_bMaximized);
}

TEST(WindowData, PositionHeldOnTheScreen)
{
    ResetGlobalsForTest();
    struct {
        int x, y, nMaxX, nMaxY, nX, nY;
    } cases[] = {
        {-50, -1, 1000, 700, 0, 0},
        {5000, 800, 1000, 700, 1000, 700},
        {300, 200, 1000, 700, 300, 200},
    };
    for (const auto& c : cases) {
        cWindowData w;
        w.m_nX = c.x;
        w.m_nY = c.y;
        w.ClampPosition(c.nMaxX, c.nMaxY);
        EXPECT_EQ(c.nX, w.m_nX);
        EXPECT_EQ(c.nY, w.m_nY);
    }
    // A read holds the position on the system's screen: a window that was dragged off the
    // top-left corner opens at 0.
    cTempDir dir;
    cBytes bytes;
    bytes.I32(DATA_VERSION).I32(5).I32(-300).I32(-20).I32(640).I32(480).I32(0).I32(0);
    ASSERT_TRUE(WriteFileBytes(dir / "Window.dat", bytes.Get()));
    cWindowData r;
    ASSERT_EQ(1, r.LoadFromFile((dir / "Window.dat").c_str()));
    EXPECT_EQ(0, r.m_nX);
    EXPECT_EQ(0, r.m_nY);
    // A damaged file leaves the record as it was.
    bytes = cBytes();
    bytes.I32(DATA_VERSION).I32(5).I32(7).I32(8);
    ASSERT_TRUE(WriteFileBytes(dir / "Short.dat", bytes.Get()));
    EXPECT_EQ(0, r.LoadFromFile((dir / "Short.dat").c_str()));
    EXPECT_EQ(640, r.m_nWidth);
    EXPECT_EQ(0, r.m_nX);
}

TEST(QuitQuestion, AskedOnlyInAPlainWindowedGameAwayFromTheTitle)
{
    struct {
        int bPlayFile, bEditor, bWindowed, nScene, bFatal;
        bool bAsk;
    } cases[] = {
        {0, 0, 1, SCENE_STAGE, 0, true},
        {0, 0, 1, SCENE_MAP, 0, true},
        {0, 0, 1, SCENE_TITLE, 0, false},  // Escape on the title closes at once
        {1, 0, 1, SCENE_STAGE, 0, false},  // a stage file started directly
        {0, 1, 1, SCENE_STAGE, 0, false},  // the editor's test play
        {0, 0, 0, SCENE_STAGE, 0, false},  // full screen
        {0, 0, 1, SCENE_STAGE, 1, false},  // after a fatal error
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bAsk, QuitNeedsQuestion(c.bPlayFile, c.bEditor, c.bWindowed, c.nScene, c.bFatal))
            << c.bPlayFile << c.bEditor << c.bWindowed << c.nScene << c.bFatal;
}

TEST(GameDialogs, DialogUnitsToPixels)
{
    struct {
        int w, h, px, py;
    } cases[] = {{290, 170, 507, 255}, {222, 171, 388, 256}, {1, 1, 1, 1}, {0, 0, 0, 0}, {3, 3, 5, 4}};
    for (const auto& c : cases) {
        SIZE sz = DlgUnitsToPixels(c.w, c.h);
        EXPECT_EQ(c.px, sz.cx) << c.w;
        EXPECT_EQ(c.py, sz.cy) << c.h;
    }
}

TEST(GameDialogs, MissingControlWindsDownInsteadOfCrashing)
{
    ResetGlobalsForTest();
    cBoxCapture boxes;
    cCloseCounter main(true);
    struct sElem {
        struct Ctrl {
            WORD m_nId;
        } m_Ctrl;
    };
    std::vector<sElem> v = {{{1004}}, {{1005}}};
    EXPECT_EQ(&v[1].m_Ctrl, FindGameCtrl(v, 1005));
    EXPECT_EQ(0, (int)g_bFatal);
    EXPECT_EQ(nullptr, FindGameCtrl(v, 1006));
    EXPECT_EQ(1, (int)g_bFatal);
    EXPECT_EQ(1, main.Closes());
    ResetGlobalsForTest();
}

TEST(ProjectFolders, TheTwentyTwoFoldersAreMade)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    CreateDirectoryA("bmp", nullptr);  // an existing folder stays
    CreateProjectFolders();
    for (const char* pszFolder : g_ProjectFolders) {
        DWORD dw = GetFileAttributesA(pszFolder);
        EXPECT_TRUE(dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY)) << pszFolder;
    }
}

TEST(StartFlags, TheEditorsTestPlayAndTheDirectStartOfAFreeStage)
{
    TakeStartArguments("data\\stgk\\Test.stgk_980", SW_SHOW);
    EXPECT_EQ(1, g_bEditorStarted.load());
    EXPECT_EQ(1, g_bTestPlay);
    EXPECT_EQ("data\\stgk\\Test.stgk_980", g_strStartFile);
    TakeStartArguments("ignored", SW_SHOWNORMAL);
    EXPECT_EQ(0, g_bEditorStarted.load());
    EXPECT_EQ(0, g_bTestPlay);
    EXPECT_EQ("", g_strStartFile);

    cTempDir dir;
    cChangeDir cd(dir.Path());
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\stgk", nullptr);
    // A stage that plays (the start opens it as a play file).
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    ASSERT_TRUE(st.SaveToFile("data\\stgk\\Free.stgk_980"));
    const struct {
        int bToTitle, bEditor;
        int bDirect;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bToTitle * 10 + c.bEditor);
        g_System.m_bFreeStageToTitle = c.bToTitle;
        TakeStartArguments("", c.bEditor ? SW_SHOW : SW_SHOWNORMAL);
        g_bPlayFile = g_bDirectPlay = 0;
        lstrcpynA(g_IniSettings.FreeStage, "data\\stgk\\Free.stgk", INI_FREESTAGE_SIZE);
        ASSERT_TRUE(OpenStartFile());
        EXPECT_EQ(1, g_bPlayFile.load());
        EXPECT_EQ(c.bDirect, g_bDirectPlay.load());
        EXPECT_STREQ("data\\stgk\\Free.stgk_980", g_IniSettings.FreeStage);
        EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nCurrent);
        EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nPrevious);
        EXPECT_EQ(2, g_SceneManager.m_nPlayMode);
        EXPECT_EQ(3, g_SceneManager.m_nTitleCmd);
    }
    // A stage that is not there: the title comes up as usual.
    g_bPlayFile = g_bDirectPlay = 0;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
    lstrcpynA(g_IniSettings.FreeStage, "data\\stgk\\None.stgk_980", INI_FREESTAGE_SIZE);
    ASSERT_TRUE(OpenStartFile());
    EXPECT_EQ(0, g_bPlayFile.load());
    EXPECT_EQ(0, g_bDirectPlay.load());
    EXPECT_EQ(0, g_IniSettings.FreeStage[0]);
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nCurrent);

    TakeStartArguments("", SW_SHOWNORMAL);
    g_System.m_bFreeStageToTitle = 0;
    g_strPlayFilePath.clear();
    g_Stage.Reset();
    g_StageStart.Reset();
    g_PlayerChara = cEdChara();
    g_SceneManager.m_bRanking = 0;
    g_SceneManager.m_nPlayMode = g_SceneManager.m_nTitleCmd = 0;
}
