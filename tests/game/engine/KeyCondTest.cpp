// Key conditions on key histories built frame by frame: press times, sequences with and without
// slack, front and back by the actor's facing, repeating and edge-triggered flows, and
// histories too short for a sequence.
#include "game/engine/KeyConds.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

enum { K_NEUTRAL = 0, K_LEFT = 1, K_RIGHT = 2, K_DOWN = 4, K_Z = 11, K_X = 12 };

// A condition that presses one key (a direction state or an action key) for min..max frames.
cEdKeyCond Press(int nKey, int nMin = 1, int nMax = 999, int bFrontBack = 0)
{
    cEdKeyCond k;
    k.SetDefault();
    k.m_vKey.assign(KEY_STATE_COUNT, 0);
    k.m_vKey[(size_t)nKey] = 1;
    k.m_sTimeMin = (short)nMin;
    k.m_sTimeMax = (short)nMax;
    k.m_cTimeOpen = 0;
    k.m_cFrontBack = (signed char)bFrontBack;
    k.m_cJudge = 0;
    return k;
}

int Match(const cPadRecord& pad, std::vector<cEdKeyCond> v, int nEase, bool bFacingLeft = false)
{
    std::vector<const cEdKeyCond*> vp;
    for (const cEdKeyCond& k : v) vp.push_back(&k);
    return MatchKeyConds(pad, vp, nEase, false, false, bFacingLeft);
}

class KeyConds : public testing::Test {
protected:
    KeyConds() : fx(20, 15, 1) { ResetKeyStates(pad); }
    cPlayFixture fx;
    cStageScene scene;
    cPadRecord pad;
};

TEST_F(KeyConds, APressCountsInItsFramesOnly)
{
    for (int n = 1; n <= 7; n++) {
        ResetKeyStates(pad);
        FeedKeys(pad, {{0, 0, 10}, {0, KEY_B1, n}});
        EXPECT_EQ(n <= 5, Match(pad, {Press(K_Z, 1, 5)}, 0) != 0) << n << " frames";
    }
    // Open-ended: any length of press.
    cEdKeyCond open = Press(K_Z, 1, 5);
    open.m_cTimeOpen = 1;
    EXPECT_EQ(1, Match(pad, {open}, 0));
    // A release state holds while the key is up.
    cEdKeyCond up = Press(K_X);
    up.m_vKey[K_X] = 2;
    EXPECT_EQ(1, Match(pad, {up}, 0));
}

TEST_F(KeyConds, SequencesWithAndWithoutSlack)
{
    // Down then right: the condition pairs and how many neutral frames lie between.
    struct {
        int nGap;
        int nEase;
        int bMatch;
    } cases[] = {{0, 0, 1}, {2, 0, 0}, {2, 3, 1}, {3, 3, 1}, {5, 3, 0}};
    for (auto& c : cases) {
        ResetKeyStates(pad);
        FeedKeys(pad, {{0, 0, 5}, {KEY_DOWN, 0, 4}, {0, 0, c.nGap}, {KEY_RIGHT, 0, 2}});
        EXPECT_EQ(c.bMatch, Match(pad, {Press(K_DOWN), Press(K_RIGHT)}, c.nEase)) << c.nGap << " / " << c.nEase;
    }
    // The wrong order does not match.
    ResetKeyStates(pad);
    FeedKeys(pad, {{KEY_RIGHT, 0, 3}, {KEY_DOWN, 0, 3}});
    EXPECT_EQ(0, Match(pad, {Press(K_DOWN), Press(K_RIGHT)}, 3));
}

TEST_F(KeyConds, FrontAndBackFollowTheFacing)
{
    FeedKeys(pad, {{KEY_DOWN, 0, 3}, {KEY_LEFT, 0, 2}});
    std::vector<cEdKeyCond> v = {Press(K_DOWN, 1, 999, 1), Press(K_RIGHT, 1, 999, 1)};
    EXPECT_EQ(1, Match(pad, v, 0, true));   // facing left, forward is left
    EXPECT_EQ(0, Match(pad, v, 0, false));
    // Without the switch the keys are taken as they are.
    EXPECT_EQ(0, Match(pad, {Press(K_DOWN), Press(K_RIGHT)}, 0, true));
}

