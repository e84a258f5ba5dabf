// Surface records: creation of empty surfaces, the containers beside their definitions,
// release, texture sizes and fills.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/graphics/DDBatchInternal.h"
#include "game/graphics/DDLib.h"
#include <d3dx9.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Shows the context's texture error text when it has any, then quits through FatalQuit; callers
// still return FALSE after it.
void TextureFailure()
{
    if (lpDTCon && lpDTCon->strTextureErr[0]) ErrorBox(lpDTCon->strTextureErr);
    FatalQuit();
}

// Builds the Direct3D part of a record; a record with lpBaseSD only takes the size and memory type
// and makes no texture of its own, while bRecreate leaves the name, memory type and vertex buffer
// as they are, makes no system-memory texture or system copy, and does not add the record to
// lstDTTarget again.
BYTE CreateD3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, BOOL bTransmit, int nMemoryType,
               int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bRecreate)
{
    lpSD->DDAllocDevicePart();
    DTSURFACE* pDT = lpSD->lpDT;
    if (!bRecreate) {
        lstrcpynA(lpSD->szName, "OffScreen", sizeof(lpSD->szName));
        lstrcpynA(lpSD->szFile, "E", sizeof(lpSD->szFile));
        pDT->nMemType = nD3DMemType;
        pDT->lpSurface = nullptr;
        pDT->lpSystemSurface = nullptr;
        pDT->lpTexture = nullptr;
        pDT->bTransmit = bTransmit == 1;
        if (!lpBaseSD) {
            // Only records without a base get a serial and a vertex buffer; DDReleaseSurface uses
            // the serial to drop target-list entries that carry it.
            pDT->nSerial = lpDTCon->nSerial++;
            if (FAILED(lpDevice->CreateVertexBuffer(DDQUAD_BYTES, D3DUSAGE_WRITEONLY, DDFVF_VERTEX,
                                                    D3DPOOL_MANAGED, &pDT->lpVB, nullptr))) {
                pDT->lpVB = nullptr;
                LogBoth("CreateVertexBuffer Err");
                return FALSE;
            }
        }
    }
    if (lpBaseSD) {
        lpSD->lpBaseSD = lpBaseSD;
        lpSD->nWidth = lpSD->nTexWidth = nWidth;
        lpSD->nHeight = lpSD->nTexHeight = nHeight;
        lpSD->nMemoryType = nMemoryType;
        return TRUE;
    }
    int nTexW = nWidth, nTexH = nHeight;
    // The size is first rounded for the device; a size above the device maximum is only logged,
    // and creation is still tried.
    DDFitTextureSize(nTexW, nTexH);
    if (!DDCheckTextureSize(nTexW, nTexH)) LogBoth("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");

    // DTMEMORYTYPE_VIDEO_NORT is created the same way as DTMEMORYTYPE_VIDEO_RT.
    int nType = nD3DMemType == DTMEMORYTYPE_VIDEO_NORT ? DTMEMORYTYPE_VIDEO_RT : nD3DMemType;
    HRESULT hr;
    if (nType == DTMEMORYTYPE_VIDEO_RT) {
        pDT->bRenderTarget = TRUE;
        hr = D3DXCreateTexture(lpDevice, (UINT)nTexW, (UINT)nTexH, 1, D3DUSAGE_RENDERTARGET,
                               lpDTCon->fmtTexture, D3DPOOL_DEFAULT, &pDT->lpTexture);
        // Running out of video memory falls back to a dynamic system-memory texture, but only on
        // first creation; on recreate that fallback is skipped.
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            LogBoth("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
            nType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            pDT->lpTexture = nullptr;
            LogBoth("D3DXCreateTexture Err hr = %lx", (unsigned long)hr);
            return FALSE;
        }
    }
    if (nType == DTMEMORYTYPE_SYSTEM && !bRecreate) {
        pDT->bRenderTarget = FALSE;
        pDT->nMemType = DTMEMORYTYPE_SYSTEM;
        hr = D3DXCreateTexture(lpDevice, (UINT)nTexW, (UINT)nTexH, 1, D3DUSAGE_DYNAMIC, lpDTCon->fmtTexture,
                               D3DPOOL_SYSTEMMEM, &pDT->lpTexture);
        if (FAILED(hr)) {
            pDT->lpTexture = nullptr;
            LogBoth("D3DXCreateTexture Err hr = %lx", (unsigned long)hr);
            TextureFailure();
            return FALSE;
        }
    }
    if (!pDT->lpTexture) return FALSE;
    hr = pDT->lpTexture->GetSurfaceLevel(0, &pDT->lpSurface);
    if (FAILED(hr)) {
        pDT->lpSurface = nullptr;
        LogBoth("GetSurfaceLevel Err hr = %lx", (unsigned long)hr);
        return FALSE;
    }
    // The level description gives the real texture size, which can exceed the picture size: a 100
    // × 60 picture rounded to powers of two gets a 128 × 64 texture.
    pDT->lpTexture->GetLevelDesc(0, &pDT->desc);
    // A video render target also gets a system-memory plain surface of the same size and format,
    // made only on first creation.
    if (nType == DTMEMORYTYPE_VIDEO_RT && !bRecreate) {
        hr = lpDevice->CreateOffscreenPlainSurface(pDT->desc.Width, pDT->desc.Height, pDT->desc.Format,
                                                   D3DPOOL_SYSTEMMEM, &pDT->lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            pDT->lpSystemSurface = nullptr;
            LogBoth("CreateOffscreenPlainSurface Err hr = %lx", (unsigned long)hr);
            TextureFailure();
            return FALSE;
        }
    }
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nTexWidth = (int)pDT->desc.Width;
    lpSD->nTexHeight = (int)pDT->desc.Height;
    if (pDT->bRenderTarget) {
        // A new picture starts empty: the transparent colour of an off-screen target, as a
        // DirectDraw surface starts filled with palette number 0.
        if (DDSetRenderTarget(0, lpSD)) {
            lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, lpDTCon->dwTransColor, 1.0f, 0);
            if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
        }
    }
    // The record joins the target list once, at first creation; FollowMovedRecords and
    // DDReleaseSurface keep that list current.
    if (!bRecreate) lstDTTarget.push_back(lpSD);
    return TRUE;
}

