/*
 * Decides flow conditions. CheckFlowConds gates a flow on its list, CheckCondList combines the
 * list under its judge mode, and EvalCond sends each condition to the test for its kind. The tests
 * read the actor, its target slots, the first player or the scroll axes, and compare by the
 * condition's compare code.
 */
#include "game/engine/Conditions.h"
#include "common/util/Container.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/GameActor.h"
#include "game/engine/IntOp.h"
#include "game/engine/PlayField.h"
#include "game/engine/Search.h"
#include "game/engine/Values.h"
#include "model/system/EdSystem.h"
#include <cmath>

bool CheckCondList(cPlayField& f, const std::vector<cCond>& vCond, int nJudge, cGameObj* pActor, cFlowState* pFlow)
{
    // Judge 0 needs every condition and judge 1 needs any one. Both stop at the first deciding
    // result, so later conditions are not evaluated. An empty list passes under 0 and fails under
    // 1, and any other judge fails.
    if (nJudge == 0) {
        for (const cCond& c : vCond)
            if (!EvalCond(f, c, pActor, pFlow)) return false;
        return true;
    }
    if (nJudge == 1) {
        for (const cCond& c : vCond)
            if (EvalCond(f, c, pActor, pFlow)) return true;
        return false;
    }
    return false;
}

