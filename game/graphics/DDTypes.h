// The drawing library's records: colour formats, the quad vertex, surface records with their
// Direct3D and DirectDraw parts, the two context records and the picture-slot definition.
#pragma once
#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>
#include "game/data/SurfaceDefs.h"  // DDSURFACEDEF, the picture slot definition

// Per channel the bit position and the largest value (the mask moved down to bit 0).
struct DDCOLORFMT {
    int nShiftR, nShiftG, nShiftB, nShiftA;
    int nMaxR, nMaxG, nMaxB, nMaxA;
};

// One corner of a screen-space quad (XYZRHW, diffuse colour, one texture coordinate).
struct DDVERTEX {
    float x, y, z, rhw;
    DWORD color;
    float u, v;
};
static_assert(sizeof(DDVERTEX) == 28, "a quad vertex is 28 bytes");
const DWORD DDFVF_VERTEX = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;  // 0x144
const UINT DDQUAD_BYTES = 4 * sizeof(DDVERTEX);                             // 112

// Direct3D memory types of a surface.
enum {
    DTMEMORYTYPE_VIDEO_RT = 0,    // video-memory render target
    DTMEMORYTYPE_SYSTEM = 1,      // dynamic texture in system memory
    DTMEMORYTYPE_VIDEO_NORT = 2,  // asked for only; made as a render target
};

struct DTSURFACE {
    int nSerial;
    IDirect3DSurface9* lpSurface;
    IDirect3DSurface9* lpSystemSurface;
    IDirect3DVertexBuffer9* lpVB;
    IUnknown* lpReserved;
    IDirect3DTexture9* lpTexture;
    D3DSURFACE_DESC desc;
    int nMemType;
    BOOL bTransmit;
    BOOL bRenderTarget;
    BYTE* lpPalIndex;
};

struct DDSURFPART {
    IDirectDrawSurface7* lpSurface;
    BYTE* lpPalIndex;
};

// One picture. The descriptive fields survive a release so that the record can be made again.
struct DDSURFACEDATA {
    DTSURFACE* lpDT = nullptr;
    DDSURFPART* lpDDPart = nullptr;
    char szName[MAX_PATH] = {};
    int nWidth = 0, nHeight = 0;
    int nTexWidth = 0, nTexHeight = 0;
    char szFile[MAX_PATH] = {};
    int nMemoryType = 0;
    int nMirrorW = 0;
    int nMirrorH = 0;
    DDSURFACEDATA* lpBaseSD = nullptr;
    BOOL bRestored = FALSE;

    // Creates the part of the current drawing mode when it is missing.
    void DDAllocDevicePart();
};

// The Direct3D context; its presence selects every Direct3D path.
struct DTCON {
    D3DFORMAT fmtBack;
    D3DFORMAT fmtTexture;
    D3DPRESENT_PARAMETERS d3dpp;
    UINT nAdapter;
    D3DDEVTYPE devType;
    D3DFORMAT fmtPresent;
    D3DCAPS9 d3dCaps;
    BOOL bPow2;
    BOOL bSquareOnly;
    BOOL bDynamicTexture;
    BOOL bBackRedirect;
    DDSURFACEDATA* lpDefTargetSD;
    BOOL bRedirectCopy;
    RGBTRIPLE rgbTransmit;
    RGBTRIPLE rgbTransmitSys;
    DWORD dwTransColor;
    DWORD dwTransColorBack;
    WORD wTransColor16;
    WORD wTransmit_16;
    BOOL bInScene;
    DWORD dwDrawColor;
    DWORD dwColorOp;
    DWORD dwAlphaOp;
    int nSerial;
    int nFontSerial;
    char strTextureErr[512];  // shown when a texture cannot be made; empty: no box
};

// The DirectDraw context.
struct DDCON {
    RGBTRIPLE rgbTransmit;
    RGBTRIPLE rgbTransmitSys;
    int nFontSerial;
};
