// A bitmap file read whole into memory for the drawing library: the headers are checked by
// the common library's rules before a byte of pixels is trusted, and a file that fails them
// changes nothing.
#pragma once
#include <windows.h>
#include <vector>

struct sDDBmpImage {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;  // 8, 24 or 32
    RGBQUAD aColors[256] = {};  // 8 bits: the colour table (missing entries black)
    std::vector<BYTE> vBits;   // rows top-down, nWidth x bytes per pixel each, no padding

    int BytesPerPixel() const { return nBitCount / 8; }
    const BYTE* Pixel(int x, int y) const
    {
        return vBits.data() + ((size_t)y * (size_t)nWidth + (size_t)x) * (size_t)BytesPerPixel();
    }
    // The pixel as 0x00RRGGBB (through the colour table at 8 bits).
    DWORD Rgb(int x, int y) const;
    // The palette number of an 8-bit pixel; 0 for the other depths.
    BYTE Index(int x, int y) const { return nBitCount == 8 ? *Pixel(x, y) : 0; }
};

// False for a missing, damaged, truncated or lying file, or one of another depth; the image is
// then left as it was.
bool DDReadBmpFile(const char* pszFile, sDDBmpImage& out);
// The same on the bytes of a whole file.
bool DDParseBmp(const BYTE* pFile, size_t nSize, sDDBmpImage& out);

// Turns every whole cell (or strip, with one size 0) over inside itself: with a cell width w
// column x goes to w x (x / w + 1) - x mod w - 1, rows likewise with the cell height. A last
// partial cell stays as it is.
void DDMirrorImageCells(sDDBmpImage& img, int nMirrorW, int nMirrorH);
