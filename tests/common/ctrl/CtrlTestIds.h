// Resource numbers of the bound controls' test program.
#pragma once

#define IDD_CTRLS 300

#define IDC_EDIT_A 1100
#define IDC_SPIN_A 1101
#define IDC_EDIT_B 1102
#define IDC_SLIDER 1110
#define IDC_SLIDER_EDIT 1111
#define IDC_CHECK3 1120
#define IDC_CHECK2 1121
#define IDC_TEXT_NAME 1130
#define IDC_TEXT_PATH 1131
#define IDC_TEXT_LINES 1132
#define IDC_LABEL 1140
#define IDC_BUTTON 1141
#define IDC_IMAGE 1142
