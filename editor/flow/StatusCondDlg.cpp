/*
 * Edits a status condition that compares a left source with a right operand. The left source is a
 * status of a target, a variable or a return value. The constructor binds each combo, edit, check
 * and button to a field of the condition record. StatusCondRules turns what ReadControls reports
 * into enable states, the variable label list for each side, the left status info and whether a
 * percentage applies. OnCommand sends status selections to OnStatusChange, rename clicks to
 * Rename, and any other bound control change, once m_bReady is set, to OnCtrlChange. OnInit
 * registers the controls, then runs OnStatusChange for both sides and records the left status.
 */
#include "editor/flow/StatusCondDlg.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/CondHost.h"
#include "model/flow/CondLabels.h"
#include "model/flow/LabelArray.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ConditionIds.h"

namespace {
// The widest range of the value, low and high edits; OnStatusChange narrows them to the chosen
// status's m_nOpMin..m_nOpMax.
const int VALUE_MIN = -999999;
const int VALUE_MAX = 999999;

// Copies the labels of the first nCount table entries in order, so combo item i is status index i;
// nCount must not exceed the table's length, and zero gives an empty list.
std::vector<std::string> StatusLabels(const cStatusInfo* pTable, int nCount)
{
    std::vector<std::string> v;
    for (int i = 0; i < nCount; i++) v.push_back(pTable[i].m_strLabel);
    return v;
}
} // namespace

cStatusCondDlg::cStatusCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nLastStatus(-1)
{
    UseLiveProc<cStatusCondDlg>();
    cCond* c = Cond();
    // Defaults are written before the binds below, because the status and variable lists are
    // chosen from the record's target, index and scope fields.
    if (m_Context.m_bNew) SetNewCondDefaults(*c, COND_STATUS);
    const bool bRet = CanUseReturnValues();
    ListCondTargets(m_vTargets, 1);
    // Every label list is filled before a combo takes a pointer to it.
    m_vCharaStatus = StatusLabels(CharaStatusTable, CHARA_STATUS_COUNT);
    m_vSysStatus = StatusLabels(SystemStatusTable, SYSTEM_STATUS_COUNT);
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);

    m_vCombo8.resize(15);
    m_vCombo8[0].SetBind(IDC_STCOND_SUBJECT, &c->m_cLeftSrc, StatusSubjectLabels(bRet), 0);
    m_vCombo8[1].SetBind(IDC_STCOND_TARGET, &c->m_cTarget, &m_vTargets, 0);
    // The stored target picks the list: TARGET_SYSTEM shows the system statuses, any other value
    // the character statuses. FollowTarget swaps the list when the target combo changes.
    m_vCombo8[2].SetBind(IDC_STCOND_STATUS, &c->m_cIndex, StatusLabelsFor(c->m_cTarget), 0);
    m_vCombo8[3].SetBind(IDC_STCOND_VARKIND, &c->m_cVarScope, VarScopeLabels, 0);
    m_vCombo8[4].SetBind(IDC_STCOND_RET, &c->m_cRetVal, RetValLabels, 0);
    m_vCombo8[5].SetBind(IDC_STCOND_COORD, &c->m_cLeftCoord, CoordKindLabels, 0);
    m_vCombo8[6].SetBind(IDC_STCOND_GIANT, &c->m_cLeftAnchor, AnchorLabels, 0);
    m_vCombo8[7].SetBind(IDC_STCOND_COMPARE, &c->m_cCompare, CompareLabels, 0);
    m_vCombo8[8].SetBind(IDC_STCOND_OPERAND, &c->m_cRightSrc, StatusOperandLabels(bRet), 0);
    m_vCombo8[9].SetBind(IDC_STCOND_TARGET2, &c->m_cRightTarget, &m_vTargets, 0);
    m_vCombo8[10].SetBind(IDC_STCOND_STATUS2, &c->m_cRightIndex, StatusLabelsFor(c->m_cRightTarget), 0);
    m_vCombo8[11].SetBind(IDC_STCOND_VARKIND2, &c->m_cRightVarScope, VarScopeLabels, 0);
    m_vCombo8[12].SetBind(IDC_STCOND_RET2, &c->m_cRightRetVal, RetValLabels, 0);
    m_vCombo8[13].SetBind(IDC_STCOND_COORD2, &c->m_cRightCoord, CoordKindLabels, 0);
    m_vCombo8[14].SetBind(IDC_STCOND_GIANT2, &c->m_cRightAnchor, AnchorLabels, 0);

    // A variable on either side names a variable of its kind; a status compares a character
    // variable.
    const bool bLeftNames = c->m_cLeftSrc != 0 || c->m_cIndex != 0;
    // Traced: right source 2 with right index 0 gives false, so the right combo starts on the
    // character variables. Source 2 with any other index, or any other source, gives the stage
    // names when the right scope is 1 and the common names otherwise. These are only the starting
    // lists; UpdateRightVar replaces them from the rules.
    const bool bRightNames = !(c->m_cRightSrc == 2 && c->m_cRightIndex == 0);
    m_vCombo16.resize(2);
    m_vCombo16[0].SetBind(IDC_STCOND_VAR, &c->m_sVarNo,
                          bLeftNames ? VarLabels(c->m_cVarScope == 1 ? VARLABELS_STAGE : VARLABELS_COMMON)
                                     : VarLabels(VARLABELS_CHARA),
                          1);
    m_vCombo16[1].SetBind(IDC_STCOND_VAR2, &c->m_sRightVarNo,
                          bRightNames ? VarLabels(c->m_cRightVarScope == 1 ? VARLABELS_STAGE : VARLABELS_COMMON)
                                      : VarLabels(VARLABELS_CHARA),
                          1);
    m_vEdit.resize(3);
    // Each edit starts at ±999999 with its spin, until a status narrows the range.
    m_vEdit[0].SetBind(IDC_STCOND_VALUE, &c->m_nValue, VALUE_MIN, VALUE_MAX, IDC_STCOND_VALUE_SPIN, 1);
    m_vEdit[1].SetBind(IDC_STCOND_LOW, &c->m_nRandMin, VALUE_MIN, VALUE_MAX, IDC_STCOND_LOW_SPIN, 1);
    m_vEdit[2].SetBind(IDC_STCOND_HIGH, &c->m_nRandMax, VALUE_MIN, VALUE_MAX, IDC_STCOND_HIGH_SPIN, 1);
    m_vCheck.resize(1);
    m_vCheck[0].SetBind(IDC_STCOND_PERCENT, &c->m_cPercent);
    m_vButton.resize(2);
    m_vButton[0].SetBind(IDC_STCOND_RENAME);
    m_vButton[1].SetBind(IDC_STCOND_RENAME2);
}

