// Text on real devices: half-width and full-width characters, with and without the glyph
// caches, read back from the back buffer (Direct3D 9 and windowed DirectDraw 7).
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const DWORD kBackground = 0x202020;

// How many pixels of the rectangle are light (the white text, antialiased; cached glyphs blend twice), and how many differ from the background.
struct sInk {
    int nBright = 0;
    int nChanged = 0;
};
sInk InkIn(const cPixels& px, int x, int y, int w, int h)
{
    sInk ink;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            DWORD c = px.At(i, j) & 0xFFFFFF;
            if (c != kBackground) ink.nChanged++;
            if ((c & 0xFF) > 0x40 && (c >> 8 & 0xFF) > 0x40 && (c >> 16) > 0x40) ink.nBright++;
        }
    return ink;
}

// Writes the back buffer as a PNG picture when KORVANE_FONT_SHOT names a folder (for a look by eye).
void SaveShot(const cPixels& px, const char* pszName)
{
    const char* pszDir = getenv("KORVANE_FONT_SHOT");
    if (!pszDir || !*pszDir) return;
    char szPath[MAX_PATH];
    wsprintfA(szPath, "%s\\%s.ppm", pszDir, pszName);
    HANDLE h = CreateFileA(szPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    char szHead[64];
    int n = wsprintfA(szHead, "P6\n%d %d\n255\n", px.m_nW, px.m_nH);
    DWORD dw;
    WriteFile(h, szHead, (DWORD)n, &dw, nullptr);
    std::vector<BYTE> row((size_t)px.m_nW * 3);
    for (int y = 0; y < px.m_nH; y++) {
        for (int x = 0; x < px.m_nW; x++) {
            DWORD c = px.At(x, y);
            row[(size_t)x * 3] = (BYTE)(c >> 16);
            row[(size_t)x * 3 + 1] = (BYTE)(c >> 8);
            row[(size_t)x * 3 + 2] = (BYTE)c;
        }
        WriteFile(h, row.data(), (DWORD)row.size(), &dw, nullptr);
    }
    CloseHandle(h);
}

// Half-width letters, half-width katakana and full-width kana and kanji in two lines, drawn
// at (100, 100) in 16-pixel cells; every cell shows ink and nothing lands outside the text.
void DrawAndCheck(Font& font, const char* pszShot)
{
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    font.DrawText(&sdBackBuffer, 100, 100, "AB\xB1Z\nあ漢ア字", FALSE);
    font.Printf(&sdBackBuffer, 100, 140, "%d%s", 42, "ｶﾅ");
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    SaveShot(px, pszShot);
    for (int i = 0; i < 4; i++) {
        EXPECT_GT(InkIn(px, 100 + 16 * i, 100, 16, 16).nBright, 4) << "line 1 cell " << i;
        EXPECT_GT(InkIn(px, 100 + 16 * i, 116, 16, 16).nBright, 8) << "line 2 cell " << i;
        EXPECT_GT(InkIn(px, 100 + 16 * i, 140, 16, 16).nBright, 4) << "printf cell " << i;
    }
    EXPECT_EQ(0, InkIn(px, 100 + 64 + 2, 100, 60, 60).nChanged) << "right of the text";
    EXPECT_EQ(0, InkIn(px, 0, 0, 640, 96).nChanged) << "above the text";
    EXPECT_EQ(0, InkIn(px, 0, 160, 640, 200).nChanged) << "below the text";
}

// "（" in the default font "ＭＳ Ｐゴシック" (the bracket is moved right in its cell): its ink stays
// in its own cell, whatever the face the system gives for the name, and never runs into the
// character after it (as in "（推奨）").
void BracketStaysInItsCell(Font& font, const char* pszShot)
{
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    font.DrawText(&sdBackBuffer, 100, 100, "（", FALSE);
    font.DrawText(&sdBackBuffer, 100, 130, "（推奨）", FALSE);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    SaveShot(px, pszShot);
    EXPECT_GT(InkIn(px, 100, 100, 16, 16).nChanged, 4) << "the bracket shows";
    EXPECT_EQ(0, InkIn(px, 116, 96, 40, 24).nChanged) << "nothing of it in the next cell";
}

// A file name of the replay list in the list's font (font 0: the default face at 10 pixels,
// proportional) on a 640 x 480 picture that is then shown on the back buffer, as the list
// scene draws it: the full stop before the extension shows as ink right of where the name
// without it ends.
void FullStopShows(Font& font, const char* pszShot)
{
    DDSURFACEDATA pic;
    ASSERT_TRUE(DDCreateSurface(&pic, 640, 480, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    const int nCellW = font.m_nCellW;
    font.m_nCellW = 0;
    // The name up to its full stop, and without it below.
    DDFillSurfaceColor(&pic, 0xFF000000 | kBackground);
    font.DrawText(&pic, 100, 100, "Sample_CLEAR_.", FALSE);
    font.DrawText(&pic, 100, 140, "Sample_CLEAR_", FALSE);
    font.m_nCellW = nCellW;
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | 0x000000);
    DDBlt(&sdBackBuffer, 0, 0, 640, 480, &pic, 0, 0, 0);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    SaveShot(px, pszShot);
    DDReleaseSurface(&pic);
    // Where the name without the stop ends: the right edge of its ink.
    int nEnd = 0;
    for (int x = 100; x < 300; x++)
        if (InkIn(px, x, 140, 1, 16).nChanged) nEnd = x + 1;
    ASSERT_GT(nEnd, 150);
    // The columns right of "_CLEAR_": the stop's brightest pixel, and the underscore's. Both
    // stand out from the background by a third of the white text's distance at least (glyphs
    // spread over their neighbours' pixels, as a filtered copy spreads them, would not).
    auto brightest = [&](int x0, int x1, int y0) {
        DWORD d = 0;
        for (int y = y0; y < y0 + 16; y++)
            for (int x = x0; x < x1; x++) d = std::max(d, px.At(x, y) & 0xFF);
        return (int)d;
    };
    const int nBack = kBackground & 0xFF, nClear = nBack + (0xFF - nBack) / 3;
    EXPECT_GT(brightest(nEnd, nEnd + 8, 100), nClear) << "the stop after x " << nEnd;
    EXPECT_GT(brightest(nEnd - 4, nEnd, 140), nClear) << "the underscore";
}

// A windowed device of either kind, white text in palette entry 241; the parameter switches the
// glyph cache off (0) or on (1).
class FontDevice : public ::testing::TestWithParam<int> {
protected:
    void Open(BOOL bDirect3D)
    {
        ResetGlobalsForTest();
        StartReport();
        ASSERT_TRUE(DDInit(bDirect3D, m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
        ASSERT_TRUE(bDirect3D ? DDIsDirect3D() : DDIsDirectDraw());
        palDD[241] = {255, 255, 255, 0};
    }
    void TearDown() override
    {
        m_font.Release();
        DDEnd();
    }
    cTestWindow m_wnd;
    DDSURFACEDATA m_pictures[2];
    DDSURFACEDEF m_defs[2] = {};
    Font m_font;
};

class FontDirect3D : public FontDevice {
protected:
    void SetUp() override { Open(TRUE); }
};

TEST_P(FontDirect3D, TextShowsInEveryCell)
{
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, GetParam()));
    ASSERT_NE(nullptr, m_font.lpFont);
    EXPECT_EQ(0xFFFFFFFFu, m_font.m_dwColor);
    EXPECT_EQ(0xFF666666u, m_font.m_dwShadowColor);  // 255 x 0.4 = 102
    EXPECT_EQ(GetParam() != 0, m_font.m_lpFastFont_Full != nullptr);
    DrawAndCheck(m_font, GetParam() ? "d3d_cached" : "d3d_direct");
    if (GetParam()) {
        EXPECT_NE(nullptr, m_font.m_lpFastFont_Full->FindGlyph("字")) << "added on demand";
    }
    EXPECT_FALSE(g_bFatal);
}

// A system-memory texture cannot be a render target: the text goes through the work surface.
TEST_P(FontDirect3D, TextOnASystemMemoryTexture)
{
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, GetParam()));
    DDSURFACEDATA sys;
    ASSERT_TRUE(DDCreateSurface(&sys, 64, 32, TRUE, 0, DTMEMORYTYPE_SYSTEM, nullptr));
    DDFillSurface(&sys, 0);
    m_font.DrawText(&sys, 0, 0, "Aあ\nｶ", FALSE);
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    DDBlt(&sdBackBuffer, 100, 100, 64, 32, &sys, 0, 0, 1);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_GT(InkIn(px, 100, 100, 16, 16).nBright, 4);
    EXPECT_GT(InkIn(px, 116, 100, 16, 16).nBright, 8);
    EXPECT_GT(InkIn(px, 100, 116, 16, 16).nBright, 4);
    EXPECT_EQ(0, InkIn(px, 134, 100, 30, 32).nChanged) << "the rest of the texture stays transparent";
    EXPECT_EQ(0, InkIn(px, 118, 118, 40, 14).nChanged);
    DDReleaseSurface(&sys);
}

