// The resources of the palette windows, the data move dialog and the character group window:
// template, menu and command numbers (shared with their resource file).
#pragma once

#define IDD_PALETTE 103
#define IDD_DATA_MOVE 138
#define IDD_CHARA_GROUP 271
#define IDR_PALETTE_MENU 168
#define IDR_PALETTE_POPUP 179
#define IDR_PALETTE_ACCEL 105  // the stage editor's table

// The palette view's picture item and its vertical scroll bar.
#define IDC_PALETTE_VIEW 1006
#define IDC_PALETTE_VSCROLL 1009
#define IDC_PALETTE_TOOLBAR 122
#define IDC_PALETTE_STATUS 1

// Pen tools and right-click modes (the palette windows' tool bar).
#define CMD_PEN_NORMAL 40044
#define CMD_PEN_LINE 40045
#define CMD_PEN_RECT 40046
#define CMD_PEN_FILL 40047
#define CMD_PEN_EDIT 40087
#define CMD_RCLICK_EDIT 40139
#define CMD_RCLICK_MENU 40140

// Menu 168.
#define CMD_PLT_COUNT 40088
#define CMD_PLT_MOVE 40089
// Popup 179.
#define CMD_PLT_EDIT 40141
#define CMD_PLT_CUT 40142
#define CMD_PLT_COPY 40143
#define CMD_PLT_PASTE 40144
#define CMD_PLT_DELETE 40145
#define CMD_PLT_INSERT_NEW 40146
#define CMD_PLT_INSERT_COPIED 40147
#define CMD_PLT_APPEND_COPIED 40151
#define CMD_PLT_APPEND_NEW 40152

// The data move dialog.
#define IDC_MOVE_OK 1000
#define IDC_MOVE_CANCEL 1001
#define IDC_MOVE_FIRST 1038
#define IDC_MOVE_FIRST_SPIN 1039
#define IDC_MOVE_LAST 1004
#define IDC_MOVE_LAST_SPIN 1012
#define IDC_MOVE_DEST 1005
#define IDC_MOVE_DEST_SPIN 1013
#define IDC_MOVE_OP 1040

// The character group window: box k of group k is 1453 for 0, 1412 + k for 1..40, 1413 + k
// for 41..59.
#define IDC_GROUP_0 1453
#define IDC_GROUP_1 1413
#define IDC_GROUP_41 1454
#define CHARA_GROUP_COUNT 60
#ifdef __cplusplus
inline int GroupBoxId(int k) { return k == 0 ? IDC_GROUP_0 : k <= 40 ? 1412 + k : 1413 + k; }
#endif
