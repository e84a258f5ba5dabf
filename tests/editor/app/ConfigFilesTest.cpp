// The editor's own records without a window: e_data\EditConfig.dat in the layout of 980 and as
// versions 120 and 190 wrote it, the shown flags of the palettes, places beyond the screen,
// the check of e_data\SheetSize.dat, and the string-table walk that finds the player program.
#include "editor/app/EditConfig.h"
#include "editor/app/GameProgram.h"
#include "editor/app/SheetSize.h"
#include "common/log/SystemInfo.h"
#include "common/record/RecordFile.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {
// One window place as a file of version v holds it.
cBytes& Place(cBytes& b, int nVersion, int bValid, int x, int y, int w, int h, int bShown)
{
    // The record is a count followed by that many ints, then a trailing zero; version 980 or 190
    // gives 6 values (valid, x, y, w, h, shown), a version from 72 to 121 gives 5 (valid, x, y, w,
    // h), and 71 or lower gives 4.
    std::vector<int> v;
    if (nVersion > 71) v.push_back(bValid);
    v.insert(v.end(), {x, y, w, h});
    if (nVersion > 121) v.push_back(bShown);
    b.I32((long long)v.size());
    for (int n : v) b.I32(n);
    return b.I32(0);
}

class ConfigFiles : public testing::Test {
protected:
    // Members are built in declaration order, so the folder exists before m_Cwd enters it, and
    // they are destroyed in reverse, so the old directory is restored before the folder goes.
    cTempDir m_Dir;
    cChangeDir m_Cwd{m_Dir.Path()};
};
} // namespace

