// Arrangements: an "アレンジ" command changes one setting of the next command that is not an
// arrangement, by a variable, within the range of the parameter table (g_ParamTable).
#pragma once
#include <list>
#include <vector>

class cEdCmd;
class cFlowState;
class cGameActor;

// Applies one pending arrangement (a copy of the arrangement's five parameters) to the command
// on behalf of the actor whose character variables it may read. An arrangement that names
// another kind, a kind or setting without a descriptor, a variable out of range or a value
// outside its list changes nothing.
void ApplyArrangement(cEdCmd& cmd, const std::vector<int>& vArrange, cGameActor* pActor);
// Every pending arrangement of the flow, in queue order (nothing without a flow).
void ApplyArrangements(cEdCmd& cmd, cGameActor* pActor, cFlowState* pFlow);
// The same for a list of pending item-effect arrangements.
void ApplyArrangementList(cEdCmd& cmd, cGameActor* pActor, const std::list<std::vector<int>>& lArrange);
