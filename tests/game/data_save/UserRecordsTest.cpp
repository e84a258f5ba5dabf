// The player's option and list-state files, and the shell's replay records.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/ShellRecords.h"
#include "game/data/UserRecords.h"
#include <gtest/gtest.h>

namespace {
// Compares all nine option fields in one call, so each case below gives the whole expected record
// as arguments.
void ExpectOptions(const cOptionData& o, int bPad, int nColor, int bBgm, int nSe, int nRank, const char* pszName,
                   int nAutoSave, int nOrder, int nMsg)
{
    EXPECT_EQ(bPad, o.m_bGamePad);
    EXPECT_EQ(nColor, o.m_nColor);
    EXPECT_EQ(bBgm, o.m_bBgm);
    EXPECT_EQ(nSe, o.m_nSeVolume);
    EXPECT_EQ(nRank, o.m_nRankingMode);
    EXPECT_EQ(pszName, o.m_strRankingName);
    EXPECT_EQ(nAutoSave, o.m_nReplayAutoSave);
    EXPECT_EQ(nOrder, o.m_nReplayOrder);
    EXPECT_EQ(nMsg, o.m_nReplayMsgSeconds);
}
}

TEST(Options, DefaultsWithoutAFile)
{
    cTempDir dir;
    cOptionData o;
    // With no file, LoadFromFile returns 0 but keeps the constructor's defaults: pad and BGM on,
    // SE volume 7, name "aaa" and 21 message seconds.
    EXPECT_EQ(0, o.LoadFromFile((dir / "Option.dat").c_str()));
    ExpectOptions(o, 1, 0, 1, 7, 0, "aaa", 0, 0, 21);
}

// Older files lack the replay values: they get the upgrade's values, not the defaults.
TEST(Options, OlderFilesGetTheUpgradeValues)
{
    cTempDir dir;
    struct {
        int nVersion;
        std::vector<unsigned char> vBytes;
        int nAutoSave, nOrder, nMsg;
    } cases[] = {
        {931, cBytes().I32(931).I32(4).I32(5).I32(0).I32(3).I32(2).I32(1).Str("ＡＢ").Get(), 0, 2, 21},
        {933, cBytes().I32(933).I32(6).I32(5).I32(0).I32(3).I32(2).I32(1).I32(1).I32(1).Str("ＡＢ").Get(), 1, 1, 21},
        {980,
         cBytes().I32(980).I32(8).I32(1).I32(5).I32(0).I32(3).I32(2).I32(1).I32(1).I32(7).I32(1).Str("ＡＢ").Get(),
         1, 1, 7},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        ASSERT_TRUE(WriteFileBytes(dir / "Option.dat", c.vBytes));
        cOptionData o;
        o.m_nReplayOrder = 1;  // neither the default nor the upgrade value
        // Each version loads with result 1. The replay values come from the table: 931 gives
        // auto-save 0 and order 2, 933 gives 1 and 1, and 980 gives 1, 1 and 7 seconds.
        ASSERT_EQ(1, o.LoadFromFile((dir / "Option.dat").c_str()));
        ExpectOptions(o, 1, 5, 0, 3, 2, "ＡＢ", c.nAutoSave, c.nOrder, c.nMsg);
    }
    // Written as version 980 with every field.
    cOptionData o;
    o.m_nColor = 23;
    // A fresh record with only the colour changed saves as version 980. The defaults follow in
    // field order, with 23 in the colour slot and the name last.
    ASSERT_EQ(1, o.SaveToFile((dir / "Option.dat").c_str()));
    EXPECT_EQ(cBytes().I32(980).I32(8).I32(1).I32(23).I32(1).I32(7).I32(0).I32(0).I32(0).I32(21).I32(1).Str("aaa").Get(),
              ReadFileBytes(dir / "Option.dat"));
}

TEST(Options, ValuesOutOfRangeAreClamped)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "Option.dat", cBytes()
                                                       .I32(980)
                                                       .I32(8)
                                                       .I32(5)
                                                       .I32(24)
                                                       .I32(-1)
                                                       .I32(11)
                                                       .I32(-4)
                                                       .I32(3)
                                                       .I32(99)
                                                       .I32(22)
                                                       .I32(1)
                                                       .Str("n")
                                                       .Get()));
    cOptionData o;
    ASSERT_EQ(1, o.LoadFromFile((dir / "Option.dat").c_str()));
    // Values out of range are pulled to the nearest bound rather than reset to defaults. Pad 5
    // becomes 1, colour 24 becomes 23, BGM -1 and ranking -4 become 0, SE 11 becomes 10, auto-save
    // 3 and order 99 become 2, and seconds 22 become 21.
    ExpectOptions(o, 1, 23, 0, 10, 0, "n", 2, 2, 21);
}

