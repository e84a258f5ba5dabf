// Fades, the restores and the per-pixel effects on a real window in Direct3D 9 and windowed
// DirectDraw 7, read back from the back buffer.
#include "game/graphics/DDLib.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/game/pictures/TestBmp.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace {

DWORD Pic(int x, int y) { return (DWORD)(x * 8) << 16 | (DWORD)(y * 8) << 8 | (DWORD)(100 + x + y); }
const DWORD kKey = 0x00B100;
bool KeyAt(int x, int y) { return (x == 2 && y == 2) || (x == 5 && y == 3); }
DWORD KeyPic(int x, int y) { return KeyAt(x, y) ? kKey : Pic(x, y); }
int Channel(DWORD dw, int n) { return (int)(dw >> (8 * n)) & 0xFF; }
bool Near(DWORD a, DWORD b, int nTol)
{
    for (int n = 0; n < 3; n++)
        if (std::abs(Channel(a, n) - Channel(b, n)) > nTol) return false;
    return true;
}

class EffectDevice : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        WriteFileBytes("pic.bmp", MakeBmpRgb(24, 24, 24, Pic));
        WriteFileBytes("key.bmp", MakeBmpRgb(24, 8, 8, [](int x, int y) { return KeyPic(x, y); }));
        SetSurfaceDef(m_defs[0], "pic.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[1], "E", 0, 0, 0, 0, 0, 0, 0, 0, 32, 32);
        SetSurfaceDef(m_defs[2], "key.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The same picture in system memory: the Direct3D effects then work by pixels.
        SetSurfaceDef(m_defs[3], "pic.bmp", 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0, 0, 0);
        ASSERT_TRUE(DDInit(GetParam(), m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_sd, m_defs, 4));
        ASSERT_TRUE(DDSetTransmit(0, 177, 0));
        const int slots[] = {0, 1, 2, 3};
        ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 4));
    }
    void TearDown() override { DDEnd(); }
    DWORD Opaque(DWORD dw) const { return (DDIsDirect3D() ? 0xFF000000 : 0) | dw; }
    void Fill(DWORD dw) { DDFillSurfaceColor(&sdBackBuffer, Opaque(dw)); }
    DWORD ReadAt(int x, int y)
    {
        cPixels px;
        EXPECT_TRUE(px.Read(&sdBackBuffer));
        return px.m_nW ? px.At(x, y) : 0xDEADBEEF;
    }
    void ExpectPicture(int x0, int y0)
    {
        cPixels px;
        ASSERT_TRUE(px.Read(&sdBackBuffer));
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) ASSERT_EQ(Pic(x, y), px.At(x0 + x, y0 + y)) << x << "," << y;
    }

    cTempDir m_dir;
    cChangeDir m_cd{m_dir.Path()};
    cTestWindow m_wnd;
    DDSURFACEDATA m_sd[4];
    DDSURFACEDEF m_defs[4] = {};
};

TEST_P(EffectDevice, FadeOutAndInStepByStep)
{
    DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
    DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
    const double kPi = 3.14159265358979323846;
    for (int nIn = 0; nIn < 2; nIn++) {
        Fill(0xFFFFFF);
        for (int i = 0; i < 10; i++) {
            SCOPED_TRACE(testing::Message() << (nIn ? "in " : "out ") << i);
            double dAngle = nIn ? 10 * i : 90 - 10 * i;
            if (DDIsDirect3D()) Fill(0xFFFFFF);  // the overlay lies over the frame as drawn
            BYTE bEnd = nIn ? DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE)
                            : DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE);
            EXPECT_EQ(i == 9, bEnd != 0);
            DWORD dw = ReadAt(320, 240);
            if (DDIsDirect3D()) {
                int v = 255 - DDFadeOverlayAlpha(dAngle);
                EXPECT_TRUE(Near(dw, (DWORD)(v << 16 | v << 8 | v), 1)) << std::hex << dw;
            } else {
                // The picture saved when the fade began, mixed toward black.
                int f = (int)(std::sin(dAngle * kPi / 180) * 256), v = (f * 255) >> 8;
                EXPECT_EQ((DWORD)(v << 16 | v << 8 | v), dw);
            }
        }
    }
}

