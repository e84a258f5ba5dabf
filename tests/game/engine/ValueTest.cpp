// Value conditions and status operations: operands from every source, clamps at the widths of
// the statuses, percentages, the system values with unlimited lives and the time, and the
// return values.
#include "game/data/PlayGlobals.h"
#include "game/engine/Conditions.h"
#include "game/engine/PlayField.h"
#include "game/engine/Values.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

// A status operation: left side (kind, scope or subject, number or status), the operation and
// a constant right side; the other slots as the test sets them.
cEdCmd StatusOp(int nLeftKind, int nScopeOrSubject, int nNoOrStatus, int nOp, int nConst)
{
    std::vector<int> p(25, 0);
    p[0] = nLeftKind;
    if (nLeftKind == 1) {
        p[1] = nScopeOrSubject;
        p[2] = nNoOrStatus;
    } else if (nLeftKind == 0) {
        p[3] = nScopeOrSubject;
        p[4] = nNoOrStatus;
    } else {
        p[5] = nNoOrStatus;
    }
    p[6] = nOp;
    p[7] = 0;
    p[8] = nConst;
    return MakeCmd(FlowCmd::StatusOp, p);
}

// A value condition: a status of a subject against a constant.
cCond ValueCond(int nSubject, int nStatus, int nOp, int nConst)
{
    cCond c;
    c.m_cKind = COND_STATUS;
    c.m_cLeftSrc = 0;
    c.m_cTarget = (signed char)nSubject;
    c.m_cIndex = (signed char)nStatus;
    c.m_cRightSrc = 0;
    c.m_nValue = nConst;
    c.m_cCompare = (signed char)nOp;
    return c;
}

class Values : public testing::Test {
protected:
    Values() : fx(20, 15, 1)
    {
        InstallFlows(a, {MakeFlow(26, {MakeCmd(1)})});
        a.m_Chara.m_nHp = 200;
        a.m_nCurHp = 100;
        flow = &a.m_vFlowState[0];
        scene.m_pCurFlow = flow;
    }
    cPlayFixture fx;
    cStageScene scene;
    cGameActor a;
    cFlowState* flow;
};

TEST_F(Values, OperationsOnVariablesAndStatusesClampAtTheirWidths)
{
    struct {
        int nKind, nWhere, nWhat;  // left side
        int nStart, nOp, nConst, nExpect;
    } cases[] = {
        {1, 0, 5, 999999, INTOP_MUL, 999999, 999999},     // the product's sign is caught
        {1, 0, 5, -7, INTOP_MOD, 3, -1},
        {1, 1, 5, -7, INTOP_PERCENT, 50, -4},             // half away from zero
        {1, 1, 5, 10, INTOP_DIV, 0, 10},                  // by zero: unchanged
        {1, 0, 5, 5, INTOP_ADD, 2000000, 999999},
        {0, 0, ST_BODY_IMPACT, 10, INTOP_ADD, 25, 20},    // 8 bits, -20..20
        {0, 0, ST_BODY_IMPACT, 16, INTOP_MUL, 16, 20},    // wide product, not the wrapped 0
        {0, 0, ST_STOP_EASE, 180, INTOP_MUL, 300, 200},   // 16 bits, 0..200
        {0, 0, ST_CHARA_ID, 50, INTOP_SET, 300, 99},
        {0, 0, ST_MARK, 10, INTOP_SUB, 50, 0},
        {0, 0, ST_DEFENSE, 10, INTOP_SUB, 50, 0},
        {0, 0, ST_SCORE, 10, INTOP_SUB, 50, -40},
        {0, 0, ST_CHARA_VAR, 3, INTOP_MUL, -2, -6},
    };
    auto value = [&](int nKind, int nWhere, int nWhat) -> int {
        if (nKind == 1) return *VariableSlot(nWhere, nWhat);
        switch (nWhat) {
        case ST_BODY_IMPACT: return a.m_Chara.m_cBodyImpact;
        case ST_STOP_EASE: return a.m_Chara.m_sStopEase;
        case ST_CHARA_ID: return a.m_Chara.m_cCharaId;
        case ST_MARK: return a.m_Chara.m_sMarkNo;
        case ST_DEFENSE: return a.m_Chara.m_nDefense;
        case ST_SCORE: return a.m_Chara.m_nScore;
        default: return a.m_vCharaVar[5];
        }
    };
    auto set = [&](int nKind, int nWhere, int nWhat, int v) {
        if (nKind == 1) {
            *VariableSlot(nWhere, nWhat) = v;
            return;
        }
        switch (nWhat) {
        case ST_BODY_IMPACT: a.m_Chara.m_cBodyImpact = (signed char)v; break;
        case ST_STOP_EASE: a.m_Chara.m_sStopEase = (short)v; break;
        case ST_CHARA_ID: a.m_Chara.m_cCharaId = (signed char)v; break;
        case ST_MARK: a.m_Chara.m_sMarkNo = (short)v; break;
        case ST_DEFENSE: a.m_Chara.m_nDefense = v; break;
        case ST_SCORE: a.m_Chara.m_nScore = v; break;
        default: a.m_vCharaVar[5] = v; break;
        }
    };
    for (auto& c : cases) {
        set(c.nKind, c.nWhere, c.nWhat, c.nStart);
        cEdCmd cmd = StatusOp(c.nKind, c.nWhere, c.nWhat, c.nOp, c.nConst);
        cmd.m_vParam[2] = c.nKind == 1 ? c.nWhat : 5;  // character variable 5 for status 0
        cmd.m_vParam[24] = 1;
        ExecStatusOp(a, cmd, flow);
        EXPECT_EQ(c.nExpect, value(c.nKind, c.nWhere, c.nWhat)) << c.nKind << "/" << c.nWhat << " op " << c.nOp;
        EXPECT_EQ(1, flow->m_nRetA);
        EXPECT_EQ(c.nExpect - c.nStart, flow->m_nRetB);
    }
    // The narrow members on their own.
    signed char c8 = 16;
    EXPECT_EQ(256, ApplyOpChar(c8, 16, INTOP_MUL, -128, 127));
    EXPECT_EQ(127, c8);
    short s16 = -300;
    ApplyOpShort(s16, 300, INTOP_MUL, -32768, 32767);
    EXPECT_EQ(-32768, s16);
}

