// Block characters as moving platforms: other actors cannot pass through them, stand on them
// and are carried, hit their heads on them and can be crushed by them.
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cmath>

namespace {

// Marks a candidate as not found; a computed position of exactly -1.0 is taken as not found too.
const double UNSET = -1.0;

// The positions that would free the actor, each the one that moves it furthest out, with the
// block character that gives it.
struct cCandidates {
    // t and u are the x values that push the actor right or left out, v and w the y values that
    // push it down or up; each keeps the one moving it furthest.
    double t = UNSET, u = UNSET, v = UNSET, w = UNSET;
    cGameChara* pT = nullptr;
    cGameChara* pU = nullptr;
    cGameChara* pV = nullptr;
    cGameChara* pW = nullptr;
    void TakeT(double x, cGameChara* p)
    {
        if (x == UNSET) return;
        // Example: left neighbours with right edges 99 and 119 offer 100 and 120; 120 stays, which
        // clears both.
        if (t == UNSET || x > t) t = x, pT = p;
    }
    void TakeU(double x, cGameChara* p)
    {
        if (x == UNSET) return;
        if (u == UNSET || x < u) u = x, pU = p;
    }
    void TakeV(double y, cGameChara* p)
    {
        if (y == UNSET) return;
        if (v == UNSET || y > v) v = y, pV = p;
    }
    void TakeW(double y, cGameChara* p)
    {
        if (y == UNSET) return;
        if (w == UNSET || y < w) w = y, pW = p;
    }
};

bool Overlaps(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2)
{
    // Edges count as inside, so boxes with r1 10 and l2 10 overlap.
    return !(l1 > r2 || r1 < l2 || t1 > b2 || b1 < t2);
}

// The block characters of a list as references, in list order.
struct cDerefRange {
    // Walks the pointer vector in place, so the vector must not be refilled while a loop over it
    // runs.
    const std::vector<cGameChara*>& v;
    struct It {
        std::vector<cGameChara*>::const_iterator i;
        cGameChara& operator*() const { return **i; }
        It& operator++()
        {
            ++i;
            return *this;
        }
        bool operator!=(const It& o) const { return i != o.i; }
    };
    It begin() const { return {v.begin()}; }
    It end() const { return {v.end()}; }
};

// One erased in this pass is gone for the others at once, though its node stays until the
// pass's end.
bool IsCandidate(const cGameChara& b, const cGameActor& a)
{
    // Leaves out the actor itself, characters that are not blocks, and those inactive, defeated or
    // waiting to be erased.
    return &b != &a && b.IsBlockChara() && b.m_bActive && !b.m_bDefeated && !b.m_bErasePending;
}

bool OverlapsActor(const cGameChara& b, const cGameActor& a) { return b.IsPosInBox(a.m_dX, a.m_dY, a.m_dRight, a.m_dBottom); }

}  // namespace

const std::vector<cGameChara*>& cStageScene::BlockCharasIn(tCharaList& list)
{
    // The scene's own list keeps its block characters until the list changes; the tests of
    // every actor against them then cost what the block characters cost, not the whole list.
    std::vector<cGameChara*>& v = &list == &m_lChara ? m_vBlockChara : m_vOtherBlockChara;
    // Only the scene's own list is cached; a vector for any other list is rebuilt on every call.
    if (&list == &m_lChara && !m_bBlockCharaDirty) return v;
    v.clear();
    for (cGameChara& c : list)
        if (c.IsBlockChara()) v.push_back(&c);
    if (&list == &m_lChara) m_bBlockCharaDirty = false;
    return v;
}

bool cStageScene::TouchesBlockChara(cGameActor& a, tCharaList& list, int nExcludedId)
{
    // A flying actor in pass mode goes through block characters.
    if (a.m_bFly && a.m_cBlockMode == BLOCKMODE_PASS) return false;
    for (cGameChara& b : cDerefRange{BlockCharasIn(list)}) {
        // nExcludedId lets the head-hit probe ignore the very block whose bottom it is placed at.
        if (!IsCandidate(b, a) || b.m_nObjId == nExcludedId) continue;
        if (OverlapsActor(b, a)) return true;
    }
    return false;
}

bool cStageScene::OverlapsBlockChara(cGameActor& a, tCharaList& list)
{
    if (a.m_bFly && a.m_cBlockMode == BLOCKMODE_PASS) return false;
    for (cGameChara& b : cDerefRange{BlockCharasIn(list)})
        if (IsCandidate(b, a) && OverlapsActor(b, a)) return true;
    return false;
}

