// The stage scene run as the program runs it, headless: the sample stage opened as a play
// file through the player's loader (the placed cells as lists), played by a key script to its
// clear, which writes the replay and the ranking file; the replay played back through the
// scene to the same end; the in-stage and retry menus; and the hero's jump, twice.
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/Ranking.h"
#include "game/data/StageLoad.h"
#include "game/data/Stock.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/MenuCmds.h"
#include "common/util/Path.h"
#include "game/shell/Replay.h"
#include "game/graphics/Cursor.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/ShellHooks.h"
#include "game/shell/stage/StageMenu.h"
#include "game/shell/stage/StatusBar.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/flow/CmdKinds.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/stage_draw/SampleRun.h"
#include "game/shell/TitleScene.h"
#include "game/shell/Startup.h"
#include "model/system/SystemIni.h"
#include "model/database/Database.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/DefaultProject.h"
#include "tools/defaultproject/SampleStage.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <windows.h>

namespace {

const char* const STAGE_FILE = "data\\stgk\\Sample.stgk_980";

class cFixedSeedSetup : public cStageSetup {
public:
    explicit cFixedSeedSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadSlots(const std::vector<int>& v) override { return true; }
    uint32_t NewSeed() override { return 4242; }
};


class StageSceneRun : public testing::Test {
protected:
    StageSceneRun() : m_Cd(fx.m_Dir.Path())
    {
        for (const char* p : {"data", "data\\stgk", "user_data", "user_data\\rplk", "user_data\\free"})
            CreateDirectoryA(p, nullptr);
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        EXPECT_TRUE(st.SaveToFile(STAGE_FILE));
        g_bFatal = 0;
        g_bPlayFile = 1;
        g_vPad.assign(1, cPadRecord());
        g_System.m_bReplaySave = 1;
        g_OptionData.m_nReplayAutoSave = 2;
        g_OptionData.m_nRankingMode = 3;  // entered at once with the fixed name
        g_OptionData.m_strRankingName = "KORVANE";
        g_Session = cSaveData();
        m_vOldStatusItems = g_System.m_vStatusItem;
        m_pOldHooks = SetPlayHooks(&hooks);
        Open(STAGE_FILE, 3, 2);
    }
    ~StageSceneRun() override
    {
        m_pScene.reset();
        SetPlayHooks(m_pOldHooks);
        g_Stage.Reset();
        g_StageStart.Reset();
        g_PlayerChara = cEdChara();
        g_strPlayFilePath.clear();
        g_bPlayFile = 0;
        g_bDirectPlay = 0;
        g_OptionData = cOptionData();
        g_System.m_bSpacePause = 0;
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
        g_SceneManager.m_nTitleCmd = 0;
        g_SceneManager.m_nPlayMode = 0;
        g_Session = cSaveData();
        g_System.m_vStatusItem = m_vOldStatusItems;
    }
    // A new entry into the stage scene for the file, with the title choice and play mode.
    void Open(const std::string& strFile, int nTitleCmd, int nPlayMode)
    {
        m_pScene.reset();
        g_strPlayFilePath = strFile;
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_nTitleCmd = nTitleCmd;
        // The ranking switch of the play mode, as the title's choice sets it.
        SetPlayMode(nPlayMode);
        m_pScene.reset(new cStagePlayScene());
        m_pScene->ReplaceSetup(new cFixedSeedSetup(m_pScene->Play()));
        m_nPlayFrames = 0;
    }
    void Frame(unsigned short wDir = 0, unsigned short wButton = 0)
    {
        g_vPad[0].m_wDir = wDir;
        g_vPad[0].m_wButton = wButton;
        m_pScene->Run();
    }
    int State() const { return m_pScene->m_nState; }
    void ToPlay()
    {
        for (int n = 0; n < 400 && State() != STAGE_PLAY; n++) Frame();
        ASSERT_EQ(STAGE_PLAY, State());
    }
    // Play frames with the clear run's keys until the state leaves play; the frames played.
    int PlayClearRun(int nMax = 2400)
    {
        while (State() == STAGE_PLAY && m_nPlayFrames < nMax) {
            sRunKeys k = SampleClearRunKeys(m_nPlayFrames++);
            Frame(k.wDir, k.wButton);
        }
        return m_nPlayFrames;
    }
    // The game-over word (the system picture's cell at (0, 96)) in one drawn frame.
    int GameOverWordsDrawn()
    {
        rec.Clear();
        Frame();
        int nWords = 0;
        for (const sDrawOp& op : rec.From(DOP_BLT, scr.Slot(52)))
            if (op.sx == 0 && op.sy == 96 && op.x == 248 && op.y == 224) nWords++;
        return nWords;
    }
    // Decide pressed anew until the clear leaves for the fade-out.
    void DecideOnClear()
    {
        for (int n = 0; n < 400 && State() == STAGE_CLEAR; n++) Frame(0, n % 2 ? KEY_B1 : 0);
    }
    // The status bar shows the lives with their icon.
    void ShowLives()
    {
        cEdSysItem& lives = g_System.m_vStatusItem[STATUS_LIVES];
        lives.m_bShow = 1;
        lives.m_bSymbol = 1;
    }
    // The lives the bar showed in the frames drawn since rec was cleared (the number beside
    // the lives icon, "-" for unlimited).
    std::string LivesShown() const
    {
        const sStatusLayout l = LayoutStatusBar(g_System.m_vStatusItem);
        for (const sDrawOp& op : rec.Of(DOP_TEXT))
            if (op.x == l.anX[STATUS_LIVES] + 16 && op.y == 3) return op.strText;
        return "(none)";
    }
    std::vector<std::string> ReplayFiles() { return FilesMatching("user_data\\rplk\\*.rplk_980"); }