TEST_P(EffectDevice, RestoreOnALiveDeviceLeavesEverySlotDrawable)
{
    DDFillSurfaceColor(&m_sd[1], Opaque(0x0000FF));
    size_t nTargets = lstDTTarget.size();
    if (DDIsDirect3D()) {
        EXPECT_TRUE(DDRestoreSurface());
        EXPECT_TRUE(m_sd[1].bRestored) << "an empty picture comes back for its owner to draw";
        EXPECT_FALSE(m_sd[0].bRestored);
        EXPECT_EQ(nTargets, lstDTTarget.size());
        EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
    } else {
        EXPECT_TRUE(DDRestore());
        EXPECT_TRUE(DDRestoreSurface()) << "not for DirectDraw: nothing to do";
    }
    Fill(0x202020);
    DDFillSurfaceColor(&m_sd[1], Opaque(0x00FF00 + 0x40));
    DDBlt(&sdBackBuffer, 10, 10, 16, 16, &m_sd[0], 0, 0, 1);
    DDBlt(&sdBackBuffer, 40, 10, 32, 32, &m_sd[1], 0, 0, 0);
    ExpectPicture(10, 10);
    EXPECT_EQ(0x00FF40u, ReadAt(71, 41));
    if (DDIsDirect3D()) {
        EXPECT_EQ(0u, PalNumToRGB(256)) << "out of range";
        EXPECT_EQ(lpDTCon->dwTransColor, PalNumToRGB(0));
    }
}

// The box filter's expectation: the 2 by 2 block up and left of each pixel inside the rectangle,
// transparent pixels left out when asked.
DWORD BlurOf(DWORD (*pic)(int, int), bool (*skip)(int, int), int i, int j)
{
    int s[3] = {}, n = 0;
    for (int l = -1; l < 1; l++)
        for (int k = -1; k < 1; k++) {
            if (i + k < 0 || j + l < 0 || (skip && skip(i + k, j + l))) continue;
            for (int c = 0; c < 3; c++) s[c] += Channel(pic(i + k, j + l), c);
            n++;
        }
    return (DWORD)(s[2] / n) << 16 | (DWORD)(s[1] / n) << 8 | (DWORD)(s[0] / n);
}

TEST_P(EffectDevice, BlurAveragesTheBlockUpAndLeft)
{
    Fill(0x202020);
    EXPECT_TRUE(DDBltBlur(&sdBackBuffer, 100, 100, 24, 24, 1, 1, &m_sd[0], 0, 0, 0, nullptr));
    EXPECT_TRUE(DDBltBlur(&sdBackBuffer, 200, 100, 8, 8, 1, 1, &m_sd[2], 0, 0, 1, nullptr));
    EXPECT_TRUE(DDBltBlur(&sdBackBuffer, 300, 100, 8, 8, 0, 1, &m_sd[0], 0, 0, 0, nullptr));
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(Pic(0, 0), px.At(100, 100)) << "the corner pixel keeps its colour";
    for (int j = 0; j < 24; j++)
        for (int i = 0; i < 24; i++) ASSERT_EQ(BlurOf(Pic, nullptr, i, j), px.At(100 + i, 100 + j)) << i << "," << j;
    for (int j = 0; j < 8; j++) {
        for (int i = 0; i < 8; i++) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            DWORD dwExpected = KeyAt(i, j) ? 0x202020 : BlurOf(KeyPic, KeyAt, i, j);
            EXPECT_EQ(dwExpected, px.At(200 + i, 100 + j));
        }
    }
    EXPECT_EQ(0x202020u, px.At(300, 100)) << "radius 0 draws nothing";
}