void cStageScene::PushOutOfBlockCharas(cGameActor& a, tCharaList& list, bool bVertical)
{
    cCandidates c;
    for (cGameChara& b : cDerefRange{BlockCharasIn(list)}) {
        if (!IsCandidate(b, a) || !OverlapsActor(b, a)) continue;
        if (bVertical) {
            // If b holds the top edge without its corner pixels, b is above, and the candidate
            // puts the actor's top one pixel below b.
            if (b.IsPosInBox(a.m_dX + 1, a.m_dY, a.m_dRight - 1, a.m_dY)) {
                a.TouchObjAbove(b);
                c.TakeV(b.m_dBottom + 1, &b);
            }
            if (b.IsPosInBox(a.m_dX + 1, a.m_dBottom, a.m_dRight - 1, a.m_dBottom)) {
                a.TouchObjBelow(b);
                // Example: a block top at 200 and height 32 give y 168.
                c.TakeW(b.m_dY - a.m_nH, &b);
            }
        } else {
            if (b.IsPosInBox(a.m_dX, a.m_dY + 1, a.m_dX, a.m_dBottom - 1)) {
                a.TouchObjLeft(b);
                c.TakeT(b.m_dRight + 1, &b);
            }
            if (b.IsPosInBox(a.m_dRight, a.m_dY + 1, a.m_dRight, a.m_dBottom - 1)) {
                a.TouchObjRight(b);
                c.TakeU(b.m_dX - a.m_nW, &b);
            }
        }
    }
    auto pushed = [&a](cGameChara* p) {
        // Marks the actor as having left its object unless the push comes from the block it rides.
        if (!(a.m_bOnObject && p && p->m_nObjId == a.m_nOnObjId)) a.m_bLeftObject = 1;
    };
    if (bVertical) {
        // With both set, the landing w is applied last and wins.
        if (c.v != UNSET) {
            a.m_dY = c.v;
            a.OnMovedY();
        }
        if (c.w != UNSET) {
            a.m_dY = c.w;
            a.OnMovedY();
        }
    } else {
        if (c.t != UNSET) {
            a.m_dX = c.t;
            pushed(c.pT);
            a.OnMovedX();
        }
        if (c.u != UNSET) {
            a.m_dX = c.u;
            pushed(c.pU);
            a.OnMovedX();
        }
    }
}

static void StoreRide(cGameActor& a, const cGameChara& b)
{
    // Keeps the ridden block's box so CarryRider can move the rider by how far the block has moved
    // since.
    a.m_nOnObjId = b.m_nObjId;
    a.m_RidePos[0] = b.m_dX;
    a.m_RidePos[1] = b.m_dY;
    a.m_RidePos[2] = b.m_dRight;
    a.m_RidePos[3] = b.m_dBottom;
}

