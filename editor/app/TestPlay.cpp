#include "editor/app/TestPlay.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Timing.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/GameProgram.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "model/stage/OpenStage.h"

DWORD g_dwTestPlayStart = 0;

namespace {
// A repeated key press within this time after a launch is swallowed without a word.
const DWORD DOUBLE_LAUNCH_QUIET_MS = 3000;

BOOL SystemLaunch(SHELLEXECUTEINFOA* pInfo) { return ShellExecuteExA(pInfo); }
TestPlayLauncher s_pfnLaunch = SystemLaunch;
HANDLE s_hPlayer = nullptr;

void ShowUndoStates()
{
    if (!g_lpStageEditWnd) return;
    g_lpStageEditWnd->UpdateUndoButtons();
    g_lpStageEditWnd->UpdateUndoMenu();
}

void ReleasePlayer()
{
    if (s_hPlayer) CloseHandle(s_hPlayer);
    s_hPlayer = nullptr;
    if (g_MainFrame.m_hWnd) KillTimer(g_MainFrame.m_hWnd, TESTPLAY_TIMER);
}

// The undo buffers were freed for the player; a named stage has them again.
void AllocUndoAfterPlay()
{
    if (!g_EditSession.m_strStagePath.empty())
        g_EditSession.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    ShowUndoStates();
}

// The stage and the common palette on disk for the player; false (the launch refused) with
// the reason shown.
bool SaveForPlay()
{
    cEditSession& es = g_EditSession;
    HWND hOwner = g_lpStageEditWnd ? g_lpStageEditWnd->m_hWnd : nullptr;
    if (es.m_strStagePath.empty()) {
        ErrorBoxF("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
        return false;
    }
    if (!g_Stage.HasPlayer()) {
        ShowMessageBox(hOwner, "プレイヤーが配置されていません！", "エラー", MB_OK);
        return false;
    }
    int bWriteFailed = 0;
    if (!SaveStage(1, &bWriteFailed)) {
        // A file that refused the write has been named already; the path is not the reason.
        if (!bWriteFailed) ErrorBoxF("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
        return false;
    }
    // A common palette that could not be written would leave the player on the old one: its
    // box names the file and the changes stay marked.
    if (g_lpStageEditWnd && !g_lpStageEditWnd->SaveCommonPalette()) return false;
    es.m_bStageModified = 0;
    if (g_lpStageEditWnd) g_lpStageEditWnd->UpdateTitle();
    return true;
}
}

TestPlayLauncher SetTestPlayLauncher(TestPlayLauncher pfnLaunch)
{
    TestPlayLauncher pfnOld = s_pfnLaunch;
    s_pfnLaunch = pfnLaunch ? pfnLaunch : SystemLaunch;
    return pfnOld;
}

void FreeUndoForTestPlay()
{
    g_EditSession.m_Undo.Clear();
    ShowUndoStates();
}

void StartTestPlay(int bWholeGame)
{
    std::string strProgram;
    if (!FindGameProgram(strProgram)) {
        ErrorBoxF("ゲームプログラムが見つかりません！");
        return;
    }
    // A player that went away without its notice must not block this launch.
    PollTestPlayProcess();
    if (g_bTestPlayRunning) {
        if (NowMs() - g_dwTestPlayStart >= DOUBLE_LAUNCH_QUIET_MS)
            ErrorBoxF("二重起動はできません！\n\n二重起動ではないのにこのエラーが出る場合、次の原因が考えられます。\n"
                      "・前回のテストプレイで不正終了している（この場合エディター再起動で直る）\n"
                      "・エディタープログラムとゲームプログラムのバージョンが合っていない");
        return;
    }
    g_dwTestPlayStart = NowMs();
    g_bTestPlayRunning = 1;
    if (g_EditSession.m_bStageOpen) {
        if (!SaveForPlay()) {
            g_bTestPlayRunning = 0;
            return;
        }
        // The memory goes to the player.
        FreeUndoForTestPlay();
    }

    // SW_SHOW is the player's sign that the editor started it; the stage path its only
    // parameter. The process handle tells the editor of an end that the player never reports.
    const std::string strParams = bWholeGame ? "" : g_EditSession.m_strStagePath;
    SHELLEXECUTEINFOA sei;
    ZeroMemory(&sei, sizeof(sei));
    sei.cbSize = sizeof(sei);
    sei.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    sei.hwnd = g_MainFrame.m_hWnd;
    sei.lpVerb = "open";
    sei.lpFile = strProgram.c_str();
    sei.lpParameters = strParams.empty() ? nullptr : strParams.c_str();
    sei.nShow = SW_SHOW;
    if (!s_pfnLaunch(&sei)) {
        LogErrorF("ShellExecuteExA %s failed (%lu)", strProgram.c_str(), GetLastError());
        g_bTestPlayRunning = 0;
        AllocUndoAfterPlay();
        ErrorBoxOwnerF(g_MainFrame.m_hWnd, "ゲームプログラムが呼び出せません！");
        return;
    }
    ReleasePlayer();
    s_hPlayer = sei.hProcess;
    if (s_hPlayer && g_MainFrame.m_hWnd) SetTimer(g_MainFrame.m_hWnd, TESTPLAY_TIMER, 500, nullptr);
    // The loop waits until the editor is activated again.
    g_bActive = 0;
}

void EndTestPlay()
{
    if (!g_bTestPlayRunning) return;
    ReleasePlayer();
    g_bTestPlayRunning = 0;
    AllocUndoAfterPlay();
}

void PollTestPlayProcess()
{
    if (!s_hPlayer) return;
    if (WaitForSingleObject(s_hPlayer, 0) == WAIT_TIMEOUT) return;
    EndTestPlay();
}