// Makes a DirectDraw off-screen surface; memory type 1 asks for system memory, and a failed video
// request is retried there, with 1 then stored as the record's memory type.
BYTE CreateDD(DDSURFACEDATA* lpSD, int nWidth, int nHeight, BOOL bTransmit, int nMemoryType)
{
    lpSD->DDAllocDevicePart();
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = (DWORD)nWidth;
    desc.dwHeight = (DWORD)nHeight;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (nMemoryType == 1 ? DDSCAPS_SYSTEMMEMORY : 0);
    IDirectDrawSurface7* pSurf = nullptr;
    if (FAILED(lpDD->CreateSurface(&desc, &pSurf, nullptr))) {
        pSurf = nullptr;
        if (nMemoryType == 1) {
            LogBoth("CreateSurface System Err");
            return FALSE;
        }
        nMemoryType = 1;
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
        if (FAILED(lpDD->CreateSurface(&desc, &pSurf, nullptr))) {
            LogBoth("CreateSurface Video -> System Err");
            return FALSE;
        }
    }
    // An earlier surface on the record is released before the new one replaces it.
    if (lpSD->lpDDPart->lpSurface) lpSD->lpDDPart->lpSurface->Release();
    lpSD->lpDDPart->lpSurface = pSurf;
    if (bTransmit == 1) {
        // dwTransmit is both the low and the high end of the source colour key, so exactly one
        // colour is keyed.
        DDCOLORKEY key = {dwTransmit, dwTransmit};
        if (FAILED(pSurf->SetColorKey(DDCKEY_SRCBLT, &key))) LogBoth("SetColorKey Err");
    }
    lpSD->nWidth = lpSD->nTexWidth = nWidth;
    lpSD->nHeight = lpSD->nTexHeight = nHeight;
    DDFillRect(lpSD, 0, 0, nWidth, nHeight, 0);
    lpSD->nMemoryType = nMemoryType;
    return TRUE;
}

