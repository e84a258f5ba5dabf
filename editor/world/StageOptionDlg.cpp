/*
 * Runs the stage editor's two small option dialogs modally through RunOptionDlg, which parks each
 * dialog in the editor's m_pStageOptionDlg while it runs. The stage dialog binds the undo count (0
 * to STAGE_UNDO_COUNT_MAX) and the wheel direction straight to g_Stage. On OK it stores them,
 * marks the stage modified and lets DecideUndoCountChange choose whether the undo history is
 * reallocated. The edit option dialog binds no controls.
 */
#include "editor/world/StageOptionDlg.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/StageSettingLabels.h"
#include "editor/world/StageOptionRules.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageOptionIds.h"
#include <new>

cStageOptionDlg::cStageOptionDlg(WORD wTemplate, cWnd* pParent, int nFlags, cWndManager* pManager)
    : cGenericDlg(wTemplate, pParent, nFlags, pManager), m_vEdit(1), m_vCombo(1)
{
    UseLiveProc<cStageOptionDlg>();
    m_vEdit[0].SetBind(IDC_STAGEOPT_UNDO, &g_Stage.m_nUndoCount, 0, STAGE_UNDO_COUNT_MAX, IDC_STAGEOPT_UNDO_SPIN, 1);
    m_vCombo[0].SetBind(IDC_STAGEOPT_WHEEL, &g_Stage.m_nWheelDir, g_strWheelDirLabels, 0);
}

void cStageOptionDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vEdit);
    AddCtrls(m_vCombo);
    DataToCtrls();
    m_bReady = 1;
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Every command other than OK goes to the generic dialog's handling.
    if (LOWORD(wParam) != IDC_INPUT_OK) {
        cGenericDlg::OnCommand(wParam, lParam);
        return;
    }
    // OK skips cGenericDlg::OnCommand, so the dialog ends only after the steps below.
    cDlgWnd::OnCommand(wParam, lParam);
    // The old count must be read before CtrlsToData overwrites it.
    const int nOld = g_Stage.m_nUndoCount;
    CtrlsToData();
    // The undo count is saved with the stage; the wheel alone counts as a change too.
    g_EditSession.m_bStageModified = 1;
    const sUndoCountChange c =
        DecideUndoCountChange(nOld, g_Stage.m_nUndoCount, cUndoHistory::SnapshotBytes(g_Stage.m_nPitch, g_Stage.m_nHeight),
                              cUndoHistory::FreeMemory());
    // On a refused raise this restores the old count that CtrlsToData replaced.
    g_Stage.m_nUndoCount = c.nCount;
    if (c.bRefused) ErrorBox(STAGE_OPTION_MEMORY_TEXT);
    // The history is rebuilt for the stage's current pitch and height with the decided count.
    if (c.bAlloc) g_EditSession.m_Undo.Alloc(c.nCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    End(IDOK);
}

cEditOptionDlg::cEditOptionDlg(WORD wTemplate, cWnd* pParent, int nFlags, cWndManager* pManager)
    : cGenericDlg(wTemplate, pParent, nFlags, pManager)
{
    UseLiveProc<cEditOptionDlg>();
}

void cEditOptionDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    DataToCtrls();
    m_bReady = 1;
}

namespace {
// Constructed, run with the other windows disabled, and deleted; kept in the stage editor
// meanwhile, as every modal window of it is.
template <class T>
void RunOptionDlg(cStageEditWnd* pOwner, WORD wTemplate)
{
    T* pDlg = new (std::nothrow) T(wTemplate, pOwner, WNDKIND_DIALOG, pOwner->m_pWndManager);
    if (!pDlg) {
        OutOfMemoryQuit();
        return;
    }
    // The slot is cleared before the delete, so the editor never holds the deleted dialog.
    pOwner->m_pStageOptionDlg = pDlg;
    pDlg->DoModal(RUNFLAG_DISABLEALL);
    pOwner->m_pStageOptionDlg = nullptr;
    delete pDlg;
    // The undo count may have changed, so the editor's undo buttons and menu are refreshed after
    // each run.
    pOwner->UpdateUndoButtons();
    pOwner->UpdateUndoMenu();
}
}  // namespace

void RunStageOptionDlg(cStageEditWnd* pOwner) { RunOptionDlg<cStageOptionDlg>(pOwner, IDD_STAGE_OPTION); }
void RunEditOptionDlg(cStageEditWnd* pOwner) { RunOptionDlg<cEditOptionDlg>(pOwner, IDD_EDIT_OPTION); }
