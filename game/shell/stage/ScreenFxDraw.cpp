#include "game/shell/stage/ScreenFxDraw.h"
#include "common/util/Container.h"
#include "game/graphics/DDLib.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/database/EffectRecords.h"
#include "model/system/SystemIni.h"
#include <algorithm>
#include <climits>
#include <cmath>

// --- the handlers ---------------------------------------------------------------------------

int ScreenFxStretchSlot()
{
    return DDIsDirectDraw() && g_IniSettings.DD_VideoStretch ? SCREENFX_WORK_A : SCREENFX_WORK_B;
}

void ZoomSourceRect(double dScale, int nHeroX, int nHeroY, int& sx, int& sy, int& sw, int& sh)
{
    sw = (int)(640 / dScale);
    sh = (int)(480 / dScale);
    sx = nHeroX - sw / 2;
    sy = nHeroY - sh / 2;
    if (sx + sw - 1 > 639) sx = 640 - sw;
    if (sx < 0) sx = 0;
    if (sy + sh - 1 > 479) sy = 480 - sh;
    if (sy < 0) sy = 0;
}

namespace {

DDSURFACEDATA* Back() { return &sdBackBuffer; }

void AlphaOp(int nOp)
{
    sDrawOp o;
    o.nKind = DOP_ALPHA_OP;
    o.anArg[0] = nOp;
    DrawBackend().Draw(o);
}

// An effect blit of the whole screen from the work picture at (sx, sy).
sDrawOp ScreenOp(int nKind, DDSURFACEDATA* lpWork)
{
    sDrawOp o;
    o.nKind = nKind;
    o.lpDst = Back();
    o.w = 640, o.h = 480;
    o.lpSrc = lpWork;
    o.sw = 640, o.sh = 480;
    return o;
}

// The common frame: the picture so far into the work picture, the screen cleared (unless the
// handler clears what it needs itself), the copy drawn without alpha.
DDSURFACEDATA* CopyToWork(int nSlot, bool bFill)
{
    DDSURFACEDATA* lpWork = SlotSD(nSlot);
    DrawBlt(lpWork, 0, 0, 640, 480, Back(), 0, 0, 0);
    if (bFill) DrawFill(Back(), 0, 0, 640, 480, 16);
    AlphaOp(1);
    return lpWork;
}

// Half of the screen that a centre at c must reach on both sides.
int HalfExtent(int c, int nHalf) { return c >= nHalf ? c : 2 * nHalf - c; }

bool Advance(cScreenEffect& fx, const sScreenFxFrame& f, int a, int b)
{
    if (f.bFrozen) return false;
    return fx.Step(a, b, fx.m_dStep);
}

bool RunMove(cScreenEffect& fx, const sScreenFxFrame& f)
{
    const int nTime = fx.Param(0);
    // The position is worked out per tenth of a second of the time: without a time there is
    // nothing to move through.
    if (nTime <= 0) return true;
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_A, true);
    DrawBlt(Back(), fx.m_nA, fx.m_nB, 640, 480, lpWork, 0, 0, 0);
    AlphaOp(-1);
    if (f.bFrozen) return false;
    fx.m_nA = (int)((double)(fx.Param(3) - fx.Param(1)) / nTime * fx.m_dValue + fx.Param(1));
    fx.m_nB = (int)((double)(fx.Param(4) - fx.Param(2)) / nTime * fx.m_dValue + fx.Param(2));
    return fx.Step(0, nTime, fx.m_dStep);
}

