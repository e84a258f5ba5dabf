// Save files: the byte layout, the slot file names, old versions, the slot scan, and saving
// and loading with their failures.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include "common/log/Log.h"
#include "model/system/EdSystem.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {
SYSTEMTIME MakeTime(int nYear, int nMonth, int nDay, int nHour, int nMinute)
{
    SYSTEMTIME st = SYSTEMTIME();
    st.wYear = (WORD)nYear;
    st.wMonth = (WORD)nMonth;
    // The weekday, seconds and milliseconds are set non-zero, so the byte comparisons cover the
    // whole SYSTEMTIME, not only the fields shown.
    st.wDayOfWeek = 3;
    st.wDay = (WORD)nDay;
    st.wHour = (WORD)nHour;
    st.wMinute = (WORD)nMinute;
    st.wSecond = 59;
    st.wMilliseconds = 999;
    return st;
}

std::vector<unsigned char> TimeBytes(const SYSTEMTIME& st)
{
    // These are the struct's raw bytes as they lie in memory, which is how the layout tests expect
    // the time to stand in the file.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&st);
    return std::vector<unsigned char>(p, p + sizeof(st));
}

// A session with something in every part.
void FillSession(cSaveData& s)
{
    s.m_bStockSaved = 1;
    s.m_nMapX = 5;
    s.m_nMapY = 6;
    s.m_nMapEventKind = 2;
    s.m_nWorldClearCount = 1;
    s.m_nResumeMode = 3;
    s.m_strStagePath = "data\\stgk\\w1.";
    s.m_strStageKey = "data\\stgk\\w1_c007_2.";
    s.m_nPageFlag = 1;
    s.m_nPageKeyA = 7;
    s.m_nPageKeyB = 2;
    s.m_nWorldNo = 4;
    s.m_nStageNo = 2;
    s.m_nStartLives = 3;
    s.m_nLives = 2;
    s.m_nScore = 150;
    s.m_nTotalScore = 1200;
    s.m_nTotalTimeLeft = 88;
    s.m_nTotalClearTime = 77;
    s.m_nTotalHp = 66;
    s.m_nTotalSp = 55;
    s.m_bFirstPart = 1;
    s.m_nNextStage = 9;
    s.m_strNextStagePath = "次のステージ";
    s.m_nBgmNo = 12;
    s.m_nBgmParam = 1;
    s.m_nMapState = 2;
    s.m_bMapReturn = 1;
    s.m_nMapSaveX = 7;
    s.m_nMapSaveY = 8;
    s.m_nOpenWorlds = 3;
    s.m_nSnapLives = 4;
    s.m_nSnapTotalScore = 900;
    s.m_nSaveSlot = 9;
    s.m_bAutoSave = 1;
    s.m_strRankName = "ABC";
    s.m_nRankView = 2;
    s.m_nRankColumn = 4;
    s.m_bNextStart = 1;
    s.m_nNextStartX = 10;
    s.m_nNextStartY = 11;
    s.m_nNextStartDir = 1;
    s.m_nNextOption = 5;
    s.m_stSaved = MakeTime(2026, 12, 14, 15, 30);
    s.m_vStockMark[11] = 1;
    s.m_vStockChara[0].m_nStockHp = 42;
    s.m_vStockChara[0].m_Chara.m_nHp = 500;
    s.m_vStockChara[0].m_Chara.m_strName = "勇者";
    // One stage result, with page flag 1, keys 7 and 2 and score 300; it also sets the result
    // total to 300.
    s.AddStageResult("data\\stgk\\w1.", "data\\stgk\\w1_c007_2.", 1, 7, 2, 300);
    s.m_vWorldRecord.assign(40, cWorldRecord());
    s.m_vWorldRecord[1].m_bCleared = 1;
    s.m_vWorldRecord[1].m_nValue = -5;
    s.m_vWorldFlag[4] = 1;
    s.m_vCommonVar[0] = -1;
    // Index 1000 is the last of the 1001 common variables.
    s.m_vCommonVar[1000] = 999999;
    s.m_vSnapVar.assign(3, 8);
}

