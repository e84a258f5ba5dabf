// The drawing library's process-wide state. Written by the game thread, and by the main
// thread at start-up, shutdown and inside the user messages the game thread waits for;
// never by two threads at once.
#pragma once
#include "common/gfx/DDState.h"  // bDDReady, nDDWindowMode, nDDBpp
#include "game/graphics/DDTypes.h"
#include <list>

extern BOOL bUseDirect3D;
extern BYTE bDDCreated;
extern HWND hDDWnd;
extern int nDDWidth, nDDHeight;
extern int nDDBytePerPixel;
extern int nDDFlipMode;
extern BOOL bDDVSync;
extern int nDDRefreshRate;
extern BOOL bDDAskRefreshRate;
extern DDSURFACEDATA* lpPictureSD;
extern DDSURFACEDEF* lpPictureDef;
extern int nPictureCount;

extern IDirectDraw7* lpDD;
extern IDirect3D9* lpD3D;
extern IDirect3DDevice9* lpDevice;
extern IDirectDrawPalette* lpDDPalette;
extern IDirectDrawClipper* lpDDClipper;
extern DTCON* lpDTCon;
extern DDCON* lpDDCon;
extern RECT rcDDClient;
extern int nDesktopBpp;
extern DDCOLORFMT cfBack, cfTexture;
extern DWORD dwTransmit;
extern PALETTEENTRY palDD[256];
extern PALETTEENTRY palDDShow[256];

extern DDSURFACEDATA sdPrimary, sdBackBuffer, sdFadeWork, sdVirBackBuffer, sdWorkSD;
extern std::list<DDSURFACEDATA*> lstDTTarget;

// The null mode: no window and no device; surfaces keep only their size and draws are only
// recorded (when a recorder is set). The play core and headless tests draw through it.
extern BOOL bDDNullMode;
// The null mode's surfaces count as lost, as DirectDraw's are once the display was taken away
// (Alt+Tab in full screen), until the restore of the frame step has walked them all.
extern BOOL bDDNullLost;

inline bool DDIsDirect3D() { return lpDTCon != nullptr; }
inline bool DDIsDirectDraw() { return lpDDCon != nullptr; }
