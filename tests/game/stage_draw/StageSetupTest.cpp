// The stage scene's entry and the set-up of a try: the slots it loads, the stage restored from
// its starting copy, the music rules, and the stops on the fatal flag.
#include "common/log/Log.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "game/data/Stock.h"
#include "game/engine/Session.h"
#include "game/data/PadRecord.h"
#include "model/flow/CmdKinds.h"
#include "model/system/EdSystem.h"
#include "game/shell/SceneManager.h"
#include "game/shell/stage/StageSetup.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

namespace {

// The set-up with the loaders of other parts replaced by answers of the test.
class cTestSetup : public cStageSetup {
public:
    explicit cTestSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadStage(const std::string& strPath) override
    {
        m_vStages.push_back(strPath);
        return m_bStageLoads;
    }
    bool LoadSlots(const std::vector<int>& v) override
    {
        m_vSlotLoads.push_back(v);
        return m_bSlotsLoad;
    }
    bool LoadReplay(bool bIntoBackup) override
    {
        m_nReplayLoads++;
        if (m_bReplayLoads) return true;
        g_Stage.m_nTimeLimit = 1;  // what a failed read may leave behind
        return false;
    }
    uint32_t NewSeed() override { return 777; }

    std::vector<std::string> m_vStages;
    std::vector<std::vector<int>> m_vSlotLoads;
    int m_nReplayLoads = 0;
    bool m_bStageLoads = true, m_bSlotsLoad = true, m_bReplayLoads = true;
};

class StageSetup : public testing::Test {
protected:
    StageSetup() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        g_Stage.m_nTimeLimit = 120;
        g_Stage.m_bTimeLimit = 1;
        CopyStageSettings(g_StageStart, g_Stage);
        g_PlayerChara = cEdChara();
        g_bFatal = 0;
        // Free play: a story set-up would resume its stage from a file after the first try.
        g_SceneManager.m_nTitleCmd = 3;
        g_Session.m_nResumeMode = 0;
    }
    ~StageSetup() override
    {
        g_bFatal = 0;
        g_SceneManager.m_nTitleCmd = 0;
    }
    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cBoxCapture boxes;
    cPlayDriver d;
};

TEST_F(StageSetup, InitLoadsTheStageSetAndSetsUpTheFirstTry)
{
    cTestSetup s(d.Scene());
    ASSERT_TRUE(s.Init(false, "", 0));
    ASSERT_EQ(1u, s.m_vSlotLoads.size());
    const std::vector<int>& v = s.m_vSlotLoads[0];
    EXPECT_EQ(64u, v.size());
    EXPECT_EQ(2, v.front());
    EXPECT_EQ(71, v.back());
    EXPECT_EQ(v.end(), std::find(v.begin(), v.end(), 45));
    EXPECT_EQ(777u, d.Scene().m_nSeed);
    EXPECT_EQ(1u, d.Scene().m_vPlayer.size());
    EXPECT_EQ(120, d.Scene().m_nTimeLeft);
    // A stage that follows a stage reloads only the backgrounds.
    cTestSetup t(d.Scene());
    ASSERT_TRUE(t.Init(false, "", 6));
    ASSERT_EQ(1u, t.m_vSlotLoads.size());
    EXPECT_EQ(BackgroundSlotList(), t.m_vSlotLoads[0]);
}

TEST_F(StageSetup, AStoryStageThatFailsToLoadIsNeverSetUp)
{
    cTestSetup s(d.Scene());
    s.m_bStageLoads = false;
    EXPECT_FALSE(s.Init(true, "data\\stgk\\s01", 0));
    EXPECT_TRUE(g_bFatal);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].strText.find("data\\stgk\\s01"));
    EXPECT_TRUE(s.m_vSlotLoads.empty());
    EXPECT_TRUE(d.Scene().m_vPlayer.empty());
}

TEST_F(StageSetup, PicturesThatFailToLoadStopTheEntry)
{
    cTestSetup s(d.Scene());
    s.m_bSlotsLoad = false;
    EXPECT_FALSE(s.Init(false, "", 0));
    EXPECT_TRUE(g_bFatal);
    EXPECT_TRUE(d.Scene().m_vPlayer.empty());
}

TEST_F(StageSetup, ARestartTakesTheStageBackFromItsCopy)
{
    cTestSetup s(d.Scene());
    ASSERT_TRUE(s.SetupStage(false, true));
    g_Stage.m_nTimeLimit = 7;
    ASSERT_TRUE(s.SetupStage(true, true));
    EXPECT_EQ(120, g_Stage.m_nTimeLimit);
    EXPECT_EQ(120, d.Scene().m_nTimeLeft);
}

