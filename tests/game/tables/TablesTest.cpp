// The default picture-slot and font tables, checked against the rows of their published
// tables, and the pairing of derived slots with their partners.
#include "common/log/Log.h"
#include "game/data/FontDefs.h"
#include "game/data/SurfaceDefs.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>
#include <sstream>

namespace {

// | slot | "file" | key | sys | mem | copy | flag | opt | mirror w | mirror h | width | height |
const char* const SLOT_ROWS[] = {
    "| 0 | \"bmp\\plt\\Palette.bmp\" | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 1 | \"bmp\\Debug.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 2 | \"bmp\\Block.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 3 | \"bmp\\Block.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 4 | \"bmp\\Character1.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 5 | \"bmp\\Character1.bmp\" | 1 | 0 | 0 | 1 | 0 | 0 | 32 | 0 | 0 | 0 |",
    "| 6 | \"bmp\\Character2.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 7 | \"bmp\\Character2.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 8 | \"bmp\\Character3.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 9 | \"bmp\\Character3.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 10 | \"bmp\\Character4.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 11 | \"bmp\\Character4.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 12 | \"bmp\\Character5.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 13 | \"bmp\\Character5.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 14 | \"bmp\\Character6.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 15 | \"bmp\\Character6.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 16 | \"bmp\\Character7.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 17 | \"bmp\\Character7.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 18 | \"bmp\\Character8.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 19 | \"bmp\\Character8.bmp\" | 1 | 0 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 20 | \"bmp\\Shot.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 21 | \"bmp\\Shot.bmp\" | 1 | 0 | 0 | 1 | 0 | 0 | 16 | 0 | 0 | 0 |",
    "| 22 | \"bmp\\Character1.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 23 | \"bmp\\Character1.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 32 | 0 | 0 | 0 |",
    "| 24 | \"bmp\\Character2.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 25 | \"bmp\\Character2.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 26 | \"bmp\\Character3.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 27 | \"bmp\\Character3.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 28 | \"bmp\\Character4.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 29 | \"bmp\\Character4.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 30 | \"bmp\\Character5.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 31 | \"bmp\\Character5.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 32 | \"bmp\\Character6.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 33 | \"bmp\\Character6.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 34 | \"bmp\\Character7.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 35 | \"bmp\\Character7.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 36 | \"bmp\\Character8.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 37 | \"bmp\\Character8.bmp\" | 1 | 1 | 0 | 1 | 0 | 1 | 32 | 0 | 0 | 0 |",
    "| 38 | \"bmp\\Shot.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 39 | \"bmp\\Shot.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 16 | 0 | 0 | 0 |",
    "| 40 | \"bmp\\Item.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 41 | \"bmp\\Item.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 42 | \"bmp\\Item_Mini.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 43 | \"bmp\\Mark.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 44 | \"bmp\\Mark.bmp\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 45 | \"bmp\\Loading.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 46 | \"bmp\\Window.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 47 | \"bmp\\StatusWindow.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 48 | \"bmp\\Title.bmp\" | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 49 | \"bmp\\GameMode.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 50 | \"bmp\\Accessory.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 51 | \"bmp\\Symbol.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 52 | \"bmp\\Word.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 53 | \"bmp\\WorldMapChip.bmp\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 54 | \"bmp\\WorldEvent.bmp\" | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
    "| 55 | \"bmp\\WorldBack.bmp\" | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 56 | \"背景その1.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 57 | \"背景その2.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 58 | \"背景その3.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 59 | \"背景その4.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 60 | \"背景その5.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 61 | \"背景その6.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 62 | \"背景その7.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 63 | \"背景その8.bmp\" | 1 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 |",
    "| 64 | \"E\" | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 256 | 960 |",
    "| 65 | \"E\" | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 256 | 960 |",
    "| 66 | \"E\" | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 640 | 480 |",
    "| 67 | \"E\" | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 640 | 480 |",
    "| 68 | \"E\" | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 640 | 480 |",
    "| 69 | \"E\" | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 640 | 480 |",
    "| 70 | \"E\" | 1 | 0 | 2 | 0 | 0 | 0 | 0 | 0 | 1024 | 1024 |",
    "| 71 | \"E\" | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 1024 | 1024 |",
};

// | font | "face" | char w | char h | cell w | cell h | colour | v5 | frame | v7 | colour 2 | symbol | cache |
const char* const FONT_ROWS[] = {
    "| 0 | \"ＭＳ ゴシック\" | 0 | 10 | 10 | 10 | 241 | 1 | 46 | 1 | 240 | 51 | 2 |",
    "| 1 | \"ＭＳ ゴシック\" | 0 | 16 | 16 | 16 | 241 | 1 | 46 | 1 | 240 | 51 | 2 |",
    "| 2 | \"ＭＳ ゴシック\" | 0 | 30 | 32 | 32 | 241 | 1 | 46 | 1 | 240 | 51 | 0 |",
};

// The cells of a table row: the quoted text and the numbers in order.
void ParseRow(const char* pszRow, std::string& strText, std::vector<int>& vNum)
{
    // Works on a copy so the quoted cell can be cut out by position; each row holds exactly one
    // pair of double quotes.
    std::string s = pszRow;
    // q2 is searched from just past q1, so it finds the closing quote of the same cell; names such
    // as "bmp\\Character1.bmp" carry digits that must not reach the number parser.
    size_t q1 = s.find('"'), q2 = s.find('"', q1 + 1);
    // The length q2 - q1 - 1 drops both quotes, keeping only the text between them.
    strText = s.substr(q1 + 1, q2 - q1 - 1);
    // The numbers come from everything before the opening quote and after the closing one, so the
    // row's index comes first and the columns follow in table order.
    std::string strNums = s.substr(0, q1) + s.substr(q2 + 1);
    // Every pipe becomes a space, which leaves whitespace-separated integers for the stream below.
    for (char& c : strNums)
        if (c == '|') c = ' ';
    std::istringstream in(strNums);
    // Cleared first, so a caller's vector never keeps numbers of an earlier row.
    vNum.clear();
    // Reading stops at the first extraction that fails, which is the end of the text; a slot row
    // yields 11 numbers and a font row 12.
    int n;
    while (in >> n) vNum.push_back(n);
}

}  // namespace