// The flying actor's resolution (block mode 1 is stopped, 2 dies).
static int ResolveFlying(cStageScene& s, cGameActor& a, tCharaList& list)
{
    cCandidates c;
    bool bTouched = false;
    for (cGameChara& b : cDerefRange{s.BlockCharasIn(list)}) {
        if (!IsCandidate(b, a) || !OverlapsActor(b, a)) continue;
        bTouched = true;
        // The overlap's shape picks the axis: 20 wide and 3 tall is a top or bottom contact, while
        // 3 wide and 20 tall, or a square, is a side contact.
        double ow = std::fmin(a.m_dRight, b.m_dRight) - std::fmax(a.m_dX, b.m_dX) + 1;
        double oh = std::fmin(a.m_dBottom, b.m_dBottom) - std::fmax(a.m_dY, b.m_dY) + 1;
        if (ow > oh) {
            if (b.IsPosInBox(a.m_dX + 1, a.m_dY, a.m_dRight - 1, a.m_dY)) {
                a.TouchObjAbove(b);
                c.TakeV(b.m_dBottom + 1, &b);
            }
            if (b.IsPosInBox(a.m_dX + 1, a.m_dBottom, a.m_dRight - 1, a.m_dBottom)) {
                a.TouchObjBelow(b);
                c.TakeW(b.m_dY - a.m_nH, &b);
            }
        } else {
            if (b.IsPosInBox(a.m_dX, a.m_dY + 1, a.m_dX, a.m_dBottom - 1)) {
                a.TouchObjLeft(b);
                c.TakeT(b.m_dRight + 1, &b);
            }
            if (b.IsPosInBox(a.m_dRight, a.m_dY + 1, a.m_dRight, a.m_dBottom - 1)) {
                a.TouchObjRight(b);
                c.TakeU(b.m_dX - a.m_nW, &b);
            }
        }
    }
    // The event fires for any overlap, even one that gave no candidate.
    if (bTouched) a.TriggerFlows(EV_HIT_BLOCKCHARA);
    bool bAny = c.t != UNSET || c.u != UNSET || c.v != UNSET || c.w != UNSET;
    // Die mode reports 2 for any candidate without moving the actor.
    if (a.m_cBlockMode == BLOCKMODE_DIE) return bAny ? 2 : 0;
    if (c.t != UNSET) {
        a.m_dAccelX = 0;
        // A block moving left while the actor does not move left is not resolved sideways: the
        // left touch is dropped and the overlap is resolved vertically instead.
        if (c.pT->m_dSpeedX >= 0 || a.m_dSpeedX < 0) {
            a.m_dX = c.t;
            a.m_bLeftObject = 1;
            a.OnMovedX();
        } else {
            a.m_bTouchL = 0;
            s.PushOutOfBlockCharas(a, list, true);
        }
    }
    if (c.u != UNSET) {
        a.m_dAccelX = 0;
        // Mirror case: a block moving right into an actor not moving right sends the overlap to
        // the vertical resolution.
        if (c.pU->m_dSpeedX > 0 && !(a.m_dSpeedX > 0)) {
            a.m_bTouchR = 0;
            s.PushOutOfBlockCharas(a, list, true);
        } else {
            a.m_dX = c.u;
            a.m_bLeftObject = 1;
            a.OnMovedX();
        }
    }
    if (c.v != UNSET) {
        a.m_dAccelY = 0;
        // A block above moving up while the actor does not move up is resolved horizontally
        // instead of by moving the actor down.
        if (c.pV->m_dSpeedY >= 0 || a.m_dSpeedY < 0) {
            a.m_dY = c.v;
            a.OnMovedY();
        } else {
            a.m_bTouchU = 0;
            s.PushOutOfBlockCharas(a, list, false);
        }
    }
    if (c.w != UNSET) {
        a.m_dAccelY = 0;
        if (c.pW->m_dSpeedY > 0 && !(a.m_dSpeedY > 0)) {
            a.m_bTouchD = 0;
            s.PushOutOfBlockCharas(a, list, false);
            // Returns straight after the re-resolve, so the landing position is not applied.
            return 0;
        }
        a.m_dY = c.w;
        a.OnMovedY();
    }
    return 0;
}

// After a resolution that left the actor touching: out of the blocks it was pushed into, a
// tenth of a pixel at a time.
static void NudgeOutOfBlocks(cGameActor& a)
{
    if (!g_System.m_bCompat816BlockCharaFix) return;
    struct {
        int bOn;
        double dx, dy;
    } sides[4] = {{a.m_bTouchL, -0.1, 0}, {a.m_bTouchR, 0.1, 0}, {a.m_bTouchU, 0, -0.1}, {a.m_bTouchD, 0, 0.1}};
    for (auto& sd : sides) {
        if (!sd.bOn) continue;
        // For each touched side, up to 15 steps of 0.1 (1.5 pixels), stopping as soon as
        // BoxHitsBlock no longer reports a hit.
        for (int i = 0; i < 15 && a.BoxHitsBlock(); i++) {
            a.m_dX += sd.dx;
            a.m_dY += sd.dy;
            if (sd.dx != 0) a.OnMovedX();
            else a.OnMovedY();
        }
    }
}

// The resolution of a walking actor on a stage without block characters, which every actor
// does every step: no candidate, no landing, no crush by one; what stays is what the actor's
// own state asks (the ride events and leaving the object it rode, the squeeze by blocks).
static int ResolveWithoutBlockCharas(cStageScene& s, cGameActor& a)
{
    if (a.m_bOnObject) {
        a.TriggerFlows(EV_HIT_BLOCKCHARA);
        // Checked again, since the flows just run may have ended the ride.
        if (a.m_bOnObject) {
            if (!s.m_vPlayer.empty() && &a == &s.Hero()) s.Hero().m_bNoJump = 0;
            a.TriggerFlows(EV_RIDE_BLOCKCHARA);
        }
    }
    // Touching two opposite sides counts as crushed and gives 2, skipping the nudge.
    if ((a.m_bTouchL && a.m_bTouchR) || (a.m_bTouchU && a.m_bTouchD)) return 2;
    NudgeOutOfBlocks(a);
    // With no block character anywhere, a rider always leaves what it rode.
    if (a.m_bOnObject) a.LeaveObject(1);
    return 0;
}

