// Conditions: the seven kinds with every operator, lists with their judges and latches, the
// state tests on empty target slots, distances, and the percentage.
#include "game/data/PlayGlobals.h"
#include "game/engine/Conditions.h"
#include "game/engine/Values.h"
#include "tests/game/harness/PlayHarness.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

cCond MakeCond(int nKind, int nVarNo, int nOp, int nValue)
{
    cCond c;
    c.m_cKind = (signed char)nKind;
    c.m_sVarNo = (short)nVarNo;
    c.m_cCompare = (signed char)nOp;
    c.m_nValue = nValue;
    return c;
}

class Conditions : public testing::Test {
protected:
    Conditions() : fx(20, 15, 1) {}
    cPlayFixture fx;
    cStageScene scene;
};

TEST_F(Conditions, VariableKindsCompareByEveryOperator)
{
    cGameActor a;
    g_Session.m_vCommonVar[7] = 12;
    scene.m_vStageVar[7] = 12;
    a.m_vCharaVar[7] = 12;
    // Value 12 against constants by operator; each row holds for all three variable kinds.
    struct {
        int nOp, nConst;
        bool bHolds;
    } cases[] = {
        {0, 12, true},  {0, 11, false}, {1, 11, true}, {1, 12, false}, {2, 12, true},  {2, 13, false},
        {3, 12, true},  {3, 11, false}, {4, 11, true}, {4, 12, false}, {5, 13, true},  {5, 12, false},
        {6, 4, true},   {6, 5, false},  {6, 0, true},  {7, 5, true},   {7, 4, false},  {7, 0, false},
        {8, 12, false}, {-1, 12, false},
    };
    for (auto& c : cases) {
        for (int nKind : {COND_COMMON_VAR, COND_STAGE_VAR, COND_CHARA_VAR})
            EXPECT_EQ(c.bHolds, EvalCond(scene, MakeCond(nKind, 7, c.nOp, c.nConst), &a, nullptr))
                << "kind " << nKind << " op " << c.nOp << " c " << c.nConst;
    }
    // The absolute value is divided: -7 is a multiple of 7.
    g_Session.m_vCommonVar[8] = -7;
    EXPECT_TRUE(EvalCond(scene, MakeCond(COND_COMMON_VAR, 8, 6, 7), &a, nullptr));
    // Unknown kinds never hold.
    EXPECT_FALSE(EvalCond(scene, MakeCond(0, 7, 0, 0), &a, nullptr));
    EXPECT_FALSE(EvalCond(scene, MakeCond(8, 7, 0, 0), &a, nullptr));
}

TEST_F(Conditions, ListsByJudgeAndTheFlowLatch)
{
    cGameActor a;
    std::vector<cCond> vNone;
    cCond yes = MakeCond(COND_STAGE_VAR, 1, 0, 0), no = MakeCond(COND_STAGE_VAR, 1, 1, 0);
    struct {
        std::vector<cCond> v;
        int nJudge;
        bool bHolds;
    } cases[] = {
        {vNone, 0, true}, {vNone, 1, false}, {{yes, yes}, 0, true}, {{yes, no}, 0, false},
        {{no, yes}, 1, true}, {{no, no}, 1, false}, {{yes}, 2, false},
    };
    for (auto& c : cases) EXPECT_EQ(c.bHolds, CheckCondList(scene, c.v, c.nJudge, &a, nullptr));

    // A flow with an empty list passes in either mode; a latched one passes once it held.
    cEdFlow f = MakeFlow(0, {MakeCmd(1)});
    f.m_cCondMode = 1;
    InstallFlows(a, {f});
    EXPECT_TRUE(CheckFlowConds(scene, a.m_vFlowState[0], a));
    f.m_vCond = {MakeCond(COND_STAGE_VAR, 1, 0, 5)};
    f.m_cCondMode = 0;
    f.m_cCondSticky = 1;
    InstallFlows(a, {f});
    cFlowState& s = a.m_vFlowState[0];
    EXPECT_FALSE(CheckFlowConds(scene, s, a));
    scene.m_vStageVar[1] = 5;
    EXPECT_TRUE(CheckFlowConds(scene, s, a));
    scene.m_vStageVar[1] = 0;
    EXPECT_TRUE(CheckFlowConds(scene, s, a));  // latched
    a.OwnFlows()[0].m_cCondSticky = 0;
    EXPECT_FALSE(CheckFlowConds(scene, s, a));
}

