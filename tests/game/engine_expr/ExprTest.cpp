// The code command's expressions: precedence, parentheses, rand, assignments with their
// limits and side effects, the saturating arithmetic and every error text.
#include "game/engine/Expr.h"
#include "game/engine/PlayRandom.h"
#include "model/flow/ExprCheck.h"
#include "model/system/EdSystem.h"
#include "tests/support/TestSupport.h"
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The values of a play as plain tables: characters by object (my, tg = tg1, tg2..tg4, pl),
// variables, return values and the system.
class cTableValues : public cExprValues {
public:
    // Every object below EXPR_OBJ_SYS starts present, with all its statuses at 0, and only pl is
    // player-controlled. The cases rely on the values set next, and there are 100 common and 100
    // stage variables.
    cTableValues() : m_vCommon(100, 0), m_vStage(100, 0)
    {
        // EXPR_OBJ_SYS bounds the per-object arrays, so the system has no row of character
        // statuses; its values live in m_anSystem instead.
        for (int o = 0; o < EXPR_OBJ_SYS; o++) {
            m_abPresent[o] = true;
            m_abPlayer[o] = o == EXPR_OBJ_PL;
            for (int s = 0; s < EXPR_ST_COUNT; s++) m_aanStatus[o][s] = 0;
        }
        // These values carry many expectations. For example, "sp = sp + 100" gives 120, which is
        // held at msp 40, and "my.mhp = 30" pulls hp 50 down to 30.
        Chara(EXPR_OBJ_MY)[EXPR_ST_HP] = 50;
        Chara(EXPR_OBJ_MY)[EXPR_ST_MHP] = 100;
        Chara(EXPR_OBJ_MY)[EXPR_ST_SP] = 20;
        Chara(EXPR_OBJ_MY)[EXPR_ST_MSP] = 40;
        Chara(EXPR_OBJ_TG1)[EXPR_ST_HP] = 30;
        Chara(EXPR_OBJ_TG1)[EXPR_ST_MHP] = 60;
        // An absent tg2 drives the error cases that fail without any box.
        m_abPresent[EXPR_OBJ_TG2] = false;
        // The system starts with time 300, score 1000 and 3 lives, while both scroll values start
        // at 0.
        m_anSystem[EXPR_SYS_TIME] = 300;
        m_anSystem[EXPR_SYS_SCRLX] = 0;
        m_anSystem[EXPR_SYS_SCRLY] = 0;
        m_anSystem[EXPR_SYS_SCORE] = 1000;
        m_anSystem[EXPR_SYS_LIFE] = 3;
    }

    // "tg" is target slot 1.
    static int Slot(int nObject) { return nObject == EXPR_OBJ_TG ? EXPR_OBJ_TG1 : nObject; }
    // Because Slot maps tg to tg1, "tg" and "tg1" address the same row, which is why "tg.v1 = 7"
    // is checked at EXPR_OBJ_TG1.
    int* Chara(int nObject) { return m_aanStatus[Slot(nObject)]; }

    // Presence goes through the same tg-to-tg1 mapping as the status table.
    bool HasObject(int nObject) override { return m_abPresent[Slot(nObject)]; }
    // Only my counts as the actor; the HP test expects a defeat check for tg1 but none for my.
    bool IsSelf(int nObject) override { return nObject == EXPR_OBJ_MY; }
    // When Find yields no storage, Get returns false and leaves nValue untouched. The first test
    // presets INT_MIN, so a failed read cannot pass as a result.
    bool Get(const sExprRef& ref, int& nValue) override
    {
        int* p = Find(ref);
        if (!p) return false;
        nValue = *p;
        return true;
    }
    // Each successful store is recorded in m_vSets. The error test checks that this list stays
    // empty, which proves that a failing text stored nothing through this table.
    bool Set(const sExprRef& ref, int nValue) override
    {
        int* p = Find(ref);
        if (!p) return false;
        *p = nValue;
        m_vSets.push_back(ref);
        return true;
    }
    // Counts the requests only; the HP test expects exactly one after tg1 drops below 1.
    void RequestDefeatCheck() override { m_nDefeatChecks++; }
    // Stores one (bSp, change) pair per call. In the tests, an hp change gives false with the
    // applied difference (-10), and an sp change gives true (+5).
    void StartGauge(bool bSp, int nChange) override { m_vGauges.push_back({bSp, nChange}); }

