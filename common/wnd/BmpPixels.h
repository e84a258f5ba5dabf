// Pixel work of the GDI bitmaps on rows in memory (top-down, nStride bytes a row): reduction,
// mirroring and the transparency mask.
#pragma once
#include "common/wnd/BmpSettings.h"
#include <cstddef>

// Pixel (x, y) of the destination takes the source pixel at column x * factor + factor / 2 of
// row y * factor.
void ReduceBmpPixels(const BYTE* pSrc, size_t nSrcStride, BYTE* pDst, size_t nDstStride,
                     int nWidth, int nHeight, int nBytesPerPixel, int nFactor);

// With both cell sizes every whole cell from the top-left is turned over horizontally and
// vertically; with one of them the strips of that size are turned over along that axis.
void MirrorBmpCells(BYTE* pBits, size_t nStride, int nWidth, int nHeight, int nBytesPerPixel,
                    int nCellWidth, int nCellHeight);

// The mask's pixels: 8 bits: 255 where the picture holds the transparent index, the mask index
// elsewhere; 24 and 32 bits: white where the picture has the transparent colour, black
// elsewhere.
void BuildBmpMask(const BYTE* pPic, BYTE* pMask, size_t nStride, int nWidth, int nHeight,
                  int nBitCount, const sBmpSettings& settings);

// 24 and 32 bits: pixels of the transparent colour become black, so that an OR over the
// masked background leaves the background.
void ClearTransparentPixels(BYTE* pPic, size_t nStride, int nWidth, int nHeight, int nBitCount,
                            const RGBTRIPLE& rgbTrans);
