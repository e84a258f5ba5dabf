// The arithmetic of BMP loading: which part of a file is kept, what accepted headers describe,
// and how cells are turned over.
#include "BmpWriter.h"
#include "common/wnd/BmpFile.h"
#include "common/wnd/BmpPixels.h"
#include <gtest/gtest.h>

// Trimming to a multiple happens only when the factor is above 1. Case 1: 100 wide with multiple
// 32 keeps 96, giving 96 / 3 = 32 columns and 64 / 3 = 21 rows. Case 2: multiple 48 on the height
// keeps 48 rows, giving 50 x 24, and the 32 x 16 cells halve to 16 x 8.
TEST(BmpGeometry, KeepsWholeMultiplesOnlyWhenReducing)
{
    struct {
        // Inputs: picture size, reduction factor, width and height multiples, and cell size.
        int w, h, factor, mulW, mulH, cellW, cellH;
        // Expected outputs: the kept area, the reduced size, and the reduced cell size.
        int keepW, keepH, outW, outH, outCellW, outCellH;
    } cases[] = {
        {100, 64, 3, 32, 0, 0, 0, 96, 64, 32, 21, 0, 0},
        {100, 64, 2, 0, 48, 32, 16, 100, 48, 50, 24, 16, 8},
        {100, 64, 1, 32, 48, 32, 0, 100, 64, 100, 64, 32, 0},   // no trimming without a reduction
        {100, 64, 0, 32, 48, 0, 0, 100, 64, 100, 64, 0, 0},     // a factor below 1 counts as 1
        {100, 64, -5, 0, 0, 0, 0, 100, 64, 100, 64, 0, 0},
        {7, 5, 4, 0, 0, -8, 3, 7, 5, 1, 1, 0, 0},               // a negative cell mirrors nothing
        {31, 64, 2, 32, 0, 0, 0, 0, 64, 0, 32, 0, 0},           // narrower than the multiple: nothing kept
    };
    for (const auto& c : cases) {
        sBmpGeometry g = ComputeBmpGeometry(c.w, c.h, c.factor, c.mulW, c.mulH, c.cellW, c.cellH);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " factor " << c.factor);
        // The factor the geometry reports is the input clamped to at least 1.
        EXPECT_EQ(c.factor < 1 ? 1 : c.factor, g.nFactor);
        EXPECT_EQ(c.keepW, g.nKeepWidth);
        EXPECT_EQ(c.keepH, g.nKeepHeight);
        EXPECT_EQ(c.outW, g.nWidth);
        EXPECT_EQ(c.outH, g.nHeight);
        EXPECT_EQ(c.outCellW, g.nCellWidth);
        EXPECT_EQ(c.outCellH, g.nCellHeight);
    }
}

