// Conditions of flows, appearances and flow operations: one condition, a list with its judge
// and latch, and the status, state and distance tests on an actor.
#pragma once
#include "model/flow/Cond.h"
#include <vector>

class cFlowState;
class cGameActor;
class cGameObj;
class cPlayField;

// Judge 0: all hold (an empty list holds); 1: any holds (an empty list does not); others never.
bool CheckCondList(cPlayField& f, const std::vector<cCond>& vCond, int nJudge, cGameObj* pActor, cFlowState* pFlow);
// Kinds 1..7; any other kind is false. A subject that is not an actor fails the character tests.
bool EvalCond(cPlayField& f, const cCond& c, cGameObj* pActor, cFlowState* pFlow);
// A flow's start conditions: none, latched once met, or holding now (which latches them).
bool CheckFlowConds(cPlayField& f, cFlowState& s, cGameActor& actor);

bool TestStatusCond(cGameActor& actor, const cCond& c);
bool TestStateCond(cGameActor& actor, const cCond& c);
bool TestDistCond(cGameActor& actor, const cCond& c);