    cPlayFixture fx;
    cChangeDir m_Cd;
    cNullScreen scr;
    cDrawRecorder rec;
    cBoxCapture boxes;
    cPlayRecorder hooks;
    std::unique_ptr<cStagePlayScene> m_pScene;
    cPlayHooks* m_pOldHooks = nullptr;
    int m_nPlayFrames = 0;
    std::vector<cEdSysItem> m_vOldStatusItems;
};

TEST_F(StageSceneRun, TheLoaderKeepsPlacedListsAndTheHeroStartsOnItsCell)
{
    Frame();
    ASSERT_EQ(STAGE_BANNER, State());
    EXPECT_EQ(1, g_Stage.m_bPlacedList);
    cGamePlayer& hero = m_pScene->Play().Hero();
    EXPECT_EQ(SAMPLE_HERO_COL + 10, (int)hero.m_dX / 32);
    EXPECT_EQ(SAMPLE_FLOOR_ROW - 1 + 10, (int)(hero.m_dY + hero.m_nH / 2) / 32);
    EXPECT_EQ(4u, m_pScene->Play().m_lChara.size());
    EXPECT_EQ(4u, m_pScene->Play().m_lItem.size());
    // The layout goes with the scene.
    m_pScene.reset();
    EXPECT_EQ(0, g_Stage.m_bPlacedList);
}

TEST_F(StageSceneRun, AScriptedClearWritesTheReplayAndTheRankingAndPlaysBack)
{
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State()) << "hero at x " << m_pScene->Play().Hero().m_dX;
    EXPECT_FALSE(m_pScene->Play().Hero().m_bDefeated);
    const int nScore = g_Session.m_nTotalScore, nClearTime = g_Session.m_nTotalClearTime;
    EXPECT_GT(nClearTime, 0);
    // The clear saved the play at once (automatic save of every try).
    Frame();
    std::vector<std::string> vFiles = ReplayFiles();
    ASSERT_EQ(1u, vFiles.size());
    const std::string strReplay = "user_data\\rplk\\" + vFiles[0];
    EXPECT_NE(std::string::npos, vFiles[0].find("_Sample_CLEAR_.rplk_980")) << vFiles[0];
    EXPECT_NE(0u, GetFileAttributesA(strReplay.c_str()) & FILE_ATTRIBUTE_READONLY);
    // Decide enters the ranking with the fixed name and shows it until decide is pressed
    // again; then the stage plays again (free play of a play file).
    cScriptedLoopHost host;
    host.m_vKeys.assign(10, {0, 0});
    host.m_vKeys[6].second = KEY_B1;
    hooks.m_pLoopHost = &host;
    hooks.m_vSE.clear();
    DecideOnClear();
    hooks.m_pLoopHost = nullptr;
    EXPECT_EQ(STAGE_FADEOUT, State());
    ASSERT_EQ(1u, hooks.m_vRankingShown.size());
    EXPECT_EQ(2, hooks.m_vRankingMode[0]);
    EXPECT_EQ("KORVANE", hooks.m_vRankingShown[0].m_vRanking[RANK_SCORE].m_vEntry[0].m_strName);
    EXPECT_EQ(std::vector<int>{1}, hooks.m_vLoopResults);
    EXPECT_EQ(7, host.m_nFrames);
    EXPECT_EQ((std::vector<int>{16, 1}), hooks.m_vSE);  // the entry, then decide in the display
    EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nNext);
    cRankingFile rf;
    ASSERT_TRUE(LoadRanking(rf, 2, "data\\stgk\\Sample.", 0, 0, 0));
    EXPECT_EQ("KORVANE", rf.m_vRanking[RANK_SCORE].m_vEntry[0].m_strName);
    EXPECT_EQ(nScore, rf.m_vRanking[RANK_SCORE].m_vEntry[0].m_nValue);
    EXPECT_EQ(nClearTime, rf.m_vRanking[RANK_CLEAR_TIME].m_vEntry[0].m_nValue);

    // The replay through the scene, three times: the same clear with the same totals, no key
    // of the test read in play.
    for (int nRound = 0; nRound < 3; nRound++) {
        g_Session = cSaveData();
        Open(strReplay, 4, 3);
        ToPlay();
        int n = 0;
        while (State() == STAGE_PLAY && n++ < 2400) Frame();
        ASSERT_EQ(STAGE_CLEAR, State()) << "round " << nRound;
        EXPECT_EQ(nScore, g_Session.m_nTotalScore);
        EXPECT_EQ(nClearTime, g_Session.m_nTotalClearTime);
        EXPECT_EQ(nClearTime, m_pScene->Play().m_nPlayTime);
    }
    // Playback never saves.
    EXPECT_EQ(1u, ReplayFiles().size());
}

