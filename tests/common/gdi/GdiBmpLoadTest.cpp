// Loading BMP files into GDI bitmaps: palette pictures, masks, reduction, mirroring, and the
// refusal of headers that the loader does not read.
#include "BmpWriter.h"
#include "common/util/StrUtil.h"
#include "common/wnd/BmpSettings.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// Equals the transparent colour set below, RGBTRIPLE {0xFF, 0x00, 0xFF} in blue, green, red order.
const unsigned MAGENTA = 0xFF00FF;

// Entry i: red i, green 128, blue 255 - i; entry 15 black (the colour of opaque mask pixels).
void SetTestPalette()
{
    // RGBQUAD is blue, green, red, reserved, so blue is 255 - i and red is i.
    for (int i = 0; i < 256; i++) g_BmpSettings.aPalette[i] = RGBQUAD{(BYTE)(255 - i), 128, (BYTE)i, 0};
    g_BmpSettings.aPalette[15] = RGBQUAD{0, 0, 0, 0};
    // Entry 0's colour occurs nowhere else, so the transparent index comes out as 0 and the mask
    // index as 15.
    SetTransIndexByColor(g_BmpSettings.aPalette[0]);
    SetMaskIndexByColor(g_BmpSettings.aPalette[15]);
    SetTransColor(RGBTRIPLE{0xFF, 0x00, 0xFF});
}

// Repacks an entry as 0xRRGGBB, in the same form as ShownAt.
unsigned PaletteColor(int i)
{
    const RGBQUAD& q = g_BmpSettings.aPalette[i];
    return ((unsigned)q.rgbRed << 16) | ((unsigned)q.rgbGreen << 8) | q.rgbBlue;
}

// A colour per position, never magenta.
unsigned Coord(int x, int y) { return ((unsigned)x << 16) | ((unsigned)y << 8) | 0x07; }
} // namespace

// Each test starts from the test palette, a fresh temporary folder and a capture of message boxes,
// so it can check which messages were shown.
class BmpLoad : public testing::Test {
protected:
    void SetUp() override { SetTestPalette(); }
    // A failed write is recorded as a test failure, but the path is still returned.
    std::string Write(const std::string& strName, const tBytes& v)
    {
        std::string strPath = m_dir / strName;
        EXPECT_TRUE(WriteFileBytes(strPath, v));
        return strPath;
    }
    std::string Write(const std::string& strName, const sBmpDesc& desc) { return Write(strName, BmpBytes(desc)); }
    cTempDir m_dir;
    cBoxCapture m_boxes;
};

TEST_F(BmpLoad, EightBitKeepsIndicesAndShowsThemWithThePalette)
{
    // The file's own colour table is grey; the bitmap shows the settings' palette.
    sBmpDesc desc{4, 3, 8, [](int x, int y) { return (unsigned)(x == 3 && y == 2 ? 255 : 40 * y + x); }};
    std::string strPath = Write("pal.bmp", desc);
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(4, bmp.GetWidth());
    EXPECT_EQ(3, bmp.GetHeight());
    EXPECT_EQ(8, bmp.GetBitCount());
    EXPECT_FALSE(bmp.HasMask());
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
            if (x == 3 && y == 2) continue;
            // The section keeps the file's indices; only the shown colours come from the settings
            // palette.
            EXPECT_EQ(40u * y + x, PixelAt(bmp, x, y));
            if (40 * y + x != 0) {
                EXPECT_EQ(PaletteColor(40 * y + x), ShownAt(bmp, x, y)) << x << "," << y;
            }
        }
    // Entry 0 is shown black and entry 255 white, whatever the palette holds.
    EXPECT_EQ(0x000000u, ShownAt(bmp, 0, 0));
    EXPECT_EQ(0xFFFFFFu, ShownAt(bmp, 3, 2));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(BmpLoad, EightBitMaskLetsTheBackgroundThroughTheTransparentIndex)
{
    // Column 1 holds index 0, the transparent index; the rest hold 100 + x + y.
    sBmpDesc desc{3, 2, 8, [](int x, int y) { return (unsigned)(x == 1 ? 0 : 100 + x + y); }};
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Load(Write("m8.bmp", desc).c_str(), 0, 1, 0, 0, 1, 0, 0));
    ASSERT_TRUE(bmp.HasMask());
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++) EXPECT_EQ(x == 1 ? 255u : 15u, MaskAt(bmp, x, y)) << x << "," << y;

    cGdiBmp back;
    ASSERT_TRUE(back.Create(3, 2, 32, 0));
    back.Fill(RGB(0, 200, 0));
    back.Blt(0, 0, 3, 2, bmp, 0, 0);
    for (int y = 0; y < 2; y++) {
        EXPECT_EQ(PaletteColor(100 + y), ShownAt(back, 0, y));
        // Only the transparent column shows the green background.
        EXPECT_EQ(0x00C800u, ShownAt(back, 1, y));
        EXPECT_EQ(PaletteColor(102 + y), ShownAt(back, 2, y));
    }
}

