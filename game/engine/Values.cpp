/*
 * Reads and writes the values that value conditions and status operations work on. ReadStatus
 * turns a subject (self, a target slot or the system) and a status number into an int, through
 * SubjectObj, the coordinate readers, StatusField or ReadSysValue. ResolveValue builds a right and
 * a left operand and compares them at the width that StatusLimits gives. ExecStatusOp builds the
 * same kind of right operand and applies the operation to a variable, a return value, a system
 * value, a coordinate or an actor field, clamped to the range from StatusLimits or SysValueLimits.
 * It then records the change in the current flow through Report. g_anScrollSpeed is state shared
 * by the reads and writes of system values 1 and 2.
 */
#include "game/engine/Values.h"
#include "common/util/Container.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayField.h"
#include "game/engine/PlayRandom.h"
#include "game/engine/Search.h"
#include "model/flow/EdCmd.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <climits>
#include <cmath>
#include <cstdint>

// Both axes start at 0. ExecStatusOp clamps writes to -480..480 through SysValueLimits and passes
// the new value to the matching axis.
int g_anScrollSpeed[2] = {0, 0};

// --- arithmetic ------------------------------------------------------------------------------

int PercentOf(int a, int b)
{
    // The product is widened to 64 bits before scaling, so 100000 x 50000 does not wrap in int.
    // For example, 7 x 50 gives 3.5.
    double d = (double)((int64_t)a * b) * 0.01;
    // Rounds half away from zero before truncating: 3.5 becomes 4.0 and truncates to 4, and -3.5
    // becomes -4.
    d = d >= 0 ? d + 0.5 : d - 0.5;
    // A result beyond the int range saturates instead of overflowing the cast.
    if (d >= 2147483647.0) return INT_MAX;
    if (d <= -2147483648.0) return INT_MIN;
    return (int)d;
}

// a is cut to 16 bits first, so 40000 reads as -25536 before the percentage is taken.
int PercentOfShort(int a, int b) { return PercentOf((short)a, b); }
int PercentOfChar(int a, int b) { return PercentOf((signed char)a, b); }
// Both sides are cut to the width first, so the comparison sees what a 16-bit or 8-bit status
// holds.
bool CompareByOpShort(int v, int c, int nOp) { return CompareByOp((short)v, (short)c, nOp); }
bool CompareByOpChar(int v, int c, int nOp) { return CompareByOp((signed char)v, (signed char)c, nOp); }

int ApplyOpShort(short& nTarget, int nValue, int nOp, int nMin, int nMax)
{
    int n = nTarget;
    // The clamp is the overlap of the caller's range and the short range, so the wide result is
    // brought into range before it is narrowed.
    int r = ApplyIntOp(n, nValue, nOp, std::max(nMin, (int)SHRT_MIN), std::min(nMax, (int)SHRT_MAX));
    nTarget = (short)n;
    // Returns ApplyIntOp's result, not the value that was stored.
    return r;
}

int ApplyOpChar(signed char& nTarget, int nValue, int nOp, int nMin, int nMax)
{
    int n = nTarget;
    int r = ApplyIntOp(n, nValue, nOp, std::max(nMin, (int)SCHAR_MIN), std::min(nMax, (int)SCHAR_MAX));
    nTarget = (signed char)n;
    return r;
}

bool StatusLimits(int nStatus, int& nBits, int& nMin, int& nMax)
{
    // One row per status number, in eStatusNo order, giving the bit width, the minimum and the
    // maximum. ResolveValue compares at the width and ExecStatusOp clamps to the range.
    static const int s_aLimit[ST_COUNT][3] = {
        {32, -999999, 999999}, {32, 0, 999999}, {32, 0, 999999}, {32, 0, 999999}, {32, 0, 999999},
        {8, 0, 99},            {32, -16384, 16384}, {32, -16384, 16384}, {8, 0, 7}, {16, 0, 119},
        {8, 0, 40},            {32, -999999, 999999}, {8, -20, 20}, {32, 0, 999999}, {8, 0, 20},
        {16, 0, 200},          {32, -999999, 999999},
    };
    // For an out-of-range number the outputs stay untouched, so callers must check the result
    // before they use them.
    if (nStatus < 0 || nStatus >= ST_COUNT) return false;
    nBits = s_aLimit[nStatus][0];
    nMin = s_aLimit[nStatus][1];
    nMax = s_aLimit[nStatus][2];
    return true;
}

