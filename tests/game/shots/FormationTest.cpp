// Formation start positions, steps and velocities, the aim angle and the clone series of a
// shot command, computed without a scene: an owner with a screen rectangle on a play field
// scrolled to (1000, 500), its objects caught by a recording sink.
#include "game/engine/Formation.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayRandom.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct cRecSink : cLaunchSink {
    void Create(const cShotLaunch& L) override { v.push_back(L); }
    std::vector<cShotLaunch> v;
};

// The field the formations read the scroll from, and the first player the thunder may name.
class cField : public cPlayField {
public:
    cGameActor* FirstPlayer() override { return pHero; }
    cGameActor* pHero = nullptr;
};

void PlaceObj(cGameObj& o, int l, int t, int w = 32, int h = 32)
{
    o.m_rcScreen = {l, t, l + w - 1, t + h - 1};
    o.m_nDrawW = w;
    o.m_nDrawH = h;
}

class Formation : public testing::Test {
protected:
    Formation()
    {
        SetPlayField(&field);
        field.m_AxisX.m_dPos = 1000.0;
        field.m_AxisY.m_dPos = 500.0;
        owner.m_vpTarget.assign(4, nullptr);
        owner.m_nDir = 0;
        owner.m_nControl = 0;
        PlaceObj(owner, 100, 200);  // centre (116, 216) on screen, (1116, 716) on the map
        r.SetDefault();
        r.m_cGiant = 1;
        r.m_cCount = 3;
        r.m_sFormParam[0] = 1;
        r.m_sSpeed = 20;  // 2 pixels a frame
        r.m_cClones = 0;
    }
    ~Formation() override { SetPlayField(nullptr); }

    std::vector<cShotLaunch> Fire(int nDirCode)
    {
        r.m_cDirection = (signed char)nDirCode;
        cRecSink sink;
        LaunchShotFormations(sink, owner, r, 0);
        return sink.v;
    }

    cPlayFixture fx;  // g_Stage at 10 steps a frame, g_System by default
    cField field;
    cGameActor owner;
    cEdShot r;
};

// Launch angle of an object from its velocity (0 left, 90 up, clockwise on screen).
double AngleOf(const cShotLaunch& L)
{
    double a = std::atan2(-L.m_dVY, -L.m_dVX) * 180 / 3.141592653589793;
    return a < 0 ? a + 360 : a;
}

const double KS = 1.4142135623730951;  // 2 pixels a frame along a diagonal, per axis

struct cLineCase {
    int nCode;
    int nFirstX, nFirstY, nStepX, nStepY;
    double dVX, dVY;
};

void ExpectLine(const std::vector<cShotLaunch>& v, const cLineCase& c, int n)
{
    ASSERT_EQ((size_t)n, v.size()) << c.nCode;
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(c.nFirstX + i * c.nStepX, v[i].m_nCurX) << "code " << c.nCode << " object " << i;
        EXPECT_EQ(c.nFirstY + i * c.nStepY, v[i].m_nCurY) << "code " << c.nCode << " object " << i;
        EXPECT_NEAR(c.dVX, v[i].m_dVX, 1e-9) << c.nCode;
        EXPECT_NEAR(c.dVY, v[i].m_dVY, 1e-9) << c.nCode;
    }
}

TEST_F(Formation, StraightAPlainStartForEveryCode)
{
    // Three 16-pixel shots, p0 1 (G 16, g 8). The corner points: XL 1091, XR 1124, YU 691,
    // YD 724; the diagonal shift K x 2 x 16 = 22.6.
    const cLineCase cases[] = {
        {2, 1085, 676, 0, 32, -2, 0},  // centre line 716 - 40
        {3, 1132, 676, 0, 32, 2, 0},
        {6, 1076, 684, 32, 0, 0, -2},
        {7, 1076, 732, 32, 0, 0, 2},
        {8, 1068, 713, 32, -32, -KS, -KS},
        {9, 1068, 701, 32, 32, -KS, KS},
        {10, 1101, 668, 32, 32, KS, -KS},
        {11, 1101, 746, 32, -32, KS, KS},
    };
    for (const cLineCase& c : cases) ExpectLine(Fire(c.nCode), c, 3);

    // The launch offsets move the whole line; a right-facing owner mirrors them when asked.
    r.m_sOffsetX = 5;
    r.m_sOffsetY = -7;
    r.m_cMirrorX = 1;
    ExpectLine(Fire(2), {2, 1090, 669, 0, 32, -2, 0}, 3);
    owner.m_nDir = 1;
    ExpectLine(Fire(2), {2, 1080, 669, 0, 32, -2, 0}, 3);
}

