// The menu scenes as the scene manager runs them, headless, with keys injected through the
// input source: the title menu, free play from the stage list into a stage and back to the
// title, the replay list's orders, filter and empty list, the option edits saved to Option.dat,
// quitting from the title, and files that cannot be played refused without closing the player.
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/Ranking.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "game/shell/GameState.h"
#include "game/shell/MenuCmds.h"
#include "game/shell/MapScene.h"
#include "game/shell/MenuDraw.h"
#include "game/shell/OptionScene.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/Startup.h"
#include "game/shell/TitleScene.h"
#include "game/shell/input/InputSource.h"
#include "game/data/PadRecord.h"
#include "game/data/MenuLayout.h"
#include "game/data/PlayWords.h"
#include "game/shell/stage/StageMenu.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "model/world/World.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/stage_draw/SampleRun.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/PaletteBmp.h"
#include "tools/defaultproject/SampleStage.h"
#include <gtest/gtest.h>
#include <cstring>
#include <set>

namespace {

// The keyboard as the test holds it; no joystick.
class cTestKeys : public cInputSource {
public:
    bool KeyDown(int nVirtKey) override { return m_setDown.count(nVirtKey) != 0; }
    UINT JoyCount() override { return 0; }
    MMRESULT JoyPos(UINT, JOYINFOEX*) override { return JOYERR_UNPLUGGED; }
    MMRESULT JoyCaps(UINT, JOYCAPSA*) override { return JOYERR_UNPLUGGED; }
    std::set<int> m_setDown;
};

class cSlotlessSetup : public cStageSetup {
public:
    explicit cSlotlessSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadSlots(const std::vector<int>&) override { return true; }
    uint32_t NewSeed() override { return 4242; }
};

// The program's scenes; the stage scene without its picture files.
cScene* MakeTestScene(int nType)
{
    if (nType != SCENE_STAGE) return MakeGameScene(nType);
    cStagePlayScene* p = new cStagePlayScene();
    p->ReplaceSetup(new cSlotlessSetup(p->Play()));
    return p;
}

class MenuScenes : public testing::Test {
protected:
    MenuScenes() : m_Dir(), m_Cd(m_Dir.Path())
    {
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stgk", nullptr);
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rplk", nullptr);
        g_vPad.assign(1, cPadRecord());
        SetInputSource(&m_Keys);
        m_pOldHooks = SetPlayHooks(&m_Hooks);
        g_OptionData.SetDefault();
        g_OptionData.m_bBgm = 0;  // no music device headless
        g_FreeListState = cFreeListState();
        g_ReplayListState = cReplayListState();
        g_IniSettings.ShowFps = 0;
        cSceneManager& m = g_SceneManager;
        m.DeleteScenes();
        m.SetSceneMaker(MakeTestScene);
        m.m_nCurrent = m.m_nNext = m.m_nPrevious = SCENE_TITLE;
        m.m_nTitleCmd = 0;
    }
    ~MenuScenes() override
    {
        g_SceneManager.DeleteScenes();
        g_SceneManager.SetSceneMaker(MakeGameScene);
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
        SetPlayHooks(m_pOldHooks);
        SetInputSource(nullptr);
        g_Stage.Reset();
        g_StageStart.Reset();
        g_Stage.m_bPlacedList = g_StageStart.m_bPlacedList = 0;
        g_PlayerChara = cEdChara();
        g_strPlayFilePath.clear();
        g_vStageList.clear();
        g_vReplayList.clear();
    }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; i++) g_SceneManager.Step();
    }
    // One press of a key: a frame with it down, then a frame with it up.
    void Press(int nVirtKey, int nTimes = 1)
    {
        for (int i = 0; i < nTimes; i++) {
            m_Keys.m_setDown.insert(nVirtKey);
            Step();
            m_Keys.m_setDown.erase(nVirtKey);
            Step();
        }
    }
    // Frames until the scene of the type is current and past its fade-in.
    bool ReachMenu(int nType)
    {
        for (int i = 0; i < 20; i++) {
            cScene* p = g_SceneManager.Scene(g_SceneManager.m_nCurrent);
            if (g_SceneManager.m_nCurrent == nType && p && p->m_nState == 1) return true;
            Step();
        }
        return false;
    }
    template <class T> T* Scene(int nType) { return static_cast<T*>(g_SceneManager.Scene(nType)); }
    // Frames until the stage scene plays; the scene, or null when it never does.
    cStagePlayScene* ReachPlay()
    {
        for (int i = 0; i < 400; i++) {
            cStagePlayScene* p = Scene<cStagePlayScene>(SCENE_STAGE);
            if (p && p->m_nState == STAGE_PLAY) return p;
            Step();
        }
        return nullptr;
    }
    int Row() const { return g_Cursor.Cur()->nRow; }
    std::vector<int> Sounds() const { return m_Hooks.m_vSE; }
    void SaveSample(const std::string& strName)
    {
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        ASSERT_TRUE(st.SaveToFile(("data\\stgk\\" + strName).c_str()));
    }
    void SaveBroken(const std::string& strPath)
    {
        ASSERT_TRUE(WriteFileBytes(strPath, {0xD4, 0x03, 0, 0, 5, 0, 0, 0, 1}));
    }

    cPlayFixture m_Fx;
    cTempDir m_Dir;
    cChangeDir m_Cd;
    cNullScreen m_Screen;
    cBoxCapture m_Boxes;
    cTestKeys m_Keys;
    cPlayRecorder m_Hooks;
    cPlayHooks* m_pOldHooks = nullptr;
};

}  // namespace

