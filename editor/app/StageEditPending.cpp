// The stage editor's commands that lead to the stage file commands, the test play and the
// windows of the stage's settings, the project and the tools. Those windows and files are
// written in steps of their own; until one is, its command here does nothing (and a save it
// would make reports that nothing was saved, so no unsaved work is dropped on the strength
// of it).
#include "editor/app/EditSession.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/world/WorldEditState.h"

int OpenStage() { return 0; }
int SaveStage(int) { return 0; }
int LoadStagePaletteFile() { return 0; }
int SaveStagePaletteFile() { return 0; }
void StartTestPlay(int) {}

void FreeUndoForTestPlay()
{
    g_EditSession.m_Undo.Clear();
    if (g_lpStageEditWnd) {
        g_lpStageEditWnd->UpdateUndoButtons();
        g_lpStageEditWnd->UpdateUndoMenu();
    }
}

int RunNewStageDlg(cStageEditWnd*) { return 0; }

// The windows below hide and disable the others while they are open and call the stage
// editor back when they close; until they exist the others come back at once.
void OpenStageSettingWnd(cStageEditWnd* pOwner) { pOwner->OnStageSettingsClosed(); }
void OpenDatabaseWnd(cStageEditWnd* pOwner) { pOwner->RefreshAllPalettes(); }
void OpenSystemSettingWnd(cStageEditWnd* pOwner) { pOwner->RefreshAfterSettings(); }
void OpenPrjOptionWnd(cStageEditWnd* pOwner) { pOwner->RefreshStagePalette(); }

void OpenWorldMapWnd(cStageEditWnd* pOwner)
{
    g_WorldEditState.Reset();
    pOwner->RestoreToolWindows();
}
