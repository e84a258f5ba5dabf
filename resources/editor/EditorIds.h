// Resource numbers of the editor's own program: its icon, the dialog scale's measuring page and
// the program's string table. (The stage editor window's numbers are in StageEditIds.h.)
#pragma once

#define IDI_EDITOR 103  // the program's icon, also the stage editor's small icon
#define IDD_SHEETMEASURE 285
#define IDC_SHEETMEASURE_PICTURE 1006

// String 1 names the kind of program: the editor finds the player among the programs of its
// folder by its "GAME" there, and must not take itself for one.
#define IDS_PROGRAM_KIND 1
