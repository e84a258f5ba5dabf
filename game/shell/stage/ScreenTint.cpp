#include "game/shell/stage/ScreenTint.h"
#include "common/gfx/DDState.h"
#include "game/graphics/DrawState.h"
#include "game/shell/stage/DrawBackend.h"

void DrawScreenTint(cScreenColor& c, bool bFrozen)
{
    if (!c.m_bActive) return;
    if (DDIsDirectDraw()) {
        // Off the palette mode the DirectDraw screen has no tint; at 8 bits the palette is blended.
        if (nDDBpp != 8) {
            c.m_bActive = 0;
            return;
        }
        if (bFrozen) return;
    }
    // The last frame of a flash gives the palette screen its own colours back.
    const bool bFlashEnd = c.m_bFlash && c.m_nCounter >= c.m_nDuration;
    int a, r, g, b;
    if (!c.Step(bFrozen, a, r, g, b)) return;
    sDrawOp o;
    o.nKind = DOP_SCREEN_COLOR;
    o.lpDst = &sdBackBuffer;
    o.w = 640;
    o.h = 480;
    o.anArg[0] = a;
    o.anArg[1] = bFlashEnd ? 1 : 0;
    o.dwColor = (DWORD)r << 16 | (DWORD)g << 8 | (DWORD)b;
    DrawBackend().Draw(o);
}