// Parses each slot row above and compares its file name and ten numbers with g_SurfaceDef at the
// same index.
TEST(SurfaceDefs, EverySlotAsPublished)
{
    // The row list must be exactly SURFACE_SLOTS long (slots 0 to 71), so every slot is checked
    // and the indexing below stays inside SLOT_ROWS.
    ASSERT_EQ((size_t)SURFACE_SLOTS, sizeof(SLOT_ROWS) / sizeof(SLOT_ROWS[0]));
    for (int i = 0; i < SURFACE_SLOTS; i++) {
        std::string strFile;
        std::vector<int> v;
        ParseRow(SLOT_ROWS[i], strFile, v);
        // The index plus ten columns; the assertion stops at a malformed row before v[0] and
        // v.begin() + 1 are used.
        ASSERT_EQ(11u, v.size()) << SLOT_ROWS[i];
        // The row's own index must equal its position, so the list has to stay in slot order.
        ASSERT_EQ(i, v[0]);
        const DDSURFACEDEF& d = g_SurfaceDef[i];
        EXPECT_EQ(strFile, d.szFileName) << i;
        // Fields gathered in the table's column order, key through height, so the two vectors line
        // up cell by cell.
        const int an[10] = {d.nColorKey, d.nSysMem, d.nMemType, d.nCopy, d.nFlag, d.nOptional, d.nMirrorW, d.nMirrorH,
                            d.nWidth, d.nHeight};
        // Compared as whole vectors so a mismatch prints both sets of ten.
        EXPECT_EQ(std::vector<int>(v.begin() + 1, v.end()), std::vector<int>(an, an + 10)) << "slot " << i;
    }
    // Pins the record at 300 bytes: 260 for the name plus ten 4-byte numbers, with no padding
    // between them.
    EXPECT_EQ(260u + 10 * 4, sizeof(DDSURFACEDEF));
}

