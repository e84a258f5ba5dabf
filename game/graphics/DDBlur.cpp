// Blur (a box filter) and mosaic (cells of one colour) of a rectangle of a picture, on locked
// surfaces in both modes.
#include "game/graphics/DDPixelAccess.h"

namespace {

// Writes channel values as the destination's pixel.
void PutRgb(const sPixelView& d, int x, int y, const sRgb& c, bool bBack16)
{
    // A 16-bit pixel is packed through DDPack16, which takes the back-buffer flag; a 32-bit pixel
    // is built as 0xRRGGBB from the channels.
    if (nDDBpp == 16) {
        d.Put(x, y, DDPack16(c, bBack16));
    } else {
        DWORD dw = (DWORD)c.r << 16 | (DWORD)c.g << 8 | (DWORD)c.b;
        // Direct3D pictures are opaque; DirectDraw keeps the fourth byte.
        d.Put(x, y, lpDTCon ? 0xFF000000u | dw : (d.Get(x, y) & 0xFF000000u) | dw);
    }
}

// Locks the destination, then the source; false when either fails.
bool LockBoth(DDSurfaceLock& lockDst, DDSurfaceLock& lockSrc, DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc,
              sPixelView& d, sPixelView& s)
{
    // If the source lock fails after the destination lock, the destination is released by the
    // caller's DDSurfaceLock destructor.
    if (!lockDst.Lock(lpDst) || !d.From(lockDst)) return false;
    if (!lockSrc.Lock(lpSrc) || !s.From(lockSrc)) return false;
    return true;
}

}  // namespace

BOOL DDBltBlur(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int rx, int ry, DDSURFACEDATA* lpSrc, int sx, int sy,
               int nFlags, const DDBLENDPAIR* pBlend)
{
    // A zero radius, a missing surface or an unsupported depth returns TRUE with nothing drawn;
    // only a failed lock returns FALSE.
    if (rx == 0 || ry == 0) return TRUE;
    if (!lpDst || !lpSrc) return TRUE;
    if (!lpDTCon && nDDBpp == 8) return TRUE;
    if (nDDBpp != 16 && nDDBpp != 32) return TRUE;
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockBoth(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    // The back-buffer 16-bit packing is used only for the Direct3D full-screen back buffer.
    bool bBack16 = lpDTCon && nDDBpp == 16 && DDIsFullScreenBackBuffer(lockDst.m_lpSD);
    sRgb add = {0, 0, 0};
    bool bAdd = DDAddColour(pBlend, add);
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            if (!d.Inside(x + i, y + j)) continue;
            // With flag 1, a destination pixel is left alone when its own source pixel is outside
            // the source or transparent.
            if (nFlags == 1 && (!s.Inside(sx + i, sy + j) || DDPixelTransparent(s.Get(sx + i, sy + j)))) continue;
            long long sr = 0, sg = 0, sb = 0;
            int nCount = 0;
            // The window spans offsets -r to r-1, so 2r samples per axis, and it takes only
            // samples inside the w by h rectangle, so edge pixels average fewer. Example: rx=ry=1
            // averages a 2 by 2 block inside the rectangle but only one pixel at i=0, j=0. A
            // negative radius leaves the window empty.
            for (int l = -ry; l < ry; l++) {
                if (j + l < 0 || j + l >= h) continue;
                for (int k = -rx; k < rx; k++) {
                    if (i + k < 0 || i + k >= w || !s.Inside(sx + i + k, sy + j + l)) continue;
                    DWORD p = s.Get(sx + i + k, sy + j + l);
                    if (nFlags == 1 && DDPixelTransparent(p)) continue;
                    sRgb c = DDSplit(p);
                    sr += c.r;
                    sg += c.g;
                    sb += c.b;
                    nCount++;
                }
            }
            // A pixel with no usable sample is left as it was.
            if (nCount == 0) continue;
            sRgb c = {(int)(sr / nCount), (int)(sg / nCount), (int)(sb / nCount)};
            // The add colour is applied after averaging, not to each sample.
            if (bAdd) DDApplyAdd(c, add);
            PutRgb(d, x + i, y + j, c, bBack16);
        }
    }
    return TRUE;
}

