// Per-pixel colour effects on locked surfaces.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include <algorithm>

// True only for the back-buffer record while the display is full-screen (window mode 0).
BOOL DDIsFullScreenBackBuffer(const DDSURFACEDATA* lpSD) { return lpSD == &sdBackBuffer && nDDWindowMode == 0; }

// Fills 256 palette entries from a 16 by 16 grid of pixels at rows 8 to 23 and columns 0 to 15,
// entry 16*row+column. It returns 1 in every case, also for null arguments or a failed lock.
int DDSetPalette_UnPal(PALETTEENTRY* pPal, DDSURFACEDATA* lpSD)
{
    if (!pPal || !lpSD) return 1;
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD) || !lock.m_pBits) {
        if (lpDTCon) LogErrorF("DDSetPalette_UnPal Lock Err");
        return 1;
    }
    const DDSURFACEDATA* pS = lock.m_lpSD;
    const DDCOLORFMT& f = cfTexture;
    for (int r = 0; r < 16; r++) {
        int y = 8 + r;
        // Rows below the picture, columns past its width and 8-bit surfaces leave their entries
        // unchanged.
        if (y >= pS->nHeight) break;
        for (int c = 0; c < 16 && c < pS->nWidth; c++) {
            PALETTEENTRY& e = pPal[16 * r + c];
            if (nDDBpp == 16) {
                DWORD p = ((const WORD*)lock.m_pBits)[(size_t)y * lock.m_nPitch + c];
                DWORD cr = (p >> f.nShiftR) & (DWORD)f.nMaxR, cg = (p >> f.nShiftG) & (DWORD)f.nMaxG,
                      cb = (p >> f.nShiftB) & (DWORD)f.nMaxB;
                if (lpDTCon) {
                    // A Direct3D pixel with its alpha clear is skipped, and its entry keeps its
                    // old value.
                    if (!((p >> f.nShiftA) & (DWORD)f.nMaxA)) continue;
                    // Channels are widened to 0..255: with 5 bits, 31 gives 255 and 16 gives
                    // 16*255/31 = 131.
                    e.peRed = (BYTE)(f.nMaxR ? cr * 255 / f.nMaxR : 0);
                    e.peGreen = (BYTE)(f.nMaxG ? cg * 255 / f.nMaxG : 0);
                    e.peBlue = (BYTE)(f.nMaxB ? cb * 255 / f.nMaxB : 0);
                } else {
                    // DirectDraw keeps the raw channel values without widening.
                    e.peRed = (BYTE)cr;
                    e.peGreen = (BYTE)cg;
                    e.peBlue = (BYTE)cb;
                }
            } else if (nDDBpp == 32) {
                DWORD p = ((const DWORD*)lock.m_pBits)[(size_t)y * lock.m_nPitch + c];
                if (lpDTCon && (p >> 24) == 0) continue;
                // The top byte lands in peFlags.
                e = {(BYTE)(p >> 16), (BYTE)(p >> 8), (BYTE)p, (BYTE)(p >> 24)};
            }
        }
    }
    return 1;
}

int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, DDSURFACEDATA* lpSrc)
{
    if (lpDTCon) {
        LogErrorF("D3DではDDFade_UnPalは未対応");
        return 1;
    }
    DDSurfaceLock lockDst, lockSrc;
    if (!lockDst.Lock(lpDst) || !lockDst.m_pBits) return 0;
    if (!lockSrc.Lock(lpSrc) || !lockSrc.m_pBits) return 0;
    // Each channel becomes (colour*(256-nLevel) + source*nLevel) >> 8. Level 256 gives the source,
    // and level 0 gives 255/256 of the colour; level 128 with colour 255 and source 0 gives 127.
    // Returns 0 when either lock fails.
    const int k = nLevel, u = 256 - nLevel;
    const DDSURFACEDATA* pD = lockDst.m_lpSD;
    const DDSURFACEDATA* pS = lockSrc.m_lpSD;
    int w = std::min(pD->nWidth, pS->nWidth), h = std::min(pD->nHeight, pS->nHeight);
    const DDCOLORFMT& f = cfTexture;
    for (int y = 0; y < h; y++) {
        if (nDDBpp == 16) {
            WORD* d = (WORD*)lockDst.m_pBits + (size_t)y * lockDst.m_nPitch;
            const WORD* s = (const WORD*)lockSrc.m_pBits + (size_t)y * lockSrc.m_nPitch;
            auto mix = [&](DWORD p, int nShift, int nMax, BYTE bColor) {
                if (!nMax) return (DWORD)0;
                // A 16-bit channel is widened to 0..255, mixed, then narrowed again; a channel of
                // width zero and every bit outside the three channels come out 0.
                DWORD s255 = ((p >> nShift) & (DWORD)nMax) * 255 / (DWORD)nMax;
                DWORD v = ((DWORD)bColor * (DWORD)u + (DWORD)k * s255) >> 8;
                return (DWORD)(v * (DWORD)nMax / 255 << nShift);
            };
            for (int x = 0; x < w; x++)
                d[x] = (WORD)(mix(s[x], f.nShiftR, f.nMaxR, bRed) | mix(s[x], f.nShiftG, f.nMaxG, bGreen) |
                              mix(s[x], f.nShiftB, f.nMaxB, bBlue));
        } else if (nDDBpp == 32) {
            // Pitch counts pixels, so it is multiplied by 4 for bytes; byte 3 of each pixel is not
            // written.
            BYTE* d = (BYTE*)lockDst.m_pBits + (size_t)y * lockDst.m_nPitch * 4;
            const BYTE* s = (const BYTE*)lockSrc.m_pBits + (size_t)y * lockSrc.m_nPitch * 4;
            for (int x = 0; x < w; x++) {
                d[4 * x + 2] = (BYTE)((bRed * u + k * s[4 * x + 2]) >> 8);
                d[4 * x + 1] = (BYTE)((bGreen * u + k * s[4 * x + 1]) >> 8);
                d[4 * x] = (BYTE)((bBlue * u + k * s[4 * x]) >> 8);
            }
        }
    }
    return 1;
}
