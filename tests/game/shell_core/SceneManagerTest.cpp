// The scene manager: which scene objects exist after each change, the order in which the others
// are deleted, and a scene's first frames.
#include "common/log/Log.h"
#include "game/shell/GameState.h"
#include "game/shell/SceneManager.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_vEvents;
const char* s_pszThrow = nullptr;

class cRecordingScene : public cScene {
public:
    explicit cRecordingScene(int nType) : cScene(nType)
    {
        s_vEvents.push_back("new " + std::to_string(nType));
        m_vState.push_back([this] { s_vEvents.push_back("run " + std::to_string(Type())); });
    }
    ~cRecordingScene() override { s_vEvents.push_back("delete " + std::to_string(Type())); }
    void Init() override
    {
        s_vEvents.push_back("init " + std::to_string(Type()));
        if (s_pszThrow) throw s_pszThrow;
    }
};

cScene* MakeRecording(int nType) { return new cRecordingScene(nType); }

class SceneManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        s_vEvents.clear();
        s_pszThrow = nullptr;
        m.SetSceneMaker(MakeRecording);
    }
    void TearDown() override { ResetGlobalsForTest(); }
    // All eight scene objects alive, the events of their making forgotten.
    void MakeAll()
    {
        for (int t = 0; t < SCENE_TYPES; t++) m.Adopt(new cRecordingScene(t));
        s_vEvents.clear();
    }
    cSceneManager m;
};

}  // namespace

TEST(ScenePresent, FullScreenDirectDrawFlipsOnlyWhenVSyncKeepsUp)
{
    struct sCase {
        int nWindowMode;
        BOOL bVSync;
        int nRefresh;
        bool bBlt;
    } cases[] = {
        {0, TRUE, 60, false}, {0, TRUE, 75, false},  // the refresh keeps up with 60 frames
        {0, TRUE, 59, true},  {0, TRUE, 0, true},    // too slow, or not known
        {0, FALSE, 60, true}, {1, TRUE, 60, true},   // no VSync; a window
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.nWindowMode << " " << k.bVSync << " " << k.nRefresh);
        EXPECT_EQ(k.bBlt, cSceneManager::ChooseBltPresent(k.nWindowMode, k.bVSync, k.nRefresh, 60));
    }
}

TEST_F(SceneManagerTest, ChangeDeletesTheOtherScenesInItsOrder)
{
    struct {
        int nType;
        std::vector<std::string> vEvents;
    } cases[] = {
        {SCENE_STAGESELECT,
         {"delete 0", "delete 2", "delete 1", "delete 4", "delete 5", "delete 6", "delete 7"}},
        {SCENE_TITLE, {"delete 2", "delete 1", "delete 3", "delete 4", "delete 5", "delete 6", "delete 7"}},
        {SCENE_STAGE, {"delete 0", "delete 2", "delete 1", "delete 3", "delete 4", "delete 5", "delete 7"}},
        // A type past the last deletes them all and makes nothing.
        {8, {"delete 0", "delete 2", "delete 1", "delete 3", "delete 4", "delete 5", "delete 6", "delete 7"}},
    };
    for (const auto& c : cases) {
        MakeAll();
        m.ChangeScene(c.nType);
        EXPECT_EQ(c.vEvents, s_vEvents) << c.nType;
        for (int t = 0; t < SCENE_TYPES; t++) EXPECT_EQ(t == c.nType, m.Scene(t) != nullptr) << c.nType << " " << t;
    }
}

TEST_F(SceneManagerTest, DeleteScenesInStorageOrder)
{
    MakeAll();
    m.DeleteScenes();
    EXPECT_EQ((std::vector<std::string>{"delete 0", "delete 1", "delete 2", "delete 3", "delete 4", "delete 5",
                                        "delete 7", "delete 6"}),
              s_vEvents);
}

TEST_F(SceneManagerTest, OneSceneObjectAfterEachStep)
{
    m.m_nCurrent = SCENE_TITLE;
    ASSERT_TRUE(m.Step());
    ASSERT_TRUE(m.Step());
    // Changing from the title to the stage select: the title goes in the step that makes the
    // stage select, and each scene is set up on its first frame.
    m.m_nCurrent = SCENE_STAGESELECT;
    ASSERT_TRUE(m.Step());
    EXPECT_EQ((std::vector<std::string>{"new 0", "init 0", "run 0", "delete 0", "new 3", "init 3"}), s_vEvents);
    EXPECT_EQ(nullptr, m.Scene(SCENE_TITLE));
    EXPECT_NE(nullptr, m.Scene(SCENE_STAGESELECT));
}

TEST_F(SceneManagerTest, AFailedSetUpWindsThePlayerDown)
{
    cCloseCounter main(true);
    s_pszThrow = "シーンの初期化に失敗";
    m.m_nCurrent = SCENE_MAP;
    ASSERT_TRUE(m.Step());
    ASSERT_TRUE(m.Step());
    EXPECT_EQ(1, (int)g_bFatal);
    EXPECT_EQ(1, main.Closes());
    // No state handler runs once the fatal flag is set.
    EXPECT_EQ((std::vector<std::string>{"new 1", "init 1"}), s_vEvents);
}
