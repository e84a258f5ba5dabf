/*
 * Draws the actors of a stage. cChipSrc resolves a graphic kind, number and cell into surface
 * slots (video and system-memory copies, facing and mirrored) and a source position. The effect
 * handlers then turn the running character effect into sDrawOp requests for the draw backend,
 * going through work surfaces when the picture is scaled. cGameActor::Draw steps the animation,
 * places the screen rectangle, sets the chip and runs the handler, which also advances the effect.
 * The defeated draw, gauges, animation cues and the held item's blinking icon use the same pieces,
 * and EffectSurfaces must have set the mark and work pointers first.
 */
#include "game/shell/stage/ActorDraw.h"
#include "common/util/Container.h"
#include "game/data/AnimeTables.h"
#include "game/data/PlayerDatabase.h"
#include "game/data/PlayStage.h"
#include "game/data/SystemRules.h"
#include "game/engine/GameActor.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include <cmath>
#include <algorithm>
#include <cstdlib>

DDSURFACEDATA* g_pEffectMarkSD = nullptr;
DDSURFACEDATA* g_pEffectWorkA = nullptr;
DDSURFACEDATA* g_pEffectWorkB = nullptr;
DDBLENDPAIR g_InvincibleColor[INVINCIBLE_COLOR_COUNT] = {};
std::vector<DDSURFACEDATA> g_vSpecialSD;
std::vector<DDSURFACEDEF> g_vSpecialDef;

// Stretches read video surfaces only under DirectDraw with the ini switch on; otherwise they read
// the system-memory copies.
bool VideoStretch() { return DDIsDirectDraw() && g_IniSettings.DD_VideoStretch; }

namespace {

DDSURFACEDATA* SpecialSD(int nIndex)
{
    // Null when no special surfaces are loaded, so kind 4 gets no surface.
    if (g_vSpecialSD.empty()) return nullptr;
    return &VecAt(g_vSpecialSD, nIndex);
}

}  // namespace

// --- chip sources ----------------------------------------------------------------------------

cChipSrc::cChipSrc()
    : m_pSurface(nullptr), m_pSurfaceSys(nullptr), m_pMirror(nullptr), m_pMirrorSys(nullptr), m_pStretch(nullptr),
      m_pStretchMirror(nullptr), m_bBlend(0), m_nBlendColor(0), m_nBlendOp(0), m_bPreScaled(0), m_cPreScale(1),
      m_nSrcX(0), m_nSrcY(0)
{
}

