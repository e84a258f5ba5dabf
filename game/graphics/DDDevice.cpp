// Device set-up for Direct3D 9 and DirectDraw 7, frame presentation, the back-buffer
// redirect, the draw state and the release.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Timing.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/FrameTiming.h"
#include "game/graphics/SysInfoDisplay.h"
#include <algorithm>
#include <cstring>

namespace {

// ShowCursor keeps a display counter and the cursor is shown while it is 0 or more, so this lowers
// the counter until it goes negative, however many show calls came before.
void HideCursor()
{
    while (ShowCursor(FALSE) >= 0) {
    }
}

// Raises the cursor counter until it is 0 or more, so the cursor shows however many hide calls
// came before.
void ShowCursorAlways()
{
    while (ShowCursor(TRUE) < 0) {
    }
}

// Does nothing on a null pointer, and nulls the pointer after the release so that a later call
// cannot release the same object twice.
template <class T>
void SafeRelease(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// Direct3D set-up. It checks the driver, fills the present parameters and records the texture
// caps, then picks the back-buffer and texture formats. It creates the device and wraps its back
// buffer, then creates the virtual back buffer and the work surface. It returns FALSE at the first
// failure.
BYTE DDInitDirect3D(HWND hWnd, int nWidth, int nHeight, int nBpp)
{
    int nDDI = SysInfoDDIVersion();
    // A driver interface version below 9 is refused before any Direct3D object is created.
    if (nDDI < 9) {
        LogBoth("ビデオカードのドライバがDirectX9をサポートしていません！ %d", nDDI);
        return FALSE;
    }
    lpD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!lpD3D) {
        LogBoth("ビデオカードがDirectX9をサポートしていません！");
        return FALSE;
    }
    lpDTCon = new DTCON();
    lpDTCon->dwDrawColor = 0xFFFFFFFF;
    lpDTCon->dwColorOp = D3DTOP_MODULATE;
    lpDTCon->dwAlphaOp = D3DTOP_MODULATE;

    D3DPRESENT_PARAMETERS& pp = lpDTCon->d3dpp;
    memset(&pp, 0, sizeof(pp));
    // In window mode, back-buffer sizes of 0 make Direct3D take the window's client size, and a
    // windowed device must have a refresh rate of 0.
    if (nDDWindowMode == 1) {
        pp.Windowed = TRUE;
        pp.BackBufferWidth = 0;
        pp.BackBufferHeight = 0;
        pp.FullScreen_RefreshRateInHz = 0;
        // Vertical sync in a window needs the desktop at 60 Hz. CDS_TEST checks the mode first,
        // and CDS_FULLSCREEN makes the change only for this run. If the adapter still reports
        // another rate, vsync is cleared, and DDFlip then paces frames through its frame limiter
        // instead.
        if (bDDVSync) {
            DEVMODEA dm;
            memset(&dm, 0, sizeof(dm));
            dm.dmSize = sizeof(dm);
            dm.dmFields = DM_DISPLAYFREQUENCY;
            dm.dmDisplayFrequency = 60;
            if (ChangeDisplaySettingsA(&dm, CDS_TEST) != DISP_CHANGE_SUCCESSFUL) {
                LogBoth("ChangeDisplaySettings != DISP_CHANGE_SUCCESSFUL");
            } else {
                LONG r = ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN);
                if (r != 0) LogBoth("ChangeDisplaySettings Err = %lx", (unsigned long)r);
            }
            D3DDISPLAYMODE mode;
            memset(&mode, 0, sizeof(mode));
            lpD3D->GetAdapterDisplayMode(0, &mode);
            LogBoth("RefreshRate : %u", mode.RefreshRate);
            if (mode.RefreshRate != 60) {
                bDDVSync = FALSE;
                LogBoth("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
            }
        }
    } else {
        // Full screen uses the stored game size, so the caller's nWidth and nHeight only size the
        // back-buffer wrapper below.
        pp.Windowed = FALSE;
        pp.BackBufferWidth = (UINT)nDDWidth;
        pp.BackBufferHeight = (UINT)nDDHeight;
        pp.FullScreen_RefreshRateInHz = 60;
    }
    // DEFAULT waits for the vertical retrace on each present, and IMMEDIATE presents at once.
    pp.PresentationInterval = bDDVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

    lpDTCon->nAdapter = 0;
    lpDTCon->devType = D3DDEVTYPE_HAL;
    if (FAILED(lpD3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &lpDTCon->d3dCaps))) LogError("GetDeviceCaps Err");
    const D3DCAPS9& caps = lpDTCon->d3dCaps;
    // DISCARD is used only when the card supports it with alpha formats, and COPY is used
    // otherwise.
    pp.SwapEffect = (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD) ? D3DSWAPEFFECT_DISCARD
                                                                           : D3DSWAPEFFECT_COPY;
    // These texture limits are kept in the device context for the code that creates textures.
    lpDTCon->bPow2 = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    lpDTCon->bSquareOnly = (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) != 0;
    lpDTCon->bDynamicTexture = (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) != 0;

