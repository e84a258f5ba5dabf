/*
 * Sets up the game wait, message and warp command dialogs on top of cActionCmdDlg. A new command
 * first gets its kind's action command defaults; the controls are then bound to numbered
 * parameters or, for the warp, straight to the fields of the command's move record. On each
 * control change the message and warp dialogs ask a rule function which controls to enable and
 * which values to force. The message dialog also renames common or stage variables picked in its
 * two variable combos, and on OK derives the command's parallel flag from the pause parameter.
 */
#include "editor/flow/MessageWarpCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/ActionCmdRules.h"
#include "editor/flow/VarRenameRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/MoveShotLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"

// --- game wait -------------------------------------------------------------------------------------

cGameWaitCmdDlg::cGameWaitCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cGameWaitCmdDlg>();
    // Defaults are written only for a new command, and before binding, so the controls start from
    // them.
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::GameWait);
    // Parameter 0 is the wait time, 0 to 999.
    EditP(IDC_CMD_TIME, 0, 0, 999, IDC_CMD_TIME_SPIN);
}

// --- message ---------------------------------------------------------------------------------------

cMessageCmdDlg::cMessageCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_sCommonVar(1), m_sStageVar(1)
{
    UseLiveProc<cMessageCmdDlg>();
    cEdCmd& cmd = *Cmd();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(cmd, FlowCmd::Message);
    m_vText.emplace_back();
    m_vText.back().SetBindLines(IDC_MSG_TEXT, &cmd.m_strText, 1, 39, 29);
    ComboP(IDC_MSG_POS, 0, MessagePosLabels, 0);
    // Parameters 1 and 2 are the position, 0 to 16383; parameters 3 and 4 are the offsets, -999 to
    // 999.
    EditP(IDC_MSG_X, 1, 0, 16383, IDC_MSG_X_SPIN);
    EditP(IDC_MSG_Y, 2, 0, 16383, IDC_MSG_Y_SPIN);
    EditP(IDC_MSG_DX, 3, -999, 999, IDC_MSG_DX_SPIN);
    EditP(IDC_MSG_DY, 4, -999, 999, IDC_MSG_DY_SPIN);
    CheckP(IDC_MSG_AUTOADJUST, 5);
    ComboP(IDC_MSG_SHOWTIME, 6, MessageTimeLabels, 0);
    // Parameter 7 is the time, 1 to 9999; MessageRules may force it to 1.
    EditP(IDC_CMD_TIME, 7, 1, 9999, IDC_CMD_TIME_SPIN);
    // Parameter 8, the pause, is read again on OK to set the parallel flag.
    CheckP(IDC_MSG_PAUSE, 8);
    CheckP(IDC_MSG_VARS, 9);
    CheckP(IDC_MSG_FOLLOW, 10);
    CheckP(IDC_MSG_AUTOUPDATE, 11);
    CheckP(IDC_MSG_USEID, 12);
    EditP(IDC_MSG_ID, 13, 0, 999, IDC_MSG_ID_SPIN);
    CheckP(IDC_MSG_WINDOW, 14);
    CheckP(IDC_MSG_ERASE, 15);
    EditP(IDC_MSG_INTERVAL, 16, 1, 9999, IDC_MSG_INTERVAL_SPIN);
    CheckP(IDC_MSG_INSTANT, 17);
    ComboP(IDC_MSG_UNIT, 18, UnitBlDotLabels, 0);
    CheckP(IDC_MSG_CHOICES, 19);
    CheckP(IDC_ACT_RETURN, 20);
    // The labels come from the common variable list and the open stage's variables; Rename
    // rebuilds them after a rename.
    MakeDataLabels(m_vCommonNames, g_CommonVarList);
    MakeDataLabels(m_vStageNames, g_Stage.m_vVarInfo);
    // These combos edit dialog members, not the command: they only choose which variable a rename
    // button acts on.
    Combo16(IDC_MSG_COMMONVAR, &m_sCommonVar, &m_vCommonNames, 1);
    Combo16(IDC_MSG_STAGEVAR, &m_sStageVar, &m_vStageNames, 1);
    Button(IDC_MSG_RENAMECOMMON);
    Button(IDC_MSG_RENAMESTAGE);
}

void cMessageCmdDlg::OnCtrlChange()
{
    // The rule input is read from the controls as they are now, not from the command.
    sMessageIn in;
    in.bErase = Checked(IDC_MSG_ERASE);
    in.bVars = Checked(IDC_MSG_VARS);
    in.bAutoUpdate = Checked(IDC_MSG_AUTOUPDATE);
    in.nPos = Sel(IDC_MSG_POS);
    in.nShowTime = Sel(IDC_MSG_SHOWTIME);
    in.bInstant = Checked(IDC_MSG_INSTANT);
    in.bChoices = Checked(IDC_MSG_CHOICES);
    in.bUseId = Checked(IDC_MSG_USEID);
    const sMessageOut r = MessageRules(in);
    // A negative nPause leaves the pause check alone; 0 or more sets it.
    if (r.nPause >= 0) SetChecked(IDC_MSG_PAUSE, r.nPause);
    if (r.bTimeOne) SetEditValue(IDC_CMD_TIME, 1);
    EnableAll(r.vEnable);
}

