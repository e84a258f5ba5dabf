// A story game over the default project, as a user plays it: the map from the start square
// (walking, a mountain that stops the hero, the closed gate), the stage that must be played
// (declined, then entered), the stage cleared, back on the map with the automatic save, the
// gate open; the data list switching the automatic save off and saving into another slot;
// continuing from that slot.
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/Ranking.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/shell/DataListScene.h"
#include "game/shell/MapRules.h"
#include "game/shell/MapScene.h"
#include "game/shell/StageNames.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/StagePlayScene.h"
#include "tests/game/shell_story/StoryFixture.h"
#include "tools/defaultproject/StoryWorld.h"

namespace {

class StoryPath : public StoryFixture {
protected:
    cMapScene* Map() const { return dynamic_cast<cMapScene*>(g_SceneManager.Scene(SCENE_MAP)); }
    int Col() const { return g_Cursor.Cur()->nCol; }
    int Row() const { return g_Cursor.Cur()->nRow; }
    // Enters the map and runs its fade-in.
    void EnterMap(int nPrevious)
    {
        g_SceneManager.m_nPrevious = nPrevious;
        g_SceneManager.m_nCurrent = SCENE_MAP;
        ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_MAP && State() == MAP_WALK; }, 10));
    }
    // Walks one square (or tries to) and checks where the hero stands and faces.
    void Step(WORD wDir, int nCol, int nRow, int nFacing)
    {
        Press(wDir);
        EXPECT_EQ(nCol, Col()) << "after direction " << wDir;
        EXPECT_EQ(nRow, Row()) << "after direction " << wDir;
        EXPECT_EQ(nFacing, Map()->Facing()) << "after direction " << wDir;
    }
    std::string SavePath(int nSlot)
    {
        char sz[MAX_PATH];
        MakeSaveFileName(sz, nSlot);
        return sz;
    }
};

}  // namespace

