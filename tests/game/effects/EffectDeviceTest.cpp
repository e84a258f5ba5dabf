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

// Gives every pixel of the test picture its own colour (red x*8, green y*8, blue 100+x+y), so
// Pic(2,3) is 0x101869 and a pixel drawn in the wrong place shows as a mismatch.
DWORD Pic(int x, int y) { return (DWORD)(x * 8) << 16 | (DWORD)(y * 8) << 8 | (DWORD)(100 + x + y); }
// Its green byte 0xB1 is 177, the same green that SetUp passes to DDSetTransmit, so the two pixels
// KeyAt marks can be left out as transparent.
const DWORD kKey = 0x00B100;
bool KeyAt(int x, int y) { return (x == 2 && y == 2) || (x == 5 && y == 3); }
DWORD KeyPic(int x, int y) { return KeyAt(x, y) ? kKey : Pic(x, y); }
// Channel 0 is blue, 1 green and 2 red; the top byte is never read, so Near ignores alpha.
int Channel(DWORD dw, int n) { return (int)(dw >> (8 * n)) & 0xFF; }
// True when each of the three colour channels differs by at most nTol, which lets the Direct3D
// overlay's rounding pass.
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
        // Three slots: the 24x24 picture, an empty 32x32 surface with no file behind it, and the
        // 8x8 keyed picture; the defs and the transmit colour are set before DDLoadSurfaceSet
        // loads them.
        SetSurfaceDef(m_defs[0], "pic.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[1], "E", 0, 0, 0, 0, 0, 0, 0, 0, 32, 32);
        SetSurfaceDef(m_defs[2], "key.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        ASSERT_TRUE(DDInit(GetParam(), m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_sd, m_defs, 3));
        ASSERT_TRUE(DDSetTransmit(0, 177, 0));
        const int slots[] = {0, 1, 2};
        ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 3));
    }
    void TearDown() override { DDEnd(); }
    // Direct3D surfaces carry alpha, so fills there set the top byte to FF; DirectDraw gets the
    // colour as given.
    DWORD Opaque(DWORD dw) const { return (DDIsDirect3D() ? 0xFF000000 : 0) | dw; }
    void Fill(DWORD dw) { DDFillSurfaceColor(&sdBackBuffer, Opaque(dw)); }
    DWORD ReadAt(int x, int y)
    {
        cPixels px;
        EXPECT_TRUE(px.Read(&sdBackBuffer));
        // When nothing could be read, a fixed marker is returned that no expected colour equals.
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
    DDSURFACEDATA m_sd[3];
    DDSURFACEDEF m_defs[3] = {};
};

TEST_P(EffectDevice, FadeOutAndInStepByStep)
{
    // Finishing both fades first makes the stepped run below start at its first step, whatever ran
    // before.
    DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
    DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
    const double kPi = 3.14159265358979323846;
    for (int nIn = 0; nIn < 2; nIn++) {
        // Filled once per direction: DirectDraw mixes the picture saved when its fade began, so
        // later fills would not change the result.
        Fill(0xFFFFFF);
        for (int i = 0; i < 10; i++) {
            SCOPED_TRACE(testing::Message() << (nIn ? "in " : "out ") << i);
            // Fade-out runs the angle 90, 80 … 0 and fade-in 0 … 90, one step per call.
            double dAngle = nIn ? 10 * i : 90 - 10 * i;
            if (DDIsDirect3D()) Fill(0xFFFFFF);  // the overlay lies over the frame as drawn
            BYTE bEnd = nIn ? DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE)
                            : DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE);
            // Only the tenth call reports the fade as ended.
            EXPECT_EQ(i == 9, bEnd != 0);
            DWORD dw = ReadAt(320, 240);
            if (DDIsDirect3D()) {
                // The overlay darkens white by its alpha: at angle 0 the alpha is 255 and the
                // pixel reads black, at 90 it is 0 and the pixel stays white.
                int v = 255 - DDFadeOverlayAlpha(dAngle);
                EXPECT_TRUE(Near(dw, (DWORD)(v << 16 | v << 8 | v), 1)) << std::hex << dw;
            } else {
                // The picture saved when the fade began, mixed toward black.
                int f = (int)(std::sin(dAngle * kPi / 180) * 256), v = (f * 255) >> 8;
                // At 90 degrees f is 256 and v is (256*255)>>8 = 255, white; at 0 degrees both are
                // 0, black; the match must be exact.
                EXPECT_EQ((DWORD)(v << 16 | v << 8 | v), dw);
            }
        }
    }
}

