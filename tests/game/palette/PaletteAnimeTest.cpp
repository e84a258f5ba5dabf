// The colour variants of the 8-bit palette, the blend table and palette that LoadHbtPalette
// sets from the project's files, the turn of the animated entries every sixth frame, and the
// nine Direct3D pulse colours.
#include "game/graphics/DDLib.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/stage/ActorDraw.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include "tools/defaultproject/PaletteBmp.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

// A palette whose every entry tells its number: red = number, green = 255 - number.
void NumberedPalette(PALETTEENTRY* p)
{
    for (int i = 0; i < 256; i++) p[i] = {(BYTE)i, (BYTE)(255 - i), (BYTE)(i / 2), 0};
}

bool SameColour(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

bool SameColour(const PALETTEENTRY& a, const RGBQUAD& q)
{
    return a.peRed == q.rgbRed && a.peGreen == q.rgbGreen && a.peBlue == q.rgbBlue;
}

}  // namespace

TEST(PaletteVariant, FileNamesHaveTwoDigits)
{
    EXPECT_EQ("bmp\\hbt\\hbt00.dat", HbtFilePath(0));
    EXPECT_EQ("bmp\\hbt\\hbt03.dat", HbtFilePath(3));
    EXPECT_EQ("bmp\\hbt\\hbt23.dat", HbtFilePath(23));
}

TEST(PaletteVariant, TurnsOrRepeatsTheBlocksOf16To207)
{
    PALETTEENTRY base[256];
    NumberedPalette(base);
    // For each variant: which base entry shows at some entries of the result.
    struct {
        int n;
        int anAt[6];    // entries of the result
        int anFrom[6];  // the base entries they show
    } cases[] = {
        // 0: as the base.
        {0, {16, 100, 207, 0, 208, 255}, {16, 100, 207, 0, 208, 255}},
        // 3: up by 48; the last 48 come round to 16.
        {3, {64, 16, 63, 207, 15, 208}, {16, 160, 207, 159, 15, 208}},
        // 11: up by 176; 16..31 end at 192..207.
        {11, {192, 207, 16, 191, 15, 208}, {16, 31, 32, 207, 15, 208}},
        // 12: block 1 (16..31) over every block.
        {12, {16, 31, 32, 47, 192, 207}, {16, 31, 16, 31, 16, 31}},
        // 15: block 4 (64..79).
        {15, {16, 64, 79, 200, 15, 208}, {64, 64, 79, 72, 15, 208}},
        // 23: block 12 (192..207), the last.
        {23, {16, 31, 100, 207, 0, 255}, {192, 207, 196, 207, 0, 255}},
    };
    for (const auto& c : cases) {
        PALETTEENTRY out[256];
        MakeHbtPalette(base, c.n, out);
        for (int k = 0; k < 6; k++)
            EXPECT_TRUE(SameColour(base[c.anFrom[k]], out[c.anAt[k]]))
                << "variant " << c.n << ": entry " << c.anAt[k] << " shows " << (int)out[c.anAt[k]].peRed;
    }
    // Every rotation keeps the colours of the range, each once.
    for (int n = 0; n < 12; n++) {
        PALETTEENTRY out[256];
        MakeHbtPalette(base, n, out);
        int anSeen[256] = {};
        for (int i = HBT_FIRST; i <= HBT_LAST; i++) anSeen[out[i].peRed]++;
        for (int i = HBT_FIRST; i <= HBT_LAST; i++) EXPECT_EQ(1, anSeen[i]) << n << " " << i;
    }
    // In place, and a number outside 0..23 (an edited option file) leaves the base as it is.
    PALETTEENTRY same[256];
    NumberedPalette(same);
    MakeHbtPalette(same, 3, same);
    EXPECT_EQ(16, same[64].peRed);
    for (int n : {-1, 24, 1000}) {
        PALETTEENTRY out[256];
        MakeHbtPalette(base, n, out);
        EXPECT_EQ(0, memcmp(base, out, sizeof(out))) << n;
    }
}

TEST(PaletteVariant, AnimatedEntriesTurnInGroupsOfFour)
{
    PALETTEENTRY p[256];
    NumberedPalette(p);
    RotateAnimatedEntries(p);
    // Each group 208+4i .. 211+4i moves up by one; the fourth comes round to the first.
    for (int g = 208; g < 240; g += 4) {
        EXPECT_EQ(g + 3, p[g].peRed);
        EXPECT_EQ(g, p[g + 1].peRed);
        EXPECT_EQ(g + 1, p[g + 2].peRed);
        EXPECT_EQ(g + 2, p[g + 3].peRed);
    }
    EXPECT_EQ(207, p[207].peRed);
    EXPECT_EQ(240, p[240].peRed);
    // Four turns bring every group back.
    for (int i = 0; i < 3; i++) RotateAnimatedEntries(p);
    PALETTEENTRY q[256];
    NumberedPalette(q);
    EXPECT_EQ(0, memcmp(p, q, sizeof(p)));
}

