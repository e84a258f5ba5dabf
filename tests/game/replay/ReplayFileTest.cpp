// Replay files: the layout byte for byte, the read-only mark, reading back into the stage,
// its starting settings, the record and the session, and what happens to damaged files,
// failed writes, replays saved over and the automatic save.
#include "common/log/Log.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/PlayWords.h"
#include "game/data/StageLoad.h"
#include "game/shell/Replay.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

std::vector<unsigned char> Bytes(const std::vector<char>& v) { return std::vector<unsigned char>(v.begin(), v.end()); }

// A project folder with user_data\rplk\ as the current folder, a stage with a hero loaded as
// the player loads it, its starting settings, a recorded play and a session.
class ReplayFiles : public testing::Test {
protected:
    ReplayFiles() : m_Cd(m_Fx.m_Dir.Path())
    {
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rplk", nullptr);
        m_Fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        m_Fx.PlaceChara(2, 13, cPlayFixture::MakeHero());
        m_Fx.PlaceChara(9, 13, cPlayFixture::MakeChara());
        g_Stage.m_strName = "First";
        g_Stage.m_nTimeLimit = 321;
        m_Fx.WriteAndReload();
        CopyStageSettings(g_StageStart, g_Stage);
        g_Stage.m_strFile = "data\\stgk\\stage01.stgk_980";

        m_Rec.m_nSeed = 0x1234567;
        m_Rec.m_bClear = 1;
        m_Rec.m_vWordsA = {0, 4};
        m_Rec.m_vIntsA = {2, 1};
        m_Rec.m_vWordsB = {1};
        m_Rec.m_vIntsB = {3};
        m_Rec.m_vIntsC = {2, 0};
        m_Snap.m_nScore = 4321;
        m_Snap.m_strRankName = "ABC";
    }
    ~ReplayFiles() override
    {
        ResetGlobalsForTest();
        g_StageStart.Reset();
        g_ReplayRecord.Clear();
        g_ReplayRecordPrev.Clear();
    }

    // The stage section and the snapshot as their writers put them.
    std::vector<unsigned char> StageSection()
    {
        cRecFile* fp = cRecFile::CreateMemory();
        WriteForReplay(g_Stage, fp, g_StageStart);
        std::vector<unsigned char> v = Bytes(fp->Bytes());
        delete fp;
        return v;
    }
    static std::vector<unsigned char> SessionBytes(cSaveData& s)
    {
        cRecFile* fp = cRecFile::CreateMemory();
        s.WriteFields(fp);
        std::vector<unsigned char> v = Bytes(fp->Bytes());
        delete fp;
        return v;
    }

    cPlayFixture m_Fx;
    cChangeDir m_Cd;
    cReplayRecord m_Rec;
    cSaveData m_Snap;
};

bool IsReadOnly(const std::string& strPath)
{
    DWORD dw = GetFileAttributesA(strPath.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_READONLY);
}

void MakeWritable(const std::string& strPath) { SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL); }

}  // namespace

// The replay record's key words come before its run lengths, with the choices between them.
TEST_F(ReplayFiles, LayoutByteForByteAndReadOnly)
{
    const std::string strPath = "user_data\\rplk\\a.rplk_980";
    ASSERT_TRUE(WriteReplayFile(m_Rec, strPath.c_str(), g_Stage, g_StageStart, m_Snap));
    const std::vector<unsigned char> vStage = StageSection();
    cBytes b;
    b.I32(980).Raw(vStage);
    b.I32(2).I32(0x1234567).I32(1).I32(0);  // seed and clear mark, no strings
    b.I32(2).I16(0).I16(4);                 // direction words
    b.I32(1).I16(1);                        // button words
    b.I32(2).I32(2).I32(0);                 // choices
    b.I32(2).I32(2).I32(1);                 // direction run lengths
    b.I32(1).I32(3);                        // button run lengths
    b.Raw(SessionBytes(m_Snap));
    EXPECT_EQ(b.Get(), ReadFileBytes(strPath));
    // The stage section ends with the stage end mark.
    ASSERT_GE(vStage.size(), 4u);
    EXPECT_EQ((std::vector<unsigned char>{0x15, 0xCD, 0x5B, 0x07}), std::vector<unsigned char>(vStage.end() - 4, vStage.end()));
    EXPECT_TRUE(IsReadOnly(strPath));
    EXPECT_FALSE(FileExistsT(strPath + ".tmp~"));
    MakeWritable(strPath);
}

