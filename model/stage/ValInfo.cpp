/*
 * Loads the common variable names, then forces the list to exactly VAR_COUNT entries.
 */
#include "model/stage/ValInfo.h"

std::vector<cValInfo> g_CommonVarList(VAR_COUNT);

int LoadCommonVarList(const char* pszPath)
{
    if (!LoadValInfoList(g_CommonVarList, pszPath)) return 0;
    if (g_CommonVarList.size() != (size_t)VAR_COUNT) g_CommonVarList.resize((size_t)VAR_COUNT);
    return 1;
}