bool SysValueLimits(int nValue, int& nMin, int& nMax)
{
    // Indexed by eSysValueNo. There is no width column: ResolveValue compares system values at 32
    // bits and ExecStatusOp stores them as int.
    static const int s_aLimit[SV_COUNT][2] = {{0, 999}, {-480, 480}, {-480, 480}, {0, 999999}, {0, 99}};
    if (nValue < 0 || nValue >= SV_COUNT) return false;
    nMin = s_aLimit[nValue][0];
    nMax = s_aLimit[nValue][1];
    return true;
}

// --- operands --------------------------------------------------------------------------------

static cGameObj* SubjectObj(cGameActor* pSelf, int nSubject)
{
    if (!pSelf) return nullptr;
    // Subjects 1..TARGET_SLOT_COUNT pick pSelf's target slot n at index n - 1 and return whatever
    // that slot holds; the callers check for null.
    if (nSubject >= 1 && nSubject <= TARGET_SLOT_COUNT) return pSelf->m_vpTarget[(size_t)nSubject - 1];
    // Any other number falls back to pSelf, 0 included.
    return pSelf;
}

static cGameActor* SubjectActor(cGameActor* pSelf, int nSubject)
{
    // Null when the object is not an actor or the slot is empty.
    return dynamic_cast<cGameActor*>(SubjectObj(pSelf, nSubject));
}

int* VariableSlot(int nScope, int nNo)
{
    // Scope 0 is the session's common variables and scope 1 the current play field's stage
    // variables.
    if (nScope == 0) return &VecAt(g_Session.m_vCommonVar, nNo);
    if (nScope == 1) return &VecAt(PlayField().m_vStageVar, nNo);
    return nullptr;
}

int* ReturnSlot(cFlowState* pFlow, int nWhich)
{
    if (!pFlow) return nullptr;
    if (nWhich == 0) return &pFlow->m_nRetA;
    if (nWhich == 1) return &pFlow->m_nRetB;
    return nullptr;
}

// The field that holds a character status of the entry copy, with its width; null for the
// statuses that are not fields (0, 1, 2, 6, 7).
struct sStatusField {
    // At most one pointer is set, matching the field's storage width. Get widens that field to int
    // and reads 0 when none is set.
    int* p32 = nullptr;
    short* p16 = nullptr;
    signed char* p8 = nullptr;
    int Get() const { return p32 ? *p32 : p16 ? *p16 : p8 ? *p8 : 0; }
    bool Valid() const { return p32 || p16 || p8; }
};

static sStatusField StatusField(cGameActor& a, int nStatus)
{
    sStatusField f;
    cEdChara& c = a.m_Chara;
    switch (nStatus) {
    case ST_MAX_HP: f.p32 = &c.m_nHp; break;
    case ST_MAX_SP: f.p32 = &c.m_nSp; break;
    case ST_CHARA_ID: f.p8 = &c.m_cCharaId; break;
    case ST_Z: f.p8 = &c.m_cZ; break;
    case ST_MARK: f.p16 = &c.m_sMarkNo; break;
    case ST_SIGHT: f.p8 = &c.m_cSightRange; break;
    case ST_BODY_POWER: f.p32 = &c.m_nBodyPower; break;
    case ST_BODY_IMPACT: f.p8 = &c.m_cBodyImpact; break;
    case ST_DEFENSE: f.p32 = &c.m_nDefense; break;
    case ST_IMPACT_RESIST: f.p8 = &c.m_cImpactResist; break;
    case ST_STOP_EASE: f.p16 = &c.m_sStopEase; break;
    case ST_SCORE: f.p32 = &c.m_nScore; break;
    // The statuses with no field leave every pointer null; ReadStatus and ExecStatusOp handle them
    // before they get here.
    default: break;
    }
    return f;
}

