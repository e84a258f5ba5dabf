/*
 * Holds the dialogs for two action commands, a flow operation and a stage clear. Each constructor
 * binds its controls to the command's fields and lists. A new command first gets the defaults of
 * its kind. The flow operation edits its condition list through a panel bound to the stored list
 * and to a working copy. Both dialogs recompute which controls are enabled from rule functions fed
 * by the current selections and checks.
 */
#include "editor/flow/FlowOpCmdDlgs.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "editor/flow/ActionCmdRules.h"
#include "editor/flow/CondDlgRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ActionCmdIds.h"

// --- flow operation --------------------------------------------------------------------------------

cFlowOpCmdDlg::cFlowOpCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_pKindWnd(nullptr)
{
    UseLiveProc<cFlowOpCmdDlg>();
    cEdCmd& cmd = *Cmd();
    // Only a new command is reset to defaults; an existing one keeps its stored values.
    if (m_Context.m_bNew) SetNewActionCmdDefaults(cmd, FlowCmd::FlowOp);
    // A flow operation without its list (a damaged file) gets an empty one to edit.
    if (!cmd.m_pCondList) cmd.NewCondList();
    cCondList& list = *cmd.m_pCondList;
    m_vWork = list.m_vCond;
    m_vPanel.resize(1);
    // The panel's binder is given both the stored conditions and the working copy taken just
    // above, so the copy must exist before binding.
    cCondListPanel::MakeBinder(m_vPanel[0].m_Bind, IDC_FLOWOP_LIST, &list.m_vCond, &m_vWork);
    Check8(IDC_FLOWOP_USE, &list.m_cEnabled);
    Combo8(IDC_FLOWOP_COMBINE, &list.m_cMode, CondModeLabels, 0);
    ComboP(IDC_FLOWOP_WHOSE, 3, FlowOpTargetLabels, 0);
    ComboP(IDC_FLOWOP_WHICH, 1, FlowOpScopeLabels, 0);
    ComboP(IDC_FLOWOP_OP, 0, FlowOpLabels, 0);
    ComboP(IDC_FLOWOP_ID, 2, FlowIdLabels, 0);
    CheckP(IDC_ACT_RETURN, 4);
    Button(IDC_FLOWOP_INSERT);
    Button(IDC_FLOWOP_EDIT);
    Button(IDC_FLOWOP_DELETE);
}

void cFlowOpCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // The panel comes first, so that its keys and selection are set before the controls show.
    cCmdDlg::OnInit(wParam, lParam);
    AddCtrls(m_vPanel);
    Panel().SetPageKeys();
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo32);
    AddCtrls(m_vCheck8);
    AddCtrls(m_vCheck32);
    AddCtrls(m_vButton);
    // Data is loaded before the rules run, so the enable state matches the loaded command;
    // m_bReady is set only after both.
    DataToCtrls();
    OnCtrlChange();
    m_bReady = 1;
}

void cFlowOpCmdDlg::OnCtrlChange()
{
    // The rules read the use check and the whose and which selections; when they demand a specific
    // target, every 32-bit combo with the which id is set to data 2 before enabling.
    const sFlowOpRules r = FlowOpRules(Checked(IDC_FLOWOP_USE), Sel(IDC_FLOWOP_WHOSE), Sel(IDC_FLOWOP_WHICH));
    if (r.bForceSpecific)
        for (CmdCombo32& e : m_vCombo32)
            if (e.m_Ctrl.m_nId == IDC_FLOWOP_WHICH) e.m_Ctrl.SetSelData(2);
    EnableAll(r.vEnable);
}

void cFlowOpCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The panel's buttons, keys and menu edit the working copy; the rest is the pattern's.
    if (Panel().OnHostCommand(wParam, COND_PAGE_IDS, m_pKindWnd, m_pWndManager, CONDLIST_FLOWOP, 0))
        cDlgWnd::OnCommand(wParam, lParam);
    else if (BaseCommand(wParam, lParam))
        return;
    RedrawList();
}

LRESULT cFlowOpCmdDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU) {
        // The coordinates are cast to short so negative screen positions keep their sign.
        POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (Panel().OnHostContextMenu(pt)) return 1;
    }
    // The base procedure runs for every message first; WM_CLOSE then always ends the dialog with 0
    // and returns 1, whatever r was.
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    // Closing leaves the music alone: this dialog has no sound to preview.
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    // A message the base procedure did not handle returns 0 with no repaint.
    if (!r) return 0;
    Paint();
    return 1;
}

// --- stage clear -----------------------------------------------------------------------------------

cStageClearCmdDlg::cStageClearCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                     cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cStageClearCmdDlg>();
    cEdCmd& cmd = *Cmd();
    if (m_Context.m_bNew) SetNewActionCmdDefaults(cmd, FlowCmd::StageClear);
    ComboP(IDC_CLEAR_DEST, 0, ClearDestLabels, 0);
    // The number is limited to 1..99; the spin control is tied to the same field.
    EditP(IDC_CLEAR_NUMBER, 1, 1, 99, IDC_CLEAR_NUMBER_SPIN);
    m_vText.emplace_back();
    m_vText.back().SetBind(IDC_CLEAR_PATH, &cmd.m_strText, 259, 0);
    Button(IDC_CLEAR_BROWSE);
    CheckP(IDC_CLEAR_FORCEPOS, 5);
    // Both position pairs here and below accept 0..999.
    EditP(IDC_CLEAR_X, 6, 0, 999, IDC_CLEAR_X_SPIN);
    EditP(IDC_CLEAR_Y, 7, 0, 999, IDC_CLEAR_Y_SPIN);
    ComboP(IDC_CLEAR_FACING, 8, ClearFacingLabels, 0);
    CheckP(IDC_CLEAR_MAPPOS, 2);
    EditP(IDC_CLEAR_MAPX, 3, 0, 999, IDC_CLEAR_MAPX_SPIN);
    EditP(IDC_CLEAR_MAPY, 4, 0, 999, IDC_CLEAR_MAPY_SPIN);
    CheckP(IDC_CLEAR_AUTOSAVE, 9);
    CheckP(IDC_CLEAR_REPLAYMARK, 10);
}

void cStageClearCmdDlg::OnCtrlChange()
{
    // The destination selection and the two position checks decide which controls are enabled.
    EnableAll(StageClearRules(Sel(IDC_CLEAR_DEST), Checked(IDC_CLEAR_FORCEPOS), Checked(IDC_CLEAR_MAPPOS)));
}

void cStageClearCmdDlg::Browse()
{
    char szPath[MAX_PATH] = "";
    // A cancelled or failed dialog returns without touching the path.
    if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, "data\\stgk", "ステージファイルの選択",
                        "StageFile ( *.stgk_* )\0*.stgk_*\0", "stgk_*", FALSE, nullptr))
        return;
    // A file outside the project keeps the path as it was.
    if (!MakeRelativePath(szPath, TRUE)) return;
    // The relative path is written to every bound text control.
    for (CmdTextElem& e : m_vText) e.m_Ctrl.SetString(szPath);
}

void cStageClearCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only a click on the browse button is taken here; every other command goes to the action
    // command handler.
    if (LOWORD(wParam) == IDC_CLEAR_BROWSE && HIWORD(wParam) == BN_CLICKED) {
        Browse();
        return;
    }
    cActionCmdDlg::OnCommand(wParam, lParam);
}