    // Maps a reference to its storage cell, or to null when the evaluator should see it as
    // undefined.
    int* Find(const sExprRef& ref)
    {
        switch (ref.nKind) {
        case EXPR_VARIABLE: {
            // Scope 0 selects the common variables; any other scope selects the stage variables.
            std::vector<int>& v = ref.nScope == 0 ? m_vCommon : m_vStage;
            // Indexes outside 0..99 give null, which is how "C1 = C500" ends in the variable
            // error.
            return ref.nIndex >= 0 && ref.nIndex < (int)v.size() ? &v[(size_t)ref.nIndex] : nullptr;
        }
        // Return values exist only while m_bFlow is set; clearing it produces the return-value
        // error. The index is not checked here, and rA and rB use 0 and 1.
        case EXPR_RETURN_VALUE: return m_bFlow ? &m_anRet[ref.nIndex] : nullptr;
        case EXPR_CHARA_STATUS:
            // The sight range belongs to player-controlled characters only.
            if (ref.nIndex == EXPR_ST_SIGHT && !m_abPlayer[Slot(ref.nObject)]) return nullptr;
            // The status index is not range-checked here, so it must already be below
            // EXPR_ST_COUNT.
            return &Chara(ref.nObject)[ref.nIndex];
        case EXPR_SYSTEM_STATUS: return &m_anSystem[ref.nIndex];
        default: return nullptr;
        }
    }

    bool m_abPresent[EXPR_OBJ_SYS];
    bool m_abPlayer[EXPR_OBJ_SYS];
    int m_aanStatus[EXPR_OBJ_SYS][EXPR_ST_COUNT];
    std::vector<int> m_vCommon, m_vStage;
    // m_bFlow is true by default; only the return-value error case clears it.
    bool m_bFlow = true;
    // Holds rA at index 0 and rB at index 1.
    int m_anRet[2] = {0, 0};
    int m_anSystem[EXPR_SYS_COUNT];
    int m_nDefeatChecks = 0;
    std::vector<std::pair<bool, int>> m_vGauges;
    // Records every reference stored through Set, in order.
    std::vector<sExprRef> m_vSets;
};

// These helpers fill sExprRef as kind, scope, index, object. Only St sets an object, and only
// StageVar uses scope 1.
sExprRef Var(int n) { return {EXPR_VARIABLE, 0, n, 0}; }
sExprRef StageVar(int n) { return {EXPR_VARIABLE, 1, n, 0}; }
sExprRef Ret(int n) { return {EXPR_RETURN_VALUE, 0, n, 0}; }
sExprRef St(int nObject, int nStatus) { return {EXPR_CHARA_STATUS, 0, nStatus, nObject}; }
sExprRef Sys(int n) { return {EXPR_SYSTEM_STATUS, 0, n, 0}; }

// The System switches a case turns on, restored afterwards.
class cCompat {
public:
    // The two global switches are saved here and overwritten. The destructor puts them back, so
    // they are restored even when an ASSERT leaves the test early.
    cCompat(int b751, int b818) : m_n751(g_System.m_bCompat751CodeExec), m_n818(g_System.m_bCompat818Lives)
    {
        g_System.m_bCompat751CodeExec = b751;
        g_System.m_bCompat818Lives = b818;
    }
    ~cCompat()
    {
        g_System.m_bCompat751CodeExec = m_n751;
        g_System.m_bCompat818Lives = m_n818;
    }

private:
    int m_n751, m_n818;
};

