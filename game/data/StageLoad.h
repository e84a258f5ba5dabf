// Loading the stage about to be played: the damage check by the end mark, the read on the
// loader thread while the calling thread keeps servicing its messages, the refusal of a stage
// in which no player character is placed, and the copies of its starting settings and of its
// player cell.
#pragma once
#include "common/util/Thread.h"
#include "model/stage/Stage.h"

// The starting settings of the loaded stage, restored into g_Stage at every stage start; its
// palette and placed-cell lists are always empty.
extern cEdStage g_StageStart;
// A copy of the loaded stage's player cell (flows included).
extern cEdChara g_PlayerChara;
// The loader thread; it runs only while LoadStageFile waits for it.
extern cThread thLoad;

// 1 when the file passes or cannot be opened as a stage file (the read then fails with its own
// message); 0 for a file of version 174 or later that does not end with the end mark: the
// damage is shown, the fatal flag set and the main window asked to close (without bFatal only
// shown: a file chosen from a menu leaves the player in its menu).
int CheckStageTrailer(const char* pszPath, int bFatal = 1);

// Loads a stage file into g_Stage (bFindNewest: the newest version of the stage the name
// names; else exactly that file). The file is read into a stage of its own, which replaces
// g_Stage only when it was read whole and has a player; then the settings record (when given)
// takes its starting settings and the character record (when given) its player cell. 1 on
// success. 0 when no version of the name exists (silently), when the file is damaged (fatal),
// unreadable, missing or newer (a box), without a player (a box, fatal), or when a WM_QUIT
// arrived meanwhile: the read then stops at its next element, the loader ends by itself, and
// the quit is posted again for the caller's loop. m_strFile of g_Stage holds the path, relative
// to the project folder, from the moment it is known.
// Without bFatal (a file chosen from a menu or the file dialog) a damaged file or one without a
// player is only shown, and g_Stage keeps its name and contents.
int LoadStageFile(const char* pszName, int bFindNewest, cEdStage* pSettings, cEdChara* pPlayer, int bFatal = 1);
