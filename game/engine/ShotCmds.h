// The executors of the jump, shot, sword and summon commands (kinds 10 to 15). They only time
// the command and play its sound: the jump is the actor's, the shots and summons are placed by
// their formations, and a sword is one shot object that follows its owner.
#pragma once

class cCmdRun;
class cEdShot;
class cGameActor;
class cGameShot;
class cStageScene;

void ExecJumpCmd(cGameActor& actor, cCmdRun& entry);
void ExecShotCmd(cGameActor& actor, cCmdRun& entry);
void ExecSwordCmd(cGameActor& actor, cCmdRun& entry);
void ExecSummonBlockCmd(cGameActor& actor, cCmdRun& entry);
void ExecSummonCharaCmd(cGameActor& actor, cCmdRun& entry);
void ExecSummonItemCmd(cGameActor& actor, cCmdRun& entry);

// The sword of a sword command: a shot object of the sword type, appended to the scene's shot
// list with the next shot id, linked to its owner and aimed at nothing. The sword in the list.
cGameShot& BuildSword(cStageScene& scene, cGameActor& owner, const cEdShot& r);
