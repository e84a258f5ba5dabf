// The player's process-wide state: what the start-up decided, and the flags that the main
// thread and the game threads read and write across threads (all atomic).
#pragma once
#include "game/graphics/DDTypes.h"
#include "game/data/SurfaceDefs.h"
#include "game/graphics/Sound.h"
#include "game/shell/WindowData.h"
#include <windows.h>
#include <atomic>
#include <string>
#include <vector>

// Set when the editor started the player for a test play (show state SW_SHOW): no quit
// question, no automatic replay save, notifications to the editor.
extern std::atomic<int> g_bEditorStarted;
// The stage file the editor asked to play (the whole command line); empty otherwise.
extern std::string g_strStartFile;
// Set once GameInit has succeeded, before the game thread starts.
extern std::atomic<int> g_bGameStarted;
// A stage file was opened at start (start file or FreeStage): no quit question.
extern std::atomic<int> g_bPlayFile;
// A FreeStage stage started outside a test play with the direct-start flag: back to the
// title at its end.
extern std::atomic<int> g_bDirectPlay;
// The application is active (last WM_ACTIVATEAPP): frames run only while it is set.
extern std::atomic<int> g_bActive;
// Set by the main window once it has begun to close: every wait of a game thread gives up.
extern std::atomic<int> g_bClosing;
// 1 while the player runs in a window (WindowMode not 0).
extern std::atomic<int> g_bWindowed;

// The 72 picture slots of the drawing library.
extern DDSURFACEDATA g_sdPicture[SURFACE_SLOTS];
// The loading picture, kept apart from the slots so that it can be shown before they load.
extern DDSURFACEDATA g_sdLoading;

// The game thread's requests for a file dialog, which the main loop's idle step turns into
// messages 1026 to 1028, and the answer: the done flag, then whether the user chose a file.
extern std::atomic<int> g_bRequestOpenPlayFile;
extern std::atomic<int> g_bRequestOpenReplay;
extern std::atomic<int> g_bRequestSaveReplay;
extern std::atomic<int> g_nSaveReplayWhich;  // 0 the current play, 1 the previous one
extern std::atomic<int> g_bRequestDone;
extern std::atomic<int> g_bRequestSuccess;
// Set by the handlers of 1033 and 1025 when their dialogs have ended.
extern std::atomic<int> g_bReplaySaveDone;
extern std::atomic<int> g_bRankNameDone;

// Direct3D: every picture slot that is made from a partner slot gets that slot as its base.
void LinkGlobalArrays(DDSURFACEDATA* lpSD, int nCount);

// The sound entries: the 17 system sounds, then the database's sounds from its entry 1.
extern std::vector<DSSOUNDDATA> g_vSound;
extern std::vector<DSSOUNDDEF> g_vSoundDef;
// Window.dat's record.
extern cWindowData g_WindowData;
// The flag with which channel 6 plays the current event BGM, and its number.
extern std::atomic<int> g_nEventBgmFlag;
extern std::atomic<int> g_nEventBgm;

// The main window's class and the editor's window, found by class and title.
extern const char* const GAME_WND_CLASS;
extern const char* const EDITOR_WND_CLASS;
extern const char* const EDITOR_WND_TITLE;
