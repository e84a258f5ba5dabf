/*
 * Holds the process-wide bitmap settings and fills them: the palette from a BMP file's colour
 * table, and the transparent and mask indices by looking a colour up in that palette. ReadBmpInfo
 * reads the headers, works out the table's length, seeks to the table and reads it into a scratch
 * copy, so a failed read leaves the caller's array unchanged. The index setters rely on the
 * palette already being loaded.
 */
#include "common/wnd/BmpSettings.h"
#include "common/util/Path.h"
#include "common/wnd/BmpFile.h"
#include <cstdio>
#include <cstring>

// Static storage, so every field is zero until the setters change it.
sBmpSettings g_BmpSettings;

namespace {
bool ReadColorTable(RGBQUAD* pEntries, FILE* fp)
{
    // The 14-byte file header and a 40-byte info header, read in one piece.
    BYTE aHead[14 + 40];
    sBmpHeaders head;
    if (fread(aHead, 1, sizeof(aHead), fp) != sizeof(aHead)) return false;
    if (!ParseBmpHeaders(aHead, sizeof(aHead), head)) return false;
    unsigned nCount = head.nColorsUsed;
    // With no count given, depths 1, 4 and 8 have 2, 16 and 256 entries; deeper pictures have no
    // table and succeed with nothing read.
    if (nCount == 0) {
        if (head.nBitCount == 1) nCount = 2;
        else if (head.nBitCount == 4) nCount = 16;
        else if (head.nBitCount == 8) nCount = 256;
        else return true;
    }
    // Clamped so the 256-entry array is never overrun.
    if (nCount > 256) nCount = 256;
    if (_fseeki64(fp, BmpHeadEnd(head), SEEK_SET) != 0) return false;
    return fread(pEntries, sizeof(RGBQUAD), nCount, fp) == nCount;
}

int FindColor(const RGBQUAD& entry)
{
    // Returns the first match, compared on red, green and blue only, with rgbReserved ignored; -1
    // when there is none.
    for (int i = 0; i < 256; i++) {
        const RGBQUAD& c = g_BmpSettings.aPalette[i];
        if (c.rgbBlue == entry.rgbBlue && c.rgbGreen == entry.rgbGreen && c.rgbRed == entry.rgbRed) return i;
    }
    return -1;
}
} // namespace

bool ReadBmpInfo(RGBQUAD (&aEntries)[256], const char* pszFile)
{
    char szPath[MAX_PATH];
    // A null name, or one too long to fit with its terminator, fails before any copy.
    if (!pszFile || strlen(pszFile) >= MAX_PATH) return false;
    strcpy(szPath, pszFile);
    if (!MakeAbsolutePath(szPath)) return false;
    FILE* fp = fopen(szPath, "rb");
    if (!fp) return false;
    RGBQUAD aRead[256];
    // The scratch copy starts with the current entries, so entries past a short table keep their
    // old values on success.
    memcpy(aRead, aEntries, sizeof(aRead));
    bool bOk = ReadColorTable(aRead, fp);
    fclose(fp);
    if (bOk) memcpy(aEntries, aRead, sizeof(aRead));
    return bOk;
}

bool LoadPaletteFromBmp(const char* pszFile) { return ReadBmpInfo(g_BmpSettings.aPalette, pszFile); }

void SetTransIndexByColor(const RGBQUAD& entry)
{
    int n = FindColor(entry);
    if (n >= 0) g_BmpSettings.nTransIndex = n;
}

void SetMaskIndexByColor(const RGBQUAD& entry)
{
    int n = FindColor(entry);
    if (n >= 0) g_BmpSettings.nMaskIndex = n;
}

void SetTransColor(const RGBTRIPLE& rgb) { g_BmpSettings.rgbTrans = rgb; }