TEST_F(ReplayFiles, ReadBackIntoCopiesThatReplaceTheTargets)
{
    const std::string strPath = "user_data\\rplk\\a.rplk_980";
    ASSERT_TRUE(WriteReplayFile(m_Rec, strPath.c_str(), g_Stage, g_StageStart, m_Snap));

    cEdStage stage, backup;
    UsePlacedLists(stage);
    stage.m_strFile = "user_data\\rplk\\a.rplk_980";
    cReplayRecord rec;
    rec.m_anCounter[REPLAY_DIR_RUN] = 5;
    cSaveData snap;
    ASSERT_TRUE(LoadReplay(rec, strPath.c_str(), stage, backup, snap));
    EXPECT_EQ("First", stage.m_strName);
    EXPECT_EQ(321, stage.m_nTimeLimit);
    EXPECT_EQ("user_data\\rplk\\a.rplk_980", stage.m_strFile);
    // The cells as the stage holds them, the hero where it was placed.
    EXPECT_EQ(g_Stage.m_vCellChara.size(), stage.m_vCellChara.size());
    EXPECT_EQ(g_Stage.m_vCellBlock.size(), stage.m_vCellBlock.size());
    const int nHero = FindPlayerEntry(stage);
    ASSERT_GE(nHero, 0);
    EXPECT_EQ(2, stage.m_vCellChara[(size_t)nHero].m_sCellX);
    EXPECT_EQ(13, stage.m_vCellChara[(size_t)nHero].m_sCellY);
    EXPECT_EQ("First", backup.m_strName);
    EXPECT_TRUE(backup.m_vCellChara.empty());
    EXPECT_EQ(m_Rec.m_nSeed, rec.m_nSeed);
    EXPECT_EQ(1, rec.m_bClear);
    EXPECT_EQ(m_Rec.m_vWordsA, rec.m_vWordsA);
    EXPECT_EQ(m_Rec.m_vIntsA, rec.m_vIntsA);
    EXPECT_EQ(m_Rec.m_vWordsB, rec.m_vWordsB);
    EXPECT_EQ(m_Rec.m_vIntsB, rec.m_vIntsB);
    EXPECT_EQ(m_Rec.m_vIntsC, rec.m_vIntsC);
    EXPECT_EQ(0, rec.m_anCounter[REPLAY_DIR_RUN]);
    EXPECT_EQ(4321, snap.m_nScore);
    EXPECT_EQ("ABC", snap.m_strRankName);

    // Written again from what was read, the file is the same.
    MakeWritable(strPath);
    const std::vector<unsigned char> vFirst = ReadFileBytes(strPath);
    ASSERT_TRUE(WriteReplayFile(rec, "user_data\\rplk\\b.rplk_980", stage, backup, snap));
    EXPECT_EQ(vFirst, ReadFileBytes("user_data\\rplk\\b.rplk_980"));
    MakeWritable("user_data\\rplk\\b.rplk_980");
}

// A file of 973 has no choice list; the record's other parts read as before.
TEST_F(ReplayFiles, VersionWithoutChoices)
{
    cBytes b;
    b.I32(973).Raw(StageSection());
    b.I32(2).I32(77).I32(0).I32(0);
    b.I32(1).I16(2).I32(1).I16(0);
    b.I32(1).I32(5).I32(1).I32(5);
    b.Raw(SessionBytes(m_Snap));
    ASSERT_TRUE(WriteFileBytes("user_data\\rplk\\old.rplk_973", b.Get()));
    cEdStage stage, backup;
    UsePlacedLists(stage);
    cReplayRecord rec;
    rec.m_vIntsC = {9};
    cSaveData snap;
    ASSERT_TRUE(LoadReplay(rec, "user_data\\rplk\\old.rplk_973", stage, backup, snap));
    EXPECT_EQ(77, rec.m_nSeed);
    EXPECT_TRUE(rec.m_vIntsC.empty());
    EXPECT_EQ((std::vector<int16_t>{2}), rec.m_vWordsA);
    EXPECT_EQ((std::vector<int32_t>{5}), rec.m_vIntsB);
    EXPECT_EQ(4321, snap.m_nScore);
}