TEST_F(BmpLoad, TwentyFourBitMasksTheTransparentColour)
{
    // Magenta falls on x + y = 0, 3, 6, and so on.
    auto fnPixel = [](int x, int y) { return (x + y) % 3 == 0 ? MAGENTA : Coord(x, y); };
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Load(Write("m24.bmp", {6, 4, 24, fnPixel}).c_str(), 0, 1, 0, 0, 1, 0, 0));
    ASSERT_TRUE(bmp.HasMask());
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++) {
            bool bTrans = (x + y) % 3 == 0;
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Transparent pixels get a white mask and their colour set to 0; opaque ones get a
            // black mask.
            EXPECT_EQ(bTrans ? 0xFFFFFFu : 0u, MaskAt(bmp, x, y));
            EXPECT_EQ(bTrans ? 0u : Coord(x, y), PixelAt(bmp, x, y));
        }

    cGdiBmp back;
    ASSERT_TRUE(back.Create(8, 6, 32, 0));
    back.Fill(RGB(0, 200, 0));
    // Drawn at (1, 1) inside an 8 x 6 background, so the border shows the copy stays in place.
    back.Blt(1, 1, 6, 4, bmp, 0, 0);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
            EXPECT_EQ((x + y) % 3 == 0 ? 0x00C800u : Coord(x, y), ShownAt(back, x + 1, y + 1)) << x << "," << y;
    // Without the mask the blackened pixels are copied as they are.
    back.Blt(1, 1, 6, 4, bmp, 0, 0, 1);
    EXPECT_EQ(0u, ShownAt(back, 1, 1));
}

TEST_F(BmpLoad, TransparentColourTurnsBlackWithoutAMaskToo)
{
    auto fnPixel = [](int x, int) { return x == 0 ? MAGENTA : 0x123456u; };
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Load(Write("t24.bmp", {2, 1, 24, fnPixel}).c_str(), 0, 0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(bmp.HasMask());
    // The magenta pixel is still set to 0 even though no mask was asked for.
    EXPECT_EQ(0u, PixelAt(bmp, 0, 0));
    EXPECT_EQ(0x123456u, PixelAt(bmp, 1, 0));
}

TEST_F(BmpLoad, ThirtyTwoBitLayouts)
{
    auto fnPixel = [](int x, int y) { return x == 2 && y == 1 ? MAGENTA : Coord(x, y); };
    // Three layouts: a plain 40-byte header, 40 bytes plus 12 bytes of bit fields, and a 124-byte
    // header that holds the masks itself.
    sBmpDesc plain{3, 2, 32, fnPixel};
    sBmpDesc fields = plain;
    fields.nCompression = BI_BITFIELDS;
    fields.bMasks = true;
    sBmpDesc v5 = fields;
    v5.nInfoSize = 124;
    for (const sBmpDesc& desc : {plain, fields, v5}) {
        SCOPED_TRACE(testing::Message() << "header " << desc.nInfoSize << " compression " << desc.nCompression);
        cGdiBmp bmp;
        ASSERT_TRUE(bmp.Load(Write("p32.bmp", desc).c_str(), 0, 1, 0, 0, 1, 0, 0));
        EXPECT_EQ(32, bmp.GetBitCount());
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++) {
                bool bTrans = x == 2 && y == 1;
                // All three layouts must give the same pixels and mask.
                EXPECT_EQ(bTrans ? 0u : Coord(x, y), PixelAt(bmp, x, y));
                EXPECT_EQ(bTrans ? 0xFFFFFFu : 0u, MaskAt(bmp, x, y));
            }
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(BmpLoad, ReductionKeepsAWidthMultipleAndSamplesCellCentres)
{
    cGdiBmp bmp;
    // Argument order after the path: an unused 0, mask, cell width, cell height, factor, width
    // multiple, height multiple.
    ASSERT_TRUE(bmp.Load(Write("r.bmp", {100, 64, 24, Coord}).c_str(), 0, 0, 0, 0, 3, 32, 0));
    // 96 of 100 columns are kept, and 96 / 3 = 32.
    ASSERT_EQ(32, bmp.GetWidth());
    ASSERT_EQ(21, bmp.GetHeight());
    for (int y = 0; y < 21; y++)
        for (int x = 0; x < 32; x++) ASSERT_EQ(Coord(3 * x + 1, 3 * y), PixelAt(bmp, x, y)) << x << "," << y;
}

TEST_F(BmpLoad, ReductionWithAHeightMultipleDropsTheBottomRows)
{
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.Load(Write("rh.bmp", {10, 13, 8, [](int x, int y) { return (unsigned)(16 * y + x); }}).c_str(), 0, 0, 0,
                         0, 2, 0, 4));
    // 10 / 2 = 5 columns; the height multiple of 4 trims 13 rows to 12.
    ASSERT_EQ(5, bmp.GetWidth());
    ASSERT_EQ(6, bmp.GetHeight());  // 12 of 13 rows kept
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 5; x++) EXPECT_EQ(16u * (2 * y) + 2 * x + 1, PixelAt(bmp, x, y)) << x << "," << y;
}

