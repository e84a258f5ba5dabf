// Block collision of one actor at a time, the action and item of the block under the hero, and
// the hero kept inside a view that scrolls by itself. Every test returns 0, 1 (stage clear) or
// 2 (the actor dies).
#include "game/engine/PlayHooks.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <cmath>

// PassesBlocks and DiesOnBlocks apply only while the actor flies, so a walking actor always
// collides normally. Control 1 marks a computer actor, which deadly blocks treat like solid ones.
static bool PassesBlocks(const cGameActor& a) { return a.m_bFly && a.m_cBlockMode == BLOCKMODE_PASS; }
static bool DiesOnBlocks(const cGameActor& a) { return a.m_bFly && a.m_cBlockMode == BLOCKMODE_DIE; }
static bool IsComputer(const cGameActor& a) { return a.m_nControl == 1; }

// FindBlockOnLine of an actor at scale 1, whose line has two probes (the clamped ends as
// there): every actor of that size tests several lines a step, and most are of that size. The
// ends come clamped as FindBlockOnLine clamps them.
static inline int FindBlockOnLine1(cStageScene& f, cGameActor& a, double dW, double dH, double x1, double y1,
                                   double x2, double y2)
{
    // Vertical line (a side test): it probes the top and the point base height less one below it,
    // capped at the field bottom. The higher BlockHit rank wins, and the top cell wins a tie.
    // Cells are 32 pixels, so y 100 falls in row 3.
    if (x1 == x2) {
        const int nCol = (int)x1 >> 5;
        const int n0 = f.CellIndex(nCol, (int)y1 >> 5);
        const int n1 = f.CellIndex(nCol, (int)std::min(dH, y1 + (double)(a.m_nBaseH - 1)) >> 5);
        const int h0 = f.BlockHit(n0, a.m_nFaction);
        const int h1 = f.BlockHit(n1, a.m_nFaction);
        const int nBest = h0 > -1 ? h0 : -1;
        return h1 > nBest ? n1 : h0 > -1 ? n0 : 0;
    }
    // A line that is neither vertical nor horizontal after clamping returns 0, the same value as
    // when no probe hits.
    if (y1 != std::min(y2, dH)) return 0;
    // Horizontal line: it probes the left end and the point base width less one to its right. A
    // probe ranked -1 or lower is never chosen. When the ranks are equal, the probe nearer the
    // line's middle wins.
    const double xb = std::min(dW, x1 + (double)(a.m_nBaseW - 1));
    const double dMid = (x1 + x2) / 2;
    const bool bNearer = std::fabs(xb - dMid) < std::fabs(x1 - dMid);
    const int nRow = (int)y1 >> 5;
    const int n0 = f.CellIndex((int)x1 >> 5, nRow);
    const int n1 = f.CellIndex((int)xb >> 5, nRow);
    const int h0 = f.BlockHit(n0, a.m_nFaction);
    const int h1 = f.BlockHit(n1, a.m_nFaction);
    if (h0 <= -1) return h1 > -1 ? n1 : 0;
    return (h1 > h0 || (h1 == h0 && bNearer)) ? n1 : n0;
}

// The same for a larger actor: a probe every base size less one along the line. Kept out of
// line, so that the common call above keeps to a few registers.
__attribute__((noinline)) static int FindBlockOnLineScaled(cStageScene& f, cGameActor& a, int s, double dW,
                                                           double dH, double x1, double y1, double x2, double y2)
{
    // The search starts at rank -1 and index 0, so a line where no probe ranks above -1 returns 0.
    int nBest = -1, nIndex = 0;
    if (x1 == x2) {
        int nStep = a.m_nBaseH - 1;
        // There are s+1 probes spaced base height less one apart. For s 2 and base height 32 they
        // sit at y1, y1+31 and y1+62, each capped at the field bottom. The upper probe keeps a
        // tie.
        for (int k = 0; k <= s; k++) {
            double y = std::min(dH, y1 + (double)k * nStep);
            int n = f.CellIndex((int)x1 >> 5, (int)y >> 5);
            int nHit = f.BlockHit(n, a.m_nFaction);
            if (nHit > nBest) {
                nBest = nHit;
                nIndex = n;
            }
        }
        return nIndex;
    }
    if (y1 != std::min(y2, dH)) return 0;
    int nStep = a.m_nBaseW - 1;
    double dMid = (x1 + x2) / 2, dBestDist = 0;
    // Horizontal probes use the same spacing along x. As in the scale 1 form, a tie goes to the
    // probe nearer the middle.
    for (int k = 0; k <= s; k++) {
        double x = std::min(dW, x1 + (double)k * nStep);
        int n = f.CellIndex((int)x >> 5, (int)y1 >> 5);
        int nHit = f.BlockHit(n, a.m_nFaction);
        double d = std::fabs(x - dMid);
        if (nHit > nBest || (nHit == nBest && d < dBestDist)) {
            nBest = nHit;
            nIndex = n;
            dBestDist = d;
        }
    }
    return nIndex;
}

