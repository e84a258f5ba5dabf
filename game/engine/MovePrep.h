// What a command entry works out once, when the flows are installed into an actor: the speed
// or duration a move takes from its distance, the homing delay, the circle's radius, angles
// and turning direction, and the jump's speed and time.
#pragma once

class cCmdRun;
class cGameActor;
class cEdCmd;

// Speed from distance and duration (set type 1) or duration from distance and speed (set type
// 2); set type 0 changes nothing. A duration or speed of 0 gives 0 rather than a division by 0.
void SetMoveTiming(cCmdRun& e, const cEdCmd& cmd, int nClone);

void PrepareMove(cCmdRun& e, cGameActor& actor);
void PrepareHomingMove(cCmdRun& e, cGameActor& actor);
void PrepareCircleMove(cCmdRun& e, cGameActor& actor);
void PrepareJump(cCmdRun& e, cGameActor& actor);

// The preparation of the entry's command kind (flow commands only; other kinds have none).
void PrepareCmdRun(cCmdRun& e, cGameActor& actor);