TEST_F(MenuScenes, TitleShowsTheOfferedItemsWithTheCursorOnTheLastChoice)
{
    g_System.m_vTitleMenu[TITLE_CONTINUE].m_bShown = 0;
    g_SceneManager.m_nTitleCmd = TITLE_FREE;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    cTitleScene* p = Scene<cTitleScene>(SCENE_TITLE);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6}), p->Items());
    EXPECT_EQ(2, Row());  // free play, the item chosen last
    EXPECT_EQ(TITLE_MENU_Y + 64, g_Cursor.Cur()->nY);
    Press(VK_DOWN, 4);  // down past the last row wraps to the first
    EXPECT_EQ(0, Row());
    Press(VK_UP);
    EXPECT_EQ(5, Row());
    EXPECT_EQ((std::vector<int>(5, 0)), Sounds());
}

TEST_F(MenuScenes, FreePlayStageListIntoTheStageAndBackToTheTitle)
{
    SaveSample("Sample.stgk_980");
    g_System.m_vLives[PLAY_FREE] = 1;
    g_System.m_vLivesInfinite[PLAY_FREE] = 0;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press(VK_DOWN, 3);
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_STAGEFILE));
    EXPECT_EQ(TITLE_FREE, g_SceneManager.m_nTitleCmd);
    EXPECT_EQ(PLAY_FREE, g_SceneManager.m_nPlayMode);
    ASSERT_EQ(1u, g_vStageList.size());
    EXPECT_EQ("Sample.stgk_980", g_vStageList[0].strName);
    Press('Z');
    EXPECT_EQ(0u, m_Boxes.Boxes().size());
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ("Sample.stgk_980", g_FreeListState.m_strFile);
    EXPECT_EQ(1, g_Session.m_nStageNo);

    // The stage: its banners, then play; the hero is defeated until no life is left.
    cStagePlayScene* pStage = nullptr;
    auto reachPlay = [&] { return (pStage = ReachPlay()) != nullptr; };
    ASSERT_TRUE(reachPlay()) << g_SceneManager.m_nCurrent;
    EXPECT_EQ(1, g_Session.m_nStartLives);
    m_Keys.m_setDown = {VK_RIGHT};
    Step(30);
    EXPECT_GT(pStage->Play().Hero().m_nCellR, SAMPLE_HERO_COL + 10);  // the arrows move the hero
    int n = 0;
    for (int nTry = 0; nTry < 3 && pStage->m_nState != STAGE_GAMEOVER; nTry++) {
        ASSERT_TRUE(reachPlay());
        pStage->Play().Hero().m_bDefeated = 1;
        for (n = 0; n < 70 && pStage->m_nState == STAGE_PLAY; n++) Step();
    }
    ASSERT_EQ(STAGE_GAMEOVER, pStage->m_nState);
    EXPECT_EQ(0, g_Session.m_nLives);
    m_Keys.m_setDown.clear();
    for (n = 0; n < 60; n++) Step();
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(nullptr, g_SceneManager.Scene(SCENE_STAGE));

    // Back in the list, the cursor is on the file played last.
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_STAGEFILE));
    EXPECT_EQ(0, Row());
    Press('X');
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
}

TEST_F(MenuScenes, ADamagedStageFromTheListIsShownAndTheListStays)
{
    SaveBroken("data\\stgk\\Broken.stgk_980");
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    g_SceneManager.m_nTitleCmd = TITLE_FREE;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_STAGEFILE));
    g_Session.m_nStageNo = 7;
    Press('Z');
    EXPECT_EQ(1u, m_Boxes.Boxes().size());
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(SCENE_STAGEFILE, g_SceneManager.m_nCurrent);
    EXPECT_EQ(1, Scene<cStageFileScene>(SCENE_STAGEFILE)->m_nState);
    EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(7, g_Session.m_nStageNo);
    EXPECT_EQ("", g_FreeListState.m_strFile);
    // A file deleted after the list was built: only the refusal sound.
    DeleteFileA("data\\stgk\\Broken.stgk_980");
    m_Hooks.m_vSE.clear();
    Press('Z');
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(1u, m_Boxes.Boxes().size());
}