// The block tests of this file call it eight times an actor a step: they take it in place
// (where the line's direction is known, half of it falls away), the others through the member.
__attribute__((always_inline)) static inline int FindBlockOnLineIn(cStageScene& f, cGameActor& a, double x1,
                                                                    double y1, double x2, double y2)
{
    // The x ends and the start y are clamped into the field, but the end y only from below. The
    // helpers cap the end y at the bottom when they compare it with y1, so a line whose y lies
    // past the bottom still counts as horizontal.
    const double dW = f.m_AxisX.FieldSize() - 1, dH = f.m_AxisY.FieldSize() - 1;
    x1 = std::max(0.0, std::min(dW, x1));
    x2 = std::max(0.0, std::min(dW, x2));
    y1 = std::max(0.0, std::min(dH, y1));
    y2 = std::max(0.0, y2);
    // Scale 1 takes the two-probe form; every other scale takes the loop.
    const int s = a.Scale();
    if (s == 1) return FindBlockOnLine1(f, a, dW, dH, x1, y1, x2, y2);
    return FindBlockOnLineScaled(f, a, s, dW, dH, x1, y1, x2, y2);
}

int cStageScene::FindBlockOnLine(cGameActor& a, double x1, double y1, double x2, double y2)
{
    return FindBlockOnLineIn(*this, a, x1, y1, x2, y2);
}

// Picks the floor cell under the actor's whole foot, not just along one line; LandOn uses it for
// the hero.
int cStageScene::FindFloorBlock(cGameActor& a)
{
    double dW = m_AxisX.FieldSize() - 1;
    int s = a.Scale();
    // Odd scales get s+2 probes and even ones s+1, spaced width over the probe count less one,
    // with the last probe on the right edge. For scale 1 and width 32 the probes sit at x, x+16
    // and the right edge. The best rank wins, and a tie goes to the probe nearest the middle, so
    // the centre probe wins a tie.
    int nCount = (s & 1) ? s + 2 : s + 1;
    int nStep = a.m_nW / (nCount - 1);
    double y = std::min((double)m_AxisY.FieldSize() - 1, std::max(0.0, a.m_dBottom));
    double dMid = (a.m_dX + a.m_dRight) / 2, dBestDist = 0;
    int nBest = -1, nIndex = 0;
    for (int k = 0; k < nCount; k++) {
        double x = k == nCount - 1 ? a.m_dRight : a.m_dX + (double)k * nStep;
        x = std::max(0.0, std::min(dW, x));
        int n = CellIndex((int)x >> 5, (int)y >> 5);
        int nHit = BlockHit(n, a.m_nFaction);
        double d = std::fabs(x - dMid);
        if (nHit > nBest || (nHit == nBest && d < dBestDist)) {
            nBest = nHit;
            nIndex = n;
            dBestDist = d;
        }
    }
    return nIndex;
}

// Tests the corners in the order top left, top right, bottom left, bottom right, skipping any
// outside the field. The highest rank wins and the earlier corner keeps a tie. It returns 0 when
// no corner ranks above -1.
int cStageScene::FindBlockAtCorners(int nCol1, int nRow1, int nCol2, int nRow2, int nFaction)
{
    const int cols[4] = {nCol1, nCol2, nCol1, nCol2};
    const int rows[4] = {nRow1, nRow1, nRow2, nRow2};
    int nBest = -1, nIndex = 0;
    for (int i = 0; i < 4; i++) {
        if (!IsCellInside(cols[i], rows[i])) continue;
        int n = CellIndex(cols[i], rows[i]);
        int nHit = BlockHit(n, nFaction);
        if (nHit > nBest) {
            nBest = nHit;
            nIndex = n;
        }
    }
    return nIndex;
}

