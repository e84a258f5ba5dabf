#include "common/util/Container.h"
#include "common/log/Log.h"
#include <cstdio>

void ReportAccessFailure(const char* pszFormat, int nIndex, int nCount, int nElemSize)
{
    char szBuf[128];
    snprintf(szBuf, sizeof(szBuf), pszFormat, nIndex, nCount, nElemSize);
    LogError(szBuf);
    LogMessage("%s", szBuf);
    // Posting rather than destroying: the failure may happen on a worker thread.
    FatalQuit();
}
