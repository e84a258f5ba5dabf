// The message layout: variables and choices expanded, the pen's cells, the numbers a sequence
// may name, and the bound of the layout's buffer; the window's size from the laid-out text.
#include "game/shell/stage/MessageLayout.h"
#include <gtest/gtest.h>
#include <map>

namespace {

class cTableVars : public cMessageVars {
public:
    // Common variables 1..1000 and stage variables 1..999 exist (as the play's vectors hold them).
    bool Common(int n, int& v) const override { return Find(m_Common, n, MESSAGE_COMMON_MAX, v); }
    bool Stage(int n, int& v) const override { return Find(m_Stage, n, MESSAGE_STAGE_MAX, v); }
    std::map<int, int> m_Common, m_Stage;

private:
    static bool Find(const std::map<int, int>& m, int n, int nMax, int& v)
    {
        if (n < 1 || n > nMax) return false;
        auto it = m.find(n);
        v = it == m.end() ? 0 : it->second;
        return true;
    }
};

std::string Layout(const std::string& s, const cTableVars& vars, bool bVars = true, bool bChoices = false,
                   std::vector<sChoiceEntry>* pChoices = nullptr)
{
    std::string t = s;
    LayoutMessageText(t, bVars, bChoices, pChoices, vars);
    return t;
}

}  // namespace

TEST(MessageLayout, VariablesExpand)
{
    cTableVars vars;
    vars.m_Common = {{5, 7}, {6, -7}, {1, 5}, {7, 1234567890}, {1000, 3}};
    vars.m_Stage = {{2, 42}, {999, 9}};
    struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        {"#C5_2z.", "07"},
        {"#C5_2.", " 7"},
        {"#C5_2zp.", "+07"},
        {"#C6.", "-7"},
        {"#C1_3.", "  5"},
        {"#C1_3zp.", "+005"},
        {"#c5.", "7"},                  // letters in either case
        {"a#C5.b", "a7b"},               // the "." is taken with the sequence
        {"#C5x", "7x"},                  // any other byte ends it and stays
        {"#C5_12z.", "07"},              // the last width digit counts
        {"#C7_0.", "1234567890"},
        {"#C1000.", "3"},
        {"#S2_4z.", "0042"},
        {"#S999.", "9"},
        {"#C0.", "#C0."},                // numbers outside the variables stay as written
        {"#C1001.", "#C1001."},
        {"#S1000.", "#S1000."},          // the stage's 1000 entries end at 999
        {"#S0.", "#S0."},
        {"#C.", "#C."},                  // no number
        {"#X1.", "#X1."},
        {"#", "#"},
        {"#R1.", "#R1."},                // choices are off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(c.pszOut, Layout(c.pszIn, vars));
    }
    // Without variables nothing is expanded.
    EXPECT_EQ("#C5.", Layout("#C5.", vars, false));
}

TEST(MessageLayout, ChoicesBecomeOneCellEach)
{
    cTableVars vars;
    std::vector<sChoiceEntry> v;
    EXPECT_EQ(" はい\n いいえ", Layout("#R1.はい\n#R2_D.いいえ", vars, false, true, &v));
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(0, v[0].x);
    EXPECT_EQ(0, v[0].y);
    EXPECT_EQ(1, v[0].nValue);
    EXPECT_EQ(0, v[0].bDefault);
    EXPECT_EQ(0, v[1].x);
    EXPECT_EQ(16, v[1].y);
    EXPECT_EQ(2, v[1].nValue);
    EXPECT_EQ(1, v[1].bDefault);

    // Variable numbers of a choice: held to each side's variables (0 or less gives 1).
    struct {
        const char* pszIn;
        int bCommon, nCommon, bStage, nStage;
    } vars2[] = {
        {"#R3_5C.", 1, 5, 0, 0},
        {"#R3_0C.", 1, 1, 0, 0},
        {"#R3_5000C.", 1, 1000, 0, 0},
        {"#R3_1000S.", 0, 0, 1, 999},
        {"#R3_12S.", 0, 0, 1, 12},
        {"#R3_7CS.", 1, 7, 0, 0},        // common wins
        {"#R3_7.", 0, 0, 0, 0},
    };
    for (const auto& c : vars2) {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(" ", Layout(c.pszIn, vars, false, true, &v));
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(3, v[0].nValue);
        EXPECT_EQ(c.bCommon, v[0].bCommon);
        EXPECT_EQ(c.nCommon, v[0].nCommonNo);
        EXPECT_EQ(c.bStage, v[0].bStage);
        EXPECT_EQ(c.nStage, v[0].nStageNo);
    }
    // Return values are held to six digits either way.
    Layout("#R99999999.#R-5.", vars, false, true, &v);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(999999, v[0].nValue);
    EXPECT_EQ(-5, v[1].nValue);
    EXPECT_EQ(16, v[1].x);
}

TEST(MessageLayout, ThePenCountsCells)
{
    cTableVars vars;
    vars.m_Common = {{5, 7}};
    std::vector<sChoiceEntry> v;
    // An expansion moves the pen by its characters; a double-byte character is one cell.
    Layout("aあ#C5_3.#R1.", vars, true, true, &v);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(16 * 5, v[0].x);
    // With variables off "#C1." stays and counts four cells.
    Layout("#C1.#R1.", vars, false, true, &v);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(64, v[0].x);
    // A variable number outside the variables leaves the pen where it was for its "#".
    Layout("#C0.#R1.", vars, true, true, &v);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(48, v[0].x);
    // A choice list given is emptied first.
    Layout("no choices", vars, true, true, &v);
    EXPECT_TRUE(v.empty());
}

TEST(MessageLayout, TextsStayWithinTheBuffer)
{
    cTableVars vars;
    vars.m_Common = {{5, 7}, {7, 1234567890}};
    // An expansion past the end is cut at the buffer's size.
    std::string s = Layout(std::string(5110, 'a') + "#C7.", vars);
    EXPECT_EQ(MESSAGE_TEXT_MAX, s.size());
    EXPECT_EQ(std::string(5110, 'a') + "123456789", s);
    // A double-byte character across the end is left out whole.
    s = Layout(std::string(5108, 'a') + "#C7.あ", vars);
    EXPECT_EQ(5118u, s.size());
    EXPECT_EQ("1234567890", s.substr(5108));
    // A text longer than the buffer before any expansion is cut as well.
    s = Layout(std::string(6000, 'b'), vars);
    EXPECT_EQ(MESSAGE_TEXT_MAX, s.size());
    // Many expansions in a row stay bounded.
    std::string strMany;
    for (int i = 0; i < 1000; i++) strMany += "#C7.";
    s = Layout(strMany, vars);
    EXPECT_EQ(MESSAGE_TEXT_MAX, s.size());
}

TEST(MessageLayout, FormatAndMeasure)
{
    EXPECT_EQ("         0", FormatMessageValue(0, 10, false, false));
    EXPECT_EQ("+0", FormatMessageValue(0, 0, false, true));
    EXPECT_EQ("-2147483648", FormatMessageValue(INT32_MIN, 0, false, false));
    EXPECT_EQ("0000000012", FormatMessageValue(12, 11, true, false));  // at most ten places

    int w = 0, h = 0;
    MeasureMessageCells("ab\nあいう", 16, 16, w, h);
    EXPECT_EQ(3 * 16 + 2, w);
    EXPECT_EQ(2 * 16 + 2, h);
    MeasureMessageCells("", 16, 16, w, h);
    EXPECT_EQ(2, w);
    EXPECT_EQ(18, h);
}
