// The user messages through which the game thread and the nested loops ask the main window for
// what only the main thread may do.
#pragma once
#include <windows.h>

enum eGameMessage : UINT {
    WM_GAME_RANKNAME = 1025,      // the ranking-name dialog
    WM_GAME_OPENPLAYFILE = 1026,  // file dialog: a stage file to play
    WM_GAME_OPENREPLAY = 1027,    // file dialog: a replay to play back
    WM_GAME_SAVEREPLAYFILE = 1028,  // file dialog: where to save a replay (wParam 0 current, 1 previous)
    WM_GAME_SOUND = 1029,         // a sound effect (wParam: the sound entry)
    WM_GAME_MUSIC = 1030,         // a music channel (wParam 0..6; lParam: channel 6's BGM number)
    WM_GAME_REPLAYSAVE = 1033,    // the replay-save dialog (wParam 0 current, 1 previous)
    WM_RESTORE_DEVICE = 1124,     // restore of the lost Direct3D device
};

// The data identifiers of the notifications to the editor (WM_COPYDATA).
enum { NOTIFY_END = 0, NOTIFY_START = 1 };
