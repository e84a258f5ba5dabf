/*
 * Builds run states for character and screen effects, one per number and direction. Forward states
 * copy the database entries and point at them. Reverse states first swap the start and end
 * parameters of the working-copy entries in place, then copy those entries and point at them.
 */
#include "game/data/EffectStates.h"
#include "common/util/Container.h"
#include "game/data/PlayerDatabase.h"
#include <utility>

void ReverseCharaEffect(cEdCharaEffect& e)
{
    const int k = e.m_nKind;
    // Only these kinds exchange parameters 1 and 2: kind 3 with {a, b, c, d, e} becomes {a, c, b,
    // d, e}.
    if ((k >= 1 && k <= 5) || (k >= 7 && k <= 13) || k == 15 || k == 16) std::swap(e.m_anParam[1], e.m_anParam[2]);
}

void ReverseScreenEffect(cEdScreenEffect& e)
{
    const int k = e.m_nKind;
    // Kind 1 exchanges two pairs: {a, b, c, d, e} becomes {a, d, e, b, c}.
    if (k == 1) {
        std::swap(e.m_anParam[1], e.m_anParam[3]);
        std::swap(e.m_anParam[2], e.m_anParam[4]);
    } else if ((k >= 4 && k <= 7) || (k >= 9 && k <= 13)) {
        std::swap(e.m_anParam[1], e.m_anParam[2]);
    }
}

namespace {

template <class S, class E>
void TakeEntry(S& state, const E& e, int nNumber, int bReverse)
{
    state.m_nNumber = nNumber;
    state.m_bReverse = bReverse;
    // This is the address of a vector element, so it stays valid only while that vector is not
    // reallocated.
    state.m_pEffect = &e;
    state.m_nKind = e.m_nKind;
    for (int i = 0; i < 5; i++) state.m_anParam[i] = e.m_anParam[i];
}

} // namespace

void cCharaEffectState::Prepare(int nNumber, int bReverse)
{
    if (bReverse) {
        // The entry is reversed in place before the copy, so the state and the working entry
        // agree.
        cEdCharaEffect& e = VecAt(g_vCharaEffectWork, nNumber);
        ReverseCharaEffect(e);
        TakeEntry(*this, e, nNumber, 1);
    } else {
        TakeEntry(*this, VecAt(g_Database.m_vCharaEffect, nNumber), nNumber, 0);
    }
}

void cScreenEffectState::Prepare(int nNumber, int bReverse)
{
    if (bReverse) {
        cEdScreenEffect& e = VecAt(g_vScreenEffectWork, nNumber);
        ReverseScreenEffect(e);
        TakeEntry(*this, e, nNumber, 1);
    } else {
        TakeEntry(*this, VecAt(g_Database.m_vScreenEffect, nNumber), nNumber, 0);
    }
}

void PrepareCharaEffectStates(std::vector<cCharaEffectState>& vForward, std::vector<cCharaEffectState>& vReverse)
{
    const size_t n = g_Database.m_vCharaEffect.size();
    vForward.resize(n);
    vReverse.resize(n);
    for (size_t i = 0; i < n; i++) {
        vForward[i].Prepare((int)i, 0);
        vReverse[i].Prepare((int)i, 1);
    }
}

void PrepareScreenEffectStates(std::vector<cScreenEffectState>& vForward, std::vector<cScreenEffectState>& vReverse)
{
    const size_t n = g_Database.m_vScreenEffect.size();
    vForward.resize(n);
    vReverse.resize(n);
    for (size_t i = 0; i < n; i++) {
        vForward[i].Prepare((int)i, 0);
        vReverse[i].Prepare((int)i, 1);
    }
}
