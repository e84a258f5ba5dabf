/*
 * Builds two condition dialogs. cStatusCond2Dlg binds its target, state, compare and value combos
 * to the condition. Its state list switches between flag labels and system labels whenever the
 * target moves into or out of the system target, and its value list follows the chosen state's
 * info. cStatusCond3Dlg binds three combos with fixed label lists. In both dialogs the controls
 * are bound in the constructor and registered in OnInit.
 */
#include "editor/flow/StateCondDlgs.h"
#include "editor/flow/CondDlgRules.h"
#include "editor/flow/CondHost.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ConditionIds.h"

const WORD cStatusCond2Dlg::IDC_TARGET = IDC_STATECOND_TARGET;

cStatusCond2Dlg::cStatusCond2Dlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nLastTarget(-1)
{
    UseLiveProc<cStatusCond2Dlg>();
    cCond* c = Cond();
    // A new condition gets its starting values before the bindings read them.
    if (m_Context.m_bNew) SetNewCondDefaults(*c, COND_STATE);
    ListCondTargets(m_vTargets, 1);
    m_vFlagLabels = StateLabelsFor(0);
    m_vScrollLabels = StateLabelsFor(TARGET_SYSTEM);
    const bool bSystem = c->m_cTarget == TARGET_SYSTEM;
    int nValueMin = 0;
    // An unknown state leaves the value list empty, with a minimum of 0.
    if (const cStateInfo* pState = GetStateInfo(c->m_cTarget, c->m_cIndex)) {
        m_vValueLabels = pState->m_vLabels;
        nValueMin = pState->m_nMin;
    }
    m_vCombo8.resize(3);
    m_vCombo8[0].SetBind(IDC_STATECOND_TARGET, &c->m_cTarget, &m_vTargets, 0);
    // The system target shows the system labels, and the state combo's minimum is the target's
    // first state.
    m_vCombo8[1].SetBind(IDC_STATECOND_STATE, &c->m_cIndex, bSystem ? &m_vScrollLabels : &m_vFlagLabels,
                         FirstStateOf(c->m_cTarget));
    m_vCombo8[2].SetBind(IDC_COND_COMPARE, &c->m_cCompare, CompareLabels, 0);
    m_vCombo16.resize(1);
    m_vCombo16[0].SetBind(IDC_STATECOND_VALUE, &c->m_sVarNo, &m_vValueLabels, nValueMin);
}

void cStatusCond2Dlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo16);
    // After init, the value list is refreshed and the target recorded, so the first OnTargetChange
    // compares against the target the dialog opened with.
    FinishInit([this] {
        UpdateValueList();
        m_nLastTarget = Target();
    });
}

void cStatusCond2Dlg::UpdateValueList()
{
    const int nTarget = Target();
    // Targets outside 0..TARGET_SYSTEM leave the value list as it is.
    if (nTarget < 0 || nTarget > TARGET_SYSTEM) return;
    const cStateInfo* pState = GetStateInfo(nTarget, FindCtrl(m_vCombo8, IDC_STATECOND_STATE)->GetSelData());
    if (!pState) return;
    cBindCombo<short>* pValue = FindCtrl(m_vCombo16, IDC_STATECOND_VALUE);
    m_vValueLabels = pState->m_vLabels;
    pValue->SetMin(pState->m_nMin);
    pValue->SetLabels(&m_vValueLabels);
}

void cStatusCond2Dlg::OnTargetChange()
{
    const int nTarget = Target();
    // Only a move into or out of the system target swaps the state list. Between non-system
    // targets, the state and the value are kept.
    if (CrossesSystemTarget(m_nLastTarget, nTarget)) {
        const bool bSystem = nTarget == TARGET_SYSTEM;
        const int nFirst = FirstStateOf(nTarget);
        cBindCombo<signed char>* pStates = FindCtrl(m_vCombo8, IDC_STATECOND_STATE);
        pStates->m_nMin = nFirst;
        pStates->SetLabels(bSystem ? &m_vScrollLabels : &m_vFlagLabels);
        // The old index belonged to the other list, so the state resets to the target's first
        // state and the value to that state's default.
        pStates->SetSelData(nFirst);
        if (const cStateInfo* pState = GetStateInfo(nTarget, nFirst)) {
            cBindCombo<short>* pValue = FindCtrl(m_vCombo16, IDC_STATECOND_VALUE);
            m_vValueLabels = pState->m_vLabels;
            pValue->m_nMin = pState->m_nMin;
            pValue->SetLabels(&m_vValueLabels);
            pValue->SetSelData(pState->m_nDefault);
        }
    }
    m_nLastTarget = nTarget;
}

void cStatusCond2Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (BaseCommand(wParam, lParam)) return;
    const WORD nId = LOWORD(wParam);
    // A state change reloads the values even before the dialog is ready; a target change is
    // handled only after it.
    if (nId == IDC_STATECOND_STATE) UpdateValueList();
    else if (nId == IDC_STATECOND_TARGET && m_bReady) OnTargetChange();
}

cStatusCond3Dlg::cStatusCond3Dlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cStatusCond3Dlg>();
    cCond* c = Cond();
    ListCondTargets(m_vTargets, 0);
    m_vCombo8.resize(3);
    m_vCombo8[0].SetBind(IDC_STATECOND_TARGET, &c->m_cTarget, &m_vTargets, 0);
    m_vCombo8[1].SetBind(IDC_STATECOND_STATE, &c->m_cIndex, StateWordLabels, 0);
    m_vCombo8[2].SetBind(IDC_COND_COMPARE, &c->m_cCompare, NegationLabels, 0);
}

void cStatusCond3Dlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    AddCtrls(m_vCombo8);
    FinishInit([] {});
}

// Everything goes to the base handler.
void cStatusCond3Dlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }
