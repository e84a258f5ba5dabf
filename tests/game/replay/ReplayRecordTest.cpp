// Recording and playback of the key words and choices, the hand-over of the current play at a
// stage set-up, replay file names and the F1 / F2 keys.
#include "game/data/PlayGlobals.h"
#include "game/shell/Replay.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "game/data/PlayWords.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

cPadRecord Pad(WORD wDir, WORD wButton)
{
    cPadRecord p;
    p.m_wDir = wDir;
    p.m_wButton = wButton;
    return p;
}

std::vector<std::pair<int, int>> PlayBack(cReplayRecord& rec, int nMax = 100)
{
    std::vector<std::pair<int, int>> v;
    cPadRecord p;
    for (int i = 0; i < nMax && GetReplayFrame(rec, p) == 0; i++) v.push_back({p.m_wDir, p.m_wButton});
    return v;
}

SYSTEMTIME Time(int y, int mo, int d, int h, int mi, int s)
{
    SYSTEMTIME t = {};
    t.wYear = (WORD)y;
    t.wMonth = (WORD)mo;
    t.wDay = (WORD)d;
    t.wHour = (WORD)h;
    t.wMinute = (WORD)mi;
    t.wSecond = (WORD)s;
    return t;
}

}  // namespace

TEST(ReplayFrames, RunsOfBothWordsAndTheirPlayback)
{
    cReplayRecord rec;
    const std::vector<std::pair<int, int>> vFrames = {{0, 1}, {0, 1}, {4, 1}};
    for (auto& f : vFrames) AddReplayFrame(rec, Pad((WORD)f.first, (WORD)f.second));
    EXPECT_EQ((std::vector<int16_t>{0, 4}), rec.m_vWordsA);
    EXPECT_EQ((std::vector<int32_t>{2, 1}), rec.m_vIntsA);
    EXPECT_EQ((std::vector<int16_t>{1}), rec.m_vWordsB);
    EXPECT_EQ((std::vector<int32_t>{3}), rec.m_vIntsB);
    EXPECT_EQ(vFrames, PlayBack(rec));
    // Exhausted: nothing changes any more.
    cPadRecord p = Pad(9, 9);
    EXPECT_EQ(1, GetReplayFrame(rec, p));
    EXPECT_EQ(9, p.m_wDir);

    // Words with the top bit set come back whole.
    cReplayRecord wide;
    AddReplayFrame(wide, Pad(0x8001, 0xFFFF));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0x8001, 0xFFFF}}), PlayBack(wide));

    // Playback stops at the first frame where either stream ends, and a damaged record (a
    // count list shorter than its words, runs of no frames) is never read past its ends.
    cReplayRecord odd;
    odd.m_vWordsA = {1, 2, 3};
    odd.m_vIntsA = {2, 0};
    odd.m_vWordsB = {7};
    odd.m_vIntsB = {5};
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 7}, {1, 7}}), PlayBack(odd));
    odd.m_vIntsA = {1, -3, 9};
    ClearReplayCursors(odd);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 7}, {3, 7}, {3, 7}, {3, 7}, {3, 7}}), PlayBack(odd));
}

TEST(ReplayChoices, InTheOrderMadeThenZero)
{
    cReplayRecord rec;
    AddReplayChoice(rec, 2);
    AddReplayChoice(rec, 0);
    AddReplayChoice(rec, 5);
    EXPECT_EQ(2, GetReplayChoice(rec));
    EXPECT_EQ(0, GetReplayChoice(rec));
    EXPECT_EQ(5, GetReplayChoice(rec));
    EXPECT_EQ(0, GetReplayChoice(rec));
    ClearReplayCursors(rec);
    EXPECT_EQ(2, GetReplayChoice(rec));
}

