// The run-time state of an actor's flows: one cFlowState per flow, one cCmdRun per command.
// The flow runner steps them; the actor builds them when its flows are installed.
#pragma once
#include <list>
#include <vector>

class cEdCmd;
class cEdFlow;
class cEdKeyCond;

// An animation that a command names, started early so that its frame that runs the command
// is shown when the command begins.
struct cAnimCue {
    int m_nAnimFrame;    // flow frame (step) at which the cue fires
    int m_nAnime;
    int m_nStartOffset;
    int m_nLeadIn;       // frames
    int m_nCmdFrames;
    int m_bRepeat;
};

class cCmdRun {
public:
    cCmdRun();

    cEdCmd* m_pCmd;
    int m_bDone;
    int m_nDuration;     // steps
    int m_nRest;
    double m_dMoveSpeed; // pixels per step
    double m_dMaxSpeed;  // the inertia's top speed, pixels per step
    int m_nMoveDir;      // the move's direction setting
    int m_nTick;
    // Work values of the executors.
    double m_dVelX, m_dVelY;
    int m_nDirReq;
    double m_dAngle, m_dAngleEnd, m_dSpan;
    double m_dTargetX, m_dTargetY;
    int m_bFirst;
    double m_dAccum1, m_dAccum2;
    int m_nTurn;         // turning direction of a circle move
    int m_nRadius;       // circle radius or homing spread, in pixels x steps
    int m_nCount;
};

class cFlowState {
public:
    cFlowState();

    unsigned m_nIndex;
    unsigned m_nAnimKey;
    cEdFlow* m_pFlow;
    signed char m_bCondLatched;
    std::vector<cEdKeyCond*> m_vpKeyCond;
    int m_bKeyMatched;
    int m_bKeyHeld;
    std::vector<cCmdRun> m_vCmdRun;
    std::vector<cAnimCue> m_vAnimCue;
    int m_bRunning;
    int m_bSuspended;
    int m_bEnded;
    int m_bDeleteMark;
    int m_nCmd;
    int m_nFrame;
    int m_nStartKey;
    int m_bTried;
    int m_bStarted;
    int m_bMsgDone;
    int m_bBreak;
    int m_nRetA, m_nRetB;
    std::list<std::vector<int>> m_lArrange;
};
