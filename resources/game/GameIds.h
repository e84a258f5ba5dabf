// Resource ids of the player: its dialog templates and their controls.
#pragma once

#define IDS_GAME_CLASS 1

#define IDI_GAME 101

#define IDD_START 103

#define IDC_START_PICTURE 1075
#define IDC_START_OK 1000
#define IDC_START_CANCEL 1001
#define IDC_START_DIRECT3D 1002
#define IDC_START_DIRECTDRAW 1003
#define IDC_START_NOASK 1004
#define IDC_START_NOTE 1005
#define IDC_START_GROUP 1006