    // At 16 bits a window gets A1R5G5B5 and full screen gets R5G6B5. Textures are A1R5G5B5 in both
    // cases. cfBack is set only on this branch, while cfTexture is set at both depths.
    if (nBpp == 16) {
        if (nDDWindowMode == 1) {
            lpDTCon->fmtBack = D3DFMT_A1R5G5B5;
            cfBack = {10, 5, 0, 15, 31, 31, 31, 1};
        } else {
            lpDTCon->fmtBack = D3DFMT_R5G6B5;
            cfBack = {11, 5, 0, 16, 31, 63, 31, 0};
        }
        lpDTCon->fmtTexture = D3DFMT_A1R5G5B5;
        cfTexture = {10, 5, 0, 15, 31, 31, 31, 1};
    } else if (nBpp == 32) {
        lpDTCon->fmtBack = D3DFMT_X8R8G8B8;
        lpDTCon->fmtTexture = D3DFMT_A8R8G8B8;
        cfTexture = {16, 8, 0, 24, 255, 255, 255, 255};
    } else {
        // Any depth other than 16 or 32 fails before a device is made.
        return FALSE;
    }
    pp.BackBufferFormat = lpDTCon->fmtBack;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    // A null device window makes Direct3D use the focus window passed to CreateDevice.
    pp.hDeviceWindow = nullptr;
    pp.EnableAutoDepthStencil = FALSE;
    // A lockable back buffer lets its pixels be locked and read or written directly.
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;

    // CreateDevice can change the parameters it is given, for example by filling in windowed
    // sizes. Each attempt therefore starts from a fresh copy of pp, and the software retry does
    // not inherit edits from the failed hardware attempt.
    D3DPRESENT_PARAMETERS ppTry = pp;
    HRESULT hr = lpD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING, &ppTry,
                                     &lpDevice);
    if (SUCCEEDED(hr)) {
        LogBoth("Device HAL-HARD");
    } else {
        ppTry = pp;
        hr = lpD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &ppTry,
                                 &lpDevice);
        if (SUCCEEDED(hr)) LogBoth("Device HAL-SOFT");
    }
    if (FAILED(hr)) {
        lpDevice = nullptr;
        LogError("CreateDevice Err");
        return FALSE;
    }
    switch (lpDTCon->fmtBack) {
    case D3DFMT_X8R8G8B8: LogBoth("X8R8G8B8"); break;
    case D3DFMT_R5G6B5: LogBoth("R5G6B5"); break;
    default: LogBoth("A1R5G5B5"); break;
    }
    // The device context keeps the parameters the device actually accepted, not the requested
    // ones.
    lpDTCon->d3dpp = ppTry;
    lpDTCon->fmtPresent = ppTry.BackBufferFormat;

    DDSetRenderStates();

    // The back-buffer wrapper is not created by DDCreateSurface. It takes the device's own back
    // buffer, and it is marked as a render target in video memory so that it is never transmitted.
    sdBackBuffer.DDAllocDevicePart();
    sdBackBuffer.nWidth = sdBackBuffer.nTexWidth = nWidth;
    sdBackBuffer.nHeight = sdBackBuffer.nTexHeight = nHeight;
    sdBackBuffer.nMemoryType = 0;
    lstrcpynA(sdBackBuffer.szName, "BackBuffer", sizeof(sdBackBuffer.szName));
    sdBackBuffer.lpDT->nSerial = 0;
    sdBackBuffer.lpDT->nMemType = DTMEMORYTYPE_VIDEO_RT;
    sdBackBuffer.lpDT->bTransmit = FALSE;
    sdBackBuffer.lpDT->bRenderTarget = TRUE;
    // The quad vertex buffer is in the managed pool, which Direct3D restores by itself after a
    // device reset.
    hr = lpDevice->CreateVertexBuffer(DDQUAD_BYTES, D3DUSAGE_WRITEONLY, DDFVF_VERTEX, D3DPOOL_MANAGED,
                                      &sdBackBuffer.lpDT->lpVB, nullptr);
    if (FAILED(hr)) {
        LogBoth("Back CreateVertexBuffer Err %lx", (unsigned long)hr);
        return FALSE;
    }
    lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &sdBackBuffer.lpDT->lpSurface);
    lpDTCon->nSerial = 1;

    // The device part must exist before DDSetBackRedirect reads it. Because the surface is not
    // created yet, DDSetBackRedirect(FALSE) only records the virtual back buffer as the default
    // target and sets no render target.
    sdVirBackBuffer.DDAllocDevicePart();
    DDSetBackRedirect(FALSE);
    lpDTCon->bRedirectCopy = FALSE;
    DDCreateSurface(&sdVirBackBuffer, nWidth, nHeight, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr);
    lstrcpynA(sdVirBackBuffer.szName, "VirBackBuffer", sizeof(sdVirBackBuffer.szName));
    DDCreateSurface(&sdWorkSD, nWidth, nHeight, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr);
    lstrcpynA(sdWorkSD.szName, "WorkSD", sizeof(sdWorkSD.szName));

    // Only full screen hides the cursor, and the windowed Direct3D device leaves it as it is.
    if (nDDWindowMode == 0) HideCursor();
    return TRUE;
}