// A vector that grew has moved its records: the pointers of the Direct3D target list follow.
void FollowMovedRecords(const DDSURFACEDATA* pOld, size_t nOld, DDSURFACEDATA* pNew)
{
    // Only pointers into the old block move, each to the same index in the new one: with 200-byte
    // records, a pointer 400 bytes into the old block is record 2 and becomes pNew + 2.
    if (pOld == pNew || nOld == 0) return;
    uintptr_t lo = (uintptr_t)pOld, hi = (uintptr_t)(pOld + nOld);
    for (DDSURFACEDATA*& p : lstDTTarget) {
        uintptr_t a = (uintptr_t)p;
        if (a >= lo && a < hi) p = pNew + (a - lo) / sizeof(DDSURFACEDATA);
    }
}

// Mirrors the creation arguments; nCopy is 1 when the record uses a base surface.
DDSURFACEDEF MakeDef(int nWidth, int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType,
                     DDSURFACEDATA* lpBaseSD)
{
    DDSURFACEDEF def;
    memset(&def, 0, sizeof(def));
    def.nColorKey = bTransmit;
    def.nSysMem = nMemoryType;
    def.nMemType = nD3DMemType;
    def.nCopy = lpBaseSD ? 1 : 0;
    def.nWidth = nWidth;
    def.nHeight = nHeight;
    return def;
}

}  // namespace

// The first context that exists picks the path: Direct3D, then DirectDraw with lpDD, then null
// mode, which only records the name, sizes, memory type and base; with none of them the result is
// FALSE.
BYTE DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, BOOL bTransmit, int nMemoryType,
                     int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bRecreate)
{
    if (!lpSD) return FALSE;
    if (lpDTCon) return CreateD3D(lpSD, nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD, bRecreate);
    if (lpDDCon && lpDD) return CreateDD(lpSD, nWidth, nHeight, bTransmit, nMemoryType);
    if (bDDNullMode) {
        if (!bRecreate) {
            lstrcpynA(lpSD->szName, "OffScreen", sizeof(lpSD->szName));
            lstrcpynA(lpSD->szFile, "E", sizeof(lpSD->szFile));
        }
        lpSD->nWidth = lpSD->nTexWidth = nWidth;
        lpSD->nHeight = lpSD->nTexHeight = nHeight;
        lpSD->nMemoryType = nMemoryType;
        lpSD->lpBaseSD = lpBaseSD;
        return TRUE;
    }
    return FALSE;
}

// Codes 4, 8 and 9 log a named error and give FALSE; every other code gives TRUE.
BYTE DDCheckError(int nCode)
{
    switch (nCode) {
    case 4: LogError("CREATESURFACE_ERR"); return FALSE;
    case 8: LogError("LOADIMAGE_ERR"); return FALSE;
    case 9: LogError("SETCOLORKEY_ERR"); return FALSE;
    default: return TRUE;
    }
}

BYTE DDAddSurface(std::vector<DDSURFACEDATA>& vSD, std::vector<DDSURFACEDEF>& vDef, int nWidth,
                  int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType, DDSURFACEDATA* lpBaseSD)
{
    // The old data pointer and size are taken before push_back so that, if the vector reallocates,
    // target-list pointers into the old block are moved to the new records before the new surface
    // is created.
    const DDSURFACEDATA* pOld = vSD.data();
    size_t nOld = vSD.size();
    vSD.push_back(DDSURFACEDATA());
    FollowMovedRecords(pOld, nOld, vSD.data());
    // vSD and vDef grow together, so one index names both a record and its definition.
    vDef.push_back(MakeDef(nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD));
    BYTE b = DDCreateSurface(&vSD.back(), nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD);
    return DDCheckError(b);
}

BYTE DDAddSurfaceToList(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, int nWidth,
                        int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType, DDSURFACEDATA* lpBaseSD)
{
    // List nodes never move, so no pointer fix-up is needed here.
    lSD.push_back(DDSURFACEDATA());
    lDef.push_back(MakeDef(nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD));
    BYTE b = DDCreateSurface(&lSD.back(), nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD);
    return DDCheckError(b);
}

