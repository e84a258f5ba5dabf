// Whole frames of play: defeats run their course and are erased, lifetimes end without a
// defeat, and a hero that falls out of the stage dies.
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class PlayFrames : public testing::Test {
protected:
    PlayFrames() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceChara(8, 13, cPlayFixture::MakeChara(0));
    }
    cPlayFixture fx;
};

TEST_F(PlayFrames, ADefeatedCharacterIsErasedOnceItsDefeatHasRun)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    int nId = d.FirstChara().m_nObjId;
    d.FirstChara().m_nCurHp = 0;
    EXPECT_EQ(0, d.RunFrames(1));
    ASSERT_EQ((std::vector<int>{nId}), d.Rec().m_vDefeat);
    EXPECT_EQ(1, d.Rec().CountEvent(nId, EV_DEFEATED));
    // Without a defeat effect it lasts one frame more than the frame rate.
    d.RunFrames(59);
    EXPECT_NE(nullptr, d.Chara(nId));
    d.RunFrames(1);
    EXPECT_EQ(nullptr, d.Chara(nId));
    EXPECT_EQ((std::vector<int>{nId}), d.Rec().m_vErase);
    EXPECT_EQ((std::vector<int>{nId}), d.Rec().m_vDefeat);  // defeated once
}

TEST_F(PlayFrames, ALifetimeEndsWithoutADefeat)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cEdShot summon;
    summon.m_cUseLife = 1;
    summon.m_sLife = 1;  // a tenth of a second: 6 frames of 10 steps
    s.SpawnChara(s.m_lChara, 320 + 12 * 32, 320 + 13 * 32, 0, 0, 0, summon, cPlayFixture::MakeChara(0),
                 s.m_nNextCharaId, nullptr);
    int nId = s.m_lChara.back().m_nObjId;
    d.RunFrames(6);
    EXPECT_NE(nullptr, d.Chara(nId));  // 60 steps counted down to 0
    d.RunFrames(1);
    EXPECT_EQ(nullptr, d.Chara(nId));
    EXPECT_TRUE(d.Rec().m_vDefeat.empty());
}

TEST_F(PlayFrames, AHeroThatFallsOutOfTheStageDies)
{
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(1, 14)].m_sGraphicNo = 0;  // a hole under it
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    int nResult = d.RunFrames(600);
    EXPECT_EQ(PLAY_DEATH, nResult);
    EXPECT_EQ(1, d.Hero().m_bDefeated);
    ASSERT_FALSE(d.Rec().m_vSE.empty());
    EXPECT_EQ(SE_HERO_DEATH, d.Rec().m_vSE.back());
    // Afterwards nothing that needs a standing hero runs.
    double y = d.FirstChara().m_dY;
    d.RunFrames(5);
    EXPECT_EQ(y, d.FirstChara().m_dY);
}

TEST_F(PlayFrames, TheHpCheckDefeatsAndErasesWhatCommandsLeft)
{
    fx.PlaceChara(10, 13, cPlayFixture::MakeChara(0));
    fx.PlaceChara(12, 13, cPlayFixture::MakeChara(0));
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    cGameChara* pEmpty = d.Chara(1);
    cGameChara* pGone = d.Chara(2);
    ASSERT_TRUE(pEmpty && pGone && d.Chara(3));
    pEmpty->m_nCurHp = 0;
    pGone->m_bEndPlay = 1;
    EXPECT_EQ(PLAY_GOON, s.CheckZeroHp());
    s.SweepErased();
    EXPECT_EQ((std::vector<int>{1}), d.Rec().m_vDefeat);
    EXPECT_EQ((std::vector<int>{2}), d.Rec().m_vErase);
    EXPECT_EQ(nullptr, d.Chara(2));
    EXPECT_EQ((std::vector<int>{SE_ENEMY_DEATH}), d.Rec().m_vSE);
    d.Hero().m_nCurHp = 0;
    EXPECT_EQ(PLAY_DEATH, s.CheckZeroHp());
}

TEST_F(PlayFrames, AFlyingKindChangeIsTakenBackOnlyWhenACrushAsks)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& h = d.Hero();
    double x0 = h.m_dX, y0 = h.m_dY;
    h.SetFlyKind(2, 1, 1, 1);  // save the place, allow the take-back
    EXPECT_EQ(2, h.m_nPostureSteps);
    h.m_dX += 40;
    EXPECT_EQ(1, h.RevertFlyKind());
    EXPECT_DOUBLE_EQ(x0, h.m_dX);
    EXPECT_DOUBLE_EQ(y0, h.m_dY);
    h.m_dX += 40;
    EXPECT_EQ(1, h.RevertFlyKind());  // the guard still holds, the place is restored once
    EXPECT_DOUBLE_EQ(x0 + 40, h.m_dX);
    // A frame without a crush keeps the hero where it is; the guard then runs out.
    h.SetFlyKind(0, 1, 1, 1);
    h.m_dX = x0 + 64;
    h.OnMovedX();
    d.RunFrames(1);
    EXPECT_NEAR(x0 + 64, h.m_dX, 1e-9);
    EXPECT_EQ(0, h.m_nPostureSteps);
    EXPECT_EQ(0, h.RevertFlyKind());
}

class cAnswerScene : public cStageScene {
public:
    bool EvalConds(const std::vector<cCond>&, int, cGameObj&) override
    {
        m_nAsked++;
        return m_bAnswer;
    }
    bool m_bAnswer = false;
    int m_nAsked = 0;
};

TEST_F(PlayFrames, AppearanceConditionsHoldNowOrOnceLatched)
{
    for (int bLatch = 0; bLatch < 2; bLatch++) {
        cPlayFixture f(20, 15);
        f.PlaceChara(1, 13, cPlayFixture::MakeHero());
        f.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        cEdChara c = cPlayFixture::MakeChara(0);
        c.m_vAppearCond.resize(1);
        c.m_cAppearLatch = (signed char)bLatch;
        f.PlaceChara(8, 3, c);
        cAnswerScene* pScene = new cAnswerScene();
        cPlayDriver d(pScene);
        ASSERT_TRUE(d.Setup());
        cGameChara& g = d.FirstChara();
        double y = g.m_dY;
        d.RunFrames(10);
        EXPECT_EQ(0, g.m_bActive);
        EXPECT_EQ(y, g.m_dY);  // takes no part: does not fall
        pScene->m_bAnswer = true;
        d.RunFrames(1);
        EXPECT_EQ(1, g.m_bActive);
        EXPECT_GT(g.m_dY, y);
        pScene->m_bAnswer = false;
        int nAsked = pScene->m_nAsked;
        d.RunFrames(1);
        EXPECT_EQ(bLatch, g.m_bActive) << "latch " << bLatch;
        EXPECT_EQ(bLatch ? nAsked : nAsked + 10, pScene->m_nAsked);  // a latched one is not asked again
    }
}

}  // namespace
