#include "model/stage/StageLoad.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"

cThread thStageLoad;

namespace {
struct sStageLoad {
    std::string strPath;
    cEdStage* pStage;
    volatile int bLoaded;
    volatile int bDone;  // the worker left by itself
};

unsigned __stdcall LoadStageThreadProc(void* pArg)
{
    sStageLoad* p = static_cast<sStageLoad*>(pArg);
    // The stage was made for this load: it is read in place and dropped when the read fails.
    p->bLoaded = ReadFileInPlace(*p->pStage, p->strPath.c_str());
    p->bDone = 1;
    return 0;
}

// Waits for the worker, dropping what arrives. false when a WM_QUIT came (its exit code in
// nQuitCode). A WM_PAINT is the one message that an undispatched removal does not take away:
// it comes back at once while its window stays invalid (the wait box shown just before the
// load is), so it ends the emptying of the queue and the window is painted after the load.
bool WaitDroppingMessages(HANDLE hThread, WPARAM& nQuitCode)
{
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                nQuitCode = msg.wParam;
                return false;
            }
            if (msg.message == WM_PAINT) break;
        }
        if (WaitForSingleObject(hThread, 0) != WAIT_TIMEOUT) return true;
        MsgWaitForMultipleObjects(1, &hThread, FALSE, 10, QS_ALLINPUT & ~QS_PAINT);
    }
}
} // namespace

int LoadStageInThread(const char* pszPath, int bFindNewest)
{
    g_Stage.m_bFindNewest = bFindNewest;
    std::string strPath = pszPath ? pszPath : "";
    if (bFindNewest && !FindNewestVersionFileStr(strPath, strPath, g_FormatNames[FORMAT_STGK])) return 0;
    g_Stage.m_strFile = strPath;
    g_Stage.m_bLoaded = 0;
    if (!RecoverBrokenFile(strPath.c_str())) return 0;

    sStageLoad load{strPath, new cEdStage(), 0, 0};
    load.pStage->m_nWheelDir = g_Stage.m_nWheelDir;  // a setting of the editor, kept unless upgraded
    if (!thStageLoad.Start(LoadStageThreadProc, &load)) {
        delete load.pStage;
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return 0;
    }
    WPARAM nQuitCode = 0;
    if (!WaitDroppingMessages(thStageLoad.m_hThread, nQuitCode)) {
        LogError("msg.message == WM_QUIT");
        load.pStage->m_bCancelRead = 1;
        thStageLoad.Exit();
        // A worker that had to be terminated may have left its stage in any state: it is left
        // alone, and the open stage's palette registered again in place of the one it used.
        if (load.bDone) delete load.pStage;
        else RegisterOpenStage();
        PostQuitMessage((int)nQuitCode);
        return 0;
    }
    thStageLoad.Exit();
    if (g_bFatal) {
        // A checked-access failure (here or on the worker) posted WM_CLOSE, which the wait
        // dropped with the rest: the program is closing, so nothing is taken from the file
        // and the close is posted again.
        delete load.pStage;
        FatalQuit();
        return 0;
    }
    if (!load.bLoaded) {
        delete load.pStage;
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return 0;
    }
    g_Stage.SwapContents(*load.pStage);
    delete load.pStage;
    g_Stage.m_bLoaded = 1;
    return 1;
}
