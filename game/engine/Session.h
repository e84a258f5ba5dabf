// The play session's snapshot: what a retry brings back of the game in progress (the common
// variables, the lives and the total score), kept when a stage is set up.
#pragma once

class cSaveData;

// Keeps the common variables, lives and total score of the record in its snapshot fields.
void SnapshotSession(cSaveData& s);

// Each try of a replay, or of a file the editor started, counts its totals from zero: the total
// score and the totals of time left, play time, HP and SP.
void ClearSessionTotals(cSaveData& s);

enum eSessionRestore {
    SESSION_RESTORE_SET = 0,    // a step of the stage sequence: variables, lives and total score
    SESSION_RESTORE_CLEAR = 1,  // a retry: the total score, and the variables where the mode asks
};
// Brings the record back from its snapshot; the total score after it.
int SyncSessionTables(cSaveData& s, int nRestore);
