// The bitmap conversion without its window: the pixel and colour table rules, two inputs
// against golden files (a plain one of odd width, and a short colour table with a gap before
// its top-down rows), damaged inputs refused before any output is opened, the output names
// and the file list's rules.
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/BmpConvertRules.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {
// Every '/' in the fixture folder becomes '\', so the paths handed to the converter use Windows
// separators only.
std::string Fixture(const char* pszName)
{
    std::string s = std::string("Z:") + KORVANE_BMPCONVERT_FIXTURES + "/" + pszName;
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

// Arguments follow RGBQUAD's own blue, green, red order; the reserved byte is 0.
RGBQUAD Quad(int b, int g, int r)
{
    RGBQUAD q = {(BYTE)b, (BYTE)g, (BYTE)r, 0};
    return q;
}

// Writes n little-endian at byte nAt, as BMP header fields are stored; 257 becomes 01 01 00 00.
void Put32(std::vector<unsigned char>& v, size_t nAt, unsigned n)
{
    for (int i = 0; i < 4; i++) v[nAt + (size_t)i] = (unsigned char)(n >> (8 * i));
}

class BmpConvertTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        // The fixture project's palettes, as the project load reads them.
        ASSERT_TRUE(ReadBmpInfo(g_aPalette2, Fixture("Palette2.bmp").c_str()));
        ASSERT_TRUE(ReadBmpInfo(g_BmpSettings.aPalette, Fixture("Palette.bmp").c_str()));
        // Defaults first, then only the options below change, so every golden-file run sees the
        // same configuration.
        g_EditConfig.SetDefault();
        // Transparent index 5, line colour 6 -> 12: the options the golden files were made with.
        g_EditConfig.m_bTransUsed = 1;
        g_EditConfig.m_nTransColor = 5;
        g_EditConfig.m_bReplaceLine = 1;
        g_EditConfig.m_nLineColorIn = 6;
        g_EditConfig.m_nLineColorOut = 12;
        // Output folder for the golden-file runs; the missing-input case also expects out\x.bmp
        // not to appear there.
        CreateDirectoryA("out", nullptr);
    }
    void TearDown() override { m_pCwd.reset(); }
    // A single box gives its text; any other count gives "N boxes", so a failed comparison shows
    // how many boxes came up.
    std::string Only(const cBoxCapture& boxes)
    {
        return boxes.Boxes().size() == 1 ? boxes.Boxes()[0].strText : std::to_string(boxes.Boxes().size()) + " boxes";
    }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
};

TEST(BmpConvertPixels, TransparentThenLineThenTheUsableNearestEntry)
{
    BYTE aMap[256];
    // The reversed map (i -> 255-i) makes a map lookup recognizable: pixel 7 comes back as 248.
    for (int i = 0; i < 256; i++) aMap[i] = (BYTE)(255 - i);
    struct sCase {
        int bTrans, nTrans, bLine, nIn, nOut;
        int v, nExpect;
    } aCases[] = {
        {1, 5, 1, 5, 12, 5, 0},      // the transparent index wins over the line index
        {0, 5, 1, 5, 12, 5, 12},     // without it, the line index
        {1, 5, 1, 6, 268, 6, 12},    // the low byte of the line output
        {1, 5, 1, 6, 12, 7, 248},    // any other index: the nearest map
        {0, 7, 0, 7, 12, 7, 248},    // both options off
        {1, 0, 0, 0, 0, 0, 0},       // transparent index 0
    };
    // Transparent 5 -> 0 beats the line rule; line output 268 keeps its low byte, 268 & 255 = 12;
    // pixel 0 as the transparent index gives 0, not the map's 255.
    for (const sCase& c : aCases) {
        const sBmpConvertOptions opt = {c.bTrans, c.nTrans, c.bLine, c.nIn, c.nOut};
        EXPECT_EQ(c.nExpect, ConvertPixel((BYTE)c.v, opt, aMap)) << "pixel " << c.v << " trans " << c.bTrans;
    }
    for (int n = 0; n < 256; n++) {
        // Expected usable index: 0 -> 52, 255 -> 31, 1..15 and 208..254 -> 16, every other index
        // unchanged.
        const int nExpect = n == 0 ? 52 : n == 255 ? 31 : (n <= 15 || n >= 208) ? 16 : n;
        EXPECT_EQ(nExpect, UsableNearestIndex(n)) << n;
    }
}

