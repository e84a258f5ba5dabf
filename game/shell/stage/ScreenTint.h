// The drawing of the screen colour that flows set: the tint of this frame laid over the
// finished picture (the palette blended on an 8-bit DirectDraw screen).
#pragma once
#include "game/engine/ScreenColor.h"

// Draws this frame's tint over the screen; advances the colour unless frozen.
void DrawScreenTint(cScreenColor& c, bool bFrozen);
