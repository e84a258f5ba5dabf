/*
 * Turns each movement command into one step's velocity. The executors read the command's move data
 * and the run entry e, get a velocity from the direction, angle or point helpers, and pass it to
 * ApplyMoveVelocity, which adds it to the actor's speed or eases its inertia speed toward it, then
 * requests an animation. Line and rush moves work out their velocity once, on the first step
 * (m_bFirst), and keep it in the entry. Circle, homing, ground-turn and off-screen moves recompute
 * it every step, and rush and homing aim at a still-standing actor from the move's target slot.
 */
#include "game/engine/MoveCmds.h"
#include "game/engine/GameActor.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Search.h"
#include "game/engine/StageScene.h"
#include "model/flow/EdCmd.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;
const double DEG_RAD = PI / 180;
const double INV_SQRT2 = 0.70710678118654752440;

// The stage's step count, taken as 1 when it is zero or negative, so times and rates scaled by it
// never vanish.
int Steps() { return g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1; }

// A nonzero m_nDir means facing right; the setters here write 0 for left and 1 for right.
bool FacesRight(const cGameActor& a) { return a.m_nDir != 0; }
bool FixedFacing(const cGameActor& a) { return a.m_Chara.m_cFixDir != 0; }

// Gives null for a run without a command or a command without move data; the move executors that
// read it then return at once.
const cEdMove* MoveOf(const cCmdRun& e) { return e.m_pCmd ? e.m_pCmd->m_pMove.get() : nullptr; }

// The target of the move's slot, when it is an actor that still stands.
cGameActor* LiveTarget(cGameActor& a, const cEdMove& mv)
{
    // Out-of-range slots, empty slots, objects that are not actors and defeated actors all give
    // null.
    int nSlot = mv.m_cTargetNo;
    if (nSlot < 0 || nSlot >= TARGET_SLOT_COUNT) return nullptr;
    cGameActor* t = dynamic_cast<cGameActor*>(a.m_vpTarget[(size_t)nSlot]);
    if (!t || t->m_bDefeated) return nullptr;
    return t;
}

// The pad's word as a direction code; 0 when no direction is held.
int PadDirCode(unsigned nDir)
{
    // Diagonals are tested first, so two held axes give a diagonal; with left and right both held
    // left wins, and with only up and down held up wins.
    bool l = nDir & KEY_LEFT, r = nDir & KEY_RIGHT, u = nDir & KEY_UP, d = nDir & KEY_DOWN;
    if (l && u) return MDIR_UP_LEFT;
    if (l && d) return MDIR_DOWN_LEFT;
    if (r && u) return MDIR_UP_RIGHT;
    if (r && d) return MDIR_DOWN_RIGHT;
    if (l) return MDIR_LEFT;
    if (r) return MDIR_RIGHT;
    if (u) return MDIR_UP;
    if (d) return MDIR_DOWN;
    return 0;
}

// Direction runs of the key history (none, left, right, up, down, up-left, down-left,
// up-right, down-right) as direction codes.
int StartKeyDirCode(int nRun)
{
    // Index 0 is the neutral run and gives 0, which ResolveDirection treats as no input; index 9
    // (any direction) and every other index also give 0.
    static const int s_an[9] = {0, MDIR_LEFT, MDIR_RIGHT, MDIR_UP, MDIR_DOWN, MDIR_UP_LEFT, MDIR_DOWN_LEFT,
                                MDIR_UP_RIGHT, MDIR_DOWN_RIGHT};
    return nRun >= 0 && nRun < 9 ? s_an[nRun] : 0;
}

// One axis of a rush toward a point: the entry's velocity and facing request. Arriving with
// the move's jitter guard on, the actor is put onto the point, so that it does not step past
// it and back every frame.
void RushStepX(cCmdRun& e, cGameActor& a, double x, const cEdMove& mv)
{
    // VelocityTowardX writes the facing request into nDir; the entry keeps it so that
    // ApplyMoveVelocity can turn the actor.
    int nDir = 0;
    bool bArrived = VelocityTowardX(e.m_dVelX, e.m_dVelY, nDir, a, a.CenterX(), x, e.m_dMoveSpeed, 0, mv.m_cNoJitter);
    e.m_nDirReq = nDir;
    if (bArrived && mv.m_cNoJitter) {
        if (!mv.m_cInertia) a.UpdateScreenRect();
        a.SetCenterXReset((int)x, &e);
    }
}

