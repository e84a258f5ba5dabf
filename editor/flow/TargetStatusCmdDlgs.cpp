/*
 * Three action command dialogs that store their settings in the command's numbered parameters. The
 * target dialog selects a target. The status operation dialog changes a left status, variable or
 * return value by an operation with a right constant, random range, status, variable or return
 * value. The second status operation dialog sets a state of a character or of the system to one of
 * its values. Each constructor writes the defaults for a new command first and binds each control
 * to one parameter index. OnCtrlChange recomputes the enables. The last left status is kept in a
 * static shared by every status operation dialog.
 */
#include "editor/flow/TargetStatusCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/ActionCmdRules.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/VarRenameRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ActionCmdIds.h"

// --- target ----------------------------------------------------------------------------------------

cTargetCmdDlg::cTargetCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cTargetCmdDlg>();
    // Defaults are written before the binds, so every control shows a value for a new command.
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::Target);
    ComboP(IDC_TGT_SLOT, 0, TargetNoLabels, 0);
    ComboP(IDC_TGT_WHO, 1, TargetChoiceLabels, 0);
    EditP(IDC_TGT_FACTION, 2, 0, 7, IDC_TGT_FACTION_SPIN);
    CheckP(IDC_TGT_ALLFACTIONS, 3);
    ComboP(IDC_TGT_RANGE, 4, TargetRangeLabels, 0);
    CheckP(IDC_TGT_NOTSELF, 5);
    CheckP(IDC_TGT_NOTINV1, 6);
    CheckP(IDC_TGT_NOTINV2, 7);
    CheckP(IDC_TGT_NOTBLOCK, 8);
    CheckP(IDC_TGT_USEID, 9);
    EditP(IDC_TGT_ID, 10, 0, 99, IDC_TGT_ID_SPIN);
    CheckP(IDC_TGT_USEVAR, 11);
    ComboP(IDC_TGT_VAR, 12, CharaVarLabels, 1);
    EditP(IDC_TGT_VALUE, 13, -999999, 999999, IDC_TGT_VALUE_SPIN);
    ComboP(IDC_TGT_COMPARE, 14, CompareLabels, 0);
    ComboP(IDC_TGT_NONE, 15, TargetNoneLabels, 0);
    CheckP(IDC_ACT_RETURN, 16);
}

void cTargetCmdDlg::OnCtrlChange()
{
    // All enables come from one rule call on the choice, the all-factions flag, and the use-id and
    // use-variable checks.
    EnableAll(TargetRules(Sel(IDC_TGT_WHO), Checked(IDC_TGT_ALLFACTIONS), Checked(IDC_TGT_USEID),
                          Checked(IDC_TGT_USEVAR)));
}

// --- status operation ------------------------------------------------------------------------------

int cStatusOpCmdDlg::s_nLastLeftStatus = -1;

namespace {
// Selection data of the kind combos: the left uses 0 status, 1 variable, 2 return value; the right
// uses 0 constant, 1 random, 2 status, 3 variable, 4 return value.
const int KIND_STATUS = 0;
const int LEFT_VAR = 1, LEFT_RET = 2;
const int RIGHT_CONST = 0, RIGHT_RANDOM = 1, RIGHT_STATUS = 2, RIGHT_VAR = 3, RIGHT_RET = 4;
} // namespace

