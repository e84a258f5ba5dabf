// The process-wide settings of the GDI bitmaps: the palette with which 8-bit pictures are
// shown and the transparent colours from which masks are made. The editor sets them when it
// loads a project, before any picture is loaded.
#pragma once
#include <windows.h>

struct sBmpSettings {
    RGBQUAD aPalette[256];
    int nTransIndex;      // 8-bit pixels of this index are transparent
    int nMaskIndex;       // what an 8-bit mask holds for opaque pixels
    RGBTRIPLE rgbTrans;   // transparent colour of 24- and 32-bit pictures
};
extern sBmpSettings g_BmpSettings;

// The colour table of a BMP file (a relative name is taken from the current folder). A file
// without a colour table reads nothing and succeeds; the entries change only on success.
bool ReadBmpInfo(RGBQUAD (&aEntries)[256], const char* pszFile);
bool LoadPaletteFromBmp(const char* pszFile);
// The first palette entry of the entry's colour; unchanged when there is none.
void SetTransIndexByColor(const RGBQUAD& entry);
void SetMaskIndexByColor(const RGBQUAD& entry);
void SetTransColor(const RGBTRIPLE& rgb);