void RushStepY(cCmdRun& e, cGameActor& a, double y, const cEdMove& mv)
{
    int nDir = 0;
    bool bArrived = VelocityTowardY(e.m_dVelX, e.m_dVelY, nDir, a, a.CenterY(), y, e.m_dMoveSpeed, 0, mv.m_cNoJitter);
    e.m_nDirReq = nDir;
    if (bArrived && mv.m_cNoJitter) {
        if (!mv.m_cInertia) a.UpdateScreenRect();
        a.SetCenterYReset((int)y, &e);
    }
}

void RushVelocity(cCmdRun& e, cGameActor& a, const cEdMove& mv, double x, double y)
{
    // With both axes free a single combined step aims at the point; with one axis locked only the
    // free axis's helper runs; with both locked the velocity is zeroed.
    if (!mv.m_cNoMoveX && !mv.m_cNoMoveY) RushStep(e, a, x, y, 0, mv.m_cNoJitter);
    else if (!mv.m_cNoMoveX) RushStepX(e, a, x, mv);
    else if (!mv.m_cNoMoveY) RushStepY(e, a, y, mv);
    else e.m_dVelX = e.m_dVelY = 0;
}

void ClearFixScreen(cGameActor& a) { a.m_bFixScreenX = a.m_bFixScreenY = 0; }

}  // namespace

// The screen centre plus the view's scroll position, truncated to whole units, gives field
// coordinates.
double FieldCenterX(const cGameObj& o) { return o.CenterX() + (int)PlayField().m_AxisX.m_dPos; }
double FieldCenterY(const cGameObj& o) { return o.CenterY() + (int)PlayField().m_AxisY.m_dPos; }

void PlayCmdSound(const cGameActor& a, const cCmdRun& e)
{
    // A sound id of 0 means the command has no sound.
    if (!e.m_pCmd || e.m_pCmd->m_sSound == 0) return;
    if (e.m_pCmd->m_cSoundOnlyOnScreen && !a.m_bOnScreen) return;
    PlayUserSE(e.m_pCmd->m_sSound);
}

int ResolveDirection(const cGameActor& a, int nCode, int nStartKey, bool bPadNow, bool bKeepDiagonals)
{
    const bool bRight = FacesRight(a);
    switch (nCode) {
    case MDIR_FRONT: return bRight ? MDIR_RIGHT : MDIR_LEFT;
    case MDIR_BACK: return bRight ? MDIR_LEFT : MDIR_RIGHT;
    case MDIR_FRONT_Y: return bRight ? MDIR_DOWN : MDIR_UP;
    case MDIR_BACK_Y: return bRight ? MDIR_UP : MDIR_DOWN;
    case MDIR_INPUT: {
        int n = bPadNow ? PadDirCode(PlayerInput(0).m_wDir) : StartKeyDirCode(nStartKey);
        // With no direction held or recorded, the input code falls back to the facing, the same as
        // MDIR_FRONT.
        if (n == 0) return bRight ? MDIR_RIGHT : MDIR_LEFT;
        if (!a.m_bFly && !bKeepDiagonals) {
            if (n == MDIR_UP_LEFT || n == MDIR_DOWN_LEFT) return MDIR_LEFT;
            if (n == MDIR_UP_RIGHT || n == MDIR_DOWN_RIGHT) return MDIR_RIGHT;
        }
        return n;
    }
    default: return nCode;
    }
}

