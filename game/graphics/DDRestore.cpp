// The two recoveries after the display was taken away: the Direct3D device reset and the
// DirectDraw lost-surface restore. Both bring every picture back from its file or, for a
// picture without one, back empty with bRestored set so that its owner draws it again.
#include "common/log/Log.h"
#include "common/util/StrUtil.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"

namespace {

bool HasNoFile(const DDSURFACEDATA* lpSD)
{
    return !lpSD->szFile[0] || StrEqual(lpSD->szFile, SURFACE_EMPTY_NAME);
}

bool IsLost(const DDSURFACEDATA& sd)
{
    if (bDDNullMode) return bDDNullLost && sd.nWidth > 0;
    return sd.lpDDPart && sd.lpDDPart->lpSurface && sd.lpDDPart->lpSurface->IsLost() == DDERR_SURFACELOST;
}

// DirectDraw's Restore of the surface's memory; the null mode has none to restore.
bool RestoreMemory(DDSURFACEDATA& sd)
{
    if (bDDNullMode) return true;
    return SUCCEEDED(sd.lpDDPart->lpSurface->Restore());
}

}  // namespace

BOOL DDPrimaryLost() { return !lpDTCon && IsLost(sdPrimary); }

BOOL DDRestoreLostSurface(DDSURFACEDATA* lpSD)
{
    if (lpDTCon || !lpSD || !IsLost(*lpSD)) return TRUE;
    if (!RestoreMemory(*lpSD)) {
        LogErrorF("Restore Err %s", lpSD->szName);
        return FALSE;
    }
    if (lpSD->nMemoryType != 0) return TRUE;
    if (HasNoFile(lpSD)) lpSD->bRestored = TRUE;
    else DDReloadSurface(lpSD, nDDBpp);
    return TRUE;
}

BOOL DDRestoreSurfaceVec(std::vector<DDSURFACEDATA>& vSD)
{
    for (DDSURFACEDATA& sd : vSD)
        if (!DDRestoreLostSurface(&sd)) return FALSE;
    return TRUE;
}

BOOL DDRestoreSurfaceList(std::list<DDSURFACEDATA>& lSD)
{
    for (DDSURFACEDATA& sd : lSD)
        if (!DDRestoreLostSurface(&sd)) return FALSE;
    return TRUE;
}

void DDEndRestore() { bDDNullLost = FALSE; }

BOOL DDRestoreSurface()
{
    LogErrorF("Restore In");
    if (!lpDTCon) {
        LogErrorF("DDではDDRestoreSurfaceは未対応");
        return TRUE;
    }
    if (!lpDevice) return FALSE;
    // Nothing of the default pool may stay bound or alive across the reset.
    DDEndScene();
    lpDevice->SetTexture(0, nullptr);
    lpDevice->SetStreamSource(0, nullptr, 0, 0);
    if (sdBackBuffer.lpDT && sdBackBuffer.lpDT->lpSurface) lpDevice->SetRenderTarget(0, sdBackBuffer.lpDT->lpSurface);
    for (DDSURFACEDATA* p : lstDTTarget) {
        DTSURFACE* pDT = p->lpDT;
        if (!pDT || pDT->nMemType == DTMEMORYTYPE_SYSTEM) continue;
        if (pDT->lpTexture) pDT->lpTexture->Release();
        if (pDT->lpSurface) pDT->lpSurface->Release();
        pDT->lpTexture = nullptr;
        pDT->lpSurface = nullptr;
    }
    for (Font* f : lstDDFont) {
        HRESULT hr;
        if (f->lpFont && FAILED(hr = f->lpFont->OnLostDevice())) LogErrorF("lpFont->OnLostDevice hr = %ld", (long)hr);
        if (f->m_lpSprite && FAILED(hr = f->m_lpSprite->OnLostDevice()))
            LogErrorF("lpFont->OnLostDevice hr = %ld", (long)hr);
    }
    if (sdBackBuffer.lpDT && sdBackBuffer.lpDT->lpSurface) {
        sdBackBuffer.lpDT->lpSurface->Release();
        sdBackBuffer.lpDT->lpSurface = nullptr;
    }
    // A device that still works may be reset as well as one that waits for it; one that is
    // still lost must wait for the next try.
    HRESULT hrCoop = lpDevice->TestCooperativeLevel();
    if (hrCoop != D3DERR_DEVICENOTRESET && hrCoop != D3D_OK) {
        LogErrorF("復旧失敗…リセット可能な状態ではありません…");
        return FALSE;
    }
    D3DPRESENT_PARAMETERS pp = lpDTCon->d3dpp;
    if (FAILED(lpDevice->Reset(&pp))) return FALSE;
    DDSetRenderStates();
    // The fonts' device objects come back with the device; their glyph caches follow below.
    for (Font* f : lstDDFont) {
        if (f->lpFont) f->lpFont->OnResetDevice();
        if (f->m_lpSprite) f->m_lpSprite->OnResetDevice();
    }
    sdBackBuffer.DDAllocDevicePart();
    lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &sdBackBuffer.lpDT->lpSurface);
    // The walk reloads records that stay in the list; copy it, as a failed reload could not
    // change it but a record may list itself only once.
    std::list<DDSURFACEDATA*> lst = lstDTTarget;
    for (DDSURFACEDATA* p : lst) {
        DTSURFACE* pDT = p->lpDT;
        if (!pDT || pDT->nMemType == DTMEMORYTYPE_SYSTEM) continue;
        BOOL bOk;
        if (HasNoFile(p)) {
            bOk = DDCreateSurface(p, p->nWidth, p->nHeight, pDT->bTransmit, p->nMemoryType, pDT->nMemType, p->lpBaseSD,
                                  TRUE);
            p->bRestored = TRUE;
        } else {
            bOk = DDCreateSurfaceFromFile(p, p->szFile, pDT->bTransmit, nDDBpp, p->nMemoryType, pDT->nMemType,
                                          p->lpBaseSD, pDT->lpPalIndex != nullptr, p->nMirrorW, p->nMirrorH,
                                          TRUE) == 0;
        }
        if (!bOk) LogErrorF("Err");
    }
    if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
    for (Font* f : lstDDFont) f->OnRestore();
    if (nDDWindowMode == 0) ShowWindow(hDDWnd, SW_SHOWNORMAL);
    LogErrorF("Restore Out");
    return TRUE;
}

BOOL DDRestore()
{
    if (lpDTCon) {
        LogErrorF("D3DではDDRestoreは未対応");
        return TRUE;
    }
    if ((!lpDDCon && !bDDNullMode) || !IsLost(sdPrimary)) return TRUE;
    RestoreMemory(sdPrimary);
    if (IsLost(sdBackBuffer)) RestoreMemory(sdBackBuffer);
    if (lpPictureSD)
        for (int i = 0; i < nPictureCount; i++) DDRestoreLostSurface(&lpPictureSD[i]);
    if (nDDBpp == 8 && lpDDPalette) lpDDPalette->SetEntries(0, 0, 256, palDDShow);
    for (Font* f : lstDDFont) f->OnRestore();
    return TRUE;
}
