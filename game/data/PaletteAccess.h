// The player's look-ups into the palettes and its common palette load.
#pragma once
#include "model/palette/Palette.h"

// The item entry nIndex of palette nPalette (1 common, 2 stage); null for any other palette or
// an index outside the list (a negative one included).
cEdItem* GetPaletteItem(int nPalette, short nIndex);

// A character's start offset for clone nClone; nDir 1 is placed facing right, which mirrors
// the offset when the character asks for it.
double GetOffsetX(const cEdChara& c, int nClone, int nDir);
double GetOffsetY(const cEdChara& c, int nClone, int nDir);

// Reads data\CommonPalette.cpltk into the common palette. A file that is missing, newer or
// damaged is logged as "%s のロードに失敗！" and gives 0; the palette then stays as it was.
int LoadCommonPalette();