// One case runs the text, reads back the reference in check, and compares the read value with
// nExpected.
struct sCodeCase {
    const char* pszText;
    // When empty, the case uses the default table built by the constructor.
    std::function<void(cTableValues&)> setup;  // may be empty
    sExprRef check;
    int nExpected;
};

// Sets lives to the unlimited marker. That value reads as 100, or as 0 under the 818 switch, and
// an assignment never replaces it.
void Unlimited(cTableValues& v) { v.m_anSystem[EXPR_SYS_LIFE] = EXPR_UNLIMITED_LIVES; }
}

// Worked numbers for the cases: "20 / 2 * 3 % 7" goes left to right, 10, 30, then 2. Division
// truncates toward zero, so -7 / 2 is -3, and -7 % 3 takes the dividend's sign to give -1. In the
// last case, C1 stores 999999, so C2 gets 999999 - 999990 = 9.
TEST(CodeExpr, EvaluatesAndAssignsAsWritten)
{
    const sCodeCase aCases[] = {
        // Precedence and parentheses.
        {"C1 = 2 + 3 * 4", {}, Var(1), 14},
        {"C1 = 10 - 2 - 3", {}, Var(1), 5},
        {"C1 = 20 / 2 * 3 % 7", {}, Var(1), 2},
        {"C1 = ( 2 + 3 ) * 4", {}, Var(1), 20},
        {"C1 = ((1 + 2) * (3 + 4))", {}, Var(1), 21},
        {"C1 = (10 - (2 - 3)) - (4)", {}, Var(1), 7},
        {"C1 = -7 / 2", {}, Var(1), -3},
        {"C1 = -7 % 3", {}, Var(1), -1},
        {"S3 = C2 + 4", [](cTableValues& v) { v.m_vCommon[2] = 6; }, StageVar(3), 10},
        // A word without blanks is one word: C1=5 reads common variable 1 and assigns nothing.
        {"C1=5", {}, Var(1), 0},
        // Number words saturate; a word that is no number reads 0.
        {"C1 = abc + 4", {}, Var(1), 4},
        {"C1 = foo(3) + 1", {}, Var(1), 1},
        // Limits of assignments.
        {"C1 = 5000000", {}, Var(1), 999999},
        {"rA = -5000000", {}, Ret(0), -999999},
        {"rB = 7", {}, Ret(1), 7},
        {"my.hp = -5", {}, St(EXPR_OBJ_MY, EXPR_ST_HP), 0},
        {"hp = 500", {}, St(EXPR_OBJ_MY, EXPR_ST_HP), 100},
        {"sp = sp + 100", {}, St(EXPR_OBJ_MY, EXPR_ST_SP), 40},
        {"my.mhp = 0", {}, St(EXPR_OBJ_MY, EXPR_ST_MHP), 1},
        {"cid = 300", {}, St(EXPR_OBJ_MY, EXPR_ST_CID), 99},
        {"my.x_abs = 20000", {}, St(EXPR_OBJ_MY, EXPR_ST_X_ABS), 16384},
        {"y_scr = -20000", {}, St(EXPR_OBJ_MY, EXPR_ST_Y_SCR), -16384},
        {"z = 9", {}, St(EXPR_OBJ_MY, EXPR_ST_Z), 7},
        {"mark = 200", {}, St(EXPR_OBJ_MY, EXPR_ST_MARK), 119},
        {"pl.sight = 50", {}, St(EXPR_OBJ_PL, EXPR_ST_SIGHT), 40},
        {"power = -2000000", {}, St(EXPR_OBJ_MY, EXPR_ST_POWER), -999999},
        {"imp = 25", {}, St(EXPR_OBJ_MY, EXPR_ST_IMP), 20},
        {"pl.def = -3", {}, St(EXPR_OBJ_PL, EXPR_ST_DEF), 0},
        {"impd = -1", {}, St(EXPR_OBJ_MY, EXPR_ST_IMPD), 0},
        {"stop = 201", {}, St(EXPR_OBJ_MY, EXPR_ST_STOP), 200},
        {"getsc = 1234567", {}, St(EXPR_OBJ_MY, EXPR_ST_GETSC), 999999},
        {"tg.v1 = 7", {}, St(EXPR_OBJ_TG1, EXPR_ST_V1), 7},
        {"tg1.v8 = tg.hp * 2", {}, St(EXPR_OBJ_TG1, EXPR_ST_V1 + 7), 60},
        {"sys.time = 1000", {}, Sys(EXPR_SYS_TIME), 999},
        {"scrlx = 1000", {}, Sys(EXPR_SYS_SCRLX), 480},
        {"sys.scrly = -1000", {}, Sys(EXPR_SYS_SCRLY), -480},
        {"my.score = -1", {}, Sys(EXPR_SYS_SCORE), 0},
        {"life = 150", {}, Sys(EXPR_SYS_LIFE), 99},
        // Unlimited lives read 100 and can only stay unlimited.
        {"sys.life = 5", Unlimited, Sys(EXPR_SYS_LIFE), EXPR_UNLIMITED_LIVES},
        {"C1 = life", Unlimited, Var(1), 100},
        // The maximum holds the current value within it.
        {"my.mhp = 30", {}, St(EXPR_OBJ_MY, EXPR_ST_HP), 30},
        {"my.msp = 10", {}, St(EXPR_OBJ_MY, EXPR_ST_SP), 10},
        {"my.mhp = 80", {}, St(EXPR_OBJ_MY, EXPR_ST_HP), 50},
        // The result of "=" is the stored value.
        {"C2 = ( C1 = 5000000 ) - 999990", {}, Var(2), 9},
    };
    for (const sCodeCase& c : aCases) {
        cBoxCapture boxes;
        // Each case gets a fresh table and a fresh box capture, so no case sees another case's
        // stores or boxes.
        cTableValues v;
        if (c.setup) c.setup(v);
        // RunCode returns 1 when the whole text ran, and 0 on any error.
        EXPECT_EQ(1, RunCode(c.pszText, v)) << c.pszText;
        int n = INT_MIN;
        EXPECT_TRUE(v.Get(c.check, n)) << c.pszText;
        EXPECT_EQ(c.nExpected, n) << c.pszText;
        // gtest evaluates the streamed message only on failure, so Boxes()[0] is read only when at
        // least one box exists.
        EXPECT_TRUE(boxes.Boxes().empty()) << c.pszText << ": " << boxes.Boxes()[0].strText;
    }
}