TEST_F(MenuScenes, ReplayListOrdersFilterAndEmptyList)
{
    struct {
        const char* pszName;
        int nDay;
    } files[] = {
        {"2026_1201_000000_b_CLEAR_.rplk_980", 3},
        {"2026_1201_000000_a.rplk_980", 1},
        {"2026_1201_000000_c_CLEAR_.rplk_980", 2},
    };
    for (const auto& f : files) {
        const std::string strPath = std::string("user_data\\rplk\\") + f.pszName;
        SaveBroken(strPath);
        SYSTEMTIME st = {};
        st.wYear = 2026;
        st.wMonth = 12;
        st.wDay = (WORD)f.nDay;
        st.wHour = 12;
        FILETIME ftLocal, ft;
        SystemTimeToFileTime(&st, &ftLocal);
        LocalFileTimeToFileTime(&ftLocal, &ft);
        HANDLE h = CreateFileA(strPath.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetFileTime(h, nullptr, nullptr, &ft);
        CloseHandle(h);
    }
    g_SceneManager.m_nTitleCmd = TITLE_REPLAY;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_REPLAYLIST));
    EXPECT_EQ(3, g_SceneManager.m_nPlayMode);
    auto names = [] {
        std::vector<std::string> v;
        for (const sListFile& f : g_vReplayList) v.push_back(f.strName.substr(17, 1));
        return v;
    };
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), names());
    // C steps through the four orders, always back to the first row.
    const std::vector<std::string> vOrders[] = {{"b", "c", "a"}, {"a", "b", "c"}, {"c", "b", "a"}, {"a", "c", "b"}};
    for (int i = 0; i < 4; i++) {
        Press(VK_DOWN);
        Press('C');
        EXPECT_EQ((i + 1) % 4, g_ReplayListState.m_nSortOrder);
        EXPECT_EQ(vOrders[i], names()) << i;
        EXPECT_EQ(0, Row());
    }
    // Cleared runs only, once the list is refreshed with A.
    g_OptionData.m_nReplayOrder = 1;
    Press('A');
    EXPECT_EQ((std::vector<std::string>{"c", "b"}), names());
    // A damaged replay is shown and the list stays.
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    Press('Z');
    EXPECT_EQ(1u, m_Boxes.Boxes().size());
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(SCENE_REPLAYLIST, g_SceneManager.m_nCurrent);
    EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    // Every file gone: an empty list, on which decide and C only refuse.
    for (const sListFile& f : g_vReplayList) {
        SetFileAttributesA(f.strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(f.strPath.c_str());
    }
    DeleteFileA("user_data\\rplk\\2026_1201_000000_a.rplk_980");
    Press('A');
    EXPECT_TRUE(g_vReplayList.empty());
    m_Hooks.m_vSE.clear();
    Press('Z');
    Press('C');
    EXPECT_EQ((std::vector<int>{3, 3}), Sounds());
    EXPECT_EQ(SCENE_REPLAYLIST, g_SceneManager.m_nCurrent);
    EXPECT_FALSE(g_bFatal);
    Press('X');
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
}

TEST_F(MenuScenes, OptionEditsWrapAndAreSavedOnLeaving)
{
    g_OptionData.m_nColor = 0;
    g_OptionData.m_nSeVolume = 6;
    g_SceneManager.m_nTitleCmd = TITLE_OPTION;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_OPTION));
    cOptionScene* p = Scene<cOptionScene>(SCENE_OPTION);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), p->Items());
    // The colour: down from 0 wraps to 23, up from 23 to 0; decide keeps 1.
    Press('Z');
    EXPECT_EQ(OPTION_STEP_EDIT, p->m_nSubStep);
    Press(VK_DOWN);
    EXPECT_EQ(23, g_OptionData.m_nColor);
    Press(VK_UP);
    EXPECT_EQ(0, g_OptionData.m_nColor);
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(OPTION_STEP_ITEMS, p->m_nSubStep);
    EXPECT_EQ(1, g_OptionData.m_nColor);
    // The sound volume: cancel puts the old value back.
    Press(VK_DOWN, 3);
    Press('Z');
    Press(VK_DOWN, 2);
    EXPECT_EQ(4, g_OptionData.m_nSeVolume);
    Press('X');
    EXPECT_EQ(6, g_OptionData.m_nSeVolume);
    EXPECT_EQ(3, Row());
    // Music off; leaving writes Option.dat.
    Press(VK_UP);
    Press('Z');
    Press(VK_UP);
    Press('Z');
    EXPECT_EQ(1, g_OptionData.m_bBgm);
    g_OptionData.m_bBgm = 0;
    Press('X');
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    cOptionData saved;
    saved.m_nColor = 9;
    ASSERT_TRUE(saved.LoadFromFile(g_PathNames[PATH_USER_OPTION]));
    EXPECT_EQ(1, saved.m_nColor);
    EXPECT_EQ(6, saved.m_nSeVolume);
    EXPECT_EQ(0, saved.m_bBgm);
    // The title comes back on the option item.
    EXPECT_EQ(TITLE_OPTION, Scene<cTitleScene>(SCENE_TITLE)->Items()[(size_t)Row()]);
}

TEST_F(MenuScenes, TheColourEditLoadsItsPaletteVariantAndCancelPutsTheOldOneBack)
{
    // An 8-bit screen with the palette picture and three blend tables whose bytes tell their
    // variant.
    struct sDepth {
        int nOld = nDDBpp;
        sDepth() { nDDBpp = 8; }
        ~sDepth() { nDDBpp = nOld; }
    } depth;
    CreateDirectoryA("bmp", nullptr);
    CreateDirectoryA("bmp\\plt", nullptr);
    CreateDirectoryA("bmp\\hbt", nullptr);
    ASSERT_TRUE(WriteFileBytes("bmp\\plt\\Palette.bmp", DefaultPaletteBmp()));
    for (int n : {0, 1, 23}) ASSERT_TRUE(WriteFileBytes(HbtFilePath(n), std::vector<unsigned char>(65536, (unsigned char)n)));
    auto Shows = [](int nEntry, int nColour) {
        const RGBQUAD q = DefaultPaletteColor(nColour);
        return palDD[nEntry].peRed == q.rgbRed && palDD[nEntry].peGreen == q.rgbGreen &&
               palDD[nEntry].peBlue == q.rgbBlue && memcmp(palDD, palDDShow, sizeof(palDD)) == 0;
    };
    g_OptionData.m_nColor = 0;
    g_SceneManager.m_nTitleCmd = TITLE_OPTION;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_OPTION));
    Press('Z');
    Press(VK_UP);
    EXPECT_EQ(1, g_OptionData.m_nColor);
    EXPECT_EQ(1, byDDBlendTable[12345]);
    EXPECT_TRUE(Shows(32, 16)) << "variant 1 turns the blocks by one";
    Press(VK_DOWN, 2);
    EXPECT_EQ(23, g_OptionData.m_nColor);
    EXPECT_EQ(23, byDDBlendTable[0]);
    EXPECT_TRUE(Shows(16, 192) && Shows(100, 196)) << "variant 23 repeats block 12";
    Press('X');
    EXPECT_EQ(0, g_OptionData.m_nColor);
    EXPECT_EQ(0, byDDBlendTable[65535]);
    EXPECT_TRUE(Shows(16, 16) && Shows(207, 207));
    EXPECT_TRUE(m_Boxes.Boxes().empty());
}