// Returns a pointer to a member list rather than a copy, so callers can compare it with a combo's
// m_pvLabels to tell whether the combo already shows it.
const std::vector<std::string>* cStatusCondDlg::StatusLabelsFor(int nTarget)
{
    return nTarget == TARGET_SYSTEM ? &m_vSysStatus : &m_vCharaStatus;
}

const std::vector<std::string>* cStatusCondDlg::VarLabels(int nWhich)
{
    // The character variable labels are built once and shared by every dialog; the common and
    // stage names are per dialog because Rename rebuilds them. An unknown nWhich gives nullptr.
    static const std::vector<std::string> s_vCharaVars = LabelVector(CharaVarLabels);
    switch (nWhich) {
    case VARLABELS_CHARA: return &s_vCharaVars;
    case VARLABELS_COMMON: return &m_vCommonNames;
    case VARLABELS_STAGE: return &m_vStageNames;
    }
    return nullptr;
}

void cStatusCondDlg::ApplyVarLabels(WORD nId, int nWhich)
{
    const std::vector<std::string>* pLabels = VarLabels(nWhich);
    cBindCombo<short>* pCombo = FindCtrl(m_vCombo16, nId);
    // A null list, or an id with no combo, leaves the combo as it is; the same list is not set
    // again on every change.
    if (pLabels && pCombo && pCombo->m_pvLabels != pLabels) pCombo->SetLabels(pLabels);
}

void cStatusCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    // All controls are registered before FinishInit, because ApplyEnables searches m_vpCtrl and
    // the lookups use FindCtrl.
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCheck);
    AddCtrls(m_vButton);
    FinishInit([this] {
        OnStatusChange(IDC_STCOND_STATUS);
        OnStatusChange(IDC_STCOND_STATUS2);
        // Seeded after both sides are set up, so the first real status change is measured against
        // the status shown when the dialog opened.
        m_nLastStatus = Combo8(IDC_STCOND_STATUS)->GetSelData();
    });
}

