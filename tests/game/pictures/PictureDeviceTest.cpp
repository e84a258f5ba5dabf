// Pictures from bitmap files on a real window in Direct3D 9 and windowed DirectDraw 7, read
// back from the back buffer: the palette picture, picture sets, mirrored cells, palette-index
// maps and a damaged file that leaves its slot drawable.
#include "game/graphics/DDLib.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/game/pictures/TestBmp.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

// The back buffer is filled with this colour before each draw, so a pixel that still reads it
// shows that nothing was drawn there.
const DWORD kBackground = 0x202020;
const DWORD kKey = 0x00B100;  // the palette picture's transparent colour (0, 177, 0)

// Entry 0 is the key colour and entry 7 repeats entry 5, so the map test can check which of two
// equal entries wins. Every other entry differs by number; in RGBQUAD order (blue, green, red),
// entry 200 is red 200, green 55, blue 100.
RGBQUAD Entry(int i)
{
    if (i == 0) return {0, 177, 0, 0};
    if (i == 7) return Entry(5);  // a second entry of the same colour
    return {(BYTE)(i / 2), (BYTE)(255 - i), (BYTE)i, 0};
}
// Packs an entry as 0xRRGGBB, the form the back-buffer reads are compared in. Entry 200 gives
// 0xC83764.
DWORD EntryRgb(int i)
{
    RGBQUAD q = Entry(i);
    return (DWORD)q.rgbRed << 16 | (DWORD)q.rgbGreen << 8 | q.rgbBlue;
}

// On the diagonal the pixel is index 0, the key, so a transparent draw leaves the background
// there. Elsewhere the index runs 1..10 and repeats every ten columns.
BYTE Pic8(int x, int y) { return x == y ? 0 : (BYTE)(x % 10 + 1); }
// Red grows with x, green with y and blue with x + y, so each pixel of the 64x4 picture has its
// own colour and a mirrored column can be told apart.
DWORD Pic24(int x, int y) { return (DWORD)(x * 4) << 16 | (DWORD)(y * 50) << 8 | (DWORD)(x + y); }
// Gives the source column that shows at x after mirroring in cells of 32. For example, x = 0 reads
// 31 and x = 40 reads 64 - 8 - 1 = 55.
int MirrorColumn(int x) { return 32 * (x / 32 + 1) - x % 32 - 1; }

// Each test runs twice. The parameter goes to DDInit and picks Direct3D (true) or DirectDraw
// (false), as the instantiation's names say.
class PictureDevice : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        std::vector<RGBQUAD> table(256);
        for (int i = 0; i < 256; i++) table[i] = Entry(i);
        CreateDirectoryA("bmp", nullptr);
        CreateDirectoryA("bmp\\plt", nullptr);
        // This is 16x24 = 384 pixels with index 16y + x. The BYTE cast wraps past 255, so drawing
        // the picture shows every entry.
        WriteFileBytes("bmp\\plt\\Palette.bmp", MakeBmp8(16, 24, table, [](int x, int y) { return (BYTE)(16 * y + x); }));
        WriteFileBytes("pic8.bmp", MakeBmp8(40, 8, table, Pic8));
        WriteFileBytes("pic24.bmp", MakeBmpRgb(24, 64, 4, Pic24));
        // The columns hold entry 5, entry 7 (the same colour), a colour of no entry, and entry
        // 200, in that order; the map test reads them back.
        WriteFileBytes("map.bmp", MakeBmpRgb(32, 4, 1, [](int x, int) {
                           const DWORD a[] = {EntryRgb(5), EntryRgb(7), 0x010203, EntryRgb(200)};
                           return a[x];
                       }));
        // Slot 2 carries a cell width of 32, which MirrorColumn follows. Slot 3, "E", is an empty
        // 16x16 surface. Slot 4 sets the flag that builds a palette-index map.
        SetSurfaceDef(m_defs[0], "bmp\\plt\\Palette.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[1], "pic8.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        SetSurfaceDef(m_defs[2], "pic24.bmp", 1, 0, 0, 0, 0, 0, 32, 0, 0, 0);
        SetSurfaceDef(m_defs[3], "E", 1, 0, 0, 0, 0, 0, 0, 0, 16, 16);
        SetSurfaceDef(m_defs[4], "map.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        ASSERT_TRUE(DDInit(GetParam(), m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_sd, m_defs, 5));
        // A return of 1 means the key colour was read; a missing file returns 0, as the first test
        // checks.
        ASSERT_EQ(1, DDSetTransmit("bmp\\plt\\Palette.bmp"));
        ASSERT_TRUE(DDLoadPaletteFromFile(palDD, "bmp\\plt\\Palette.bmp", 0));
    }
    void TearDown() override
    {
        DDEnd();
        // The box count must match exactly. A test that expects a failure box raises m_nBoxes
        // first; any other box fails the test.
        EXPECT_EQ(m_nBoxes, m_boxes.Boxes().size());
    }
    // Direct3D fills with an opaque alpha byte and DirectDraw with plain RGB. Both read back as
    // kBackground.
    void ClearBack() { DDFillSurfaceColor(&sdBackBuffer, (DDIsDirect3D() ? 0xFF000000 : 0) | kBackground); }
    // The map hangs off the Direct3D texture record or the DirectDraw part, whichever the back end
    // made. It is null when the picture was loaded without one.
    BYTE* Map(DDSURFACEDATA& sd) { return sd.lpDT ? sd.lpDT->lpPalIndex : sd.lpDDPart ? sd.lpDDPart->lpPalIndex : nullptr; }

    cTempDir m_dir;
    cChangeDir m_cd{m_dir.Path()};
    cBoxCapture m_boxes;
    size_t m_nBoxes = 0;  // the boxes a test expects
    cTestWindow m_wnd;
    DDSURFACEDATA m_sd[5];
    DDSURFACEDEF m_defs[5] = {};
};