// After a side push: the contact, the last side and the block events.
static void SideContact(cGameActor& a, bool bLeft)
{
    // Only the touched side's push is cleared, together with any x acceleration. The recorded side
    // is 0 for left and 1 for right. Three events then fire in order: the general hit, the side
    // hit, and the left or right one.
    if (bLeft) {
        a.m_bTouchL = 1;
        a.m_dPushL = 0;
    } else {
        a.m_bTouchR = 1;
        a.m_dPushR = 0;
    }
    a.m_dAccelX = 0;
    a.OnMovedX();
    a.m_nLastBlockSide = bLeft ? 0 : 1;
    a.TriggerFlows(EV_HIT_BLOCK);
    a.TriggerFlows(EV_BLOCK_SIDE);
    a.TriggerFlows(bLeft ? EV_BLOCK_LEFT : EV_BLOCK_RIGHT);
}

// Probes the left edge from top to bottom. Any hit kills an actor flying in die mode, and a deadly
// block kills every actor except computer ones.
int cStageScene::HitBlockLeft(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    int nHit = BlockHit(FindBlockOnLineIn(*this, a, a.m_dX, a.m_dY, a.m_dX, a.m_dBottom), a.m_nFaction);
    if (nHit == BLOCKHIT_NONE) return 0;
    if (DiesOnBlocks(a)) return 2;
    if (nHit == BLOCKHIT_DEADLY && !IsComputer(a)) return 2;
    // The actor is pushed right to the next 32-pixel column, keeping its fraction: x 70.4 lies 6
    // pixels into its column, so it moves to 96.4.
    a.m_dX = a.m_dX + 32 - ((int)a.m_dX & 31);
    a.OnMovedX();
    // This runs only for solid blocks with m_bCompat911Crush off: up to 15 nudges of 0.1 pixel
    // (1.5 in all) while the box still overlaps a block.
    if (nHit == BLOCKHIT_SOLID && !g_System.m_bCompat911Crush) {
        for (int i = 0; i < 15 && a.BoxHitsBlock(); i++) {
            a.m_dX += 0.1;
            a.OnMovedX();
        }
    }
    SideContact(a, true);
    return 0;
}

int cStageScene::HitBlockRight(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    int nHit = BlockHit(FindBlockOnLineIn(*this, a, a.m_dRight, a.m_dY, a.m_dRight, a.m_dBottom), a.m_nFaction);
    if (nHit == BLOCKHIT_NONE) return 0;
    if (DiesOnBlocks(a)) return 2;
    if (nHit == BLOCKHIT_DEADLY && !IsComputer(a)) return 2;
    // The actor moves back by how far its right edge lies into the column. A right edge at 100.7
    // gives 4, so it moves 4 pixels back, or 5 for a deadly block or with m_bCompat911Crush set.
    int nIn = (int)a.m_dRight & 31;
    bool bCompat = g_System.m_bCompat911Crush != 0;
    a.m_dX -= (nHit == BLOCKHIT_DEADLY || bCompat) ? nIn + 1 : nIn;
    a.OnMovedX();
    if (nHit == BLOCKHIT_SOLID && !bCompat) {
        for (int i = 0; i < 15 && a.BoxHitsBlock(); i++) {
            a.m_dX -= 0.1;
            a.OnMovedX();
        }
    }
    SideContact(a, false);
    return 0;
}

// The four passes of every actor's step take the side and floor tests in place (flattened):
// each test is small, and the calls cost as much as the tests.
__attribute__((flatten)) int cStageScene::HitBlocksX(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    // The side the actor moves toward is tested first: right when moving right or flying in hit
    // mode. The second test is skipped once the first returns 2.
    bool bRightFirst = (a.m_bFly && a.m_cBlockMode == BLOCKMODE_HIT) || a.m_dSpeedX > 0;
    if (bRightFirst) {
        if (HitBlockRight(a) == 2) return 2;
        return HitBlockLeft(a);
    }
    if (HitBlockLeft(a) == 2) return 2;
    return HitBlockRight(a);
}

