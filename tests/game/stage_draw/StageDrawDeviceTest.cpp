// The stage's draws as the player's backend hands them to the drawing library, on Direct3D 9
// and windowed DirectDraw 7, read back from the back buffer: the character effects, the screen
// colour and the sight mask's round hole.
#include "game/graphics/DDLib.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/ScreenTint.h"
#include "game/shell/stage/StageDraw.h"
#include "game/shell/stage/StageResources.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/game/pictures/TestBmp.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

DWORD Pic(int x, int y) { return (DWORD)(x * 8) << 16 | (DWORD)(y * 8) << 8 | (DWORD)(100 + x + y); }
int Channel(DWORD dw, int n) { return (int)(dw >> (8 * n)) & 0xFF; }
DWORD Half(DWORD a, DWORD b)
{
    DWORD dw = 0;
    for (int c = 0; c < 3; c++) dw |= (DWORD)((Channel(a, c) + Channel(b, c)) >> 1) << (8 * c);
    return dw;
}
bool Near(DWORD a, DWORD b, int nTol)
{
    for (int n = 0; n < 3; n++)
        if (std::abs(Channel(a, n) - Channel(b, n)) > nTol) return false;
    return true;
}

const DWORD kBack = 0x202020;
const int kPic = 0, kPicSys = 1, kMask = 66, kHole = 67, kWork = 68;

class StageDrawDevice : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        WriteFileBytes("pic.bmp", MakeBmpRgb(24, 24, 24, Pic));
        SetSurfaceDef(m_defs[kPic], "pic.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The system-memory twin, from which the effects work by pixels in Direct3D too.
        SetSurfaceDef(m_defs[kPicSys], "pic.bmp", 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[kWork], "E", 1, 0, 0, 0, 0, 0, 0, 0, 640, 480);
        ASSERT_TRUE(DDInit(GetParam(), m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_sd, m_defs, kSlots));
        ASSERT_TRUE(DDSetTransmit(0, 177, 0));
        const int slots[] = {kPic, kPicSys, kWork};
        ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 3));
    }
    void TearDown() override { DDEnd(); }
    DWORD Opaque(DWORD dw) const { return (DDIsDirect3D() ? 0xFF000000 : 0) | dw; }
    void Fill(DWORD dw) { DDFillSurfaceColor(&sdBackBuffer, Opaque(dw)); }
    // The op as the actor's effect handler builds it: the picture's rectangle on the back buffer.
    sDrawOp Op(int nKind, int x, int y, int w, int h, int nSlot = kPic)
    {
        sDrawOp o;
        o.nKind = nKind;
        o.lpDst = &sdBackBuffer;
        o.x = x, o.y = y, o.w = o.sw = w, o.h = o.sh = h;
        o.lpSrc = &m_sd[nSlot];
        o.nFlags = 1;
        return o;
    }

    static const int kSlots = 72;
    cTempDir m_dir;
    cChangeDir m_cd{m_dir.Path()};
    cTestWindow m_wnd;
    DDSURFACEDATA m_sd[kSlots];
    DDSURFACEDEF m_defs[kSlots] = {};
    cDDBackend m_Backend;
};