int cStageScene::ResolveBlockCharas(cGameActor& a, tCharaList& list)
{
    if (a.m_bFly) {
        if (a.m_cBlockMode == BLOCKMODE_PASS) return 0;
        return ResolveFlying(*this, a, list);
    }
    // The short path is taken only when both the given list and the scene's own list have no block
    // characters.
    if (BlockCharasIn(list).empty() && BlockCharasIn(m_lChara).empty()) return ResolveWithoutBlockCharas(*this, a);
    const double dN = g_Stage.m_dSteps;
    // Thresholds per sub-step: with 4 steps, a fall must be faster than 0.5 and the width excess
    // over 0.1.
    const double dFall = 2 / dN, dWide = 0.4 / dN;
    // The box at entry: the crush test also checks corners held then, and a squeeze or head hit
    // may restore the entry x.
    const double entry[4] = {a.m_dX, a.m_dY, a.m_dRight, a.m_dBottom};
    const int h = a.m_nH, w = a.m_nW;
    // h / 2 is integer division, so h 31 gives a top half of 15 pixels.
    const double dUpperBottom = a.m_dY + h / 2;
    const bool bCompat837 = g_System.m_bCompat837BlockCharaTouch != 0;
    cCandidates c;
    bool bTouched = false;
    double dHeadSpeed = 0;
    cGameChara* pLand = nullptr;

    // The side strips of the actor's box from dTop to dBottom: one inside b touches that side
    // and gives its candidate.
    auto rightStrip = [&](cGameChara& b, double dTop, double dBottom) {
        if (!b.IsPosInBox(a.m_dRight, dTop, a.m_dRight, dBottom)) return false;
        a.TouchObjRight(b);
        // The push goes half a pixel further than the plain one: a block edge at 100 and width 16
        // give 83.5; the left push adds 1.5 to the right edge.
        c.TakeU(b.m_dX - w - 0.5, &b);
        return true;
    };
    auto leftStrip = [&](cGameChara& b, double dTop, double dBottom) {
        if (!b.IsPosInBox(a.m_dX, dTop, a.m_dX, dBottom)) return false;
        a.TouchObjLeft(b);
        c.TakeT(b.m_dRight + 1.5, &b);
        return true;
    };
    auto above = [&](cGameChara& b) {
        if (b.m_dSpeedY > 0) a.TouchObjAbove(b);
        double v = b.m_dBottom + 1;
        // Tested before TakeV with the same comparison, so the head speed stays that of the block
        // kept in c.pV.
        if (c.v == UNSET || v > c.v) dHeadSpeed = b.m_dSpeedY;
        c.TakeV(v, &b);
        // A rider moving upward into a block above also gets that block's below touch.
        if (a.m_bOnObject && a.m_dSpeedY < 0) a.TouchObjBelow(b);
    };
    auto landOn = [&](cGameChara& b) {
        if (b.m_dSpeedY < 0) a.TouchObjBelow(b);
        double y = b.m_dY - h;
        // Set by hand instead of by TakeW, so the winner also becomes pLand and the ridden block.
        if (c.w == UNSET || y < c.w) {
            c.w = y;
            c.pW = &b;
            pLand = &b;
            // It is the ridden one from here on, for the pushes and the riding upkeep below,
            // even when the landing is then dropped.
            StoreRide(a, b);
        }
    };

    for (cGameChara& b : cDerefRange{BlockCharasIn(list)}) {
        if (!IsCandidate(b, a) || !OverlapsActor(b, a)) continue;
        bTouched = true;
        // The block meets the actor's top half; the branches below choose between landing, ceiling
        // and side contact.
        if (b.IsPosInBox(a.m_dX, a.m_dY, a.m_dRight, dUpperBottom)) {
            bool bPrevOverlap = Overlaps(a.m_PrevPos[0], a.m_dY, a.m_PrevPos[2], a.m_dBottom, b.m_PrevPos[0],
                                         b.m_PrevPos[1], b.m_PrevPos[2], b.m_PrevPos[3]);
            double uw = std::fmin(a.m_dRight, b.m_dRight) - std::fmax(a.m_dX, b.m_dX) + 1;
            double uh = std::fmin(dUpperBottom, b.m_dBottom) - std::fmax(a.m_dY, b.m_dY) + 1;
            // Landing needs a fall faster than dFall, a horizontal overlap at the previous x, and
            // the actor's previous top above the block's previous top. Without
            // m_bCompat837BlockCharaTouch, its previous bottom must also be above the block's.
            if (a.m_dSpeedY > dFall && bPrevOverlap && a.m_PrevPos[1] < b.m_PrevPos[1] &&
                (bCompat837 || a.m_PrevPos[3] < b.m_PrevPos[3])) {
                landOn(b);
            } else if (uw - uh > dWide && a.m_dBottom > b.m_dBottom && (bCompat837 || a.m_dY > b.m_dY)) {
                // An overlap wider than tall by more than dWide, with the actor's bottom below the
                // block's (and, without the 837 switch, its top too), makes the block a ceiling.
                above(b);
            } else if (!bPrevOverlap || !(a.m_PrevPos[1] > b.m_PrevPos[1]) ||
                       Overlaps(a.m_PrevPos[0], a.m_PrevPos[1], a.m_PrevPos[2], a.m_PrevPos[3], b.m_dX, b.m_dY,
                                b.m_dRight, b.m_dBottom)) {
                // The side it moves towards first; the other only when that one misses.
                if (a.m_dSpeedX >= 0) {
                    // Sides are tried when the boxes did not overlap before, the actor's previous
                    // top was not below the block's, or the actor's previous box meets the block
                    // now; otherwise the block is a ceiling.
                    if (!rightStrip(b, a.m_dY, dUpperBottom)) leftStrip(b, a.m_dY, dUpperBottom);
                } else if (!leftStrip(b, a.m_dY, dUpperBottom)) {
                    rightStrip(b, a.m_dY, dUpperBottom);
                }
            } else {
                above(b);
            }
        } else {
            double ow = std::fmin(a.m_dRight, b.m_dRight) - std::fmax(a.m_dX, b.m_dX) + 1;
            double oh = std::fmin(a.m_dBottom, b.m_dBottom) - std::fmax(a.m_dY, b.m_dY) + 1;
            // Below the top half, an overlap taller than wide is a side contact; otherwise the
            // bottom-third strip inside b is a landing, with h / 3 in integers.
            if (oh > ow) {
                // Both strips, not the first that holds: a narrow actor in a wide one is
                // pushed from both sides.
                rightStrip(b, a.m_dY, a.m_dBottom);
                leftStrip(b, a.m_dY, a.m_dBottom);
            } else if (b.IsPosInBox(a.m_dX + 1, a.m_dBottom - h / 3, a.m_dRight - 1, a.m_dBottom)) {
                landOn(b);
            }
        }
    }

    bool bLanded = false;
    // The first block character above that still overlaps gives the head hit.
    auto headHitSearch = [&]() {
        for (cGameChara& b : cDerefRange{BlockCharasIn(list)}) {
            // Only an overlapping block whose bottom is above the actor's bottom counts; the first
            // in list order wins.
            if (!IsCandidate(b, a) || !OverlapsActor(b, a) || !(b.m_dBottom < a.m_dBottom)) continue;
            c.v = b.m_dBottom + 1;
            c.pV = &b;
            dHeadSpeed = b.m_dSpeedY;
            return true;
        }
        return false;
    };
    auto headHit = [&]() {
        cGameChara* pB = c.pV;
        // A block moving up would lift the actor, so a copy is placed at the candidate y; if
        // BoxHitsBlock or another block character touches it there, the head hit is skipped.
        if (pB && pB->m_dSpeedY < 0) {
            cGameActor probe(a);
            probe.m_bKeepLinks = 1;
            probe.m_dY = c.v;
            probe.RefreshEdges();
            if (probe.BoxHitsBlock() || TouchesBlockChara(probe, list, pB->m_nObjId)) return;
        }
        // The jump ends against the ceiling, and the actor takes on the block's vertical speed.
        a.m_bJumpRise = a.m_bJumpStarted = 1;
        a.m_bJumpBlocked = 1;
        a.m_dAccelY = 0;
        if (!g_System.m_bCompat807BlockCharaCeil) a.StopMove();
        a.m_dSpeedY = dHeadSpeed;
        a.m_dY = c.v;
        a.OnMovedY();
        HitFloorAndCeiling(a);
    };

    bool bBothSides = false;
    // A landing beats a ceiling; a ceiling without a landing is a head hit.
    if (c.w != UNSET || c.v == UNSET) {
        // Squeezed from both sides: the side pushes are dropped, and without a landing the actor
        // goes back to its entry x and looks for a ceiling there.
        if (c.t != UNSET && c.u != UNSET) {
            bBothSides = true;
            if (c.w == UNSET) {
                a.m_dX = entry[0];
                a.OnMovedX();
                if (headHitSearch()) headHit();
            }
            a.m_bTouchL = a.m_bTouchR = 0;
            c.t = c.u = UNSET;
        } else if (c.w != UNSET && pLand) {
            cGameChara& b = *pLand;
            bool bRefused = false;
            // Landing on a block moving down is refused when CornerHitTest finds terrain from the
            // copy's top cells down to its middle row at the landing y. The shift by 5 gives
            // 32-pixel rows, so y 100 and height 32 give row 3.
            if (b.m_dSpeedY > 0) {
                cGameActor probe(a);
                probe.m_bKeepLinks = 1;
                probe.m_dY = c.w;
                probe.RefreshEdges();
                int nMidRow = (int)(probe.m_dY + probe.m_nH / 2) >> 5;
                if (probe.CornerHitTest(probe.m_nCellL, probe.m_nCellT, probe.m_nCellR, nMidRow)) {
                    bRefused = true;
                    a.m_bOnObject = 0;
                }
            }
            if (!bRefused) {
                a.m_dAccelY = 0;
                // The ridden events fire only on the step the ride begins, and the hero event only
                // for control 0.
                if (!a.m_bOnObject) {
                    a.m_bOnObject = 1;
                    if (a.m_nControl == 0) b.TriggerFlowsArg(EV_RIDDEN_BY_HERO, &a, 0);
                    b.TriggerFlowsArg(EV_RIDDEN_BY_CHARA, &a, 0);
                }
                a.m_dY = c.w;
                a.OnMovedY();
                a.m_dSpeedY = 0;
                a.m_nAirSteps = 0;
                a.m_bJumpRise = a.m_bJumpStarted = 0;
                a.m_bAirborne = 0;
                if (a.m_nControl == 1) a.m_bJumpBlocked = 0;
                else if (!m_vPlayer.empty() && &a == &Hero()) Hero().m_bNoJump = 0;
                bLanded = true;
            }
        }
    } else {
        headHit();
    }

    if (!bBothSides) {
        auto pushed = [&a](cGameChara* p) {
            if (!(a.m_bOnObject && p && p->m_nObjId == a.m_nOnObjId)) a.m_bLeftObject = 1;
        };
        // Side pushes come after the vertical result; u is applied after t and wins when both
        // hold.
        if (c.t != UNSET) {
            a.m_dAccelX = 0;
            pushed(c.pT);
            a.m_dX = c.t;
            a.OnMovedX();
        }
        if (c.u != UNSET) {
            a.m_dAccelX = 0;
            pushed(c.pU);
            a.m_dX = c.u;
            a.OnMovedX();
        }
        // Only after a head hit can both be left here (a landing or no head hit dropped them
        // above): the actor goes back to its place at entry and meets what is above it there.
        if (c.t != UNSET && c.u != UNSET && c.w == UNSET) {
            a.m_dX = entry[0];
            a.OnMovedX();
            if (headHitSearch()) headHit();
        }
    }

    // The events fire for a rider even when it touched nothing this step.
    if (bTouched || a.m_bOnObject) {
        a.TriggerFlows(EV_HIT_BLOCKCHARA);
        if (a.m_bOnObject) {
            if (!m_vPlayer.empty() && &a == &Hero()) Hero().m_bNoJump = 0;
            a.TriggerFlows(EV_RIDE_BLOCKCHARA);
        }
    }

    // Crushed means opposite sides touched, or every corner held by a block character now or at
    // entry.
    if ((a.m_bTouchL && a.m_bTouchR) || (a.m_bTouchU && a.m_bTouchD) || IsCrushedByBlockChara(a, entry)) return 2;
    NudgeOutOfBlocks(a);

    if (a.m_bOnObject && !bLanded) {
        cGameChara* pB = nullptr;
        // A rider that did not land keeps riding only with m_dImpactY at least 0 and a block in
        // the 5-pixel strip under it: the same block while it is there, else the first one found.
        if (a.m_dImpactY >= 0) {
            if (IsOnRiddenBlockChara(a)) {
                // Keeps the last candidate in list order with the ridden id.
                for (cGameChara& b : cDerefRange{BlockCharasIn(list)})
                    if (IsCandidate(b, a) && b.m_nObjId == a.m_nOnObjId) pB = &b;
            } else {
                pB = FindBlockCharaBelow(a);
            }
        }
        if (pB) {
            a.m_nAirSteps = 0;
            StoreRide(a, *pB);
        } else {
            a.LeaveObject(1);
        }
    }
    return 0;
}