// DirectDraw 8-bit palette of the set-up: red and green ramps, blue only in entry 0.
void MakeSetupPalette(PALETTEENTRY* pPal, bool bWindow)
{
    // Every entry starts as PC_RESERVED with equal red and green, so entry i has red i and green
    // i.
    for (int i = 0; i < 256; i++) {
        pPal[i].peRed = (BYTE)i;
        pPal[i].peGreen = (BYTE)i;
        pPal[i].peBlue = 0;
        pPal[i].peFlags = PC_RESERVED;
        // In a window, entries 0 to 9 and 246 to 255 become PC_EXPLICIT. The low word then names a
        // system palette index: for entry 250, red 250 with green 0 gives system index 250.
        if (bWindow && (i < 10 || i >= 246)) {
            pPal[i].peGreen = 0;
            pPal[i].peFlags = PC_EXPLICIT;
        }
    }
    if (!bWindow) pPal[0].peBlue = 255;
}

// Returns 0 on success, or a code that DDCheckInitError names: 1 create, 2 cooperative level, 3
// display mode, 4 surface, 5 attached surface, 6 palette, 7 set palette. Surfaces created before a
// failure stay in their globals.
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nFlipMode)
{
    sdPrimary.nWidth = sdBackBuffer.nWidth = sdFadeWork.nWidth = nWidth;
    sdPrimary.nHeight = sdBackBuffer.nHeight = sdFadeWork.nHeight = nHeight;
    sdPrimary.nMemoryType = sdBackBuffer.nMemoryType = 0;
    sdFadeWork.nMemoryType = 1;
    if (FAILED(DirectDrawCreateEx(nullptr, (void**)&lpDD, IID_IDirectDraw7, nullptr))) {
        lpDD = nullptr;
        LogBoth("DirectDrawCreateEx Err");
        return 1;
    }
    if (FAILED(lpDD->SetCooperativeLevel(hWnd, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE))) {
        LogBoth("SetCooperativeLevel Err");
        return 2;
    }
    HRESULT hr;
    // The requested refresh rate is tried first, and a failure retries with 0, the driver's
    // default rate.
    if (bDDAskRefreshRate) {
        hr = lpDD->SetDisplayMode(nWidth, nHeight, nBpp, nDDRefreshRate, 0);
        if (FAILED(hr)) hr = lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
    } else {
        hr = lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
    }
    if (FAILED(hr)) {
        LogBoth("SetDisplayMode Err");
        return 3;
    }
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    // Flip mode 1 gives one back buffer (double buffering), and any other value gives two.
    desc.dwBackBufferCount = nFlipMode == 1 ? 1 : 2;
    sdPrimary.DDAllocDevicePart();
    if (FAILED(lpDD->CreateSurface(&desc, &sdPrimary.lpDDPart->lpSurface, nullptr))) {
        sdPrimary.lpDDPart->lpSurface = nullptr;
        LogBoth("Primary CreateSurface Err");
        return 4;
    }
    DDSCAPS2 caps;
    memset(&caps, 0, sizeof(caps));
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    sdBackBuffer.DDAllocDevicePart();
    // The back buffer belongs to the primary's flip chain, so it is fetched from the primary and
    // not created.
    if (FAILED(sdPrimary.lpDDPart->lpSurface->GetAttachedSurface(&caps, &sdBackBuffer.lpDDPart->lpSurface))) {
        sdBackBuffer.lpDDPart->lpSurface = nullptr;
        LogBoth("GetAttachedSurface Err");
        return 5;
    }
    sdBackBuffer.nTexWidth = nWidth;
    sdBackBuffer.nTexHeight = nHeight;
    if (!DDCreateSurface(&sdFadeWork, nWidth, nHeight, FALSE, 1, 0, nullptr)) return 4;
    PALETTEENTRY pal[256];
    MakeSetupPalette(pal, false);
    if (FAILED(lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, pal, &lpDDPalette, nullptr))) {
        lpDDPalette = nullptr;
        LogBoth("CreatePalette Err");
        return 6;
    }
    // The palette is created at every depth but attached only at 8 bits or less. Higher depths
    // read the primary's pixel format into cfTexture instead.
    if (nBpp <= 8) {
        if (FAILED(sdPrimary.lpDDPart->lpSurface->SetPalette(lpDDPalette))) {
            LogBoth("SetPalette Err");
            return 7;
        }
    } else {
        DDAnalysePixelFormat(&cfTexture);
    }
    HideCursor();
    return 0;
}

