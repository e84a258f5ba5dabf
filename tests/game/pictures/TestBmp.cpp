/*
 * Builds uncompressed bitmap files in memory for the picture tests. Headers writes the 14-byte
 * file header and the 40-byte info header. MakeBmp8 adds a colour table and one index byte per
 * pixel, and MakeBmpRgb adds 24- or 32-bit pixels, both bottom-up with rows padded to four bytes.
 * PokeLe32 then overwrites a header field to damage a file.
 */
#include "tests/game/pictures/TestBmp.h"
#include "tests/support/TestSupport.h"

namespace {
std::vector<unsigned char> Headers(int w, int h, int nBits, int nTableEntries)
{
    // Row bytes rounded up to a multiple of four: 5 pixels at 24 bits are 15 bytes, so (15 + 3) /
    // 4 * 4 gives a stride of 16.
    int nStride = (w * nBits / 8 + 3) / 4 * 4;
    int nOffset = 14 + 40 + 4 * nTableEntries;
    cBytes b;
    b.I8('B').I8('M').I32(nOffset + nStride * h).I16(0).I16(0).I32(nOffset);
    b.I32(40).I32(w).I32(h).I16(1).I16(nBits).I32(0).I32(nStride * h).I32(2835).I32(2835);
    // A full table of 256 entries is written as 0 in the colours-used field, which means the whole
    // table for 8 bits.
    b.I32(nTableEntries == 256 ? 0 : nTableEntries).I32(0);
    return b.Get();
}
}  // namespace

void PokeLe32(std::vector<unsigned char>& v, size_t nAt, long long n)
{
    // Writes the lowest byte first, so 54 becomes 54, 0, 0, 0.
    for (int i = 0; i < 4; i++) v[nAt + i] = (unsigned char)(n >> (8 * i));
}

std::vector<unsigned char> MakeBmp8(int w, int h, const std::vector<RGBQUAD>& table,
                                    const std::function<BYTE(int x, int y)>& index)
{
    std::vector<unsigned char> v = Headers(w, h, 8, (int)table.size());
    for (const RGBQUAD& q : table) v.insert(v.end(), {q.rgbBlue, q.rgbGreen, q.rgbRed, 0});
    int nStride = (w + 3) / 4 * 4;
    // Rows go out from the last row to the first, as a bottom-up file stores them.
    for (int y = h - 1; y >= 0; y--)
        for (int x = 0; x < nStride; x++) v.push_back(x < w ? index(x, y) : 0);
    return v;
}

std::vector<unsigned char> MakeBmpRgb(int nBits, int w, int h, const std::function<DWORD(int x, int y)>& rgb)
{
    std::vector<unsigned char> v = Headers(w, h, nBits, 0);
    int nBytes = nBits / 8, nStride = (w * nBytes + 3) / 4 * 4;
    for (int y = h - 1; y >= 0; y--) {
        size_t nRow = v.size();
        for (int x = 0; x < w; x++) {
            DWORD c = rgb(x, y);
            v.insert(v.end(), {(unsigned char)c, (unsigned char)(c >> 8), (unsigned char)(c >> 16)});
            if (nBytes == 4) v.push_back(0);
        }
        while (v.size() - nRow < (size_t)nStride) v.push_back(0);
    }
    return v;
}