static bool ReadSysValue(int& nOut, int nValue, bool bRight)
{
    cPlayField& f = PlayField();
    switch (nValue) {
    // Only the right side reads 0 when there is no time limit; the left side still sees
    // m_nTimeLeft.
    case SV_TIME: nOut = (bRight && f.m_bNoTimeLimit) ? 0 : f.m_nTimeLeft; return true;
    case SV_SCROLL_X: nOut = g_anScrollSpeed[0]; return true;
    case SV_SCROLL_Y: nOut = g_anScrollSpeed[1]; return true;
    case SV_SCORE: nOut = g_Session.m_nScore; return true;
    case SV_LIVES:
        if (g_Session.m_nLives != UNLIMITED_LIVES) {
            nOut = g_Session.m_nLives;
            return true;
        }
        // Unlimited lives read as 100; under the old rule a right side reads 0 and a left
        // side cannot be compared.
        if (!g_System.m_bCompat818Lives) {
            nOut = 100;
            return true;
        }
        nOut = 0;
        // A false return on the left side makes ResolveValue fail the whole condition.
        return bRight;
    // An unknown system value number reads 0 and succeeds.
    default: nOut = 0; return true;
    }
}

bool ReadStatus(int& nOut, cGameActor* pSelf, int nSubject, int nStatus, int nVarNo, int nCoord, int nFoot,
                bool bRight)
{
    // The system is not an object, so its values bypass SubjectObj, and nStatus is then a system
    // value number.
    if (nSubject == SUBJECT_SYSTEM) return ReadSysValue(nOut, nStatus, bRight);
    cGameObj* pObj = SubjectObj(pSelf, nSubject);
    if (!pObj) return false;
    // Coordinates can be read on any object. The other statuses need an actor.
    if (nStatus == ST_X) return GetCoordX(nOut, pObj, nCoord, pSelf);
    if (nStatus == ST_Y) return GetCoordY(nOut, pObj, nCoord, nFoot, pSelf);
    cGameActor* a = dynamic_cast<cGameActor*>(pObj);
    if (!a) return false;
    switch (nStatus) {
    case ST_CHARA_VAR: nOut = VecAt(a->m_vCharaVar, nVarNo); return true;
    case ST_HP: nOut = a->m_nCurHp; return true;
    case ST_SP: nOut = a->m_nCurSp; return true;
    case ST_SIGHT:
        // Sight can be read only while m_nControl is 0; otherwise the read fails.
        if (a->m_nControl != 0) return false;
        break;
    // Reading the stop ease also recomputes the actor's deceleration from it. It then falls
    // through to read the field.
    case ST_STOP_EASE: a->m_dDecel = StopEaseToDecel(a->m_Chara.m_sStopEase); break;
    default: break;
    }
    // Variables, HP and SP have already returned. The rest read their m_Chara field, and a status
    // with no field reads 0.
    sStatusField fld = StatusField(*a, nStatus);
    nOut = fld.Get();
    return true;
}

// --- coordinates -----------------------------------------------------------------------------

static int ScreenCenterX(const cGameObj& o) { return o.m_rcScreen.left + o.m_nDrawW / 2; }
static int ScreenCenterY(const cGameObj& o) { return o.m_rcScreen.top + o.m_nDrawH / 2; }

// The stage coordinate of the view's left or top edge: the scroll position less 32 times
// m_nBorder.
static int ViewOffset(const cScrollAxis& ax) { return (int)ax.m_dPos - 32 * ax.m_nBorder; }

