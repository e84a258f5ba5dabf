// Blits and texture draws in both modes, the clip and mirror rules, and surface locks.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/graphics/DDBatchInternal.h"
#include <algorithm>
#include <cstring>

// --- rectangles ---

BOOL DDClipRect(bool bD3D, int nDstW, int nDstH, int nSrcW, int nSrcH, int& x, int& y, int& w, int& h, int& sx,
                int& sy, int& sw, int& sh)
{
    // Rejects an empty destination or a zero source extent; a negative sw or sh is allowed and
    // means a mirrored source, as DDMirrorRect produces.
    if (w <= 0 || h <= 0 || sw == 0 || sh == 0) return FALSE;
    const bool bNegW = sw < 0, bNegH = sh < 0;
    // Unstretched case: the source is clamped to its surface, then the destination part left of or
    // above zero is cut from the source's start and any overhang past the target's right or bottom
    // edge is cut from its end. Example: x=-5, sx=0, w=sw=20 on a 100-pixel source gives sx=5,
    // w=sw=15, x=0; x=630, w=20 on a 640-wide target gives w=10.
    if (sw == w && sh == h) {
        int l = std::max(sx, 0), t = std::max(sy, 0);
        int r = std::min(sx + sw, nSrcW), b = std::min(sy + sh, nSrcH);
        if (x < 0) {
            l += -x;
            x = 0;
        }
        if (r - l + x > nDstW) r = l + nDstW - x;
        if (y < 0) {
            t += -y;
            y = 0;
        }
        if (b - t + y > nDstH) b = t + nDstH - y;
        sx = l;
        sy = t;
        sw = w = r - l;
        sh = h = b - t;
        return w > 0 && h > 0;
    }
    // Stretched case: the source is clamped first, and fx and fy are the fractions of its width
    // and height that survive; they then scale the destination size.
    int l = sx, r = sx + sw, t = sy, b = sy + sh;
    // Only Direct3D swaps a negative span so the clamp sees l<r. The swap is undone after fx, so
    // sx stays at the far edge and sw stays negative. Example: sx=10, sw=-20 on a 15-pixel source
    // gives l=0, r=10, fx=-0.5, then sx=10, sw=-10, and w is halved through abs.
    bool bSwapX = bD3D && sw < 0, bSwapY = bD3D && sh < 0;
    if (bSwapX) std::swap(l, r);
    if (bSwapY) std::swap(t, b);
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, nSrcW);
    b = std::min(b, nSrcH);
    double fx = (double)(r - l) / sw, fy = (double)(b - t) / sh;
    if (bSwapX) std::swap(l, r);
    if (bSwapY) std::swap(t, b);
    sx = l;
    sy = t;
    sw = r - l;
    sh = b - t;
    // Direct3D only scales the destination size and leaves x and y unclipped.
    if (bD3D) {
        w = std::abs((int)(w * fx));
        h = std::abs((int)(h * fy));
    } else {
        // DirectDraw and the null mode also clip the destination against the target, moving the
        // source start or trimming the source span by the same fraction as the destination pixels
        // cut.
        w = (int)(w * fx);
        h = (int)(h * fy);
        if (x < 0) {
            if (x + w < 0 || w == 0) {
                w = 0;
                return FALSE;
            }
            // Example: x=-10, w=40, sx=0, sw=20 gives nNewSx=10/40*20=5, so sw=15, w=30, x=0.
            int nNewSx = (int)((double)-x / w * sw + sx);
            sw -= nNewSx - sx;
            sx = nNewSx;
            w += x;
            x = 0;
        }
        if (x + w > nDstW) {
            if (x >= nDstW || w == 0) {
                w = 0;
                return FALSE;
            }
            // Example: x=620, w=40, sw=20 on a 640-wide target keeps 20 of 40 pixels, so sw=10 and
            // w=20.
            sw = (int)((double)(nDstW - x) / w * sw);
            w = nDstW - x;
        }
        if (y < 0) {
            if (y + h < 0 || h == 0) {
                h = 0;
                return FALSE;
            }
            int nNewSy = (int)((double)-y / h * sh + sy);
            sh -= nNewSy - sy;
            sy = nNewSy;
            h += y;
            y = 0;
        }
        if (y + h > nDstH) {
            if (y >= nDstH || h == 0) {
                h = 0;
                return FALSE;
            }
            sh = (int)((double)(nDstH - y) / h * sh);
            h = nDstH - y;
        }
    }
    // A negative source span passes only when the caller passed one; a span that turned negative
    // through clamping fails.
    bool bOkW = sw > 0 || (sw < 0 && bNegW);
    bool bOkH = sh > 0 || (sh < 0 && bNegH);
    return w > 0 && h > 0 && bOkW && bOkH;
}

