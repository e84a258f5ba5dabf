/*
 * Builds the stage scene's two menus from System texts. The in-stage menu always has seven
 * entries, each shown only when the play mode and the session allow it; the retry menu has two
 * entries and a left edge that centres them. CurrentStageMenuRules gathers those conditions for
 * MakeStageMenu.
 */
#include "game/shell/stage/StageMenu.h"
#include "common/util/Path.h"
#include "game/data/MenuLayout.h"
#include "game/data/PlayGlobals.h"
#include "game/shell/ReplayListScene.h"
#include "model/system/EdSystem.h"
#include <algorithm>

int g_anStageMenuX[2] = {0, 0};

namespace {
// An index past the text list gives an empty text, so a short list still yields every entry.
std::string TextAt(const std::vector<std::string>& vText, size_t n) { return n < vText.size() ? vText[n] : ""; }
}  // namespace

std::vector<cEdSysText> MakeStageMenu(const sStageMenuRules& r, const std::vector<std::string>& vText)
{
    std::vector<cEdSysText> v;
    for (int i = 0; i < STAGE_MENU_ENTRIES; i++) v.emplace_back(1, TextAt(vText, 19 + (size_t)i).c_str());
    bool bRetry = false, bMap = false, bReplay = false;
    switch (r.nPlayMode) {
    case 0:
        bRetry = r.bStoryRetry && r.bStoryCleared;
        bMap = r.bStoryMap && r.bStoryCleared;
        break;
    case 1: bRetry = r.bChallengeRetry && r.bChallengeCleared; break;
    case 2: bRetry = true; break;
    case 3:
        bRetry = true;
        bReplay = r.bReplayList != 0;
        break;
    default: break;
    }
    v[STAGE_MENU_RETRY].m_bShown = bRetry;
    v[STAGE_MENU_MAP].m_bShown = bMap;
    // Entries 4 to 6 (replay steps and list) appear together, only in replay mode with a non-empty
    // list.
    for (int i = STAGE_MENU_NEXT_REPLAY; i <= STAGE_MENU_REPLAY_LIST; i++) v[(size_t)i].m_bShown = bReplay;
    return v;
}

sStageMenuRules CurrentStageMenuRules(int nPlayMode)
{
    sStageMenuRules r;
    r.nPlayMode = nPlayMode;
    r.bStoryRetry = g_System.m_bStoryRetry;
    r.bStoryMap = g_System.m_bStoryToMap;
    r.bChallengeRetry = g_System.m_bChallengeRetry;
    const cSaveData& s = g_Session;
    const int n = s.m_nWorldNo;
    r.bStoryCleared = n >= 0 && (size_t)n < s.m_vWorldFlag.size() && s.m_vWorldFlag[(size_t)n] != 0;
    // The challenge record is looked up one below the world number: world 3 reads record 2, and
    // world 0 counts as not cleared.
    r.bChallengeCleared = n - 1 >= 0 && (size_t)(n - 1) < s.m_vWorldRecord.size() && s.m_vWorldRecord[(size_t)n - 1].m_bCleared;
    r.bReplayList = !g_vReplayList.empty();
    return r;
}

std::vector<cEdSysText> MakeRetryMenu(const std::vector<std::string>& vText)
{
    return {cEdSysText(1, TextAt(vText, 26).c_str()), cEdSysText(1, TextAt(vText, 27).c_str())};
}

int RetryMenuX(const std::vector<std::string>& vText)
{
    int n = std::max(CountChars(TextAt(vText, 26).c_str()), CountChars(TextAt(vText, 27).c_str()));
    // Centres on 320 with one spare cell; a 7-character longest text gives 320 - 4 × MENU_CELL.
    return 320 - (n + 1) * MENU_CELL / 2;
}