void cChipSrc::Set(int nMode, int nKind, int nGraphic, int nCell, const cGameObj* pObj, int nExtra)
{
    // The graphic number is split into columns of 15 rows; for example, 37 gives column s = 2 and
    // row r = 7.
    int g = nGraphic, s = g / 15, r = g % 15;
    // Facing matters only in mode 1 with an object whose direction is non-zero.
    bool bRight = nMode == 1 && pObj && pObj->m_nDir != 0;
    // Prescale and mirrors are reset, so no value carries over from an earlier Set on the same
    // source.
    m_bPreScaled = 0;
    m_cPreScale = 1;
    m_pMirror = m_pMirrorSys = nullptr;
    switch (nKind) {
    case 0:
        // Kind 0 uses one sheet for both facings: slot 2 in video memory and slot 3 in system
        // memory.
        m_pSurface = m_pMirror = SlotSD(2);
        m_pSurfaceSys = m_pMirrorSys = SlotSD(3);
        m_nSrcX = s * 32;
        m_nSrcY = r * 32;
        break;
    case 1: {
        int nSheet = s, x;
        bool bMirrored;
        // In mode 1 the cell is the base cell plus the animation cell, and facing picks the
        // mirrored sheet. In other modes cells 20 and above mean the mirrored sheet; for example,
        // cell 23 gives x = 3 * 32 = 96 on the mirrored sheet.
        if (nMode == 1) {
            bMirrored = bRight;
            x = (nCell + nExtra) * 32;
        } else {
            bMirrored = nCell >= 20;
            x = (bMirrored ? nCell - 20 : nCell) * 32;
        }
        // Sheets come in pairs: sheet n at slots 4 + 2n and 5 + 2n, with system-memory copies 18
        // slots further; for example, sheet 2 uses slots 8 and 9, and 26 and 27.
        int nLeft = 4 + 2 * nSheet, nRight = 5 + 2 * nSheet;
        m_pSurface = SlotSD(bMirrored ? nRight : nLeft);
        m_pSurfaceSys = SlotSD((bMirrored ? nRight : nLeft) + 18);
        m_pMirror = SlotSD(bMirrored ? nLeft : nRight);
        m_pMirrorSys = SlotSD((bMirrored ? nLeft : nRight) + 18);
        m_nSrcX = x;
        m_nSrcY = r * 32;
        // A cell outside its sheet (or a sheet past the eight) shows the first cell of sheet 0.
        if (nSheet < 0 || nSheet > 7 || !m_pSurface || m_nSrcY >= m_pSurface->nHeight ||
            m_nSrcX >= m_pSurface->nWidth || m_nSrcX < 0) {
            m_pSurface = SlotSD(4);
            m_pSurfaceSys = SlotSD(22);
            m_pMirror = SlotSD(5);
            m_pMirrorSys = SlotSD(23);
            m_nSrcX = m_nSrcY = 0;
        }
        break;
    }
    case 2:
        // Kind 2 columns are 64 pixels wide; mode 2 adds 32 pixels per nExtra.
        m_pSurface = m_pMirror = SlotSD(40);
        m_pSurfaceSys = m_pMirrorSys = SlotSD(41);
        m_nSrcX = s * 64 + (nMode == 2 ? nExtra * 32 : 0);
        m_nSrcY = r * 32;
        break;
    case 3:
        // Kind 3 has 30 rows per 64-pixel column on slots 64 and 65, which also serve as their own
        // system-memory copies.
        m_pSurface = SlotSD(nMode == 1 && bRight ? 65 : 64);
        m_pMirror = SlotSD(nMode == 1 && bRight ? 64 : 65);
        m_pSurfaceSys = m_pSurface;
        m_pMirrorSys = m_pMirror;
        m_nSrcX = (g / 30) * 64;
        m_nSrcY = (g % 30) * 32;
        break;
    case 4: {
        // Each kind 4 graphic owns four special surfaces from 4g - 4: facing and mirrored, then
        // their system-memory copies; for example, g = 2 uses 4 to 7.
        int nBase = 4 * g - 4;
        int nFace = bRight ? 1 : 0;
        m_pSurface = SpecialSD(nBase + nFace);
        m_pMirror = SpecialSD(nBase + 1 - nFace);
        m_pSurfaceSys = SpecialSD(nBase + 2 + nFace);
        m_pMirrorSys = SpecialSD(nBase + 3 - nFace);
        int nCellAt = nMode == 1 ? nCell + nExtra : nCell;
        int f = 1;
        // A giant character's cells are stored pre-scaled by its size, held to 1..16.
        if (g >= 0 && (size_t)g < g_Database.m_vCharaSp.size() && g_Database.m_vCharaSp[(size_t)g].m_nGiant) {
            f = g_Database.m_vCharaSp[(size_t)g].m_nGiantSize;
            if (f < 1) f = 1;
            if (f > 16) f = 16;
            m_bPreScaled = 1;
            m_cPreScale = (signed char)f;
        }
        // Cells are laid out 16 / f per row; for example, f = 4 with cell 5 gives x = 1 * 128 and
        // y = 1 * 128.
        int nRow = 16 / f;
        m_nSrcX = (nCellAt % nRow) * 32 * f;
        m_nSrcY = (nCellAt / nRow) * 32 * f;
        break;
    }
    // An unknown kind has no surface; the mirror pointers were already cleared above.
    default: m_pSurface = m_pSurfaceSys = nullptr; break;
    }
    bool bVideo = VideoStretch();
    m_pStretch = bVideo ? m_pSurface : m_pSurfaceSys;
    m_pStretchMirror = bVideo ? m_pMirror : m_pMirrorSys;
}

// Without Direct3D, work surface A uses slot 69, the same slot as B when video stretching is off.
void EffectSurfaces()
{
    bool bVideo = VideoStretch();
    g_pEffectMarkSD = SlotSD(bVideo ? 43 : 44);
    g_pEffectWorkB = SlotSD(bVideo ? 68 : 69);
    g_pEffectWorkA = SlotSD(DDIsDirect3D() ? 71 : 69);
}

int ChooseSurfaceSlot(int nSlot, int nFlag)
{
    // Outside DirectDraw the slot is returned unchanged. Flag 0 prefers the slot itself when its
    // DirectDraw surface exists; any other flag prefers the copy 18 slots further.
    if (!DDIsDirectDraw()) return nSlot;
    DDSURFACEDATA* p = SlotSD(nSlot);
    DDSURFACEDATA* pTwin = SlotSD(nSlot + 18);
    bool bVideo = p && p->lpDDPart && p->lpDDPart->lpSurface;
    bool bTwin = pTwin && pTwin->lpDDPart && pTwin->lpDDPart->lpSurface;
    if (nFlag == 0) return bVideo ? nSlot : nSlot + 18;
    return bTwin ? nSlot + 18 : nSlot;
}

