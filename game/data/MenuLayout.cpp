/*
 * Sizes a menu by its longest shown text and places one 16-pixel line per shown entry under the
 * window's top left.
 */
#include "game/data/MenuLayout.h"
#include "common/util/Path.h"

int MenuTextWidth(const std::vector<cEdSysText>& vMenu)
{
    int w = 0;
    for (const cEdSysText& cmd : vMenu) {
        if (!cmd.m_bShown) continue;
        int n = CountChars(cmd.m_strText.c_str());
        if (n > w) w = n;
    }
    return w;
}

int CenterMenuX(int x, const std::vector<cEdSysText>& vMenu)
{
    int w = MenuTextWidth(vMenu);
    // For a longest text of 5 characters, (5 + 1) * 16 = 96, so the left edge is x - 48.
    return w == 0 ? x : x - (w + 1) * MENU_CELL / 2;
}

bool LayoutMenu(int x, int y, const std::vector<cEdSysText>& vMenu, sMenuLayout& layout)
{
    layout = sMenuLayout();
    int w = MenuTextWidth(vMenu);
    if (w == 0) return false;
    for (size_t i = 0; i < vMenu.size(); i++) {
        if (!vMenu[i].m_bShown) continue;
        int nRow = (int)layout.vLines.size();
        // The row counts only shown entries, so hidden ones leave no gap.
        layout.vLines.push_back({(int)i, x + MENU_CELL, y + nRow * MENU_CELL});
    }
    layout.nX = x;
    layout.nY = y;
    layout.nWidth = (w + 1) * MENU_CELL + MENU_END_ROOM;
    layout.nHeight = (int)layout.vLines.size() * MENU_CELL;
    return true;
}