TEST_P(StageDrawDevice, EveryCharacterEffectIsDrawnByItsRoutine)
{
    palDD[9] = {31, 200, 90, 0};
    const DWORD kTint = 31u << 16 | 200u << 8 | 90u;
    Fill(kBack);
    sDrawOp o = Op(DOP_BURST, 40, 40, 16, 16);
    o.anArg[0] = 3;
    m_Backend.Draw(o);
    o = Op(DOP_SPLIT, 100, 40, 16, 16);
    o.anArg[0] = 0, o.anArg[1] = 4, o.anArg[2] = 3;  // rows in strips of 4, shifted by 3
    m_Backend.Draw(o);
    o = Op(DOP_WAVE, 160, 40, 16, 16);
    o.anArg[0] = 0, o.anArg[1] = 1, o.anArg[2] = 1, o.anArg[3] = 4, o.anArg[4] = 0;
    m_Backend.Draw(o);
    o = Op(DOP_ROTATE, 220, 40, 16, 16, kPicSys);
    o.anArg[0] = 90;
    m_Backend.Draw(o);
    o = Op(DOP_TURNOVER, 280, 40, 16, 16);
    o.lpSrc2 = &m_sd[kPic];
    o.anArg[0] = 4;
    m_Backend.Draw(o);
    o = Op(DOP_CIRCLE, 340, 40, 16, 16);
    o.anArg[0] = 5, o.anArg[1] = 1;
    m_Backend.Draw(o);
    o = Op(DOP_LENS, 400, 40, 16, 16);
    o.sx = o.sy = 12;
    o.anArg[0] = 10, o.anArg[1] = 408, o.anArg[2] = 48, o.anArg[3] = 6;
    m_Backend.Draw(o);
    o = Op(DOP_COLOR_CHANGE, 460, 40, 8, 8, kPicSys);
    o.dwColor = 9;
    o.anArg[0] = 1;
    m_Backend.Draw(o);
    o = Op(DOP_TRANSLUCENT, 480, 40, 8, 8, kPicSys);
    m_Backend.Draw(o);
    o = Op(DOP_MOSAIC, 500, 40, 16, 16);
    o.anArg[0] = 8;
    m_Backend.Draw(o);
    o = Op(DOP_BLUR, 540, 40, 8, 8);
    o.anArg[0] = 1;
    m_Backend.Draw(o);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));

    // Burst: the quarters moved apart by 3.
    EXPECT_EQ(Pic(0, 0), px.At(37, 37));
    EXPECT_EQ(Pic(8, 8), px.At(51, 51));
    EXPECT_EQ(kBack, px.At(45, 45)) << "the gap between the quarters";
    // Split: even strips of rows to the right, odd ones to the left.
    EXPECT_EQ(Pic(0, 0), px.At(103, 40));
    EXPECT_EQ(Pic(0, 4), px.At(97, 44));
    EXPECT_EQ(kBack, px.At(100, 40));
    // Wave: row 3 at 90 degrees is moved right by the amplitude, row 11 at 270 left.
    EXPECT_EQ(Pic(0, 3), px.At(164, 43));
    EXPECT_EQ(Pic(0, 11), px.At(156, 51));
    // Rotation by 90 about the centre: one right of the pivot lands one below it.
    EXPECT_EQ(Pic(8, 8), px.At(228, 48));
    EXPECT_EQ(Pic(9, 8), px.At(228, 49));
    // Turn-over at counter 4: squeezed to the middle 8 columns.
    EXPECT_EQ(kBack, px.At(283, 41));
    EXPECT_NE(kBack, px.At(284, 41));
    EXPECT_NE(kBack, px.At(291, 41));
    EXPECT_EQ(kBack, px.At(292, 41));
    // Circle: the disc of radius 5 about the centre, nothing in the corners.
    EXPECT_EQ(Pic(8, 8), px.At(348, 48));
    EXPECT_EQ(Pic(8, 4), px.At(348, 44));
    EXPECT_EQ(kBack, px.At(340, 40));
    EXPECT_EQ(kBack, px.At(348, 42)) << "above the disc";
    // Lens: the centre shows the source centre, the rim is magnified.
    const int R = 11;  // trunc(sqrt(6 x 6 + 10 x 10))
    EXPECT_EQ(Pic(12, 12), px.At(408, 48));
    ASSERT_EQ(7, DDLensOffset(6, 0, 10, R));
    EXPECT_EQ(Pic(12 + 7, 12), px.At(414, 48)) << "the rim reads further out than a plain copy";
    // Colour change and translucency: half way to the tint and to the background.
    EXPECT_EQ(Half(Pic(3, 2), kTint), px.At(463, 42));
    EXPECT_EQ(Half(Pic(3, 2), kBack), px.At(483, 42));
    // Mosaic: cells of 8 of one colour.
    EXPECT_EQ(px.At(500, 40), px.At(507, 47));
    EXPECT_EQ(px.At(508, 48), px.At(515, 55));
    EXPECT_NE(px.At(500, 40), px.At(508, 48));
    // Blur: the corner keeps its colour, the next pixel is the mean of its 2 x 2 block.
    EXPECT_EQ(Pic(0, 0), px.At(540, 40));
    DWORD dwMean = 0;
    for (int c = 0; c < 3; c++) {
        int s = Channel(Pic(0, 0), c) + Channel(Pic(1, 0), c) + Channel(Pic(0, 1), c) + Channel(Pic(1, 1), c);
        dwMean |= (DWORD)(s / 4) << (8 * c);
    }
    EXPECT_EQ(dwMean, px.At(541, 41));
}