bool EvalCond(cPlayField& f, const cCond& c, cGameObj* pActor, cFlowState* pFlow)
{
    // Null when the object is not a cGameActor; the kinds that need an actor then fail, while
    // COND_STATUS still receives the null pointer.
    cGameActor* a = dynamic_cast<cGameActor*>(pActor);
    switch (c.m_cKind) {
    case COND_COMMON_VAR: return CompareByOp(VecAt(g_Session.m_vCommonVar, c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_STAGE_VAR: return CompareByOp(VecAt(f.m_vStageVar, c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_CHARA_VAR: return a && CompareByOp(VecAt(a->m_vCharaVar, c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_STATUS: return ResolveValue(c, a, pFlow);
    case COND_STATE: return a && TestStatusCond(*a, c);
    case COND_STATE_WORD: return a && TestStateCond(*a, c);
    case COND_DISTANCE: return a && TestDistCond(*a, c);
    default: return false;
    }
}

bool CheckFlowConds(cPlayField& f, cFlowState& s, cGameActor& actor)
{
    const cEdFlow& fl = *s.m_pFlow;
    if (fl.m_vCond.empty()) return true;
    // A passed list latches the flow state; a sticky flow then passes without testing its
    // conditions again.
    if (fl.m_cCondSticky && s.m_bCondLatched) return true;
    if (!CheckCondList(f, fl.m_vCond, fl.m_cCondMode, &actor, &s)) return false;
    s.m_bCondLatched = 1;
    return true;
}

// Subjects 1..4 are the actor's target slots; anything else the actor itself.
static cGameObj* CondSubject(cGameActor& actor, int nSubject)
{
    if (nSubject >= 1 && nSubject <= TARGET_SLOT_COUNT) return actor.m_vpTarget[(size_t)nSubject - 1];
    return &actor;
}

bool TestStatusCond(cGameActor& actor, const cCond& c)
{
    int v;
    // The system subject reads the automatic-scroll flag of the X axis (index 0) or the Y axis
    // (index 1) and compares it with m_sVarNo, not m_nValue.
    if (c.m_cTarget == SUBJECT_SYSTEM) {
        cPlayField& f = PlayField();
        if (c.m_cIndex == 0) v = f.m_AxisX.m_bAutoScroll;
        else if (c.m_cIndex == 1) v = f.m_AxisY.m_bAutoScroll;
        else return false;
        return CompareByOp(v, c.m_sVarNo, c.m_cCompare);
    }
    cGameActor* s = dynamic_cast<cGameActor*>(CondSubject(actor, c.m_cTarget));
    if (!s) return false;
    switch (c.m_cIndex) {
    case 1: v = s->m_Chara.m_cTransparent; break;
    case 2: v = s->m_Chara.m_cFixDir; break;
    case 3: v = s->m_Chara.m_cFly; break;
    case 4: v = s->m_Chara.m_cInvincible; break;
    case 5: v = s->m_Chara.m_cSize; break;
    case 6: v = s->m_bScrollSync; break;
    default: return false;
    }
    return CompareByOp(v, c.m_sVarNo, c.m_cCompare);
}

static bool StandsOnBlock(const cGameActor& s)
{
    if (s.m_bFly) return false;
    if (s.m_bOnObject) return true;
    if (s.m_bJumpStarted) return false;
    return !s.m_bAirborne;
}

bool TestStateCond(cGameActor& actor, const cCond& c)
{
    bool bSlot = c.m_cTarget >= 1 && c.m_cTarget <= TARGET_SLOT_COUNT;
    cGameObj* o = CondSubject(actor, c.m_cTarget);
    bool r;
    // State 4 asks whether the subject exists. A slot passes when it holds something that is not a
    // defeated actor, and the actor itself always passes; the compare code may then invert the
    // result.
    if (c.m_cIndex == 4) {
        if (bSlot) {
            cGameActor* t = dynamic_cast<cGameActor*>(o);
            r = o && !(t && t->m_bDefeated);
        } else {
            r = true;
        }
    } else {
        // Any other state of an empty slot fails whichever way it is asked.
        if (!o) return false;
        cGameActor* s = dynamic_cast<cGameActor*>(o);
        switch (c.m_cIndex) {
        case 0: r = o->m_nDir == 0; break;
        case 1: r = o->m_nDir != 0; break;
        case 2: r = s && StandsOnBlock(*s); break;
        case 3: r = o->m_nControl != 0 ? o->m_bOnScreen != 0 : o->IsOnScreen(); break;
        default: r = false; break;
        }
    }
    return c.m_cCompare == 1 ? !r : r;
}

bool TestDistCond(cGameActor& actor, const cCond& c)
{
    // d is m_nValue times 16 plus m_sRightVarNo: 3 and 5 give 53.
    int d = c.m_nValue * 16 + c.m_sRightVarNo;
    cGameObj* o = c.m_cTarget == 0 ? PlayField().FirstPlayer()
                : (c.m_cTarget >= 1 && c.m_cTarget <= TARGET_SLOT_COUNT) ? actor.m_vpTarget[(size_t)c.m_cTarget - 1]
                                                                         : nullptr;
    if (!o) return false;
    actor.UpdateScreenRect();
    // Up to 7.81 the other party was measured where it was last drawn.
    const int nReplay = PlayField().m_nReplayVersion;
    const bool bOldReplay = nReplay > 0 && nReplay <= 781;
    if (!g_System.m_bCompat781ScrollWarp && !bOldReplay) o->UpdateScreenRect();
    bool bRight = actor.m_nDir != 0;
    // With m_nDir non-zero, nFront is 0 and nFrontHigh is d; otherwise they swap, so d = 53 gives
    // 53 and 0. Directions 1 and 4 pass them as lo and hi, 2 and 5 pass them the other way round,
    // and 0 and 3 pass d twice with the flag argument true.
    int nFront = bRight ? 0 : d, nFrontHigh = bRight ? d : 0;
    bool r;
    switch (c.m_cDirection) {
    case 0: case 1: case 2: {
        int lo = c.m_cDirection == 0 ? d : c.m_cDirection == 1 ? nFront : nFrontHigh;
        int hi = c.m_cDirection == 0 ? d : c.m_cDirection == 1 ? nFrontHigh : nFront;
        r = InDistSpan(actor.m_rcScreen.left, actor.m_nDrawW, o->m_rcScreen.left, o->m_rcScreen.right, o->m_nBoxOfsX,
                       lo, hi, c.m_cDirection == 0, 0, o);
        break;
    }
    case 3: case 4: case 5: {
        int lo = c.m_cDirection == 3 ? d : c.m_cDirection == 4 ? nFront : nFrontHigh;
        int hi = c.m_cDirection == 3 ? d : c.m_cDirection == 4 ? nFrontHigh : nFront;
        r = InDistSpan(actor.m_rcScreen.top, actor.m_nDrawH, o->m_rcScreen.top, o->m_rcScreen.bottom, o->m_nBoxOfsY,
                       lo, hi, c.m_cDirection == 3, 1, o);
        break;
    }
    case 6: {
        // Direction 6 takes the straight distance between the two centres, using half of each
        // width and height, and passes when that distance is at most d.
        double dx = (actor.m_dX + (actor.m_nW >> 1)) - (o->m_dX + (o->m_nW >> 1));
        double dy = (actor.m_dY + (actor.m_nH >> 1)) - (o->m_dY + (o->m_nH >> 1));
        r = std::sqrt(dx * dx + dy * dy) <= d;
        break;
    }
    default: return false;
    }
    // Compare 0 keeps the result, 1 inverts it, and any other code fails.
    if (c.m_cCompare == 0) return r;
    if (c.m_cCompare == 1) return !r;
    return false;
}
