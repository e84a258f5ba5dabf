/*
 * Keeps, for each direction state and each action key, its latest runs of pressed or released
 * frames. Feed sorts one frame's direction and button words into every state. Push then either
 * lengthens run 0 or shifts every run back one place and drops the oldest, so each list keeps its
 * length.
 */
#include "game/engine/KeyHistory.h"

cKeyHistory::cKeyHistory() { Reset(); }

void cKeyHistory::Reset()
{
    cKeyRun none{0, 0};
    m_vDir.assign(KEY_DIR_STATES, std::vector<cKeyRun>(KEY_HISTORY_RUNS, none));
    m_vAction.assign(KEY_ACTION_STATES, std::vector<cKeyRun>(KEY_HISTORY_RUNS, none));
    m_nLastDir = m_nLastButtons = 0;
}

bool cKeyHistory::DirStatePressed(unsigned short nDir, int nState)
{
    int h = (nDir & KEY_LEFT) ? -1 : (nDir & KEY_RIGHT) ? 1 : 0;
    int v = (nDir & KEY_UP) ? -1 : (nDir & KEY_DOWN) ? 1 : 0;
    switch (nState) {
    case 0: return h == 0 && v == 0;
    case 1: return h < 0 && v == 0;
    case 2: return h > 0 && v == 0;
    case 3: return h == 0 && v < 0;
    case 4: return h == 0 && v > 0;
    case 5: return h < 0 && v < 0;
    case 6: return h < 0 && v > 0;
    case 7: return h > 0 && v < 0;
    case 8: return h > 0 && v > 0;
    case 9: return h != 0 || v != 0;
    default: return false;
    }
}

void cKeyHistory::Push(std::vector<cKeyRun>& v, bool bPressed)
{
    // A run of zero frames is only the empty run that Reset writes, so the first frame always
    // starts a new run, even when it is a released one.
    if (v[0].m_nFrames > 0 && (v[0].m_bPressed != 0) == bPressed) {
        v[0].m_nFrames++;
        return;
    }
    v.pop_back();
    v.insert(v.begin(), cKeyRun{bPressed ? 1 : 0, 1});
}

void cKeyHistory::Feed(unsigned short nDir, unsigned short nButtons)
{
    for (int s = 0; s < KEY_DIR_STATES; s++) Push(m_vDir[s], DirStatePressed(nDir, s));
    // Action key 0 counts as pressed when none of the eight low button bits is held; keys 1 to 8
    // follow bits 0 to 7.
    Push(m_vAction[0], (nButtons & 0xFF) == 0);
    for (int k = 1; k < KEY_ACTION_STATES; k++) Push(m_vAction[k], (nButtons >> (k - 1)) & 1);
    m_nLastDir = nDir;
    m_nLastButtons = nButtons;
}