// Returns the same codes as DDInitFullScreen, plus 10 to 12 for the clipper steps. rcDDClient is
// taken in screen coordinates here, and DDPresentToClient uses it as the blit destination.
int DDInitWindow(HWND hWnd, int nPictureW, int nPictureH)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    POINT pt0 = {rc.left, rc.top}, pt1 = {rc.right, rc.bottom};
    ClientToScreen(hWnd, &pt0);
    ClientToScreen(hWnd, &pt1);
    SetRect(&rcDDClient, pt0.x, pt0.y, pt1.x, pt1.y);
    // The game draws its picture at its own size whatever the window's zoom: the back buffer
    // and the fade work hold that picture, and the present scales it onto the client area. A
    // back buffer of the client's size would leave the picture in its top-left corner, unscaled.
    const int nW = nPictureW, nH = nPictureH;
    sdPrimary.nWidth = rcDDClient.right - rcDDClient.left;
    sdPrimary.nHeight = rcDDClient.bottom - rcDDClient.top;
    sdBackBuffer.nWidth = sdFadeWork.nWidth = nW;
    sdBackBuffer.nHeight = sdFadeWork.nHeight = nH;
    sdPrimary.nMemoryType = sdBackBuffer.nMemoryType = 0;
    sdFadeWork.nMemoryType = 1;
    HDC hDC = GetDC(hWnd);
    // In a window the primary surface is the desktop, so the desktop's depth, not the game's,
    // decides between palette and pixel format below.
    nDesktopBpp = GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(hWnd, hDC);

    if (FAILED(DirectDrawCreateEx(nullptr, (void**)&lpDD, IID_IDirectDraw7, nullptr))) {
        lpDD = nullptr;
        LogBoth("DirectDrawCreateEx Err");
        return 1;
    }
    if (FAILED(lpDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL))) {
        LogBoth("SetCooperativeLevel Err");
        return 2;
    }
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    sdPrimary.DDAllocDevicePart();
    if (FAILED(lpDD->CreateSurface(&desc, &sdPrimary.lpDDPart->lpSurface, nullptr))) {
        sdPrimary.lpDDPart->lpSurface = nullptr;
        LogBoth("Primary CreateSurface Err");
        return 4;
    }
    // The off-screen surfaces have the primary's format: read it before they are filled.
    if (nDesktopBpp > 8) DDAnalysePixelFormat(&cfTexture);
    if (!DDCreateSurface(&sdBackBuffer, nW, nH, FALSE, sdBackBuffer.nMemoryType, 0, nullptr)) return 4;
    if (!DDCreateSurface(&sdFadeWork, nW, nH, FALSE, 1, 0, nullptr)) return 4;
    PALETTEENTRY pal[256];
    MakeSetupPalette(pal, true);
    if (FAILED(lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, pal, &lpDDPalette, nullptr))) {
        lpDDPalette = nullptr;
        LogBoth("CreatePalette Err");
        return 6;
    }
    if (nDesktopBpp <= 8) {
        if (FAILED(sdPrimary.lpDDPart->lpSurface->SetPalette(lpDDPalette))) {
            LogBoth("SetPalette Err");
            return 7;
        }
    }
    // A clipper bound to the window keeps blits to the shared primary inside the window's visible
    // region, so they do not draw over windows in front of it.
    if (FAILED(lpDD->CreateClipper(0, &lpDDClipper, nullptr))) {
        lpDDClipper = nullptr;
        LogBoth("CreateClipper Err");
        return 10;
    }
    if (FAILED(lpDDClipper->SetHWnd(0, hWnd))) {
        LogBoth("SetHWnd Err");
        return 11;
    }
    if (FAILED(sdPrimary.lpDDPart->lpSurface->SetClipper(lpDDClipper))) {
        LogBoth("SetClipper Err");
        return 12;
    }
    // A window always shows the cursor, even if an earlier full-screen run hid it.
    ShowCursorAlways();
    return 0;
}

