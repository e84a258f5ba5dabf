// The font's rules and its glyph caches in the null mode: text sizes, cache grids, which cell
// of which sheet each character is drawn from, icons, bounded formatting and boxes.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FontRules, TextSizeInCells)
{
    struct Case {
        const char* pszText;
        int nCell, nW, nH;
    } cases[] = {
        {"ＡＢ\nabc", 16, 48, 32},        // two full-width characters, a break, three letters
        {"", 16, 0, 16},                  // one empty line
        {"ab\n", 10, 20, 20},             // a closing break starts a second, empty line
        {"\xB1\xB2\xB3", 16, 48, 16},     // half-width katakana: one byte, one cell each
        {"　 x", 32, 96, 32},             // both spaces take a cell
        {"a\x82", 16, 32, 16},            // a lead byte at the end stands alone
        {"\x82\x0A" "b", 16, 16, 32},     // a lead byte before a break is no pair
        {"x\n\nxyz\ny", 8, 24, 32},       // the widest line counts
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        MeasureCellText(c.pszText, c.nCell, c.nCell, &w, &h);
        EXPECT_EQ(c.nW, w) << c.pszText;
        EXPECT_EQ(c.nH, h) << c.pszText;
    }
    // A line far beyond any fixed buffer is still measured whole.
    int w, h;
    MeasureCellText(std::string(2000, 'x').c_str(), 1, 1, &w, &h);
    EXPECT_EQ(2000, w);
}

TEST(FontRules, FullCacheGrid)
{
    struct Case {
        bool bD3D;
        int nCellW, nCellH, nCols, nRows;
    } cases[] = {
        {true, 16, 16, 32, 32},  {true, 10, 10, 32, 32}, {true, 64, 48, 16, 21},
        {false, 16, 16, 32, 30}, {false, 32, 32, 20, 15}, {false, 10, 10, 32, 30},
        {true, 0, 16, 0, 0},
    };
    for (const Case& c : cases) {
        int nCols, nRows;
        FullCacheGrid(c.bD3D, c.nCellW, c.nCellH, 640, 480, &nCols, &nRows);
        EXPECT_EQ(c.nCols, nCols) << c.bD3D << " " << c.nCellW;
        EXPECT_EQ(c.nRows, nRows) << c.bD3D << " " << c.nCellW;
    }
}

TEST(FontRules, BuiltInListHas258DistinctCharacters)
{
    std::string s = g_szFullCacheList;
    ASSERT_EQ(516u, s.size());
    for (size_t i = 0; i < s.size(); i += 2) {
        ASSERT_TRUE(IsSjisPair(s.c_str() + i)) << i;
        for (size_t j = i + 2; j < s.size(); j += 2) EXPECT_NE(s.substr(i, 2), s.substr(j, 2)) << i << " " << j;
    }
    EXPECT_EQ(0u, s.find("０"));
    EXPECT_EQ(514u, s.find("："));
}

TEST(FontRules, BoxCentringAndBracketShift)
{
    EXPECT_EQ(220, Font::CentreBox(10000, 640, 200));
    EXPECT_EQ(5, Font::CentreBox(5, 640, 200));
    EXPECT_EQ(-10, Font::CentreBox(-10, 640, 200));

    Font f;
    struct Case {
        const char* pszFace;
        BOOL bCenter;
        const char* pszChar;
        int nBytes, nShift;
    } cases[] = {
        {"ＭＳ Ｐゴシック", FALSE, "(", 1, 4}, {"ＭＳ Ｐゴシック", FALSE, "}", 1, 4},
        {"ＭＳ Ｐゴシック", FALSE, "（", 2, 4}, {"ＭＳ Ｐゴシック", FALSE, "｝", 2, 4},
        {"ＭＳ Ｐゴシック", FALSE, "A", 1, 0}, {"ＭＳ Ｐゴシック", FALSE, "あ", 2, 0},
        {"ＭＳ Ｐゴシック", TRUE, "(", 1, 0},  {"ＭＳ ゴシック", FALSE, "(", 1, 0},
        {"ＭＳ ゴシック", FALSE, "（", 2, 0},
    };
    for (const Case& c : cases) {
        f.m_lpszFace = c.pszFace;
        f.m_bCenterChar = c.bCenter;
        f.m_nCellW = 16;
        EXPECT_EQ(c.nShift, f.KernOffset(c.pszChar, c.nBytes)) << c.pszChar << " " << c.bCenter;
    }
}

class NullFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        ASSERT_TRUE(DDInitNull(640, 480, 32, m_pictures, m_defs, 2));
        ASSERT_TRUE(DDCreateSurface(&m_box, 320, 240, TRUE, 0, 0, nullptr));
        ASSERT_TRUE(DDCreateSurface(&m_icons, 26 * 16, 16, TRUE, 0, 0, nullptr));
        ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, TRUE, &m_box, 2, 240, &m_icons, 1));
        DDSetNullRecorder(&m_draws);
    }
    void TearDown() override
    {
        DDSetNullRecorder(nullptr);
        m_font.Release();
        DDRelease();
    }
    // The blits made so far, forgetting them.
    std::vector<sDDDrawRecord> Take()
    {
        std::vector<sDDDrawRecord> v = m_draws;
        m_draws.clear();
        return v;
    }
    void ExpectBlt(const sDDDrawRecord& r, int x, int y, const DDSURFACEDATA* lpSrc, int sx, int sy)
    {
        EXPECT_EQ(sDDDrawRecord::BLT, r.nKind);
        EXPECT_EQ(&sdBackBuffer, r.lpDst);
        EXPECT_EQ(lpSrc, r.lpSrc);
        EXPECT_EQ(x, r.x);
        EXPECT_EQ(y, r.y);
        EXPECT_EQ(16, r.w);
        EXPECT_EQ(16, r.h);
        EXPECT_EQ(sx, r.sx);
        EXPECT_EQ(sy, r.sy);
        EXPECT_EQ(1, r.nFlags);
    }
    const DDSURFACEDATA* Half() { return &m_font.m_lpFastFont_Half->m_sdSheet; }
    const DDSURFACEDATA* Full() { return &m_font.m_lpFastFont_Full->m_sdSheet; }

    DDSURFACEDATA m_pictures[2];
    DDSURFACEDEF m_defs[2] = {};
    DDSURFACEDATA m_box, m_icons;
    Font m_font;
    std::vector<sDDDrawRecord> m_draws;
};

TEST_F(NullFont, CreationMakesBothCachesAndFillsTheFullOneFromTheList)
{
    ASSERT_NE(nullptr, m_font.m_lpFastFont_Half);
    ASSERT_NE(nullptr, m_font.m_lpFastFont_Full);
    EXPECT_EQ(256, Half()->nWidth);
    EXPECT_EQ(256, Half()->nHeight);
    // The null mode takes the DirectDraw grid of a 640x480 back buffer.
    EXPECT_EQ(32, m_font.m_lpFastFont_Full->m_nCols);
    EXPECT_EQ(30, m_font.m_lpFastFont_Full->m_nRows);
    EXPECT_EQ(258, m_font.m_lpFastFont_Full->m_nCount);
    const FASTGLYPH* g = m_font.m_lpFastFont_Full->FindGlyph("：");
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(257, g->nIndex);
    EXPECT_EQ(1 * 16, g->x);  // 257 = row 8, column 1
    EXPECT_EQ(8 * 16, g->y);
    EXPECT_EQ(640, m_font.m_sdWork.nWidth);
    EXPECT_EQ(1u, lstDDFont.size());

    // A second creation replaces the caches and keeps one entry in the font list.
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, TRUE, &m_box, 2, 240, &m_icons, 1));
    EXPECT_EQ(258, m_font.m_lpFastFont_Full->m_nCount);
    EXPECT_EQ(1u, lstDDFont.size());

    // Cache mode off, or no cells: no caches.
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, TRUE, &m_box, 2, 240, &m_icons, 0));
    EXPECT_EQ(nullptr, m_font.m_lpFastFont_Half);
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 0, 16, 241, TRUE, &m_box, 2, 240, &m_icons, 1));
    EXPECT_EQ(nullptr, m_font.m_lpFastFont_Full);
    EXPECT_FALSE(g_bFatal);
}

TEST_F(NullFont, EachCharacterIsOneBlitFromItsCell)
{
    // 'A' 0x41, a space, half-width katakana 0xB1; a break; "Ａ", a full-width space, "あ".
    m_font.DrawText(&sdBackBuffer, 100, 50, "A \xB1\nＡ　あ", FALSE);
    std::vector<sDDDrawRecord> v = Take();
    ASSERT_EQ(4u, v.size());
    ExpectBlt(v[0], 100, 50, Half(), 1 * 16, 4 * 16);
    ExpectBlt(v[1], 132, 50, Half(), 1 * 16, 11 * 16);
    const FASTGLYPH* a = m_font.m_lpFastFont_Full->FindGlyph("Ａ");
    const FASTGLYPH* hira = m_font.m_lpFastFont_Full->FindGlyph("あ");
    ASSERT_TRUE(a && hira);
    ExpectBlt(v[2], 100, 66, Full(), a->x, a->y);
    ExpectBlt(v[3], 132, 66, Full(), hira->x, hira->y);
}