TEST_F(StageSceneRun, AClearStoresTheStockAndTheNextTryInheritsIt)
{
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    st.m_bStockSave = st.m_bStockLoad = 1;
    ASSERT_TRUE(st.SaveToFile(STAGE_FILE));
    g_System.m_bbStock.assign(STOCK_ITEM_COUNT, 0);
    g_System.m_bbStock[STOCK_HP] = g_System.m_bbStock[STOCK_FLOWS] = g_System.m_bbStock[STOCK_LIVES] = 1;
    Open(STAGE_FILE, 3, 2);
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State());
    cGamePlayer& hero = m_pScene->Play().Hero();
    hero.m_nCurHp = 1;  // hurt on the way
    const size_t nFlows = hero.Flows().size();
    ASSERT_GT(nFlows, 0u);
    g_Session.m_nLives = 7;
    DecideOnClear();
    ASSERT_EQ(1u, g_Session.m_vStockChara.size());
    const cSaveChara& e = g_Session.m_vStockChara[0];
    EXPECT_EQ(1, e.m_nStockHp);
    EXPECT_EQ(7, e.m_nStockLives);
    // The flows the hero plays with, not the empty list of its record.
    EXPECT_EQ(nFlows, e.m_Chara.m_vFlow.size());

    // The stage that follows in the run (here the same one) inherits the hurt hero and the
    // lives.
    g_Session.m_nLives = 2;
    Open(STAGE_FILE, 3, 2);
    g_SceneManager.m_nPrevious = SCENE_STAGE;
    ToPlay();
    EXPECT_EQ(1, m_pScene->Play().Hero().m_nCurHp);
    EXPECT_EQ(7, g_Session.m_nLives);
    EXPECT_EQ(nFlows, m_pScene->Play().Hero().Flows().size());

    // A new run starts with an empty stock.
    Open(STAGE_FILE, 3, 2);
    ToPlay();
    EXPECT_EQ(m_pScene->Play().Hero().m_Chara.m_nHp, m_pScene->Play().Hero().m_nCurHp);
    EXPECT_EQ(0, g_Session.m_vStockMark[STOCK_HP]);
}

TEST_F(StageSceneRun, ARunUsesALifeAtItsStartAndEndsAtTheLastDeath)
{
    g_bPlayFile = 0;
    g_Session.m_nStartLives = 3;
    Frame();
    EXPECT_EQ(2, g_Session.m_nLives);
    const int anLives[] = {1, 0};
    for (int nDeath = 0; nDeath < 3; nDeath++) {
        SCOPED_TRACE(nDeath);
        ToPlay();
        m_pScene->Play().Hero().m_bDefeated = 1;
        for (int n = 0; n < 70 && State() == STAGE_PLAY; n++) Frame();
        if (nDeath < 2) {
            EXPECT_EQ(STAGE_BANNER, State());
            EXPECT_EQ(anLives[nDeath], g_Session.m_nLives);
        } else {
            EXPECT_EQ(STAGE_GAMEOVER, State());
        }
    }
}