// ParseExpr returns the value directly. The expectations show each operation worked out wide and
// then held to the int range: 65536 * 65536 = 2^32 becomes INT_MAX. Because the hold happens per
// operation, "2147483647 + 1 - 1" gives INT_MAX - 1 and not INT_MAX. An empty text yields 0
// without an error.
TEST(CodeExpr, ArithmeticIsTakenIn64BitsAndHeldAt32)
{
    const struct {
        const char* pszText;
        int nExpected;
    } aCases[] = {
        {"2147483647 + 1", INT_MAX},
        {"-2147483648 - 1", INT_MIN},
        {"65536 * 65536", INT_MAX},
        {"-65536 * 65536", INT_MIN},
        {"-2147483648 / -1", INT_MAX},
        {"-2147483648 % -1", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"99999999999999999999999 - 1", INT_MAX - 1},
        {"2147483647 + 1 - 1", INT_MAX - 1},
        {"", 0},
        {"42", 42},
    };
    for (const auto& c : aCases) {
        cBoxCapture boxes;
        cTableValues v;
        // ParseExpr is called without RunCode, so the flag is reset here to keep an earlier case's
        // error from showing.
        g_bCodeError = 0;
        EXPECT_EQ(c.nExpected, ParseExpr(c.pszText, v)) << c.pszText;
        EXPECT_EQ(0, g_bCodeError) << c.pszText;
        EXPECT_TRUE(boxes.Boxes().empty()) << c.pszText;
    }
}

