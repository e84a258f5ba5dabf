// The key history that key conditions read, fed one pair of key words a frame.
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

std::vector<std::pair<int, int>> Runs(const cKeyHistory& h, bool bDir, int nState, int nCount)
{
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < nCount; i++) {
        const cKeyRun& r = bDir ? h.DirRun(nState, i) : h.ActionRun(nState, i);
        v.push_back({r.m_bPressed, r.m_nFrames});
    }
    return v;
}

typedef std::vector<std::pair<int, int>> tRuns;

TEST(KeyHistory, RunsOfDirectionStatesAndKeys)
{
    cKeyHistory h;
    const unsigned short R = KEY_RIGHT, D = KEY_DOWN;
    const unsigned short dirs[] = {R, R, R, 0, 0, (unsigned short)(R | D)};
    const unsigned short keys[] = {0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 6; i++) h.Feed(dirs[i], keys[i]);
    EXPECT_EQ((tRuns{{0, 3}, {1, 3}, {0, 0}}), Runs(h, true, 2, 3));   // right alone
    EXPECT_EQ((tRuns{{1, 1}, {0, 5}}), Runs(h, true, 8, 2));           // right and down
    EXPECT_EQ((tRuns{{1, 1}, {0, 2}, {1, 3}}), Runs(h, true, 9, 3));   // any direction
    EXPECT_EQ((tRuns{{0, 1}, {1, 2}, {0, 3}}), Runs(h, true, 0, 3));   // neutral
    EXPECT_EQ((tRuns{{0, 4}, {1, 1}, {0, 1}}), Runs(h, false, 1, 3));  // button 1
    EXPECT_EQ((tRuns{{1, 4}, {0, 1}, {1, 1}}), Runs(h, false, 0, 3));  // no button
    // Opposite directions: left wins over right, up over down.
    EXPECT_TRUE(cKeyHistory::DirStatePressed(KEY_LEFT | KEY_RIGHT, 1));
    EXPECT_TRUE(cKeyHistory::DirStatePressed(KEY_UP | KEY_DOWN | KEY_LEFT, 5));
    // Exactly 32 runs are kept, the oldest dropped.
    for (int i = 0; i < 40; i++) h.Feed(i % 2 ? KEY_LEFT : 0, 0);
    EXPECT_EQ((tRuns{{1, 1}}), Runs(h, true, 1, 1));
    EXPECT_EQ(1, h.DirRun(1, 31).m_nFrames);
}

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
    const cKeyHistory& h = *d.Hero().m_pInput;
    EXPECT_EQ((tRuns{{0, 2}, {1, 3}}), Runs(h, true, 2, 2));
    EXPECT_EQ((tRuns{{0, 2}, {1, 1}}), Runs(h, false, 3, 2));  // button 3 is bit 4
}

}  // namespace
