// Database records: their layouts per version, defaults, nested lists and upgrades.
#include "model/database/AnimeRecords.h"
#include "model/database/EffectRecords.h"
#include "model/database/FileRecords.h"
#include "model/database/SwordType.h"
#include "model/database/WorldChip.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

// Layout: value count 2, the name-from-file flag, the volume, string count 2, then name and path.
// Decoding without a version reads the current layout.
TEST(DbRecords, BgmLayoutAndVolumeGate)
{
    cEdBgm b;
    EXPECT_EQ(100, b.m_nVolume);
    b.m_strName = "曲";
    b.m_nNameFromFile = 1;
    b.m_strPath = "bgm\\a.mid";
    b.m_nVolume = 55;
    const std::vector<unsigned char> golden = cBytes().I32(2).I32(1).I32(55).I32(2).Str("曲").Str("bgm\\a.mid").Get();
    EXPECT_EQ(golden, EncodeRecord(b));
    cEdBgm back;
    ASSERT_TRUE(DecodeRecord(back, golden));
    EXPECT_EQ(55, back.m_nVolume);
    EXPECT_EQ("bgm\\a.mid", back.m_strPath);

    // Up to 813 no volume is stored: the record keeps its own.
    cEdBgm old;
    // At version 813 the one stored value is the flag, and the volume keeps the record's own 100.
    // From version 814 the second value is read as the volume.
    ASSERT_TRUE(DecodeRecord(old, cBytes().I32(1).I32(1).I32(2).Str("x").Str("y").Get(), 813));
    EXPECT_EQ(100, old.m_nVolume);
    EXPECT_EQ(1, old.m_nNameFromFile);
    cEdBgm v814;
    ASSERT_TRUE(DecodeRecord(v814, cBytes().I32(2).I32(0).I32(7).I32(2).Str("x").Str("y").Get(), 814));
    EXPECT_EQ(7, v814.m_nVolume);
}

// This gate differs from the volume's. A record of version 150 with no values leaves the flag 0
// even though it was 1 before, so the reader sets the flag rather than keeping it.
TEST(DbRecords, NameFromFileFlagIsOffBelow153)
{
    // Version 152 stores the flag; the reader still takes it as off.
    cEdSound s;
    ASSERT_TRUE(DecodeRecord(s, cBytes().I32(1).I32(1).I32(2).Str("a").Str("wave\\a.wav").Get(), 152));
    EXPECT_EQ(0, s.m_nNameFromFile);
    EXPECT_EQ("wave\\a.wav", s.m_strPath);
    cEdPicture p;
    ASSERT_TRUE(DecodeRecord(p, cBytes().I32(1).I32(1).I32(2).Str("a").Str("b").Get(), 153));
    EXPECT_EQ(1, p.m_nNameFromFile);
    // Version 150 has no flag at all: the value count is 0.
    cEdPicture q;
    q.m_nNameFromFile = 1;
    ASSERT_TRUE(DecodeRecord(q, cBytes().I32(0).I32(2).Str("a").Str("b").Get(), 150));
    EXPECT_EQ(0, q.m_nNameFromFile);
}

TEST(DbRecords, SpecialBitmapGates)
{
    cEdCharaSp c;
    EXPECT_EQ(0, c.m_nGiant);
    EXPECT_EQ(2, c.m_nGiantSize);
    c.m_nGiant = 1;
    c.m_nGiantSize = 5;
    // Value count 3: name-from-file flag 0, giant 1 and giant size 5, then two empty strings.
    EXPECT_EQ(cBytes().I32(3).I32(0).I32(1).I32(5).I32(2).Str("").Str("").Get(), EncodeRecord(c));
    // 171: only the flag, whose gate is 152.
    cEdCharaSp old;
    // Only one value is stored, and it lands on the flag. The giant size keeps its default of 2.
    ASSERT_TRUE(DecodeRecord(old, cBytes().I32(1).I32(1).I32(2).Str("n").Str("p").Get(), 171));
    EXPECT_EQ(2, old.m_nGiantSize);
    EXPECT_EQ(1, old.m_nNameFromFile);
}