TEST_F(StageSceneRun, ADeathBringsBackTheTryStartAndTheStockForgetsItsDeathItems)
{
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    st.m_bStockLoad = 1;
    ASSERT_TRUE(st.SaveToFile(STAGE_FILE));
    g_System.m_bbStock.assign(STOCK_ITEM_COUNT, 0);
    g_System.m_bbStock[STOCK_HP] = g_System.m_bbStock[STOCK_MAX_HP] = 1;
    g_System.m_bbStockReset.assign(STOCK_ITEM_COUNT, 0);
    g_System.m_bbStockReset[STOCK_HP] = 1;
    for (int bResetVars : {0, 1}) {
        SCOPED_TRACE(bResetVars);
        g_System.m_bFreeResetVars = bResetVars;
        g_bPlayFile = 0;
        g_Session.ResetSession(0);
        g_Session.m_nStartLives = 3;
        Open(STAGE_FILE, 3, 2);
        Frame();
        // What a clear earlier in the run stored: a hurt hero.
        g_Session.m_bStockSaved = 1;
        g_Session.m_vStockMark[STOCK_HP] = g_Session.m_vStockMark[STOCK_MAX_HP] = 1;
        g_Session.m_vStockChara[0].m_nStockHp = 1;
        g_Session.m_vStockChara[0].m_Chara.m_nHp = 40;
        ToPlay();
        // The failed try changes a common variable and scores.
        g_Session.m_vCommonVar[3] = 7;
        g_Session.m_nTotalScore = 500;
        m_pScene->Play().Hero().m_bDefeated = 1;
        for (int n = 0; n < 70 && State() == STAGE_PLAY; n++) Frame();
        ASSERT_EQ(STAGE_BANNER, State());
        const cGamePlayer& hero = m_pScene->Play().Hero();
        EXPECT_EQ(40, hero.m_Chara.m_nHp);  // kept through the death
        EXPECT_EQ(40, hero.m_nCurHp);       // forgotten at the death: a full hero
        EXPECT_EQ(0, g_Session.m_vStockMark[STOCK_HP]);
        EXPECT_EQ(1, g_Session.m_vStockMark[STOCK_MAX_HP]);
        EXPECT_EQ(bResetVars ? 0 : 7, g_Session.m_vCommonVar[3]);
        EXPECT_EQ(0, g_Session.m_nTotalScore);
        EXPECT_EQ(1, g_Session.m_nLives);
    }
    g_System.m_bFreeResetVars = 0;
    g_System.m_bbStock.assign(STOCK_ITEM_COUNT, 1);
}

TEST_F(StageSceneRun, TheClearScreenWaitsShowsTheResultsAndOffersTheRankingKey)
{
    g_OptionData.m_nRankingMode = 1;  // entered with F3, the fixed name
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State());
    const std::string strHint = g_System.m_vText[31];
    const std::string strLabel = g_System.m_vText[5];
    auto texts = [&](int y, const std::string& t) {
        int n = 0;
        for (const sDrawOp& op : rec.Of(DOP_TEXT))
            if (op.y == y && op.strText == t) n++;
        return n;
    };
    // Decide is pressed anew every other frame; the clear takes it in its 51st frame.
    for (int nFrame = 1; nFrame <= 50; nFrame++) {
        SCOPED_TRACE(nFrame);
        rec.Clear();
        Frame(0, nFrame % 2 ? KEY_B1 : 0);
        ASSERT_EQ(STAGE_CLEAR, State());
        EXPECT_EQ(1, texts(456, strHint));
        EXPECT_EQ(nFrame < 50 ? 0 : 1, texts(224, strLabel));  // the results, once the banner is in
    }
    for (const sDrawOp& op : rec.Of(DOP_TEXT))
        if (op.strText == strHint) {
            EXPECT_EQ(320 - 8 * CountChars(strHint.c_str()), op.x);
        }
    for (const sDrawOp& op : rec.Of(DOP_TEXT))
        if (op.strText == strLabel) {
            EXPECT_EQ(336 + 16, op.x);
        }
    // F3 enters the ranking: the hint goes, the results stay.
    hooks.m_setKeyDown.insert(VK_F3);
    rec.Clear();
    Frame();
    hooks.m_setKeyDown.clear();
    ASSERT_EQ(1u, hooks.m_vRankingShown.size());
    rec.Clear();
    Frame();
    EXPECT_EQ(0, texts(456, strHint));
    EXPECT_EQ(1, texts(224, strLabel));
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_EQ(1u, hooks.m_vRankingShown.size());  // once a clear
}

TEST_F(StageSceneRun, AClearWithAutomaticAdvanceLeavesByItselfWithoutResultsOrRankingKey)
{
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    st.m_bNoWaitClear = 1;
    ASSERT_TRUE(st.SaveToFile(STAGE_FILE));
    g_OptionData.m_nRankingMode = 1;
    Open(STAGE_FILE, 3, 2);
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State());
    hooks.m_setKeyDown.insert(VK_F3);
    int n = 0;
    rec.Clear();
    while (State() == STAGE_CLEAR && n < 100) {
        Frame();
        n++;
    }
    hooks.m_setKeyDown.clear();
    EXPECT_EQ(51, n);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_TRUE(hooks.m_vRankingShown.empty());
    for (const sDrawOp& op : rec.Of(DOP_TEXT)) {
        EXPECT_NE(224, op.y) << op.strText;
        EXPECT_NE(g_System.m_vText[31], op.strText);
    }
}