TEST_F(Formation, StraightBStandsOnTheFloorLine)
{
    r.m_cFormation = 1;
    // First y 500 + 231 - 16 + 1, growing upward by G + 16.
    const cLineCase cases[] = {
        {2, 1085, 716, 0, -32, -2, 0}, {3, 1132, 716, 0, -32, 2, 0},   {8, 1085, 716, 0, -32, -KS, -KS},
        {11, 1132, 716, 0, -32, KS, KS}, {6, 1085, 716, 0, -32, 0, -2}, {7, 1085, 716, 0, -32, 0, 2},
    };
    for (const cLineCase& c : cases) ExpectLine(Fire(c.nCode), c, 3);
    owner.m_nDir = 1;  // up and down take the side the owner faces
    ExpectLine(Fire(6), {6, 1132, 716, 0, -32, 0, -2}, 3);
    // An angle only turns the velocity.
    owner.m_nDir = 0;
    r.m_sAngle = 90;
    ExpectLine(Fire(2), {2, 1085, 716, 0, -32, 0, -2}, 3);
}

TEST_F(Formation, SpreadFansFromOnePoint)
{
    r.m_cFormation = 2;
    r.m_sFormParam[0] = 30;
    struct {
        int nCode, nX, nY;
        double dBase;
    } cases[] = {{2, 1085, 708, 0},    {3, 1132, 708, 180},  {6, 1108, 684, 90},   {7, 1108, 732, 270},
                 {8, 1091, 691, 45},   {9, 1091, 724, 315},  {10, 1124, 691, 135}, {11, 1124, 724, 225}};
    for (auto& c : cases) {
        auto v = Fire(c.nCode);
        ASSERT_EQ(3u, v.size());
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(c.nX, v[i].m_nCurX) << c.nCode;
            EXPECT_EQ(c.nY, v[i].m_nCurY) << c.nCode;
            double dWant = std::fmod(c.dBase - 30 + 30 * i + 360, 360);
            EXPECT_NEAR(dWant, AngleOf(v[i]), 1e-9) << c.nCode << " " << i;
            EXPECT_NEAR(2.0, std::hypot(v[i].m_dVX, v[i].m_dVY), 1e-12);
        }
    }
    r.m_cCount = 2;  // even: base - 15 and base + 15
    auto v = Fire(2);
    ASSERT_EQ(2u, v.size());
    EXPECT_NEAR(345, AngleOf(v[0]), 1e-9);
    EXPECT_NEAR(15, AngleOf(v[1]), 1e-9);
}