TEST_F(StoryPath, NewGameMapStageClearMapSaveContinue)
{
    g_OptionData.m_nRankingMode = 3;  // the clear is entered at decide with the fixed name
    g_OptionData.m_strRankingName = "NEW";
    StartNewStory();
    // The title's new game switched the ranking on (the System's story entry).
    g_SceneManager.m_bRanking = 1;
    EnterMap(SCENE_TITLE);
    ASSERT_NE(nullptr, Map());
    EXPECT_EQ(STORY_START_X, Col());
    EXPECT_EQ(STORY_ROAD_Y, Row());
    EXPECT_EQ(STORY_START_X - MAP_VIEW_DX, Map()->ViewCol());
    EXPECT_EQ(nullptr, Map()->Page());

    // Walking; a mountain chip stops the hero but turns him.
    Step(KEY_RIGHT, 4, 7, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 5, 7, MAP_FACE_RIGHT);
    Step(KEY_UP, 5, 6, MAP_FACE_UP);
    Step(KEY_UP, 5, 6, MAP_FACE_UP);
    Step(KEY_DOWN, 5, 7, MAP_FACE_DOWN);
    EXPECT_EQ(4 - MAP_VIEW_DX + 1, Map()->ViewCol());
    // Around the hill stage to the gate, which is closed: an impassable page on a road chip.
    Step(KEY_DOWN, 5, 8, MAP_FACE_DOWN);
    Step(KEY_RIGHT, 6, 8, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 7, 8, MAP_FACE_RIGHT);
    Step(KEY_UP, 7, 7, MAP_FACE_UP);
    Step(KEY_RIGHT, 8, 7, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 8, 7, MAP_FACE_RIGHT);
    EXPECT_EQ(MAP_WALK, State());

    // The hill must be played: stepping on it opens the enter menu at once, on "decline".
    Step(KEY_LEFT, 7, 7, MAP_FACE_LEFT);
    rec.Clear();
    Frame(KEY_LEFT);
    EXPECT_EQ(MAP_ENTER, State());
    Frame();
    EXPECT_EQ(1, Row());  // the menu's own cursor: the second word
    EXPECT_TRUE(Drawn(" ステージに挑む\n やっぱりやめる\n"));
    EXPECT_TRUE(Drawn("丘のステージ"));
    // Declined: back on the square he came from.
    Press(0, KEY_B1);
    EXPECT_EQ(MAP_WALK, State());
    EXPECT_EQ(7, Col());
    EXPECT_EQ(7, Row());
    // Entered.
    Frame(KEY_LEFT);
    Frame();
    ASSERT_EQ(MAP_ENTER, State());
    Press(KEY_UP);
    EXPECT_EQ(0, Row());
    Press(0, KEY_B1);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE; }, 10));
    EXPECT_EQ(STORY_HILL_X, g_Session.m_nMapX);
    EXPECT_EQ(STORY_ROAD_Y, g_Session.m_nMapY);
    EXPECT_EQ(STORY_HILL_FLAG, g_Session.m_nWorldNo);
    EXPECT_EQ(1, g_Session.m_nStageNo);
    EXPECT_EQ("data\\stgk\\Hill.", g_Session.m_strStagePath);
    EXPECT_EQ("丘のステージ", g_Stage.m_strName);
    EXPECT_FALSE(FileExistsT(SavePath(0)));

    // The stage plays through the stage scene: a run to the right reaches the goal.
    ASSERT_TRUE(RunUntil([&] { return State() == STAGE_PLAY; }, 400));
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nPrevious);
    EXPECT_EQ(1, g_Session.m_nResumeMode);
    ASSERT_TRUE(RunUntil([&] { return State() == STAGE_CLEAR; }, 2400, KEY_RIGHT));
    EXPECT_FALSE(g_bFatal);
    // Decide on the clear: a story game goes back to the map.
    for (int n = 0; n < 400 && Current() == SCENE_STAGE; n++) Frame(0, n % 2 ? KEY_B1 : 0);
    ASSERT_EQ(SCENE_MAP, Current());
    EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nPrevious);
    EXPECT_EQ(0, g_Session.m_nResumeMode);
    EXPECT_TRUE(SessionStageFlag(g_Session, STORY_HILL_FLAG));
    const int nScore = g_Session.m_nTotalScore;
    EXPECT_GE(nScore, 200);  // the two score items on the way
    // The entry went into the story folder, beside nothing in the free-play one.
    {
        cRankingFile rf;
        ASSERT_TRUE(LoadRanking(rf, PLAY_STORY, "data\\stgk\\Hill.", 0, 0, 0));
        EXPECT_EQ("NEW", rf.m_vRanking[RANK_SCORE].m_vEntry[0].m_strName);
        EXPECT_EQ(nScore, rf.m_vRanking[RANK_SCORE].m_vEntry[0].m_nValue);
        EXPECT_TRUE(FileExistsT("user_data\\story\\Hill.rkg"));
        EXPECT_FALSE(FileExistsT("user_data\\free\\Hill.rkg"));
    }

    // Back on the map: saved automatically into slot 0, the hero still on the cleared hill.
    ASSERT_TRUE(RunUntil([&] { return State() == MAP_WALK; }, 10));
    EXPECT_TRUE(FileExistsT(SavePath(0)));
    EXPECT_TRUE(g_SaveSlots[0].m_bUsed);
    EXPECT_EQ(STORY_HILL_X, Col());
    ASSERT_NE(nullptr, Map()->Page());
    EXPECT_TRUE(PageCleared(*Map()->Page(), g_Session));
    // The gate is open now.
    Step(KEY_RIGHT, 7, 7, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 8, 7, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 9, 7, MAP_FACE_RIGHT);
    Step(KEY_RIGHT, 10, 7, MAP_FACE_RIGHT);

    // Cancel opens the data list.
    Press(0, KEY_B2);
    EXPECT_EQ(1, CountSE(4));
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_DATALIST && State() == DATA_MENU; }, 10));
    EXPECT_EQ(10, g_Session.m_nMapX);
    // Automatic save: the prompt starts on its current state (on); off.
    Press(KEY_DOWN);
    Press(0, KEY_B1);
    ASSERT_EQ(DATA_AUTOSAVE, State());
    Frame();
    EXPECT_EQ(0, Row());
    Press(KEY_DOWN);
    Press(0, KEY_B1);
    EXPECT_EQ(DATA_MENU, State());
    EXPECT_EQ(0, g_Session.m_bAutoSave);
    EXPECT_EQ(1, Row());  // the menu cursor where it was
    // Save: the list opens on the session's slot; slot 2, confirmed.
    Press(KEY_UP);
    Press(0, KEY_B1);
    ASSERT_EQ(DATA_SAVE, State());
    Frame();
    EXPECT_EQ(0, Row());
    Press(KEY_DOWN);
    EXPECT_EQ(1, Row());
    Press(0, KEY_B1);
    EXPECT_EQ(1, Row());  // the prompt starts on "decline"
    // Cancelling the prompt returns to the list with its cursor where it was.
    Press(0, KEY_B2);
    EXPECT_EQ(1, Row());
    EXPECT_FALSE(FileExistsT(SavePath(1)));
    Press(0, KEY_B1);
    Press(KEY_UP);
    Press(0, KEY_B1);
    EXPECT_EQ(1, CountSE(5));
    EXPECT_TRUE(FileExistsT(SavePath(1)));
    EXPECT_TRUE(g_SaveSlots[1].m_bUsed);
    EXPECT_EQ(1, g_Session.m_nSaveSlot);
    // Back to the menu; the list opens again on the slot now in use, first on its page.
    Press(0, KEY_B2);
    EXPECT_EQ(DATA_MENU, State());
    Press(0, KEY_B1);
    ASSERT_EQ(DATA_SAVE, State());
    EXPECT_EQ(1, Row());
    EXPECT_EQ(1, dynamic_cast<cDataListScene*>(g_SceneManager.Scene(SCENE_DATALIST))->m_nTop);
    Press(0, KEY_B2);
    EXPECT_EQ(DATA_MENU, State());
    // Back to the map.
    Press(0, KEY_B2);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_MAP && State() == MAP_WALK; }, 10));
    EXPECT_EQ(10, Col());

    // Continue from slot 2 in a new session.
    g_SceneManager.DeleteScenes();
    g_Session.ResetSession(g_System.m_nWorldCount);
    ASSERT_EQ(1, g_Session.LoadFromSlot(1));
    EXPECT_EQ(10, g_Session.m_nMapX);
    EXPECT_EQ(STORY_ROAD_Y, g_Session.m_nMapY);
    EXPECT_EQ(1, g_Session.m_nSaveSlot);
    EXPECT_EQ(0, g_Session.m_bAutoSave);
    EXPECT_TRUE(SessionStageFlag(g_Session, STORY_HILL_FLAG));
    EXPECT_EQ(1u, g_Session.m_vStageResult.size());
    EXPECT_EQ(nScore, g_Session.FindStageResult("data\\stgk\\Hill."));
    EXPECT_EQ(0, g_Session.m_nResumeMode);
    EnterMap(SCENE_TITLE);
    EXPECT_EQ(10, Col());
    EXPECT_EQ(7, Row());
    EXPECT_EQ(MAP_FACE_RIGHT, Map()->Facing());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StoryPath, ContinuingASaveMadeInsideAChainResumesItsStage)
{
    // The session as the automatic save between two stages of a chain leaves it: in a stage,
    // the next stage's number still set.
    struct sCase {
        int nStageNo;
        const char* pszStage;  // the stage played, or null when it cannot be found
    };
    for (const sCase& c : {sCase{1, "チャレンジ１"}, sCase{2, nullptr}}) {
        SCOPED_TRACE(c.nStageNo);
        g_SceneManager.DeleteScenes();
        g_bFatal = 0;
        StartNewStory();
        g_SceneManager.m_nTitleCmd = 1;
        cSaveData& s = g_Session;
        s.m_strStagePath = "data\\stgk\\c01.";
        s.m_bFirstPart = 1;
        s.m_nStageNo = s.m_nNextStage = c.nStageNo;
        s.m_nResumeMode = 1;
        s.m_nLives = 5;
        s.m_nTotalScore = 300;
        g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_nCurrent = SCENE_STAGE;
        if (!c.pszStage) {
            Frame();
            EXPECT_TRUE(g_bFatal);
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].strText.find("data\\stgk\\c01-2.stgk"));
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return State() == STAGE_PLAY; }, 400));
        EXPECT_EQ(c.pszStage, g_Stage.m_strName);
        // The run goes on: its lives and score are not those of a new run.
        EXPECT_EQ(5, s.m_nLives);
        EXPECT_EQ(300, s.m_nTotalScore);
        EXPECT_EQ(0, s.m_nNextStage);
        EXPECT_EQ(1, s.m_nResumeMode);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    g_bFatal = 0;
}

