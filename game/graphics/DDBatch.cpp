// Direct3D scene and render target, the stack of draw batches and the fill collection.
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "game/graphics/DDBatchInternal.h"
#include <algorithm>
#include <cstring>

namespace {

// One recorded draw. nIndex is its position in the append order and nKey its sort key. The colour
// and both ops are captured from lpDTCon when the draw is appended.
struct DDDRAWDATA {
    int nIndex;
    int nKey;
    DDSURFACEDATA* lpDst;
    DDSURFACEDATA* lpSrc;
    int x, y, w, h;
    int sx, sy, sw, sh;
    int nFlags;
    DWORD dwColor;
    DWORD dwColorOp;
    DWORD dwAlphaOp;
    int bPosMatched;
};

// A texture registered with a sorting batch. Its nKey, a multiple of 100000, is added to the keys
// of draws from that surface.
struct DDBATCHTEXTURE {
    DDSURFACEDATA* lpSD;
    int bHasPos;
    int x, y;
    int nKey;
};

// bCollecting lets DDSuspendBatch stop appends without closing the batch. nKeyCounter numbers the
// draws that reuse no earlier key.
struct DDBATCHDATA {
    int bCollecting = 1;
    std::vector<DDDRAWDATA> vDraw;
    int nKeyCounter = 0;
    BOOL bSort = FALSE;
    std::vector<DDBATCHTEXTURE> vTexture;
};

struct DDFILLDATA {
    DDSURFACEDATA* lpDst;
    int x, y, w, h;
    DWORD dwColor;
};

// DDBeginBatch ignores any begin past this depth.
const int MAX_BATCHES = 100;
// A list, so pointers to its elements stay valid as batches are pushed. s_pCurBatch points at the
// back element, or is null when the list is empty.
std::list<DDBATCHDATA> s_lstBatch;
int s_nCurBatch = 0;
DDBATCHDATA* s_pCurBatch = nullptr;

bool s_bFillCollecting = false;
std::vector<DDFILLDATA> s_vFill;

// One group of quads drawn from a vertex and an index buffer made for it. False when the
// buffers, the scene or the target failed; the caller then goes on after the group's first quad.
template <class MakeQuad, class SetStates>
bool DrawQuadGroup(DDSURFACEDATA* lpTarget, int n, MakeQuad makeQuad, SetStates setStates)
{
    // The quads are built in memory first, then copied into the vertex buffer under one lock.
    std::vector<DDVERTEX> vStaging((size_t)n * 4);
    for (int k = 0; k < n; k++) makeQuad(k, &vStaging[(size_t)k * 4]);
    IDirect3DVertexBuffer9* pVB = nullptr;
    IDirect3DIndexBuffer9* pIB = nullptr;
    bool bDrawn = false;
    UINT nBytes = (UINT)(DDQUAD_BYTES * (UINT)n);
    if (FAILED(lpDevice->CreateVertexBuffer(nBytes, D3DUSAGE_WRITEONLY, DDFVF_VERTEX, D3DPOOL_MANAGED, &pVB,
                                            nullptr))) {
        pVB = nullptr;
        LogBoth("CreateVertexBuffer Err");
    } else {
        void* p = nullptr;
        if (SUCCEEDED(pVB->Lock(0, nBytes, &p, 0))) {
            memcpy(p, vStaging.data(), nBytes);
            pVB->Unlock();
            // Each quad takes four 16-bit indices (8 bytes), numbered 0 to 4n - 1 in order.
            lpDevice->CreateIndexBuffer((UINT)(8 * n), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &pIB,
                                        nullptr);
            WORD* pIdx = nullptr;
            if (pIB && SUCCEEDED(pIB->Lock(0, (UINT)(8 * n), (void**)&pIdx, 0))) {
                for (int i = 0; i < 4 * n; i++) pIdx[i] = (WORD)i;
                pIB->Unlock();
            }
            // Drawing needs both an open scene and the target set.
            if (DDBeginScene() && DDSetRenderTarget(0, lpTarget)) {
                setStates();
                lpDevice->SetStreamSource(0, pVB, 0, sizeof(DDVERTEX));
                lpDevice->SetIndices(pIB);
                lpDevice->SetFVF(DDFVF_VERTEX);
                // Each quad is its own strip of 4 vertices and two triangles, so quads need not
                // touch.
                for (int k = 0; k < n; k++)
                    lpDevice->DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, (UINT)(4 * k), 4, (UINT)(4 * k), 2);
                bDrawn = true;
            }
        }
        // The default target is restored whether or not the draw ran, and a failed restore also
        // counts as not drawn.
        bool bRestored = lpDTCon->lpDefTargetSD && DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
        bDrawn = bDrawn && bRestored;
    }
    // Nothing keeps the buffers of a group.
    lpDevice->SetStreamSource(0, nullptr, 0, 0);
    lpDevice->SetIndices(nullptr);
    if (pIB) pIB->Release();
    if (pVB) pVB->Release();
    return bDrawn;
}