static int ScreenY(const cGameObj& o, int nType, int nFoot)
{
    // The foot position is used only for types 1 and 2, and only when UsesFootPosition allows it
    // for the object's flying state. It lies 15 pixels above the bottom of the screen rectangle.
    if (nType != 0 && UsesFootPosition(nFoot, o.m_bFly)) return o.m_rcScreen.bottom - 15;
    return ScreenCenterY(o);
}

bool GetCoordX(int& nOut, cGameObj* pObj, int nType, cGameObj* pSelf)
{
    // Type 0 needs pSelf as its origin; the other types ignore pSelf.
    if (!pObj || (nType == 0 && !pSelf)) return false;
    int c = ScreenCenterX(*pObj);
    switch (nType) {
    // Positive when pObj lies to the right of pSelf; for example, centres of 120 and 100 give 20.
    case 0: nOut = c - ScreenCenterX(*pSelf); break;
    // The screen centre plus the view offset gives the stage coordinate.
    case 1: nOut = c + ViewOffset(PlayField().m_AxisX); break;
    case 2: nOut = c; break;
    // An unknown type leaves nOut as it was and still succeeds.
    default: break;
    }
    return true;
}

bool GetCoordY(int& nOut, cGameObj* pObj, int nType, int nFoot, cGameObj* pSelf)
{
    if (!pObj || (nType == 0 && !pSelf)) return false;
    int c = ScreenY(*pObj, nType, nFoot);
    switch (nType) {
    // Relative Y measures pObj's centre or foot against pSelf's centre, never against pSelf's
    // foot.
    case 0: nOut = c - ScreenCenterY(*pSelf); break;
    case 1: nOut = c + ViewOffset(PlayField().m_AxisY); break;
    case 2: nOut = c; break;
    default: break;
    }
    return true;
}

// The move of an object that is not an actor: to the new place, or back when that is outside the stage or
// in a block that stops the object.
static bool WarpBy(cGameObj& o, double dx, double dy)
{
    // The old place is kept so that a refused move can be undone exactly.
    double x = o.m_dX, y = o.m_dY;
    o.m_dX += dx;
    o.m_dY += dy;
    // The edges must follow the new place before the stage and block tests use them.
    o.RefreshEdges();
    // Only a flying object in pass mode ignores blocks; the stage bounds still apply to it.
    bool bPasses = o.m_bFly && o.m_cBlockMode == BLOCKMODE_PASS;
    if (!o.IsInStage(0) || (!bPasses && o.BoxHitsBlock())) {
        o.m_dX = x;
        o.m_dY = y;
        o.RefreshEdges();
        return false;
    }
    // An actor that arrives here gets its move handlers for both axes.
    if (cGameActor* a = dynamic_cast<cGameActor*>(&o)) {
        a->OnMovedX();
        a->OnMovedY();
    }
    o.UpdateScreenRect();
    return true;
}

bool SetCoordX(int x, cGameObj* pObj, int nType, cGameObj* pSelf)
{
    if (!pObj) return false;
    // A type outside 0..2 moves nothing and still reports success, which matches GetCoordX leaving
    // the value untouched for such types.
    if (nType < 0 || nType > 2) return true;
    // Actors move through their own warp instead of WarpBy.
    if (cGameActor* a = dynamic_cast<cGameActor*>(pObj)) return WarpToCoordX(*a, x, nType, pSelf);
    int nNow = 0;
    // Moving by the gap between the wanted and the current reading works for every type. For
    // example, a relative reading of 20 set to 50 moves the object 30 pixels right.
    if (!GetCoordX(nNow, pObj, nType, pSelf)) return false;
    return WarpBy(*pObj, x - nNow, 0);
}

