// The item data window is written in a step of its own. Until it is, opening one hands
// straight back to the stage editor, as a data window does when it closes, so that the
// windows it disabled come back.
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"

void OpenItemDataWindow(cPaletteWnd*)
{
    if (g_lpStageEditWnd) g_lpStageEditWnd->OnItemDataClosed();
}