TEST_F(MenuScenes, QuitClosesWithNoQuestion)
{
    cCloseCounter main(true);
    g_SceneManager.m_nTitleCmd = TITLE_QUIT;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    EXPECT_EQ(1, main.Closes());
    EXPECT_TRUE(m_Boxes.Boxes().empty());
    EXPECT_EQ(SCENE_TITLE, g_SceneManager.m_nCurrent);
}

TEST_F(MenuScenes, OpenPlayFileSetsUpFreePlayOrLeavesEverythingAsItWas)
{
    SaveSample("Sample.stgk_980");
    SaveBroken("data\\stgk\\Broken.stgk_980");
    g_System.m_vLives[PLAY_FREE] = 4;
    g_System.m_vLivesInfinite[PLAY_FREE] = 0;
    g_Session.m_nStageNo = 5;
    g_Stage.m_strFile = "data\\stgk\\Before.stgk_980";
    EXPECT_EQ(0, OpenPlayFile("data\\stgk\\Broken.stgk_980", 0));
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(5, g_Session.m_nStageNo);
    EXPECT_EQ("data\\stgk\\Before.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(0, OpenPlayFile("data\\stgk\\Missing.stgk_980", 0));
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(5, g_Session.m_nStageNo);

    ASSERT_EQ(1, OpenPlayFile("data\\stgk\\Sample.stgk_980", 0));
    EXPECT_EQ(1, g_Session.m_nStageNo);
    EXPECT_EQ(4, g_Session.m_nStartLives);
    EXPECT_EQ(3, g_Session.m_nLives);
    EXPECT_EQ("data\\stgk\\Sample.stgk_980", g_Stage.m_strFile);
    // A test play never runs out of lives.
    g_bPlayFile = 1;
    ASSERT_EQ(1, OpenPlayFile("data\\stgk\\Sample.stgk", 1));
    EXPECT_EQ(999999, g_Session.m_nLives);
    g_bPlayFile = 0;
}

// A run recorded in free play, listed as two replays, chosen in the replay list and played back
// through the stage scene to the same clear; the clear steps on to the next replay of the list,
// the in-stage menu offers the replay entries and steps once each way, and the list opens on
// the replay that played last.
TEST_F(MenuScenes, AReplayChosenFromTheListPlaysToTheRecordedClearAndStepsThroughTheList)
{
    SaveSample("Sample.stgk_980");
    g_System.m_bReplaySave = 1;
    g_System.m_bOldFileDialog = 0;
    g_System.m_bSpacePause = 0;
    g_OptionData.m_nReplayAutoSave = 2;
    g_OptionData.m_nReplayOrder = 0;
    g_OptionData.m_nRankingMode = 1;  // no name asked on decide
    g_ReplayListState.m_nSortOrder = 2;  // by name: a, then b
    cStagePlayScene* pStage = nullptr;
    auto state = [&] {
        pStage = Scene<cStagePlayScene>(SCENE_STAGE);
        return g_SceneManager.m_nCurrent == SCENE_STAGE && pStage ? pStage->m_nState : -2;
    };
    auto reachPlay = [&] {
        for (int i = 0; i < 400 && state() != STAGE_PLAY; i++) Step();
        return state() == STAGE_PLAY;
    };
    // Frames until play leaves its state; the frames played.
    auto playOut = [&](bool bClearRun) {
        int n = 0;
        for (; n < 2400 && state() == STAGE_PLAY; n++) {
            // The clear run: right along the ground shooting the enemies, one running jump over
            // the spikes. The replay reads none of the keys held during playback.
            m_Keys.m_setDown = {bClearRun ? VK_RIGHT : VK_LEFT};
            const sRunKeys k = SampleClearRunKeys(n);
            if (bClearRun && (k.wButton & KEY_B1)) m_Keys.m_setDown.insert('Z');
            if (bClearRun && (k.wButton & KEY_B2)) m_Keys.m_setDown.insert('X');
            Step();
        }
        m_Keys.m_setDown.clear();
        return n;
    };
    auto openMenuOn = [&](int nRows) {
        m_Hooks.m_setKeyDown.insert(VK_SPACE);
        Step();
        m_Hooks.m_setKeyDown.clear();
        Step();
        Press(VK_DOWN, nRows - 1);
        EXPECT_EQ(nRows, Row());
        Press('Z');
    };

    // The live run: free play of the sample to its clear, saved at once.
    g_SceneManager.m_nTitleCmd = TITLE_FREE;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_STAGEFILE));
    Press('Z');
    ASSERT_TRUE(reachPlay());
    const int nFrames = playOut(true);
    ASSERT_EQ(STAGE_CLEAR, state()) << "hero at x " << pStage->Play().Hero().m_dX;
    Step();
    const int nScore = g_Session.m_nTotalScore, nClearTime = g_Session.m_nTotalClearTime;
    EXPECT_GT(nClearTime, 0);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA("user_data\\rplk\\*.rplk_980", &fd);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FindClose(h);
    const std::string strA = "user_data\\rplk\\a_CLEAR_.rplk_980", strB = "user_data\\rplk\\b_CLEAR_.rplk_980";
    ASSERT_TRUE(MoveFileA((std::string("user_data\\rplk\\") + fd.cFileName).c_str(), strA.c_str()));
    ASSERT_TRUE(CopyFileA(strA.c_str(), strB.c_str(), TRUE));

    // To the title and its replay item, with a session that the replay replaces.
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
    g_SceneManager.m_nTitleCmd = TITLE_REPLAY;
    g_Session = cSaveData();
    g_Session.m_nTotalScore = 777;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_REPLAYLIST));
    ASSERT_EQ(2u, g_vReplayList.size());
    EXPECT_EQ("a_CLEAR_.rplk_980", g_vReplayList[0].strName);
    Press('Z');
    EXPECT_TRUE(m_Boxes.Boxes().empty());
    ASSERT_TRUE(reachPlay()) << g_SceneManager.m_nCurrent;
    EXPECT_EQ(strA, pStage->Setup().m_strReplayPath);
    EXPECT_EQ(nFrames, playOut(false));
    ASSERT_EQ(STAGE_CLEAR, state());
    EXPECT_EQ(nScore, g_Session.m_nTotalScore);
    EXPECT_EQ(nClearTime, g_Session.m_nTotalClearTime);

    // Decide at the clear: the next replay of the list, b, plays to the same clear.
    for (int n = 0; n < 400 && state() == STAGE_CLEAR; n++) {
        m_Keys.m_setDown = n % 2 ? std::set<int>{'Z'} : std::set<int>{};
        Step();
    }
    m_Keys.m_setDown.clear();
    EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nNext);
    EXPECT_EQ(1, g_ReplayListState.m_nCursor);
    EXPECT_EQ("b_CLEAR_.rplk_980", g_ReplayListState.m_strFile);
    ASSERT_TRUE(reachPlay());
    EXPECT_NE(std::string::npos, pStage->Setup().m_strReplayPath.find("b_CLEAR_.rplk_980"))
        << pStage->Setup().m_strReplayPath;
    EXPECT_EQ(nFrames, playOut(false));
    ASSERT_EQ(STAGE_CLEAR, state());
    EXPECT_EQ(nScore, g_Session.m_nTotalScore);

    // The in-stage menu of a replay: quit, continue, retry and the three replay entries. Next
    // steps once, to a (wrapping); previous steps once back, to b.
    openMenuOn(3);
    EXPECT_EQ(6, CountEnabled(pStage->Menu()));
    EXPECT_EQ(0, g_ReplayListState.m_nCursor);
    EXPECT_NE(std::string::npos, pStage->Setup().m_strReplayPath.find("a_CLEAR_.rplk_980"));
    ASSERT_TRUE(reachPlay());
    openMenuOn(4);
    EXPECT_EQ(1, g_ReplayListState.m_nCursor);
    EXPECT_NE(std::string::npos, pStage->Setup().m_strReplayPath.find("b_CLEAR_.rplk_980"));
    ASSERT_TRUE(reachPlay());
    EXPECT_EQ(nFrames, playOut(false));
    EXPECT_EQ(nClearTime, g_Session.m_nTotalClearTime);

    // The list entry: back in the list on b. Playback never saved a replay.
    openMenuOn(5);
    ASSERT_TRUE(ReachMenu(SCENE_REPLAYLIST));
    EXPECT_EQ(1, Row());
    EXPECT_EQ(2u, g_vReplayList.size());
    EXPECT_FALSE(g_bFatal);
    EXPECT_TRUE(m_Boxes.Boxes().empty());
}