BYTE DDSetSurfaceInList(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, int n, int nWidth,
                        int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType, DDSURFACEDATA* lpBaseSD)
{
    // An index at or past the end appends; a negative index becomes 0, and the new record goes
    // before the one at n, so later records move back by one.
    if (n >= (int)lSD.size())
        return DDAddSurfaceToList(lSD, lDef, nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD);
    if (n < 0) n = 0;
    auto itSD = lSD.insert(std::next(lSD.begin(), n), DDSURFACEDATA());
    // The definition index is cut to lDef's size when that list is shorter.
    auto itDef = std::next(lDef.begin(), std::min<size_t>((size_t)n, lDef.size()));
    lDef.insert(itDef, MakeDef(nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD));
    BYTE b = DDCreateSurface(&*itSD, nWidth, nHeight, bTransmit, nMemoryType, nD3DMemType, lpBaseSD);
    return DDCheckError(b);
}

int DDEraseSurface(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, DDSURFACEDATA* lpSD)
{
    size_t nPos = 0;
    // Records are matched by address; the surface is released before its node is erased, since
    // lpSD points into that node, and the definition at the same position goes too; the result is
    // 1 when found and 0 otherwise.
    for (auto it = lSD.begin(); it != lSD.end(); ++it, ++nPos) {
        if (&*it != lpSD) continue;
        DDReleaseSurface(lpSD);
        lSD.erase(it);
        if (nPos < lDef.size()) lDef.erase(std::next(lDef.begin(), nPos));
        return 1;
    }
    return 0;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD)
{
    if (!lpSD) return;
    if (DTSURFACE* pDT = lpSD->lpDT) {
        // A record with a base frees only its own parts and leaves the Direct3D objects and the
        // target list untouched.
        if (!lpSD->lpBaseSD) {
            if (pDT->lpTexture) pDT->lpTexture->Release();
            if (pDT->lpReserved) pDT->lpReserved->Release();
            if (pDT->lpVB) pDT->lpVB->Release();
            if (pDT->lpSystemSurface) pDT->lpSystemSurface->Release();
            if (pDT->lpSurface) pDT->lpSurface->Release();
            int nSerial = pDT->nSerial;
            // Drops this record and every other entry carrying the same nonzero serial.
            lstDTTarget.remove_if([&](DDSURFACEDATA* p) {
                return p == lpSD || (p->lpDT && p->lpDT->nSerial == nSerial && nSerial != 0);
            });
        }
        delete[] pDT->lpPalIndex;
        delete pDT;
        lpSD->lpDT = nullptr;
    }
    if (DDSURFPART* pPart = lpSD->lpDDPart) {
        if (pPart->lpSurface) pPart->lpSurface->Release();
        delete[] pPart->lpPalIndex;
        delete pPart;
        lpSD->lpDDPart = nullptr;
    }
}

void DDReleaseSurfaceVec(std::vector<DDSURFACEDATA>& vSD)
{
    for (DDSURFACEDATA& sd : vSD) DDReleaseSurface(&sd);
}

void DDReleaseSurfaceList(std::list<DDSURFACEDATA>& lSD)
{
    for (DDSURFACEDATA& sd : lSD) DDReleaseSurface(&sd);
}

// --- texture sizes ---

void DDFitTextureSizeFor(int& nWidth, int& nHeight, BOOL bPow2, BOOL bSquareOnly)
{
    auto fit = [](int n) {
        // Rounds up to the next power of two: for 100 the loop halves n six times, so nTop is 64
        // and the result 128; zero, negatives and powers of two stay as they are.
        if (n <= 0 || (n & (n - 1)) == 0) return n;
        int nTop = 1;
        while (n >>= 1) nTop <<= 1;
        return nTop * 2;
    };
    if (bPow2) {
        nWidth = fit(nWidth);
        nHeight = fit(nHeight);
    }
    // Squaring takes the larger side after rounding: 100 × 60 becomes 128 × 64, then 128 × 128.
    if (bSquareOnly) nWidth = nHeight = std::max(nWidth, nHeight);
}

void DDFitTextureSize(int& nWidth, int& nHeight)
{
    if (lpDTCon) DDFitTextureSizeFor(nWidth, nHeight, lpDTCon->bPow2, lpDTCon->bSquareOnly);
}

