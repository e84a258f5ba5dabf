// Pixel rules of the picture loader, apart so that tests reach them without a device.
#pragma once
#include "game/graphics/DDTypes.h"

// A picture colour (0x00RRGGBB) as a Direct3D texture pixel: 0 (transparent black) when it is
// the key colour, else opaque in the texture format (16 bits: the channels scaled to the
// format's widths and the alpha bit set).
DWORD DDTexturePixel(DWORD dwRgb, DWORD dwKeyRgb, int nBpp, const DDCOLORFMT& f);
// A picture colour as a DirectDraw 16-bit pixel: the key colour becomes dwTransmit; any other
// colour that would come out equal to dwTransmit moves one blue step, so that it stays visible.
WORD DDDirectDraw16Pixel(DWORD dwRgb, DWORD dwKeyRgb, DWORD dwTransmit, const DDCOLORFMT& f);
// The palette number of a pixel of a locked surface: the first entry of palDD that shows it,
// or 0 when none does.
BYTE DDPalIndexOf(DWORD dwPixel, bool bTransparentRecord);
