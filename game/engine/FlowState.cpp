/*
 * Constructors that zero every command-run and flow-state field, and the parameter readers that
 * the executors share.
 */
#include "game/engine/FlowState.h"
#include "model/flow/EdCmd.h"

cCmdRun::cCmdRun()
    : m_pCmd(nullptr), m_bDone(0), m_nDuration(0), m_nRest(0), m_dMoveSpeed(0), m_dMaxSpeed(0), m_nMoveDir(0),
      m_nTick(0), m_dVelX(0), m_dVelY(0), m_nDirReq(0), m_dAngle(0), m_dAngleEnd(0), m_dSpan(0), m_dTargetX(0),
      m_dTargetY(0), m_bFirst(0), m_dAccum1(0), m_dAccum2(0), m_nTurn(0), m_nRadius(0), m_nCount(0)
{
}

// m_nTiming is left to its in-class value of -1.
cFlowState::cFlowState()
    : m_pFlow(nullptr), m_bRunning(0), m_bSuspended(0), m_bEnded(0), m_bStarted(0), m_bTried(0), m_nCmd(0),
      m_nFrame(0), m_bMsgDone(0), m_bBreak(0), m_nIndex(0), m_nAnimKey(0), m_bCondLatched(0), m_bKeyMatched(0),
      m_bKeyHeld(0), m_bDeleteMark(0), m_nStartKey(0), m_nRetA(0), m_nRetB(0)
{
}

int CmdParam(const cEdCmd& cmd, int n)
{
    // A negative index or one past the list gives 0, so a short parameter list reads its missing
    // parameters as 0.
    return n >= 0 && (size_t)n < cmd.m_vParam.size() ? cmd.m_vParam[(size_t)n] : 0;
}

// An entry with no command reads 0 for every parameter.
int CmdParam(const cCmdRun& e, int n) { return e.m_pCmd ? CmdParam(*e.m_pCmd, n) : 0; }
