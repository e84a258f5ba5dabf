/*
 * Installs the player's read rules: a callback that each flow read consults, and palette default
 * entries reset to the plain class defaults.
 */
#include "game/data/PlayerRead.h"
#include "game/data/PlayWords.h"
#include "model/flow/EdFlow.h"
#include "model/system/EdSystem.h"
#include "model/system/PrjOption.h"

int PlayKeepsTestPlayFlows()
{
    return (g_bTestPlay || g_System.m_bTestFlowAlways) ? 1 : 0;
}

void UsePlayerReadRules()
{
    g_pfnKeepTestPlayFlows = PlayKeepsTestPlayFlows;
    g_PrjOption.m_DefBlock = cEdBlock();
    g_PrjOption.m_DefChara = cEdChara();
    g_PrjOption.m_DefItem = cEdItem();
}
