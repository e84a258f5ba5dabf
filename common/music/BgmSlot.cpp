/*
 * Lower-case "mid" only; a null path or one without an extension gives false.
 */
#include "common/music/BgmSlot.h"
#include "common/util/Path.h"

bool IsMidExtension(const char* pszPath)
{
    char szExt[MAX_PATH];
    return pszPath && GetExtension(szExt, pszPath) && lstrcmpA(szExt, "mid") == 0;
}
