// After a clear: the chain's next stage file, the scene play goes on in by mode, and the next
// replay of the list.
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/shell/Replay.h"
#include "game/shell/StageNames.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

// A project folder with data\stgk\ and user_data\challenge\ as the current folder, a stage
// with a hero, and the session of a chain started from Stage01-1.
class NextStage : public testing::Test {
protected:
    NextStage() : m_Cd(m_Fx.m_Dir.Path())
    {
        for (const char* p : {"data", "data\\stgk", "user_data", "user_data\\challenge"}) CreateDirectoryA(p, nullptr);
        m_Fx.PlaceChara(2, 3, cPlayFixture::MakeHero());
        m_Fx.WriteAndReload();
        g_Session.ResetSession(3);
        g_Session.SetPlayStage("data\\stgk\\Stage01-1.stgk_980", 0, 0, 0);
        g_Session.m_nWorldNo = 2;
        g_Session.m_nStageNo = 1;
        g_ReplayRecord.m_vWordsA = {1};
        g_ReplayRecordPrev.m_vWordsA = {2};
    }
    ~NextStage() override
    {
        g_ReplayRecord.Clear();
        g_ReplayRecordPrev.Clear();
        g_Session.ResetSession(0);
        g_StageStart.Reset();
    }
    // Writes the fixture's stage under the name.
    void AddStageFile(const std::string& strName) { ASSERT_TRUE(g_Stage.SaveToFile(strName.c_str())) << strName; }
    int Decide(int nPlayMode, int bPlayFile = 0, int* pnTitle = nullptr)
    {
        sNextSceneInput in = {nPlayMode, bPlayFile, 0, &g_StageStart, &g_PlayerChara, nullptr};
        return DecideNextScene(in, pnTitle);
    }
    bool RepliesEmptied() const { return g_ReplayRecord.m_vWordsA.empty() && g_ReplayRecordPrev.m_vWordsA.empty(); }

    cPlayFixture m_Fx;
    cChangeDir m_Cd;
};

}  // namespace

TEST_F(NextStage, ChainNamesTakeTheNewestVersion)
{
    AddStageFile("data\\stgk\\Stage01-2.stgk_979");
    AddStageFile("data\\stgk\\Stage01-2.stgk_980");
    AddStageFile("data\\stgk\\Boss.stgk_975");
    std::string str;
    // Without a next stage nothing is named.
    EXPECT_FALSE(MakeStageFileName(str, 2, 1));
    EXPECT_EQ("", str);
    g_Session.m_nNextStage = 2;
    ASSERT_TRUE(MakeStageFileName(str, 2, 0));
    EXPECT_EQ("data\\stgk\\Stage01-2.stgk_980", str);
    EXPECT_FALSE(IsLastStage(2));
    EXPECT_TRUE(IsLastStage(3));
    EXPECT_FALSE(MakeStageFileName(str, 3, 0));
    EXPECT_EQ("", str);
    EXPECT_FALSE(MakeStageFileName(str, 3, 1));
    EXPECT_EQ("data\\stgk\\Stage01-3.stgk", str);
    // A stage named by the clear.
    g_Session.m_strNextStagePath = "data\\stgk\\Boss.";
    ASSERT_TRUE(MakeStageFileName(str, 2, 0));
    EXPECT_EQ("data\\stgk\\Boss.stgk_975", str);
    // Outside a chain every next stage is ignored.
    g_Session.SetPlayStage("data\\stgk\\Single.stgk_980", 0, 0, 0);
    EXPECT_FALSE(MakeStageFileName(str, 2, 0));
    EXPECT_TRUE(IsLastStage(2));
}

