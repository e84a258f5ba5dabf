/*
 * Builds BMP files in memory from an sBmpDesc and reads pixels back from a cGdiBmp for the bitmap
 * tests. BmpBytes lays out the file header, the info header, the optional masks and colour table,
 * then the rows, through chained cBytes writes; Put16 and Put32 patch fields afterwards. PixelAt
 * and MaskAt read the section bytes, while ShownAt asks the device context, so tests can compare
 * stored values with what GDI draws.
 */
#include "BmpWriter.h"
#include "tests/support/TestSupport.h"

namespace {
// An 8-bit pixel is one index byte; deeper pixels are written blue, green, red from 0xRRGGBB, and
// 32 bits add a zero fourth byte.
void PutPixel(cBytes& b, int nBitCount, unsigned n)
{
    if (nBitCount == 8) {
        b.I8((int)(n & 0xFF));
        return;
    }
    b.I8((int)(n & 0xFF)).I8((int)((n >> 8) & 0xFF)).I8((int)((n >> 16) & 0xFF));
    if (nBitCount == 32) b.I8(0);
}

// Reverses PutPixel; the fourth byte of a 32-bit pixel is ignored.
unsigned FromBytes(const BYTE* p, int nBitCount)
{
    if (nBitCount == 8) return p[0];
    return (unsigned)p[0] | ((unsigned)p[1] << 8) | ((unsigned)p[2] << 16);
}
} // namespace

tBytes BmpBytes(const sBmpDesc& s)
{
    int nColors = s.nBitCount == 8 ? s.nColors : 0;
    // Masks take 12 extra bytes only after a 40-byte info header; a larger header already holds
    // them, so the padding loop below stops short of them.
    int nMaskBytes = s.bMasks && s.nInfoSize == 40 ? 12 : 0;
    // E.g. an 8-bit file with 256 colours and a 40-byte header gets offset 14 + 40 + 1024 = 1078.
    int nOffset = 14 + s.nInfoSize + nMaskBytes + 4 * nColors;
    // Rows round up to 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16.
    int nStride = (s.nWidth * s.nBitCount + 31) / 32 * 4;
    cBytes b;
    b.I8('B').I8('M').I32(nOffset + nStride * s.nHeight).I16(0).I16(0).I32(nOffset);
    b.I32(s.nInfoSize).I32(s.nWidth).I32(s.nHeight).I16(1).I16(s.nBitCount).I32(s.nCompression);
    b.I32(0).I32(2835).I32(2835).I32(s.bColorsUsed ? nColors : 0).I32(0);
    if (s.bMasks) b.I32(0x00FF0000).I32(0x0000FF00).I32(0x000000FF);
    for (int i = 40 + (s.bMasks ? 12 : 0); i < s.nInfoSize; i++) b.I8(0);
    for (int i = 0; i < nColors; i++) b.I8(i).I8(i).I8(i).I8(0);
    // Rows are written from the bottom, so fnPixel's y = 0 ends up last in the file.
    for (int y = s.nHeight - 1; y >= 0; y--) {
        for (int x = 0; x < s.nWidth; x++) PutPixel(b, s.nBitCount, s.fnPixel(x, y));
        for (int i = s.nWidth * s.nBitCount / 8; i < nStride; i++) b.I8(0xEE);  // padding
    }
    return b.Get();
}

void Put16(tBytes& v, size_t nOffset, unsigned n)
{
    v[nOffset] = (unsigned char)n;
    v[nOffset + 1] = (unsigned char)(n >> 8);
}

void Put32(tBytes& v, size_t nOffset, unsigned n)
{
    Put16(v, nOffset, n & 0xFFFF);
    Put16(v, nOffset + 2, n >> 16);
}

// GdiFlush finishes pending GDI drawing before the section's bytes are read.
unsigned PixelAt(const cGdiBmp& bmp, int x, int y)
{
    GdiFlush();
    return FromBytes(bmp.GetBits() + (size_t)y * bmp.GetStride() + (size_t)x * bmp.GetBitCount() / 8, bmp.GetBitCount());
}

unsigned MaskAt(const cGdiBmp& bmp, int x, int y)
{
    GdiFlush();
    return FromBytes(bmp.GetMaskBits() + (size_t)y * bmp.GetStride() + (size_t)x * bmp.GetBitCount() / 8,
                     bmp.GetBitCount());
}

// GetPixel returns a COLORREF; it is repacked as 0xRRGGBB so it compares directly with PixelAt.
unsigned ShownAt(const cGdiBmp& bmp, int x, int y)
{
    COLORREF c = GetPixel(bmp.GetDC(), x, y);
    return ((unsigned)GetRValue(c) << 16) | ((unsigned)GetGValue(c) << 8) | GetBValue(c);
}
