// The stage editor's place and its tool windows' show flags in the editor configuration, and
// the frame's front window.
#include "editor/app/EditConfig.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"

namespace {
// The window-place record of each tool window (eToolWnd order).
const int s_anToolPlace[TOOLWND_COUNT] = {PLACE_COMMON_BLOCK, PLACE_COMMON_CHARA, PLACE_COMMON_ITEM, PLACE_STAGE_BLOCK,
                                          PLACE_STAGE_CHARA,  PLACE_STAGE_ITEM,   PLACE_GROUP_INFO};

const cWndPlaceRecord& StagePlace() { return g_EditConfig.m_aPlace[PLACE_STAGE_EDIT]; }
}

POINT StageEditPlace()
{
    // With no valid record, the defaults are 50, 50 and 640 x 480; position and size share one
    // validity flag.
    POINT pt = {50, 50};
    if (StagePlace().m_bValid) pt = {StagePlace().m_nX, StagePlace().m_nY};
    return pt;
}

SIZE StageEditSize()
{
    SIZE sz = {640, 480};
    if (StagePlace().m_bValid) sz = {StagePlace().m_nWidth, StagePlace().m_nHeight};
    return sz;
}

// Changes only the configuration in memory; SaveEditConfig writes it to disk.
void StoreStageEditPlace(int x, int y, int nWidth, int nHeight)
{
    cWndPlaceRecord& place = g_EditConfig.m_aPlace[PLACE_STAGE_EDIT];
    place.m_bValid = 1;
    place.m_nX = x;
    place.m_nY = y;
    place.m_nWidth = nWidth;
    place.m_nHeight = nHeight;
}

bool IsToolWindowShown(int nTool)
{
    // A tool number outside the table counts as not shown; SetToolShown ignores it, and
    // ToolWindowPlace gives null.
    return nTool >= 0 && nTool < TOOLWND_COUNT && g_EditConfig.m_aPlace[s_anToolPlace[nTool]].m_bShown != 0;
}

void SetToolShown(int nTool, bool bShown)
{
    if (nTool >= 0 && nTool < TOOLWND_COUNT) g_EditConfig.m_aPlace[s_anToolPlace[nTool]].m_bShown = bShown ? 1 : 0;
}

cWndPlaceRecord* ToolWindowPlace(int nTool)
{
    return nTool >= 0 && nTool < TOOLWND_COUNT ? &g_EditConfig.m_aPlace[s_anToolPlace[nTool]] : nullptr;
}

void SaveEditConfigNow() { SaveEditConfig(); }

// Only records the number; it does not bring that window to the front.
void SetFrontWindow(int nWnd) { g_MainFrame.m_nFrontWnd = nWnd; }
