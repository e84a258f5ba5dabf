// Bitmap files into memory and the picture rules, without a window: header checks, colour
// tables, mirrored cells, texture and DirectDraw pixels, and picture sets in the null mode.
#include "game/graphics/DDBmpImage.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DDPicture.h"
#include "tests/game/pictures/TestBmp.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

// Entry i is red i, green 2i and blue 3i; entry 12 is (12, 24, 36). The BYTE casts wrap the larger
// channels, past entry 85 for blue.
std::vector<RGBQUAD> Table(int n)
{
    std::vector<RGBQUAD> t(n);
    for (int i = 0; i < n; i++) t[i] = {(BYTE)(i * 3), (BYTE)(i * 2), (BYTE)i, 0};
    return t;
}

DWORD Gradient(int x, int y) { return (DWORD)(x * 4) << 16 | (DWORD)(y * 50) << 8 | (DWORD)(x + y); }

TEST(BmpImage, ReadsEachDepthTopDown)
{
    // Odd widths make padded rows.
    std::vector<unsigned char> v8 = MakeBmp8(3, 2, Table(256), [](int x, int y) { return (BYTE)(10 * y + x); });
    sDDBmpImage img;
    ASSERT_TRUE(DDParseBmp(v8.data(), v8.size(), img));
    EXPECT_EQ(3, img.nWidth);
    EXPECT_EQ(2, img.nHeight);
    EXPECT_EQ(8, img.nBitCount);
    // Row 1, column 2 holds index 10 + 2 = 12, and Rgb looks that index up in the colour table.
    EXPECT_EQ(12, img.Index(2, 1));
    EXPECT_EQ((DWORD)12 << 16 | (DWORD)(12 * 2) << 8 | (12 * 3), img.Rgb(2, 1));
    EXPECT_EQ(255, img.aColors[255].rgbRed);

    // At 24 and 32 bits Rgb returns the stored colour, and Index reads 0 because there is no
    // colour table.
    for (int nBits : {24, 32}) {
        SCOPED_TRACE(nBits);
        std::vector<unsigned char> v = MakeBmpRgb(nBits, 5, 3, Gradient);
        sDDBmpImage rgb;
        ASSERT_TRUE(DDParseBmp(v.data(), v.size(), rgb));
        EXPECT_EQ(nBits, rgb.nBitCount);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++) EXPECT_EQ(Gradient(x, y), rgb.Rgb(x, y)) << x << "," << y;
        EXPECT_EQ(0, rgb.Index(1, 1));
    }
}

TEST(BmpImage, ColourTableIsReadOnlyWhereItLies)
{
    // Two entries written, but the header claims 256: the rest stays black.
    std::vector<unsigned char> v = MakeBmp8(2, 1, Table(2), [](int x, int) { return (BYTE)x; });
    // The header now claims 256 entries, but only two follow it. Entry 1 (blue 3) is read; entries
    // from 2 on must stay black, not take pixel bytes.
    PokeLe32(v, BMP_OFS_CLRUSED, 256);
    sDDBmpImage img;
    ASSERT_TRUE(DDParseBmp(v.data(), v.size(), img));
    EXPECT_EQ(3, img.aColors[1].rgbBlue);
    EXPECT_EQ(0, img.aColors[2].rgbBlue);
    EXPECT_EQ(0, img.aColors[255].rgbBlue);
}