TEST_F(NextStage, StoryGoesOnInTheChainOrBackToTheMap)
{
    AddStageFile("data\\stgk\\Stage01-2.stgk_980");
    g_Session.m_nNextStage = 2;
    EXPECT_EQ(NEXT_SCENE_STAGE, Decide(0));
    EXPECT_EQ(2, g_Session.m_nStageNo);
    EXPECT_TRUE(RepliesEmptied());
    EXPECT_NE(std::string::npos, g_Stage.m_strFile.find("Stage01-2.stgk_980"));
    EXPECT_EQ(0, g_Session.m_vWorldFlag[2]);

    // Stage 3 does not exist: the world counts as cleared and play goes back to the map.
    g_Session.m_nNextStage = 3;
    g_Session.m_nTotalScore = 500;
    g_ReplayRecord.m_vWordsA = {1};
    EXPECT_EQ(NEXT_SCENE_MAP, Decide(1));
    EXPECT_EQ(2, g_Session.m_nStageNo);
    EXPECT_FALSE(RepliesEmptied());
    EXPECT_EQ(1, g_Session.m_vWorldFlag[2]);
    ASSERT_EQ(1u, g_Session.m_vStageResult.size());
    EXPECT_EQ("data\\stgk\\Stage01.", g_Session.m_vStageResult[0].m_strStageKey);
    EXPECT_EQ(500, g_Session.m_vStageResult[0].m_nScore);

    // The game-clear setting of the world event: a new round, or the title.
    g_Session.m_nMapEventKind = 1;
    const int nRounds = g_Session.m_nWorldClearCount;
    EXPECT_EQ(NEXT_SCENE_MAP, Decide(0));
    EXPECT_EQ(nRounds + 1, g_Session.m_nWorldClearCount);
    EXPECT_EQ(0, g_Session.m_vWorldFlag[2]);
    EXPECT_EQ(1, g_Session.m_vWorldFlag[0]);
    g_Session.m_nMapEventKind = 2;
    int nTitle = -1;
    EXPECT_EQ(NEXT_SCENE_TITLE, Decide(1, 0, &nTitle));
    EXPECT_EQ(1, nTitle);

    // Without the chain flag the next stage is never looked at.
    g_Session.m_nMapEventKind = 0;
    g_Session.SetPlayStage("data\\stgk\\Stage01-2.stgk_980", 0, 0, 0);
    g_Session.m_nNextStage = 2;
    EXPECT_EQ(NEXT_SCENE_MAP, Decide(0));
}

TEST_F(NextStage, ChallengeRecordsTheWorldAndSavesTheChallengeFile)
{
    g_System.m_nWorldCount = 3;
    g_Session.m_nOpenWorlds = 2;
    g_Session.m_nTotalScore = 700;
    g_Session.m_nResultTotal = 100;
    g_Session.m_vWorldRecord[1].m_nValue = 400;
    EXPECT_EQ(NEXT_SCENE_STAGE_SELECT, Decide(2));
    EXPECT_EQ(1, g_Session.m_vWorldRecord[1].m_bCleared);
    EXPECT_EQ(700, g_Session.m_vWorldRecord[1].m_nValue);
    EXPECT_EQ(400, g_Session.m_nResultTotal);
    EXPECT_EQ(3, g_Session.m_nOpenWorlds);
    cSaveData saved;
    ASSERT_EQ(1, saved.LoadFromFile("user_data\\challenge\\Challenge.dat"));
    EXPECT_EQ(700, saved.m_vWorldRecord[1].m_nValue);
    // The open worlds never pass the System's count; a lower score changes no best.
    g_Session.m_nWorldNo = 3;
    g_Session.m_vWorldRecord[2].m_nValue = 50;
    g_Session.m_nTotalScore = 10;
    EXPECT_EQ(NEXT_SCENE_STAGE_SELECT, Decide(2));
    EXPECT_EQ(3, g_Session.m_nOpenWorlds);
    EXPECT_EQ(400, g_Session.m_nResultTotal);
}

TEST_F(NextStage, FreePlayReplaysAndOtherModes)
{
    // A free chain without a next file ends at the title.
    g_Session.m_nNextStage = 2;
    EXPECT_EQ(NEXT_SCENE_TITLE, Decide(3));
    EXPECT_EQ(1, g_Session.m_nStageNo);
    AddStageFile("data\\stgk\\Stage01-2.stgk_980");
    EXPECT_EQ(NEXT_SCENE_STAGE, Decide(3));
    EXPECT_TRUE(RepliesEmptied());
    // A stage the player was started with is played again, from its start position.
    g_Session.m_bNextStart = 1;
    EXPECT_EQ(NEXT_SCENE_STAGE, Decide(3, 1));
    EXPECT_EQ(0, g_Session.m_bNextStart);
    // Replays go on with the next one.
    static int s_nSteps;
    s_nSteps = 0;
    sNextSceneInput in = {4, 0, 0, nullptr, nullptr, [] { s_nSteps++; }};
    EXPECT_EQ(NEXT_SCENE_STAGE, DecideNextScene(in, nullptr));
    EXPECT_EQ(1, s_nSteps);
    EXPECT_EQ(NEXT_SCENE_STAGE_SELECT, Decide(7));
}

