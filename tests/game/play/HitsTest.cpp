// Hits, damage and defeat of an actor: HP and SP changes with their gauges, damage against
// defence, the hit events of both sides, the no-damage times and the defeat.
#include "game/engine/IntOp.h"
#include "game/engine/Values.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

class Hits : public testing::Test {
protected:
    Hits() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, PlayHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceChara(8, 13, PlayEnemy());
        fx.PlaceChara(10, 13, PlayEnemy());
    }
    cPlayFixture fx;
};

TEST_F(Hits, HpAndSpChangesKeepTheirRangeAndStartTheGauge)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameActor& a = d.FirstChara();
    struct Case {
        int nHp, nInvincible, nDelta, bForce;
        int nHpAfter, nResult, nTimer;
        double dChange;
    } cases[] = {
        {50, 0, -20, 0, 30, 0, 120, -10.0},
        {50, 0, 80, 0, 100, 0, 120, 25.0},   // the heal stops at the maximum; so does the gauge
        {1, 0, -5, 0, 0, 1, 0, 0.0},         // run out: no gauge
        {50, 1, -20, 0, 50, 0, 0, 0.0},      // invincible: no damage
        {50, 1, -20, 1, 30, 0, 120, -10.0},  // forced
        {50, 1, 10, 0, 60, 0, 120, 5.0},     // invincible, but healed
        {50, 0, 0, 0, 50, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        a.m_Chara.m_nHp = 100;
        a.m_nCurHp = c.nHp;
        a.m_Chara.m_cInvincible = (signed char)c.nInvincible;
        a.m_HpGauge = cGauge();
        SCOPED_TRACE(testing::Message() << c.nHp << " " << c.nDelta << " " << c.nInvincible << c.bForce);
        EXPECT_EQ(c.nResult, a.ChangeHp(c.nDelta, c.bForce, 1));
        EXPECT_EQ(c.nHpAfter, a.m_nCurHp);
        EXPECT_EQ(c.nTimer, a.m_HpGauge.m_nTimer);
        EXPECT_DOUBLE_EQ(c.dChange, a.m_HpGauge.m_dChange);
        if (c.nTimer) {
            EXPECT_EQ(c.nHpAfter * 50 / 100, a.m_HpGauge.m_nShown);
            EXPECT_DOUBLE_EQ(c.dChange / 60, a.m_HpGauge.m_dChangeStep);
        }
    }
    // SP: no defeat at 0; an actor without SP reports it and shows nothing.
    a.m_Chara.m_nSp = 20;
    a.m_nCurSp = 5;
    EXPECT_EQ(0, a.ChangeSp(-9, 1));
    EXPECT_EQ(0, a.m_nCurSp);
    EXPECT_EQ(0, a.ChangeSp(40, 1));
    EXPECT_EQ(20, a.m_nCurSp);
    a.m_Chara.m_nSp = 0;
    a.m_SpGauge = cGauge();
    EXPECT_EQ(1, a.ChangeSp(5, 1));
    EXPECT_EQ(0, a.m_nCurSp);
    EXPECT_EQ(0, a.m_SpGauge.m_nTimer);
}

TEST_F(Hits, DamageIsPowerLessDefenceAndRaisesItsEvents)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& V = d.FirstChara();
    cGameChara& A = *std::next(d.Scene().m_lChara.begin());
    struct Case {
        int nPower, nDefense, nInvincible, nImpact;
        int nDamage, nHpAfter;
        bool bEvent2;
    } cases[] = {
        {40, 10, 0, 0, 30, 70, true},
        {30, 50, 0, 0, 0, 100, false},    // no damage: event 1 only, the gauge stays hidden
        {-20, 0, 0, 0, -20, 100, false},  // a heal stops at the maximum
        {40, 0, 1, 0, 0, 100, false},     // invincible
        {2000000, 0, 0, 0, 999999, 0, true},  // damage is clamped, HP stops at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPower);
        V.m_Chara.m_nHp = 100;
        V.m_nCurHp = c.nPower < 0 ? 80 : 100;
        V.m_Chara.m_nDefense = c.nDefense;
        V.m_Chara.m_cInvincible = (signed char)c.nInvincible;
        V.m_HpGauge = cGauge();
        A.m_Chara.m_nBodyPower = c.nPower;
        d.Rec().Clear();
        int nDamage = -1, nImpact = -1;
        int nDead = V.TakeHitFromActor(&A, &nDamage, &nImpact);
        V.TriggerHitFlowsActor(&A, nDamage, nImpact);
        EXPECT_EQ(c.nDamage, nDamage);
        EXPECT_EQ(c.nHpAfter, V.m_nCurHp);
        EXPECT_EQ(c.nHpAfter == 0, nDead == 1);
        EXPECT_EQ(1, d.Rec().CountEvent(V.m_nObjId, EV_DAMAGE));
        EXPECT_EQ(c.bEvent2 ? 1 : 0, d.Rec().CountEvent(V.m_nObjId, EV_DAMAGE_TAKEN));
        EXPECT_EQ(0, d.Rec().CountEvent(-1, EV_ATTACK_DAMAGE));  // not summoned: no attack events
        if (c.nPower == -20) {
            EXPECT_GT(V.m_HpGauge.m_dChange, 0);
        }
        if (c.nPower == 30) {
            EXPECT_EQ(0, V.m_HpGauge.m_nTimer);
        }
    }
}

