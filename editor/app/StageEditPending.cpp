// The stage editor's command that leads to the project options, whose window is not written
// yet: until it is, the command calls the stage editor back at once, as the window does when
// it closes.
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"

void OpenPrjOptionWnd(cStageEditWnd* pOwner) { pOwner->RefreshStagePalette(); }