TEST(NextReplay, StepsThroughTheListWithWrapAround)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    std::vector<sReplayListEntry> vList;
    for (int i = 0; i < 5; i++) {
        const std::string strFile = "r" + std::to_string(i) + ".rplk_980";
        vList.push_back({strFile, "name " + std::to_string(i), ""});
        if (i != 3) {
            ASSERT_TRUE(WriteFileBytes(strFile, {1}));
        }
    }
    std::string strFile, strName;
    int nIndex = 0;
    std::vector<int> vSeen;
    for (int i = 0; i < 5; i++) {
        ASSERT_EQ(1, StepReplay(vList, nIndex, 0, 0, 0, 0, strFile, strName));
        vSeen.push_back(nIndex);
    }
    // r3 has no file and is passed over.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 0, 1}), vSeen);
    EXPECT_EQ(dir / "r1.rplk_980", strFile);
    EXPECT_EQ("name 1", strName);
    // The menu's previous entry goes backwards with wrap-around.
    nIndex = 0;
    ASSERT_EQ(1, StepReplay(vList, nIndex, 1, -1, 0, 0, strFile, strName));
    EXPECT_EQ(4, nIndex);
    // Order 2 repeats; the old file dialog and an empty list never step.
    EXPECT_EQ(0, StepReplay(vList, nIndex, 0, 0, 2, 0, strFile, strName));
    EXPECT_EQ(0, StepReplay(vList, nIndex, 0, 0, 1, 1, strFile, strName));
    EXPECT_EQ(0, StepReplay({}, nIndex, 1, 1, 0, 0, strFile, strName));
    EXPECT_EQ(4, nIndex);
    // No file at all.
    for (int i = 0; i < 5; i++) DeleteFileA(vList[(size_t)i].strFile.c_str());
    EXPECT_EQ(-1, StepReplay(vList, nIndex, 0, 0, 1, 0, strFile, strName));
}

// The scene's step: the chosen replay becomes the stage's play file for the next set-up; no
// step plays the same one again; no file left closes the player.
TEST(NextReplay, TheChoiceGoesToTheNextSetUp)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    cCloseCounter main(true);
    std::vector<sReplayListEntry> vList = {{"a.rplk_980", "A", ""}, {"b.rplk_980", "B", ""}};
    ASSERT_TRUE(WriteFileBytes("b.rplk_980", {1}));
    g_ReplayListState.m_nCursor = 0;
    g_OptionData.m_nReplayOrder = 0;
    g_System.m_bOldFileDialog = 0;
    g_bReplayLoadRequest = 0;
    std::string strName;
    EXPECT_EQ(1, StepToNextReplay(vList, 0, 0, strName));
    EXPECT_EQ(1, g_ReplayListState.m_nCursor);
    EXPECT_EQ(dir / "b.rplk_980", g_Stage.m_strFile);
    EXPECT_EQ(1, g_bReplayLoadRequest);
    EXPECT_EQ("B", strName);

    g_bReplayLoadRequest = 0;
    g_OptionData.m_nReplayOrder = 2;
    EXPECT_EQ(0, StepToNextReplay(vList, 0, 0, strName));
    EXPECT_EQ(0, g_bReplayLoadRequest);
    EXPECT_EQ(0, g_bFatal);

    DeleteFileA("b.rplk_980");
    EXPECT_EQ(-1, StepToNextReplay(vList, 1, 1, strName));
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, main.Closes());
    ResetGlobalsForTest();
    g_OptionData.m_nReplayOrder = 0;
    g_Stage.m_strFile.clear();
}
