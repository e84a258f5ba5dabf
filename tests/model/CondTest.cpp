// Conditions and condition lists: their exact bytes, and the upgrade of hand-built old data.
#include "model/flow/Cond.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

namespace {
// A condition with a different value in every field.
cCond DistinctCond()
{
    // Each field gets its own value, so a field written out of place or dropped shows up as a byte
    // mismatch; 70000 needs more than 16 bits and -2 tests that a 16-bit field keeps its sign.
    cCond c;
    c.m_cKind = 4;
    c.m_nValue = 0x11223344;
    c.m_nRandMin = -5;
    c.m_nRandMax = 70000;
    c.m_cTarget = 1;
    c.m_cIndex = 2;
    c.m_cLeftSrc = 3;
    c.m_cVarScope = 4;
    c.m_sVarNo = 0x0506;
    c.m_cRetVal = 7;
    c.m_cRightSrc = 8;
    c.m_cRightTarget = 9;
    c.m_cRightIndex = 10;
    c.m_cRightVarScope = 11;
    c.m_sRightVarNo = -2;
    c.m_cRightRetVal = 12;
    c.m_cCompare = 13;
    c.m_cPercent = 14;
    c.m_cLeftCoord = 15;
    c.m_cRightCoord = 16;
    c.m_cLeftAnchor = 17;
    c.m_cRightAnchor = 18;
    c.m_cDirection = 19;
    return c;
}

std::vector<unsigned char> DistinctCondBytes()
{
    // The 34 value bytes sit between a leading word of 23 and a trailing zero word: 1 kind byte
    // plus 3 words is 13; two groups of four bytes, a 16-bit number and a byte add 14, making 27;
    // seven more bytes make 34.
    return cBytes()
        .I32(23)
        .I8(4).I32(0x11223344).I32(-5).I32(70000)
        .I8(1).I8(2).I8(3).I8(4).I16(0x0506).I8(7)
        .I8(8).I8(9).I8(10).I8(11).I16(-2).I8(12)
        .I8(13).I8(14).I8(15).I8(16).I8(17).I8(18).I8(19)
        .I32(0)
        .Get();
}

// A condition as stored from version 110 up to 882 (no return values, coordinates, anchors).
cBytes CondBytes700(int nKind, int nValue, int nTarget, int nIndex, int nLeftSrc, int nRightSrc, int nRightTarget,
                    int nRightIndex, int nCompare)
{
    // Both variable numbers are written as 1; random bounds, variable scopes, percentage and
    // direction are 0. The builder is returned, not its bytes, so callers call Get themselves.
    cBytes b;
    b.I32(17).I8(nKind).I32(nValue).I32(0).I32(0);
    b.I8(nTarget).I8(nIndex).I8(nLeftSrc).I8(0).I16(1);
    b.I8(nRightSrc).I8(nRightTarget).I8(nRightIndex).I8(0).I16(1);
    b.I8(nCompare).I8(0).I8(0).I32(0);
    return b;
}
}

// Decoding without a version reads the current layout, so the encoded bytes must come back as an
// equal condition.
TEST(Cond, WritesItsThirtyFourValueBytesInOrder)
{
    cCond c = DistinctCond();
    std::vector<unsigned char> v = EncodeRecord(c);
    EXPECT_EQ(DistinctCondBytes(), v);
    // The leading word, the 34 value bytes and the trailing word.
    EXPECT_EQ(4u + 34u + 4u, v.size());

    cCond back;
    ASSERT_TRUE(DecodeRecord(back, v));
    EXPECT_TRUE(back == c);
    // Checked on its own because a 16-bit field read unsigned would give 65534 instead of -2.
    EXPECT_EQ(-2, back.m_sRightVarNo);
}

TEST(Cond, NewConditionIsAllZero)
{
    cCond c;
    // The same frame with all 34 value bytes zero, so a default-built condition has every stored
    // field at 0.
    EXPECT_EQ(cBytes().I32(23).Raw(std::vector<unsigned char>(34, 0)).I32(0).Get(), EncodeRecord(c));
}