TEST(ListState, CursorComesBackOnlyToTheSameFile)
{
    cTempDir dir;
    cFreeListState st;
    // Choose records the row index together with the file name in that row, and SaveToFile writes
    // both along with m_nReserved.
    st.Choose(2, "c.stgk_980");
    st.m_nReserved = 4;
    ASSERT_EQ(1, st.SaveToFile((dir / "Free.dat").c_str()));
    EXPECT_EQ(cBytes().I32(980).I32(2).I32(2).I32(4).I32(1).Str("c.stgk_980").Get(), ReadFileBytes(dir / "Free.dat"));

    struct {
        std::vector<std::string> vRows;
        int nCursor;
        const char* pszFile;
    } cases[] = {
        {{"a", "b", "c.stgk_980"}, 2, "c.stgk_980"},
        {{"a", "c.stgk_980", "d"}, 0, ""},  // the stored row shows another file now
        {{"a", "b"}, 0, ""},                // the row is gone
    };
    for (auto& c : cases) {
        cFreeListState back;
        ASSERT_EQ(1, back.LoadFromFile((dir / "Free.dat").c_str()));
        EXPECT_EQ(4, back.m_nReserved);
        // RestoreCursor keeps the stored index only when that row still holds the stored file
        // name. Otherwise it returns 0 and empties m_strFile. m_nReserved comes back in every
        // case.
        EXPECT_EQ(c.nCursor, back.RestoreCursor(c.vRows));
        EXPECT_EQ(c.nCursor, back.m_nCursor);
        EXPECT_EQ(c.pszFile, back.m_strFile);
    }
}

TEST(ListState, ReplayListSortOrderCycles)
{
    cTempDir dir;
    cReplayListState st;
    EXPECT_EQ(0, st.m_nSortOrder);
    int anOrders[5];
    for (int& n : anOrders) {
        // StepSortOrder counts 0 to 3 and wraps, so five steps from the default 0 give 1, 2, 3, 0,
        // 1.
        st.StepSortOrder();
        n = st.m_nSortOrder;
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0, 1}), std::vector<int>(anOrders, anOrders + 5));
    st.Choose(1, "r.rplk");
    ASSERT_EQ(1, st.SaveToFile((dir / "Replay.dat").c_str()));
    EXPECT_EQ(cBytes().I32(980).I32(2).I32(1).I32(1).I32(1).Str("r.rplk").Get(), ReadFileBytes(dir / "Replay.dat"));
}

TEST(ReplayRecord, FreshClearedAndOldVersions)
{
    cReplayRecord r;
    EXPECT_EQ(0, r.m_nSeed);
    EXPECT_EQ(0, r.m_bClear);
    EXPECT_TRUE(r.m_vWordsA.empty() && r.m_vWordsB.empty() && r.m_vIntsA.empty() && r.m_vIntsB.empty() &&
                r.m_vIntsC.empty());
    for (int n : r.m_anCounter) EXPECT_EQ(0, n);

    r.m_nSeed = 1234;
    r.m_bClear = 1;
    r.m_vWordsA = {1, -2};
    r.m_vWordsB = {3};
    r.m_vIntsC = {9};
    r.m_vIntsA = {4, 5};
    r.m_vIntsB = {-6};
    r.m_anCounter[2] = 8;
    // Each list is written as a 32-bit count followed by its items: 16-bit for the two word lists
    // and 32-bit for the others. The order is WordsA, WordsB, IntsC, IntsA, IntsB. The 8 in
    // m_anCounter[2] appears nowhere in the bytes.
    EXPECT_EQ(cBytes()
                  .I32(2).I32(1234).I32(1).I32(0)
                  .I32(2).I16(1).I16(-2)
                  .I32(1).I16(3)
                  .I32(1).I32(9)
                  .I32(2).I32(4).I32(5)
                  .I32(1).I32(-6)
                  .Get(),
              RecordBytes(r));

    r.Clear();
    EXPECT_EQ(0, r.m_nSeed);
    EXPECT_EQ(0, r.m_bClear);
    EXPECT_TRUE(r.m_vWordsA.empty() && r.m_vIntsC.empty() && r.m_vIntsB.empty());
    EXPECT_EQ(0, r.m_anCounter[2]);

    // Version 930: the seed alone, and no third list (that comes from 974).
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "old.rplk", cBytes()
                                                     .I32(930)
                                                     .I32(1).I32(77).I32(0)
                                                     .I32(1).I16(5)
                                                     .I32(0)
                                                     .I32(1).I32(6)
                                                     .I32(0)
                                                     .Get()));
    r.m_bClear = 1;
    r.m_vIntsC = {3};
    // The 930 file has no clear flag and no IntsC list. m_bClear keeps the 1 set just before, but
    // IntsC is still emptied.
    ASSERT_EQ(1, r.LoadFromFile((dir / "old.rplk").c_str()));
    EXPECT_EQ(77, r.m_nSeed);
    EXPECT_EQ(1, r.m_bClear);  // kept
    EXPECT_EQ(std::vector<int16_t>{5}, r.m_vWordsA);
    EXPECT_TRUE(r.m_vWordsB.empty());
    EXPECT_TRUE(r.m_vIntsC.empty());
    EXPECT_EQ(std::vector<int32_t>{6}, r.m_vIntsA);
}
