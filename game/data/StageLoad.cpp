#include "game/data/StageLoad.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayStage.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include <memory>
#include <string>

cThread thLoad("thLoad");

namespace {
struct sLoadJob {
    std::string strPath;
    cEdStage* pStage;
    volatile int bRead;
};

unsigned __stdcall LoadStageThreadProc(void* pArg)
{
    sLoadJob* p = static_cast<sLoadJob*>(pArg);
    p->bRead = p->pStage->LoadFromFile(p->strPath.c_str());
    return 0;
}

// Services the calling thread's messages until the loader ends. false when a WM_QUIT came
// (its exit code in nQuitCode); the loader still runs then.
bool ServiceMessagesUntilLoaded(WPARAM& nQuitCode)
{
    for (;;) {
        // The queue first, so that a quit already waiting is never missed.
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                nQuitCode = msg.wParam;
                return false;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        if (WaitForSingleObject(thLoad.m_hThread, 0) != WAIT_TIMEOUT) return true;
        // Nothing queued: sleep until the loader ends or a message arrives.
        HANDLE h = thLoad.m_hThread;
        MsgWaitForMultipleObjectsEx(1, &h, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}
} // namespace

int CheckStageTrailer(const char* pszPath, int bFatal)
{
    if (CheckStageEndMark(pszPath) != 0) return 1;
    LogMessage("ステージファイル %s が破損しています！", pszPath);
    ErrorBoxF("ステージファイル %s が破損しています！", pszPath);
    if (bFatal) FatalQuit();
    return 0;
}

int LoadStageFile(const char* pszName, int bFindNewest, cEdStage* pSettings, cEdChara* pPlayer, int bFatal)
{
    std::string strPath = pszName ? pszName : "";
    // A message dispatched while a load waits may not start a second one on the same thread
    // object: the first load's handle would be lost.
    if (thLoad.m_hThread) {
        LogErrorF("stage load of %s refused: a load is under way", strPath.c_str());
        return 0;
    }
    if (bFindNewest && !FindNewestVersionFileStr(strPath, strPath, g_FormatNames[FORMAT_STGK])) return 0;
    MakeRelativePathStr(strPath, FALSE);
    // A refused file leaves a stage that is still in use as it was.
    const std::string strOldFile = g_Stage.m_strFile;
    const int bOldLoaded = g_Stage.m_bLoaded;
    auto refuse = [&]() {
        if (!bFatal) {
            g_Stage.m_strFile = strOldFile;
            g_Stage.m_bLoaded = bOldLoaded;
        }
        return 0;
    };
    g_Stage.m_strFile = strPath;
    if (!CheckStageTrailer(strPath.c_str(), bFatal)) return refuse();

    std::unique_ptr<cEdStage> pRead(new cEdStage());
    UsePlacedLists(*pRead);
    sLoadJob job{strPath, pRead.get(), 0};
    g_Stage.m_bLoaded = 0;
    const int bFatalBefore = g_bFatal;
    if (!thLoad.Start(LoadStageThreadProc, &job)) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return refuse();
    }
    WPARAM nQuitCode = 0;
    if (!ServiceMessagesUntilLoaded(nQuitCode)) {
        LogError("msg.message == WM_QUIT");
        // The reader stops at its next element and closes the file; the loader is never ended
        // by force, which could leave the C runtime's locks held.
        pRead->m_bCancelRead = 1;
        thLoad.WaitEnd();
        PostQuitMessage((int)nQuitCode);
        return refuse();
    }
    thLoad.WaitEnd();
    // A checked access failed on the loader: the program is already closing.
    if (g_bFatal && !bFatalBefore) return 0;
    if (!job.bRead) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return refuse();
    }
    const int nPlayer = FindPlayerEntry(*pRead);
    if (nPlayer < 0) {
        ErrorBox("主人公が配置されていないのでプレイできません！");
        if (bFatal) FatalQuit();
        return refuse();
    }
    g_Stage.SwapContents(*pRead);
    g_Stage.m_bLoaded = 1;
    if (pSettings) CopyStageSettings(*pSettings, g_Stage);
    if (pPlayer) *pPlayer = g_Stage.m_vCellChara[(size_t)nPlayer];
    return 1;
}
