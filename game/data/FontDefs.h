// The player's three fonts: 10, 16 and 32-pixel glyph cells.
#pragma once

struct DDFONTDEF {
    char szFace[256];
    int nCharWidth;   // 0: the face's own proportion
    int nCharHeight;
    int nCellWidth;   // glyph cell of the font's glyph cache
    int nCellHeight;
    int nColor;       // palette index of the text
    int nValue5;
    int nFrameSlot;   // picture slot of the text window frame
    int nValue7;
    int nColor2;      // a second palette index
    int nSymbolSlot;  // picture slot of the symbol pictures
    int nCacheMode;   // FONT_CACHE_BY_INI: as System.ini says; 0: no glyph cache
};

const int FONT_COUNT = 3;
const int FONT_CACHE_BY_INI = 2;

extern DDFONTDEF g_FontDef[FONT_COUNT];

void InitFontDefs();

// The start-up's choice: every font takes face nFont of the font-name list (a number outside
// the list keeps the faces and is logged), and a cache mode left to System.ini takes the
// cache value of the drawing interface in use.
void ApplyFontSettings(int nFont, bool bDirect3D, int nD3DFontCache, int nDDFontCache);
