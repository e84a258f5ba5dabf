// The challenge worlds' list over the default project: twelve open worlds in ten rows with
// scrolling and wrap, the cleared marks and best scores, the ranking panel, a world whose file
// is missing, the default project's first world started, and the cursor kept between visits.
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/Ranking.h"
#include "game/shell/stage/StagePlayScene.h"
#include "game/data/StageLoad.h"
#include "game/graphics/Cursor.h"
#include "game/shell/StageSelectScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "game/data/PadRecord.h"
#include "tests/game/shell_story/StoryFixture.h"

namespace {

class StageSelect : public StoryFixture {
protected:
    StageSelect()
    {
        cStageSelectScene::s_nKeptRow = cStageSelectScene::s_nKeptTop = 0;
        g_System.m_nWorldCount = 12;
        g_System.m_bAllWorlds = 0;
        g_System.m_bChallengeHighScore = 1;
        g_Session.ResetSession(12);
        g_Session.m_nOpenWorlds = 12;
        g_Session.m_vWorldRecord[0].m_bCleared = 1;
        g_Session.m_vWorldRecord[0].m_nValue = 500;
        g_Session.m_vWorldRecord[11].m_bCleared = 1;
        g_Session.m_vWorldRecord[11].m_nValue = 70;
        g_SceneManager.m_nPlayMode = 1;
        g_SceneManager.m_nTitleCmd = 2;
    }
    ~StageSelect() override { cStageSelectScene::s_nKeptRow = cStageSelectScene::s_nKeptTop = 0; }
    cStageSelectScene* Select() const
    {
        return dynamic_cast<cStageSelectScene*>(g_SceneManager.Scene(SCENE_STAGESELECT));
    }
    void Enter()
    {
        g_SceneManager.m_nCurrent = SCENE_STAGESELECT;
        ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGESELECT && State() == SELECT_LIST; }, 10));
        Frame();  // the keys of the scene before are let go
    }
    int Row() const { return g_Cursor.Cur()->nRow; }
    // The world names drawn in the list picture by the last redraw, in order.
    std::vector<std::string> WorldTexts() const
    {
        std::vector<std::string> v;
        for (const std::string& s : Texts())
            if (s.rfind("ワールド", 0) == 0) v.push_back(s);
        return v;
    }
    int CountMarks()
    {
        int n = 0;
        for (const sDrawOp& op : rec.Of(DOP_BLT))
            if (op.lpSrc == scr.Slot(50) && op.sx == 96 && op.sy == 0) n++;
        return n;
    }
};

}  // namespace

TEST_F(StageSelect, ListsTheOpenWorldsWithMarksScoresScrollAndWrap)
{
    rec.Clear();
    Enter();
    std::vector<std::string> v = WorldTexts();
    ASSERT_EQ(10u, v.size());
    EXPECT_EQ("ワールド1", v.front());
    EXPECT_EQ("ワールド10", v.back());
    EXPECT_EQ(1, CountMarks());
    EXPECT_TRUE(Drawn("500"));
    EXPECT_TRUE(Drawn("ハイスコア"));
    EXPECT_TRUE(Drawn("チャレンジ"));
    EXPECT_EQ("data\\stgk\\c01.", g_Session.m_strStagePath);

    // Up on world 1 wraps to world 12 and its page.
    rec.Clear();
    Press(KEY_UP);
    EXPECT_EQ(11, Row());
    EXPECT_EQ(2, Select()->m_nTop);
    v = WorldTexts();
    ASSERT_EQ(10u, v.size());
    EXPECT_EQ("ワールド3", v.front());
    EXPECT_EQ("ワールド12", v.back());
    EXPECT_EQ(1, CountMarks());
    EXPECT_TRUE(Drawn("70"));
    EXPECT_EQ("data\\stgk\\c12.", g_Session.m_strStagePath);
    // Down on world 12 wraps to world 1 and the first page.
    Press(KEY_DOWN);
    EXPECT_EQ(0, Row());
    EXPECT_EQ(0, Select()->m_nTop);
    // Down on the last row of the page scrolls.
    for (int i = 0; i < 10; i++) Press(KEY_DOWN);
    EXPECT_EQ(10, Row());
    EXPECT_EQ(1, Select()->m_nTop);
    EXPECT_EQ(0, CountSE(6));
}

