// The flow and game control commands: flow operation, stage clear, game wait, warp, target
// setting and vanish. Several leave their result in the running flow's return values A and B
// when their report switch is on.
#pragma once

class cCmdRun;
class cEdMove;
class cGameActor;
class cGameObj;
class cStageScene;

void ExecFlowOp(cGameActor& a, cCmdRun& e);
void ExecStageClear(cGameActor& a, cCmdRun& e);
void ExecGameWait(cGameActor& a, cCmdRun& e);
void ExecWarp(cGameActor& a, cCmdRun& e);
void ExecSetTarget(cGameActor& a, cCmdRun& e);
void ExecVanish(cGameActor& a, cCmdRun& e);

// Who asks for a warp: the warp command, a status operation or the code (X, or Y, which older
// projects placed apart for enlarged walking characters).
enum eWarpCaller { WARP_BY_CMD = 0, WARP_BY_STATUS, WARP_BY_CODE_Y };

// Moves the actor as the warp settings say; false, with the actor left where it was, when the
// new place lies outside the stage or in a block (or a target the warp needs is missing).
bool WarpActor(cGameActor& a, const cEdMove& mv, int nCaller);
// Whether a warp to stage or screen coordinates places the actor as older projects did: on the
// stage by its bottom centre whatever its size base, on the screen by its top left block.
bool UsesOlderWarpPlacement(const cGameActor& a, int nCaller);
// The warp of a coordinate change: so that the coordinate of the type (0 relative to pSelf,
// 1 the stage, 2 the screen; for Y with the foot mode) reads the value. bByCode marks the
// code command's change of Y.
bool WarpToCoordX(cGameActor& a, int x, int nType, cGameObj* pSelf);
bool WarpToCoordY(cGameActor& a, int y, int nType, int nFoot, cGameObj* pSelf, bool bByCode = false);

// One frame of the nested frame loop of a game wait: counts the wait down; true while it
// still waits.
bool StepGameWait(cStageScene& scene);

// The text of a stage-clear command that names no stage file.
extern const char* const STAGE_PATH_ERROR_MSG;
