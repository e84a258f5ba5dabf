/*
 * Draws one textured quad immediately. DDQuadFor turns a destination and a source rectangle into
 * strip-order corners with texture coordinates, DDQuadPossible decides whether the Direct3D path
 * applies, and DDDrawQuad writes the corners into the source's vertex buffer and draws them as two
 * triangles.
 */
#include "game/graphics/DDQuad.h"

sQuadCorners DDQuadFor(int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW, int nTexH)
{
    // The half-pixel shift puts texel centres on pixel centres: x=10 and w=4 give l=9.5 and
    // r=13.5.
    float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    float tw = nTexW ? (float)nTexW : 1.0f, th = nTexH ? (float)nTexH : 1.0f;
    float u0 = sx / tw, v0 = sy / th, u1 = (sx + sw) / tw, v1 = (sy + sh) / th;
    return {{l, l, r, r}, {t, b, t, b}, {u0, u0, u1, u1}, {v0, v1, v0, v1}};
}

bool DDQuadPossible(const DDSURFACEDATA* lpDst, const DDSURFACEDATA* lpSrc)
{
    return lpDTCon && lpDst && lpSrc && lpDst->lpDT && lpSrc->lpDT && lpDst->lpDT->bRenderTarget &&
           lpSrc->lpDT->nMemType != DTMEMORYTYPE_SYSTEM && lpSrc->lpDT->lpTexture && lpSrc->lpDT->lpVB;
}

BOOL DDDrawQuad(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const sQuadCorners& q, DWORD dwColor,
                void (*pfnStage)(void* pContext), void* pContext)
{
    DTSURFACE* pS = lpSrc->lpDT;
    DDVERTEX* v = nullptr;
    if (FAILED(pS->lpVB->Lock(0, DDQUAD_BYTES, (void**)&v, 0))) return FALSE;
    for (int i = 0; i < 4; i++) v[i] = {q.x[i], q.y[i], 0, 1, dwColor, q.u[i], q.v[i]};
    pS->lpVB->Unlock();
    // The vertex buffer has already been written when the scene or the target fails here.
    if (!DDBeginScene() || !DDSetRenderTarget(0, lpDst)) return FALSE;
    pfnStage(pContext);
    lpDevice->SetTexture(0, pS->lpTexture);
    lpDevice->SetStreamSource(0, pS->lpVB, 0, sizeof(DDVERTEX));
    lpDevice->SetFVF(DDFVF_VERTEX);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
    return TRUE;
}
