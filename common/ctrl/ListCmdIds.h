// Command ids of the record lists' keys and popup menus, and the numbers of the accelerator
// tables and menus that carry them. Read by the resource compiler too: #define lines only.
#pragma once

// Accelerator tables: mode 0 (add and clear) and mode 1 (insert and delete) of the id sets
// 1 to 4. Table 105 is also the stage editor's own table.
#define IDR_LISTACCEL_0_1 105
#define IDR_LISTACCEL_0_2 106
#define IDR_LISTACCEL_0_3 107
#define IDR_LISTACCEL_0_4 111
#define IDR_LISTACCEL_1_1 108
#define IDR_LISTACCEL_1_2 110
#define IDR_LISTACCEL_1_3 109
#define IDR_LISTACCEL_1_4 112

// Popup menus: one popup "メニュー" each.
#define IDR_LISTMENU_0_1 112
#define IDR_LISTMENU_0_2 113
#define IDR_LISTMENU_0_3 114
#define IDR_LISTMENU_0_4 176
#define IDR_LISTMENU_1_1 115
#define IDR_LISTMENU_1_2 116
#define IDR_LISTMENU_1_3 117
#define IDR_LISTMENU_1_4 177

// Keys of the accelerator tables, set by set (cut, copy, paste, add, insert, clear, delete).
#define ID_LIST1_CUT 40009
#define ID_LIST1_COPY 40001
#define ID_LIST1_PASTE 40007
#define ID_LIST1_ADD 40002
#define ID_LIST1_INSERT 40033
#define ID_LIST1_CLEAR 40008
#define ID_LIST1_DELETE 40032
#define ID_LIST2_CUT 40019
#define ID_LIST2_COPY 40012
#define ID_LIST2_PASTE 40017
#define ID_LIST2_ADD 40013
#define ID_LIST2_INSERT 40034
#define ID_LIST2_CLEAR 40018
#define ID_LIST2_DELETE 40035
#define ID_LIST3_CUT 40029
#define ID_LIST3_COPY 40022
#define ID_LIST3_PASTE 40027
#define ID_LIST3_ADD 40023
#define ID_LIST3_INSERT 40036
#define ID_LIST3_CLEAR 40028
#define ID_LIST3_DELETE 40037
#define ID_LIST4_CUT 40098
#define ID_LIST4_COPY 40091
#define ID_LIST4_PASTE 40096
#define ID_LIST4_ADD 40092
#define ID_LIST4_INSERT 40101
#define ID_LIST4_CLEAR 40097
#define ID_LIST4_DELETE 40102

// Items of the popup menus, set by set (no item adds).
#define ID_LISTMENU1_CUT 40038
#define ID_LISTMENU1_COPY 40039
#define ID_LISTMENU1_PASTE 40040
#define ID_LISTMENU1_INSERT 40042
#define ID_LISTMENU1_CLEAR 40041
#define ID_LISTMENU1_DELETE 40043
#define ID_LISTMENU2_CUT 40103
#define ID_LISTMENU2_COPY 40104
#define ID_LISTMENU2_PASTE 40105
#define ID_LISTMENU2_INSERT 40106
#define ID_LISTMENU2_CLEAR 40113
#define ID_LISTMENU2_DELETE 40107
#define ID_LISTMENU3_CUT 40108
#define ID_LISTMENU3_COPY 40109
#define ID_LISTMENU3_PASTE 40110
#define ID_LISTMENU3_INSERT 40111
#define ID_LISTMENU3_CLEAR 40114
#define ID_LISTMENU3_DELETE 40112
#define ID_LISTMENU4_CUT 40115
#define ID_LISTMENU4_COPY 40116
#define ID_LISTMENU4_PASTE 40117
#define ID_LISTMENU4_INSERT 40119
#define ID_LISTMENU4_CLEAR 40118
#define ID_LISTMENU4_DELETE 40120

// Keys of the stage editor that its table 105 and some list tables also carry.
#define ID_EDIT_NEWSTAGE 40003
#define ID_EDIT_OPENSTAGE 40004
#define ID_EDIT_SAVE 40005
#define ID_EDIT_TESTPLAY 40006
#define ID_EDIT_REDO 40010
#define ID_EDIT_UNDO 40011
#define ID_EDIT_TESTPLAYALL 40133
#define ID_EDIT_CTRLD 40162
#define ID_EDIT_SPACE 40163
#define ID_EDIT_TESTPLAYF5 40165