void DrawBoxView(DDSURFACEDATA* lpTarget, cBoxView& b, int x, int y)
{
    // Mode 0 draws nothing and leaves the position and counter as they were.
    if (b.m_nMode == 0) return;
    b.m_nX = x;
    b.m_nY = y;
    int nColor = b.m_nColor;
    // The counter cycles 0..31 and adds counter / 8 to the colour; for example, 17 adds 2. The
    // shift is skipped at 8 bits per pixel when colour animation is on.
    if (!(nDDBpp == 8 && g_System.m_bColorAnime)) nColor += b.m_nCounter / 8;
    if (++b.m_nCounter >= 32) b.m_nCounter = 0;
    // Mode 1 is a filled box; any other mode draws a 1-pixel outline with four fills.
    if (b.m_nMode == 1) {
        DrawFill(lpTarget, x, y, b.m_nW, b.m_nH, nColor);
        return;
    }
    DrawFill(lpTarget, x, y, b.m_nW, 1, nColor);
    DrawFill(lpTarget, x, y + b.m_nH - 1, b.m_nW, 1, nColor);
    DrawFill(lpTarget, x, y, 1, b.m_nH, nColor);
    DrawFill(lpTarget, x + b.m_nW - 1, y, 1, b.m_nH, nColor);
}

void DrawChipIcon(DDSURFACEDATA* lpTarget, int x, int y, int nKind, int nGraphic, int nCell)
{
    int g = nGraphic;
    switch (nKind) {
    // Icons shrink 32 x 32 cells to 16 x 16 from the system-memory slots; kind 2 is copied without
    // stretching from the 16-pixel grid of slot 42.
    case 0: DrawStretch(lpTarget, x, y, 16, 16, SlotSD(3), (g / 15) * 64, (g % 15) * 32, 32, 32, 1); break;
    case 1: DrawStretch(lpTarget, x, y, 16, 16, SlotSD(22 + 2 * (g / 15)), nCell * 32, (g % 15) * 32, 32, 32, 1); break;
    case 2: DrawBlt(lpTarget, x, y, 16, 16, SlotSD(42), (g / 15) * 32, (g % 15) * 16, 1); break;
    case 3: DrawStretch(lpTarget, x, y, 16, 16, SlotSD(64), (g / 30) * 64, (g % 30) * 32, 32, 32, 1); break;
    case 4: {
        cChipSrc src;
        // Set is called here only for the cell's position and prescale. The source is 32 times the
        // prescale, so a giant's whole cell shrinks into the icon.
        src.Set(0, 4, g, nCell, nullptr, 0);
        int n = 32 * src.m_cPreScale;
        DrawStretch(lpTarget, x, y, 16, 16, SpecialSD(4 * g - 2), src.m_nSrcX, src.m_nSrcY, n, n, 1);
        break;
    }
    default: break;
    }
}

// --- the character-effect handlers ---------------------------------------------------------

