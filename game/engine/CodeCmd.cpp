/*
 * Gives the expression evaluator read and write access to play values on behalf of one actor.
 * ExecCodeCmd wraps that actor and the play field's current flow in a cPlayExprValues, and RunCode
 * calls back into Get and Set for each reference in the text. Variables, flow return values and
 * system values go straight to their slots. Only character statuses resolve an object through
 * Actor and then split into coordinates, the eight character variables and the fixed status words.
 * A false result tells the evaluator the reference could not be read or written.
 */
#include "game/engine/CodeCmd.h"
#include "common/util/Container.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/Expr.h"
#include "game/engine/GameActor.h"
#include "game/engine/StatusCmds.h"
#include "game/engine/Values.h"
#include "model/flow/EdCmd.h"
#include "model/flow/ExprCheck.h"
#include "model/stage/OpenStage.h"

// TG and TG1 both name target slot 0; TG2 to TG4 take the slot at their distance from TG1. A slot
// holding something that is not a cGameActor gives null, and so does an unknown object.
cGameActor* cPlayExprValues::Actor(int nObject)
{
    switch (nObject) {
    case EXPR_OBJ_MY: return &m_Self;
    case EXPR_OBJ_TG:
    case EXPR_OBJ_TG1: return dynamic_cast<cGameActor*>(m_Self.m_vpTarget[0]);
    case EXPR_OBJ_TG2:
    case EXPR_OBJ_TG3:
    case EXPR_OBJ_TG4: return dynamic_cast<cGameActor*>(m_Self.m_vpTarget[(size_t)(nObject - EXPR_OBJ_TG1)]);
    case EXPR_OBJ_PL: return PlayField().FirstPlayer();
    default: return nullptr;
    }
}

bool cPlayExprValues::HasObject(int nObject) { return Actor(nObject) != nullptr; }

bool cPlayExprValues::IsSelf(int nObject) { return Actor(nObject) == &m_Self; }

namespace {

// The coordinate kind (0 relative, 1 the stage, 2 the screen) of the six coordinate words, or
// -1; bY for the vertical ones.
int CoordKind(int nStatus, bool& bY)
{
    bY = nStatus >= EXPR_ST_Y_REL && nStatus <= EXPR_ST_Y_SCR;
    if (nStatus >= EXPR_ST_X_REL && nStatus <= EXPR_ST_X_SCR) return nStatus - EXPR_ST_X_REL;
    if (bY) return nStatus - EXPR_ST_Y_REL;
    return -1;
}

// Pointers into the play field and the session globals, so Get and Set work on the live values; an
// unknown index gives null and the access fails.
int* SystemSlot(int nIndex)
{
    switch (nIndex) {
    case EXPR_SYS_TIME: return &PlayField().m_nTimeLeft;
    case EXPR_SYS_SCRLX: return &g_anScrollSpeed[0];
    case EXPR_SYS_SCRLY: return &g_anScrollSpeed[1];
    case EXPR_SYS_SCORE: return &g_Session.m_nScore;
    case EXPR_SYS_LIFE: return &g_Session.m_nLives;
    default: return nullptr;
    }
}

}  // namespace

bool cPlayExprValues::Get(const sExprRef& ref, int& nValue)
{
    switch (ref.nKind) {
    case EXPR_VARIABLE: {
        int* p = VariableSlot(ref.nScope, ref.nIndex);
        if (!p) return false;
        nValue = *p;
        return true;
    }
    case EXPR_RETURN_VALUE: {
        int* p = ReturnSlot(m_pFlow, ref.nIndex);
        if (!p) return false;
        nValue = *p;
        return true;
    }
    case EXPR_SYSTEM_STATUS: {
        int* p = SystemSlot(ref.nIndex);
        if (!p) return false;
        nValue = *p;
        return true;
    }
    case EXPR_CHARA_STATUS: break;
    default: return false;
    }
    cGameActor* a = Actor(ref.nObject);
    if (!a) return false;
    bool bY;
    const int nCoord = CoordKind(ref.nIndex, bY);
    // Coordinate words are answered by GetCoordX or GetCoordY with the kind from CoordKind, and
    // the executing actor is passed along; the other statuses read the actor's record.
    if (nCoord >= 0) return bY ? GetCoordY(nValue, a, nCoord, 0, &m_Self) : GetCoordX(nValue, a, nCoord, &m_Self);
    cEdChara& c = a->m_Chara;
    if (ref.nIndex >= EXPR_ST_V1 && ref.nIndex <= EXPR_ST_V8) {
        // V1 to V8 map to slots 1 to 8 of the actor's variables, so V3 reads slot 3; slot 0 is
        // never reached here.
        nValue = VecAt(a->m_vCharaVar, ref.nIndex - EXPR_ST_V1 + 1);
        return true;
    }
    switch (ref.nIndex) {
    case EXPR_ST_HP: nValue = a->m_nCurHp; break;
    case EXPR_ST_SP: nValue = a->m_nCurSp; break;
    case EXPR_ST_MHP: nValue = c.m_nHp; break;
    case EXPR_ST_MSP: nValue = c.m_nSp; break;
    case EXPR_ST_CID: nValue = c.m_cCharaId; break;
    case EXPR_ST_Z: nValue = c.m_cZ; break;
    case EXPR_ST_MARK: nValue = c.m_sMarkNo; break;
    case EXPR_ST_SIGHT:
        // Sight can only be read for an actor whose control value is 0; for any other actor the
        // reference fails.
        if (a->m_nControl != 0) return false;
        nValue = c.m_cSightRange;
        break;
    case EXPR_ST_POWER: nValue = c.m_nBodyPower; break;
    case EXPR_ST_IMP: nValue = c.m_cBodyImpact; break;
    case EXPR_ST_DEF: nValue = c.m_nDefense; break;
    case EXPR_ST_IMPD: nValue = c.m_cImpactResist; break;
    case EXPR_ST_STOP: nValue = c.m_sStopEase; break;
    case EXPR_ST_GETSC: nValue = c.m_nScore; break;
    default: return false;
    }
    return true;
}