// Checks the sets of slots picked out by single columns, and a few single cells.
TEST(SurfaceDefs, SlotsTheGameReliesOn)
{
    std::vector<int> vNoKey, vOptional, vEmpty;
    for (int i = 0; i < SURFACE_SLOTS; i++) {
        // Collected in index order, so each expected list below must be sorted; a key of 0 appears
        // in rows 0, 48, 55 and 67 of the table above.
        if (!g_SurfaceDef[i].nColorKey) vNoKey.push_back(i);
        if (g_SurfaceDef[i].nOptional) vOptional.push_back(i);
        // The empty-name marker matches the rows written as "E", slots 64 to 71, the same rows
        // that carry a width and height.
        if (strcmp(g_SurfaceDef[i].szFileName, SURFACE_EMPTY_NAME) == 0) vEmpty.push_back(i);
    }
    EXPECT_EQ((std::vector<int>{0, 48, 55, 67}), vNoKey);
    EXPECT_EQ((std::vector<int>{64, 65, 66, 67, 68, 69, 70, 71}), vEmpty);
    // Character sheets 2 to 8 (and their copies), the loading picture, the mode picture, the
    // world back picture and the background layers may be missing; sheet 1 may not.
    for (int i : {6, 7, 12, 13, 19, 24, 30, 31, 37, 45, 49, 55, 56, 63}) EXPECT_EQ(1, g_SurfaceDef[i].nOptional) << i;
    // Slots that must stay required, sampled from the start of the table up to slot 70.
    for (int i : {0, 1, 2, 4, 5, 20, 22, 23, 46, 51, 70}) EXPECT_EQ(0, g_SurfaceDef[i].nOptional) << i;
    // Spot checks of single cells: the first name, the last background name and the only two
    // nonzero memory types, 2 at slot 70 and 1 at slot 71.
    EXPECT_STREQ("bmp\\plt\\Palette.bmp", g_SurfaceDef[0].szFileName);
    EXPECT_STREQ("背景その8.bmp", g_SurfaceDef[63].szFileName);
    EXPECT_EQ(2, g_SurfaceDef[70].nMemType);
    EXPECT_EQ(1, g_SurfaceDef[71].nMemType);
    EXPECT_EQ(1024, g_SurfaceDef[71].nHeight);
    // Each entry of the extra table must have its colour key set to 1 and all nine other numbers
    // zero.
    for (const DDSURFACEDEF& d : g_ExtraSurfaceDef) {
        EXPECT_STREQ("", d.szFileName);
        EXPECT_EQ(1, d.nColorKey);
        const int an[9] = {d.nSysMem, d.nMemType, d.nCopy, d.nFlag, d.nOptional, d.nMirrorW, d.nMirrorH, d.nWidth, d.nHeight};
        EXPECT_EQ(std::vector<int>(9, 0), std::vector<int>(an, an + 9));
    }
}

// A slot has a partner exactly when its copy column is 1, and the partner is never itself derived,
// so each link is one step long.
TEST(SurfaceDefs, PartnersAreExactlyTheDerivedSlots)
{
    int nLinks = 0;
    for (int i = 0; i < SURFACE_SLOTS; i++) {
        // -1 stands for no partner, both here and for indices outside the table, as checked at the
        // end.
        int p = SurfacePartner(i);
        EXPECT_EQ(g_SurfaceDef[i].nCopy == 1, p >= 0) << i;
        if (p < 0) continue;
        // Counts the derived slots, to compare with the rows whose copy column is 1.
        nLinks++;
        // A partner is a slot of the same file that is itself not derived.
        EXPECT_STREQ(g_SurfaceDef[p].szFileName, g_SurfaceDef[i].szFileName) << i;
        EXPECT_EQ(0, g_SurfaceDef[p].nCopy) << i;
        // The partner has no partner of its own, so following a link never chains.
        EXPECT_EQ(-1, SurfacePartner(p));
    }
    // 31 = slot 3, the nine odd slots 5 to 21, the eighteen slots 22 to 39, and slots 41, 44 and
    // 69.
    EXPECT_EQ(31, nLinks);
    // Slot 22 shares its file with slots 4 and 5, but slot 5 is derived itself, so only slot 4
    // qualifies; the mirrored slot 23 points to the same unmirrored slot.
    EXPECT_EQ(4, SurfacePartner(22));
    EXPECT_EQ(4, SurfacePartner(23));
    // All three derived Shot slots, mirrored or not, share slot 20.
    EXPECT_EQ(20, SurfacePartner(21));
    EXPECT_EQ(20, SurfacePartner(38));
    EXPECT_EQ(20, SurfacePartner(39));
    EXPECT_EQ(2, SurfacePartner(3));
    // Slot 69 is the only derived slot among 64 to 71; its partner 68 has the same name and no
    // partner of its own.
    EXPECT_EQ(68, SurfacePartner(69));
    EXPECT_EQ(-1, SurfacePartner(68));
    // An index below 0, or one past the last slot, gives -1.
    EXPECT_EQ(-1, SurfacePartner(-1));
    EXPECT_EQ(-1, SurfacePartner(72));
}

