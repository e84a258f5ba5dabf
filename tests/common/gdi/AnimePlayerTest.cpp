// The animation player: frame counting, the step codes and the hold flag.
#include "common/log/Log.h"
#include "common/wnd/AnimePlayer.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
std::vector<int> StepFrames(cAnimePlayer& player, int nFrames)
{
    std::vector<int> v;
    for (int i = 0; i < nFrames; i++) v.push_back(player.Step());
    return v;
}
} // namespace

TEST(AnimePlayer, StepCodes)
{
    struct {
        const char* name;
        tAnimePatternList patterns;
        std::vector<int> cells;
    } cases[] = {
        // The counter moves before the cell is returned.
        {"-2 loops", {{{3, 2, 0}, {4, 2, 0}, {ANIME_LOOP, 0, 0}}}, {3, 4, 4, 3, 3, 4, 4, 3}},
        {"-1 stays on the last real step", {{{3, 1, 0}, {4, 2, 0}, {ANIME_BACK, 0, 0}}}, {4, 4, 4, 4, 4}},
        // The switch is forced: the hold flag of the code step does not stop it.
        {"-3 starts the named pattern", {{{3, 2, 0}, {ANIME_JUMP, 1, 1}}, {{7, 1, 0}, {8, 1, 0}, {ANIME_LOOP, 0, 0}}},
         {3, 7, 8, 7, 8}},
        {"frame count 0 shows a step once", {{{5, 0, 1}, {6, 0, 1}, {ANIME_LOOP, 0, 1}}}, {6, 5, 6, 5}},
        {"-4 ends and stays", {{{5, 1, 0}, {6, 2, 0}, {ANIME_END, 0, 0}}}, {6, 6, ANIME_END, ANIME_END, ANIME_END}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cAnimePlayer player;
        player.SetPatterns(c.patterns);
        EXPECT_EQ(c.patterns[0][0].m_nCell, player.GetCell());
        EXPECT_EQ(c.cells, StepFrames(player, (int)c.cells.size()));
        EXPECT_EQ(0, g_bFatal);
    }
}

TEST(AnimePlayer, HoldFlagRefusesAStartThatIsNotForced)
{
    cAnimePlayer player;
    player.SetPatterns({{{1, 2, 0}, {2, 2, 1}, {ANIME_LOOP, 0, 0}}, {{9, 1, 0}, {ANIME_LOOP, 0, 0}}});
    EXPECT_TRUE(player.Start(0, false));  // step 0 does not hold
    EXPECT_EQ(1, player.Step());
    EXPECT_EQ(2, player.Step());
    EXPECT_FALSE(player.Start(1, false));
    EXPECT_EQ(0, player.GetPattern());
    EXPECT_EQ(1, player.GetStep());
    EXPECT_EQ(0, player.GetCounter());
    EXPECT_EQ(2, player.Step());  // it keeps playing
    EXPECT_TRUE(player.Start(1, true));
    EXPECT_EQ(9, player.GetCell());
    EXPECT_EQ(0, player.GetCounter());
    EXPECT_EQ(9, player.Step());
    EXPECT_TRUE(player.Start(0, false));
    EXPECT_EQ(1, player.GetCell());
}

TEST(AnimePlayer, SetPatternsResetsAndCopies)
{
    cAnimePlayer player;
    EXPECT_EQ(0, player.Step());  // no patterns
    EXPECT_EQ(0, player.GetCell());
    EXPECT_TRUE(player.Start(3, false));

    tAnimePatternList v = {{{1, 1, 0}, {2, 1, 0}, {ANIME_LOOP, 0, 0}}};
    player.SetPatterns(v);
    EXPECT_EQ(0, player.GetPattern());
    v[0][0].m_nCell = 50;  // the player holds its own copy
    EXPECT_EQ(1, player.GetCell());
    EXPECT_EQ(2, player.Step());
    player.SetPatterns(v);
    EXPECT_EQ(0, player.GetStep());
    EXPECT_EQ(50, player.GetCell());
    EXPECT_EQ(0, g_bFatal);
}

TEST(AnimePlayer, PlayingPastTheEndReachesTheCheckedAccess)
{
    cTempDir dir;
    ASSERT_EQ(1, SetReportFile((dir / "Report.txt").c_str()));
    cAnimePlayer player;
    player.SetPatterns({{{1, 1, 0}}, {}});
    player.Step();  // onto step 1 of a pattern of one step
    EXPECT_EQ(1, g_bFatal);
    EXPECT_NE(std::string::npos, ReadFileText(dir / "Report.txt").find("err V[1] ( 1 , 12 )"));

    // An empty pattern is reported too, without an element to show.
    g_bFatal = 0;
    EXPECT_TRUE(player.Start(1, true));
    EXPECT_EQ(0, player.Step());
    EXPECT_EQ(0, player.GetCell());
    EXPECT_EQ(1, g_bFatal);
    EXPECT_NE(std::string::npos, ReadFileText(dir / "Report.txt").find("err V[0] ( 0 , 12 )"));
}

TEST(AnimePlayer, GlobalPreviewPlayerStartsEmpty)
{
    EXPECT_TRUE(g_AnimePlayer.GetPatterns().empty());
    EXPECT_EQ(0, g_AnimePlayer.GetPattern());
    EXPECT_EQ(0, g_AnimePlayer.GetStep());
    EXPECT_EQ(0, g_AnimePlayer.GetCounter());
}
