// The run-time state of an actor's flows: one cFlowState per flow, one cCmdRun per command.
// The flow runner steps them; the actor builds them when its flows are installed.
#pragma once
#include "game/engine/NodePool.h"
#include <list>
#include <utility>
#include <vector>

class cEdCmd;
class cEdFlow;
typedef std::vector<cEdFlow> tFlowList;
class cEdKeyCond;
class cFlowState;
class cGameActor;
class cCmdRun;

// Parameter n of a command; 0 past the end of a short list.
int CmdParam(const cEdCmd& cmd, int n);
int CmdParam(const cCmdRun& e, int n);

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

    // A new run of the command: its full duration, the first-step work values cleared and the
    // flow's pending arrangements applied to the actor's copy of the command (not for an
    // arrangement itself).
    void Begin(cGameActor& actor, cFlowState& flow);
    // One step through the executor table; 1 when the command has finished.
    int Run(cGameActor& actor);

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
    // The target points a homing move recorded, oldest first. A list, as it allocates nothing
    // until a homing move records: every command run of every character carries one, and an
    // empty deque's own blocks scattered the characters' flow states over the heap.
    std::list<std::pair<double, double>> m_qHoming;
};

class cFlowState {
public:
    cFlowState();

    int Timing() const;
    int Group() const;  // 0 none, 1..26
    // Runs from the next flow step on; a stage-start flow runs its instant commands at once and
    // stops.
    void Start(cGameActor& actor);
    void Stop(cGameActor& actor);
    // One step of the running flow; 1 when its last command has finished.
    int Step(cGameActor& actor);
    void Suspend() { m_bSuspended = 1; }
    void Resume() { m_bSuspended = 0; }
    void EndForever(cGameActor& actor);

    // What the events, the flow loop and the step read for every flow, every step, together at
    // the start: with many characters the flow states are read from memory, line by line.
    // From the pools (see NodePool.h): the runs of characters made one after another lie one
    // after another, as the flow steps read them.
    std::vector<cCmdRun, cPoolAllocator<cCmdRun>> m_vCmdRun;
    cEdFlow* m_pFlow;
    int m_nTiming = -1;  // the flow's timing, kept here: every event looks at every state
    int m_bRunning;
    int m_bSuspended;
    int m_bEnded;
    int m_bStarted;
    int m_bTried;
    int m_nCmd;
    int m_nFrame;
    int m_bMsgDone;
    int m_bBreak;
    std::vector<cAnimCue> m_vAnimCue;
    unsigned m_nIndex;
    unsigned m_nAnimKey;
    signed char m_bCondLatched;
    std::vector<cEdKeyCond*> m_vpKeyCond;
    int m_bKeyMatched;
    int m_bKeyHeld;
    int m_bDeleteMark;
    int m_nStartKey;
    int m_nRetA, m_nRetB;
    std::list<std::vector<int>> m_lArrange;
};
