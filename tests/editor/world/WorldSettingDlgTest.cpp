// "ワールドマップの設定" in the running editor on the default project: the size applied to the
// map with its cells, events and start, the limits typed, the colour swatch, the background
// picture's path, and the undo history that OK empties.
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/WorldMapWnd.h"
#include "editor/world/WorldSettingDlg.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldEventIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// Title of the settings dialog; cWindowScript runs the paired function in the window that carries
// it.
const char* const SETTINGS = "ワールドマップの設定";

class WorldSettingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The working directory moves into the fresh project before Start, so the editor opens
        // that project and relative paths checked later, such as .\bmp\Sky.bmp, resolve inside it.
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        ASSERT_TRUE(m_Ed.Start());
        // Lets the editor handle its start-up messages before the world map command; every test
        // goes through g_lpWorldMapWnd, hence the assert.
        m_Ed.Pump(100);
        m_Ed.Command(m_Ed.StageEditor(), ID_WORLD_MAP);
        ASSERT_TRUE(g_lpWorldMapWnd);
    }
    void TearDown() override
    {
        m_Ed.Stop();
        m_pCwd.reset();
    }
    void Settings(std::function<void(HWND)> fn)
    {
        // The script is armed before the command because the command returns only after the dialog
        // has closed; exactly one run shows the dialog opened and the function ran in it.
        cWindowScript script({{SETTINGS, fn}});
        m_Ed.Command(g_lpWorldMapWnd->m_hWnd, CMD_WORLD_SETTINGS);
        ASSERT_EQ(1u, script.Ran().size());
    }
    static void PlaceAt(int x, int y)
    {
        cEdWorldEvent e;
        g_World.PlaceEvent(e, x, y);
    }
    // Reads through CellIndex, which strides rows by m_nPitch rather than m_nWidth (width 20 has
    // pitch 32).
    static int Cell(int x, int y) { return g_World.m_vCells[(size_t)g_World.CellIndex(x, y)]; }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEditorHarness m_Ed;
};
} // namespace

TEST_F(WorldSettingTest, ShrinkingKeepsTheUpperLeftAndDropsWhatFallsOff)
{
    Settings([](HWND h) {
        TypeInto(h, IDC_WS_WIDTH, "30");
        TypeInto(h, IDC_WS_HEIGHT, "20");
        ClickButton(h, IDOK);
    });
    ASSERT_EQ(30, g_World.m_nWidth);
    g_World.m_vEvents.clear();
    g_World.m_vCells[(size_t)g_World.CellIndex(19, 14)] = 5;
    g_World.m_vCells[(size_t)g_World.CellIndex(25, 3)] = 6;
    // In the 30×20 map, (25,3) and (5,16) lie outside the 20×15 size chosen next, while (3,3) and
    // (19,14) stay inside.
    for (auto xy : {std::make_pair(25, 3), std::make_pair(5, 16), std::make_pair(3, 3), std::make_pair(19, 14)})
        PlaceAt(xy.first, xy.second);
    g_World.m_nStartX = 25;
    g_World.m_nStartY = 3;
    // A recorded step makes the undo history non-empty, so its emptying by OK can be seen.
    g_lpWorldMapWnd->RecordUndo();
    ASSERT_FALSE(g_WorldEditState.m_lstUndoCells.empty());

    Settings([](HWND h) {
        EXPECT_EQ("30", cEditorHarness::ItemText(h, IDC_WS_WIDTH));
        EXPECT_EQ("25", cEditorHarness::ItemText(h, IDC_WS_START_X));
        TypeInto(h, IDC_WS_WIDTH, "20");
        TypeInto(h, IDC_WS_HEIGHT, "15");
        ClickButton(h, IDOK);
    });
    EXPECT_EQ(20, g_World.m_nWidth);
    EXPECT_EQ(15, g_World.m_nHeight);
    // (19,14) is the last cell of the shrunk map and keeps its 5; (25,3) and its 6 fall off.
    EXPECT_EQ(5, Cell(19, 14));
    ASSERT_EQ(2u, g_World.m_vEvents.size());
    EXPECT_TRUE(g_World.HasEventAt(3, 3));
    EXPECT_TRUE(g_World.HasEventAt(19, 14));
    // Start x 25 is past the new width and lands on the last column, 19; y 3 fits and stays.
    EXPECT_EQ(19, g_World.m_nStartX);
    EXPECT_EQ(3, g_World.m_nStartY);
    EXPECT_TRUE(g_WorldEditState.m_lstUndoCells.empty()) << "OK empties the undo history";
    EXPECT_EQ(MF_GRAYED, cEditorHarness::MenuState(g_lpWorldMapWnd->m_hWnd, CMD_WORLD_UNDO) & MF_GRAYED);
}