BOOL DDClipBlt(DDSURFACEDATA* lpDst, int& x, int& y, int& w, int& h, DDSURFACEDATA* lpSrc, int& sx, int& sy,
               int& sw, int& sh)
{
    // Direct3D mode is chosen by lpDTCon being set, and the sizes come from the two surfaces.
    if (!lpDst || !lpSrc) return FALSE;
    return DDClipRect(lpDTCon != nullptr, lpDst->nWidth, lpDst->nHeight, lpSrc->nWidth, lpSrc->nHeight, x, y, w,
                      h, sx, sy, sw, sh);
}

void DDMirrorRect(int nMirrorW, int nMirrorH, int& sx, int& sy, int& sw, int& sh)
{
    // For cell size c, a span filling a whole cell moves its start to the cell's far edge and
    // negates its width. A shorter span is reflected inside its cell, with the start at the
    // reflected far edge. Example: c=32, s=40, n=8 gives s=40+32-16=56 and n=-8, covering 48..55.
    // Spans wider than a cell are left alone, and so is everything when c is zero.
    auto mirror = [](int c, int& s, int& n) {
        if (c == 0) return;
        if (n == c) {
            s += n;
            n = -n;
        } else if (n < c) {
            s = s + c - 2 * (s % c);
            n = -n;
        }
    };
    mirror(nMirrorW, sx, sw);
    mirror(nMirrorH, sy, sh);
}

void DDMirrorSourceRect(DDSURFACEDATA* lpSrc, int& sx, int& sy, int& sw, int& sh)
{
    // Mirroring applies only in Direct3D mode and only to a surface that has a base surface.
    if (!lpDTCon || !lpSrc || !lpSrc->lpBaseSD) return;
    DDMirrorRect(lpSrc->nMirrorW, lpSrc->nMirrorH, sx, sy, sw, sh);
}

// --- locks ---

BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, void** ppPixels, int nBpp)
{
    // In Direct3D mode this only logs and returns TRUE, leaving pDesc and *ppPixels as they were;
    // DDSurfaceLock::Lock takes its own Direct3D path and never calls this there.
    if (lpDTCon) {
        LogErrorF("D3DではDDLockは未対応");
        return TRUE;
    }
    if (!lpSD || !lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface) return FALSE;
    memset(pDesc, 0, sizeof(*pDesc));
    pDesc->dwSize = sizeof(DDSURFACEDESC2);
    if (lpSD->lpDDPart->lpSurface->Lock(nullptr, pDesc, DDLOCK_WAIT, nullptr) != DD_OK) return FALSE;
    // For any other depth the surface stays locked and TRUE is returned, but *ppPixels is not
    // written.
    if (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32) *ppPixels = pDesc->lpSurface;
    return TRUE;
}

DDSurfaceLock::DDSurfaceLock()
    : m_lpSD(nullptr), m_pBits(nullptr), m_nBitsPerPixel(32), m_nBytesPerPixel(4), m_nPitch(0)
{
}

DDSurfaceLock::~DDSurfaceLock() { Unlock(); }

