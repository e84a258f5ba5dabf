// Drawing into GDI bitmaps: fills, pens, lines and grids, stretched copies through a mask,
// text, and handing a bitmap over.
#include "BmpWriter.h"
#include "common/wnd/BmpSettings.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// Counts pixels of the given colour over the half-open rectangle [x0, x1) x [y0, y1), read through
// the device context.
int CountColor(const cGdiBmp& bmp, int x0, int y0, int x1, int y1, unsigned color)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) n += ShownAt(bmp, x, y) == color;
    return n;
}
} // namespace

TEST(GdiBmpDraw, CreateStartsWhiteAndFillsWithAPaletteEntry)
{
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Create(5, 3, 24, 0));
    // All 5 * 3 = 15 pixels start white.
    EXPECT_EQ(15, CountColor(bmp, 0, 0, 5, 3, 0xFFFFFF));
    // RGBQUAD stores blue, green, red, so {0x30, 0x20, 0x10} shows as 0x102030.
    g_BmpSettings.aPalette[53] = RGBQUAD{0x30, 0x20, 0x10, 0};
    bmp.FillRGB(g_BmpSettings.aPalette[53]);
    EXPECT_EQ(15, CountColor(bmp, 0, 0, 5, 3, 0x102030));
    EXPECT_EQ(0x102030u, PixelAt(bmp, 4, 2));

    // Depths without a colour table of their own are refused.
    EXPECT_FALSE(bmp.Create(5, 3, 4, 0));
    // After a failed Create, the earlier bitmap is gone and no DC remains.
    EXPECT_EQ(nullptr, bmp.GetDC());
    EXPECT_FALSE(bmp.Create(0, 3, 32, 0));
}

TEST(GdiBmpDraw, GridFrameAndLines)
{
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Create(70, 70, 32, 0));
    bmp.Fill(RGB(0, 0, 0));
    bmp.DrawGrid(0, 0, 64, 64, 32, 32, RGB(255, 255, 255));
    // (64 / 32) + 1 lines each way from 0, then one on the last pixel row and column.
    for (int x : {0, 32, 63, 64}) EXPECT_EQ(64, CountColor(bmp, x, 0, x + 1, 64, 0xFFFFFF)) << "column " << x;
    for (int y : {0, 32, 63, 64}) EXPECT_EQ(64, CountColor(bmp, 0, y, 64, y + 1, 0xFFFFFF)) << "row " << y;
    // The inside of the first cell stays untouched.
    EXPECT_EQ(0, CountColor(bmp, 1, 1, 32, 32, 0xFFFFFF));
    // Nothing is drawn past column 64 or row 64.
    EXPECT_EQ(0, CountColor(bmp, 65, 0, 70, 70, 0xFFFFFF));
    EXPECT_EQ(0, CountColor(bmp, 0, 65, 70, 70, 0xFFFFFF));
    // No cells: nothing drawn.
    bmp.DrawGrid(0, 0, 64, 64, 0, 32, RGB(255, 0, 0));
    EXPECT_EQ(0, CountColor(bmp, 0, 0, 70, 70, 0xFF0000));

    ASSERT_TRUE(bmp.SetPen(PS_SOLID, 1, RGB(255, 0, 0)));
    bmp.Frame(2, 2, 10, 5);
    // A 10 x 5 frame at (2, 2) covers 10 pixels on each of the top and bottom rows and 3 on each
    // side, and its far corner is (11, 6).
    EXPECT_EQ(2 * 10 + 2 * 3, CountColor(bmp, 0, 0, 70, 70, 0xFF0000));
    EXPECT_EQ(0xFF0000u, ShownAt(bmp, 11, 6));
    EXPECT_NE(0xFF0000u, ShownAt(bmp, 12, 6));
    bmp.Line(40, 40, 45, 40);
    // The end point (45, 40) is excluded, giving 5 pixels.
    EXPECT_EQ(5, CountColor(bmp, 40, 40, 46, 41, 0xFF0000));
    bmp.ReleasePen();
    // A second release, with no pen left, is expected to do no harm.
    bmp.ReleasePen();
}

