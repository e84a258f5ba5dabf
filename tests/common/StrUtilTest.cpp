// String helpers and the small helpers of Misc.h, as tables of cases.
#include "common/util/Misc.h"
#include "common/util/StrUtil.h"
#include <gtest/gtest.h>
#include <climits>
#include <set>

TEST(StrUtil, StrMid)
{
    // Each case cuts "abcdef" from nStart for nLength characters. A start before 0 is moved to 0
    // and the length shrinks by the same amount, so {-2, 3} keeps 1 character ("a"). A length that
    // is negative, given or left after that shrink, takes the rest. A start at or past the end
    // gives "".
    struct {
        int nStart, nLength;
        const char* pszOut;
    } cases[] = {
        {2, 3, "cde"}, {4, 10, "ef"}, {7, 1, ""}, {6, 1, ""}, {-2, 3, "a"}, {0, 0, ""},
        {1, -1, "bcdef"}, {-3, 2, "abcdef"}  /* the length made negative takes the rest */, {-1, -1, "abcdef"}, {0, 6, "abcdef"},
    };
    for (auto& c : cases) {
        // Several cases expect "", so the trace names the start and length to tell a failing case
        // apart.
        SCOPED_TRACE(testing::Message() << c.nStart << "," << c.nLength);
        EXPECT_EQ(c.pszOut, StrMid("abcdef", c.nStart, c.nLength));
    }
}

TEST(StrUtil, NumToStr)
{
    // The fields are the value, the minimum count of digits, zero fill instead of spaces, and a
    // forced plus sign. The sign is written before the padding, so -42 at width 4 gives "-0042",
    // which is five characters. A number wider than the minimum, such as 123 at width 2, is never
    // cut.
    struct {
        int nValue, nMin;
        bool bZero, bPlus;
        const char* pszOut;
    } cases[] = {
        {5, 3, true, false, "005"},
        {5, 3, false, false, "  5"},
        {105, 3, false, false, "105"},  // inner zeros stay
        {100, 5, false, false, "  100"},
        {-42, 4, true, false, "-0042"},
        {-42, 4, false, false, "-  42"},
        {0, 1, false, true, "+0"},
        {0, 3, false, false, "  0"},
        {7, 0, false, true, "+7"},
        {123, 2, true, false, "123"},
        {INT_MIN, 1, false, false, "-2147483648"},
        {INT_MAX, 1, false, false, "2147483647"},
    };
    for (auto& c : cases) {
        // Every expected output in the table differs, so it names the case.
        SCOPED_TRACE(c.pszOut);
        std::string str;
        NumToStr(str, c.nValue, c.nMin, c.bZero, c.bPlus);
        EXPECT_EQ(c.pszOut, str);
    }
    std::string str;
    // A short value is padded the same way: -7 becomes "-007". PadNumber overwrites str and
    // zero-fills 42 to four digits.
    NumToStr(str, (short)-7, 3, true, false);
    EXPECT_EQ("-007", str);
    PadNumber(str, 42, 4);
    EXPECT_EQ("0042", str);
}

TEST(StrUtil, CountDigits)
{
    // Zero counts as one digit, and the largest 32-bit unsigned value has ten.
    EXPECT_EQ(1, CountDigits(0));
    EXPECT_EQ(1, CountDigits(9));
    EXPECT_EQ(2, CountDigits(10));
    EXPECT_EQ(3, CountDigits(999));
    EXPECT_EQ(10, CountDigits(4294967295u));
}

TEST(StrUtil, FormatString)
{
    std::string str;
    FormatString(str, "%s_%d", "abc", 7);
    EXPECT_EQ("abc_7", str);
    EXPECT_EQ("x-1", FormatString("x%d", -1));
    // The out-parameter form replaces what str held before ("abc_7") rather than appending to it.
    FormatString(str, "%s", "");
    EXPECT_EQ("", str);

    // A text beyond 5119 bytes is cut, and never through a double-byte character.
    std::string strLong(5118, 'a');
    // The first added character would straddle the 5119-byte limit, so all of it is dropped. The
    // result is exactly the 5118 'a's, not 5119 bytes with half a character.
    FormatString(str, "%s%s", strLong.c_str(), "あい");
    EXPECT_EQ(strLong, str);
    // Single-byte text has no character to protect, so it is cut at exactly 5119 bytes.
    FormatString(str, "%s%s", std::string(6000, 'b').c_str(), "");
    EXPECT_EQ(5119u, str.size());
}

TEST(StrUtil, SetGetAndEqual)
{
    std::string str = "x";
    // SetStr returns the stored text. Given nullptr, it empties the string and returns nullptr,
    // and GetStr then gives "". StrEqual answers 1 or 0 and treats nullptr as equal to "".
    EXPECT_STREQ("abc", SetStr(str, "abc"));
    EXPECT_EQ(nullptr, SetStr(str, nullptr));
    EXPECT_EQ("", str);
    EXPECT_STREQ("", GetStr(str));
    EXPECT_EQ(1, StrEqual("a", "a"));
    EXPECT_EQ(0, StrEqual("a", "b"));
    EXPECT_EQ(1, StrEqual(nullptr, ""));
}