TEST_F(MenuScenes, AFreeStageClearedTwiceRanksEachRoundOnItsOwnBesideTheSavedEntries)
{
    SaveSample("Sample.stgk_980");
    CreateDirectoryA("user_data\\free", nullptr);
    g_System.m_vLives[PLAY_FREE] = 3;
    g_System.m_vLivesInfinite[PLAY_FREE] = 0;
    g_OptionData.m_nRankingMode = 3;  // entered at decide with the fixed name
    g_OptionData.m_strRankingName = "NEW";
    // Two entries an earlier start of the program saved for the stage.
    {
        cRankingFile rf;
        rf.Reset();
        rf.m_vRanking[RANK_SCORE].Insert("OLD", 999999);
        rf.m_vRanking[RANK_SCORE].Insert("TOP", 1000000);
        ASSERT_TRUE(SaveRanking(rf, PLAY_FREE, "Sample.", 0, 0, 0));
    }
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    Press(VK_DOWN, 3);
    Press('Z');
    ASSERT_TRUE(ReachMenu(SCENE_STAGEFILE));
    Press('Z');

    cStagePlayScene* pStage = nullptr;
    auto reachPlay = [&] { return (pStage = ReachPlay()) != nullptr; };
    std::vector<int> vClearTime;
    for (int nRound = 0; nRound < 2; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_TRUE(reachPlay());
        // Each round is a run of its own: lives from their start, nothing scored yet.
        EXPECT_EQ(2, g_Session.m_nLives);
        EXPECT_EQ(0, g_Session.m_nTotalScore);
        EXPECT_EQ(0, g_Session.m_nTotalClearTime);
        // Along the ground, shooting the enemies out of the way, one running jump over the
        // spikes, on to the goal item.
        for (int f = 0; f < 2400 && pStage->m_nState == STAGE_PLAY; f++) {
            m_Keys.m_setDown = {VK_RIGHT};
            const sRunKeys k = SampleClearRunKeys(f);
            if (k.wButton & KEY_B1) m_Keys.m_setDown.insert('Z');
            if (k.wButton & KEY_B2) m_Keys.m_setDown.insert('X');
            Step();
        }
        m_Keys.m_setDown.clear();
        ASSERT_EQ(STAGE_CLEAR, pStage->m_nState);
        vClearTime.push_back(g_Session.m_nTotalClearTime);
        EXPECT_EQ(pStage->Play().m_nPlayTime, g_Session.m_nTotalClearTime);
        for (int n = 0; n < 200 && pStage->m_nState == STAGE_CLEAR; n++) Press('Z');
        ASSERT_NE(STAGE_CLEAR, pStage->m_nState);
        EXPECT_EQ(SCENE_STAGE, g_SceneManager.m_nNext);
        // The file as it is now on disk: the saved entries kept, the new one ranked after them.
        cRankingFile rf;
        ASSERT_TRUE(LoadRanking(rf, PLAY_FREE, "Sample.", 0, 0, 0));
        const std::vector<cRankEntry>& v = rf.m_vRanking[RANK_SCORE].m_vEntry;
        EXPECT_EQ("TOP", v[0].m_strName);
        EXPECT_EQ("OLD", v[1].m_strName);
        for (int i = 0; i <= nRound; i++) EXPECT_EQ("NEW", v[(size_t)(2 + i)].m_strName);
        EXPECT_EQ(0, v[(size_t)(3 + nRound)].m_bUsed);
        const std::vector<cRankEntry>& t = rf.m_vRanking[RANK_CLEAR_TIME].m_vEntry;
        ASSERT_EQ(1, t[(size_t)nRound].m_bUsed);
        EXPECT_EQ(0, t[(size_t)nRound + 1].m_bUsed);
    }
    // The second round's clear time is its own, not the two rounds' sum.
    ASSERT_EQ(2u, vClearTime.size());
    EXPECT_LT(vClearTime[1], vClearTime[0] * 3 / 2);
    EXPECT_FALSE(g_bFatal);
    EXPECT_TRUE(m_Boxes.Boxes().empty());
}

