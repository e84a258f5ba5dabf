/*
 * Holds the drawing library's process-wide state, which starts with no context and no surfaces. It
 * also gives each picture record the device part of whichever context exists.
 */
#include "game/graphics/DrawState.h"
#include <cstring>

BOOL bUseDirect3D = FALSE;
BYTE bDDCreated = 0;
HWND hDDWnd = nullptr;
int nDDWidth = 0, nDDHeight = 0;
int nDDBytePerPixel = 0;
int nDDFlipMode = 0;
BOOL bDDVSync = FALSE;
int nDDRefreshRate = 0;
BOOL bDDAskRefreshRate = FALSE;
DDSURFACEDATA* lpPictureSD = nullptr;
DDSURFACEDEF* lpPictureDef = nullptr;
int nPictureCount = 0;

IDirectDraw7* lpDD = nullptr;
IDirect3D9* lpD3D = nullptr;
IDirect3DDevice9* lpDevice = nullptr;
IDirectDrawPalette* lpDDPalette = nullptr;
IDirectDrawClipper* lpDDClipper = nullptr;
DTCON* lpDTCon = nullptr;
DDCON* lpDDCon = nullptr;
RECT rcDDClient = {0, 0, 0, 0};
int nDesktopBpp = 0;
DDCOLORFMT cfBack = {}, cfTexture = {};
DWORD dwTransmit = 0;
PALETTEENTRY palDD[256] = {};
PALETTEENTRY palDDShow[256] = {};

DDSURFACEDATA sdPrimary, sdBackBuffer, sdFadeWork, sdVirBackBuffer, sdWorkSD;
std::list<DDSURFACEDATA*> lstDTTarget;

BOOL bDDNullMode = FALSE;
BOOL bDDNullLost = FALSE;

// Direct3D wins when both contexts exist. With neither (the null mode) nothing is allocated, and
// an existing part is kept rather than replaced.
void DDSURFACEDATA::DDAllocDevicePart()
{
    if (lpDTCon) {
        if (!lpDT) lpDT = new DTSURFACE();
    } else if (lpDDCon) {
        if (!lpDDPart) lpDDPart = new DDSURFPART();
    }
}