// Rows are padded to 4 bytes: width 3 at 8 bits needs 3 bytes and is stored as 4, width 5 at 24
// bits needs 15 and is stored as 16, and width 5 at 32 bits needs exactly 20.
TEST(BmpHeaders, AcceptedLayoutsGiveStrideAndOffset)
{
    struct {
        const char* name;
        sBmpDesc desc;
        int stride;
    } cases[] = {
        {"8-bit width 3", {3, 2, 8}, 4},
        {"24-bit width 5", {5, 2, 24}, 16},
        {"32-bit width 5", {5, 2, 32}, 20},
        {"32-bit bit fields", [] { sBmpDesc s{2, 2, 32}; s.nCompression = BI_BITFIELDS; s.bMasks = true; return s; }(), 8},
        {"32-bit 124-byte header with bit fields",
         [] { sBmpDesc s{2, 2, 32}; s.nInfoSize = 124; s.nCompression = BI_BITFIELDS; s.bMasks = true; return s; }(), 8},
        {"8-bit 108-byte header", [] { sBmpDesc s{4, 1, 8}; s.nInfoSize = 108; return s; }(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tBytes v = BmpBytes(c.desc);
        sBmpLayout layout;
        // Only the head of the file, at most BMP_HEAD_BYTES, is passed in; the full file size is
        // given separately.
        ASSERT_EQ(BMP_OK, CheckBmpHeaders(v.data(), v.size() < BMP_HEAD_BYTES ? v.size() : BMP_HEAD_BYTES,
                                          (long long)v.size(), layout));
        EXPECT_EQ(c.desc.nWidth, layout.nWidth);
        EXPECT_EQ(c.desc.nHeight, layout.nHeight);
        EXPECT_EQ(c.desc.nBitCount, layout.nBitCount);
        EXPECT_EQ(c.stride, layout.nFileStride);
        // BmpBytes puts the pixels last with nothing after them, so the data offset is the file
        // size minus stride times height.
        EXPECT_EQ((long long)v.size() - c.stride * c.desc.nHeight, layout.nDataOffset);
    }
}

TEST(BmpHeaders, ShortHeadersAndSizesBeyondTheFileAreDamaged)
{
    tBytes v = BmpBytes({4, 4, 24});
    sBmpLayout layout;
    // 53 bytes is one short of the 14-byte file header plus the 40-byte info header.
    EXPECT_EQ(BMP_DAMAGED, CheckBmpHeaders(v.data(), 53, (long long)v.size(), layout));
    // The stated file size is one byte short of the rows the header describes.
    EXPECT_EQ(BMP_DAMAGED, CheckBmpHeaders(v.data(), BMP_HEAD_BYTES, (long long)v.size() - 1, layout));
    // Rows that the file cannot hold, and a row length beyond an int.
    Put32(v, BMP_WIDTH, 0x01000000);
    EXPECT_EQ(BMP_DAMAGED, CheckBmpHeaders(v.data(), BMP_HEAD_BYTES, (long long)v.size(), layout));
    Put32(v, BMP_WIDTH, 4);
    Put32(v, BMP_HEIGHT, 0x7FFFFFFF);
    // A stride of 12 times 0x7FFFFFFF rows cannot fit in the file.
    EXPECT_EQ(BMP_DAMAGED, CheckBmpHeaders(v.data(), BMP_HEAD_BYTES, (long long)v.size(), layout));
    Put32(v, BMP_WIDTH, 0x7FFFFFFF);
    Put32(v, BMP_HEIGHT, 1);
    // A width of 0x7FFFFFFF at 24 bits needs a row of about 6 GB, beyond an int, so it is refused
    // even with a claimed file size of 2^40.
    EXPECT_EQ(BMP_DAMAGED, CheckBmpHeaders(v.data(), BMP_HEAD_BYTES, 1LL << 40, layout));
}

// With 4-wide cells only x 0 to 3 fit and are reversed. With 3-high cells rows 0 to 2 turn over
// and row 3 stays. With 4 x 3 cells one cell turns both ways. A zero cell size changes nothing.
TEST(BmpPixels, MirrorTurnsOverWholeCellsOnly)
{
    // 6 x 4 one-byte pixels holding 10 * y + x; cells that do not fit stay as they are.
    struct {
        int cellW, cellH;
        const char* rows[4];
    } cases[] = {
        {4, 0, {"3 2 1 0 4 5", "13 12 11 10 14 15", "23 22 21 20 24 25", "33 32 31 30 34 35"}},
        {0, 3, {"20 21 22 23 24 25", "10 11 12 13 14 15", "0 1 2 3 4 5", "30 31 32 33 34 35"}},
        {3, 2, {"12 11 10 15 14 13", "2 1 0 5 4 3", "32 31 30 35 34 33", "22 21 20 25 24 23"}},
        {4, 3, {"23 22 21 20 4 5", "13 12 11 10 14 15", "3 2 1 0 24 25", "30 31 32 33 34 35"}},
        {0, 0, {"0 1 2 3 4 5", "10 11 12 13 14 15", "20 21 22 23 24 25", "30 31 32 33 34 35"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cells " << c.cellW << "x" << c.cellH);
        // Bytes 6 and 7 of each row are filled with 99 and checked afterwards, to show mirroring
        // stops at the pixel width.
        const size_t nStride = 8;  // with padding that must stay untouched
        BYTE aBits[4 * nStride];
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 8; x++) aBits[y * nStride + x] = (BYTE)(x < 6 ? 10 * y + x : 99);
        // One byte per pixel, 6 x 4 pixels.
        MirrorBmpCells(aBits, nStride, 6, 4, 1, c.cellW, c.cellH);
        for (int y = 0; y < 4; y++) {
            std::string strRow;
            for (int x = 0; x < 6; x++) strRow += (x ? " " : "") + std::to_string(aBits[y * nStride + x]);
            EXPECT_EQ(c.rows[y], strRow);
            EXPECT_EQ(99, aBits[y * nStride + 6]);
            EXPECT_EQ(99, aBits[y * nStride + 7]);
        }
    }
}
