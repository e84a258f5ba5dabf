/*
 * Builds a player's view of the default project for the story tests: the constructor writes the
 * project into the fixture folder (made current), copies its folders, makes the user_data folders,
 * loads the System record, world map and common palette, and clears save slots and pads. It then
 * installs the recording hooks and a scene maker whose stage scene uses the slotless set-up. Frame
 * drives one scene step from pad 0, and Press and RunUntil are built on it. The destructor resets
 * the globals, puts back the old hooks and the game's scene maker, and drops the directory change
 * last.
 */
#include "tests/game/shell_story/StoryFixture.h"
#include "game/data/PaletteAccess.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/graphics/Cursor.h"
#include "game/shell/GameState.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/StagePlayScene.h"
#include "tools/defaultproject/DefaultProject.h"
#include <fstream>
#include <iterator>

namespace {
// Every type but the stage comes from MakeGameScene; the stage scene's set-up is replaced so that
// slot loading always succeeds and the seed is fixed.
cScene* MakeStoryScene(int nType)
{
    if (nType != SCENE_STAGE) return MakeGameScene(nType);
    cStagePlayScene* p = new cStagePlayScene();
    p->ReplaceSetup(new cSlotlessSetup(p->Play()));
    return p;
}
}  // namespace

StoryFixture::StoryFixture()
{
    // Comes first so the project write and relative paths such as "user_data" resolve inside the
    // fixture folder; the destructor releases it only after the globals are reset.
    m_pDir.reset(new cChangeDir(fx.m_Dir.Path()));
    {
        cDefaultProject project;
        EXPECT_EQ(1, project.Write());
    }
    EXPECT_EQ(1, CopyFolder(nullptr, (fx.m_Dir / "data").c_str(), (fx.m_Dir / "default").c_str()));
    for (const char* psz : {"user_data", "user_data\\story", "user_data\\challenge", "user_data\\free"})
        EXPECT_TRUE(CreateDirectoryA(psz, nullptr)) << psz;
    EXPECT_TRUE(g_System.LoadFromFile(g_PathNames[PATH_SYSTEM]));
    EXPECT_TRUE(g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP]));
    // As the player's start-up reads it: the stages' placed copies follow its entries.
    EXPECT_EQ(1, LoadCommonPalette());
    g_SaveSlots.assign(SAVE_SLOT_COUNT, cSaveSlot());
    g_vPad.assign(1, cPadRecord());
    g_bPlayFile = 0;
    g_bDirectPlay = 0;
    g_strPlayFilePath.clear();
    m_pOldHooks = SetPlayHooks(&hooks);
    // Scenes are deleted before the maker is swapped, so no scene built by the game's maker
    // carries into a test.
    g_SceneManager.DeleteScenes();
    g_SceneManager.SetSceneMaker(MakeStoryScene);
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = g_SceneManager.m_nPrevious = SCENE_TITLE;
    g_SceneManager.m_bRanking = 0;
    g_Cursor.Reset();
}

StoryFixture::~StoryFixture()
{
    g_SceneManager.DeleteScenes();
    g_SceneManager.SetSceneMaker(MakeGameScene);
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = g_SceneManager.m_nPrevious = SCENE_TITLE;
    g_SceneManager.m_bRanking = 0;
    SetPlayHooks(m_pOldHooks);
    g_Stage.Reset();
    g_StageStart.Reset();
    g_Stage.m_bPlacedList = g_StageStart.m_bPlacedList = 0;
    g_PlayerChara = cEdChara();
    g_World.SetDefault();
    g_World.m_vChips.clear();
    g_System.SetDefault();
    g_Session.ResetSession(0);
    g_SaveSlots.assign(SAVE_SLOT_COUNT, cSaveSlot());
    g_RankingFile.Reset();
    g_OptionData = cOptionData();
    g_Cursor.Reset();
    m_pDir.reset();
}

void StoryFixture::Frame(WORD wDir, WORD wButton)
{
    g_vPad[0].m_wDir = wDir;
    g_vPad[0].m_wButton = wButton;
    // Passing the current type lets the manager take up a scene that a test chose by writing
    // m_nCurrent, as Enter does; with no scene object the frame runs nothing.
    g_SceneManager.ChangeScene(g_SceneManager.m_nCurrent);
    if (cScene* p = g_SceneManager.Scene(g_SceneManager.m_nCurrent)) p->Run();
}

void StoryFixture::Press(WORD wDir, WORD wButton)
{
    Frame(wDir, wButton);
    Frame();
}

bool StoryFixture::RunUntil(const std::function<bool()>& done, int nMax, WORD wDir, WORD wButton)
{
    // done is checked before each frame, so a condition already met costs none; a fatal error
    // returns false at once. With nMax 10 there are at most 10 frames and 11 checks.
    for (int i = 0; i < nMax; i++) {
        if (done()) return true;
        if (g_bFatal) return false;
        Frame(wDir, wButton);
    }
    return done();
}

int StoryFixture::State() const
{
    cScene* p = g_SceneManager.Scene(g_SceneManager.m_nCurrent);
    return p ? p->m_nState : -2;
}

void StoryFixture::StartNewStory()
{
    cSaveData& s = g_Session;
    s.ResetSession(g_System.m_nWorldCount);
    s.m_nMapX = g_World.m_nStartX;
    s.m_nMapY = g_World.m_nStartY;
    s.m_nStartLives = g_System.m_vLives[0];
    // One below the System's lives, the same relation the challenge test checks for world 1.
    s.m_nLives = s.m_nStartLives - 1;
    s.m_bAutoSave = 1;
    s.m_nSaveSlot = 0;
    g_SceneManager.m_nPlayMode = 0;
    g_SceneManager.m_nTitleCmd = 0;
}

std::vector<std::string> StoryFixture::Texts() const
{
    std::vector<std::string> v;
    for (const sDrawOp& op : rec.Of(DOP_TEXT)) v.push_back(op.strText);
    return v;
}

bool StoryFixture::Drawn(const std::string& strText) const
{
    for (const std::string& s : Texts())
        if (s == strText) return true;
    return false;
}

int StoryFixture::CountSE(int nSound) const
{
    int n = 0;
    for (int k : hooks.m_vSE) n += k == nSound ? 1 : 0;
    return n;
}

void StoryFixture::DamageStageFile(const char* pszName)
{
    std::string strPath;
    ASSERT_TRUE(FindNewestVersionFileStr(strPath, pszName, g_FormatNames[FORMAT_STGK])) << pszName;
    std::string strBytes;
    {
        std::ifstream in(strPath, std::ios::binary);
        strBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(strBytes.size(), 16u);
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    // Keeps the first half; the size check above leaves at least 8 bytes, so the file is cut but
    // never emptied.
    out.write(strBytes.data(), (std::streamsize)(strBytes.size() / 2));
}
