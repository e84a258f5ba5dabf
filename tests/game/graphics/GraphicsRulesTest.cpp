// The arithmetic of the drawing library: clipping, mirrored cells, texture sizes, result
// codes, pixel formats and the report's small readings.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DDSheetText.h"
#include "game/graphics/SysInfoDisplay.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

// One clipping case: the destination and source surface sizes, the eight values handed in, whether
// anything remains and the eight values expected after.
struct sClipCase {
    const char* pszName;
    bool bD3D;
    int nDstW, nDstH, nSrcW, nSrcH;
    int in[8];   // x, y, w, h, sx, sy, sw, sh
    BOOL bLeft;  // something left to draw
    int out[8];  // the rectangles after clipping (checked when something is left)
};

// In "left edge cuts the source columns", an x of -10 loses 10 columns, so x becomes 0 and w 90,
// and the source moves the same way to sx 10 and sw 90. In the Direct3D stretches only the source
// is cut against its surface and the destination shrinks in proportion: a 128-wide source on a
// 64-wide surface halves, so the 256-wide destination becomes 128. The DirectDraw stretches are
// cut against the screen instead, so 64 visible destination columns of 128 keep 32 source columns
// of 64.
const sClipCase kClipCases[] = {
    {"inside", false, 640, 480, 100, 100, {10, 20, 30, 40, 5, 6, 30, 40}, TRUE, {10, 20, 30, 40, 5, 6, 30, 40}},
    {"left edge cuts the source columns", false, 640, 480, 100, 50, {-10, 0, 100, 50, 0, 0, 100, 50}, TRUE,
     {0, 0, 90, 50, 10, 0, 90, 50}},
    {"wide source cut on both sides", false, 640, 480, 700, 50, {-10, 0, 700, 50, 0, 0, 700, 50}, TRUE,
     {0, 0, 640, 50, 10, 0, 640, 50}},
    {"bottom edge", false, 640, 480, 64, 64, {0, 450, 64, 64, 0, 0, 64, 64}, TRUE, {0, 450, 64, 30, 0, 0, 64, 30}},
    {"source past its surface", false, 640, 480, 32, 32, {0, 0, 64, 64, 0, 0, 64, 64}, TRUE,
     {0, 0, 32, 32, 0, 0, 32, 32}},
    {"wholly outside", false, 640, 480, 64, 64, {700, 0, 64, 64, 0, 0, 64, 64}, FALSE, {}},
    {"empty destination", false, 640, 480, 64, 64, {0, 0, 0, 64, 0, 0, 0, 64}, FALSE, {}},
    {"zero source width", true, 640, 480, 64, 64, {0, 0, 10, 10, 0, 0, 0, 10}, FALSE, {}},
    // Stretched: a source larger than its surface shrinks the destination by the same part.
    {"D3D stretch cut at the source", true, 640, 480, 64, 64, {0, 0, 256, 64, 0, 0, 128, 32}, TRUE,
     {0, 0, 128, 64, 0, 0, 64, 32}},
    {"D3D stretch leaves the destination to the device", true, 640, 480, 64, 64, {-50, 0, 128, 128, 0, 0, 64, 64},
     TRUE, {-50, 0, 128, 128, 0, 0, 64, 64}},
    {"D3D mirrored stretch keeps its sign", true, 640, 480, 64, 64, {0, 0, 64, 64, 32, 0, -32, 32}, TRUE,
     {0, 0, 64, 64, 32, 0, -32, 32}},
    {"D3D mirrored stretch past the right edge", true, 640, 480, 64, 64, {0, 0, 64, 32, 80, 0, -32, 16}, TRUE,
     {0, 0, 32, 32, 64, 0, -16, 16}},
    {"DD stretch cut at the left", false, 640, 480, 64, 64, {-64, 0, 128, 128, 0, 0, 64, 64}, TRUE,
     {0, 0, 64, 128, 32, 0, 32, 64}},
    {"DD stretch cut at the right", false, 640, 480, 64, 64, {576, 0, 128, 128, 0, 0, 64, 64}, TRUE,
     {576, 0, 64, 128, 0, 0, 32, 64}},
    {"DD stretch wholly left", false, 640, 480, 64, 64, {-200, 0, 128, 128, 0, 0, 64, 64}, FALSE, {}},
    {"DD stretch below the bottom", false, 640, 480, 64, 64, {0, 480, 128, 128, 0, 0, 64, 64}, FALSE, {}},
};