bool cPlayExprValues::Set(const sExprRef& ref, int nValue)
{
    switch (ref.nKind) {
    case EXPR_VARIABLE: {
        int* p = VariableSlot(ref.nScope, ref.nIndex);
        if (!p) return false;
        *p = nValue;
        return true;
    }
    case EXPR_RETURN_VALUE: {
        int* p = ReturnSlot(m_pFlow, ref.nIndex);
        if (!p) return false;
        *p = nValue;
        return true;
    }
    case EXPR_SYSTEM_STATUS: {
        int* p = SystemSlot(ref.nIndex);
        if (!p) return false;
        *p = nValue;
        // A new speed restarts its axis's automatic scroll under the stage's switch.
        if (ref.nIndex == EXPR_SYS_SCRLX) SetAutoScroll(PlayField().m_AxisX, g_Stage.m_nScrollTypeX == 1, nValue);
        if (ref.nIndex == EXPR_SYS_SCRLY) SetAutoScroll(PlayField().m_AxisY, g_Stage.m_nScrollTypeY == 1, nValue);
        return true;
    }
    case EXPR_CHARA_STATUS: break;
    default: return false;
    }
    cGameActor* a = Actor(ref.nObject);
    if (!a) return false;
    bool bY;
    const int nCoord = CoordKind(ref.nIndex, bY);
    if (nCoord >= 0) {
        // A coordinate that cannot be reached leaves the object where it is; the code goes on.
        if (bY) WarpToCoordY(*a, nValue, nCoord, 0, &m_Self, true);
        else WarpToCoordX(*a, nValue, nCoord, &m_Self);
        return true;
    }
    cEdChara& c = a->m_Chara;
    if (ref.nIndex >= EXPR_ST_V1 && ref.nIndex <= EXPR_ST_V8) {
        VecAt(a->m_vCharaVar, ref.nIndex - EXPR_ST_V1 + 1) = nValue;
        return true;
    }
    switch (ref.nIndex) {
    case EXPR_ST_HP: a->m_nCurHp = nValue; break;
    case EXPR_ST_SP: a->m_nCurSp = nValue; break;
    case EXPR_ST_MHP: c.m_nHp = nValue; break;
    case EXPR_ST_MSP: c.m_nSp = nValue; break;
    // Narrow fields keep only what their type holds: with two's complement, 300 set into a signed
    // char field stores 44.
    case EXPR_ST_CID: c.m_cCharaId = (signed char)nValue; break;
    case EXPR_ST_Z: c.m_cZ = (signed char)nValue; break;
    case EXPR_ST_MARK: c.m_sMarkNo = (short)nValue; break;
    case EXPR_ST_SIGHT:
        if (a->m_nControl != 0) return false;
        c.m_cSightRange = (signed char)nValue;
        // Sight and stop ease have derived values that are refreshed at once: the pixel range and
        // the play field's notice for sight, and the deceleration for stop ease.
        a->m_nSightPx = SightToPixels(nValue);
        PlayField().SightChanged(*a);
        break;
    case EXPR_ST_POWER: c.m_nBodyPower = nValue; break;
    case EXPR_ST_IMP: c.m_cBodyImpact = (signed char)nValue; break;
    case EXPR_ST_DEF: c.m_nDefense = nValue; break;
    case EXPR_ST_IMPD: c.m_cImpactResist = (signed char)nValue; break;
    case EXPR_ST_STOP:
        c.m_sStopEase = (short)nValue;
        a->m_dDecel = StopEaseToDecel(nValue);
        break;
    case EXPR_ST_GETSC: c.m_nScore = nValue; break;
    default: return false;
    }
    return true;
}

// Only raises the play field's flag; nothing is defeated here.
void cPlayExprValues::RequestDefeatCheck() { PlayField().m_nDefeatCheck = 1; }

// Gauges always belong to the executing actor, whichever object the expression named.
void cPlayExprValues::StartGauge(bool bSp, int nChange)
{
    if (bSp) m_Self.StartSpGauge(nChange);
    else m_Self.StartHpGauge(nChange);
}

void ExecCodeCmd(cGameActor& a, cCmdRun& e)
{
    // A run without a command does nothing; otherwise the text is evaluated with the play field's
    // current flow as the source of return values.
    if (!e.m_pCmd) return;
    cPlayExprValues values(a, PlayField().m_pCurFlow);
    RunCode(e.m_pCmd->m_strText.c_str(), values);
}
