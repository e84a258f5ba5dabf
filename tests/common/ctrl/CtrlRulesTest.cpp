// The value edit's and the text field's rules, without windows.
#include "common/ctrl/EditValRules.h"
#include "common/ctrl/TextRules.h"
#include <gtest/gtest.h>

namespace {
// Each supported type maps to a fixed code by specialisation. char and signed char share code 0,
// and types with no specialisation, such as long long and bool, report -1.
TEST(EditValType, CodeChosenBySpecialisation)
{
    EXPECT_EQ(0, sEditValType<char>::nCode);
    EXPECT_EQ(0, sEditValType<signed char>::nCode);
    EXPECT_EQ(1, sEditValType<unsigned char>::nCode);
    EXPECT_EQ(2, sEditValType<short>::nCode);
    EXPECT_EQ(3, sEditValType<unsigned short>::nCode);
    EXPECT_EQ(4, sEditValType<int>::nCode);
    EXPECT_EQ(5, sEditValType<unsigned int>::nCode);
    EXPECT_EQ(6, sEditValType<float>::nCode);
    EXPECT_EQ(7, sEditValType<double>::nCode);
    EXPECT_EQ(-1, sEditValType<long long>::nCode);
    EXPECT_EQ(-1, sEditValType<bool>::nCode);
}

// TypeMax and TypeMin are looked up by code, not by type. Codes 0 to 5 give the limits of their
// integer types, while the two floating codes and -1 give -1 for both bounds.
TEST(EditValType, LimitsOfEachCode)
{
    struct {
        int nCode;
        // long long holds both the unsigned int maximum 4294967295 and the int minimum, which an
        // int field could not.
        long long nMax, nMin;
    } cases[] = {
        {0, 127, -128},   {1, 255, 0},  {2, 32767, -32768}, {3, 65535, 0}, {4, 2147483647LL, -2147483648LL},
        {5, 4294967295LL, 0}, {6, -1, -1}, {7, -1, -1},       {-1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nMax, TypeMax(c.nCode)) << c.nCode;
        EXPECT_EQ(c.nMin, TypeMin(c.nCode)) << c.nCode;
    }
}

// DecimalsOf gives the places after the point that a step needs. 0.125 needs 3, and 12.25 needs 2
// because the integer part does not count. Whole steps such as 100 need 0. The expected 10 places
// for 1e-10 hold even though that decimal has no exact binary form.
TEST(EditValRules, DecimalsOfStep)
{
    struct {
        double dStep;
        int nPlaces;
    } cases[] = {{0.05, 2}, {0.1, 1}, {1.0, 0}, {0.125, 3}, {2.5, 1}, {12.25, 2}, {100.0, 0}, {0.0000000001, 10}};
    for (const auto& c : cases) EXPECT_EQ(c.nPlaces, DecimalsOf(c.dStep)) << c.dStep;
}

// FilterNumberText edits in place, keeping digits, points and one minus only at the very front. In
// "-1-2" the second minus goes, "--5" keeps one, and "5-" loses its trailing minus. Double-byte
// text, full-width digits included, and a lone lead byte are dropped whole. Points are kept
// however many there are, so "1.2.3" passes.
TEST(EditValRules, FilterKeepsWhatFormsANumber)
{
    struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        {"12あ3", "123"}, {"１２", ""},     {"-1-2", "-12"}, {"--5", "-5"},  {"a.b5", ".5"},
        {"5-", "5"},      {" 7x", "7"},     {"-", "-"},      {"1.2.3", "1.2.3"}, {"\x81", ""},
    };
    for (const auto& c : cases) {
        // A copy, because the filter rewrites its argument.
        std::string str = c.pszIn;
        FilterNumberText(str);
        EXPECT_EQ(std::string(c.pszOut), str) << c.pszIn;
    }
}