namespace {
// The title scene with its menu picture in view.
class cTitleProbe : public cTitleScene {
public:
    using cMenuScene::Picture;
};
cScene* MakeProbeScene(int nType) { return nType == SCENE_TITLE ? new cTitleProbe() : MakeTestScene(nType); }
}  // namespace

TEST_F(MenuScenes, TheTitleMenuIsTheOneTheSystemSettingsSaved)
{
    g_SceneManager.DeleteScenes();
    g_SceneManager.SetSceneMaker(MakeProbeScene);
    // data\System.dat as the editor's system settings window writes it, read back as the
    // player's start reads it.
    g_System.SetDefault();
    g_System.m_bTitlePicture = 0;  // the menu in text
    g_System.m_vTitleMenu[TITLE_CONTINUE].m_bShown = 0;
    g_System.m_vTitleMenu[TITLE_NEW].m_strText = "さいしょからあそぶ";  // 9 characters, the longest
    ASSERT_EQ(1, g_System.SaveFile(false));
    g_System.SetDefault();
    ASSERT_EQ(1, g_System.LoadFromFile(g_PathNames[PATH_SYSTEM]));
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    cTitleProbe* p = Scene<cTitleProbe>(SCENE_TITLE);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6}), p->Items());
    // The menu's window is as wide as its longest text: 32 pixels a character and the frame.
    ASSERT_TRUE(p->Picture());
    EXPECT_EQ(9 * 32 + 34, p->Picture()->nWidth);
    EXPECT_EQ(6 * 32 + 2, p->Picture()->nHeight);
}

// Every text of the menus and rankings keeps inside its window, measured with the glyphs of the
// fonts the player makes from the System record (its proportional face in 16 and 32-pixel
// cells) as they reach the screen's drawing.
class FramedTexts : public MenuScenes {
protected:
    FramedTexts()
    {
        g_IniSettings.Direct3D = 1;
        g_IniSettings.D3D_FontCache = 0;
        StartFonts();
    }
    ~FramedTexts() override
    {
        ReleaseFonts(g_Font, FONT_COUNT);
        g_World.SetDefault();
        g_Session.ResetSession(0);
    }
    static std::string Joined(const std::vector<std::string>& v)
    {
        std::string s;
        for (const std::string& l : v) s += l + "\n";
        return s;
    }
    cDrawRecorder m_Draws;
};

TEST_F(FramedTexts, TitleMenuOfTextsAndTheOptions)
{
    g_System.m_bTitlePicture = 0;
    g_OptionData.m_nRankingMode = 1;     // "手動登録（登録名固定）"
    g_OptionData.m_nReplayOrder = 1;     // "ソート順＆ステージクリアのみ", the longest value
    g_OptionData.m_strRankingName = "WWW";
    g_OptionData.m_nReplayMsgSeconds = 20;
    ASSERT_TRUE(ReachMenu(SCENE_TITLE));
    ASSERT_EQ(7u, m_Draws.Of(DOP_TEXT).size());
    ASSERT_EQ(1u, m_Draws.Of(DOP_FRAMED).size());
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));

    m_Draws.Clear();
    g_SceneManager.m_nTitleCmd = TITLE_OPTION;
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_OPTION;
    ASSERT_TRUE(ReachMenu(SCENE_OPTION));
    ASSERT_EQ(1u, m_Draws.Of(DOP_TEXT_FRAME).size());
    ASSERT_GE(m_Draws.Of(DOP_TEXT).size(), 20u);
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));
    // Every label ends before the column where the values start, the longest one too.
    int nValueX = 10000, nLabelEnd = 0;
    for (const sDrawOp& op : m_Draws.Of(DOP_TEXT)) {
        if (op.y < OPTION_LIST_Y || op.y >= OPTION_LIST_Y + 16 * 10) continue;
        if (op.x == OPTION_TEXT_X) nLabelEnd = std::max(nLabelEnd, (int)TextInk(1, op.x, op.y, op.strText).right);
        else nValueX = std::min(nValueX, op.x);
    }
    EXPECT_LT(nLabelEnd + 16, nValueX);
}

