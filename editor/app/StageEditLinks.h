// What the stage editor window asks of the parts of the editor that are written in steps of
// their own: the stage file commands and test play, and the windows its commands open.
#pragma once
#include <windows.h>

class cStageEditWnd;

// Stage files and test play.
int OpenStage();
// bOverwrite 1: over the open stage's file when it has the current extension, otherwise a
// file is asked for; 0: always asked for. True when the stage was saved or needed no save.
// A file that could not be written is named in a box (and *pbWriteFailed set); a cancelled
// dialog says nothing.
int SaveStage(int bOverwrite, int* pbWriteFailed = nullptr);
// After a file dialog was cancelled: warns when the open stage's file is no longer where its
// path says.
void CheckStageFileExists();
int LoadStagePaletteFile();
int SaveStagePaletteFile();
void StartTestPlay(int bWholeGame);
// Frees the undo history for the player and shows the undo states.
void FreeUndoForTestPlay();

// The windows the commands open, made anew each time and owned by the stage editor.
int RunNewStageDlg(cStageEditWnd* pOwner);
void OpenStageSettingWnd(cStageEditWnd* pOwner);
void RunStageOptionDlg(cStageEditWnd* pOwner);
void RunEditOptionDlg(cStageEditWnd* pOwner);
void OpenDatabaseWnd(cStageEditWnd* pOwner);
// The open database window's part of the idle step: whether it paces the editor at 60 passes
// a second (its animation tabs are shown), and its preview step.
bool DatabaseIdlePacing(cStageEditWnd* pOwner);
void DatabaseIdle(cStageEditWnd* pOwner);
void OpenWorldMapWnd(cStageEditWnd* pOwner);
// The open world map window's save question; false when the user stays (or nothing could be
// saved or read back). True when no world map window is open.
bool AskSaveOpenWorldMap(cStageEditWnd* pOwner);
void OpenSystemSettingWnd(cStageEditWnd* pOwner);
void OpenPrjOptionWnd(cStageEditWnd* pOwner);
void RunBmpConvertWnd(cStageEditWnd* pOwner);
// The six palette windows and the group info window.
void CreatePaletteWindows(cStageEditWnd* pOwner);
// The palette windows recompute their scroll ranges after the stage changed size.
void UpdatePaletteScrolls(cStageEditWnd* pOwner);
// After a palette entry's data window closed: the first pen entry of the kind becomes a copy
// of the edited entry, with the inheritance a picked entry gets.
void TakeEditedEntryIntoPen();
