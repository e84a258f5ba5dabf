/*
 * Builds the code, arrangement and loop command dialogs on cParamCmdDlg. Each constructor binds
 * its controls to the command's text or to numbered parameters. Each OnCommand lets BaseCommand
 * take its commands first and then handles the rename buttons. The code dialog checks the typed
 * expression on OK. The arrangement dialog refills its setting names and variable list when a
 * bound control changes; m_nVarKindShown records which variable kind's names are loaded, so the
 * list is rebuilt only when that kind changes. A rename edits either the common variable list or
 * the open stage's list.
 */
#include "editor/flow/CodeCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/ShowCmdRules.h"
#include "editor/flow/VarRenameRules.h"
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
    // The code text is bound to the command's string, and CheckOk reads it back from this control
    // by its id.
    m_vText.back().SetBind(IDC_CODE_TEXT, &Cmd()->m_strText, 100, 0);
    // The name vectors are members because the combos keep pointers to them.
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    // The combo values live in dialog members, not in the command, so picking a variable here
    // never changes the command.
    Combo32(IDC_CODE_COMMONVAR, &m_nCommonVar, &m_vCommonNames, 1);
    Button(IDC_CODE_COMMONRENAME);
    Combo32(IDC_CODE_STAGEVAR, &m_nStageVar, &m_vStageNames, 1);
    Button(IDC_CODE_STAGERENAME);
}

bool cCodeCmdDlg::CheckOk()
{
    // The checker shows each error it finds; the dialog then stays open with the text as typed.
    std::string strCode;
    // Reads the text as it stands in the control, so the check sees exactly what was typed.
    FindCtrl(m_vText, IDC_CODE_TEXT)->GetString(strCode);
    return CheckExpression(strCode.c_str());
}

void cCodeCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands taken by the base stop here.
    if (BaseCommand(wParam, lParam)) return;
    // A common name is written at once (a failed write names the file); a stage's name is
    // saved with the stage.
    if (IsClick(wParam, IDC_CODE_COMMONRENAME)) {
        // Only a successful rename refills the combo from the list, so the new name shows;
        // otherwise the combo stays as it was.
        if (RenameVarAndSave(this, g_CommonVarList, Sel(IDC_CODE_COMMONVAR),
                             FindCtrl(m_vButton, IDC_CODE_COMMONRENAME)))
            SetDataCombo(m_vCombo32, IDC_CODE_COMMONVAR, m_vCommonNames, g_CommonVarList);
    } else if (IsClick(wParam, IDC_CODE_STAGERENAME)) {
        if (RenameVarAndSave(this, g_Stage.m_vVarInfo, Sel(IDC_CODE_STAGEVAR),
                             FindCtrl(m_vButton, IDC_CODE_STAGERENAME)))
            SetDataCombo(m_vCombo32, IDC_CODE_STAGEVAR, m_vStageNames, g_Stage.m_vVarInfo);
    }
}

// --- arrangement --------------------------------------------------------------------------------

cArrangeCmdDlg::cArrangeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nVarKindShown(-1)
{
    UseLiveProc<cArrangeCmdDlg>();
    ArrangeKindLabels(m_vKindLabels);
    // Runs before the dialog is ready, so it takes the stored kind from parameter 0, not from a
    // combo.
    FillParamNames();
    // Parameter slots are 0 for the arrangement kind, 1 for the setting, 2 for the operation, 3
    // for the variable kind and 4 for the variable.
    ComboP(IDC_ARRANGE_KIND, 0, &m_vKindLabels, 1);
    ComboP(IDC_ARRANGE_PARAM, 1, &m_vParamNames, 0);
    ComboP(IDC_ARRANGE_OP, 2, OperationLabels, 0);
    ComboP(IDC_ARRANGE_VARKIND, 3, VarScope3Labels, 0);
    // The stored variable kind's names, so that the stored variable shows from the start.
    const int nVarKind = ParamValue(3);
    // Variable kind 2 takes the fixed character labels, kind 1 takes the stage's names, and any
    // other kind takes the common names. For example, a stored 1 lists g_Stage.m_vVarInfo.
    if (nVarKind == 2) m_vVarNames = LabelVector(CharaVarLabels);
    else MakeDataLabels(m_vVarNames, nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList);
    // Recording the kind now keeps the first UpdateEnable from rebuilding a list that already
    // matches.
    m_nVarKindShown = nVarKind;
    ComboP(IDC_ARRANGE_VAR, 4, &m_vVarNames, 1);
    Button(IDC_ARRANGE_RENAME);
}