// Damaged files are refused whole: nothing of the targets changes.
TEST_F(ReplayFiles, DamagedFilesChangeNothing)
{
    const std::string strPath = "user_data\\rplk\\a.rplk_980";
    ASSERT_TRUE(WriteReplayFile(m_Rec, strPath.c_str(), g_Stage, g_StageStart, m_Snap));
    const std::vector<unsigned char> vGood = ReadFileBytes(strPath);
    const size_t nRecord = 4 + StageSection().size();  // where the replay record starts

    std::vector<std::pair<std::string, std::vector<unsigned char>>> files;
    for (size_t nCut : {(size_t)6, nRecord - 2, nRecord + 20, vGood.size() - 1})
        files.push_back({"cut at " + std::to_string(nCut), std::vector<unsigned char>(vGood.begin(), vGood.begin() + (long)nCut)});
    // The count of direction words made huge or negative.
    for (uint32_t nCount : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        std::vector<unsigned char> v = vGood;
        memcpy(&v[nRecord + 16], &nCount, 4);
        files.push_back({"word count " + std::to_string(nCount), v});
    }
    std::vector<unsigned char> vNewer = vGood;
    vNewer[0] = 0xD5;
    files.push_back({"newer", vNewer});

    for (auto& f : files) {
        SCOPED_TRACE(f.first);
        MakeWritable("user_data\\rplk\\bad.rplk_980");
        ASSERT_TRUE(WriteFileBytes("user_data\\rplk\\bad.rplk_980", f.second));
        cEdStage stage, backup;
        UsePlacedLists(stage);
        stage.m_strName = "kept";
        backup.m_strName = "kept too";
        cReplayRecord rec;
        rec.m_nSeed = 5;
        rec.m_vWordsA = {3};
        cSaveData snap;
        snap.m_nScore = 6;
        EXPECT_FALSE(LoadReplay(rec, "user_data\\rplk\\bad.rplk_980", stage, backup, snap));
        EXPECT_EQ("kept", stage.m_strName);
        EXPECT_EQ("kept too", backup.m_strName);
        EXPECT_EQ(5, rec.m_nSeed);
        EXPECT_EQ((std::vector<int16_t>{3}), rec.m_vWordsA);
        EXPECT_EQ(6, snap.m_nScore);
    }
    cEdStage stage, backup;
    cReplayRecord rec;
    cSaveData snap;
    EXPECT_FALSE(LoadReplay(rec, "user_data\\rplk\\missing.rplk_980", stage, backup, snap));
    MakeWritable(strPath);
}

// A replay of 8 MB whose session snapshot states one stock character more than its bytes hold
// (each of the smallest encoding) is damaged: refused with its message in the report, the
// targets as they were.
TEST_F(ReplayFiles, SnapshotWithALongListIsRefused)
{
    const std::string strPath = "user_data\\rplk\\long.rplk_980";
    ASSERT_TRUE(WriteReplayFile(m_Rec, strPath.c_str(), g_Stage, g_StageStart, m_Snap));
    MakeWritable(strPath);
    std::vector<unsigned char> v = ReadFileBytes(strPath);
    cRecFile* fp = cRecFile::CreateMemory();
    m_Snap.cEdRecord::WriteFields(fp);
    const size_t nRecordPart = fp->Bytes().size();
    delete fp;
    // The snapshot's record part, time and 25 stock marks come before its stock count.
    v.resize(v.size() - SessionBytes(m_Snap).size() + nRecordPart + 16 + 4 + 4 * 25);
    const size_t nSmallest = 36;  // two empty record parts, cell, item cell, three empty lists
    const size_t nHeld = ((8u << 20) - v.size() - 4) / nSmallest;
    cBytes b;
    b.Raw(v).I32((long long)nHeld + 1).Raw(std::vector<unsigned char>(nHeld * nSmallest, 0));
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));

    cTempDir logDir;
    ASSERT_EQ(1, SetReportFile((logDir / "Report.txt").c_str()));
    cEdStage stage, backup;
    UsePlacedLists(stage);
    stage.m_strName = "kept";
    cReplayRecord rec;
    rec.m_nSeed = 5;
    cSaveData snap;
    snap.m_nScore = 6;
    EXPECT_FALSE(LoadReplay(rec, strPath.c_str(), stage, backup, snap));
    SetReportFile(nullptr);
    EXPECT_EQ("リプレイファイル " + strPath + " は壊れています。\r\n", ReadFileText(logDir / "Report.txt"));
    EXPECT_EQ("kept", stage.m_strName);
    EXPECT_EQ(5, rec.m_nSeed);
    EXPECT_EQ(6, snap.m_nScore);
    EXPECT_EQ(1u, snap.m_vStockChara.size());
}

