// The syntax check of code lines: texts with pass or fail and the exact error boxes shown.
#include "model/flow/ExprCheck.h"
#include "model/system/EdSystem.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <climits>

namespace {
struct sExprCase {
    std::string strText;
    std::vector<std::string> vMessages;  // none: the text passes
};

const sExprCase s_aCases[] = {
    {"hp = hp + 10", {}},
    {"sys.time = tg1.v3", {}},
    {"C5 = rand(0,5)", {}},
    {"", {}},
    {"   ", {}},
    {"S999 = C1 * 3 / 2 % 4 - rB", {}},
    {"C1 = rA + rB", {}},
    {"tg.x_abs = pl.y_scr - sys.scrlx", {}},
    {"my.getsc = tg4.impd * tg2.mark", {}},
    {"sys.life = sys.score + scrly", {}},
    // An object is tied to nothing: the word after it stands alone.
    {"sys.hp = my.time", {}},
    {"my.hp = ( hp + 1 ) * 2", {}},
    {"C1 = (C2 + (C3 * 2))", {}},
    {"C1 = (0 - 5) * 2", {}},
    {"C1 = rand(rand(1,2),(3))", {}},
    {"C1 = rand( 9 , -9 )", {}},
    {"C1 = 2147483647 + 1", {}},
    {"C1 = 99999999999999999999", {}},
    {"C1 = +5 - -5", {}},
    {"C1 = rand(1,2,3)", {"関数 rand の引数が不正です！"}},
    {"C1 = rand()", {"関数 rand の引数が不正です！"}},
    {"C1 = rand(5)", {"関数 rand の引数が不正です！"}},
    {"C1 = rand(,5)", {"関数 rand の引数が不正です！"}},
    {"C1 = (1 + 2", {"\")\"が見つかりません！"}},
    {"C1 = rand(1,2", {"\")\"が見つかりません！"}},
    {"hp=hp+10", {"定数 \"hp=hp+10\" が認識できません！"}},
    {"abs(3)", {"定数 \"abs(3)\" が認識できません！"}},
    {"v9 = 1", {"定数 \"v9\" が認識できません！"}},
    {"HP = 1", {"定数 \"HP\" が認識できません！"}},
    {"C1 = 1-", {"定数 \"1-\" が認識できません！"}},
    {"rA = 1", {"代入先が不正です！"}},
    {"5 = C1", {"代入先が不正です！"}},
    {"C1 = C2 = 3", {"代入先が不正です！"}},
    {"C1 = 5 +", {"演算子 \"+\" の使い方が不正です！"}},
    {"= 5", {"演算子 \"=\" の使い方が不正です！"}},
    {"* C1", {"演算子 \"*\" の使い方が不正です！"}},
    {"%", {"演算子 \"%\" の使い方が不正です！"}},
    {"tg5.hp = 1", {"オブジェクト \"tg5.\" が認識できません！"}},
    {"C1 = 1.5", {"オブジェクト \"1.\" が認識できません！"}},
    {"my..hp = 1", {"オブジェクト \".\" が認識できません！"}},
    // The evaluation goes on after an inner failure, so one check can show several boxes.
    {"C1 = (rand(1)) + (5 *)", {"関数 rand の引数が不正です！", "演算子 \"*\" の使い方が不正です！"}},
    {"C1 = (tg9.hp) * (rA = 2)", {"オブジェクト \"tg9.\" が認識できません！", "代入先が不正です！"}},
};

// Restores the System record's switch for the code command of up to 7.51.
class ExprCheck : public testing::Test {
protected:
    void SetUp() override { g_System.m_bCompat751CodeExec = 0; }
    void TearDown() override { g_System.m_bCompat751CodeExec = m_bOld; }

    // The messages of the boxes a check shows, each checked to be an error box.
    static std::vector<std::string> Check(const std::string& strText, bool& bPass)
    {
        cBoxCapture cap;
        bPass = CheckExpression(strText.c_str());
        std::vector<std::string> v;
        for (const sCapturedBox& b : cap.Boxes()) {
            EXPECT_EQ("エラー", b.strCaption);
            v.push_back(b.strText);
        }
        return v;
    }

    int m_bOld = g_System.m_bCompat751CodeExec;
};
}

TEST_F(ExprCheck, Texts)
{
    for (const sExprCase& c : s_aCases) {
        bool bPass = false;
        EXPECT_EQ(c.vMessages, Check(c.strText, bPass)) << "[" << c.strText << "]";
        EXPECT_EQ(c.vMessages.empty(), bPass) << "[" << c.strText << "]";
    }
}

TEST_F(ExprCheck, EachCheckStartsClean)
{
    bool bPass = false;
    Check("rA = 1", bPass);
    EXPECT_FALSE(bPass);
    EXPECT_TRUE(Check("C1 = 1", bPass).empty());
    EXPECT_TRUE(bPass);
}

// Up to 7.51 the right operand stayed in the text: a chained assignment passed, and the leftmost
// operator other than "=" decided the result.
TEST_F(ExprCheck, OlderCodeCommand)
{
    bool bPass = false;
    EXPECT_EQ(std::vector<std::string>({"代入先が不正です！"}), Check("C1 = C2 = 3", bPass));
    EXPECT_EQ(6, EvalExpression("C1 = 1 + 2 + 3"));
    EXPECT_EQ(10, EvalExpression("C1 = 4 * 2 + 2"));

    g_System.m_bCompat751CodeExec = 1;
    EXPECT_TRUE(Check("C1 = C2 = 3", bPass).empty());
    EXPECT_TRUE(bPass);
    EXPECT_EQ(3, EvalExpression("C1 = 1 + 2 + 3"));
    EXPECT_EQ(8, EvalExpression("C1 = 4 * 2 + 2"));
    EXPECT_EQ(std::vector<std::string>({"代入先が不正です！"}), Check("rA = 1", bPass));
}

TEST_F(ExprCheck, Values)
{
    EXPECT_EQ(7, EvalExpression("1 + 2 * 3"));
    EXPECT_EQ(-10, EvalExpression("(0 - 5) * 2"));
    EXPECT_EQ(0, EvalExpression("7 / 2"));  // not evaluated by the check
    EXPECT_EQ(INT_MIN, EvalExpression("2147483647 + 1"));
    // An assignment is held in the range of its target.
    EXPECT_EQ(999999, EvalExpression("C1 = 5000000"));
    EXPECT_EQ(0, EvalExpression("hp = -5"));
    EXPECT_EQ(2147483647, EvalExpression("sys.score = 2147483647"));
    for (int i = 0; i < 50; i++) {
        const int n = EvalExpression("rand(3,1)");
        ASSERT_TRUE(n >= 1 && n <= 3) << n;
    }
}

TEST_F(ExprCheck, DeepNestingPasses)
{
    std::string s = "C1 = ";
    s += std::string(2000, '(') + "1" + std::string(2000, ')');
    bool bPass = false;
    EXPECT_TRUE(Check(s, bPass).empty());
    EXPECT_TRUE(bPass);
}
