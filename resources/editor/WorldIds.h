// Resource numbers of the world map editor: its window (152) with menu 155 and popup 163, and
// the map chip palette (154).
#pragma once

#define IDD_WORLDMAP 152
#define IDD_CHIP_PALETTE 154
#define IDR_WORLDMAP_MENU 155
#define IDR_WORLDMAP_POPUP 163
#define IDR_WORLDMAP_ACCEL 105  // the stage editor's table

// The view picture and the framework's scroll bars, in both windows.
#define IDC_WORLD_VIEW 1006
#define IDC_WORLD_HSCROLL 1008
#define IDC_WORLD_VSCROLL 1009
#define IDC_WORLD_STATUS 1
#define IDC_WORLD_TOOLBAR 132

// Menu 155 and the tool bar.
#define CMD_WORLD_SAVE 40015
#define CMD_WORLD_LAYER_EVENT 40050
#define CMD_WORLD_UNDO 40052
#define CMD_WORLD_REDO 40053
#define CMD_WORLD_EXIT 40055
#define CMD_WORLD_SETTINGS 40056
#define CMD_WORLD_CLEAR_CHIPS 40066
#define CMD_WORLD_CLEAR_EVENTS 40068
#define CMD_WORLD_BTN_CHIPS 40071
#define CMD_WORLD_BTN_EVENTS 40072
#define CMD_WORLD_LAYER_CHIPS 40073
// Keys of accelerator table 105 the window answers.
#define CMD_WORLD_ACC_SAVE 40005
#define CMD_WORLD_ACC_REDO 40010
#define CMD_WORLD_ACC_UNDO 40011
#define CMD_WORLD_ACC_SPACE 40163  // Space, which the table turns into a command
// Popup 163.
#define CMD_WORLD_EV_EDIT 50059
#define CMD_WORLD_EV_CUT 40038
#define CMD_WORLD_EV_COPY 40039
#define CMD_WORLD_EV_PASTE 40040
#define CMD_WORLD_EV_NEW 40028
#define CMD_WORLD_EV_DELETE 40043