void ExpectSameSession(cSaveData& a, cSaveData& b)
{
    // The vectors and nested records are checked one by one, since CompareRecords gave 1 for
    // sessions whose vectors differ.
    EXPECT_EQ(1, CompareRecords(a, b));
    // memcmp checks all eight SYSTEMTIME members, seconds and milliseconds included.
    EXPECT_EQ(0, memcmp(&a.m_stSaved, &b.m_stSaved, sizeof(SYSTEMTIME)));
    EXPECT_EQ(a.m_vStockMark, b.m_vStockMark);
    ASSERT_EQ(a.m_vStockChara.size(), b.m_vStockChara.size());
    for (size_t i = 0; i < a.m_vStockChara.size(); i++) {
        EXPECT_EQ(1, CompareRecords(a.m_vStockChara[i], b.m_vStockChara[i]));
        // Both the stock entry's own fields and its character record, the latter through
        // operator==.
        EXPECT_TRUE(a.m_vStockChara[i].m_Chara == b.m_vStockChara[i].m_Chara);
    }
    ASSERT_EQ(a.m_vStageResult.size(), b.m_vStageResult.size());
    for (size_t i = 0; i < a.m_vStageResult.size(); i++)
        EXPECT_EQ(1, CompareRecords(a.m_vStageResult[i], b.m_vStageResult[i]));
    ASSERT_EQ(a.m_vWorldRecord.size(), b.m_vWorldRecord.size());
    for (size_t i = 0; i < a.m_vWorldRecord.size(); i++)
        EXPECT_EQ(1, CompareRecords(a.m_vWorldRecord[i], b.m_vWorldRecord[i]));
    EXPECT_EQ(a.m_vWorldFlag, b.m_vWorldFlag);
    EXPECT_EQ(a.m_vCommonVar, b.m_vCommonVar);
    EXPECT_EQ(a.m_vSnapVar, b.m_vSnapVar);
}

std::string SlotPath(int nSlot)
{
    char sz[MAX_PATH];
    MakeSaveFileName(sz, nSlot);
    return sz;
}
}

class SaveFile : public cSaveTest {};

TEST_F(SaveFile, SlotFileNames)
{
    // Slots count from 0 and the file number is slot + 1 in two digits, so slot 98 gives
    // Story99.dat.
    EXPECT_EQ("user_data\\story\\Story01.dat", SlotPath(0));
    EXPECT_EQ("user_data\\story\\Story10.dat", SlotPath(9));
    EXPECT_EQ("user_data\\story\\Story99.dat", SlotPath(98));
}

TEST_F(SaveFile, LayoutOfAVersion980File)
{
    cSaveData s;
    FillSession(s);
    // SaveToFile takes a plain path and writes at the current data version, which is 980, as the
    // first expected word shows.
    ASSERT_EQ(1, s.SaveToFile("save.dat"));

    cBytes b;
    // After the version come a count of 40 and the 40 integers in their stored order. The
    // sixteenth, 300, is the result total that AddStageResult made, not a member FillSession set.
    b.I32(980).I32(40);
    for (int n : {1, 5, 6, 2, 1, 3, 1, 7, 2, 4, 2, 3, 2, 150, 1200, 300, 88, 77, 66, 55, 1, 9, 12, 1, 2, 1, 7, 8, 3, 4,
                  900, 9, 1, 2, 4, 1, 10, 11, 1, 5})
        b.I32(n);
    // Four strings after their count: stage path, stage key, next stage path and rank name.
    b.I32(4).Str("data\\stgk\\w1.").Str("data\\stgk\\w1_c007_2.").Str("次のステージ").Str("ABC");
    b.Raw(TimeBytes(s.m_stSaved));
    // 25 stock marks, of which only mark 11 is set.
    b.I32(25);
    for (int i = 0; i < 25; i++) b.I32(i == 11 ? 1 : 0);
    // One stock character, then a field count of 5 and those five words, starting with HP 42,
    // ahead of the character's record bytes.
    b.I32(1).I32(5).I32(42).I32(0).I32(0).I32(0).I32(0).I32(0);
    b.Raw(RecordBytes(s.m_vStockChara[0].m_Chara));
    // One stage result: 4 integer fields (page flag 1, keys 7 and 2, score 300), then 2 strings,
    // the path key and the stage key.
    b.I32(1).I32(4).I32(1).I32(7).I32(2).I32(300).I32(2).Str("data\\stgk\\w1.").Str("data\\stgk\\w1_c007_2.");
    b.I32(40);
    // Each world record is a field count of 2, its cleared flag and value, then a 0 word.
    for (int i = 0; i < 40; i++) b.I32(2).I32(i == 1 ? 1 : 0).I32(i == 1 ? -5 : 0).I32(0);
    b.I32(1000);
    // Flag 4 was set by FillSession, and flag 0 is set from construction.
    for (int i = 0; i < 1000; i++) b.I32(i == 0 || i == 4 ? 1 : 0);
    b.I32(1001);
    for (int i = 0; i < 1001; i++) b.I32(i == 0 ? -1 : (i == 1000 ? 999999 : 0));
    b.I32(3).I32(8).I32(8).I32(8);
    EXPECT_EQ(b.Get(), ReadFileBytes("save.dat"));
}

