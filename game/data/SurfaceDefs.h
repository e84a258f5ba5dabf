// The player's picture slots: what each of the 72 slots is loaded from, and the digit
// surfaces of the three fonts.
#pragma once
#include <windows.h>

struct DDSURFACEDEF {
    char szFileName[MAX_PATH];  // relative to the project folder; "E": no file, an empty surface
    int nColorKey;              // 1: drawn with the transparent colour
    int nSysMem;                // DirectDraw: 1 system memory, 0 video memory first
    int nMemType;               // Direct3D texture memory type
    int nCopy;                  // 1: derived from a partner slot
    int nFlag;                  // passed to the bitmap copy
    int nOptional;              // 1: a slot that fails to load is passed over
    int nMirrorW;               // width of the cells mirrored left to right (0: none)
    int nMirrorH;               // height of the cells mirrored top to bottom (0: none)
    int nWidth, nHeight;        // size of an empty surface
};

const int SURFACE_SLOTS = 72;
const int SURFACE_BACK_FIRST = 56;  // slots 56 to 63: the stage's eight background layers
const char* const SURFACE_EMPTY_NAME = "E";

extern DDSURFACEDEF g_SurfaceDef[SURFACE_SLOTS];
extern DDSURFACEDEF g_ExtraSurfaceDef[3];  // the digit surfaces of fonts 0 to 2

// Copies the name (cut to the field on a character boundary) and the ten values in field
// order; returns the definition.
DDSURFACEDEF& SetSurfaceDef(DDSURFACEDEF& def, const char* pszFile, int nColorKey, int nSysMem, int nMemType,
                            int nCopy, int nFlag, int nOptional, int nMirrorW, int nMirrorH, int nWidth, int nHeight);
void InitSurfaceDefs();
void InitExtraSurfaceDefs();

// The slot whose surface a derived slot is made from and released, restored and drawn with;
// -1 for a slot without one. Exactly the slots whose nCopy is 1 have one.
int SurfacePartner(int nSlot);