// A write that cannot be finished leaves nothing behind and replaces nothing.
TEST_F(ReplayFiles, FailedWritesLeaveNoFileAndReplaceNothing)
{
    EXPECT_FALSE(WriteReplayFile(m_Rec, "no_folder\\a.rplk_980", g_Stage, g_StageStart, m_Snap));
    EXPECT_FALSE(FileExistsT("no_folder\\a.rplk_980.tmp~"));

    // A folder of that name: the written temporary cannot take its place and is removed.
    CreateDirectoryA("user_data\\rplk\\dir.rplk_980", nullptr);
    EXPECT_FALSE(WriteReplayFile(m_Rec, "user_data\\rplk\\dir.rplk_980", g_Stage, g_StageStart, m_Snap));
    EXPECT_FALSE(FileExistsT("user_data\\rplk\\dir.rplk_980.tmp~"));

    // An earlier replay (read-only) is never written over.
    const std::string strOld = "user_data\\rplk\\old.rplk_980";
    ASSERT_TRUE(WriteFileBytes(strOld, {1, 2, 3}));
    SetFileAttributesA(strOld.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WriteReplayFile(m_Rec, strOld.c_str(), g_Stage, g_StageStart, m_Snap));
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), ReadFileBytes(strOld));
    EXPECT_TRUE(IsReadOnly(strOld));
    EXPECT_FALSE(FileExistsT(strOld + ".tmp~"));
    MakeWritable(strOld);

    // While the fatal flag is set nothing is written.
    g_bFatal = 1;
    EXPECT_FALSE(WriteReplayFile(m_Rec, "user_data\\rplk\\f.rplk_980", g_Stage, g_StageStart, m_Snap));
    EXPECT_FALSE(FileExistsT("user_data\\rplk\\f.rplk_980"));
    g_bFatal = 0;
}

// Saving over an existing replay asks first; the old one stays whole (and read-only) unless
// the new one was written whole. A failure is shown and play goes on.
TEST_F(ReplayFiles, SavingOverAnExistingReplay)
{
    g_ReplayRecordPrev = m_Rec;
    g_SessionPrev = m_Snap;
    const std::string strPath = m_Fx.m_Dir / "user_data\\rplk\\mine.rplk_980";
    ASSERT_TRUE(WriteFileBytes(strPath, {9}));
    SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        cBoxCapture box(IDNO);
        EXPECT_FALSE(SaveChosenReplay(strPath, 1, TRUE, nullptr));
        ASSERT_EQ(1u, box.Boxes().size());
        EXPECT_NE(std::string::npos, box.Boxes()[0].strText.find("上書きしますか？"));
        EXPECT_EQ((std::vector<unsigned char>{9}), ReadFileBytes(strPath));
        EXPECT_TRUE(IsReadOnly(strPath));
    }
    {
        cBoxCapture box(IDYES);
        g_bFatal = 1;  // the write cannot be made
        EXPECT_FALSE(SaveChosenReplay(strPath, 1, TRUE, nullptr));
        g_bFatal = 0;
        ASSERT_EQ(2u, box.Boxes().size());
        EXPECT_NE(std::string::npos, box.Boxes()[1].strText.find("リプレイファイルの保存に失敗しました！"));
        EXPECT_EQ((std::vector<unsigned char>{9}), ReadFileBytes(strPath));
        EXPECT_TRUE(IsReadOnly(strPath));
    }
    {
        cBoxCapture box(IDYES);
        EXPECT_TRUE(SaveChosenReplay(strPath, 1, TRUE, nullptr));
        EXPECT_EQ(1u, box.Boxes().size());
        EXPECT_TRUE(IsReadOnly(strPath));
        cEdStage stage, backup;
        UsePlacedLists(stage);
        cReplayRecord rec;
        cSaveData snap;
        MakeWritable(strPath);
        ASSERT_TRUE(LoadReplay(rec, strPath.c_str(), stage, backup, snap));
        EXPECT_EQ(m_Rec.m_vWordsA, rec.m_vWordsA);
        EXPECT_EQ(4321, snap.m_nScore);
    }
    // The system's save dialog asked already: no second question.
    {
        cBoxCapture box(IDNO);
        EXPECT_TRUE(SaveChosenReplay(strPath, 0, FALSE, nullptr));
        EXPECT_TRUE(box.Boxes().empty());
    }
    EXPECT_EQ(0, g_bFatal);
    MakeWritable(strPath);
}