void ApplyMoveVelocity(cGameActor& a, double vx, double vy, int nFaceReq, cCmdRun& e, const cEdMove& mv,
                       bool bForceFacing)
{
    if (!mv.m_cKeepFacing && (!FixedFacing(a) || bForceFacing)) {
        // FACE_NONE leaves m_nDir as it was.
        if (nFaceReq == FACE_LEFT) a.m_nDir = 0;
        else if (nFaceReq == FACE_RIGHT) a.m_nDir = 1;
    }
    // Without inertia the velocity is added on top of any speed already given this step, so
    // several moves run in the same step add up.
    if (!mv.m_cInertia) {
        a.m_dSpeedX += vx;
        a.m_dSpeedY += vy;
    } else {
        // The velocity is reached in one second; against the motion the turn rate scales it.
        auto ease = [&](double& u, double v, int& bBrake) {
            // Each step adds the per-second velocity converted to a per-step amount. When the
            // inertia speed and v point opposite ways, the turn factor scales the amount;
            // otherwise the brake flag is cleared. The result is clamped to plus or minus
            // |m_dMaxSpeed|. For example, max 4, u 3.5 and an amount of 1 give 4.
            double d = PerSecondToPerStep(v);
            if ((u < 0 && 0 < v) || (v < 0 && 0 < u)) d *= mv.m_dTurnFactor;
            else bBrake = 0;
            u += d;
            double m = std::fabs(e.m_dMaxSpeed);
            if (u > m) u = m;
            if (u < -m) u = -m;
        };
        ease(a.m_dAccelX, vx, a.m_bBrakeX);
        ease(a.m_dAccelY, vy, a.m_bBrakeY);
    }
    // Mode 0 requests motion 1 on foot or 3 in flight at priority 2; mode 1 requests 0 or 2 at
    // priority 1; other modes request nothing. A pending request is replaced only by one of equal
    // or higher priority, so a mode-0 move wins over a mode-1 move in the same step.
    int nMotion = -1, nPrio = 0;
    if (mv.m_cAnimeMode == 0) {
        nMotion = a.m_bFly ? 3 : 1;
        nPrio = 2;
    } else if (mv.m_cAnimeMode == 1) {
        nMotion = a.m_bFly ? 2 : 0;
        nPrio = 1;
    }
    if (nMotion >= 0 && (!a.m_bAnimReq || a.m_nAnimReqPrio <= nPrio)) {
        a.m_bAnimReq = 1;
        a.m_nAnimReq = nMotion;
        a.m_nAnimReqPrio = nPrio;
    }
}

void InitAngle(cCmdRun& e, const cGameActor& a, const cEdMove& mv)
{
    // Each clone adds its angle step. With the mirror flag, a character with m_cFaceRight gets 360
    // - d, so 30 becomes 330 and 0 becomes 360, which the loop brings back to 0. Only values of
    // 360 and above are wrapped.
    double d = (double)mv.m_sAngle + (double)a.m_nClone * mv.m_sAngleClone;
    if (mv.m_cMirrorAngle && a.m_Chara.m_cFaceRight) d = 360 - d;
    while (d >= 360) d -= 360;
    e.m_dAngle = d;
}

void InitTargetOffset(cCmdRun& e, const cGameActor& a, const cEdMove& mv)
{
    double x, y;
    // Unit 0 counts whole blocks of 32 plus extra dots, so X 2 with dot 5 gives 69; any other unit
    // adds both numbers as dots.
    if (mv.m_cTargetUnit == 0) {
        x = mv.m_sTargetX * 32.0 + mv.m_sTargetDotX;
        y = mv.m_sTargetY * 32.0 + mv.m_sTargetDotY;
    } else {
        x = (double)mv.m_sTargetX + mv.m_sTargetDotX;
        y = (double)mv.m_sTargetY + mv.m_sTargetDotY;
    }
    // The mirror flags flip the offset only for a character with m_cFaceRight set.
    if (a.m_Chara.m_cFaceRight) {
        if (mv.m_cMirrorX) x = -x;
        if (mv.m_cMirrorY) y = -y;
    }
    e.m_dTargetX = x;
    e.m_dTargetY = y;
}

void MoveVelocityByDir(cCmdRun& e, const cGameActor& a, double s, int nDir)
{
    // The input code reads the current flow's start key, not the pad as it is now; with no current
    // flow the key is 0, which falls back to the facing.
    cFlowState* f = PlayField().m_pCurFlow;
    const int n = ResolveDirection(a, nDir, f ? f->m_nStartKey : 0, false);
    const double k = INV_SQRT2;
    double vx = 0, vy = 0;
    int nReq = FACE_NONE;
    switch (n) {
    case MDIR_LEFT: vx = -s; nReq = FACE_LEFT; break;
    case MDIR_RIGHT: vx = s; nReq = FACE_RIGHT; break;
    case MDIR_UP: vy = -s; break;
    case MDIR_DOWN: vy = s; break;
    // Diagonals split the speed over both axes by 1/√2, so the total stays s; s 4 gives about 2.83
    // on each axis.
    case MDIR_UP_LEFT: vx = -s * k; vy = -s * k; nReq = FACE_LEFT; break;
    case MDIR_DOWN_LEFT: vx = -s * k; vy = s * k; nReq = FACE_LEFT; break;
    case MDIR_UP_RIGHT: vx = s * k; vy = -s * k; nReq = FACE_RIGHT; break;
    case MDIR_DOWN_RIGHT: vx = s * k; vy = s * k; nReq = FACE_RIGHT; break;
    default: break;
    }
    e.m_dVelX = vx;
    // A walker never gets vertical velocity, so an up or down move leaves it standing still.
    e.m_dVelY = a.m_bFly ? vy : 0;
    // For a fixed-facing character m_nDirReq is left untouched.
    if (!FixedFacing(a)) e.m_nDirReq = nReq;
}