bool SameGroup(const DDDRAWDATA& a, const DDDRAWDATA& b)
{
    // Draws equal in source, target, colour, flags and both ops can share one group and one set of
    // states.
    return a.lpSrc == b.lpSrc && a.lpDst == b.lpDst && a.dwColor == b.dwColor && a.nFlags == b.nFlags &&
           a.dwColorOp == b.dwColorOp && a.dwAlphaOp == b.dwAlphaOp;
}

// Ascending by key, ties by the order of appending: a stable sort by key.
void SortDraws(std::vector<DDDRAWDATA>& v)
{
    std::sort(v.begin(), v.end(), [](const DDDRAWDATA& a, const DDDRAWDATA& b) {
        return a.nKey != b.nKey ? a.nKey < b.nKey : a.nIndex < b.nIndex;
    });
}

void RemoveLastBatch()
{
    // Pops the top batch and makes the new top current, or sets no current batch when the list is
    // empty.
    if (s_lstBatch.empty()) return;
    s_lstBatch.pop_back();
    if (s_lstBatch.empty()) {
        s_nCurBatch = 0;
        s_pCurBatch = nullptr;
    } else {
        s_nCurBatch = (int)s_lstBatch.size() - 1;
        s_pCurBatch = &s_lstBatch.back();
    }
}

}  // namespace

void DDMakeQuad(DDVERTEX* v, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW, int nTexH,
                DWORD dwColor)
{
    // A zero texture size counts as 1, so the division stays defined.
    float tw = (float)(nTexW ? nTexW : 1), th = (float)(nTexH ? nTexH : 1);
    // The half-pixel shift lines texels up with pixels under Direct3D 9's pixel-centre rule.
    float l = (float)x - 0.5f, t = (float)y - 0.5f, r = (float)(x + w) - 0.5f, b = (float)(y + h) - 0.5f;
    // For example, sx 32 and sw 16 on a 64-wide texture span u 0.5 to 0.75.
    float u0 = (float)sx / tw, v0 = (float)sy / th, u1 = (float)(sx + sw) / tw, v1 = (float)(sy + sh) / th;
    // The order left-top, left-bottom, right-top, right-bottom forms a triangle strip.
    v[0] = {l, t, 0.0f, 1.0f, dwColor, u0, v0};
    v[1] = {l, b, 0.0f, 1.0f, dwColor, u0, v1};
    v[2] = {r, t, 0.0f, 1.0f, dwColor, u1, v0};
    v[3] = {r, b, 0.0f, 1.0f, dwColor, u1, v1};
}

