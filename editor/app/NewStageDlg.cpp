/*
 * Binds the new stage dialog's controls to the editor configuration and, on OK, replaces the stage
 * in memory. OnCommand sends OK to CreateStage, fills the path edits from the browse buttons, and
 * then refreshes which controls are enabled. CreateStage asks for confirmation, reads any palette
 * file first, clears the undo history, loads the template or resets the stage, applies the palette
 * choice and marks the stage open with no file. RunNewStageDlg makes a fresh dialog owned by the
 * stage editor, runs it modally and deletes it afterwards.
 */
#include "editor/app/NewStageDlg.h"
#include "common/log/MessageBox.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/NewStageRules.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageLifeIds.h"
#include <shlwapi.h>

cNewStageDlg::cNewStageDlg(cWnd* pParent, cWndManager* pManager)
    : cGenericDlg(IDD_NEW_STAGE, pParent, WNDKIND_DIALOG, pManager), m_vText(2), m_vCombo(1), m_vButton(2)
{
    UseLiveProc<cNewStageDlg>();
    cEditConfig& cfg = g_EditConfig;
    // The bindings point into g_EditConfig, so DataToCtrls shows the last choices and CtrlsToData
    // in CreateStage writes the new ones back before SaveEditConfig stores them.
    m_vText[0].SetBind(IDC_NEWSTAGE_TEMPLATE, &cfg.m_strNewTemplate, MAX_PATH, 0);
    m_vText[1].SetBind(IDC_NEWSTAGE_PALETTE_FILE, &cfg.m_strNewPaletteFile, MAX_PATH, 0);
    m_vCombo[0].SetBind(IDC_NEWSTAGE_PALETTE, &cfg.m_nNewPalette, g_strNewPaletteLabels, 0);
    m_vButton[0].SetBind(IDC_NEWSTAGE_BROWSE_TEMPLATE);
    m_vButton[1].SetBind(IDC_NEWSTAGE_BROWSE_PALETTE);
}

void cNewStageDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vText);
    AddCtrls(m_vCombo);
    AddCtrls(m_vButton);
    DataToCtrls();
    UpdateEnables();
    // Set only after the controls are filled, so commands that arrive while they are filled do not
    // run UpdateEnables early.
    m_bReady = 1;
}

void cNewStageDlg::UpdateEnables()
{
    // Reads the combo's current selection, not the configuration, so the enables follow a choice
    // that OK has not stored yet.
    const BOOL bFile = m_vCombo[0].m_Ctrl.GetSelData() == NEWPLT_FILE;
    m_vText[1].m_Ctrl.Enable(bFile);
    m_vButton[1].m_Ctrl.Enable(bFile);
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    // The return skips cGenericDlg::OnCommand and UpdateEnables below, because CreateStage has
    // already ended the dialog on every path.
    case IDC_STAGELIFE_OK:
        cDlgWnd::OnCommand(wParam, lParam);
        CreateStage();
        return;
    case IDC_NEWSTAGE_BROWSE_TEMPLATE:
        BrowseTemplate();
        break;
    case IDC_NEWSTAGE_BROWSE_PALETTE:
        BrowsePalette();
        break;
    }
    cGenericDlg::OnCommand(wParam, lParam);
    // The window handle is checked because the command handled above may have ended the dialog.
    if (m_hWnd && m_bReady) UpdateEnables();
}

void cNewStageDlg::BrowseTemplate()
{
    char szPath[MAX_PATH] = "";
    // A cancelled file dialog returns here and leaves the edit as it was.
    if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, "data\\stgk\\", "ステージの選択", "StageFile ( *.stgk_* )\0*.stgk_*\0",
                        nullptr, FALSE, nullptr))
        return;
    // When the chosen path cannot be made relative, the edit keeps its old text.
    if (MakeRelativePath(szPath, TRUE)) m_vText[0].m_Ctrl.SetString(szPath);
}

