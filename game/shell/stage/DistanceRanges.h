// The display of the distance conditions' ranges: the lines (or circles) that show a game maker
// where a character's distance conditions hold.
#pragma once
#include "game/graphics/DDLib.h"

class cStageScene;

// The colour step of the ranges (0..31), one global counter.
extern int g_nRangeBlink;

// Once a frame after the objects: the ranges of every object on screen that is not defeated,
// first those of its appearance conditions, then those of its flows' conditions. bTestPlay: the
// editor started the player ("テストプレイ時のみ表示" shows only then).
void DrawDistanceRanges(cStageScene& scene, DDSURFACEDATA* lpTarget, bool bTestPlay);
