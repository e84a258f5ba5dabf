// The key history of a player's input: for each of the ten direction states (neutral, left,
// right, up, down, the four diagonals, any direction) and each of the nine action keys
// (neutral, buttons 1 to 8) the last 32 runs of pressed or released frames, run 0 the
// current one. The input part of the stage scene feeds it one pair of key words a frame.
#pragma once
#include <vector>

struct cKeyRun {
    int m_bPressed;
    int m_nFrames;
};

// Key words: directions 1 left, 2 right, 4 up, 8 down; buttons 1, 2, 4 .. 128.
enum eKeyDir { KEY_LEFT = 1, KEY_RIGHT = 2, KEY_UP = 4, KEY_DOWN = 8 };

const int KEY_DIR_STATES = 10;
const int KEY_ACTION_STATES = 9;
const int KEY_HISTORY_RUNS = 32;

class cKeyHistory {
public:
    cKeyHistory();
    void Reset();
    // One frame of input.
    void Feed(unsigned short nDir, unsigned short nButtons);
    const cKeyRun& DirRun(int nState, int nRun) const { return m_vDir[nState][nRun]; }
    const cKeyRun& ActionRun(int nKey, int nRun) const { return m_vAction[nKey][nRun]; }
    unsigned short LastDir() const { return m_nLastDir; }
    unsigned short LastButtons() const { return m_nLastButtons; }

    // Which direction state a direction word presses (left wins over right, up over down).
    static bool DirStatePressed(unsigned short nDir, int nState);

private:
    static void Push(std::vector<cKeyRun>& v, bool bPressed);
    std::vector<std::vector<cKeyRun>> m_vDir;
    std::vector<std::vector<cKeyRun>> m_vAction;
    unsigned short m_nLastDir;
    unsigned short m_nLastButtons;
};
