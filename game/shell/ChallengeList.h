// The list of challenge worlds that the stage select shows: how many worlds are open, the
// first stage file of a world, and what each visible row holds.
#pragma once
#include "game/data/SaveData.h"
#include <string>
#include <vector>

// The System record's world count when every world is open, else the session's open worlds.
int ChallengeWorldCount(const cSaveData& s);
// "data\stgk\c%02d-1.stgk" for world n (1-based), without a data-version suffix.
std::string ChallengeStageName(int nWorld);

struct sWorldRow {
    int nWorld;    // 1-based
    int y;
    bool bCleared;
    int nBest;
};
// The rows from the first visible row: at most 10 and no more than the worlds left.
std::vector<sWorldRow> LayoutWorldRows(const cSaveData& s, int nTop, int nCount);
// Rows shown from the first visible row.
int VisibleWorldRows(int nCount, int nTop);
