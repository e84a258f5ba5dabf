// A message window on a real Direct3D 9 device: its text rendered into its own surface in the
// main font and blitted where the window is, transparent around the characters; read back from
// the back buffer.
#include "common/log/Log.h"
#include "game/engine/Present.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StageResources.h"
#include "game/engine/StageScene.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

const DWORD kBackground = 0x202020;

int Bright(const cPixels& px, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            DWORD c = px.At(i, j);
            if ((c & 0xFF) > 0x40 && (c >> 8 & 0xFF) > 0x40 && (c >> 16 & 0xFF) > 0x40) n++;
        }
    return n;
}

int Changed(const cPixels& px, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if ((px.At(i, j) & 0xFFFFFF) != kBackground) n++;
    return n;
}

}  // namespace

TEST(MessageDevice, TheTextShowsWhereTheWindowIs)
{
    cTestWindow wnd;
    DDSURFACEDATA pictures[2];
    DDSURFACEDEF defs[2] = {};
    ResetGlobalsForTest();
    StartReport();
    ASSERT_TRUE(DDInit(TRUE, wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, pictures, defs, 2));
    palDD[241] = {255, 255, 255, 0};
    Font& font = g_Font[1];
    ASSERT_TRUE(font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, 0));
    {
        cStageScene scene;
        cMessage m;
        m.m_strText = "ABMWZ\n漢字國";
        m.m_vParam.assign(21, 0);
        m.m_vParam[0] = 7;   // screen coordinates, top left
        m.m_vParam[1] = 100;
        m.m_vParam[2] = 120;
        m.m_vParam[6] = 1;   // until the stage ends
        m.m_vParam[10] = 1;  // follows the screen
        m.m_vParam[18] = 1;  // pixels
        scene.m_Present.m_lMessage.push_back(m);
        DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
        DrawMessages(scene, &sdBackBuffer, false);
        const cMessageWindow& w = *scene.m_Present.m_lMessage.front().m_pWindow;
        EXPECT_EQ(5 * 16 + 2, w.m_nW);
        EXPECT_EQ(2 * 16 + 2, w.m_nH);
        cPixels px;
        ASSERT_TRUE(px.Read(&sdBackBuffer));
        // Ink in every cell, and light ink (white text) over the whole.
        int nBright = 0;
        for (int i = 0; i < 5; i++) {
            EXPECT_GT(Changed(px, 101 + 16 * i, 121, 16, 16), 8) << "line 1 cell " << i;
            nBright += Bright(px, 101 + 16 * i, 121, 16, 16);
        }
        for (int i = 0; i < 3; i++) {
            EXPECT_GT(Changed(px, 101 + 16 * i, 137, 16, 16), 16) << "line 2 cell " << i;
            nBright += Bright(px, 101 + 16 * i, 137, 16, 16);
        }
        EXPECT_GT(nBright, 40);
        // Around the characters the window's surface lets the stage through.
        EXPECT_EQ(0, Changed(px, 101 + 48 + 2, 139, 30, 14)) << "after the second line";
        EXPECT_EQ(0, Changed(px, 0, 0, 640, 118)) << "above";
        EXPECT_EQ(0, Changed(px, 0, 160, 640, 320)) << "below";
        EXPECT_FALSE(g_bFatal);
        scene.m_Present.Clear();
    }
    EXPECT_TRUE(g_lMessageSD.empty());
    ClearMessageSurfaces();
    font.Release();
    DDEnd();
}