// Each result is compared with a second generator seeded the same way. Range receives the
// arguments in text order, so rand(6,1) and rand(1,6) both work. Matching State afterwards proves
// exactly one draw was made.
TEST(CodeExpr, RandDrawsFromThePlayGeneratorInEitherOrder)
{
    const struct {
        const char* pszText;
        int a, b;        // the draw the text makes
        int nMul, nAdd;  // what the text makes of it
    } aCases[] = {
        {"rA = rand( 1 , 6 )", 1, 6, 1, 0},
        {"rA = rand(6,1)", 6, 1, 1, 0},
        {"rA = rand((1 + 1),(2 * 5)) + 100", 2, 10, 1, 100},
        {"rA = 3 * rand(-4,4)", -4, 4, 3, 0},
    };
    for (const auto& c : aCases) {
        // Three seeds guard against a case matching the reference draw only by chance.
        for (unsigned nSeed : {1u, 77u, 4000u}) {
            cBoxCapture boxes;
            cTableValues v;
            g_PlayRandom.Seed(nSeed);
            ASSERT_EQ(1, RunCode(c.pszText, v)) << c.pszText;
            cPlayRandom r;
            r.Seed(nSeed);
            EXPECT_EQ(r.Range(c.a, c.b) * c.nMul + c.nAdd, v.m_anRet[0]) << c.pszText << " seed " << nSeed;
            // One draw per call, nothing else.
            EXPECT_EQ(r.State(), g_PlayRandom.State()) << c.pszText;
        }
    }
    // A rand inside the arguments of another draws first.
    cTableValues v;
    g_PlayRandom.Seed(5);
    // The inner rand(3,3) gives 3, so the outer rand(3,3) must give 3 whatever the seed; the inner
    // call has to be evaluated first.
    ASSERT_EQ(1, RunCode("C1 = rand(rand(3,3),3)", v));
    EXPECT_EQ(3, v.m_vCommon[1]);
}

TEST(CodeExpr, HpChangesShowTheGaugeAndDefeatChecks)
{
    {
        cTableValues v;
        // Here 50 - 10 stores 40, and the gauge receives the change (-10) rather than the new
        // value.
        ASSERT_EQ(1, RunCode("my.hp = my.hp - 10", v));
        EXPECT_EQ(40, v.Chara(EXPR_OBJ_MY)[EXPR_ST_HP]);
        ASSERT_EQ(1u, v.m_vGauges.size());
        EXPECT_FALSE(v.m_vGauges[0].first);
        EXPECT_EQ(-10, v.m_vGauges[0].second);
        EXPECT_EQ(0, v.m_nDefeatChecks);
    }
    {
        cTableValues v;
        ASSERT_EQ(1, RunCode("sp = sp + 5", v));
        ASSERT_EQ(1u, v.m_vGauges.size());
        EXPECT_TRUE(v.m_vGauges[0].first);
        EXPECT_EQ(5, v.m_vGauges[0].second);
    }
    {
        // The maximum changed too: no gauge.
        cTableValues v;
        // mhp 20 drops hp from 50 to 20. Even though hp changed, no gauge starts because the
        // maximum changed.
        ASSERT_EQ(1, RunCode("mhp = 20", v));
        EXPECT_EQ(20, v.Chara(EXPR_OBJ_MY)[EXPR_ST_HP]);
        EXPECT_TRUE(v.m_vGauges.empty());
    }
    {
        // Another object's HP below 1 asks for the defeat check; the actor's own does not.
        cTableValues v;
        // 30 - 100 = -70 is held at the hp floor of 0. That value is below 1 on a non-actor
        // object, so one defeat check follows.
        ASSERT_EQ(1, RunCode("tg1.hp = tg1.hp - 100", v));
        EXPECT_EQ(0, v.Chara(EXPR_OBJ_TG1)[EXPR_ST_HP]);
        EXPECT_EQ(1, v.m_nDefeatChecks);
        EXPECT_TRUE(v.m_vGauges.empty());
        // The same table is reused, so an unchanged count of 1 shows that the actor's own hp at 0
        // requests no check.
        ASSERT_EQ(1, RunCode("my.hp = 0", v));
        EXPECT_EQ(1, v.m_nDefeatChecks);
    }
}