cStatusOpCmdDlg::cStatusOpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cStatusOpCmdDlg>();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::StatusOp);
    // Every table entry is listed in order, so combo item i is status index i.
    for (const cStatusInfo& s : CharaStatusTable) m_vCharaStatus.push_back(s.m_strLabel);
    for (const cStatusInfo& s : SystemStatusTable) m_vSysStatus.push_back(s.m_strLabel);
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    // Only where IsFlowCmd holds do the source lists include a return value.
    const bool bFlow = IsFlowCmd();
    // The stored left and right objects choose the first status lists; a missing parameter gives
    // the character list.
    const int* p3 = Param(3);
    const int* p13 = Param(13);
    ComboP(IDC_SOP_LKIND, 0, bFlow ? LeftSourceLabels : LeftSourceNoRetLabels, 0);
    ComboP(IDC_SOP_LVARKIND, 1, VarScopeLabels, 0);
    ComboP(IDC_SOP_LVAR, 2, &m_vCommonNames, 1);
    Button(IDC_SOP_LRENAME);
    ComboP(IDC_SOP_LOBJ, 3, SelfTargetSysLabels, 0);
    ComboP(IDC_SOP_LSTATUS, 4, p3 && *p3 == TARGET_SYSTEM ? &m_vSysStatus : &m_vCharaStatus, 0);
    ComboP(IDC_SOP_LRET, 5, RetValLabels, 0);
    ComboP(IDC_SOP_OP, 6, OperationLabels, 0);
    ComboP(IDC_SOP_RKIND, 7, bFlow ? RightSourceLabels : RightSourceNoRetLabels, 0);
    EditP(IDC_SOP_CONST, 8, -999999, 999999, IDC_SOP_CONST_SPIN);
    EditP(IDC_SOP_RANDMIN, 9, -999999, 999999, IDC_SOP_RANDMIN_SPIN);
    EditP(IDC_SOP_RANDMAX, 10, -999999, 999999, IDC_SOP_RANDMAX_SPIN);
    ComboP(IDC_SOP_RVARKIND, 11, VarScopeLabels, 0);
    ComboP(IDC_SOP_RVAR, 12, &m_vCommonNames, 1);
    Button(IDC_SOP_RRENAME);
    ComboP(IDC_SOP_ROBJ, 13, SelfTargetSysLabels, 0);
    ComboP(IDC_SOP_RSTATUS, 14, p13 && *p13 == TARGET_SYSTEM ? &m_vSysStatus : &m_vCharaStatus, 0);
    ComboP(IDC_SOP_RRET, 15, RetValLabels, 0);
    CheckP(IDC_SOP_PERCENT, 16);
    ComboP(IDC_SOP_CALC, 17, CalcModeLabels, 0);
    CheckP(IDC_SOP_BAR, 18);
    CheckP(IDC_SOP_INVINCIBLE, 19);
    ComboP(IDC_SOP_LCOORD, 20, CoordKindLabels, 0);
    ComboP(IDC_SOP_RCOORD, 21, CoordKindLabels, 0);
    ComboP(IDC_SOP_LGIANT, 22, AnchorLabels, 0);
    ComboP(IDC_SOP_RGIANT, 23, AnchorLabels, 0);
    CheckP(IDC_ACT_RETURN, 24);
}

// With no command, the flow set is assumed.
bool cStatusOpCmdDlg::IsFlowCmd() const
{
    const cEdCmd* pCmd = Cmd();
    return IsFlowCmdFor(CurrentCondHost(), pCmd ? (int)pCmd->m_cSet : (int)CMDSET_FLOW);
}

void cStatusOpCmdDlg::PrepareInit()
{
    // Both sides are set up once before the dialog is ready.
    OnStatusChange(IDC_SOP_LSTATUS);
    OnStatusChange(IDC_SOP_RSTATUS);
}

// Three cases. A status side whose object is not the system and whose status is 0 shows the
// character variables, with rename disabled. A variable side shows the stage names when the scope
// is 1 and the common names otherwise, with rename enabled. Anything else, including a status side
// on the system, disables both. If no combo has the id, nothing changes.
void cStatusOpCmdDlg::UpdateVar(WORD nCombo, WORD nButton, int nKind, int nStatusKind, int nVarKind, WORD nObj,
                                WORD nStatus, WORD nScope)
{
    cBindCombo<int>* pCombo = nullptr;
    for (CmdCombo32& e : m_vCombo32)
        if (e.m_Ctrl.m_nId == nCombo) pCombo = &e.m_Ctrl;
    if (!pCombo) return;
    if (nKind == nStatusKind && Sel(nObj) != TARGET_SYSTEM && Sel(nStatus) == 0) {
        // The status "キャラ変数" names one of the character's eight variables.
        EnableId(nButton, false);
        EnableId(nCombo, true);
        if (pCombo->m_pLabels != CharaVarLabels) pCombo->SetLabels(CharaVarLabels);
    } else if (nKind == nVarKind) {
        EnableId(nButton, true);
        EnableId(nCombo, true);
        const std::vector<std::string>* pv = Sel(nScope) == 1 ? &m_vStageNames : &m_vCommonNames;
        if (pCombo->m_pvLabels != pv) pCombo->SetLabels(pv);
    } else {
        EnableId(nButton, false);
        EnableId(nCombo, false);
    }
}