void MoveVelocityByAngle(cCmdRun& e, const cGameActor& a, double s, int nDir, double dAngle)
{
    cFlowState* f = PlayField().m_pCurFlow;
    const int n = ResolveDirection(a, nDir, f ? f->m_nStartKey : 0, false);
    // Base angles are measured from the left: 0 is left, 90 up, 180 right and 270 down, and the
    // move's angle is added to the base. Since the velocity is (-s cos t, -s sin t), base 0 with
    // angle 0 gives (-s, 0), and base 90 gives (0, -s).
    double dBase = 0;
    int nReq = FACE_NONE;
    switch (n) {
    case MDIR_LEFT: dBase = 0; nReq = FACE_LEFT; break;
    case MDIR_RIGHT: dBase = 180; nReq = FACE_RIGHT; break;
    case MDIR_UP: dBase = 90; break;
    case MDIR_DOWN: dBase = 270; break;
    case MDIR_UP_LEFT: dBase = 45; nReq = FACE_LEFT; break;
    case MDIR_DOWN_LEFT: dBase = 315; nReq = FACE_LEFT; break;
    case MDIR_UP_RIGHT: dBase = 135; nReq = FACE_RIGHT; break;
    case MDIR_DOWN_RIGHT: dBase = 225; nReq = FACE_RIGHT; break;
    default: break;
    }
    const double t = (dAngle + dBase) * DEG_RAD;
    e.m_dVelX = -s * std::cos(t);
    e.m_dVelY = a.m_bFly ? -s * std::sin(t) : 0;
    if (!FixedFacing(a)) e.m_nDirReq = nReq;
}

void MoveVelocityToPoint(cCmdRun& e, const cGameActor& a, double s, const cEdMove& mv)
{
    const cPlayField& f = PlayField();
    const double ox = e.m_dTargetX, oy = e.m_dTargetY;
    // Unless the target unit is 1, half a block (16) is added to the offset for target kinds 2 and
    // 3.
    const double dUnit = mv.m_cTargetUnit == 1 ? 0 : 16;
    double dx = 0, dy = 0;
    // Each kind gives the vector from the actor to the point. Kind 0 measures from the actor's
    // m_dPlace position in field coordinates. Kind 1 takes the offset itself as the vector. Kind 2
    // measures from the stage start in field coordinates. Kind 3 measures against the actor's
    // screen centre. Any other kind gives no movement.
    switch (mv.m_cTargetType) {
    case 0:
        dx = a.m_dPlaceX + ox - FieldCenterX(a);
        dy = a.m_dPlaceY + oy - FieldCenterY(a);
        break;
    case 1:
        dx = ox;
        dy = oy;
        break;
    case 2:
        dx = ox + dUnit + f.m_AxisX.StageStart() - FieldCenterX(a);
        dy = oy + dUnit + f.m_AxisY.StageStart() - FieldCenterY(a);
        break;
    case 3:
        dx = ox + dUnit - a.CenterX();
        dy = oy + dUnit - a.CenterY();
        break;
    default: break;
    }
    // An unused axis counts as zero in the distance too, so the whole speed goes to the other
    // axis. For example, dx 30, dy 40 and s 5 give (3, 4); with Y unused they give (5, 0).
    if (!mv.m_cUseTargetX) dx = 0;
    if (!mv.m_cUseTargetY) dy = 0;
    const double L = std::sqrt(dx * dx + dy * dy);
    double vx = 0, vy = 0;
    // At zero distance the velocity stays zero rather than dividing by zero.
    if (L != 0) {
        if (!mv.m_cNoMoveX) vx = s * dx / L;
        if (!mv.m_cNoMoveY) vy = s * dy / L;
    }
    e.m_dVelX = vx;
    e.m_dVelY = vy;
    // A horizontal part within 1e-8 of zero requests no turn.
    if (!FixedFacing(a)) e.m_nDirReq = vx < -1e-8 ? FACE_LEFT : vx > 1e-8 ? FACE_RIGHT : FACE_NONE;
    if (mv.m_cUntilArrive && s != 0) {
        // The command lasts until the point is reached, whatever its time says.
        const double n = L / std::fabs(s);
        // The remaining steps are the distance over the speed, truncated and capped at INT_MAX; L
        // 50 with s 4 gives 12.
        e.m_nRest = n >= 2147483647.0 ? 2147483647 : (int)n;
        // When the point is less than one step's travel away and the jitter guard is on, the axes
        // that are used and free stop at once.
        if (mv.m_cNoJitter && n < 1) {
            if (mv.m_cUseTargetX && !mv.m_cNoMoveX) {
                e.m_dVelX = 0;
                e.m_nDirReq = FACE_NONE;
            }
            if (mv.m_cUseTargetY && !mv.m_cNoMoveY) e.m_dVelY = 0;
        }
    }
}

