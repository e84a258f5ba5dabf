// Ready run states of the character and screen effects, one per database number and way of
// playing (forwards, backwards), prepared once after the database is loaded. The effect
// display copies the state of a number out of the forward or the reverse table when it starts
// an effect.
#pragma once
#include "model/database/EffectRecords.h"
#include <vector>

// What a prepared state holds of its entry: its number, the way it plays and the entry it
// plays (the database entry forwards, the working copy backwards), with the kind and the five
// parameters as they stand after preparing.
class cEffectStateBase {
public:
    cEffectStateBase() : m_nNumber(0), m_bReverse(0), m_nKind(0), m_anParam{0, 0, 0, 0, 0} {}

    int m_nNumber;
    int m_bReverse;
    int m_nKind;
    int m_anParam[5];
};

class cCharaEffectState : public cEffectStateBase {
public:
    cCharaEffectState() : m_pEffect(nullptr) {}
    // Entry nNumber of the database list, or of the working copy when bReverse is set; the
    // latter first has its start and end values exchanged.
    void Prepare(int nNumber, int bReverse);

    const cEdCharaEffect* m_pEffect;
};

class cScreenEffectState : public cEffectStateBase {
public:
    cScreenEffectState() : m_pEffect(nullptr) {}
    void Prepare(int nNumber, int bReverse);

    const cEdScreenEffect* m_pEffect;
};

// Exchanges the start and end values of an effect's parameters, so that it describes the
// effect played backwards. Kinds without such a pair are left as they are.
void ReverseCharaEffect(cEdCharaEffect& e);
void ReverseScreenEffect(cEdScreenEffect& e);

extern std::vector<cCharaEffectState> g_vCharaEffectState;
extern std::vector<cCharaEffectState> g_vCharaEffectStateRev;
extern std::vector<cScreenEffectState> g_vScreenEffectState;
extern std::vector<cScreenEffectState> g_vScreenEffectStateRev;

// Both tables as long as the database list, element i prepared from entry i. Run once: a
// second run would exchange the working copies' values back.
void PrepareCharaEffectStates(std::vector<cCharaEffectState>& vForward, std::vector<cCharaEffectState>& vReverse);
void PrepareScreenEffectStates(std::vector<cScreenEffectState>& vForward, std::vector<cScreenEffectState>& vReverse);
