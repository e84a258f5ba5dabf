/*
 * Computes the 256 colours of the default palette by rule and draws them as a chart of 8-pixel
 * swatches. cPixelArt::Bmp fills every picture's colour table from DefaultPaletteColor, so
 * changing a colour here changes it in every generated picture.
 */
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/PixelArt.h"

namespace {

RGBQUAD Rgb(int r, int g, int b)
{
    RGBQUAD q;
    q.rgbRed = (BYTE)r;
    q.rgbGreen = (BYTE)g;
    q.rgbBlue = (BYTE)b;
    q.rgbReserved = 0;
    return q;
}

// Level i of n steps spread evenly over 0..255.
int Level(int i, int n) { return (i * 255 + (n - 1) / 2) / (n - 1); }

const int CUBE_FIRST = 16;
const int CUBE_R = 6, CUBE_G = 8, CUBE_B = 4;
const int GREY_FIRST = CUBE_FIRST + CUBE_R * CUBE_G * CUBE_B;  // 208
const int GREY_COUNT = 255 - GREY_FIRST;                        // 47


}  // namespace

RGBQUAD DefaultPaletteColor(int nIndex)
{
    static const BYTE s_aBasic[15][3] = {
        {0, 177, 0},   {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},
        {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},
        {0, 255, 0},   {255, 255, 0}, {0, 0, 255},   {255, 0, 255}, {0, 255, 255},
    };
    if (nIndex < 0 || nIndex > 255) return Rgb(0, 0, 0);
    if (nIndex < 15) return Rgb(s_aBasic[nIndex][0], s_aBasic[nIndex][1], s_aBasic[nIndex][2]);
    if (nIndex == 15) return Rgb(0, 0, 0);
    if (nIndex < GREY_FIRST) {
        int n = nIndex - CUBE_FIRST;
        // Blue varies fastest, then green, then red: index 207 gives n = 191, so b = 3, g = 7 and
        // r = 5, which is white.
        int b = n % CUBE_B, g = n / CUBE_B % CUBE_G, r = n / (CUBE_B * CUBE_G);
        // Level rounds to the nearest value, so the last step is always 255: Level(1, 6) = 257 / 5
        // = 51, and Level(1, 8) = 258 / 7 = 36.
        return Rgb(Level(r, CUBE_R), Level(g, CUBE_G), Level(b, CUBE_B));
    }
    if (nIndex < 255) {
        // The 47 greys are spread over 48 steps with both ends left out: 208 gives 279 / 48 = 5
        // and 254 gives 250, which leaves black to 15 and white to 255.
        int v = ((nIndex - GREY_FIRST + 1) * 255 + (GREY_COUNT + 1) / 2) / (GREY_COUNT + 1);
        return Rgb(v, v, v);
    }
    return Rgb(255, 255, 255);
}

std::vector<unsigned char> DefaultPaletteBmp()
{
    // Entry k is the swatch in row k / 16, column k % 16.
    cPixelArt art(PALETTE_BMP_SIZE, PALETTE_BMP_SIZE);
    for (int k = 0; k < 256; k++)
        art.Rect(k % 16 * PALETTE_SWATCH, k / 16 * PALETTE_SWATCH, PALETTE_SWATCH, PALETTE_SWATCH, k);
    return art.Bmp();
}

int WriteDefaultPaletteBmp(const char* pszPath)
{
    return WriteFileWhole(pszPath, DefaultPaletteBmp());
}
