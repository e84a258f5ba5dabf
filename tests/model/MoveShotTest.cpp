// Move and shot records: exact bytes in file order, the version gates and their upgrades.
#include "model/database/Database.h"
#include "model/flow/EdMove.h"
#include "model/flow/EdShot.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

namespace {
// A move record stored at nVersion, every field holding its number in the field list (1..35),
// the double 2.5; the fields a version lacks are left out. Written from the layout, not by
// the record's writer.
std::vector<unsigned char> MoveBytes(int v, int nAnimeMode = 34)
{
    cBytes f;
    int n = 0;
    auto c = [&](int nField) { f.I8(nField); n++; };
    auto s = [&](int nField) { f.I16(nField); n++; };
    c(1); c(2); s(3); s(4);
    if (v >= 158) c(5);
    c(6); c(7); s(8); s(9); s(10); s(11); c(12);
    if (v >= 891) c(13);
    if (v >= 892) c(14);
    c(15); c(16); c(17); c(18); c(19); c(20); c(21);
    if (v >= 162) c(22);
    c(23); s(24); s(25); s(26); s(27);
    if (v >= 159) c(28);
    s(29); s(30); c(31); s(32);
    f.F64(2.5);
    n++;
    if (v >= 162) c(nAnimeMode);
    if (v >= 767) c(35);
    return cBytes().I32(n).Raw(f.Get()).I32(0).Get();
}

// A shot record stored at nVersion in file order, field k holding k (k = 1..64), the arrays
// 3 and 29 holding k, k + 100, k + 200 and the power 0x01020304; overrides by field number.
std::vector<unsigned char> ShotBytes(int v, std::vector<std::pair<int, int>> vSet = {})
{
    auto val = [&](int k) {
        for (auto& p : vSet)
            if (p.first == k) return p.second;
        return k;
    };
    const int aBytes[65] = {0, 1, 1, 6, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1,
                            1, 1, 6, 1, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 4, 2, 1, 2, 1,
                            2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1};
    cBytes f;
    int n = 0;
    for (int k = 1; k <= 64; k++) {
        if ((k == 4 && v < 671) || ((k == 7 || k == 30) && v < 767) || (k == 10 && v < 158) || (k == 31 && v < 211) ||
            (k >= 34 && k <= 36 && v < 213) || (k == 46 && v < 636) || (k == 57 && v < 197) ||
            (k >= 63 && v < 762))
            continue;
        n++;
        switch (aBytes[k]) {
        case 1: f.I8(val(k)); break;
        case 2: f.I16(val(k)); break;
        case 4: f.I32(k == 49 ? 0x01020304 : val(k)); break;
        case 6: f.I16(val(k)).I16(val(k) + 100).I16(val(k) + 200); break;
        }
    }
    return cBytes().I32(n).Raw(f.Get()).I32(0).Get();
}
}

TEST(EdMove, DefaultsAndFiftyFiveValueBytes)
{
    cEdMove m;
    EXPECT_EQ(10, m.m_sSpeed);
    EXPECT_EQ(1, m.m_cMirrorAngle);
    EXPECT_EQ(1, m.m_cUseTargetX);
    EXPECT_EQ(1, m.m_cUseTargetY);
    EXPECT_EQ(1, m.m_cUntilArrive);
    EXPECT_EQ(1, m.m_cMirrorX);
    EXPECT_EQ(0, m.m_cMirrorY);
    EXPECT_EQ(1, m.m_cReverseOnTurn);
    EXPECT_EQ(1.0, m.m_dTurnFactor);
    EXPECT_EQ(0, m.m_cTargetNo);
    std::vector<unsigned char> v = EncodeRecord(m);
    EXPECT_EQ(4u + 55u + 4u, v.size());
    EXPECT_EQ(35, v[0]);
}

TEST(EdMove, ReadsAndWritesEveryFieldInFileOrder)
{
    const std::vector<unsigned char> golden = MoveBytes(980);
    cEdMove m;
    ASSERT_TRUE(DecodeRecord(m, golden));
    EXPECT_EQ(1, m.m_cSpecType);
    EXPECT_EQ(5, m.m_cMirrorAngle);
    EXPECT_EQ(13, m.m_cTargetUnit);
    EXPECT_EQ(14, m.m_cAnchor);
    EXPECT_EQ(28, m.m_cDistanceUnit);
    EXPECT_EQ(32, m.m_sMaxSpeed);
    EXPECT_EQ(2.5, m.m_dTurnFactor);
    EXPECT_EQ(34, m.m_cAnimeMode);
    EXPECT_EQ(35, m.m_cTargetNo);
    EXPECT_EQ(golden, EncodeRecord(m));
}