// Reads only the ten combos the rules need; edits, checks and the return and anchor combos are not
// read.
sStatusCondIn cStatusCondDlg::ReadControls()
{
    sStatusCondIn in;
    in.nSubject = Combo8(IDC_STCOND_SUBJECT)->GetSelData();
    in.nTarget = Combo8(IDC_STCOND_TARGET)->GetSelData();
    in.nStatus = Combo8(IDC_STCOND_STATUS)->GetSelData();
    in.nCoord = Combo8(IDC_STCOND_COORD)->GetSelData();
    in.nVarKind = Combo8(IDC_STCOND_VARKIND)->GetSelData();
    in.nOperand = Combo8(IDC_STCOND_OPERAND)->GetSelData();
    in.nTarget2 = Combo8(IDC_STCOND_TARGET2)->GetSelData();
    in.nStatus2 = Combo8(IDC_STCOND_STATUS2)->GetSelData();
    in.nCoord2 = Combo8(IDC_STCOND_COORD2)->GetSelData();
    in.nVarKind2 = Combo8(IDC_STCOND_VARKIND2)->GetSelData();
    return in;
}

void cStatusCondDlg::FollowTarget(WORD nStatusId, WORD nTargetId)
{
    const std::vector<std::string>* pLabels = StatusLabelsFor(Combo8(nTargetId)->GetSelData());
    cBindCombo<signed char>* pStatus = Combo8(nStatusId);
    if (pStatus->m_pvLabels != pLabels) pStatus->SetLabels(pLabels);
}

// For each (id, enabled) pair the rules give: an empty ids list accepts every pair, otherwise only
// ids named in ids are accepted. Each registered control with an accepted id is then enabled or
// disabled. For example, {IDC_STCOND_VAR, IDC_STCOND_RENAME} touches just those two, however many
// pairs the rules return.
void cStatusCondDlg::ApplyEnables(const sStatusCondOut& out, std::initializer_list<WORD> ids)
{
    for (const auto& e : out.vEnable) {
        bool bWanted = ids.size() == 0;
        for (WORD n : ids) bWanted = bWanted || n == e.first;
        if (!bWanted) continue;
        for (cCtrl* p : m_vpCtrl)
            if (p->m_nId == e.first) p->Enable(e.second ? TRUE : FALSE);
    }
}

void cStatusCondDlg::OnCtrlChange()
{
    // The status lists follow their targets first, so ReadControls and the rules see the statuses
    // of the target now chosen.
    FollowTarget(IDC_STCOND_STATUS, IDC_STCOND_TARGET);
    FollowTarget(IDC_STCOND_STATUS2, IDC_STCOND_TARGET2);
    const sStatusCondIn in = ReadControls();
    ApplyEnables(StatusCondRules(in), {});
    // A status side takes the ranges and the percentage of the status its lists now show.
    if (in.nSubject == 0) OnStatusChange(IDC_STCOND_STATUS);
    if (in.nOperand == 2) OnStatusChange(IDC_STCOND_STATUS2);
    // Both variable sides are refreshed last, which also covers a side that is not a status and so
    // skipped OnStatusChange.
    UpdateLeftVar();
    UpdateRightVar();
}

void cStatusCondDlg::UpdateLeftVar()
{
    // Recomputes the rules from the controls on each call instead of taking a result from the
    // caller, so it stays right when called on its own.
    sStatusCondOut out = StatusCondRules(ReadControls());
    ApplyEnables(out, {IDC_STCOND_VAR, IDC_STCOND_RENAME});
    ApplyVarLabels(IDC_STCOND_VAR, out.nLeftVarLabels);
}

void cStatusCondDlg::UpdateRightVar()
{
    sStatusCondOut out = StatusCondRules(ReadControls());
    ApplyEnables(out, {IDC_STCOND_VAR2, IDC_STCOND_RENAME2});
    ApplyVarLabels(IDC_STCOND_VAR2, out.nRightVarLabels);
}