TEST_F(Formation, ThunderTrainsEnterFromTheViewEdge)
{
    r.m_cFormation = 3;
    r.m_cAimTarget = 2;  // the owner itself is the target
    r.m_cCount = 2;
    r.m_sFormParam[1] = 1;
    // Distances from the target's centre to the edges: right 524, left 116, bottom 264, top 216.
    const cLineCase cases[] = {
        {2, 1624, 708, -32, 0, -2, 0}, {3, 1000, 708, 32, 0, 2, 0},       {6, 1108, 964, 0, -32, 0, -2},
        {7, 1108, 500, 0, 32, 0, 2},   {8, 1364, 964, -22, -22, -KS, -KS}, {9, 1316, 500, -22, 22, -KS, KS},
        {10, 1000, 816, 22, -22, KS, -KS}, {11, 1000, 600, 22, 22, KS, KS},
    };
    for (const cLineCase& c : cases) ExpectLine(Fire(c.nCode), c, 2);

    // The compatibility switch puts a train edge to edge whatever p0 is.
    g_System.m_bCompat554Thunder = 1;
    r.m_sFormParam[0] = 5;
    ExpectLine(Fire(2), {2, 1624, 708, -16, 0, -2, 0}, 2);
    g_System.m_bCompat554Thunder = 0;
    r.m_sFormParam[0] = 1;

    // Two rows 32 pixels apart centred on the target's centre line; three rows likewise.
    r.m_sFormParam[1] = 2;
    r.m_sFormParam[2] = 2;
    auto v = Fire(2);
    ASSERT_EQ(4u, v.size());
    int want[4][2] = {{1624, 692}, {1624, 724}, {1592, 692}, {1592, 724}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(want[i][0], v[i].m_nCurX) << i;
        EXPECT_EQ(want[i][1], v[i].m_nCurY) << i;
    }
    r.m_sFormParam[1] = 3;
    v = Fire(2);
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(676, v[0].m_nCurY);
    EXPECT_EQ(708, v[1].m_nCurY);
    EXPECT_EQ(740, v[2].m_nCurY);
    // A diagonal row steps across the flight line: K x 32 and a shift of K x 16.
    r.m_sFormParam[1] = 2;
    v = Fire(8);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(1353, v[0].m_nCurX);
    EXPECT_EQ(975, v[0].m_nCurY);
    EXPECT_EQ(1375, v[1].m_nCurX);
    EXPECT_EQ(953, v[1].m_nCurY);

    // The rows come from project data: a stored 30000 makes 50 rows, a 0 makes one.
    r.m_sFormParam[1] = 30000;
    EXPECT_EQ(2u * FORM_MAX_ROWS, Fire(2).size());
    r.m_sFormParam[1] = 0;
    EXPECT_EQ(2u, Fire(2).size());

    // The target slot, the hero or nothing.
    r.m_cAimTarget = 0;
    EXPECT_TRUE(Fire(2).empty());
    cGameActor hero;
    PlaceObj(hero, 300, 100);
    field.pHero = &hero;
    r.m_cAimTarget = 1;
    v = Fire(7);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(1000 + 316 - 8, v[0].m_nCurX);
    field.pHero = nullptr;
    EXPECT_TRUE(Fire(7).empty());
}

TEST_F(Formation, ExplosionAndSurround)
{
    r.m_cFormation = 4;
    r.m_cCount = 4;
    auto v = Fire(2);
    ASSERT_EQ(4u, v.size());
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(1108, v[i].m_nCurX);
        EXPECT_EQ(708, v[i].m_nCurY);
        EXPECT_NEAR(90.0 * i, AngleOf(v[i]), 1e-9);
    }
    r.m_cCount = 0;
    EXPECT_TRUE(Fire(2).empty());

    // Direction left: the first object lies r right of the target's centre and flies left.
    r.m_cFormation = 5;
    r.m_cCount = 4;
    r.m_cAimTarget = 2;
    r.m_sFormParam[0] = 6;
    v = Fire(2);
    ASSERT_EQ(4u, v.size());
    int want[4][2] = {{1204, 708}, {1108, 804}, {1013, 708}, {1108, 613}};  // -95.5 truncates to -95
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(want[i][0], v[i].m_nCurX) << i;
        EXPECT_EQ(want[i][1], v[i].m_nCurY) << i;
        EXPECT_NEAR(90.0 * i, AngleOf(v[i]), 1e-9);
    }
    r.m_cAimTarget = 0;  // an empty slot launches nothing
    EXPECT_TRUE(Fire(2).empty());
}

TEST_F(Formation, AimAngleAndRotatedStart)
{
    cShotLaunch L;
    L.Clear();
    L.m_nObjW = L.m_nObjH = 16;
    EXPECT_EQ(0, AimAngle(1116, 716, owner, r, L));
    owner.m_nDir = 1;
    EXPECT_EQ(180, AimAngle(1116, 716, owner, r, L));

    cGameActor target;
    PlaceObj(target, 300, 200);  // centre (1316, 716) on the map
    owner.m_vpTarget[0] = &target;
    EXPECT_EQ(180, AimAngle(1116, 716, owner, r, L));
    EXPECT_EQ(90, AimAngle(1316, 916, owner, r, L));
    EXPECT_EQ(135, AimAngle(1116, 916, owner, r, L));
    EXPECT_EQ(360, AimAngle(1516, 716, owner, r, L));  // straight left comes out as 360

    // A target moving with the automatic scroll (0.6 pixels a step) straight above is led:
    // at 1 pixel a step the shot's own velocity is (0.6, -0.8), which is 126.87 degrees.
    field.m_AxisX.m_bAutoScroll = 1;
    field.m_AxisX.m_dAutoStep = 0.6;
    target.m_bScrollSync = 1;
    r.m_sSpeed = 100;
    L.m_dShotSpeed = 3.0;
    EXPECT_EQ(126, AimAngle(1316, 916, owner, r, L));
    EXPECT_NEAR(10.0, L.m_dShotSpeed, 1e-9);
    // A shot that scrolls itself, or a held scroll, aims plainly.
    r.m_cAutoScrollSync = 1;
    EXPECT_EQ(90, AimAngle(1316, 916, owner, r, L));
    r.m_cAutoScrollSync = 0;
    field.m_AxisX.m_bAtLimit = 1;
    EXPECT_EQ(90, AimAngle(1316, 916, owner, r, L));

    // At angle 0 a square object lands just left of a square owner, centred vertically; at
    // 180 just right of it.
    RotatedStart(L, owner, 0);
    EXPECT_EQ(1084, L.m_nFirstX);
    EXPECT_EQ(708, L.m_nFirstY);
    RotatedStart(L, owner, 180);
    EXPECT_EQ(1132, L.m_nFirstX);
    EXPECT_EQ(707, L.m_nFirstY);  // 707.99999...: the truncation stands as replays have it
    RotatedStart(L, owner, 90);
    EXPECT_EQ(1108, L.m_nFirstX);
    EXPECT_EQ(684, L.m_nFirstY);
}

TEST_F(Formation, ClonesGrowAngleSpeedRangeAndLife)
{
    r.m_cCount = 1;
    r.m_cClones = 2;
    r.m_sAngle = 10;
    r.m_sAngleClone = 5;
    r.m_sSpeedClone = 10;
    r.m_sRange = 4;
    r.m_sRangeClone = 2;
    r.m_sLife = 30;
    r.m_sLifeClone = -10;
    r.m_sOffsetXClone = 3;
    auto v = Fire(2);
    ASSERT_EQ(3u, v.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i, v[i].m_nCloneIdx);
        EXPECT_EQ(10 + 5 * i, v[i].m_nShotAngle);
        EXPECT_NEAR(2.0 + i, v[i].m_dShotSpeed, 1e-12);
        EXPECT_EQ(4 + 2 * i, v[i].m_nShotRange);
        EXPECT_EQ(30 - 10 * i, v[i].m_nShotLife);
        EXPECT_EQ(3 * i, v[i].m_nOffX);
        EXPECT_NEAR(10.0 + 5 * i, AngleOf(v[i]), 1e-9);
    }
    // Mirrored for a right-facing owner: 360 - angle - i x clone.
    r.m_cMirrorAngle = 1;
    owner.m_nDir = 1;
    v = Fire(2);
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ(350, v[0].m_nShotAngle);
    EXPECT_EQ(345, v[1].m_nShotAngle);
    EXPECT_EQ(340, v[2].m_nShotAngle);

    // An aimed shot leading a scrolling target takes the solved speed, and its velocity has
    // that speed; the next clone is solved again from its own nominal speed.
    cGameActor target;
    PlaceObj(target, 100, 0);
    target.m_bScrollSync = 1;
    owner.m_vpTarget[0] = &target;
    field.m_AxisX.m_bAutoScroll = 1;
    field.m_AxisX.m_dAutoStep = 0.6;
    r.m_cMirrorAngle = 0;
    r.m_cAimAtTarget = 1;
    r.m_sAngle = 0;
    r.m_sAngleClone = 0;
    r.m_sSpeed = 100;
    r.m_sSpeedClone = 10;
    v = Fire(2);
    ASSERT_EQ(3u, v.size());
    for (int i = 0; i < 3; i++) EXPECT_NEAR(v[i].m_dShotSpeed, std::hypot(v[i].m_dVX, v[i].m_dVY), 1e-9) << i;
    EXPECT_GT(std::fabs(v[0].m_dShotSpeed - 10.0), 0.5);
    EXPECT_GT(v[1].m_dShotSpeed, v[0].m_dShotSpeed);
    field.m_AxisX.m_bAutoScroll = 0;  // without the scroll: the nominal speeds
    v = Fire(2);
    ASSERT_EQ(3u, v.size());
    EXPECT_NEAR(10.0, v[0].m_dShotSpeed, 1e-12);
    EXPECT_NEAR(11.0, v[1].m_dShotSpeed, 1e-12);
}