TEST_F(StageSelect, TheRankingPanelTogglesOnlyWhileTheModeRanks)
{
    Enter();
    Press(0, KEY_B3);
    EXPECT_EQ(0, g_Session.m_nRankView);
    EXPECT_EQ(0, CountSE(6));
    g_SceneManager.m_bRanking = 1;
    rec.Clear();
    Press(0, KEY_B3);
    EXPECT_EQ(1, g_Session.m_nRankView);
    EXPECT_EQ(1, CountSE(6));
    // The best-score heading is not drawn under the panel; the scores still are.
    EXPECT_FALSE(Drawn("ハイスコア"));
    EXPECT_TRUE(Drawn("500"));
    rec.Clear();
    Press(0, KEY_B3);
    EXPECT_EQ(0, g_Session.m_nRankView);
    EXPECT_TRUE(Drawn("ハイスコア"));
    // With the switch off again a shown panel is switched off by C, without the sound.
    g_Session.m_nRankView = 1;
    g_SceneManager.m_bRanking = 0;
    Press(0, KEY_B3);
    EXPECT_EQ(0, g_Session.m_nRankView);
    EXPECT_EQ(2, CountSE(6));
}

TEST_F(StageSelect, AMissingWorldFileIsRefusedAndTheFirstWorldStarts)
{
    g_System.m_vLivesInfinite[1] = 0;
    Enter();
    Press(KEY_DOWN);
    Press(0, KEY_B1);
    EXPECT_EQ(SELECT_LIST, State());
    EXPECT_EQ(1, CountSE(3));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].strText.find("data\\stgk\\c02-1.stgk"));
    EXPECT_FALSE(g_bFatal);

    Press(KEY_UP);
    Press(0, KEY_B1);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE; }, 10));
    EXPECT_EQ(SCENE_STAGESELECT, g_SceneManager.m_nPrevious);
    EXPECT_EQ("チャレンジ１", g_Stage.m_strName);
    EXPECT_EQ(1, g_Session.m_nWorldNo);
    EXPECT_EQ(1, g_Session.m_nStageNo);
    EXPECT_EQ(1, g_Session.m_bFirstPart);
    EXPECT_EQ("data\\stgk\\c01.", g_Session.m_strStagePath);
    EXPECT_EQ(g_System.m_vLives[1], g_Session.m_nStartLives);
    EXPECT_EQ(g_System.m_vLives[1] - 1, g_Session.m_nLives);
}

TEST_F(StageSelect, ADamagedWorldFileIsRefusedWithTheRecordsUntouched)
{
    DamageStageFile("data\\stgk\\c01-1.stgk");
    g_Stage.m_strName = "前のステージ";
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    Enter();
    const int nWorld = g_Session.m_nWorldNo, nLives = g_Session.m_nLives, bChain = g_Session.m_bFirstPart;
    Press(0, KEY_B1);
    EXPECT_EQ(SELECT_LIST, State());
    EXPECT_EQ(SCENE_STAGESELECT, Current());
    EXPECT_EQ(1, CountSE(3));
    EXPECT_EQ(1u, boxes.Boxes().size());
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ("前のステージ", g_Stage.m_strName);
    EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(nWorld, g_Session.m_nWorldNo);
    EXPECT_EQ(nLives, g_Session.m_nLives);
    EXPECT_EQ(bChain, g_Session.m_bFirstPart);
}

TEST_F(StageSelect, TheCursorComesBackOnTheLastWorldStarted)
{
    // World 12 from a copy of the first world's stage.
    ASSERT_TRUE(CopyFileA("data\\stgk\\c01-1.stgk_980", "data\\stgk\\c12-1.stgk_980", TRUE));
    g_System.m_vLivesInfinite[1] = 1;
    Enter();
    Press(KEY_UP);
    Press(0, KEY_B1);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE; }, 10));
    EXPECT_EQ(12, g_Session.m_nWorldNo);
    EXPECT_EQ(UNLIMITED_LIVES, g_Session.m_nLives);
    g_SceneManager.DeleteScenes();
    rec.Clear();
    Enter();
    EXPECT_EQ(11, Row());
    EXPECT_EQ(2, Select()->m_nTop);
    EXPECT_EQ("ワールド3", WorldTexts().front());
    // Cancel goes back to the title.
    Press(0, KEY_B2);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_TITLE; }, 10));
}