void cStatusOpCmdDlg::UpdateLeftVar()
{
    UpdateVar(IDC_SOP_LVAR, IDC_SOP_LRENAME, Sel(IDC_SOP_LKIND), KIND_STATUS, LEFT_VAR, IDC_SOP_LOBJ, IDC_SOP_LSTATUS,
              IDC_SOP_LVARKIND);
}

void cStatusOpCmdDlg::UpdateRightVar()
{
    UpdateVar(IDC_SOP_RVAR, IDC_SOP_RRENAME, Sel(IDC_SOP_RKIND), RIGHT_STATUS, RIGHT_VAR, IDC_SOP_ROBJ,
              IDC_SOP_RSTATUS, IDC_SOP_RVARKIND);
}

void cStatusOpCmdDlg::OnStatusChange(WORD nId)
{
    const bool bLeft = nId == IDC_SOP_LSTATUS;
    const int nKind = Sel(bLeft ? IDC_SOP_LKIND : IDC_SOP_RKIND);
    const int nObj = Sel(bLeft ? IDC_SOP_LOBJ : IDC_SOP_ROBJ);
    const int nStatus = Sel(nId);
    const WORD nCoord = bLeft ? IDC_SOP_LCOORD : IDC_SOP_RCOORD;
    const WORD nGiant = bLeft ? IDC_SOP_LGIANT : IDC_SOP_RGIANT;
    // The side counts as a status only when its kind combo selects the status kind for that side.
    const bool bStatusSide = nKind == (bLeft ? KIND_STATUS : RIGHT_STATUS);
    // Outside a status side, the coordinate and anchor combos are disabled. The left also disables
    // bar and calculation, and the right stops after its variable list.
    if (!bStatusSide) {
        if (bLeft) EnableAll({{IDC_SOP_BAR, false}, {IDC_SOP_CALC, false}});
        EnableAll({{nCoord, false}, {nGiant, false}});
        if (!bLeft) {
            UpdateRightVar();
            return;
        }
    } else if (nObj != TARGET_SYSTEM && nStatus == 6) {
        EnableAll({{nCoord, true}, {nGiant, false}});
    } else if (nObj != TARGET_SYSTEM && nStatus == 7) {
        const int nType = Sel(nCoord);
        EnableAll({{nCoord, true}, {nGiant, nType == 1 || nType == 2}});
    } else {
        EnableAll({{nCoord, false}, {nGiant, false}});
    }
    if (!bLeft) {
        UpdateRightVar();
        return;
    }
    UpdateLeftVar();
    // With no info, the ranges stay as they were and the percentage is disabled below.
    const cStatusInfo* pInfo = GetStatusInfo(nObj, nStatus);
    if (pInfo) {
        const int nRight = Sel(IDC_SOP_RKIND);
        // Only a constant or random right side is narrowed to the status's range.
        if (nRight == RIGHT_CONST) SetEditRange(IDC_SOP_CONST, pInfo->m_nOpMin, pInfo->m_nOpMax);
        if (nRight == RIGHT_RANDOM) {
            SetEditRange(IDC_SOP_RANDMIN, pInfo->m_nOpMin, pInfo->m_nOpMax);
            SetEditRange(IDC_SOP_RANDMAX, pInfo->m_nOpMin, pInfo->m_nOpMax);
        }
    }
    // A variable or return value on the left has no bar, no maximum and no percentage rule.
    if (bStatusSide) {
        // Statuses 1 and 2 of an object from 0 up to TARGET_SYSTEM disable the percentage and
        // enable calculation and bar. Any other status allows the percentage only when its
        // m_nFlagC is set.
        const bool bHpSp = nObj >= 0 && nObj < TARGET_SYSTEM && (nStatus == 1 || nStatus == 2);
        if (bHpSp) {
            EnableAll({{IDC_SOP_PERCENT, false}, {IDC_SOP_CALC, true}, {IDC_SOP_BAR, true}});
        } else {
            EnableAll({{IDC_SOP_PERCENT, pInfo && pInfo->m_nFlagC}, {IDC_SOP_CALC, false}, {IDC_SOP_BAR, false}});
        }
    }
    if (!m_bReady) return;
    // The typed values follow the new range.
    if (s_nLastLeftStatus != -1 && s_nLastLeftStatus != nStatus)
        for (WORD id : {IDC_SOP_CONST, IDC_SOP_RANDMIN, IDC_SOP_RANDMAX})
            if (cCtrl* p = CtrlOf(id)) p->OnChange();
    s_nLastLeftStatus = nStatus;
}