TEST_F(Formation, SpreadDrawsComeFromThePlayGeneratorOverAnyRange)
{
    r.m_cCount = 1;
    r.m_cClones = 3;
    struct {
        short sSpread;
    } cases[] = {{1}, {45}, {32767}, {-32768}};
    for (auto& c : cases) {
        r.m_sSpread = c.sSpread;
        g_PlayRandom.Seed(777);
        cPlayRandom ref;
        ref.Seed(777);
        auto v = Fire(2);
        ASSERT_EQ(4u, v.size());
        int nLimit = c.sSpread < 0 ? -c.sSpread : c.sSpread;
        for (auto& L : v) {
            EXPECT_GE(L.m_nShotAngle, -nLimit);
            EXPECT_LE(L.m_nShotAngle, nLimit);
            EXPECT_EQ(ref.Range(-c.sSpread, c.sSpread), L.m_nShotAngle) << c.sSpread;
        }
        // One draw per firing and one for the clone after the last.
        ref.Range(0, 1);
        EXPECT_EQ(ref.State(), g_PlayRandom.State());
    }
    // No spread, no draw: a replay's sequence does not depend on it.
    r.m_sSpread = 0;
    g_PlayRandom.Seed(5);
    Fire(2);
    EXPECT_EQ(5u, g_PlayRandom.State());
}

TEST_F(Formation, DirectionResolutionAndBadRecords)
{
    struct {
        int nDir, nFacing, nWant;
    } cases[] = {{0, 0, 2}, {0, 1, 3}, {1, 0, 3}, {1, 1, 2}, {4, 0, 6}, {4, 1, 7},
                 {5, 0, 7}, {5, 1, 6}, {9, 0, 9}, {12, 0, 2}, {12, 1, 3}};
    for (auto& c : cases) EXPECT_EQ(c.nWant, ResolveLaunchDir(c.nDir, c.nFacing, 0)) << c.nDir << "/" << c.nFacing;

    // A formation number, direction or count that no editor stores launches nothing.
    r.m_cFormation = 6;
    EXPECT_TRUE(Fire(2).empty());
    r.m_cFormation = -1;
    EXPECT_TRUE(Fire(2).empty());
    r.m_cFormation = 0;
    EXPECT_TRUE(Fire(13).empty());
    r.m_cCount = -5;
    EXPECT_TRUE(Fire(2).empty());
    r.m_cCount = 3;
    r.m_cClones = -1;
    EXPECT_TRUE(Fire(2).empty());
}

TEST_F(Formation, SummonUsesTheEntrySize)
{
    // A size-2 character: 64 x 64 pixels in the formation's spacing, speed 1, no angle.
    r.m_cCount = 2;
    r.m_sFormParam[0] = 0;
    r.m_cDirection = 0;
    r.m_sAngle = 40;
    owner.m_nControl = 1;
    cRecSink sink;
    LaunchSummonFormation(sink, owner, r, 64, 0);
    ASSERT_EQ(2u, sink.v.size());
    EXPECT_EQ(64, sink.v[0].m_nObjW);
    EXPECT_EQ(0, sink.v[0].m_nShotAngle);
    EXPECT_NEAR(-1.0, sink.v[0].m_dVX, 1e-12);
    EXPECT_EQ(64, sink.v[1].m_nCurY - sink.v[0].m_nCurY);
}

}  // namespace
