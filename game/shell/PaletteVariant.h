// The colour variants of the 8-bit palette that the option "カラー" chooses, and the blend
// table file of each. Header only: the default project's generator makes the blend tables of
// the very palettes the player sets.
#pragma once
#include <windows.h>
#include <cstdio>
#include <string>

// Variants 0 to 11 turn the colours of the twelve 16-entry blocks from entry 16 to 207 round by
// that many blocks; variants 12 to 23 repeat the colours of block n - 11 over all twelve.
const int HBT_VARIANT_COUNT = 24;
const int HBT_FIRST = 16;
const int HBT_LAST = 207;
const int HBT_BLOCK = 16;

// bmp\hbt\hbt03.dat for 3: the blend table made for that variant.
inline std::string HbtFilePath(int n)
{
    char sz[32];
    snprintf(sz, sizeof(sz), "bmp\\hbt\\hbt%02d.dat", n);
    return sz;
}

// Variant n of the base palette into pOut (the two may be one table). Entries outside 16..207
// keep the base's colours; an n outside 0..23 gives the base unchanged.
inline void MakeHbtPalette(const PALETTEENTRY* pBase, int n, PALETTEENTRY* pOut)
{
    PALETTEENTRY aBase[256];
    for (int i = 0; i < 256; i++) aBase[i] = pBase[i];
    for (int i = 0; i < 256; i++) pOut[i] = aBase[i];
    const int nLen = HBT_LAST - HBT_FIRST + 1;
    if (n > 0 && n < 12) {
        // As the drawing library's palette rotation upwards: entry i moves to i + n x 16, and
        // those passing 207 come round from 16.
        const int nShift = n * HBT_BLOCK;
        for (int i = 0; i < nLen; i++) pOut[HBT_FIRST + (i + nShift) % nLen] = aBase[HBT_FIRST + i];
    } else if (n >= 12 && n < HBT_VARIANT_COUNT) {
        const int nFrom = (n - 11) * HBT_BLOCK;
        for (int i = 0; i < nLen; i++) pOut[HBT_FIRST + i] = aBase[nFrom + i % HBT_BLOCK];
    }
}

// The animated entries: eight groups of four from entry 208, each turned up by one place
// (208+4i+3 comes round to 208+4i).
const int ANIME_FIRST = 208;
const int ANIME_COUNT = 32;
inline void RotateAnimatedEntries(PALETTEENTRY* pPal)
{
    for (int g = ANIME_FIRST; g < ANIME_FIRST + ANIME_COUNT; g += 4) {
        const PALETTEENTRY last = pPal[g + 3];
        pPal[g + 3] = pPal[g + 2];
        pPal[g + 2] = pPal[g + 1];
        pPal[g + 1] = pPal[g];
        pPal[g] = last;
    }
}