// The nearest entry by the system's search over the drawing palette: an input colour equal to
// entry n, and colours a little off an entry.
TEST(BmpConvertPixels, NearestMapSearchesTheDrawingPalette)
{
    RGBQUAD aDrawing[256], aInput[256];
    // Entries all differ (blue i, green 3i mod 256, red 255-i), so an exact colour has a single
    // matching entry.
    for (int i = 0; i < 256; i++) aDrawing[i] = Quad(i, (i * 3) & 255, 255 - i);
    const int aEntry[] = {0, 255, 1, 15, 16, 100, 207, 208, 254};
    // Each exact match then goes through the usable-index rule: entry 1 maps to 16, entry 207
    // stays 207, entry 208 maps to 16.
    const int aExpect[] = {52, 31, 16, 16, 16, 100, 207, 16, 16};
    // All other inputs copy entry 17, so index 200 must map to 17.
    for (int i = 0; i < 256; i++) aInput[i] = aDrawing[17];
    for (int k = 0; k < 9; k++) aInput[k] = aDrawing[aEntry[k]];
    aInput[9] = Quad(100, 45, 155);  // entry 100 = (100, 44, 155), a little off
    aInput[10] = Quad(4, 13, 251);  // nearest entry 4 = (4, 12, 251) -> 16
    BYTE aMap[256];
    ASSERT_TRUE(BuildNearestMap(aMap, aInput, aDrawing));
    for (int k = 0; k < 9; k++) EXPECT_EQ(aExpect[k], aMap[k]) << "entry " << aEntry[k];
    EXPECT_EQ(100, aMap[9]);
    EXPECT_EQ(16, aMap[10]);
    EXPECT_EQ(17, aMap[200]);
}

TEST(BmpConvertPixels, OutputTableIsTheDrawingPaletteWithTheSystemsLineAndHighEntries)
{
    RGBQUAD aDrawing[256], aSystem[256], aOut[256];
    for (int i = 0; i < 256; i++) {
        // Both palettes put the index in blue, so position is checked; green 1 or 7 tells which
        // palette an entry came from.
        aDrawing[i] = Quad(i, 1, 2);
        aSystem[i] = Quad(i, 7, 8);
    }
    BuildOutputColorTable(aOut, aDrawing, aSystem);
    for (int i = 0; i < 256; i++) {
        // Entries 10..15 and 208..239 come from the system palette, all others from the drawing
        // one.
        const bool bSystem = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        EXPECT_EQ(bSystem ? 7 : 1, aOut[i].rgbGreen) << i;
        EXPECT_EQ(i, aOut[i].rgbBlue) << i;
    }
}

TEST_F(BmpConvertTest, InputsConvertToTheGoldenFiles)
{
    const char* aNames[][2] = {{"in_odd.bmp", "out_odd.bmp"}, {"in_short_table.bmp", "out_short_table.bmp"}};
    for (auto& names : aNames) {
        cBoxCapture boxes;
        const std::string strOut = std::string("out\\") + names[0];
        // Success returns 1; the .tmp~ check below shows no temporary output is left beside
        // strOut.
        EXPECT_EQ(1, ConvertBitmap(strOut.c_str(), Fixture(names[0]).c_str())) << names[0];
        EXPECT_TRUE(boxes.Boxes().empty()) << Only(boxes);
        EXPECT_EQ(ReadFileBytes(Fixture(names[1])), ReadFileBytes(strOut)) << names[0];
        EXPECT_FALSE(FileExistsT(strOut + ".tmp~"));
    }
}

// "入力と同じ": the input is read whole before it is written over.
TEST_F(BmpConvertTest, AnInputConvertsOverItself)
{
    // A copy in the temp folder is converted, so the fixture itself is never overwritten.
    ASSERT_TRUE(WriteFileBytes("a.bmp", ReadFileBytes(Fixture("in_odd.bmp"))));
    cBoxCapture boxes;
    EXPECT_EQ(1, ConvertBitmap("a.bmp", "a.bmp"));
    EXPECT_EQ(ReadFileBytes(Fixture("out_odd.bmp")), ReadFileBytes("a.bmp"));
}

