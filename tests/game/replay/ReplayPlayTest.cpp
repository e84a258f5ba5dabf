// Replays through the play core: a scripted run is recorded, written to a replay file, read
// back and played back three times, each time reaching the same state; and a replay made by
// hand with chosen seed and key streams plays back to its expected end.
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayRandom.h"
#include "game/shell/Replay.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

typedef std::vector<std::pair<unsigned short, unsigned short>> tScript;

// What a run left: the frames it ran, where the hero and the other character stand, the
// generator and the key histories the key conditions read.
struct sRunState {
    int nFrames;
    int nResult;
    double dHeroX, dHeroY, dCharaX, dCharaY;
    uint32_t nRandom;
    std::vector<int> vRuns;

    bool operator==(const sRunState& o) const
    {
        return nFrames == o.nFrames && nResult == o.nResult && dHeroX == o.dHeroX && dHeroY == o.dHeroY &&
               dCharaX == o.dCharaX && dCharaY == o.dCharaY && nRandom == o.nRandom && vRuns == o.vRuns;
    }
};

std::ostream& operator<<(std::ostream& os, const sRunState& s)
{
    return os << "frames " << s.nFrames << " result " << s.nResult << " hero " << s.dHeroX << "," << s.dHeroY
              << " chara " << s.dCharaX << "," << s.dCharaY << " random " << s.nRandom;
}

// Runs the stage from its start with the seed and the script, recording each frame's words
// into pRec when given.
sRunState RunStage(uint32_t nSeed, const tScript& vScript, cReplayRecord* pRec)
{
    RestoreStageStart(g_Stage, g_StageStart);
    cPlayDriver d;
    EXPECT_TRUE(d.Setup(nSeed));
    d.Script(vScript);
    sRunState s = {};
    for (size_t i = 0; i < vScript.size(); i++) {
        s.nResult = d.RunFrames(1);
        s.nFrames++;
        if (pRec) AddReplayFrame(*pRec, PlayerInput(0));
        if (s.nResult) break;
    }
    s.dHeroX = d.Hero().m_dX;
    s.dHeroY = d.Hero().m_dY;
    cGameChara& c = d.FirstChara();
    s.dCharaX = c.m_dX;
    s.dCharaY = c.m_dY;
    s.nRandom = g_PlayRandom.State();
    const cPadRecord& pad = PlayerInput(0);
    for (int k = 0; k < KEY_DIR_RUNS; k++)
        for (int r = 0; r < 4; r++) s.vRuns.push_back(pad.m_aDirRuns[k][r].nFrames * 2 + pad.m_aDirRuns[k][r].nState);
    for (int k = 0; k < KEY_BUTTON_RUNS; k++)
        for (int r = 0; r < 4; r++)
            s.vRuns.push_back(pad.m_aButtonRuns[k][r].nFrames * 2 + pad.m_aButtonRuns[k][r].nState);
    return s;
}

// Reads the replay file as a stage set-up in playback does; the seed and the script it feeds.
uint32_t LoadForPlayback(const std::string& strPath, tScript& vScript)
{
    EXPECT_TRUE(LoadReplay(g_ReplayRecord, strPath.c_str(), g_Stage, g_StageStart, g_SessionStart));
    const uint32_t nSeed = BeginReplayPlayback();
    vScript.clear();
    cPadRecord pad;
    while (GetReplayFrame(g_ReplayRecord, pad) == 0) vScript.push_back({pad.m_wDir, pad.m_wButton});
    return nSeed;
}

class ReplayPlay : public testing::Test {
protected:
    ReplayPlay() : m_Cd(m_Fx.m_Dir.Path())
    {
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rplk", nullptr);
        m_Fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        m_Fx.PlaceChara(2, 13, cPlayFixture::MakeHero());
        m_Fx.PlaceChara(12, 13, cPlayFixture::MakeChara());
        m_Fx.WriteAndReload();
        // Loaded as the player loads a stage.
        EXPECT_EQ(1, LoadStageFile("Fixture.stgk_980", 0, &g_StageStart, &g_PlayerChara));
        g_Session.m_nScore = 77;
    }
    ~ReplayPlay() override
    {
        g_ReplayRecord.Clear();
        g_ReplayRecordPrev.Clear();
        g_StageStart.Reset();
    }
    cPlayFixture m_Fx;
    cChangeDir m_Cd;
};

}  // namespace

TEST_F(ReplayPlay, ARecordedRunPlaysBackTheSameThreeTimes)
{
    tScript vScript;
    for (int i = 0; i < 40; i++) vScript.push_back({KEY_RIGHT, 0});
    for (int i = 0; i < 10; i++) vScript.push_back({KEY_RIGHT | KEY_UP, KEY_B1});
    for (int i = 0; i < 25; i++) vScript.push_back({(unsigned short)(i % 3 ? KEY_LEFT : 0), (unsigned short)(i % 2)});
    for (int i = 0; i < 15; i++) vScript.push_back({KEY_DOWN, KEY_B2 | KEY_B3});

    BeginReplayRecording(4242);
    const sRunState live = RunStage(4242, vScript, &g_ReplayRecord);
    g_ReplayRecord.m_bClear = 1;
    ASSERT_EQ(90, live.nFrames);

    std::string strPath;
    ASSERT_TRUE(MakeReplayFileName(strPath, g_Stage.m_strFile, 1));
    ASSERT_TRUE(WriteReplayFile(g_ReplayRecord, strPath.c_str(), g_Stage, g_StageStart, g_SessionStart));
    g_ReplayRecord.Clear();
    g_SessionStart.m_nScore = 0;

    for (int nTime = 0; nTime < 3; nTime++) {
        SCOPED_TRACE(nTime);
        tScript vBack;
        const uint32_t nSeed = LoadForPlayback(strPath, vBack);
        EXPECT_EQ(4242u, nSeed);
        EXPECT_EQ(vScript, vBack);
        EXPECT_EQ(1, g_ReplayRecord.m_bClear);
        EXPECT_EQ(77, g_SessionStart.m_nScore);
        EXPECT_EQ(live, RunStage(nSeed, vBack, nullptr));
    }
    SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ReplayPlay, AReplayMadeByHandPlaysToItsEnd)
{
    cReplayRecord rec;
    rec.m_nSeed = 777;
    rec.m_vWordsA = {KEY_RIGHT, 0, KEY_LEFT};
    rec.m_vIntsA = {30, 5, 25};
    rec.m_vWordsB = {0, KEY_B1};
    rec.m_vIntsB = {50, 10};
    ASSERT_TRUE(WriteReplayFile(rec, "user_data\\rplk\\hand.rplk_980", g_Stage, g_StageStart, g_Session));

    tScript vBack;
    EXPECT_EQ(777u, LoadForPlayback("user_data\\rplk\\hand.rplk_980", vBack));
    // Both streams hold 60 frames.
    ASSERT_EQ(60u, vBack.size());
    tScript vExpected;
    for (int i = 0; i < 60; i++)
        vExpected.push_back({(unsigned short)(i < 30 ? KEY_RIGHT : i < 35 ? 0 : KEY_LEFT), (unsigned short)(i < 50 ? 0 : KEY_B1)});
    EXPECT_EQ(vExpected, vBack);
    const sRunState played = RunStage(777, vBack, nullptr);
    EXPECT_EQ(60, played.nFrames);
    EXPECT_EQ(played, RunStage(777, vExpected, nullptr));
    SetFileAttributesA("user_data\\rplk\\hand.rplk_980", FILE_ATTRIBUTE_NORMAL);
}
