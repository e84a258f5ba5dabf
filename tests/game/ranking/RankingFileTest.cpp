// The ranking of a stage: where a value ranks, the file of a play mode byte for byte, what a
// read leaves of old, short, long and damaged files, and the clear-time text.
#include "game/data/Ranking.h"
#include "common/log/Log.h"
#include "model/system/SysRecords.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

cRanking RankingOf(int bHighFirst, const std::vector<int>& vValues)
{
    cRanking r;
    r.m_bHighFirst = bHighFirst;
    for (size_t i = 0; i < vValues.size(); i++) {
        r.m_vEntry[i].m_bUsed = 1;
        r.m_vEntry[i].m_nValue = vValues[i];
        r.m_vEntry[i].m_strName = "p" + std::to_string(i);
    }
    return r;
}

std::vector<int> UsedValues(const cRanking& r)
{
    std::vector<int> v;
    for (auto& e : r.m_vEntry)
        if (e.m_bUsed) v.push_back(e.m_nValue);
    return v;
}

// A project folder with the three ranking folders as the current folder.
class RankingFolder : public testing::Test {
protected:
    RankingFolder() : m_Cd(m_Dir.Path())
    {
        ResetGlobalsForTest();
        for (const char* p : {"user_data", "user_data\\story", "user_data\\challenge", "user_data\\free"})
            CreateDirectoryA(p, nullptr);
    }
    ~RankingFolder() override { ResetGlobalsForTest(); }
    cTempDir m_Dir;
    cChangeDir m_Cd;
};

// One ranking as stored: its order and 20 entries, the used ones first.
void AddRanking(cBytes& b, int nOrder, const std::vector<std::pair<std::string, int>>& vUsed, int nEntries = 20)
{
    b.I32(1).I32(nOrder).I32(0).I32(nEntries);
    for (int i = 0; i < nEntries; i++) {
        if ((size_t)i < vUsed.size()) b.I32(2).I32(1).I32(vUsed[(size_t)i].second).I32(1).Str(vUsed[(size_t)i].first);
        else b.I32(2).I32(0).I32(0).I32(1).Str("");
    }
}

}  // namespace

TEST(RankingOrder, WhereAValueRanks)
{
    struct {
        int bHighFirst;
        std::vector<int> vHeld;
        int nValue;
        int nPos;
        std::vector<int> vAfter;
    } cases[] = {
        // An equal value ranks after the ones already there; the free places are used last.
        {1, {900, 700, 500, 300}, 500, 3, {900, 700, 500, 500, 300}},
        // Clear time: lower first.
        {0, {2500, 3500}, 3000, 1, {2500, 3000, 3500}},
        {1, {}, 7, 0, {7}},
        {0, {10}, 10, 1, {10, 10}},
    };
    for (auto& c : cases) {
        cRanking r = RankingOf(c.bHighFirst, c.vHeld);
        EXPECT_EQ(c.nPos, r.FindPos(c.nValue)) << c.nValue;
        r.Insert("new", c.nValue);
        EXPECT_EQ(c.vAfter, UsedValues(r)) << c.nValue;
        EXPECT_EQ(20u, r.m_vEntry.size());
        EXPECT_EQ("new", r.m_vEntry[(size_t)c.nPos].m_strName);
    }

    // A full ranking: a value that ranks drops the last entry; one that does not changes nothing.
    std::vector<int> vFull;
    for (int i = 0; i < 20; i++) vFull.push_back(2000 - i * 100);
    cRanking full = RankingOf(1, vFull);
    EXPECT_EQ(-1, full.FindPos(100));
    full.Insert("low", 100);
    EXPECT_EQ(vFull, UsedValues(full));
    full.Insert("top", 5000);
    ASSERT_EQ(20u, full.m_vEntry.size());
    EXPECT_EQ(5000, full.m_vEntry[0].m_nValue);
    EXPECT_EQ("top", full.m_vEntry[0].m_strName);
    EXPECT_EQ(200, full.m_vEntry[19].m_nValue);
}

