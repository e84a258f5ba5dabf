// The flow runner's executor table: one executor per flow command kind. Every entry starts as
// an executor that does nothing (a command then only lasts its duration); the command
// families fill their entries as they are written.
#pragma once
#include "game/engine/FlowState.h"
#include "model/flow/CmdKinds.h"

class cGameActor;

typedef void (*tCmdExecutor)(cGameActor& actor, cCmdRun& entry);

extern tCmdExecutor g_aCmdExecutor[FlowCmd::Count];

// Runs the executor of the entry's command kind; a kind outside the table does nothing.
void ExecFlowCommand(cGameActor& actor, cCmdRun& entry);

// The message of a flow command that waits for the advance key and is not an erase: the flow
// remembers that it was the last one shown (parameters 15 and 6 both 0).
bool IsAdvanceMessage(const cEdCmd& cmd);

// The text the runner shows when an instant command of a stage-start flow takes longer than
// its one step.
extern const char* const STAGE_START_CMD_MSG;