TEST_F(StageSetup, AReplayThatCannotBeReadStopsTheTry)
{
    for (int bRequest : {1, 0}) {
        SCOPED_TRACE(bRequest);
        g_bFatal = 0;
        cPlayDriver dd;
        cTestSetup s(dd.Scene());
        s.m_bReplay = 1;
        s.m_bReplayLoadRequest = bRequest;
        s.m_bReplayLoads = false;
        EXPECT_FALSE(s.SetupStage(true, true));
        EXPECT_TRUE(g_bFatal);
        EXPECT_EQ(1, s.m_nReplayLoads);
        EXPECT_TRUE(dd.Scene().m_vPlayer.empty());  // nothing of the try was set up
        EXPECT_TRUE(s.m_vSlotLoads.empty());
        // A later try does not run either.
        EXPECT_FALSE(s.SetupStage(true, true));
        EXPECT_EQ(1, s.m_nReplayLoads);
    }
}

TEST_F(StageSetup, MusicRequestsByTheKeepSwitch)
{
    struct sCase {
        int nPlaying, nStage, bKeep, bMusic, bReplay;
        bool bSent;
    } cases[] = {
        {3, 3, 1, 1, 0, false},  // a retry keeps the same music playing
        {3, 3, 0, 1, 0, true},
        {2, 3, 1, 1, 0, true},
        {0, 0, 1, 1, 0, true},   // music 0 is always asked for
        {3, 3, 0, 0, 0, false},  // after a death only a different number is asked for
        {2, 3, 0, 0, 0, true},
        {3, 3, 1, 1, 1, true},   // a replay always asks
    };
    for (const sCase& k : cases) {
        cTestSetup s(d.Scene());
        s.m_nMusicPlaying = k.nPlaying;
        s.m_bReplay = k.bReplay;
        s.m_nReplaySeed = 5;
        g_Stage.m_nBgm = k.nStage;
        g_Stage.m_bBgmKeep = k.bKeep;
        d.Rec().Clear();
        ASSERT_TRUE(s.SetupStage(false, k.bMusic != 0));
        EXPECT_EQ(k.bSent ? 1u : 0u, d.Rec().m_vMusic.size())
            << k.nPlaying << " " << k.nStage << " " << k.bKeep << " " << k.bMusic << " " << k.bReplay;
    }
}

}  // namespace

TEST_F(StageSetup, AClearNamesWhereAndFacingWhichWayTheHeroStartsNext)
{
    const struct {
        int nX, nY, nDir;
        int nCol, nRow, nHeroDir;
    } cases[] = {
        {5, 3, 0, 5, 3, 0},
        {7, 9, 1, 7, 9, 1},
        {999, -4, 1, 19, 0, 1},  // kept inside the stage
    };
    for (const auto& c : cases) {
        g_Session.m_bNextStart = 1;
        g_Session.m_nNextStartX = c.nX;
        g_Session.m_nNextStartY = c.nY;
        g_Session.m_nNextStartDir = c.nDir;
        ASSERT_TRUE(d.Setup());
        const cGamePlayer& h = d.Hero();
        EXPECT_EQ(c.nCol, (int)h.m_dX / 32 - 10) << c.nX;
        EXPECT_EQ(c.nRow, (int)(h.m_dY + h.m_nH / 2) / 32 - 10) << c.nY;
        EXPECT_EQ(c.nHeroDir, h.m_nDir) << c.nDir;
    }
    // Without a carried start the hero starts on its cell.
    g_Session.m_bNextStart = 0;
    ASSERT_TRUE(d.Setup());
    EXPECT_EQ(1, (int)d.Hero().m_dX / 32 - 10);
    EXPECT_EQ(13, (int)(d.Hero().m_dY + d.Hero().m_nH / 2) / 32 - 10);
}

TEST_F(StageSetup, EachTryScoresAfreshAndKeepsTheSessionForARetry)
{
    const struct {
        int bEditorStarted, bStartedWithFile;
        int nTotalAfter;
    } cases[] = {
        {0, 0, 1200},  // play goes on from the run's totals
        {1, 0, 1200},
        {1, 1, 0},  // a file the editor started counts each try from zero
    };
    for (const auto& c : cases) {
        cTestSetup s(d.Scene());
        d.Scene().m_bEditorStarted = c.bEditorStarted;
        d.Scene().m_bStartedWithFile = c.bStartedWithFile;
        g_Session.m_nScore = 500;
        g_Session.m_nTotalScore = 1200;
        g_Session.m_nTotalClearTime = 3000;
        g_Session.m_nLives = 4;
        ASSERT_TRUE(s.Init(false, "", 6));
        EXPECT_EQ(0, g_Session.m_nScore);
        EXPECT_EQ(c.nTotalAfter, g_Session.m_nTotalScore);
        EXPECT_EQ(c.nTotalAfter ? 3000 : 0, g_Session.m_nTotalClearTime);
        // What a retry brings back.
        EXPECT_EQ(c.nTotalAfter, g_Session.m_nSnapTotalScore);
        EXPECT_EQ(4, g_Session.m_nSnapLives);
    }
    d.Scene().m_bEditorStarted = d.Scene().m_bStartedWithFile = 0;
}