TEST_F(BmpLoad, APictureReducedToNothingIsReportedForEightBitsOnly)
{
    for (int nBits : {8, 24, 32}) {
        SCOPED_TRACE(nBits);
        // A good picture is loaded first, so the test can check it survives the failed load.
        std::string strGood = Write("good.bmp", {4, 4, 24, Coord});
        std::string strPath = Write("tiny.bmp", {2, 2, nBits, [](int, int) { return 1u; }});
        cGdiBmp bmp;
        ASSERT_TRUE(bmp.Load(strGood.c_str(), 0, 0, 0, 0, 1, 0, 0));
        size_t nBoxes = m_boxes.Boxes().size();
        // 2 / 3 truncates to 0 in both directions.
        EXPECT_FALSE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 3, 0, 0)) << "2 / 3 leaves no pixel";
        if (nBits == 8) {
            ASSERT_EQ(nBoxes + 1, m_boxes.Boxes().size());
            EXPECT_EQ(strPath + " が読み込めません！", m_boxes.Boxes().back().strText);
        } else {
            EXPECT_EQ(nBoxes, m_boxes.Boxes().size());
        }
        EXPECT_EQ(4, bmp.GetWidth()) << "the picture stays";
    }
}

TEST_F(BmpLoad, OddWidthsDoNotShear)
{
    struct {
        int w, h, bits;
    } cases[] = {{5, 3, 24}, {1, 4, 24}, {3, 3, 8}, {1, 2, 8}, {7, 2, 32}, {6, 3, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bits);
        // 8-bit values start at 1, so index 0, the transparent index, never appears.
        auto fnPixel = [&](int x, int y) { return c.bits == 8 ? (unsigned)(16 * y + x + 1) : Coord(x, y); };
        cGdiBmp bmp;
        ASSERT_TRUE(bmp.Load(Write("odd.bmp", {c.w, c.h, c.bits, fnPixel}).c_str(), 0, 0, 0, 0, 1, 0, 0));
        ASSERT_EQ(c.w, bmp.GetWidth());
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++) EXPECT_EQ(fnPixel(x, y), PixelAt(bmp, x, y)) << x << "," << y;
    }
}