TEST(PulseColors, ValuesSwingWithoutReachingTheEnds)
{
    // Step 100 from 0: the value after each frame reads 100, 200, 200, 100, 100, 200, 200, ...
    // and the table of each frame shows the value before that frame's move.
    cPulseColors pulse;
    DDBLENDPAIR table[10];
    const int anAfter[] = {100, 200, 200, 100, 100, 200, 200, 100, 100};
    int nBefore = 0;
    for (int nAfter : anAfter) {
        pulse.Step(100, table);
        EXPECT_EQ(0xFF000000u | (DWORD)nBefore * 0x010101u, table[1].dwColor);
        for (int i = 0; i < cPulseColors::COUNT; i++) EXPECT_EQ(nAfter, pulse.m_anValue[i]);
        nBefore = nAfter;
    }
}

TEST(PulseColors, TheNinthColourCyclesEachTimeItTurnsAtZero)
{
    // Step 100: the turn at the bottom comes on the 5th frame and every 4th after it.
    cPulseColors pulse;
    DDBLENDPAIR table[10];
    const int anCycleAfter[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0};
    for (int nCycle : anCycleAfter) {
        pulse.Step(100, table);
        EXPECT_EQ(nCycle, pulse.m_nCycle);
    }
}

TEST(PulseColors, TableOfTheNineValues)
{
    const int P[9] = {10, 20, 40, 60, 80, 100, 120, 160, 200};
    struct {
        int nCycle;
        DWORD dwNinth;
    } cycles[] = {{0, 0xFFC80000}, {1, 0xFF00C800}, {2, 0xFF0000C8}, {3, 0xFFC8C800}};
    for (const auto& c : cycles) {
        DDBLENDPAIR t[10];
        memset(t, 0x55, sizeof(t));
        MakePulseTable(P, c.nCycle, t);
        EXPECT_EQ(0u, t[0].dwColor);
        EXPECT_EQ(0u, t[0].dwOp);
        const DWORD adwColor[9] = {0xFF0A0A0A, 0xFF141414, 0xFF280000, 0xFF003C00, 0xFF000050,
                                   0xFF646400, 0xFF78001E /* 120, 0, 120/4 */, 0xFF2800A0 /* 160/4, 0, 160 */, c.dwNinth};
        for (int i = 1; i <= 9; i++) {
            EXPECT_EQ(adwColor[i - 1], t[i].dwColor) << c.nCycle << " " << i;
            EXPECT_EQ(i == 2 ? PULSE_OP_SUBTRACT : PULSE_OP_ADD, t[i].dwOp) << i;
        }
    }
}

namespace {

// The null screen at 8 bits with the project palette picture and blend tables of the test's
// own making in a fresh folder.
class PaletteLoad : public testing::Test {
protected:
    PaletteLoad() : m_Cd(m_Dir.Path())
    {
        m_nOldBpp = nDDBpp;
        nDDBpp = 8;
        m_bOldAnime = g_System.m_bColorAnime;
        CreateDirectoryA("bmp", nullptr);
        CreateDirectoryA("bmp\\plt", nullptr);
        CreateDirectoryA("bmp\\hbt", nullptr);
        WriteFileBytes("bmp\\plt\\Palette.bmp", DefaultPaletteBmp());
        memset(byDDBlendTable, 0xEE, sizeof(byDDBlendTable));
        memset(palDD, 0, sizeof(palDD));
        memset(palDDShow, 0, sizeof(palDDShow));
        g_PaletteAnime.Reset();
    }
    ~PaletteLoad() override
    {
        nDDBpp = m_nOldBpp;
        g_System.m_bColorAnime = m_bOldAnime;
        memset(byDDBlendTable, 0, sizeof(byDDBlendTable));
        g_PaletteAnime.Reset();
    }
    // A table whose bytes tell the variant: byte i = (i + n) & 0xFF.
    static std::vector<unsigned char> Table(int n)
    {
        std::vector<unsigned char> v(65536);
        for (size_t i = 0; i < v.size(); i++) v[i] = (unsigned char)((i + (size_t)n) & 0xFF);
        return v;
    }
    static bool TableIs(const std::vector<unsigned char>& v) { return memcmp(byDDBlendTable, v.data(), 65536) == 0; }

    cNullScreen m_Screen;
    cTempDir m_Dir;
    cChangeDir m_Cd;
    cBoxCapture m_Boxes;
    int m_nOldBpp = 0;
    int m_bOldAnime = 0;
};

}  // namespace