// Each damaged input is refused with its box before any output is opened: converted over
// itself, it stays as it was.
TEST_F(BmpConvertTest, DamagedInputsAreRefusedAndLeftAlone)
{
    const std::vector<unsigned char> vGood = ReadFileBytes(Fixture("in_odd.bmp"));
    const char* const UNSUPPORTED = "a.bmp は対応していない形式です！";
    const char* const NOT_256 = "a.bmp は256色ではありません！";
    // Offsets are BMP header fields: 10 pixel data offset, 14 info header size (12 is the core
    // header), 18 width, 22 height, 28 bit count, 30 compression, 46 colours used.
    struct sCase {
        const char* pszName;
        std::function<void(std::vector<unsigned char>&)> fnDamage;
        const char* pszBox;
    } aCases[] = {
        {"RLE8", [](std::vector<unsigned char>& v) { Put32(v, 30, BI_RLE8); }, UNSUPPORTED},
        {"width 0", [](std::vector<unsigned char>& v) { Put32(v, 18, 0); }, UNSUPPORTED},
        {"negative width", [](std::vector<unsigned char>& v) { Put32(v, 18, (unsigned)-3); }, UNSUPPORTED},
        {"height 0", [](std::vector<unsigned char>& v) { Put32(v, 22, 0); }, UNSUPPORTED},
        {"257 colours", [](std::vector<unsigned char>& v) { Put32(v, 46, 257); }, UNSUPPORTED},
        {"rows cut short", [](std::vector<unsigned char>& v) { v.resize(v.size() - 1); }, UNSUPPORTED},
        {"taller than the file", [](std::vector<unsigned char>& v) { Put32(v, 22, 0x10000000); }, UNSUPPORTED},
        {"pixels past the end", [](std::vector<unsigned char>& v) { Put32(v, 10, 0xFFFFFFF0u); }, UNSUPPORTED},
        {"core header", [](std::vector<unsigned char>& v) { Put32(v, 14, 12); }, UNSUPPORTED},
        {"no BM", [](std::vector<unsigned char>& v) { v[0] = 'X'; }, UNSUPPORTED},
        {"headers cut", [](std::vector<unsigned char>& v) { v.resize(50); }, UNSUPPORTED},
        {"24 bits", [](std::vector<unsigned char>& v) { v[28] = 24; }, NOT_256},
        {"4 bits", [](std::vector<unsigned char>& v) { v[28] = 4; }, NOT_256},
    };
    // Each case damages a fresh copy of the good input; of these cases only the 24 and 4 bit
    // counts give the 256-colour box.
    for (const sCase& c : aCases) {
        std::vector<unsigned char> v = vGood;
        c.fnDamage(v);
        ASSERT_TRUE(WriteFileBytes("a.bmp", v));
        cBoxCapture boxes;
        EXPECT_EQ(0, ConvertBitmap("a.bmp", "a.bmp")) << c.pszName;
        EXPECT_EQ(c.pszBox, Only(boxes)) << c.pszName;
        // Unchanged bytes show the refusal came before any output was opened over the same file.
        EXPECT_EQ(v, ReadFileBytes("a.bmp")) << c.pszName;
        EXPECT_FALSE(FileExistsT("a.bmp.tmp~")) << c.pszName;
    }
}

TEST_F(BmpConvertTest, MissingInputAndUnwritableOutputShowTheirBoxes)
{
    {
        cBoxCapture boxes;
        EXPECT_EQ(0, ConvertBitmap("out\\x.bmp", "none.bmp"));
        EXPECT_EQ("none.bmp のロードに失敗！", Only(boxes));
        EXPECT_FALSE(FileExistsT("out\\x.bmp"));
    }
    cBoxCapture boxes;
    // The folder nofolder does not exist in the temp folder, so opening the output fails after the
    // input has loaded.
    EXPECT_EQ(0, ConvertBitmap("nofolder\\x.bmp", Fixture("in_odd.bmp").c_str()));
    EXPECT_EQ("nofolder\\x.bmp のオープンに失敗！", Only(boxes));
}