bool SetCoordY(int y, cGameObj* pObj, int nType, int nFoot, cGameObj* pSelf)
{
    if (!pObj) return false;
    if (nType < 0 || nType > 2) return true;
    if (cGameActor* a = dynamic_cast<cGameActor*>(pObj)) return WarpToCoordY(*a, y, nType, nFoot, pSelf);
    int nNow = 0;
    if (!GetCoordY(nNow, pObj, nType, nFoot, pSelf)) return false;
    return WarpBy(*pObj, 0, y - nNow);
}

// --- value conditions ------------------------------------------------------------------------

bool ResolveValue(const cCond& c, cGameActor* pActor, cFlowState* pFlow)
{
    // The right operand comes first, because the left side's percent mode scales it.
    int R = 0;
    switch (c.m_cRightSrc) {
    case 0: R = c.m_nValue; break;
    case 1: R = PlayRandRange(c.m_nRandMin, c.m_nRandMax); break;
    case 2:
        // Read with bRight true, so time without a limit and unlimited lives give their right-side
        // readings.
        if (!ReadStatus(R, pActor, c.m_cRightTarget, c.m_cRightIndex, c.m_sRightVarNo, c.m_cRightCoord,
                        c.m_cRightAnchor, true))
            return false;
        break;
    case 3: {
        int* p = VariableSlot(c.m_cRightVarScope, c.m_sRightVarNo);
        // An unknown scope reads 0 instead of failing.
        R = p ? *p : 0;
        break;
    }
    case 4: {
        // This reads from the play field's current flow, not from pFlow.
        cFlowState* pCur = PlayField().m_pCurFlow;
        if (!pCur) return false;
        int* p = ReturnSlot(pCur, c.m_cRightRetVal);
        R = p ? *p : 0;
        break;
    }
    default: break;
    }
    // Rp is the right operand as it is compared, and it differs from R only in percent mode. nBits
    // stays at 32 for the variable and return-value sides.
    int L = 0, Rp = R, nBits = 32;
    switch (c.m_cLeftSrc) {
    case 0: {
        int nSubject = c.m_cTarget, nStatus = c.m_cIndex;
        if (!ReadStatus(L, pActor, nSubject, nStatus, c.m_sVarNo, c.m_cLeftCoord, c.m_cLeftAnchor, false))
            return false;
        // In percent mode R is a percentage of the subject's maximum HP or SP; for example, R 50
        // with a maximum HP of 300 compares against 150. For any other status, or a subject that
        // is not an actor, the right side becomes 0.
        if (c.m_cPercent) {
            Rp = 0;
            cGameActor* a = nSubject == SUBJECT_SYSTEM ? nullptr : SubjectActor(pActor, nSubject);
            if (a && nStatus == ST_HP) Rp = PercentOf(a->m_Chara.m_nHp, R);
            else if (a && nStatus == ST_SP) Rp = PercentOf(a->m_Chara.m_nSp, R);
            // Held within 0..999999.
            Rp = std::max(0, std::min(999999, Rp));
        }
        int nMin, nMax;
        // Coordinates and system values are compared at 32 bits; other statuses are compared at
        // their table width.
        if (nSubject != SUBJECT_SYSTEM && StatusLimits(nStatus, nBits, nMin, nMax)) {
            if (nStatus == ST_X || nStatus == ST_Y) nBits = 32;
        } else {
            nBits = 32;
        }
        break;
    }
    case 1: {
        int* p = VariableSlot(c.m_cVarScope, c.m_sVarNo);
        L = p ? *p : 0;
        // A variable has no maximum to take a percentage of, so percent mode compares against 0.
        if (c.m_cPercent) Rp = 0;
        break;
    }
    case 2: {
        int* p = ReturnSlot(pFlow, c.m_cRetVal);
        // Without a flow the condition fails.
        if (!pFlow) return false;
        L = p ? *p : 0;
        // The right operand is the constant here, whatever the right kind says.
        Rp = c.m_cPercent ? std::max(-999999, std::min(999999, PercentOf(0, c.m_nValue))) : c.m_nValue;
        break;
    }
    // An unknown left kind makes the condition false.
    default: return false;
    }
    // Narrow statuses are compared after both sides are cut to their width.
    if (nBits == 8) return CompareByOpChar(L, Rp, c.m_cCompare);
    if (nBits == 16) return CompareByOpShort(L, Rp, c.m_cCompare);
    return CompareByOp(L, Rp, c.m_cCompare);
}