// Each failing text must return 0, set g_bCodeError to 1, store nothing, start no gauge, and show
// at most one box with the caption エラー. For a division error, the box quotes the whole text at the
// top level but only the reduced part ("7 % 0") when the division is nested.
TEST(CodeExpr, EachErrorShowsItsTextAndStopsAtOnce)
{
    const struct {
        const char* pszText;
        std::function<void(cTableValues&)> setup;
        const char* pszBox;  // null: fails without a box
    } aCases[] = {
        {"C1 = ( 1 + 2", {}, "\")\"が見つかりません！"},
        {"C1 = rand(1)", {}, "関数 rand の引数が不正です！"},
        {"C1 = rand(1,2,3)", {}, "関数 rand の引数が不正です！"},
        {"C1 = rand(1,2", {}, "関数 rand で\")\"が見つかりません！"},
        {"foo.hp = 1", {}, "オブジェクト \"foo.\" が認識できません！"},
        {"sys.hp = 1", {}, "オブジェクトの設定エラー!"},
        {"C1 = 7 / 0", {}, "0除算が行われました！(C1 = 7 / 0)"},
        {"C1 = (7 % (1 - 1))", {}, "0除算が行われました！(7 % 0)"},
        {"1 = 2", {}, "代入先が不正です！"},
        {"C1 = C500", {}, "変数の識別エラー（未定義？）"},
        {"rA = 1", [](cTableValues& v) { v.m_bFlow = false; }, "戻り値の識別エラー"},
        {"my.sight = 3", {}, "ステータスの識別エラー（未定義？）"},
        {"C1 = + 5", {}, "演算子のエラー（未定義？）"},
        {"C1 = 5 *", {}, "演算子のエラー（未定義？）"},
        {"C1 = 5 * * 2", {}, "演算子のエラー（未定義？）"},
        // An empty target slot fails without a box.
        {"tg2.x_abs = 320", {}, nullptr},
        {"C1 = tg2.hp", {}, nullptr},
    };
    // A null pszBox switches the check from the box text to the absence of any box.
    for (const auto& c : aCases) {
        cBoxCapture boxes;
        cTableValues v;
        if (c.setup) c.setup(v);
        EXPECT_EQ(0, RunCode(c.pszText, v)) << c.pszText;
        EXPECT_EQ(1, g_bCodeError) << c.pszText;
        EXPECT_TRUE(v.m_vSets.empty()) << c.pszText;
        EXPECT_TRUE(v.m_vGauges.empty()) << c.pszText;
        if (!c.pszBox) {
            EXPECT_TRUE(boxes.Boxes().empty()) << c.pszText;
            continue;
        }
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.pszText;
        EXPECT_EQ(c.pszBox, boxes.Boxes()[0].strText) << c.pszText;
        EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption) << c.pszText;
    }
}

