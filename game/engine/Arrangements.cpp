/*
 * Changes one setting of a command by a variable. ApplyArrangement reads the setting through the
 * kind's getter and combines it with the variable by ApplyIntOp, within the table's range or the
 * shot's own. It then checks that the result still indexes its list, and only then writes it with
 * the setter. The list versions apply arrangements in queue order, each to the command as the
 * previous one left it.
 */
#include "game/engine/Arrangements.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/GameActor.h"
#include "game/engine/IntOp.h"
#include "game/engine/PlayField.h"
#include "model/database/Database.h"
#include "model/flow/MoveShotLabels.h"
#include "model/flow/ParamTable.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"

namespace {


// A value that must index a list: 0 <= v < the list's size (an empty list takes none).
bool Below(int v, size_t nSize) { return v >= 0 && (size_t)v < nSize; }

// The variable an arrangement reads: common and stage variables from 1, the actor's own
// character variables from 0; any other scope reads nothing.
bool ReadArrangeVar(int& w, int nScope, int n, cGameActor* pActor)
{
    const std::vector<int>* v = nullptr;
    int nFirst = 1;
    // Scope 0 is the common variables, 1 the stage's, 2 the actor's character variables, which
    // need an actor.
    if (nScope == 0) v = &g_Session.m_vCommonVar;
    else if (nScope == 1) v = &PlayField().m_vStageVar;
    else if (nScope == 2 && pActor) {
        v = &pActor->m_vCharaVar;
        nFirst = 0;
    }
    // Example with ten common variables: 1..9 are read, while 0 and 10 refuse; character variables
    // also accept 0.
    if (!v || n < nFirst || (size_t)n >= v->size()) return false;
    w = (*v)[(size_t)n];
    return true;
}

size_t PaletteCount(int nSource, int nKind)
{
    const cPaletteLists* p = nSource == 0 ? (const cPaletteLists*)&g_CommonPalette : &g_Stage.m_Palette;
    // Kind 0 is blocks, 1 characters and any other the items; source 0 is the common palette, any
    // other the stage's.
    return nKind == 0 ? p->m_vBlock.size() : nKind == 1 ? p->m_vChara.size() : p->m_vItem.size();
}

// The variable vector a status operation's variable setting must fit.
bool FitsStatusVar(const cEdCmd& cmd, int v, bool bRight, cGameActor* pActor)
{
    // The right operand's settings sit at 7, 11, 13 and 14, where the left's are at 0, 1, 3 and 4.
    // A character variable (kind 0 or 2, subject not 5, status 0) needs an actor, common and stage
    // scopes check their vectors, and anything else passes.
    int nKind = CmdParam(cmd, bRight ? 7 : 0);
    int nSubject = CmdParam(cmd, bRight ? 13 : 3), nStatus = CmdParam(cmd, bRight ? 14 : 4);
    int nScope = CmdParam(cmd, bRight ? 11 : 1);
    if (nKind == (bRight ? 2 : 0) && nSubject != 5 && nStatus == 0) return pActor && Below(v, pActor->m_vCharaVar.size());
    if (nKind == (bRight ? 3 : 1)) {
        if (nScope == 0) return Below(v, g_Session.m_vCommonVar.size());
        if (nScope == 1) return Below(v, PlayField().m_vStageVar.size());
    }
    return true;
}

bool IsSoundSetting(int k, int i)
{
    return (k == 9 && i == 0) || (k == 10 && i == 0) || (k == 11 && i == 14) || (k == 12 && i == 6) ||
           (k == 13 && i == 7) || (k == 14 && i == 9) || (k == 15 && i == 8) || (k == 35 && i == 0);
}

// Whether an arranged value may stand where the setting indexes a list.
bool ValueFits(const cEdCmd& cmd, int k, int i, int v, cGameActor* pActor)
{
    const cEdDatabase& db = g_Database;
    const cEdShot* pShot = cmd.m_pShot.get();
    if (IsSoundSetting(k, i)) return Below(v, db.m_vSound.size());
    if ((k == 11 && i == 30) || (k == 12 && i == 4) || (k == 29 && i == 0)) return Below(v, db.m_vEffect.size());
    if (k == 30 && i == 0) return Below(v, db.m_vCharaEffect.size());
    if (k == 31 && i == 0) return Below(v, db.m_vScreenEffect.size());
    if (k == 32 && i == 0) return Below(v, db.m_vPicture.size());
    if (k == 36 && i == 0) return Below(v, db.m_vBgm.size());
    if ((k == 11 && i == 31) || (k == 12 && i == 5)) {
        if (!pShot) return false;
        // Drop source 1 uses the common item palette and 2 the stage's; any other source, or no
        // shot, refuses the value.
        if (pShot->m_cDropSrc == 1) return Below(v, PaletteCount(0, 2));
        if (pShot->m_cDropSrc == 2) return Below(v, PaletteCount(1, 2));
        return false;
    }
    if ((k == 13 || k == 14 || k == 15) && i == 0) {
        if (!pShot) return false;
        // Kinds 13, 14 and 15 map to palette kinds 0, 1 and 2, so kind 14 checks the character
        // list of the palette the shot chooses.
        return Below(v, PaletteCount(pShot->m_cPalette == 0 ? 0 : 1, k - 13));
    }
    if (k == 25 && i == 0) return Below(v, PaletteCount(CmdParam(cmd, 0) == 0 ? 0 : 1, 2));
    // With parameter 0 equal to 4, the value indexes m_vCharaSp; otherwise it passes up to 119.
    if (k == 26 && i == 0) return CmdParam(cmd, 0) == 4 ? Below(v, db.m_vCharaSp.size()) : v <= 119;
    if (k == 22 && i == 0) return FitsStatusVar(cmd, v, false, pActor);
    if (k == 22 && i == 4) return FitsStatusVar(cmd, v, true, pActor);
    return true;
}

// The formation and move-type parameters take the range of the shot's own choice.
void ShotParamRange(const cEdCmd& cmd, int k, int i, int& nMin, int& nMax)
{
    const cEdShot* pShot = cmd.m_pShot.get();
    if (!pShot) return;
    int nForm = -1;
    // Settings map to the formation's parameter slots: kind 13 setting 2 is slot 1.
    if (k == 11 && i >= 2 && i <= 4) nForm = i - 2;
    else if (k == 13 && i >= 1 && i <= 3) nForm = i - 1;
    else if (k == 14 && i >= 3 && i <= 5) nForm = i - 3;
    else if (k == 15 && i >= 2 && i <= 4) nForm = i - 2;
    if (nForm >= 0) {
        const cParamInfo& p = GetFormationParam(pShot->m_cFormation, nForm);
        nMin = p.m_sMin;
        nMax = p.m_sMax;
    } else if (k == 11 && i >= 16 && i <= 18) {
        const cParamInfo& p = GetMoveTypeParam(pShot->m_cMoveType, i - 16);
        nMin = p.m_sMin;
        nMax = p.m_sMax;
    }
}

}  // namespace