TEST_P(StageDrawDevice, TheScreenColourTintsTheScreenInDirect3D)
{
    Fill(0xFFFFFF);
    // Full strength at once: the screen is the colour.
    cScreenColor full;
    const int anFull[8] = {255, 0, 0, 100, 0, 0, 0, 0};
    full.Set(anFull);
    DrawScreenTint(full, false);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    if (!DDIsDirect3D()) {
        EXPECT_EQ(0xFFFFFFu, px.At(320, 240)) << "no tint off the palette screen";
        EXPECT_EQ(0, full.m_bActive) << "and the colour is switched off";
        return;
    }
    EXPECT_TRUE(Near(0xFF0000, px.At(320, 240), 2)) << std::hex << px.At(320, 240);
    // Half strength while a screen effect redirects the picture: laid over through the work picture.
    DDSetBackRedirect(TRUE);
    Fill(0xFFFFFF);
    cScreenColor half;
    const int anHalf[8] = {255, 0, 0, 50, 0, 0, 0, 0};
    half.Set(anHalf);
    DrawScreenTint(half, false);
    DDSetBackRedirect(FALSE);
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_TRUE(Near(0xFF8080, px.At(10, 470), 3)) << std::hex << px.At(10, 470);
}

TEST_P(StageDrawDevice, TheSightMaskHasARoundHole)
{
    palDD[16] = {10, 20, 30, 0};
    palDD[0] = {0, 177, 0, 0};  // the palette's first entry is the transparent colour
    ASSERT_TRUE(BuildSightMask(kMask, kHole, 48, 1));
    cPixels mask, hole;
    ASSERT_TRUE(mask.Read(&m_sd[kMask]));
    ASSERT_TRUE(hole.Read(&m_sd[kHole]));
    ASSERT_EQ(1376, mask.m_nW);
    const DWORD dwDark = mask.At(0, 0), dwClear = hole.At(48, 48);
    EXPECT_NE(dwDark, dwClear);
    EXPECT_EQ(dwClear, mask.At(688, 528)) << "the centre is cut out";
    EXPECT_EQ(dwClear, mask.At(688 - 40, 528)) << "inside the radius";
    EXPECT_EQ(dwClear, mask.At(688, 528 - 47));
    EXPECT_EQ(dwDark, mask.At(688 - 40, 528 - 40)) << "the disc is round, not square";
    EXPECT_EQ(dwDark, mask.At(688, 528 - 50));
}

TEST_P(StageDrawDevice, CompatibleCharacterDrawingTurnsTheBatchOff)
{
    cPlayFixture fx(20, 15);
    fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
    fx.PlaceChara(8, 13, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    for (int nType : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "drawing type " << nType);
        g_System.m_nCharaDrawType = nType;
        cDrawRecorder rec;
        draw.DrawStage(true, false, false, false);
        // The character batch of each drawing layer registers the block sheets first; the item
        // batch registers none.
        bool bBatched = !rec.From(DOP_BATCH_ADD, &m_sd[2]).empty();
        EXPECT_EQ(DDIsDirect3D() && nType == 0, bBatched);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StageDrawDevice, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Direct3D" : "DirectDraw"; });

}  // namespace
