// Resource ids of the player: its dialog templates and their controls.
#pragma once

#define IDS_GAME_CLASS 1

#define IDI_GAME 101

#define IDD_START 103

#define IDC_START_PICTURE 1075
#define IDC_START_OK 1000
#define IDC_START_CANCEL 1001
#define IDC_START_DIRECT3D 1002
#define IDC_START_DIRECTDRAW 1003
#define IDC_START_NOASK 1004
#define IDC_START_NOTE 1005
#define IDC_START_GROUP 1006

// The ranking-name dialog. Its number is the one the player has always used; the common
// library's text-input dialog uses the same number, so only one of the two templates may be
// linked into one program under it.
#define IDD_RANKNAME 102
#define IDC_RANKNAME_OK 1000
#define IDC_RANKNAME_CANCEL 1001
#define IDC_RANKNAME_EDIT 1003
#define IDC_RANKNAME_LABEL 1007

// The file selection dialog: a carrier of the system's open and save dialogs.
#define IDD_FILESELECT 104
#define IDC_FILESELECT_PICTURE 1075

// The replay-save dialog.
#define IDD_REPLAYSAVE 105
#define IDC_REPLAYSAVE_CANCEL 1001
#define IDC_REPLAYSAVE_NOTCLEARED 1002
#define IDC_REPLAYSAVE_CLEARED 1011
#define IDC_REPLAYSAVE_LABEL 1012