TEST_P(EffectDevice, RestoreOnALiveDeviceLeavesEverySlotDrawable)
{
    DDFillSurfaceColor(&m_sd[1], Opaque(0x0000FF));
    // The render target count is kept so the test can show that a restore on a live device adds
    // none.
    size_t nTargets = lstDTTarget.size();
    if (DDIsDirect3D()) {
        EXPECT_TRUE(DDRestoreSurface());
        EXPECT_TRUE(m_sd[1].bRestored) << "an empty picture comes back for its owner to draw";
        EXPECT_FALSE(m_sd[0].bRestored);
        EXPECT_EQ(nTargets, lstDTTarget.size());
        // DDFlip returning 1 shows that the device still presents after the restore.
        EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
    } else {
        EXPECT_TRUE(DDRestore());
        EXPECT_TRUE(DDRestoreSurface()) << "not for DirectDraw: nothing to do";
    }
    Fill(0x202020);
    DDFillSurfaceColor(&m_sd[1], Opaque(0x00FF00 + 0x40));
    // The loaded picture goes to (10,10) and is checked pixel by pixel; the refilled empty slot
    // goes to (40,10).
    DDBlt(&sdBackBuffer, 10, 10, 16, 16, &m_sd[0], 0, 0, 1);
    DDBlt(&sdBackBuffer, 40, 10, 32, 32, &m_sd[1], 0, 0, 0);
    ExpectPicture(10, 10);
    // 40+31 and 10+31 is the last pixel of the 32x32 fill, so the whole surface was drawable after
    // the restore.
    EXPECT_EQ(0x00FF40u, ReadAt(71, 41));
    if (DDIsDirect3D()) {
        EXPECT_EQ(0u, PalNumToRGB(256)) << "out of range";
        // Palette number 0 maps to the transparent colour held by the Direct3D context.
        EXPECT_EQ(lpDTCon->dwTransColor, PalNumToRGB(0));
    }
}

// The box filter's expectation: the 2 by 2 block up and left of each pixel inside the rectangle,
// transparent pixels left out when asked.
DWORD BlurOf(DWORD (*pic)(int, int), bool (*skip)(int, int), int i, int j)
{
    // At (0,0) only the pixel itself lies inside, so n is 1 and the colour is kept; at (1,1) all
    // four pixels of the block are averaged, with truncation.
    int s[3] = {}, n = 0;
    for (int l = -1; l < 1; l++)
        for (int k = -1; k < 1; k++) {
            if (i + k < 0 || j + l < 0 || (skip && skip(i + k, j + l))) continue;
            for (int c = 0; c < 3; c++) s[c] += Channel(pic(i + k, j + l), c);
            n++;
        }
    // s is indexed by Channel, so s[2] is red and goes back to bits 16 to 23.
    return (DWORD)(s[2] / n) << 16 | (DWORD)(s[1] / n) << 8 | (DWORD)(s[0] / n);
}

TEST_P(EffectDevice, BlurAveragesTheBlockUpAndLeft)
{
    Fill(0x202020);
    // The first call blurs the whole picture and the second blurs the keyed picture with its
    // transparent pixels left out; the third passes 0 where the others pass 1.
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
            // The two keyed pixels keep the background, and their neighbours average only the
            // pixels that are not keyed.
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
    // A cell size of 8 over 20 pixels gives cells starting at 0, 8 and 16, and the last cell is
    // only 4 wide and 4 tall.
    const int cells[] = {0, 8, 16};
    for (int cj : cells) {
        for (int ci : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << ci << "," << cj);
            DWORD dwCell;
            // Direct3D fills each cell with its top-left pixel; DirectDraw fills it with the
            // truncated average of the cell's pixels inside the rectangle.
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
            // The cell's far corner must match its first pixel, for example (119,119) for the cell
            // at 16,16.
            EXPECT_EQ(dwCell, px.At(100 + ci + nSize - 1, 100 + cj + (cj == 16 ? 3 : 7)));
        }
    }
    // (120,100) lies just past the 20-pixel-wide rectangle.
    EXPECT_EQ(0x202020u, px.At(120, 100)) << "cut at the rectangle";
    EXPECT_EQ(0x202020u, px.At(200, 100)) << "cell size 0 draws nothing";
}

// Runs every test once on each back end, with the instances named Direct3D and DirectDraw.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, EffectDevice, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Direct3D" : "DirectDraw"; });

}  // namespace