static bool MeetsStripBelow(const cGameChara& b, const cGameActor& a)
{
    // The strip runs from the actor's bottom to 5 pixels below it, across its whole width.
    return b.IsPosInBox(a.m_dX, a.m_dBottom, a.m_dRight, a.m_dBottom + 5);
}

bool cStageScene::IsOnRiddenBlockChara(cGameActor& a)
{
    // Uses the scene's own list, not the list being resolved.
    for (cGameChara& b : cDerefRange{BlockCharasIn(m_lChara)})
        if (IsCandidate(b, a) && b.m_nObjId == a.m_nOnObjId && MeetsStripBelow(b, a)) return true;
    return false;
}

cGameChara* cStageScene::FindBlockCharaBelow(cGameActor& a)
{
    for (cGameChara& b : cDerefRange{BlockCharasIn(m_lChara)})
        if (IsCandidate(b, a) && MeetsStripBelow(b, a)) return &b;
    return nullptr;
}

int cStageScene::CarryRider(cGameActor& a, tCharaList& list)
{
    if (a.m_bFly) return 0;
    cGameChara* pB = nullptr;
    for (cGameChara& b : cDerefRange{BlockCharasIn(list)})
        if (b.m_nObjId == a.m_nOnObjId && &b != &a) pB = &b;
    if (!pB) return 0;
    // Adds how far the block moved since StoreRide: a ride x of 100 with the block now at 103
    // gives +3.
    a.m_dSpeedX += pB->m_dX - a.m_RidePos[0];
    // The vertical move replaces the speed, except with m_bCompat656RideFall for a block that
    // neither flies nor is airborne.
    if (pB->m_bFly || pB->m_bAirborne || !g_System.m_bCompat656RideFall) a.m_dSpeedY = pB->m_dY - a.m_RidePos[1];
    if (a.m_nControl == 0) pB->TriggerFlowsArg(EV_RIDDEN_BY_HERO, &a, 0);
    pB->TriggerFlowsArg(EV_RIDDEN_BY_CHARA, &a, 0);
    return 0;
}

