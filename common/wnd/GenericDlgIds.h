// Templates and control ids of the generic dialogs (value input, text input, wait box). Read
// by the resource compiler too: #define lines only.
#pragma once

#define IDD_VALUE_INPUT 101
#define IDD_TEXT_INPUT 102
#define IDD_WAIT_BOX 132

#define IDC_INPUT_OK 1000
#define IDC_INPUT_CANCEL 1001
#define IDC_INPUT_EDIT 1003
#define IDC_INPUT_SPIN 1011
#define IDC_WAIT_TEXT 1017
#define IDC_INPUT_PICTURE 1075
