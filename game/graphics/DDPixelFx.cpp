// Per-pixel colour effects on locked surfaces.
#include "common/log/Log.h"
#include "game/graphics/DDPixelAccess.h"
#include "game/graphics/DDQuad.h"
#include <algorithm>
#include <cstdio>

BOOL DDIsFullScreenBackBuffer(const DDSURFACEDATA* lpSD) { return lpSD == &sdBackBuffer && nDDWindowMode == 0; }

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
        if (y >= pS->nHeight) break;
        for (int c = 0; c < 16 && c < pS->nWidth; c++) {
            PALETTEENTRY& e = pPal[16 * r + c];
            if (nDDBpp == 16) {
                DWORD p = ((const WORD*)lock.m_pBits)[(size_t)y * lock.m_nPitch + c];
                DWORD cr = (p >> f.nShiftR) & (DWORD)f.nMaxR, cg = (p >> f.nShiftG) & (DWORD)f.nMaxG,
                      cb = (p >> f.nShiftB) & (DWORD)f.nMaxB;
                if (lpDTCon) {
                    if (!((p >> f.nShiftA) & (DWORD)f.nMaxA)) continue;
                    e.peRed = (BYTE)(f.nMaxR ? cr * 255 / f.nMaxR : 0);
                    e.peGreen = (BYTE)(f.nMaxG ? cg * 255 / f.nMaxG : 0);
                    e.peBlue = (BYTE)(f.nMaxB ? cb * 255 / f.nMaxB : 0);
                } else {
                    e.peRed = (BYTE)cr;
                    e.peGreen = (BYTE)cg;
                    e.peBlue = (BYTE)cb;
                }
            } else if (nDDBpp == 32) {
                DWORD p = ((const DWORD*)lock.m_pBits)[(size_t)y * lock.m_nPitch + c];
                if (lpDTCon && (p >> 24) == 0) continue;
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
                DWORD s255 = ((p >> nShift) & (DWORD)nMax) * 255 / (DWORD)nMax;
                DWORD v = ((DWORD)bColor * (DWORD)u + (DWORD)k * s255) >> 8;
                return (DWORD)(v * (DWORD)nMax / 255 << nShift);
            };
            for (int x = 0; x < w; x++)
                d[x] = (WORD)(mix(s[x], f.nShiftR, f.nMaxR, bRed) | mix(s[x], f.nShiftG, f.nMaxG, bGreen) |
                              mix(s[x], f.nShiftB, f.nMaxB, bBlue));
        } else if (nDDBpp == 32) {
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

BYTE byDDBlendTable[65536];

int DDColorChangeWeight(int nStrength, bool bQuad)
{
    static const int anQuad[4] = {128, 80, 48, 16}, anLock[4] = {128, 64, 32, 16};
    if (nStrength < 1 || nStrength > 4) return 0;
    return bQuad ? anQuad[nStrength - 1] : anLock[nStrength - 1];
}

int DDColorChangeChannel(int nSource, int nTint, int nStrength)
{
    if (nStrength == 1) return (nSource + nTint) >> 1;
    float p = DDColorChangeWeight(nStrength, false) * (1.0f / 255);
    float t = (1 - p) * (float)nTint;
    return (int)((float)nSource * p + t);
}

namespace {

struct sStage {
    DWORD dwColorOp, dwColorArg2, dwAlphaOp;
};

void SetStage(void* pv)
{
    const sStage* s = (const sStage*)pv;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, s->dwColorOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, s->dwColorArg2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, s->dwAlphaOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

// Direct3D preparation of a source and destination pair: mirrored sources, shared textures and
// the redirected back buffer.
void PrepareD3D(DDSURFACEDATA*& lpDst, DDSURFACEDATA*& lpSrc, int& sx, int& sy, int& sw, int& sh)
{
    DDMirrorSourceRect(lpSrc, sx, sy, sw, sh);
    DDUseBaseSurface(lpDst);
    DDUseBaseSurface(lpSrc);
    DDRedirectBack(lpDst);
    DDRedirectBack(lpSrc);
}

bool LockPair(DDSurfaceLock& lockDst, DDSurfaceLock& lockSrc, DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc,
              sPixelView& d, sPixelView& s)
{
    if (!lockDst.Lock(lpDst) || !d.From(lockDst)) return false;
    if (!lockSrc.Lock(lpSrc) || !s.From(lockSrc)) return false;
    return true;
}

// 16-bit channels of a pixel read from the full-screen back buffer (5-6-5, green halved).
sRgb SplitBack16(DWORD p)
{
    const DDCOLORFMT& f = cfBack;
    return {(int)((p >> f.nShiftR) & (DWORD)f.nMaxR), (int)(((p >> f.nShiftG) & (DWORD)f.nMaxG) / 2),
            (int)((p >> f.nShiftB) & (DWORD)f.nMaxB)};
}

DWORD Rgb32(const sRgb& c) { return (DWORD)c.r << 16 | (DWORD)c.g << 8 | (DWORD)c.b; }

}  // namespace

BYTE DDBltColorChange(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                      int nTransparent, const PALETTEENTRY* pPal, const BYTE* pTable, int nColor, int nStrength,
                      const DDBLENDPAIR* pBlend)
{
    if (!lpDst || !lpSrc || !pPal) return TRUE;
    const PALETTEENTRY& e = pPal[nColor & 0xFF];
    if (lpDTCon) {
        if (nStrength <= 0) return TRUE;
        int sw = w, sh = h;
        PrepareD3D(lpDst, lpSrc, sx, sy, sw, sh);
        if (DDQuadPossible(lpDst, lpSrc)) {
            DWORD dwFactor = (DWORD)DDColorChangeWeight(nStrength, true) << 24 | (DWORD)e.peRed << 16 |
                             (DWORD)e.peGreen << 8 | e.peBlue;
            if (DDBeginScene()) lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwFactor);
            sStage st = {D3DTOP_BLENDFACTORALPHA, D3DTA_TFACTOR, D3DTOP_SELECTARG1};
            DDDrawQuad(lpDst, lpSrc, DDQuadFor(x, y, w, h, sx, sy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight),
                       0xFFFFFFFF, SetStage, &st);
            return TRUE;
        }
        if (nDDBpp != 16 && nDDBpp != 32) return TRUE;
        DDSurfaceLock lockDst, lockSrc;
        sPixelView d, s;
        if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return TRUE;
        bool bBack16 = nDDBpp == 16 && DDIsFullScreenBackBuffer(lockDst.m_lpSD);
        const DDCOLORFMT& f = cfTexture;
        sRgb tint = nDDBpp == 16 ? sRgb{e.peRed * f.nMaxR / 255, e.peGreen * f.nMaxG / 255, e.peBlue * f.nMaxB / 255}
                                 : sRgb{e.peRed, e.peGreen, e.peBlue};
        sRgb add = {0, 0, 0};
        bool bAdd = DDAddColour(pBlend, add);
        for (int i = 0; i < h; i++) {
            for (int j = 0; j < w; j++) {
                if (!d.Inside(x + j, y + i) || !s.Inside(sx + j, sy + i)) continue;
                DWORD p = s.Get(sx + j, sy + i);
                if (nTransparent == 1 && DDPixelTransparent(p)) continue;
                sRgb c = DDSplit(p);
                if (bAdd) DDApplyAdd(c, add);
                c = {DDColorChangeChannel(c.r, tint.r, nStrength), DDColorChangeChannel(c.g, tint.g, nStrength),
                     DDColorChangeChannel(c.b, tint.b, nStrength)};
                d.Put(x + j, y + i, nDDBpp == 16 ? DDPack16(c, bBack16) : 0xFF000000u | Rgb32(c));
            }
        }
        return TRUE;
    }
    if (!lpDDCon) return TRUE;
    if (nStrength == 0) return TRUE;
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    const DDCOLORFMT& f = cfTexture;
    for (int i = 0; i < h; i++) {
        for (int j = 0; j < w; j++) {
            if (!d.Inside(x + j, y + i) || !s.Inside(sx + j, sy + i)) continue;
            DWORD p = s.Get(sx + j, sy + i);
            if (nTransparent == 1 && DDPixelTransparent(p)) continue;
            if (nDDBpp == 8) {
                BYTE q = (BYTE)p;
                for (int n = 0; n < nStrength; n++) q = byDDBlendTable[q * 256 + (nColor & 0xFF)];
                d.Put(x + j, y + i, q);
            } else if (nDDBpp == 16) {
                sRgb c = DDSplit(p);
                auto widen = [](int v, int nMax) { return nMax ? v * 255 / nMax : 0; };
                sRgb c255 = {widen(c.r, f.nMaxR), widen(c.g, f.nMaxG), widen(c.b, f.nMaxB)};
                sRgb t255 = {widen(e.peRed, f.nMaxR), widen(e.peGreen, f.nMaxG), widen(e.peBlue, f.nMaxB)};
                for (int n = 0; n < nStrength; n++)
                    c255 = {(c255.r + t255.r) >> 1, (c255.g + t255.g) >> 1, (c255.b + t255.b) >> 1};
                d.Put(x + j, y + i, DDPack16({c255.r * f.nMaxR / 255, c255.g * f.nMaxG / 255, c255.b * f.nMaxB / 255},
                                             false));
            } else if (nDDBpp == 32) {
                sRgb c = DDSplit(p);
                for (int n = 0; n < nStrength; n++)
                    c = {(c.r + e.peRed) >> 1, (c.g + e.peGreen) >> 1, (c.b + e.peBlue) >> 1};
                d.Put(x + j, y + i, (d.Get(x + j, y + i) & 0xFF000000u) | Rgb32(c));
            }
        }
    }
    (void)pTable;  // the 8-bit path reads the one global table
    return TRUE;
}

BYTE DDBltTranslucent(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                      int nTransparent, const BYTE* pTable, int nAlpha)
{
    if (!lpDst || !lpSrc) return TRUE;
    if (lpDTCon) {
        int sw = w, sh = h;
        PrepareD3D(lpDst, lpSrc, sx, sy, sw, sh);
        if (DDQuadPossible(lpDst, lpSrc)) {
            sStage st = {D3DTOP_MODULATE, D3DTA_DIFFUSE, D3DTOP_MODULATE};
            DWORD dwColor = (DWORD)(255 - nAlpha) << 24 | 0xFFFFFF;
            if (DDDrawQuad(lpDst, lpSrc, DDQuadFor(x, y, w, h, sx, sy, sw, sh, lpSrc->nTexWidth, lpSrc->nTexHeight),
                           dwColor, SetStage, &st)) {
                lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
                lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
            }
            return TRUE;
        }
        if (nDDBpp != 16 && nDDBpp != 32) return TRUE;
        DDSurfaceLock lockDst, lockSrc;
        sPixelView d, s;
        if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return TRUE;
        bool bBack16 = nDDBpp == 16 && DDIsFullScreenBackBuffer(lockDst.m_lpSD);
        for (int i = 0; i < h; i++) {
            for (int j = 0; j < w; j++) {
                if (!d.Inside(x + j, y + i) || !s.Inside(sx + j, sy + i)) continue;
                DWORD p = s.Get(sx + j, sy + i);
                if (nTransparent == 1 && DDPixelTransparent(p)) continue;
                sRgb a = DDSplit(p);
                DWORD q = d.Get(x + j, y + i);
                if (bBack16) {
                    sRgb b = SplitBack16(q);
                    const DDCOLORFMT& f = cfBack;
                    DWORD g = ((((q >> f.nShiftG) & (DWORD)f.nMaxG) + 2 * (DWORD)a.g) >> 1);
                    d.Put(x + j, y + i, (DWORD)((a.r + b.r) >> 1) << f.nShiftR | g << f.nShiftG |
                                            (DWORD)((a.b + b.b) >> 1) << f.nShiftB);
                    continue;
                }
                sRgb b = DDSplit(q);
                sRgb c = {(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1};
                d.Put(x + j, y + i, nDDBpp == 16 ? DDPack16(c, false) : 0xFF000000u | Rgb32(c));
            }
        }
        return TRUE;
    }
    if (!lpDDCon) return TRUE;
    DDSurfaceLock lockDst, lockSrc;
    sPixelView d, s;
    if (!LockPair(lockDst, lockSrc, lpDst, lpSrc, d, s)) return FALSE;
    const DDCOLORFMT& f = cfTexture;
    for (int i = 0; i < h; i++) {
        for (int j = 0; j < w; j++) {
            if (!d.Inside(x + j, y + i) || !s.Inside(sx + j, sy + i)) continue;
            DWORD sp = s.Get(sx + j, sy + i), dp = d.Get(x + j, y + i);
            if (nDDBpp == 8) {
                BYTE bs = (BYTE)sp, bd = (BYTE)dp;
                if (nTransparent == 1 && bs == 0) continue;
                d.Put(x + j, y + i, bd == 0 || !pTable ? bs : pTable[bs + bd * 256]);
            } else if (nDDBpp == 16 || nDDBpp == 32) {
                if (nTransparent == 1 && DDPixelTransparent(sp)) continue;
                if (DDPixelTransparent(dp)) {
                    d.Put(x + j, y + i, nDDBpp == 16 ? sp : (dp & 0xFF000000u) | (sp & 0xFFFFFF));
                    continue;
                }
                sRgb a = DDSplit(sp), b = DDSplit(dp);
                if (nDDBpp == 16) {
                    auto mix = [](int u, int v, int nMax) {
                        return nMax ? ((u * 255 / nMax + v * 255 / nMax) >> 1) * nMax / 255 : 0;
                    };
                    d.Put(x + j, y + i, DDPack16({mix(a.r, b.r, f.nMaxR), mix(a.g, b.g, f.nMaxG), mix(a.b, b.b, f.nMaxB)},
                                                 false));
                } else {
                    sRgb c = {(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1};
                    d.Put(x + j, y + i, (dp & 0xFF000000u) | Rgb32(c));
                }
            }
        }
    }
    return TRUE;
}

BYTE DDBltTranslucentEffect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                            int nTransparent, const BYTE* pTable)
{
    return DDBltTranslucent(lpDst, x, y, w, h, lpSrc, sx, sy, nTransparent, pTable, 128);
}

int DDChangeColorEx(DDSURFACEDATA* lpDst, int, int, int, int, DDSURFACEDATA* lpSrc, int nAlpha, BYTE bRed,
                    BYTE bGreen, BYTE bBlue)
{
    if (!lpDTCon) {
        LogErrorF("DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int nWidth,int nHeight,int nAlpha,"
                  "BYTE bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return 1;
    }
    if (!lpDst || !lpSrc) return 1;
    DDUseBaseSurface(lpDst);
    DDUseBaseSurface(lpSrc);
    DDRedirectBack(lpDst);
    DDRedirectBack(lpSrc);
    DTSURFACE* pD = lpDst->lpDT;
    if (!pD || !pD->lpVB) return 1;
    int W = lpDst->nWidth, H = lpDst->nHeight;
    DWORD dwColor = (DWORD)(255 - nAlpha) << 24 | (DWORD)bRed << 16 | (DWORD)bGreen << 8 | bBlue;
    // A source that is its own render target cannot be read while it is drawn: the colour and
    // alpha are then laid over what is there.
    IDirect3DTexture9* pTex = lpSrc != lpDst && lpSrc->lpDT ? lpSrc->lpDT->lpTexture : nullptr;
    float tu = pTex && lpSrc->nTexWidth ? (float)W / lpSrc->nTexWidth : 1.0f;
    float tv = pTex && lpSrc->nTexHeight ? (float)H / lpSrc->nTexHeight : 1.0f;
    DDVERTEX* v = nullptr;
    if (FAILED(pD->lpVB->Lock(0, DDQUAD_BYTES, (void**)&v, 0))) return 1;
    v[0] = {-0.5f, -0.5f, 0, 1, dwColor, 0, 0};
    v[1] = {-0.5f, H - 0.5f, 0, 1, dwColor, 0, tv};
    v[2] = {W - 0.5f, -0.5f, 0, 1, dwColor, tu, 0};
    v[3] = {W - 0.5f, H - 0.5f, 0, 1, dwColor, tu, tv};
    pD->lpVB->Unlock();
    if (!DDBeginScene() || !DDSetRenderTarget(0, lpDst)) return 1;
    DWORD dwOp = pTex ? D3DTOP_MODULATE : D3DTOP_SELECTARG2;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, dwOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, dwOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, pTex);
    lpDevice->SetStreamSource(0, pD->lpVB, 0, sizeof(DDVERTEX));
    lpDevice->SetFVF(DDFVF_VERTEX);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
    return 1;
}

int DDChangeColor(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nAlpha, BYTE bRed, BYTE bGreen,
                  BYTE bBlue)
{
    return DDChangeColorEx(lpDstSD, x, y, nWidth, nHeight, lpDstSD, nAlpha, bRed, bGreen, bBlue);
}

BYTE DDLoadPaletteFile(BYTE* pTable, const char* pszFile)
{
    if (lpDTCon) return TRUE;
    if (!pTable || !pszFile) return FALSE;
    FILE* fp = fopen(pszFile, "rb");
    if (!fp) return FALSE;
    // A shorter file fills what it has; the rest of the table stays.
    fread(pTable, 1, 65536, fp);
    fclose(fp);
    return TRUE;
}
