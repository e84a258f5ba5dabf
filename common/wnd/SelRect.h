// The rectangle a view selects (stage, world map): corners given inclusive of both ends.
#pragma once
#include <windows.h>

struct sSelRect {
    int bActive;
    int x1, y1, x2, y2;
};

// The corners, and the rectangle counts as selected.
inline void SetSelRect(sSelRect& rc, int x1, int y1, int x2, int y2)
{
    rc.bActive = 1;
    rc.x1 = x1;
    rc.y1 = y1;
    rc.x2 = x2;
    rc.y2 = y2;
}

// Sizes of a rectangle whose right and bottom edges belong to it.
inline int RectWidth(const RECT& rc) { return rc.right - rc.left + 1; }
inline int RectHeight(const RECT& rc) { return rc.bottom - rc.top + 1; }
