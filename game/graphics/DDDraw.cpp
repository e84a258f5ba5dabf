// Small drawing routines on the fills and blits: frames, framed pictures, numbers from a
// strip of digits, circle outlines and single pixels.
#include "game/graphics/DDLib.h"
#include <cstring>

namespace {

// DirectDraw: a 1 by 1 colour fill of a pixel value, inside the surface only.
void PutDirectDraw(DDSURFACEDATA* lpDst, int x, int y, DWORD dwPixel)
{
    // Only DirectDraw surfaces are drawn to. The point is checked against the surface because the
    // fill rectangle must lie inside it.
    if (!lpDst->lpDDPart || !lpDst->lpDDPart->lpSurface) return;
    if (x < 0 || y < 0 || x >= lpDst->nWidth || y >= lpDst->nHeight) return;
    RECT rc = {x, y, x + 1, y + 1};
    DDBLTFX fx;
    memset(&fx, 0, sizeof(fx));
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwPixel;
    lpDst->lpDDPart->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

}  // namespace

BOOL DDDrawFrameRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int t, DWORD dwPalNum)
{
    // The four strips are t thick. For example, x 10, w 100 and t 2 give left columns 10 and 11
    // and right columns 108 and 109. Corners are filled twice, and the strips go out as one batch.
    DDBeginFills();
    DDFillRect(lpDst, x, y, w, t, dwPalNum);
    DDFillRect(lpDst, x, y + h - t, w, t, dwPalNum);
    DDFillRect(lpDst, x, y, t, h, dwPalNum);
    DDFillRect(lpDst, x + w - t, y, t, h, dwPalNum);
    DDFlushFills();
    return TRUE;
}

void DDBltFramed(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpPic, int b, DWORD dwPalNum)
{
    // The frame is drawn after the picture and b pixels outside it, so it does not cover the
    // picture.
    DDBlt(lpDst, x, y, w, h, lpPic, 0, 0, 1);
    DDDrawFrameRect(lpDst, x - b, y - b, w + 2 * b, h + 2 * b, b, dwPalNum);
}

int DDNumberStartX(int x, int nDigitW, int nNumber, int nMinDigits, BOOL bCentre)
{
    int nCount = DDDigitCount(nNumber);
    if (nCount < nMinDigits) {
        int nShift = (nMinDigits - nCount) * nDigitW;
        // With digit width 8, the number 7 and a minimum of 3 digits, the shift is 16, or 8 when
        // centred.
        x += bCentre ? nShift / 2 : nShift;
    }
    return x;
}

int DDDigitCount(int nNumber)
{
    int n = 1;
    // Gives 1 for 0. The long long keeps the negation of the lowest int from overflowing.
    for (long long v = nNumber < 0 ? -(long long)nNumber : nNumber; v >= 10; v /= 10) n++;
    return n;
}

void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpDigits, int sx,
                  int sy, int nFlags, int nNumber, int nMinDigits, BOOL bCentre)
{
    if (nNumber < 0) nNumber = 0;  // the strip has no minus sign
    int nCount = DDDigitCount(nNumber);
    x = DDNumberStartX(x, nDigitW, nNumber, nMinDigits, bCentre);
    int nDiv = 1;
    // nDiv becomes 10 to the power of the count minus one. For example, 305 gives 100, so the
    // digits 3, 0 and 5 are taken from sx plus the digit times nDigitW.
    for (int i = 1; i < nCount; i++) nDiv *= 10;
    for (; nDiv > 0; nDiv /= 10) {
        int d = nNumber / nDiv % 10;
        DDBlt(lpDst, x, y, nDigitW, nDigitH, lpDigits, sx + d * nDigitW, sy, nFlags);
        x += nDigitW;
    }
}

void DDPutPixel(DDSURFACEDATA* lpDst, int x, int y, DWORD dwPalNum)
{
    if (!lpDst || x < 0 || y < 0 || x >= lpDst->nWidth || y >= lpDst->nHeight) return;
    // DirectDraw fills take the converted pixel value, while the Direct3D fill takes the palette
    // number itself.
    if (lpDDCon) PutDirectDraw(lpDst, x, y, PalNumToRGB(dwPalNum));
    else DDFillRect(lpDst, x, y, 1, 1, dwPalNum);
}

void DDDrawCircle(DDSURFACEDATA* lpDst, int cx, int cy, int r, DWORD dwPalNum)
{
    if (!lpDst || r < 1) return;
    DWORD dwPixel = PalNumToRGB(dwPalNum);
    auto plot = [&](int px, int py) {
        if (lpDDCon) PutDirectDraw(lpDst, px, py, dwPixel);
        else DDFillRect(lpDst, px, py, 1, 1, dwPalNum);
    };
    // Integer midpoint circle: each step plots eight symmetric points, and d decides when v steps
    // inward. For r 1, the first step plots the four axis points, then d becomes 7 and v becomes
    // 0, and the loop ends.
    int u = 0, v = r, d = 3 - 2 * r;
    while (v >= u) {
        plot(cx + u, cy + v);
        plot(cx - u, cy + v);
        plot(cx + u, cy - v);
        plot(cx - u, cy - v);
        plot(cx + v, cy + u);
        plot(cx - v, cy + u);
        plot(cx + v, cy - u);
        plot(cx - v, cy - u);
        if (d < 0) {
            d += 4 * u + 6;
        } else {
            d += 4 * (u - v) + 10;
            v--;
        }
        u++;
    }
}