void cStatusOpCmdDlg::UpdateStatusLabels(WORD nCombo, WORD nObj)
{
    const int nSel = Sel(nObj);
    // With no object selected, the list stays as it is.
    if (nSel < 0) return;
    const std::vector<std::string>* pv = nSel == TARGET_SYSTEM ? &m_vSysStatus : &m_vCharaStatus;
    for (CmdCombo32& e : m_vCombo32)
        if (e.m_Ctrl.m_nId == nCombo && e.m_Ctrl.m_pvLabels != pv) e.m_Ctrl.SetLabels(pv);
}

void cStatusOpCmdDlg::OnCtrlChange()
{
    const int nLeft = Sel(IDC_SOP_LKIND);
    // A variable or return value on the left disables the object, status, coordinate, anchor and
    // calculation, and enables the percentage. Only the scope or only the return combo is enabled,
    // to match the kind.
    if (nLeft == LEFT_VAR || nLeft == LEFT_RET) {
        EnableAll({{IDC_SOP_LOBJ, false},
                   {IDC_SOP_LSTATUS, false},
                   {IDC_SOP_LVARKIND, nLeft == LEFT_VAR},
                   {IDC_SOP_LRET, nLeft == LEFT_RET},
                   {IDC_SOP_LCOORD, false},
                   {IDC_SOP_LGIANT, false},
                   {IDC_SOP_PERCENT, true},
                   {IDC_SOP_CALC, false}});
    } else if (nLeft == KIND_STATUS) {
        EnableAll({{IDC_SOP_LOBJ, true}, {IDC_SOP_LSTATUS, true}, {IDC_SOP_LVARKIND, false}, {IDC_SOP_LRET, false}});
        // Labels are switched before OnStatusChange reads the status, so it is read from the list
        // of the chosen object.
        UpdateStatusLabels(IDC_SOP_LSTATUS, IDC_SOP_LOBJ);
        OnStatusChange(IDC_SOP_LSTATUS);
    }
    UpdateLeftVar();
    if (nLeft == KIND_STATUS) UpdateStatusLabels(IDC_SOP_LSTATUS, IDC_SOP_LOBJ);
    const int nRight = Sel(IDC_SOP_RKIND);
    if (nRight == RIGHT_STATUS) UpdateStatusLabels(IDC_SOP_RSTATUS, IDC_SOP_ROBJ);
    const int nLeftObj = Sel(IDC_SOP_LOBJ);
    // Invincibility applies only to a left status of an object from 0 up to TARGET_SYSTEM.
    EnableId(IDC_SOP_INVINCIBLE, nLeft == KIND_STATUS && nLeftObj >= 0 && nLeftObj < TARGET_SYSTEM);
    switch (nRight) {
    case RIGHT_CONST:
    case RIGHT_RANDOM:
    case RIGHT_VAR:
        // Each of constant, random and scope is enabled only for its own kind; the right variable
        // combo and rename are left to UpdateRightVar.
        EnableAll({{IDC_SOP_CONST, nRight == RIGHT_CONST},
                   {IDC_SOP_RANDMIN, nRight == RIGHT_RANDOM},
                   {IDC_SOP_RANDMAX, nRight == RIGHT_RANDOM},
                   {IDC_SOP_RVARKIND, nRight == RIGHT_VAR},
                   {IDC_SOP_ROBJ, false},
                   {IDC_SOP_RSTATUS, false},
                   {IDC_SOP_RRET, false},
                   {IDC_SOP_RCOORD, false},
                   {IDC_SOP_RGIANT, false}});
        break;
    case RIGHT_STATUS:
        EnableAll({{IDC_SOP_CONST, false},
                   {IDC_SOP_RANDMIN, false},
                   {IDC_SOP_RANDMAX, false},
                   {IDC_SOP_RVARKIND, false},
                   {IDC_SOP_RRET, false},
                   {IDC_SOP_ROBJ, true},
                   {IDC_SOP_RSTATUS, true}});
        // Coordinate, anchor and the right variable are set by OnStatusChange, so they are absent
        // from the list above.
        OnStatusChange(IDC_SOP_RSTATUS);
        break;
    case RIGHT_RET:
        EnableAll({{IDC_SOP_CONST, false},
                   {IDC_SOP_RANDMIN, false},
                   {IDC_SOP_RANDMAX, false},
                   {IDC_SOP_ROBJ, false},
                   {IDC_SOP_RSTATUS, false},
                   {IDC_SOP_RVARKIND, false},
                   {IDC_SOP_RCOORD, false},
                   {IDC_SOP_RGIANT, false},
                   {IDC_SOP_RRET, true}});
        break;
    // An unknown right kind leaves the right enables as they were.
    default:
        break;
    }
    UpdateRightVar();
}

void cStatusOpCmdDlg::Rename(WORD nCombo, WORD nButton, WORD nKind, WORD nScope)
{
    cBindCombo<int>* pCombo = nullptr;
    for (CmdCombo32& e : m_vCombo32)
        if (e.m_Ctrl.m_nId == nCombo) pCombo = &e.m_Ctrl;
    if (!pCombo) return;
    const int nVar = pCombo->GetSelData();
    // A selection of zero or below beeps and renames nothing.
    if (nVar <= 0) {
        MessageBeep(MB_OK);
        return;
    }
    const int nVarKind = nKind == IDC_SOP_LKIND ? LEFT_VAR : RIGHT_VAR;
    // A side whose kind is not the variable kind does nothing.
    if (Sel(nKind) != nVarKind) return;
    std::vector<cValInfo>& vVars = Sel(nScope) == 1 ? g_Stage.m_vVarInfo : g_CommonVarList;
    // The names are kept in memory here: the common names are written when the editor ends.
    if (!RenameVariable(this, vVars, nVar, CtrlOf(nButton))) return;
    // Both name lists are rebuilt, and the combo is given its own pointer again so it shows the
    // new names.
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    pCombo->SetLabels(pCombo->m_pvLabels);
}

void cStatusOpCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nId = LOWORD(wParam);
    // Rename clicks are handled whether or not the dialog is ready.
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_SOP_LRENAME) {
        Rename(IDC_SOP_LVAR, nId, IDC_SOP_LKIND, IDC_SOP_LVARKIND);
        return;
    }
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_SOP_RRENAME) {
        Rename(IDC_SOP_RVAR, nId, IDC_SOP_RKIND, IDC_SOP_RVARKIND);
        return;
    }
    // A status selection after ready runs the base dialog handling and OnStatusChange only,
    // skipping cActionCmdDlg::OnCommand.
    if (m_bReady && (nId == IDC_SOP_LSTATUS || nId == IDC_SOP_RSTATUS) && HIWORD(wParam) == CBN_SELCHANGE) {
        cDlgWnd::OnCommand(wParam, lParam);
        OnStatusChange(nId);
        return;
    }
    cActionCmdDlg::OnCommand(wParam, lParam);
}

// --- second status operation -----------------------------------------------------------------------

cStatusOp2CmdDlg::cStatusOp2CmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                   cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cStatusOp2CmdDlg>();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::StatusOp2);
    const int* p0 = Param(0);
    const int* p1 = Param(1);
    // A missing object or state parameter is taken as 0, and the state is brought into the
    // object's table before any lookup.
    const int nObj = p0 ? *p0 : 0;
    const int nState = ClampStateIndex(nObj, p1 ? *p1 : 0);
    // The system lists the scroll states, and any other object the character states.
    for (int i = 0; i < (nObj == TARGET_SYSTEM ? SCROLL_STATE_COUNT : CHARA_STATE_COUNT); i++)
        m_vStateNames.push_back(GetStateInfo(nObj, i)->m_strLabel);
    const cStateInfo* pInfo = GetStateInfo(nObj, nState);
    // Without state info, the value list stays empty.
    if (pInfo) m_vValueLabels = pInfo->m_vLabels;
    ComboP(IDC_SOP2_OBJ, 0, SelfTargetSysLabels, 0);
    ComboP(IDC_SOP2_STATE, 1, &m_vStateNames, 0);
    // The value combo's m_nMin starts at the state's minimum, or 0 without info; UpdateValueList
    // writes it again on each refresh.
    ComboP(IDC_SOP2_VALUE, 2, &m_vValueLabels, pInfo ? pInfo->m_nMin : 0);
    CheckP(IDC_SOP2_KEEPPOS, 3);
    CheckP(IDC_SOP2_AVOIDCRUSH, 4);
    CheckP(IDC_ACT_RETURN, 5);
    Label(IDC_SOP2_NOTE1);
    Label(IDC_SOP2_NOTE2);
}

