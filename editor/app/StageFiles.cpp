// The stage editor's file commands: opening a stage file, saving it over its file or under a
// new name (a stage of an older version is saved again under this version's extension), and
// exporting and importing the stage palette. Every stage write goes through the model's
// SaveStageFile (work copy, whole-file replace).
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "common/wnd/GenericDlg.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "model/stage/StageLoad.h"
#include <string>

namespace {
const char* const DRIVE_MESSAGE =
    "コルヴァン本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "コルヴァンにおける全てのデータファイルは同一ドライブに保存することを推奨します。";
const char* const STAGE_SAVE_WAIT = "ステージを保存しています...";
const char* const STAGE_SAVE_TITLE = "ステージの保存";
// The filter strings the file dialogs take: pairs of a text and a pattern, ended by two zeros.
const char STAGE_OPEN_FILTER[] = "StageFile ( *.stgk_ )\0*.stgk_*\0";
const char PALETTE_FILTER[] = "StagePaletteFile ( *.pltk )\0*.pltk\0";

HWND OwnerWnd() { return g_lpStageEditWnd ? g_lpStageEditWnd->m_hWnd : nullptr; }

void ShowWait(const char* pszText, const char* pszTitle)
{
    ShowWaitBoxOver(g_lpStageEditWnd, &g_WndManager, pszText, pszTitle, g_lpStageEditWnd, 1, 1);
}

// A stage that stays open after a failed open or palette import has its undo history back.
void AllocUndoAgain()
{
    g_EditSession.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    if (g_lpStageEditWnd) {
        g_lpStageEditWnd->UpdateUndoButtons();
        g_lpStageEditWnd->UpdateUndoMenu();
    }
}

std::string Extension(const std::string& strPath)
{
    char sz[MAX_PATH] = "";
    GetExtension(sz, strPath.c_str());
    return sz;
}

// A stage that could not be written stays in memory, marked changed: the user is told which
// file refused it (a read-only file, a full disk) so that it can be saved elsewhere.
void ReportSaveFailed(const std::string& strPath, int* pbWriteFailed)
{
    if (pbWriteFailed) *pbWriteFailed = 1;
    if (!g_bFatal) ErrorBoxF("ステージファイル %s の保存に失敗しました！", strPath.c_str());
}
}

void CheckStageFileExists()
{
    const std::string& strPath = g_EditSession.m_strStagePath;
    if (strPath.empty() || FileExists(strPath.c_str())) return;
    ShowMessageBox(OwnerWnd(),
                   "現在編集中のステージのファイル名が変更された可能性があります。\n"
                   "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。",
                   "警告", MB_OK);
}

int OpenStage()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(OwnerWnd(), szPath, MAX_PATH, "data\\stgk", "読み込むファイルの選択", STAGE_OPEN_FILTER,
                        nullptr, FALSE, nullptr)) {
        CheckStageFileExists();
        return 0;
    }
    // The memory of the undo buffers goes to the stage being read.
    FreeUndoForTestPlay();
    ShowWait("ステージを読み込んでいます...", "ステージの読み込み");
    std::string strPath = szPath;
    if (!MakeRelativePathStr(strPath, TRUE)) ErrorBoxF("%s", DRIVE_MESSAGE);
    // The loader reads into a stage of its own and has said what went wrong; the open stage
    // stays as it was, so it keeps being edited with its undo history.
    if (!LoadStageInThread(strPath.c_str(), 0)) {
        CloseWaitBox();
        AllocUndoAgain();
        return 0;
    }
    g_EditSession.m_bStageOpen = 1;
    g_EditSession.m_strStagePath = strPath;
    CloseWaitBox();
    return 1;
}

int SaveStage(int bOverwrite, int* pbWriteFailed)
{
    if (pbWriteFailed) *pbWriteFailed = 0;
    cEditSession& es = g_EditSession;
    if (!g_Stage.HasPlayer())
        ShowMessageBox(OwnerWnd(), "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", MB_OK);
    g_Stage.KeepOnePlayer();
    const std::string strExt = StageFileExt();

    if (bOverwrite && !es.m_strStagePath.empty() && lstrcmpiA(Extension(es.m_strStagePath).c_str(), strExt.c_str()) == 0) {
        if (!es.m_bStageModified) return 1;
        ShowWait(STAGE_SAVE_WAIT, STAGE_SAVE_TITLE);
        const int bSaved = SaveStageFile(es.m_strStagePath.c_str(), nullptr);
        if (bSaved) es.m_bStageModified = 0;
        CloseWaitBox();
        if (!bSaved) ReportSaveFailed(es.m_strStagePath, pbWriteFailed);
        return bSaved;
    }

    const std::string strOld = es.m_strStagePath;
    char szPath[MAX_PATH] = "";
    if (bOverwrite && !strOld.empty()) lstrcpynA(szPath, StageFilePath(strOld.c_str()).c_str(), MAX_PATH);
    const std::string strFilter = "StageFile ( *." + strExt + " )" + std::string(1, '\0') + "*." + strExt +
                                  std::string(2, '\0');
    if (!SaveFileDialog(OwnerWnd(), szPath, "data\\stgk\\", "保存先のファイルの選択", strFilter.c_str(), strExt.c_str(),
                        TRUE)) {
        CheckStageFileExists();
        return 0;
    }
    ShowWait(STAGE_SAVE_WAIT, STAGE_SAVE_TITLE);
    // Saved again under this version's extension, the older file is moved, kept or deleted by
    // the project option; a save under a new name leaves the old file alone.
    const int bSaved = SaveStageFile(szPath, bOverwrite && !strOld.empty() ? strOld.c_str() : nullptr);
    if (bSaved) {
        std::string strNew = StageFilePath(szPath);
        if (!MakeRelativePathStr(strNew, TRUE)) ErrorBoxF("%s", DRIVE_MESSAGE);
        es.m_strStagePath = strNew;
        es.m_bStageModified = 0;
    }
    CloseWaitBox();
    if (!bSaved) ReportSaveFailed(StageFilePath(szPath), pbWriteFailed);
    return bSaved;
}

int LoadStagePaletteFile()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(OwnerWnd(), szPath, MAX_PATH, "data\\pltk", "読み込むファイルの選択", PALETTE_FILTER, "pltk",
                        FALSE, nullptr))
        return 0;
    // The model reads the file whole before it takes it: an unreadable one changes nothing.
    if (!LoadStagePalette(szPath, 0)) {
        ErrorBoxF("ステージパレットファイル %s の読み込みに失敗しました！", szPath);
        return 0;
    }
    return 1;
}

int SaveStagePaletteFile()
{
    char szPath[MAX_PATH] = "";
    if (!SaveFileDialog(OwnerWnd(), szPath, "data\\pltk\\", "保存先のファイルの選択", PALETTE_FILTER, "pltk", FALSE))
        return 0;
    if (!SaveStagePalette(szPath)) {
        ErrorBoxF("ステージパレットファイル %s の保存に失敗しました！", szPath);
        return 0;
    }
    return 1;
}