TEST_F(StageSceneRun, TheStageFrameRateDrivesTheSceneAndTheWarningTick)
{
    const struct {
        int nRate, nTicks;
    } cases[] = {{30, 3}, {60, 2}, {120, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nRate);
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        st.m_nFrameRate = c.nRate;
        st.m_bTimeLimit = 1;
        st.m_nTimeLimit = 50;
        st.m_nWarnTime = 60;
        ASSERT_TRUE(st.SaveToFile(STAGE_FILE));
        Open(STAGE_FILE, 3, 2);
        ToPlay();
        EXPECT_EQ(c.nRate, g_SceneManager.m_nFrameRate);
        hooks.m_vSE.clear();
        for (int i = 0; i < 90; i++) Frame();
        EXPECT_EQ(c.nTicks, std::count(hooks.m_vSE.begin(), hooks.m_vSE.end(), 13));
        // The menu quits: the scene leaves at 60 frames a second again.
        m_pScene->m_nState = STAGE_FADEOUT;
        Frame();
        EXPECT_EQ(60, g_SceneManager.m_nFrameRate);
    }
}

TEST_F(StageSceneRun, ADirectStartLeadsToTheTitleWithoutRankingOrReplay)
{
    g_bDirectPlay = 1;
    Open(STAGE_FILE, 3, 2);
    g_SceneManager.m_bRanking = 0;  // as the start-up leaves it for a direct start
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State());
    Frame();
    EXPECT_TRUE(ReplayFiles().empty());
    rec.Clear();
    DecideOnClear();
    EXPECT_TRUE(hooks.m_vRankingShown.empty());
    for (const sDrawOp& op : rec.Of(DOP_TEXT)) EXPECT_NE(456, op.y) << op.strText;
    ASSERT_EQ(STAGE_FADEOUT, State());
    Frame();
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nCurrent);
    EXPECT_FALSE(g_bFatal);
    g_bDirectPlay = 0;
}

TEST_F(StageSceneRun, TheReplayBannerAloneOpensAReplay)
{
    ToPlay();
    PlayClearRun();
    ASSERT_EQ(STAGE_CLEAR, State());
    Frame();
    std::vector<std::string> vFiles = ReplayFiles();
    ASSERT_EQ(1u, vFiles.size());
    Open("user_data\\rplk\\" + vFiles[0], 4, 3);
    Frame();
    ASSERT_EQ(STAGE_BANNER, State());
    rec.Clear();
    int n = 0;
    while (State() == STAGE_BANNER && n < 400) {
        Frame();
        n++;
    }
    EXPECT_EQ(80, n);
    int nReplayWords = 0, nOtherWords = 0;
    for (const sDrawOp& op : rec.From(DOP_BLT, scr.Slot(52))) {
        if (op.sx == 0 && op.sy == 32 && op.x == 256 && op.y == 224) nReplayWords++;
        else if (op.y == 224) nOtherWords++;
    }
    EXPECT_EQ(79, nReplayWords);
    EXPECT_EQ(0, nOtherWords);
}

TEST_F(StageSceneRun, AReplayThatCannotBeReadStopsTheScene)
{
    ASSERT_TRUE(WriteFileBytes("user_data\\rplk\\bad.rplk_980", {0xd4, 0x03, 0, 0, 7}));
    Open("user_data\\rplk\\bad.rplk_980", 4, 3);
    Frame();
    EXPECT_TRUE(g_bFatal);
    EXPECT_FALSE(boxes.Boxes().empty());
    g_bFatal = 0;
}

// Two deaths, then a clear: the lives the status bar shows in the clearing try are those the
// saved replay shows from its first frame to its last.
TEST_F(StageSceneRun, AReplayShowsTheLivesItsPlayShowed)
{
    ShowLives();
    g_bPlayFile = 0;  // the free list: a run of three lives
    g_Session.m_nStartLives = 3;
    std::vector<std::string> vTries;
    for (int nDeath = 0; nDeath < 2; nDeath++) {
        ToPlay();
        rec.Clear();
        Frame();
        vTries.push_back(LivesShown());
        m_pScene->Play().Hero().m_bDefeated = 1;
        for (int n = 0; n < 70 && State() == STAGE_PLAY; n++) Frame();
        ASSERT_EQ(STAGE_BANNER, State());
    }
    ToPlay();
    std::set<std::string> setPlay, setReplay;
    while (State() == STAGE_PLAY && m_nPlayFrames < 2400) {
        sRunKeys k = SampleClearRunKeys(m_nPlayFrames++);
        rec.Clear();
        Frame(k.wDir, k.wButton);
        if (State() == STAGE_PLAY) setPlay.insert(LivesShown());
    }
    ASSERT_EQ(STAGE_CLEAR, State());
    EXPECT_EQ((std::vector<std::string>{"2", "1"}), vTries);
    EXPECT_EQ(std::set<std::string>{"0"}, setPlay);
    Frame();
    std::string strClear;
    for (const std::string& f : ReplayFiles())
        if (f.find("_CLEAR_") != std::string::npos) strClear = "user_data\\rplk\\" + f;
    ASSERT_FALSE(strClear.empty());

    g_Session = cSaveData();
    g_Session.m_nStartLives = 3;
    Open(strClear, 4, 3);
    for (int n = 0; n < 400 && State() != STAGE_PLAY; n++) Frame();
    ASSERT_EQ(STAGE_PLAY, State());
    for (int n = 0; n < 2400 && State() == STAGE_PLAY; n++) {
        rec.Clear();
        Frame();
        if (State() == STAGE_PLAY) setReplay.insert(LivesShown());
    }
    EXPECT_EQ(STAGE_CLEAR, State());
    EXPECT_EQ(setPlay, setReplay);
}