TEST(ClearTime, Texts)
{
    const struct {
        int n;
        const char* psz;
    } cases[] = {{599999, "99:59.99"}, {6530, "01:05.30"}, {0, "00:00.00"}, {100 * 6000 + 1, "100:00.01"}};
    for (auto& c : cases) {
        std::string str;
        FormatClearTime(str, c.n);
        EXPECT_EQ(c.psz, str) << c.n;
    }
}

TEST_F(RankingFolder, PathsByPlayMode)
{
    std::string str;
    ASSERT_TRUE(MakeRankingPath(str, 0, "data\\stgk\\stage01.", 0, 0, 0));
    EXPECT_EQ("user_data\\story\\stage01.rkg", str);
    // Story stages started from a world-map page carry its tag.
    ASSERT_TRUE(MakeRankingPath(str, 0, "data\\stgk\\w1.", 1, 7, 2));
    EXPECT_EQ("user_data\\story\\w1_c007_2.rkg", str);
    ASSERT_TRUE(MakeRankingPath(str, 1, "data\\stgk\\w1.", 1, 7, 2));
    EXPECT_EQ("user_data\\challenge\\w1.rkg", str);
    ASSERT_TRUE(MakeRankingPath(str, 2, "ボス.", 0, 0, 0));
    EXPECT_EQ("user_data\\free\\ボス.rkg", str);
    // Replays and other modes keep no ranking.
    EXPECT_FALSE(MakeRankingPath(str, 3, "stage01.", 0, 0, 0));
    EXPECT_EQ("", str);
    EXPECT_FALSE(MakeRankingPath(str, -1, "stage01.", 0, 0, 0));
    EXPECT_FALSE(MakeRankingPath(str, 0, std::string(300, 'a') + ".", 0, 0, 0));
}

TEST_F(RankingFolder, SavedFileByteForByteAndBack)
{
    cRankingFile rf;
    rf.m_vRanking[RANK_SCORE].Insert("ＡＢ", 1200);
    rf.m_vRanking[RANK_SCORE].Insert("cd", 3400);
    rf.m_vRanking[RANK_CLEAR_TIME].Insert("e", 6530);
    ASSERT_TRUE(SaveRanking(rf, 0, "data\\stgk\\stage01.", 0, 0, 0));

    cBytes b;
    b.I32(980).I32(0).I32(0).I32(5);
    AddRanking(b, 1, {{"cd", 3400}, {"ＡＢ", 1200}});
    AddRanking(b, 1, {});
    AddRanking(b, 0, {{"e", 6530}});
    AddRanking(b, 1, {});
    AddRanking(b, 1, {});
    EXPECT_EQ(b.Get(), ReadFileBytes("user_data\\story\\stage01.rkg"));

    cRankingFile back;
    ASSERT_TRUE(LoadRanking(back, 0, "data\\stgk\\stage01.", 0, 0, 0));
    EXPECT_EQ((std::vector<int>{3400, 1200}), UsedValues(back.m_vRanking[0]));
    EXPECT_EQ("ＡＢ", back.m_vRanking[0].m_vEntry[1].m_strName);
    EXPECT_EQ((std::vector<int>{6530}), UsedValues(back.m_vRanking[2]));

    // Replay mode has no file: loading gives empty rankings, saving writes nothing.
    EXPECT_FALSE(LoadRanking(back, 3, "data\\stgk\\stage01.", 0, 0, 0));
    EXPECT_TRUE(UsedValues(back.m_vRanking[0]).empty());
    EXPECT_FALSE(SaveRanking(rf, 3, "data\\stgk\\stage01.", 0, 0, 0));

    // Nothing is written once the fatal flag is set; the old file stays.
    g_bFatal = 1;
    rf.m_vRanking[RANK_SCORE].Insert("x", 9999);
    EXPECT_FALSE(SaveRanking(rf, 0, "data\\stgk\\stage01.", 0, 0, 0));
    g_bFatal = 0;
    EXPECT_EQ(b.Get(), ReadFileBytes("user_data\\story\\stage01.rkg"));
}