TEST_F(StageSetup, ANewRunSetsThePageVariableEmptiesTheStockAndUsesALife)
{
    const struct {
        int bReplay;
        int nStartLives;
        int nLivesAfter, nVarAfter;
        size_t nMarked;  // stock marks left
    } cases[] = {
        {0, 3, 2, 9, 0},
        {0, UNLIMITED_LIVES, UNLIMITED_LIVES, 9, 0},
        {0, 0, 0, 9, 0},  // nothing left to take: the first try still runs
        // A replay brings its session, the lives of the recorded try among it (0 here):
        // neither the page's variable nor the stock is touched.
        {1, 3, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStartLives);
        cTestSetup s(d.Scene());
        s.m_bReplay = c.bReplay;
        g_Session.ResetSession(0);
        g_Session.SetPlayStage("data\\stgk\\w1.", 1, 5, 9);
        g_Session.m_nStartLives = c.nStartLives;
        g_Session.m_nLives = 1;
        g_Session.m_nTotalScore = 400;
        g_Session.m_bStockSaved = 1;
        g_Session.m_vStockMark[STOCK_HP] = 1;
        d.Scene().m_bRankingEntered = 1;
        // The session the replay's file brought: its recording started with no life left.
        if (c.bReplay) {
            g_SessionStart = g_Session;
            g_SessionStart.m_nLives = 0;
        }
        ASSERT_TRUE(s.Init(false, "", 0));
        EXPECT_EQ(c.nLivesAfter, g_Session.m_nLives);
        EXPECT_EQ(c.nVarAfter, g_Session.m_vCommonVar[5]);
        EXPECT_EQ(0, g_Session.m_nTotalScore);
        EXPECT_EQ(c.nMarked, (size_t)std::count(g_Session.m_vStockMark.begin(), g_Session.m_vStockMark.end(), 1));
        EXPECT_EQ(0, d.Scene().m_bRankingEntered);
        EXPECT_EQ(1, s.m_bNewRun);
    }
    // A stage that follows a stage goes on with the run.
    cTestSetup t(d.Scene());
    g_Session.m_nLives = 4;
    g_Session.m_vCommonVar[5] = 1;
    ASSERT_TRUE(t.Init(false, "", 6));
    EXPECT_EQ(4, g_Session.m_nLives);
    EXPECT_EQ(1, g_Session.m_vCommonVar[5]);
    EXPECT_EQ(0, t.m_bNewRun);
    g_Session.ResetSession(0);
}

TEST_F(StageSetup, EachTryForgetsTheKeyHistoriesAndPlaysAtTheStageRate)
{
    for (int nRate : {30, 60, 120}) {
        SCOPED_TRACE(nRate);
        g_StageStart.m_nFrameRate = g_Stage.m_nFrameRate = nRate;
        cTestSetup s(d.Scene());
        // Keys of the try before: runs and rings that a key condition would read.
        cPadRecord& pad = PlayerInput(0);
        FeedKeys(pad, {{KEY_RIGHT, KEY_B1, 5}, {KEY_LEFT, 0, 3}});
        cPadRecord fresh;
        ResetKeyStates(fresh);
        ASSERT_NE(0, memcmp(fresh.m_aDirRuns, pad.m_aDirRuns, sizeof(pad.m_aDirRuns)));
        ASSERT_TRUE(s.SetupStage(true, true));
        EXPECT_EQ(0, memcmp(fresh.m_aRing, pad.m_aRing, sizeof(pad.m_aRing)));
        EXPECT_EQ(0, memcmp(fresh.m_anRingPos, pad.m_anRingPos, sizeof(pad.m_anRingPos)));
        EXPECT_EQ(0, memcmp(fresh.m_aDirRuns, pad.m_aDirRuns, sizeof(pad.m_aDirRuns)));
        EXPECT_EQ(0, memcmp(fresh.m_aButtonRuns, pad.m_aButtonRuns, sizeof(pad.m_aButtonRuns)));
        EXPECT_EQ(nRate, g_SceneManager.m_nFrameRate);
    }
    g_StageStart.m_nFrameRate = g_Stage.m_nFrameRate = 60;
    g_SceneManager.m_nFrameRate = 60;
}

namespace {
// Every appearance condition fails: the characters with one never appear.
class cNoAppearScene : public cStageScene {
public:
    bool EvalConds(const std::vector<cCond>&, int, cGameObj&) override { return false; }
};
}  // namespace

TEST(StageStartFlows, OlderProjectsRunThemForCharactersThatDoNotAppear)
{
    for (int bOld : {0, 1}) {
        SCOPED_TRACE(bOld);
        cPlayFixture fx(20, 15);
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        cEdChara c = cPlayFixture::MakeChara(0);
        c.m_vAppearCond.resize(1);
        c.m_vFlow = {MakeFlow(EV_STAGE_START, {MakeCmd(FlowCmd::Sound, {1}, 0, 1)})};
        fx.PlaceChara(8, 13, c);
        g_System.m_bCompat696PreStageFlow = bOld;
        cExecLog log;
        cPlayDriver d(new cNoAppearScene());
        ASSERT_TRUE(d.Setup());
        EXPECT_EQ(bOld ? std::vector<int>{FlowCmd::Sound} : std::vector<int>{}, log.Kinds());
        EXPECT_EQ(0, d.FirstChara().m_bActive);
    }
    g_System.m_bCompat696PreStageFlow = 0;
}