// ReadEditText reads text for a type code, a count of decimals and a minimum. Empty or unusable
// text sets bEmpty and reads as the minimum when that is above 0, else as 0. A lone minus or minus
// zero is not empty: it reads 0 and comes back in strKept, with "-00" kept as "-0". Integers are
// clamped to their type, so "300" gives 127 for code 0 and 255 for code 1. A real keeps its typed
// text and rounds its value: "1.236x" with 2 decimals reads 1.24 and keeps "1.236".
TEST(EditValRules, ReadingTypedTexts)
{
    struct {
        const char* pszText;
        int nCode;
        int nDecimals;
        double dMin;
        double dValue;
        int bEmpty;
        const char* pszKept;
    } cases[] = {
        {"", 4, 0, 1, 1, 1, ""},         // empty: the minimum when above 0
        {"", 4, 0, -10, 0, 1, ""},       // else 0
        {"xy", 4, 0, 5, 5, 1, ""},       // nothing usable
        {"-", 4, 0, -10, 0, 0, "-"},     // a lone minus stays
        {"-0", 4, 0, -10, 0, 0, "-0"},   // so does minus zero
        {"-00", 4, 0, -10, 0, 0, "-0"},
        {"-5", 4, 0, -10, -5, 0, ""},
        {"5-", 4, 0, -10, 5, 0, ""},
        {"1.", 4, 0, 0, 1, 0, ""},       // a point vanishes from an integer
        {"007", 4, 0, 0, 7, 0, ""},
        {"99999", 2, 0, 0, 32767, 0, ""},
        {"300", 0, 0, -128, 127, 0, ""},
        {"300", 1, 0, 0, 255, 0, ""},
        {"-3", 1, 0, 0, 0, 0, ""},
        {"-0", 1, 0, 0, 0, 0, "-0"},
        {"99999999999999999999999", 4, 0, 0, 2147483647, 0, ""},
        {"-99999999999999999999999", 4, 0, 0, -2147483648.0, 0, ""},
        {"1.234", 7, 2, 0, 1.23, 0, "1.234"},  // a real keeps its typed form
        {"1.236x", 7, 2, 0, 1.24, 0, "1.236"},
        {"-.5", 7, 1, -1, -0.5, 0, "-.5"},
    };
    for (const auto& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a rounded 1.23 matches even
        // when the rounding is not bit-exact.
        sEditRead r = ReadEditText(c.pszText, c.nCode, c.nDecimals, c.dMin);
        EXPECT_DOUBLE_EQ(c.dValue, r.dValue) << c.pszText << " code " << c.nCode;
        EXPECT_EQ(c.bEmpty, r.bEmpty) << c.pszText;
        EXPECT_EQ(std::string(c.pszKept), r.strKept) << c.pszText;
    }
}

// FormatEditValue returns whether the edit is written, with the text in strOut. The value is
// clamped first: 0 in 1..119 shows 1, and 12.5 in 0..10 shows 10.00 even over a kept "12.5". An
// empty edit is not written. An unforced real shows its kept text, or is not written without one,
// and forcing formats it with nDecimals places. An integer's kept lone minus wins even when
// forced.
TEST(EditValRules, TextShownForAValue)
{
    struct {
        double dValue, dMin, dMax;
        int bReal, nDecimals, bEmpty;
        const char* pszKept;
        int bForce;
        bool bWrite;
        const char* pszOut;
    } cases[] = {
        {0, 1, 119, 0, 0, 0, "", 0, true, "1"},          // clamped on display
        {200, 1, 119, 0, 0, 0, "", 0, true, "119"},
        {0, -10, 10, 0, 0, 0, "-", 1, true, "-"},        // an integer's kept text wins, forced too
        {5, 1, 119, 0, 0, 1, "", 1, false, ""},          // an empty edit is not written
        {1.23, 0, 10, 1, 2, 0, "1.234", 0, true, "1.234"},
        {1.23, 0, 10, 1, 2, 0, "1.234", 1, true, "1.23"},  // forced: the places of the step
        {1.23, 0, 10, 1, 2, 0, "", 0, false, ""},
        {12.5, 0, 10, 1, 2, 0, "12.5", 0, true, "10.00"},  // clamped: formatted
        {-1, 0, 255, 0, 0, 0, "", 1, true, "0"},
    };
    for (const auto& c : cases) {
        std::string strOut;
        bool bWrite = FormatEditValue(c.dValue, c.dMin, c.dMax, c.bReal, c.nDecimals, c.bEmpty, c.pszKept, c.bForce,
                                      strOut);
        EXPECT_EQ(c.bWrite, bWrite) << c.dValue;
        // Rows that refuse the write carry an empty pszOut that is never compared.
        if (bWrite) {
            EXPECT_EQ(std::string(c.pszOut), strOut) << c.dValue;
        }
    }
}