TEST(DrawRules, ClipBlt)
{
    for (const sClipCase& c : kClipCases) {
        SCOPED_TRACE(c.pszName);
        int v[8];
        std::copy(c.in, c.in + 8, v);
        // DDClipRect rewrites the eight values in place and returns whether anything is left to
        // draw.
        BOOL b = DDClipRect(c.bD3D, c.nDstW, c.nDstH, c.nSrcW, c.nSrcH, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        EXPECT_EQ(c.bLeft, b);
        if (c.bLeft) {
            // On a FALSE result the values are not compared, since those cases give no expected
            // rectangle.
            for (int i = 0; i < 8; i++) EXPECT_EQ(c.out[i], v[i]) << "value " << i;
        }
    }
}

// The windowed DirectDraw present: the client area's part on the screen and the part of the
// 640 x 480 picture that scales onto it (a blit past the primary surface's edges is refused).
TEST(DrawRules, PresentRectsKeepToTheScreen)
{
    // Each case gives the screen size, the client rectangle in screen coordinates, whether any of
    // it shows, and the expected screen and picture rectangles. In "2x past the right and bottom",
    // 1280 client pixels cover 640 picture ones; 1021 of them are on the screen and give 510
    // picture columns, rounded down, and 746 visible rows give 373.
    struct {
        const char* pszName;
        int nScreenW, nScreenH;
        RECT rcClient;
        bool bShown;
        RECT rcDst, rcSrc;
    } cases[] = {
        {"1x on the screen", 1024, 768, {100, 50, 740, 530}, true, {100, 50, 740, 530}, {0, 0, 640, 480}},
        {"2x on a larger screen", 1920, 1080, {0, 0, 1280, 960}, true, {0, 0, 1280, 960}, {0, 0, 640, 480}},
        {"2x past the right and bottom", 1024, 768, {3, 22, 1283, 982}, true, {3, 22, 1024, 768}, {0, 0, 510, 373}},
        {"1x past the left and top", 1024, 768, {-100, -40, 540, 440}, true, {0, 0, 540, 440}, {100, 40, 640, 480}},
        {"off the screen", 1024, 768, {1100, 0, 1740, 480}, false, {}, {}},
        {"no client", 1024, 768, {10, 10, 10, 10}, false, {}, {}},
    };
    for (const auto& c : cases) {
        RECT d = {}, r = {};
        // ASSERT stops at the first case whose shown result differs, so its rectangles are never
        // compared.
        ASSERT_EQ(c.bShown, ClipPresentRects(c.rcClient, c.nScreenW, c.nScreenH, 640, 480, &d, &r)) << c.pszName;
        if (!c.bShown) continue;
        EXPECT_EQ(c.rcDst.left, d.left) << c.pszName;
        EXPECT_EQ(c.rcDst.top, d.top) << c.pszName;
        EXPECT_EQ(c.rcDst.right, d.right) << c.pszName;
        EXPECT_EQ(c.rcDst.bottom, d.bottom) << c.pszName;
        EXPECT_EQ(c.rcSrc.left, r.left) << c.pszName;
        EXPECT_EQ(c.rcSrc.top, r.top) << c.pszName;
        EXPECT_EQ(c.rcSrc.right, r.right) << c.pszName;
        EXPECT_EQ(c.rcSrc.bottom, r.bottom) << c.pszName;
    }
}

TEST(DrawRules, MirrorSourceRect)
{
    struct {
        int nMirrorW, nMirrorH;
        int in[4];   // sx, sy, sw, sh
        int out[4];
    } cases[] = {
        {32, 0, {40, 0, 16, 16}, {56, 0, -16, 16}},   // part of a cell, read from the far edge
        {32, 0, {32, 0, 32, 32}, {64, 0, -32, 32}},   // a whole cell
        {32, 0, {0, 0, 64, 32}, {0, 0, 64, 32}},      // wider than a cell: left alone
        {0, 16, {0, 16, 8, 16}, {0, 32, 8, -16}},     // top to bottom
        {0, 0, {1, 2, 3, 4}, {1, 2, 3, 4}},           // no mirror cells
        {32, 32, {0, 0, 32, 32}, {32, 32, -32, -32}}, // both axes
    };
    for (auto& c : cases) {
        int v[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        // Inside one cell the start moves to the far edge and the size changes sign: sx 40 and sw
        // 16 in a 32-wide cell become sx 56 and sw -16. A rectangle wider than a cell is left as
        // it is.
        DDMirrorRect(c.nMirrorW, c.nMirrorH, v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; i++) EXPECT_EQ(c.out[i], v[i]) << c.in[0] << "," << c.in[2] << " value " << i;
    }
    // Without a Direct3D context, or without a base record, the rectangle is not touched.
    DDSURFACEDATA base, mirrored;
    // The record has a base and a mirror width, so it is the lack of a Direct3D context that
    // leaves sx and sw alone.
    mirrored.lpBaseSD = &base;
    mirrored.nMirrorW = 32;
    int sx = 40, sy = 0, sw = 16, sh = 16;
    DDMirrorSourceRect(&mirrored, sx, sy, sw, sh);
    EXPECT_EQ(40, sx);
    EXPECT_EQ(16, sw);
}

TEST(DrawRules, FitTextureSize)
{
    // bPow2 rounds each side up to a power of two, and bSquare then gives both sides the larger
    // one: 640x480 becomes 1024x512, then 1024x1024, and without bPow2 the square is 640x640. Zero
    // stays zero, 3 becomes 4 and 257 becomes 512.
    struct {
        BOOL bPow2, bSquare;
        int w, h, outW, outH;
    } cases[] = {
        {TRUE, FALSE, 640, 480, 1024, 512}, {TRUE, TRUE, 640, 480, 1024, 1024}, {FALSE, FALSE, 640, 480, 640, 480},
        {FALSE, TRUE, 640, 480, 640, 640},  {TRUE, FALSE, 256, 1, 256, 1},      {TRUE, FALSE, 0, 3, 0, 4},
        {TRUE, FALSE, 257, 1025, 512, 2048},
    };
    for (auto& c : cases) {
        int w = c.w, h = c.h;
        DDFitTextureSizeFor(w, h, c.bPow2, c.bSquare);
        EXPECT_EQ(c.outW, w) << c.w << "x" << c.h;
        EXPECT_EQ(c.outH, h) << c.w << "x" << c.h;
    }
}

TEST(DrawRules, TextureSizeOfTheDevice)
{
    // Globals are reset and the report goes to a file in a temporary folder, so the messages read
    // back come from this test alone.
    ResetGlobalsForTest();
    cTempDir dir;
    char szReport[MAX_PATH];
    GetFullPathNameA((dir / "Report_Game.txt").c_str(), sizeof(szReport), szReport, nullptr);
    ASSERT_TRUE(SetReportFile(szReport));
    DTCON con = {};
    con.bPow2 = TRUE;
    con.d3dCaps.MaxTextureWidth = 2048;
    con.d3dCaps.MaxTextureHeight = 512;
    lpDTCon = &con;
    int w = 640, h = 480;
    // With power-of-two textures, 640x480 rounds to 1024x512, which stays within the 2048x512
    // limits.
    DDFitTextureSize(w, h);
    EXPECT_EQ(1024, w);
    EXPECT_EQ(512, h);
    // A size equal to the limits passes. 1024x1024 is over the 512 height and fails, and -1
    // becomes a huge unsigned width that fails against 2048.
    EXPECT_EQ(1, DDCheckTextureSize(2048, 512));
    EXPECT_EQ(0, DDCheckTextureSize(1024, 1024));
    EXPECT_EQ(0, DDCheckTextureSize(-1, 16)) << "compared unsigned";
    lpDTCon = nullptr;
    std::string s = ReadFileText(szReport);
    // Each refusal writes a line to the report that names the exceeded height or width.
    EXPECT_NE(std::string::npos, s.find("このビデオカードでは縦幅512を超える画像はサポートされていません！")) << s;
    EXPECT_NE(std::string::npos, s.find("このビデオカードでは横幅2048を超える画像はサポートされていません！")) << s;
    w = 640;
    DDFitTextureSize(w, h);  // no Direct3D: sizes as they are
    EXPECT_EQ(640, w);
}

TEST(DrawRules, ResultCodes)
{
    // Set-up codes: the named failures are false, everything else is success.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) EXPECT_FALSE(DDCheckInitError(n)) << n;
    // Any code outside the listed failures counts as success, negative ones included.
    for (int n : {0, 8, 9, 13, -1}) EXPECT_TRUE(DDCheckInitError(n)) << n;
    // DDCheckError has its own, shorter set of failures.
    for (int n : {4, 8, 9}) EXPECT_FALSE(DDCheckError(n)) << n;
    for (int n : {0, 1, 2, 5}) EXPECT_TRUE(DDCheckError(n)) << n;
}

TEST(DrawRules, ColourFormatFromMasks)
{
    DDCOLORFMT f = {};
    // Each shift is the position of the mask's lowest set bit, and each maximum is the mask
    // shifted down by it: 0xF800 gives shift 11 and 0xF800 >> 11 = 31, and the 6-bit green 0x07E0
    // gives 63.
    DDColorFmtFromMasks(&f, 0xF800, 0x07E0, 0x001F, 16);
    EXPECT_EQ(11, f.nShiftR);
    EXPECT_EQ(5, f.nShiftG);
    EXPECT_EQ(0, f.nShiftB);
    EXPECT_EQ(31, f.nMaxR);
    EXPECT_EQ(63, f.nMaxG);
    EXPECT_EQ(31, f.nMaxB);
    // In the 5-5-5 layout green is 0x03E0, so its maximum drops to 31.
    DDColorFmtFromMasks(&f, 0x7C00, 0x03E0, 0x001F, 16);
    EXPECT_EQ(10, f.nShiftR);
    EXPECT_EQ(31, f.nMaxG);
    DDColorFmtFromMasks(&f, 0xFF0000, 0xFF00, 0xFF, 32);
    EXPECT_EQ(16, f.nShiftR);
    EXPECT_EQ(8, f.nShiftG);
    EXPECT_EQ(255, f.nMaxB);
}

TEST(DrawRules, SheetCells)
{
    struct {
        BYTE c;
        int col, row;
    } cases[] = {{' ', 0, 2}, {'A', 1, 4}, {0x7F, 15, 7}, {0xA6, 6, 0}, {0xBF, 15, 1}, {0xC0, 0, 8}, {0xDD, 13, 9}};
    // The cases put the low four bits of the byte in the column and, for 0x20 to 0x7F, the high
    // four in the row. Bytes 0xA0 to 0xBF land on rows 0 and 1, and 0xC0 to 0xDF on rows 8 and 9.
    for (auto& c : cases) {
        int col, row;
        SheetCellOf(c.c, &col, &row);
        EXPECT_EQ(c.col, col) << (int)c.c;
        EXPECT_EQ(c.row, row) << (int)c.c;
    }
}

TEST(DisplayReport, DdiVersionAndFormatMarks)
{
    // The leading whole number is taken, so "11.1" gives 11. Empty, non-numeric, zero and null
    // input all give 99999.
    EXPECT_EQ(9, ParseDDIVersion("9 (or higher)"));
    EXPECT_EQ(8, ParseDDIVersion("8"));
    EXPECT_EQ(11, ParseDDIVersion("11.1"));
    EXPECT_EQ(99999, ParseDDIVersion(""));
    EXPECT_EQ(99999, ParseDDIVersion("unknown"));
    EXPECT_EQ(99999, ParseDDIVersion("0"));
    EXPECT_EQ(99999, ParseDDIVersion(nullptr));
    // Each of the three device results maps to its own mark, and any other failure gets the last
    // one.
    EXPECT_STREQ("○ ", DeviceFormatMark(D3D_OK));
    EXPECT_STREQ("× ", DeviceFormatMark(D3DERR_NOTAVAILABLE));
    EXPECT_STREQ("？ ", DeviceFormatMark(D3DERR_INVALIDCALL));
    EXPECT_STREQ("－ ", DeviceFormatMark(E_FAIL));
}

TEST(DisplayReport, NoDeviceMeansNoVideoMemory)
{
    // Both start at -1 so the test can see that SysInfoVidMem wrote zero to each.
    int nFree = -1, nTotal = -1;
    SysInfoVidMem(&nFree, &nTotal);
    EXPECT_EQ(0, nFree);
    EXPECT_EQ(0, nTotal);
}

}  // namespace
