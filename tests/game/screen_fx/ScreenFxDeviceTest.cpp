// Every screen-effect handler once on Direct3D 9 and windowed DirectDraw 7: a picture of four
// coloured quarters is drawn, the handler transforms it through the drawing library, and the
// back buffer read back shows the quarters where the effect puts them.
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "game/graphics/DDLib.h"
#include "game/shell/stage/ScreenFxDraw.h"
#include "model/database/Database.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

const DWORD kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kWhite = 0xFFFFFF;
// The quarter of (x, y) in the picture before the effect.
DWORD Quarter(int x, int y) { return x < 320 ? (y < 240 ? kRed : kGreen) : (y < 240 ? kBlue : kWhite); }

struct sDef {
    int nKind, nTime, p1, p2, p3, p4;
};

class ScreenFxDevice : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        for (int k : {SCREENFX_WORK_A, SCREENFX_WORK_B})
            SetSurfaceDef(m_defs[k], "E", 0, 0, 0, 0, 0, 0, 0, 0, 640, 480);
        ASSERT_TRUE(DDInit(GetParam(), m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_sd, m_defs, kSlots));
        const int slots[] = {SCREENFX_WORK_A, SCREENFX_WORK_B};
        ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 2));
        // As the stage's frame does while an effect runs.
        DDSetBackRedirect(TRUE);
        DDFillSurface(&sdBackBuffer, 16);
        m_dwColour16 = ReadAt(0, 0);
    }
    void TearDown() override
    {
        g_Database.m_vScreenEffect.clear();
        g_vScreenEffectWork.clear();
        g_vScreenEffectState.clear();
        g_vScreenEffectStateRev.clear();
        DDEnd();
    }
    DWORD Opaque(DWORD dw) const { return (DDIsDirect3D() ? 0xFF000000 : 0) | dw; }
    void DrawQuarters()
    {
        DDFillRectColor(&sdBackBuffer, 0, 0, 320, 240, Opaque(kRed));
        DDFillRectColor(&sdBackBuffer, 320, 0, 320, 240, Opaque(kBlue));
        DDFillRectColor(&sdBackBuffer, 0, 240, 320, 240, Opaque(kGreen));
        DDFillRectColor(&sdBackBuffer, 320, 240, 320, 240, Opaque(kWhite));
    }
    DWORD ReadAt(int x, int y)
    {
        cPixels px;
        EXPECT_TRUE(px.Read(&sdBackBuffer));
        return px.m_nW ? px.At(x, y) & 0xFFFFFF : 0xDEADBEEF;
    }
    // Effect 1 of the definition, started and run for n frames over a fresh picture each.
    void Run(const sDef& d, int nFrames, const sScreenFxFrame& f = sScreenFxFrame())
    {
        g_Database.m_vScreenEffect.assign(2, cEdScreenEffect());
        cEdScreenEffect& e = g_Database.m_vScreenEffect[1];
        e.m_nKind = d.nKind;
        const int a[5] = {d.nTime, d.p1, d.p2, d.p3, d.p4};
        for (int k = 0; k < 5; k++) e.m_anParam[k] = a[k];
        CopyEffectWorkLists();
        PrepareScreenEffectStates(g_vScreenEffectState, g_vScreenEffectStateRev);
        cScreenEffect fx;
        fx.Start(1, 0, 0);
        for (int i = 0; i < nFrames; i++) {
            DrawQuarters();
            RunScreenEffectKind(fx, d.nKind, f);
        }
    }

    static const int kSlots = 70;
    cTempDir m_dir;
    cChangeDir m_cd{m_dir.Path()};
    cTestWindow m_wnd;
    DDSURFACEDATA m_sd[kSlots];
    DDSURFACEDEF m_defs[kSlots] = {};
    DWORD m_dwColour16 = 0;
};

TEST_P(ScreenFxDevice, MoveAndShakesUncoverColour16)
{
    Run({1, 10, 100, 50, 200, 100}, 1);  // the first frame at the start position
    EXPECT_EQ(Quarter(300, 10), ReadAt(400, 60));
    EXPECT_EQ(Quarter(330, 250), ReadAt(430, 300));
    EXPECT_EQ(m_dwColour16, ReadAt(50, 20));

    Run({2, 10, 8, 2, 0, 0}, 9);  // the offset reached 8 after eight frames
    EXPECT_EQ(m_dwColour16, ReadAt(3, 100));
    EXPECT_EQ(m_dwColour16, ReadAt(7, 300));
    EXPECT_EQ(kRed, ReadAt(8, 100));
    EXPECT_EQ(kRed, ReadAt(327, 100));
    EXPECT_EQ(kBlue, ReadAt(328, 100));

    Run({3, 10, 8, 2, 0, 0}, 9);
    EXPECT_EQ(m_dwColour16, ReadAt(100, 3));
    EXPECT_EQ(kRed, ReadAt(100, 247));
    EXPECT_EQ(kGreen, ReadAt(100, 248));
}