// An error does not undo earlier side effects: the parenthesised assignment sets hp to 10 before
// the division fails, yet C1 keeps its 0 and no gauge starts.
TEST(CodeExpr, AssignmentsBeforeAnErrorStay)
{
    cBoxCapture boxes;
    cTableValues v;
    v.Chara(EXPR_OBJ_MY)[EXPR_ST_HP] = 50;
    // The parenthesis assigns first; the division then fails and C1 keeps its value.
    EXPECT_EQ(0, RunCode("C1 = 5 + ( hp = 10 ) / 0", v));
    EXPECT_EQ(10, v.Chara(EXPR_OBJ_MY)[EXPR_ST_HP]);
    EXPECT_EQ(0, v.m_vCommon[1]);
    EXPECT_EQ(1u, boxes.Boxes().size());
    // No gauge for a failed code.
    EXPECT_TRUE(v.m_vGauges.empty());
    // An error inside an argument stops the whole text: one box, no draw.
    g_PlayRandom.Seed(3);
    // The boxes accumulate in one capture, so a count of 2 means this text added exactly one box.
    // A State still equal to the seed shows that rand never drew.
    EXPECT_EQ(0, RunCode("C1 = rand(1 / 0, 4)", v));
    EXPECT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ(3u, g_PlayRandom.State());
    // The flag is cleared by the next run.
    EXPECT_EQ(1, RunCode("C1 = 4", v));
    EXPECT_EQ(0, g_bCodeError);
}

// Concatenates n copies of t; a count of zero or less gives an empty string.
static std::string RepeatText(const std::string& t, int n)
{
    std::string r;
    for (int i = 0; i < n; i++) r += t;
    return r;
}