void cStatusCondDlg::OnStatusChange(WORD nId)
{
    sStatusCondOut out = StatusCondRules(ReadControls());
    if (nId == IDC_STCOND_STATUS) ApplyEnables(out, {IDC_STCOND_COORD, IDC_STCOND_GIANT});
    else ApplyEnables(out, {IDC_STCOND_COORD2, IDC_STCOND_GIANT2});
    // The right side stops after its variable list; value ranges, percentage and the last-status
    // tracking belong to the left status only.
    if (nId == IDC_STCOND_STATUS2) {
        UpdateRightVar();
        return;
    }
    UpdateLeftVar();
    const int nOperand = Combo8(IDC_STCOND_OPERAND)->GetSelData();
    // With no left status info the edit ranges stay as they were. Operand 0 narrows the constant
    // edit, operand 1 the low and high edits, and any other operand changes none.
    if (const cStatusInfo* pInfo = out.pLeftStatus) {
        if (nOperand == 0) FindCtrl(m_vEdit, IDC_STCOND_VALUE)->SetRange(pInfo->m_nOpMin, pInfo->m_nOpMax);
        if (nOperand == 1) {
            FindCtrl(m_vEdit, IDC_STCOND_LOW)->SetRange(pInfo->m_nOpMin, pInfo->m_nOpMax);
            FindCtrl(m_vEdit, IDC_STCOND_HIGH)->SetRange(pInfo->m_nOpMin, pInfo->m_nOpMax);
        }
    }
    cBindCheck<signed char>* pPercent = FindCtrl(m_vCheck, IDC_STCOND_PERCENT);
    pPercent->Enable(out.bPercent ? TRUE : FALSE);
    // Unticks the percentage whenever the rule disallows it, so the check does not stay ticked
    // while disabled.
    if (!out.bPercent) pPercent->SetCheck(0);
    // Before the dialog is ready, only the enables and ranges are set.
    if (!m_bReady) return;
    const int nStatus = Combo8(IDC_STCOND_STATUS)->GetSelData();
    // When the left status differs from the last one, every edit's OnChange runs so its value is
    // taken again under the new range. For example, last 3 and now 5 fires all three edits; the
    // same status fires none.
    if (m_nLastStatus != nStatus)
        for (CondEdit32& e : m_vEdit) e.m_Ctrl.OnChange();
    m_nLastStatus = nStatus;
}

void cStatusCondDlg::Rename(WORD nComboId, WORD nKindId, WORD nButtonId)
{
    const int nKind = Combo8(nKindId)->GetSelData();
    // Only kind 0, the common list, and kind 1, the stage list, can be renamed; any other kind
    // does nothing.
    if (nKind != 0 && nKind != 1) return;
    std::vector<cValInfo>& vVars = nKind == 0 ? g_CommonVarList : g_Stage.m_vVarInfo;
    cBindCombo<short>* pCombo = FindCtrl(m_vCombo16, nComboId);
    // Renamed in memory only: the common names are written when the editor ends.
    if (!RenameVariable(this, vVars, pCombo->GetSelData(), FindCtrl(m_vButton, nButtonId))) return;
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    // Both name lists are rebuilt, and the combo is given its own pointer again so it shows the
    // new names.
    pCombo->SetLabels(pCombo->m_pvLabels);
}

void cStatusCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    // OK and Cancel go only to BaseCommand, without the base dialog's command handling.
    if (nId == IDC_COND_OK || nId == IDC_COND_CANCEL) {
        BaseCommand(wParam, lParam);
        return;
    }
    // The base handling runs first, so the handlers below read the controls after this command.
    cDlgWnd::OnCommand(wParam, lParam);
    // Status selections and rename clicks are handled even before m_bReady. A status selection
    // runs only OnStatusChange, not the full OnCtrlChange.
    if ((nId == IDC_STCOND_STATUS || nId == IDC_STCOND_STATUS2) && nCode == CBN_SELCHANGE) {
        OnStatusChange(nId);
        return;
    }
    if (nId == IDC_STCOND_RENAME && nCode == BN_CLICKED) {
        Rename(IDC_STCOND_VAR, IDC_STCOND_VARKIND, IDC_STCOND_RENAME);
        return;
    }
    if (nId == IDC_STCOND_RENAME2 && nCode == BN_CLICKED) {
        Rename(IDC_STCOND_VAR2, IDC_STCOND_VARKIND2, IDC_STCOND_RENAME2);
        return;
    }
    // Any other command reaches OnCtrlChange only once the dialog is ready and the command matches
    // one of its controls.
    if (m_bReady && FindCtrlByCommand(wParam)) OnCtrlChange();
}
