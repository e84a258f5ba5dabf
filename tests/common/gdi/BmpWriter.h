// Hand-built BMP files for the bitmap tests, and reading pixels back.
#pragma once
#include "common/wnd/GdiBmp.h"
#include <functional>
#include <string>
#include <vector>

typedef std::vector<unsigned char> tBytes;

// Pixels are given top-down: a palette index for 8 bits, 0xRRGGBB otherwise. The rows are
// written bottom-up with their padding.
struct sBmpDesc {
    int nWidth = 1;
    int nHeight = 1;
    int nBitCount = 24;
    std::function<unsigned(int x, int y)> fnPixel = [](int, int) { return 0u; };
    int nInfoSize = 40;
    unsigned nCompression = BI_RGB;
    bool bMasks = false;  // the three standard masks after the first 40 bytes of the info header
    int nColors = 256;    // colour table entries of an 8-bit file, each grey i
    bool bColorsUsed = false;  // name the entry count in the header
};
tBytes BmpBytes(const sBmpDesc& desc);

// Little-endian field patches of a built file.
void Put16(tBytes& v, size_t nOffset, unsigned n);
void Put32(tBytes& v, size_t nOffset, unsigned n);
const size_t BMP_OFF_BITS = 10, BMP_INFO_SIZE = 14, BMP_WIDTH = 18, BMP_HEIGHT = 22,
             BMP_BIT_COUNT = 28, BMP_COMPRESSION = 30, BMP_CLR_USED = 46;

// A palette index for 8 bits, 0xRRGGBB otherwise, from the section's bytes.
unsigned PixelAt(const cGdiBmp& bmp, int x, int y);
unsigned MaskAt(const cGdiBmp& bmp, int x, int y);
// What the device context shows, 0xRRGGBB.
unsigned ShownAt(const cGdiBmp& bmp, int x, int y);
