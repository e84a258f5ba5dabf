// The two menus of the stage scene: the in-stage menu (quit, continue, retry, back to the map
// and the three replay entries, offered by play mode) and the retry menu after a death in
// story play. Which entries are offered and where the menus stand are rules a test reads
// without a window.
#pragma once
#include "model/system/SysRecords.h"
#include <vector>

enum eStageMenuEntry {
    STAGE_MENU_QUIT = 0,
    STAGE_MENU_CONTINUE = 1,
    STAGE_MENU_RETRY = 2,
    STAGE_MENU_MAP = 3,
    STAGE_MENU_NEXT_REPLAY = 4,
    STAGE_MENU_PREV_REPLAY = 5,
    STAGE_MENU_REPLAY_LIST = 6,
    STAGE_MENU_ENTRIES = 7
};

// What decides the offered entries besides the play mode (0 story, 1 challenge, 2 free,
// 3 replay).
struct sStageMenuRules {
    int nPlayMode = 2;
    int bStoryRetry = 0;      // the story page's retry-from-the-pause-menu option
    int bStoryMap = 0;        // the story page's back-to-the-map option
    int bStoryCleared = 0;    // the session's cleared flag at the current stage index
    int bChallengeRetry = 0;  // the challenge page's retry option
    int bChallengeCleared = 0;  // the challenge record of the current world is cleared
    int bReplayList = 0;      // the replay list holds entries
};

// The seven entries, texts from System texts 19 to 25, offered by the rules.
std::vector<cEdSysText> MakeStageMenu(const sStageMenuRules& r, const std::vector<std::string>& vText);
// The rules of the current session, System record and play mode.
sStageMenuRules CurrentStageMenuRules(int nPlayMode);

// The retry menu: System texts 26 (retry) and 27 (back to the map), both offered.
std::vector<cEdSysText> MakeRetryMenu(const std::vector<std::string>& vText);
// Its left edge: 320 - (the longer text's length in characters + 1) x 16 / 2.
int RetryMenuX(const std::vector<std::string>& vText);

// Where the menus' cursors stand: the in-stage menu's and the retry menu's left edges.
extern int g_anStageMenuX[2];
