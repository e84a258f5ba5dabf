// One textured quad drawn at once into a render-target texture, outside any draw batch; the
// per-pixel effects try it before they fall back to locked pixels.
#pragma once
#include "game/graphics/DDLib.h"

// Four corners in strip order (top-left, bottom-left, top-right, bottom-right).
struct sQuadCorners {
    float x[4], y[4], u[4], v[4];
};
// The axis-aligned quad of a draw: destination rectangle and source rectangle.
sQuadCorners DDQuadFor(int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nTexW, int nTexH);
// The quad path: the destination is a render target and the source a texture outside system
// memory (after the base and redirect swaps, which the caller has made).
bool DDQuadPossible(const DDSURFACEDATA* lpDst, const DDSURFACEDATA* lpSrc);
// Writes the corners into the source's vertex buffer and draws; pfnStage sets the texture-stage
// states. FALSE when the buffer lock, the scene or the render target failed (nothing drawn).
BOOL DDDrawQuad(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const sQuadCorners& q, DWORD dwColor,
                void (*pfnStage)(void* pContext), void* pContext);