TEST_F(PaletteLoad, Variant3LoadsHbt03AndTurnsTheColoursBy48)
{
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt03.dat", Table(3)));
    ASSERT_TRUE(LoadHbtPalette(3));
    EXPECT_TRUE(m_Boxes.Boxes().empty());
    EXPECT_TRUE(TableIs(Table(3)));
    for (int i = 0; i < 192; i++)
        EXPECT_TRUE(SameColour(palDD[16 + (i + 48) % 192], DefaultPaletteColor(16 + i))) << i;
    for (int i : {0, 1, 15, 208, 239, 254})
        EXPECT_TRUE(SameColour(palDD[i], DefaultPaletteColor(i))) << i;
    EXPECT_EQ(0, memcmp(palDD, palDDShow, sizeof(palDD))) << "the work palette is shown";

    // Variant 14 repeats block 3 (48..63) from a table of its own.
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt14.dat", Table(14)));
    ASSERT_TRUE(LoadHbtPalette(14));
    EXPECT_TRUE(TableIs(Table(14)));
    for (int i = 16; i < 208; i++) EXPECT_TRUE(SameColour(palDD[i], DefaultPaletteColor(48 + i % 16))) << i;
}

TEST_F(PaletteLoad, AMissingFileIsReportedAndChangesNothing)
{
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt02.dat", Table(2)));
    ASSERT_TRUE(LoadHbtPalette(2));
    PALETTEENTRY before[256];
    memcpy(before, palDD, sizeof(before));

    EXPECT_FALSE(LoadHbtPalette(5));
    ASSERT_EQ(1u, m_Boxes.Boxes().size());
    EXPECT_EQ("bmp\\hbt\\hbt05.dat の読み込みに失敗！", m_Boxes.Boxes()[0].strText);
    EXPECT_TRUE(TableIs(Table(2)));
    EXPECT_EQ(0, memcmp(before, palDD, sizeof(before)));

    // Without the palette picture the new table is not taken either; no box of its own.
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt07.dat", Table(7)));
    ASSERT_TRUE(DeleteFileA("bmp\\plt\\Palette.bmp"));
    EXPECT_FALSE(LoadHbtPalette(7));
    EXPECT_EQ(1u, m_Boxes.Boxes().size());
    EXPECT_TRUE(TableIs(Table(2)));
    EXPECT_EQ(0, memcmp(before, palDD, sizeof(before)));
}

TEST_F(PaletteLoad, OtherDepthsReadNothing)
{
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt03.dat", Table(3)));
    nDDBpp = 32;
    EXPECT_TRUE(LoadHbtPalette(3));
    EXPECT_TRUE(LoadHbtPalette(9)) << "no file is asked for";
    EXPECT_EQ(0xEE, byDDBlendTable[0]);
    EXPECT_EQ(0, palDD[100].peRed + palDD[100].peGreen + palDD[100].peBlue);
    EXPECT_TRUE(m_Boxes.Boxes().empty());
}

TEST_F(PaletteLoad, AnimationTurnsEntries208To239EverySixthFrame)
{
    ASSERT_TRUE(WriteFileBytes("bmp\\hbt\\hbt00.dat", Table(0)));
    ASSERT_TRUE(LoadHbtPalette(0));
    PALETTEENTRY base[256], turned[256];
    memcpy(base, palDD, sizeof(base));
    memcpy(turned, base, sizeof(turned));
    RotateAnimatedEntries(turned);

    // Off: nothing moves.
    g_System.m_bColorAnime = 0;
    for (int i = 0; i < 12; i++) StepPaletteAnimation();
    EXPECT_EQ(0, memcmp(base, palDD, sizeof(base)));

    g_System.m_bColorAnime = 1;
    for (int nFrame = 1; nFrame <= 12; nFrame++) {
        StepPaletteAnimation();
        const PALETTEENTRY* pExpect = nFrame < 6 ? base : nFrame < 12 ? turned : nullptr;
        if (!pExpect) break;
        EXPECT_EQ(0, memcmp(pExpect, palDD, sizeof(base))) << nFrame;
        EXPECT_EQ(0, memcmp(pExpect, palDDShow, sizeof(base))) << nFrame;
    }
    RotateAnimatedEntries(turned);
    EXPECT_EQ(0, memcmp(turned, palDD, sizeof(turned))) << "the second turn on the 12th frame";

    // Not at 32 bits.
    nDDBpp = 32;
    memcpy(base, palDD, sizeof(base));
    for (int i = 0; i < 12; i++) StepPaletteAnimation();
    EXPECT_EQ(0, memcmp(base, palDD, sizeof(base)));
}