namespace {

// One call's state: the actor's scale in nSize, whether the picture must be stretched in bScaled,
// and the effect's value truncated to int in v.
struct sEffectCtx {
    cGameActor& a;
    DDSURFACEDATA* lpTarget;
    cChipSrc* pSrc;
    bool bPaused;
    bool bDraw;
    int nSize;
    bool bScaled;
    int v;
};

sDrawOp BaseOp(sEffectCtx& c, int nKind)
{
    // The destination is the actor's screen corner at its drawn size, and the source size starts
    // equal to it.
    sDrawOp o;
    o.nKind = nKind;
    o.lpDst = c.lpTarget;
    o.x = c.a.m_rcScreen.left;
    o.y = c.a.m_rcScreen.top;
    o.w = c.a.m_nDrawW;
    o.h = c.a.m_nDrawH;
    o.sw = o.w;
    o.sh = o.h;
    o.nFlags = 1;
    return o;
}

void BlendOf(const cChipSrc& s, sDrawOp& o)
{
    // Blend settings are copied only for a blended chip.
    if (!s.m_bBlend) return;
    o.bBlend = true;
    o.dwColor = s.m_nBlendColor;
    o.dwOp = s.m_nBlendOp;
}

// Work-surface draws go to the device at once, outside the batch the stage may have open.
void SuspendBatch(bool bOn)
{
    // Only Direct3D has a batch to suspend.
    if (!DDIsDirect3D()) return;
    sDrawOp x;
    x.nKind = bOn ? DOP_SUSPEND : DOP_RESUME;
    DrawBackend().Draw(x);
}

// The cell stretched to the picture size into a work surface at (x, y).
void CopyToWork(sEffectCtx& c, DDSURFACEDATA* pWork, int x, int y)
{
    cChipSrc& s = *c.pSrc;
    // The source is the base size times the prescale; for example, a base of 32 with prescale 4
    // reads 128 pixels and stretches them to the drawn size.
    int n = c.a.m_nBaseDrawW * s.m_cPreScale, m = c.a.m_nBaseDrawH * s.m_cPreScale;
    DrawStretch(pWork, x, y, c.a.m_nDrawW, c.a.m_nDrawH, s.m_pStretch, s.m_nSrcX, s.m_nSrcY, n, m, 0);
}

// Where the effect blit reads: the chip itself, or (scaled, or when forced) the cell
// stretched to the picture size into a work surface at (0, 0).
void EffectSource(sEffectCtx& c, sDrawOp& o, bool bForceWork, DDSURFACEDATA* pWork)
{
    cChipSrc& s = *c.pSrc;
    // An unscaled, unforced effect reads the chip in place, with its blend.
    if (!c.bScaled && !bForceWork) {
        o.lpSrc = s.m_pSurface;
        o.sx = s.m_nSrcX;
        o.sy = s.m_nSrcY;
        BlendOf(s, o);
        return;
    }
    if (!pWork) pWork = g_pEffectWorkA;
    // The copy runs outside the batch, so it reaches the work surface before the effect reads from
    // it.
    SuspendBatch(true);
    CopyToWork(c, pWork, 0, 0);
    SuspendBatch(false);
    o.lpSrc = pWork;
    o.sx = o.sy = 0;
}

// Kind 7 on a scaled DirectDraw picture: the cell is turned at its own size inside work
// surface B, in a cleared square its diagonal wide, and that square stretched back by the
// scale about the picture's centre, so that the corners are not cut.
void DrawRotateThroughWork(sEffectCtx& c)
{
    cChipSrc& s = *c.pSrc;
    DDSURFACEDATA* pWork = g_pEffectWorkB;
    int sw = c.a.m_nBaseDrawW * s.m_cPreScale, sh = c.a.m_nBaseDrawH * s.m_cPreScale;
    if (sw <= 0 || sh <= 0 || !pWork) return;
    // The square's side is the cell's diagonal rounded up plus 4; for example, 32 x 32 gives
    // ceil(45.25) + 4 = 50.
    int d = (int)std::ceil(std::sqrt((double)sw * sw + (double)sh * sh)) + 4;
    DrawFill(pWork, 0, 0, d, d, 0);
    sDrawOp o = BaseOp(c, DOP_ROTATE);
    o.lpDst = pWork;
    o.x = d / 2 - (sw >> 1);
    o.y = d / 2 - (sh >> 1);
    o.w = o.sw = sw;
    o.h = o.sh = sh;
    o.lpSrc = s.m_pSurfaceSys;
    o.sx = s.m_nSrcX;
    o.sy = s.m_nSrcY;
    o.anArg[0] = c.v;
    DrawBackend().Draw(o);
    // The square is stretched by the drawn-to-base ratio on each axis; for example, d = 50, drawn
    // 64 and base 32 give 100.
    int D = d * c.a.m_nDrawW / sw, DH = d * c.a.m_nDrawH / sh;
    int cx = c.a.m_rcScreen.left + c.a.m_nDrawW / 2, cy = c.a.m_rcScreen.top + c.a.m_nDrawH / 2;
    DrawStretch(c.lpTarget, cx - D / 2, cy - DH / 2, D, DH, pWork, 0, 0, d, d, 1);
}

void DrawPlain(sEffectCtx& c)
{
    cChipSrc& s = *c.pSrc;
    sDrawOp o = BaseOp(c, DOP_BLT);
    if (s.m_bBlend) {
        o.bBlend = true;
        o.dwColor = s.m_nBlendColor;
        o.dwOp = s.m_nBlendOp;
    }
    // Unscaled draws copy the cell directly. Scaled draws stretch from the stretch source, which
    // reads base size times prescale.
    if (!c.bScaled) {
        o.nKind = s.m_bBlend ? DOP_BLT_BLEND : DOP_BLT;
        o.lpSrc = s.m_pSurface;
        o.sx = s.m_nSrcX;
        o.sy = s.m_nSrcY;
    } else {
        o.nKind = s.m_bBlend ? DOP_STRETCH_BLEND : DOP_TEXTURE;
        o.lpSrc = s.m_pStretch;
        o.sx = s.m_nSrcX;
        o.sy = s.m_nSrcY;
        o.sw = c.a.m_nBaseDrawW * s.m_cPreScale;
        o.sh = c.a.m_nBaseDrawH * s.m_cPreScale;
    }
    DrawBackend().Draw(o);
}

void CountBlink(sEffectCtx& c)
{
    cEffect& e = c.a.m_Effect;
    if (c.bPaused) return;
    // The blink flag flips every Param(1) frames, and stays as it is while paused.
    if (++e.m_nPhase >= e.Param(1)) {
        e.m_nPhase = 0;
        e.m_bBlink = !e.m_bBlink;
    }
}

void DrawEffectKind(sEffectCtx& c, int nKind)
{
    cEffect& e = c.a.m_Effect;
    int k = c.nSize;
    bool bD3D = DDIsDirect3D(), bDD = DDIsDirectDraw();
    switch (nKind) {
    case 1: {
        sDrawOp o = BaseOp(c, DOP_BURST);
        // Burst goes through work surface A under DirectDraw, or whenever the character draw type
        // is non-zero.
        EffectSource(c, o, bDD || g_System.m_nCharaDrawType != 0, nullptr);
        o.anArg[0] = c.v;
        DrawBackend().Draw(o);
        break;
    }
    case 2:
    case 3: {
        sDrawOp o = BaseOp(c, DOP_SPLIT);
        EffectSource(c, o, false, nullptr);
        int nCount = e.Param(3);
        int nLen = nKind == 2 ? o.h : o.w;
        o.anArg[0] = nKind == 3;
        // Strip length is rounded up: height 64 in 5 strips gives 13. Kind 2 divides the height,
        // kind 3 the width, and a count of 0 or less leaves one strip of the whole length.
        o.anArg[1] = nCount > 0 ? (nLen + nCount - 1) / nCount : nLen;
        o.anArg[2] = c.v;
        DrawBackend().Draw(o);
        break;
    }
    case 4:
    case 5: {
        sDrawOp o = BaseOp(c, DOP_WAVE);
        EffectSource(c, o, false, nullptr);
        o.anArg[0] = nKind == 5;
        o.anArg[1] = e.Param(3);
        // Parameter 4 and the value grow with the scale on a scaled picture; parameter 3 does not.
        // The phase runs 0..359, advanced by RunEffectHandler.
        o.anArg[2] = c.bScaled ? e.Param(4) * k : e.Param(4);
        o.anArg[3] = c.bScaled ? c.v * k : c.v;
        o.anArg[4] = e.m_nPhase;
        DrawBackend().Draw(o);
        break;
    }
    case 6:
        // Kind 6 draws only while the blink flag is on, so the actor flashes.
        if (e.m_bBlink) DrawPlain(c);
        break;
    case 7:
    case 8: {
        // Without Direct3D, a scaled kind 7 goes through work surface B, and an unscaled one reads
        // the system-memory chip directly.
        if (nKind == 7 && !bD3D && c.bScaled) {
            DrawRotateThroughWork(c);
            break;
        }
        sDrawOp o = BaseOp(c, DOP_ROTATE);
        if (nKind == 7 && !bD3D) {
            o.lpSrc = c.pSrc->m_pSurfaceSys;
            o.sx = c.pSrc->m_nSrcX;
            o.sy = c.pSrc->m_nSrcY;
        } else {
            EffectSource(c, o, false, g_pEffectWorkB);
        }
        o.anArg[0] = c.v;
        DrawBackend().Draw(o);
        break;
    }
    case 9: {
        sDrawOp o = BaseOp(c, DOP_TURNOVER);
        // Turnover takes both the facing and the mirrored stretch sources, each read at base size
        // times prescale.
        o.lpSrc = c.pSrc->m_pStretch;
        o.lpSrc2 = c.pSrc->m_pStretchMirror;
        o.sx = c.pSrc->m_nSrcX;
        o.sy = c.pSrc->m_nSrcY;
        o.sw = c.a.m_nBaseDrawW * c.pSrc->m_cPreScale;
        o.sh = c.a.m_nBaseDrawH * c.pSrc->m_cPreScale;
        o.anArg[0] = c.v;
        DrawBackend().Draw(o);
        break;
    }
    case 10: {
        // The definition's parameter 3 is the disc's strip height (its roughness).
        sDrawOp o = BaseOp(c, DOP_CIRCLE);
        // Under Direct3D the disc always reads from work surface B.
        EffectSource(c, o, bD3D, g_pEffectWorkB);
        o.anArg[0] = c.bScaled ? c.v * k : c.v;
        o.anArg[1] = c.bScaled ? e.Param(3) * k : e.Param(3);
        DrawBackend().Draw(o);
        break;
    }
    case 11: {
        sDrawOp o = BaseOp(c, DOP_TEXTURE);
        // Grows the picture by g in each dimension around its corner shift, so it stays centred;
        // for example, v = 20 unscaled draws 20 pixels wider, starting 10 to the left. A scaled
        // picture uses half the value and always goes through work surface B.
        int g = c.bScaled ? c.v / 2 : c.v;
        if (c.bScaled) {
            EffectSource(c, o, true, g_pEffectWorkB);
        } else {
            o.lpSrc = c.pSrc->m_pStretch;
            o.sx = c.pSrc->m_nSrcX;
            o.sy = c.pSrc->m_nSrcY;
        }
        o.x -= g / 2;
        o.y -= g / 2;
        o.w += g;
        o.h += g;
        DrawBackend().Draw(o);
        break;
    }
    case 12: {
        // The lens reads up to its radius around its centre: the picture goes centred into a
        // square of 4r of work surface A, cleared first, so that nothing stale shows through.
        sDrawOp o = BaseOp(c, DOP_LENS);
        // The offsets grow with the scale, and r is (half width + larger offset) * sqrt(2); for
        // example, drawn width 64 with no offset gives r = 45, a cleared square of 180, and the
        // picture placed at 90 - 32 = 58.
        int dx = e.Param(3) * k, dy = e.Param(4) * k;
        int nOff = std::max(std::abs(dx), std::abs(dy));
        int r = (int)(((c.a.m_nDrawW >> 1) + nOff) * std::sqrt(2.0));
        DDSURFACEDATA* pWork = g_pEffectWorkA;
        SuspendBatch(true);
        DrawFill(pWork, 0, 0, 4 * r, 4 * r, 0);
        CopyToWork(c, pWork, 2 * r - c.a.m_nDrawW / 2, 2 * r - c.a.m_nDrawH / 2);
        SuspendBatch(false);
        BlendOf(*c.pSrc, o);
        o.lpSrc = pWork;
        o.sx = 2 * r + dx;
        o.sy = 2 * r + dy;
        o.anArg[0] = c.bScaled ? c.v * k : c.v;
        o.anArg[1] = (int)c.a.CenterX() + dx;
        o.anArg[2] = (int)c.a.CenterY() + dy;
        o.anArg[3] = r;
        DrawBackend().Draw(o);
        break;
    }
    case 13:
    case 14:
    case 15:
    case 16: {
        static const int s_anOp[4] = {DOP_COLOR_CHANGE, DOP_TRANSLUCENT, DOP_MOSAIC, DOP_BLUR};
        // Kind 14 skips frames where the blink flag is on, the opposite of kind 6.
        if (nKind == 14 && e.m_bBlink) break;
        sDrawOp o = BaseOp(c, s_anOp[nKind - 13]);
        EffectSource(c, o, false, nullptr);
        o.anArg[0] = c.v;
        if (nKind == 13) o.dwColor = (DWORD)e.Param(3);
        DrawBackend().Draw(o);
        break;
    }
    // Kind 0 and any kind without its own case draw the plain chip.
    default: DrawPlain(c); break;
    }
}

// The handler of the running effect: draws (when asked), advances it unless paused; 1 when it
// has ended.
int RunEffectHandler(cGameActor& a, DDSURFACEDATA* lpTarget, cChipSrc* pSrc, bool bPaused, bool bDraw)
{
    cEffect& e = a.m_Effect;
    // Effect number 0 means no effect and draws plain; kinds outside 0..16 are treated as 0, and
    // under Direct3D kind 7 becomes 8.
    int nKind = e.m_nNumber != 0 ? e.Kind() : 0;
    if (nKind < 0 || nKind > 16) nKind = 0;
    if (nKind == 7 && DDIsDirect3D()) nKind = 8;
    sEffectCtx c{a, lpTarget, pSrc, bPaused, bDraw, a.Scale(), false, (int)e.m_dValue};
    // Not scaled when the scale is under 2 and the chip has no prescale, or when the prescale
    // equals the scale. For example, scale 2 with prescale 1 is scaled; a giant with prescale 2 at
    // scale 2 is not.
    if (pSrc) c.bScaled = !((c.nSize < 2 && !pSrc->m_bPreScaled) || pSrc->m_cPreScale == c.nSize);
    // Without a source nothing is drawn, so StepCharaEffect only counts and steps the effect.
    if (bDraw && pSrc) DrawEffectKind(c, nKind);
    // The blink is counted after the draw, so a flip shows from the next frame on.
    if (nKind == 6 || nKind == 14) CountBlink(c);
    if ((nKind == 4 || nKind == 5) && !bPaused && ++e.m_nPhase >= 360) e.m_nPhase = 0;
    // A paused frame or no effect never ends; otherwise the result of Step decides.
    if (bPaused || e.m_nNumber == 0) return 0;
    return e.Step() ? 1 : 0;
}

}  // namespace

