// Bitmap files built byte by byte for the picture tests.
#pragma once
#include <windows.h>
#include <functional>
#include <vector>

// Bottom-up, uncompressed; rows padded to four bytes. nColorsUsed 0 writes 256 table entries.
std::vector<unsigned char> MakeBmp8(int w, int h, const std::vector<RGBQUAD>& table,
                                    const std::function<BYTE(int x, int y)>& index);
// 24 or 32 bits; colour as 0x00RRGGBB.
std::vector<unsigned char> MakeBmpRgb(int nBits, int w, int h, const std::function<DWORD(int x, int y)>& rgb);
// Offsets of header fields, for damaging a file.
enum { BMP_OFS_DATA = 10, BMP_OFS_INFOSIZE = 14, BMP_OFS_WIDTH = 18, BMP_OFS_HEIGHT = 22, BMP_OFS_BITS = 28,
       BMP_OFS_COMPRESSION = 30, BMP_OFS_CLRUSED = 46 };
void PokeLe32(std::vector<unsigned char>& v, size_t nAt, long long n);
