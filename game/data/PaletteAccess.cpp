#include "game/data/PaletteAccess.h"
#include "common/log/Log.h"
#include "common/util/ProjectPaths.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/PaletteLists.h"

cEdItem* GetPaletteItem(int nPalette, short nIndex)
{
    if (nPalette != INHERIT_COMMON && nPalette != INHERIT_STAGE) return nullptr;
    cPaletteLists* pPal = PaletteBySource(nPalette);
    if (!pPal || IndexOutside(nIndex, pPal->m_vItem.size())) return nullptr;
    return &pPal->m_vItem[(size_t)nIndex];
}

double GetOffsetX(const cEdChara& c, int nClone, int nDir)
{
    double d = (double)c.m_sOffsetX + (double)nClone * (double)c.m_sOffsetXClone;
    return (nDir == 1 && c.m_cMirrorOffsetX) ? -d : d;
}

double GetOffsetY(const cEdChara& c, int nClone, int nDir)
{
    double d = (double)c.m_sOffsetY + (double)nClone * (double)c.m_sOffsetYClone;
    return (nDir == 1 && c.m_cMirrorOffsetY) ? -d : d;
}

int LoadCommonPalette()
{
    // Read in place, so that entries inherit from the entries read before them; the lists as
    // they stood come back whole when the file fails (the record's own snapshot would come
    // back normalised).
    cPaletteLists saved;
    saved.m_vBlock = g_CommonPalette.m_vBlock;
    saved.m_vChara = g_CommonPalette.m_vChara;
    saved.m_vItem = g_CommonPalette.m_vItem;
    const char* pszPath = g_PathNames[PATH_COMMONPALETTE];
    if (g_CommonPalette.LoadFromFile(pszPath)) return 1;
    g_CommonPalette.SwapLists(saved);
    LogMessage("%s のロードに失敗！", pszPath);
    return 0;
}