void ReleasePictures()
{
    // Does nothing when no picture array was given; otherwise it releases exactly nPictureCount
    // entries.
    if (!lpPictureSD) return;
    for (int i = 0; i < nPictureCount; i++) DDReleaseSurface(&lpPictureSD[i]);
}

void StoreArguments(HWND hWnd, int nWidth, int nHeight, int nBpp, int nWindowMode,
                    DDSURFACEDATA* lpPictures, DDSURFACEDEF* lpDefs, int nCount)
{
    hDDWnd = hWnd;
    nDDWidth = nWidth;
    nDDHeight = nHeight;
    nDDBpp = nBpp;
    // For example, 16 bits gives 2 bytes per pixel and 32 bits gives 4.
    nDDBytePerPixel = nBpp / 8;
    nDDWindowMode = nWindowMode;
    lpPictureSD = lpPictures;
    lpPictureDef = lpDefs;
    nPictureCount = nCount;
}

// The record list belongs to the caller. Draw records are appended only while it is set, so the
// vector must outlive the recording, and DDSetNullRecorder(nullptr) stops it.
std::vector<sDDDrawRecord>* s_pNullRecords = nullptr;

}  // namespace

void DDRecordNullDraw(const sDDDrawRecord& rec)
{
    if (s_pNullRecords) s_pNullRecords->push_back(rec);
}

void DDSetNullRecorder(std::vector<sDDDrawRecord>* pRecords) { s_pNullRecords = pRecords; }

void DDInstallMesBox();

// Settings are stored before any release because DDInitDirect3D reads them, and it may also clear
// bDDVSync. The ready flags are set only after a successful set-up.
BYTE DDInit(BOOL bD3D, HWND hWnd, int nWidth, int nHeight, int nBpp, BOOL bVSync, int nWindowMode,
            int nFlipMode, int nRefreshRate, BOOL bAskRefreshRate, DDSURFACEDATA* lpPictures,
            DDSURFACEDEF* lpDefs, int nCount)
{
    bUseDirect3D = bD3D;
    StoreArguments(hWnd, nWidth, nHeight, nBpp, nWindowMode, lpPictures, lpDefs, nCount);
    bDDVSync = bVSync;
    nDDFlipMode = nFlipMode;
    nDDRefreshRate = nRefreshRate;
    bDDAskRefreshRate = bAskRefreshRate;
    LogBoth("VSync : %d", bVSync);
    DDInstallMesBox();

    if (bD3D) {
        if (bDDCreated || bDDNullMode) DDRelease();
        // The arguments again: the release forgets the picture slots.
        StoreArguments(hWnd, nWidth, nHeight, nBpp, nWindowMode, lpPictures, lpDefs, nCount);
        if (!DDInitDirect3D(hWnd, nWidth, nHeight, nBpp)) return FALSE;
    } else {
        // A DirectDraw window set-up after an earlier DirectDraw object first restores the desktop
        // mode, which a previous full-screen run may have changed.
        if (nWindowMode == 1 && lpDD) lpDD->RestoreDisplayMode();
        if (bDDCreated || bDDNullMode) DDRelease();
        StoreArguments(hWnd, nWidth, nHeight, nBpp, nWindowMode, lpPictures, lpDefs, nCount);
        lpDDCon = new DDCON();
        int nCode;
        if (nWindowMode == 0) {
            // The window is made a topmost popup before exclusive full-screen mode is taken.
            SetWindowLongPtrA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
            SetWindowLongPtrA(hWnd, GWL_STYLE, WS_POPUP);
            nCode = DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nFlipMode);
        } else {
            nCode = DDInitWindow(hWnd, nWidth, nHeight);
        }
        if (!DDCheckInitError(nCode)) return FALSE;
    }
    bDDReady = TRUE;
    bDDCreated = 1;
    return TRUE;
}

