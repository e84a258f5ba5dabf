// A running character effect of an actor: which effect, how it plays, and the value that runs
// from its start to its end value. The phase counter and the blink flag belong to the effect
// handlers of the drawing and survive a change of effect.
#pragma once

class cEdCharaEffect;

enum eEffectPlay { EFFECT_PLAY_NORMAL = 0, EFFECT_PLAY_REVERSE = 1, EFFECT_PLAY_BACK_AND_FORTH = 2 };

class cEffect {
public:
    cEffect();

    // Starts effect n (0: none) from the prepared states: the reversed one for play type 1.
    void Start(int nNumber, int nPlayType, int bLoop);
    void Stop() { m_nNumber = 0; }
    // Another run: a there-and-back effect turns round.
    void Restart();
    // One frame; true when the effect has ended.
    bool Step();
    int Kind() const;
    // Parameter k of the definition (0 the time, 1 start, 2 end, 3 and 4 by kind).
    int Param(int k) const;

    short m_nNumber;
    const cEdCharaEffect* m_pDef;
    int m_nPlayType;
    int m_bLoop;
    int m_bReversed;
    int m_nCounter;
    int m_nStart, m_nEnd;
    double m_dValue;
    double m_dStep;
    double m_dTimeAcc;
    int m_nTime;
    int m_nPhase;   // wave phase, blink frame counter
    int m_bBlink;   // blink flag of kinds 6 and 14

private:
    void SetDef(bool bReversed);
};