TEST(DbRecords, AnimeLayoutWithItsPatterns)
{
    cEdAnime a;
    EXPECT_EQ(1, a.m_cSampleKind);
    ASSERT_EQ(1u, a.m_vPattern.size());
    EXPECT_EQ(1, a.m_vPattern[0].m_nTime);
    a.m_strName = "歩き";
    a.m_sSampleNo = 0x0102;
    a.m_cSampleKind = 4;
    a.m_sSampleStart = -1;
    a.m_vPattern[0].m_nFrame = 7;
    a.m_vPattern.push_back(cEdAnimePattern());
    a.m_vPattern[1].m_nExecCmd = 1;
    // The value count 3 covers the sample number (16 bits), kind (8 bits) and start (16 bits).
    // Then come one string (the name), the pattern count 2, and each pattern as its own record
    // with the frame 7 in the first and the exec flag 1 in the second.
    const std::vector<unsigned char> golden = cBytes()
                                                  .I32(3).I16(0x0102).I8(4).I16(-1)
                                                  .I32(1).Str("歩き")
                                                  .I32(2)
                                                  .I32(3).I32(7).I32(1).I32(0).I32(0)
                                                  .I32(3).I32(0).I32(1).I32(1).I32(0)
                                                  .Get();
    EXPECT_EQ(golden, EncodeRecord(a));
    cEdAnime back;
    ASSERT_TRUE(DecodeRecord(back, golden));
    ASSERT_EQ(2u, back.m_vPattern.size());
    EXPECT_EQ(7, back.m_vPattern[0].m_nFrame);
    EXPECT_EQ(1, back.m_vPattern[1].m_nExecCmd);

    cEdAnime empty;
    // A stored pattern count of zero leaves the list empty, even though a new animation starts
    // with one pattern.
    ASSERT_TRUE(DecodeRecord(empty, cBytes().I32(3).I16(0).I8(1).I16(0).I32(1).Str("").I32(0).Get()));
    EXPECT_TRUE(empty.m_vPattern.empty());
}

TEST(DbRecords, AHugePatternCountIsRefusedNotAllocated)
{
    cEdAnime a;
    // 0x40000000 patterns are refused before any of them is built, and the list ends empty.
    EXPECT_FALSE(DecodeRecord(a, cBytes().I32(3).I16(0).I8(1).I16(0).I32(1).Str("").I32(0x40000000).Get()));
    EXPECT_TRUE(a.m_vPattern.empty());
}

namespace {
// An animation of an old version: name only (no sample fields before 55), no patterns.
cBytes& OldAnime(cBytes& b, const char* pszName)
{
    // Value count 0, one string for the name and a pattern count of 0.
    return b.I32(0).I32(1).Str(pszName).I32(0);
}
}

TEST(DbRecords, AnimeSetUpgradesItsMotions)
{
    cEdAnimeSet set;
    ASSERT_EQ(4u, set.m_vMotion.size());
    EXPECT_EQ("立ち移動", set.m_vMotion[1].m_strName);
    EXPECT_EQ(4, set.m_nInvincibleShift);
    EXPECT_EQ(8, set.m_nBlockShift);

    // 120: four motions named otherwise: motions 3 and 4 are renamed.
    cBytes b;
    // Three values (1, 2, 3), the name, and four motions. The third value becomes the fly shift,
    // so 3 is read back.
    b.I32(3).I32(1).I32(2).I32(3).I32(1).Str("set").I32(4);
    for (const char* p : {"a", "b", "c", "d"}) OldAnime(b, p);
    cEdAnimeSet s120;
    ASSERT_TRUE(DecodeRecord(s120, b.Get(), 120));
    ASSERT_EQ(4u, s120.m_vMotion.size());
    EXPECT_EQ("a", s120.m_vMotion[0].m_strName);
    EXPECT_EQ("b", s120.m_vMotion[1].m_strName);
    EXPECT_EQ("飛行", s120.m_vMotion[2].m_strName);
    EXPECT_EQ("飛行移動", s120.m_vMotion[3].m_strName);
    EXPECT_EQ(3, s120.m_nFlyShift);

    // 100: two motions, no fly shift: two default motions are appended and named.
    cBytes c;
    // Only two values, so the fly shift is not stored and keeps the 9 set beforehand. The two
    // motions are padded to four, and the last new one has a single default pattern.
    c.I32(2).I32(1).I32(2).I32(1).Str("set").I32(2);
    OldAnime(c, "x");
    OldAnime(c, "y");
    cEdAnimeSet s100;
    s100.m_nFlyShift = 9;
    ASSERT_TRUE(DecodeRecord(s100, c.Get(), 100));
    ASSERT_EQ(4u, s100.m_vMotion.size());
    EXPECT_EQ("y", s100.m_vMotion[1].m_strName);
    EXPECT_EQ("飛行", s100.m_vMotion[2].m_strName);
    EXPECT_EQ("飛行移動", s100.m_vMotion[3].m_strName);
    EXPECT_EQ(1u, s100.m_vMotion[3].m_vPattern.size());
    EXPECT_EQ(9, s100.m_nFlyShift);

    // 128 keeps what it stored.
    cBytes d;
    d.I32(3).I32(1).I32(2).I32(3).I32(1).Str("set").I32(4);
    // Current animation records: version 128 keeps the stored name "c" where version 120 renamed
    // it.
    for (const char* p : {"a", "b", "c", "d"}) d.I32(3).I16(0).I8(1).I16(0).I32(1).Str(p).I32(0);
    cEdAnimeSet s128;
    ASSERT_TRUE(DecodeRecord(s128, d.Get(), 128));
    EXPECT_EQ("c", s128.m_vMotion[2].m_strName);
}

