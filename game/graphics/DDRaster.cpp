// Raster effects with which character and screen effects show a picture: the sine wave, the
// split into shifted strips, the turn-over between two pictures and the burst into quarters.
// Each draws its pieces inside one unsorted batch.
#include "game/graphics/DDLib.h"
#include <algorithm>
#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

// The angle is in degrees, multiplied by nFrequency: frequency 2, angle 45 and amplitude 10 give
// sin 90° = 1, so the offset is 10; the cast truncates toward zero.
int DDWaveOffset(int nFrequency, double dAmplitude, double dAngle)
{
    return (int)(dAmplitude * std::sin(nFrequency * dAngle * kPi / 180.0));
}

void DDBltWave(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFrequency, double dAmplitude, int nPhase,
               int nBand, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, BOOL bVertical)
{
    int n = bVertical ? w : h;
    if (nBand <= 0 || n <= 0) return;
    // One full turn spreads over the n lines, and each band steps by nBand lines' worth: h=100 and
    // nBand=4 give 14.4° per band over 25 bands.
    double dStep = 360.0 / n;
    if (nBand > 1) dStep *= nBand;
    double dAngle = nPhase;
    DDBeginBatch(FALSE);
    for (int nAt = 0; nAt < n; nAt += nBand) {
        // The last band shrinks to the lines that are left.
        int nSize = std::min(nBand, n - nAt);
        // The angle advances before the first band, so that band sits at nPhase plus one step.
        dAngle += dStep;
        int nOffset = DDWaveOffset(nFrequency, dAmplitude, dAngle);
        if (bVertical) DDBlt(lpDst, x + nAt, y + nOffset, nSize, h, lpSrc, sx + nAt, sy, nFlags);
        else DDBlt(lpDst, x + nOffset, y + nAt, w, nSize, lpSrc, sx, sy + nAt, nFlags);
    }
    DDFlushBatch();
}

HRESULT DDBltSplit(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nStrip, int nShift, DDSURFACEDATA* lpSrc,
                   int sx, int sy, int nFlags, BOOL bVertical)
{
    // Strip 0 is a plain blit; a negative strip draws nothing and returns 0.
    if (nStrip == 0) return DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, nFlags);
    HRESULT hr = 0;
    if (nStrip < 0) return hr;
    int nCount = (bVertical ? w : h) / nStrip;
    DDBeginBatch(FALSE);
    // Odd strips go one way first, then the even ones the other way.
    for (int nPass = 0; nPass < 2; nPass++) {
        int nMove = nPass == 0 ? -nShift : nShift;
        for (int i = nPass == 0 ? 1 : 0; i < nCount; i += 2) {
            int nAt = i * nStrip;
            if (bVertical) hr = DDBlt(lpDst, x + nAt, y + nMove, nStrip, h, lpSrc, sx + nAt, sy, nFlags);
            else hr = DDBlt(lpDst, x + nMove, y + nAt, w, nStrip, lpSrc, sx, sy + nAt, nFlags);
        }
    }
    DDFlushBatch();
    return hr;
}

bool DDTurnOverState(int nCounter, int w, int h, int nDirection, int* pSqueeze, bool* pSecond)
{
    if (nDirection != 0 && nDirection != 1) return false;
    int nSize = nDirection == 0 ? w : h;
    int s = nSize / 2;
    if (s <= 0) return false;
    // With s=5 (w=10), counters 0..4 give squeeze 0..4 and counters 5..9 give 4..0. The second
    // picture shows for counters 5..14, so the pictures swap when the picture is narrowest.
    int m = nCounter % s;
    *pSqueeze = (nCounter / s) % 2 == 0 ? m : s - m - 1;
    *pSecond = ((nCounter + s) / nSize) % 2 != 0;
    return true;
}

HRESULT DDBltTurnOver(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpFirst, int sx1, int sy1,
                      DDSURFACEDATA* lpSecond, int sx2, int sy2, int sw, int sh, int nFlags, int nCounter,
                      int nDirection)
{
    int v;
    bool bSecond;
    if (!DDTurnOverState(nCounter, w, h, nDirection, &v, &bSecond)) return 0;
    DDSURFACEDATA* lpPic = bSecond ? lpSecond : lpFirst;
    int sx = bSecond ? sx2 : sx1, sy = bSecond ? sy2 : sy1;
    // The picture keeps its centre: squeeze v narrows it by v on each side.
    if (nDirection == 0) return DDDrawTexture(lpDst, x + v, y, w - 2 * v, h, lpPic, sx, sy, sw, sh, nFlags);
    return DDDrawTexture(lpDst, x, y + v, w, h - 2 * v, lpPic, sx, sy, sw, sh, nFlags);
}

void DDBltBurst(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int d,
                int nFlags)
{
    // Odd sizes lose their last column or row: w=11 gives halves of 5.
    int hw = w >> 1, hh = h >> 1;
    DDBeginBatch(FALSE);
    // Each quarter moves d pixels away from the centre on both axes.
    DDBlt(lpDst, x - d, y - d, hw, hh, lpSrc, sx, sy, nFlags);
    DDBlt(lpDst, x + hw + d, y - d, hw, hh, lpSrc, sx + hw, sy, nFlags);
    DDBlt(lpDst, x - d, y + hh + d, hw, hh, lpSrc, sx, sy + hh, nFlags);
    DDBlt(lpDst, x + hw + d, y + hh + d, hw, hh, lpSrc, sx + hw, sy + hh, nFlags);
    DDFlushBatch();
}
