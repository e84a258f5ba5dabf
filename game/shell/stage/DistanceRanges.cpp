/*
 * Draws, for each player and character on screen, the guide lines or the circle that show where
 * its distance conditions hold. DrawDistanceRanges advances the shared blink counter once per
 * call, then walks the actors in two passes. DrawRangesOf picks which condition lists apply, given
 * the latch state. cGameActor::DrawDistanceRange turns one condition into two lines or a circle
 * through the draw backend.
 */
#include "game/shell/stage/DistanceRanges.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/Search.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/engine/StageScene.h"
#include "model/system/EdSystem.h"

// Advanced by DrawDistanceRanges and read as nBlink; it stays in 0..31, so nBlink >> 3 gives a
// colour step of 0..3.
int g_nRangeBlink = 0;

namespace {

// Values of a condition's m_cLeftSrc: 0 hides its range and 2 shows it only in test play; any
// other value passes that check.
const int COND_SHOW_NEVER = 0, COND_SHOW_TEST_PLAY = 2;
// Each condition index owns four palette entries from here: index 2 at blink step 1 draws with 208
// + 8 + 1 = 217.
const int RANGE_FIRST_COLOR = 208;
const int RANGE_CIRCLE_MAX = 64;  // DirectDraw: the largest circle drawn point by point

// The palette itself turns the range colours on an 8-bit screen with the colour animation.
bool PaletteAnimates() { return nDDBpp == 8 && g_System.m_bColorAnime; }

void DrawActorRanges(cGameActor& a, DDSURFACEDATA* lpTarget, const std::vector<cCond>& vCond, bool bTestPlay)
{
    for (const cCond& c : vCond)
        if (c.m_cKind == COND_DISTANCE) a.DrawDistanceRange(lpTarget, c, g_nRangeBlink, bTestPlay);
}

void DrawRangesOf(cGameActor& a, DDSURFACEDATA* lpTarget, bool bTestPlay, bool bFlows)
{
    if (a.m_bDefeated || !a.IsOnScreen()) return;
    // Once the actor has latched, a list marked as latching (appearance) or sticky (flow) gets no
    // ranges drawn.
    const bool bLatched = a.m_bAppearLatched != 0;
    if (!bFlows) {
        if (!(a.m_Chara.m_cAppearLatch && bLatched)) DrawActorRanges(a, lpTarget, a.m_Chara.m_vAppearCond, bTestPlay);
        return;
    }
    for (const cEdFlow& f : a.Flows())
        if (!(f.m_cCondSticky && bLatched)) DrawActorRanges(a, lpTarget, f.m_vCond, bTestPlay);
}

}  // namespace

void cGameActor::DrawDistanceRange(DDSURFACEDATA* lpTarget, const cCond& c, int nBlink, bool bTestPlay)
{
    if (c.m_cLeftSrc == COND_SHOW_NEVER || (c.m_cLeftSrc == COND_SHOW_TEST_PLAY && !bTestPlay)) return;
    // An inactive actor shows ranges only for conditions with m_cRightSrc set, and its screen
    // rectangle is brought up to date first, because the line positions below read m_rcScreen.
    if (!m_bActive) {
        if (!c.m_cRightSrc) return;
        UpdateScreenRect();
    }
    if (m_Chara.m_cTransparent && !c.m_cRightTarget) return;
    int nColor = RANGE_FIRST_COLOR + 4 * c.m_cIndex;
    if (!PaletteAnimates()) nColor += nBlink >> 3;
    // Example: m_nValue 3 and m_sRightVarNo 4 give d = 52 pixels.
    const int d = c.m_nValue * 16 + c.m_sRightVarNo;
    const bool bRight = m_nDir != 0;
    // Low and high extensions of the three kinds of each axis, as the condition measures them.
    const int nFrontLow = bRight ? 0 : d, nFrontHigh = bRight ? d : 0;
    const int nDir = c.m_cDirection;
    // Directions 0 to 2 draw two vertical lines across the 480-pixel height, and 3 to 5 draw two
    // horizontal lines across the 640 width; 6 draws a circle, and any other value draws nothing.
    if (nDir >= 0 && nDir <= 5) {
        const int k = nDir % 3;
        const int nLowExt = k == 0 ? d : k == 1 ? nFrontLow : nFrontHigh;
        const int nHighExt = k == 0 ? d : k == 1 ? nFrontHigh : nFrontLow;
        int nLow, nHigh;
        if (nDir < 3) {
            CentreRange(nLow, nHigh, m_rcScreen.left, m_nDrawW, nLowExt, nHighExt, k == 0);
            DrawFill(lpTarget, nLow, 0, 1, 480, nColor);
            DrawFill(lpTarget, nHigh, 0, 1, 480, nColor);
        } else {
            CentreRange(nLow, nHigh, m_rcScreen.top, m_nDrawH, nLowExt, nHighExt, k == 0);
            DrawFill(lpTarget, 0, nLow, 640, 1, nColor);
            DrawFill(lpTarget, 0, nHigh, 640, 1, nColor);
        }
    } else if (nDir == 6) {
        const int cx = (int)CenterX(), cy = (int)CenterY();
        // DirectDraw plots a circle one blit a point: a large one is drawn small and stretched.
        const bool bSmall = DDIsDirectDraw() && d > RANGE_CIRCLE_MAX && g_pEffectWorkB;
        sDrawOp o;
        if (bSmall) {
            o.nKind = DOP_CLEAR;
            o.lpDst = g_pEffectWorkB;
            o.w = o.h = 2 * RANGE_CIRCLE_MAX + 1;
            DrawBackend().Draw(o);
        }
        o.nKind = DOP_DRAW_CIRCLE;
        o.lpDst = bSmall ? g_pEffectWorkB : lpTarget;
        o.x = bSmall ? RANGE_CIRCLE_MAX : cx;
        o.y = bSmall ? RANGE_CIRCLE_MAX : cy;
        o.anArg[0] = bSmall ? RANGE_CIRCLE_MAX : d;
        o.anArg[1] = nColor;
        DrawBackend().Draw(o);
        if (bSmall) {
            // Example with d = 100: the 129 x 129 square holding its radius-64 circle is stretched
            // to 200 x 200 at (cx - 100, cy - 100).
            const int n = 2 * RANGE_CIRCLE_MAX + 1;
            DrawStretch(lpTarget, cx - d, cy - d, 2 * d, 2 * d, g_pEffectWorkB, 0, 0, n, n, 1);
        }
    }
}

void DrawDistanceRanges(cStageScene& s, DDSURFACEDATA* lpTarget, bool bTestPlay)
{
    // The counter moves only when the palette does not turn the colours itself, and it wraps from
    // 31 to 0.
    if (!PaletteAnimates() && ++g_nRangeBlink >= 32) g_nRangeBlink = 0;
    // The appearance conditions' ranges of every object first, then those of the flows.
    for (bool bFlows : {false, true}) {
        for (cGamePlayer& p : s.m_vPlayer) DrawRangesOf(p, lpTarget, bTestPlay, bFlows);
        // Characters awaiting erasure are skipped.
        for (cGameChara& c : s.m_lChara)
            if (!c.m_bErasePending) DrawRangesOf(c, lpTarget, bTestPlay, bFlows);
    }
}