// --- the actor ---------------------------------------------------------------------------------

int cGameActor::StepAnimation(bool bPaused) { return StepAnimLayers(m_Anime, m_lAnimLayer, bPaused); }

int cGameActor::GetCellShift(cChipSrc& src)
{
    // Adds the anime set's shifts for flying, block and invincible characters to the graphic
    // shift.
    int nShift = m_Chara.m_sGraphicShift;
    if (!g_Database.m_vAnimeSet.empty()) {
        const cEdAnimeSet& set = VecAt(g_Database.m_vAnimeSet, m_Chara.m_sAnimeSet);
        if (m_Chara.m_cFly != 0) nShift += set.m_nFlyShift;
        if (m_Chara.m_cBlockChara) nShift += set.m_nBlockShift;
        if (m_Chara.m_cInvincible != 0) nShift += set.m_nInvincibleShift;
    }
    int nColor = m_Chara.m_cInvincibleEffect;
    src.m_bBlend = 0;
    // Invincibility tints only under Direct3D with the system's effect on and a colour index from
    // 1 to INVINCIBLE_COLOR_COUNT - 1; index 0 never tints.
    if (m_Chara.m_cInvincible != 0 && DDIsDirect3D() && g_System.m_bInvincibleEffect && nColor > 0 &&
        nColor < INVINCIBLE_COLOR_COUNT) {
        src.m_bBlend = 1;
        src.m_nBlendColor = g_InvincibleColor[nColor].dwColor;
        src.m_nBlendOp = g_InvincibleColor[nColor].dwOp;
    }
    return nShift;
}