DWORD DDTargetClearColor(const DDSURFACEDATA* lpDst)
{
    // The back buffer has its own transparent colour.
    bool bBack = lpDst == &sdBackBuffer;
    if (nDDBpp == 32) return bBack ? lpDTCon->dwTransColorBack : lpDTCon->dwTransColor;
    if (nDDBpp == 16) {
        // Clear takes an ARGB colour: widen the 16-bit form back to it.
        WORD w = bBack ? lpDTCon->wTransmit_16 : lpDTCon->wTransColor16;
        const DDCOLORFMT& f = bBack && nDDWindowMode == 0 ? cfBack : cfTexture;
        // Each channel is scaled to 0..255; for example, a 5-bit red of 31 gives 255 and 16 gives
        // 131.
        auto ch = [&](int nShift, int nMax) { return nMax ? ((w >> nShift) & nMax) * 255u / (unsigned)nMax : 0u; };
        // A format without an alpha channel reads as opaque.
        DWORD a = f.nMaxA ? ch(f.nShiftA, f.nMaxA) : 255u;
        return a << 24 | ch(f.nShiftR, f.nMaxR) << 16 | ch(f.nShiftG, f.nMaxG) << 8 | ch(f.nShiftB, f.nMaxB);
    }
    // Any other depth clears to 0.
    return 0;
}

BOOL DDBeginScene()
{
    if (!lpDevice || !lpDTCon) return FALSE;
    // A scene that is already open counts as success, so callers may call this repeatedly.
    if (lpDTCon->bInScene) return TRUE;
    HRESULT hr = lpDevice->BeginScene();
    if (hr != D3D_OK) {
        LogBoth("BeginScene Err %lx", (unsigned long)hr);
        return FALSE;
    }
    lpDTCon->bInScene = TRUE;
    return TRUE;
}

void DDEndScene()
{
    if (lpDevice && lpDTCon && lpDTCon->bInScene) {
        lpDevice->EndScene();
        lpDTCon->bInScene = FALSE;
    }
}

BOOL DDSetRenderTarget(DWORD, DDSURFACEDATA* lpSD)
{
    // Only render-target surfaces qualify. The first parameter is ignored and target index 0 is
    // always set.
    if (!lpDevice || !lpSD || !lpSD->lpDT || !lpSD->lpDT->bRenderTarget) return FALSE;
    HRESULT hr = lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (hr != D3D_OK) {
        LogBoth("SetRenderTarget Err %lx (%s)", (unsigned long)hr, lpSD->szFile);
        return FALSE;
    }
    return TRUE;
}

void DDBeginBatch(BOOL bSort)
{
    if (!lpDTCon) return;
    // At MAX_BATCHES the begin is dropped and the current batch stays current.
    if ((int)s_lstBatch.size() >= MAX_BATCHES) return;
    s_lstBatch.emplace_back();
    s_lstBatch.back().bSort = bSort;
    s_nCurBatch = (int)s_lstBatch.size() - 1;
    s_pCurBatch = &ListAt(s_lstBatch, s_nCurBatch);
}

int DDBatchDepth() { return (int)s_lstBatch.size(); }

void DDSuspendBatch()
{
    if (lpDTCon && s_pCurBatch) s_pCurBatch->bCollecting = 0;
}

void DDResumeBatch()
{
    if (lpDTCon && s_pCurBatch) s_pCurBatch->bCollecting = 1;
}

namespace {
void AddTexture(DDSURFACEDATA* lpSD, int bHasPos, int x, int y)
{
    // Textures matter only to a sorting batch that is collecting.
    if (!lpDTCon || !s_pCurBatch || !s_pCurBatch->bCollecting || !s_pCurBatch->bSort) return;
    DDUseBaseSurface(lpSD);
    for (const DDBATCHTEXTURE& t : s_pCurBatch->vTexture) {
        if (t.lpSD != lpSD) continue;
        // When both sides have positions, a different position counts as a different texture; an
        // entry without a position matches any position.
        if (bHasPos && t.bHasPos && (t.x != x || t.y != y)) continue;
        return;
    }
    // For example, the first registered texture gets 100000 and the second 200000.
    int nKey = 100000 * ((int)s_pCurBatch->vTexture.size() + 1);
    s_pCurBatch->vTexture.push_back({lpSD, bHasPos, x, y, nKey});
}
}  // namespace

