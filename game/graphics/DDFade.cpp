// Palette blends and rotation, and the fade step that every scene runs as it starts and ends.
// The four fade angles live here between calls and between scenes.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;
// Fade-out angles start at 90 and fade-in angles at 0, because sin(angle) is the weight of the
// picture: 90 shows it whole and 0 shows only the fade colour. DDFadeOut and DDFadeIn take the D3D
// angle when lpDTCon is set and the DD angle otherwise, so each mode keeps its own progress.
double s_dFadeOutD3D = 90, s_dFadeOutDD = 90;
double s_dFadeInD3D = 0, s_dFadeInDD = 0;

// Black over the whole target with the given alpha, straight from the target's vertex buffer.
BOOL DrawOverlay(DWORD dwAlpha)
{
    // DDRedirectBack takes the pointer by reference and may point it at another record, so the
    // size and vertex buffer are read only after it.
    DDSURFACEDATA* lpTarget = &sdBackBuffer;
    DDRedirectBack(lpTarget);
    DTSURFACE* pDT = lpTarget->lpDT;
    if (!pDT || !pDT->lpVB) return TRUE;
    // The colour is black with the given alpha in the top byte; for example, alpha 128 gives
    // 0x80000000.
    DWORD dwColor = dwAlpha << 24;
    // Both colour and alpha come from the vertex diffuse alone, so the texture coordinates below
    // do not change what is drawn.
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    DDVERTEX* v = nullptr;
    // A buffer that cannot be locked skips the drawing; the fade still steps.
    if (FAILED(pDT->lpVB->Lock(0, DDQUAD_BYTES, (void**)&v, 0))) return TRUE;
    float w = (float)lpTarget->nWidth, h = (float)lpTarget->nHeight;
    // The coordinates span the used part of a texture that may be larger than the target, and a
    // texture size of 0 falls back to 1 to avoid dividing by zero. For example, a width of 640 in
    // a 1024 texture gives tu = 0.625.
    float tu = lpTarget->nTexWidth ? w / (float)lpTarget->nTexWidth : 1.0f;
    float tv = lpTarget->nTexHeight ? h / (float)lpTarget->nTexHeight : 1.0f;
    // The corners are shifted by -0.5 to match Direct3D 9 pixel centres for pretransformed
    // vertices. The order top-left, bottom-left, top-right, bottom-right makes the two triangles
    // of the strip.
    v[0] = {-0.5f, -0.5f, 0, 1, dwColor, 0, 0};
    v[1] = {-0.5f, h - 0.5f, 0, 1, dwColor, 0, tv};
    v[2] = {w - 0.5f, -0.5f, 0, 1, dwColor, tu, 0};
    v[3] = {w - 0.5f, h - 0.5f, 0, 1, dwColor, tu, tv};
    pDT->lpVB->Unlock();
    // A failed scene start or target switch returns FALSE, and FadeStep passes that on before it
    // moves the angle, so the same frame is tried again on the next call.
    if (!DDBeginScene() || !DDSetRenderTarget(0, lpTarget)) return FALSE;
    lpDevice->SetTexture(0, nullptr);
    lpDevice->SetStreamSource(0, pDT->lpVB, 0, sizeof(DDVERTEX));
    lpDevice->SetFVF(DDFVF_VERTEX);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    // Later draws go to the default target again; when none is set, this target stays current.
    if (lpDTCon->lpDefTargetSD && !DDSetRenderTarget(0, lpDTCon->lpDefTargetSD)) return FALSE;
    return TRUE;
}

// One step of a fade at angle A: draw, then move A toward its end; TRUE when the call drew the
// end and the angle went back to its start.
BOOL FadeStep(double& dAngle, bool bOut, PALETTEENTRY* pDst, int nFirst, int nLast, BYTE bRed, BYTE bGreen,
              BYTE bBlue, double dStep, PALETTEENTRY* pSrc, BYTE bFinish)
{
    // A fade-out runs from 90 to 0, and a fade-in from 0 to 90.
    const double dStart = bOut ? 90 : 0, dEnd = bOut ? 0 : 90;
    if (lpDTCon) {
        // bFinish jumps to the end angle, so this call draws the last frame and the reset below
        // returns TRUE.
        if (bFinish) dAngle = dEnd;
        if (!DrawOverlay((DWORD)DDFadeOverlayAlpha(dAngle))) return FALSE;
    } else if (lpDDCon) {
        // On the first DirectDraw frame above 8 bits, the back buffer is saved in sdFadeWork.
        // Every later frame fades from that saved picture, not from one already faded.
        if (dAngle == dStart && nDDBpp != 8)
            DDBlt(&sdFadeWork, 0, 0, sdFadeWork.nWidth, sdFadeWork.nHeight, &sdBackBuffer, 0, 0, 0);
        if (bFinish) dAngle = dEnd;
        // The picture's weight out of 256. For example, an angle of 30 gives sin 0.5 and f = 128,
        // half picture and half fade colour; an angle of 90 gives 256, the picture unchanged.
        int f = (int)(std::sin(dAngle * kPi / 180.0) * 256);
        if (nDDBpp == 8) {
            // At 8 bits only the palette changes: the blended range is written to the hardware
            // palette and the pixels stay as they are.
            if (nFirst <= nLast && pDst && pSrc) {
                DDBlendPalette(pDst, nFirst, nLast, f, bRed, bGreen, bBlue, pSrc);
                if (lpDDPalette) lpDDPalette->SetEntries(0, (DWORD)nFirst, (DWORD)(nLast - nFirst + 1), &pDst[nFirst]);
            }
        } else if (nDDBpp == 16 || nDDBpp == 24 || nDDBpp == 32) {
            DDFade_UnPal(&sdBackBuffer, f, bRed, bGreen, bBlue, &sdFadeWork);
        }
    } else {
        // Without any device nothing is drawn, but the angle still steps, so the fade takes the
        // same number of calls.
        if (bFinish) dAngle = dEnd;
    }
    // The step comes after the draw, so the end angle itself is drawn once before TRUE is
    // returned. For example, a fade-out from 90 with a step of 30 draws 90, 60, 30 and 0, returns
    // TRUE on the fourth call, and leaves the angle at 90 for the next fade.
    if (bOut) {
        if (dAngle > 0) {
            dAngle -= dStep;
            if (dAngle < 0) dAngle = 0;
            return FALSE;
        }
        dAngle = 90;
        return TRUE;
    }
    if (dAngle < 90) {
        dAngle += dStep;
        if (dAngle > 90) dAngle = 90;
        return FALSE;
    }
    dAngle = 0;
    return TRUE;
}