TEST_F(BmpLoad, MirroredCells)
{
    std::string strPath = Write("mir.bmp", {8, 4, 24, Coord});
    cGdiBmp cells;
    ASSERT_TRUE(cells.Load(strPath.c_str(), 0, 0, 4, 2, 1, 0, 0));
    EXPECT_EQ(4, cells.GetCellWidth());
    EXPECT_EQ(2, cells.GetCellHeight());
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ(Coord(x / 4 * 4 + 3 - x % 4, y / 2 * 2 + 1 - y % 2), PixelAt(cells, x, y)) << x << "," << y;

    // Left-facing strips become right-facing ones; the cell size follows the reduction.
    cGdiBmp strips;
    // Cell width 4 with no cell height, mask on, factor 2: the 8 x 4 picture becomes 4 x 2 and the
    // cells become 2 wide.
    ASSERT_TRUE(strips.Load(strPath.c_str(), 0, 1, 4, 0, 2, 0, 0));
    ASSERT_EQ(4, strips.GetWidth());
    EXPECT_EQ(2, strips.GetCellWidth());
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 4; x++) {
            // Output x = 0 reverses within its 2-wide cell to reduced column 1, which samples
            // source column 2 * 1 + 1 = 3.
            int nSrcX = 2 * (x / 2 * 2 + 1 - x % 2) + 1;
            EXPECT_EQ(Coord(nSrcX, 2 * y), PixelAt(strips, x, y)) << x << "," << y;
            // Coord never gives magenta, so the whole mask is opaque.
            EXPECT_EQ(0u, MaskAt(strips, x, y));
        }
}

TEST_F(BmpLoad, BlankPictureOfTheEForm)
{
    // The name "E" is not read from a file; the request alone builds a blank 8-bit picture of the
    // given size.
    sBmpLoadRequest req = {};
    strcpy(req.szFile, "E");
    req.nDepth = 8;
    req.bMask = 1;
    req.nWidth = 256;
    req.nHeight = 480;
    cGdiBmp bmp;
    ASSERT_TRUE(bmp.LoadBitmapFile(req));
    EXPECT_EQ(256, bmp.GetWidth());
    EXPECT_EQ(480, bmp.GetHeight());
    EXPECT_TRUE(bmp.HasMask());
    // The blank picture is filled with index 255, which shows white.
    EXPECT_EQ(255u, PixelAt(bmp, 255, 479));
    EXPECT_EQ(0xFFFFFFu, ShownAt(bmp, 0, 0));

    req.nWidth = 0;
    // A zero width fails, and the message names "E".
    EXPECT_FALSE(bmp.LoadBitmapFile(req));
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("E が読み込めません！", m_boxes.Boxes()[0].strText);
}

TEST_F(BmpLoad, MissingFileAndEmptyName)
{
    cGdiBmp bmp;
    // An empty name fails without a message box.
    EXPECT_FALSE(bmp.Load("", 0, 0, 0, 0, 1, 0, 0));
    EXPECT_TRUE(m_boxes.Boxes().empty());
    std::string strPath = m_dir / "none.bmp";
    EXPECT_FALSE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 1, 0, 0));
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ(strPath + " が読み込めません！", m_boxes.Boxes()[0].strText);
    // The caption is checked too, not only the text.
    EXPECT_EQ("エラー", m_boxes.Boxes()[0].strCaption);
}

TEST_F(BmpLoad, UnsupportedBitCountsGiveTheColourCountMessage)
{
    for (int nBits : {1, 4, 16}) {
        tBytes v = BmpBytes({4, 4, 24, Coord});
        // Only the bit count field is patched; the rest of the 24-bit file stays as it was.
        Put16(v, BMP_BIT_COUNT, (unsigned)nBits);
        std::string strPath = Write("depth.bmp", v);
        cGdiBmp bmp;
        EXPECT_FALSE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 1, 0, 0));
        ASSERT_FALSE(m_boxes.Boxes().empty());
        // These depths give this message instead of the damaged-header one.
        EXPECT_EQ(strPath + " の読み込みに失敗しました！\n対応していない色数です。", m_boxes.Boxes().back().strText);
    }
}

