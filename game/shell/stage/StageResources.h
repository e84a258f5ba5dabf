// The pictures a stage needs beyond the fixed picture slots: the database's special bitmaps,
// sword and effect pictures (each in several variants), the background slots, the shot cell
// sheets and the sight mask, and the emptied picture and message surface lists.
#pragma once
#include "game/graphics/DDLib.h"
#include <list>
#include <vector>

class cEdStageBack;
class cGameActor;

// Variants per record and the first record loaded of each kind: variant k of record i is at
// (i - first) x variants + k.
const int SPECIAL_VARIANTS = 4, SPECIAL_FIRST = 1;
const int SWORD_VARIANTS = 4, SWORD_FIRST = 0;
const int EFFECT_VARIANTS = 2, EFFECT_FIRST = 1;
inline int ResourceIndex(int nRecord, int nFirst, int nVariants, int nVariant)
{
    return (nRecord - nFirst) * nVariants + nVariant;
}

extern std::vector<DDSURFACEDATA> g_vSwordSD;
extern std::vector<DDSURFACEDEF> g_vSwordDef;
extern std::vector<DDSURFACEDATA> g_vEffectSD;
extern std::vector<DDSURFACEDEF> g_vEffectDef;
// g_vSpecialSD and g_vSpecialDef: ActorDraw.h.
extern std::list<DDSURFACEDATA> g_lPictureSD;
extern std::list<DDSURFACEDEF> g_lPictureDef;
extern std::list<DDSURFACEDATA> g_lMessageSD;
extern std::list<DDSURFACEDEF> g_lMessageDef;

// How a surface is made from its definition's bitmap file: the drawing library's loader
// (replaceable by a test). true when the picture was made.
typedef bool (*tSurfaceFileLoader)(DDSURFACEDATA* lpSD, const DDSURFACEDEF& def);
void SetSurfaceFileLoader(tSurfaceFileLoader pfn);
bool LoadSurfaceFile(DDSURFACEDATA* lpSD, const DDSURFACEDEF& def);

void LoadSpecialBitmaps();
void LoadSwords();
void LoadEffects();
// The definitions of slots 56 to 63 from the layers; the caller loads the slots.
void LoadBackgrounds(const std::vector<cEdStageBack>& vLayers);
// A layer picture that cannot be read is told as every picture that fails to load is (a box
// and the report), once a run for each file, and its slot is emptied so that the layer shows
// its colour, not the picture of the stage before. The number of such layers.
int ReportMissingBackgrounds(const std::vector<cEdStageBack>& vLayers);
// Loads the listed picture slots from their definitions; false at the first required slot that
// fails (the fatal flag and a close of the main window for an empty surface that cannot be made).
bool LoadSurfaceSlots(const std::vector<int>& vSlots);
int BuildShotCellSheets();
void ClearPictureSurfaces();
void ClearMessageSurfaces();
// The sight mask of the first player's sight radius r (pixels): (2r + 1280) x (2r + 960), dark,
// with a square or round hole of 2r at its centre. false when memory ran out (fatal flag set).
bool BuildSightMask(int nMaskSlot, int nHoleSlot, int nRadius, int nShape);
// The mask of the first player's present sight (slots 66 and 67), when the actor is the first
// player and has a sight limit; a radius of 0 leaves it dark all over.
void RebuildSightMaskOf(const cGameActor& actor);