TEST(BmpImage, DamagedTruncatedOrLyingFilesAreRefusedAndChangeNothing)
{
    const std::vector<unsigned char> good = MakeBmpRgb(24, 4, 4, Gradient);
    struct sCase {
        const char* pszName;
        std::function<void(std::vector<unsigned char>&)> damage;
    } cases[] = {
        {"truncated pixels", [](std::vector<unsigned char>& v) { v.pop_back(); }},
        {"only headers", [](std::vector<unsigned char>& v) { v.resize(54); }},
        {"cut inside the header", [](std::vector<unsigned char>& v) { v.resize(30); }},
        {"empty", [](std::vector<unsigned char>& v) { v.clear(); }},
        {"not BM", [](std::vector<unsigned char>& v) { v[0] = 'X'; }},
        {"width lies", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_WIDTH, 100000); }},
        {"height lies", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_HEIGHT, 0x7FFFFFFF); }},
        {"top-down", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_HEIGHT, -4); }},
        {"zero width", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_WIDTH, 0); }},
        {"data after the end", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_DATA, 5000); }},
        {"data inside the header", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_DATA, 20); }},
        {"4 bits", [](std::vector<unsigned char>& v) { v[BMP_OFS_BITS] = 4; }},
        {"16 bits", [](std::vector<unsigned char>& v) { v[BMP_OFS_BITS] = 16; }},
        {"compressed", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_COMPRESSION, BI_RLE8); }},
        {"OS/2 header", [](std::vector<unsigned char>& v) { PokeLe32(v, BMP_OFS_INFOSIZE, 12); }},
    };
    // Each case damages one copy of a good file. A refusal must leave the target untouched: the
    // marker width of 77 stays and no pixels are stored.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<unsigned char> v = good;
        c.damage(v);
        sDDBmpImage img;
        img.nWidth = 77;
        EXPECT_FALSE(DDParseBmp(v.data(), v.size(), img));
        EXPECT_EQ(77, img.nWidth);
        EXPECT_TRUE(img.vBits.empty());
    }
    sDDBmpImage img;
    EXPECT_FALSE(DDReadBmpFile("no such file.bmp", img));
    EXPECT_FALSE(DDReadBmpFile("", img));
}

TEST(BmpImage, MirroredCellsTurnOverInsideEachCell)
{
    // Each pixel stores its column in the green byte and its row in the blue byte, so a read shows
    // where it came from.
    std::vector<unsigned char> v = MakeBmpRgb(24, 72, 2, [](int x, int y) { return (DWORD)(x << 8 | y); });
    sDDBmpImage img;
    ASSERT_TRUE(DDParseBmp(v.data(), v.size(), img));
    sDDBmpImage left = img;
    DDMirrorImageCells(left, 32, 0);
    EXPECT_EQ(0u << 8, left.Rgb(31, 0)) << "column 0 lands in 31";
    EXPECT_EQ(31u << 8, left.Rgb(0, 0));
    EXPECT_EQ(32u << 8 | 1, left.Rgb(63, 1)) << "column 32 lands in 63";
    // 72 columns make two full cells of 32 plus 8 more. Columns 64..71 are not turned.
    EXPECT_EQ(64u << 8, left.Rgb(64, 0)) << "the last partial cell stays";
    EXPECT_EQ(71u << 8, left.Rgb(71, 0));

    sDDBmpImage both = img;
    // With 2 as the last argument the two rows also swap: (31,1) shows source (0,0).
    DDMirrorImageCells(both, 32, 2);
    EXPECT_EQ(0u << 8 | 0, both.Rgb(31, 1));
    EXPECT_EQ(0u << 8 | 1, both.Rgb(31, 0));
    sDDBmpImage none = img;
    // A cell width of 0 leaves the pixels as they are.
    DDMirrorImageCells(none, 0, 0);
    EXPECT_EQ(img.vBits, none.vBits);
}