// --- status operations -----------------------------------------------------------------------


void MarkStatusOpFailed(const cEdCmd& cmd)
{
    cFlowState* pCur = PlayField().m_pCurFlow;
    if (!CmdParam(cmd, 24) || !pCur) return;
    // Report writes through the same switch with A = 1, so A tells success (1) from failure (2).
    pCur->m_nRetA = 2;
    pCur->m_nRetB = 0;
}

// The change record of a reporting operation, into the current flow.
static void Report(const cEdCmd& cmd, int nOld, int nNew)
{
    cFlowState* pCur = PlayField().m_pCurFlow;
    if (!CmdParam(cmd, 24) || !pCur) return;
    pCur->m_nRetA = 1;
    // B holds the signed change; for example, HP going from 80 to 50 gives B = -30.
    pCur->m_nRetB = nNew - nOld;
}

static void RequestDefeatCheck(cGameActor& self, cGameActor& a)
{
    // Only another actor at 0 HP or below raises the play field's defeat check; a change to self
    // never sets it here.
    if (&a != &self && a.m_nCurHp <= 0) PlayField().m_nDefeatCheck = 1;
}

void ExecStatusOp(cGameActor& self, const cEdCmd& cmd, cFlowState* pFlow)
{
    const int nOp = CmdParam(cmd, 6);
    const bool bPercent = CmdParam(cmd, 16) != 0;
    // 1. The right operand.
    int R = 0;
    // Slot 7 selects the source of the right operand: a constant, a random number, a status, a
    // variable or a return value, as on a condition's right side.
    switch (CmdParam(cmd, 7)) {
    case 0: R = CmdParam(cmd, 8); break;
    case 1: R = PlayRandRange(CmdParam(cmd, 9), CmdParam(cmd, 10)); break;
    case 2:
        // A failed status read stops the whole operation and marks it failed.
        if (!ReadStatus(R, &self, CmdParam(cmd, 13), CmdParam(cmd, 14), CmdParam(cmd, 12), CmdParam(cmd, 21), CmdParam(cmd, 23),
                        true)) {
            MarkStatusOpFailed(cmd);
            return;
        }
        break;
    case 3: {
        int* p = VariableSlot(CmdParam(cmd, 11), CmdParam(cmd, 12));
        R = p ? *p : 0;
        break;
    }
    case 4: {
        int* p = ReturnSlot(PlayField().m_pCurFlow, CmdParam(cmd, 15));
        // The return value comes from the current flow, which need not be pFlow.
        if (!PlayField().m_pCurFlow) {
            MarkStatusOpFailed(cmd);
            return;
        }
        R = p ? *p : 0;
        break;
    }
    default: break;
    }
    // In percent mode R is a percentage of the value being changed; for example, R 10 on a current
    // 250 gives an operand of 25.
    auto operand = [&](int nCur) { return bPercent ? PercentOf(nCur, R) : R; };
    // 2. The left operand.
    switch (CmdParam(cmd, 0)) {
    case 1: {
        int* p = VariableSlot(CmdParam(cmd, 1), CmdParam(cmd, 2));
        if (!p) return;
        int nOld = *p;
        // Variables and return values share the -999999..999999 clamp.
        ApplyIntOp(*p, operand(nOld), nOp, -999999, 999999);
        Report(cmd, nOld, *p);
        return;
    }
    case 2: {
        int* p = ReturnSlot(pFlow, CmdParam(cmd, 5));
        // Without pFlow there is no return value to change, so the operation is marked failed.
        if (!pFlow) {
            MarkStatusOpFailed(cmd);
            return;
        }
        if (!p) return;
        int nOld = *p;
        ApplyIntOp(*p, operand(nOld), nOp, -999999, 999999);
        Report(cmd, nOld, *p);
        return;
    }
    case 0: break;
    default: return;
    }
    const int nSubject = CmdParam(cmd, 3), nStatus = CmdParam(cmd, 4);
    if (nSubject == SUBJECT_SYSTEM) {
        int nMin, nMax;
        // An unknown system value number is ignored without marking a failure.
        if (!SysValueLimits(nStatus, nMin, nMax)) return;
        // Unlimited lives cannot be changed, and the attempt is reported as a failure.
        if (nStatus == SV_LIVES && g_Session.m_nLives == UNLIMITED_LIVES) {
            MarkStatusOpFailed(cmd);
            return;
        }
        cPlayField& f = PlayField();
        // After the range check nStatus is one of the five values, so the last branch is lives.
        int* p = nStatus == SV_TIME ? &f.m_nTimeLeft
               : nStatus == SV_SCROLL_X ? &g_anScrollSpeed[0]
               : nStatus == SV_SCROLL_Y ? &g_anScrollSpeed[1]
               : nStatus == SV_SCORE ? &g_Session.m_nScore
                                     : &g_Session.m_nLives;
        int nOld = *p;
        ApplyIntOp(*p, operand(nOld), nOp, nMin, nMax);
        // A new scroll speed goes to its axis at once. The axis keeps its current on/off state and
        // gets the stage's step count, or 1 when that count is not positive.
        if (nStatus == SV_SCROLL_X || nStatus == SV_SCROLL_Y) {
            cScrollAxis& ax = nStatus == SV_SCROLL_X ? f.m_AxisX : f.m_AxisY;
            ax.SetAutoScroll(ax.m_bAutoScroll, *p, g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1);
        }
        Report(cmd, nOld, *p);
        return;
    }
    // An empty target slot fails the operation.
    cGameObj* pObj = SubjectObj(&self, nSubject);
    if (!pObj) {
        MarkStatusOpFailed(cmd);
        return;
    }
    int nBits, nMin, nMax;
    // An unknown status number is ignored.
    if (!StatusLimits(nStatus, nBits, nMin, nMax)) return;
    cGameActor* a = dynamic_cast<cGameActor*>(pObj);
    // Slot 19 keeps an invincible subject as it is, its place included.
    if (CmdParam(cmd, 19) && a && a->m_Chara.m_cInvincible) {
        MarkStatusOpFailed(cmd);
        return;
    }
    // Coordinates work on any object, actor or not: the current reading, the operation, then a
    // move through SetCoordX or SetCoordY.
    if (nStatus == ST_X || nStatus == ST_Y) {
        int nCur = 0;
        bool bOk = nStatus == ST_X ? GetCoordX(nCur, pObj, CmdParam(cmd, 20), &self)
                                   : GetCoordY(nCur, pObj, CmdParam(cmd, 20), CmdParam(cmd, 22), &self);
        if (!bOk) {
            MarkStatusOpFailed(cmd);
            return;
        }
        int nNew = nCur;
        ApplyIntOp(nNew, operand(nCur), nOp, nMin, nMax);
        // The change is reported before the move, so a refused move later overwrites A with 2 but
        // leaves B holding the change that was meant.
        Report(cmd, nCur, nNew);
        bool bSet = nStatus == ST_X ? SetCoordX(nNew, pObj, CmdParam(cmd, 20), &self)
                                    : SetCoordY(nNew, pObj, CmdParam(cmd, 20), CmdParam(cmd, 22), &self);
        // This sets A directly, without checking the slot 24 switch that MarkStatusOpFailed
        // checks.
        if (!bSet && PlayField().m_pCurFlow) PlayField().m_pCurFlow->m_nRetA = 2;
        return;
    }
    // The remaining statuses need an actor.
    if (!a) {
        MarkStatusOpFailed(cmd);
        return;
    }
    switch (nStatus) {
    case ST_CHARA_VAR: {
        // The character-variable number comes from slot 2, the same slot that a variable target
        // uses.
        int& v = VecAt(a->m_vCharaVar, CmdParam(cmd, 2));
        int nOld = v;
        ApplyIntOp(v, operand(nOld), nOp, nMin, nMax);
        Report(cmd, nOld, v);
        return;
    }
    case ST_HP:
    case ST_SP: {
        int cur = nStatus == ST_HP ? a->m_nCurHp : a->m_nCurSp;
        int nMaxValue = nStatus == ST_HP ? a->m_Chara.m_nHp : a->m_Chara.m_nSp;
        int nMode = CmdParam(cmd, 17);
        // Slot 17 picks the operand, and slot 16's percent switch is not used here. Mode 1 takes a
        // percentage of the maximum, mode 2 a percentage of the current value, and any other mode
        // uses R itself; for example, mode 1 with R 20 and a maximum HP of 500 gives 100.
        int v = nMode == 1 ? PercentOf(nMaxValue, R) : nMode == 2 ? PercentOf(cur, R) : R;
        // The current value is clamped first, so the reported change starts from the clamped base.
        int nBase = std::max(0, std::min(999999, cur));
        int nNew = nBase;
        ApplyIntOp(nNew, v, nOp, 0, 999999);
        Report(cmd, nBase, nNew);
        // The difference goes through the actor's HP or SP change (forced: invincibility
        // does not keep an operation from taking HP), with the gauge that slot 18 asks for.
        int nDiff = nNew - nBase;
        // Only the difference is passed on, so the change goes through the actor's own HP
        // handling. The defeat check follows because another actor may now be at 0.
        if (nStatus == ST_HP) {
            a->ChangeHp(nDiff, 1, CmdParam(cmd, 18));
            RequestDefeatCheck(self, *a);
        } else {
            a->ChangeSp(nDiff, CmdParam(cmd, 18));
        }
        return;
    }
    case ST_SIGHT:
        // Sight changes fail, like sight reads, while m_nControl is not 0.
        if (a->m_nControl != 0) {
            MarkStatusOpFailed(cmd);
            return;
        }
        break;
    default: break;
    }
    sStatusField fld = StatusField(*a, nStatus);
    // A status with no field changes nothing and reports nothing.
    if (!fld.Valid()) return;
    int nOld = fld.Get();
    int v = operand(nOld);
    // The operation runs at the field's width, so a narrow field is clamped instead of wrapping.
    if (fld.p32) ApplyIntOp(*fld.p32, v, nOp, nMin, nMax);
    else if (fld.p16) ApplyOpShort(*fld.p16, v, nOp, nMin, nMax);
    else ApplyOpChar(*fld.p8, v, nOp, nMin, nMax);
    // Read back after the store, so the report shows the clamped value.
    int nNew = fld.Get();
    Report(cmd, nOld, nNew);
    switch (nStatus) {
    case ST_MAX_HP:
        // Lowering the maximum pulls the current HP down with it; for example, a maximum set to 0
        // takes the current HP to 0.
        if (a->m_nCurHp > nNew) a->m_nCurHp = nNew;
        RequestDefeatCheck(self, *a);
        break;
    case ST_MAX_SP:
        if (a->m_nCurSp > nNew) a->m_nCurSp = nNew;
        break;
    case ST_SIGHT:
        // Sight is also kept in pixels, and the play field is told of the change.
        a->m_nSightPx = SightToPixels(nNew);
        PlayField().SightChanged(*a);
        break;
    // The deceleration is recomputed from the new stop ease.
    case ST_STOP_EASE: a->m_dDecel = StopEaseToDecel(nNew); break;
    default: break;
    }
}
