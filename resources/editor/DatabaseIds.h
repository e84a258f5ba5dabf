// Resource numbers of the database window: its eleven page templates and their controls.
// Control numbers repeat from page to page: every page's list commands, buttons and name edit
// carry the same numbers, so one scheme serves them all.
#pragma once

// The page templates in tab order.
#define IDD_DB_ANIMESET 212
#define IDD_DB_ANIME 226
#define IDD_DB_CHARASP 141
#define IDD_DB_SWORDTYPE 222
#define IDD_DB_EFFECT 211
#define IDD_DB_CHARAEFFECT 210
#define IDD_DB_SCREFFECT 235
#define IDD_DB_PICTURE 237
#define IDD_DB_SOUND 199
#define IDD_DB_BGM 220
#define IDD_DB_WORLDCHIP 283

// The record list of each page.
#define IDC_DB_LIST_ANIMESET 1159
#define IDC_DB_LIST_ANIME 1160
#define IDC_DB_LIST_CHARASP 1054
#define IDC_DB_LIST_SWORDTYPE 1207
#define IDC_DB_LIST_EFFECT 1158
#define IDC_DB_LIST_CHARAEFFECT 1157
#define IDC_DB_LIST_SCREFFECT 1224
#define IDC_DB_LIST_PICTURE 1232
#define IDC_DB_LIST_SOUND 1057
#define IDC_DB_LIST_BGM 1198
#define IDC_DB_LIST_WORLDCHIP 1486

// What every page has.
#define IDC_DB_PICTURE 1006  // the template's small picture; no code uses it
#define IDC_DB_NEW 1066      // "新規"
#define IDC_DB_CLEAR 1056    // "クリア"
#define IDC_DB_COUNT 11071   // "データ数"
#define IDC_DB_NAME 1002     // the name edit

// The pages that name a file.
#define IDC_DB_PATH 1003
#define IDC_DB_BROWSE 1055      // "参照"
#define IDC_DB_PLAY 1309        // "再生"
#define IDC_DB_SAMEASFILE 14390 // "ファイル名と同じ"
#define IDC_DB_WAVENOTE 1455
#define IDC_DB_HUGE 14391       // "巨大キャラ"
#define IDC_DB_HUGESIZE 1266

// The music page's volume: the trackbar and the number beside it.
#define IDC_DB_VOLUME_EDIT 1490
#define IDC_DB_VOLUME 1491

// The world chip page: the chip's graphic with its up-down, "移動不可" and the preview.
#define IDC_DB_CHIP_GRAPHIC 1488
#define IDC_DB_CHIP_GRAPHIC_SPIN 1489
#define IDC_DB_CHIP_NOPASS 1487
#define IDC_DB_CHIP_PREVIEW 1070