TEST_F(StoryPath, ADamagedStageInTheEnterMenuLeavesThePlayerOnTheMap)
{
    DamageStageFile(STORY_HILL_STAGE);
    StartNewStory();
    g_Session.m_nMapX = STORY_HILL_X;
    g_Session.m_vWorldFlag[STORY_HILL_FLAG] = 1;
    g_Stage.m_strName = "前のステージ";
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    const int nWorld = g_Session.m_nWorldNo, nStageNo = g_Session.m_nStageNo;
    EnterMap(SCENE_TITLE);
    Press(0, KEY_B1);
    ASSERT_EQ(MAP_ENTER, State());
    Frame();
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_FALSE(g_bFatal);
    // "Enter" only closes the menu.
    Press(KEY_UP);
    Press(0, KEY_B1);
    EXPECT_EQ(MAP_WALK, State());
    EXPECT_EQ(SCENE_MAP, Current());
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ("前のステージ", g_Stage.m_strName);
    EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(nWorld, g_Session.m_nWorldNo);
    EXPECT_EQ(nStageNo, g_Session.m_nStageNo);
}

TEST_F(StoryPath, AStageLostPutsTheHeroBackOffItsSquare)
{
    StartNewStory();
    g_Session.m_nMapX = STORY_HILL_X;
    g_Session.m_nMapSaveX = STORY_HILL_X - 1;
    g_Session.m_nMapSaveY = STORY_ROAD_Y;
    g_Session.m_bMapReturn = 1;
    EnterMap(SCENE_STAGE);
    EXPECT_EQ(STORY_HILL_X - 1, Col());
    EXPECT_EQ(0, g_Session.m_bMapReturn);
    EXPECT_EQ(STORY_HILL_X - 1, g_Session.m_nMapX);
    EXPECT_EQ(nullptr, Map()->Page());
}