TEST(DbRecords, AssignedAnimeSetIsADeepCopy)
{
    // Assignment and copy construction both copy the nested motions and patterns: changing frame
    // 2/0 in the copy leaves the source's 5.
    cEdAnimeSet a;
    a.m_vMotion[2].m_vPattern[0].m_nFrame = 5;
    cEdAnimeSet b;
    b = a;
    b.m_vMotion[2].m_vPattern[0].m_nFrame = 6;
    EXPECT_EQ(5, a.m_vMotion[2].m_vPattern[0].m_nFrame);
    EXPECT_EQ(EncodeRecord(a).size(), EncodeRecord(b).size());
    cEdAnimeSet c(a);
    EXPECT_EQ(EncodeRecord(a), EncodeRecord(c));
}

TEST(DbRecords, SwordTypeAndPositions)
{
    cEdSwordType t;
    // A new sword type has one position with time 1 and the flip flag 1.
    ASSERT_EQ(1u, t.m_vPos.size());
    EXPECT_EQ(1, t.m_vPos[0].m_nTime);
    EXPECT_EQ(1, t.m_vPos[0].m_nFlipX);
    t.m_vPos[0].m_nDir = 3;
    const std::vector<unsigned char> golden = cBytes()
                                                  .I32(1).I32(0).I32(3).Str("").Str("").Str("")
                                                  .I32(1)
                                                  .I32(10).I32(0).I32(0).I32(1).I32(0).I32(3).I32(0).I32(0).I32(0).I32(0).I32(1)
                                                  .I32(0)
                                                  .Get();
    EXPECT_EQ(golden, EncodeRecord(t));

    // 137: positions without the flip flags keep their defaults.
    cEdSwordType old;
    // Version 137 stores eight position values without the flip flags. FlipX keeps its default of
    // 1, while the third and eighth stored values are read as the direction and the time.
    ASSERT_TRUE(DecodeRecord(old, cBytes()
                                      .I32(0).I32(3).Str("s").Str("l").Str("r")
                                      .I32(1)
                                      .I32(8).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).I32(0)
                                      .Get(),
                             137));
    ASSERT_EQ(1u, old.m_vPos.size());
    EXPECT_EQ(1, old.m_vPos[0].m_nFlipX);
    EXPECT_EQ(3, old.m_vPos[0].m_nDir);
    EXPECT_EQ(8, old.m_vPos[0].m_nTime);
}

TEST(DbRecords, EffectAndFrames)
{
    cEdEffect e;
    EXPECT_EQ(32, e.m_nWidth);
    EXPECT_EQ(32, e.m_nHeight);
    ASSERT_EQ(1u, e.m_vFrame.size());
    EXPECT_EQ(1, e.m_vFrame[0].m_nTime);
    // The default effect encodes width and height 32 and two empty strings, then one frame record.
    EXPECT_EQ(cBytes().I32(4).I32(0).I32(32).I32(32).I32(0).I32(2).Str("").Str("").I32(1).I32(2).I32(0).I32(1).I32(0).Get(),
              EncodeRecord(e));
}