TEST_F(Values, HpAndSpChangeWithinTheirMaximumAndReportTheRequestedChange)
{
    cGameActor other;
    other.m_Chara.m_nHp = 50;
    other.m_nCurHp = 30;
    a.SetTarget(0, &other);
    cEdCmd cmd = StatusOp(0, 1, ST_HP, INTOP_SUB, 40);
    cmd.m_vParam[24] = 1;
    scene.m_nDefeatCheck = 0;
    ExecStatusOp(a, cmd, flow);
    EXPECT_EQ(0, other.m_nCurHp);
    EXPECT_EQ(1, flow->m_nRetA);
    EXPECT_EQ(-30, flow->m_nRetB);  // clamped at 0 before the change
    EXPECT_EQ(1, scene.m_nDefeatCheck);
    // Percent of the maximum (mode 1): +50 % of 200 for the actor, held at its maximum.
    cmd = StatusOp(0, 0, ST_HP, INTOP_ADD, 50);
    cmd.m_vParam[17] = 1;
    scene.m_nDefeatCheck = 0;
    ExecStatusOp(a, cmd, flow);
    EXPECT_EQ(200, a.m_nCurHp);
    EXPECT_EQ(0, scene.m_nDefeatCheck);
    // Lowering the maximum lowers the current value with it.
    ExecStatusOp(a, StatusOp(0, 0, ST_MAX_HP, INTOP_SET, 120), flow);
    EXPECT_EQ(120, a.m_nCurHp);
    // An invincible subject refuses when the operation asks for it; an empty slot fails.
    a.m_Chara.m_cInvincible = 1;
    cmd = StatusOp(0, 0, ST_DEFENSE, INTOP_SET, 9);
    cmd.m_vParam[19] = 1;
    cmd.m_vParam[24] = 1;
    ExecStatusOp(a, cmd, flow);
    EXPECT_EQ(2, flow->m_nRetA);
    EXPECT_EQ(0, flow->m_nRetB);
    EXPECT_NE(9, a.m_Chara.m_nDefense);
    cmd = StatusOp(0, 3, ST_DEFENSE, INTOP_SET, 9);
    cmd.m_vParam[24] = 1;
    flow->m_nRetA = 0;
    ExecStatusOp(a, cmd, flow);
    EXPECT_EQ(2, flow->m_nRetA);
}