// A stage started with the player, by FreeStage or by the editor's test play, is a play file:
// unlimited lives from its first round on, and the ranking on even where the System's free
// play ranks nothing, except for a direct start, which ranks nothing.
TEST_F(StageSceneRun, AStartFilePlaysWithUnlimitedLivesAndItsRankingSwitch)
{
    ShowLives();
    const struct {
        const char* pszKind;
        int bEditor;   // started by the editor for a test play
        int bToTitle;  // the System's direct start
        int bRanking;
    } cases[] = {
        {"FreeStage", 0, 0, 1},
        {"test play", 1, 1, 1},
        {"FreeStage, direct start", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszKind);
        m_pScene.reset();
        g_Session = cSaveData();  // as the start-up's reset leaves it
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_bRanking = 0;
        g_System.m_vRanking[PLAY_FREE].m_bOn = 0;
        g_System.m_bFreeStageToTitle = c.bToTitle;
        // The editor names the stage file it tests (the start-up copies it into FreeStage);
        // System.ini names it without its version.
        TakeStartArguments(c.bEditor ? STAGE_FILE : "", c.bEditor ? SW_SHOW : SW_SHOWNORMAL);
        g_bPlayFile = g_bDirectPlay = 0;
        lstrcpynA(g_IniSettings.FreeStage, c.bEditor ? STAGE_FILE : "data\\stgk\\Sample.stgk", INI_FREESTAGE_SIZE);
        ASSERT_TRUE(OpenStartFile());
        EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nCurrent);
        EXPECT_EQ(c.bRanking, g_SceneManager.m_bRanking);
        m_pScene.reset(new cStagePlayScene());
        m_pScene->ReplaceSetup(new cFixedSeedSetup(m_pScene->Play()));
        ToPlay();
        rec.Clear();
        Frame(KEY_RIGHT);
        EXPECT_EQ("-", LivesShown());
        EXPECT_EQ(c.bRanking, m_pScene->Play().m_bRankingEnabled);
    }
    TakeStartArguments("", SW_SHOWNORMAL);
    g_System.m_bFreeStageToTitle = 0;
    g_System.m_vRanking[PLAY_FREE].m_bOn = 1;
    g_IniSettings.FreeStage[0] = 0;
}

TEST(StageMenuRules, OfferedEntriesByPlayMode)
{
    std::vector<std::string> vText(40);
    for (size_t i = 19; i <= 25; i++) vText[i] = "entry" + std::to_string(i);
    struct sCase {
        sStageMenuRules r;
        std::vector<int> vShown;  // quit, continue, retry, map, next, previous, list
    };
    auto rules = [](int nMode, int bStoryRetry, int bStoryMap, int bCleared, int bChallengeRetry, int bWorldCleared,
                    int bList) {
        sStageMenuRules r;
        r.nPlayMode = nMode;
        r.bStoryRetry = bStoryRetry;
        r.bStoryMap = bStoryMap;
        r.bStoryCleared = bCleared;
        r.bChallengeRetry = bChallengeRetry;
        r.bChallengeCleared = bWorldCleared;
        r.bReplayList = bList;
        return r;
    };
    const sCase aCase[] = {
        {rules(0, 1, 1, 0, 0, 0, 0), {1, 1, 0, 0, 0, 0, 0}},  // story, never cleared
        {rules(0, 1, 1, 1, 0, 0, 0), {1, 1, 1, 1, 0, 0, 0}},
        {rules(0, 0, 1, 1, 0, 0, 0), {1, 1, 0, 1, 0, 0, 0}},
        {rules(1, 0, 0, 0, 1, 1, 1), {1, 1, 1, 0, 0, 0, 0}},  // challenge, world cleared
        {rules(1, 0, 0, 0, 1, 0, 0), {1, 1, 0, 0, 0, 0, 0}},
        {rules(2, 0, 0, 0, 0, 0, 1), {1, 1, 1, 0, 0, 0, 0}},  // free
        {rules(3, 0, 0, 0, 0, 0, 0), {1, 1, 1, 0, 0, 0, 0}},  // replay, empty list
        {rules(3, 0, 0, 0, 0, 0, 1), {1, 1, 1, 0, 1, 1, 1}},
    };
    for (const sCase& c : aCase) {
        std::vector<cEdSysText> v = MakeStageMenu(c.r, vText);
        ASSERT_EQ(7u, v.size());
        for (size_t i = 0; i < 7; i++) {
            EXPECT_EQ(c.vShown[i], v[i].m_bShown) << "mode " << c.r.nPlayMode << " entry " << i;
            EXPECT_EQ(vText[19 + i], v[i].m_strText);
        }
    }
    // The retry menu centres the longer of its two texts with the cursor's cell.
    vText[26] = "リトライ";
    vText[27] = "マップへ戻る";
    EXPECT_EQ(320 - (6 + 1) * 16 / 2, RetryMenuX(vText));
    EXPECT_EQ(2u, MakeRetryMenu(vText).size());
}

