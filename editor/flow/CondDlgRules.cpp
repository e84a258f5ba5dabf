/*
 * Holds the window-free rules behind the condition dialogs: the starting values for a new
 * condition by kind, which status-condition controls are enabled, the label set each variable
 * combo takes, and the state labels and first state for a target. The dialogs pass in the
 * selections their controls show and then apply the results.
 */
#include "editor/flow/CondDlgRules.h"
#include "resources/editor/ConditionIds.h"

void SetNewCondDefaults(cCond& c, int nKind)
{
    switch (nKind) {
    case COND_COMMON_VAR:
    case COND_STAGE_VAR:
    case COND_CHARA_VAR:
        // Variable numbers start at 1; kinds without a case keep cCond's own values.
        c.m_sVarNo = 1;
        break;
    case COND_STATUS:
        c.m_sVarNo = 1;
        c.m_sRightVarNo = 1;
        break;
    case COND_STATE:
        c.m_cIndex = 1;
        break;
    case COND_DISTANCE:
        c.m_nValue = 10;
        c.m_sRightVarNo = 0;
        c.m_cRightSrc = 1;
        c.m_cRightTarget = 1;
        break;
    }
}

bool DistRangeOptionsEnabled(int nShowSel) { return nShowSel != 0; }

static int VarLabelsOfKind(int nKind)
{
    // Variable kind 0 means common and 1 means stage; any other value gives NONE, so the combo's
    // labels are left as they are.
    return nKind == 0 ? VARLABELS_COMMON : nKind == 1 ? VARLABELS_STAGE : VARLABELS_NONE;
}

sStatusCondOut StatusCondRules(const sStatusCondIn& in)
{
    sStatusCondOut out;
    const bool bStatus = in.nSubject == 0, bVar = in.nSubject == 1, bRet = in.nSubject == 2;
    // The left character-variable list applies only to a non-system target showing status 0.
    const bool bLeftCharaVar = bStatus && in.nTarget != TARGET_SYSTEM && in.nStatus == 0;
    const bool bLeftCoord = bStatus && in.nTarget != TARGET_SYSTEM && (in.nStatus == 6 || in.nStatus == 7);
    // The giant box needs status 7 with coordinate 1 or 2. For example, status 7 with coordinate 0
    // leaves it disabled.
    const bool bLeftGiant = bLeftCoord && in.nStatus == 7 && (in.nCoord == 1 || in.nCoord == 2);
    // Operands are 0 for a value, 1 for a low..high range, 2 for a status, 3 for a variable and 4
    // for a return value.
    const bool bRightStatus = in.nOperand == 2, bRightVar = in.nOperand == 3;
    const bool bRightCharaVar = bRightStatus && in.nTarget2 != TARGET_SYSTEM && in.nStatus2 == 0;
    const bool bRightCoord = bRightStatus && in.nTarget2 != TARGET_SYSTEM && (in.nStatus2 == 6 || in.nStatus2 == 7);
    const bool bRightGiant = bRightCoord && in.nStatus2 == 7 && (in.nCoord2 == 1 || in.nCoord2 == 2);
    out.vEnable = {
        {IDC_STCOND_TARGET, bStatus},
        {IDC_STCOND_STATUS, bStatus},
        {IDC_STCOND_VARKIND, bVar},
        {IDC_STCOND_VAR, bLeftCharaVar || bVar},
        {IDC_STCOND_RENAME, bVar},
        {IDC_STCOND_RET, bRet},
        {IDC_STCOND_COORD, bLeftCoord},
        {IDC_STCOND_GIANT, bLeftGiant},
        {IDC_STCOND_VALUE, in.nOperand == 0},
        {IDC_STCOND_LOW, in.nOperand == 1},
        {IDC_STCOND_HIGH, in.nOperand == 1},
        {IDC_STCOND_TARGET2, bRightStatus},
        {IDC_STCOND_STATUS2, bRightStatus},
        {IDC_STCOND_VARKIND2, bRightVar},
        {IDC_STCOND_VAR2, bRightCharaVar || bRightVar},
        {IDC_STCOND_RENAME2, bRightVar},
        {IDC_STCOND_RET2, in.nOperand == 4},
        {IDC_STCOND_COORD2, bRightCoord},
        {IDC_STCOND_GIANT2, bRightGiant},
    };
    // For example, subject 1 with variable kind 1 gives STAGE; subject 0, a character target and
    // status 0 give CHARA.
    out.nLeftVarLabels = bLeftCharaVar ? VARLABELS_CHARA : bVar ? VarLabelsOfKind(in.nVarKind) : VARLABELS_NONE;
    out.nRightVarLabels = bRightCharaVar ? VARLABELS_CHARA : bRightVar ? VarLabelsOfKind(in.nVarKind2) : VARLABELS_NONE;
    // The value ranges and the percentage follow the status that 1401 shows, whatever the
    // subject.
    out.pLeftStatus = GetStatusInfo(in.nTarget, in.nStatus);
    // With no status entry the pointer is null and the percentage is off.
    out.bPercent = out.pLeftStatus && out.pLeftStatus->m_nFlagB;
    return out;
}

const std::string* StatusSubjectLabels(bool bReturnValues)
{
    return bReturnValues ? LeftSourceLabels : LeftSourceNoRetLabels;
}

const std::string* StatusOperandLabels(bool bReturnValues)
{
    return bReturnValues ? RightSourceLabels : RightSourceNoRetLabels;
}

int FirstStateOf(int nTarget) { return nTarget == TARGET_SYSTEM ? 0 : 1; }

bool CrossesSystemTarget(int nOld, int nNew)
{
    // An out-of-range value never counts as a crossing. For example, 3 to 5 is true, 0 to 4 is
    // false and -1 to 5 is false.
    if (nOld < 0 || nOld > TARGET_SYSTEM || nNew < 0 || nNew > TARGET_SYSTEM) return false;
    return (nOld == TARGET_SYSTEM) != (nNew == TARGET_SYSTEM);
}

std::vector<std::string> StateLabelsFor(int nTarget)
{
    std::vector<std::string> v;
    if (nTarget == TARGET_SYSTEM) {
        for (const cStateInfo& s : ScrollStateTable) v.push_back(s.m_strLabel);
    } else {
        // Starts at 1, which skips the first character state, so label 0 stands for state 1,
        // matching FirstStateOf.
        for (int i = 1; i < CHARA_STATE_COUNT; i++) v.push_back(CharaStateTable[i].m_strLabel);
    }
    return v;
}
