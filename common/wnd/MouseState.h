// Mouse tracking over a view: button states with press and release edges, the right-click
// detector and the drag auto-scroll pacing.
#pragma once

struct sMouseState {
    int x, y;  // relative to the view
    int bLDown, bRDown;
    int bLPressed, bRPressed;
    int bLReleased, bRReleased;
};

// Process-wide: every window's update shares the previous button values and the latches.
struct sMouseEdges {
    int bPrevLDown, bPrevRDown;
    int bLLatch, bRLatch;
};
sMouseEdges& MouseEdges();

enum { MOUSE_BUTTONS = 1, MOUSE_PRESSED = 2, MOUSE_RELEASED = 4 };

// One update of a mouse state from the buttons as they are now (nMask: MOUSE_*).
void UpdateMouseState(sMouseState& st, sMouseEdges& edges, int nMask, int bLNow, int bRNow);

// The right-click detector's step: true once when a right click ended over the active window.
// The detector arms only while the right button is up, so a press made before it armed is
// never reported.
bool ClickStep(int& bArmed, int bReady, const sMouseState& st, int bIsActive);

// The four process-wide drag auto-scroll counters.
struct sAutoScroll {
    int nLeft, nRight, nUp, nDown;
};
sAutoScroll& AutoScrollCounters();
enum { AUTOSCROLL_FAR = 32, AUTOSCROLL_SLOW_CALLS = 8 };
// Counts one call with the cursor nOutside pixels beyond an edge; true when the view should
// move one unit now (every call far outside, every 8th call near the edge).
bool AutoScrollTick(int& nCounter, int nOutside);
