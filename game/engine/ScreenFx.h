// The screen effect of the stage that runs: an effect of the database (move, shakes, splits,
// waves, blink, rotation, circle, zoom, lens, mosaic) as play started it; the stage drawing's
// handlers read it and draw the picture transformed. The value of an effect runs from
// its start to its end as the character effects' does; a there-and-back effect turns round
// once, a looping one never ends until another replaces it.
#pragma once
#include "game/engine/CharaEffect.h"

class cEdScreenEffect;

class cScreenEffect {
public:
    cScreenEffect();

    // Starts effect n (0: none) from the prepared states: the reversed one for play type 1.
    void Start(int nNumber, int nPlayType, int bLoop);
    void Stop() { m_nNumber = 0; }
    // Another run: a there-and-back effect turns round.
    void Restart();
    // One frame of a value running from a to b by dStep (in time mode the accumulator runs up
    // to the time limit instead); true when the effect has ended.
    bool Step(int a, int b, double dStep);
    void CopyFrom(const cScreenEffect& o);
    int Kind() const;
    // Parameter k of the definition (0 the time, 1 to 4 by kind).
    int Param(int k) const;

    short m_nNumber;
    const cEdScreenEffect* m_pDef;
    int m_nPlayType;
    int m_bLoop;
    int m_bReversed;
    int m_nCounter;
    double m_dValue;
    double m_dOffset;  // the shake's offset
    double m_dStep;
    // The move's position; the shake's direction; the wave's phase; the blink's counter and
    // state (0 hidden).
    int m_nA, m_nB;
    int m_bTimeMode;   // start equals end: the effect runs for its time
    double m_dTimeAcc;
    int m_nTimeLimit;

private:
    void SetDef(bool bReversed);
};

enum eScreenFxKind {
    SFX_NONE = 0,
    SFX_MOVE = 1,
    SFX_SHAKE_X = 2,
    SFX_SHAKE_Y = 3,
    SFX_SPLIT_X = 4,
    SFX_SPLIT_Y = 5,
    SFX_WAVE_X = 6,
    SFX_WAVE_Y = 7,
    SFX_BLINK = 8,
    SFX_ROTATE = 9,
    SFX_CIRCLE = 10,
    SFX_ZOOM = 11,
    SFX_LENS = 12,
    SFX_MOSAIC = 13,
    SFX_KIND_COUNT = 14
};