TEST(ReplaySetup, TheCurrentPlayBecomesThePreviousOne)
{
    ResetGlobalsForTest();
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
    g_Session.m_nScore = 11;
    BeginReplayRecording(1000);
    AddReplayFrame(g_ReplayRecord, Pad(2, 0));
    AddReplayChoice(g_ReplayRecord, 3);
    g_ReplayRecord.m_bClear = 1;
    g_bReplayAutoSaved = 1;
    g_Session.m_nScore = 22;

    BeginReplayRecording(2000);
    EXPECT_EQ(1000, g_ReplayRecordPrev.m_nSeed);
    EXPECT_EQ(1, g_ReplayRecordPrev.m_bClear);
    EXPECT_EQ((std::vector<int16_t>{2}), g_ReplayRecordPrev.m_vWordsA);
    EXPECT_EQ((std::vector<int32_t>{3}), g_ReplayRecordPrev.m_vIntsC);
    EXPECT_EQ(2000, g_ReplayRecord.m_nSeed);
    EXPECT_EQ(0, g_ReplayRecord.m_bClear);
    EXPECT_TRUE(g_ReplayRecord.m_vWordsA.empty() && g_ReplayRecord.m_vIntsA.empty() && g_ReplayRecord.m_vIntsC.empty());
    EXPECT_EQ(11, g_SessionPrev.m_nScore);
    EXPECT_EQ(22, g_SessionStart.m_nScore);
    EXPECT_EQ(0, g_bReplayAutoSaved);

    // Playback starts the record from its beginning with its own seed.
    PlayBack(g_ReplayRecordPrev);
    g_ReplayRecord = g_ReplayRecordPrev;
    EXPECT_EQ(1000u, BeginReplayPlayback());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 0}}), PlayBack(g_ReplayRecord));
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
}

class ReplayNames : public testing::Test {
protected:
    ReplayNames() : m_Cd(m_Dir.Path())
    {
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rplk", nullptr);
        m_Parts.strStage = "data\\stgk\\stage01.stgk_980";
        m_Parts.nNameForm = 0;
        m_Parts.nTagFlag = m_Parts.nTagA = m_Parts.nTagB = 0;
        m_Parts.stTime = Time(2024, 1, 5, 13, 7, 9);
    }
    std::string Name(int bCleared)
    {
        std::string str;
        EXPECT_TRUE(MakeReplayFileNameFrom(str, m_Parts, bCleared));
        return str;
    }
    cTempDir m_Dir;
    cChangeDir m_Cd;
    sReplayNameParts m_Parts;
};

TEST_F(ReplayNames, DateStageAndClearMark)
{
    const std::string strFolder = m_Dir / "user_data\\rplk\\";
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01_CLEAR_.rplk_980", Name(1));
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01.rplk_980", Name(0));
    // A chain key names the same stage.
    m_Parts.strStage = "data\\stgk\\stage01.";
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01.rplk_980", Name(0));
    // The world-map page tag.
    m_Parts.nTagFlag = 1;
    m_Parts.nTagA = 7;
    m_Parts.nTagB = 12;
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01_c007_12_CLEAR_.rplk_980", Name(1));
    m_Parts.nTagFlag = 0;
    // Naming by the stage's title; what cannot stand in a file name becomes "_", and a
    // double-byte character whose second byte is a backslash stays whole.
    m_Parts.nNameForm = 1;
    m_Parts.strTitle = "ボス..\\表:1";
    EXPECT_EQ(strFolder + "2024_0105_130709_ボス.._表_1.rplk_980", Name(0));
    m_Parts.strTitle = "";
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01.rplk_980", Name(0));
    // No stage, no name.
    m_Parts.strStage = "";
    std::string str = "old";
    EXPECT_FALSE(MakeReplayFileNameFrom(str, m_Parts, 1));
    EXPECT_EQ("", str);
}

