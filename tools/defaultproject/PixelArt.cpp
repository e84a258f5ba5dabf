/*
 * Draws palette-indexed pictures in memory and saves them as 8-bit BMP files whose colour table is
 * the default palette. cPixelArt stores one palette index per pixel, row by row. Put and Get clip
 * to the picture, so every drawing method may reach past the edges: rectangles, lines, ellipses,
 * key patterns, 5 x 7 text, outlines, mirroring and copying. Text finds its glyphs through
 * FindGlyph, PaletteIndex maps an RGB colour to its nearest entry, and Bmp followed by
 * WriteFileWhole turns a finished picture into a file.
 */
#include "tools/defaultproject/PixelArt.h"
#include "common/record/RecordFile.h"
#include "tools/defaultproject/PaletteBmp.h"
#include <cstdlib>
#include <cstring>
#include "tools/defaultproject/LittleEndian.h"

namespace {

// 5 x 7 glyphs, one string per row, '#' set.
struct sGlyph {
    char c;
    const char* apszRows[7];
};

const sGlyph s_aGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
};

const sGlyph* FindGlyph(char c)
{
    // Lower case is drawn with the upper-case glyphs; characters missing from the table, space
    // among them, return null.
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    for (const sGlyph& g : s_aGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}


}  // namespace

int PaletteIndex(int r, int g, int b)
{
    // The search starts at 1, so no colour ever maps to entry 0. The strict < keeps the lowest of
    // equal entries, so (0, 0, 0) gives 15 rather than the equally black 16.
    int nBest = 1, nBestDist = 0x7FFFFFFF;
    for (int i = 1; i < 256; i++) {
        RGBQUAD q = DefaultPaletteColor(i);
        int dr = q.rgbRed - r, dg = q.rgbGreen - g, db = q.rgbBlue - b;
        // Weighted as the eye sees differences: green most, blue least.
        int nDist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (nDist < nBestDist) nBestDist = nDist, nBest = i;
    }
    return nBest;
}

// nFill is stored as one byte per pixel, with row y starting at offset y * width.
cPixelArt::cPixelArt(int nWidth, int nHeight, int nFill)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vPixels((size_t)nWidth * (size_t)nHeight, (unsigned char)nFill)
{
}

int cPixelArt::Get(int x, int y) const
{
    // Positions outside the picture read as PX_CLEAR, which Outline and Blit treat as empty.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return PX_CLEAR;
    return m_vPixels[(size_t)y * (size_t)m_nWidth + (size_t)x];
}

void cPixelArt::Put(int x, int y, int nColor)
{
    // Writes outside the picture are dropped, which clips every drawing method built on Put.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
    m_vPixels[(size_t)y * (size_t)m_nWidth + (size_t)x] = (unsigned char)nColor;
}

void cPixelArt::Rect(int x, int y, int w, int h, int nColor)
{
    // A zero or negative w or h draws nothing.
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) Put(i, j, nColor);
}

void cPixelArt::Frame(int x, int y, int w, int h, int nColor)
{
    // A one-pixel border; the four strips overlap at the corners.
    Rect(x, y, w, 1, nColor);
    Rect(x, y + h - 1, w, 1, nColor);
    Rect(x, y, 1, h, nColor);
    Rect(x + w - 1, y, 1, h, nColor);
}

void cPixelArt::Line(int x0, int y0, int x1, int y1, int nColor)
{
    // Integer stepping that covers all eight directions and includes both ends: (0,0) to (3,1)
    // sets (0,0), (1,0), (2,1) and (3,1).
    int dx = abs(x1 - x0), dy = -abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Put(x0, y0, nColor);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void cPixelArt::Ellipse(int cx, int cy, int rx, int ry, int nColor)
{
    // A radius below 1 on either axis draws only the centre pixel.
    if (rx < 1 || ry < 1) {
        Put(cx, cy, nColor);
        return;
    }
    // Scaled by 4 rx^2 ry^2, the test below is (i/rx)^2 + (j/ry)^2 <= (rx + 0.5)(ry + 0.5)/(rx
    // ry). For rx = ry = 2, (2, 1) gives 80 <= 100 and is set, while the corner (2, 2) gives 128
    // and is not.
    for (int j = -ry; j <= ry; j++)
        for (int i = -rx; i <= rx; i++)
            // Inside when (i/rx)^2 + (j/ry)^2 <= 1, with half a pixel of slack for round edges.
            if ((2 * i) * (2 * i) * ry * ry + (2 * j) * (2 * j) * rx * rx <= (2 * rx + 1) * (2 * ry + 1) * rx * ry)
                Put(cx + i, cy + j, nColor);
}

void cPixelArt::Pattern(int x, int y, const char* const* apszRows, int nRows, const char* pszKeys, const int* anColors)
{
    // The position of each character in pszKeys picks its colour from anColors. Characters not in
    // pszKeys leave the pixel as it was, and rows may differ in length.
    for (int j = 0; j < nRows; j++)
        for (int i = 0; apszRows[j][i]; i++) {
            const char* p = strchr(pszKeys, apszRows[j][i]);
            if (p && *p) Put(x + i, y + j, anColors[p - pszKeys]);
        }
}

void cPixelArt::Outline(int x, int y, int w, int h, int nColor)
{
    // All rim pixels are found before any is drawn, so a new rim pixel never makes its own
    // neighbours rim; the outline stays one pixel thick.
    std::vector<std::pair<int, int>> vRim;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            if (Get(i, j) != PX_CLEAR) continue;
            static const int s_an[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : s_an) {
                int ni = i + d[0], nj = j + d[1];
                // Only four-neighbours inside the rectangle count, and a neighbour already of
                // nColor does not, so calling again on the same area adds nothing.
                if (ni >= x && nj >= y && ni < x + w && nj < y + h && Get(ni, nj) != PX_CLEAR && Get(ni, nj) != nColor) {
                    vRim.push_back({i, j});
                    break;
                }
            }
        }
    for (const auto& p : vRim) Put(p.first, p.second, nColor);
}