TEST(PicturePixels, TextureAndDirectDrawRules)
{
    // Each format lists the red, green, blue and alpha shifts, then their maxima. In 1-5-5-5, red
    // sits at 10 and the alpha bit at 15, as the packed result below shows.
    const DDCOLORFMT f32 = {16, 8, 0, 24, 255, 255, 255, 255};
    const DDCOLORFMT f1555 = {10, 5, 0, 15, 31, 31, 31, 1};
    const DDCOLORFMT f565 = {11, 5, 0, 0, 31, 63, 31, 0};
    // At 32 bits an ordinary colour gains the 0xFF alpha byte; only the key becomes 0.
    EXPECT_EQ(0xFF123456u, DDTexturePixel(0x123456, 0x00B100, 32, f32));
    EXPECT_EQ(0u, DDTexturePixel(0x00B100, 0x00B100, 32, f32)) << "the key colour is transparent black";
    EXPECT_EQ(0u, DDTexturePixel(0x00B100, 0x00B100, 16, f1555));
    EXPECT_EQ(0xFFFFFFFFu, DDTexturePixel(0xFFFFFF, DD_NO_KEY, 32, f32)) << "no key: white stays white";
    EXPECT_EQ(0xFF000000u, DDTexturePixel(0x000000, DD_NO_KEY, 32, f32)) << "and black stays black";
    // 255 -> 31, 128 -> 15, 8 -> 0; the alpha bit set.
    EXPECT_EQ((DWORD)(0x8000 | 31 << 10 | 15 << 5 | 0), DDTexturePixel(0xFF8008, 0x00B100, 16, f1555));

    // DirectDraw 16 bits: the key colour is the transparent value; a colour that packs to it
    // moves one blue step, up or (at the top) down.
    const DWORD dwTrans = 43 << 5;  // (0, 177, 0) in 5-6-5
    EXPECT_EQ((WORD)dwTrans, DDDirectDraw16Pixel(0x00B100, 0x00B100, dwTrans, f565));
    // Green 176 packs to the key's value, so the blue step moves it up to dwTrans | 1.
    EXPECT_EQ((WORD)(dwTrans | 1), DDDirectDraw16Pixel(0x00B000, 0x00B100, dwTrans, f565))
        << "(0, 176, 0) packs like the key but stays visible";
    const DWORD dwTransBlue = 31;
    // Pure blue packs to 31, which equals this key value and is already the top blue step, so it
    // moves down to 30.
    EXPECT_EQ((WORD)30, DDDirectDraw16Pixel(0x0000FF, 0x00B100, dwTransBlue, f565));
    // White packs to all ones, which is not the key, so it is left as it is.
    EXPECT_EQ((WORD)(31 << 11 | 63 << 5 | 31), DDDirectDraw16Pixel(0xFFFFFF, 0x00B100, dwTrans, f565));
}

class NullPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        WriteFileBytes(m_dir / "good.bmp", MakeBmpRgb(24, 40, 8, Gradient));
        WriteFileBytes(m_dir / "other.bmp", MakeBmp8(16, 4, Table(256), [](int x, int) { return (BYTE)x; }));
        // Cutting the last 10 bytes leaves too few pixel bytes, so every read of bad.bmp fails.
        std::vector<unsigned char> bad = MakeBmpRgb(24, 40, 8, Gradient);
        bad.resize(bad.size() - 10);
        WriteFileBytes(m_dir / "bad.bmp", bad);
        SetSurfaceDef(m_defs[0], "good.bmp", 1, 0, 0, 0, 0, 0, 32, 0, 0, 0);
        SetSurfaceDef(m_defs[1], "E", 1, 0, 0, 0, 0, 0, 0, 0, 10, 20);
        // This definition's flag lets the set pass over the picture when its file is missing, as
        // the set test checks.
        SetSurfaceDef(m_defs[2], "missing.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[3], "bad.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[4], "", 1, 0, 0, 0, 0, 0, 0, 0, 8, 8);
        ASSERT_TRUE(DDInitNull(640, 480, 32, m_sd, m_defs, 5));
    }
    void TearDown() override { DDRelease(); }

    cTempDir m_dir;
    cChangeDir m_cd{m_dir.Path()};
    DDSURFACEDATA m_sd[5];
    DDSURFACEDEF m_defs[5] = {};
};

TEST_F(NullPictures, SetLoadsFilesEmptySurfacesAndPassesOverOptionalOnes)
{
    cBoxCapture boxes;
    const int slots[] = {0, 1, 2};
    ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 3));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(40, m_sd[0].nWidth);
    EXPECT_EQ(8, m_sd[0].nHeight);
    EXPECT_STREQ("good.bmp", m_sd[0].szFile);
    EXPECT_EQ(32, m_sd[0].nMirrorW) << "kept for a reload";
    EXPECT_EQ(10, m_sd[1].nWidth) << "'E' is an empty surface of the definition's size";
    EXPECT_EQ(20, m_sd[1].nHeight);
    EXPECT_STREQ("E", m_sd[1].szFile);
    EXPECT_EQ(0, m_sd[2].nWidth) << "a missing optional picture is passed over";
}