// StepEditValue moves a value by a count of steps and clamps to the range. 119 stepped up in
// 1..119 stays 119, and 1 stepped down stays 1. The int rows multiply 2147483647 steps of
// 2147483647, far past any int, and still land on the maximum. From the int minimum, -5 steps of
// 1000 give the minimum.
TEST(EditValRules, UpDownStepIsClampedAndCannotOverflow)
{
    std::string str;
    double d = StepEditValue(1.23, 1, 0.05, 0, 10);
    // The step result is checked through forced two-place formatting, since 1.23 + 0.05 in binary
    // need not equal 1.28 exactly.
    ASSERT_TRUE(FormatEditValue(d, 0, 10, 1, 2, 0, "", 1, str));
    EXPECT_EQ("1.28", str);
    EXPECT_EQ(119, StepEditValue(119, 1, 1, 1, 119));
    EXPECT_EQ(1, StepEditValue(1, -1, 1, 1, 119));
    EXPECT_EQ(2147483647.0, StepEditValue(2147483647.0, 2147483647, 2147483647.0, -2147483648.0, 2147483647.0));
    EXPECT_EQ(-2147483648.0, StepEditValue(-2147483648.0, -5, 1000, -2147483648.0, 2147483647.0));
    // TruncToInt32 saturates out-of-range doubles at the int32 limits and truncates toward zero,
    // so -2.9 gives -2.
    EXPECT_EQ(2147483647, TruncToInt32(1e300));
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so the literal
    // -2147483648 would not be an int.
    EXPECT_EQ(-2147483647 - 1, TruncToInt32(-1e300));
    EXPECT_EQ(-2, TruncToInt32(-2.9));
}

// Every byte value is tried. Digits, minus and point pass, and so do the codes 1 to 39, Backspace
// (8) among them, which the typed sequences in the window tests rely on. 0 and every byte from 128
// up are refused.
TEST(EditValRules, CharactersThatTypingLetThrough)
{
    for (unsigned c = 0; c < 256; c++) {
        bool bExpected = (c >= '0' && c <= '9') || c == '-' || c == '.' || (c >= 1 && c <= 39);
        EXPECT_EQ(bExpected, IsEditValChar(c)) << c;
    }
}

// ImeResultToChars turns an input method's result into bytes to type. Full-width digits, minus and
// point become their single-byte forms, and other double-byte characters are dropped, as are
// single-byte ones. A lead byte with no trail is dropped, and null gives an empty string.
TEST(EditValRules, InputMethodResultTypesFullWidthNumbers)
{
    EXPECT_EQ("12", ImeResultToChars("１２"));
    EXPECT_EQ("-3.5", ImeResultToChars("－３．５"));
    EXPECT_EQ("1", ImeResultToChars("a１あ7"));  // single-byte characters are dropped too
    EXPECT_EQ("9", ImeResultToChars("９\x82"));  // a lead byte without its trail
    EXPECT_EQ("", ImeResultToChars(nullptr));
}

// Lines are counted by CRLF pairs plus one for non-empty text, so "a\r\n\r\nb" has 3. With
// counting, TextReadLimit gives two bytes a character less one: 13 gives 25 and 4096 gives 8191.
// Without counting, the limit is returned as it is.
TEST(TextRules, LengthsLinesAndReadLimit)
{
    EXPECT_EQ(0, CountTextLines(""));
    EXPECT_EQ(1, CountTextLines("abc"));
    EXPECT_EQ(3, CountTextLines("a\r\n\r\nb"));
    // a is one byte and あ two, CRLF is two and い two: seven bytes, or four counted characters.
    std::string str = "aあ\r\nい";
    EXPECT_EQ(7, TextLength(str, 0, str.size(), 0));
    EXPECT_EQ(4, TextLength(str, 0, str.size(), 1));  // the CR counts, the LF does not
    EXPECT_EQ(13, TextReadLimit(13, 0));
    EXPECT_EQ(25, TextReadLimit(13, 1));
    EXPECT_EQ(8191, TextReadLimit(4096, 1));
}

