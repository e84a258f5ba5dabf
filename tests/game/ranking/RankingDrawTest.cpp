// Where the ranking list and the clear results put their texts, frames and markers.
#include "game/shell/RankingDraw.h"
#include "model/system/EdSystem.h"
#include "model/system/SysRecords.h"
#include <gtest/gtest.h>

namespace {

// Each text is flattened to its position and string, so a whole layout compares in one EXPECT_EQ.
std::vector<std::tuple<int, int, std::string>> Texts(const sRankLayout& lay)
{
    std::vector<std::tuple<int, int, std::string>> v;
    for (auto& t : lay.vTexts) v.emplace_back(t.x, t.y, t.strText);
    return v;
}

// The texts drawn without the main font's even spacing.
std::vector<std::string> Uneven(const sRankLayout& lay)
{
    std::vector<std::string> v;
    for (auto& t : lay.vTexts)
        if (t.bNoEvenPitch) v.push_back(t.strText);
    return v;
}

std::vector<std::pair<int, int>> Markers(const sRankLayout& lay)
{
    std::vector<std::pair<int, int>> v;
    for (auto& p : lay.vMarkers) v.push_back({(int)p.x, (int)p.y});
    return v;
}

}  // namespace

TEST(RankingLayout, ScoresEndAtOneColumn)
{
    cRanking r;
    r.m_bHighFirst = 1;
    r.Insert("ＡＢ", 12345);
    r.Insert("c", 980);
    // The origin is (100, 50). The 1 before the title marks the second row, and the final 0 keeps
    // the Japanese title.
    const sRankLayout lay = LayoutRanking(r, 100, 50, RANK_SCORE, 1, "スコア", "", 0);
    EXPECT_EQ(101, lay.nFrameX);
    EXPECT_EQ(51, lay.nFrameY);
    EXPECT_EQ(270, lay.nFrameW);
    EXPECT_EQ(351, lay.nFrameH);
    typedef std::vector<std::tuple<int, int, std::string>> tTexts;
    // Rows are 16 apart from y 66, under a header at 52. Text starts 16 right of the origin and
    // names start 64 right of it. Values end at x 324: five 16-pixel characters from 244, or three
    // from 276.
    EXPECT_EQ((tTexts{{116, 52, "ランキング    スコア"},
                      {116, 66, "1"}, {164, 66, "ＡＢ"}, {244, 66, "12345"},
                      {116, 82, "2"}, {164, 82, "c"}, {276, 82, "980"}}),
              Texts(lay));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{100, 82}}), Markers(lay));
    // Only the names are drawn uneven here; the Japanese title is not.
    EXPECT_EQ((std::vector<std::string>{"ＡＢ", "c"}), Uneven(lay));
}

TEST(RankingLayout, ClearTimesTheEnglishTitleAndTheHint)
{
    cRanking r;
    r.Insert("x", 6530);
    const sRankLayout lay = LayoutRanking(r, 0, 0, RANK_CLEAR_TIME, -1, "Time", "←→", 1);
    typedef std::vector<std::tuple<int, int, std::string>> tTexts;
    // 6530 hundredths is 1 min 5.30 s, eight characters ending at 272.
    EXPECT_EQ((tTexts{{16, 2, "Ranking  Time"}, {16, 16, "1"}, {64, 16, "x"}, {144, 16, "01:05.30"},
                      {136 - 16, 336, "←→"}}),
              Texts(lay));
    // A -1 position draws no marker.
    EXPECT_TRUE(Markers(lay).empty());
    EXPECT_EQ((std::vector<std::string>{"Ranking  Time", "x"}), Uneven(lay));
}

TEST(ClearResultsLayout, OnlyTheShownRowsWithTheMarkersStacked)
{
    const struct {
        int bStage, bPlayFile, bMode;
        bool bShown;
    } rows[] = {{1, 0, 1, true}, {1, 1, 0, true}, {1, 0, 0, false}, {0, 1, 1, false}};
    // In these cases a row shows when bStage is set together with bPlayFile or bMode; bStage
    // alone, or bStage clear, hides it.
    for (auto& c : rows) EXPECT_EQ(c.bShown, ClearResultRowShown(c.bStage, c.bPlayFile, c.bMode));

    sClearResults res = {};
    res.abShown[RANK_SCORE] = res.abShown[RANK_CLEAR_TIME] = true;
    const char* apszLabel[] = {"スコア", "残り時間", "クリアタイム", "HP", "SP"};
    for (int i = 0; i < 5; i++) {
        res.anValue[i] = 123;
        res.astrLabel[i] = apszLabel[i];
        res.anPos[i] = -1;
    }
    res.anValue[RANK_CLEAR_TIME] = 6530;
    res.anPos[RANK_TIME_LEFT] = 4;
    // Only hidden rows get positions, yet the two markers still sit on the shown lines at y 20 and
    // 36.
    res.anPos[RANK_SP_LEFT] = 0;
    const sRankLayout lay = LayoutClearResults(res, 10, 20);
    // Labels of six characters, values at least eight wide.
    EXPECT_EQ(16 * (8 + 6 + 2), lay.nFrameW);
    EXPECT_EQ(32, lay.nFrameH);
    typedef std::vector<std::tuple<int, int, std::string>> tTexts;
    EXPECT_EQ((tTexts{{26, 20, "スコア"}, {138, 20, "123"}, {26, 36, "クリアタイム"}, {138, 36, "01:05.30"}}),
              Texts(lay));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 20}, {10, 36}}), Markers(lay));

    sClearResults none = {};
    // With no row shown, the layout is empty.
    EXPECT_EQ(0, LayoutClearResults(none, 0, 0).nFrameW);
    EXPECT_TRUE(LayoutClearResults(none, 0, 0).vTexts.empty());
}

TEST(RankingGenres, KindsOnWhileTheModeRanks)
{
    // g_System is global, so its defaults are restored at both ends for the other tests.
    g_System.SetDefault();
    ASSERT_GE(g_System.m_vRanking.size(), 3u);
    cEdSysValue& v = g_System.m_vRanking[2];
    v.m_bOn = 1;
    // Three of the five columns are on, giving 3; switching the kind off, or an index past the
    // list, gives 0.
    v.m_bbColumn = {1, 0, 1, 1, 0};
    EXPECT_EQ(3, CountRankingGenres(2));
    v.m_bOn = 0;
    EXPECT_EQ(0, CountRankingGenres(2));
    EXPECT_EQ(0, CountRankingGenres(99));
    g_System.SetDefault();
}