TEST_F(StoryPath, AStageThatMustBePlayedStartsAfterTheFadeIn)
{
    // Coming back from the title onto an uncleared stage without free entry: straight in.
    StartNewStory();
    g_Session.m_nMapX = STORY_HILL_X;
    g_SceneManager.m_nPrevious = SCENE_TITLE;
    g_SceneManager.m_nCurrent = SCENE_MAP;
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE; }, 10));
    EXPECT_EQ("丘のステージ", g_Stage.m_strName);
    EXPECT_EQ(STORY_HILL_X, g_Session.m_nMapSaveX);
    // From the data list it waits for the player instead.
    g_SceneManager.DeleteScenes();
    EnterMap(SCENE_DATALIST);
    EXPECT_EQ(SCENE_MAP, Current());
}

TEST_F(StoryPath, AClearedStageWithoutReentryIgnoresDecide)
{
    StartNewStory();
    g_World.m_vEvents[0].m_vPages[0].m_bReplayable = 0;
    g_Session.m_nMapX = STORY_HILL_X;
    g_Session.m_vWorldFlag[STORY_HILL_FLAG] = 1;
    EnterMap(SCENE_TITLE);
    Press(0, KEY_B1);
    EXPECT_EQ(MAP_WALK, State());
    // With re-entry the same press opens the enter menu.
    g_World.m_vEvents[0].m_vPages[0].m_bReplayable = 1;
    Press(0, KEY_B1);
    EXPECT_EQ(MAP_ENTER, State());
    // Declining a stage that may be entered at will leaves the hero on it.
    Frame();
    Press(0, KEY_B2);
    EXPECT_EQ(MAP_WALK, State());
    EXPECT_EQ(STORY_HILL_X, Col());
}

TEST_F(StoryPath, StageInformationScoreLivesAndRankingPanel)
{
    StartNewStory();
    g_System.m_bStoryHighScore = 1;
    g_System.m_bMapShowLives = 1;
    g_Session.m_nLives = UNLIMITED_LIVES;
    g_Session.m_nMapX = STORY_HILL_X;
    g_Session.m_vWorldFlag[STORY_HILL_FLAG] = 1;
    g_Session.AddStageResult("data\\stgk\\Hill.", "data\\stgk\\Hill.", 0, 0, 0, 1200);
    EnterMap(SCENE_TITLE);
    EXPECT_EQ(1200, Map()->StageScore());
    rec.Clear();
    Frame();
    EXPECT_TRUE(Drawn("丘のステージ"));
    EXPECT_TRUE(Drawn("スコア1200"));
    EXPECT_TRUE(Drawn("∞"));
    for (const sDrawOp& op : rec.Of(DOP_TEXT)) {
        if (op.strText == "∞") {
            EXPECT_EQ(589 + 16, op.x);
        }
        if (op.strText == "丘のステージ") {
            EXPECT_EQ(184, op.y);
        }
    }
    // C toggles the panel only while the mode ranks.
    Press(0, KEY_B3);
    EXPECT_EQ(0, g_Session.m_nRankView);
    EXPECT_EQ(0, CountSE(6));
    g_SceneManager.m_bRanking = 1;
    Press(0, KEY_B3);
    EXPECT_EQ(1, g_Session.m_nRankView);
    EXPECT_EQ(1, CountSE(6));
    rec.Clear();
    Frame();
    bool bPanel = false;
    for (const sDrawOp& op : rec.Of(DOP_BLT))
        if (op.x == 367 && op.y == 64 && op.w == 272 && op.h == 353) bPanel = true;
    EXPECT_TRUE(bPanel);
    Press(0, KEY_B3);
    EXPECT_EQ(0, g_Session.m_nRankView);
}