TEST_F(BmpLoad, DamagedHeadersAreRefusedAndThePictureStays)
{
    struct {
        const char* name;
        std::function<void(tBytes&)> fnDamage;
    } cases[] = {
        {"top-down rows", [](tBytes& v) { Put32(v, BMP_HEIGHT, (unsigned)-4); }},
        {"zero width", [](tBytes& v) { Put32(v, BMP_WIDTH, 0); }},
        {"negative width", [](tBytes& v) { Put32(v, BMP_WIDTH, (unsigned)-4); }},
        {"huge width", [](tBytes& v) { Put32(v, BMP_WIDTH, 0x7FFFFFFF); }},
        {"huge height", [](tBytes& v) { Put32(v, BMP_HEIGHT, 0x10000000); }},
        {"run-length compression", [](tBytes& v) { Put32(v, BMP_COMPRESSION, BI_RLE8); }},
        {"bit fields on 24 bits", [](tBytes& v) { Put32(v, BMP_COMPRESSION, BI_BITFIELDS); }},
        {"JPEG inside", [](tBytes& v) { Put32(v, BMP_COMPRESSION, BI_JPEG); }},
        {"pixels beyond the file", [](tBytes& v) { Put32(v, BMP_OFF_BITS, (unsigned)v.size() + 100); }},
        {"pixels offset wraps", [](tBytes& v) { Put32(v, BMP_OFF_BITS, 0xFFFFFFF0); }},
        {"pixels inside the headers", [](tBytes& v) { Put32(v, BMP_OFF_BITS, 20); }},
        {"last row cut short", [](tBytes& v) { v.pop_back(); }},
        {"header of OS/2", [](tBytes& v) { Put32(v, BMP_INFO_SIZE, 12); }},
        {"header larger than the file", [](tBytes& v) { Put32(v, BMP_INFO_SIZE, 0x7FFFFFF0); }},
        {"no BM", [](tBytes& v) { v[0] = 'P'; }},
        {"cut in the info header", [](tBytes& v) { v.resize(30); }},
        {"empty file", [](tBytes& v) { v.clear(); }},
    };
    std::string strGood = Write("good.bmp", {2, 2, 24, Coord});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh, valid 4 x 4 24-bit file.
        tBytes v = BmpBytes({4, 4, 24, Coord});
        c.fnDamage(v);
        std::string strPath = Write("bad.bmp", v);
        cGdiBmp bmp;
        // The good 2 x 2 picture with a mask is loaded first, and after the failure its size, mask
        // and pixels must all still be there.
        ASSERT_TRUE(bmp.Load(strGood.c_str(), 0, 1, 0, 0, 1, 0, 0));
        size_t nBoxes = m_boxes.Boxes().size();
        EXPECT_FALSE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 1, 0, 0));
        ASSERT_EQ(nBoxes + 1, m_boxes.Boxes().size());
        EXPECT_EQ(strPath + " が読み込めません！", m_boxes.Boxes().back().strText);
        EXPECT_EQ(2, bmp.GetWidth());
        EXPECT_TRUE(bmp.HasMask());
        EXPECT_EQ(Coord(1, 1), PixelAt(bmp, 1, 1));
    }
}

TEST_F(BmpLoad, BitFieldsOtherThanBlueGreenRedAreRefused)
{
    tBytes v = BmpBytes([] { sBmpDesc s{2, 2, 32, Coord}; s.nCompression = BI_BITFIELDS; s.bMasks = true; return s; }());
    // Offset 54 is the red mask, right after the 14 + 40 header bytes, and 62 is the blue mask;
    // swapping them leaves a layout other than the one 0x00FF0000, 0x0000FF00, 0x000000FF
    // describes.
    Put32(v, 54, 0x000000FF);  // red in the low byte
    Put32(v, 62, 0x00FF0000);
    std::string strPath = Write("rgb.bmp", v);
    cGdiBmp bmp;
    EXPECT_FALSE(bmp.Load(strPath.c_str(), 0, 0, 0, 0, 1, 0, 0));
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ(strPath + " が読み込めません！", m_boxes.Boxes()[0].strText);
}

TEST_F(BmpLoad, ANameTooLongForAPathIsRefused)
{
    // 300 characters is more than MAX_PATH, 260.
    std::string strName(300, 'a');
    cGdiBmp bmp;
    EXPECT_FALSE(bmp.Load(strName.c_str(), 0, 0, 0, 0, 1, 0, 0));
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ(strName + " が読み込めません！", m_boxes.Boxes()[0].strText);
}

class BmpSettings : public testing::Test {
protected:
    void SetUp() override { SetTestPalette(); }
    cTempDir m_dir;
};