void cNewStageDlg::BrowsePalette()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, "data\\pltk\\", "ステージパレットの選択",
                        "PaletteFile ( *.pltk )\0*.pltk\0", "pltk", FALSE, nullptr))
        return;
    if (MakeRelativePath(szPath, TRUE)) m_vText[1].m_Ctrl.SetString(szPath);
}

void cNewStageDlg::CreateStage()
{
    cEditSession& es = g_EditSession;
    cEditConfig& cfg = g_EditConfig;
    // The question is asked only when a stage is open; any answer but Yes ends with 0 and touches
    // nothing.
    if (es.m_bStageOpen && ShowMessageBox(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認",
                                          MB_YESNO) != IDYES) {
        End(0);
        return;
    }
    // Copies the controls into cfg before anything below reads cfg.
    CtrlsToData();
    ShowWaitBoxOver(g_lpStageEditWnd, m_pWndManager, "ステージを作成しています...", "ステージの新規作成",
                    g_lpStageEditWnd, 1, 1);
    // The palette file is read before anything is replaced: a missing or unreadable one leaves
    // the open stage and its undo history as they were.
    cPaletteLists plt;
    if (cfg.m_nNewPalette == NEWPLT_FILE) {
        const char* pszFile = cfg.m_strNewPaletteFile.c_str();
        if (!PathFileExistsA(pszFile)) {
            CloseWaitBox();
            ErrorBoxF("ステージパレットファイル %s が見つかりません！", pszFile);
            End(0);
            return;
        }
        // The file is read into the local plt, which reaches the stage only after the template has
        // been loaded.
        if (!ReadStagePaletteFile(pszFile, 0, plt)) {
            CloseWaitBox();
            ErrorBoxF("ステージパレットファイル %s の読み込みに失敗しました！", pszFile);
            End(0);
            return;
        }
    }
    // From here on, the old undo history is gone, even if loading the template fails.
    es.m_Undo.Clear();
    if (!cfg.m_strNewTemplate.empty()) {
        if (!g_Stage.LoadNewestVersion(cfg.m_strNewTemplate.c_str(), "stgk")) {
            CloseWaitBox();
            ErrorBoxF("ステージファイル %s が見つかりません！", cfg.m_strNewTemplate.c_str());
            // Makes a new undo history from g_Stage's undo count, pitch and height, so the editor
            // is not left without one after the clear above.
            es.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
            End(0);
            return;
        }
    } else {
        // An empty template path gives a reset stage instead of a loaded one.
        g_Stage.Reset();
        g_Stage.Normalize();
    }
    // Choice 3 takes the file's lists; choices 0 to 2 go to ApplyNewStagePalette, where 0 leaves
    // the palette as it is.
    if (cfg.m_nNewPalette == NEWPLT_FILE) TakeStagePalette(plt);
    else ApplyNewStagePalette(cfg.m_nNewPalette);
    // Normalized again because the palette has just changed.
    g_Stage.Normalize();
    es.m_bStageOpen = 1;
    // The new stage has no file yet.
    es.m_strStagePath.clear();
    // Reached only on success; failed paths end without saving, though cfg in memory already holds
    // the new choices.
    SaveEditConfig();
    CloseWaitBox();
    End(1);
}

int RunNewStageDlg(cStageEditWnd* pOwner)
{
    // Any dialog left from an earlier run is deleted first; afterwards the pointer is reset to
    // null, so the owner never keeps a deleted dialog.
    delete pOwner->m_pNewStageDlg;
    pOwner->m_pNewStageDlg = new cNewStageDlg(pOwner, &g_WndManager);
    const int nResult = (int)pOwner->m_pNewStageDlg->DoModal(RUNFLAG_DISABLEALL);
    delete pOwner->m_pNewStageDlg;
    pOwner->m_pNewStageDlg = nullptr;
    // Any result other than 1, such as a cancel, counts as 0.
    return nResult == 1 ? 1 : 0;
}
