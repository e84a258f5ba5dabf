// Words of the player that the data readers, the engine and the scenes all read.
#pragma once

// 1 when the editor started the player for a test play (shown with SW_SHOW).
extern int g_bTestPlay;
// The title menu choice that started the play: 0 start, 1 continue, 2 challenge, 3 free,
// 4 replay (a start file or a test play uses 3).
extern int g_nPlayMode;
// Index of the per-mode lists of the System record: 0 story, 1 challenge, 2 free, 3 replay.
extern int g_nModeIndex;