TEST(GdiBmpDraw, StretchThroughTheMask)
{
    g_BmpSettings.rgbTrans = RGBTRIPLE{0xFF, 0x00, 0xFF};
    cTempDir dir;
    cBoxCapture boxes;
    // Left half magenta, right half blue.
    sBmpDesc desc{4, 2, 24, [](int x, int) { return x < 2 ? 0xFF00FFu : 0x0000FFu; }};
    ASSERT_TRUE(WriteFileBytes(dir / "s.bmp", BmpBytes(desc)));
    cGdiBmp src;
    // The third argument asks for a mask; the trailing 1 is the reduction factor.
    ASSERT_TRUE(src.Load((dir / "s.bmp").c_str(), 0, 1, 0, 0, 1, 0, 0));
    cGdiBmp dst;
    ASSERT_TRUE(dst.Create(8, 4, 32, 0));
    dst.Fill(RGB(0, 200, 0));
    // Doubling 4 x 2 to 8 x 4 makes each half 4 x 4, or 16 pixels. The magenta half is masked, so
    // the green fill stays.
    dst.StretchBlt(0, 0, 8, 4, src, 0, 0, 4, 2);
    EXPECT_EQ(16, CountColor(dst, 0, 0, 4, 4, 0x00C800));
    EXPECT_EQ(16, CountColor(dst, 4, 0, 8, 4, 0x0000FF));
    // The trailing 1 copies without the mask, so the blackened magenta pixels overwrite the
    // background.
    dst.StretchBlt(0, 0, 8, 4, src, 0, 0, 4, 2, 1);
    EXPECT_EQ(16, CountColor(dst, 0, 0, 4, 4, 0x000000));
}

TEST(GdiBmpDraw, TextLinesAre20PixelsApart)
{
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Create(64, 64, 32, 0));
    bmp.Fill(RGB(0, 0, 0));
    bmp.CreateFont("ＭＳ ゴシック", 0, 16);
    ASSERT_NE(nullptr, bmp.GetFont());
    bmp.DrawTextF(0, 0, "%s\n%d", "W", 8);
    // The first line falls within rows 0 to 17, the second starts at row 20, and nothing reaches
    // row 40.
    EXPECT_GT(CountColor(bmp, 0, 0, 64, 18, 0xFFFFFF), 0);
    EXPECT_GT(CountColor(bmp, 0, 20, 64, 38, 0xFFFFFF), 0);
    EXPECT_EQ(0, CountColor(bmp, 0, 40, 64, 64, 0xFFFFFF));
    // The first line only: nothing on the second.
    bmp.Fill(RGB(0, 0, 0));
    bmp.DrawText(0, 0, "W", RGB(255, 255, 255), TRANSPARENT);
    EXPECT_EQ(0, CountColor(bmp, 0, 20, 64, 64, 0xFFFFFF));
}

TEST(GdiBmpDraw, BitmapsMoveWithTheirHandles)
{
    // The mask flag in Create(..., 1) gives the bitmap a mask, which must survive the move.
    std::vector<cGdiBmp> v(1);
    ASSERT_TRUE(v[0].Create(3, 3, 32, 1));
    v[0].Fill(RGB(1, 2, 3));
    HDC hDC = v[0].GetDC();
    v.resize(40);  // reallocation moves the first bitmap
    // The moved bitmap keeps the same DC handle, so handles travel with moves rather than being
    // recreated.
    EXPECT_EQ(hDC, v[0].GetDC());
    EXPECT_TRUE(v[0].HasMask());
    EXPECT_EQ(0x010203u, ShownAt(v[0], 2, 2));

    cGdiBmp other(std::move(v[0]));
    // The moved-from bitmap no longer owns the DC.
    EXPECT_EQ(nullptr, v[0].GetDC());
    EXPECT_EQ(3, other.GetWidth());
    // Release clears the DC, the bits and the mask.
    other.Release();
    EXPECT_EQ(nullptr, other.GetDC());
    EXPECT_EQ(nullptr, other.GetBits());
    EXPECT_FALSE(other.HasMask());
}

TEST(GdiBmpDraw, AttachedContextIsNotDeleted)
{
    cGdiBmp back;
    ASSERT_TRUE(back.Create(4, 4, 32, 0));
    back.Fill(RGB(9, 9, 9));
    HDC hMem = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    // The negative height makes a top-down 4 x 4 section for the outside memory DC.
    bi.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pv = nullptr;
    HBITMAP hBmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pv, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBmp);
    {
        cGdiBmp screen;
        screen.AttachDC(hMem);
        screen.Blt(0, 0, 4, 4, back, 0, 0);
        // A pen is left selected on purpose, to check that the destructor leaves the context
        // usable.
        ASSERT_TRUE(screen.SetPen(PS_DOT, 1, RGB(255, 0, 0)));
    }
    // The context still works after the bitmap that drew through it is gone.
    EXPECT_EQ(RGB(9, 9, 9), GetPixel(hMem, 3, 3));
    // The test's own bitmap is still selected, so the attached DC was neither deleted nor stripped
    // of its bitmap.
    EXPECT_EQ(hBmp, GetCurrentObject(hMem, OBJ_BITMAP));
    // The test created these objects, so it restores and deletes them itself.
    SelectObject(hMem, hOld);
    DeleteObject(hBmp);
    DeleteDC(hMem);
}
