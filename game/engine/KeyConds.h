// Key conditions of flows: sequences of key states matched against the first player's key
// histories (32 runs per direction state and per action key, run 0 the current one).
#pragma once
#include "game/data/PadRecord.h"
#include <vector>

class cEdKeyCond;
class cFlowState;
class cGameActor;

const int KEY_CURSOR_COUNT = KEY_DIR_RUNS + KEY_BUTTON_RUNS;  // 19

// A moment in one history: run p (0..31) and the frames the key had spent in it by then.
struct sHistCursor {
    int p;
    int r;
};

// Where the matcher stands in time: one cursor per history, and the histories it reads (the
// direction states mirrored for an actor facing left when a condition asks for front/back).
struct cKeyCursors {
    explicit cKeyCursors(const cPadRecord& pad);
    const sKeyRun* Run(int nHistory) const;  // the run at the cursor
    const cPadRecord& m_Pad;
    sHistCursor m_a[KEY_CURSOR_COUNT];
};

int MatchKeyState(const sKeyRun& run, int nFrames, const cEdKeyCond& kc, int nState);
// One condition at the cursors; nRunLength gets the length by which to step back afterwards.
// bFacingLeft mirrors the direction states of a front/back condition.
int MatchKeyCondAt(const cEdKeyCond& kc, const cKeyCursors& cur, int& nRunLength, bool bFacingLeft);
void MoveHistoryCursors(cKeyCursors& cur, int nDelta);
// The sequence matcher: the last condition now, the earlier ones walking back through time,
// with up to nEase frames of slack between two conditions.
int MatchKeyConds(const cPadRecord& pad, const std::vector<const cEdKeyCond*>& vCond, int nEase, bool bRepeat,
                  bool bMatchedBefore, bool bFacingLeft);
// Whether the flow may start by its key conditions now; keeps the flow's hold marks.
int CheckKeyConds(cGameActor& owner, cFlowState& s);
// The condition against the current input only: no durations, no mirroring.
int IsKeyCondHeld(const cPadRecord& pad, const cEdKeyCond& kc);
// The first direction state 0..9 whose current run is pressed; 0 when none.
int FirstHeldDirection(const cPadRecord& pad);
// The key histories that key conditions read: the first player's.
const cPadRecord& KeyConditionInput();