void cMessageCmdDlg::Rename(WORD nComboId, WORD nButtonId, std::vector<cValInfo>& vVars,
                            std::vector<std::string>& vNames)
{
    cBindCombo<short>* pCombo = nullptr;
    for (CmdCombo16& e : m_vCombo16)
        if (e.m_Ctrl.m_nId == nComboId) pCombo = &e.m_Ctrl;
    // Without a combo of that id nothing happens.
    if (!pCombo) return;
    // The chosen entry's data value picks the variable; a false return from RenameVarAndSave
    // leaves the labels untouched.
    if (!RenameVarAndSave(this, vVars, pCombo->GetSelData(), CtrlOf(nButtonId))) return;
    // The labels are rebuilt from the renamed list and handed to the combo again so it shows the
    // new name.
    MakeDataLabels(vNames, vVars);
    pCombo->SetLabels(&vNames);
}

void cMessageCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nId = LOWORD(wParam);
    if (nId == IDC_CMD_OK) {
        // OK calls cDlgWnd::OnCommand directly and returns, so it never reaches
        // cActionCmdDlg::OnCommand; this lets the parallel flag be set after CtrlsToData.
        cDlgWnd::OnCommand(wParam, lParam);
        CtrlsToData();
        // The pause decides: a paused message holds the flow, one that does not runs beside it.
        cEdCmd& cmd = *Cmd();
        // With no parameter 8 bound, the parallel flag keeps its value.
        if (const int* pPause = Param(8)) cmd.m_cParallel = MessageParallel(*pPause);
        End(1);
        return;
    }
    // The rename buttons act on BN_CLICKED only.
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_MSG_RENAMECOMMON) {
        Rename(IDC_MSG_COMMONVAR, nId, g_CommonVarList, m_vCommonNames);
        return;
    }
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_MSG_RENAMESTAGE) {
        Rename(IDC_MSG_STAGEVAR, nId, g_Stage.m_vVarInfo, m_vStageNames);
        return;
    }
    // Every other command goes to cActionCmdDlg.
    cActionCmdDlg::OnCommand(wParam, lParam);
}

// --- warp ------------------------------------------------------------------------------------------

cWarpCmdDlg::cWarpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cWarpCmdDlg>();
    cEdCmd& cmd = *Cmd();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(cmd, FlowCmd::Warp);
    // A warp without its record (a damaged file) gets a default one to edit.
    if (!cmd.m_pMove) cmd.NewMove();
    // The move controls bind straight to the move record's fields rather than to numbered
    // parameters.
    cEdMove& m = *cmd.m_pMove;
    Combo8(IDC_WARP_TYPE, &m.m_cSpecType, WarpSpecLabels, 0);
    Combo8(IDC_WARP_DIR, &m.m_cDirection, DirectionLabels, 0);
    Edit16(IDC_WARP_DIST, &m.m_sDistance, 0, 64, IDC_WARP_DIST_SPIN);
    // The clone distance runs -40 to 40, the distance 0 to 64.
    Edit16(IDC_WARP_DISTCLONE, &m.m_sDistanceClone, -40, 40, IDC_WARP_DISTCLONE_SPIN);
    Combo8(IDC_WARP_COORDTYPE, &m.m_cTargetType, WarpTargetTypeLabels, 0);
    Combo8(IDC_WARP_UNIT, &m.m_cTargetUnit, UnitBlDotLabels, 0);
    Combo8(IDC_WARP_GIANTPOS, &m.m_cAnchor, AnchorLabels, 0);
    Check8(IDC_WARP_USEX, &m.m_cUseTargetX);
    Edit16(IDC_WARP_X, &m.m_sTargetX, -16383, 16383, IDC_WARP_X_SPIN);
    Edit16(IDC_WARP_DOTX, &m.m_sTargetDotX, -640, 640, IDC_WARP_DOTX_SPIN);
    Check8(IDC_WARP_MIRRORX, &m.m_cMirrorX);
    Check8(IDC_WARP_USEY, &m.m_cUseTargetY);
    Edit16(IDC_WARP_Y, &m.m_sTargetY, -16383, 16383, IDC_WARP_Y_SPIN);
    Edit16(IDC_WARP_DOTY, &m.m_sTargetDotY, -640, 640, IDC_WARP_DOTY_SPIN);
    Check8(IDC_WARP_MIRRORY, &m.m_cMirrorY);
    // The item-effect warp has no parameter: its return-value box stays unbound and hidden.
    CheckP(IDC_ACT_RETURN, 0);
}

void cWarpCmdDlg::PrepareInit()
{
    // When Param(0) is null the return-value check is hidden.
    if (!Param(0)) ShowWindow(GetDlgItem(m_hWnd, IDC_ACT_RETURN), SW_HIDE);
}

void cWarpCmdDlg::OnCtrlChange()
{
    // The rules take the spec type, the use-X and use-Y checks and the coordinate type.
    const sWarpOut r =
        WarpRules(Sel(IDC_WARP_TYPE), Checked(IDC_WARP_USEX), Checked(IDC_WARP_USEY), Sel(IDC_WARP_COORDTYPE));
    // The mirrors are only ever cleared here, never set, and this happens before the enables are
    // applied.
    if (r.bMirrorXOff) SetChecked(IDC_WARP_MIRRORX, 0);
    if (r.bMirrorYOff) SetChecked(IDC_WARP_MIRRORY, 0);
    EnableAll(r.vEnable);
}