// Texts of 100000 parentheses or 5000 nested rand calls go past EXPR_MAX_NESTING. Each must fail
// with exactly one box, leave C1 at 0, and still let the next code run normally. Exactly
// EXPR_MAX_NESTING levels still evaluate, giving 6 + 1 = 7.
TEST(CodeExpr, DeepNestingIsRefusedWithOneBoxAndCodeGoesOn)
{
    const std::string strOpen(100000, '('), strClose(100000, ')');
    const struct {
        std::string strText;
        const char* pszBox;
    } aCases[] = {
        {"C1 = " + strOpen, "\")\"が見つかりません！"},
        {"C1 = " + strOpen + "1" + strClose, "演算子のエラー（未定義？）"},
        // Nested calls count as nesting too.
        {"C1 = " + RepeatText("rand(1,", 5000) + "1" + RepeatText(")", 5000), "演算子のエラー（未定義？）"},
    };
    for (const auto& c : aCases) {
        cBoxCapture boxes;
        cTableValues v;
        // Only the first 20 characters go into failure messages, to keep the huge texts out of the
        // log.
        EXPECT_EQ(0, RunCode(c.strText.c_str(), v)) << c.strText.substr(0, 20);
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.strText.substr(0, 20);
        EXPECT_EQ(c.pszBox, boxes.Boxes()[0].strText);
        EXPECT_EQ(0, v.m_vCommon[1]);
        // The next code runs as usual.
        EXPECT_EQ(1, RunCode("C1 = 4", v));
        EXPECT_EQ(4, v.m_vCommon[1]);
    }
    // Nesting up to the bound is worked out as written.
    cBoxCapture boxes;
    cTableValues v;
    const int n = EXPR_MAX_NESTING;
    EXPECT_EQ(1, RunCode(("C1 = " + std::string((size_t)n, '(') + "6" + std::string((size_t)n, ')') + " + 1").c_str(), v));
    EXPECT_EQ(7, v.m_vCommon[1]);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The code text is copied into the box literally: "%s%n%d" appears as written and is never
// expanded.
TEST(CodeExpr, TheCodeTextInABoxIsCutAndNeverAFormat)
{
    cBoxCapture boxes;
    cTableValues v;
    // Format directives in the text are shown as they stand.
    EXPECT_EQ(0, RunCode("C1 = 7 / 0 %s%n%d", v));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("0除算が行われました！(C1 = 7 / 0 %s%n%d)", boxes.Boxes()[0].strText);
    // A text longer than any box is cut, whole double-byte characters only.
    std::string strLong = "C1 = 7 / 0";
    // Each piece is 3 bytes: a blank followed by a two-byte character. The 3000 pieces take the
    // text well past the box limit.
    for (int i = 0; i < 3000; i++) strLong += " \x82\xa0";  // "あ"
    EXPECT_EQ(0, RunCode(strLong.c_str(), v));
    ASSERT_EQ(2u, boxes.Boxes().size());
    const std::string& strBox = boxes.Boxes()[1].strText;
    EXPECT_LT(strBox.size(), 1024u);
    // Position 0 means the box starts with the message, the division text and at least one whole
    // piece.
    EXPECT_EQ(0u, strBox.find("0除算が行われました！(C1 = 7 / 0 \x82\xa0"));
    // The text continues in pieces of " あ": a cut inside a character would leave 2 bytes.
    EXPECT_NE(2, (int)((strBox.size() - std::string("0除算が行われました！(C1 = 7 / 0").size()) % 3));
}

// Under the 751 switch, the expected values equal the leftmost operator applied to the first two
// numbers only (10 - 2 = 8, 2 * 3 = 6); the rest of the text adds nothing and raises no box.
TEST(CodeExpr, OldCodeLetsTheLeftmostOperatorDecide)
{
    cCompat compat(1, 0);
    cBoxCapture boxes;
    const struct {
        const char* pszText;
        int nExpected;
    } aCases[] = {
        {"C1 = 10 - 2 - 3", 8},
        {"C1 = 2 * 3 * 4", 6},
        {"C1 = 7 + 1", 8},
    };
    for (const auto& c : aCases) {
        cTableValues v;
        ASSERT_EQ(1, RunCode(c.pszText, v)) << c.pszText;
        EXPECT_EQ(c.nExpected, v.m_vCommon[1]) << c.pszText;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Under the 818 switch, unlimited lives read 0, so life + 1 gives 1. Assigning 0 still leaves the
// unlimited marker in place.
TEST(CodeExpr, UnlimitedLivesReadZeroInThe818Way)
{
    cCompat compat(0, 1);
    cTableValues v;
    Unlimited(v);
    ASSERT_EQ(1, RunCode("C1 = life + 1", v));
    EXPECT_EQ(1, v.m_vCommon[1]);
    ASSERT_EQ(1, RunCode("life = 0", v));
    EXPECT_EQ(EXPR_UNLIMITED_LIVES, v.m_anSystem[EXPR_SYS_LIFE]);
}

// The part is [nStart, nStart + nLength) clipped to the text, and a length of 0 means "to the
// end". For example, (-1, 3) keeps positions 0 and 1 to give "ab", (4, 10) gives "ef", and a start
// at or beyond the end gives an empty string.
TEST(CodeExpr, CopyExprPartMakesANewStringEachTime)
{
    const struct {
        int nStart, nLength;
        const char* pszExpected;
    } aCases[] = {
        {2, 3, "cde"}, {0, 0, "abcdef"}, {2, 0, "cdef"}, {4, 10, "ef"},
        {-1, 3, "ab"}, {-3, 2, ""},      {6, 1, ""},     {10, 2, ""},
    };
    const std::string strText = "abcdef";
    for (const auto& c : aCases)
        EXPECT_EQ(c.pszExpected, CopyExprPart(strText, c.nStart, c.nLength)) << c.nStart << "," << c.nLength;
    // A part taken while another is held leaves the first as it was (the recursion holds several).
    const std::string strA = CopyExprPart(strText, 0, 2);
    const std::string strB = CopyExprPart(strText, 3, 2);
    EXPECT_EQ("ab", strA);
    EXPECT_EQ("de", strB);
}

TEST(CodeExpr, TextsTheEditorAcceptsRunInThePlayer)
{
    // The two read one language: what the check passes evaluates here without a box.
    cBoxCapture boxes;
    // Each text passes CheckExpression and then runs with a fresh table and result 1. The single
    // capture outside the loop must end with no boxes at all.
    for (const char* psz : {"hp = hp + 10", "sys.time = tg1.v3", "C5 = rand(0,5)", "C3 = ( S2 * 3 ) % 7"}) {
        ASSERT_TRUE(CheckExpression(psz)) << psz;
        cTableValues v;
        EXPECT_EQ(1, RunCode(psz, v)) << psz;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}
