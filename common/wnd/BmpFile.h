// BMP files as the GDI bitmaps read them: the check of the headers, the size arithmetic of a
// reduced load and the reading of the pixel rows. Nothing here needs a window.
#pragma once
#include <windows.h>
#include <cstdio>

// File header, info header and the three bit-field masks that may follow it.
const int BMP_HEAD_BYTES = 14 + 40 + 12;

// The fields of the two headers that the readers use.
struct sBmpHeaders {
    long long nDataOffset;
    long long nInfoSize;
    int nWidth;
    int nHeight;
    int nBitCount;
    unsigned nCompression;
    unsigned nColorsUsed;
    bool bStandardBitFields;  // the blue-green-red masks of a 32-bit picture were read
};

// False unless the bytes start with "BM" and an info header of at least 40 bytes (the OS/2
// header puts other fields at these places).
bool ParseBmpHeaders(const BYTE* pHead, size_t nHeadBytes, sBmpHeaders& out);
// Where the colour table (or, for the bit fields of a 40-byte header, the masks) ends.
long long BmpHeadEnd(const sBmpHeaders& head);

// The layout of a picture whose headers passed the check.
struct sBmpLayout {
    int nWidth;
    int nHeight;
    int nBitCount;           // 8, 24 or 32
    int nFileStride;         // bytes of one row in the file, 4-byte aligned
    long long nDataOffset;   // first byte of the bottom row
};

enum eBmpCheck {
    BMP_OK,
    BMP_BAD_DEPTH,  // a bit count other than 8, 24 or 32
    BMP_DAMAGED,    // anything else this loader does not read, or data outside the file
};

// Accepts bottom-up, uncompressed 8, 24 and 32 bit pictures with an info header of 40 bytes
// or more whose rows all lie inside the file; a 32-bit picture may also name the standard
// blue-green-red bit fields, which is the same layout. pHead holds the first nHeadBytes of a
// file of nFileSize bytes.
eBmpCheck CheckBmpHeaders(const BYTE* pHead, size_t nHeadBytes, long long nFileSize, sBmpLayout& out);

// Sizes of a load: the part of the file that is kept and the bitmap it becomes.
struct sBmpGeometry {
    int nFactor;       // reduction factor, at least 1
    int nKeepWidth;    // columns kept from the left of the file's picture
    int nKeepHeight;   // rows kept from the top
    int nWidth;        // the bitmap
    int nHeight;
    int nCellWidth;    // mirror cells in the bitmap
    int nCellHeight;
};

// A factor below 1 counts as 1. Only a reduced load trims to the width and height multiples.
sBmpGeometry ComputeBmpGeometry(int nFileWidth, int nFileHeight, int nFactor, int nMulWidth,
                                int nMulHeight, int nCellWidth, int nCellHeight);

// Bytes of a row of nWidth pixels, 4-byte aligned; 0 when that does not fit an int.
int BmpStride(int nWidth, int nBitCount);

// Reads the top nKeepHeight rows of the picture, the first nKeepWidth pixels of each, into
// pDst top-down (nDstStride bytes a row). False on a short read.
bool ReadBmpRows(FILE* fp, const sBmpLayout& layout, int nKeepWidth, int nKeepHeight, BYTE* pDst,
                 size_t nDstStride);

// Size of an open file, or -1.
long long BmpFileSize(FILE* fp);
