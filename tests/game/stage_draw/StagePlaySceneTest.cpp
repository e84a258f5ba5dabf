// The stage scene as the scene manager runs it, headless: the sample stage opened as a play
// file goes through the fade-in and the start banners into play; a file that cannot be read
// stops the scene before anything is set up.
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/shell/GameState.h"
#include "game/data/PadRecord.h"
#include "game/shell/stage/StagePlayScene.h"
#include "tests/game/harness/PlayHarness.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/SampleStage.h"
#include <gtest/gtest.h>

namespace {

// The set-up with the picture slots answered by the test (the null screen holds them).
class cSlotlessSetup : public cStageSetup {
public:
    explicit cSlotlessSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadSlots(const std::vector<int>& v) override { return true; }
    uint32_t NewSeed() override { return 4242; }
};

class StagePlay : public testing::Test {
protected:
    StagePlay()
    {
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        m_strPath = fx.m_Dir / "Sample.stgk_980";
        EXPECT_TRUE(st.SaveToFile(m_strPath.c_str()));
        g_strPlayFilePath = m_strPath;
        g_bPlayFile = 1;
        g_bFatal = 0;
        g_vPad.assign(1, cPadRecord());
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_nTitleCmd = 3;
        m_pOldHooks = SetPlayHooks(&hooks);
        m_pScene.reset(new cStagePlayScene());
        m_pScene->ReplaceSetup(new cSlotlessSetup(m_pScene->Play()));
    }
    ~StagePlay() override
    {
        m_pScene.reset();
        SetPlayHooks(m_pOldHooks);
        // The loader filled the stage and its starting copy: the next test starts from none.
        g_Stage.Reset();
        g_StageStart.Reset();
        g_PlayerChara = cEdChara();
        g_strPlayFilePath.clear();
        g_bPlayFile = 0;
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
    }
    // Runs a frame with these keys, as the scene manager does after polling the pad.
    void Frame(unsigned short wDir = 0, unsigned short wButton = 0)
    {
        g_vPad[0].m_wDir = wDir;
        g_vPad[0].m_wButton = wButton;
        m_pScene->Run();
    }
    int StartPlay()
    {
        int n = 0;
        while (m_pScene->m_nState != STAGE_PLAY && n < 1000) {
            Frame();
            n++;
        }
        return n;
    }
    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cBoxCapture boxes;
    cPlayRecorder hooks;
    std::string m_strPath;
    std::unique_ptr<cStagePlayScene> m_pScene;
    cPlayHooks* m_pOldHooks = nullptr;
};

TEST_F(StagePlay, OpensWithTheFadeAndBothBannersThenPlays)
{
    Frame();  // Init, then the fade (at once without a device)
    ASSERT_EQ(STAGE_BANNER, m_pScene->m_nState);
    EXPECT_FALSE(g_bFatal);
    EXPECT_EQ(1u, m_pScene->Play().m_vPlayer.size());
    EXPECT_EQ(4u, m_pScene->Play().m_lChara.size());
    // 79 frames of the stage word, 79 of the ready word, play on the next.
    rec.Clear();
    EXPECT_EQ(159, StartPlay());
    int nStageWords = 0, nReadyWords = 0;
    for (const sDrawOp& op : rec.From(DOP_BLT, scr.Slot(52))) {
        if (op.sx == 0 && op.sy == 0 && op.x == 256) nStageWords++;
        if (op.sx == 160 && op.sy == 0 && op.x == 280) nReadyWords++;
    }
    EXPECT_EQ(79, nStageWords);
    EXPECT_EQ(79, nReadyWords);
    // Play draws each frame and counts its frames.
    rec.Clear();
    Frame();
    EXPECT_EQ(STAGE_PLAY, m_pScene->m_nState);
    EXPECT_EQ(1, m_pScene->Play().m_nFrame);
    EXPECT_FALSE(rec.m_vOp.empty());
}

TEST_F(StagePlay, AStageFileThatCannotBeReadStopsTheScene)
{
    g_strPlayFilePath = (fx.m_Dir / "Missing.stgk_980");
    Frame();
    EXPECT_TRUE(g_bFatal);
    EXPECT_EQ(STAGE_FADEIN, m_pScene->m_nState);  // Init ran and stopped: nothing was set up
    EXPECT_TRUE(m_pScene->Play().m_vPlayer.empty());
    EXPECT_EQ(1u, boxes.Boxes().size());
    g_bFatal = 0;
}

}  // namespace
