// Picture effects that move pixels: a disc copied strip by strip, a lens that magnifies the
// inside of a circle, and a rectangle rotated about a pivot.
#include "game/graphics/DDPixelAccess.h"
#include "game/graphics/DDQuad.h"
#include <cmath>

namespace {

// floor(sqrt(r² - row²)), and r - 1 where that gives r (the middle row); 0 outside the disc.
int HalfWidth(int nRadius, int nRow)
{
    // The squares are taken in 64 bits so a large radius cannot overflow int; radius 5 gives s = 4
    // at row 3, and s = 5 at row 0, which is returned as 4.
    long long d = (long long)nRadius * nRadius - (long long)nRow * nRow;
    if (d < 0) return 0;
    int s = (int)std::sqrt((double)d);
    return s == nRadius ? nRadius - 1 : s;
}

// Copies nRows rows at row offset nRow of a strip 2*s wide centred on sx, cut to source columns
// nLeft..nRight; a cut on the left also moves the destination: sx = 10, s = 6, nLeft = 6 cuts 2
// columns, leaving width 10 drawn from x - 4.
void CopyStrip(DDSURFACEDATA* lpDst, int x, int y, int nRow, int nRows, int s, int nLeft, int nRight,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    int t = sx - s, nWidth = 2 * s, nDstX = x - s;
    if (t < nLeft) {
        nWidth -= nLeft - t;
        nDstX += nLeft - t;
        t = nLeft;
    }
    if (t + nWidth >= nRight) nWidth = nRight - t;
    if (nWidth <= 0) return;
    DDBlt(lpDst, nDstX, y + nRow, nWidth, nRows, lpSrc, t, sy + nRow, nFlags);
}

// Stops at the first failed lock or view; the caller owns both lock objects, which stay in its
// scope while it reads and writes through the views.
bool LockPair(DDSurfaceLock& lockDst, DDSurfaceLock& lockSrc, DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc,
              sPixelView& d, sPixelView& s)
{
    if (!lockDst.Lock(lpDst) || !d.From(lockDst)) return false;
    if (!lockSrc.Lock(lpSrc) || !s.From(lockSrc)) return false;
    return true;
}

// 16 bits: a texture pixel in the 5-6-5 layout of the full-screen back buffer.
DWORD ToBack16(DWORD p)
{
    sRgb c = DDSplit(p);
    return DDPack16(c, true);
}

struct sRotateStage {
    DWORD dwColorOp, dwAlphaOp;
};

void SetRotateStage(void* pv)
{
    const sRotateStage* s = (const sRotateStage*)pv;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, s->dwColorOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, s->dwAlphaOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

}  // namespace

// Copies a disc of radius nRadius centred on (sx, sy) to one centred on (x, y), keeping row
// offsets in -nLimitY..nLimitY-1 and source columns in sx ± nLimitX, cut to the source width; all
// strips share one batch, flushed at the end.
void DDBltCircle(DDSURFACEDATA* lpDst, int x, int y, int nLimitX, int nLimitY, int nRadius, int nStrip,
                 DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    if (nRadius <= 0 || nStrip <= 0 || !lpDst || !lpSrc) return;
    DDUseBaseSurface(lpDst);
    DDUseBaseSurface(lpSrc);
    int nLeft = std::max(sx - nLimitX, 0), nRight = std::min(sx + nLimitX, lpSrc->nWidth);
    DDBeginBatch(FALSE);
    if (nStrip == 1) {
        for (int i = nRadius - 1; i >= -nRadius; i--) {
            if (i >= nLimitY) continue;
            if (i < -nLimitY) break;
            CopyStrip(lpDst, x, y, i, 1, HalfWidth(nRadius, i), nLeft, nRight, lpSrc, sx, sy, nFlags);
        }
    } else {
        // A strip of nStrip rows takes its width from its middle row h + nStrip / 2; for radius 10
        // and strip 4, h runs 6, 2, -2, -6, -10.
        for (int h = nRadius - nStrip; h >= -nRadius; h -= nStrip) {
            if (h >= nLimitY) continue;
            if (h + nStrip <= -nLimitY) break;
            // A strip that crosses a limit is moved back inside, and the loop goes on from the
            // moved h: with radius 10, strip 4 and nLimitY 5, h = 2 becomes 1, then -3 follows,
            // then -7, which is moved to -5.
            if (h + nStrip > nLimitY) h = nLimitY - nStrip;
            else if (h < -nLimitY) h = -nLimitY;
            CopyStrip(lpDst, x, y, h, nStrip, HalfWidth(nRadius, h + (nStrip >> 1)), nLeft, nRight, lpSrc, sx, sy,
                      nFlags);
        }
    }
    DDFlushBatch();
}

// Scales the offset by nHeight / z and rounds, z being the height above the point of a sphere of
// radius R: R = 5, nHeight = 3 and offset 3 on the axis give z = 4 and 2.25, so 2; when z is 0 the
// offset comes back unchanged.
int DDLensOffset(int nOffset, int nOther, int nHeight, int R)
{
    long double z = std::sqrt((long double)R * R - (long double)nOffset * nOffset - (long double)nOther * nOther);
    if (z == 0) return nOffset;
    return (int)((long double)nOffset * nHeight / z + 0.5L);
}

BYTE DDBltLens(DDSURFACEDATA* lpDst, int x, int y, int nRadius, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
               int nTransparent, int nClear, const DDBLENDPAIR* pBlend)
{
    if (nHeight < 0 || nRadius < 0 || !lpDst || !lpSrc) return FALSE;
    // R is truncated yet never below nRadius, so R² - i² - j² is not negative inside the circle; R
    // equals nHeight, which fails the call, for radius 0 or, for example, radius 1 with height 10.
    int R = (int)std::sqrt((double)nRadius * nRadius + (double)nHeight * nHeight);
    if (nHeight >= R) return FALSE;
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    bool bBack16 = lpDTCon && nDDBpp == 16 && DDIsFullScreenBackBuffer(lockDst.m_lpSD);
    sRgb add = {0, 0, 0};
    bool bAdd = DDAddColour(pBlend, add);
    for (int i = -nRadius; i <= nRadius; i++) {
        if (y + i < 0 || y + i >= d.nHeight) continue;
        for (int j = -nRadius; j <= nRadius; j++) {
            if (x + j < 0 || x + j >= d.nWidth) continue;
            // Pixels outside the circle, or whose source point is off the source, are cleared only
            // in 32-bit Direct3D with nClear set, and are otherwise left as they are.
            bool bInCircle = i * i + j * j <= nRadius * nRadius;
            int ox = 0, oy = 0;
            bool bSource = false;
            DWORD p = 0;
            if (bInCircle) {
                oy = DDLensOffset(i, j, nHeight, R);
                ox = DDLensOffset(j, i, nHeight, R);
                bSource = s.Inside(sx + ox, sy + oy);
                if (bSource) p = s.Get(sx + ox, sy + oy);
            }
            bool bClearHere = lpDTCon && nDDBpp == 32 && nClear;
            if (!bSource) {
                if (bClearHere) d.Put(x + j, y + i, 0);
                continue;
            }
            if (lpDTCon && nDDBpp == 16) {
                if (nTransparent == 1 && (p & 0xA000) == 0) continue;
                if (bAdd) {
                    sRgb c = DDSplit(p);
                    DDApplyAdd(c, add);
                    p = DDPack16(c, false);
                }
                d.Put(x + j, y + i, bBack16 ? ToBack16(p) : p);
            } else if (lpDTCon && nDDBpp == 32) {
                // A 32-bit source pixel with top byte 0 is handled like a missing one; with an
                // added colour the destination's top byte is kept and only red, green and blue
                // come from the sum.
                if ((p >> 24) == 0) {
                    if (bClearHere) d.Put(x + j, y + i, 0);
                    continue;
                }
                if (bAdd) {
                    sRgb c = DDSplit(p);
                    DDApplyAdd(c, add);
                    p = (d.Get(x + j, y + i) & 0xFF000000u) | (DWORD)c.r << 16 | (DWORD)c.g << 8 | (DWORD)c.b;
                }
                d.Put(x + j, y + i, p);
            } else if (!lpDTCon) {
                if (DDPixelTransparent(p)) continue;
                d.Put(x + j, y + i, p);
            }
        }
    }
    return TRUE;
}

// Maps a destination offset (U, V) back into the w × h source by turning it by -nAngle degrees
// about (px, py) in 10-bit fixed point: at 90 degrees s = -1024 and c truncates to 0, so (px + 5,
// py) maps to (px, py - 5).
bool DDRotateSource(int U, int V, int w, int h, int px, int py, int nAngle, int* pOx, int* pOy)
{
    double th = nAngle * 0.017453292519943278;
    int s = (int)(std::sin(-th) * 1024), c = (int)(std::cos(-th) * 1024);
    int ox = px + ((c * (U - px) - s * (V - py)) >> 10);
    int oy = py + ((s * (U - px) + c * (V - py)) >> 10);
    *pOx = ox;
    *pOy = oy;
    return ox >= 0 && ox < w && oy >= 0 && oy < h;
}

namespace {

// Turns the four corners forward to get the bounding box of the result, widens it by 2 pixels on
// each side, then fills every covered destination pixel from its back-mapped source point; the
// pivot lands on (x, y).
BYTE RotateByPixels(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int px, int py, int nAngle,
                    DDSURFACEDATA* lpSrc, int sx, int sy, int nTransparent)
{
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    double th = nAngle * 0.017453292519943278;
    int sn = (int)(std::sin(th) * 1024), cs = (int)(std::cos(th) * 1024);
    int nMinX = 0, nMaxX = 0, nMinY = 0, nMaxY = 0;
    const int corners[4][2] = {{-px, -py}, {w - 1 - px, -py}, {-px, h - 1 - py}, {w - 1 - px, h - 1 - py}};
    for (int k = 0; k < 4; k++) {
        int X = px + ((cs * corners[k][0] - sn * corners[k][1]) >> 10);
        int Y = py + ((sn * corners[k][0] + cs * corners[k][1]) >> 10);
        if (k == 0 || X < nMinX) nMinX = X;
        if (k == 0 || X > nMaxX) nMaxX = X;
        if (k == 0 || Y < nMinY) nMinY = Y;
        if (k == 0 || Y > nMaxY) nMaxY = Y;
    }
    nMinX -= 2;
    nMinY -= 2;
    nMaxX += 2;
    nMaxY += 2;
    for (int V = nMinY; V < nMaxY; V++) {
        for (int U = nMinX; U < nMaxX; U++) {
            int dx = x + U - px, dy = y + V - py;
            if (!d.Inside(dx, dy)) continue;
            int ox, oy;
            if (!DDRotateSource(U, V, w, h, px, py, nAngle, &ox, &oy)) continue;
            if (!s.Inside(sx + ox, sy + oy)) continue;
            DWORD p = s.Get(sx + ox, sy + oy);
            if (nTransparent == 1 && DDPixelTransparent(p)) continue;
            d.Put(dx, dy, p);
        }
    }
    return TRUE;
}

}  // namespace

BYTE DDBltRotate(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int px, int py, int nAngle, DDSURFACEDATA* lpSrc,
                 int sx, int sy, int nTransparent)
{
    // Null surfaces give TRUE under Direct3D and FALSE otherwise.
    if (!lpDst || !lpSrc) return lpDTCon ? TRUE : FALSE;
    if (lpDTCon) {
        // The quad path uses a mirrored copy of the source rectangle, while the pixel path below
        // keeps the original sx and sy.
        int qsx = sx, qsy = sy, sw = w, sh = h;
        DDMirrorSourceRect(lpSrc, qsx, qsy, sw, sh);
        DDUseBaseSurface(lpDst);
        DDUseBaseSurface(lpSrc);
        DDRedirectBack(lpDst);
        DDRedirectBack(lpSrc);
        if (DDQuadPossible(lpDst, lpSrc)) {
            float th = (float)(nAngle * 0.017453292519943278);
            float sn = std::sin(th), cs = std::cos(th);
            sQuadCorners q = DDQuadFor(0, 0, w, h, qsx, qsy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight);
            // Each corner is turned about the pivot and placed so the pivot falls on (x, y),
            // shifted half a pixel in the same way as the quad fills.
            const int uv[4][2] = {{0, 0}, {0, h}, {w, 0}, {w, h}};
            for (int k = 0; k < 4; k++) {
                float du = (float)(uv[k][0] - px), dv = (float)(uv[k][1] - py);
                q.x[k] = x - 0.5f + du * cs - dv * sn;
                q.y[k] = y - 0.5f + du * sn + dv * cs;
            }
            sRotateStage st = {lpDTCon->dwColorOp, lpDTCon->dwAlphaOp};
            DDDrawQuad(lpDst, lpSrc, q, lpDTCon->dwDrawColor, SetRotateStage, &st);
            return TRUE;
        }
        // Without a quad, only 16- and 32-bit surfaces take the pixel path; other depths return
        // TRUE with nothing drawn.
        if (nDDBpp != 16 && nDDBpp != 32) return TRUE;
        return RotateByPixels(lpDst, x, y, w, h, px, py, nAngle, lpSrc, sx, sy, nTransparent);
    }
    // DirectDraw rotates by pixels at 8, 16 and 32 bits; no DirectDraw context, or any other
    // depth, gives FALSE.
    if (!lpDDCon || (nDDBpp != 8 && nDDBpp != 16 && nDDBpp != 32)) return FALSE;
    return RotateByPixels(lpDst, x, y, w, h, px, py, nAngle, lpSrc, sx, sy, nTransparent);
}
