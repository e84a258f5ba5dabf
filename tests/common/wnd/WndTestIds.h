// Resource numbers of the window framework's test program.
#pragma once

#define IDD_TEST_MODAL 200
#define IDD_TEST_VIEW 201
#define IDD_TEST_PAGE 210
#define IDD_TEST_PAGE_EX 211
#define IDD_TEST_TINY 212

#define IDC_TEST_LIST 300
#define IDC_TEST_BUTTON 301
#define IDC_TEST_VIEW 302
#define IDC_HSCROLL 1008
#define IDC_VSCROLL 1009

#define IDR_ACCEL_WND 500
#define IDR_ACCEL_LIST 501
#define ID_ACCEL_WND 40001
#define ID_ACCEL_LIST 40002

// Dialog units of the page templates, as the scaling tests expect them.
#define PAGE_CX 321
#define PAGE_CY 150
#define PAGE_EX_CX 200
#define PAGE_EX_CY 100
