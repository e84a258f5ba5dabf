// The effect animations of the stage scene (the effect command's and the hits'): how each is
// made, drawn and stepped frame by frame, and when it ends.
#pragma once
#include "game/engine/Present.h"
#include "game/graphics/DDLib.h"
#include <list>

// The run of database effect n: one motion from the effect table (a number outside the table
// is the checked accessor's error, which uses entry 0), from its first step.
void SetEffectAnime(cEffectRun& run);
// A hit's effect n about the middle (cx, cy) of the overlap of two boxes, in stage pixels: at
// the cell size, or scale times it when the effect may be enlarged and scale > 1; moved by up
// to 4 x scale pixels each way by the generator of play. Drawn in front; it does not play on
// while the stage is frozen.
cEffectRun MakeHitEffect(int nEffect, double cx, double cy, int nScale);
// One frame of an effect at the view (dViewX, dViewY); true when it has ended. While frozen
// its frame stays, unless its command waits for it.
bool DrawEffectRun(cEffectRun& run, DDSURFACEDATA* lpTarget, bool bFrozen, double dViewX, double dViewY);
// The effects of the list behind or in front of the objects, in one draw batch; those that
// ended leave the list.
void DrawEffectList(std::list<cEffectRun>& list, DDSURFACEDATA* lpTarget, bool bFront, bool bFrozen,
                    double dViewX, double dViewY);

// --- pictures ---------------------------------------------------------------------------------

class cStageScene;

// The surface of a picture from its file, at the end of the shell's picture surface list
// (system memory where the picture asks for it); false when the file gives no picture.
bool LoadPictureSurface(const cPictureRun& pic);
// Its surface released and taken out of the list.
void ReleasePictureSurface(const cPictureRun& pic);
// Where a picture shows this frame (its top-left corner on the screen), at the view
// (dViewX, dViewY): a picture that follows the screen keeps its first screen position, any
// other stays at its place on the stage; one that follows its character goes with it, and
// stays where it last was once the character is gone.
void PicturePlace(cPictureRun& pic, cStageScene* pScene, double dViewX, double dViewY, int& x, int& y);
// One frame of a picture; true when its time is up. A timed picture counts its frames unless
// the stage is frozen and its command does not wait for it.
bool DrawPictureRun(cPictureRun& pic, DDSURFACEDATA* lpTarget, bool bFrozen, cStageScene* pScene, double dViewX,
                    double dViewY);
// The pictures of the scene behind or in front of the objects; one whose time is up gives its
// surface back and leaves the list.
void DrawPictureList(cStageScene& scene, DDSURFACEDATA* lpTarget, bool bFront, bool bFrozen);