TEST_F(FramedTexts, InStageMenus)
{
    // The whole menu, the four entries of a story and the three of free play; the menu after a
    // death.
    std::vector<std::vector<cEdSysText>> vMenus;
    for (size_t nShown : {7u, 4u, 3u}) {
        std::vector<cEdSysText> vMenu;
        for (size_t i = 0; i < 7; i++) vMenu.push_back(cEdSysText(i < nShown, g_System.m_vText[19 + i].c_str()));
        vMenus.push_back(vMenu);
    }
    vMenus.push_back(MakeRetryMenu(g_System.m_vText));
    for (const std::vector<cEdSysText>& vMenu : vMenus) {
        m_Draws.Clear();
        DrawMenu(&sdBackBuffer, CenterMenuX(320, vMenu), 272, vMenu);
        ASSERT_EQ((size_t)CountEnabled(vMenu), m_Draws.Of(DOP_TEXT).size());
        EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames())) << CountEnabled(vMenu) << " entries";
    }
}

TEST_F(FramedTexts, RankingsAndTheClearResults)
{
    g_nModeIndex = PLAY_FREE;
    g_System.m_vRanking[PLAY_FREE].m_bOn = 1;
    for (size_t i = 0; i < g_System.m_vRanking[PLAY_FREE].m_bbColumn.size(); i++)
        g_System.m_vRanking[PLAY_FREE].m_bbColumn[i] = 1;
    // Full rankings: wide names, the widest numbers a place can hold, the slowest clear time.
    cRankingFile rf;
    rf.Reset();
    for (int i = 0; i < 20; i++) {
        rf.m_vRanking[RANK_SCORE].Insert("WWW", 2147483647 - i);
        rf.m_vRanking[RANK_TIME_LEFT].Insert("ＷＷＷ", 9999 - i);
        rf.m_vRanking[RANK_CLEAR_TIME].Insert("MMM", 599999 - i);
    }
    struct sPlace { DDSURFACEDATA* lpTarget; int x, y; } aPlace[] = {
        {&sdBackBuffer, 352, 108},  // the stage select
        {&sdBackBuffer, 184, 64},   // after a clear
        {m_Screen.Slot(68), 0, 0},  // the map's panel picture (272 x 353)
    };
    for (const sPlace& pl : aPlace)
        for (int nKind : {RANK_SCORE, RANK_TIME_LEFT, RANK_CLEAR_TIME})
            for (int bEnglish : {0, 1}) {
                g_IniSettings.English = bEnglish;
                m_Draws.Clear();
                DrawRankingKind(rf, pl.lpTarget, pl.x, pl.y, nKind, 3);
                ASSERT_EQ(62u, m_Draws.Of(DOP_TEXT).size());  // title, 20 places of three, the hint
                EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()))
                    << "kind " << nKind << " at " << pl.x << "," << pl.y << (bEnglish ? " in English" : "");
            }
    g_IniSettings.English = 0;

    g_Stage.m_vRankItem.assign(RANK_LIST_COUNT, 1);
    g_Session.m_nTotalScore = 2147483647;
    g_Session.m_nTotalTimeLeft = 99999;
    g_Session.m_nTotalClearTime = 599999;
    g_Session.m_nTotalHp = 9999;
    g_Session.m_nTotalSp = 0;
    m_Draws.Clear();
    const int anPos[RANK_LIST_COUNT] = {0, 1, -1, 4, -1};
    DrawClearResults(&sdBackBuffer, 336, 224, anPos, 0);
    ASSERT_EQ(10u, m_Draws.Of(DOP_TEXT).size());
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));
}

