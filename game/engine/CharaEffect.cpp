/*
 * Plays a character effect frame by frame. Start or Restart picks the definition from the prepared
 * states, and SetDef derives the start, end, value and step from it. Step then advances the value
 * once per call and reports when the effect ends. Looping and there-and-back playing happen inside
 * Step through Restart, so callers see false until the whole run is over.
 */
#include "game/engine/CharaEffect.h"
#include "common/util/Container.h"
#include "game/data/EffectStates.h"
#include <cmath>

cEffect::cEffect()
    : m_nNumber(0), m_pDef(nullptr), m_nPlayType(0), m_bLoop(0), m_bReversed(0), m_nCounter(0), m_nStart(0),
      m_nEnd(0), m_dValue(0), m_dStep(0), m_dTimeAcc(0), m_nTime(0), m_nPhase(0), m_bBlink(0)
{
}

int cEffect::Kind() const { return m_pDef ? m_pDef->m_nKind : 0; }

int cEffect::Param(int k) const { return m_pDef && k >= 0 && k < 5 ? m_pDef->m_anParam[k] : 0; }

void cEffect::SetDef(bool bReversed)
{
    // The prepared states hold the definitions, the reversed ones with start and end exchanged.
    const std::vector<cCharaEffectState>& v = bReversed ? g_vCharaEffectStateRev : g_vCharaEffectState;
    // Cleared first, so an empty state list or a state without an effect leaves a definition-less
    // effect whose Kind and Param return 0.
    m_pDef = nullptr;
    m_dValue = m_dStep = m_dTimeAcc = 0;
    m_nStart = m_nEnd = m_nTime = 0;
    if (v.empty()) return;
    const cCharaEffectState& s = VecAt(v, m_nNumber);
    m_pDef = s.m_pEffect;
    if (!m_pDef) return;
    int k = m_pDef->m_nKind;
    m_nTime = m_pDef->m_anParam[0];
    if (k == 6 || k == 14) {
        m_nStart = 0;
        m_nEnd = m_nTime;
        m_dValue = 0;
        m_dStep = 1.0 / 6;
        // Every start and every round of a loop blinks from the hidden state with a new count.
        m_nPhase = 0;
        m_bBlink = 0;
    } else if (k != 0) {
        m_nStart = m_pDef->m_anParam[1];
        m_nEnd = m_pDef->m_anParam[2];
        m_dValue = m_nStart;
        // A time of 0 gives an unbounded step: the effect ends on its first step.
        m_dStep = std::fabs((double)(m_nEnd - m_nStart)) / (m_nTime * 6.0);
        if (k == 4 || k == 5) m_nPhase = 0;
    }
    if (k != 0 && m_nStart == m_nEnd) {
        m_dStep = 1.0 / 6;
        m_dTimeAcc = 0;
    }
}

void cEffect::Start(int nNumber, int nPlayType, int bLoop)
{
    m_nNumber = (short)nNumber;
    m_nPlayType = nPlayType;
    m_bLoop = bLoop;
    m_bReversed = nPlayType == EFFECT_PLAY_REVERSE;
    m_nCounter = 0;
    SetDef(m_bReversed != 0);
}

void cEffect::Restart()
{
    if (m_nPlayType == EFFECT_PLAY_BACK_AND_FORTH) m_bReversed = !m_bReversed;
    m_nCounter = 0;
    SetDef(m_bReversed != 0);
}

bool cEffect::Step()
{
    bool bGoesOn;
    if (m_nStart == m_nEnd) {
        m_dTimeAcc += m_dStep;
        bGoesOn = !(m_dTimeAcc > m_nTime);
    } else if (m_nEnd < m_nStart) {
        m_dValue -= m_dStep;
        bGoesOn = m_dValue >= m_nEnd;
    } else {
        m_dValue += m_dStep;
        bGoesOn = m_dValue <= m_nEnd;
    }
    // A reversed there-and-back run ends the effect unless it loops; a forward one turns round
    // through Restart.
    if (bGoesOn) return false;
    if (m_bLoop || (m_nPlayType == EFFECT_PLAY_BACK_AND_FORTH && !m_bReversed)) {
        Restart();
        return false;
    }
    return true;
}
