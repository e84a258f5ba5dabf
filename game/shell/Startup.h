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

// The 22 folders of a project; existing ones stay, failures are passed over.
void CreateProjectFolders();

// A second start: the mutex "ゲーム" already existed. Asks whether to end the running game;
// Yes asks its window (class "Korvane") to close and waits, then ends it by force only when it
// has not ended within nGraceMs. True when this start may go on.
bool ResolveSecondInstance(DWORD nGraceMs);
const DWORD OLDER_INSTANCE_GRACE_MS = 5000;

// The main loop's idle step while the application is active.
bool IdleStep();