bool cStageScene::IsCrushedByBlockChara(cGameActor& a, const double* pEntryBox)
{
    if (a.m_bFly && a.m_cBlockMode == BLOCKMODE_PASS) return false;
    // With m_bCompat911Crush the right corners sit on the right edge, otherwise one pixel inside;
    // the bottom corners are always one pixel up.
    double dR = g_System.m_bCompat911Crush ? 0 : 1;
    const double now[4][2] = {{a.m_dX, a.m_dY},
                              {a.m_dRight - dR, a.m_dY},
                              {a.m_dX, a.m_dBottom - 1},
                              {a.m_dRight - dR, a.m_dBottom - 1}};
    const double* e = pEntryBox;
    const double before[4][2] = {{e[0], e[1]}, {e[2] - dR, e[1]}, {e[0], e[3] - 1}, {e[2] - dR, e[3] - 1}};
    for (int i = 0; i < 4; i++) {
        bool bHeld = false;
        for (cGameChara& b : cDerefRange{BlockCharasIn(m_lChara)}) {
            if (!IsCandidate(b, a)) continue;
            if (b.IsPosInBox(now[i][0], now[i][1], now[i][0], now[i][1]) ||
                b.IsPosInBox(before[i][0], before[i][1], before[i][0], before[i][1])) {
                bHeld = true;
                break;
            }
        }
        // Each corner must be inside some block character, now or at entry, and different blocks
        // may hold different corners; one free corner means no crush.
        if (!bHeld) return false;
    }
    return true;
}