TEST_F(SaveFile, FilledSaveComesBackWhole)
{
    cSaveData s;
    FillSession(s);
    s.m_vStockChara.resize(2);
    s.m_vStockChara[1].m_nStockSp = 7;
    // Capture(4) writes Story05.dat, marks g_SaveSlots[4] used and stamps the same save time into
    // the session and the slot.
    ASSERT_EQ(1, s.Capture(4));
    EXPECT_EQ(1, g_SaveSlots[4].m_bUsed);
    EXPECT_EQ(0, memcmp(&s.m_stSaved, &g_SaveSlots[4].m_stSaved, sizeof(SYSTEMTIME)));
    EXPECT_TRUE(FileExistsT("user_data\\story\\Story05.dat"));

    cSaveData back;
    g_System.m_vLivesInfinite[0] = 0;  // keep the lives as saved
    ASSERT_EQ(1, back.LoadFromSlot(4));
    ExpectSameSession(s, back);
}

// A version 500 file: no resume mode, no stage key, no page values, no next stage, no
// snapshot; the event kind goes to its old member; no stock marks; results without keys.
TEST_F(SaveFile, Version500FileIsUpgraded)
{
    cBytes b;
    b.I32(500).I32(28);
    b.I32(0).I32(5).I32(6).I32(2).I32(1);                    // stock saved .. clears
    b.I32(4).I32(2).I32(3).I32(2).I32(150).I32(1200).I32(300).I32(88).I32(77);  // world .. clear time
    b.I32(66).I32(55).I32(1);                                 // totals of HP, SP; first part
    b.I32(12).I32(0).I32(2).I32(1).I32(7).I32(8);             // music .. map save position
    b.I32(3).I32(9).I32(1).I32(2).I32(4);                     // open worlds .. rank column
    b.I32(2).Str("data\\stgk\\w1.").Str("XYZ");
    b.Raw(TimeBytes(MakeTime(2008, 1, 2, 3, 4)));
    b.I32(0);                                                 // stock characters
    b.I32(1).I32(1).I32(250).I32(1).Str("data\\stgk\\w2.");   // a result
    b.I32(0);                                                 // world records
    b.I32(3).I32(0).I32(1).I32(0);                            // world flags
    b.I32(5).I32(1).I32(2).I32(3).I32(4).I32(5);              // common variables
    ASSERT_TRUE(WriteFileBytes(SlotPath(0), b.Get()));

    g_System.m_vLivesInfinite[0] = 0;
    cSaveData s;
    ASSERT_EQ(1, s.LoadFromSlot(0));
    EXPECT_EQ(0, s.m_nMapEventKind);
    EXPECT_EQ(2, s.m_nMapEventKindOld);
    EXPECT_EQ(0, s.m_nResumeMode);
    EXPECT_EQ("data\\stgk\\w1.", s.m_strStagePath);
    EXPECT_EQ("", s.m_strStageKey);
    EXPECT_EQ(2, s.m_nLives);
    EXPECT_EQ(1200, s.m_nTotalScore);
    EXPECT_EQ(66, s.m_nTotalHp);
    EXPECT_EQ(0, s.m_nBgmParam);  // in the file from 166
    EXPECT_EQ(7, s.m_nMapSaveX);
    EXPECT_EQ(9, s.m_nSaveSlot);
    EXPECT_EQ(1, s.m_bAutoSave);
    EXPECT_EQ("XYZ", s.m_strRankName);
    EXPECT_EQ(4, s.m_nRankColumn);
    EXPECT_EQ(0, s.m_bNextStart);
    // With no marks in the file, all 25 marks come back set, not clear.
    EXPECT_EQ(std::vector<int>(25, 1), s.m_vStockMark);
    EXPECT_TRUE(s.m_vStockChara.empty());
    ASSERT_EQ(1u, s.m_vStageResult.size());
    EXPECT_EQ("data\\stgk\\w2.", s.m_vStageResult[0].m_strStageKey);
    EXPECT_EQ(0, s.m_vStageResult[0].m_nPageFlag);
    EXPECT_EQ(250, s.m_vStageResult[0].m_nScore);
    // The flags stored as 0,1,0 come back with flag 0 set, the rule for files before 804.
    EXPECT_EQ((std::vector<int>{1, 1, 0}), s.m_vWorldFlag);
    // Five variables were stored, and the list is padded to 1000, not to the current 1001.
    ASSERT_EQ(1000u, s.m_vCommonVar.size());
    EXPECT_EQ(5, s.m_vCommonVar[4]);
    EXPECT_EQ(0, s.m_vCommonVar[999]);
    // A file without a snapshot gives 1000 zeros.
    EXPECT_EQ(std::vector<int>(1000, 0), s.m_vSnapVar);
    EXPECT_EQ(2008, s.m_stSaved.wYear);
    EXPECT_EQ(40u, s.m_vWorldRecord.size());  // one per challenge world of the project
}

