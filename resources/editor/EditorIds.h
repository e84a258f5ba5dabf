// Resource numbers of the editor: the code addresses its windows, menus and pictures by them.
#pragma once

#define IDI_EDITOR 103           // the program's icon, also the windows' small icon
#define IDD_STAGEEDIT 104        // the stage editor window
#define IDC_STAGEEDIT_VIEW 1006  // its view picture
#define IDR_STAGEEDIT_MENU 128   // the stage editor's menu
#define IDD_SHEETMEASURE 285     // the page that measures the dialog scale
#define IDC_SHEETMEASURE_PICTURE 1006

// String 1 names the kind of program: the editor finds the player among the programs of its
// folder by its "GAME" there, and must not take itself for one.
#define IDS_PROGRAM_KIND 1