// The display taken away under DirectDraw: the frame step's restore gives the map view (slot 68)
// and the ranking panel back empty and marked, and the map scene draws both again before it
// shows them.
TEST_F(StoryPath, TheMapAndItsPanelAreDrawnAgainAfterALostDisplay)
{
    StartNewStory();
    g_Session.m_nMapX = STORY_HILL_X;
    g_Session.m_vWorldFlag[STORY_HILL_FLAG] = 1;
    g_SceneManager.m_bRanking = 1;
    EnterMap(SCENE_TITLE);
    Press(0, KEY_B3);
    ASSERT_EQ(1, g_Session.m_nRankView);
    auto drawnInto = [&](const DDSURFACEDATA* p) {
        int n = 0;
        for (const sDrawOp& op : rec.m_vOp) n += op.lpDst == p;
        return n;
    };
    ASSERT_TRUE(Map()->ScreenSurfaces() && !Map()->ScreenSurfaces()->empty());
    const DDSURFACEDATA* pPanel = &Map()->ScreenSurfaces()->front();
    rec.Clear();
    Frame();
    EXPECT_EQ(0, drawnInto(scr.Slot(68)));
    EXPECT_EQ(0, drawnInto(pPanel));
    bDDNullLost = TRUE;
    rec.Clear();
    EXPECT_TRUE(g_SceneManager.Step());
    EXPECT_FALSE(bDDNullLost);
    EXPECT_GT(drawnInto(scr.Slot(68)), 0) << "the map view";
    EXPECT_GT(drawnInto(pPanel), 0) << "the ranking panel";
    EXPECT_FALSE(scr.Slot(68)->bRestored);
    EXPECT_FALSE(pPanel->bRestored);
}

TEST_F(StoryPath, DataListNeverSavedAndBackToTitle)
{
    StartNewStory();
    g_Session.m_nSaveSlot = -1;
    g_Session.m_bAutoSave = 0;
    g_SceneManager.m_nCurrent = SCENE_DATALIST;
    ASSERT_TRUE(RunUntil([&] { return State() == DATA_MENU; }, 10));
    // Automatic save without a slot: only the message, and any key leaves it.
    Press(KEY_DOWN);
    Press(0, KEY_B1);
    ASSERT_EQ(DATA_AUTOSAVE, State());
    rec.Clear();
    Frame();
    EXPECT_TRUE(Drawn(" 保存先が不明です！一度は「セーブ」して下さい！\n"));
    Press(KEY_UP, KEY_B1);
    EXPECT_EQ(DATA_MENU, State());
    EXPECT_EQ(0, g_Session.m_bAutoSave);
    // To the title: the prompt starts on "decline"; then confirmed.
    Press(KEY_DOWN);
    Press(KEY_DOWN);
    Press(0, KEY_B1);
    ASSERT_EQ(DATA_TITLE, State());
    Press(0, KEY_B1);
    EXPECT_EQ(DATA_MENU, State());
    Press(0, KEY_B1);
    Frame();
    Press(KEY_UP);
    Press(0, KEY_B1);
    ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_TITLE; }, 10));
    EXPECT_EQ(SCENE_DATALIST, g_SceneManager.m_nPrevious);
}

TEST(DataListItems, OfferedEntriesInOrder)
{
    std::vector<cEdSysText> v = {cEdSysText(1, "a"), cEdSysText(0, "b"), cEdSysText(1, "c"), cEdSysText(1, "d")};
    EXPECT_EQ((std::vector<int>{0, 2, 3}), DataMenuItems(v));
    for (auto& t : v) t.m_bShown = 0;
    EXPECT_EQ((std::vector<int>{0}), DataMenuItems(v));
}

TEST_F(StoryPath, AStageEnteredFromTheMapUsesOneLifeOrCarriesTheLivesLeft)
{
    const struct {
        int bShareLives;
        int nLivesBefore, nLivesInPlay;
    } cases[] = {{1, 5, 5}, {0, 5, 2}};  // the System's three lives, one of them in play
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bShareLives);
        g_SceneManager.DeleteScenes();
        g_System.m_bShareLives = c.bShareLives;
        g_System.m_vLives[0] = 3;
        g_System.m_vLivesInfinite[0] = 0;
        StartNewStory();
        g_Session.m_nLives = c.nLivesBefore;
        g_Session.m_nMapX = STORY_HILL_X;
        g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_nCurrent = SCENE_MAP;
        ASSERT_TRUE(RunUntil([&] { return Current() == SCENE_STAGE && State() == STAGE_PLAY; }, 400));
        EXPECT_EQ(c.nLivesInPlay, g_Session.m_nLives);
    }
}
