// The block, character and item data windows are written in steps of their own. Until they
// are, opening one hands straight back to the stage editor, as a data window does when it
// closes, so that the windows it disabled come back.
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"

void OpenEntryDataWindow(cPaletteWnd*, int nKind)
{
    if (!g_lpStageEditWnd) return;
    switch (nKind) {
    case LIST_BLOCK: g_lpStageEditWnd->OnBlockDataClosed(); break;
    case LIST_CHARA: g_lpStageEditWnd->OnCharaDataClosed(); break;
    case LIST_ITEM: g_lpStageEditWnd->OnItemDataClosed(); break;
    default: break;
    }
}