TEST(BmpConvertNames, OutputNamesJoinTheFolderAndTheFileNameWithOneSeparator)
{
    struct sCase {
        int bSame;
        const char* pszDir;
        const char* pszIn;
        const char* pszOut;  // null: refused
    } aCases[] = {
        {0, "bmp\\convert", "bmp\\in\\a.bmp", "bmp\\convert\\a.bmp"},
        {0, "bmp\\convert\\", ".\\bmp\\in\\a.bmp", "bmp\\convert\\a.bmp"},
        {0, ".\\out", "a.bmp", ".\\out\\a.bmp"},
        {0, "bmp\\表", "x\\b.bmp", "bmp\\表\\b.bmp"},  // 表 ends in the byte of "\"
        {0, "", "bmp\\a.bmp", nullptr},
        {1, "", "bmp\\in\\a.bmp", "bmp\\in\\a.bmp"},
        {1, "bmp\\convert", "a.bmp", "a.bmp"},
    };
    for (const sCase& c : aCases) {
        std::vector<std::string> vOut;
        // One input per call, so each case's vOut holds at most one name.
        const bool bMade = MakeConvertOutputNames(vOut, {c.pszIn}, c.bSame, c.pszDir);
        EXPECT_EQ(c.pszOut != nullptr, bMade) << c.pszIn << " in " << c.pszDir;
        if (c.pszOut) EXPECT_EQ(std::vector<std::string>{c.pszOut}, vOut) << c.pszIn << " in " << c.pszDir;
        else EXPECT_TRUE(vOut.empty());
    }
}

TEST_F(BmpConvertTest, ListKeepsEachPathOnceAndTakesDroppedBitmapsOnly)
{
    const std::vector<std::string> v = {".\\bmp\\a.bmp", "b.bmp"};
    EXPECT_TRUE(ContainsPath(v, ".\\bmp\\a.bmp"));
    EXPECT_TRUE(ContainsPath(v, "b.bmp"));
    EXPECT_FALSE(ContainsPath(v, ".\\bmp\\A.bmp"));
    EXPECT_FALSE(ContainsPath(v, "bmp\\a.bmp"));

    CreateDirectoryA("in", nullptr);
    for (const char* pszName : {"in\\a.bmp", "in\\X.BMP", "in\\note.txt", "y.bmp", "Z.BMP"})
        ASSERT_TRUE(WriteFileBytes(pszName, {1}));
    // Path() is joined directly to the names below, so it carries its trailing separator.
    const std::string strCwd = m_Dir.Path();
    struct sCase {
        std::string strDropped;
        int nKind;
        const char* pszPath;
        std::vector<std::string> vFiles;
    } aCases[] = {
        {strCwd + "y.bmp", DROP_FILE, ".\\y.bmp", {}},
        {strCwd + "Z.BMP", DROP_SKIP, ".\\Z.BMP", {}},
        {strCwd + "in\\note.txt", DROP_SKIP, ".\\in\\note.txt", {}},
        {strCwd + "in", DROP_FOLDER, ".\\in", {".\\in\\X.BMP", ".\\in\\a.bmp"}},
        {"rel.bmp", DROP_FILE, "rel.bmp", {}},
        {"C:\\windows\\other.bmp", DROP_SKIP, "C:\\windows\\other.bmp", {}},  // another drive
    };
    for (const sCase& c : aCases) {
        std::string strPath = c.strDropped;
        std::vector<std::string> vFiles;
        // ReadDroppedPath rewrites strPath in place and fills vFiles only for a folder.
        EXPECT_EQ(c.nKind, ReadDroppedPath(strPath, vFiles)) << c.strDropped;
        EXPECT_EQ(c.pszPath, strPath) << c.strDropped;
        // The folder's files come in the file system's order.
        std::sort(vFiles.begin(), vFiles.end());
        EXPECT_EQ(c.vFiles, vFiles) << c.strDropped;
    }

    // The chooser's files: relative where they can be, as chosen otherwise.
    std::vector<std::string> vChosen = {strCwd + "in\\a.bmp", "C:\\windows\\other.bmp", "rel\\c.bmp"};
    MakeChosenPathsRelative(vChosen);
    EXPECT_EQ((std::vector<std::string>{".\\in\\a.bmp", "C:\\windows\\other.bmp", "rel\\c.bmp"}), vChosen);
}
} // namespace
