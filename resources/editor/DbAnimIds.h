// Resource numbers of the animation tabs of the database window (basic animation sets and
// animations), the character special bitmap tab, the animation pattern window and the graphic
// chip picker. The page templates' own numbers are in DatabaseIds.h.
#pragma once

#define IDD_ANIME_PATTERN 221  // "アニメパターン"
#define IDD_GRAPHIC_PICK 276   // "グラフィック"

// The sample graphic that both animation tabs preview the animation on.
#define IDC_DBA_SAMPLE_KIND 1254
#define IDC_DBA_SAMPLE_NO 1036
#define IDC_DBA_SAMPLE_NO_SPIN 1037
#define IDC_DBA_PICK 1446  // "一覧"
#define IDC_DBA_START 1038
#define IDC_DBA_START_SPIN 1039
#define IDC_DBA_PREVIEW 1070

// The animation tab.
#define IDC_DBA_PATTERN_EDIT 1226  // "パターンの編集"

// The basic animation set tab: the three cell offsets, the motion list and its "編集".
#define IDC_DBA_FLY 1201
#define IDC_DBA_FLY_SPIN 1202
#define IDC_DBA_INVINCIBLE 1199
#define IDC_DBA_INVINCIBLE_SPIN 1200
#define IDC_DBA_BLOCK 1263
#define IDC_DBA_BLOCK_SPIN 1264
#define IDC_DBA_MOTIONS 1160
#define IDC_DBA_MOTION_EDIT 1067

// The pattern window.
#define IDC_AP_LIST 1206
#define IDC_AP_INSERT 1066
#define IDC_AP_DELETE 1067
#define IDC_AP_COMMAND 1201
#define IDC_AP_CELL 1202
#define IDC_AP_CELL_SPIN 1203
#define IDC_AP_TIME 1204
#define IDC_AP_TIME_SPIN 1205
#define IDC_AP_PREVIEW 1070
#define IDC_AP_OK 1000
#define IDC_AP_CANCEL 1001

// The chip picker's canvas.
#define IDC_GP_CANVAS 1006