// Whatever the file held, a read leaves exactly five rankings of 20 places.
TEST_F(RankingFolder, ReadingLeavesFiveRankingsOfTwenty)
{
    struct sCase {
        const char* pszName;
        cBytes bytes;
        std::vector<int> vOrders;
        std::vector<int> vFirstValues;  // used values of ranking 0
    };
    std::vector<sCase> cases;
    {
        // Version 180: three kinds; HP and SP left are added ranking the highest first.
        cBytes b;
        b.I32(180).I32(0).I32(0).I32(3);
        AddRanking(b, 1, {{"a", 50}});
        AddRanking(b, 1, {});
        AddRanking(b, 0, {});
        cases.push_back({"version 180", b, {1, 1, 0, 1, 1}, {50}});
    }
    {
        // Version 180 with surplus rankings: the first five are kept, 3 and 4 rank highest first.
        cBytes b;
        b.I32(150).I32(0).I32(0).I32(6);
        for (int i = 0; i < 6; i++) AddRanking(b, 0, {{"z", i}});
        cases.push_back({"version 150, six rankings", b, {0, 0, 0, 1, 1}, {0}});
    }
    {
        // A current file with two rankings of 25 and 3 entries.
        cBytes b;
        b.I32(980).I32(0).I32(0).I32(2);
        std::vector<std::pair<std::string, int>> v;
        for (int i = 0; i < 25; i++) v.push_back({"n", 100 - i});
        AddRanking(b, 1, v, 25);
        AddRanking(b, 0, {{"q", 1}}, 3);
        std::vector<int> vFirst;
        for (int i = 0; i < 20; i++) vFirst.push_back(100 - i);
        cases.push_back({"two short and long rankings", b, {1, 0, 0, 1, 1}, vFirst});
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(WriteFileBytes("user_data\\free\\s.rkg", c.bytes.Get()));
        cRankingFile rf;
        ASSERT_TRUE(LoadRanking(rf, 2, "s.", 0, 0, 0));
        ASSERT_EQ(5u, rf.m_vRanking.size());
        for (size_t i = 0; i < 5; i++) {
            EXPECT_EQ(c.vOrders[i], rf.m_vRanking[i].m_bHighFirst) << i;
            EXPECT_EQ(20u, rf.m_vRanking[i].m_vEntry.size()) << i;
        }
        EXPECT_EQ(c.vFirstValues, UsedValues(rf.m_vRanking[0]));
    }
}

// Damaged, impossible and newer files are refused; the rankings start empty and the file is
// left as it was.
TEST_F(RankingFolder, BadFilesGiveEmptyRankings)
{
    cBytes good;
    good.I32(980).I32(0).I32(0).I32(5);
    for (int i = 0; i < 5; i++) AddRanking(good, 1, {{"a", 10}});
    const std::vector<unsigned char> vGood = good.Get();

    std::vector<std::pair<const char*, std::vector<unsigned char>>> files;
    std::vector<unsigned char> vCut(vGood.begin(), vGood.end() - 3);
    files.push_back({"cut short", vCut});
    files.push_back({"cut in the header", std::vector<unsigned char>(vGood.begin(), vGood.begin() + 14)});
    cBytes huge;
    huge.I32(980).I32(0).I32(0).I32(0x7FFFFFFF);
    files.push_back({"a huge ranking count", huge.Get()});
    cBytes hugeEntries;
    hugeEntries.I32(980).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0xFFFFFFF0);
    files.push_back({"a huge entry count", hugeEntries.Get()});
    std::vector<unsigned char> vNewer = vGood;
    vNewer[0] = 0xD5;  // 981
    files.push_back({"a newer version", vNewer});

    for (auto& f : files) {
        SCOPED_TRACE(f.first);
        ASSERT_TRUE(WriteFileBytes("user_data\\challenge\\bad.rkg", f.second));
        cRankingFile rf;
        rf.m_vRanking[0].Insert("old", 1);
        EXPECT_FALSE(LoadRanking(rf, 1, "bad.", 0, 0, 0));
        ASSERT_EQ(5u, rf.m_vRanking.size());
        for (auto& r : rf.m_vRanking) {
            EXPECT_EQ(20u, r.m_vEntry.size());
            EXPECT_TRUE(UsedValues(r).empty());
        }
        EXPECT_EQ(f.second, ReadFileBytes("user_data\\challenge\\bad.rkg"));
    }
    cRankingFile rf;
    EXPECT_FALSE(LoadRanking(rf, 1, "missing.", 0, 0, 0));
    EXPECT_EQ(5u, rf.m_vRanking.size());
}

