/*
 * Finds where the dialog's own width and height sit in a classic or extended in-memory template.
 * It then rescales those two little-endian words in place and leaves the controls' sizes alone.
 */
#include "common/wnd/DlgTemplate.h"
#include "common/log/Log.h"
#include <cstring>

namespace {
WORD ReadWord(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }
void WriteWord(BYTE* p, WORD w)
{
    p[0] = (BYTE)(w & 0xFF);
    p[1] = (BYTE)(w >> 8);
}
// Truncated toward zero: cx 201 at rate 1.25 gives 251.25, stored as 251.
WORD Scaled(WORD w, double dRate) { return (WORD)(int)(dRate * (double)w); }

// The template's first words as the scaling log shows them, never reading past the block.
void LogTemplateWords(const BYTE* pTemplate, DWORD nSize)
{
    // At most 20 words, each logged with the bytes from there up to a zero byte, 63 characters or
    // the block's end.
    for (DWORD i = 0; i < 20 && i * 2 + 1 < nSize; i++) {
        const BYTE* p = pTemplate + i * 2;
        char szText[64];
        DWORD n = 0;
        while (n < sizeof(szText) - 1 && i * 2 + n < nSize && p[n]) {
            szText[n] = (char)p[n];
            n++;
        }
        szText[n] = 0;
        WORD w = ReadWord(p);
        LogErrorF("pNext_t[%d] = %s, (short)%d, (WORD)%u", (int)i, szText, (int)(short)w, (unsigned)w);
    }
}
}

bool GetTemplateSizeOffsets(const BYTE* pTemplate, DWORD nSize, DWORD* pnCx, DWORD* pnCy)
{
    if (!pTemplate || nSize < 4) return false;
    bool bEx = ReadWord(pTemplate) == 1 && ReadWord(pTemplate + 2) == 0xFFFF;
    *pnCx = bEx ? 22 : 14;
    *pnCy = bEx ? 24 : 16;
    // Both words must lie inside the block: at least 18 bytes for a classic template and 26 for an
    // extended one.
    return nSize >= *pnCy + 2;
}

void ScaleTemplateSize(BYTE* pTemplate, DWORD nSize, double dRateX, double dRateY)
{
    DWORD nCx, nCy;
    if (!GetTemplateSizeOffsets(pTemplate, nSize, &nCx, &nCy)) return;
    if (dRateX != 1.0) {
        WriteWord(pTemplate + nCx, Scaled(ReadWord(pTemplate + nCx), dRateX));
        LogTemplateWords(pTemplate, nSize);
    }
    if (dRateY != 1.0) WriteWord(pTemplate + nCy, Scaled(ReadWord(pTemplate + nCy), dRateY));
}
