/*
 * Loads a BMP file into memory and turns it into a top-down buffer of unpadded rows, with a colour
 * table for 8-bit pictures, and mirrors cells of that buffer in place. DDReadBmpFile reads the
 * whole file and hands the bytes to DDParseBmp. DDParseBmp checks the headers, copies the table
 * and reverses the file's row order. Rgb then reads a pixel as 0xRRGGBB, through the table or from
 * its own bytes.
 */
#include "game/graphics/DDBmpImage.h"
#include "common/wnd/BmpFile.h"
#include "common/wnd/BmpPixels.h"
#include <cstdio>
#include <cstring>
#include <new>

DWORD sDDBmpImage::Rgb(int x, int y) const
{
    const BYTE* p = Pixel(x, y);
    if (nBitCount == 8) {
        const RGBQUAD& c = aColors[*p];
        return (DWORD)c.rgbRed << 16 | (DWORD)c.rgbGreen << 8 | c.rgbBlue;
    }
    // Direct-colour pixels store blue, green and red in that order.
    return (DWORD)p[2] << 16 | (DWORD)p[1] << 8 | p[0];
}

bool DDParseBmp(const BYTE* pFile, size_t nSize, sDDBmpImage& out)
{
    if (!pFile) return false;
    sBmpLayout layout;
    // The header check sees at most BMP_HEAD_BYTES but is told the full file size.
    if (CheckBmpHeaders(pFile, nSize < (size_t)BMP_HEAD_BYTES ? nSize : (size_t)BMP_HEAD_BYTES,
                        (long long)nSize, layout) != BMP_OK)
        return false;
    sDDBmpImage img;
    img.nWidth = layout.nWidth;
    img.nHeight = layout.nHeight;
    img.nBitCount = layout.nBitCount;
    if (layout.nBitCount == 8) {
        sBmpHeaders head;
        ParseBmpHeaders(pFile, nSize, head);
        // The table lies between the headers and the pixels; what the header claims beyond
        // that space is not read.
        long long nFrom = BmpHeadEnd(head);
        // Entries are 4 bytes each: headers ending at 54 with pixels at 1078 leave room for 256. A
        // count of 0 or over 256 means 256.
        long long nRoom = (layout.nDataOffset - nFrom) / 4;
        long long nCount = head.nColorsUsed == 0 || head.nColorsUsed > 256 ? 256 : head.nColorsUsed;
        if (nCount > nRoom) nCount = nRoom < 0 ? 0 : nRoom;
        if (nCount > 0) memcpy(img.aColors, pFile + nFrom, (size_t)nCount * 4);
    }
    // Rows are stored without padding, while the file's row stride comes from nFileStride.
    size_t nRow = (size_t)layout.nWidth * (size_t)(layout.nBitCount / 8);
    try {
        img.vBits.resize(nRow * (size_t)layout.nHeight);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < layout.nHeight; y++) {
        // File rows run bottom-up, so output row 0 comes from the last file row.
        long long nPos = layout.nDataOffset + (long long)(layout.nHeight - 1 - y) * layout.nFileStride;
        memcpy(img.vBits.data() + (size_t)y * nRow, pFile + nPos, nRow);
    }
    // out is assigned only on success and is unchanged on every failure.
    out = std::move(img);
    return true;
}

bool DDReadBmpFile(const char* pszFile, sDDBmpImage& out)
{
    if (!pszFile || !pszFile[0]) return false;
    FILE* fp = fopen(pszFile, "rb");
    if (!fp) return false;
    long long nSize = BmpFileSize(fp);
    std::vector<BYTE> v;
    // Sizes of zero or less, or of 2^31 bytes or more, are rejected before any allocation.
    bool bOk = nSize > 0 && (unsigned long long)nSize < (1ull << 31);
    if (bOk) {
        try {
            v.resize((size_t)nSize);
        } catch (const std::bad_alloc&) {
            bOk = false;
        }
    }
    if (bOk) bOk = fread(v.data(), 1, v.size(), fp) == v.size();
    fclose(fp);
    return bOk && DDParseBmp(v.data(), v.size(), out);
}

void DDMirrorImageCells(sDDBmpImage& img, int nMirrorW, int nMirrorH)
{
    // A size of zero or less means no mirroring on that axis; the row stride matches the unpadded
    // rows DDParseBmp writes.
    if (img.vBits.empty() || (nMirrorW <= 0 && nMirrorH <= 0)) return;
    MirrorBmpCells(img.vBits.data(), (size_t)img.nWidth * (size_t)img.BytesPerPixel(), img.nWidth, img.nHeight,
                   img.BytesPerPixel(), nMirrorW > 0 ? nMirrorW : 0, nMirrorH > 0 ? nMirrorH : 0);
}
