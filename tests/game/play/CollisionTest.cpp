// Collisions between factions: body contacts, shots that pierce or not, swords, shots that
// cancel each other, the view setting and the steps of the shot-hit level.
#include "tests/game/play/PlayTestSupport.h"

namespace {

class Collisions : public testing::Test {
protected:
    Collisions() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, PlayHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    }
    // Sets up and marks every object for a collision pass at step 1.
    void Start(cPlayDriver& d)
    {
        ASSERT_TRUE(d.Setup());
        d.Scene().m_nStep = 1;
        d.Scene().UpdateActivation();
    }
    cPlayFixture fx;
};

TEST_F(Collisions, ABodyContactHitsBothWaysThenWaitsForTheSameAttacker)
{
    fx.PlaceChara(2, 13, PlayEnemy(3));
    cPlayDriver d;
    Start(d);
    cGamePlayer& h = d.Hero();
    cGameChara& e = d.FirstChara();
    h.m_Chara.m_nBodyPower = 4;
    // Side by side: move the enemy onto the hero.
    e.m_dX = h.m_dX + 4;
    e.OnMovedX();
    ASSERT_TRUE(h.m_CharaBox.m_dRight >= e.m_CharaBox.m_dLeft);
    EXPECT_EQ(PLAY_GOON, d.Scene().CollideFactions());
    EXPECT_EQ(97, h.m_nCurHp);
    EXPECT_EQ(6, e.m_nCurHp);
    for (int id : {h.m_nObjId, e.m_nObjId}) {
        EXPECT_EQ(1, d.Rec().CountEvent(id, EV_TOUCH_CHARA));
        EXPECT_EQ(1, d.Rec().CountEvent(id, EV_DAMAGE));
        EXPECT_EQ(1, d.Rec().CountEvent(id, EV_DAMAGE_TAKEN));
    }
    EXPECT_EQ((std::vector<int>{SE_DAMAGE}), d.Rec().m_vSE);
    EXPECT_TRUE(h.HasNoHitTimeFor(e.m_nObjId));
    EXPECT_TRUE(e.HasNoHitTimeFor(h.m_nObjId));
    // The same pair does not hit again while the same-attacker time runs.
    d.Rec().Clear();
    EXPECT_EQ(PLAY_GOON, d.Scene().CollideFactions());
    EXPECT_EQ(97, h.m_nCurHp);
    EXPECT_EQ(0, d.Rec().CountEvent(-1, EV_TOUCH_CHARA));
    // A body hit that empties the enemy's HP defeats it with sound 9.
    e.m_lNoHitFrom.clear();
    h.m_lNoHitFrom.clear();
    h.m_Chara.m_nBodyPower = 50;
    d.Rec().Clear();
    EXPECT_EQ(PLAY_GOON, d.Scene().CollideFactions());
    EXPECT_EQ(1, e.m_bDefeated);
    EXPECT_EQ((std::vector<int>{SE_DAMAGE, SE_ENEMY_DEATH}), d.Rec().m_vSE);
}

// Notes the enemy's HP when the hero's damage event is raised.
class cTimingHooks : public cPlayRecorder {
public:
    void OnFlowEvent(cGameActor& actor, int nEvent, cGameObj* pOther) override
    {
        if (actor.m_nControl == 0 && nEvent == EV_DAMAGE && m_pEnemy) m_nEnemyHpAtHeroEvent = m_pEnemy->m_nCurHp;
    }
    cGameActor* m_pEnemy = nullptr;
    int m_nEnemyHpAtHeroEvent = -1;
};

TEST_F(Collisions, TheDamageTimingSwitchOrdersHitsAndEvents)
{
    fx.PlaceChara(2, 13, PlayEnemy(3));
    for (int bSwitch : {0, 1}) {
        SCOPED_TRACE(bSwitch);
        g_System.m_bCompat759DamageTiming = bSwitch;
        cPlayDriver d;
        Start(d);
        cGamePlayer& h = d.Hero();
        cGameChara& e = d.FirstChara();
        h.m_Chara.m_nBodyPower = 4;
        e.m_dX = h.m_dX + 4;
        e.OnMovedX();
        cTimingHooks hooks;
        hooks.m_pEnemy = &e;
        cPlayHooks* pOld = SetPlayHooks(&hooks);
        d.Scene().CollideFactions();
        SetPlayHooks(pOld);
        // Off: both damages are done before the hero's events; on: each follows its own hit.
        EXPECT_EQ(bSwitch ? 10 : 6, hooks.m_nEnemyHpAtHeroEvent);
        EXPECT_EQ(6, e.m_nCurHp);
        EXPECT_EQ(97, h.m_nCurHp);
    }
}

TEST_F(Collisions, AHeroKilledByABodyHitDies)
{
    fx.PlaceChara(2, 13, PlayEnemy(500));
    cPlayDriver d;
    Start(d);
    d.FirstChara().m_dX = d.Hero().m_dX + 4;
    d.FirstChara().OnMovedX();
    EXPECT_EQ(PLAY_DEATH, d.Scene().CollideFactions());
    EXPECT_EQ(0, d.Hero().m_nCurHp);
}

