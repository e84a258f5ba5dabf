/*
 * Builds a plain key from a start stage path, then scans every page of every event for a world
 * page whose start stage gives that key, checking its variation as asked.
 */
#include "game/data/WorldLookup.h"

std::string StartStageKey(const std::string& strStartStage)
{
    // Neither "." nor "-" nor "1" is ever the trail byte of a double-byte character.
    std::string str = strStartStage;
    const size_t nDot = str.rfind('.');
    if (nDot != std::string::npos) str.erase(nDot);
    // Scans from the end, so the last "-1" wins: "a-1-1.txt" gives "a-1.".
    for (size_t i = str.size(); i >= 2; i--) {
        if (str[i - 2] == '-' && str[i - 1] == '1') {
            str.erase(i - 2);
            break;
        }
    }
    return str + ".";
}

int FindStageEvent(const cEdWorld& world, const std::string& strKey, int bVariation, int nVar, int nValue)
{
    for (const cEdWorldEvent& e : world.m_vEvents)
        for (const cEdWorldPage& p : e.m_vPages) {
            if (p.m_nType != 0 || StartStageKey(p.m_strStartStage) != strKey) continue;
            const bool bMatch = bVariation ? p.m_bVariation && p.m_nVarVar == nVar && p.m_nVarValue == nValue
                                           : p.m_bVariation == 0;
            if (bMatch) return 1;
        }
    return 0;
}