void cGameActor::StepCharaEffect(bool bPaused)
{
    if (RunEffectHandler(*this, nullptr, nullptr, bPaused, false)) m_Effect.Stop();
}

void cGameActor::Draw(DDSURFACEDATA* lpTarget, bool bPaused)
{
    // The animation steps even for a transparent actor; such an actor then only advances its
    // effect and is not drawn.
    int nCell = StepAnimation(bPaused);
    if (m_Chara.m_cTransparent) {
        StepCharaEffect(bPaused);
        return;
    }
    UpdateScreenRect();
    // A fixed screen coordinate replaces the computed one while keeping the drawn size.
    if (m_bFixScreenX) {
        m_rcScreen.left = m_nFixScreenX;
        m_rcScreen.right = m_rcScreen.left + m_nDrawW - 1;
    }
    if (m_bFixScreenY) {
        m_rcScreen.top = m_nFixScreenY;
        m_rcScreen.bottom = m_rcScreen.top + m_nDrawH - 1;
    }
    cChipSrc src;
    int nShift = GetCellShift(src);
    // The cell shift is passed as the cell and the animation cell as nExtra; mode 1 makes the
    // actor's facing pick the sheet.
    src.Set(1, m_Chara.m_cGraphicKind, m_Chara.m_sGraphicNo, nShift, this, nCell);
    if (RunEffectHandler(*this, lpTarget, &src, bPaused, true)) m_Effect.Stop();
    if (m_Chara.m_cMarkShow == 1) {
        int n = m_Chara.m_sMarkNo;
        // The mark uses the grid of 15 rows of 32-pixel cells; at scale 2 or more it stretches
        // from g_pEffectMarkSD, which EffectSurfaces sets.
        int mx = (n / 15) * 32, my = (n % 15) * 32;
        if (Scale() <= 1)
            DrawBlt(lpTarget, m_rcScreen.left, m_rcScreen.top, 32, 32, SlotSD(43), mx, my, 1);
        else
            DrawStretch(lpTarget, m_rcScreen.left, m_rcScreen.top, m_nDrawW, m_nDrawH, g_pEffectMarkSD, mx, my,
                        m_nBaseDrawW, m_nBaseDrawH, 1);
    }
}

