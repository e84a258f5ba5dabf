/*
 * Holds process-wide edge and auto-scroll counters in function-local statics that start zeroed on
 * first use. The three routines below are small state machines that callers advance with one call
 * per update.
 */
#include "common/wnd/MouseState.h"

sMouseEdges& MouseEdges()
{
    static sMouseEdges s_Edges = {};
    return s_Edges;
}

sAutoScroll& AutoScrollCounters()
{
    static sAutoScroll s_Counters = {};
    return s_Counters;
}

namespace {
void PressedEdge(int bDown, int& bLatch, int& bPressed)
{
    // A press shows for one update only. For the button sequence down, down, up, the pressed flag
    // goes 1, 0, 0.
    if (!bDown) {
        bLatch = 0;
        bPressed = 0;
    } else if (bLatch) {
        bPressed = 0;
    } else {
        bLatch = 1;
        bPressed = 1;
    }
}
}

void UpdateMouseState(sMouseState& st, sMouseEdges& edges, int nMask, int bLNow, int bRNow)
{
    // The previous buttons are saved before they are overwritten; without MOUSE_BUTTONS, previous
    // equals current, so no release is seen.
    edges.bPrevLDown = st.bLDown;
    edges.bPrevRDown = st.bRDown;
    if (nMask & MOUSE_BUTTONS) {
        st.bLDown = bLNow ? 1 : 0;
        st.bRDown = bRNow ? 1 : 0;
    }
    if (nMask & MOUSE_PRESSED) {
        PressedEdge(st.bLDown, edges.bLLatch, st.bLPressed);
        PressedEdge(st.bRDown, edges.bRLatch, st.bRPressed);
    }
    if (nMask & MOUSE_RELEASED) {
        st.bLReleased = (edges.bPrevLDown == 1 && !st.bLDown) ? 1 : 0;
        st.bRReleased = (edges.bPrevRDown == 1 && !st.bRDown) ? 1 : 0;
    }
}

bool ClickStep(int& bArmed, int bReady, const sMouseState& st, int bIsActive)
{
    if (!bReady) return false;
    if (!bArmed) {
        if (!st.bRDown) bArmed = 1;
        return false;
    }
    // A report needs the right button to have just been released with the left button up; bArmed
    // then drops so only one report is made.
    if (st.bLDown || !st.bRReleased) return false;
    if (!bIsActive) return false;
    bArmed = 0;
    return true;
}

bool AutoScrollTick(int& nCounter, int nOutside)
{
    nCounter++;
    // For example, 40 pixels outside scrolls on every call, while 32 or fewer scrolls on every
    // eighth call, when the counter resets.
    int nNeeded = nOutside > AUTOSCROLL_FAR ? 1 : AUTOSCROLL_SLOW_CALLS;
    if (nCounter < nNeeded) return false;
    nCounter = 0;
    return true;
}