TEST_F(WorldSettingTest, GrowingWidensThePitchAndKeepsEveryCell)
{
    Settings([](HWND h) {
        TypeInto(h, IDC_WS_WIDTH, "20");
        TypeInto(h, IDC_WS_HEIGHT, "15");
        ClickButton(h, IDOK);
    });
    // Width 20 is stored with pitch 32, so rows are wider than the map and the next resize can
    // change the pitch.
    ASSERT_EQ(32, g_World.m_nPitch);
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) g_World.m_vCells[(size_t)g_World.CellIndex(x, y)] = (x + y) % 10;
    Settings([](HWND h) {
        TypeInto(h, IDC_WS_WIDTH, "40");
        ClickButton(h, IDOK);
    });
    EXPECT_EQ(40, g_World.m_nWidth);
    EXPECT_EQ(64, g_World.m_nPitch);
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(x < 20 ? (x + y) % 10 : 0, Cell(x, y)) << x << "," << y;
}

TEST_F(WorldSettingTest, LimitsSwatchAndCancel)
{
    const int nWidth = g_World.m_nWidth;
    Settings([](HWND h) {
        TypeInto(h, IDC_WS_WIDTH, "300");
        EXPECT_EQ("200", cEditorHarness::ItemText(h, IDC_WS_WIDTH)) << "clamped as typed";
        // The swatch follows the digits before anything is stored.
        cWorldSettingDlg& d = *static_cast<cWorldSettingDlg*>(g_lpWorldMapWnd->m_pSettingDlg);
        for (int n : {100, 17}) {
            TypeInto(h, IDC_WS_BACK_COLOR, std::to_string(n).c_str());
            // Makes the swatch's pending drawing land before GetPixel reads it.
            GdiFlush();
            const RGBQUAD& q = g_BmpSettings.aPalette[n];
            // RGB rebuilds the palette entry as a COLORREF; the mask drops GetPixel's high byte.
            EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue),
                      GetPixel(d.m_vPicture[0].m_Ctrl.m_Back.GetDC(), 5, 5) & 0xFFFFFF)
                << n;
        }
        ClickButton(h, IDCANCEL);
    });
    EXPECT_EQ(nWidth, g_World.m_nWidth) << "Cancel changes nothing";
    // 17 was the last colour typed; Cancel stores none of it.
    EXPECT_NE(17, g_World.m_nBackColor);
    Settings([](HWND h) {
        TypeInto(h, IDC_WS_WIDTH, "300");
        ClickButton(h, IDOK);
    });
    EXPECT_EQ(200, g_World.m_nWidth);
}

TEST_F(WorldSettingTest, TheBackgroundPathIsTakenOnlyOnOkAndAnEmptyOneDropsThePicture)
{
    g_World.m_strBackBmp = "";
    // Answers the next file dialog with Sky.bmp inside the project.
    m_Ed.QueueFile(m_Dir / "bmp\\Sky.bmp");
    Settings([](HWND h) {
        ClickButton(h, IDC_WS_BROWSE);
        // The chosen absolute path is shown relative to the project, with a leading .\.
        EXPECT_EQ(".\\bmp\\Sky.bmp", cEditorHarness::ItemText(h, IDC_WS_BACK_BMP));
        ClickButton(h, IDCANCEL);
    });
    ASSERT_EQ(1u, m_Ed.FileDialogs().size());
    EXPECT_EQ("背景画像の選択", m_Ed.FileDialogs()[0].strTitle);
    EXPECT_EQ("bmp\\", m_Ed.FileDialogs()[0].strInitDir);
    EXPECT_EQ("BitmapFile ( *.bmp )|*.bmp", m_Ed.FileDialogs()[0].strFilter) << "the dialog lists the pictures";
    EXPECT_EQ("", g_World.m_strBackBmp) << "a cancelled dialog keeps the old path";

    m_Ed.QueueFile(m_Dir / "bmp\\Sky.bmp");
    Settings([](HWND h) {
        ClickButton(h, IDC_WS_BROWSE);
        // Clicks the use-background box too, before OK stores the path and loads the picture.
        ClickCheck(h, IDC_WS_USE_BACK_BMP);
        ClickButton(h, IDOK);
    });
    EXPECT_EQ(".\\bmp\\Sky.bmp", g_World.m_strBackBmp);
    EXPECT_TRUE(g_bmpEditor[EBMP_WORLD_BACK].GetDC()) << "the picture is loaded for the map";

    Settings([](HWND h) {
        TypeInto(h, IDC_WS_BACK_BMP, "");
        ClickButton(h, IDOK);
    });
    EXPECT_EQ("", g_World.m_strBackBmp);
    EXPECT_FALSE(g_bmpEditor[EBMP_WORLD_BACK].GetDC()) << "no path, no picture drawn";
}
