/*
 * Fills a command run entry before a movement or jump command executes. PrepareCmdRun picks a
 * preparer by kind for flow-set commands. Each preparer derives the entry's speed, duration,
 * radius or angle span from the move data, the actor's clone index and the stage's step count. The
 * move's speed spec says which of speed and duration the project gave, and the other is derived
 * from the distance or the angle span.
 */
#include "game/engine/MovePrep.h"
#include "game/engine/FlowState.h"
#include "game/engine/GameActor.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/EdCmd.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int Steps() { return g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1; }

// A quotient as the integer part, held to the int range (a project can ask for any ratio).
int TruncToInt(double d)
{
    // NaN is the only value unequal to itself and becomes 0; values beyond the int range saturate.
    if (!(d == d)) return 0;
    if (d >= (double)INT_MAX) return INT_MAX;
    if (d <= (double)INT_MIN) return INT_MIN;
    return (int)d;
}

// Right and left turning swap; so do the two directions that follow the facing.
int ReverseTurn(int nTurn)
{
    switch (nTurn) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    default: return nTurn;
    }
}

}  // namespace

void SetMoveTiming(cCmdRun& e, const cEdCmd& cmd, int nClone)
{
    if (!cmd.m_pMove) return;
    const cEdMove& mv = *cmd.m_pMove;
    // The distance is the base plus clone index times the clone step. Unless its unit is 1 it is
    // in half blocks of 16, so distance 4 gives 64.
    double d = mv.m_sDistanceClone ? (double)mv.m_sDistance + (double)nClone * mv.m_sDistanceClone : mv.m_sDistance;
    if (mv.m_cDistanceUnit != 1) d *= 16;  // half blocks
    // Spec 1 takes the duration as given and the speed as distance over duration, so 64 over 16
    // gives 4 per step. Spec 2 takes the speed as given and the duration as the truncated
    // quotient. A negative duration is made positive unless m_bCompat694MoveSpeed is set, and
    // INT_MIN, which has no positive counterpart, becomes INT_MAX.
    if (mv.m_cSpeedSpec == 1) {
        e.m_dMoveSpeed = e.m_nDuration != 0 ? d / e.m_nDuration : 0;
    } else if (mv.m_cSpeedSpec == 2) {
        int n = e.m_dMoveSpeed != 0 ? TruncToInt(d / e.m_dMoveSpeed) : 0;
        if (n < 0 && !g_System.m_bCompat694MoveSpeed) n = n == INT_MIN ? INT_MAX : -n;
        e.m_nDuration = n;
    }
}

void PrepareMove(cCmdRun& e, cGameActor& actor)
{
    const cEdCmd& cmd = *e.m_pCmd;
    if (cmd.m_pMove && cmd.m_pMove->m_cSpeedSpec != 0) SetMoveTiming(e, cmd, actor.m_nClone);
}

void PrepareHomingMove(cCmdRun& e, cGameActor& actor)
{
    const cEdCmd& cmd = *e.m_pCmd;
    if (cmd.m_pMove) {
        const cEdMove& mv = *cmd.m_pMove;
        // Accuracy plus clone steps, times the step count, is computed in 64 bits and clamped to
        // the int range.
        const long long n = ((long long)mv.m_sAccuracy + (long long)actor.m_nClone * mv.m_sAccuracyClone) * Steps();
        e.m_nRadius = (int)std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, n));
    }
    PrepareMove(e, actor);
}

void PrepareCircleMove(cCmdRun& e, cGameActor& actor)
{
    const cEdCmd& cmd = *e.m_pCmd;
    if (!cmd.m_pMove) return;
    const cEdMove& mv = *cmd.m_pMove;
    const int b = Steps();
    const int nClone = actor.m_nClone;
    int nTurn = mv.m_cDirection;
    double dOffset = 0;
    // For a character with m_cFaceRight, an X mirror starts half a turn (180) later and reverses
    // the turn, and a Y mirror reverses the turn only. With both mirrors the turn is kept and only
    // the start shifts.
    if (actor.m_Chara.m_cFaceRight) {
        if (mv.m_cMirrorX) {
            dOffset = 180;
            nTurn = ReverseTurn(nTurn);
        }
        if (mv.m_cMirrorY) nTurn = ReverseTurn(nTurn);
    }
    e.m_nTurn = nTurn;
    // The radius is the accuracy with its clone steps, clamped to 0..20, in half blocks and scaled
    // by steps; 3 with 2 steps gives 96.
    const int r = std::max(0, std::min(20, mv.m_sAccuracy + nClone * mv.m_sAccuracyClone));
    e.m_nRadius = r * 16 * b;
    e.m_dAngle = ((double)mv.m_sAngle + dOffset + (double)nClone * mv.m_sAngleClone) * b;
    e.m_dAngleEnd = ((double)mv.m_sDistance + dOffset + (double)nClone * mv.m_sDistanceClone) * b;
    // The span is end minus start when the raw distance exceeds the raw angle, else start minus
    // end. Spec 0 derives the speed, so a span of 720 over duration 90 with 2 steps gives 4. Spec
    // 1 derives the duration as the absolute truncated quotient.
    e.m_dSpan = mv.m_sDistance > mv.m_sAngle ? e.m_dAngleEnd - e.m_dAngle : e.m_dAngle - e.m_dAngleEnd;
    if (mv.m_cSpeedSpec == 0)
        e.m_dMoveSpeed = e.m_nDuration != 0 ? e.m_dSpan / e.m_nDuration / b : 0;
    else if (mv.m_cSpeedSpec == 1)
        e.m_nDuration = e.m_dMoveSpeed != 0 ? std::abs(TruncToInt(e.m_dSpan / e.m_dMoveSpeed / b)) : 0;
}

void PrepareJump(cCmdRun& e, cGameActor& actor)
{
    // The jump's speed and its time follow from its height in half blocks.
    const cEdCmd& cmd = *e.m_pCmd;
    // A missing third parameter counts as height 0.
    const int nHeight = cmd.m_vParam.size() > 2 ? cmd.m_vParam[2] : 0;
    e.m_dMoveSpeed = actor.JumpSpeedForSteps(nHeight);
    // The command keeps the time; written only when it differs, so that flows shared with
    // other actors stay shared.
    const short sTime = (short)actor.JumpTimeForSteps(nHeight);
    if (cmd.m_sTime != sTime) actor.WritableCmd(e).m_sTime = sTime;
    // The duration in steps is the time × steps × 6, so time 5 with 2 steps gives 60.
    e.m_nDuration = sTime * Steps() * 6;
}

void PrepareCmdRun(cCmdRun& e, cGameActor& actor)
{
    // Null commands and commands outside the flow set are left unprepared.
    if (!e.m_pCmd || e.m_pCmd->m_cSet != CMDSET_FLOW) return;
    switch (e.m_pCmd->m_cKind) {
    case FlowCmd::LineMove:
    case FlowCmd::GroundTurnMove:
    case FlowCmd::RushMove:
    case FlowCmd::OffscreenMove: PrepareMove(e, actor); break;
    case FlowCmd::CircleMove: PrepareCircleMove(e, actor); break;
    case FlowCmd::HomingMove: PrepareHomingMove(e, actor); break;
    case FlowCmd::Jump: PrepareJump(e, actor); break;
    default: break;
    }
}
