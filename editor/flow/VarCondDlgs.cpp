/*
 * Builds the condition dialogs that compare a variable with a constant. cVarCondDlgBase serves
 * both common and stage variables: the derived class supplies the combo id and the variable list,
 * the constructor binds the variable number, value and comparison to the condition, and OnInit
 * registers those controls. Its rename button renames the selected variable through
 * RenameVarAndSave and refreshes the combo's labels. The character-variable dialog binds the same
 * fields to a fixed label list and has no rename button.
 */
#include "editor/flow/VarCondDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "common/log/MessageBox.h"
#include "common/util/ProjectPaths.h"
#include "editor/flow/CondDlgRules.h"
#include "model/flow/CondLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ConditionIds.h"

// The compared constant stays within -999999..999999 in every dialog of this file.
const int COND_VALUE_MIN = -999999;
const int COND_VALUE_MAX = 999999;

cVarCondDlgBase::cVarCondDlgBase(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter, WORD nComboId,
                                 std::vector<cValInfo>& vVars)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nComboId(nComboId), m_vVars(vVars)
{
    cCond* c = Cond();
    if (m_Context.m_bNew) SetNewCondDefaults(*c, c->m_cKind);
    // The labels are built before the combo binds to them; m_vVars refers to the global list
    // itself, so a rename changes that list.
    MakeDataLabels(m_vNames, m_vVars);
    m_vCombo16.resize(1);
    m_vCombo16[0].SetBind(nComboId, &c->m_sVarNo, &m_vNames, 1);
    m_vEdit.resize(1);
    m_vEdit[0].SetBind(IDC_COND_VALUE, &c->m_nValue, COND_VALUE_MIN, COND_VALUE_MAX, IDC_COND_VALUE_SPIN, 1);
    m_vCombo8.resize(1);
    m_vCombo8[0].SetBind(IDC_COND_COMPARE, &c->m_cCompare, CompareLabels, 0);
    m_vButton.resize(1);
    m_vButton[0].SetBind(IDC_COND_RENAME);
}

void cVarCondDlgBase::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vButton);
    FinishInit([] {});
}

void cVarCondDlgBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands the base handles go no further; of the rest, only a click on the rename button is
    // handled.
    if (BaseCommand(wParam, lParam)) return;
    if (LOWORD(wParam) != IDC_COND_RENAME || HIWORD(wParam) != BN_CLICKED) return;
    cBindCombo<short>* pCombo = FindCtrl(m_vCombo16, m_nComboId);
    if (!pCombo) return;
    // The selected variable number; 0 or a number past the list makes RenameVariable beep and
    // return false.
    const int nNo = pCombo->GetSelData();
    // The common names are written at once, the stage's with the stage.
    if (!RenameVarAndSave(this, m_vVars, nNo, FindCtrl(m_vButton, IDC_COND_RENAME))) return;
    // After a rename the labels are rebuilt and given to the combo again so it shows the new name.
    MakeDataLabels(m_vNames, m_vVars);
    pCombo->SetLabels(&m_vNames);
}

cCommonVarCondDlg::cCommonVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                     cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cVarCondDlgBase(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter, IDC_COND_COMMONVAR, g_CommonVarList)
{
    UseLiveProc<cCommonVarCondDlg>();
}

cStageVarCondDlg::cStageVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                   cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cVarCondDlgBase(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter, IDC_COND_STAGEVAR,
                      g_Stage.m_vVarInfo)
{
    UseLiveProc<cStageVarCondDlg>();
}

cCharaVarCondDlg::cCharaVarCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                   cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCondDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cCharaVarCondDlg>();
    cCond* c = Cond();
    // Unlike the base, the kind passed for the defaults is fixed as COND_CHARA_VAR rather than
    // taken from the condition.
    if (m_Context.m_bNew) SetNewCondDefaults(*c, COND_CHARA_VAR);
    m_vCombo16.resize(1);
    m_vCombo16[0].SetBind(IDC_COND_CHARAVAR, &c->m_sVarNo, CharaVarLabels, 1);
    m_vEdit.resize(1);
    m_vEdit[0].SetBind(IDC_COND_VALUE, &c->m_nValue, COND_VALUE_MIN, COND_VALUE_MAX, IDC_COND_VALUE_SPIN, 1);
    m_vCombo8.resize(1);
    m_vCombo8[0].SetBind(IDC_COND_COMPARE, &c->m_cCompare, CompareLabels, 0);
}

void cCharaVarCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInit(wParam, lParam);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCombo8);
    FinishInit([] {});
}

void cCharaVarCondDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }
