// Stage coordinates: clamping, the screen rectangle, visibility and area tests, scaling, the
// steering velocity under automatic scroll and the character searches.
#include "game/engine/Search.h"
#include "tests/game/harness/PlayHarness.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A 20 x 15 stage: stage range 320..960 across (field 1280), 320..800 down (field 1120).
class Coordinates : public testing::Test {
protected:
    Coordinates() : fx(20, 15)
    {
        scene.SetupAxes();
        scene.BuildPlayGrid();
    }
    static cGameObj Box(double x, double y, int w, int h)
    {
        cGameObj o;
        o.Setup(0, 1, 0, 0, 0, nullptr, 0, 6, 2, w, h, 32, 32, 0, 0, 0);
        o.m_dX = x;
        o.m_dY = y;
        o.RefreshEdges();
        return o;
    }
    cPlayFixture fx;
    cStageScene scene;
};

struct sClampCase {
    int nMode;
    double dX;
    double dExpectX;
    int nCode;
};

TEST_F(Coordinates, ClampModesAndCodesAcross)
{
    scene.m_AxisX.SetRange(5, 0, 1, 0);  // the view may not go left of column 5 (pixel 480)
    const sClampCase cases[] = {
        {2, 2.5, 2.5, 2},      // in the left border: kept, outside the stage
        {2, -3, 0, 3},         // off the map: put back on it
        {2, 1270, 1260, 3},    // right edge of the map
        {2, 400, 400, 1},      // in the stage, left of the scroll range
        {2, 600, 600, 0},
        {1, 300, 320, 0},      // held in the stage range
        {1, 950, 940, 0},
        {1, 400, 400, 1},      // reported outside the scroll range
        {0, 400, 480, 0},      // held in the scroll range
        {0, 950, 940, 0},
        {7, -50, -50, 0},      // no such mode: nothing
    };
    for (const sClampCase& c : cases) {
        cGameObj o = Box(c.dX, 400, 20, 20);
        EXPECT_EQ(c.nCode, o.ClampToStageX(c.nMode)) << "mode " << c.nMode << " x " << c.dX;
        EXPECT_DOUBLE_EQ(c.dExpectX, o.m_dX) << "mode " << c.nMode << " x " << c.dX;
        EXPECT_DOUBLE_EQ(o.m_dX + 19, o.m_dRight);
        EXPECT_EQ((int)o.m_dX >> 5, o.m_nCellL);
    }
}

TEST_F(Coordinates, ClampDownTheMapLeavesGiantsAndReportsBelow)
{
    struct {
        double y;
        int h;
        double dExpectY;
        int nCode;
    } cases[] = {
        {-10, 400, -10, 0},     // a giant taller than the border is not clamped
        {-10, 20, 0, 3},
        {1110, 20, 1100, 6},    // bottom edge of the map
        {900, 20, 900, 5},      // below the stage
        {100, 20, 100, 2},      // above it
        {500, 20, 500, 0},
    };
    for (auto& c : cases) {
        cGameObj o = Box(400, c.y, 20, c.h);
        EXPECT_EQ(c.nCode, o.ClampToStageY(2)) << c.y << " h " << c.h;
        EXPECT_DOUBLE_EQ(c.dExpectY, o.m_dY);
    }
}

TEST_F(Coordinates, OnScreenEdgesAndAreaAtTheMapEdge)
{
    scene.m_AxisX.m_dPos = 320;
    scene.m_AxisY.m_dPos = 320;
    cGameObj o = Box(300, 400, 20, 20);  // right edge 319: one pixel left of the view
    EXPECT_FALSE(o.IsOnScreen());
    o.m_dX = 301;
    o.RefreshEdges();  // right edge 320
    EXPECT_TRUE(o.IsOnScreen());
    EXPECT_TRUE(o.IsOnScreenAxis(false, true));

    cGameObj edge = Box(0, 400, 20, 20);
    edge.m_bOnScreen = 0;
    EXPECT_TRUE(edge.IsOutOfArea(0, 0, 0, 0, 0, 0, 0, 0));  // touching the map's left edge
    cGameObj inner = Box(200, 400, 20, 20);
    EXPECT_FALSE(inner.IsOutOfArea(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(inner.IsOutOfArea(1, 0, 0, 0, 2, 0, 0, 0));   // right edge 219 <= 320 - 64
    EXPECT_FALSE(inner.IsOutOfArea(1, 0, 0, 0, 4, 0, 0, 0));  // 219 > 320 - 128
    inner.m_bOnScreen = 1;
    EXPECT_FALSE(inner.IsOutOfArea(1, 1, 1, 1, 0, 0, 0, 0));
}

TEST_F(Coordinates, ScreenRectangleOfWalkersAndFliersUnderAutoScroll)
{
    scene.m_AxisX.m_dPos = 400.7;
    cGameObj o = Box(500.6, 400, 20, 20);
    o.UpdateScreenRect();
    EXPECT_EQ((int)(500.6 - 6 - 400), o.m_rcScreen.left);  // walker: t(x - o - t(s))
    EXPECT_EQ(o.m_rcScreen.left + 31, o.m_rcScreen.right);
    o.m_bFly = 1;
    o.UpdateScreenRect();
    EXPECT_EQ(500 - 400 - 6, o.m_rcScreen.left);
    scene.m_AxisX.m_bAutoScroll = 1;
    scene.m_AxisX.m_bAtLimit = 0;
    o.m_bScrollSync = 1;
    o.UpdateScreenRect();
    EXPECT_EQ((int)(500.6 - 400.7) - 6, o.m_rcScreen.left);
}

TEST_F(Coordinates, SetScaleGrowsAboutTheCentreAndKeepsTheFooting)
{
    cGameActor a;
    a.Setup(1, 1, 0, 0, 0, nullptr, 0, 6, 2, 20, 30, 32, 32, 0, 0, 0);
    a.m_dX = 500;
    a.m_dY = 500;
    a.RefreshEdges();
    int nPictureBottom = (int)a.m_dY - a.m_nBoxOfsY + a.m_nDrawH - 1;
    a.SetScale(3, 3, 1);
    EXPECT_EQ(20, a.m_nW);
    EXPECT_DOUBLE_EQ(500, a.m_dX);
    a.SetScale(2, 1, 1);
    EXPECT_EQ(64, a.m_nDrawW);
    EXPECT_EQ(64, a.m_nDrawH);
    EXPECT_EQ(40, a.m_nW);
    EXPECT_EQ(60, a.m_nH);
    EXPECT_DOUBLE_EQ(490, a.m_dX);
    EXPECT_EQ(nPictureBottom, (int)a.m_dY - a.m_nBoxOfsY + a.m_nDrawH - 1);
}

TEST_F(Coordinates, SteeringUnderAutoScroll)
{
    scene.m_AxisX.m_bAutoScroll = 1;
    scene.m_AxisX.m_dAutoStep = 1;
    scene.m_AxisX.m_bAtLimit = 0;
    cGameObj o = Box(400, 400, 20, 20);
    double vx, vy;
    int nDir;
    // A character that moves with the scroll: |v| is the speed and v - s points at the target.
    o.m_bScrollSync = 1;
    EXPECT_FALSE(VelocityToward(vx, vy, nDir, o, 0, 0, 0, 10, 2, 0, 0, 1));
    EXPECT_NEAR(1, vx, 1e-9);
    EXPECT_NEAR(std::sqrt(3.0), vy, 1e-9);
    EXPECT_EQ(2, nDir);
    // One that does not: the scroll is taken off the plain velocity.
    o.m_bScrollSync = 0;
    VelocityToward(vx, vy, nDir, o, 0, 0, 0, 10, 2, 0, 0, 0);
    EXPECT_NEAR(-1, vx, 1e-9);
    EXPECT_NEAR(2, vy, 1e-9);
    EXPECT_EQ(1, nDir);
    // A shot that moves with the scroll keeps the plain velocity; arrival within the speed.
    o.m_bScrollSync = 1;
    EXPECT_TRUE(VelocityToward(vx, vy, nDir, o, 0, 0, 1, 1.5, 2, 1, 0, 1));
    // Fleeing: a negative speed moves away diagonally.
    o.m_bScrollSync = 1;
    VelocityToward(vx, vy, nDir, o, 0, 0, 10, 10, -2, 1, 0, 0);
    EXPECT_NEAR(-std::sqrt(2.0), vx, 1e-9);
    EXPECT_NEAR(-std::sqrt(2.0), vy, 1e-9);
}

TEST_F(Coordinates, NearestCharacterByScopeAndFilters)
{
    tCharaList list;
    auto add = [&](int nId, int x, int y, int bOn, int bActive) {
        cGameChara c;
        c.m_nObjId = nId;
        c.m_nDrawW = c.m_nDrawH = 32;
        c.m_rcScreen = {x, y, x + 31, y + 31};
        c.m_bOnScreen = bOn;
        c.m_bActive = bActive;
        list.push_back(c);
    };
    add(1, 100, 0, 0, 1);   // centre (116, 16): distance 116 + 16 from (0, 0)
    add(2, 0, 100, 0, 1);   // the same distance: the first one wins
    add(3, 500, 0, 0, 0);   // inactive
    cCharaFilter none;
    ASSERT_NE(nullptr, FindNearestChara(0, 0, list, 0, none));
    EXPECT_EQ(1, FindNearestChara(0, 0, list, 0, none)->m_nObjId);  // off screen only: still found
    EXPECT_EQ(nullptr, FindNearestChara(0, 0, list, 2, none));
    EXPECT_EQ(nullptr, FindNearestChara(0, 0, list, 3, none));
    add(4, 400, 400, 1, 1);
    EXPECT_EQ(4, FindNearestChara(0, 0, list, 0, none)->m_nObjId);  // on screen first
    EXPECT_EQ(1, FindNearestChara(0, 0, list, 1, none)->m_nObjId);
    cCharaFilter self;
    self.bExcludeSelf = 1;
    self.nOwnId = 1;
    EXPECT_EQ(2, FindNearestChara(0, 0, list, 1, self)->m_nObjId);
    cCharaFilter var;
    var.bByVar = 1;
    var.nVarNo = 0;
    var.nValue = 3;
    var.nComparison = 6;
    list.back().m_vCharaVar[0] = -6;
    for (cGameChara& c : list)
        if (c.m_nObjId != 4) c.m_vCharaVar[0] = 4;
    EXPECT_EQ(4, FindNearestChara(0, 0, list, 1, var)->m_nObjId);
    list.front().m_bDefeated = 1;
    EXPECT_EQ(2, FindFirstChara(list, none)->m_nObjId);
}

TEST(DistanceRanges, CentreRangeAndSpans)
{
    struct {
        int nLowExt, nHighExt, bWhole, nLow, nHigh;
    } ranges[] = {
        {0, 0, 0, 116, 116}, {0, 0, 1, 100, 132}, {10, 0, 0, 90, 116}, {0, 10, 1, 116, 142}, {5, 10, 1, 95, 142},
    };
    for (auto& r : ranges) {
        int lo, hi;
        CentreRange(lo, hi, 100, 32, r.nLowExt, r.nHighExt, r.bWhole);
        EXPECT_EQ(r.nLow, lo) << r.nLowExt << " " << r.nHighExt << " " << r.bWhole;
        EXPECT_EQ(r.nHigh, hi) << r.nLowExt << " " << r.nHighExt << " " << r.bWhole;
    }
    EXPECT_FALSE(InDistSpan(100, 32, 200, 231, 0, 0, 10, 0, 0, nullptr));  // range ends at 142
    EXPECT_TRUE(InDistSpan(100, 32, 140, 231, 0, 0, 10, 0, 0, nullptr));
    EXPECT_FALSE(InDistSpan(100, 32, 100, 120, 8, 0, 0, 0, 0, nullptr));    // 120 - 8 < 116
    cGameObj other;
    other.m_nH = 24;
    other.m_nDrawH = 32;
    // A walker against a box that with its margin covers the picture: the far end itself.
    EXPECT_TRUE(InDistSpan(100, 32, 100, 120, 8, 0, 0, 0, 1, &other));
    other.m_nH = 20;
    EXPECT_FALSE(InDistSpan(100, 32, 100, 120, 8, 0, 0, 0, 1, &other));
}

TEST(VanishAreas, CharactersFarOutsideTheViewAreErasedOnlyWhenTheKindIsSwitchedOn)
{
    for (int bOn = 0; bOn < 2; bOn++) {
        cPlayFixture fx(60, 15);
        fx.PlaceChara(50, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 59, 14, cPlayFixture::MakeBlock());
        fx.PlaceChara(5, 13, cPlayFixture::MakeChara(0));
        fx.PlaceItem(6, 12, cPlayFixture::MakeItem());
        g_Stage.m_aVanish[VANISH_ENEMY].SetValues(bOn, 0, 0, 0, 2, 0, 0, 0);
        g_Stage.m_aVanish[VANISH_ITEM].SetValues(bOn, 0, 0, 0, 2, 0, 0, 0);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        ASSERT_EQ(1u, d.Scene().m_lChara.size());
        d.RunFrames(1);
        EXPECT_EQ(bOn ? 0u : 1u, d.Scene().m_lChara.size());
        EXPECT_EQ(bOn ? 0u : 1u, d.Scene().m_lItem.size());
        EXPECT_TRUE(d.Rec().m_vDefeat.empty());
    }
}

// The area erase takes every character beyond the vanish side, not only one that acts: one
// whose appearance conditions fail and one still playing its defeat there go in the frame's
// first step too (with the kind's vanish sides off, both stay).
TEST(VanishAreas, AnInactiveOrDefeatedCharacterBeyondTheSideIsErasedToo)
{
    struct sCase {
        const char* pszName;
        bool bAppearFails, bDefeated;
    } aCase[] = {
        {"its appearance conditions fail", true, false},
        {"defeated, its death effect running", false, true},
    };
    for (const sCase& k : aCase)
        for (int bOn = 0; bOn < 2; bOn++) {
            SCOPED_TRACE(testing::Message() << k.pszName << ", vanish " << bOn);
            cPlayFixture fx(60, 15);
            fx.PlaceChara(50, 13, cPlayFixture::MakeHero());
            fx.PlaceBlockRow(0, 59, 14, cPlayFixture::MakeBlock());
            cEdChara c = cPlayFixture::MakeChara(0);
            if (k.bAppearFails) c.m_vAppearCond.resize(1);  // a condition of no kind never holds
            fx.PlaceChara(5, 13, c);
            g_Stage.m_aVanish[VANISH_ENEMY].SetValues(bOn, 0, 0, 0, 2, 0, 0, 0);
            cPlayDriver d;
            ASSERT_TRUE(d.Setup());
            ASSERT_EQ(1u, d.Scene().m_lChara.size());
            cGameChara& g = d.FirstChara();
            if (k.bDefeated) {
                // The drawing plays a death effect to its end; headless it never ends.
                g.m_bDefeated = 1;
                g.m_Effect.m_nNumber = 1;
            }
            d.RunFrames(1);
            EXPECT_EQ(bOn ? 0u : 1u, d.Scene().m_lChara.size());
            if (!bOn && k.bAppearFails) {
                EXPECT_EQ(0, d.FirstChara().m_bActive);
            }
            EXPECT_EQ(bOn ? 1u : 0u, d.Rec().m_vErase.size());
        }
}

}  // namespace
