#include "tools/defaultproject/PaletteBmp.h"
#include "common/record/RecordFile.h"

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

void Put16(std::vector<unsigned char>& v, unsigned n)
{
    v.push_back((unsigned char)n);
    v.push_back((unsigned char)(n >> 8));
}

void Put32(std::vector<unsigned char>& v, unsigned n)
{
    Put16(v, n & 0xFFFF);
    Put16(v, n >> 16);
}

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
        int b = n % CUBE_B, g = n / CUBE_B % CUBE_G, r = n / (CUBE_B * CUBE_G);
        return Rgb(Level(r, CUBE_R), Level(g, CUBE_G), Level(b, CUBE_B));
    }
    if (nIndex < 255) {
        int v = ((nIndex - GREY_FIRST + 1) * 255 + (GREY_COUNT + 1) / 2) / (GREY_COUNT + 1);
        return Rgb(v, v, v);
    }
    return Rgb(255, 255, 255);
}

std::vector<unsigned char> DefaultPaletteBmp()
{
    const unsigned nPixels = PALETTE_BMP_SIZE * PALETTE_BMP_SIZE;  // rows need no padding
    const unsigned nOffset = 14 + 40 + 256 * 4;
    std::vector<unsigned char> v;
    v.reserve(nOffset + nPixels);
    // BITMAPFILEHEADER
    v.push_back('B');
    v.push_back('M');
    Put32(v, nOffset + nPixels);
    Put32(v, 0);
    Put32(v, nOffset);
    // BITMAPINFOHEADER: bottom-up, 8 bits, uncompressed, 256 colours used
    Put32(v, 40);
    Put32(v, PALETTE_BMP_SIZE);
    Put32(v, PALETTE_BMP_SIZE);
    Put16(v, 1);
    Put16(v, 8);
    Put32(v, BI_RGB);
    Put32(v, nPixels);
    Put32(v, 2835);  // 72 dots per inch
    Put32(v, 2835);
    Put32(v, 256);
    Put32(v, 0);
    for (int i = 0; i < 256; i++) {
        RGBQUAD q = DefaultPaletteColor(i);
        v.push_back(q.rgbBlue);
        v.push_back(q.rgbGreen);
        v.push_back(q.rgbRed);
        v.push_back(0);
    }
    for (int y = PALETTE_BMP_SIZE - 1; y >= 0; y--)
        for (int x = 0; x < PALETTE_BMP_SIZE; x++)
            v.push_back((unsigned char)(y / PALETTE_SWATCH * 16 + x / PALETTE_SWATCH));
    return v;
}

int WriteDefaultPaletteBmp(const char* pszPath)
{
    cRecFile* fp = cRecFile::CreateDisk(pszPath);
    if (!fp) return 0;
    std::vector<unsigned char> v = DefaultPaletteBmp();
    fp->Write(v.data(), v.size());
    return CloseFile(fp);
}