TEST(EdMove, Version150ClearsTheFieldsItLacks)
{
    cEdMove m;
    m.m_cMirrorAngle = 9;
    m.m_cDistanceUnit = 9;
    m.m_cKeepFacing = 9;
    m.m_cAnimeMode = 9;
    ASSERT_TRUE(DecodeRecord(m, MoveBytes(150), 150));
    EXPECT_EQ(0, m.m_cMirrorAngle);
    EXPECT_EQ(0, m.m_cDistanceUnit);
    EXPECT_EQ(0, m.m_cKeepFacing);
    EXPECT_EQ(0, m.m_cAnimeMode);
    EXPECT_EQ(1, m.m_cSpecType);
    EXPECT_EQ(12, m.m_cTargetType);
    EXPECT_EQ(21, m.m_cNoJitter);
    EXPECT_EQ(23, m.m_cSpeedSpec);
    EXPECT_EQ(29, m.m_sAccuracy);
    EXPECT_EQ(2.5, m.m_dTurnFactor);
    EXPECT_EQ(0, m.m_cTargetNo);  // not stored before 767: the default stays
}

TEST(EdMove, AnimeModeOneBecomesTwoBelow830)
{
    struct {
        int nVersion, nStored, nRead;
    } aCases[] = {{800, 1, 2}, {800, 0, 0}, {800, 2, 2}, {829, 1, 2}, {830, 1, 1}, {980, 1, 1}};
    for (auto& t : aCases) {
        SCOPED_TRACE(t.nVersion);
        cEdMove m;
        ASSERT_TRUE(DecodeRecord(m, MoveBytes(t.nVersion, t.nStored), t.nVersion));
        EXPECT_EQ(t.nRead, m.m_cAnimeMode);
    }
}

TEST(EdMove, EqualityIncludesTheTurnFactor)
{
    cEdMove a, b;
    EXPECT_TRUE(a == b);
    b.m_dTurnFactor = 1.5;
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
    b.m_cTargetNo = 3;
    EXPECT_FALSE(a == b);
}

TEST(EdShot, DefaultsAndNinetySevenValueBytes)
{
    cEdShot s;
    EXPECT_EQ(1, s.m_cSameFaction);
    EXPECT_EQ(1, s.m_cMirrorAngle);
    EXPECT_EQ(1, s.m_cMirrorX);
    EXPECT_EQ(1, s.m_cGiant);
    EXPECT_EQ(0, s.m_cMirrorY);
    EXPECT_EQ(0, s.m_sEffect);
    std::vector<unsigned char> v = EncodeRecord(s);
    EXPECT_EQ(4u + 97u + 4u, v.size());
    EXPECT_EQ(64, v[0]);
}

TEST(EdShot, FileOrderDiffersFromDeclarationOrder)
{
    // Values small enough to pass the writer's clean-up: giant 26 stays, effect 1 of 2 stays.
    const std::vector<unsigned char> golden = ShotBytes(980, {{52, 1}});
    cEdShot s;
    ASSERT_TRUE(DecodeRecord(s, golden));
    EXPECT_EQ(3, s.m_sFormParam[0]);
    EXPECT_EQ(203, s.m_sFormParam[2]);
    EXPECT_EQ(37, s.m_sRange);      // the range value comes before its flag
    EXPECT_EQ(38, s.m_cUseRange);
    EXPECT_EQ(55, s.m_cSummonMode);
    EXPECT_EQ(56, s.m_cFailIfHero);  // the failure flags come before the palette fields
    EXPECT_EQ(57, s.m_cFailIfEnemy);
    EXPECT_EQ(58, s.m_cPalette);
    EXPECT_EQ(59, s.m_sEntry);
    EXPECT_EQ(60, s.m_cFactionMode);
    EXPECT_EQ(0x01020304, s.m_nPower);
    EXPECT_EQ(129, s.m_sMoveParam[1]);
    EXPECT_EQ(64, s.m_cFlowId);
    EXPECT_EQ(golden, EncodeRecord(s));
}

