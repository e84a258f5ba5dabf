#include "editor/flow/ParamCmdDlg.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/MoveShotLabels.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

namespace {
// The largest dialog's count of each control kind: binding never moves a bound control.
const size_t MOST_CTRLS = 24;
} // namespace

cParamCmdDlg::cParamCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                           cCtrl* pAnchor, int bCenter)
    : cCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    if (m_Context.m_bNew) SetNewShowCmdDefaults(*Cmd());
    m_vEdit.reserve(MOST_CTRLS);
    m_vCheck.reserve(MOST_CTRLS);
    m_vCheck8.reserve(MOST_CTRLS);
    m_vCombo.reserve(MOST_CTRLS);
    m_vSlider.reserve(MOST_CTRLS);
    m_vLabel.reserve(MOST_CTRLS);
    m_vButton.reserve(MOST_CTRLS);
    m_vImage.reserve(MOST_CTRLS);
    m_vText.reserve(MOST_CTRLS);
}

void cParamCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCmdDlg::OnInit(wParam, lParam);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCheck8);
    AddCtrls(m_vCombo);
    AddCtrls(m_vSlider);
    AddCtrls(m_vLabel);
    AddCtrls(m_vButton);
    AddCtrls(m_vImage);
    AddCtrls(m_vText);
    FinishInit();
}

void cParamCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }

void cParamCmdDlg::BindEdit(WORD nId, int* pVal, int nMin, int nMax, WORD nSpinId)
{
    m_vEdit.emplace_back();
    m_vEdit.back().SetBind(nId, pVal, nMin, nMax, nSpinId, 1);
}

void cParamCmdDlg::BindCheck(WORD nId, int* pVal)
{
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(nId, pVal);
}

void cParamCmdDlg::BindCombo(WORD nId, int* pVal, const std::string* pLabels, int nFirst)
{
    m_vCombo.emplace_back();
    m_vCombo.back().SetBind(nId, pVal, pLabels, nFirst);
}

void cParamCmdDlg::BindCombo(WORD nId, int* pVal, const std::vector<std::string>* pvLabels, int nFirst)
{
    m_vCombo.emplace_back();
    m_vCombo.back().SetBind(nId, pVal, pvLabels, nFirst);
}

void cParamCmdDlg::BindSlider(WORD nId, int* pVal, int nMin, int nMax, int nPage, WORD nEditId)
{
    m_vSlider.emplace_back();
    m_vSlider.back().SetBind(nId, pVal, nMin, nMax, nPage, 1, nEditId);
}

void cParamCmdDlg::BindButton(WORD nId)
{
    m_vButton.emplace_back();
    m_vButton.back().SetBind(nId);
}

void cParamCmdDlg::BindImage(WORD nId, int nX, int nY)
{
    m_vImage.emplace_back();
    m_vImage.back().SetBind(nId, 32, 32, nX, nY);
}

void cParamCmdDlg::BindPlacement(int nUnitParam)
{
    BindCombo(IDC_EFFECT_POS, Param(1), DisplayPosLabels, 0);
    BindEdit(IDC_EFFECT_X, Param(2), 0, 16383, IDC_EFFECT_X_SPIN);
    BindEdit(IDC_EFFECT_Y, Param(3), 0, 16383, IDC_EFFECT_Y_SPIN);
    BindEdit(IDC_EFFECT_DX, Param(4), -999, 999, IDC_EFFECT_DX_SPIN);
    BindEdit(IDC_EFFECT_DY, Param(5), -999, 999, IDC_EFFECT_DY_SPIN);
    BindCheck(IDC_EFFECT_FRONT, Param(6));
    BindEdit(IDC_EFFECT_SCALE, Param(7), 1, 1000, IDC_EFFECT_SCALE_SPIN);
    BindCombo(IDC_EFFECT_UNIT, Param(nUnitParam), UnitBlDotLabels, 0);
}

bool cParamCmdDlg::CommandWithPause(WPARAM wParam, LPARAM lParam, int nPauseParam)
{
    const bool bOk = LOWORD(wParam) == IDC_CMD_OK;
    if (!BaseCommand(wParam, lParam)) return false;
    if (bOk) Cmd()->m_cParallel = ParallelUnlessPaused(*Param(nPauseParam));
    return true;
}

void cParamCmdDlg::SetEditRange(WORD nId, int nMin, int nMax)
{
    cCtrlEditVal<int>* p = FindCtrl(m_vEdit, nId);
    if (!p) return;
    p->SetRange(nMin, nMax);
    // Only a value outside: rewriting the text notifies the dialog, whose change handler
    // sets the range again.
    const int n = p->ReadValue();
    if (n < nMin || n > nMax) p->SetValue(n < nMin ? nMin : nMax);
}

void cParamCmdDlg::EnableById(WORD nId, bool bEnable)
{
    // Through the control's own Enable, so that a value edit takes its up-down button along.
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p->Enable(bEnable ? TRUE : FALSE);
    ReportMissingCtrl(nId);
}

void cParamCmdDlg::EnableAll(const CtrlEnables& vEnable)
{
    for (const auto& e : vEnable) EnableById(e.first, e.second);
}

int cParamCmdDlg::ComboValue(WORD nId)
{
    cBindCombo<int>* p = FindCtrl(m_vCombo, nId);
    return p ? p->GetSelData() : 0;
}

int cParamCmdDlg::Checked(WORD nId)
{
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p->GetCheck();
    ReportMissingCtrl(nId);
    return 0;
}

int cParamCmdDlg::EditValue(WORD nId)
{
    cCtrlEditVal<int>* p = FindCtrl(m_vEdit, nId);
    return p ? p->ReadValue() : 0;
}