// Always tests right then left, whatever the speed.
__attribute__((flatten)) int cStageScene::HitBlocksXAgain(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    if (HitBlockRight(a) == 2) return 2;
    return HitBlockLeft(a);
}

__attribute__((flatten)) int cStageScene::HitBlocksY(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    // Cleared first, so that after this pass it names a block only if a floor test found one.
    a.m_pBlockUnder = nullptr;
    // The floor is tested first at positive y speed or when flying in hit mode; otherwise the
    // ceiling goes first.
    bool bFloorFirst = (a.m_bFly && a.m_cBlockMode == BLOCKMODE_HIT) || a.m_dSpeedY > 0;
    if (bFloorFirst) {
        if (HitBlockFloor(a) == 2) return 2;
        return HitBlockCeiling(a);
    }
    if (HitBlockCeiling(a) == 2) return 2;
    return HitBlockFloor(a);
}

int cStageScene::HitBlockCeiling(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    int nHit = BlockHit(FindBlockOnLineIn(*this, a, a.m_dX, a.m_dY, a.m_dRight, a.m_dY), a.m_nFaction);
    // A deadly block acts as a plain ceiling for a computer actor and kills every other actor; die
    // mode also kills on a solid ceiling. Other ranks do nothing.
    if (nHit == BLOCKHIT_SOLID || (nHit == BLOCKHIT_DEADLY && IsComputer(a))) {
        if (DiesOnBlocks(a)) return 2;
        a.HitCeilingBlock();
        return 0;
    }
    if (nHit == BLOCKHIT_DEADLY) return 2;
    return 0;
}

// Landing on the floor block found under the feet (the hero takes the best cell of its foot).
static void LandOn(cStageScene& s, cGameActor& a, int nIndex)
{
    // The hero (control 0) swaps the line's cell for the best cell under its whole foot. Both
    // pointers then name that same cell.
    if (a.m_nControl == 0) nIndex = s.FindFloorBlock(a);
    a.m_pBlockUnder = &s.Cell(nIndex);
    a.m_pLandBlock = a.m_pBlockUnder;
    a.LandOnBlock();
}

int cStageScene::HitBlockFloor(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    int nIndex = FindBlockOnLineIn(*this, a, a.m_dX, a.m_dBottom, a.m_dRight, a.m_dBottom);
    int nHit = BlockHit(nIndex, a.m_nFaction);
    if (nHit == BLOCKHIT_NONE) {
        a.m_pBlockUnder = nullptr;
        // Without a floor, the actor turns airborne only after m_nSteps8 air steps. A hero
        // standing on an object stops here and does not turn airborne; otherwise Hero() is marked
        // ready to jump.
        if (++a.m_nAirSteps >= g_Stage.m_nSteps8) {
            if (a.m_nControl == 0) {
                if (a.m_bOnObject) return 0;
                if (!m_vPlayer.empty()) Hero().m_bJumpReady = 1;
            }
            a.m_bAirborne = 1;
        }
        return 0;
    }
    a.m_pBlockUnder = &Cell(nIndex);
    // A deadly floor is recorded as the landing block even when the actor dies on it. A computer
    // actor then lands on it as on a solid one.
    if (nHit == BLOCKHIT_DEADLY) {
        a.m_pLandBlock = a.m_pBlockUnder;
        if (!IsComputer(a)) return 2;
    }
    if (DiesOnBlocks(a)) return 2;
    // With m_bCompat676BlockRide off, a walking actor with negative y speed crosses the floor line
    // without landing.
    if (g_System.m_bCompat676BlockRide || a.m_bFly || a.m_dSpeedY >= 0) LandOn(*this, a, nIndex);
    return 0;
}

// Follows HitBlockFloor's floor rules, but counts no air steps and leaves m_pBlockUnder as it was
// when there is no floor. The ceiling is tested afterwards unless the actor died or is rising
// through a floor, in which case it returns at once.
__attribute__((flatten)) int cStageScene::HitFloorAndCeiling(cGameActor& a)
{
    if (PassesBlocks(a)) return 0;
    int nIndex = FindBlockOnLineIn(*this, a, a.m_dX, a.m_dBottom, a.m_dRight, a.m_dBottom);
    int nHit = BlockHit(nIndex, a.m_nFaction);
    if (nHit != BLOCKHIT_NONE) {
        if (nHit == BLOCKHIT_DEADLY) {
            a.m_pBlockUnder = a.m_pLandBlock = &Cell(nIndex);
            if (!IsComputer(a)) return 2;
        }
        if (DiesOnBlocks(a)) return 2;
        if (!g_System.m_bCompat676BlockRide && !a.m_bFly && a.m_dSpeedY < 0) return 0;
        LandOn(*this, a, nIndex);
    }
    return HitBlockCeiling(a);
}

void cStageScene::KeepPlayerInViewX(cGamePlayer& p)
{
    // Acts only on an auto-scrolling axis or for a flying player, in a view 640 wide. Leaving on
    // the left sets m_dX to the axis position. Reaching 639 on the right sets it so that, for
    // width 32, m_dX is the axis position plus 607.
    if (!m_AxisX.m_bAutoScroll && !p.m_bFly) return;
    p.UpdateScreenRect();
    int nLeft = p.m_rcScreen.left + p.m_nBoxOfsX;
    int nRight = nLeft + p.m_nW - 1;
    if (nLeft < 0) {
        p.m_bTouchL = 1;
        p.m_dPushL = 0;
        p.m_dX = m_AxisX.m_dPos;
        p.OnMovedX();
    } else if (nRight + 1 >= 640) {
        p.m_bTouchR = 1;
        p.m_dPushR = 0;
        p.m_dX = m_AxisX.m_dPos + 640 - p.m_nW - 1;
        p.OnMovedX();
    }
}

// Works like the x case for a view 480 high, but leaving through the bottom returns 2 for a player
// that isn't flying. Leaving through the top only pushes the player back.
int cStageScene::KeepPlayerInViewY(cGamePlayer& p)
{
    if (!m_AxisY.m_bAutoScroll && !p.m_bFly) return 0;
    p.UpdateScreenRect();
    int nTop = p.m_rcScreen.top + p.m_nBoxOfsY;
    int nBottom = nTop + p.m_nH - 1;
    if (nTop < 0) {
        p.m_bTouchU = 1;
        p.m_dPushU = 0;
        p.m_dY = m_AxisY.m_dPos;
        p.OnMovedY();
    } else if (nBottom + 1 >= 480) {
        p.m_bTouchD = 1;
        p.m_dPushD = 0;
        p.m_dY = m_AxisY.m_dPos + 480 - p.m_nH - 1;
        p.OnMovedY();
        if (!p.m_bFly) return 2;
    }
    return 0;
}

// The block under the hero's feet acts on it.
static bool BlockActs(cStageScene& s, cGamePlayer& p)
{
    // Needs a block under the feet whose rank for the player's faction is non-zero.
    return p.m_pBlockUnder && s.BlockHit(*p.m_pBlockUnder, p.m_nFaction) != 0;
}