TEST_F(NullFont, NewCharactersJoinTheFullCacheUntilItIsFull)
{
    FastFont* ff = m_font.m_lpFastFont_Full;
    m_font.DrawText(&sdBackBuffer, 0, 0, "漢", FALSE);
    EXPECT_EQ(259, ff->m_nCount);
    std::vector<sDDDrawRecord> v = Take();
    ASSERT_EQ(1u, v.size());
    ExpectBlt(v[0], 0, 0, Full(), 258 % 32 * 16, 258 / 32 * 16);

    // Fill the cache to its capacity with other kanji.
    for (int nLead = 0x90; ff->m_nCount < ff->m_nMax; nLead++)
        for (int nTrail = 0x40; nTrail <= 0xFC && ff->m_nCount < ff->m_nMax; nTrail++) {
            char sz[3] = {(char)nLead, (char)nTrail, 0};
            if (nTrail != 0x7F) {
                ASSERT_EQ(1, ff->AddGlyph(sz));
            }
        }
    EXPECT_EQ(0, ff->AddGlyph("字"));
    Take();
    m_font.DrawText(&sdBackBuffer, 0, 0, "字漢", FALSE);
    EXPECT_EQ(ff->m_nMax, ff->m_nCount);
    EXPECT_EQ(nullptr, ff->FindGlyph("字"));
    // "字" is drawn directly (nothing to record without a device); "漢" still comes from its cell.
    v = Take();
    ASSERT_EQ(1u, v.size());
    ExpectBlt(v[0], 16, 0, Full(), 258 % 32 * 16, 258 / 32 * 16);
}

TEST_F(NullFont, LowerCaseLettersAreIconsUnlessNoIconsAreAsked)
{
    m_font.DrawText(&sdBackBuffer, 10, 20, "abc", FALSE);
    std::vector<sDDDrawRecord> v = Take();
    ASSERT_EQ(3u, v.size());
    for (int i = 0; i < 3; i++) ExpectBlt(v[i], 10 + 16 * i, 20, &m_icons, 16 * i, 0);

    m_font.DrawText(&sdBackBuffer, 10, 20, "abc", TRUE);
    v = Take();
    ASSERT_EQ(3u, v.size());
    for (int i = 0; i < 3; i++) ExpectBlt(v[i], 10 + 16 * i, 20, Half(), (1 + i) * 16, 6 * 16);

    // Icons follow full-width characters and breaks like text.
    m_font.DrawText(&sdBackBuffer, 0, 0, "あz\nXy", FALSE);
    v = Take();
    ASSERT_EQ(4u, v.size());
    // The text's glyphs are batched before the icons.
    EXPECT_EQ(Full(), v[0].lpSrc);
    ExpectBlt(v[1], 0, 16, Half(), 8 * 16, 5 * 16);
    ExpectBlt(v[2], 16, 0, &m_icons, 25 * 16, 0);
    ExpectBlt(v[3], 16, 16, &m_icons, 24 * 16, 0);
}

TEST_F(NullFont, FormattingIsBoundedAndCutOnACharacterBoundary)
{
    // Data passed as an argument is never read as a format.
    m_font.Printf(&sdBackBuffer, 0, 0, "%s", "1%d%s");
    EXPECT_EQ(5u, Take().size());

    // 200 full-width characters: the 256-byte buffer keeps 127 whole ones.
    std::string s;
    for (int i = 0; i < 200; i++) s += "あ";
    m_font.Printf(&sdBackBuffer, 0, 0, "%s", s.c_str());
    std::vector<sDDDrawRecord> v = Take();
    ASSERT_EQ(127u, v.size());
    EXPECT_EQ(126 * 16, v.back().x);

    // An odd start shifts the cut: "x" and 127 characters fill 255 bytes.
    m_font.Printf(&sdBackBuffer, 0, 0, "x%s", s.c_str());
    EXPECT_EQ(128u, Take().size());

    // The box's buffer holds 511 bytes: 255 characters, drawn inside the box.
    s.clear();
    for (int i = 0; i < 400; i++) s += "あ";
    m_font.PrintfBox(&sdBackBuffer, 0, 0, 10, 10, "%s", s.c_str());
    int nGlyphs = 0;
    for (const sDDDrawRecord& r : Take()) nGlyphs += r.lpSrc == Full();
    EXPECT_EQ(255, nGlyphs);
}