TEST_P(ScreenFxDevice, SplitsAndWavesMoveStripsAndRows)
{
    Run({4, 10, 40, 40, 2, 0}, 1);  // two strips of 240 rows, 40 pixels apart each way
    EXPECT_EQ(kRed, ReadAt(355, 10));
    EXPECT_EQ(kBlue, ReadAt(360, 10));
    EXPECT_EQ(m_dwColour16, ReadAt(10, 10));
    EXPECT_EQ(kWhite, ReadAt(280, 250));
    EXPECT_EQ(kGreen, ReadAt(279, 250));

    Run({5, 10, 40, 40, 2, 0}, 1);  // two columns of 320
    EXPECT_EQ(m_dwColour16, ReadAt(10, 10));
    EXPECT_EQ(kRed, ReadAt(10, 279));
    EXPECT_EQ(kGreen, ReadAt(10, 280));
    EXPECT_EQ(kBlue, ReadAt(330, 199));
    EXPECT_EQ(kWhite, ReadAt(330, 200));

    // One wave over the height, 20 pixels wide, rows of 1: row 100 moves by the wave's offset
    // at 101 x 0.75 degrees.
    Run({6, 10, 20, 20, 1, 1}, 1);
    int o = DDWaveOffset(1, 20, 101 * 0.75);
    ASSERT_NE(0, o);
    EXPECT_EQ(kRed, ReadAt(319 + o, 100));
    EXPECT_EQ(kBlue, ReadAt(320 + o, 100));
    Run({7, 10, 20, 20, 1, 1}, 1);
    o = DDWaveOffset(1, 20, 101 * 0.5625);
    EXPECT_EQ(kRed, ReadAt(100, 239 + o));
    EXPECT_EQ(kGreen, ReadAt(100, 240 + o));
}

TEST_P(ScreenFxDevice, BlinkRotationCircleZoomLensAndMosaic)
{
    sScreenFxFrame f;
    f.fnBackLayers = [this](bool bFront) {
        if (!bFront) DDFillRectColor(&sdBackBuffer, 0, 0, 640, 480, Opaque(0x808080));
    };
    Run({8, 10, 10, 0, 0, 0}, 1, f);
    EXPECT_EQ(0x808080u, ReadAt(10, 10)) << "the play field hidden behind the backgrounds";

    Run({9, 10, 180, 180, 0, 0}, 1);  // half a turn about the centre
    EXPECT_EQ(kWhite, ReadAt(100, 100));
    EXPECT_EQ(kRed, ReadAt(600, 400));
    EXPECT_EQ(kGreen, ReadAt(600, 100));

    Run({10, 10, 100, 100, 1, 0}, 1);  // a disc of 100 about the centre of the screen
    EXPECT_EQ(kRed, ReadAt(300, 220));
    EXPECT_EQ(kWhite, ReadAt(340, 260));
    EXPECT_EQ(m_dwColour16, ReadAt(10, 10));
    EXPECT_EQ(m_dwColour16, ReadAt(320, 120));

    Run({11, 10, 1280, 1280, 0, 0}, 1);  // twice as large about the centre
    EXPECT_EQ(kRed, ReadAt(10, 10));
    EXPECT_EQ(kRed, ReadAt(300, 220));
    EXPECT_EQ(kBlue, ReadAt(340, 220));
    EXPECT_EQ(kWhite, ReadAt(630, 470));
    Run({11, 10, 320, 320, 0, 0}, 1);  // half as large, centred
    EXPECT_EQ(m_dwColour16, ReadAt(100, 100));
    EXPECT_EQ(kRed, ReadAt(200, 150));
    EXPECT_EQ(kWhite, ReadAt(440, 330));

    Run({12, 10, 200, 200, 0, 0}, 1);  // a lens over the whole screen draws from near its centre
    EXPECT_EQ(kRed, ReadAt(200, 100));
    EXPECT_EQ(kWhite, ReadAt(440, 380));

    Run({13, 10, 48, 48, 0, 0}, 1);  // cells of 48: the one at 288..335 mixes red and blue
    EXPECT_NE(kBlue, ReadAt(330, 10));
    EXPECT_EQ(kRed, ReadAt(10, 10));
    EXPECT_EQ(kWhite, ReadAt(400, 300));
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ScreenFxDevice, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "D3D" : "DDraw"; });

}  // namespace