TEST(StrUtil, DigitStringsSaturate)
{
    // Both parsers skip leading spaces, take one sign and stop at the first non-digit. No digits
    // gives 0. A value past the type's range clamps to its limit, so "2147483648" fits in 64 bits
    // but gives INT_MAX from the int parser.
    struct {
        const char* pszText;
        long long nValue;
        int nInt;
    } cases[] = {
        {"0", 0, 0},
        {"  -12x", -12, -12},
        {"+7", 7, 7},
        {"2147483647", 2147483647LL, INT_MAX},
        {"2147483648", 2147483648LL, INT_MAX},
        {"-2147483649", -2147483649LL, INT_MIN},
        {"99999999999999999999999", LLONG_MAX, INT_MAX},
        {"-99999999999999999999999", LLONG_MIN, INT_MIN},
        {"9223372036854775807", LLONG_MAX, INT_MAX},
        {"-9223372036854775808", LLONG_MIN, INT_MIN},
        {"abc", 0, 0},
        {"", 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(c.nValue, StrToInt64Sat(c.pszText));
        EXPECT_EQ(c.nInt, StrToIntSat(c.pszText));
    }
    // Even when the value saturates, pEnd points just past all 15 digits.
    const char* pEnd = nullptr;
    StrToIntSat("123456789012345 rest", &pEnd);
    EXPECT_STREQ(" rest", pEnd);
}

TEST(Misc, StepToward)
{
    // Each case gives a start position, an integer target, the speed, whether the target counts as
    // reached and the position expected after one step.
    struct {
        double x, y;
        int tx, ty;
        double dSpeed;
        bool bReached;
        double ex, ey;
    } cases[] = {
        {0.0, 0.0, 2, 1, 10, true, 2.0, 1.0},
        {0.0, 0.0, 100, 0, 10, false, 10.0, 0.0},   // speed 10 moves at most 10 on the major axis
        {0.0, 0.0, 0, -30, 10, false, 0.0, -10.0},  // y major, negative direction
        {5.0, 5.0, 5, 5, 1, true, 5.1, 5.1},        // already there: one step is taken, still inside
        {0.0, 0.0, 3, 3, 10, true, 3.0, 3.0},       // equal axes: y is the major one
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tx << "," << c.ty);
        // Copies are used because StepToward moves x and y through its arguments. EXPECT_DOUBLE_EQ
        // allows the last-bit rounding that the fractional steps produce.
        double x = c.x, y = c.y;
        EXPECT_EQ(c.bReached, StepToward(x, y, c.tx, c.ty, c.dSpeed));
        EXPECT_DOUBLE_EQ(c.ex, x);
        EXPECT_DOUBLE_EQ(c.ey, y);
    }
}

TEST(Misc, PtInArea)
{
    // The first pair bounds x and the second y. Low bounds are inside and high bounds are outside,
    // so x = 5 and y = 10 both miss.
    EXPECT_FALSE(PtInArea(POINT{5, 5}, 0, 5, 0, 10));
    EXPECT_TRUE(PtInArea(POINT{4, 9}, 0, 5, 0, 10));
    EXPECT_TRUE(PtInArea(POINT{0, 0}, 0, 5, 0, 10));
    EXPECT_FALSE(PtInArea(POINT{-1, 0}, 0, 5, 0, 10));
    EXPECT_FALSE(PtInArea(POINT{0, 10}, 0, 5, 0, 10));
}

TEST(Misc, RandRangeBothOrders)
{
    // RandRange accepts its bounds in either order and includes both. Over 2000 draws, all eight
    // values from 3 to 10 are expected to turn up.
    std::set<int> seen;
    for (int i = 0; i < 2000; i++) {
        int r = RandRange(10, 3);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 10);
        seen.insert(r);
        int s = RandRange(3, 10);
        ASSERT_GE(s, 3);
        ASSERT_LE(s, 10);
    }
    EXPECT_EQ(8u, seen.size());
    EXPECT_EQ(4, RandRange(4, 4));
}

TEST(Misc, RecStack)
{
    // A new stack holds one entry, and Prev is null whenever only one entry remains.
    cRecStack st;
    EXPECT_EQ(1, st.Count());
    EXPECT_EQ(nullptr, st.Prev());
    st.Cur()->nX = 3;
    st.Push(1);
    ASSERT_EQ(2, st.Count());
    EXPECT_EQ(3, st.Cur()->nX);  // mode 1 copies the entry before
    EXPECT_EQ(st.Prev()->nX, 3);
    st.Cur()->nX = 8;
    st.Cur()->nRow = 2;
    st.Pop(2);  // the remaining entry takes the removed values
    ASSERT_EQ(1, st.Count());
    EXPECT_EQ(8, st.Cur()->nX);
    EXPECT_EQ(2, st.Cur()->nRow);
    EXPECT_EQ(nullptr, st.Prev());

    // Besides keeping its count, the lone entry's values are not cleared either, since nX still
    // reads 8.
    st.Pop(0);  // a single entry stays
    EXPECT_EQ(8, st.Cur()->nX);

    st.Push(0);
    EXPECT_EQ(0, st.Cur()->nX);
    st.Cur()->nY = 4;
    st.Pop(0);
    // Pop(0) clears the entry left on top: its earlier nX of 8 reads 0 now.
    EXPECT_EQ(0, st.Cur()->nX);  // mode 0 clears

    st.Push(0);
    st.Pop(1);
    EXPECT_EQ(1, st.Count());
    st.Cur()->nCol = 9;
    // Reset keeps one entry and clears it, as nCol 9 reads 0 afterwards.
    st.Reset();
    EXPECT_EQ(0, st.Cur()->nCol);
    EXPECT_EQ(1, st.Count());
}