TEST_F(Collisions, ShotsPierceOrVanishAfterTheirFaction)
{
    for (int x : {6, 7, 8}) fx.PlaceChara(x, 13, PlayEnemy(0, 100));
    struct Case {
        int bShot, bPierce;
        bool bShotLeft;
        int nSecondPassDamage;
    } cases[] = {
        {1, 0, false, 0},  // hits all three of the pass, then goes
        {1, 1, true, 0},   // pierces: each once
        {0, 0, true, 0},   // a sword hits each once and swings on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bShot << c.bPierce);
        cPlayDriver d;
        Start(d);
        cStageScene& s = d.Scene();
        cGameChara& e0 = d.FirstChara();
        // One shot box over all three enemies' shot boxes.
        cGameShot& sh = AddTestShot(s, 0, e0.m_ShotBox.m_dLeft, e0.m_ShotBox.m_dTop, c.bShot);
        sh.m_Box.Set(0, 0, 96, 16);
        sh.m_Box.UpdateX(sh.m_dX);
        sh.m_Box.UpdateY(sh.m_dY);
        sh.m_Shot.m_nPower = 10;
        sh.m_Shot.m_cPierceChara = (signed char)c.bPierce;
        sh.m_pOwner = &d.Hero();
        EXPECT_EQ(PLAY_GOON, s.CollideFactions());
        for (cGameChara& e : s.m_lChara) EXPECT_EQ(90, e.m_nCurHp);
        EXPECT_EQ(3, d.Rec().CountEvent(-1, EV_SHOT_HIT));
        EXPECT_EQ(c.bShotLeft ? 1u : 0u, s.m_lShot.size());
        EXPECT_EQ(c.bShotLeft ? 1u : 0u, s.m_vFactionShot[0].size());
        s.CollideFactions();
        for (cGameChara& e : s.m_lChara) EXPECT_EQ(90, e.m_nCurHp);
    }
}

TEST_F(Collisions, ShotsWithoutEffectRaiseEvent9AndMayPassThrough)
{
    fx.PlaceChara(6, 13, PlayEnemy(0, 100));
    for (int bSwitch : {0, 1}) {
        SCOPED_TRACE(bSwitch);
        g_System.m_bCompat759NoEffectShot = bSwitch;
        cPlayDriver d;
        Start(d);
        cStageScene& s = d.Scene();
        cGameChara& e = d.FirstChara();
        AddTestShot(s, 0, e.m_ShotBox.m_dLeft, e.m_ShotBox.m_dTop);
        s.CollideFactions();
        EXPECT_EQ(1, d.Rec().CountEvent(e.m_nObjId, EV_SHOT_HIT));
        // Off: an effective hit (sound 7, the shot goes); on: it passes and stays.
        EXPECT_EQ(bSwitch ? 1u : 0u, s.m_lShot.size());
        EXPECT_EQ(bSwitch ? 0u : 1u, d.Rec().m_vSE.size());
        s.CollideFactions();
        EXPECT_EQ(bSwitch ? 2 : 1, d.Rec().CountEvent(e.m_nObjId, EV_SHOT_HIT));
    }
}

TEST_F(Collisions, ShotsCancelByTheirVanishValues)
{
    struct Case {
        int bVanishA, nValueA, bVanishB, nValueB;
        bool bALeft, bBLeft;
    } cases[] = {
        {1, 3, 1, 3, false, false},  // equal values: both go
        {1, 2, 1, 5, false, true},   // the higher one stays
        {1, 5, 1, 2, true, false},
        {1, 0, 0, 0, false, true},   // only the one that vanishes on shots goes
        {0, 0, 1, 0, true, false},
        {0, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nValueA << " " << c.nValueB);
        cPlayDriver d;
        Start(d);
        cStageScene& s = d.Scene();
        cGameShot& a = AddTestShot(s, 0, 800, 600);
        cGameShot& b = AddTestShot(s, 2, 808, 600);
        a.m_Shot.m_cShotVanish = (signed char)c.bVanishA;
        a.m_Shot.m_cVanishValue = (signed char)c.nValueA;
        b.m_Shot.m_cShotVanish = (signed char)c.bVanishB;
        b.m_Shot.m_cVanishValue = (signed char)c.nValueB;
        int nA = a.m_nObjId, nB = b.m_nObjId;
        s.CollideFactions();
        auto left = [&s](int nId) {
            for (const cGameShot& x : s.m_lShot)
                if (x.m_nObjId == nId) return true;
            return false;
        };
        EXPECT_EQ(c.bALeft, left(nA));
        EXPECT_EQ(c.bBLeft, left(nB));
        EXPECT_EQ(s.m_lShot.size(), s.m_vFactionShot[0].size() + s.m_vFactionShot[2].size());
    }
}