TEST_F(ConfigFiles, AConfigurationIsWrittenInTheLayoutOf980)
{
    cEditConfig cfg;
    cfg.m_strLastStage = "data\\stgk\\Sample.stgk_980";
    cfg.m_nCharaPageLast = 2;
    cfg.m_nExtendV = 1;
    cfg.m_aPlace[PLACE_STAGE_EDIT].m_bValid = 1;
    cfg.m_aPlace[PLACE_STAGE_EDIT].m_nX = 10;
    cfg.m_aPlace[PLACE_STAGE_EDIT].m_nY = 20;
    cfg.m_aPlace[PLACE_STAGE_EDIT].m_nWidth = 640;
    cfg.m_aPlace[PLACE_STAGE_EDIT].m_nHeight = 480;
    // The relative name lands in the temporary folder because m_Cwd made it current.
    ASSERT_TRUE(cfg.SaveToFile("EditConfig.dat"));

    cBytes b;
    b.I32(980).I32(13);
    b.I32(1).I32(0).I32(2).I32(0).I32(0).I32(1);  // palette choice, three pages, extensions
    b.I32(0).I32(1).I32(1).I32(1).I32(0);           // world map settings, transparent colour
    b.I32(0).I32(1).I32(15).I32(0);                 // line colours, output same as input
    // The four strings are the last stage, the new-stage template (its default here), an empty new
    // palette file and the convert folder, in the order the 190 test below also uses.
    b.I32(4).Str("data\\stgk\\Sample.stgk_980").Str("data\\stgk\\Default.stgk_***").Str("").Str("bmp\\convert");
    Place(b, 980, 1, 10, 20, 640, 480, 1);
    // Only the stage editor's place is valid; every other window keeps its default place with the
    // shown flag 1.
    for (int i = 1; i < WND_PLACE_COUNT; i++) Place(b, 980, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(b.Get(), ReadFileBytes("EditConfig.dat"));

    cEditConfig back;
    // Preset to something else, so the check below proves the file's value replaced it.
    back.m_strConvertFolder = "other";
    ASSERT_TRUE(back.LoadFromFile("EditConfig.dat"));
    EXPECT_EQ("data\\stgk\\Sample.stgk_980", back.m_strLastStage);
    EXPECT_EQ(2, back.m_nCharaPageLast);
    EXPECT_EQ(1, back.m_nExtendV);
    EXPECT_EQ("bmp\\convert", back.m_strConvertFolder);
    EXPECT_EQ(640, back.m_aPlace[PLACE_STAGE_EDIT].m_nWidth);
}

TEST_F(ConfigFiles, OlderConfigurationsKeepWhatTheyDidNotStore)
{
    // Version 120: no window places, no new-stage choices, no extension choices.
    cBytes b120;
    // Version 120 writes this header with three strings and no place records at all.
    b120.I32(120).I32(10).I32(1).I32(2).I32(0).I32(0).I32(1).I32(1).I32(0).I32(1).I32(0).I32(7).I32(9).I32(1);
    b120.I32(3).Str("old").Str("data\\stgk\\Hill.stgk_980").Str("bmp\\out");
    ASSERT_TRUE(WriteFileBytes("v120.dat", b120.Get()));
    cEditConfig c120;
    // Both fields are preset to prove that the load resets the extension choice to 0 but never
    // touches a place's shown flag.
    c120.m_aPlace[PLACE_COMMON_BLOCK].m_bShown = 0;
    c120.m_nExtendH = 3;
    ASSERT_TRUE(c120.LoadFromFile("v120.dat"));
    EXPECT_EQ("data\\stgk\\Hill.stgk_980", c120.m_strLastStage);
    EXPECT_EQ(1, c120.m_nBlockPageLast);
    EXPECT_EQ(2, c120.m_nCharaPageLast);
    EXPECT_EQ(1, c120.m_anWorldSetting[1]);
    EXPECT_EQ(7, c120.m_nLineColorIn);
    EXPECT_EQ(9, c120.m_nLineColorOut);
    EXPECT_EQ(1, c120.m_bOutSameAsIn);
    EXPECT_EQ("bmp\\out", c120.m_strConvertFolder);
    EXPECT_EQ("data\\stgk\\Default.stgk_***", c120.m_strNewTemplate);  // not stored: stays
    EXPECT_EQ(0, c120.m_nExtendH);
    // The windows take their default places and are shown.
    EXPECT_EQ(0, c120.m_aPlace[PLACE_STAGE_EDIT].m_bValid);
    EXPECT_EQ(0, c120.m_aPlace[PLACE_COMMON_BLOCK].m_bShown);  // the record as it was: not stored
    // A config built fresh shows that after loading version 120 every place keeps its default
    // shown flag of 1.
    cEditConfig fresh;
    ASSERT_TRUE(fresh.LoadFromFile("v120.dat"));
    for (const cWndPlaceRecord& p : fresh.m_aPlace) EXPECT_EQ(1, p.m_bShown);

    // Version 190: window places and new-stage choices, but the extension choices are 0.
    cBytes b190;
    // Version 190 carries place records in the 6-value form (see Place) and the same four strings
    // as 980.
    b190.I32(190).I32(11).I32(2).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0).I32(1).I32(15).I32(0);
    b190.I32(4).Str("data\\stgk\\c01-1.stgk_980").Str("tmpl").Str("pal.pltk").Str("bmp\\convert");
    Place(b190, 190, 1, 30, 40, 500, 300, 1);
    // The other windows get distinct places, (5*i, 6*i), with the shown flag alternating by i % 2.
    for (int i = 1; i < WND_PLACE_COUNT; i++) Place(b190, 190, 1, 5 * i, 6 * i, 100, 100, i % 2);
    ASSERT_TRUE(WriteFileBytes("v190.dat", b190.Get()));
    cEditConfig c190;
    // Nonzero presets show that the 190 load writes 0 to both extension choices.
    c190.m_nExtendH = 4;
    c190.m_nExtendV = 5;
    ASSERT_TRUE(c190.LoadFromFile("v190.dat"));
    EXPECT_EQ(0, c190.m_nExtendH);
    EXPECT_EQ(0, c190.m_nExtendV);
    EXPECT_EQ(2, c190.m_nNewPalette);
    EXPECT_EQ("tmpl", c190.m_strNewTemplate);
    EXPECT_EQ("pal.pltk", c190.m_strNewPaletteFile);
    EXPECT_EQ(30, c190.m_aPlace[PLACE_STAGE_EDIT].m_nX);
    EXPECT_EQ(300, c190.m_aPlace[PLACE_STAGE_EDIT].m_nHeight);
    // 40 is the x the loop writes for i = 8 (5 * 8).
    EXPECT_EQ(40, c190.m_aPlace[PLACE_WORLD_MAP].m_nX);
}

TEST_F(ConfigFiles, ACutConfigurationLeavesTheRecordAsItWas)
{
    cEditConfig cfg;
    cfg.m_strLastStage = "data\\stgk\\Sample.stgk_980";
    ASSERT_TRUE(cfg.SaveToFile("EditConfig.dat"));
    std::vector<unsigned char> v = ReadFileBytes("EditConfig.dat");
    // Dropping the last 10 bytes cuts into the final place record, so the read runs short.
    v.resize(v.size() - 10);
    ASSERT_TRUE(WriteFileBytes("EditConfig.dat", v));
    cEditConfig back;
    back.m_strLastStage = "kept";
    back.m_aPlace[PLACE_GROUP_INFO].m_nX = 77;
    // A failed load leaves every field as it was, both a string and a place, and not just the part
    // read before the cut.
    EXPECT_FALSE(back.LoadFromFile("EditConfig.dat"));
    EXPECT_EQ("kept", back.m_strLastStage);
    EXPECT_EQ(77, back.m_aPlace[PLACE_GROUP_INFO].m_nX);
}