TEST_F(ReplayNames, TakenNamesAreNumberedAndNeverReused)
{
    const std::string strFirst = Name(1);
    ASSERT_TRUE(WriteFileBytes(strFirst, {1}));
    const std::string strFolder = m_Dir / "user_data\\rplk\\";
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01_CLEAR_ (2).rplk_980", Name(1));
    ASSERT_TRUE(WriteFileBytes(Name(1), {2}));
    EXPECT_EQ(strFolder + "2024_0105_130709_stage01_CLEAR_ (3).rplk_980", Name(1));

    for (int n = 3; n <= 999; n++) {
        char sz[MAX_PATH];
        snprintf(sz, sizeof(sz), "user_data\\rplk\\2024_0105_130709_stage01_CLEAR_ (%d).rplk_980", n);
        ASSERT_TRUE(WriteFileBytes(sz, {3}));
    }
    std::string str = "old";
    EXPECT_FALSE(MakeReplayFileNameFrom(str, m_Parts, 1));
    EXPECT_EQ("", str);
    EXPECT_EQ(std::vector<unsigned char>{1}, ReadFileBytes(strFirst));
}

TEST(ReplayKeys, SaveOrTheErrorSoundAtMostOnceASecond)
{
    ResetGlobalsForTest();
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
    AddReplayFrame(g_ReplayRecordPrev, Pad(1, 0));
    int nCooldown = 0, nPlay = -1;
    EXPECT_EQ(REPLAY_KEY_NONE, DecideReplayKey(nCooldown, 0, 0, 1, nPlay));
    EXPECT_EQ(REPLAY_KEY_SAVE, DecideReplayKey(nCooldown, 0, 1, 1, nPlay));
    EXPECT_EQ(1, nPlay);
    // Nothing recorded in the current play: F1 held gives the error sound every 60 frames.
    int nErrors = 0;
    for (int i = 0; i < 150; i++) nErrors += DecideReplayKey(nCooldown, 1, 0, 1, nPlay) == REPLAY_KEY_ERROR;
    EXPECT_EQ(3, nErrors);
    EXPECT_EQ(0, nPlay);
    // A stage that keeps no replays refuses the previous play too.
    nCooldown = 0;
    EXPECT_EQ(REPLAY_KEY_ERROR, DecideReplayKey(nCooldown, 0, 1, 0, nPlay));
    g_ReplayRecordPrev.Clear();
}

TEST(ReplayKeys, TheDecideSoundForASaveTheErrorSoundOtherwise)
{
    // Without a main window the save asked for goes nowhere; the sounds are the keys' own (the
    // save through the main window is shown by the window tests of the replay dialogs).
    ResetGlobalsForTest();
    cPlayRecorder rec;
    cPlayHooks* pOld = SetPlayHooks(&rec);
    g_System.SetDefault();
    g_System.m_bReplaySave = g_System.m_bReplayKeySave = 1;
    g_System.m_bOldFileDialog = 0;
    g_Stage.m_bReplaySave = 1;
    g_nPlayMode = 0;
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
    AddReplayFrame(g_ReplayRecord, Pad(1, 0));
    int nCooldown = 0;
    // F1 as the keys read it in play.
    rec.m_setKeyDown = {VK_F1};
    EXPECT_EQ(1, CheckReplayKeys(nCooldown));
    rec.m_setKeyDown.clear();
    g_System.m_bOldFileDialog = 1;
    EXPECT_EQ(0, CheckReplayKeysWith(nCooldown, 0, 1));  // nothing recorded before
    AddReplayFrame(g_ReplayRecordPrev, Pad(2, 0));
    nCooldown = 0;
    EXPECT_EQ(1, CheckReplayKeysWith(nCooldown, 0, 1));
    EXPECT_EQ((std::vector<int>{1, 3, 1}), rec.m_vSE);
    // Saving by hand off, or a replay playing: the keys do nothing.
    g_System.m_bReplayKeySave = 0;
    EXPECT_EQ(0, CheckReplayKeysWith(nCooldown, 1, 0));
    g_System.m_bReplayKeySave = 1;
    g_nPlayMode = 4;
    EXPECT_EQ(0, CheckReplayKeysWith(nCooldown, 1, 0));
    EXPECT_EQ(3u, rec.m_vSE.size());
    g_nPlayMode = 0;
    SetPlayHooks(pOld);
    g_ReplayRecord.Clear();
    g_ReplayRecordPrev.Clear();
    g_System.SetDefault();
}