void cPixelArt::MirrorX(int x, int y, int w, int h)
{
    // Swaps column i with column w - 1 - i in place; with an odd width the middle column stays
    // where it is.
    for (int j = y; j < y + h; j++)
        for (int i = 0; i < w / 2; i++) {
            int a = Get(x + i, j), b = Get(x + w - 1 - i, j);
            Put(x + i, j, b);
            Put(x + w - 1 - i, j, a);
        }
}

int cPixelArt::Text(int x, int y, const char* psz, int nScaleX, int nScaleY, int nColor)
{
    int nX = x;
    // Every character advances 6 * nScaleX, including ones with no glyph, which leave a blank
    // cell; each set glyph cell becomes a block of nScaleX by nScaleY pixels.
    for (const char* p = psz; *p; p++, nX += 6 * nScaleX) {
        const sGlyph* g = FindGlyph(*p);
        if (!g) continue;
        for (int j = 0; j < 7; j++)
            for (int i = 0; i < 5; i++)
                if (g->apszRows[j][i] == '#') Rect(nX + i * nScaleX, y + j * nScaleY, nScaleX, nScaleY, nColor);
    }
    // The returned width counts every character of psz, whether it has a glyph or not.
    return TextWidth(psz, nScaleX);
}

int cPixelArt::TextWidth(const char* psz, int nScaleX)
{
    int n = (int)strlen(psz);
    // Five columns per glyph and one between glyphs, with none after the last: "GO" at scale 2 is
    // (12 - 1) x 2 = 22.
    return n ? (6 * n - 1) * nScaleX : 0;
}

void cPixelArt::ShadowText(int x, int y, const char* psz, int nScale, int nColor, int nShadow)
{
    // The shadow goes first, nScale pixels right and down, so the text is drawn over it.
    Text(x + nScale, y + nScale, psz, nScale, nScale, nShadow);
    Text(x, y, psz, nScale, nScale, nColor);
}

void cPixelArt::Blit(const cPixelArt& src, int sx, int sy, int w, int h, int dx, int dy)
{
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            // Clear source pixels, and any positions outside src, leave the destination unchanged.
            int c = src.Get(sx + i, sy + j);
            if (c != PX_CLEAR) Put(dx + i, dy + j, c);
        }
}

std::vector<unsigned char> cPixelArt::Bmp() const
{
    // Each BMP row is padded to a multiple of 4 bytes: a width of 5 is stored as 8.
    const unsigned nStride = ((unsigned)m_nWidth + 3u) & ~3u;
    const unsigned nPixels = nStride * (unsigned)m_nHeight;
    // The file header takes 14 bytes and the info header 40, followed by 256 four-byte colour
    // entries, so the pixels start at byte 1078.
    const unsigned nOffset = 14 + 40 + 256 * 4;
    std::vector<unsigned char> v;
    v.reserve(nOffset + nPixels);
    v.push_back('B');
    v.push_back('M');
    Put32(v, nOffset + nPixels);
    Put32(v, 0);
    Put32(v, nOffset);
    Put32(v, 40);
    Put32(v, (unsigned)m_nWidth);
    Put32(v, (unsigned)m_nHeight);
    Put16(v, 1);
    Put16(v, 8);
    Put32(v, BI_RGB);
    Put32(v, nPixels);
    // 2835 pixels per metre, about 72 dots per inch, in both directions; then 256 colours used,
    // and 0 important colours, meaning all of them.
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 256);
    Put32(v, 0);
    for (int i = 0; i < 256; i++) {
        // Every entry is taken from the default palette, so pixel values are read as its entries;
        // each is stored as blue, green, red, 0.
        RGBQUAD q = DefaultPaletteColor(i);
        v.push_back(q.rgbBlue);
        v.push_back(q.rgbGreen);
        v.push_back(q.rgbRed);
        v.push_back(0);
    }
    // Rows are written bottom-up, as a positive height declares, with zero padding at the end of
    // each.
    for (int y = m_nHeight - 1; y >= 0; y--) {
        for (int x = 0; x < m_nWidth; x++) v.push_back((unsigned char)Get(x, y));
        for (unsigned k = (unsigned)m_nWidth; k < nStride; k++) v.push_back(0);
    }
    return v;
}

int WriteFileWhole(const char* pszPath, const std::vector<unsigned char>& v)
{
    // Returns 0 when the file cannot be created; otherwise it returns whatever CloseFile returns.
    cRecFile* fp = cRecFile::CreateDisk(pszPath);
    if (!fp) return 0;
    fp->Write(v.data(), v.size());
    return CloseFile(fp);
}
