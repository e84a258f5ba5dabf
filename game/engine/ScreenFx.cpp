/*
 * Runs the stage's screen effect. Start picks effect n and its direction, then SetDef reads the
 * definition from the prepared or reversed states and derives the step per frame. Step moves the
 * value toward its end once per frame. Once the end is passed, a looping effect restarts, a
 * there-and-back effect restarts reversed once, and any other effect reports that it has ended.
 * CopyFrom copies the running values but not the number, play type or flags.
 */
#include "game/engine/ScreenFx.h"
#include "common/util/Container.h"
#include "game/data/EffectStates.h"
#include "model/database/EffectRecords.h"
#include <algorithm>
#include <climits>
#include <cmath>

// --- the running effect ---------------------------------------------------------------------

cScreenEffect::cScreenEffect()
    : m_nNumber(0), m_pDef(nullptr), m_nPlayType(0), m_bLoop(0), m_bReversed(0), m_nCounter(0), m_dValue(0),
      m_dOffset(0), m_dStep(0), m_nA(0), m_nB(0), m_bTimeMode(0), m_dTimeAcc(0), m_nTimeLimit(0)
{
}

int cScreenEffect::Kind() const { return m_pDef ? m_pDef->m_nKind : 0; }

// Only indices 0 to 4 are read; any other index, or a missing definition, gives 0.
int cScreenEffect::Param(int k) const { return m_pDef && k >= 0 && k < 5 ? m_pDef->m_anParam[k] : 0; }

void cScreenEffect::SetDef(bool bReversed)
{
    // The prepared states hold the definitions, the reversed ones with start and end exchanged.
    const std::vector<cScreenEffectState>& v = bReversed ? g_vScreenEffectStateRev : g_vScreenEffectState;
    m_pDef = nullptr;
    m_dValue = m_dOffset = m_dStep = m_dTimeAcc = 0;
    m_nA = m_nB = 0;
    m_bTimeMode = 0;
    m_nTimeLimit = 0;
    // Without prepared states the effect keeps no definition, so Kind reports 0.
    if (v.empty()) return;
    m_pDef = VecAt(v, m_nNumber).m_pEffect;
    if (!m_pDef) return;
    const int k = m_pDef->m_nKind, nTime = m_pDef->m_anParam[0];
    const int p1 = m_pDef->m_anParam[1], p2 = m_pDef->m_anParam[2];
    switch (k) {
    case SFX_MOVE:
        // Moves, shakes and blinks advance by a sixth per frame.
        m_dStep = 1.0 / 6;
        m_nA = p1;
        m_nB = p2;
        break;
    case SFX_SHAKE_X:
    case SFX_SHAKE_Y:
    case SFX_BLINK: m_dStep = 1.0 / 6; break;
    case SFX_NONE: break;
    default:
        m_dValue = p1;
        // A time of 0 gives an unbounded step: the effect ends on its first step.
        m_dStep = std::fabs((double)(p2 - p1)) / (nTime * 6.0);
        // Equal start and end would give a step of 0, so the effect counts time instead: a sixth
        // per frame up to the time limit.
        if (p1 == p2) {
            m_bTimeMode = 1;
            m_dStep = 1.0 / 6;
            m_dTimeAcc = 0;
            m_nTimeLimit = nTime;
        }
        break;
    }
}

void cScreenEffect::Start(int nNumber, int nPlayType, int bLoop)
{
    m_nNumber = (short)nNumber;
    m_nPlayType = nPlayType;
    m_bLoop = bLoop;
    m_bReversed = nPlayType == EFFECT_PLAY_REVERSE;
    m_nCounter = 0;
    // Effect 0 clears the definition, so Kind and Param give 0.
    if (nNumber == 0) {
        m_pDef = nullptr;
        return;
    }
    SetDef(m_bReversed != 0);
}

void cScreenEffect::Restart()
{
    // A there-and-back effect flips direction on each restart; other effects replay the same way.
    if (m_nPlayType == EFFECT_PLAY_BACK_AND_FORTH) m_bReversed = !m_bReversed;
    m_nCounter = 0;
    SetDef(m_bReversed != 0);
}

void cScreenEffect::CopyFrom(const cScreenEffect& o)
{
    m_pDef = o.m_pDef;
    m_dValue = o.m_dValue;
    m_dOffset = o.m_dOffset;
    m_dStep = o.m_dStep;
    m_nA = o.m_nA;
    m_nB = o.m_nB;
    m_bTimeMode = o.m_bTimeMode;
    m_dTimeAcc = o.m_dTimeAcc;
    m_nTimeLimit = o.m_nTimeLimit;
}

namespace {

// The integer part of a value, held to the range of int: a step without a time is unbounded,
// and the value then stands beyond every end.
int IntPart(double d)
{
    // The negated tests also send NaN to INT_MIN.
    if (!(d > INT_MIN)) return INT_MIN;
    if (!(d < INT_MAX)) return INT_MAX;
    return (int)d;
}

}  // namespace

bool cScreenEffect::Step(int a, int b, double dStep)
{
    bool bGoesOn;
    if (m_bTimeMode) {
        m_dTimeAcc += m_dStep;
        // Time mode goes on until the accumulator has passed the limit; reaching the limit is not
        // enough.
        bGoesOn = !(m_dTimeAcc > m_nTimeLimit);
    } else if (b < a) {
        m_dValue -= dStep;
        // A falling value goes on while its integer part is still at or above b.
        bGoesOn = IntPart(m_dValue) >= b;
    } else {
        m_dValue += dStep;
        bGoesOn = b >= IntPart(m_dValue);
    }
    if (bGoesOn) return false;
    // A looping effect always restarts. A there-and-back effect restarts only after its forward
    // run, so it ends once it has come back.
    if (m_bLoop || (m_nPlayType == EFFECT_PLAY_BACK_AND_FORTH && !m_bReversed)) {
        Restart();
        return false;
    }
    // True only when the effect has run out and does not restart.
    return true;
}
