// The key condition dialog's rules that need no window: the combo box of each of the 19 keys
// and what the hold controls allow.
#pragma once
#include "model/flow/EdKeyCond.h"
#include <windows.h>

// The combo box of each key, in the order of the key vector.
extern const WORD KEYCOND_KEY_IDS[KEY_STATE_COUNT];

const short KEYCOND_HOLD_MAX = 999;
struct sHoldRules {
    short nLongestMin;   // the longest time may not be shorter than the shortest
    bool bTimesEnabled;  // "1～∞" leaves both times aside (they stay as they are)
};
sHoldRules KeyHoldRules(int nShortest, int bAnyTime);