TEST_F(Conditions, StatesOfEmptySlotsAndFlags)
{
    cGameActor a, t;
    a.m_nDir = 0;
    t.m_nDir = 1;
    auto state = [&](int nSubject, int nState, int nOp) {
        cCond c = MakeCond(COND_STATE_WORD, 0, nOp, 0);
        c.m_cTarget = (signed char)nSubject;
        c.m_cIndex = (signed char)nState;
        return EvalCond(scene, c, &a, nullptr);
    };
    // Slot 1 empty: a state fails either way, existence holds only negated.
    EXPECT_FALSE(state(1, 0, 0));
    EXPECT_FALSE(state(1, 0, 1));
    EXPECT_FALSE(state(1, 4, 0));
    EXPECT_TRUE(state(1, 4, 1));
    a.SetTarget(0, &t);
    EXPECT_TRUE(state(1, 1, 0));   // the target faces right
    EXPECT_TRUE(state(0, 0, 0));   // the actor faces left
    EXPECT_TRUE(state(1, 4, 0));
    t.m_bDefeated = 1;
    EXPECT_FALSE(state(1, 4, 0));  // a defeated target does not exist
    EXPECT_FALSE(state(0, 9, 0));

    // Status flags (kind 5) against the variable-number field as the constant.
    auto flag = [&](int nSubject, int nStatus, int nOp, int nConst) {
        cCond c = MakeCond(COND_STATE, nConst, nOp, 0);
        c.m_cTarget = (signed char)nSubject;
        c.m_cIndex = (signed char)nStatus;
        return EvalCond(scene, c, &a, nullptr);
    };
    a.m_Chara.m_cInvincible = 1;
    a.m_Chara.m_cSize = 3;
    EXPECT_TRUE(flag(0, 4, 0, 1));
    EXPECT_TRUE(flag(0, 5, 2, 3));
    EXPECT_FALSE(flag(0, 0, 0, 0));  // 消滅 is never a flag
    EXPECT_FALSE(flag(2, 4, 1, 5));  // empty slot
    scene.m_AxisY.m_bAutoScroll = 1;
    EXPECT_TRUE(flag(5, 1, 0, 1));
    EXPECT_FALSE(flag(5, 2, 0, 0));
}

TEST_F(Conditions, DistancesOnOneAxisOrAsACircle)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    fx.PlaceChara(6, 5, cPlayFixture::MakeChara());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();  // three cells right of the hero
    auto dist = [&](int nDir, int nHbl, int nOp, int nFace) {
        cCond k = MakeCond(COND_DISTANCE, 0, nOp, nHbl);
        k.m_cDirection = (signed char)nDir;
        c.m_nDir = nFace;
        return EvalCond(d.Scene(), k, &c, nullptr);
    };
    // 96 pixels between the two: 6 half blocks reach, 4 do not.
    EXPECT_TRUE(dist(6, 6, 0, 0));
    EXPECT_FALSE(dist(6, 4, 0, 0));
    EXPECT_TRUE(dist(6, 4, 1, 0));
    EXPECT_FALSE(dist(6, 6, 2, 0));  // unknown operator
    // The hero is behind a character facing right, in front of one facing left.
    EXPECT_TRUE(dist(0, 6, 0, 1));
    EXPECT_TRUE(dist(1, 6, 0, 0));
    EXPECT_FALSE(dist(1, 6, 0, 1));
    EXPECT_TRUE(dist(2, 6, 0, 1));
    EXPECT_FALSE(dist(9, 6, 0, 1));
}

TEST_F(Conditions, OldReplaysMeasureFromWhereTheOtherPartyWasLastDrawn)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    fx.PlaceChara(6, 5, cPlayFixture::MakeChara());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    cGamePlayer& h = d.Hero();
    cCond k = MakeCond(COND_DISTANCE, 0, 0, 1);  // the hero within one half block, sideways
    k.m_cDirection = 0;
    // The hero was drawn beside the character and has moved far away since. A replay of 7.81 or
    // older measures from the place it was drawn; a live play and newer replays from where it is.
    struct {
        int nReplayVersion;
        bool bWithin;
    } cases[] = {{0, false}, {782, false}, {980, false}, {781, true}, {500, true}};
    for (auto& e : cases) {
        c.UpdateScreenRect();
        h.m_dX = c.m_dX - 34;
        h.UpdateScreenRect();
        h.m_dX -= 200;
        d.Scene().m_nReplayVersion = e.nReplayVersion;
        EXPECT_EQ(e.bWithin, EvalCond(d.Scene(), k, &c, nullptr)) << e.nReplayVersion;
    }
    d.Scene().m_nReplayVersion = 0;
}

TEST(PercentOf, RoundsHalfAwayFromZeroWithoutWrapping)
{
    struct {
        int a, b, r;
    } cases[] = {
        {5, 50, 3}, {-5, 50, -3}, {5, -50, -3}, {200, 50, 100}, {0, 999, 0},
        {999999, 999999, INT_MAX},  // the product is taken wide, not wrapped
    };
    for (auto& c : cases) EXPECT_EQ(c.r, PercentOf(c.a, c.b)) << c.a << " " << c.b;
    EXPECT_EQ(-64, PercentOfChar(-128, 50));
    EXPECT_EQ(50, PercentOfChar(356, 50));  // 356 taken at 8 bits is 100
    EXPECT_EQ(-16384, PercentOfShort(32768, 50));
}

}  // namespace
