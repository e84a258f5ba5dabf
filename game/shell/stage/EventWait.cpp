/*
 * Runs the nested frame loops that hold the stage frozen: the event wait for messages, choices and
 * frame waits, and the ranking display after a clear. Both loops drain the message queue, sleep
 * while inactive, start each frame through the loop host, read pad 0 and draw the frozen stage
 * before presenting. Because all of this goes through cLoopHost, a test can drive the loops with
 * its own host. The player's host wraps the scene manager's frame functions, and RunOnThread
 * starts a loop on its own thread while the caller parks until it ends.
 */
#include "game/shell/stage/EventWait.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "common/util/Timing.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/Ranking.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Present.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/Replay.h"
#include "game/shell/SceneManager.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StagePlayScene.h"
#include "game/engine/StageScene.h"
#include "model/system/EdSystem.h"
#include <mmsystem.h>
#include <algorithm>
#include <memory>

namespace {

const int SOUND_CURSOR = 0;
const int SOUND_DECIDE = 1;
const int SOUND_PAGE = 6;
const int SOUND_MESSAGE_NEXT = 12;
const WORD BUTTON_DECIDE = 1;
const WORD BUTTON_PAGE = 8;  // button 4
// Where the ranking of a clear is shown (the menu layout's entry 2).
const int RANKING_X = 184, RANKING_Y = 64;

// The row the choice cursor starts on: the first choice that is the default or whose variable
// holds its value; the first choice when none is.
int StartRow(const std::vector<sChoiceEntry>& v, const cStageScene& scene)
{
    // The first entry that is marked default or whose variable matches wins. Example: with a
    // matching variable at 0 and the default at 1, the row is 0.
    for (size_t i = 0; i < v.size(); i++) {
        const sChoiceEntry& c = v[i];
        if (c.bDefault) return (int)i;
        if (c.bCommon) {
            const std::vector<int>& vars = g_Session.m_vCommonVar;
            // A negative variable number becomes huge in size_t and fails the bounds test, so it
            // never matches.
            if ((size_t)c.nCommonNo < vars.size() && vars[(size_t)c.nCommonNo] == c.nValue) return (int)i;
        } else if (c.bStage) {
            const std::vector<int>& vars = scene.m_vStageVar;
            if ((size_t)c.nStageNo < vars.size() && vars[(size_t)c.nStageNo] == c.nValue) return (int)i;
        }
    }
    return 0;
}

bool InList(const std::list<cMessage>& list, const cMessage* p)
{
    // Compares addresses only, so a message pointer is dereferenced only while it still belongs to
    // the list.
    for (const cMessage& m : list)
        if (&m == p) return true;
    return false;
}

}  // namespace

int AutoProgressFrames(int nSetting, int nFrameRate)
{
    // Example at 60 fps: setting 3 gives trunc(1.5) = 1 second, 60 frames; setting 0 gives 6
    // frames.
    if (nSetting == MESSAGE_PROGRESS_OFF) return -1;
    if (nSetting == 0) return (int)(0.1 * nFrameRate);
    return (int)(nSetting * 0.5) * nFrameRate;
}

