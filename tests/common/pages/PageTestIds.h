// Resource numbers of the page controls' test program (the common library's own resources
// come from resources/common).
#pragma once

#define IDD_PAGE 400
#define IDD_EDITWND 401

#define IDC_LIST_SINGLE 1200
#define IDC_LIST_MULTI 1201
#define IDC_LIST_SORTED 1202
#define IDC_COMBO_A 1210
#define IDC_COMBO_B 1211
#define IDC_ANCHOR 1220
#define IDC_EDITWND_OK 1230
