// The clocks of play, the pause key, and the stage clear's totals and extra lives.
#include "model/system/EdSystem.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

// Each test gets a 20 by 15 cell stage with the hero on cell (1, 13), standing on a floor of
// blocks along row 14.
class Clocks : public testing::Test {
protected:
    Clocks() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, PlayHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    }
    cPlayFixture fx;
};

TEST_F(Clocks, ExtraLivesAtEveryStepOfTheTotalScoreStopAt99)
{
    // Each case gives the total before the stage, the stage's score, the one-up step, the lives
    // before and whether the extra-life setting is on. It then gives the lives expected after and
    // how many one-up messages are shown.
    struct Case {
        int nOldTotal, nStageScore, nStep, nLives, bOn;
        int nLivesAfter, nShown;
    } cases[] = {
        {9999, 20002, 10000, 3, 1, 6, 3},     // 9,999 -> 30,001: three
        {9999, 20002, 10000, 98, 1, 99, 1},   // only as many as reach 99
        {9999, 20002, 10000, 99, 1, 99, 0},
        {0, 999999, 1, 5, 1, 99, 94},         // a tiny step: stops at 99, not a million waits
        {9999, 20002, 10000, 999999, 1, 999999, 0},  // unlimited
        {9999, 20002, 10000, 3, 0, 3, 0},     // the setting is off
        {9999, 20002, 0, 3, 1, 3, 0},         // no step
    };
    // Each case gets a fresh driver, so the recorder counts only that case's one-ups.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nLives << " " << c.nStep);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        g_System.m_bClearOneUp = c.bOn;
        g_System.m_nOneUpScore = c.nStep;
        g_Session.m_nTotalScore = c.nOldTotal;
        g_Session.m_nScore = c.nStageScore;
        g_Session.m_nLives = c.nLives;
        cMessage shown;  // a message already on show stays
        shown.m_nId = 7;
        d.Scene().m_Present.m_lMessage.push_back(shown);
        // Adds the stage score to the total and gives one life for each multiple of the step
        // crossed. 9,999 plus 20,002 is 30,001, crossing 10,000, 20,000 and 30,000, so 3 lives
        // become 6. From 98, only one fits under the cap of 99.
        d.Scene().AddStageTotals();
        EXPECT_EQ(c.nOldTotal + c.nStageScore, g_Session.m_nTotalScore);
        EXPECT_EQ(c.nLivesAfter, g_Session.m_nLives);
        EXPECT_EQ(c.nShown, d.Rec().m_nOneUps);
        EXPECT_EQ(c.nShown, d.Rec().m_nEventLoops);  // each with its own wait
        EXPECT_EQ((size_t)c.nShown, d.Rec().m_vSE.size());
        // Each a timed wait of 30 frames on its own message, which leaves the queue after.
        EXPECT_EQ(30 * c.nShown, d.Rec().m_nEventFrames);
        // Every recorded wait must be a one-up wait of 30 frames that no key cuts short and that
        // points at its message.
        for (const cWaitState& w : d.Rec().m_vWait) {
            EXPECT_EQ(WAIT_ONEUP, w.m_nMode);
            EXPECT_EQ(30, w.m_nFrames);
            EXPECT_EQ(0, w.m_bKey);
            EXPECT_NE(nullptr, w.m_pMessage);
        }
        // After the waits only the message placed before the totals remains, and no one-up message
        // is still counted.
        ASSERT_EQ(1u, d.Scene().m_Present.m_lMessage.size());
        EXPECT_EQ(7, d.Scene().m_Present.m_lMessage.front().m_nId);
        EXPECT_EQ(0, d.Scene().m_nOneUpMessages);
    }
}

