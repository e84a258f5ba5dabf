// The 8-bit blend tables of a new project: bmp\hbt\hbt00.dat to hbt23.dat, one for each colour
// variant of the project palette that the option "カラー" chooses. Entry a x 256 + b of a table
// is the palette number that shows colours a and b mixed half and half.
#pragma once
#include <windows.h>
#include <vector>

const int BLEND_TABLE_SIZE = 65536;

// The table of a palette: a colour mixed with itself stays itself; any other pair gives the
// entry nearest (in red, green and blue) to the halves' sum, the lowest number among equals,
// never 0, the transparent colour.
std::vector<unsigned char> MakeBlendTable(const PALETTEENTRY* pPal);
// The nearest entry to the colour by a full search over entries 1 to 255: the rule above
// without its look-up cube.
int NearestBlendEntry(const PALETTEENTRY* pPal, int r, int g, int b);
// The project palette turned into colour variant n.
void DefaultVariantPalette(int n, PALETTEENTRY* pOut);
// Writes the 24 files into bmp\hbt\ (which must exist), each whole or not at all; 1 when all
// were written.
int WriteDefaultBlendTables();