TEST_F(NullFont, BoxesTakeTheirSizeFromTheTextAndCentre)
{
    // Width 0: the margin and the text width; height 0: the text height. x 10000 centres on
    // the box picture (320 wide), y stays.
    m_font.DrawTextIn(&sdBackBuffer, 10000, 30, 0, 0, "AB\nC", 8);
    std::vector<sDDDrawRecord> v = Take();
    ASSERT_EQ(1u + 3u + 4u, v.size());
    const int x = 160 - (8 + 32) / 2;
    EXPECT_EQ(&m_box, v[0].lpSrc);
    EXPECT_EQ(x, v[0].x);
    EXPECT_EQ(30, v[0].y);
    EXPECT_EQ(40, v[0].w);
    EXPECT_EQ(32, v[0].h);
    ExpectBlt(v[1], x + 8, 30, Half(), 1 * 16, 4 * 16);
    // The frame: two pixels thick around the box, in palette number 240.
    struct {
        int x, y, w, h;
    } frame[] = {{x - 2, 28, 44, 2}, {x - 2, 62, 44, 2}, {x - 2, 30, 2, 32}, {x + 40, 30, 2, 32}};
    for (int i = 0; i < 4; i++) {
        const sDDDrawRecord& r = v[4 + i];
        EXPECT_EQ(sDDDrawRecord::FILL, r.nKind);
        EXPECT_EQ(frame[i].x, r.x);
        EXPECT_EQ(frame[i].y, r.y);
        EXPECT_EQ(frame[i].w, r.w);
        EXPECT_EQ(frame[i].h, r.h);
        EXPECT_EQ(240u, r.dwColor);
    }

    // An empty frame centred both ways.
    m_font.DrawFrame(&sdBackBuffer, 10000, 10000, 100, 40);
    v = Take();
    ASSERT_EQ(5u, v.size());
    EXPECT_EQ(110, v[0].x);
    EXPECT_EQ(100, v[0].y);
}

TEST_F(NullFont, DigitStripsHoldTheTenDigits)
{
    Font fonts[2];
    DDFONTDEF defs[2] = {};
    for (int i = 0; i < 2; i++) {
        lstrcpynA(defs[i].szFace, "ＭＳ ゴシック", sizeof(defs[i].szFace));
        defs[i].nCharHeight = defs[i].nCellWidth = defs[i].nCellHeight = 10 + 6 * i;
        defs[i].nColor = 241;
        defs[i].nFrameSlot = 46;  // beyond this set of pictures: no box picture
        defs[i].nSymbolSlot = 1;
        defs[i].nCacheMode = 1;
    }
    ASSERT_TRUE(CreateFonts(fonts, defs, 2));
    EXPECT_EQ(nullptr, fonts[0].m_lpBoxSD);
    EXPECT_EQ(&m_pictures[1], fonts[1].m_lpIconSD);
    DDSURFACEDATA strips[2];
    DDSURFACEDEF stripDefs[2] = {};
    stripDefs[0].nColorKey = stripDefs[1].nColorKey = 1;
    Take();
    ASSERT_TRUE(CreateFontSurfaces(strips, stripDefs, 2, fonts, defs));
    EXPECT_EQ(160, strips[1].nWidth);
    EXPECT_EQ(16, strips[1].nHeight);
    std::vector<sDDDrawRecord> v = Take();
    // Per strip: one fill with palette number 0, then the ten digits from the half-width cache.
    ASSERT_EQ(22u, v.size());
    EXPECT_EQ(sDDDrawRecord::FILL, v[11].nKind);
    EXPECT_EQ(&strips[1], v[11].lpDst);
    for (int d = 0; d < 10; d++) {
        EXPECT_EQ(&strips[1], v[12 + d].lpDst);
        EXPECT_EQ(d * 16, v[12 + d].x);
        EXPECT_EQ(d * 16, v[12 + d].sx);
        EXPECT_EQ(3 * 16, v[12 + d].sy);
    }
    ReleaseFonts(fonts, 2);
    for (DDSURFACEDATA& sd : strips) DDReleaseSurface(&sd);
    EXPECT_EQ(1u, lstDDFont.size());
}

}  // namespace
