// Keeping windows on the screen: a window that would cross an edge of its monitor's work area
// (a window of a larger or another monitor, a data window opened beside a palette near the
// right edge) is moved back inside it, keeping its size, so that its caption and its buttons
// can be reached.
#pragma once
#include <windows.h>

// The rectangle moved, not resized, so that it lies inside the work area. On an axis where it
// is larger than the area its near edge goes to the area's near edge (the caption and the
// top-left controls stay reachable).
RECT KeepInsideWorkArea(const RECT& rcWnd, const RECT& rcWork);

// The work area of the monitor that holds the larger part of the rectangle, or of the monitor
// nearest to it when it lies on none.
RECT WorkAreaAt(const RECT& rcWnd);

// Moves a window inside the work area of its monitor; true when it was moved.
bool KeepWindowInWorkArea(HWND hWnd);

// Whether the window classes keep their top-level dialogs and property sheets inside the work
// area when they place them. The editor turns it on at start; the player leaves its dialogs
// where the system puts them.
void SetKeepInWorkArea(bool bOn);
bool IsKeepInWorkArea();
// KeepWindowInWorkArea when the switch is on.
void PlaceInWorkArea(HWND hWnd);