void DDBatchAddTexture(DDSURFACEDATA* lpSD) { AddTexture(lpSD, 0, 0, 0); }
void DDBatchAddTextureEx(DDSURFACEDATA* lpSD, int x, int y) { AddTexture(lpSD, 1, x, y); }

bool DDAppendDraw(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                  int sw, int sh, int nFlags)
{
    DDBATCHDATA* b = s_pCurBatch;
    if (!b || !b->bCollecting) return false;
    DDDRAWDATA d = {};
    bool bFound = false;
    // In a sorting batch, a source already drawn reuses that draw's key, so its draws end up next
    // to each other after sorting. A draw that matched by position reuses the key only at the same
    // source position.
    if (b->bSort) {
        for (const DDDRAWDATA& r : b->vDraw) {
            if (r.lpSrc != lpSrc) continue;
            if (r.bPosMatched && (r.sx != sx || r.sy != sy)) continue;
            d.nKey = r.nKey;
            bFound = true;
            break;
        }
    }
    // A new key is the next counter plus the key of each registered texture that matches; for
    // example, counter 3 with the first texture's 100000 gives 100003.
    if (!bFound) {
        d.nKey = b->nKeyCounter++;
        for (const DDBATCHTEXTURE& t : b->vTexture) {
            if (t.lpSD != lpSrc) continue;
            if (t.bHasPos) {
                if (t.x != sx || t.y != sy) continue;
                d.bPosMatched = 1;
            }
            d.nKey += t.nKey;
        }
    }
    d.nIndex = (int)b->vDraw.size();
    d.lpDst = lpDst;
    d.lpSrc = lpSrc;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    d.sx = sx;
    d.sy = sy;
    d.sw = sw;
    d.sh = sh;
    d.nFlags = nFlags;
    // Captured now, so later changes to the colour or ops do not alter this draw.
    d.dwColor = lpDTCon->dwDrawColor;
    d.dwColorOp = lpDTCon->dwColorOp;
    d.dwAlphaOp = lpDTCon->dwAlphaOp;
    b->vDraw.push_back(d);
    return true;
}

void DDFlushBatch()
{
    // After a fatal error the batch is neither drawn nor popped.
    if (g_bFatal) return;
    if (!s_pCurBatch) return;
    std::vector<DDDRAWDATA>& v = s_pCurBatch->vDraw;
    if (!v.empty() && lpDevice) {
        // An unsorted batch draws in append order.
        if (s_pCurBatch->bSort) SortDraws(v);
        size_t i = 0;
        while (i < v.size()) {
            size_t j = i + 1;
            while (j < v.size() && SameGroup(v[i], v[j])) j++;
            const DDDRAWDATA& g = v[i];
            int n = (int)(j - i);
            const DDDRAWDATA* pFirst = &v[i];
            bool bDrawn = DrawQuadGroup(
                g.lpDst, n,
                [&](int k, DDVERTEX* q) {
                    const DDDRAWDATA& r = pFirst[k];
                    // Texture coordinates use the group's source size, since every draw in the
                    // group shares lpSrc.
                    DDMakeQuad(q, r.x, r.y, r.w, r.h, r.sx, r.sy, r.sw, r.sh, g.lpSrc->nTexWidth,
                               g.lpSrc->nTexHeight, r.dwColor);
                },
                [&]() {
                    // A draw with no flags from a transmit texture first clears each of its
                    // destination rectangles to the target's transparent colour.
                    if (g.nFlags == 0 && g.lpSrc->lpDT && g.lpSrc->lpDT->bTransmit) {
                        DWORD dwClear = DDTargetClearColor(g.lpDst);
                        for (int k = 0; k < n; k++) {
                            const DDDRAWDATA& r = pFirst[k];
                            D3DRECT rc = {r.x, r.y, r.x + r.w, r.y + r.h};
                            lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, dwClear, 1.0f, 0);
                        }
                    }
                    // Texture stage 0 combines the texture with the vertex colour, using the ops
                    // captured at append.
                    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, g.dwColorOp);
                    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
                    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
                    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, g.dwAlphaOp);
                    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
                    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
                    lpDevice->SetTexture(0, g.lpSrc->lpDT ? g.lpSrc->lpDT->lpTexture : nullptr);
                });
            // On failure only the first draw is dropped, and the rest are tried again as a new
            // group.
            i = bDrawn ? j : i + 1;
        }
    }
    // The batch is popped even when it was empty or there was no device.
    RemoveLastBatch();
}