TEST_P(FontDirect3D, AnOpeningBracketStaysInItsCell)
{
    ASSERT_TRUE(m_font.Create("ＭＳ Ｐゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, GetParam()));
    BracketStaysInItsCell(m_font, GetParam() ? "d3d_bracket_cached" : "d3d_bracket");
}

TEST_P(FontDirect3D, AFullStopInTheSmallProportionalFontShows)
{
    ASSERT_TRUE(m_font.Create("ＭＳ Ｐゴシック", 0, 10, 10, 10, 241, TRUE, nullptr, 1, 240, nullptr, GetParam()));
    FullStopShows(m_font, GetParam() ? "d3d_stop_cached" : "d3d_stop");
}

INSTANTIATE_TEST_SUITE_P(CacheOffAndOn, FontDirect3D, ::testing::Values(0, 1));

class FontDirectDraw : public FontDevice {
protected:
    void SetUp() override { Open(FALSE); }
};

TEST_P(FontDirectDraw, TextShowsInEveryCell)
{
    ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, GetParam()));
    ASSERT_NE(nullptr, m_font.m_hFont);
    EXPECT_EQ(RGB(255, 255, 255), m_font.m_dwColor);
    DrawAndCheck(m_font, GetParam() ? "dd_cached" : "dd_direct");
    EXPECT_FALSE(g_bFatal);
}

TEST_P(FontDirectDraw, AnOpeningBracketStaysInItsCell)
{
    ASSERT_TRUE(m_font.Create("ＭＳ Ｐゴシック", 0, 16, 16, 16, 241, FALSE, nullptr, 1, 240, nullptr, GetParam()));
    BracketStaysInItsCell(m_font, GetParam() ? "dd_bracket_cached" : "dd_bracket");
}

TEST_P(FontDirectDraw, AFullStopInTheSmallProportionalFontShows)
{
    ASSERT_TRUE(m_font.Create("ＭＳ Ｐゴシック", 0, 10, 10, 10, 241, TRUE, nullptr, 1, 240, nullptr, GetParam()));
    FullStopShows(m_font, GetParam() ? "dd_stop_cached" : "dd_stop");
}

INSTANTIATE_TEST_SUITE_P(CacheOffAndOn, FontDirectDraw, ::testing::Values(0, 1));

}  // namespace
