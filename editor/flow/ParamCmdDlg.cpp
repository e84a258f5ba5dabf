/*
 * Gives the parameter-based command dialogs helpers for binding controls to the command's numbered
 * parameters through Param(k), and a shared OK path. Param(k) can yield null, which SliderP and
 * ParamValue handle by binding nothing or by reading 0.
 */
#include "editor/flow/ParamCmdDlg.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/MoveShotLabels.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

cParamCmdDlg::cParamCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                           cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    if (m_Context.m_bNew) SetNewShowCmdDefaults(*Cmd());
}

void cParamCmdDlg::Combo32(WORD nId, int* pVal, const std::vector<std::string>* pvLabels, int nFirst)
{
    m_vCombo32.emplace_back();
    m_vCombo32.back().SetBind(nId, pVal, pvLabels, nFirst);
}

void cParamCmdDlg::SliderP(WORD nId, int k, int nMin, int nMax, int nPage, WORD nEditId)
{
    int* p = Param(k);
    // A parameter the command lacks gets no slider, so FindCtrl later finds nothing for nId.
    if (!p) return;
    m_vSlider.emplace_back();
    m_vSlider.back().SetBind(nId, p, nMin, nMax, nPage, 1, nEditId);
}

void cParamCmdDlg::Image(WORD nId, int nX, int nY)
{
    m_vImage.emplace_back();
    m_vImage.back().SetBind(nId, 32, 32, nX, nY);
}

void cParamCmdDlg::BindPlacement(int nUnitParam)
{
    ComboP(IDC_EFFECT_POS, 1, DisplayPosLabels, 0);
    // Coordinates range from 0 to 16383, offsets over ±999, and scale from 1 to 1000.
    EditP(IDC_EFFECT_X, 2, 0, 16383, IDC_EFFECT_X_SPIN);
    EditP(IDC_EFFECT_Y, 3, 0, 16383, IDC_EFFECT_Y_SPIN);
    EditP(IDC_EFFECT_DX, 4, -999, 999, IDC_EFFECT_DX_SPIN);
    EditP(IDC_EFFECT_DY, 5, -999, 999, IDC_EFFECT_DY_SPIN);
    CheckP(IDC_EFFECT_FRONT, 6);
    EditP(IDC_EFFECT_SCALE, 7, 1, 1000, IDC_EFFECT_SCALE_SPIN);
    ComboP(IDC_EFFECT_UNIT, nUnitParam, UnitBlDotLabels, 0);
}

bool cParamCmdDlg::CommandWithPause(WPARAM wParam, LPARAM lParam, int nPauseParam)
{
    // Whether the command is OK is decided from wParam alone. The parallel flag is set only after
    // BaseCommand has stored the controls, so ParamValue reads the pause value just saved.
    const bool bOk = LOWORD(wParam) == IDC_CMD_OK;
    if (!BaseCommand(wParam, lParam)) return false;
    if (bOk) Cmd()->m_cParallel = ParallelUnlessPaused(ParamValue(nPauseParam));
    return true;
}

void cParamCmdDlg::KeepEditInRange(WORD nId, int nMin, int nMax)
{
    SetEditRange(nId, nMin, nMax);
    // Only a value outside: rewriting the text notifies the dialog, whose change handler sets
    // the range again.
    const int n = EditValue(nId);
    // For example, with limits 1 to 10 a value of 15 becomes 10 and 0 becomes 1, while 7 is left
    // alone and causes no notification.
    if (n < nMin || n > nMax) SetEditValue(nId, n < nMin ? nMin : nMax);
}

int cParamCmdDlg::ParamValue(int k) const
{
    const int* p = Param(k);
    return p ? *p : 0;
}
