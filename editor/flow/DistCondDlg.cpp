/*
 * Binds the distance condition's fields to its dialog's combos, edits and checks, and enables the
 * colour and both checks only when the chosen display setting allows range options. The
 * constructor sets the bindings; OnInit registers the bound controls after the base set-up.
 */
#include "editor/flow/DistCondDlg.h"
#include "editor/app/StageSettingLabels.h"
#include "editor/flow/CondDlgRules.h"
#include "model/flow/CondLabels.h"
#include "resources/editor/ConditionIds.h"

cDistCondDlg::cDistCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                           cCtrl* pAnchor, int bCenter)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cDistCondDlg>();
    cCond* c = Cond();
    // Defaults only for a condition just inserted (bNew from NewCond); an existing one keeps its
    // values.
    if (m_Context.m_bNew) SetNewCondDefaults(*c, COND_DISTANCE);
    // Fields are shared across kinds: the display choice goes in m_cLeftSrc, the colour in
    // m_cIndex, the offset in m_sRightVarNo and the two checks in m_cRightSrc and m_cRightTarget.
    m_vCombo8.resize(5);
    m_vCombo8[0].SetBind(IDC_DISTCOND_TARGET, &c->m_cTarget, DistTargetLabels, 0);
    m_vCombo8[1].SetBind(IDC_DISTCOND_AXIS, &c->m_cDirection, DistDirectionLabels, 0);
    m_vCombo8[2].SetBind(IDC_COND_COMPARE, &c->m_cCompare, DistRangeLabels, 0);
    m_vCombo8[3].SetBind(IDC_DISTCOND_SHOW, &c->m_cLeftSrc, DistDisplayLabels, 0);
    m_vCombo8[4].SetBind(IDC_DISTCOND_COLOR, &c->m_cIndex, g_strHitColorLabels, 0);
    m_vEdit32.resize(1);
    // Distance limited to 0 through 40, with its spin.
    m_vEdit32[0].SetBind(IDC_DISTCOND_DIST, &c->m_nValue, 0, 40, IDC_DISTCOND_DIST_SPIN, 1);
    m_vEdit16.resize(1);
    // Offset limited to −15 through 15.
    m_vEdit16[0].SetBind(IDC_DISTCOND_OFFSET, &c->m_sRightVarNo, (short)-15, (short)15, IDC_DISTCOND_OFFSET_SPIN,
                         (short)1);
    m_vCheck.resize(2);
    m_vCheck[0].SetBind(IDC_DISTCOND_UNBORN, &c->m_cRightSrc);
    m_vCheck[1].SetBind(IDC_DISTCOND_TRANSPARENT, &c->m_cRightTarget);
}

void cDistCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vEdit32);
    AddCtrls(m_vEdit16);
    AddCtrls(m_vCheck);
    // Nothing more to do once the controls are registered, hence the empty lambda.
    FinishInit([] {});
}

void cDistCondDlg::OnCtrlChange()
{
    // Follows the display combo's current selection, not the stored value, so the enabling changes
    // before anything is stored.
    const BOOL bShow = DistRangeOptionsEnabled(FindCtrl(m_vCombo8, IDC_DISTCOND_SHOW)->GetSelData()) ? TRUE : FALSE;
    EnableCtrl(m_vCombo8, IDC_DISTCOND_COLOR, bShow);
    EnableCtrl(m_vCheck, IDC_DISTCOND_UNBORN, bShow);
    EnableCtrl(m_vCheck, IDC_DISTCOND_TRANSPARENT, bShow);
}
