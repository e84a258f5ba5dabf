// Number texts and the ranking records.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/Ranking.h"
#include <gtest/gtest.h>
#include <climits>

TEST(NumberText, DigitsAndTexts)
{
    struct {
        int n;
        int nDigits;
    } digits[] = {{0, 1}, {9, 1}, {10, 2}, {999, 3}, {-1000, 4}, {-1, 1}, {INT_MAX, 10}, {INT_MIN, 10}};
    for (auto& c : digits) EXPECT_EQ(c.nDigits, CountDigits(c.n)) << c.n;

    // nMin is the width of the digits alone, and the sign goes in front of the padding. So -7 at
    // width 3 gives a minus followed by "  7", or by "007" with zeros kept. bPlus puts a plus in
    // front of 0 and positive numbers. A wider number is never cut: 12345 at width 3 stays whole.
    struct {
        int n, nMin;
        bool bKeepZeros, bPlus;
        const char* pszText;
    } texts[] = {
        {42, 5, false, false, "   42"},
        {42, 5, true, false, "00042"},
        {-7, 3, false, false, "-  7"},
        {-7, 3, true, false, "-007"},
        {0, 3, false, false, "  0"},
        {12345, 3, false, false, "12345"},
        {5, 2, false, true, "+ 5"},
        {0, 0, false, true, "+0"},
        {-5, 2, false, true, "- 5"},
        {7, 0, false, false, "7"},
        {INT_MIN, 0, false, false, "-2147483648"},
    };
    for (auto& c : texts) {
        // The string starts non-empty, so each case shows that NumberToText replaces the text
        // rather than appending to it.
        std::string str = "old";
        NumberToText(str, c.n, c.nMin, c.bKeepZeros, c.bPlus);
        EXPECT_EQ(c.pszText, str) << c.n << " " << c.nMin;
    }
}

TEST(Ranking, ResetGivesFiveEmptyLists)
{
    cRankingFile f;
    f.m_vRanking[1].m_vEntry[3].m_bUsed = 1;
    // One list is dirtied and the vector grown to 7, so Reset must both clear the entries and
    // shrink the vector back to five lists.
    f.m_vRanking.resize(7);
    f.Reset();
    ASSERT_EQ(5u, f.m_vRanking.size());
    // The per-list high-first flag after a reset: the third list ranks the low value first.
    const int anHighFirst[] = {1, 1, 0, 1, 1};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(anHighFirst[i], f.m_vRanking[(size_t)i].m_bHighFirst);
        ASSERT_EQ(20u, f.m_vRanking[(size_t)i].m_vEntry.size());
        for (auto& e : f.m_vRanking[(size_t)i].m_vEntry) {
            EXPECT_EQ(0, e.m_bUsed);
            EXPECT_EQ(0, e.m_nValue);
            EXPECT_EQ("", e.m_strName);
        }
    }
}

// The file layout, and a list read with 25 entries keeps them until it is reset.
TEST(Ranking, FileLayoutAndLongLists)
{
    cTempDir dir;
    cBytes b;
    // Version 980, two 0 words, then a list count of 2. Each list has four words, of which the
    // second is the high-first flag and the fourth the entry count. Each entry has four words, the
    // third being the value (100 - i, so entry 24 holds 76), and then the name.
    b.I32(980).I32(0).I32(0).I32(2);
    b.I32(1).I32(0).I32(0).I32(25);
    for (int i = 0; i < 25; i++) b.I32(2).I32(1).I32(100 - i).I32(1).Str(i == 0 ? "ＡＢＣ" : "x");
    b.I32(1).I32(1).I32(0).I32(0);
    ASSERT_TRUE(WriteFileBytes(dir / "r.rkg", b.Get()));

    cRankingFile f;
    ASSERT_EQ(1, f.LoadFromFile((dir / "r.rkg").c_str()));
    ASSERT_EQ(2u, f.m_vRanking.size());
    EXPECT_EQ(0, f.m_vRanking[0].m_bHighFirst);
    ASSERT_EQ(25u, f.m_vRanking[0].m_vEntry.size());
    EXPECT_EQ("ＡＢＣ", f.m_vRanking[0].m_vEntry[0].m_strName);
    EXPECT_EQ(76, f.m_vRanking[0].m_vEntry[24].m_nValue);
    EXPECT_EQ(1, f.m_vRanking[1].m_bHighFirst);
    EXPECT_TRUE(f.m_vRanking[1].m_vEntry.empty());

    // Written back byte for byte.
    ASSERT_EQ(1, f.SaveToFile((dir / "w.rkg").c_str()));
    // Byte-for-byte equality also shows that all 25 entries are written back as read, not cut to
    // 20.
    EXPECT_EQ(b.Get(), ReadFileBytes(dir / "w.rkg"));

    // Resetting one list gives it 20 unused entries again but keeps its high-first flag of 0 as
    // read.
    ResetRankList(f.m_vRanking[0]);
    EXPECT_EQ(20u, f.m_vRanking[0].m_vEntry.size());
    EXPECT_EQ(0, f.m_vRanking[0].m_vEntry[0].m_bUsed);
    EXPECT_EQ(0, f.m_vRanking[0].m_bHighFirst);

    // A file cut short is refused whole.
    std::vector<unsigned char> vCut = b.Get();
    // Dropping the last 5 bytes cuts into the words of the final list.
    vCut.resize(vCut.size() - 5);
    ASSERT_TRUE(WriteFileBytes(dir / "cut.rkg", vCut));
    cRankingFile g;
    EXPECT_EQ(0, g.LoadFromFile((dir / "cut.rkg").c_str()));
    // A refused file leaves g with its default five lists of 20 entries, not a partly read state.
    EXPECT_EQ(5u, g.m_vRanking.size());
    EXPECT_EQ(20u, g.m_vRanking[4].m_vEntry.size());
}
