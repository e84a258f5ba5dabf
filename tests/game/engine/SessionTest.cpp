// The play session: a new game's reset, the snapshot taken at a stage's set-up and the two
// restores from it.
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/engine/Session.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class Session : public testing::Test {
protected:
    Session() : fx(20, 15, 1) {}
    cPlayFixture fx;
};

TEST_F(Session, ResetStartsANewGameAndKeepsTheSnapshot)
{
    cSaveData s;
    s.m_vCommonVar.assign(5, 9);
    SnapshotSession(s);
    s.m_nLives = 7;
    s.m_nScore = 40;
    s.m_vStockMark.assign(40, 3);
    s.ResetSession(3);
    EXPECT_EQ(0, s.m_nLives);
    EXPECT_EQ(0, s.m_nScore);
    ASSERT_EQ(1001u, s.m_vCommonVar.size());
    EXPECT_EQ(0, s.m_vCommonVar[0]);
    ASSERT_EQ(1000u, s.m_vWorldFlag.size());
    EXPECT_EQ(1, s.m_vWorldFlag[0]);
    EXPECT_EQ(0, s.m_vWorldFlag[1]);
    EXPECT_EQ(25u, s.m_vStockMark.size());
    EXPECT_EQ(1u, s.m_vStockChara.size());
    EXPECT_EQ(3u, s.m_vWorldRecord.size());
    EXPECT_TRUE(s.m_vStageResult.empty());
    EXPECT_EQ(1, s.m_nOpenWorlds);
    EXPECT_EQ(-1, s.m_nSaveSlot);
    EXPECT_EQ("aaa", s.m_strRankName);
    // A restore right after the reset brings back the variables of the last snapshot.
    EXPECT_EQ((std::vector<int>(5, 9)), s.m_vSnapVar);
    SyncSessionTables(s, SESSION_RESTORE_SET);
    EXPECT_EQ((std::vector<int>(5, 9)), s.m_vCommonVar);
}

TEST_F(Session, ARetryRestoresWhatItsModeAllows)
{
    // Story mode with its restore flag off, test play with its own flag, challenge on.
    struct {
        int bTestPlay, nMode, bStoryFlag, bTestFlag, bChallengeFlag;
        int nRestore;
        int bVarsBack, bLivesBack;
    } cases[] = {
        {0, 0, 0, 1, 1, SESSION_RESTORE_CLEAR, 0, 0},
        {0, 0, 1, 0, 0, SESSION_RESTORE_CLEAR, 1, 0},
        {1, 0, 1, 0, 1, SESSION_RESTORE_CLEAR, 0, 0},
        {0, 1, 0, 0, 1, SESSION_RESTORE_CLEAR, 1, 0},
        {0, 3, 0, 0, 0, SESSION_RESTORE_CLEAR, 1, 0},  // the replay always restores
        {0, 0, 0, 0, 0, SESSION_RESTORE_SET, 1, 1},
    };
    for (auto& c : cases) {
        g_bTestPlay = c.bTestPlay;
        g_nModeIndex = c.nMode;
        g_System.m_bStoryResetVars = c.bStoryFlag;
        g_System.m_bTestResetVars = c.bTestFlag;
        g_System.m_bChallengeResetVars = c.bChallengeFlag;
        cSaveData& s = g_Session;
        s.ResetSession(0);
        s.m_vCommonVar[10] = 4;
        s.m_nLives = 3;
        s.m_nTotalScore = 500;
        SnapshotSession(s);
        s.m_vCommonVar[10] = 99;  // changed during the failed attempt
        s.m_nLives = 2;
        s.m_nTotalScore = 800;
        EXPECT_EQ(500, SyncSessionTables(s, c.nRestore));
        EXPECT_EQ(500, s.m_nTotalScore);
        EXPECT_EQ(c.bVarsBack ? 4 : 99, s.m_vCommonVar[10]) << c.bTestPlay << c.nMode << c.nRestore;
        EXPECT_EQ(c.bLivesBack ? 3 : 2, s.m_nLives);
    }
    // A record that never had a snapshot keeps its variables.
    cSaveData t;
    t.ResetSession(0);
    t.m_vSnapVar.clear();
    t.m_vCommonVar[1] = 5;
    SyncSessionTables(t, SESSION_RESTORE_SET);
    EXPECT_EQ(5, t.m_vCommonVar[1]);
}

}  // namespace