// The setter keeps at most 259 bytes of name plus the terminator, and never splits a two-byte
// character.
TEST(SurfaceDefs, SetterCutsLongNamesOnACharacterBoundary)
{
    DDSURFACEDEF d;
    // A non-zero byte pattern everywhere, so the checks below only pass for what the setter wrote.
    memset(&d, 0x55, sizeof(d));
    std::string strName = std::string(258, 'a') + "表.bmp";  // 表 would take bytes 258 and 259
    // The ten numbers are passed as 1 to 10 in column order, so each one shows whether it landed
    // in its own field.
    DDSURFACEDEF& r = SetSurfaceDef(d, strName.c_str(), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    // The setter returns the record it filled.
    EXPECT_EQ(&d, &r);
    // 258 'a' bytes leave room for only one more byte before the terminator, so the two-byte
    // character is dropped whole rather than cut in half.
    EXPECT_EQ(std::string(258, 'a'), d.szFileName);
    const int an[10] = {d.nColorKey, d.nSysMem, d.nMemType, d.nCopy, d.nFlag, d.nOptional, d.nMirrorW, d.nMirrorH, d.nWidth, d.nHeight};
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), std::vector<int>(an, an + 10));
    // 257 bytes plus the two-byte character make 259, which fits with the terminator, so the name
    // is kept in full.
    SetSurfaceDef(d, (std::string(257, 'a') + "表").c_str(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(std::string(257, 'a') + "表", d.szFileName);
}

// Same comparison as for the slots, applied to the font table.
TEST(FontDefs, ThreeFontsAsPublished)
{
    // One row per font, three in all, matching FONT_COUNT.
    ASSERT_EQ((size_t)FONT_COUNT, sizeof(FONT_ROWS) / sizeof(FONT_ROWS[0]));
    for (int i = 0; i < FONT_COUNT; i++) {
        std::string strFace;
        std::vector<int> v;
        ParseRow(FONT_ROWS[i], strFace, v);
        // The font index plus eleven columns.
        ASSERT_EQ(12u, v.size());
        const DDFONTDEF& f = g_FontDef[i];
        EXPECT_EQ(strFace, f.szFace);
        // Fields in the table's column order, char width through cache mode.
        const int an[11] = {f.nCharWidth, f.nCharHeight, f.nCellWidth, f.nCellHeight, f.nColor, f.nValue5,
                            f.nFrameSlot, f.nValue7, f.nColor2, f.nSymbolSlot, f.nCacheMode};
        EXPECT_EQ(std::vector<int>(v.begin() + 1, v.end()), std::vector<int>(an, an + 11)) << "font " << i;
    }
    // 256 bytes of face name plus eleven 4-byte numbers: 300 bytes, no padding.
    EXPECT_EQ(256u + 11 * 4, sizeof(DDFONTDEF));
}

// Each case applies one set of start-up settings to freshly reset fonts, then checks the face and
// cache mode of all three fonts and whether any text reached the report file.
TEST(FontDefs, FaceAndCacheChosenAtStartUp)
{
    // The report file lives in a directory of its own and is read back after each case.
    cTempDir dir;
    std::string strReport = dir / "Report_Game.txt";
    SetReportFile(strReport.c_str());
    // Fields: the font setting, the flag and two numbers passed with it, the face expected on
    // every font, the cache mode expected per font, and whether the report gains text. The two
    // cases that log come last, because the check reads the whole file.
    struct { int nFont; bool bD3D; int nD3D, nDD; const char* pszFace; int anCache[3]; bool bLogged; } cases[] = {
        {59, true, 0, 1, "ＭＳ ゴシック", {0, 0, 0}, false},
        {60, false, 0, 1, "ＭＳ Ｐゴシック", {1, 1, 0}, false},
        {18, true, 1, 0, "Arial", {1, 1, 0}, false},
        {122, false, 1, 0, "", {0, 0, 0}, false},
        {123, true, 1, 0, "ＭＳ ゴシック", {1, 1, 0}, true},
        {-1, false, 0, 1, "ＭＳ ゴシック", {1, 1, 0}, true},
    };
    for (auto& c : cases) {
        // Resets to the published table, so no case inherits the face or cache modes of the case
        // before.
        InitFontDefs();
        SetReportFile(strReport.c_str());
        // Arguments in the case's order: font setting, flag, then the two numbers.
        ApplyFontSettings(c.nFont, c.bD3D, c.nD3D, c.nDD);
        for (int i = 0; i < FONT_COUNT; i++) {
            // In every case, all three fonts get the same face.
            EXPECT_STREQ(c.pszFace, g_FontDef[i].szFace) << c.nFont;
            // Cache mode per font; font 2 expects 0 in every case.
            EXPECT_EQ(c.anCache[i], g_FontDef[i].nCacheMode) << c.nFont << " font " << i;
        }
        // True when the report file holds any text after this case.
        EXPECT_EQ(c.bLogged, !ReadFileText(strReport).empty()) << c.nFont;
    }
    // Leaves the published defaults in place for tests that run after this one.
    InitFontDefs();
}