// CutTextTo cuts to nMax bytes, or nMax characters when counting, keeping whole characters and
// CRLF pairs in these cases. "abあい" cut to 3 bytes keeps "ab", since あ would need bytes 3 and 4,
// while counted it keeps "abあ". "ab\r\ncd" cut to 3 bytes stops before the pair, but counted the
// pair is one character and stays.
TEST(TextRules, CutKeepsWholeCharacters)
{
    struct {
        const char* pszIn;
        int nMax, bCount;
        const char* pszOut;
    } cases[] = {
        {"abcdef", 4, 0, "abcd"}, {"abあい", 3, 0, "ab"}, {"abあい", 3, 1, "abあ"},
        {"ab\r\ncd", 3, 0, "ab"}, {"ab\r\ncd", 3, 1, "ab\r\n"}, {"abc", 0, 0, ""},
    };
    for (const auto& c : cases) {
        std::string str = c.pszIn;
        CutTextTo(str, c.nMax, c.bCount);
        EXPECT_EQ(std::string(c.pszOut), str) << c.pszIn << " " << c.nMax;
    }
}

// One row for ApplyTextRules: the limits, the text before the change, the edit's text and byte
// selection after it, whether code or a Backspace made the change, and the text and selection
// expected.
struct sRuleCase {
    const char* pszName;
    sTextLimits limits;
    const char* pszPrev;
    const char* pszTyped;  // the edit after the change
    int nSelStart, nSelEnd;
    bool bProgrammatic, bBackspace;
    const char* pszResult;
    int nResultStart, nResultEnd;
};

class TextRulesCase : public testing::TestWithParam<sRuleCase> {};

// ApplyTextRules rewrites st in place against the previous text. A refused change brings back the
// previous text and moves the caret back by the refused bytes, from 13 to 12 or from 26 to 24.
TEST_P(TextRulesCase, GivesTextAndSelection)
{
    const sRuleCase& c = GetParam();
    sTextState st = {c.pszTyped, c.nSelStart, c.nSelEnd};
    ApplyTextRules(c.limits, c.pszPrev, st, c.bProgrammatic, c.bBackspace);
    EXPECT_EQ(std::string(c.pszResult), st.strText);
    EXPECT_EQ(c.nResultStart, st.nSelStart);
    EXPECT_EQ(c.nResultEnd, st.nSelEnd);
}

// Going by the cases, the three values are a line's length, the number of lines, and whether
// characters are counted instead of bytes.
const sTextLimits NAME12 = {12, 1, 1};
// Its line length of 1024 matches the path field's m_nCharsPerLine in TextTest. The 260 bytes are
// not part of these limits.
const sTextLimits PATH260 = {1024, 1, 0};
const sTextLimits LINES3X10 = {10, 3, 0};
const sTextLimits LINES3X10C = {10, 3, 1};