TEST_F(ConfigFiles, EachSideHidesItsThreePalettesTogether)
{
    cEditConfig cfg;
    cfg.m_aPlace[PLACE_COMMON_BLOCK].m_bShown = 0;
    // The common side's block flag is 0 and the stage side's is 1; the other flags are set against
    // them to show that each side's block flag decides.
    cfg.m_aPlace[PLACE_STAGE_BLOCK].m_bShown = 1;
    cfg.m_aPlace[PLACE_COMMON_ITEM].m_bShown = 1;
    cfg.m_aPlace[PLACE_STAGE_CHARA].m_bShown = 0;
    cfg.m_aPlace[PLACE_GROUP_INFO].m_bShown = 0;
    ASSERT_TRUE(cfg.SaveToFile("EditConfig.dat"));
    cEditConfig back;
    ASSERT_TRUE(back.LoadFromFile("EditConfig.dat"));
    // COMMON_ITEM was saved as 1 but comes back 0, and STAGE_CHARA was saved as 0 but comes back
    // 1, following their block palettes.
    EXPECT_EQ(0, back.m_aPlace[PLACE_COMMON_CHARA].m_bShown);
    EXPECT_EQ(0, back.m_aPlace[PLACE_COMMON_ITEM].m_bShown);
    EXPECT_EQ(1, back.m_aPlace[PLACE_STAGE_CHARA].m_bShown);
    EXPECT_EQ(1, back.m_aPlace[PLACE_STAGE_ITEM].m_bShown);
    EXPECT_EQ(0, back.m_aPlace[PLACE_GROUP_INFO].m_bShown);  // its own switch
}

TEST_F(ConfigFiles, APlaceBeyondTheScreenIsPulledOntoIt)
{
    const int nMaxX = GetSystemMetrics(SM_CXFULLSCREEN), nMaxY = GetSystemMetrics(SM_CYFULLSCREEN);
    struct {
        int x, y, nWantX, nWantY;
    } aCase[] = {{100, 200, 100, 200}, {5000, 4000, nMaxX, nMaxY}, {-300, -1, 0, 0}, {nMaxX, 0, nMaxX, 0}};
    for (const auto& c : aCase) {
        cEditConfig cfg;
        cfg.m_aPlace[PLACE_COMMON_BLOCK].m_nX = c.x;
        cfg.m_aPlace[PLACE_COMMON_BLOCK].m_nY = c.y;
        cfg.m_aPlace[PLACE_COMMON_BLOCK].m_nWidth = 123;
        ASSERT_TRUE(cfg.SaveToFile("EditConfig.dat"));
        cEditConfig back;
        ASSERT_TRUE(back.LoadFromFile("EditConfig.dat"));
        EXPECT_EQ(c.nWantX, back.m_aPlace[PLACE_COMMON_BLOCK].m_nX) << c.x;
        EXPECT_EQ(c.nWantY, back.m_aPlace[PLACE_COMMON_BLOCK].m_nY) << c.y;
        // Only the position is corrected; the width passes through unchanged.
        EXPECT_EQ(123, back.m_aPlace[PLACE_COMMON_BLOCK].m_nWidth);
    }
}

