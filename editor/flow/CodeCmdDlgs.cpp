#include "editor/flow/CodeCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/CondDlg.h"
#include "editor/flow/ShowCmdRules.h"
#include "editor/flow/VarCondDlgs.h"
#include "model/flow/CondLabels.h"
#include "model/flow/ExprCheck.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/flow/ParamTable.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "resources/editor/ShowCmdIds.h"

// --- code ---------------------------------------------------------------------------------------

cCodeCmdDlg::cCodeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nCommonVar(1), m_nStageVar(1)
{
    UseLiveProc<cCodeCmdDlg>();
    m_vText.emplace_back();
    m_vText.back().SetBind(IDC_CODE_TEXT, &Cmd()->m_strText, 100, 0);
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    BindCombo(IDC_CODE_COMMONVAR, &m_nCommonVar, &m_vCommonNames, 1);
    BindButton(IDC_CODE_COMMONRENAME);
    BindCombo(IDC_CODE_STAGEVAR, &m_nStageVar, &m_vStageNames, 1);
    BindButton(IDC_CODE_STAGERENAME);
}

bool cCodeCmdDlg::CheckOk()
{
    // The checker shows each error it finds; the dialog then stays open with the text as typed.
    std::string strCode;
    FindCtrl(m_vText, IDC_CODE_TEXT)->GetString(strCode);
    return CheckExpression(strCode.c_str());
}

void cCodeCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (BaseCommand(wParam, lParam)) return;
    if (IsClick(wParam, IDC_CODE_COMMONRENAME)) {
        if (!RenameVariable(this, g_CommonVarList, ComboValue(IDC_CODE_COMMONVAR),
                            FindCtrl(m_vButton, IDC_CODE_COMMONRENAME)))
            return;
        SetDataCombo(m_vCombo, IDC_CODE_COMMONVAR, m_vCommonNames, g_CommonVarList);
        // The common names are the project's: written at once, a failure named.
        SaveCommonVarNames();
    } else if (IsClick(wParam, IDC_CODE_STAGERENAME)) {
        // The stage's names are saved with the stage.
        if (RenameVariable(this, g_Stage.m_vVarInfo, ComboValue(IDC_CODE_STAGEVAR),
                           FindCtrl(m_vButton, IDC_CODE_STAGERENAME)))
            SetDataCombo(m_vCombo, IDC_CODE_STAGEVAR, m_vStageNames, g_Stage.m_vVarInfo);
    }
}

// --- arrangement --------------------------------------------------------------------------------

cArrangeCmdDlg::cArrangeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nVarKindShown(-1)
{
    UseLiveProc<cArrangeCmdDlg>();
    ArrangeKindLabels(m_vKindLabels);
    FillParamNames();
    BindCombo(IDC_ARRANGE_KIND, Param(0), &m_vKindLabels, 1);
    BindCombo(IDC_ARRANGE_PARAM, Param(1), &m_vParamNames, 0);
    BindCombo(IDC_ARRANGE_OP, Param(2), OperationLabels, 0);
    BindCombo(IDC_ARRANGE_VARKIND, Param(3), VarScope3Labels, 0);
    // The stored variable kind's names, so that the stored variable shows from the start.
    const int nVarKind = *Param(3);
    if (nVarKind == 2) m_vVarNames = LabelVector(CharaVarLabels);
    else MakeDataLabels(m_vVarNames, nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList);
    m_nVarKindShown = nVarKind;
    BindCombo(IDC_ARRANGE_VAR, Param(4), &m_vVarNames, 1);
    BindButton(IDC_ARRANGE_RENAME);
}

void cArrangeCmdDlg::FillParamNames()
{
    const int nKind = m_bReady ? ComboValue(IDC_ARRANGE_KIND) : *Param(0);
    ArrangeParamNames(m_vParamNames, nKind);
    if (m_bReady) FindCtrl(m_vCombo, IDC_ARRANGE_PARAM)->SetLabels(&m_vParamNames);
}

void cArrangeCmdDlg::UpdateEnable()
{
    const bool bCan = g_ParamTable.CanArrange(ComboValue(IDC_ARRANGE_KIND));
    const int nVarKind = ComboValue(IDC_ARRANGE_VARKIND);
    EnableAll(ArrangeEnables(bCan, nVarKind));
    if (!bCan || nVarKind == m_nVarKindShown) return;
    m_nVarKindShown = nVarKind;
    if (nVarKind == 2) {
        m_vVarNames = LabelVector(CharaVarLabels);
        FindCtrl(m_vCombo, IDC_ARRANGE_VAR)->SetLabels(&m_vVarNames);
    } else {
        SetDataCombo(m_vCombo, IDC_ARRANGE_VAR, m_vVarNames, nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList);
    }
}

void cArrangeCmdDlg::OnCtrlChange()
{
    FillParamNames();
    UpdateEnable();
}

void cArrangeCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (BaseCommand(wParam, lParam) || !IsClick(wParam, IDC_ARRANGE_RENAME)) return;
    const int nVarKind = ComboValue(IDC_ARRANGE_VARKIND);
    if (nVarKind == 2) return;
    std::vector<cValInfo>& vVars = nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList;
    // An unchosen variable beeps in the rename itself. The names are written with the stage, or
    // with the common names when the editor ends.
    if (RenameVariable(this, vVars, ComboValue(IDC_ARRANGE_VAR), FindCtrl(m_vButton, IDC_ARRANGE_RENAME)))
        SetDataCombo(m_vCombo, IDC_ARRANGE_VAR, m_vVarNames, vVars);
}

// --- loop ---------------------------------------------------------------------------------------

cLoopCmdDlg::cLoopCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cLoopCmdDlg>();
    BindEdit(IDC_LOOP_COUNT, Param(0), 1, 99, IDC_LOOP_COUNT_SPIN);
    BindEdit(IDC_LOOP_CMDS, Param(1), 1, 999, IDC_LOOP_CMDS_SPIN);
}
