/*
 * Builds the turn and jump command dialogs by binding each control to an integer parameter of the
 * command being edited, with the animation and sound controls bound last. The jump dialog then
 * enables or disables its speed and height fields from the chosen height type whenever a control
 * changes.
 */
#include "editor/flow/TurnJumpCmdDlgs.h"
#include "editor/flow/ActionCmdRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/MoveShotLabels.h"
#include "resources/editor/ActionCmdIds.h"

cTurnCmdDlg::cTurnCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cTurnCmdDlg>();
    // A new command gets its defaults before any control is bound to the same parameters.
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::Turn);
    BindTime();
    ComboP(IDC_TURN_DIR, 0, TurnLabels, 0);
    BindAnimeSound(0);
}

cJumpCmdDlg::cJumpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cJumpCmdDlg>();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(*Cmd(), FlowCmd::Jump);
    ComboP(IDC_JUMP_TYPE, 0, JumpHeightLabels, 0);
    // Parameters 1 to 4 are edits with spin buttons: the speeds range over 0..200 and the heights
    // over 1..20.
    EditP(IDC_JUMP_HIGHSPEED, 1, 0, 200, IDC_JUMP_HIGHSPEED_SPIN);
    EditP(IDC_JUMP_HIGH, 2, 1, 20, IDC_JUMP_HIGH_SPIN);
    EditP(IDC_JUMP_LOWSPEED, 3, 0, 200, IDC_JUMP_LOWSPEED_SPIN);
    EditP(IDC_JUMP_LOW, 4, 1, 20, IDC_JUMP_LOW_SPIN);
    BindAnimeSound(1);
}

void cJumpCmdDlg::OnCtrlChange()
{
    const int nType = Sel(IDC_JUMP_TYPE);
    // A negative selection (nothing chosen) leaves the enables as they are.
    if (nType < 0) return;
    // Only the height by inertia speed has two heights with their thresholds.
    const bool b = nType == 2;
    EnableAll({{IDC_JUMP_HIGHSPEED, b}, {IDC_JUMP_LOWSPEED, b}, {IDC_JUMP_LOW, b}});
}