// A version 160 file lacks the music parameter, auto-save and the totals of HP and SP.
TEST_F(SaveFile, Version160FileGetsTheOldDefaults)
{
    cBytes b;
    b.I32(160).I32(20);
    b.I32(0).I32(1).I32(1).I32(0).I32(0);
    b.I32(1).I32(1).I32(3).I32(3).I32(0).I32(0).I32(0).I32(0).I32(0);
    b.I32(0).I32(7);          // first part, music
    b.I32(1).I32(-1);         // open worlds, slot
    b.I32(0).I32(0);          // rank view, column
    b.I32(2).Str("a.").Str("aaa");
    b.Raw(TimeBytes(MakeTime(2006, 5, 6, 7, 8)));
    for (int i = 0; i < 5; i++) b.I32(0);  // stock characters .. common variables
    ASSERT_TRUE(WriteFileBytes(SlotPath(1), b.Get()));

    cSaveData s;
    ASSERT_EQ(1, s.LoadFromSlot(1));
    EXPECT_EQ(7, s.m_nBgmNo);
    // The missing fields take their old defaults: music parameter 1 and auto-save 0.
    EXPECT_EQ(1, s.m_nBgmParam);
    EXPECT_EQ(0, s.m_bAutoSave);
    EXPECT_EQ(-1, s.m_nSaveSlot);
    EXPECT_EQ(std::vector<int>{1}, s.m_vWorldFlag);  // stored empty; before 804 entry 0 is set
    EXPECT_EQ(1000u, s.m_vCommonVar.size());
}

// Version 915 stores the snapshot and the resume mode but still gives the event kind to its
// old member.
TEST_F(SaveFile, Version915FileReadsTheSnapshot)
{
    cSaveData s;
    FillSession(s);
    s.m_nMapEventKindOld = 6;  // what a version 915 file holds in the event kind's place
    // Setting g_nDataVersion makes SaveToFile write the 915 layout; it is put back right after so
    // that nothing else in the test writes as 915.
    g_nDataVersion = 915;
    ASSERT_EQ(1, s.SaveToFile(SlotPath(2).c_str()));
    g_nDataVersion = DATA_VERSION;

    g_System.m_vLivesInfinite[0] = 0;
    cSaveData back;
    ASSERT_EQ(1, back.LoadFromSlot(2));
    EXPECT_EQ(0, back.m_nMapEventKind);
    EXPECT_EQ(6, back.m_nMapEventKindOld);
    EXPECT_EQ(3, back.m_nResumeMode);
    EXPECT_EQ(9, back.m_nNextStage);
    // The next option is stored only from 944, so the 5 set by FillSession is not in a 915 file
    // and comes back as 0.
    EXPECT_EQ(0, back.m_nNextOption);  // from 944
    EXPECT_EQ((std::vector<int>{8, 8, 8}), back.m_vSnapVar);
    // From 915 the list keeps its stored 1001 entries rather than being cut to 1000.
    EXPECT_EQ(1001u, back.m_vCommonVar.size());
    EXPECT_EQ(42, back.m_vStockChara[0].m_nStockHp);
}

