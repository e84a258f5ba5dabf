/*
 * Keeps one axis of the view inside its scroll range. SetRange sets the range from the stage's
 * limits and SetAutoScroll sets a speed. StepAuto moves the view by that speed each step and then
 * clamps it.
 */
#include "game/engine/ScrollAxis.h"

cScrollAxis::cScrollAxis()
    : m_dPos(0), m_bAtLimit(0), m_nAxis(0), m_nViewSize(640), m_nMin(320), m_nMax(320), m_nBase(320),
      m_nExtent(320), m_nBorder(10), m_nOuterLimit(640), m_nCells(20), m_nPitch(32), m_nShift(5),
      m_dAutoStep(0), m_bAutoScroll(0)
{
}

void cScrollAxis::Clamp()
{
    bool bMoved = false;
    if (m_dPos < m_nMin) {
        m_dPos = m_nMin;
        bMoved = true;
    } else if (m_dPos + m_nViewSize >= m_nMax) {
        m_dPos = m_nMax - m_nViewSize;
        // A range shorter than the view pins the position at the minimum.
        if (m_dPos < m_nMin) m_dPos = m_nMin;
        bMoved = true;
    }
    // The axis also counts as at its limit when it sits at the minimum without having moved.
    m_bAtLimit = (bMoved || m_dPos == m_nMin) ? 1 : 0;
}

void cScrollAxis::StepAuto()
{
    m_dPos += m_dAutoStep;
    Clamp();
}

void cScrollAxis::SetRange(int nFirst, int nSecond, int bFirstOn, int bSecondOn)
{
    // Limits count cells from the stage's first pixel, so a first limit of 2 gives 320 + 64 = 384.
    // The second limit includes its whole cell, so 5 gives 320 + 160 + 32 = 512.
    m_nMin = bFirstOn ? m_nBase + nFirst * 32 : m_nBase;
    if (bSecondOn) {
        m_nMax = m_nBase + nSecond * 32 + 32;
        if (m_nMax < m_nMin) m_nMax = m_nMin;
    } else {
        m_nMax = m_nExtent;
    }
}

void cScrollAxis::SetAutoScroll(int bOn, int nValue, int nSteps)
{
    if (bOn) {
        m_bAutoScroll = 1;
        // For example, value 30 over 3 steps gives 1 pixel per step. A step count of 0 or less
        // counts as 1.
        m_dAutoStep = nValue * 0.1 / (nSteps > 0 ? nSteps : 1);
    } else {
        m_bAutoScroll = 0;
        m_dAutoStep = 0;
    }
}
