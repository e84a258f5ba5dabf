// The start banners of the stage scene (its state 1): the stage word with the stage number,
// then the ready word, 79 frames each, or the replay word alone in replay play. The scene
// passes to play when none is left.
#pragma once

class cStageDraw;

class cStageBanners {
public:
    // One frame: the stage drawn frozen, then this frame's banner. true when play begins.
    // bSkip: a test play of the editor on a play file, which shows none.
    bool Step(cStageDraw& draw, bool bReplay, bool bSkip, int nStageNo);

    int m_nBanner = 0;  // frames of the start (or replay) banner
    int m_nReady = 0;   // frames of the ready banner (cleared by the set-up, not here)
};