void ApplyArrangement(cEdCmd& cmd, const std::vector<int>& vArrange, cGameActor* pActor)
{
    // The five entries are kind, setting, operation, variable scope and variable number.
    if (vArrange.size() < 5) return;
    int k = cmd.m_cKind;
    // Item commands share the flow kind numbering from FLOW_KIND_OFFSET on.
    if (cmd.m_cSet == CMDSET_ITEM) k += ItemCmd::FLOW_KIND_OFFSET;
    if (vArrange[0] != k || k < 0 || k >= FlowCmd::Count || !ParamGetters[k] || !ParamSetters[k]) return;
    int i = vArrange[1];
    // A kind without descriptors, or a setting outside its group, changes nothing.
    const cParamDesc* pDesc = g_ParamTable.Find(k, i);
    if (!pDesc) return;
    int v = 0;
    ParamGetters[k](v, i, cmd);
    int w = 0;
    if (!ReadArrangeVar(w, vArrange[3], vArrange[4], pActor)) return;
    int nMin = pDesc->m_nMin, nMax = pDesc->m_nMax;
    ShotParamRange(cmd, k, i, nMin, nMax);
    ApplyIntOp(v, w, vArrange[2], nMin, nMax);
    // A value outside its list drops the arrangement, and the command keeps its old value.
    if (!ValueFits(cmd, k, i, v, pActor)) return;
    ParamSetters[k](v, i, cmd);
}

void ApplyArrangementList(cEdCmd& cmd, cGameActor* pActor, const std::list<std::vector<int>>& lArrange)
{
    for (const std::vector<int>& a : lArrange) ApplyArrangement(cmd, a, pActor);
}

void ApplyArrangements(cEdCmd& cmd, cGameActor* pActor, cFlowState* pFlow)
{
    if (pFlow) ApplyArrangementList(cmd, pActor, pFlow->m_lArrange);
}
