// The project palette of a new project: bmp\plt\Palette.bmp, an 8-bit picture whose colour
// table is the 256-colour palette of every 8-bit picture and whose entries 0 and 15 name the
// transparent and the mask colour.
//
//   0        the transparent colour (0, 177, 0), also the picture's top-left pixel
//   1..14    basic colours
//   15       black, the colour of opaque mask pixels
//   16..207  the colours offered for backgrounds and effects: 6 reds x 8 greens x 4 blues
//   208..254 greys from dark to light
//   255      white
#pragma once
#include <windows.h>
#include <vector>

const int PALETTE_SWATCH = 8;                    // each entry a square of this many pixels
const int PALETTE_BMP_SIZE = 16 * PALETTE_SWATCH; // 16 x 16 swatches

RGBQUAD DefaultPaletteColor(int nIndex);
// The whole file: headers, colour table and the swatches, entry i at column i % 16 and row
// i / 16 of the chart (rows stored bottom-up).
std::vector<unsigned char> DefaultPaletteBmp();
// Writes the file whole or not at all; 1 or 0.
int WriteDefaultPaletteBmp(const char* pszPath);