int RunEventLoop(cStageScene& scene, cLoopHost& host)
{
    if (scene.m_bQuit) return 0;
    cWaitState& w = scene.m_Present.m_Wait;
    cPadRecord& pad = PlayerInput(0);
    cPadRecord saved;
    // The key state is saved and the input history cleared, so presses made before the wait do not
    // count inside it; the state is restored at the normal end.
    SaveKeyState(pad, saved);
    ClearRings(pad);
    ClearRuns(pad);
    ClearDirections(pad);
    ClearButtons(pad);

    // The window of a waiting message holds its choices; kept alive while the loop runs even
    // if the message leaves the list meanwhile.
    std::shared_ptr<cMessageWindow> pWin;
    if (w.m_pMessage && InList(scene.m_Present.m_lMessage, w.m_pMessage)) {
        MessageWindowOf(*w.m_pMessage, cPlayMessageVars());
        pWin = w.m_pMessage->m_pWindow;
    }
    const int nChoices = pWin && pWin->m_bChoices ? (int)pWin->m_vChoice.size() : 0;
    // Only a message waiting for the decide key gets the input delay.
    int nDelay = w.m_nMode == WAIT_MESSAGE && w.m_bKey ? EVENT_INPUT_DELAY : 0;
    if (nChoices > 0) {
        g_Cursor.Reset();
        // A replay takes its recorded row. A negative row becomes 0, and the chosen index is kept
        // at or below the last choice.
        int nRow = scene.m_bReplayPlay ? GetReplayChoice(g_ReplayRecord) : StartRow(pWin->m_vChoice, scene);
        nRow = std::max(0, nRow);
        g_Cursor.Cur()->nRow = nRow;
        pWin->m_nChosen = std::min(nRow, nChoices - 1);
    }
    // Automatic progress applies only to replays; -1 means the loop waits for a key.
    const int nProgress = scene.m_bReplayPlay
                              ? AutoProgressFrames(g_OptionData.m_nReplayMsgSeconds, g_SceneManager.m_nFrameRate)
                              : -1;
    int nSinceDelay = 0;
    bool bQuitNoted = false;
    DWORD dwQuitStart = 0;
    for (;;) {
        int nMsg = host.PeekMsg();
        if (nMsg == cLoopHost::MSG_QUIT) return 1;
        // Other messages are consumed one per pass before any frame runs.
        if (nMsg != cLoopHost::MSG_NONE) continue;
        if (!host.IsActive()) {
            host.Sleep1();
            continue;
        }
        // Once quit is requested, the loop waits EVENT_QUIT_MS and then posts WM_QUIT to its own
        // thread; the next PeekMsg sees it and the loop returns 1.
        if (scene.m_bQuit) {
            if (!bQuitNoted) {
                bQuitNoted = true;
                dwQuitStart = host.Now();
            } else if (host.Now() - dwQuitStart >= EVENT_QUIT_MS) {
                host.PostQuit();
            }
            continue;
        }
        host.BeginFrame();
        RecordRings(pad);
        OnePress(pad, 0);
        // The cursor moves only after the input delay.
        if (nChoices > 0 && nDelay <= 0) {
            KeyRepeat(pad);
            WORD wDir = pad.m_wDir;
            g_Cursor.MoveGrid(&wDir, 0, 0, 0, 16, 1, nChoices);
            if (wDir & (KEY_UP | KEY_DOWN)) PlaySE(SOUND_CURSOR);
            pWin->m_nChosen = std::min(g_Cursor.Cur()->nRow, nChoices - 1);
        }
        // A replay save request skips the rest of the frame, including its drawing.
        if (host.CheckReplayKeys()) continue;
        if (nDelay > 0) {
            nDelay--;
        } else if (w.m_bKey) {
            // Decide counts only as a fresh press: the button is down now and not set in entry 1
            // of the button ring.
            bool bDecide = (pad.m_wButton & BUTTON_DECIDE) && !(WordAt(pad, RING_BUTTON, 1) & BUTTON_DECIDE);
            // nSinceDelay counts only frames after the delay has run out.
            bool bTimeUp = nProgress >= 0 && ++nSinceDelay >= nProgress;
            if (bDecide) host.SetKeysHeld();
            if (bDecide || bTimeUp) break;
        } else if (--w.m_nFrames < 0) {
            return 1;
        }
        host.DrawFrozenStage();
        host.Present();
    }
    PlaySE(w.m_nMode == WAIT_MESSAGE && nChoices == 0 ? SOUND_MESSAGE_NEXT : SOUND_DECIDE);
    if (nChoices > 0) {
        // Clamped again, because the window's choice may have changed during the loop; the value
        // is stored only if the message is still listed.
        const int nChosen = std::max(0, std::min(pWin->m_nChosen, nChoices - 1));
        if (w.m_pMessage && InList(scene.m_Present.m_lMessage, w.m_pMessage))
            w.m_pMessage->m_nChoice = pWin->m_vChoice[(size_t)nChosen].nValue;
        // A replay feeds the row back as the start of the same menu.
        if (!scene.m_bReplayPlay) AddReplayChoice(g_ReplayRecord, nChosen);
    }
    RestoreKeyState(pad, saved);
    return 1;
}

int RunRankingLoop(cStageScene& scene, cLoopHost& host, cRankingFile& rf, int nPlayMode)
{
    cSaveData& s = g_Session;
    // StepToOpenStage is called only for a play mode inside the system's ranking list.
    if (nPlayMode >= 0 && (size_t)nPlayMode < g_System.m_vRanking.size()) s.StepToOpenStage(nPlayMode, 0);
    cPadRecord& pad = PlayerInput(0);
    for (;;) {
        int nMsg = host.PeekMsg();
        if (nMsg == cLoopHost::MSG_QUIT) return 1;
        if (nMsg != cLoopHost::MSG_NONE) continue;
        if (!host.IsActive()) {
            host.Sleep1();
            continue;
        }
        host.BeginFrame();
        OnePress(pad, 0);
        KeyRepeat(pad);
        if (pad.m_wButton & BUTTON_DECIDE) break;
        // The page button changes anything only when more than one genre exists.
        if ((pad.m_wButton & BUTTON_PAGE) && CountRankingGenres(nPlayMode) > 1) {
            PlaySE(SOUND_PAGE);
            s.StepToOpenStage(nPlayMode, 1);
        }
        host.DrawFrozenStage();
        // The column is clamped to [0, RANK_LIST_COUNT - 1]; the row is -1 when the scene has no
        // position for that kind.
        int nKind = std::max(0, std::min(s.m_nRankColumn, RANK_LIST_COUNT - 1));
        int nRow = (size_t)nKind < scene.m_vRankPos.size() ? scene.m_vRankPos[(size_t)nKind] : -1;
        // The null mode of headless runs has no fonts to draw the list with.
        if (!bDDNullMode && (size_t)nKind < rf.m_vRanking.size()) DrawRankingKind(rf, &sdBackBuffer, RANKING_X, RANKING_Y, nKind, nRow);
        host.Present();
    }
    PlaySE(SOUND_DECIDE);
    return 1;
}


