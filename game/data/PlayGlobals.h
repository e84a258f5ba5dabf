// The player's long-lived data and play-state objects that game/data defines. Their order of
// construction (model/PlayDataOrder.h) is kept by PlayGlobals.cpp, together with the model's
// own globals of the same group (the common palette, g_System, g_Database, g_Stage, g_World).
#pragma once
#include "common/music/BgmManager.h"
#include "game/data/Ranking.h"
#include "game/data/SaveData.h"
#include "game/data/ShellRecords.h"
#include "game/data/UserRecords.h"
#include <string>
#include <vector>

extern cBgmManager g_BgmManager;
extern cReplayRecord g_ReplayRecord;      // the play under way
extern cReplayRecord g_ReplayRecordPrev;  // the previous play
extern cSaveData g_Session;               // the live session
extern cSaveData g_SessionStart;          // as it was when the current stage was set up
extern cSaveData g_SessionPrev;           // as it was when the previous play started
extern cFreeListState g_FreeListState;
extern cReplayListState g_ReplayListState;
extern cOptionData g_OptionData;
extern std::vector<cSaveSlot> g_SaveSlots;  // always SAVE_SLOT_COUNT entries
extern cRankingFile g_RankingFile;
extern std::string g_strCommandLine;

// What the construction left: each row of the group notes its name when it has been built,
// in the order the rows were constructed, and whether it was found in its constructed state.
struct sConstructionNote {
    const char* pszName;
    int bBuilt;
};
const int CONSTRUCTION_NOTE_MAX = 64;
extern sConstructionNote g_aConstructionNote[CONSTRUCTION_NOTE_MAX];
extern int g_nConstructionNotes;
// Notes a row as constructed; the rows defined above this folder (the runtime object lists of
// the engine) note themselves through it.
void NoteConstruction(const char* pszName, bool bBuilt);