// --- the executors ----------------------------------------------------------------------------

void ExecWaitCmd(cGameActor&, cCmdRun&) {}

void ExecLineMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    if (!pMv) return;
    const cEdMove& mv = *pMv;
    ClearFixScreen(a);
    // The first step decides the velocity: spec type 1 aims at a point, a nonzero angle uses the
    // angled direction, and otherwise the plain direction is used. Later steps reuse e.m_dVelX and
    // e.m_dVelY.
    if (!e.m_bFirst) {
        e.m_bFirst = 1;
        InitAngle(e, a, mv);
        if (mv.m_cSpecType == 1) {
            InitTargetOffset(e, a, mv);
            MoveVelocityToPoint(e, a, e.m_dMoveSpeed, mv);
        } else if (e.m_dAngle != 0) {
            MoveVelocityByAngle(e, a, e.m_dMoveSpeed, mv.m_cDirection, e.m_dAngle);
        } else {
            MoveVelocityByDir(e, a, e.m_dMoveSpeed, mv.m_cDirection);
        }
        if (!a.m_bFly) e.m_dVelY = 0;
    } else {
        if (!a.m_bFly) e.m_dVelY = 0;
        // On later steps, a fixed-facing actor whose facing differs from the one stored last step
        // (m_nCount) reverses the velocity. Spec type 1 moves do this only when
        // m_bCompat782TurnReverse is set.
        const bool bApplies = mv.m_cSpecType == 0 || g_System.m_bCompat782TurnReverse;
        if (mv.m_cReverseOnTurn && FixedFacing(a) && a.m_nDir != e.m_nCount && bApplies) {
            e.m_dVelX = -e.m_dVelX;
            e.m_dVelY = -e.m_dVelY;
        }
    }
    // Unless m_bCompat772NoMoveAxis is set, locked axes are zeroed every step, after the reverse
    // test.
    if (!g_System.m_bCompat772NoMoveAxis) {
        if (mv.m_cNoMoveX) e.m_dVelX = 0;
        if (mv.m_cNoMoveY) e.m_dVelY = 0;
    }
    ApplyMoveVelocity(a, e.m_dVelX, e.m_dVelY, e.m_nDirReq, e, mv, false);
    // The facing seen in this step, for the turn test of the next.
    e.m_nCount = a.m_nDir;
}

void ExecGroundTurnMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    // Only walkers use this move; a flyer returns without moving.
    if (!pMv || a.m_bFly) return;
    const cEdMove& mv = *pMv;
    ClearFixScreen(a);
    const double s = e.m_dMoveSpeed;
    // By default the actor walks at the move speed in the direction it faces.
    double vx = FacesRight(a) ? s : -s;
    int nReq = FACE_NONE;
    if (a.m_dImpactX != 0 || a.m_dImpactY != 0) {
        // Knocked back: walks on without turning.
    } else if (a.m_bLeftObject) {
        // bWasRight is the facing before the turn; it picks both the new facing and which way
        // counts as against it.
        const bool bWasRight = FacesRight(a);
        nReq = bWasRight ? FACE_LEFT : FACE_RIGHT;
        vx = -vx;
        // The character it stood on carries it along: twice when it moved against the old
        // facing. Only the character list counts (the hero is never stood on).
        if (g_pStageScene) {
            for (cGameChara& c : g_pStageScene->m_lChara) {
                if (c.m_nObjId != a.m_nOnObjId || &c == &a || c.m_bErasePending) continue;
                // d is the ridden character's x minus a.m_RidePos[0]. For example, facing right
                // with s 2, vx is -2; d -3 is against the old facing, so vx becomes -2 + 2·(-3) =
                // -8.
                double d = c.m_dX - a.m_RidePos[0];
                bool bAgainst = bWasRight ? d < 0 : d > 0;
                vx += bAgainst ? 2 * d : d;
                break;
            }
        }
        a.m_bLeftObject = 0;
    } else {
        cPlayField& f = PlayField();
        // The row is the 32-unit cell just below the actor's bottom, clamped to the last row;
        // bottom 95 gives (int)96.1 >> 5 = 3. Ground under only one edge turns the actor toward
        // that edge.
        int nRow = (int)(a.m_dBottom + 1.1) >> 5;
        if (nRow > f.m_AxisY.m_nCells - 1) nRow = f.m_AxisY.m_nCells - 1;
        const int nColL = (int)a.m_dX >> 5, nColR = (int)a.m_dRight >> 5;
        const bool bL = f.IsCellInside(nColL, nRow) && f.BlockHitAt(nColL, nRow, a.m_nFaction) != 0;
        const bool bR = f.IsCellInside(nColR, nRow) && f.BlockHitAt(nColR, nRow, a.m_nFaction) != 0;
        if (bL != bR) {
            nReq = bL ? FACE_LEFT : FACE_RIGHT;
            // With a negative speed the actor walks against its facing, so the request is swapped
            // to keep it walking toward the ground side, unless m_bCompat804GroundTurn is set.
            if (s < 0 && !g_System.m_bCompat804GroundTurn) nReq = nReq == FACE_LEFT ? FACE_RIGHT : FACE_LEFT;
        }
    }
    ApplyMoveVelocity(a, vx, 0, nReq, e, mv, true);
}

void ExecCircleMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    // A zero radius means no circle, and nothing moves.
    if (!pMv || e.m_nRadius == 0) return;
    const cEdMove& mv = *pMv;
    ClearFixScreen(a);
    const int b = Steps();
    if (!e.m_bFirst) {
        e.m_bFirst = 1;
        // Both phase accumulators, which OscillationVelocityX receives each step, start at the
        // prepared start angle.
        e.m_dAccum1 = e.m_dAccum2 = e.m_dAngle;
    }
    int nSense;
    // Turns 0 and 1 are fixed senses. Turns 2 and 3 follow the facing: 2 gives sense 1 when facing
    // right, and 3 gives the opposite. Any other nonzero value counts as 1.
    switch (e.m_nTurn) {
    case 2: nSense = FacesRight(a) ? 1 : 0; break;
    case 3: nSense = FacesRight(a) ? 0 : 1; break;
    default: nSense = e.m_nTurn ? 1 : 0; break;
    }
    const double w = e.m_dMoveSpeed;
    double vx = 0, vy = 0;
    if (!mv.m_cNoMoveX) vx = -w * OscillationVelocityX(e.m_nRadius, 1, e.m_dAccum1, b * w, 0);
    // The vertical swing uses the same radius, with 90 or 270 as its phase by the sense; walkers
    // get only the horizontal swing.
    if (a.m_bFly && !mv.m_cNoMoveY) vy = -w * OscillationVelocityX(e.m_nRadius, 1, e.m_dAccum2, b * w, nSense ? 90 : 270);
    ApplyMoveVelocity(a, vx, vy, FACE_NONE, e, mv, false);
}

void ExecRushMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    if (!pMv) return;
    const cEdMove& mv = *pMv;
    ClearFixScreen(a);
    // The aim is fixed on the first step only; later steps repeat the stored velocity even when
    // the target moves.
    if (!e.m_bFirst) {
        e.m_bFirst = 1;
        InitAngle(e, a, mv);
        InitTargetOffset(e, a, mv);
        cGameActor* t = LiveTarget(a, mv);
        if (!t) {
            // Without a target the whole run stands still.
            e.m_dVelX = e.m_dVelY = 0;
            e.m_nDirReq = FACE_NONE;
            return;
        }
        const double s = e.m_dMoveSpeed;
        // A flyer aims at the target point on both axes; a walker aims only horizontally, at the
        // target's centre plus the offset.
        if (a.m_bFly) {
            double x = 0, y = 0;
            TargetPoint(x, y, *t, e);
            RushVelocity(e, a, mv, x, y);
        } else if (mv.m_cNoMoveX) {
            e.m_dVelX = e.m_dVelY = 0;
        } else {
            int nDir = 0;
            VelocityTowardX(e.m_dVelX, e.m_dVelY, nDir, a, a.CenterX(), t->CenterX() + e.m_dTargetX, s, 0, 0);
            e.m_nDirReq = nDir;
        }
        // A nonzero angle turns the aimed heading. The velocity's heading in whole degrees plus
        // the move angle gives th, and the speed is laid along th, so aiming right with angle 0
        // gives th 180 and vx = s. The compatibility setting measures the heading with swapped
        // atan2 arguments and a base of 90.
        if (e.m_dAngle != 0) {
            double th;
            if (g_System.m_bCompat722RushAngle) {
                th = e.m_dAngle + (int)(std::atan2(e.m_dVelX, e.m_dVelY) / DEG_RAD + 90);
                e.m_dVelX = s * std::cos(th * DEG_RAD);
            } else {
                th = e.m_dAngle + (int)(std::atan2(e.m_dVelY, e.m_dVelX) / DEG_RAD + 180);
                e.m_dVelX = -s * std::cos(th * DEG_RAD);
            }
            if (a.m_bFly) e.m_dVelY = -s * std::sin(th * DEG_RAD);
        }
    }
    if (!a.m_bFly) e.m_dVelY = 0;
    ApplyMoveVelocity(a, e.m_dVelX, e.m_dVelY, e.m_nDirReq, e, mv, false);
}

void ExecHomingMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    if (!pMv) return;
    const cEdMove& mv = *pMv;
    // With no live target this step adds nothing, and the tick does not advance.
    cGameActor* t = LiveTarget(a, mv);
    if (!t) return;
    if (!a.m_bFly && mv.m_cNoMoveX) return;
    if (!e.m_bFirst) {
        e.m_bFirst = 1;
        InitTargetOffset(e, a, mv);
    }
    ClearFixScreen(a);
    // n is the delay in steps, which PrepareHomingMove stores in m_nRadius.
    const int n = e.m_nRadius;
    double x = 0, y = 0;
    if (a.m_bFly) {
        TargetPoint(x, y, *t, e);
    } else {
        x = t->CenterX() + e.m_dTargetX;
        e.m_dVelY = 0;
    }
    auto aim = [&](double px, double py) {
        if (a.m_bFly) RushVelocity(e, a, mv, px, py);
        else RushStepX(e, a, px, mv);
    };
    // With a delay the actor chases where its target was n steps before.
    if (n <= 0) {
        aim(x, y);
    } else if (e.m_nTick == 0) {
        e.m_qHoming.clear();
        e.m_qHoming.push_back({x, y});
        aim(x, y);
    } else if (e.m_nTick % n == 0) {
        aim(e.m_qHoming.front().first, e.m_qHoming.front().second);
        e.m_qHoming.push_back({x, y});
        e.m_qHoming.pop_front();
    }
    if (!a.m_bFly) e.m_dVelY = 0;
    ApplyMoveVelocity(a, e.m_dVelX, e.m_dVelY, e.m_nDirReq, e, mv, false);
    e.m_nTick++;
}