TEST_F(Hits, ASummonedAttackerNamesItsSummonerWhichHearsThroughTheIdFilter)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& V = d.Hero();
    cGameChara& P = d.FirstChara();
    cGameChara& A = *std::next(d.Scene().m_lChara.begin());
    InstallFlows(P, {WatchFlow(EV_ATTACK_DAMAGE, 3), WatchFlow(EV_ATTACK_DAMAGE, 4)});
    A.TargetPlayer(&P);
    A.m_bAttack = 1;
    A.m_nAttackFlowId = 3;
    A.m_Chara.m_nBodyPower = 5;
    int nDamage = 0, nImpact = 0;
    V.TakeHitFromActor(&A, &nDamage, &nImpact);
    V.TriggerHitFlowsActor(&A, nDamage, nImpact);
    EXPECT_EQ(95, V.m_nCurHp);
    std::vector<cFlowEventRec> vHero, vSummoner;
    for (const cFlowEventRec& e : d.Rec().m_vEvent) {
        if (e.nEvent == EV_STAGE_START) continue;
        if (e.nObjId == V.m_nObjId) vHero.push_back(e);
        if (e.nObjId == P.m_nObjId) vSummoner.push_back(e);
    }
    ASSERT_EQ(2u, vHero.size());
    EXPECT_EQ(EV_DAMAGE, vHero[0].nEvent);
    EXPECT_EQ(EV_DAMAGE_TAKEN, vHero[1].nEvent);
    EXPECT_EQ(P.m_nObjId, vHero[0].nOtherId);
    EXPECT_EQ(P.m_nObjId, vHero[1].nOtherId);
    ASSERT_EQ(2u, vSummoner.size());
    EXPECT_EQ(EV_ATTACK_DAMAGE, vSummoner[0].nEvent);
    EXPECT_EQ(EV_ATTACK_DAMAGE_TAKEN, vSummoner[1].nEvent);
    EXPECT_EQ(V.m_nObjId, vSummoner[0].nOtherId);
    // Only the flow whose ID the attack names starts.
    EXPECT_EQ(1, P.m_vFlowState[0].m_bRunning);
    EXPECT_EQ(0, P.m_vFlowState[1].m_bRunning);
}

TEST_F(Hits, NoHitTimesPerAttackerAndInGeneral)
{
    g_Stage.m_nEnemySameHitWait = 30;
    g_Stage.m_nEnemyHitWait = 2;
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& a = d.FirstChara();
    const int b = g_Stage.m_nSteps;
    ASSERT_EQ(10, b);
    a.StartNoHitTimeFor(7);
    a.StartNoHitTimeFor(7);  // a second entry for the same attacker counts too
    EXPECT_EQ(2 * b, a.m_nNoHitTime);
    EXPECT_EQ(2u, a.m_lNoHitFrom.size());
    for (int i = 0; i < 2 * b; i++) {
        EXPECT_TRUE(a.HasNoHitTimeFor(8));
        a.TickNoHitTime();
    }
    EXPECT_FALSE(a.HasNoHitTime());
    EXPECT_FALSE(a.HasNoHitTimeFor(8));  // another attacker may hit once the general time is out
    for (int i = 2 * b; i < 30 * b - 1; i++) a.TickNoHitTime();
    EXPECT_TRUE(a.HasNoHitTimeFor(7));
    a.TickNoHitTime();
    EXPECT_FALSE(a.HasNoHitTimeFor(7));
    EXPECT_TRUE(a.m_lNoHitFrom.empty());
    // The hero's own settings.
    g_Stage.m_nPlayerHitWait = 3;
    d.Hero().StartNoHitTime();
    EXPECT_EQ(3 * b, d.Hero().m_nNoHitTime);
}