// Set-up without any device: only sizes, names and a 32-bit texture format are filled, so the
// surface structs carry sizes but no device parts. A leftover device context alone is enough to
// trigger the release first.
BYTE DDInitNull(int nWidth, int nHeight, int nBpp, DDSURFACEDATA* lpPictures, DDSURFACEDEF* lpDefs,
                int nCount)
{
    if (bDDCreated || bDDNullMode || lpDTCon || lpDDCon) DDRelease();
    StoreArguments(nullptr, nWidth, nHeight, nBpp, 1, lpPictures, lpDefs, nCount);
    bDDNullMode = TRUE;
    cfTexture = {16, 8, 0, 24, 255, 255, 255, 255};
    for (DDSURFACEDATA* p : {&sdPrimary, &sdBackBuffer, &sdFadeWork, &sdVirBackBuffer, &sdWorkSD}) {
        p->nWidth = p->nTexWidth = nWidth;
        p->nHeight = p->nTexHeight = nHeight;
    }
    lstrcpynA(sdBackBuffer.szName, "BackBuffer", sizeof(sdBackBuffer.szName));
    bDDReady = TRUE;
    bDDCreated = 1;
    return TRUE;
}

// Returns TRUE for 0 and for any code not listed, including 8 and 9. It returns FALSE, after
// logging the name, only for a known failure code.
BYTE DDCheckInitError(int nCode)
{
    const char* pszName = nullptr;
    switch (nCode) {
    case 1: pszName = "CREATEEX_ERR"; break;
    case 2: pszName = "SETCOOPLEVEL_ERR"; break;
    case 3: pszName = "SETDISPLAYMODE_ERR"; break;
    case 4: pszName = "CREATESURFACE_ERR"; break;
    case 5: pszName = "GETATTACHEDSURFACE_ERR"; break;
    case 6: pszName = "CREATEPALETTE_ERR"; break;
    case 7: pszName = "SETPALETTE_ERR"; break;
    case 10: pszName = "CLIPPER_ERR"; break;
    case 11: pszName = "SETHWND_ERR"; break;
    case 12: pszName = "SETCLIPPER_ERR"; break;
    default: return TRUE;
    }
    LogError(pszName);
    return FALSE;
}