TEST_F(NullPictures, TheSixteenBitDirectDrawPaletteHoldsChannelWidths)
{
    // At 16 bits DirectDraw's table holds 5-6-5 channel values, as its readers take them: a
    // mid grey of the palette picture stays grey on the screen.
    std::vector<RGBQUAD> table(256, RGBQUAD{0, 0, 0, 0});
    table[5] = {128, 128, 128, 0};
    table[9] = {64, 0, 255, 0};  // blue, green, red
    WriteFileBytes("pal8.bmp", MakeBmp8(16, 24, table, [](int x, int y) { return (BYTE)(16 * y + x); }));
    // The screen is started again at 16 bits, and the texture format is set to 5-6-5 before the
    // palette is read, because the entries are scaled to those channel widths.
    ASSERT_TRUE(DDInitNull(640, 480, 16, m_sd, m_defs, 5));
    DDColorFmtFromMasks(&cfTexture, 0xF800, 0x07E0, 0x001F, 16);
    ASSERT_TRUE(DDLoadPaletteFromFile(palDD, "pal8.bmp", 0));
    EXPECT_EQ(15, palDD[5].peRed);  // 128 x 31 / 255
    EXPECT_EQ(31, palDD[5].peGreen);
    EXPECT_EQ(15, palDD[5].peBlue);
    EXPECT_EQ((DWORD)(15 << 11 | 31 << 5 | 15), PalNumToRGB(5));
    // Entry 9 packs red 255 to 31 and blue 64 to 7 (64 x 31 / 255, rounded down).
    EXPECT_EQ((DWORD)(31 << 11 | 0 << 5 | 7), PalNumToRGB(9));
    // At 32 bits the table keeps the bytes.
    ASSERT_TRUE(DDInitNull(640, 480, 32, m_sd, m_defs, 5));
    ASSERT_TRUE(DDLoadPaletteFromFile(palDD, "pal8.bmp", 0));
    EXPECT_EQ(128, palDD[5].peRed);
    EXPECT_EQ(0x808080u, PalNumToRGB(5));
}

TEST_F(NullPictures, RequiredFailureIsReportedAndLeavesTheSlotAsItWas)
{
    cBoxCapture boxes;
    // Slot 3 first holds other.bmp, 16 wide. A return of 0 means it loaded.
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&m_sd[3], "other.bmp", TRUE, 32, 0, 0, nullptr, FALSE, 0, 0));
    const int slots[] = {3, 0};
    // The set stops at slot 3, so slot 0 after it is never loaded.
    EXPECT_FALSE(DDLoadSurfaceSet(m_sd, slots, 2));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("bad.bmp の読み込みに失敗！", boxes.Boxes()[0].strText);
    EXPECT_EQ(16, m_sd[3].nWidth) << "the damaged file changed nothing";
    EXPECT_STREQ("other.bmp", m_sd[3].szFile);
    EXPECT_EQ(0, m_sd[0].nWidth) << "the set stops at the failure";

    // An empty name is a file name like any other, not an empty surface.
    const int empty[] = {4};
    EXPECT_FALSE(DDLoadSurfaceSet(m_sd, empty, 1));
    ASSERT_EQ(2u, boxes.Boxes().size());
    // The empty name is followed directly by the message text, so the box starts with a space.
    EXPECT_EQ(" の読み込みに失敗！", boxes.Boxes()[1].strText);
    // Slot 5 lies past the five definitions and is refused.
    const int outside[] = {5};
    EXPECT_FALSE(DDLoadSurfaceSet(m_sd, outside, 1));

    // A direct load of the damaged file returns nonzero and keeps the 16-wide picture in slot 3.
    EXPECT_EQ(8, DDCreateSurfaceFromFile(&m_sd[3], "bad.bmp", TRUE, 32, 0, 0, nullptr, FALSE, 0, 0));
    EXPECT_EQ(16, m_sd[3].nWidth);
}

}  // namespace