TEST_F(BmpSettings, PaletteComesFromTheColourTable)
{
    // BmpBytes writes an 8-bit colour table in which entry i is grey i.
    sBmpDesc desc{2, 2, 8};
    ASSERT_TRUE(WriteFileBytes(m_dir / "Palette.bmp", BmpBytes(desc)));
    // The current folder is changed for the test's scope, so the relative name below resolves
    // inside the temporary folder.
    cChangeDir cd(m_dir.Path());
    ASSERT_TRUE(LoadPaletteFromBmp("Palette.bmp"));  // relative to the current folder
    for (int i = 0; i < 256; i++) {
        const RGBQUAD& q = g_BmpSettings.aPalette[i];
        ASSERT_EQ(i, q.rgbRed);
        ASSERT_EQ(i, q.rgbGreen);
        ASSERT_EQ(i, q.rgbBlue);
    }
}

TEST_F(BmpSettings, ColourCountAndTablesThatAreNotThere)
{
    RGBQUAD aEntries[256];
    // Entries are prefilled with blue 1, green 2, red 3 so that any entry left unwritten keeps
    // rgbRed 3.
    for (auto& q : aEntries) q = RGBQUAD{1, 2, 3, 4};

    // The used-colour count limits the table.
    sBmpDesc desc{2, 2, 8};
    desc.nColors = 16;
    desc.bColorsUsed = true;
    ASSERT_TRUE(WriteFileBytes(m_dir / "16.bmp", BmpBytes(desc)));
    ASSERT_TRUE(ReadBmpInfo(aEntries, (m_dir / "16.bmp").c_str()));
    EXPECT_EQ(15, aEntries[15].rgbRed);
    // Only the 16 named entries are read; entry 16 keeps its prefill.
    EXPECT_EQ(3, aEntries[16].rgbRed);

    // No table: success, nothing read.
    ASSERT_TRUE(WriteFileBytes(m_dir / "24.bmp", BmpBytes({2, 2, 24})));
    EXPECT_TRUE(ReadBmpInfo(aEntries, (m_dir / "24.bmp").c_str()));
    EXPECT_EQ(3, aEntries[16].rgbRed);

    // A table cut short or a damaged header: failure, nothing changed.
    tBytes v = BmpBytes({2, 2, 8});
    // 54 bytes of headers plus 100 of 256 table entries, so the table is cut short.
    v.resize(54 + 4 * 100);
    ASSERT_TRUE(WriteFileBytes(m_dir / "cut.bmp", v));
    EXPECT_FALSE(ReadBmpInfo(aEntries, (m_dir / "cut.bmp").c_str()));
    v = BmpBytes({2, 2, 8});
    Put32(v, BMP_INFO_SIZE, 12);
    ASSERT_TRUE(WriteFileBytes(m_dir / "os2.bmp", v));
    EXPECT_FALSE(ReadBmpInfo(aEntries, (m_dir / "os2.bmp").c_str()));
    EXPECT_FALSE(ReadBmpInfo(aEntries, (m_dir / "none.bmp").c_str()));
    // The 16-colour read is still in place after the three failures.
    EXPECT_EQ(15, aEntries[15].rgbRed);
    EXPECT_EQ(3, aEntries[16].rgbRed);
    EXPECT_EQ(3, aEntries[255].rgbRed);
}

TEST_F(BmpSettings, KeyIndicesAreTheFirstEntriesOfTheirColours)
{
    EXPECT_EQ(0, g_BmpSettings.nTransIndex);
    EXPECT_EQ(15, g_BmpSettings.nMaskIndex);
    // Entry 7 is black with only the reserved byte set; it is found before entry 15, so the
    // reserved byte does not take part in the match.
    g_BmpSettings.aPalette[7] = RGBQUAD{0, 0, 0, 9};  // same colour, other reserved byte
    SetMaskIndexByColor(RGBQUAD{0, 0, 0, 0});
    EXPECT_EQ(7, g_BmpSettings.nMaskIndex);
    SetTransIndexByColor(RGBQUAD{1, 1, 1, 0});  // no such colour
    // With no matching entry, the expected index is 0.
    EXPECT_EQ(0, g_BmpSettings.nTransIndex);
    SetTransIndexByColor(g_BmpSettings.aPalette[200]);
    EXPECT_EQ(200, g_BmpSettings.nTransIndex);
}