BOOL DDBltMosaic(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int nFlags, const DDBLENDPAIR* pBlend)
{
    // A cell size of zero or less draws nothing and returns TRUE.
    if (n <= 0) return TRUE;
    if (!lpDst || !lpSrc) return TRUE;
    // Accepted depths are 16 and 32 in both modes, and 8 only in DirectDraw.
    if (nDDBpp != 16 && nDDBpp != 32 && (lpDTCon || nDDBpp != 8)) return TRUE;
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockBoth(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    bool bBack16 = lpDTCon && nDDBpp == 16 && DDIsFullScreenBackBuffer(lockDst.m_lpSD);
    sRgb add = {0, 0, 0};
    bool bAdd = DDAddColour(pBlend, add);
    // Direct3D and 8-bit DirectDraw take the cell's top-left pixel, DirectDraw at 16 and 32 bits
    // the average of the cell.
    bool bAverage = !lpDTCon && nDDBpp != 8;
    // Cells step by n from the rectangle's corner, and the last column and row of cells are cut at
    // w and h; for example, w=10 and n=4 give cells 4, 4 and 2 pixels wide.
    for (int cj = 0; cj < h; cj += n) {
        for (int ci = 0; ci < w; ci += n) {
            DWORD dwPixel = 0;
            sRgb c = {0, 0, 0};
            if (!bAverage) {
                if (!s.Inside(sx + ci, sy + cj)) continue;
                dwPixel = s.Get(sx + ci, sy + cj);
                if (nFlags == 1 && DDPixelTransparent(dwPixel)) continue;
                c = DDSplit(dwPixel);
                if (bAdd) DDApplyAdd(c, add);
            } else {
                long long sr = 0, sg = 0, sb = 0;
                int nCount = 0;
                const DDCOLORFMT& f = cfTexture;
                for (int b = 0; b < n && cj + b < h; b++) {
                    for (int a = 0; a < n && ci + a < w; a++) {
                        if (!s.Inside(sx + ci + a, sy + cj + b)) continue;
                        DWORD p = s.Get(sx + ci + a, sy + cj + b);
                        if (nFlags == 1 && DDPixelTransparent(p)) continue;
                        sRgb q = DDSplit(p);
                        // 16-bit channels are scaled to 0-255 before summing and scaled back
                        // after. With a maximum of 31, a channel of 31 becomes 255, and an average
                        // of 128 returns as 128*31/255 = 15.
                        if (nDDBpp == 16)
                            q = {f.nMaxR ? q.r * 255 / f.nMaxR : 0, f.nMaxG ? q.g * 255 / f.nMaxG : 0,
                                 f.nMaxB ? q.b * 255 / f.nMaxB : 0};
                        sr += q.r;
                        sg += q.g;
                        sb += q.b;
                        nCount++;
                    }
                }
                if (nCount == 0) continue;
                c = {(int)(sr / nCount), (int)(sg / nCount), (int)(sb / nCount)};
                if (nDDBpp == 16) {
                    c = {c.r * f.nMaxR / 255, c.g * f.nMaxG / 255, c.b * f.nMaxB / 255};
                    dwPixel = DDPack16(c, false);
                } else {
                    dwPixel = (DWORD)c.r << 16 | (DWORD)c.g << 8 | (DWORD)c.b;
                }
                // The packed average is tested again, so a cell whose result is transparent is
                // skipped.
                if (nFlags == 1 && DDPixelTransparent(dwPixel)) continue;
            }
            for (int b = 0; b < n && cj + b < h; b++) {
                for (int a = 0; a < n && ci + a < w; a++) {
                    int px = x + ci + a, py = y + cj + b;
                    if (!d.Inside(px, py)) continue;
                    // 8-bit cells copy the pixel value as it is. Direct3D 16-bit cells with no add
                    // colour and no back-buffer packing copy it too, and all others repack through
                    // PutRgb.
                    if (nDDBpp == 8) d.Put(px, py, dwPixel);
                    else if (lpDTCon && nDDBpp == 16 && !bAdd && !bBack16) d.Put(px, py, dwPixel);
                    else PutRgb(d, px, py, c, bBack16);
                }
            }
        }
    }
    return TRUE;
}