TEST_F(StageSceneRun, TheInStageMenuContinuesRetriesAndQuits)
{
    g_System.m_bSpacePause = 1;
    ToPlay();
    for (int i = 0; i < 10; i++) Frame(KEY_RIGHT, 0);
    const double dX = m_pScene->Play().Hero().m_dX;
    // Space opens the menu on continue; play stands still meanwhile.
    hooks.m_setKeyDown.insert(VK_SPACE);
    Frame();
    hooks.m_setKeyDown.clear();
    ASSERT_EQ(STAGE_MENU, State());
    EXPECT_EQ(4, hooks.m_vSE.back());
    Frame();
    EXPECT_EQ(1, g_Cursor.Cur()->nRow);
    // Free play offers quit, continue and retry.
    EXPECT_EQ(3, CountEnabled(m_pScene->Menu()));
    for (int i = 0; i < 5; i++) Frame(KEY_RIGHT, 0);
    EXPECT_EQ(dX, m_pScene->Play().Hero().m_dX);
    // Cancel goes back to play; the button stays unread there until it is let go.
    Frame(0, KEY_B2);
    ASSERT_EQ(STAGE_PLAY, State());
    EXPECT_EQ(1, m_pScene->m_bKeysHeld);
    Frame(0, KEY_B2);
    EXPECT_EQ(0, g_vPad[0].m_wButton);
    Frame();
    EXPECT_EQ(0, m_pScene->m_bKeysHeld);
    // Down to retry and decide: a new try from the banners.
    hooks.m_setKeyDown.insert(VK_SPACE);
    Frame();
    hooks.m_setKeyDown.clear();
    Frame();
    Frame(KEY_DOWN, 0);
    EXPECT_EQ(2, g_Cursor.Cur()->nRow);
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_BANNER, State());
    EXPECT_EQ((SAMPLE_HERO_COL + 10) * 32 + 16, (int)m_pScene->Play().Hero().m_dX / 32 * 32 + 16);
    // Up over continue to quit: a play file closes the player, the scene fades out.
    ToPlay();
    hooks.m_setKeyDown.insert(VK_SPACE);
    Frame();
    hooks.m_setKeyDown.clear();
    Frame();
    Frame(KEY_UP, 0);
    EXPECT_EQ(0, g_Cursor.Cur()->nRow);
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNext);
}

TEST_F(StageSceneRun, AStoryDeathOffersTheRetryMenu)
{
    g_System.m_bDeathToMap = 1;
    Open(STAGE_FILE, 3, 0);
    g_bPlayFile = 0;
    ToPlay();
    g_Session.m_nLives = 3;
    // Straight into the spikes.
    int n = 0;
    while (State() == STAGE_PLAY && n++ < 900) Frame(KEY_RIGHT, 0);
    ASSERT_EQ(STAGE_RETRY, State());
    EXPECT_EQ(2, g_Session.m_nLives);
    Frame();
    EXPECT_EQ(0, g_Cursor.Cur()->nRow);
    EXPECT_EQ(RetryMenuX(g_System.m_vText), g_Cursor.Cur()->nX);
    // Down and decide: back to the map.
    Frame(KEY_DOWN, 0);
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_EQ(SCENE_MAP, g_SceneManager.m_nNext);
    EXPECT_EQ(1, g_Session.m_bMapReturn);
}

TEST_F(StageSceneRun, ADeathWithNoLifeLeftEndsInGameOver)
{
    g_bPlayFile = 0;
    ToPlay();
    g_Session.m_nLives = 0;
    int n = 0;
    while (State() == STAGE_PLAY && n++ < 900) Frame(KEY_RIGHT, 0);
    ASSERT_EQ(STAGE_GAMEOVER, State());
    EXPECT_EQ(1, GameOverWordsDrawn());
    // A held decide button counts: the title follows.
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNext);
    EXPECT_EQ(1, hooks.m_vSE.back());
}

// The default game as a new user meets it: the sample stage from the free list with the
// project's own System record (three lives) and database. Running into the enemies and the
// spikes costs a life each time; the third death is the game over, shown with its word, and
// decide leads back to the title.
TEST_F(StageSceneRun, TheDefaultGameLosesItsThreeLivesAndShowsTheGameOver)
{
    cDefaultProject project;
    g_System = project.m_System;
    g_Database = project.m_Database;
    g_bPlayFile = 0;
    ASSERT_EQ(1, OpenPlayFile(STAGE_FILE, 0));
    EXPECT_EQ(START_LIVES, g_Session.m_nStartLives);
    Open(STAGE_FILE, 3, 2);
    int nDeaths = 0, nHurt = 0;
    std::vector<int> vLivesShown;
    for (int nTry = 0; nTry < 6 && State() != STAGE_GAMEOVER; nTry++) {
        ToPlay();
        vLivesShown.push_back(g_Session.m_nLives);
        const int nHp = m_pScene->Play().Hero().m_nCurHp;
        // Right along the ground: the walker and the spikes are in the way.
        int n = 0;
        while (State() == STAGE_PLAY && n++ < 1200) {
            Frame(KEY_RIGHT, 0);
            if (m_pScene->Play().Hero().m_nCurHp < nHp) nHurt++;
        }
        ASSERT_NE(STAGE_PLAY, State()) << "try " << nTry << ": the hero never died";
        nDeaths++;
    }
    ASSERT_EQ(STAGE_GAMEOVER, State());
    // The run takes its first life at the start: two are shown, each death costs one of them,
    // and the third death, with none left, is the game over.
    EXPECT_EQ(START_LIVES, nDeaths);
    ASSERT_FALSE(vLivesShown.empty());
    EXPECT_EQ(START_LIVES - 1, vLivesShown.front());
    for (size_t i = 1; i < vLivesShown.size(); i++) EXPECT_EQ(vLivesShown[i - 1] - 1, vLivesShown[i]);
    EXPECT_EQ(0, vLivesShown.back());
    EXPECT_GT(nHurt, 0) << "the walker hurt the hero on the way";
    EXPECT_EQ(1, GameOverWordsDrawn());
    Frame(0, KEY_B1);
    EXPECT_EQ(STAGE_FADEOUT, State());
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nNext);
}

// The hero's jump key, as the sample's hero has it (Z for one frame, height 10): two presses
// with a landing between them give two jumps; and the sample's jumper jumps again and again.
TEST(HeroJump, JumpsOnEveryPressOfTheKey)
{
    cPlayFixture fx(20, 15);
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    int hx, hy;
    ASSERT_TRUE(st.FindPlayer(hx, hy));
    cEdChara hero = st.m_vCellChara[(size_t)st.CellIndex(hx, hy)];
    fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    fx.PlaceChara(3, 13, hero);
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    std::vector<std::pair<unsigned short, unsigned short>> vKeys(200, {0, 0});
    vKeys[10] = {0, KEY_B1};
    vKeys[120] = {0, KEY_B1};
    d.Script(vKeys);
    const double dGround = d.Hero().m_dY;
    int nTakeoffs = 0;
    bool bUp = false;
    for (int i = 0; i < 200; i++) {
        d.RunFrames(1);
        bool bNowUp = d.Hero().m_dY < dGround - 4;
        if (bNowUp && !bUp) nTakeoffs++;
        bUp = bNowUp;
    }
    EXPECT_EQ(2, nTakeoffs);
    EXPECT_FALSE(bUp);
}

TEST(EnemyJump, ARepeatingJumpFlowJumpsEachRound)
{
    cPlayFixture fx(20, 15);
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    cEdChara jumper;
    for (const cEdChara& c : st.m_vCellChara)
        if (!c.IsEmptyEntry() && c.m_cControl != 0 && !c.m_vFlow.empty() && !c.m_vFlow[0].m_vCmd.empty() &&
            c.m_vFlow[0].m_vCmd[0].m_cKind == FlowCmd::Jump)
            jumper = c;
    ASSERT_FALSE(jumper.m_vFlow.empty());
    jumper.m_cActRange = 3;
    fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
    fx.PlaceChara(10, 13, jumper);
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    const double dGround = c.m_dY;
    int nTakeoffs = 0;
    bool bUp = false;
    for (int i = 0; i < 300; i++) {
        d.RunFrames(1);
        bool bNowUp = c.m_dY < dGround - 4;
        if (bNowUp && !bUp) nTakeoffs++;
        bUp = bNowUp;
    }
    EXPECT_GE(nTakeoffs, 3);
}

}  // namespace
