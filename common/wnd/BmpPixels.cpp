/*
 * Raw pixel work on top-down rows of nStride bytes: point-sampled reduction by a whole factor,
 * in-place mirroring of whole cells or strips, and a mask or blanked transparent pixels from the
 * colours held in sBmpSettings. Each function finds a row at y * stride and a pixel at x * bytes
 * per pixel, so the caller's buffers must hold every row and column touched. Nothing is allocated
 * or kept between calls.
 */
#include "common/wnd/BmpPixels.h"
#include <algorithm>
#include <cstring>

namespace {
// Swaps byte by byte, so any pixel size works.
void SwapPixels(BYTE* pA, BYTE* pB, int nBytesPerPixel)
{
    for (int i = 0; i < nBytesPerPixel; i++) std::swap(pA[i], pB[i]);
}

// Mirrors the w by h area at (x0, y0) in place; with both flags the area is turned half a turn.
void MirrorArea(BYTE* pBits, size_t nStride, int nBytesPerPixel, int x0, int y0, int w, int h,
                bool bHorizontal, bool bVertical)
{
    if (bHorizontal) {
        for (int y = y0; y < y0 + h; y++) {
            BYTE* pRow = pBits + (size_t)y * nStride;
            // Only w / 2 pairs swap: for w = 5, columns 0 and 4 and columns 1 and 3 trade places,
            // and the middle column 2 stays.
            for (int i = 0; i < w / 2; i++)
                SwapPixels(pRow + (size_t)(x0 + i) * nBytesPerPixel,
                           pRow + (size_t)(x0 + w - 1 - i) * nBytesPerPixel, nBytesPerPixel);
        }
    }
    if (bVertical) {
        // Whole row spans of the area trade places, top with bottom; an odd middle row stays.
        for (int j = 0; j < h / 2; j++) {
            BYTE* pTop = pBits + (size_t)(y0 + j) * nStride + (size_t)x0 * nBytesPerPixel;
            BYTE* pBottom = pBits + (size_t)(y0 + h - 1 - j) * nStride + (size_t)x0 * nBytesPerPixel;
            std::swap_ranges(pTop, pTop + (size_t)w * nBytesPerPixel, pBottom);
        }
    }
}

bool IsTransColor(const BYTE* p, const RGBTRIPLE& rgb)
{
    // Bytes are in BMP order: blue, green, red. A fourth byte, as in 32 bits, is not compared.
    return p[0] == rgb.rgbtBlue && p[1] == rgb.rgbtGreen && p[2] == rgb.rgbtRed;
}
} // namespace

void ReduceBmpPixels(const BYTE* pSrc, size_t nSrcStride, BYTE* pDst, size_t nDstStride,
                     int nWidth, int nHeight, int nBytesPerPixel, int nFactor)
{
    for (int y = 0; y < nHeight; y++) {
        // The source row is y * nFactor, so the source needs at least (nHeight - 1) * nFactor + 1
        // rows.
        const BYTE* pSrcRow = pSrc + (size_t)y * nFactor * nSrcStride;
        BYTE* pDstRow = pDst + (size_t)y * nDstStride;
        for (int x = 0; x < nWidth; x++) {
            // The middle sample of each block: factor 4 and x = 2 give column 8 + 2 = 10; factor 1
            // gives column x, a plain copy.
            size_t nCol = (size_t)x * nFactor + nFactor / 2;
            memcpy(pDstRow + (size_t)x * nBytesPerPixel, pSrcRow + nCol * nBytesPerPixel, (size_t)nBytesPerPixel);
        }
    }
}

void MirrorBmpCells(BYTE* pBits, size_t nStride, int nWidth, int nHeight, int nBytesPerPixel,
                    int nCellWidth, int nCellHeight)
{
    if (nCellWidth > 0 && nCellHeight > 0) {
        // Only whole cells are turned: width 100 with cells of 32 mirrors the cells at 0, 32 and
        // 64 and leaves columns 96 to 99 as they are.
        for (int y = 0; y + nCellHeight <= nHeight; y += nCellHeight)
            for (int x = 0; x + nCellWidth <= nWidth; x += nCellWidth)
                MirrorArea(pBits, nStride, nBytesPerPixel, x, y, nCellWidth, nCellHeight, true, true);
    } else if (nCellWidth > 0) {
        for (int x = 0; x + nCellWidth <= nWidth; x += nCellWidth)
            MirrorArea(pBits, nStride, nBytesPerPixel, x, 0, nCellWidth, nHeight, true, false);
    } else if (nCellHeight > 0) {
        for (int y = 0; y + nCellHeight <= nHeight; y += nCellHeight)
            MirrorArea(pBits, nStride, nBytesPerPixel, 0, y, nWidth, nCellHeight, false, true);
    }
}

void BuildBmpMask(const BYTE* pPic, BYTE* pMask, size_t nStride, int nWidth, int nHeight,
                  int nBitCount, const sBmpSettings& settings)
{
    // Picture and mask share the stride and the bit depth.
    int nBytes = nBitCount / 8;
    for (int y = 0; y < nHeight; y++) {
        const BYTE* pSrc = pPic + (size_t)y * nStride;
        BYTE* pDst = pMask + (size_t)y * nStride;
        for (int x = 0; x < nWidth; x++, pSrc += nBytes, pDst += nBytes) {
            // 8 bits is one byte a pixel, compared as a palette index.
            if (nBitCount == 8) *pDst = *pSrc == settings.nTransIndex ? 255 : (BYTE)settings.nMaskIndex;
            else memset(pDst, IsTransColor(pSrc, settings.rgbTrans) ? 255 : 0, (size_t)nBytes);
        }
    }
}

void ClearTransparentPixels(BYTE* pPic, size_t nStride, int nWidth, int nHeight, int nBitCount,
                            const RGBTRIPLE& rgbTrans)
{
    // Other depths leave the picture unchanged.
    if (nBitCount != 24 && nBitCount != 32) return;
    int nBytes = nBitCount / 8;
    for (int y = 0; y < nHeight; y++) {
        BYTE* p = pPic + (size_t)y * nStride;
        for (int x = 0; x < nWidth; x++, p += nBytes)
            if (IsTransColor(p, rgbTrans)) p[0] = p[1] = p[2] = 0;
    }
}