TEST_F(Collisions, OutOfViewAndShotStepsKeepHitsAway)
{
    fx.PlaceChara(6, 13, PlayEnemy(0, 100));
    g_Stage.m_nShotHitLevel = 2;  // two of the ten steps: 0 and 5
    cPlayDriver d;
    Start(d);
    cStageScene& s = d.Scene();
    cGameChara& e = d.FirstChara();
    cGameShot& sh = AddTestShot(s, 0, e.m_ShotBox.m_dLeft, e.m_ShotBox.m_dTop);
    sh.m_Shot.m_nPower = 1;
    sh.m_Shot.m_cPierceChara = 1;
    s.m_nStep = 2;
    s.CollideFactions();
    EXPECT_EQ(100, e.m_nCurHp);
    s.m_nStep = 6;
    s.CollideFactions();
    EXPECT_EQ(99, e.m_nCurHp);
    // With "no damage outside the view" an enemy out of view is never hit.
    g_Stage.m_bNoDamageOffScreen = 1;
    sh.m_lHit.clear();
    e.m_bOnScreen = 0;
    s.CollideFactions();
    EXPECT_EQ(99, e.m_nCurHp);
    e.m_bOnScreen = 1;
    s.CollideFactions();
    EXPECT_EQ(98, e.m_nCurHp);
}

TEST_F(Collisions, AShotThatGivesAnItemHandsItToTheHero)
{
    fx.PlaceChara(6, 13, PlayEnemy(0, 100));
    int nItem = fx.AddCommonItem(cPlayFixture::MakeItem());
    cPlayDriver d;
    Start(d);
    cStageScene& s = d.Scene();
    cGameChara& e = d.FirstChara();
    cGameShot& sh = AddTestShot(s, 0, e.m_ShotBox.m_dLeft, e.m_ShotBox.m_dTop);
    sh.m_Shot.m_cDropSrc = 1;
    sh.m_Shot.m_sDropItem = (short)nItem;
    s.CollideFactions();
    EXPECT_EQ(1, d.Rec().m_nItemsGiven);
    // An index outside the palette gives nothing and has no effect.
    cGameShot& bad = AddTestShot(s, 0, e.m_ShotBox.m_dLeft, e.m_ShotBox.m_dTop);
    bad.m_Shot.m_cDropSrc = 1;
    bad.m_Shot.m_sDropItem = 999;
    e.m_nNoHitTime = 0;
    s.CollideFactions();
    EXPECT_EQ(1, d.Rec().m_nItemsGiven);
}

TEST_F(Collisions, AnItemThatStaysAndRunsOutUnderTheHeroLeavesNoContactBehind)
{
    cEdItem stay = cPlayFixture::MakeItem();
    stay.m_cTakeType = 1;
    fx.PlaceItem(1, 13, stay);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    ASSERT_EQ(1u, s.m_lItem.size());
    d.RunFrames(2);
    ASSERT_EQ(1, d.Rec().m_nItemsGiven) << "taken once while the hero stays on it";
    // Its lifetime ends under the hero; then another item that stays appears at that place
    // (a summon, say), most likely in the memory the first one left.
    const cGameItem again = s.m_lItem.front();
    s.m_lItem.front().m_nLife = 0;
    d.RunFrames(1);
    ASSERT_TRUE(s.m_lItem.empty());
    s.m_lItem.push_back(again);
    d.RunFrames(1);
    EXPECT_EQ(2, d.Rec().m_nItemsGiven) << "the new item is a new contact";
}

TEST_F(Collisions, AShotOfItsUsersFactionSparesThatFaction)
{
    fx.PlaceChara(6, 13, PlayEnemy(0, 100));
    fx.PlaceChara(7, 13, PlayEnemy(0, 100));
    cPlayDriver d;
    Start(d);
    cStageScene& s = d.Scene();
    cGameChara& shooter = d.FirstChara();
    cGameChara& other = *std::next(s.m_lChara.begin());
    cEdShot r;
    r.SetDefault();  // "使用者と同じ": the shot takes the user's faction
    r.m_cCount = 1;
    r.m_nPower = 5;
    LaunchShots(s, shooter, r, 0);
    ASSERT_EQ(1u, s.m_lShot.size());
    EXPECT_EQ(1u, s.m_vFactionShot[1].size());
    EXPECT_TRUE(s.m_vFactionShot[0].empty());
    cGameShot& sh = s.m_lShot.front();
    sh.m_dX = other.m_ShotBox.m_dLeft;
    sh.m_Box.UpdateX(sh.m_dX);
    sh.m_dY = other.m_ShotBox.m_dTop;
    sh.m_Box.UpdateY(sh.m_dY);
    s.UpdateActivation();
    s.CollideFactions();
    EXPECT_EQ(100, other.m_nCurHp);
    // Over the hero it hits.
    sh.m_dX = d.Hero().m_ShotBox.m_dLeft;
    sh.m_Box.UpdateX(sh.m_dX);
    sh.m_dY = d.Hero().m_ShotBox.m_dTop;
    sh.m_Box.UpdateY(sh.m_dY);
    s.UpdateActivation();  // the shot's in-view mark
    s.CollideFactions();
    EXPECT_EQ(95, d.Hero().m_nCurHp);
}

}  // namespace
