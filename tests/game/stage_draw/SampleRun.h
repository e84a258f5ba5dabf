// The run that clears the default project's sample stage, as key words of each play frame:
// right all along, X every half second (the shots clear the walker, the jumper and the bat out
// of the way) and one running jump over the spikes.
#pragma once
#include "game/data/PadRecord.h"

struct sRunKeys {
    unsigned short wDir, wButton;
};

inline sRunKeys SampleClearRunKeys(int nPlayFrame)
{
    unsigned short wButton = nPlayFrame % 30 == 5 ? KEY_B2 : 0;
    if (nPlayFrame >= 185 && nPlayFrame < 195) wButton |= KEY_B1;
    return {KEY_RIGHT, wButton};
}

// The clear run's keys up to the landing of its jump over the spikes, then none: its jump comes
// down on the lift as it swings back over the pit, and with nothing held the hero stays on it,
// carried to and fro over the pit from then on.
const int SAMPLE_LIFT_LANDING_FRAME = 232;

inline sRunKeys SampleLiftRideKeys(int nPlayFrame)
{
    if (nPlayFrame < SAMPLE_LIFT_LANDING_FRAME) return SampleClearRunKeys(nPlayFrame);
    return {0, 0};
}

// The same stage played through a player whose frame rate nobody knows (the real program under
// Wine on a busy machine): keys are held for times, not frames, and the screen is seen late.
// The hero walks in steps of 18 pixels and stands still only on their grid, so no fixed pattern
// of presses stops it at the same place at every frame rate. Of the places on that grid before
// the pit, one lets the running jump clear the spikes at every phase of the lift's swing, with
// Z up to two frames ahead of the right arrow or the arrow up to four ahead: 73.5 pixels short
// of the pit. From the places nearer the pit the lift, on its way back to the left, meets the
// hero's head at some phases; a press that reaches play a second or more after the look that
// chose it can fall on any phase. The pilot below steers by what the screen shows: it walks in
// short bursts until the hero is well short of the pit, then in single steps until the hero
// stands at that place (stepping back when it went too far), waits until the lift is far to
// the right, then jumps with the right arrow held and walks on to the goal. The screenshot test
// of the player (tests/game/shell_shot/SamplePilot.sh) follows the same rules with the same
// numbers.
//
// Positions are the hero's and the lift's x less the left edge of the pit (play pixels): the
// screen shows them as the hero's and the lift's picture against the spikes, a few pixels off
// as the hero's picture moves.
const double PILOT_BURSTS_END = -200;  // short bursts of walking up to here, then single steps
const double PILOT_TAKEOFF_MIN = -84;  // the strip around the place the jump always clears from
const double PILOT_TAKEOFF_MAX = -63;  // (wider than a step, narrower than two)
const double PILOT_LIFT_AWAY = 61;     // the lift this far right is out of the jump's way

// What one look at the screen tells: where the hero stands (and whether it stood there at the
// look before too), and where the lift is when it is in sight.
struct sPilotSight {
    double dHero;
    bool bStill;
    bool bLiftSeen;
    double dLift;
};

enum ePilotAction {
    PILOT_WAIT,         // nothing held; look again
    PILOT_BURST_RIGHT,  // the right arrow held for at most a third of a second, then a look
    PILOT_TAP_RIGHT,    // one short press of the right arrow, then a look once the hero stands
    PILOT_TAP_LEFT,
    PILOT_JUMP,         // Z held until the hero is in the air, and the right arrow with it (not
                        // before it) from now on
};

class cSamplePilot {
public:
    enum eStage { APPROACH, CREEP, WAIT_LIFT, CROSS };
    ePilotAction Decide(const sPilotSight& s)
    {
        if (m_nStage == CROSS) return PILOT_WAIT;
        if (!s.bStill) return PILOT_WAIT;
        if (s.dHero < PILOT_BURSTS_END) return PILOT_BURST_RIGHT;
        if (s.dHero < PILOT_TAKEOFF_MIN) return PILOT_TAP_RIGHT;
        if (s.dHero > PILOT_TAKEOFF_MAX) return PILOT_TAP_LEFT;
        if (!s.bLiftSeen || s.dLift < PILOT_LIFT_AWAY) return PILOT_WAIT;
        m_nStage = CROSS;
        return PILOT_JUMP;
    }
    int m_nStage = APPROACH;
};
