/*
 * Holds the key combo ids and the hold rule. The shortest time is clamped to 1 to KEYCOND_HOLD_MAX
 * and becomes the longest time's minimum, and the any-time check disables both times.
 */
#include "editor/flow/KeyCondRules.h"
#include "resources/editor/FlowIds.h"

const WORD KEYCOND_KEY_IDS[KEY_STATE_COUNT] = {
    IDC_KEYCOND_NODIR,    IDC_KEYCOND_LEFT,     IDC_KEYCOND_RIGHT,   IDC_KEYCOND_UP,        IDC_KEYCOND_DOWN,
    IDC_KEYCOND_LEFTUP,   IDC_KEYCOND_LEFTDOWN, IDC_KEYCOND_RIGHTUP, IDC_KEYCOND_RIGHTDOWN, IDC_KEYCOND_ANYDIR,
    IDC_KEYCOND_NOACTION, IDC_KEYCOND_Z,        IDC_KEYCOND_X,       IDC_KEYCOND_C,         IDC_KEYCOND_V,
    IDC_KEYCOND_A,        IDC_KEYCOND_S,        IDC_KEYCOND_D,       IDC_KEYCOND_F};

sHoldRules KeyHoldRules(int nShortest, int bAnyTime)
{
    sHoldRules r;
    // Example: 0 becomes 1 and 1500 becomes 999.
    if (nShortest < 1) nShortest = 1;
    if (nShortest > KEYCOND_HOLD_MAX) nShortest = KEYCOND_HOLD_MAX;
    r.nLongestMin = (short)nShortest;
    r.bTimesEnabled = !bAnyTime;
    return r;
}