TEST_P(PictureDevice, TransparentColourAndPaletteComeFromThePalettePicture)
{
    for (int i : {1, 5, 7, 200, 255}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Entry(i).rgbRed, palDD[i].peRed);
        EXPECT_EQ(Entry(i).rgbGreen, palDD[i].peGreen);
        EXPECT_EQ(Entry(i).rgbBlue, palDD[i].peBlue);
    }
    // Direct3D keeps the key as an opaque back colour, turns palette number 0 into transparent
    // black and gives other entries the 0xFF alpha byte. DirectDraw keeps the key in dwTransmit as
    // plain RGB.
    if (DDIsDirect3D()) {
        EXPECT_EQ(177, lpDTCon->rgbTransmit.rgbtGreen);
        EXPECT_EQ(0xFF000000u | kKey, lpDTCon->dwTransColorBack);
        EXPECT_EQ(0u, lpDTCon->dwTransColor);
        EXPECT_EQ(0u, PalNumToRGB(0)) << "palette number 0 is the transparent colour";
        EXPECT_EQ(0xFF000000u | EntryRgb(5), PalNumToRGB(5));
    } else {
        EXPECT_EQ(kKey, dwTransmit);
        EXPECT_EQ(177, lpDDCon->rgbTransmit.rgbtGreen);
        EXPECT_EQ(EntryRgb(5), PalNumToRGB(5));
    }
    // Failed reads leave the palette as it was: entry 5 keeps its blue.
    EXPECT_EQ(0, DDSetTransmit("no such file.bmp"));
    PALETTEENTRY before = palDD[5];
    EXPECT_FALSE(DDLoadPaletteFromFile(palDD, "no such file.bmp", 0));
    EXPECT_EQ(before.peBlue, palDD[5].peBlue);
}