TEST_F(StageSelect, EveryWorldOpenListsTheSystemCount)
{
    g_System.m_bAllWorlds = 1;
    g_System.m_nWorldCount = 3;
    g_Session.ResetSession(3);
    rec.Clear();
    Enter();
    EXPECT_EQ(3u, WorldTexts().size());
    Press(KEY_UP);
    EXPECT_EQ(2, Row());
}

TEST_F(StageSelect, APictureLostWithTheDeviceIsDrawnAgainBeforeItIsShown)
{
    Enter();
    ASSERT_NE(nullptr, Select()->Picture());
    // An ordinary frame shows the picture as it stands.
    rec.Clear();
    Frame();
    EXPECT_TRUE(WorldTexts().empty());
    // The restore gave it back blank: the same frame draws the list into it again.
    Select()->Picture()->bRestored = TRUE;
    rec.Clear();
    Frame();
    EXPECT_EQ(10u, WorldTexts().size());
    EXPECT_FALSE(Select()->Picture()->bRestored);
    // The display taken away under DirectDraw: the frame step restores the scene's own picture
    // with the other surfaces, and the list is drawn into it again before it is shown.
    bDDNullLost = TRUE;
    rec.Clear();
    EXPECT_TRUE(g_SceneManager.Step());
    EXPECT_FALSE(bDDNullLost);
    EXPECT_EQ(10u, WorldTexts().size());
    EXPECT_FALSE(Select()->Picture()->bRestored);
    rec.Clear();
    EXPECT_TRUE(g_SceneManager.Step());
    EXPECT_TRUE(WorldTexts().empty());
}

TEST_F(StageSelect, AChallengeClearRanksBesideTheSavedEntriesInTheChallengeFolder)
{
    g_OptionData.m_nRankingMode = 3;
    g_OptionData.m_strRankingName = "NEW";
    {
        cRankingFile rf;
        rf.Reset();
        rf.m_vRanking[RANK_SCORE].Insert("OLD", 999999);
        ASSERT_TRUE(SaveRanking(rf, PLAY_CHALLENGE, "data\\stgk\\c01.", 0, 0, 0));
    }
    // The title's challenge choice switched the ranking on (the System's challenge entry).
    g_SceneManager.m_bRanking = 1;
    Enter();
    Press(0, KEY_B1);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE && State() == STAGE_PLAY; }, 400));
    // The stage's end request of a clear, as a flow's clear command leaves it.
    cStagePlayScene* pStage = dynamic_cast<cStagePlayScene*>(g_SceneManager.Scene(SCENE_STAGE));
    ASSERT_NE(nullptr, pStage);
    pStage->Play().m_nEndRequest = 1;
    ASSERT_TRUE(RunUntil([&] { return State() == STAGE_CLEAR; }, 10));
    EXPECT_EQ(1, pStage->Play().m_vRankPos[RANK_SCORE]);
    for (int n = 0; n < 400 && Current() == SCENE_STAGE && State() == STAGE_CLEAR; n++) Frame(0, n % 2 ? KEY_B1 : 0);
    ASSERT_EQ(1u, hooks.m_vRankingMode.size());
    EXPECT_EQ(PLAY_CHALLENGE, hooks.m_vRankingMode[0]);
    cRankingFile rf;
    ASSERT_TRUE(LoadRanking(rf, PLAY_CHALLENGE, "data\\stgk\\c01.", 0, 0, 0));
    EXPECT_EQ("OLD", rf.m_vRanking[RANK_SCORE].m_vEntry[0].m_strName);
    EXPECT_EQ("NEW", rf.m_vRanking[RANK_SCORE].m_vEntry[1].m_strName);
    EXPECT_FALSE(FileExistsT("user_data\\free\\c01.rkg"));
    EXPECT_FALSE(g_bFatal);
}
