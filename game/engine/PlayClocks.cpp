// The clocks of play (time limit, play time), the pause key, and the bookkeeping of a stage
// clear: the session's totals, the ranking values and the extra lives.
#include "game/data/PlayGlobals.h"
#include "game/data/SaveData.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/PresentCmds.h"
#include "game/graphics/FrameTiming.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <climits>

static const int MAX_PLAY_TIME = 599999;  // hundredths of a second
static const int MAX_LIVES = 99;
static const int LIVES_UNLIMITED = 999999;
static const int SE_MENU = 4;
static const int ONE_UP_FRAMES = 30;  // the wait of each extra-life message

bool PlayKeyDown(int nVirtKey) { return PlayHooks().IsKeyDown(nVirtKey); }

bool cStageScene::CheckPauseKey()
{
    if (!m_bReplayPlay && !g_System.m_bSpacePause) return false;
    if (!PlayKeyDown(VK_SPACE)) return false;
    PlaySE(SE_MENU);
    return true;
}

bool cStageScene::TickTimeLimit(int nDelta)
{
    if (m_bNoTimeLimit) return false;
    if (!FrameSkipGate(1, 60)) return false;
    int64_t n = (int64_t)m_nTimeLeft + nDelta;
    if (n >= 1000) n = 999;
    if (n <= 0) {
        m_nTimeLeft = 0;
        return true;
    }
    m_nTimeLeft = (int)n;
    return false;
}

void cStageScene::CountPlayTime()
{
    if (m_nPlayTime > MAX_PLAY_TIME - 1) return;
    m_nPlayFrames++;
    m_nPlayTime = (int)std::min<int64_t>((int64_t)m_nPlayFrames * 100 / 60, MAX_PLAY_TIME);
}

static int SaturatingAdd(int a, int b)
{
    return (int)std::max<int64_t>(INT_MIN, std::min<int64_t>((int64_t)a + b, INT_MAX));
}

void cStageScene::OnStageClear()
{
    PlaySE(SE_STAGE_CLEAR);
    if (m_bStageCleared) m_bReplayCleared = 1;
    AddStageTotals();
    m_bRankingEntered = m_bRankingEligible = 0;
    m_vRankPos.assign(5, -1);
    if (!m_bStartedWithFile && !(m_bRankingEnabled && IsLastStage())) return;
    const cSaveData& s = g_Session;
    m_vRankValue = {s.m_nTotalScore, s.m_nTotalTimeLeft, s.m_nTotalClearTime, s.m_nTotalHp, s.m_nTotalSp};
    if (m_bEditorStarted) return;
    for (int i = 0; i < 5; i++) {
        m_vRankPos[(size_t)i] = RankPosition(i, m_vRankValue[(size_t)i]);
        if (m_vRankPos[(size_t)i] != -1) m_bRankingEligible = 1;
    }
}

void cStageScene::AddStageTotals()
{
    cSaveData& s = g_Session;
    const int nOld = s.m_nTotalScore;
    s.m_nTotalScore = SaturatingAdd(s.m_nTotalScore, s.m_nScore);
    if (!m_bNoTimeLimit) s.m_nTotalTimeLeft = SaturatingAdd(s.m_nTotalTimeLeft, m_nTimeLeft);
    s.m_nTotalClearTime = SaturatingAdd(s.m_nTotalClearTime, m_nPlayTime);
    if (!m_vPlayer.empty()) {
        s.m_nTotalHp = SaturatingAdd(s.m_nTotalHp, Hero().m_nCurHp);
        s.m_nTotalSp = SaturatingAdd(s.m_nTotalSp, Hero().m_nCurSp);
    }
    const int N = g_System.m_nOneUpScore;
    if (s.m_nLives == LIVES_UNLIMITED || !g_System.m_bClearOneUp || N == 0) return;
    // Each extra life is shown with its own wait; at 99 lives there is nothing more to grant,
    // so none is shown (a small step and a large score would otherwise stall for minutes).
    int64_t nLives = (int64_t)s.m_nTotalScore / N - (int64_t)nOld / N;
    for (int64_t k = 0; k < nLives && s.m_nLives < MAX_LIVES; k++) {
        s.m_nLives = std::min(s.m_nLives + 1, MAX_LIVES);
        PlaySE(SE_ONE_UP);
        // The message waits at the end of the queue for its 30 frames, the game standing
        // still; then it leaves the queue again (only it: messages before it stay).
        const int nHeroId = m_vPlayer.empty() ? -1 : Hero().m_nObjId;
        std::list<cMessage>& list = m_Present.m_lMessage;
        cMessage msg;
        msg.m_nFrames = ONE_UP_FRAMES;
        msg.m_nSpeakerId = nHeroId;
        cWaitState wait;
        wait.m_nMode = WAIT_ONEUP;
        wait.m_nFrames = ONE_UP_FRAMES;
        wait.m_pMessage = &*list.insert(list.end(), msg);
        m_nOneUpMessages++;
        PlayHooks().ShowOneUp(*this, nHeroId);
        RunPause(*this, wait);
        for (auto m = list.begin(); m != list.end(); ++m) {
            if (&*m == wait.m_pMessage) {
                list.erase(m);
                break;
            }
        }
        m_nOneUpMessages--;
        if (m_bQuit) {
            PlayHooks().RequestClose();
            break;
        }
    }
}
