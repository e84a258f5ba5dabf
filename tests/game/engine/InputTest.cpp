// The key histories that key conditions read, fed one pair of key words a frame by the driver.
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

std::vector<std::pair<int, int>> Runs(const sKeyRun (&aRuns)[KEY_RUN_COUNT], int nCount)
{
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < nCount; i++) v.push_back({aRuns[i].nState, aRuns[i].nFrames});
    return v;
}

typedef std::vector<std::pair<int, int>> tRuns;

TEST(KeyHistory, TheDriverFeedsTheScriptIntoTheFirstPlayersInput)
{
    cPlayFixture fx(20, 15);
    fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
    fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    EXPECT_EQ(&PlayerInput(0), d.Hero().m_pInput);
    d.Script({{KEY_RIGHT, 0}, {KEY_RIGHT, 0}, {KEY_RIGHT, 4}});
    d.RunFrames(5);
    const cPadRecord& h = *d.Hero().m_pInput;
    EXPECT_EQ((tRuns{{0, 2}, {1, 3}}), Runs(h.m_aDirRuns[2], 2));     // right alone
    EXPECT_EQ((tRuns{{0, 2}, {1, 1}}), Runs(h.m_aButtonRuns[3], 2));  // button 3 is bit 4
}

}  // namespace