// --- in the player ---------------------------------------------------------------------------

namespace {

// The loops on their own threads, with the scene manager's frame functions.
class cThreadLoopHost : public cLoopHost {
public:
    int PeekMsg() override
    {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return MSG_NONE;
        return msg.message == WM_QUIT ? MSG_QUIT : MSG_OTHER;
    }
    bool IsActive() override
    {
        // The park point is passed before the active flag is read.
        ParkPoint();
        return g_bActive.load() != 0;
    }
    void Sleep1() override { Sleep(1); }
    DWORD Now() override { return timeGetTime(); }
    void PostQuit() override { PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0); }
    void BeginFrame() override
    {
        WaitFrame(g_SceneManager.m_nFrameRate);
        InitTimer();
        // A failed surface restore marks the run as fatal and asks the main window to close, but
        // the frame still goes on.
        if (!RestoreLostSurfaces()) {
            g_bFatal = 1;
            if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        }
        PollInputDevices();
    }
    int CheckReplayKeys() override
    {
        // The static cooldown is shared by every host and both loops.
        static int s_nCooldown = 0;
        return ::CheckReplayKeys(s_nCooldown);
    }
    void DrawFrozenStage() override
    {
        if (cStagePlayScene* p = StageSceneObject()) p->Draw().DrawStage(false, true, false, true);
    }
    // The frame rate stays on the screen while a message or the ranking holds the stage.
    void Present() override { g_SceneManager.FinishFrame(); }
    void SetKeysHeld() override
    {
        if (cStagePlayScene* p = StageSceneObject()) p->m_bKeysHeld = 1;
    }

private:
    static cStagePlayScene* StageSceneObject()
    {
        // Null when the stage slot holds no cStagePlayScene; the callers then skip drawing and key
        // holding.
        return dynamic_cast<cStagePlayScene*>(g_SceneManager.Scene(SCENE_STAGE));
    }
};

struct sLoopStart {
    cStageScene* pScene;
    cRankingFile* pRanking;  // the ranking display's file and play mode
    int nPlayMode;
};

unsigned __stdcall EventLoopBody(void* pArg)
{
    cFrameThreadScope running;
    cThreadLoopHost host;
    // The loop's result becomes the thread's exit code.
    return (unsigned)RunEventLoop(*static_cast<sLoopStart*>(pArg)->pScene, host);
}

unsigned __stdcall RankingLoopBody(void* pArg)
{
    cFrameThreadScope running;
    cThreadLoopHost host;
    sLoopStart& start = *static_cast<sLoopStart*>(pArg);
    return (unsigned)RunRankingLoop(*start.pScene, host, *start.pRanking, start.nPlayMode);
}

// Starts the body on the thread, posts to it until its queue takes the post, and waits for its
// end as a parked stretch (the nested thread runs the frames meanwhile).
void RunOnThread(cThread& th, ThreadFunc pfnBody, sLoopStart start)
{
    // start is passed by value, and its address goes to the thread; it stays valid because this
    // function returns only after the thread ends.
    cParkedScope parked;
    if (!th.Start(pfnBody, &start)) {
        LogError("nested loop thread not started");
        return;
    }
    // The post fails until the new thread's queue exists, so it is retried; the retries stop once
    // the thread has ended.
    while (!PostThreadMessageA(th.GetThreadId(), WM_APP, 0, 0)) {
        if (WaitForSingleObject(th.m_hThread, 0) != WAIT_TIMEOUT) break;
        Sleep(0);
    }
    th.WaitEnd();
}

}  // namespace

// The event wait has no ranking file, so its ranking pointer is null.
void RunEventLoopOnThread(cStageScene& scene) { RunOnThread(thPause, EventLoopBody, {&scene, nullptr, 0}); }

void RunRankingLoopOnThread(cStageScene& scene, cRankingFile& rf, int nPlayMode)
{
    RunOnThread(thRanking, RankingLoopBody, {&scene, &rf, nPlayMode});
}