bool RunShake(cScreenEffect& fx, const sScreenFxFrame& f, bool bVertical)
{
    const int nTime = fx.Param(0);
    // The speed of the swings is spread over the time: without a time the shake is over.
    if (nTime <= 0) return true;
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_A, bVertical);
    const double o = fx.m_dOffset;
    if (bVertical) {
        DrawBlt(Back(), 0, (int)o, 640, 480, lpWork, 0, 0, 0);
    } else {
        if (o > 0) DrawFill(Back(), 0, 0, (int)(o + 1), 480, 16);
        else if (o < 0) DrawFill(Back(), (int)(o + 640), 0, (int)(1 - o), 480, 16);
        DrawBlt(Back(), (int)o, 0, 640, 480, lpWork, 0, 0, 0);
    }
    AlphaOp(-1);
    if (f.bFrozen) return false;
    const int nAmp = fx.Param(1);
    const double dSpeed = (double)nAmp * fx.Param(2) * 4 / (nTime * 6.0);
    if (fx.m_nA) {
        fx.m_dOffset -= dSpeed;
        if (!(fx.m_dOffset > -nAmp)) {
            fx.m_dOffset = -nAmp;
            fx.m_nA = 0;
        }
    } else {
        fx.m_dOffset += dSpeed;
        if (fx.m_dOffset >= nAmp) {
            fx.m_dOffset = nAmp;
            fx.m_nA = 1;
        }
    }
    return fx.Step(0, nTime, fx.m_dStep);
}

bool RunSplit(cScreenEffect& fx, const sScreenFxFrame& f, bool bVertical)
{
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_A, true);
    const int nCount = fx.Param(3), nLen = bVertical ? 640 : 480;
    if (nCount <= 0) {
        // No strips to cut the picture into: it stays whole.
        DrawBlt(Back(), 0, 0, 640, 480, lpWork, 0, 0, 0);
    } else {
        sDrawOp o = ScreenOp(DOP_FX_SPLIT, lpWork);
        o.anArg[0] = (nLen + nCount - 1) / nCount;
        o.anArg[1] = (int)fx.m_dValue;
        o.anArg[2] = bVertical;
        DrawBackend().Draw(o);
    }
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

bool RunWave(cScreenEffect& fx, const sScreenFxFrame& f, bool bVertical)
{
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_A, true);
    sDrawOp o = ScreenOp(DOP_FX_WAVE, lpWork);
    o.anArg[0] = fx.Param(3);
    o.anArg[1] = fx.m_nA;
    o.anArg[2] = fx.Param(4);
    o.anArg[3] = bVertical;
    o.dArg = fx.m_dValue;
    DrawBackend().Draw(o);
    AlphaOp(-1);
    if (f.bFrozen) return false;
    if (++fx.m_nA >= 360) fx.m_nA = 0;
    return fx.Step(fx.Param(1), fx.Param(2), fx.m_dStep);
}

bool RunBlink(cScreenEffect& fx, const sScreenFxFrame& f)
{
    // Hidden: the backgrounds over the play field.
    if (fx.m_nB == 0 && f.fnBackLayers) {
        f.fnBackLayers(false);
        f.fnBackLayers(true);
    }
    // The state is tested before it flips: the first hidden stretch is one frame longer.
    if (fx.m_nA >= fx.Param(1)) {
        fx.m_nA = 0;
        fx.m_nB = !fx.m_nB;
    }
    if (f.bFrozen) return false;
    fx.m_nA++;
    return fx.Step(0, fx.Param(0), fx.m_dStep);
}

bool RunRotate(cScreenEffect& fx, const sScreenFxFrame& f)
{
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_B, true);
    sDrawOp o = ScreenOp(DOP_FX_ROTATE, lpWork);
    o.x = 320, o.y = 240;
    o.anArg[0] = 320, o.anArg[1] = 240;
    o.anArg[2] = (int)fx.m_dValue;
    DrawBackend().Draw(o);
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

bool RunCircle(cScreenEffect& fx, const sScreenFxFrame& f)
{
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_A, true);
    const int cx = f.nHeroX, cy = f.nHeroY;
    sDrawOp o = ScreenOp(DOP_FX_CIRCLE, lpWork);
    o.x = cx, o.y = cy;
    o.sx = cx, o.sy = cy;
    o.anArg[0] = HalfExtent(cx, 320);
    o.anArg[1] = HalfExtent(cy, 240);
    o.anArg[2] = (int)fx.m_dValue;
    o.anArg[3] = fx.Param(3);
    DrawBackend().Draw(o);
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

