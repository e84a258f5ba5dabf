// Palette numbers into pixel values, and the DirectDraw pixel format.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include <cstring>

DWORD PalNumToRGB(DWORD dwPalNum)
{
    if (lpDTCon) {
        // Direct3D logs any number above 255 and gives 0 for it.
        if (dwPalNum > 255) {
            LogErrorF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %lu", (unsigned long)dwPalNum);
            return 0;
        }
        const PALETTEENTRY& e = palDD[dwPalNum];
        switch (nDDBpp) {
        // At 8 bits the palette number itself is the pixel.
        case 8: return dwPalNum;
        case 16:
        case 32:
            // At 16 and 32 bits entry 0 is the transparent entry, so it gives the key colour
            // rather than its palette colour.
            if (dwPalNum == 0) return lpDTCon->dwTransColor;
            return 0xFF000000u | (DWORD)e.peRed << 16 | (DWORD)e.peGreen << 8 | e.peBlue;
        // At 24 bits blue is in the high byte and red in the low byte, the reverse of the 32-bit
        // order.
        case 24: return (DWORD)e.peBlue << 16 | (DWORD)e.peGreen << 8 | e.peRed;
        default: return 0;
        }
    }
    // DirectDraw (and the null mode): no range test but no read past the table either.
    const PALETTEENTRY& e = palDD[dwPalNum & 0xFF];
    switch (nDDBpp) {
    case 8: return dwPalNum;
    case 16: return DDPalToRGB16(&e);
    case 24:
    case 32: return (DWORD)e.peRed << 16 | (DWORD)e.peGreen << 8 | e.peBlue;
    default: return 0;
    }
}

WORD DDPalToRGB16(const PALETTEENTRY* pEntry)
{
    if (lpDTCon) {
        LogErrorF("DDPalToRGB16はDirect3Dでは未対応");
        return 0;
    }
    const DDCOLORFMT& f = cfTexture;
    // Each channel is masked by its maximum, not scaled, so the palette must already hold channels
    // in the format's widths, as DDLoadPaletteFromFile stores them for DirectDraw at 16 bits.
    return (WORD)(((DWORD)pEntry->peBlue & (DWORD)f.nMaxB) << f.nShiftB |
                  ((DWORD)pEntry->peGreen & (DWORD)f.nMaxG) << f.nShiftG |
                  ((DWORD)pEntry->peRed & (DWORD)f.nMaxR) << f.nShiftR);
}

void DDColorFmtFromMasks(DDCOLORFMT* pFmt, DWORD dwR, DWORD dwG, DWORD dwB, DWORD dwBitCount)
{
    // The shift is the position of the lowest set mask bit within the bit count, and the maximum
    // is the mask shifted down by it. For example, the 565 green mask 0x07E0 gives shift 5 and
    // maximum 63; a zero mask leaves both at 0.
    auto walk = [dwBitCount](DWORD dwMask, int& nShift, int& nMax) {
        nShift = 0;
        nMax = 0;
        for (DWORD bit = 0; bit < dwBitCount && bit < 32; bit++) {
            if (dwMask & (1u << bit)) {
                nMax = (int)(dwMask >> nShift);
                return;
            }
            nShift++;
        }
    };
    walk(dwR, pFmt->nShiftR, pFmt->nMaxR);
    walk(dwG, pFmt->nShiftG, pFmt->nMaxG);
    walk(dwB, pFmt->nShiftB, pFmt->nMaxB);
}

void DDAnalysePixelFormat(DDCOLORFMT* pFmt)
{
    // Only DirectDraw with a primary surface is read; in any other case pFmt keeps what it had.
    if (lpDTCon || !sdPrimary.lpDDPart || !sdPrimary.lpDDPart->lpSurface) return;
    DDPIXELFORMAT pf;
    memset(&pf, 0, sizeof(pf));
    pf.dwSize = sizeof(pf);
    if (FAILED(sdPrimary.lpDDPart->lpSurface->GetPixelFormat(&pf))) return;
    DDColorFmtFromMasks(pFmt, pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask, pf.dwRGBBitCount);
}