TEST(Cond, VersionsBelow110DropTwoWordsAndKeepTheNewerFields)
{
    // Version 42: kind, value, two 16-bit words, compare, direction.
    cCond c;
    // The two 16-bit words hold nonzero values, so any leak of them into m_cTarget, m_cIndex,
    // m_cLeftSrc or m_sVarNo would fail the zero checks below.
    ASSERT_TRUE(DecodeRecord(c, cBytes().I32(6).I8(1).I32(123).I16(0x7777).I16(0x6666).I8(2).I8(3).I32(0).Get(), 42));
    EXPECT_EQ(1, c.m_cKind);
    EXPECT_EQ(123, c.m_nValue);
    EXPECT_EQ(2, c.m_cCompare);
    EXPECT_EQ(3, c.m_cDirection);
    EXPECT_EQ(0, c.m_cTarget);
    EXPECT_EQ(0, c.m_cIndex);
    EXPECT_EQ(0, c.m_cLeftSrc);
    EXPECT_EQ(0, c.m_sVarNo);
    EXPECT_EQ(0, c.m_cPercent);

    // Version 109 also stores the percentage flag before the direction.
    cCond d;
    // Layout: kind 3, value -9, the two dropped words, compare 4, percentage 1, direction 5.
    ASSERT_TRUE(DecodeRecord(d, cBytes().I32(7).I8(3).I32(-9).I16(1).I16(2).I8(4).I8(1).I8(5).I32(0).Get(), 109));
    EXPECT_EQ(3, d.m_cKind);
    EXPECT_EQ(-9, d.m_nValue);
    EXPECT_EQ(4, d.m_cCompare);
    EXPECT_EQ(1, d.m_cPercent);
    EXPECT_EQ(5, d.m_cDirection);
    EXPECT_EQ(0, d.m_sRightVarNo);
}

TEST(Cond, ACutOldConditionRunsNoUpgradeStep)
{
    // Kind 5 of version 100 would become kind 7; cut after its kind, it is left as read.
    cCond c;
    // Only the kind byte and one 16-bit word follow the leading word, so decoding fails and the
    // kind stays 5.
    EXPECT_FALSE(DecodeRecord(c, cBytes().I32(5).I8(5).I16(0).Get(), 100));
    EXPECT_EQ(5, c.m_cKind);
}

TEST(Cond, OldStateConditionBecomesADistanceCondition)
{
    // Version 100, kind 5: steps 1, 6, 7 and 8 make it a distance condition shown always.
    cCond c;
    // Stored bytes: kind 5, value 10, two zero words, compare 0, percentage 0, direction 2; the
    // right source and target of 1 come from the upgrade, not from these bytes.
    ASSERT_TRUE(DecodeRecord(c, cBytes().I32(7).I8(5).I32(10).I16(0).I16(0).I8(0).I8(0).I8(2).I32(0).Get(), 100));
    EXPECT_EQ(COND_DISTANCE, c.m_cKind);
    EXPECT_EQ(0, c.m_cTarget);
    EXPECT_EQ(0, c.m_cLeftSrc);
    EXPECT_EQ(1, c.m_cRightSrc);
    EXPECT_EQ(1, c.m_cRightTarget);
    EXPECT_EQ(10, c.m_nValue);
    EXPECT_EQ(2, c.m_cDirection);
}

TEST(Cond, UpgradeStepsApplyInOrderEachOnTheLastResult)
{
    // Input fields first, then the expected results; the left and right sources are inputs only
    // and are never checked.
    struct sCase {
        int nVersion, nKind, nTarget, nIndex, nLeftSrc, nRightSrc, nRightTarget, nRightIndex, nCompare;
        int nKindOut, nTargetOut, nIndexOut, nRightTargetOut, nRightIndexOut, nCompareOut;
    };
    const sCase aCases[] = {
        // The old system target 2 becomes 5 and then keeps its status index.
        {700, 4, 2, 7, 0, 0, 0, 0, 0, 4, 5, 7, 0, 0, 0},
        // Target 1 keeps its number; its X/Y-and-later status indices move by 2.
        {700, 4, 1, 7, 0, 0, 0, 0, 0, 4, 1, 9, 0, 0, 0},
        {700, 4, 1, 5, 0, 2, 3, 6, 0, 4, 1, 5, 6, 8, 0},
        // Status index 10 below 168: +1 (168), +1 (203), +2 (883).
        {167, 4, 0, 10, 0, 0, 0, 0, 0, 4, 0, 14, 0, 0, 0},
        // The right status follows the same steps.
        {167, 4, 0, 0, 0, 2, 1, 5, 0, 4, 0, 0, 1, 8, 0},
        // Kind 6 with state word 2 below 161 flips its negation.
        {160, 6, 0, 2, 0, 0, 0, 0, 1, 6, 0, 2, 0, 0, 0},
        {161, 6, 0, 2, 0, 0, 0, 0, 1, 6, 0, 2, 0, 0, 1},
        // Kinds 5 and up below 160 move by 2.
        {159, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 1, 0, 0},
        // A state condition below 210 on a character: states from 6 on move by 1.
        {209, 5, 0, 6, 0, 0, 0, 0, 0, 5, 0, 7, 0, 0, 0},
        {209, 5, 2, 6, 0, 0, 0, 0, 0, 5, 5, 6, 0, 0, 0},
        // A distance condition below 657 loses its target.
        {656, 7, 3, 0, 2, 0, 0, 0, 0, 7, 0, 0, 1, 0, 0},
        {746, 7, 3, 0, 2, 0, 0, 0, 0, 7, 3, 0, 0, 0, 0},
    };
    for (const sCase& t : aCases) {
        SCOPED_TRACE(testing::Message() << "version " << t.nVersion << " kind " << t.nKind << " target " << t.nTarget
                                        << " index " << t.nIndex);
        cCond c;
        std::vector<unsigned char> v;
        // From 110 the full layout with value 5 is used; below it only kind and compare can be
        // stored, so target and index checks are skipped for those rows.
        if (t.nVersion >= 110)
            v = CondBytes700(t.nKind, 5, t.nTarget, t.nIndex, t.nLeftSrc, t.nRightSrc, t.nRightTarget, t.nRightIndex,
                             t.nCompare)
                    .Get();
        else
            v = cBytes().I32(7).I8(t.nKind).I32(5).I16(0).I16(0).I8(t.nCompare).I8(0).I8(0).I32(0).Get();
        ASSERT_TRUE(DecodeRecord(c, v, t.nVersion));
        EXPECT_EQ(t.nKindOut, c.m_cKind);
        if (t.nVersion >= 110) {
            EXPECT_EQ(t.nTargetOut, c.m_cTarget);
            EXPECT_EQ(t.nIndexOut, c.m_cIndex);
            EXPECT_EQ(t.nRightIndexOut, c.m_cRightIndex);
        }
        // Checked at every version: row 159 stores no right target, yet kind 5 becomes kind 7 with
        // right target 1.
        EXPECT_EQ(t.nRightTargetOut, c.m_cRightTarget);
        EXPECT_EQ(t.nCompareOut, c.m_cCompare);
    }
}