void cArrangeCmdDlg::FillParamNames()
{
    // Once the dialog is ready, the kind combo's current choice decides, so choosing another kind
    // lists that kind's settings.
    const int nKind = m_bReady ? Sel(IDC_ARRANGE_KIND) : ParamValue(0);
    ArrangeParamNames(m_vParamNames, nKind);
    // During construction the combo does not exist yet; ComboP receives the vector afterwards
    // instead.
    if (m_bReady) FindCtrl(m_vCombo32, IDC_ARRANGE_PARAM)->SetLabels(&m_vParamNames);
}

void cArrangeCmdDlg::UpdateEnable()
{
    // When the chosen kind cannot be arranged, ArrangeEnables gets false and the variable list is
    // not touched.
    const bool bCan = g_ParamTable.CanArrange(Sel(IDC_ARRANGE_KIND));
    const int nVarKind = Sel(IDC_ARRANGE_VARKIND);
    EnableAll(ArrangeEnables(bCan, nVarKind));
    // Returns early so the list is rebuilt only when the variable kind really changes.
    if (!bCan || nVarKind == m_nVarKindShown) return;
    m_nVarKindShown = nVarKind;
    if (nVarKind == 2) {
        m_vVarNames = LabelVector(CharaVarLabels);
        FindCtrl(m_vCombo32, IDC_ARRANGE_VAR)->SetLabels(&m_vVarNames);
    } else {
        // For example, switching from common (0) to stage (1) reloads the names from
        // g_Stage.m_vVarInfo.
        SetDataCombo(m_vCombo32, IDC_ARRANGE_VAR, m_vVarNames, nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList);
    }
}

void cArrangeCmdDlg::OnCtrlChange()
{
    // The setting names must follow the kind before the enables are worked out from the current
    // selections.
    FillParamNames();
    UpdateEnable();
}

void cArrangeCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (BaseCommand(wParam, lParam) || !IsClick(wParam, IDC_ARRANGE_RENAME)) return;
    const int nVarKind = Sel(IDC_ARRANGE_VARKIND);
    // Character variable labels come from a fixed table, so they have no names to rename.
    if (nVarKind == 2) return;
    std::vector<cValInfo>& vVars = nVarKind == 1 ? g_Stage.m_vVarInfo : g_CommonVarList;
    // An unchosen variable beeps in the rename itself. The names are written with the stage, or
    // with the common names when the editor ends.
    if (RenameVariable(this, vVars, Sel(IDC_ARRANGE_VAR), FindCtrl(m_vButton, IDC_ARRANGE_RENAME)))
        SetDataCombo(m_vCombo32, IDC_ARRANGE_VAR, m_vVarNames, vVars);
}

// --- loop ---------------------------------------------------------------------------------------

cLoopCmdDlg::cLoopCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cLoopCmdDlg>();
    // Parameter 0 is limited to 1..99 and parameter 1, the IDC_LOOP_CMDS edit, to 1..999; each
    // edit is paired with its spin control.
    EditP(IDC_LOOP_COUNT, 0, 1, 99, IDC_LOOP_COUNT_SPIN);
    EditP(IDC_LOOP_CMDS, 1, 1, 999, IDC_LOOP_CMDS_SPIN);
}