// The world map on a stage's square: its long name, its best score of ten digits and the lives
// in their boxes; the stage's enter menu below them; the map's menu with a total of ten digits.
TEST_F(FramedTexts, WorldMapStageBoxesEnterMenuAndTotalScore)
{
    SaveSample("Sample.stgk_980");
    g_World.SetDefault();
    cEdWorldPage page;
    page.m_nType = 0;
    page.m_nWorldNo = 1;
    page.m_bPassable = 1;
    page.m_strWorldName = "ワールド一番奥の長い名前のステージ";
    page.m_strStartStage = "data\\stgk\\Sample.stgk";
    cEdWorldEvent ev;
    ev.m_vPages = {page};
    g_World.PlaceEvent(ev, 9, 7);
    g_Session.ResetSession(0);
    g_Session.m_nMapX = 9;
    g_Session.m_nMapY = 7;
    g_Session.m_nLives = 99;
    g_Session.AddStageResult("data\\stgk\\Sample.", "data\\stgk\\Sample.", 0, 0, 0, 2147483647);
    g_System.m_bStoryHighScore = 1;
    g_System.m_bStoryTotalScore = 1;
    g_System.m_bMapShowLives = 1;
    g_SceneManager.m_nPlayMode = 0;
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_MAP;
    ASSERT_TRUE(ReachMenu(SCENE_MAP));
    m_Draws.Clear();
    Step();
    std::set<std::string> setShown;
    for (const sDrawOp& op : m_Draws.Of(DOP_TEXT)) setShown.insert(op.strText);
    EXPECT_EQ((std::set<std::string>{page.m_strWorldName, "スコア2147483647", "99"}), setShown);
    EXPECT_EQ(3u, m_Draws.Of(DOP_TEXT_FRAME).size());
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));

    Press('Z');
    ASSERT_EQ(MAP_ENTER, Scene<cMapScene>(SCENE_MAP)->m_nState);
    EXPECT_TRUE(m_Boxes.Boxes().empty());
    m_Draws.Clear();
    Step();
    ASSERT_EQ(4u, m_Draws.Of(DOP_TEXT).size());
    EXPECT_EQ(" ステージに挑む\n やっぱりやめる\n", m_Draws.Of(DOP_TEXT).back().strText);
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));

    // The map's menu: the total of the stage results the map still holds.
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_DATALIST;
    ASSERT_TRUE(ReachMenu(SCENE_DATALIST));
    m_Draws.Clear();
    Step();
    ASSERT_EQ(2u, m_Draws.Of(DOP_TEXT_FRAME).size() + m_Draws.Of(DOP_FRAMED).size());
    EXPECT_EQ("トータルスコア2147483647", m_Draws.Of(DOP_TEXT).back().strText);
    EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames()));
}

// The replay list and the free list, each a page of 20 rows, half of them names long enough
// to reach the scroll bar: no name runs under the scroll bar or the frame rate's box, the replay
// list's names keep inside the screen's frame, and the short names show whole, "." and all.
TEST_F(FramedTexts, FileListsOfLongNamesBesideTheFrameRate)
{
    g_IniSettings.ShowFps = 1;
    g_ReplayListState.m_nSortOrder = 2;  // by name: the first 20 files
    const std::string strLong = "とても長い名前のステージでファイル名が画面の右端まで届いてしまうほどのものをさらに長くした二周目の物語";
    std::vector<std::string> vReplays, vStages;
    for (int i = 0; i < 24; i++) {
        char sz[32];
        snprintf(sz, sizeof(sz), "2026_1201_0000%02d_", i);
        const std::string strStage = i % 2 ? strLong : "Sample";
        vReplays.push_back(sz + strStage + "_CLEAR_.rplk_980");
        vStages.push_back(strStage + "_" + std::to_string(i) + ".stgk_980");
    }
    for (const std::string& s : vReplays) SaveBroken("user_data\\rplk\\" + s);
    for (const std::string& s : vStages) SaveBroken("data\\stgk\\" + s);
    // The free list's rows end at the screen frame's line (20 rows of the 16-pixel font from
    // y 160), which its descenders touch: it is checked beside the scroll bar and the box only.
    struct {
        int nScene, nFont;
        const std::vector<std::string>& vNames;
        bool bInFrame;
    } lists[] = {{SCENE_REPLAYLIST, 0, vReplays, true}, {SCENE_STAGEFILE, 1, vStages, false}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.nScene);
        g_SceneManager.DeleteScenes();
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = l.nScene;
        m_Draws.Clear();
        ASSERT_TRUE(ReachMenu(l.nScene));
        Step();
        std::vector<sDrawOp> vRows;
        for (const sDrawOp& op : m_Draws.Of(DOP_TEXT))
            if (op.anArg[0] == l.nFont && op.anArg[1]) vRows.push_back(op);
        ASSERT_EQ(20u, vRows.size());
        if (l.bInFrame) {
            EXPECT_EQ("", Joined(m_Draws.TextsOutsideFrames(vRows[0].lpDst)));
        }
        std::vector<sDrawOp> vBox;
        for (const sDrawOp& op : m_Draws.Of(DOP_TEXT_FRAME))
            if (op.lpDst == &sdBackBuffer) vBox.push_back(op);
        ASSERT_FALSE(vBox.empty());
        EXPECT_EQ(495, vBox.back().x);
        EXPECT_EQ(463, vBox.back().y);
        EXPECT_EQ(0u, vBox.back().strText.find("FPS")) << vBox.back().strText;
        EXPECT_EQ("", Joined(m_Draws.TextsUnder(vBox.back())));
        size_t nShort = 0, nCut = 0;
        for (const sDrawOp& op : vRows) {
            EXPECT_LT(TextInk(l.nFont, op.x, op.y, op.strText, true).right, 620) << "the row at y " << op.y;
            if (std::find(l.vNames.begin(), l.vNames.end(), op.strText) == l.vNames.end()) {
                nCut++;
                continue;
            }
            // A whole name: its "." is drawn, and the face gives it ink.
            const size_t nDot = op.strText.rfind('.');
            ASSERT_NE(std::string::npos, nDot);
            const RECT before = TextInk(l.nFont, op.x, op.y, op.strText.substr(0, nDot), true);
            const RECT dot = TextInk(l.nFont, op.x, op.y, op.strText.substr(0, nDot + 1), true);
            EXPECT_GT(dot.right, before.right) << "the row at y " << op.y;
            nShort += op.strText.find("Sample") != std::string::npos;
        }
        EXPECT_GE(nShort, 10u);
        EXPECT_GE(nCut, 8u);
    }
}
