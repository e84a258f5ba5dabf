// Resource numbers of the stage editor window: its template, menu, accelerators and commands.
#pragma once
// The template (IDD_STAGEEDIT), its view (IDC_STAGEEDIT_VIEW), the menu (IDR_STAGEEDIT_MENU)
// and the small icon (IDI_EDITOR) are numbered with the editor's other resources.
#include "resources/editor/EditorIds.h"

#define IDR_STAGE_ACCEL 105
#define IDC_STAGE_HSCROLL 1008
#define IDC_STAGE_VSCROLL 1009
#define IDC_STAGE_STATUS 1
#define IDC_STAGE_TOOLBAR 124

// Commands: the menu's number first, then the accelerator's and the tool button's.
#define ID_ACC_COPY 40001
#define ID_ACC_INSERT 40002
#define ID_ACC_NEW 40003
#define ID_ACC_OPEN 40004
#define ID_ACC_SAVE 40005
#define ID_ACC_TESTPLAY 40006
#define ID_ACC_PASTE 40007
#define ID_ACC_DELETE 40008
#define ID_ACC_CUT 40009
#define ID_ACC_REDO 40010
#define ID_ACC_UNDO 40011
#define ID_STAGE_SETTINGS 40013
#define ID_BTN_KIND_BLOCK 40048
#define ID_BTN_KIND_CHARA 40049
#define ID_BTN_KIND_ITEM 40050
#define ID_STAGE_UNDO 40052
#define ID_STAGE_REDO 40053
#define ID_KIND_BLOCK 40054
#define ID_KIND_CHARA 40055
#define ID_KIND_ITEM 40056
#define ID_CLEAR_BLOCKS 40057
#define ID_CLEAR_CHARAS 40058
#define ID_CLEAR_ITEMS 40059
#define ID_TESTPLAY 40060
#define ID_BMP_CONVERT 40061
#define ID_PRJ_OPTION 40062
#define ID_DATABASE 40063
#define ID_WORLD_MAP 40064
#define ID_FILE_OPEN 40074
#define ID_FILE_SAVE_NEW 40076
#define ID_FILE_SAVE 40077
#define ID_FILE_NEW 40079
#define ID_BTN_TESTPLAY 40081
#define ID_LOAD_STAGE_PALETTE 40083
#define ID_SAVE_STAGE_PALETTE 40084
#define ID_STAGE_OPTION 40085
#define ID_EDIT_OPTION 40086  // sent by no menu item, key or button
#define ID_SYSTEM 40122
#define ID_SAVE_COMMON 40129
#define ID_FILE_CLOSE 40130
#define ID_TESTPLAY_GAME 40131
#define ID_UNUSED_40132 40132
#define ID_ACC_TESTPLAY_GAME 40133
#define ID_BTN_TESTPLAY_GAME 40134
#define ID_VIEW_COMMON 40148
#define ID_VIEW_STAGE 40149
#define ID_VIEW_GROUP 40150
#define ID_CLEAR_ALL 40161
#define ID_ACC_RANGE 40162
#define ID_ACC_SPACE 40163
#define ID_ACC_F5 40165