TEST_P(EffectDevice, MosaicCellsOfEightEightAndFour)
{
    Fill(0x202020);
    EXPECT_TRUE(DDBltMosaic(&sdBackBuffer, 100, 100, 20, 20, 8, &m_sd[0], 0, 0, 0, nullptr));
    EXPECT_TRUE(DDBltMosaic(&sdBackBuffer, 200, 100, 20, 20, 0, &m_sd[0], 0, 0, 0, nullptr));
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    const int cells[] = {0, 8, 16};
    for (int cj : cells) {
        for (int ci : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << ci << "," << cj);
            DWORD dwCell;
            if (DDIsDirect3D()) {
                dwCell = Pic(ci, cj);
            } else {
                int s[3] = {}, n = 0;
                for (int b = cj; b < std::min(cj + 8, 20); b++)
                    for (int a = ci; a < std::min(ci + 8, 20); a++, n++)
                        for (int c = 0; c < 3; c++) s[c] += Channel(Pic(a, b), c);
                dwCell = (DWORD)(s[2] / n) << 16 | (DWORD)(s[1] / n) << 8 | (DWORD)(s[0] / n);
            }
            int nSize = ci == 16 ? 4 : 8;
            EXPECT_EQ(dwCell, px.At(100 + ci, 100 + cj));
            EXPECT_EQ(dwCell, px.At(100 + ci + nSize - 1, 100 + cj + (cj == 16 ? 3 : 7)));
        }
    }
    EXPECT_EQ(0x202020u, px.At(120, 100)) << "cut at the rectangle";
    EXPECT_EQ(0x202020u, px.At(200, 100)) << "cell size 0 draws nothing";
}

DWORD Half(DWORD a, DWORD b)
{
    DWORD dw = 0;
    for (int c = 0; c < 3; c++) dw |= (DWORD)((Channel(a, c) + Channel(b, c)) >> 1) << (8 * c);
    return dw;
}

TEST_P(EffectDevice, ColourChangeTowardAPaletteColour)
{
    palDD[9] = {31, 200, 90, 0};
    const DWORD kTint = 31u << 16 | 200u << 8 | 90u;
    Fill(0x202020);
    // By pixels (DirectDraw, and Direct3D with a system-memory picture): strength 1 halves,
    // strength 2 mixes again (DirectDraw) or weighs 64/255 (Direct3D).
    EXPECT_TRUE(DDBltColorChange(&sdBackBuffer, 10, 10, 8, 8, &m_sd[3], 0, 0, 1, palDD, byDDBlendTable, 9, 1, nullptr));
    EXPECT_TRUE(DDBltColorChange(&sdBackBuffer, 30, 10, 8, 8, &m_sd[3], 0, 0, 1, palDD, byDDBlendTable, 9, 2, nullptr));
    EXPECT_TRUE(DDBltColorChange(&sdBackBuffer, 50, 10, 8, 8, &m_sd[3], 0, 0, 1, palDD, byDDBlendTable, 9, 0, nullptr));
    // The texture quad in Direct3D.
    EXPECT_TRUE(DDBltColorChange(&sdBackBuffer, 70, 10, 8, 8, &m_sd[0], 0, 0, 1, palDD, byDDBlendTable, 9, 1, nullptr));
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Half(Pic(x, y), kTint), px.At(10 + x, 10 + y));
            DWORD dw2 = 0;
            for (int c = 0; c < 3; c++) {
                int v = DDIsDirect3D() ? DDColorChangeChannel(Channel(Pic(x, y), c), Channel(kTint, c), 2)
                                       : ((Channel(Pic(x, y), c) + Channel(kTint, c)) / 2 + Channel(kTint, c)) / 2;
                dw2 |= (DWORD)v << (8 * c);
            }
            EXPECT_EQ(dw2, px.At(30 + x, 10 + y));
            EXPECT_EQ(0x202020u, px.At(50 + x, 10 + y)) << "strength 0 draws nothing";
            EXPECT_TRUE(Near(Half(Pic(x, y), kTint), px.At(70 + x, 10 + y), 2)) << std::hex << px.At(70 + x, 10 + y);
        }
    }
}

TEST_P(EffectDevice, TranslucentHalvesAndChangeColourOverlays)
{
    Fill(0x4080C0);
    EXPECT_TRUE(DDBltTranslucentEffect(&sdBackBuffer, 10, 10, 8, 8, &m_sd[3], 0, 0, 1, byDDBlendTable));
    EXPECT_TRUE(DDBltTranslucent(&sdBackBuffer, 30, 10, 8, 8, &m_sd[0], 0, 0, 1, byDDBlendTable, 128));
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Half(Pic(x, y), 0x4080C0), px.At(10 + x, 10 + y));
            EXPECT_TRUE(Near(Half(Pic(x, y), 0x4080C0), px.At(30 + x, 10 + y), 2)) << std::hex << px.At(30 + x, 10 + y);
        }
    }
    Fill(0xFFFFFF);
    EXPECT_EQ(1, DDChangeColor(&sdBackBuffer, 0, 0, 640, 480, 128, 255, 0, 0));
    DWORD dw = ReadAt(320, 240);
    if (DDIsDirect3D()) EXPECT_TRUE(Near(0xFF8080, dw, 2)) << std::hex << dw;
    else EXPECT_EQ(0xFFFFFFu, dw) << "not in DirectDraw";
}

