// The event wait and the ranking display run frame by frame through the harness's loop host:
// a character's flow on a fixture stage shows a pausing message (input ignored for 20 frames,
// decide ends it with sound 12, pad 0 as it was before), a timed pausing message shows its 60
// frames, choices start on their default or variable and return the chosen value into the flow
// and the replay, a replay's messages go on by themselves, the quit request ends the wait after
// 2000 ms of its clock, and the ranking display steps through the kinds until decide.
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/Ranking.h"
#include "game/data/SaveData.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/Present.h"
#include "game/shell/Replay.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/EventWait.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StageResources.h"
#include "model/flow/CmdKinds.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

typedef std::vector<std::pair<unsigned short, unsigned short>> tKeys;

// Key words with button 1 held on the listed frames (inclusive spans) and nothing else.
tKeys Decide(std::vector<std::pair<int, int>> vSpans, unsigned short wOther = 0)
{
    tKeys v(200, {0, wOther});
    for (auto s : vSpans)
        for (int f = s.first; f <= s.second; f++) v[(size_t)f].second |= KEY_B1;
    return v;
}

std::vector<int> MessageParams(int nDisplay, int nTime, int bPause)
{
    std::vector<int> p(21, 0);
    p[6] = nDisplay;
    p[7] = nTime;
    p[8] = bPause;
    return p;
}

class EventWait : public testing::Test {
protected:
    EventWait() { fx.PlaceChara(3, 5, cPlayFixture::MakeHero()); }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        d.Rec().Clear();
        d.Rec().m_pLoopHost = &host;
        PlayField().m_pCurFlow = &flow;
        g_ReplayRecord.Clear();
    }
    void TearDown() override
    {
        PlayField().m_pCurFlow = nullptr;
        d.Scene().m_Present.Clear();
        ClearMessageSurfaces();
        g_ReplayRecord.Clear();
    }
    void Show(const std::vector<int>& p, const std::string& strText)
    {
        cmd = MakeCmd(FlowCmd::Message, p);
        cmd.m_strText = strText;
        cCmdRun e;
        e.m_pCmd = &cmd;
        ExecFlowCommand(d.Hero(), e);
    }
    std::vector<int>& Sounds() { return d.Rec().m_vSE; }

    cNullScreen screen;
    cDrawRecorder draws;
    cPlayFixture fx;
    cPlayDriver d;
    cScriptedLoopHost host;
    cFlowState flow;
    cEdCmd cmd;
};

}  // namespace

TEST(EventWaitRules, AutoProgressTime)
{
    struct {
        int nSetting, nFrames;
    } cases[] = {{0, 6}, {1, 0}, {2, 60}, {3, 60}, {4, 120}, {20, 600}, {21, -1}};
    for (const auto& c : cases) EXPECT_EQ(c.nFrames, AutoProgressFrames(c.nSetting, 60)) << c.nSetting;
}

