/*
 * Checks and reads uncompressed BMP files with plain file I/O. ParseBmpHeaders pulls the header
 * fields from the first bytes. CheckBmpHeaders turns them into an sBmpLayout only when every row
 * lies inside the file, and ComputeBmpGeometry sizes a reduced load. ReadBmpRows then seeks to
 * each kept row and copies it top-down. BmpFileSize and the first BMP_HEAD_BYTES of the file feed
 * the check, whose layout feeds the reader.
 */
#include "common/wnd/BmpFile.h"
#include <climits>

namespace {
// Builds the values byte by byte, so the result does not depend on the host's byte order.
unsigned Le16(const BYTE* p) { return (unsigned)p[0] | ((unsigned)p[1] << 8); }
unsigned Le32(const BYTE* p)
{
    return (unsigned)p[0] | ((unsigned)p[1] << 8) | ((unsigned)p[2] << 16) | ((unsigned)p[3] << 24);
}
} // namespace

// Needs 54 bytes: the file header gives the data offset at byte 10; the info header gives width at
// 4, height at 8, bit count at 14, compression at 16 and colours used at 32. On a false return,
// out may already be partly filled.
bool ParseBmpHeaders(const BYTE* pHead, size_t nHeadBytes, sBmpHeaders& out)
{
    if (!pHead || nHeadBytes < 14 + 40 || pHead[0] != 'B' || pHead[1] != 'M') return false;
    const BYTE* pInfo = pHead + 14;
    out.nDataOffset = Le32(pHead + 10);
    out.nInfoSize = Le32(pInfo);
    out.nWidth = (int)Le32(pInfo + 4);
    out.nHeight = (int)Le32(pInfo + 8);
    out.nBitCount = (int)Le16(pInfo + 14);
    out.nCompression = Le32(pInfo + 16);
    out.nColorsUsed = Le32(pInfo + 32);
    // The masks sit right after the first 40 bytes, in the longer headers too.
    const BYTE* pMasks = pInfo + 40;
    out.bStandardBitFields = out.nBitCount == 32 && out.nCompression == BI_BITFIELDS &&
                             nHeadBytes >= 14 + 40 + 12 && Le32(pMasks) == 0x00FF0000 &&
                             Le32(pMasks + 4) == 0x0000FF00 && Le32(pMasks + 8) == 0x000000FF;
    return out.nInfoSize >= 40;
}

// For a 40-byte header with BI_BITFIELDS, the three masks follow the header and count as part of
// it: 14 + 40 + 12 = 66.
long long BmpHeadEnd(const sBmpHeaders& head)
{
    long long n = 14 + head.nInfoSize;
    if (head.nInfoSize == 40 && head.nCompression == BI_BITFIELDS) n += 12;
    return n;
}

// Rounds the bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72+31)/32 = 3 words,
// so 12 bytes.
int BmpStride(int nWidth, int nBitCount)
{
    long long n = ((long long)nWidth * nBitCount + 31) / 32 * 4;
    return (n < 0 || n > INT_MAX) ? 0 : (int)n;
}

eBmpCheck CheckBmpHeaders(const BYTE* pHead, size_t nHeadBytes, long long nFileSize, sBmpLayout& out)
{
    sBmpHeaders head;
    if (!ParseBmpHeaders(pHead, nHeadBytes, head)) return BMP_DAMAGED;
    if (head.nBitCount != 8 && head.nBitCount != 24 && head.nBitCount != 32) return BMP_BAD_DEPTH;
    // A negative height stands for top-down rows, which this loader does not read.
    if (head.nWidth <= 0 || head.nHeight <= 0) return BMP_DAMAGED;
    if (head.nCompression != BI_RGB && !head.bStandardBitFields) return BMP_DAMAGED;

    int nStride = BmpStride(head.nWidth, head.nBitCount);
    if (nStride == 0 || head.nDataOffset < BmpHeadEnd(head) || head.nDataOffset > nFileSize) return BMP_DAMAGED;
    // Dividing the bytes after the offset by the height tests stride × height ≤ those bytes
    // without a product that could overflow. Example: 50 rows of 12 bytes need 600 bytes past the
    // offset.
    if ((long long)nStride > (nFileSize - head.nDataOffset) / head.nHeight) return BMP_DAMAGED;

    out.nWidth = head.nWidth;
    out.nHeight = head.nHeight;
    out.nBitCount = head.nBitCount;
    out.nFileStride = nStride;
    out.nDataOffset = head.nDataOffset;
    return BMP_OK;
}

sBmpGeometry ComputeBmpGeometry(int nFileWidth, int nFileHeight, int nFactor, int nMulWidth,
                                int nMulHeight, int nCellWidth, int nCellHeight)
{
    sBmpGeometry g;
    // Example: a 100×50 file at factor 2, with multiples 16 and 16, keeps 96×48 and becomes 48×24;
    // a 32-pixel cell becomes 16.
    g.nFactor = nFactor < 1 ? 1 : nFactor;
    g.nKeepWidth = nFileWidth;
    g.nKeepHeight = nFileHeight;
    if (g.nFactor >= 2) {
        if (nMulWidth > 0) g.nKeepWidth -= g.nKeepWidth % nMulWidth;
        if (nMulHeight > 0) g.nKeepHeight -= g.nKeepHeight % nMulHeight;
    }
    g.nWidth = g.nKeepWidth / g.nFactor;
    g.nHeight = g.nKeepHeight / g.nFactor;
    g.nCellWidth = nCellWidth > 0 ? nCellWidth / g.nFactor : 0;
    g.nCellHeight = nCellHeight > 0 ? nCellHeight / g.nFactor : 0;
    return g;
}

bool ReadBmpRows(FILE* fp, const sBmpLayout& layout, int nKeepWidth, int nKeepHeight, BYTE* pDst,
                 size_t nDstStride)
{
    // Bytes per pixel are the bit count / 8, so 8-bit rows copy one byte per pixel and keep their
    // palette indices.
    if (nKeepWidth > layout.nWidth || nKeepHeight > layout.nHeight) return false;
    size_t nRowBytes = (size_t)nKeepWidth * (size_t)(layout.nBitCount / 8);
    // File row 0 is the bottom row; the rows below the kept part come first.
    for (int y = 0; y < nKeepHeight; y++) {
        // With height 50, y = 0 reads file row 49, the picture's top row.
        long long nFileRow = layout.nHeight - 1 - y;
        long long nPos = layout.nDataOffset + nFileRow * layout.nFileStride;
        if (_fseeki64(fp, nPos, SEEK_SET) != 0) return false;
        if (fread(pDst + (size_t)y * nDstStride, 1, nRowBytes, fp) != nRowBytes) return false;
    }
    return true;
}

// Leaves the file positioned at its start, ready for the header read.
long long BmpFileSize(FILE* fp)
{
    if (_fseeki64(fp, 0, SEEK_END) != 0) return -1;
    long long n = _ftelli64(fp);
    if (_fseeki64(fp, 0, SEEK_SET) != 0) return -1;
    return n;
}