TEST_P(EffectDevice, LensMagnifiesAndRotationTurnsAboutThePivot)
{
    Fill(0x202020);
    EXPECT_TRUE(DDBltLens(&sdBackBuffer, 100, 100, 10, 10, &m_sd[0], 12, 12, 0, 0, nullptr));
    EXPECT_FALSE(DDBltLens(&sdBackBuffer, 200, 100, 0, 10, &m_sd[0], 12, 12, 0, 0, nullptr)) << "radius 0";
    EXPECT_FALSE(DDBltLens(&sdBackBuffer, 200, 100, 5, -1, &m_sd[0], 12, 12, 0, 0, nullptr));
    // By pixels: one right of the pivot lands one below it.
    EXPECT_TRUE(DDBltRotate(&sdBackBuffer, 300, 100, 8, 8, 4, 4, 90, &m_sd[3], 0, 0, 1));
    EXPECT_TRUE(DDBltRotate(&sdBackBuffer, 400, 100, 8, 8, 4, 4, 0, &m_sd[0], 0, 0, 1));
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(Pic(12, 12), px.At(100, 100)) << "the centre shows the source centre";
    EXPECT_EQ(Pic(22, 12), px.At(110, 100));
    EXPECT_EQ(Pic(12, 22), px.At(100, 110));
    EXPECT_EQ(0x202020u, px.At(108, 108)) << "outside the circle";
    EXPECT_EQ(0x202020u, px.At(200, 100));
    EXPECT_EQ(Pic(4, 4), px.At(300, 100));
    EXPECT_EQ(Pic(5, 4), px.At(300, 101));
    EXPECT_EQ(Pic(4, 5), px.At(299, 100));
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) EXPECT_EQ(Pic(x, y), px.At(396 + x, 96 + y)) << "angle 0: " << x << "," << y;
}

TEST_P(EffectDevice, FramesCirclesPixelsAndNumbersInAPaletteColour)
{
    palDD[9] = {250, 10, 20, 0};
    const DWORD kNine = 0xFA0A14;
    Fill(0x202020);
    DDDrawCircle(&sdBackBuffer, 50, 50, 1, 9);
    DDPutPixel(&sdBackBuffer, 60, 60, 9);
    DDPutPixel(&sdBackBuffer, 640, 60, 9);  // outside: nothing
    DDDrawFrameRect(&sdBackBuffer, 100, 100, 10, 8, 2, 9);
    DDDrawNumber(&sdBackBuffer, 200, 100, 4, 4, &m_sd[0], 0, 0, 0, 21, 3, FALSE);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(kNine, px.At(51, 50));
    EXPECT_EQ(kNine, px.At(49, 50));
    EXPECT_EQ(kNine, px.At(50, 51));
    EXPECT_EQ(kNine, px.At(50, 49));
    EXPECT_EQ(0x202020u, px.At(50, 50)) << "an outline";
    EXPECT_EQ(0x202020u, px.At(51, 51));
    EXPECT_EQ(kNine, px.At(60, 60));
    EXPECT_EQ(kNine, px.At(100, 100));
    EXPECT_EQ(kNine, px.At(109, 107));
    EXPECT_EQ(kNine, px.At(101, 104));
    EXPECT_EQ(0x202020u, px.At(102, 102)) << "inside the frame";
    // 21 in three digits: one digit's room, then the digits 2 and 1 of a 4-pixel strip.
    EXPECT_EQ(0x202020u, px.At(200, 100));
    EXPECT_EQ(Pic(8, 0), px.At(204, 100));
    EXPECT_EQ(Pic(4 + 3, 3), px.At(211, 103));
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, EffectDevice, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Direct3D" : "DirectDraw"; });

}  // namespace