TEST_F(Hits, ADefeatAddsTheScoreAndHandsOverTheItem)
{
    cEdItem item = cPlayFixture::MakeItem();
    fx.PlaceItem(8, 13, item);
    cEdChara c = PlayEnemy();
    c.m_nScore = 150;
    c.m_nOnItemCell = 0;
    g_Stage.SetCharaCellXY(8, 13, c);
    g_Stage.m_vCellChara[(size_t)g_Stage.CellIndex(8, 13)].m_nOnItemCell = 0;
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& holder = d.FirstChara();
    ASSERT_EQ(1, holder.m_DefeatItem.m_bHeld);
    cGameChara& other = *std::next(d.Scene().m_lChara.begin());
    other.m_vpTarget[1] = &holder;
    holder.AddLinkedBy(&other, 1);
    g_Session.m_nScore = 999900;
    EXPECT_EQ(0, d.Scene().OnActorKilled(holder));
    EXPECT_EQ(1, holder.m_bDefeated);
    EXPECT_EQ(999999, g_Session.m_nScore);  // clamped
    EXPECT_EQ(1, d.Rec().m_nItemsGiven);
    EXPECT_EQ(1, d.Rec().CountEvent(holder.m_nObjId, EV_DEFEATED));
    EXPECT_EQ(nullptr, other.m_vpTarget[1]);  // unlinked
    // An actor without an item gives none, and a second kill does nothing.
    EXPECT_EQ(0, d.Scene().OnActorKilled(other));
    EXPECT_EQ(0, d.Scene().OnActorKilled(other));
    EXPECT_EQ(1, d.Rec().m_nItemsGiven);
    EXPECT_EQ(2u, d.Rec().m_vDefeat.size());
}

TEST_F(Hits, ADefeatThatClearsTheStageLeavesTheActorAsItWas)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    cGameChara& other = *std::next(d.Scene().m_lChara.begin());
    other.m_vpTarget[1] = &c;
    c.AddLinkedBy(&other, 1);
    d.Scene().m_nEndRequest = 1;  // as a defeat flow's stage clear leaves it
    EXPECT_EQ(1, c.Defeat());
    EXPECT_EQ(0, c.m_bDefeated);
    EXPECT_EQ(&c, other.m_vpTarget[1]);
    EXPECT_TRUE(d.Rec().m_vDefeat.empty());
}

TEST_F(Hits, StatusOperationsChangeHpAndSpThroughTheActor)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara& c = d.FirstChara();
    c.m_Chara.m_nHp = 100;
    c.m_nCurHp = 50;
    c.m_Chara.m_cInvincible = 1;
    auto op = [](int nStatus, int nOp, int nValue, int bGauge) {
        std::vector<int> p(25, 0);
        p[4] = nStatus;  // of the actor itself
        p[6] = nOp;
        p[8] = nValue;
        p[18] = bGauge;
        return MakeCmd(FlowCmd::StatusOp, p);
    };
    // An HP operation passes invincibility, and shows the gauge only when slot 18 asks.
    ExecStatusOp(c, op(ST_HP, INTOP_SUB, 10, 0), nullptr);
    EXPECT_EQ(40, c.m_nCurHp);
    EXPECT_EQ(0, c.m_HpGauge.m_nTimer);
    ExecStatusOp(c, op(ST_HP, INTOP_ADD, 90, 1), nullptr);
    EXPECT_EQ(100, c.m_nCurHp);
    EXPECT_EQ(120, c.m_HpGauge.m_nTimer);
    EXPECT_DOUBLE_EQ(30.0, c.m_HpGauge.m_dChange);  // the gain up to the maximum
    c.m_Chara.m_nSp = 10;
    c.m_nCurSp = 4;
    ExecStatusOp(c, op(ST_SP, INTOP_SUB, 9, 1), nullptr);
    EXPECT_EQ(0, c.m_nCurSp);
    EXPECT_DOUBLE_EQ(-20.0, c.m_SpGauge.m_dChange);
}

}  // namespace
