/*
 * Runs a flow's screen colour. Set stores the new colour, strength, mode, time and flash settings,
 * keeping the previous colour and alpha. Step is called once a frame to give the alpha and colour
 * to draw, and advances a counter toward the duration. A change falls from alpha 255 by the
 * strength. A return rises from the saved alpha to 255 in the saved colour. A flash falls like a
 * change and restarts until its repeats are done.
 */
#include "game/engine/ScreenColor.h"
#include "common/gfx/DDState.h"
#include "game/graphics/DrawState.h"

cScreenColor::cScreenColor()
    : m_bTintOn(0), m_cRed(0), m_cGreen(0), m_cBlue(0), m_nStrength(0), m_nMode(0), m_nDuration(0), m_bFlash(0),
      m_nRepeats(0), m_bActive(0), m_nCounter(0), m_nRepeatsDone(0), m_nAlpha(0), m_cSavedRed(0), m_cSavedGreen(0),
      m_cSavedBlue(0), m_nSavedStrength(0), m_nSavedAlpha(255)
{
}

void cScreenColor::Set(const int* p)
{
    // A return is ignored when there is nothing to return from. Under 8-bit DirectDraw that means
    // no tint was ever turned on; otherwise it means no colour is running.
    if (p[4] != 0) {
        bool bPalette = DDIsDirectDraw() && nDDBpp == 8;
        if (bPalette ? !m_bTintOn : !m_bActive) return;
    }
    // The current colour and alpha are saved before being overwritten, because a return fades from
    // them.
    m_cSavedRed = m_cRed;
    m_cSavedGreen = m_cGreen;
    m_cSavedBlue = m_cBlue;
    m_nSavedStrength = m_nStrength;
    m_nSavedAlpha = m_nAlpha;
    m_cRed = (unsigned char)p[0];
    m_cGreen = (unsigned char)p[1];
    m_cBlue = (unsigned char)p[2];
    m_nStrength = p[3];
    m_nMode = p[4];
    m_nDuration = p[5] * 6;
    m_bFlash = p[6];
    m_nRepeats = p[7];
    m_bActive = 1;
    m_nCounter = 0;
    m_nRepeatsDone = 0;
    if (m_nMode == SCREENCOLOR_CHANGE) {
        m_nAlpha = 0;
        m_bTintOn = 1;
    } else {
        // A return shows the colour it starts from, so the saved values become the current ones
        // again.
        m_cRed = m_cSavedRed;
        m_cGreen = m_cSavedGreen;
        m_cBlue = m_cSavedBlue;
        m_nStrength = m_nSavedStrength;
        m_nAlpha = m_nSavedAlpha;
    }
}

bool cScreenColor::Step(bool bFrozen, int& nAlpha, int& r, int& g, int& b)
{
    if (!m_bActive) return false;
    // t runs from 0 to 1 over the duration, and a duration of 0 is at its end at once.
    double t = m_nDuration != 0 ? (double)m_nCounter / m_nDuration : 1.0;
    // Converts a strength in percent to the 0..255 range: 40 gives 102, so a change at t = 1 has
    // an alpha of 153.
    double s = m_nStrength * 2.55;
    bool bReached = m_nCounter >= m_nDuration;
    bool bFinished = false;
    r = m_cRed;
    g = m_cGreen;
    b = m_cBlue;
    if (m_bFlash) {
        nAlpha = bReached ? 255 : (int)(255 - t * s);
        if (bReached) {
            bFinished = true;
            // A frozen frame neither restarts the flash nor counts a repeat.
            if (!bFrozen) {
                m_nCounter = 0;
                if (++m_nRepeatsDone >= m_nRepeats) m_bActive = 0;
            }
        }
    } else if (m_nMode != SCREENCOLOR_CHANGE) {
        // For example, from a saved alpha of 153 at t = 0.5 this gives 0.5 × 102 + 153 = 204.
        nAlpha = m_nDuration != 0 ? (int)(t * (255 - m_nSavedAlpha) + m_nSavedAlpha) : 255;
        r = m_cSavedRed;
        g = m_cSavedGreen;
        b = m_cSavedBlue;
        if (bReached) {
            bFinished = true;
            if (!bFrozen) m_bActive = 0;
        }
    } else {
        nAlpha = (int)(255 - t * s);
        if (bReached) {
            bFinished = true;
            // The tint stays at its end value; a strength of 0 has nothing left to show.
            if (!bFrozen && m_nStrength == 0) m_bActive = 0;
        }
    }
    // The counter stops at the end, so the final value is drawn again on later frames.
    if (!bFrozen && !bFinished) m_nCounter++;
    m_nAlpha = nAlpha;
    return true;
}
