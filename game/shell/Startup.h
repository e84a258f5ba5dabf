// The player's start and end: WinMain's body (logs, the test-play start, one instance, the
// main window, GameInit, the game thread, the message loop), GameInit and GameExit.
#pragma once
#include <windows.h>
#include <string>

int GameWinMain(HINSTANCE hInst, const char* pszCmdLine, int nCmdShow);
// True when the player can run; on false the caller runs GameExit.
bool GameInit(int& nCmdShow);
// Releases everything; safe after a failed GameInit.
void GameExit();

// The show state and command line of the start: SW_SHOW is the editor's test play (the
// editor-started and test-play flags; a command line is its start file).
void TakeStartArguments(const char* pszCmdLine, int nCmdShow);
// The FreeStage stage of System.ini, newest version first: when it exists it is opened as a
// play file (unlimited lives) and the stage scene plays it at once in free play, ranking its
// clears; outside a test play the System's switch makes it the whole game instead (direct
// play: no ranking, the title after it). A missing file is logged and the title comes up;
// false when the file is there but cannot be read (its loader showed why).
bool OpenStartFile();

// A second start: the mutex "ゲーム" already existed. Asks whether to end the running game;
// Yes asks its window (class "Korvane") to close and waits, then ends it by force only when it
// has not ended within nGraceMs. True when this start may go on.
bool ResolveSecondInstance(DWORD nGraceMs);
const DWORD OLDER_INSTANCE_GRACE_MS = 5000;

// The three fonts with the System record's face and switches and the caches System.ini asks
// for, and their digit strips; false when they cannot be made.
bool StartFonts();

// The main loop's idle step while the application is active.
bool IdleStep();
