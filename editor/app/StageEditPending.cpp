// The stage editor's commands that lead to windows of the project and the tools not written
// yet; until one is, its command here does nothing.
#include "editor/app/EditSession.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/world/WorldEditState.h"

void RunBmpConvertWnd(cStageEditWnd*) {}

// The windows below hide and disable the others while they are open and call the stage
// editor back when they close; until they exist the others come back at once.
void OpenPrjOptionWnd(cStageEditWnd* pOwner) { pOwner->RefreshStagePalette(); }