std::vector<int> DDBatchDrawOrder()
{
    std::vector<int> vOrder;
    if (!s_pCurBatch) return vOrder;
    // A sorted copy gives the order DDFlushBatch would draw in, as append indices, and leaves the
    // batch unchanged.
    std::vector<DDDRAWDATA> v = s_pCurBatch->vDraw;
    if (s_pCurBatch->bSort) SortDraws(v);
    for (const DDDRAWDATA& d : v) vOrder.push_back(d.nIndex);
    return vOrder;
}

void DDDropBatches()
{
    // Discards every batch and fill without drawing them.
    s_lstBatch.clear();
    s_nCurBatch = 0;
    s_pCurBatch = nullptr;
    s_bFillCollecting = false;
    s_vFill.clear();
}

// --- fills ---

void DDBeginFills()
{
    if (!lpDTCon) return;
    s_bFillCollecting = true;
    // Beginning discards any fills that were not flushed.
    s_vFill.clear();
}

bool DDFillsCollecting() { return s_bFillCollecting; }

bool DDAddFillRecord(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    // Outside a collection nothing is recorded and false is returned.
    if (!s_bFillCollecting) return false;
    s_vFill.push_back({lpSD, x, y, w, h, dwColor});
    return true;
}

void DDFlushFills()
{
    // Without lpDTCon the recorded fills are kept.
    if (!lpDTCon) return;
    size_t i = 0;
    while (lpDevice && i < s_vFill.size()) {
        size_t j = i + 1;
        while (j < s_vFill.size() && s_vFill[j].lpDst == s_vFill[i].lpDst) j++;
        const DDFILLDATA* pFirst = &s_vFill[i];
        bool bDrawn = DrawQuadGroup(
            pFirst->lpDst, (int)(j - i),
            [&](int k, DDVERTEX* q) {
                const DDFILLDATA& f = pFirst[k];
                // The same half-pixel shift as DDMakeQuad. The texture coordinates run in pixels.
                float l = f.x - 0.5f, t = f.y - 0.5f, r = f.x + f.w - 0.5f, b = f.y + f.h - 0.5f;
                q[0] = {l, t, 0.0f, 1.0f, f.dwColor, 0.0f, 0.0f};
                q[1] = {l, b, 0.0f, 1.0f, f.dwColor, 0.0f, (float)f.h};
                q[2] = {r, t, 0.0f, 1.0f, f.dwColor, (float)f.w, 0.0f};
                q[3] = {r, b, 0.0f, 1.0f, f.dwColor, (float)f.w, (float)f.h};
            },
            [&]() {
                // The colour comes from the vertex colour alone, and alpha is disabled.
                lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
                lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
                lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
                lpDevice->SetTexture(0, sdWorkSD.lpDT ? sdWorkSD.lpDT->lpTexture : nullptr);
            });
        // On failure only the first fill is dropped, and the rest are tried again.
        i = bDrawn ? j : i + 1;
    }
    s_vFill.clear();
    // Flushing ends the collection; DDBeginFills must be called again before more fills are
    // recorded.
    s_bFillCollecting = false;
}