bool RunZoom(cScreenEffect& fx, const sScreenFxFrame& f)
{
    const double dScale = fx.m_dValue * 0.0015625;
    DDSURFACEDATA* lpWork = CopyToWork(ScreenFxStretchSlot(), dScale < 1);
    if (dScale >= 1) {
        int sx, sy, sw, sh;
        ZoomSourceRect(dScale, f.nHeroX, f.nHeroY, sx, sy, sw, sh);
        DrawStretch(Back(), 0, 0, 640, 480, lpWork, sx, sy, sw, sh, 0);
    } else {
        const int w = (int)(640 * dScale), h = (int)(480 * dScale);
        if (w > 0 && h > 0) DrawStretch(Back(), (640 - w) / 2, (480 - h) / 2, w, h, lpWork, 0, 0, 640, 480, 0);
    }
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

bool RunLens(cScreenEffect& fx, const sScreenFxFrame& f)
{
    const int e = f.nHeroX + fx.Param(3), c = f.nHeroY + fx.Param(4);
    const double dRadius = std::sqrt(2.0) * std::max(HalfExtent(e, 320), HalfExtent(c, 240));
    DDSURFACEDATA* lpWork = SlotSD(SCREENFX_WORK_B);
    // The lens reads around its centre: what the copy does not cover stays black.
    const int nSide = (int)((nDDBpp == 16 ? 4 : 2) * dRadius);
    DrawFill(lpWork, 0, 0, nSide, nSide, 0);
    CopyToWork(SCREENFX_WORK_B, true);
    sDrawOp o = ScreenOp(DOP_FX_LENS, lpWork);
    o.x = e, o.y = c;
    o.sx = e, o.sy = c;
    o.anArg[0] = (int)dRadius;
    o.anArg[1] = (int)fx.m_dValue;
    DrawBackend().Draw(o);
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

bool RunMosaic(cScreenEffect& fx, const sScreenFxFrame& f)
{
    DDSURFACEDATA* lpWork = CopyToWork(SCREENFX_WORK_B, true);
    sDrawOp o = ScreenOp(DOP_FX_MOSAIC, lpWork);
    o.anArg[0] = (int)fx.m_dValue;
    DrawBackend().Draw(o);
    AlphaOp(-1);
    return Advance(fx, f, fx.Param(1), fx.Param(2));
}

}  // namespace

bool RunScreenEffectKind(cScreenEffect& fx, int nKind, const sScreenFxFrame& f)
{
    switch (nKind) {
    case SFX_NONE:
        // Stays set until another effect replaces it; the picture goes straight to the screen.
        if (lpDTCon && lpDTCon->bBackRedirect) DDSetBackRedirect(FALSE);
        return false;
    case SFX_MOVE: return RunMove(fx, f);
    case SFX_SHAKE_X: return RunShake(fx, f, false);
    case SFX_SHAKE_Y: return RunShake(fx, f, true);
    case SFX_SPLIT_X: return RunSplit(fx, f, false);
    case SFX_SPLIT_Y: return RunSplit(fx, f, true);
    case SFX_WAVE_X: return RunWave(fx, f, false);
    case SFX_WAVE_Y: return RunWave(fx, f, true);
    case SFX_BLINK: return RunBlink(fx, f);
    case SFX_ROTATE: return RunRotate(fx, f);
    case SFX_CIRCLE: return RunCircle(fx, f);
    case SFX_ZOOM: return RunZoom(fx, f);
    case SFX_LENS: return RunLens(fx, f);
    case SFX_MOSAIC: return RunMosaic(fx, f);
    default:
        // A kind this player does not know (damaged data): the effect ends untouched.
        return true;
    }
}

void RunScreenEffect(cScreenEffect& fx, const sScreenFxFrame& f)
{
    if (fx.m_nNumber == 0) return;
    // The definition is the prepared copy of database entry n (its kind is the entry's); an
    // effect without one has nothing to run.
    if (fx.m_pDef && !RunScreenEffectKind(fx, fx.Kind(), f)) return;
    fx.Stop();
    DDSetBackRedirect(FALSE);
}