TEST(Cond, StatusConditionsBelow892LoseCoordinatesAndAnchors)
{
    // Version 890: coordinates stored, anchors not; the anchors a record held are cleared.
    cCond c;
    // Set before decoding so the test shows the decoder clears the anchors rather than leaving
    // what the object already held.
    c.m_cLeftAnchor = 2;
    c.m_cRightAnchor = 1;
    // The 700 layout plus two coordinate bytes: after compare 0 come percentage 0, left coordinate
    // 2, right coordinate 1 and direction 0; there are no anchor bytes.
    std::vector<unsigned char> v = cBytes()
                                       .I32(19)
                                       .I8(4).I32(0).I32(0).I32(0)
                                       .I8(0).I8(6).I8(0).I8(0).I16(0)
                                       .I8(0).I8(0).I8(0).I8(0).I16(0)
                                       .I8(0).I8(0).I8(2).I8(1).I8(0)
                                       .I32(0)
                                       .Get();
    ASSERT_TRUE(DecodeRecord(c, v, 890));
    EXPECT_EQ(2, c.m_cLeftCoord);
    EXPECT_EQ(1, c.m_cRightCoord);
    EXPECT_EQ(0, c.m_cLeftAnchor);
    EXPECT_EQ(0, c.m_cRightAnchor);
    EXPECT_EQ(6, c.m_cIndex);  // 890 is past the status renumbering
}

TEST(CondList, BytesAndRoundTrip)
{
    cCondList l;
    l.m_cEnabled = 1;
    l.m_cMode = 1;
    l.m_vCond.push_back(DistinctCond());
    l.m_vCond.push_back(cCond());
    std::vector<unsigned char> v = EncodeRecord(l);
    // The list frame is a leading word of 2, enabled, mode and a zero word; then comes the
    // condition count, followed by each condition's full record in list order.
    std::vector<unsigned char> expected = cBytes()
                                              .I32(2).I8(1).I8(1).I32(0)
                                              .I32(2)
                                              .Raw(DistinctCondBytes())
                                              .I32(23).Raw(std::vector<unsigned char>(34, 0)).I32(0)
                                              .Get();
    EXPECT_EQ(expected, v);
    cCondList back;
    ASSERT_TRUE(DecodeRecord(back, v));
    EXPECT_TRUE(back == l);
}

TEST(CondList, Version765HasNoConditionsAndIsWrittenWithACountOfZero)
{
    cCondList l;
    // At 765 the bytes end after the zero word with no count, yet decoding succeeds with an empty
    // list.
    ASSERT_TRUE(DecodeRecord(l, cBytes().I32(2).I8(1).I8(0).I32(0).Get(), 765));
    EXPECT_EQ(1, l.m_cEnabled);
    EXPECT_TRUE(l.m_vCond.empty());
    // Writing adds the count word even though the 765 data had none.
    EXPECT_EQ(cBytes().I32(2).I8(1).I8(0).I32(0).I32(0).Get(), EncodeRecord(l));
}

TEST(CondList, EqualityCoversModeAndConditionsInOrder)
{
    cCond a = DistinctCond();
    cCond b;
    b.m_cKind = 1;
    // Vectors compare element by element in order, so the swapped pair differs while the two empty
    // vectors are equal.
    std::vector<cCond> v1{a, b}, v2{b, a}, vEmpty1, vEmpty2;
    EXPECT_FALSE(v1 == v2);
    EXPECT_TRUE(vEmpty1 == vEmpty2);
    EXPECT_TRUE(v1 == std::vector<cCond>(v1));

    cCondList l1, l2;
    l1.m_vCond = v1;
    l2.m_vCond = v1;
    EXPECT_TRUE(l1 == l2);
    // A different mode alone makes the lists unequal; then, with the mode restored, a different
    // order of the same conditions does too.
    l2.m_cMode = 1;
    EXPECT_TRUE(l1 != l2);
    l2.m_cMode = 0;
    l2.m_vCond = v2;
    EXPECT_TRUE(l1 != l2);
}

TEST(CondList, AHugeConditionCountIsRefused)
{
    cCondList l;
    // A count of 0x7FFFFFFF with no condition bytes after it makes decoding fail, and the list
    // keeps no conditions.
    EXPECT_FALSE(DecodeRecord(l, cBytes().I32(2).I8(1).I8(0).I32(0).I32(0x7FFFFFFF).Get()));
    EXPECT_TRUE(l.m_vCond.empty());
}