TEST_P(PictureDevice, SetOfPicturesDrawsExactly)
{
    const int slots[] = {0, 1, 2, 3, 4};
    ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 5));
    EXPECT_EQ(40, m_sd[1].nWidth);
    EXPECT_EQ(8, m_sd[1].nHeight);
    EXPECT_STREQ("pic8.bmp", m_sd[1].szFile);
    EXPECT_EQ(16, m_sd[3].nWidth);
    ClearBack();
    // A last argument of 1 draws with the key, so the diagonal stays background. A 0, as for
    // pic24.bmp, draws every pixel.
    DDBlt(&sdBackBuffer, 10, 10, 40, 8, &m_sd[1], 0, 0, 1);
    DDBlt(&sdBackBuffer, 10, 40, 64, 4, &m_sd[2], 0, 0, 0);
    DDBlt(&sdBackBuffer, 100, 10, 16, 16, &m_sd[3], 0, 0, 1);  // empty and transparent: nothing shows
    DDBlt(&sdBackBuffer, 10, 60, 16, 24, &m_sd[0], 0, 0, 0);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 40; x++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Pic8(x, y) == 0 ? kBackground : EntryRgb(Pic8(x, y)), px.At(10 + x, 10 + y));
        }
    }
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 64; x++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Pic24(MirrorColumn(x), y), px.At(10 + x, 40 + y)) << "mirrored in cells of 32";
        }
    }
    // Screen column 10 shows source column 31, and column 42 (source column 32) shows column 63.
    EXPECT_EQ(Pic24(31, 0), px.At(10, 40));
    EXPECT_EQ(Pic24(63, 1), px.At(42, 41));
    EXPECT_EQ(kBackground, px.At(100, 10));
    EXPECT_EQ(kBackground, px.At(115, 25));
    // In the palette picture, pixel (1,1) is index 17 and pixel (15,23) is (368 + 15) & 255 = 127.
    EXPECT_EQ(EntryRgb(17), px.At(11, 61));
    EXPECT_EQ(EntryRgb((16 * 23 + 15) & 255), px.At(25, 83));
    // The flag starts at 2 so that both answers show a write. Asking for 39 against a 40-wide file
    // sets it; a missing file returns 0 and clears it.
    if (!DDIsDirect3D()) {
        BOOL bLarger = 2;
        EXPECT_EQ(1, GetBitmapFileSize(&bLarger, "pic8.bmp", 40, 8));
        EXPECT_FALSE(bLarger);
        EXPECT_EQ(1, GetBitmapFileSize(&bLarger, "pic8.bmp", 39, 8));
        EXPECT_TRUE(bLarger);
        EXPECT_EQ(0, GetBitmapFileSize(&bLarger, "none.bmp", 39, 8));
        EXPECT_FALSE(bLarger);
    }
    DDReleaseSurface(&m_sd[4]);
}

TEST_P(PictureDevice, PaletteIndexMapTakesTheFirstEntryAndZeroForNoMatch)
{
    const int slots[] = {4};
    ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 1));
    BYTE* pMap = Map(m_sd[4]);
    ASSERT_NE(nullptr, pMap);
    // Column 1 has the colour of entries 5 and 7 and maps to 5. Column 2 matches no entry and maps
    // to 0, the same number as the key.
    EXPECT_EQ(5, pMap[0]);
    EXPECT_EQ(5, pMap[1]) << "entry 7 has the colour of entry 5: the first one wins";
    EXPECT_EQ(0, pMap[2]) << "a colour of no entry";
    EXPECT_EQ(200, pMap[3]);
    // A picture loaded without the map has none.
    const int plain[] = {2};
    // Slot 2's definition has no map flag.
    ASSERT_TRUE(DDLoadSurfaceSet(m_sd, plain, 1));
    EXPECT_EQ(nullptr, Map(m_sd[2]));
}

TEST_P(PictureDevice, DamagedFileLeavesTheLoadedSlotDrawable)
{
    const int slots[] = {1};
    ASSERT_TRUE(DDLoadSurfaceSet(m_sd, slots, 1));
    std::vector<unsigned char> v = ReadFileBytes("pic8.bmp");
    // A height of 5000 makes the pixel data far shorter than the header claims, so the reload is
    // refused.
    PokeLe32(v, BMP_OFS_HEIGHT, 5000);  // a header that lies about the size
    WriteFileBytes("pic8.bmp", v);
    EXPECT_FALSE(DDLoadSurfaceSet(m_sd, slots, 1));
    m_nBoxes = 1;
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("pic8.bmp の読み込みに失敗！", m_boxes.Boxes()[0].strText);
    ClearBack();
    DDBlt(&sdBackBuffer, 10, 10, 40, 8, &m_sd[1], 0, 0, 1);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    // Pic8(3,0) is index 4, so (13,10) shows entry 4. Pixel (3,3) is on the key diagonal, so
    // (13,13) stays background.
    EXPECT_EQ(EntryRgb(Pic8(3, 0)), px.At(13, 10));
    EXPECT_EQ(kBackground, px.At(13, 13));
    if (DDIsDirect3D()) {
        int n = 0;
        // Direct3D lists the surfaces it rebuilds on a restore; the failed reload must not add
        // slot 1 a second time.
        for (DDSURFACEDATA* p : lstDTTarget) n += p == &m_sd[1];
        EXPECT_EQ(1, n) << "still listed once for the restore";
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, PictureDevice, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Direct3D" : "DirectDraw"; });

}  // namespace