int cGameActor::DrawDefeated(DDSURFACEDATA* lpTarget, bool bPaused)
{
    cChipSrc src;
    int nShift = GetCellShift(src);
    src.Set(1, m_Chara.m_cGraphicKind, m_Chara.m_sGraphicNo, nShift, this, 0);
    // Returns 1 when the defeat has finished. With control 0 and no effect, nothing is drawn, and
    // the defeat ends after one second of unpaused frames (60 when the stage has no rate). With an
    // effect, 0 is returned even on the frame it ends, so the wait starts on the next call.
    if (m_nControl == 0) {
        if (m_Effect.m_nNumber == 0) {
            if (bPaused) return 0;
            int nRate = g_Stage.m_nFrameRate > 0 ? g_Stage.m_nFrameRate : 60;
            return ++m_nDefeatFrames > nRate ? 1 : 0;
        }
        if (RunEffectHandler(*this, lpTarget, &src, bPaused, true)) m_Effect.Stop();
        return 0;
    }
    // Any other control ends at once without an effect, or on the frame its effect ends.
    if (m_Effect.m_nNumber == 0) return 1;
    if (RunEffectHandler(*this, lpTarget, &src, bPaused, true)) {
        m_Effect.Stop();
        return 1;
    }
    return 0;
}

void cGameActor::DrawGaugeBar(DDSURFACEDATA* lpTarget, cGauge& g, int nWhich)
{
    // Nothing is drawn and the timer does not run while the timer is 0 or the actor is defeated.
    if (g.m_nTimer <= 0 || m_bDefeated) return;
    DDSURFACEDATA* pSheet = SlotSD(50);
    // A sheet taller than 208 keeps its bar rows from 208, 2 apart; a smaller one from 128, 16
    // apart. The row offsets are background, normal, warning, loss and gain.
    bool bTall = pSheet && pSheet->nHeight > 208;
    int nBase = bTall ? 208 : 128, nStep = bTall ? 2 : 16;
    int sx = nWhich == 0 ? 0 : 64;
    // The 50-pixel bar is centred over the picture: the HP bar 3 pixels above its top, the SP bar
    // 7.
    int x = m_rcScreen.left + (m_nDrawW >> 1) - 25;
    int y = m_rcScreen.top - (nWhich == 0 ? 3 : 7);
    int nCur = nWhich == 0 ? m_nCurHp : m_nCurSp;
    int nMax = nWhich == 0 ? m_Chara.m_nHp : m_Chara.m_nSp;
    DrawBlt(lpTarget, x, y, 50, 2, pSheet, sx, nBase, 1);
    bool bWarn = IsWarnLevel(g_System, nWhich == 0 ? 2 : 3, nCur, nMax) != 0;
    if (g.m_nShown > 0) DrawBlt(lpTarget, x, y, g.m_nShown, 2, pSheet, sx, nBase + nStep * (bWarn ? 2 : 1), 1);
    // A loss is drawn right of the shown part; a gain ends at its end. For example, shown 30 with
    // a gain of 5 draws at x + 25, 5 pixels wide.
    int nChange = (int)g.m_dChange;
    if (nChange < 0)
        DrawBlt(lpTarget, x + g.m_nShown, y, -nChange, 2, pSheet, sx, nBase + nStep * 3, 1);
    else if (nChange > 0)
        DrawBlt(lpTarget, x + g.m_nShown - nChange, y, nChange, 2, pSheet, sx, nBase + nStep * 4, 1);
    g.m_nTimer--;
    // While 60 or more frames remain, the change shrinks by its step each frame; in the last 60 it
    // is cleared.
    if (g.m_nTimer >= 60) g.m_dChange -= g.m_dChangeStep;
    else g.m_dChange = 0;
}