BOOL DDSurfaceLock::Lock(DDSURFACEDATA* lpSD)
{
    // Releasing an earlier lock first means one object holds at most one lock; the destructor's
    // Unlock ends the last one.
    Unlock();
    if (!lpSD) return FALSE;
    m_nBitsPerPixel = nDDBpp;
    // The value is kept at least 1 so the pitch division below cannot divide by zero for depths
    // under 8 bits.
    m_nBytesPerPixel = std::max(nDDBpp / 8, 1);
    if (lpDTCon) {
        DDUseBaseSurface(lpSD);
        DDRedirectBack(lpSD);
        DTSURFACE* pDT = lpSD->lpDT;
        if (!pDT) return FALSE;
        D3DLOCKED_RECT lock;
        // A render target other than the back buffer is read back into its system-memory surface
        // with GetRenderTargetData, and that copy is locked. Unlock writes it back with
        // UpdateSurface, so edits made through m_pBits reach the render target only then.
        if (pDT->bRenderTarget && lpSD != &sdBackBuffer) {
            if (!pDT->lpSystemSurface || FAILED(lpDevice->GetRenderTargetData(pDT->lpSurface, pDT->lpSystemSurface))) {
                LogErrorF("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
                return FALSE;
            }
            if (FAILED(pDT->lpSystemSurface->LockRect(&lock, nullptr, 0))) {
                LogErrorF("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
                return FALSE;
            }
        } else {
            if (!pDT->lpSurface) return FALSE;
            if (FAILED(pDT->lpSurface->LockRect(&lock, nullptr, 0))) {
                ErrorBoxLogF("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
                return FALSE;
            }
        }
        m_lpSD = lpSD;
        m_pBits = lock.pBits;
        // m_nPitch counts pixels, not bytes: a 2560-byte row at 4 bytes per pixel gives 640.
        m_nPitch = lock.Pitch / m_nBytesPerPixel;
        return TRUE;
    }
    if (lpDDCon) {
        DDSURFACEDESC2 desc;
        void* pBits = nullptr;
        // DirectDraw mode locks through DDLock at the current depth; with neither mode active,
        // Lock fails.
        if (!DDLock(lpSD, &desc, &pBits, nDDBpp)) return FALSE;
        m_lpSD = lpSD;
        m_pBits = pBits;
        m_nPitch = (int)desc.lPitch / m_nBytesPerPixel;
        return TRUE;
    }
    return FALSE;
}

void DDSurfaceLock::Unlock()
{
    // The surface to release is chosen from lpDTCon and the surface's flags at unlock time,
    // matching the choices Lock made.
    if (!m_lpSD) return;
    if (lpDTCon) {
        DTSURFACE* pDT = m_lpSD->lpDT;
        if (m_lpSD == &sdBackBuffer) {
            if (pDT->lpSurface->UnlockRect() != D3D_OK)
                LogErrorF("Back :: D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
        } else if (pDT->bRenderTarget) {
            // The upload runs only when the system copy unlocked cleanly.
            if (pDT->lpSystemSurface->UnlockRect() != D3D_OK) {
                LogErrorF("D3D_OK != m_lpSD->lpDT->lpSystemSurface->UnlockRect();");
            } else if (FAILED(lpDevice->UpdateSurface(pDT->lpSystemSurface, nullptr, pDT->lpSurface, nullptr))) {
                ErrorBoxLogF("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                             "m_lpSD->lpDT->lpSurface, NULL)");
            }
        } else if (pDT->lpSurface) {
            if (pDT->lpSurface->UnlockRect() != D3D_OK)
                LogErrorF("D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
        }
    } else if (m_lpSD->lpDDPart && m_lpSD->lpDDPart->lpSurface) {
        m_lpSD->lpDDPart->lpSurface->Unlock(nullptr);
    }
    // Clearing m_lpSD makes a second Unlock, and the destructor after an explicit Unlock, do
    // nothing.
    m_lpSD = nullptr;
    m_pBits = nullptr;
}

// --- draws ---

namespace {

void RecordNullBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                   int sh, int nFlags)
{
    // The record takes the rectangles as given, unclipped, with a white draw colour.
    sDDDrawRecord rec = {};
    rec.nKind = sDDDrawRecord::BLT;
    rec.lpDst = lpDst;
    rec.x = x;
    rec.y = y;
    rec.w = w;
    rec.h = h;
    rec.lpSrc = lpSrc;
    rec.sx = sx;
    rec.sy = sy;
    rec.sw = sw;
    rec.sh = sh;
    rec.nFlags = nFlags;
    rec.dwColor = 0xFFFFFFFF;
    DDRecordNullDraw(rec);
}

bool IsTransparentPixel(const BYTE* p, int nBpp)
{
    // A 32-bit pixel is transparent when its fourth byte is zero; a 16-bit pixel when bits 15 and
    // 13 are both clear.
    if (nBpp == 32) return p[3] == 0;
    WORD w = *(const WORD*)p;
    return (w & 0x8000) == 0 && (w & 0x2000) == 0;
}

// cfTexture to the 6-bit green of the full-screen 16-bit back buffer.
WORD ToBackFormat16(WORD w)
{
    // Each channel is taken out with the texture format's shift and mask and placed with the back
    // buffer's shifts. Green is doubled, so a green of 31 becomes 62.
    const DDCOLORFMT& t = cfTexture;
    const DDCOLORFMT& b = cfBack;
    unsigned r = (w >> t.nShiftR) & t.nMaxR, g = (w >> t.nShiftG) & t.nMaxG, bl = (w >> t.nShiftB) & t.nMaxB;
    return (WORD)(r << b.nShiftR | (g * 2) << b.nShiftG | bl << b.nShiftB);
}

void StorePixel(BYTE* pDst, const BYTE* pSrc, int nBpp, bool bConvert)
{
    if (nBpp == 32) *(DWORD*)pDst = *(const DWORD*)pSrc;
    else *(WORD*)pDst = bConvert ? ToBackFormat16(*(const WORD*)pSrc) : *(const WORD*)pSrc;
}

HRESULT SoftwareCopy(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                     int sh, int nFlags)
{
    // Destination is locked first, then source. Any lock failure, or a depth other than 16 or 32,
    // returns 0 with nothing drawn.
    DDSurfaceLock lockDst, lockSrc;
    if (!lockDst.Lock(lpDst) || !lockDst.m_pBits) return 0;
    if (!lockSrc.Lock(lpSrc) || !lockSrc.m_pBits) return 0;
    int nBpp = nDDBpp;
    if (nBpp != 16 && nBpp != 32) return 0;
    int nBytes = nBpp / 8;
    const DDSURFACEDATA* pD = lockDst.m_lpSD;
    const DDSURFACEDATA* pS = lockSrc.m_lpSD;
    // Pixels are converted only when a 16-bit copy writes to the back buffer with nDDWindowMode
    // zero.
    bool bConvert = nBpp == 16 && pD == &sdBackBuffer && nDDWindowMode == 0;
    // Addresses use the pixel pitch from DDSurfaceLock, so the byte offset is (row * pitch +
    // column) * bytes per pixel.
    auto dstAt = [&](int px, int py) { return (BYTE*)lockDst.m_pBits + ((size_t)py * lockDst.m_nPitch + px) * nBytes; };
    auto srcAt = [&](int px, int py) {
        return (const BYTE*)lockSrc.m_pBits + ((size_t)py * lockSrc.m_nPitch + px) * nBytes;
    };
    auto inDst = [&](int px, int py) { return px >= 0 && py >= 0 && px < pD->nWidth && py < pD->nHeight; };
    auto inSrc = [&](int px, int py) { return px >= 0 && py >= 0 && px < pS->nWidth && py < pS->nHeight; };
    // Rectangles reach this point unclipped, so each pixel is checked against both surfaces and
    // skipped when it lies outside either.
    if (sw == w && sh == h) {
        for (int i = 0; i < h; i++) {
            for (int j = 0; j < w; j++) {
                if (!inDst(x + j, y + i) || !inSrc(sx + j, sy + i)) continue;
                const BYTE* ps = srcAt(sx + j, sy + i);
                // Flag 1 is a colour-keyed copy: transparent source pixels leave the destination
                // untouched.
                if (nFlags == 1 && IsTransparentPixel(ps, nBpp)) continue;
                StorePixel(dstAt(x + j, y + i), ps, nBpp, bConvert);
            }
        }
        return 0;
    }
    // Stretched copy by nearest sampling: destination row i reads source offset (int)(i*fy),
    // truncated toward zero.
    float fx = (float)sw / (float)w, fy = (float)sh / (float)h;
    for (int i = 0; i < h; i++) {
        if (y + i < 0 || y + i >= pD->nHeight) continue;
        int k = (int)(i * fy);
        int nRow;
        if (sh >= 0) {
            if (k < 0 || k >= sh) continue;
            nRow = sy + k;
        } else {
            // A negative span reads rows sy-1, sy-2 and so on down to sy+sh. Example: sy=56,
            // sh=-8, h=8 gives fy=-1 and rows 55 down to 48.
            if (!(sh < k && k <= 0)) continue;
            nRow = sy + k - 1;
        }
        for (int j = 0; j < w; j++) {
            if (x + j < 0 || x + j >= pD->nWidth) continue;
            int c = (int)(j * fx);
            int nCol;
            if (sw >= 0) {
                if (c < 0 || c >= sw) continue;
                nCol = sx + c;
            } else {
                if (!(sw < c && c <= 0)) continue;
                nCol = sx + c - 1;
            }
            if (!inSrc(nCol, nRow)) continue;
            const BYTE* ps = srcAt(nCol, nRow);
            if (nFlags == 1 && IsTransparentPixel(ps, nBpp)) continue;
            StorePixel(dstAt(x + j, y + i), ps, nBpp, bConvert);
        }
    }
    return 0;
}

HRESULT DrawNow(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                int sh, int nFlags)
{
    // The quad goes into the source's own vertex buffer, built with the current draw colour, and
    // that buffer is refilled for each draw.
    DTSURFACE* pS = lpSrc->lpDT;
    DDVERTEX* v = nullptr;
    HRESULT hr = pS->lpVB->Lock(0, DDQUAD_BYTES, (void**)&v, 0);
    if (FAILED(hr)) return hr;
    DDMakeQuad(v, x, y, w, h, sx, sy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight, lpDTCon->dwDrawColor);
    pS->lpVB->Unlock();
    // If the scene cannot begin or the target cannot be switched, the draw ends with 0 and nothing
    // is drawn.
    if (!DDBeginScene() || !DDSetRenderTarget(0, lpDst)) return 0;
    // An opaque copy (flag 0) of a source with bTransmit set first clears the destination
    // rectangle before the quad is drawn.
    if (nFlags == 0 && pS->bTransmit && (nDDBpp == 16 || nDDBpp == 32)) {
        D3DRECT rc = {x, y, x + w, y + h};
        lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, DDTargetClearColor(lpDst), 1.0f, 0);
    }
    // Stage 0 combines the texture with the vertex colour and alpha, using the colour and alpha
    // operations held in lpDTCon.
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, lpDTCon->dwColorOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, lpDTCon->dwAlphaOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, pS->lpTexture);
    lpDevice->SetStreamSource(0, pS->lpVB, 0, sizeof(DDVERTEX));
    lpDevice->SetFVF(DDFVF_VERTEX);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    // The default render target is restored when one is set, and that call's result is returned.
    return lpDTCon->lpDefTargetSD ? DDSetRenderTarget(0, lpDTCon->lpDefTargetSD) : 0;
}

}  // namespace

HRESULT DDDrawTexture(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                      int sh, int nFlags)
{
    // A set fatal state is returned as it is and blocks every draw.
    if (g_bFatal) return g_bFatal;
    if (!lpDst || !lpSrc) return 0;
    if (lpDTCon) {
        // Mirroring comes before clipping, so the clip sees any negative spans it produced.
        DDMirrorSourceRect(lpSrc, sx, sy, sw, sh);
        DDUseBaseSurface(lpDst);
        DDUseBaseSurface(lpSrc);
        // With bRedirectCopy both ends are replaced: the draw goes from the virtual back buffer to
        // the back buffer, whatever surfaces were passed.
        if (lpDTCon->bRedirectCopy) {
            lpDst = &sdBackBuffer;
            lpSrc = &sdVirBackBuffer;
        } else {
            DDRedirectBack(lpDst);
            DDRedirectBack(lpSrc);
        }
        if (!lpDst->lpDT || !lpSrc->lpDT) return 0;
        // The GPU path needs a render-target destination and a source outside system memory; every
        // other pairing falls to the CPU copy.
        if (lpDst->lpDT->bRenderTarget && lpSrc->lpDT->nMemType != DTMEMORYTYPE_SYSTEM) {
            if (!DDClipBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh)) return 0;
            if (!lpSrc->lpDT->lpVB || !lpSrc->lpDT->lpTexture) return 0;
            // The batch is tried first, and only a draw it refuses is drawn at once.
            if (DDAppendDraw(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags)) return 0;
            return DrawNow(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
        }
        // SoftwareCopy gets the rectangles unclipped and checks bounds per pixel.
        return SoftwareCopy(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    }
    if (lpDDCon) {
        if (!lpDst->lpDDPart || !lpDst->lpDDPart->lpSurface || !lpSrc->lpDDPart || !lpSrc->lpDDPart->lpSurface)
            return 0;
        if (!DDClipBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh)) return 0;
        RECT rcDst = {x, y, x + w, y + h};
        RECT rcSrc = {sx, sy, sx + sw, sy + sh};
        // Flag 1 asks DirectDraw to use the source colour key.
        DWORD dwFlags = DDBLT_WAIT | (nFlags == 1 ? DDBLT_KEYSRC : 0);
        return lpDst->lpDDPart->lpSurface->Blt(&rcDst, lpSrc->lpDDPart->lpSurface, &rcSrc, dwFlags, nullptr);
    }
    // The null mode records the draw unclipped. With no mode active, the draw is dropped and 0 is
    // returned.
    if (bDDNullMode) RecordNullBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    return 0;
}

HRESULT DDBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    // Direct3D and the null mode treat this as an unstretched DDDrawTexture.
    if (lpDTCon || bDDNullMode) return DDDrawTexture(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, nFlags);
    if (!lpDDCon || !lpDst || !lpSrc) return 0;
    if (!lpDst->lpDDPart || !lpDst->lpDDPart->lpSurface || !lpSrc->lpDDPart || !lpSrc->lpDDPart->lpSurface) return 0;
    int sw = w, sh = h;
    if (!DDClipBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh)) return 0;
    // The clip's unstretched branch keeps sw and sh equal to w and h, so the clipped w and h size
    // the source rectangle.
    RECT rcSrc = {sx, sy, sx + w, sy + h};
    DWORD dwFlags = (nFlags == 1 ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY) | DDBLTFAST_WAIT;
    return lpDst->lpDDPart->lpSurface->BltFast((DWORD)x, (DWORD)y, lpSrc->lpDDPart->lpSurface, &rcSrc, dwFlags);
}

HRESULT DDBltBlend(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                   int nFlags, const DDBLENDPAIR* pBlend)
{
    // Only Direct3D uses the blend; DirectDraw draws a plain copy.
    if (lpDTCon) return DDBltStretchBlend(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, nFlags, pBlend);
    return DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, nFlags);
}

HRESULT DDBltStretchBlend(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                          int sw, int sh, int nFlags, const DDBLENDPAIR* pBlend)
{
    if (!lpDTCon || !pBlend) return DDDrawTexture(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    // The blend colour and operation are set only around this draw and are reset afterwards, even
    // when the draw fails.
    DDSetDrawColor(pBlend->dwColor);
    DDSetColorOp(pBlend->dwOp);
    HRESULT hr = DDDrawTexture(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    DDResetDrawColor();
    DDResetColorOp();
    return hr;
}