// Files of 8 MB whose counts are at their limits: as many rankings, or as many entries in one
// ranking, as the bytes hold, each of the smallest encoding after a first real one. Counted
// exactly they are read and cut down to five rankings of 20 places that keep the first one;
// counted one higher they are refused.
TEST_F(RankingFolder, LongFilesAtTheirCounts)
{
    const size_t nFileBytes = 8u << 20;
    for (bool bEntries : {false, true}) {
        for (bool bOneMore : {false, true}) {
            cBytes b;
            b.I32(980).I32(0).I32(0);
            // After the header, the list count, the first ranking and (for entries) the
            // entry count of the second ranking.
            size_t nUsed = 16 + 16 + 20 * 20;
            if (bEntries) nUsed += 16;
            const size_t nSmallest = bEntries ? 8 : 12;
            const size_t nHeld = (nFileBytes - nUsed) / nSmallest;
            b.I32(bEntries ? 2 : (long long)nHeld + 1 + (bOneMore ? 1 : 0));
            AddRanking(b, 1, {{"a", 50}});
            if (bEntries) b.I32(1).I32(0).I32(0).I32((long long)nHeld + (bOneMore ? 1 : 0));
            std::vector<unsigned char> vAll(nHeld * nSmallest, 0);
            b.Raw(vAll);
            SCOPED_TRACE(std::string(bEntries ? "entries" : "rankings") + (bOneMore ? ", one more" : ""));
            ASSERT_GE(b.Get().size(), nFileBytes - 16);
            ASSERT_TRUE(WriteFileBytes("user_data\\free\\long.rkg", b.Get()));

            cRankingFile rf;
            rf.m_vRanking[0].Insert("old", 1);
            EXPECT_EQ(!bOneMore, LoadRanking(rf, 2, "long.", 0, 0, 0));
            ASSERT_EQ(5u, rf.m_vRanking.size());
            for (auto& r : rf.m_vRanking) EXPECT_EQ(20u, r.m_vEntry.size());
            EXPECT_EQ(bOneMore ? std::vector<int>{} : std::vector<int>{50}, UsedValues(rf.m_vRanking[0]));
            EXPECT_TRUE(UsedValues(rf.m_vRanking[1]).empty());
        }
    }
}

// A clear that ranks in the score and the clear time enters the name in those two and saves.
TEST_F(RankingFolder, AClearEntersItsRankingsAndSaves)
{
    EXPECT_TRUE(RankingNameAsked(0) && RankingNameAsked(2));
    EXPECT_FALSE(RankingNameAsked(1) || RankingNameAsked(3));
    cRankingFile rf;
    rf.m_vRanking[RANK_SCORE].Insert("old", 900);
    const int anPos[5] = {1, -1, 0, -1, -1};
    const int anValue[5] = {500, 30, 6530, 10, 10};
    ASSERT_TRUE(EnterRankings(rf, anPos, anValue, "ZZ", 2, "data\\stgk\\free1.", 0, 0, 0));
    cRankingFile back;
    ASSERT_TRUE(LoadRanking(back, 2, "free1.", 0, 0, 0));
    EXPECT_EQ((std::vector<int>{900, 500}), UsedValues(back.m_vRanking[RANK_SCORE]));
    EXPECT_EQ("ZZ", back.m_vRanking[RANK_SCORE].m_vEntry[1].m_strName);
    EXPECT_TRUE(UsedValues(back.m_vRanking[RANK_TIME_LEFT]).empty());
    EXPECT_EQ((std::vector<int>{6530}), UsedValues(back.m_vRanking[RANK_CLEAR_TIME]));
}
