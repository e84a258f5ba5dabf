// Resource numbers of the item data window and its effect commands: the two pages, the
// item-effect command chooser and the flow change dialog. Read by the resource compiler too:
// #define lines only. The arrows, number label, previews, inherit checks, condition list and
// graphic controls keep the numbers of the other data pages (DataWndIds.h).
#pragma once

#define IDD_ITEM_DATA_1 202
#define IDD_ITEM_DATA_2 203
#define IDD_ITEM_CMD_KIND 216
#define IDD_FLOW_CHANGE 217

// Page 1 (202).
#define IDC_ID1_OFFSET_X 1040
#define IDC_ID1_OFFSET_X_SPIN 1045
#define IDC_ID1_OFFSET_Y 1048
#define IDC_ID1_OFFSET_Y_SPIN 1049
#define IDC_ID1_GRAPHIC_NO_SPIN 1037
#define IDC_ID1_CELL_SPIN 1039
#define IDC_ID1_Z 1256
#define IDC_ID1_Z_SPIN 1257
#define IDC_ID1_TRANSPARENT 1258
#define IDC_ID1_MARK_NO_SPIN 1047
#define IDC_ID1_UNUSED_CHECK 1032

// Page 2 (203).
#define IDC_ID2_SIZE 1266
#define IDC_ID2_TAKE_TYPE 1265
#define IDC_ID2_OVER_HEAD 1177
#define IDC_ID2_SOUND 1131
#define IDC_ID2_CMD_LIST 1095
#define IDC_ID2_CMD_INSERT 1068
#define IDC_ID2_CMD_DELETE 1069
#define IDC_ID2_CMD_EDIT 1070

// The item-effect command chooser (216): 45 buttons, 1267 to 1298 and 1300 to 1312.
#define IDC_ITEMCMD_FIRST 1267

// The flow change dialog (217).
#define IDC_FLOWCHG_OP 1178
#define IDC_FLOWCHG_ID 1096
#define IDC_FLOWCHG_FLOWS 1179