TEST_F(Values, SystemValuesWithUnlimitedLivesAndTheTime)
{
    g_Session.m_nLives = UNLIMITED_LIVES;
    scene.m_bNoTimeLimit = 1;
    scene.m_nTimeLeft = 999;
    struct {
        int bCompat818;
        int nStatus, nOp, nConst;
        bool bHolds;
    } cases[] = {
        {0, SV_LIVES, 0, 100, true},   // unlimited lives compare as 100
        {1, SV_LIVES, 3, 999999, false},  // the old rule: no comparison at all
        {0, SV_TIME, 0, 999, true},    // the time on the left reads the clock
    };
    for (auto& c : cases) {
        g_System.m_bCompat818Lives = c.bCompat818;
        EXPECT_EQ(c.bHolds, ResolveValue(ValueCond(SUBJECT_SYSTEM, c.nStatus, c.nOp, c.nConst), &a, nullptr));
    }
    // On the right: the time reads 0 without a limit, unlimited lives 100 (0 under the old rule).
    struct {
        int bCompat818, nStatus, nExpect;
    } right[] = {{0, SV_TIME, 0}, {0, SV_LIVES, 100}, {1, SV_LIVES, 0}};
    for (auto& c : right) {
        g_System.m_bCompat818Lives = c.bCompat818;
        int n = -1;
        EXPECT_TRUE(ReadStatus(n, &a, SUBJECT_SYSTEM, c.nStatus, 0, 0, 0, true));
        EXPECT_EQ(c.nExpect, n);
    }
    g_System.m_bCompat818Lives = 0;
    // An operation on unlimited lives fails and reports it.
    cEdCmd cmd = StatusOp(0, SUBJECT_SYSTEM, SV_LIVES, INTOP_SUB, 1);
    cmd.m_vParam[24] = 1;
    ExecStatusOp(a, cmd, flow);
    EXPECT_EQ(UNLIMITED_LIVES, g_Session.m_nLives);
    EXPECT_EQ(2, flow->m_nRetA);
    // Limited lives and the score clamp to their ranges.
    g_Session.m_nLives = 98;
    ExecStatusOp(a, StatusOp(0, SUBJECT_SYSTEM, SV_LIVES, INTOP_ADD, 5), flow);
    EXPECT_EQ(99, g_Session.m_nLives);
    ExecStatusOp(a, StatusOp(0, SUBJECT_SYSTEM, SV_SCORE, INTOP_SUB, 5), flow);
    EXPECT_EQ(0, g_Session.m_nScore);
    ExecStatusOp(a, StatusOp(0, SUBJECT_SYSTEM, SV_TIME, INTOP_ADD, 5000), flow);
    EXPECT_EQ(999, scene.m_nTimeLeft);
}

TEST_F(Values, PercentReturnValuesAndNarrowComparisons)
{
    // HP 100 of 200: at least 50 % of the maximum; defence in percent compares with 0.
    cCond hp = ValueCond(0, ST_HP, 2, 50);
    hp.m_cPercent = 1;
    EXPECT_TRUE(ResolveValue(hp, &a, nullptr));
    a.m_nCurHp = 99;
    EXPECT_FALSE(ResolveValue(hp, &a, nullptr));
    cCond def = ValueCond(0, ST_DEFENSE, 0, 50);
    def.m_cPercent = 1;
    a.m_Chara.m_nDefense = 0;
    EXPECT_TRUE(ResolveValue(def, &a, nullptr));
    // キャラID against 300 compares with 44 (300 at 8 bits).
    a.m_Chara.m_cCharaId = 44;
    EXPECT_TRUE(ResolveValue(ValueCond(0, ST_CHARA_ID, 0, 300), &a, nullptr));
    // A return value on the left is compared with the constant, not with the right operand.
    cCond ret = ValueCond(0, 0, 0, 7);
    ret.m_cLeftSrc = 2;
    ret.m_cRetVal = 0;
    ret.m_cRightSrc = 3;
    ret.m_cRightVarScope = 0;
    ret.m_sRightVarNo = 4;
    g_Session.m_vCommonVar[4] = 3;
    flow->m_nRetA = 7;
    EXPECT_TRUE(ResolveValue(ret, &a, flow));
    EXPECT_FALSE(ResolveValue(ret, &a, nullptr));  // no flow of its own
    // A right operand that cannot be read still makes it false: a return value without a
    // current flow, a status of an empty slot.
    ret.m_cRightSrc = 4;
    scene.m_pCurFlow = nullptr;
    EXPECT_FALSE(ResolveValue(ret, &a, flow));
    scene.m_pCurFlow = flow;
    EXPECT_TRUE(ResolveValue(ret, &a, flow));
    ret.m_cRightSrc = 2;
    ret.m_cRightTarget = 2;
    EXPECT_FALSE(ResolveValue(ret, &a, flow));
    // Condition lists take the value condition like any other kind.
    EXPECT_TRUE(EvalCond(scene, ValueCond(0, ST_CHARA_ID, 0, 44), &a, nullptr));
    // The sight range is the player's alone.
    a.m_nControl = 1;
    EXPECT_FALSE(ResolveValue(ValueCond(0, ST_SIGHT, 2, 0), &a, nullptr));
    a.m_nControl = 0;
    EXPECT_TRUE(ResolveValue(ValueCond(0, ST_SIGHT, 2, 0), &a, nullptr));
    // Random bounds as wide as they come.
    cCond rnd = ValueCond(0, ST_CHARA_ID, 3, 0);
    rnd.m_cRightSrc = 1;
    rnd.m_nRandMin = INT_MIN;
    rnd.m_nRandMax = INT_MAX;
    ResolveValue(rnd, &a, nullptr);
}

