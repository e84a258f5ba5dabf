// The code command ("コードの実行"): its text runs through the expression evaluator against
// the values of play: the executing actor, its targets and the first player, the common and
// stage variables, the running flow's return values and the play's own values.
#pragma once
#include "game/engine/ExprValues.h"

class cCmdRun;
class cFlowState;
class cGameActor;

class cPlayExprValues : public cExprValues {
public:
    cPlayExprValues(cGameActor& self, cFlowState* pFlow) : m_Self(self), m_pFlow(pFlow) {}
    bool HasObject(int nObject) override;
    bool IsSelf(int nObject) override;
    bool Get(const sExprRef& ref, int& nValue) override;
    bool Set(const sExprRef& ref, int nValue) override;
    void RequestDefeatCheck() override;
    void StartGauge(bool bSp, int nChange) override;

private:
    cGameActor* Actor(int nObject);
    cGameActor& m_Self;
    cFlowState* m_pFlow;
};

void ExecCodeCmd(cGameActor& a, cCmdRun& e);