TEST_F(SaveFile, ScanShowsMissingDamagedAndNewerSlotsUnused)
{
    cSaveData s;
    FillSession(s);
    ASSERT_EQ(1, s.Capture(0));
    const SYSTEMTIME stSaved = s.m_stSaved;
    ASSERT_EQ(1, s.Capture(2));
    std::vector<unsigned char> vBytes = ReadFileBytes(SlotPath(2));
    vBytes.resize(vBytes.size() - 3);
    ASSERT_TRUE(WriteFileBytes(SlotPath(2), vBytes));
    ASSERT_EQ(1, s.Capture(3));
    vBytes = ReadFileBytes(SlotPath(3));
    // Only the version word's two low bytes (little-endian) are rewritten with DATA_VERSION + 1;
    // its upper bytes are already 0.
    vBytes[0] = (unsigned char)(DATA_VERSION + 1);
    vBytes[1] = (unsigned char)((DATA_VERSION + 1) >> 8);
    ASSERT_TRUE(WriteFileBytes(SlotPath(3), vBytes));

    std::vector<cSaveSlot> vSlots(SAVE_SLOT_COUNT);
    vSlots[1].m_bUsed = 1;  // left from an earlier scan
    // Slot 0 is intact, slot 2 is cut by three bytes and slot 3 claims a newer version. Only slot
    // 0 comes back used, and slot 1, set beforehand with no file, is cleared.
    ScanSaveSlots(vSlots);
    EXPECT_EQ(1, vSlots[0].m_bUsed);
    EXPECT_EQ(0, memcmp(&stSaved, &vSlots[0].m_stSaved, sizeof(SYSTEMTIME)));
    EXPECT_EQ(0, vSlots[1].m_bUsed);
    EXPECT_EQ(0, vSlots[2].m_bUsed);
    EXPECT_EQ(0, vSlots[3].m_bUsed);
    // Slot 98 has no file.
    EXPECT_EQ(0, vSlots[98].m_bUsed);
}

