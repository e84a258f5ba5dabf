// The drawing of actors: where a cell is cut from (the chip source), the work surfaces of the
// character effects, the invincibility colours, chip icons and the slot choice of the shots.
// The actor's own drawing operations are members of cGameActor, defined in ActorDraw.cpp.
#pragma once
#include "game/graphics/DDLib.h"
#include "game/engine/BoxView.h"

class cGameObj;

// Draws the box at (x, y): its colour steps through four shades, one every 8 frames, unless
// the palette itself animates (8 bits with the System's colour animation).
void DrawBoxView(DDSURFACEDATA* lpTarget, cBoxView& box, int x, int y);

class cChipSrc {
public:
    cChipSrc();
    // Mode 1: an object on the map, whose facing counts. Kinds: 0 block, 1 character, 2 item,
    // 3 shot, 4 special bitmap.
    void Set(int nMode, int nKind, int nGraphic, int nCell, const cGameObj* pObj, int nExtra);

    DDSURFACEDATA* m_pSurface;
    DDSURFACEDATA* m_pSurfaceSys;
    DDSURFACEDATA* m_pMirror;
    DDSURFACEDATA* m_pMirrorSys;
    DDSURFACEDATA* m_pStretch;
    DDSURFACEDATA* m_pStretchMirror;
    int m_bBlend;
    DWORD m_nBlendColor;
    DWORD m_nBlendOp;
    int m_bPreScaled;
    signed char m_cPreScale;
    int m_nSrcX, m_nSrcY;
};

// Stretched draws read the video surfaces (DirectDraw with DD_VideoStretch on) rather than
// their system-memory twins.
bool VideoStretch();

// The mark sheet and the two work surfaces of the effects for the drawing mode; at stage start.
void EffectSurfaces();
extern DDSURFACEDATA* g_pEffectMarkSD;
extern DDSURFACEDATA* g_pEffectWorkA;
extern DDSURFACEDATA* g_pEffectWorkB;

// Invincibility colours 1 to 9 ("白" to "4色"): the blend pairs the scene animates.
const int INVINCIBLE_COLOR_COUNT = 10;
extern DDBLENDPAIR g_InvincibleColor[INVINCIBLE_COLOR_COUNT];

// The 16 x 16 icon of a chip.
void DrawChipIcon(DDSURFACEDATA* lpTarget, int x, int y, int nKind, int nGraphic, int nCell);
// DirectDraw: the system twin (slot + 18) of a slot without a video surface (flag 0) or with a
// twin (flag 1); otherwise the slot itself.
int ChooseSurfaceSlot(int nSlot, int nFlag);

// The special-bitmap surfaces, four per record from record 1 (video left, video right, system
// left, system right); filled by the stage resources.
#include <vector>
extern std::vector<DDSURFACEDATA> g_vSpecialSD;
extern std::vector<DDSURFACEDEF> g_vSpecialDef;