TEST_F(Clocks, TotalsOfAClear)
{
    g_Stage.m_bTimeLimit = 1;
    g_Stage.m_nTimeLimit = 100;
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    g_Session.m_nScore = 70;
    g_Session.m_nTotalScore = 30;
    g_Session.m_nTotalTimeLeft = g_Session.m_nTotalClearTime = g_Session.m_nTotalHp = g_Session.m_nTotalSp = 0;
    // Two seconds of play: the 100-second limit counts down to 98, and the clear time reads 200 in
    // hundredths, as 120 frames times 100 over 60.
    d.RunFrames(120);
    d.Hero().m_nCurHp = 64;
    d.Hero().m_nCurSp = 5;
    d.Scene().m_bStageCleared = 1;
    d.Scene().m_bStartedWithFile = 1;
    // Emptying the recorder makes the stage clear sound the first one recorded by OnStageClear.
    d.Rec().Clear();
    d.Scene().OnStageClear();
    EXPECT_EQ(SE_STAGE_CLEAR, d.Rec().m_vSE.front());
    EXPECT_EQ(1, d.Scene().m_bReplayCleared);
    // The stage's 70 joins the earlier total of 30.
    EXPECT_EQ(100, g_Session.m_nTotalScore);
    EXPECT_EQ(98, g_Session.m_nTotalTimeLeft);
    EXPECT_EQ(200, g_Session.m_nTotalClearTime);  // 120 frames: 2 seconds
    EXPECT_EQ(64, g_Session.m_nTotalHp);
    EXPECT_EQ(5, g_Session.m_nTotalSp);
    EXPECT_EQ((std::vector<int>{100, 98, 200, 64, 5}), d.Scene().m_vRankValue);
    EXPECT_EQ((std::vector<int>(5, -1)), d.Scene().m_vRankPos);
}

TEST_F(Clocks, TheTimeLimitCountsDownAndDefeatsTheHero)
{
    g_Stage.m_bTimeLimit = 1;
    g_Stage.m_nTimeLimit = 2;
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    // With a two-second limit the shown time holds at 2 for 59 frames and drops to 1 on the 60th.
    EXPECT_EQ(PLAY_GOON, d.RunFrames(59));
    EXPECT_EQ(2, d.Scene().m_nTimeLeft);
    EXPECT_EQ(PLAY_GOON, d.RunFrames(1));
    EXPECT_EQ(1, d.Scene().m_nTimeLeft);
    // The step count is taken here so that the last check shows that only the next 59 frames ran
    // steps.
    int nSteps = d.Scene().m_nStepCount;
    EXPECT_EQ(PLAY_GOON, d.RunFrames(59));
    // The 120th frame runs the time out and returns the hero's death.
    EXPECT_EQ(PLAY_DEATH, d.RunFrames(1));
    EXPECT_EQ(0, d.Scene().m_nTimeLeft);
    EXPECT_EQ(1, d.Hero().m_bDefeated);
    EXPECT_EQ(SE_HERO_DEATH, d.Rec().m_vSE.back());
    // No step ran in the frame whose time ran out.
    EXPECT_EQ(nSteps + 59 * g_Stage.m_nSteps, d.Scene().m_nStepCount);
}

TEST_F(Clocks, PlayTimeStopsAt599999)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(3);
    EXPECT_EQ(5, d.Scene().m_nPlayTime);  // 3 x 100 / 60
    // Close to the cap: 359,999 frames give 599,998 hundredths after rounding down, and 360,000
    // frames give 600,000, held at 599,999. A further call leaves both the frame count and the
    // time unchanged.
    d.Scene().m_nPlayFrames = 359998;
    d.Scene().CountPlayTime();
    EXPECT_EQ(599998, d.Scene().m_nPlayTime);
    d.Scene().CountPlayTime();
    EXPECT_EQ(599999, d.Scene().m_nPlayTime);
    d.Scene().CountPlayTime();
    EXPECT_EQ(599999, d.Scene().m_nPlayTime);
    EXPECT_EQ(360000, d.Scene().m_nPlayFrames);
}

TEST_F(Clocks, ThePauseKeyAsksForTheMenuWhereAllowed)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    // Space stays held for every frame until it is cleared below.
    d.Rec().m_setKeyDown.insert(VK_SPACE);
    // With the setting off the frame plays on; with it on the key returns the menu and the frame
    // counter stays still.
    for (int bSetting : {0, 1}) {
        g_System.m_bSpacePause = bSetting;
        int nFrame = d.Scene().m_nFrame;
        EXPECT_EQ(bSetting ? PLAY_MENU : PLAY_GOON, d.RunFrames(1));
        EXPECT_EQ(bSetting ? nFrame : nFrame + 1, d.Scene().m_nFrame);  // the menu frame plays nothing
    }
    EXPECT_EQ(4, d.Rec().m_vSE.back());
    g_System.m_bSpacePause = 0;
    d.Scene().m_bReplayPlay = 1;  // a replay always pauses
    EXPECT_EQ(PLAY_MENU, d.RunFrames(1));
    // With the key released, the replay plays on.
    d.Rec().m_setKeyDown.clear();
    EXPECT_EQ(PLAY_GOON, d.RunFrames(1));
}

}  // namespace
