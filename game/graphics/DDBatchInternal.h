// What the fills and the blits hand to the draw batches.
#pragma once
#include "game/graphics/DDLib.h"

// True when the fill collection took the fill.
bool DDAddFillRecord(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor);
// True when the current batch took the draw (rectangles already clipped).
bool DDAppendDraw(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                  int sw, int sh, int nFlags);
// Writes the quad of a draw into four vertices.
void DDMakeQuad(DDVERTEX* v, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW, int nTexH,
                DWORD dwColor);
// The transparent colour that an opaque copy of a colour-keyed picture clears to.
DWORD DDTargetClearColor(const DDSURFACEDATA* lpDst);
// Records a draw of the null mode.
void DDRecordNullDraw(const sDDDrawRecord& rec);
// The appending positions of the current batch's draws in the order its flush draws them.
std::vector<int> DDBatchDrawOrder();