TEST_F(ReplayFiles, AutomaticSaveAtTheEndOfATry)
{
    struct sCase {
        const char* pszName;
        int nSetting;
        int bCleared;
        int nPlayMode;
        int bTestPlay;
        int bDirectStart;
        int bStageFlag;
        int bIniReplay2;
        int bRecording;
        int nResult;
        bool bWritten;
    } cases[] = {
        {"cleared, setting 1", 1, 1, 0, 0, 0, 1, 0, 1, 1, true},
        {"game over, setting 1", 1, 0, 0, 0, 0, 1, 0, 1, 0, false},
        {"game over, setting 2", 2, 0, 0, 0, 0, 1, 0, 1, 1, true},
        {"setting 0", 0, 1, 0, 0, 0, 1, 0, 1, 0, false},
        {"replay playback", 2, 1, 4, 0, 0, 1, 0, 1, 0, false},
        {"test play", 2, 1, 3, 1, 0, 1, 0, 1, 0, false},
        {"direct start", 2, 1, 3, 0, 1, 1, 0, 1, 0, false},
        {"stage keeps no replays", 2, 1, 0, 0, 0, 0, 0, 1, 0, false},
        {"System.ini Replay_On 2", 2, 1, 0, 0, 0, 0, 1, 1, 1, true},
        {"recording off", 2, 1, 0, 0, 0, 1, 0, 0, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        cTempDir dir;
        cChangeDir cd(dir.Path());
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rplk", nullptr);
        g_OptionData.m_nReplayAutoSave = c.nSetting;
        g_nPlayMode = c.nPlayMode;
        g_bTestPlay = c.bTestPlay;
        g_Stage.m_bReplaySave = c.bStageFlag;
        g_IniSettings.Replay_On.bFound = c.bIniReplay2;
        g_IniSettings.Replay_On.nValue = c.bIniReplay2 ? 2 : 0;
        g_System.m_bReplaySave = c.bRecording;
        BeginReplayRecording(99);
        g_ReplayRecord = m_Rec;
        g_ReplayRecord.m_bClear = c.bCleared;
        EXPECT_EQ(c.nResult, AutoSaveReplay(c.bDirectStart));
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA("user_data\\rplk\\*_stage01*.rplk_980", &fd);
        EXPECT_EQ(c.bWritten, h != INVALID_HANDLE_VALUE);
        if (h != INVALID_HANDLE_VALUE) {
            FindClose(h);
            const std::string strName = fd.cFileName;
            EXPECT_EQ(c.bCleared != 0, strName.find("_stage01_CLEAR_.rplk_980") != std::string::npos) << strName;
            EXPECT_TRUE(fd.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
            MakeWritable("user_data\\rplk\\" + strName);
            // Once a try.
            EXPECT_EQ(0, AutoSaveReplay(c.bDirectStart));
        }
    }
    g_nPlayMode = 0;
    g_bTestPlay = 0;
    g_IniSettings.Replay_On.bFound = 0;
}

// A failed automatic save is shown and logged; the game goes on with saving still possible.
TEST_F(ReplayFiles, FailedAutomaticSaveIsNotFatal)
{
    RemoveDirectoryA("user_data\\rplk");
    cCloseCounter main(true);
    cBoxCapture box;
    g_OptionData.m_nReplayAutoSave = 2;
    g_nPlayMode = 0;
    g_Stage.m_bReplaySave = 1;
    g_System.m_bReplaySave = 1;
    BeginReplayRecording(1);
    g_ReplayRecord = m_Rec;
    EXPECT_EQ(1, AutoSaveReplay(0));
    ASSERT_EQ(1u, box.Boxes().size());
    EXPECT_NE(std::string::npos, box.Boxes()[0].strText.find("リプレイファイルの保存に失敗しました！"));
    EXPECT_EQ(0, g_bFatal);
    EXPECT_EQ(0, main.Closes());
    // An empty play writes nothing, silently.
    BeginReplayRecording(2);
    EXPECT_EQ(1, AutoSaveReplay(0));
    EXPECT_EQ(1u, box.Boxes().size());
}