int cStageScene::ApplyBlockAction(cGamePlayer& p)
{
    if (p.m_bFly) return 0;
    // A new action starts only when none is counting down. The countdown below runs in the same
    // step, so the action takes effect at once.
    if (p.m_nBlockActionSteps == 0 && BlockActs(*this, p)) {
        const cEdBlock& b = p.m_pBlockUnder->m_Block;
        double n = g_Stage.m_dSteps;
        switch (b.m_cAction) {
        // When the jump block also gives an item, the item's result comes back at once, and this
        // step's countdown is skipped.
        case 1: {
            PlaySE(SE_BLOCK_JUMP);
            p.m_dSpeedY = p.JumpSpeedForSteps(b.m_nActionX);
            p.m_bJumpStarted = p.m_bJumpRise = 1;
            p.m_bJumpReady = 0;
            p.m_nJumpHold = p.JumpStepsToPeak(p.m_dSpeedY);
            p.m_bNoJump = 0;
            if (b.m_cGetItemSrc != 0) return ApplyBlockItem(p);
            break;
        }
        case 2: p.m_bNoJump = 1; break;
        case 3:
            p.m_nBlockAction = 3;
            // m_nActionX is a percent: 50 halves the x speed every step for m_nSteps steps.
            p.m_dBlockFactor = b.m_nActionX * 0.01;
            p.m_nBlockActionSteps = g_Stage.m_nSteps;
            break;
        case 4:
        case 5:
            p.m_nBlockAction = b.m_cAction;
            // m_nActionX 30 with m_dSteps 60 gives 0.05 a step, subtracted for 4 and added for 5.
            // Acceleration against the push is cleared.
            p.m_dBlockFactor = b.m_nActionX * 0.1 / n;
            p.m_nBlockActionSteps = g_Stage.m_nSteps;
            break;
        default: break;
        }
        // Every action except 2, unknown ones included, lifts a jump ban left by an earlier action
        // 2 block.
        if (b.m_cAction != 2) p.m_bNoJump = 0;
    }
    if (p.m_nBlockActionSteps > 0) {
        switch (p.m_nBlockAction) {
        case 3: p.m_dSpeedX *= p.m_dBlockFactor; break;
        case 4:
            p.m_dSpeedX -= p.m_dBlockFactor;
            if (p.m_dAccelX > 0) p.m_dAccelX = 0;
            break;
        case 5:
            p.m_dSpeedX += p.m_dBlockFactor;
            if (p.m_dAccelX < 0) p.m_dAccelX = 0;
            break;
        default: break;
        }
        if (--p.m_nBlockActionSteps == 0) EndBlockAction(p);
    }
    return 0;
}

void cStageScene::EndBlockAction(cGamePlayer& p)
{
    // With the flag off, a player resting at y speed 0 to 1/n, on no object and not airborne, gets
    // y speed 7/n when a block lies 4 pixels under the feet where the x speed takes it. With n 60
    // that is 7/60. With the flag on, any non-negative y speed grows by 1.
    double n = g_Stage.m_dSteps;
    if (!g_System.m_bCompat792LeaveFall) {
        if (p.m_dSpeedY >= 0 && p.m_dSpeedY <= 1.0 / n && !p.m_bOnObject && !p.m_bAirborne) {
            double y = p.m_dBottom + 4;
            int nIndex = FindBlockOnLine(p, p.m_dX + p.m_dSpeedX, y, p.m_dRight + p.m_dSpeedX, y);
            if (BlockHit(nIndex, p.m_nFaction)) p.m_dSpeedY = 7 / n;
        }
    } else if (p.m_dSpeedY >= 0) {
        p.m_dSpeedY += 1;
    }
}

int cStageScene::ApplyBlockItem(cGamePlayer& p)
{
    if (p.m_bFly) return 0;
    bool bApplied = false;
    if (p.m_nBlockItemWait == 0 && BlockActs(*this, p)) {
        const cEdBlock& b = p.m_pBlockUnder->m_Block;
        // If the lookup fails, no item is given and no wait starts.
        const cEdItem* pEntry = GetPaletteItem(b.m_cGetItemSrc, b.m_sGetItemNo);
        if (pEntry) {
            cEdItem e = *pEntry;
            cGameItem item;
            item.SetupFromEntry(0, e, 0);
            item.m_bActive = 1;
            // The item goes to Hero(), not to p. A non-zero result is passed back before the wait
            // is counted, and the wait of 60 times m_nSteps holds off further items.
            int r = PickUpItem(item, Hero());
            p.m_nBlockItemWait = 60 * g_Stage.m_nSteps;
            if (r) return r;
            bApplied = true;
        }
    }
    // The wait counts from the step that gave the item, so that one stays on the block a second
    // for each item; only a new landing block in a later step ends it early.
    if (p.m_nBlockItemWait > 0) {
        if (p.m_bAirborne) {
            p.m_nBlockItemWait = 0;
        } else {
            p.m_nBlockItemWait--;
            // bApplied keeps the landing that gave the item in this step from ending the wait at
            // once.
            if (p.m_pBlockUnder && p.m_pLandBlock != p.m_pPrevLandBlock && !bApplied) {
                p.m_nBlockItemWait = 0;
                EndBlockAction(p);
            }
        }
    }
    return 0;
}