int DDCheckTextureSize(int nWidth, int nHeight)
{
    if (!lpDTCon) return 1;
    int nOk = 1;
    // The cast to DWORD turns a negative size into a huge one that fails the check; each failing
    // side is logged, and either one gives 0.
    if ((DWORD)nWidth > lpDTCon->d3dCaps.MaxTextureWidth) {
        LogBoth("このビデオカードでは横幅%luを超える画像はサポートされていません！",
                (unsigned long)lpDTCon->d3dCaps.MaxTextureWidth);
        nOk = 0;
    }
    if ((DWORD)nHeight > lpDTCon->d3dCaps.MaxTextureHeight) {
        LogBoth("このビデオカードでは縦幅%luを超える画像はサポートされていません！",
                (unsigned long)lpDTCon->d3dCaps.MaxTextureHeight);
        nOk = 0;
    }
    return nOk;
}

// --- fills ---

namespace {

// Cuts the rectangle to the surface; false when nothing is left.
bool ClipToSurface(const DDSURFACEDATA* lpSD, int& x, int& y, int& w, int& h)
{
    // For x = -5 and w = 20 on a surface 10 wide, l = 0 and r = 10, so x becomes 0 and w becomes
    // 10.
    int l = std::max(x, 0), t = std::max(y, 0);
    int r = std::min(x + w, lpSD->nWidth), b = std::min(y + h, lpSD->nHeight);
    if (r <= l || b <= t) return false;
    x = l;
    y = t;
    w = r - l;
    h = b - t;
    return true;
}

// Draws the rectangle as a two-triangle strip coloured by the texture factor with no texture
// bound, using the record's own vertex buffer; the caller has already clipped it, and a missing
// buffer or a failed lock draws nothing.
void FillQuad(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    DTSURFACE* pDT = lpSD->lpDT;
    if (!pDT->lpVB) return;
    DDVERTEX* v = nullptr;
    if (FAILED(pDT->lpVB->Lock(0, DDQUAD_BYTES, (void**)&v, 0))) return;
    // Corners are shifted half a pixel so the quad covers whole pixels under Direct3D 9's
    // pixel-centre rule.
    float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    v[0] = {l, t, 0, 1, dwColor, 0, 0};
    v[1] = {l, b, 0, 1, dwColor, 0, 0};
    v[2] = {r, t, 0, 1, dwColor, 0, 0};
    v[3] = {r, b, 0, 1, dwColor, 0, 0};
    pDT->lpVB->Unlock();
    if (!DDBeginScene() || !DDSetRenderTarget(0, lpSD)) return;
    lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwColor);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
    lpDevice->SetTexture(0, nullptr);
    lpDevice->SetStreamSource(0, pDT->lpVB, 0, sizeof(DDVERTEX));
    lpDevice->SetFVF(DDFVF_VERTEX);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    // The default target is put back afterwards so later draws do not go to this surface.
    if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
}

void FillPixels(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    DDSurfaceLock lock;
    // Clipping uses the surface the lock reports, which is the one whose bits are written.
    if (!lock.Lock(lpSD) || !lock.m_pBits) return;
    DDSURFACEDATA* pLocked = lock.m_lpSD;
    if (!ClipToSurface(pLocked, x, y, w, h)) return;
    if (nDDBpp == 16) {
        const DDCOLORFMT& f = cfTexture;
        // Each 8-bit channel is scaled to its field: with a maximum of 31, red 255 gives 31 and
        // 128 gives 15.
        auto ch = [](DWORD c, int nMax, int nShift) { return (DWORD)((c & 0xFF) * (DWORD)nMax / 255) << nShift; };
        WORD wPix = (WORD)(ch(dwColor >> 16, f.nMaxR, f.nShiftR) | ch(dwColor >> 8, f.nMaxG, f.nShiftG) |
                           ch(dwColor, f.nMaxB, f.nShiftB) | ch(dwColor >> 24, f.nMaxA, f.nShiftA));
        for (int j = 0; j < h; j++) {
            // m_nPitch is added to a WORD or DWORD pointer, so it counts pixels, not bytes; depths
            // other than 16 and 32 leave the surface unchanged.
            WORD* row = (WORD*)lock.m_pBits + (size_t)(y + j) * lock.m_nPitch;
            for (int i = 0; i < w; i++) row[x + i] = wPix;
        }
    } else if (nDDBpp == 32) {
        for (int j = 0; j < h; j++) {
            DWORD* row = (DWORD*)lock.m_pBits + (size_t)(y + j) * lock.m_nPitch;
            for (int i = 0; i < w; i++) row[x + i] = dwColor;
        }
    }
}