void cGameActor::DrawHpGauge(DDSURFACEDATA* lpTarget) { DrawGaugeBar(lpTarget, m_HpGauge, 0); }
void cGameActor::DrawSpGauge(DDSURFACEDATA* lpTarget) { DrawGaugeBar(lpTarget, m_SpGauge, 1); }

void cGameActor::StartAnimCues()
{
    // Only running, unsuspended flows whose current frame matches a cue's frame start a layer.
    for (cFlowState& s : m_vFlowState) {
        if (!s.m_bRunning || s.m_bSuspended) continue;
        for (const cAnimCue& cue : s.m_vAnimCue) {
            if (cue.m_nAnimFrame != s.m_nFrame) continue;
            cAnimLayer l;
            l.SetAnime(cue.m_nAnime);
            l.m_bTimed = 1;
            l.m_nLeadLeft = cue.m_nLeadIn;
            l.m_nCmdFrames = cue.m_nCmdFrames;
            l.m_nAnimKey = (int)s.m_nAnimKey;
            // The command's frame holds for the command's length.
            if (cue.m_nCmdFrames >= 2 && cue.m_bRepeat) {
                tAnimePatternList v = l.m_Anime.GetPatterns();
                if (!v.empty())
                    for (cAnimeStep& st : v[0])
                        if (st.m_nCell >= 0 && st.m_bNoInterrupt) {
                            st.m_nFrames += cue.m_nCmdFrames - 1;
                            break;
                        }
                l.m_Anime.SetPatterns(v);
            }
            l.m_Anime.Start(0, true);
            // Stepped after starting, so the layer joins the animation mid-way.
            for (int i = 0; i < cue.m_nStartOffset; i++) l.m_Anime.Step();
            m_lAnimLayer.push_back(l);
        }
    }
}

#include "game/engine/GameChara.h"

void cGameChara::DrawBlinkIcon(DDSURFACEDATA* lpTarget)
{
    const cGameItem& it = m_DefeatItem;
    // Only a held item on an on-screen character, neither of them transparent, shows the icon.
    if (!it.m_bHeld || !m_bOnScreen || m_Chara.m_cTransparent || it.m_Item.m_cTransparent) return;
    m_nBlinkCount++;
    // The count runs on a 96-frame cycle, and the icon shows while it is 64 to 95, that is, 32
    // frames of every 96.
    if (m_nBlinkCount >= 96) {
        m_nBlinkCount = 0;
        return;
    }
    if (m_nBlinkCount < 64) return;
    cChipSrc src;
    src.Set(0, it.m_Item.m_cGraphicKind, it.m_Item.m_sGraphicNo, it.m_Item.m_sGraphicFrame, nullptr, 0);
    // Sizes of 0 or less become 32. The icon is drawn at half size, centred across the picture,
    // with its bottom edge at the picture's top.
    int w = it.m_nDrawW > 0 ? it.m_nDrawW : 32, h = it.m_nDrawH > 0 ? it.m_nDrawH : 32;
    int x = m_rcScreen.left + m_nDrawW / 2 - w / 4, y = m_rcScreen.top - h / 2;
    int sw = it.m_nBaseDrawW > 0 ? it.m_nBaseDrawW : 32, sh = it.m_nBaseDrawH > 0 ? it.m_nBaseDrawH : 32;
    DrawStretch(lpTarget, x, y, w / 2, h / 2, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, sw, sh, 1);
}