TEST(EdShot, UpgradesOfOldVersions)
{
    // Version 150: no mirror angle, no failure flag for enemies, no accel, no block-character
    // piercing, no aim target; homing movement type 6 keeps in step with the auto-scroll.
    cEdShot s;
    s.m_cAimTarget = 2;
    s.m_cUseAccel = 1;
    s.m_sAccel = 5;
    s.m_sAccelClone = 5;
    ASSERT_TRUE(DecodeRecord(s, ShotBytes(150, {{28, 6}, {56, 1}, {45, 1}}), 150));
    EXPECT_EQ(0, s.m_cMirrorAngle);
    EXPECT_EQ(1, s.m_cFailIfEnemy);
    EXPECT_EQ(1, s.m_cAutoScrollSync);
    EXPECT_EQ(0, s.m_cUseAccel);
    EXPECT_EQ(0, s.m_sAccel);
    EXPECT_EQ(0, s.m_sAccelClone);
    EXPECT_EQ(1, s.m_cPierceBlockChara);
    EXPECT_EQ(0, s.m_cAimTarget);
    EXPECT_EQ(6, s.m_cMoveType);
    EXPECT_EQ(58, s.m_cPalette);

    struct {
        int nVersion, nMoveType, nSync;
    } aSync[] = {{200, 6, 1}, {200, 4, 1}, {200, 7, 1}, {200, 8, 0}, {200, 3, 0}, {211, 8, 0}, {211, 6, 1}, {212, 6, 31}, {212, 8, 31}};
    for (auto& t : aSync) {
        SCOPED_TRACE(testing::Message() << t.nVersion << " type " << t.nMoveType);
        cEdShot r;
        ASSERT_TRUE(DecodeRecord(r, ShotBytes(t.nVersion, {{28, t.nMoveType}}), t.nVersion));
        EXPECT_EQ(t.nSync, r.m_cAutoScrollSync);
    }

    // From 636 the block-character piercing is stored; from 671 the aim target.
    cEdShot t;
    ASSERT_TRUE(DecodeRecord(t, ShotBytes(670, {{45, 0}}), 670));
    EXPECT_EQ(46, t.m_cPierceBlockChara);
    EXPECT_EQ(0, t.m_cAimTarget);
    EXPECT_EQ(0, t.m_cAimTargetNo);
    cEdShot u;
    ASSERT_TRUE(DecodeRecord(u, ShotBytes(671), 671));
    EXPECT_EQ(4, u.m_cAimTarget);
}

TEST(EdShot, WriterRepairsGiantSizeAndEffectNumber)
{
    const int nEffects = (int)g_Database.m_vEffect.size();
    struct {
        int nGiant, nEffect, nGiantOut, nEffectOut;
    } aCases[] = {{0, nEffects, 1, 0}, {-3, -1, 1, 0}, {10, nEffects - 1, 10, nEffects - 1}, {1, 0, 1, 0}};
    for (auto& t : aCases) {
        cEdShot s;
        s.m_cGiant = (signed char)t.nGiant;
        s.m_sEffect = (short)t.nEffect;
        cEdShot back;
        ASSERT_TRUE(DecodeRecord(back, EncodeRecord(s)));
        EXPECT_EQ(t.nGiantOut, back.m_cGiant);
        EXPECT_EQ(t.nEffectOut, back.m_sEffect);
    }
    // A stored effect number past the list is repaired when read.
    cEdShot r;
    ASSERT_TRUE(DecodeRecord(r, ShotBytes(980, {{52, 300}})));
    EXPECT_EQ(0, r.m_sEffect);
}

TEST(MoveShot, CutRecordsAreReportedNotReadPastTheirEnd)
{
    std::vector<unsigned char> v = MoveBytes(980);
    v.resize(v.size() - 6);
    cEdMove m;
    EXPECT_FALSE(DecodeRecord(m, v));
    std::vector<unsigned char> w = ShotBytes(980);
    w[0] = 65;  // one field more than the version has
    cEdShot s;
    EXPECT_FALSE(DecodeRecord(s, w));
}

TEST(MoveShot, CutOldRecordsRunNoUpgradeStep)
{
    // Version 150 lacks the mirror-angle flag, which the upgrade would set to 0: a record that
    // turns out cut keeps its own value instead of being worked on further.
    std::vector<unsigned char> v = MoveBytes(150);
    v.resize(v.size() - 6);
    cEdMove m;
    EXPECT_FALSE(DecodeRecord(m, v, 150));
    EXPECT_EQ(1, m.m_cMirrorAngle);
    std::vector<unsigned char> w = ShotBytes(150);
    w.resize(10);
    cEdShot s;
    EXPECT_FALSE(DecodeRecord(s, w, 150));
    EXPECT_EQ(1, s.m_cMirrorAngle);
}