TEST_F(SaveFile, LoadThatFailsLeavesTheRecordAndSaysSo)
{
    cSaveData s;
    FillSession(s);
    ASSERT_EQ(1, s.Capture(5));
    std::vector<unsigned char> vBytes = ReadFileBytes(SlotPath(5));
    // Halving the file cuts it in the middle of its records.
    vBytes.resize(vBytes.size() / 2);
    ASSERT_TRUE(WriteFileBytes(SlotPath(5), vBytes));

    cSaveData live;
    live.m_nLives = UNLIMITED_LIVES;
    live.m_nScore = 123;
    // The copy to compare with after each failed load.
    cSaveData before = live;
    struct {
        const char* pszName;
        int nSlot;
    } cases[] = {{"missing", 6}, {"damaged", 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(0, live.LoadFromSlot(c.nSlot));
        EXPECT_EQ(1, CompareRecords(live, before));
        EXPECT_EQ(UNLIMITED_LIVES, live.m_nLives);  // no lives rule either
    }
    // The load from the challenge path fails here too and leaves the score as it was.
    EXPECT_EQ(0, live.LoadFromPath());
    EXPECT_EQ(123, live.m_nScore);
}

TEST_F(SaveFile, LivesRuleOfTheMode)
{
    cSaveData s;
    s.m_nStartLives = s.m_nLives = UNLIMITED_LIVES;
    ASSERT_EQ(1, s.Capture(0));
    // The same session is saved both to slot 0 and to the challenge file that LoadFromPath reads.
    ASSERT_EQ(1, s.SaveToFile("user_data\\challenge\\Challenge.dat"));

    // Saved under unlimited lives, loaded after the project switched to limited ones.
    g_System.m_vLivesInfinite = {0, 0, 0, 0};
    // Entry 0 of each list applies to story slots and entry 1 to the challenge file, giving 3 and
    // 5 lives.
    g_System.m_vLives = {3, 5, 4, 4};
    cSaveData story;
    ASSERT_EQ(1, story.LoadFromSlot(0));
    EXPECT_EQ(3, story.m_nLives);
    cSaveData challenge;
    ASSERT_EQ(1, challenge.LoadFromPath());
    EXPECT_EQ(5, challenge.m_nLives);

    // A mode with unlimited lives makes them unlimited whatever was saved.
    story.m_nStartLives = story.m_nLives = 2;
    ASSERT_EQ(1, story.Capture(1));
    // Entry 0 makes story mode unlimited, overriding the 2 lives that were saved.
    g_System.m_vLivesInfinite = {1, 0, 0, 0};
    ASSERT_EQ(1, story.LoadFromSlot(1));
    EXPECT_EQ(UNLIMITED_LIVES, story.m_nStartLives);
    EXPECT_EQ(UNLIMITED_LIVES, story.m_nLives);
}

TEST_F(SaveFile, CaptureThatCannotWriteKeepsTheSlotAndReportsIt)
{
    cTempDir logDir;
    // A report file is set for this test and cleared with nullptr at its end.
    ASSERT_EQ(1, SetReportFile((logDir / "Report.txt").c_str()));
    cSaveData s;
    FillSession(s);
    const SYSTEMTIME stOld = s.m_stSaved;
    // The slot's file name is taken by a folder.
    CreateDirectoryA(SlotPath(7).c_str(), nullptr);
    {
        cBoxCapture boxes;
        EXPECT_EQ(0, s.Capture(7));
        ASSERT_EQ(1u, boxes.Boxes().size());
        // The message names slot 7's file, Story08.dat.
        EXPECT_EQ("user_data\\story\\Story08.dat の保存に失敗しました！", boxes.Boxes()[0].strText);
    }
    EXPECT_EQ(0, g_SaveSlots[7].m_bUsed);
    // A failed capture leaves the slot unused and does not restamp the session's save time.
    EXPECT_EQ(0, memcmp(&stOld, &s.m_stSaved, sizeof(SYSTEMTIME)));

    // With the fatal flag set nothing is written and no box is shown.
    g_bFatal = 1;
    {
        cBoxCapture boxes;
        EXPECT_EQ(0, s.Capture(8));
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    EXPECT_FALSE(FileExistsT(SlotPath(8)));
    EXPECT_EQ(0, g_SaveSlots[8].m_bUsed);
    // Clears the report file set at the start of the test.
    SetReportFile(nullptr);
}

// A slot outside the list is a bad index: reported, saving stopped, no file written.
TEST_F(SaveFile, CaptureIntoABadSlotWritesNothing)
{
    cCloseCounter closes(true);
    cSaveData s;
    for (int nSlot : {99, -1}) {
        // The flag is cleared before each capture, so each one must set it itself.
        g_bFatal = 0;
        EXPECT_EQ(0, s.Capture(nSlot)) << nSlot;
        EXPECT_EQ(1, g_bFatal);
    }
    // Two bad-slot captures give a count of 2, one each.
    EXPECT_EQ(2, closes.Closes());
    EXPECT_FALSE(FileExistsT(SlotPath(99)));
    EXPECT_FALSE(FileExistsT(SlotPath(-1)));
    EXPECT_EQ(0, g_SaveSlots[0].m_bUsed);
}

TEST_F(SaveFile, NormalizeKeepsTheSessionInsideTheProject)
{
    // The project's world count bounds the world records and the open worlds.
    g_System.m_nWorldCount = 3;
    cSaveData s;
    struct {
        int x, y, nX, nY;
    } cases[] = {{-1, -5, 0, 0}, {29, 19, 29, 19}, {30, 20, 3, 4}, {1000, 2, 3, 2}};
    for (auto& c : cases) {
        s.m_nMapX = c.x;
        s.m_nMapY = c.y;
        s.m_nOpenWorlds = 7;
        s.NormalizeSaveData();
        EXPECT_EQ(c.nX, s.m_nMapX) << c.x;
        EXPECT_EQ(c.nY, s.m_nMapY) << c.y;
        // The world records are resized to the world count of 3, and the 7 open worlds are capped
        // at 3.
        EXPECT_EQ(3u, s.m_vWorldRecord.size());
        EXPECT_EQ(3, s.m_nOpenWorlds);
    }
}