TEST_F(KeyConds, JudgesAndConditionsWithoutKeys)
{
    FeedKeys(pad, {{KEY_DOWN, KEY_B1, 3}});
    cEdKeyCond none = Press(K_Z);
    none.m_vKey.assign(KEY_STATE_COUNT, 0);
    cEdKeyCond two = Press(K_Z);
    two.m_vKey[K_X] = 1;  // Z and X
    struct {
        const cEdKeyCond* k;
        int nJudge;
        int bMatch;
    } cases[] = {
        {&none, 0, 1}, {&none, 1, 0}, {&none, 2, 0}, {&two, 0, 0}, {&two, 1, 1}, {&two, 2, 1},
    };
    for (auto& c : cases) {
        cEdKeyCond k = *c.k;
        k.m_cJudge = (signed char)c.nJudge;
        EXPECT_EQ(c.bMatch, Match(pad, {k}, 0));
        EXPECT_EQ(c.bMatch, IsKeyCondHeld(pad, k));
    }
    EXPECT_EQ(K_DOWN, FirstHeldDirection(pad));
    ResetKeyStates(pad);
    FeedKeys(pad, {{0, 0, 1}});
    EXPECT_EQ(0, FirstHeldDirection(pad));
}

TEST_F(KeyConds, AMomentBeforeTheRecordedRunsMatchesNothing)
{
    // 40 presses of Z: walking back past its 32 runs leaves the cursor before the history.
    FeedKeys(pad, {{0, KEY_B2, 5}});
    for (int i = 0; i < 40; i++) FeedKeys(pad, {{0, 0, 1}, {0, KEY_B1, 1}});
    cKeyCursors cur(pad);
    MoveHistoryCursors(cur, -1000);
    int L = 0;
    EXPECT_EQ(KEY_RUN_COUNT - 1, cur.m_a[K_Z].p);
    EXPECT_LT(cur.m_a[K_Z].r, 0);
    EXPECT_EQ(0, MatchKeyCondAt(Press(K_Z), cur, L, false));
    // Forward again is the inverse walk; run 0 holds the cursor at its end.
    cKeyCursors now(pad);
    MoveHistoryCursors(now, -1);
    MoveHistoryCursors(now, 1);
    EXPECT_EQ(0, now.m_a[K_Z].p);
}

TEST_F(KeyConds, RepeatingAndEdgeTriggeredFlows)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& hero = d.Hero();
    cPadRecord& in = *hero.m_pInput;
    cEdFlow once = MakeFlow(26, {MakeCmd(1)});
    once.m_vKeyCond = {Press(K_DOWN), Press(K_Z)};
    cEdFlow hold = once;
    hold.m_cHoldRepeat = 1;
    InstallFlows(hero, {once, hold});
    cFlowState& sOnce = hero.m_vFlowState[0];
    cFlowState& sHold = hero.m_vFlowState[1];
    FeedKeys(in, {{KEY_DOWN, 0, 2}, {0, KEY_B1, 1}});
    EXPECT_EQ(1, CheckKeyConds(hero, sOnce));
    EXPECT_EQ(1, CheckKeyConds(hero, sHold));
    // Z held on while the direction changes: the repeating flow holds, the other does not
    // start again while it is held.
    for (int i = 0; i < 40; i++) FeedKeys(in, {{i % 2 ? KEY_LEFT : KEY_RIGHT, KEY_B1, 1}});
    EXPECT_EQ(0, CheckKeyConds(hero, sOnce));
    EXPECT_EQ(1, CheckKeyConds(hero, sHold));
    // Released: the edge-triggered flow is ready for the next press.
    FeedKeys(in, {{0, 0, 1}});
    EXPECT_EQ(0, CheckKeyConds(hero, sOnce));
    EXPECT_EQ(0, sOnce.m_bKeyHeld);
    EXPECT_EQ(0, CheckKeyConds(hero, sHold));
    FeedKeys(in, {{KEY_DOWN, 0, 1}, {0, KEY_B1, 1}});
    EXPECT_EQ(1, CheckKeyConds(hero, sOnce));
    // The direction held when a flow starts is stored with it.
    FeedKeys(in, {{KEY_LEFT, KEY_B1, 1}});
    sHold.m_bKeyMatched = 0;
    InstallFlows(hero, {hold});
    hero.m_vFlowState[0].m_pFlow->m_vKeyCond = {Press(K_Z, 1, 999)};
    hero.LinkFlowStates();
    hero.TriggerFlows(26);
    EXPECT_TRUE(hero.m_vFlowState[0].m_bRunning);
    EXPECT_EQ(K_LEFT, hero.m_vFlowState[0].m_nStartKey);
}

}  // namespace