void DDSetRenderStates()
{
    if (!lpDevice) return;
    // No culling and no depth test for flat quads. Alpha blending gives source times alpha plus
    // destination times one minus alpha, and the vertex colour feeds the diffuse colour.
    lpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    lpDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    lpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    lpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    lpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    lpDevice->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    lpDevice->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    // Stages 0 and 1 wrap texture coordinates and use point filtering, so scaled pixels keep hard
    // edges.
    for (DWORD s = 0; s < 2; s++) {
        lpDevice->SetSamplerState(s, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(s, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        lpDevice->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
    // This must run after lpDTCon exists, because the resets leave the colour white, the colour op
    // MODULATE and the alpha op SELECTARG1.
    DDResetDrawColor();
    DDResetColorOp();
    DDResetAlphaOp();
}

void DDRelease()
{
    // Batched draws are dropped first, while the surfaces they name still exist.
    DDDropBatches();
    if (lpDD) {
        ReleasePictures();
        SafeRelease(lpDDClipper);
        SafeRelease(lpDDPalette);
        DDReleaseSurface(&sdBackBuffer);
        DDReleaseSurface(&sdPrimary);
        DDReleaseSurface(&sdFadeWork);
        // Release returns the remaining reference count, and a nonzero count means some object
        // still holds the DirectDraw object.
        ULONG nLeft = lpDD->Release();
        if (nLeft > 0) ShowMessageBoxActive("解放漏れがあります", "DirectDraw", MB_ICONERROR);
        lpDD = nullptr;
    }
    delete lpDDCon;
    lpDDCon = nullptr;
    // The Direct3D side releases its surfaces before the device, and the device before the
    // Direct3D object that created it.
    if (lpD3D || lpDTCon) {
        ReleasePictures();
        DDReleaseSurface(&sdWorkSD);
        DDReleaseSurface(&sdVirBackBuffer);
        DDReleaseSurface(&sdBackBuffer);
        SafeRelease(lpDevice);
        SafeRelease(lpD3D);
    }
    delete lpDTCon;
    lpDTCon = nullptr;
    if (bDDNullMode) ReleasePictures();
    lstDTTarget.clear();
    // Every surface struct is reset to its default, so a later set-up starts from empty wrappers.
    for (DDSURFACEDATA* p : {&sdPrimary, &sdBackBuffer, &sdFadeWork, &sdVirBackBuffer, &sdWorkSD})
        *p = DDSURFACEDATA();
    bDDNullMode = FALSE;
    bDDNullLost = FALSE;
    bDDReady = FALSE;
    bDDCreated = 0;
}

void DDEnd() { DDRelease(); }

// Maps the client area onto the part visible on a screen of nScreenW by nScreenH. For example, a
// client from (-100,0) to (540,480) with a 320 by 240 source gives the destination (0,0)-(540,480)
// and the source (50,0)-(320,240). It returns false for an empty client or source, or when nothing
// is on screen.
bool ClipPresentRects(const RECT& rcClient, int nScreenW, int nScreenH, int nSrcW, int nSrcH, RECT* pDst,
                      RECT* pSrc)
{
    const long cw = rcClient.right - rcClient.left, ch = rcClient.bottom - rcClient.top;
    if (cw <= 0 || ch <= 0 || nSrcW <= 0 || nSrcH <= 0) return false;
    RECT d = {std::max(rcClient.left, 0L), std::max(rcClient.top, 0L), std::min(rcClient.right, (long)nScreenW),
              std::min(rcClient.bottom, (long)nScreenH)};
    if (d.right <= d.left || d.bottom <= d.top) return false;
    *pDst = d;
    // The source edges in proportion to where the visible part lies in the client; 64-bit
    // products, so that no size overflows.
    auto Scale = [](long v, long nFrom, long nTo) { return (long)((long long)v * nTo / nFrom); };
    pSrc->left = Scale(d.left - rcClient.left, cw, nSrcW);
    pSrc->top = Scale(d.top - rcClient.top, ch, nSrcH);
    pSrc->right = Scale(d.right - rcClient.left, cw, nSrcW);
    pSrc->bottom = Scale(d.bottom - rcClient.top, ch, nSrcH);
    // A sliver only a pixel or two wide can scale to a zero-width source. For example, 1 visible
    // pixel of a 640-wide client over 320 source pixels scales to 0, so it is widened to one
    // pixel.
    if (pSrc->right <= pSrc->left) pSrc->right = pSrc->left + 1;
    if (pSrc->bottom <= pSrc->top) pSrc->bottom = pSrc->top + 1;
    return true;
}

// Returns 0 when there is no DirectDraw context or surface, or when the blit fails. It returns 1
// when the picture was blitted or when no part of the window is on screen.
int DDPresentToClient()
{
    if (!lpDDCon || !sdPrimary.lpDDPart || !sdBackBuffer.lpDDPart) return 0;
    IDirectDrawSurface7* lpPrimary = sdPrimary.lpDDPart->lpSurface;
    IDirectDrawSurface7* lpBack = sdBackBuffer.lpDDPart->lpSurface;
    if (!lpPrimary || !lpBack) return 0;
    // The primary surface is the whole screen: a destination reaching past its edges is refused
    // as an invalid rectangle, so a window partly off the screen (a zoomed one above all) is
    // drawn only where it can be seen. The back buffer holds the picture at its own size; the
    // blit scales it to the client's.
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    int nScreenW = GetSystemMetrics(SM_CXSCREEN), nScreenH = GetSystemMetrics(SM_CYSCREEN);
    // The primary's own size is preferred, with the system metrics kept only when the surface
    // description cannot be read.
    if (SUCCEEDED(lpPrimary->GetSurfaceDesc(&desc)) && desc.dwWidth && desc.dwHeight) {
        nScreenW = (int)desc.dwWidth;
        nScreenH = (int)desc.dwHeight;
    }
    RECT rcDst, rcSrc;
    if (!ClipPresentRects(rcDDClient, nScreenW, nScreenH, sdBackBuffer.nWidth, sdBackBuffer.nHeight, &rcDst, &rcSrc))
        return 1;  // nothing of the window is on the screen
    // DDBLT_WAIT makes the blit wait while the blitter is busy instead of failing at once.
    return SUCCEEDED(lpPrimary->Blt(&rcDst, lpBack, &rcSrc, DDBLT_WAIT, nullptr)) ? 1 : 0;
}

// Direct3D only. It returns 1 without a device context, 0 when the device is lost, and 1 after any
// other present result.
int DDFlip(int nFps, BOOL bShowFps, DDSURFACEDATA* lpSheet)
{
    if (!lpDTCon) return 1;
    // With the redirect on, the virtual back buffer is copied into the real one before the
    // present, so the frame shows what was drawn there.
    if (lpDTCon->bBackRedirect) DDCopyBackRedirect(&sdBackBuffer, &sdVirBackBuffer);
    // Without vsync, each frame waits for the frame limiter at nFps, with the wait time given by
    // DDFrameDueIn.
    if (!bDDVSync) {
        WaitForGate([&] { return DDFrameLimiter((unsigned)nFps, bShowFps, lpSheet) != 0; },
                    DDFrameDueIn((unsigned)nFps));
    }
    DDEndScene();
    HRESULT hr = lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
    if (hr == D3DERR_DEVICELOST) {
        // A lost device in full screen minimizes the window without activating it.
        if (nDDWindowMode == 0) ShowWindow(hDDWnd, SW_SHOWMINNOACTIVE);
        return 0;
    }
    return 1;
}

// --- back-buffer redirect ---

void DDSetBackRedirect(BOOL bOn)
{
    if (!lpDTCon) return;
    // Turning the redirect off first copies the virtual back buffer into the real one, so what was
    // drawn there is kept. The surface check skips this during set-up, before the virtual surface
    // exists.
    if (lpDTCon->bBackRedirect && !bOn && sdVirBackBuffer.lpDT && sdVirBackBuffer.lpDT->lpSurface)
        DDCopyBackRedirect(&sdBackBuffer, &sdVirBackBuffer);
    lpDTCon->bBackRedirect = bOn;
    // With the redirect on, the default target is the real back buffer; with it off, it is the
    // virtual one. The render target changes only once the chosen surface exists.
    lpDTCon->lpDefTargetSD = bOn ? &sdBackBuffer : &sdVirBackBuffer;
    DDSURFACEDATA* lpDef = lpDTCon->lpDefTargetSD;
    if (lpDef->lpDT && lpDef->lpDT->lpSurface) DDSetRenderTarget(0, lpDef);
}

int DDRedirectBack(DDSURFACEDATA*& lpSD)
{
    if (!lpDTCon) return 0;
    // Returns 1 and swaps in the virtual back buffer only when the redirect is on and lpSD is the
    // real back buffer; lpSD stays unchanged otherwise.
    if (lpDTCon->bBackRedirect && lpSD == &sdBackBuffer) {
        lpSD = &sdVirBackBuffer;
        return 1;
    }
    return 0;
}

void DDUseBaseSurface(DDSURFACEDATA*& lpSD)
{
    // Follows lpBaseSD one level only, and only with a Direct3D context.
    if (lpDTCon && lpSD && lpSD->lpBaseSD) lpSD = lpSD->lpBaseSD;
}

void DDCopyBackRedirect(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc)
{
    if (!lpDTCon) return;
    // bRedirectCopy is raised only for the duration of this copy.
    lpDTCon->bRedirectCopy = TRUE;
    DDSetAlphaOp(D3DTOP_DISABLE);
    DDBlt(lpDst, 0, 0, lpSrc->nWidth, lpSrc->nHeight, lpSrc, 0, 0, 0);
    // The alpha op ends as SELECTARG1, not as the value it had before the copy.
    DDResetAlphaOp();
    lpDTCon->bRedirectCopy = FALSE;
}

// --- draw state ---

void DDSetDrawColor(DWORD dwColor)
{
    // The setters and resets only store values in the device context, and without one they do
    // nothing.
    if (lpDTCon) lpDTCon->dwDrawColor = dwColor;
}
void DDResetDrawColor()
{
    if (lpDTCon) lpDTCon->dwDrawColor = 0xFFFFFFFF;
}
void DDSetColorOp(DWORD dwOp)
{
    if (lpDTCon) lpDTCon->dwColorOp = dwOp;
}
void DDResetColorOp()
{
    if (lpDTCon) lpDTCon->dwColorOp = D3DTOP_MODULATE;
}
void DDSetAlphaOp(DWORD dwOp)
{
    if (lpDTCon) lpDTCon->dwAlphaOp = dwOp;
}
void DDResetAlphaOp()
{
    if (lpDTCon) lpDTCon->dwAlphaOp = D3DTOP_SELECTARG1;
}
