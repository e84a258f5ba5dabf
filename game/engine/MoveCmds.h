// The movement commands (wait, straight, ground turn-back, circle, rush, homing, off-screen
// avoidance, stop and turn) and the velocity arithmetic they share. A move never changes the
// position itself: each step it hands a velocity to ApplyMoveVelocity, which adds it to the
// actor's per-step speed or to its inertia speed, and the actor's own movement then moves it.
#pragma once

class cCmdRun;
class cEdMove;
class cGameActor;
class cGameObj;

// Direction codes of moves, warps and shots.
enum eMoveDir {
    MDIR_FRONT = 0, MDIR_BACK, MDIR_LEFT, MDIR_RIGHT, MDIR_FRONT_Y, MDIR_BACK_Y, MDIR_UP, MDIR_DOWN,
    MDIR_UP_LEFT, MDIR_DOWN_LEFT, MDIR_UP_RIGHT, MDIR_DOWN_RIGHT, MDIR_INPUT
};
// Facing requests of a velocity: none, face left, face right.
enum eFaceReq { FACE_NONE = 0, FACE_LEFT = 1, FACE_RIGHT = 2 };

// The absolute direction (2..11) of a code for the actor: front and back by its facing, the
// input direction from the flow's start key (or the pad as it is now with bPadNow), its
// diagonals made horizontal for a walker unless bKeepDiagonals.
int ResolveDirection(const cGameActor& a, int nCode, int nStartKey, bool bPadNow, bool bKeepDiagonals = false);

// Adds the velocity to the actor's speed, or eases its inertia speed toward it, turns it by
// the request (unless the move keeps its facing, or the facing is fixed and not forced) and
// requests the move's animation.
void ApplyMoveVelocity(cGameActor& a, double vx, double vy, int nFaceReq, cCmdRun& e, const cEdMove& mv,
                       bool bForceFacing);

void InitAngle(cCmdRun& e, const cGameActor& a, const cEdMove& mv);
void InitTargetOffset(cCmdRun& e, const cGameActor& a, const cEdMove& mv);
void MoveVelocityByDir(cCmdRun& e, const cGameActor& a, double s, int nDir);
void MoveVelocityByAngle(cCmdRun& e, const cGameActor& a, double s, int nDir, double dAngle);
void MoveVelocityToPoint(cCmdRun& e, const cGameActor& a, double s, const cEdMove& mv);
// The actor's picture centre on the play field (view position plus screen centre).
double FieldCenterX(const cGameObj& o);
double FieldCenterY(const cGameObj& o);

void ExecWaitCmd(cGameActor& a, cCmdRun& e);
void ExecLineMove(cGameActor& a, cCmdRun& e);
void ExecGroundTurnMove(cGameActor& a, cCmdRun& e);
void ExecCircleMove(cGameActor& a, cCmdRun& e);
void ExecRushMove(cGameActor& a, cCmdRun& e);
void ExecHomingMove(cGameActor& a, cCmdRun& e);
void ExecOffscreenMove(cGameActor& a, cCmdRun& e);
void ExecDisableMove(cGameActor& a, cCmdRun& e);
void ExecTurnCmd(cGameActor& a, cCmdRun& e);

// A command's database sound: only while the actor is on screen when the command asks so.
void PlayCmdSound(const cGameActor& a, const cCmdRun& e);
