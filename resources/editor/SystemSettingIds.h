// The system settings window: its ten pages (tabs "1" to "10") and the option description
// window. The pages' control numbers are the ones their binding tables name.
#pragma once

#define IDD_SYS_GENERAL 248
#define IDD_SYS_STOCKSOUND 249
#define IDD_SYS_DISPLAYMENU 250
#define IDD_SYS_TERM 251
#define IDD_SYS_INI 272
#define IDD_SYS_PLAYMODE 277
#define IDD_SYS_COMPAT1 278
#define IDD_SYS_COMPAT2 282
#define IDD_SYS_COMPAT3 284
#define IDD_SYS_COMPAT4 286
#define IDD_SYS_OPTION_HELP 287

// Tab "1": the title edit and the font combo with its sample.
#define IDC_SYS_TITLE 1317
#define IDC_SYS_FONT 1454
#define IDC_SYS_FONT_SAMPLE 1076
// Tab "4": "説明を表示" and "説明の編集".
#define IDC_SYS_SHOW_HELP 1396
#define IDC_SYS_EDIT_HELP 1507
// The option description window.
#define IDC_SYS_HELP_TEXT 1506
#define IDC_SYS_HELP_OK 1000
#define IDC_SYS_HELP_CANCEL 1001
#define IDC_SYS_HELP_DEFAULT 1508
