// Little-endian words appended to a file image (BMP and WAVE headers).
#pragma once
#include <vector>

inline void Put16(std::vector<unsigned char>& v, unsigned n)
{
    v.push_back((unsigned char)n);
    v.push_back((unsigned char)(n >> 8));
}

inline void Put32(std::vector<unsigned char>& v, unsigned n)
{
    Put16(v, n & 0xFFFF);
    Put16(v, n >> 16);
}
