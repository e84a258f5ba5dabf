/*
 * Draws a menu by asking LayoutMenu for the frame and line positions, then drawing the frame and
 * each laid-out line's entry text.
 */
#include "game/shell/MenuDraw.h"
#include "game/data/MenuLayout.h"
#include "game/shell/stage/DrawBackend.h"

void DrawMenu(DDSURFACEDATA* lpTarget, int x, int y, const std::vector<cEdSysText>& vMenu)
{
    sMenuLayout layout;
    // When LayoutMenu returns false, nothing is drawn.
    if (!LayoutMenu(x, y, vMenu, layout)) return;
    DrawFontFrame(1, lpTarget, layout.nX, layout.nY, layout.nWidth, layout.nHeight);
    for (const sMenuLine& line : layout.vLines) DrawFontText(1, lpTarget, line.nX, line.nY, vMenu[(size_t)line.nEntry].m_strText);
}