TEST_F(Values, CoordinatesInTheThreeTypes)
{
    fx.PlaceChara(3, 5, cPlayFixture::MakeHero());
    fx.PlaceChara(6, 5, cPlayFixture::MakeChara());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    cGamePlayer& h = d.Hero();
    int x0 = 0, x1 = 0, x2 = 0;
    ASSERT_TRUE(GetCoordX(x0, &c, 0, &h));
    ASSERT_TRUE(GetCoordX(x1, &c, 1, &h));
    ASSERT_TRUE(GetCoordX(x2, &c, 2, &h));
    EXPECT_EQ(96, x0);                 // three cells right of the hero
    EXPECT_EQ(6 * 32 + 16, x1);        // the stage's own pixels
    EXPECT_FALSE(GetCoordX(x0, &c, 0, nullptr));
    int nKeep = 5;
    EXPECT_TRUE(GetCoordX(nKeep, &c, 7, &h));
    EXPECT_EQ(5, nKeep);
    // Moved by a status operation: two cells further right, in stage coordinates.
    cEdCmd cmd = StatusOp(0, 0, ST_X, INTOP_ADD, 64);
    cmd.m_vParam[20] = 1;
    ExecStatusOp(c, cmd, nullptr);
    ASSERT_TRUE(GetCoordX(x1, &c, 1, &h));
    EXPECT_EQ(8 * 32 + 16, x1);
    // Outside the stage it stays where it was.
    EXPECT_FALSE(SetCoordX(-500, &c, 1, &h));
    ASSERT_TRUE(GetCoordX(x1, &c, 1, &h));
    EXPECT_EQ(8 * 32 + 16, x1);
    // Slot 19 keeps an invincible subject in its place as well, and reports the refusal.
    InstallFlows(c, {MakeFlow(26, {MakeCmd(1)})});
    cFlowState& fs = c.m_vFlowState[0];
    PlayField().m_pCurFlow = &fs;
    c.m_Chara.m_cInvincible = 1;
    cmd.m_vParam[19] = 1;
    cmd.m_vParam[24] = 1;
    ExecStatusOp(c, cmd, &fs);
    ASSERT_TRUE(GetCoordX(x1, &c, 1, &h));
    EXPECT_EQ(8 * 32 + 16, x1);
    EXPECT_EQ(2, fs.m_nRetA);
    EXPECT_EQ(0, fs.m_nRetB);
    cmd.m_vParam[19] = 0;
    ExecStatusOp(c, cmd, &fs);
    ASSERT_TRUE(GetCoordX(x1, &c, 1, &h));
    EXPECT_EQ(10 * 32 + 16, x1) << "without it the invincible subject moves";
    EXPECT_EQ(1, fs.m_nRetA);
    EXPECT_EQ(64, fs.m_nRetB);
    PlayField().m_pCurFlow = nullptr;
}

}  // namespace