bool InRange(int nFirst, int nLast) { return nFirst >= 0 && nLast <= 255 && nFirst <= nLast; }

}  // namespace

int DDFadeOverlayAlpha(double dAngle)
{
    // For example, 90 degrees gives 255 - 255 = 0 (no overlay), 0 degrees gives 255 (full black),
    // and 30 degrees gives 255 - 127 = 128.
    int v = (int)(std::sin(dAngle * kPi / 180.0) * 255);
    return 255 - v;
}

void DDBlendPalette(PALETTEENTRY* pDst, int nFirst, int nLast, int nFactor, BYTE bRed, BYTE bGreen, BYTE bBlue,
                    const PALETTEENTRY* pSrc)
{
    if (!pDst || !pSrc || !InRange(nFirst, nLast)) return;
    for (int i = nFirst; i <= nLast; i++) {
        PALETTEENTRY s = pSrc[i];
        // Each channel is (source x f + colour x (256 - f)) / 256. f = 256 copies the source and f
        // = 0 gives the fade colour; for example, red 200 blended toward 0 at f = 128 gives 100.
        pDst[i].peRed = (BYTE)((s.peRed * nFactor + bRed * (256 - nFactor)) >> 8);
        pDst[i].peGreen = (BYTE)((s.peGreen * nFactor + bGreen * (256 - nFactor)) >> 8);
        pDst[i].peBlue = (BYTE)((s.peBlue * nFactor + bBlue * (256 - nFactor)) >> 8);
        // PC_RESERVED marks the entry as one used for palette animation.
        pDst[i].peFlags = PC_RESERVED;
    }
}

void DDRotatePalette(PALETTEENTRY* pDst, int nFirst, int nLast, int nCount, int nDirection, const PALETTEENTRY* pSrc)
{
    if (!pDst || !pSrc || (nDDBpp != 8 && nDDBpp != 16 && nDDBpp != 32)) return;
    PALETTEENTRY aSrc[256];
    memcpy(aSrc, pSrc, sizeof(aSrc));  // the two may be one table
    // The whole table is copied first, so entries outside the range come through unchanged, and
    // every early return below still leaves pDst equal to pSrc.
    memcpy(pDst, aSrc, sizeof(aSrc));
    if (!InRange(nFirst, nLast)) return;
    int nLen = nLast - nFirst + 1;
    // A shift below 1 or beyond the range length leaves the plain copy.
    if (nCount < 1 || nCount > nLen) return;
    for (int i = 0; i < nLen; i++) {
        // Direction 0 moves each entry forward by nCount, direction 1 moves it back, and any other
        // value keeps it in place. For example, with range 10..13 (length 4), count 1 and
        // direction 0, entry 13 goes to 10 and entry 10 goes to 11.
        int nTo = nDirection == 0 ? (i + nCount) % nLen : nDirection == 1 ? (i - nCount + nLen) % nLen : i;
        pDst[nFirst + nTo] = aSrc[nFirst + i];
    }
}

BYTE DDFadeOut(PALETTEENTRY* pDst, int nFirst, int nLast, BYTE bRed, BYTE bGreen, BYTE bBlue, double dStep,
               PALETTEENTRY* pSrc, BYTE bFinish)
{
    return (BYTE)FadeStep(lpDTCon ? s_dFadeOutD3D : s_dFadeOutDD, true, pDst, nFirst, nLast, bRed, bGreen, bBlue,
                          dStep, pSrc, bFinish);
}

BYTE DDFadeIn(PALETTEENTRY* pDst, int nFirst, int nLast, BYTE bRed, BYTE bGreen, BYTE bBlue, double dStep,
              PALETTEENTRY* pSrc, BYTE bFinish)
{
    return (BYTE)FadeStep(lpDTCon ? s_dFadeInD3D : s_dFadeInDD, false, pDst, nFirst, nLast, bRed, bGreen, bBlue, dStep,
                          pSrc, bFinish);
}