void ExecOffscreenMove(cGameActor& a, cCmdRun& e)
{
    const cEdMove* pMv = MoveOf(e);
    if (!pMv) return;
    const cEdMove& mv = *pMv;
    ClearFixScreen(a);
    const bool bRight = FacesRight(a);
    // Front and back are resolved by the facing, as in ResolveDirection, but there is no input
    // code here.
    int n = mv.m_cDirection;
    switch (n) {
    case MDIR_FRONT: n = bRight ? MDIR_RIGHT : MDIR_LEFT; break;
    case MDIR_BACK: n = bRight ? MDIR_LEFT : MDIR_RIGHT; break;
    case MDIR_FRONT_Y: n = bRight ? MDIR_DOWN : MDIR_UP; break;
    case MDIR_BACK_Y: n = bRight ? MDIR_UP : MDIR_DOWN; break;
    default: break;
    }
    const bool bLeft = n == MDIR_LEFT || n == MDIR_UP_LEFT || n == MDIR_DOWN_LEFT;
    const bool bToRight = n == MDIR_RIGHT || n == MDIR_UP_RIGHT || n == MDIR_DOWN_RIGHT;
    const bool bUp = n == MDIR_UP || n == MDIR_UP_LEFT || n == MDIR_UP_RIGHT;
    const bool bDown = n == MDIR_DOWN || n == MDIR_DOWN_LEFT || n == MDIR_DOWN_RIGHT;
    const cPlayField& f = PlayField();
    const cScrollAxis& ax = f.m_AxisX;
    const cScrollAxis& ay = f.m_AxisY;
    const double v = e.m_dMoveSpeed;
    const double s = ax.m_bAutoScroll ? ax.m_dAutoStep : 0, t = ay.m_bAutoScroll ? ay.m_dAutoStep : 0;
    const double p = ax.m_dPos, q = ay.m_dPos;
    const double Ex = ax.m_nMax, Ey = ay.m_nMax;
    const RECT& rc = a.m_rcScreen;
    double vx = 0, vy = 0;
    // Without horizontal auto scroll, or with the X axis at its limit, the actor moves at v only
    // while it lies in the 32-unit band at the edge of the 640 by 480 view, or beyond it, on the
    // side it moves away from; direction left with rc.left 620 gives vx = -v.
    if (s == 0 || ax.m_bAtLimit) {
        if (bLeft && rc.left > 608) vx = -v;
        if (bToRight && rc.right < 32) vx = v;
        if (bUp && rc.top > 448) vy = -v;
        if (bDown && rc.bottom < 32) vy = v;
    } else {
        // Riding with the scroll while the view can still scroll.
        if (bLeft && rc.left > 608 - std::fabs(s + 1) && p > 0 && p + s <= Ex - 640) vx = s - v;
        if (bToRight && rc.right < std::fabs(s + 1) + 32 && p + s > 0 && p < Ex - 640) vx = s + v;
        if (bUp && rc.top > 448 - std::fabs(t + 1) && q > 0 && q + t <= Ey - 480) vy = t - v;
        if (bDown && rc.bottom < std::fabs(t + 1) + 32 && q + t > 0 && q < Ey - 480) vy = t + v;
    }
    if (!a.m_bFly) vy = 0;
    ApplyMoveVelocity(a, vx, vy, FACE_NONE, e, mv, false);
}

void ExecDisableMove(cGameActor& a, cCmdRun&)
{
    a.m_dImpactX = a.m_dImpactY = 0;
    a.m_dSpeedX = a.m_dSpeedY = 0;
    a.m_dAccelX = a.m_dAccelY = 0;
    ClearFixScreen(a);
    a.m_bMoveDisabled = 1;
    a.StopImpactY();
}

void ExecTurnCmd(cGameActor& a, cCmdRun& e)
{
    // Acts only on fixed-facing characters.
    if (!FixedFacing(a) || !e.m_pCmd) return;
    // The tick cycles through 6 × steps values and the turn happens only at tick 0, so while the
    // command runs it turns again every 6 × steps calls; with 2 steps that is at calls 0, 12 and
    // 24.
    const int nFull = 6 * Steps();
    if (e.m_nTick == 0) {
        const int nKind = e.m_pCmd->m_vParam.empty() ? 0 : e.m_pCmd->m_vParam[0];
        // Kinds 2 to 9 use target slot (kind - 2) / 2: even kinds face toward the target and odd
        // kinds face away. Kind 5 uses slot 1 and faces away. An empty slot returns before the
        // tick advances, so the next call tries again.
        if (nKind >= 2 && nKind <= 9) {
            cGameObj* t = a.m_vpTarget[(size_t)((nKind - 2) / 2)];
            if (!t) return;
            PlayCmdSound(a, e);
            bool bRight = t->CenterX() > a.CenterX();
            if (nKind % 2 == 1) bRight = !bRight;
            a.m_nDir = bRight ? 1 : 0;
        } else {
            PlayCmdSound(a, e);
            switch (nKind) {
            case 0: a.m_nDir = 0; break;
            case 1: a.m_nDir = 1; break;
            case 10:
                // Kinds 10 and 11 face toward or away from the last block side; a negative
                // m_nLastBlockSide leaves the facing as it is.
                if (a.m_nLastBlockSide >= 0) a.m_nDir = a.m_nLastBlockSide;
                break;
            case 11:
                if (a.m_nLastBlockSide >= 0) a.m_nDir = a.m_nLastBlockSide ? 0 : 1;
                break;
            default: break;
            }
        }
    }
    e.m_nTick = (e.m_nTick + 1) % nFull;
}