TEST(DbRecords, CharacterEffectLayout)
{
    cEdCharaEffect c;
    EXPECT_EQ(1, c.m_nKind);
    c.m_strName = "e";
    c.m_nKind = 12;
    for (int i = 0; i < 5; i++) c.m_anParam[i] = i - 2;
    // Value count 2, then the kind 12, five parameters from -2 to 2, string count 1 and the name.
    const std::vector<unsigned char> golden = cBytes().I32(2).I32(12).I32(-2).I32(-1).I32(0).I32(1).I32(2).I32(1).Str("e").Get();
    EXPECT_EQ(golden, EncodeRecord(c));
    cEdCharaEffect back;
    ASSERT_TRUE(DecodeRecord(back, golden));
    EXPECT_EQ(2, back.m_anParam[4]);
}

TEST(DbRecords, EffectParametersUpgradeAt510AndBelow)
{
    struct sCase {
        bool bScreen;
        int nVersion, nKind, nParam;  // parameter index 0..4 that the upgrade sets
        int nExpected;
    };
    // Every stored parameter is 77, so any other result was set by the upgrade. At version 510 or
    // lower: character kind 10 gets parameter 3 = 2, kinds 4 and 5 get parameter 4 = 2, and kind 6
    // is untouched. Screen kind 6 gets parameter 4 = 8, kind 7 gets 10, kind 10 gets parameter 3 =
    // 8, and kind 4 is untouched. At version 511 nothing changes.
    const sCase aCases[] = {
        {false, 510, 10, 3, 2}, {false, 511, 10, 3, 77}, {false, 510, 4, 4, 2}, {false, 300, 5, 4, 2},
        {false, 510, 6, 4, 77}, {true, 510, 6, 4, 8},    {true, 510, 7, 4, 10}, {true, 510, 10, 3, 8},
        {true, 511, 7, 4, 77},  {true, 510, 4, 4, 77},
    };
    for (const sCase& t : aCases) {
        SCOPED_TRACE(testing::Message() << (t.bScreen ? "screen " : "chara ") << t.nVersion << " kind " << t.nKind);
        std::vector<unsigned char> v = cBytes().I32(2).I32(t.nKind).I32(77).I32(77).I32(77).I32(77).I32(77).I32(1).Str("").Get();
        if (t.bScreen) {
            cEdScreenEffect s;
            ASSERT_TRUE(DecodeRecord(s, v, t.nVersion));
            EXPECT_EQ(t.nExpected, s.m_anParam[t.nParam]);
        } else {
            cEdCharaEffect c;
            ASSERT_TRUE(DecodeRecord(c, v, t.nVersion));
            EXPECT_EQ(t.nExpected, c.m_anParam[t.nParam]);
        }
    }
}

TEST(DbRecords, WorldChipRoundTrip)
{
    cEdWorldChip w;
    w.m_nNo = 3;
    w.m_bNoPass = 1;
    w.m_nGraphic = 74;
    w.m_strName = "山";
    w.m_strText2 = "t";
    // Value count 3: number 3, no-pass 1 and graphic 74. Then string count 2: the name and the
    // second text.
    const std::vector<unsigned char> golden = cBytes().I32(3).I32(3).I32(1).I32(74).I32(2).Str("山").Str("t").Get();
    EXPECT_EQ(golden, EncodeRecord(w));
    cEdWorldChip back;
    ASSERT_TRUE(DecodeRecord(back, golden, 100));
    EXPECT_EQ("t", back.m_strText2);
}

TEST(DbRecords, CutOldRecordsRunNoUpgradeStep)
{
    // A set of version 100 whose second motion is cut keeps the two motions it announced
    // instead of being padded to four.
    cBytes b;
    b.I32(2).I32(1).I32(2).I32(1).Str("set").I32(2);
    OldAnime(b, "x").I32(0).I32(1);
    cEdAnimeSet set;
    // The decode fails, and the padding to four motions does not run, so only the two announced
    // motions are left.
    EXPECT_FALSE(DecodeRecord(set, b.Get(), 100));
    EXPECT_EQ(2u, set.m_vMotion.size());
    // A circle of version 510 cut in its parameters does not take the default of parameter 4.
    cEdCharaEffect e;
    // A record of kind 10 cut after its first parameter fails, and parameter 3 stays 0 rather than
    // taking the upgrade's 2.
    EXPECT_FALSE(DecodeRecord(e, cBytes().I32(2).I32(10).I32(77).Get(), 510));
    EXPECT_EQ(0, e.m_anParam[3]);
}