void cStatusOp2CmdDlg::UpdateValueList()
{
    const int nObj = Sel(IDC_SOP2_OBJ);
    if (nObj < 0) return;
    cBindCombo<int>* pState = nullptr;
    cBindCombo<int>* pValue = nullptr;
    for (CmdCombo32& e : m_vCombo32) {
        if (e.m_Ctrl.m_nId == IDC_SOP2_STATE) pState = &e.m_Ctrl;
        if (e.m_Ctrl.m_nId == IDC_SOP2_VALUE) pValue = &e.m_Ctrl;
    }
    // Without both combos, nothing is refreshed.
    if (!pState || !pValue) return;
    // A state index that the object's table lacks (the object changed between a character and
    // the system) is brought into the table before its labels are read.
    const int nState = ClampStateIndex(nObj, pState->GetSelData());
    // The state is written back only when the index was moved into the table.
    if (nState != pState->GetSelData()) pState->SetSelData(nState);
    const cStateInfo* pInfo = GetStateInfo(nObj, nState);
    if (!pInfo) return;
    // With no current selection, the state's minimum is kept; otherwise the selected value is.
    const bool bNone = SendMessageA(pValue->m_hWnd, CB_GETCURSEL, 0, 0) < 0;
    int nKeep = bNone ? pInfo->m_nMin : pValue->GetSelData();
    m_vValueLabels = pInfo->m_vLabels;
    pValue->m_nMin = pInfo->m_nMin;
    pValue->SetLabels(&m_vValueLabels);
    // A value below the state's minimum (巨大化 stores 1 for "しない") is raised to it.
    if (nKeep < pInfo->m_nMin) nKeep = pInfo->m_nMin;
    // For example, with minimum 1 and maximum 3, a kept 0 becomes 1 and a kept 5 becomes 3.
    if (nKeep > pInfo->m_nMax) nKeep = pInfo->m_nMax;
    pValue->SetSelData(nKeep);
    // Only state 3 of a non-system object enables keep position, avoid crush and both notes.
    const bool bFlight = nObj != TARGET_SYSTEM && nState == 3;
    EnableAll({{IDC_SOP2_KEEPPOS, bFlight}, {IDC_SOP2_AVOIDCRUSH, bFlight}, {IDC_SOP2_NOTE1, bFlight},
               {IDC_SOP2_NOTE2, bFlight}});
}

void cStatusOp2CmdDlg::OnCtrlChange()
{
    const int nObj = Sel(IDC_SOP2_OBJ);
    if (nObj < 0) return;
    // The list is cleared and refilled in place, since the state combo keeps a pointer to it.
    m_vStateNames.clear();
    for (int i = 0; i < (nObj == TARGET_SYSTEM ? SCROLL_STATE_COUNT : CHARA_STATE_COUNT); i++)
        m_vStateNames.push_back(GetStateInfo(nObj, i)->m_strLabel);
    for (CmdCombo32& e : m_vCombo32)
        if (e.m_Ctrl.m_nId == IDC_SOP2_STATE) e.m_Ctrl.SetLabels(&m_vStateNames);
    UpdateValueList();
}

void cStatusOp2CmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A state selection after ready refreshes only the value list, not the state names.
    if (m_bReady && LOWORD(wParam) == IDC_SOP2_STATE && HIWORD(wParam) == CBN_SELCHANGE) {
        cDlgWnd::OnCommand(wParam, lParam);
        UpdateValueList();
        return;
    }
    cActionCmdDlg::OnCommand(wParam, lParam);
}