// Worked rows: X typed at byte 3 of a full ten-byte line pushes j to the next line's start while
// the caret stays at 4. A join without Backspace is wrapped and moves the caret past the new
// break, from 10 to 12. A fourth line is refused, taking the caret from 35 back to 34. In
// SelectionBelowTheRemovedBreakStays the 19 bytes stay 19, so 17..18 stays put. The lambda names
// each instance after pszName.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRulesCase,
    testing::Values(
        sRuleCase{"NameThirteenthRefused", NAME12, "abcdefghijkl", "abcdefghijklm", 13, 13, false, false,
                  "abcdefghijkl", 12, 12},
        sRuleCase{"NameThirteenthDoubleByteRefused", NAME12, "ああああああああああああ", "あああああああああああああ", 26, 26,
                  false, false, "ああああああああああああ", 24, 24},
        sRuleCase{"NameTwelveDoubleByteFit", NAME12, "あああああああああああ", "ああああああああああああ", 24, 24, false,
                  false, "ああああああああああああ", 24, 24},
        sRuleCase{"NameLineBreakRefused", NAME12, "ab", "ab\r\n", 4, 4, false, false, "ab", 2, 2},
        sRuleCase{"EleventhMovesLastCharDown", LINES3X10, "abcdefghij\r\nklm", "abcXdefghij\r\nklm", 4, 4, false,
                  false, "abcXdefghi\r\njklm", 4, 4},
        sRuleCase{"EleventhAtLineEndCaretFollows", LINES3X10, "abcdefghij\r\nklm", "abcdefghijX\r\nklm", 11, 11,
                  false, false, "abcdefghij\r\nXklm", 13, 13},
        sRuleCase{"WrapRunsOnThroughLines", LINES3X10, "aaaaaaaaaa\r\nbbbbbbbbbb\r\ncc", "Xaaaaaaaaaa\r\nbbbbbbbbbb\r\ncc",
                  1, 1, false, false, "Xaaaaaaaaa\r\nabbbbbbbbb\r\nbcc", 1, 1},
        sRuleCase{"FourthLineRefused", LINES3X10, "aaaaaaaaaa\r\nbbbbbbbbbb\r\ncccccccccc",
                  "aaaaaaaaaa\r\nbbbbbbbbbb\r\nccccccccccd", 35, 35, false, false,
                  "aaaaaaaaaa\r\nbbbbbbbbbb\r\ncccccccccc", 34, 34},
        sRuleCase{"EnterOnFullTextRefused", LINES3X10, "a\r\nb\r\nc", "a\r\nb\r\nc\r\n", 9, 9, false, false,
                  "a\r\nb\r\nc", 7, 7},
        sRuleCase{"BackspaceOntoFullLineRefused", LINES3X10, "abcdefghij\r\nklm", "abcdefghijklm", 10, 10, false,
                  true, "abcdefghij\r\nklm", 10, 10},
        sRuleCase{"BackspaceOntoShortLineJoinsAndWraps", LINES3X10, "abcde\r\nfghijklm", "abcdefghijklm", 5, 5, false,
                  true, "abcdefghij\r\nklm", 5, 5},
        sRuleCase{"JoinWithoutBackspaceIsWrapped", LINES3X10, "abcdefghij\r\nklm", "abcdefghijklm", 10, 10, false,
                  false, "abcdefghij\r\nklm", 12, 12},
        sRuleCase{"CountedLineHoldsDoubleByte", LINES3X10C, "", "ああああああああああい", 22, 22, false, false,
                  "ああああああああああ\r\nい", 24, 24},
        sRuleCase{"ByteWrapNeverSplitsACharacter", LINES3X10, "", "aaaaaaaaaあ", 11, 11, false, false,
                  "aaaaaaaaa\r\nあ", 13, 13},
        sRuleCase{"SelectionBelowTheRemovedBreakStays", LINES3X10, "", "abcdefghijX\r\nkl\r\nmn", 17, 18, false,
                  false, "abcdefghij\r\nXkl\r\nmn", 17, 18},
        sRuleCase{"SetTextWithTooManyLinesIsCut", LINES3X10, "ab\r\ncd\r\nef\r\ngh", "ab\r\ncd\r\nef\r\ngh", 0, 0,
                  true, false, "ab\r\ncd\r\nef", 0, 0},
        sRuleCase{"CaretBeforeLineFeedMovesPast", LINES3X10, "ab", "ab\r\n", 3, 3, false, false, "ab\r\n", 4, 4},
        sRuleCase{"SelectionPastTheEndIsClamped", PATH260, "", "abc", 9, 9, false, false, "abc", 3, 3},
        sRuleCase{"NoLimitsLeaveAll", sTextLimits{0, 0, 0}, "", "a\r\nb\r\nc", 9, 9, false, false, "a\r\nb\r\nc", 9,
                  9}),
    [](const testing::TestParamInfo<sRuleCase>& info) { return std::string(info.param.pszName); });

// Inside the text a double-byte character is one index and two bytes, so character 2 is byte 3,
// and the text ends at character 6, byte 8. Past that, both directions step one for one, so
// character 9 is byte 11 and back.
TEST(TextRules, SelectionOffsetsBetweenCharactersAndBytes)
{
    std::string str = "aあb\r\nい";
    EXPECT_EQ(0, CharIndexToByte(str, 0));
    EXPECT_EQ(3, CharIndexToByte(str, 2));
    EXPECT_EQ(9, CharIndexToByte(str, 7));
    EXPECT_EQ(11, CharIndexToByte(str, 9));  // past the end: one byte a step
    EXPECT_EQ(2, ByteIndexToChar(str, 3));
    EXPECT_EQ(7, ByteIndexToChar(str, 9));
    EXPECT_EQ(9, ByteIndexToChar(str, 11));
}
}