TEST(EventWaitFlow, AFlowsPausingMessageWaitsForANewDecide)
{
    // The key scripts of the wait's frames and the frame that ends it.
    struct {
        const char* pszCase;
        std::vector<std::pair<int, int>> vDecide;
        int nEndFrame;
    } cases[] = {
        {"at once after the delay", {{20, 20}}, 20},
        {"a press in the delay is ignored", {{5, 5}, {25, 25}}, 25},
        {"held through the delay: only a new press", {{0, 30}, {32, 33}}, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        cPlayFixture fx;
        fx.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        cEdChara ch = cPlayFixture::MakeChara(1);
        cEdCmd msg = MakeCmd(FlowCmd::Message, MessageParams(MESSAGE_UNTIL_KEY, 0, 1));
        msg.m_strText = "Hello";
        ch.m_vFlow = {MakeFlow(0, {msg, MakeCmd(FlowCmd::Wait, {}, 1000)})};
        fx.PlaceChara(5, 5, ch);
        fx.WriteAndReload();
        cNullScreen screen;
        cDrawRecorder draws;
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cScriptedLoopHost host;
        host.m_vKeys = Decide(c.vDecide);
        d.Rec().m_pLoopHost = &host;
        // Play holds button 4 when the message comes: the wait clears it and puts it back.
        d.Script({{0, KEY_B4}});
        d.RunFrames(1);
        ASSERT_EQ(1u, d.Rec().m_vWait.size());
        EXPECT_EQ(WAIT_MESSAGE, d.Rec().m_vWait[0].m_nMode);
        EXPECT_EQ(std::vector<int>{1}, d.Rec().m_vLoopResults);
        EXPECT_EQ(c.nEndFrame + 1, host.m_nFrames);
        EXPECT_EQ(c.nEndFrame, host.m_nPresented);
        EXPECT_EQ(1, host.m_bKeysHeld);
        ASSERT_FALSE(d.Rec().m_vSE.empty());
        EXPECT_EQ(SE_MESSAGE, d.Rec().m_vSE.front());
        EXPECT_EQ(12, d.Rec().m_vSE.back());
        EXPECT_EQ(KEY_B4, PlayerInput(0).m_wButton);
        // The message opened over 19 frames, then showed on every frame that went on, and is
        // gone after its wait.
        EXPECT_EQ((size_t)(c.nEndFrame - 19), draws.Of(DOP_BLT).size());
        EXPECT_TRUE(d.Scene().m_Present.m_lMessage.empty());
        EXPECT_TRUE(g_lMessageSD.empty());
        d.Scene().m_Present.Clear();
    }
}

TEST_F(EventWait, ATimedPausingMessageShowsSixtyFrames)
{
    const DDSURFACEDATA* lpShown = nullptr;
    host.m_fnOnFrame = [&](int n) {
        if (n == 0) lpShown = d.Scene().m_Present.m_lMessage.front().m_pWindow->m_lpSD;
    };
    host.m_vKeys = Decide({{10, 70}});
    Show(MessageParams(MESSAGE_TIMED, 10, 1), "ten");
    EXPECT_EQ(61, host.m_nFrames);
    EXPECT_EQ(60, host.m_nPresented);
    ASSERT_NE(nullptr, lpShown);
    EXPECT_EQ(60u, draws.From(DOP_BLT, const_cast<DDSURFACEDATA*>(lpShown)).size());
    // A wait that runs out plays nothing and leaves pad 0 as the wait had it.
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(0, host.m_bKeysHeld);
    EXPECT_TRUE(d.Scene().m_Present.m_lMessage.empty());
}

TEST_F(EventWait, AGameWaitCountsItsFrames)
{
    cmd = MakeCmd(FlowCmd::GameWait, {2});
    cCmdRun e;
    e.m_pCmd = &cmd;
    ExecFlowCommand(d.Hero(), e);
    EXPECT_EQ(13, host.m_nFrames);
    EXPECT_EQ(12, host.m_nPresented);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(EventWait, ChoicesStartOnTheirDefaultAndReturnTheChosenValue)
{
    g_Session.m_vCommonVar[3] = 7;
    d.Scene().m_vStageVar[4] = 9;
    struct {
        const char* pszText;
        int nValue;  // decided at once after the delay
    } cases[] = {
        {"#R5.a\n#R6.b", 5},                 // no default: the first
        {"#R5.a\n#R6_D.b", 6},
        {"#R5.a\n#R7_3C.b", 7},              // common variable 3 holds 7
        {"#R5.a\n#R8_3C.b", 5},
        {"#R5.a\n#R9_4S.b", 9},              // stage variable 4 holds 9
        {"#R5_D.a\n#R7_3C.b", 5},            // an earlier default wins
        {"#R5.a\n#R9_1000S.b", 5},           // number 1000 is held to 999, which is 0
    };
    std::vector<int> p = MessageParams(MESSAGE_UNTIL_KEY, 0, 1);
    p[19] = 1;
    p[20] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        host = cScriptedLoopHost();
        host.m_vKeys = Decide({{20, 20}});
        flow.m_nRetA = -1;
        Sounds().clear();
        Show(p, c.pszText);
        EXPECT_EQ(c.nValue, flow.m_nRetA);
        ASSERT_FALSE(Sounds().empty());
        EXPECT_EQ(1, Sounds().back());  // decide, not the message sound, after a choice
    }
    // Each answer went into the replay as its row.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 1, 0, 1, 0, 0}), g_ReplayRecord.m_vIntsC);
}

TEST_F(EventWait, TheCursorMovesOverTheChoices)
{
    std::vector<int> p = MessageParams(MESSAGE_UNTIL_KEY, 0, 1);
    p[19] = 1;
    p[20] = 1;
    // Down in the delay does nothing; after it down moves to the second choice and up back.
    host.m_vKeys = tKeys(100, {0, 0});
    host.m_vKeys[5].first = KEY_DOWN;
    host.m_vKeys[21].first = KEY_DOWN;
    host.m_vKeys[24].first = KEY_UP;
    host.m_vKeys[26].second = KEY_B1;
    Show(p, "#R1.a\n#R2.b\n#R3.c");
    EXPECT_EQ(1, flow.m_nRetA);
    EXPECT_EQ((std::vector<int>{SE_MESSAGE, 0, 0, 1}), Sounds());
    EXPECT_EQ(std::vector<int32_t>{0}, g_ReplayRecord.m_vIntsC);
}

TEST_F(EventWait, AReplayGoesOnByItself)
{
    cStageScene& s = d.Scene();
    s.m_bReplayPlay = 1;
    struct {
        int nSetting, nEndFrame;
    } cases[] = {{1, 20}, {3, 79}, {4, 139}, {0, 25}, {21, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSetting);
        g_OptionData.m_nReplayMsgSeconds = c.nSetting;
        host = cScriptedLoopHost();
        host.m_vKeys = Decide({{150, 150}});  // only OFF waits for the key
        Sounds().clear();
        Show(MessageParams(MESSAGE_UNTIL_KEY, 0, 1), "auto");
        EXPECT_EQ(c.nEndFrame + 1, host.m_nFrames);
        EXPECT_EQ(12, Sounds().back());
    }
    // The replay's choice places the cursor; playback records nothing.
    g_OptionData.m_nReplayMsgSeconds = 1;
    g_ReplayRecord.m_vIntsC = {2};
    ClearReplayCursors(g_ReplayRecord);
    std::vector<int> p = MessageParams(MESSAGE_UNTIL_KEY, 0, 1);
    p[19] = 1;
    p[20] = 1;
    host = cScriptedLoopHost();
    Show(p, "#R4.a\n#R5.b\n#R6.c");
    EXPECT_EQ(6, flow.m_nRetA);
    EXPECT_EQ(std::vector<int32_t>{2}, g_ReplayRecord.m_vIntsC);
    g_OptionData.m_nReplayMsgSeconds = 21;
}

TEST_F(EventWait, TheQuitRequestEndsTheWait)
{
    cStageScene& s = d.Scene();
    // Set before the wait: it does not start.
    s.m_bQuit = 1;
    Show(MessageParams(MESSAGE_UNTIL_KEY, 0, 1), "never");
    EXPECT_EQ(std::vector<int>{0}, d.Rec().m_vLoopResults);
    EXPECT_EQ(0, host.m_nFrames);
    s.m_bQuit = 0;

    // Set while it runs: no more frames, and 2000 ms later it posts its own quit.
    host = cScriptedLoopHost();
    host.m_dwStep = 100;
    DWORD dwAt = 0;
    host.m_fnOnFrame = [&](int n) {
        if (n == 3) {
            s.m_bQuit = 1;
            dwAt = host.m_dwNow;
        }
    };
    Sounds().clear();
    Show(MessageParams(MESSAGE_UNTIL_KEY, 0, 1), "closing");
    EXPECT_EQ(1, d.Rec().m_vLoopResults.back());
    EXPECT_EQ(4, host.m_nFrames);
    EXPECT_EQ(1, host.m_nQuitPosts);
    EXPECT_GE(host.m_dwNow - dwAt, EVENT_QUIT_MS);
    EXPECT_LE(host.m_dwNow - dwAt, EVENT_QUIT_MS + 3 * host.m_dwStep);
    EXPECT_EQ(std::vector<int>{SE_MESSAGE}, Sounds());  // ended by the quit: no decide sound
    s.m_bQuit = 0;
}

TEST_F(EventWait, TheRankingDisplayStepsThroughTheKinds)
{
    cStageScene& s = d.Scene();
    g_System.m_vRanking.resize(3);
    cEdSysValue& mode = g_System.m_vRanking[2];
    mode.m_bOn = 1;
    mode.m_bbColumn.assign(5, 0);
    mode.m_bbColumn[0] = mode.m_bbColumn[2] = 1;
    g_Session.m_nRankColumn = 1;  // a kind the mode does not rank: moved onto kind 2
    s.m_vRankPos = {3, -1, 0, -1, -1};
    host.m_vKeys = tKeys(20, {0, 0});
    host.m_vKeys[2].second = KEY_B4;
    host.m_vKeys[5].second = KEY_B4;
    host.m_vKeys[8].second = KEY_B1;
    cRankingFile rf;
    EXPECT_EQ(1, RunRankingLoop(s, host, rf, 2));
    EXPECT_EQ(9, host.m_nFrames);
    EXPECT_EQ(8, host.m_nPresented);
    EXPECT_EQ((std::vector<int>{6, 6, 1}), Sounds());
    EXPECT_EQ(2, g_Session.m_nRankColumn);

    // With one kind the page button does nothing.
    mode.m_bbColumn[2] = 0;
    host = cScriptedLoopHost();
    host.m_vKeys = tKeys(20, {0, 0});
    host.m_vKeys[2].second = KEY_B4;
    host.m_vKeys[4].second = KEY_B1;
    Sounds().clear();
    EXPECT_EQ(1, RunRankingLoop(s, host, rf, 2));
    EXPECT_EQ((std::vector<int>{1}), Sounds());
    EXPECT_EQ(0, g_Session.m_nRankColumn);
}
