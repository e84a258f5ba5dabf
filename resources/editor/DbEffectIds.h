// Resource numbers of the database pages of effects, character effects, screen effects and
// sword types, and of the two small windows that edit one effect frame and one sword position.
// The page templates and their record lists are numbered in DatabaseIds.h.
#pragma once

#define IDD_DB_EFFECT_FRAME 236  // "アニメ": one frame of an effect
#define IDD_DB_SWORDPOS 223      // "ソードの位置": one position of a sword type

// The effect page: cell size, "巨大化を許可" and the frame list with its three buttons.
#define IDC_EF_WIDTH_LABEL 902
#define IDC_EF_HEIGHT_LABEL 903
#define IDC_EF_WIDTH 11210
#define IDC_EF_WIDTH_SPIN 11212
#define IDC_EF_HEIGHT 11211
#define IDC_EF_HEIGHT_SPIN 11166
#define IDC_EF_ALLOWHUGE 1225
#define IDC_EF_FRAMES 1206
#define IDC_EF_INSERT 1227
#define IDC_EF_EDIT 1228
#define IDC_EF_DELETE 1229

// The frame window: the cell ("コマ") and the display time.
#define IDC_EFF_CELL 1202
#define IDC_EFF_CELL_SPIN 1203
#define IDC_EFF_TIME 1204
#define IDC_EFF_TIME_SPIN 1205
#define IDC_EFF_OK 1000
#define IDC_EFF_CANCEL 1001

// The character and screen effect pages: the kind, its note, the five parameters with their
// labels and up-downs, and the colour swatch of "色変化".
#define IDC_KE_KIND 1040
#define IDC_KE_NOTE 1455
#define IDC_KE_LABEL1 1165
#define IDC_KE_LABEL2 1166
#define IDC_KE_LABEL3 1167
#define IDC_KE_LABEL4 1168
#define IDC_KE_LABEL5 1170
#define IDC_KE_PARAM1 1160
#define IDC_KE_PARAM2 1161
#define IDC_KE_PARAM3 1162
#define IDC_KE_PARAM4 1169
#define IDC_KE_PARAM5 1171
#define IDC_KE_SPIN1 1163
#define IDC_KE_SPIN2 1164
#define IDC_KE_SPIN3 1057
#define IDC_KE_SPIN4 1058
#define IDC_KE_SPIN5 1059
#define IDC_KE_SWATCH 1185

// The sword type page: the two bitmaps with their choosers and the position list.
#define IDC_SW_BMPLEFT 1208
#define IDC_SW_BROWSELEFT 1209
#define IDC_SW_BMPRIGHT 1210
#define IDC_SW_BROWSERIGHT 1211
#define IDC_SW_EDIT 1212
#define IDC_SW_DELETE 1213
#define IDC_SW_INSERT 1214
#define IDC_SW_POSITIONS 1215

// The sword position window.
#define IDC_SP_DIR 1128
#define IDC_SP_OFFSETX 1040
#define IDC_SP_OFFSETX_SPIN 1045
#define IDC_SP_FLIPX 1053
#define IDC_SP_OFFSETY 1048
#define IDC_SP_OFFSETY_SPIN 1049
#define IDC_SP_FLIPY 1055
#define IDC_SP_WIDTH 11210
#define IDC_SP_WIDTH_SPIN 11212
#define IDC_SP_HEIGHT 11211
#define IDC_SP_HEIGHT_SPIN 11166
#define IDC_SP_SRCX 1216
#define IDC_SP_SRCX_SPIN 1217
#define IDC_SP_SRCY 1218
#define IDC_SP_SRCY_SPIN 1219
#define IDC_SP_TIME 1113
#define IDC_SP_TIME_SPIN 1114
#define IDC_SP_OK 1000
#define IDC_SP_CANCEL 1001