void FillDirectDraw(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwPixel)
{
    if (!lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface) return;
    if (!ClipToSurface(lpSD, x, y, w, h)) return;
    RECT rc = {x, y, x + w, y + h};
    DDBLTFX fx;
    memset(&fx, 0, sizeof(fx));
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwPixel;
    lpSD->lpDDPart->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// In null mode the fill is kept as a draw record, with the value stored just as it was passed.
void RecordNullFill(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    sDDDrawRecord rec = {};
    rec.nKind = sDDDrawRecord::FILL;
    rec.lpDst = lpSD;
    rec.x = x;
    rec.y = y;
    rec.w = w;
    rec.h = h;
    rec.dwColor = dwColor;
    DDRecordNullDraw(rec);
}

}  // namespace

void DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwPalNum)
{
    if (!lpSD) return;
    if (lpDTCon) {
        DWORD dwColor;
        // A palette number above 255 is logged and filled with 0; number 0 means the transparent
        // colour; any other becomes an opaque palDD entry, so (10, 20, 30) gives 0xFF0A141E.
        if (dwPalNum > 255) {
            LogErrorF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %lu", (unsigned long)dwPalNum);
            dwColor = 0;
        } else if (dwPalNum == 0) {
            dwColor = lpDTCon->dwTransColor;
        } else {
            const PALETTEENTRY& e = palDD[dwPalNum];
            dwColor = 0xFF000000u | (DWORD)e.peRed << 16 | (DWORD)e.peGreen << 8 | e.peBlue;
        }
        DDFillRectColor(lpSD, x, y, w, h, dwColor);
    } else if (lpDDCon) {
        // DirectDraw converts the number through PalNumToRGB, while null mode records the palette
        // number itself.
        FillDirectDraw(lpSD, x, y, w, h, PalNumToRGB(dwPalNum));
    } else if (bDDNullMode) {
        RecordNullFill(lpSD, x, y, w, h, dwPalNum);
    }
}

void DDFillSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum)
{
    if (lpSD) DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwPalNum);
}

void DDFillRectColor(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    if (!lpSD) return;
    if (lpDTCon) {
        DDUseBaseSurface(lpSD);
        DDRedirectBack(lpSD);
        DTSURFACE* pDT = lpSD->lpDT;
        if (!pDT) return;
        if (pDT->bRenderTarget) {
            if (!ClipToSurface(lpSD, x, y, w, h)) return;
            // The back buffer has its own transparent colour; filling a colour-keyed target with
            // exactly that colour uses Clear, which writes the value as it is instead of drawing a
            // quad.
            DWORD dwTrans = lpSD == &sdBackBuffer ? lpDTCon->dwTransColorBack : lpDTCon->dwTransColor;
            if (pDT->bTransmit && (nDDBpp == 16 || nDDBpp == 32) && dwColor == dwTrans) {
                if (!DDBeginScene() || !DDSetRenderTarget(0, lpSD)) return;
                D3DRECT rc = {x, y, x + w, y + h};
                lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, dwColor, 1.0f, 0);
                if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
                return;
            }
            // When DDAddFillRecord accepts the fill nothing more is done here; otherwise it is
            // drawn at once as a quad.
            if (DDAddFillRecord(lpSD, x, y, w, h, dwColor)) return;
            FillQuad(lpSD, x, y, w, h, dwColor);
        } else {
            // Surfaces that are not render targets are filled by the processor through a lock.
            FillPixels(lpSD, x, y, w, h, dwColor);
        }
    } else if (lpDDCon) {
        FillDirectDraw(lpSD, x, y, w, h, dwColor);
    } else if (bDDNullMode) {
        RecordNullFill(lpSD, x, y, w, h, dwColor);
    }
}

void DDFillSurfaceColor(DDSURFACEDATA* lpSD, DWORD dwColor)
{
    if (lpSD) DDFillRectColor(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwColor);
}