TEST_F(ConfigFiles, TheStoredScaleCountsOnlyOnTheSameSystemAndFont)
{
    int nMajor = 0, nMinor = 0;
    GetWindowsVersionName(nullptr, &nMajor, &nMinor);
    LOGFONTA font = IconTitleFont();
    cSheetSizeRecord rec;
    rec.m_nWinMajor = nMajor;
    rec.m_nWinMinor = nMinor;
    rec.m_strFontFace = font.lfFaceName;
    rec.m_nFontWidth = font.lfWidth;
    rec.m_nFontHeight = font.lfHeight;
    // With a matching system and font, records of version 874 and later count and 873 does not;
    // each field changed below alone makes the record stale.
    EXPECT_TRUE(IsSheetSizeCurrent(rec, 980, font));
    EXPECT_TRUE(IsSheetSizeCurrent(rec, 874, font));
    EXPECT_FALSE(IsSheetSizeCurrent(rec, 873, font));
    cSheetSizeRecord other = rec;
    other.m_nWinMajor = nMajor + 1;
    EXPECT_FALSE(IsSheetSizeCurrent(other, 980, font));
    other = rec;
    other.m_strFontFace += "x";
    EXPECT_FALSE(IsSheetSizeCurrent(other, 980, font));
    other = rec;
    other.m_nFontWidth = font.lfWidth + 1;
    EXPECT_FALSE(IsSheetSizeCurrent(other, 980, font));
    other = rec;
    other.m_nFontHeight = font.lfHeight - 1;
    EXPECT_FALSE(IsSheetSizeCurrent(other, 980, font));

    // The rate is the first value over the second, and a zero or negative second value gives 1.0
    // instead of a division.
    EXPECT_DOUBLE_EQ(393.0 / 400, SheetRateOf(393.0, 400));
    EXPECT_DOUBLE_EQ(1.0, SheetRateOf(393.0, 0));
    EXPECT_DOUBLE_EQ(1.0, SheetRateOf(235.0, -5));
}

TEST_F(ConfigFiles, TheSheetRecordIsWrittenInItsLayout)
{
    cSheetSizeRecord rec;
    rec.m_nWinMajor = 6;
    rec.m_nWinMinor = 1;
    rec.m_strFontFace = "MS UI Gothic";
    rec.m_nFontWidth = 0;
    rec.m_nFontHeight = -12;
    rec.m_dRateX = 1.25;
    rec.m_dRateY = 0.5;
    ASSERT_TRUE(rec.SaveToFile("SheetSize.dat"));
    cBytes b;
    // Version, then the system major 6 and minor 1, the font width 0 and height -12, the two rates
    // as doubles, and the face name last.
    b.I32(980).I32(6).I32(6).I32(1).I32(0).I32(-12).F64(1.25).F64(0.5).I32(1).Str("MS UI Gothic");
    EXPECT_EQ(b.Get(), ReadFileBytes("SheetSize.dat"));
}

namespace {
// A string block: for each entry a UTF-16 length and its units.
std::vector<WORD> Block(const std::vector<std::wstring>& vStrings)
{
    // Each entry is a WORD length followed by its UTF-16 units with no terminator, so an empty
    // string is a single 0 word.
    std::vector<WORD> v;
    for (const std::wstring& s : vStrings) {
        v.push_back((WORD)s.size());
        v.insert(v.end(), s.begin(), s.end());
    }
    return v;
}
std::wstring Take(wchar_t* p)
{
    // Takes ownership of the new[] result and frees it; a null pointer becomes "<null>", since a
    // wstring cannot be built from null.
    std::wstring s = p ? p : L"<null>";
    delete[] p;
    return s;
}
} // namespace

TEST(GameProgramStrings, TheWalkStaysInsideTheBlock)
{
    // Sixteen strings, the size of a Win32 string-table block; the unset ones are empty.
    std::vector<std::wstring> vStrings(16);
    vStrings[1] = L"GAME";
    vStrings[15] = L"last";
    std::vector<WORD> v = Block(vStrings);
    const DWORD nBytes = (DWORD)(v.size() * sizeof(WORD));
    EXPECT_EQ(L"GAME", Take(StringFromBlock(v.data(), nBytes, 1)));
    EXPECT_EQ(L"last", Take(StringFromBlock(v.data(), nBytes, 15)));
    EXPECT_EQ(L"<null>", Take(StringFromBlock(v.data(), nBytes, 0)));  // empty

    // A block cut short, or a length that runs past its end, yields nothing.
    EXPECT_EQ(L"<null>", Take(StringFromBlock(v.data(), nBytes - 2, 15)));
    std::vector<WORD> vBad = v;
    // Entry 0 is empty, so v[0] is 0 and v[1] is string 1's length; 0x7FFF units run far past the
    // block.
    vBad[1] = 0x7FFF;  // the length of string 1
    EXPECT_EQ(L"<null>", Take(StringFromBlock(vBad.data(), (DWORD)(vBad.size() * 2), 1)));
    // String 5 is reached only by walking past string 1, so the bad length fails it too.
    EXPECT_EQ(L"<null>", Take(StringFromBlock(vBad.data(), (DWORD)(vBad.size() * 2), 5)));
    // One byte cannot hold even the first length word.
    EXPECT_EQ(L"<null>", Take(StringFromBlock(v.data(), 1, 0)));
}
