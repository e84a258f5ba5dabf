// The row text of every condition kind, and what a damaged number shows.
#include "editor/app/EditSession.h"
#include "editor/flow/CondText.h"
#include "model/flow/FlowLabels.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// Any non-null address stands for an open data window: the condition editors only ask whether
// one is open.
char s_aWnd[1];

class CondTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        InitScrollStateTable();
        g_EditSession.Reset();
        // Common variable 3 and stage variable 12 are named so the rows can show names; all other
        // entries stay default.
        g_CommonVarList.assign(VAR_COUNT, cValInfo());
        g_CommonVarList[3].m_strName = "所持金";
        g_Stage.m_vVarInfo.assign(VAR_COUNT, cValInfo());
        g_Stage.m_vVarInfo[12].m_strName = "鍵";
    }
    void TearDown() override { g_EditSession.Reset(); }
    static std::string Text(const cCond& c)
    {
        // Starts with old contents, so every expected string also proves that CondToText replaces
        // the text.
        std::string s = "old contents";
        CondToText(s, 7, &c);
        return s;
    }
};

// Rows expected of conditions, checked together.
struct sCases {
    std::vector<std::pair<cCond, std::string>> v;
    void add(const cCond& c, const char* psz) { v.push_back({c, psz}); }
};

cCond Make(int nKind)
{
    cCond c;
    c.m_cKind = (signed char)nKind;
    return c;
}
} // namespace

TEST_F(CondTextTest, EveryKindReadsAsItsRow)
{
    // Setting the character window pointer makes target 0 read as 自分.
    g_lpCharaEditWnd = reinterpret_cast<cCharaDataWnd*>(s_aWnd);
    sCases cases;
    auto add = [&](const cCond& c, const char* psz) { cases.add(c, psz); };
    cCond c = Make(COND_COMMON_VAR);
    // Compare 2 reads as 以上, and common and stage variable numbers are padded to three digits.
    c.m_sVarNo = 3, c.m_nValue = 10, c.m_cCompare = 2;
    add(c, "コモン変数条件 ： 「003 所持金」 が 10 以上");
    c = Make(COND_STAGE_VAR);
    c.m_sVarNo = 12, c.m_nValue = -5, c.m_cCompare = 6;
    add(c, "ステージ変数条件 ： 「012 鍵」 が -5 の倍数である");
    c = Make(COND_CHARA_VAR);
    c.m_sVarNo = 8, c.m_nValue = 0, c.m_cCompare = 1;
    // Character variables print without padding and with a generated name.
    add(c, "キャラ変数条件 ： キャラ変数 「8 キャラ変数-8」が 0 でない");
    c = Make(COND_STATUS);
    c.m_cTarget = 0, c.m_cIndex = 1, c.m_nValue = 50, c.m_cPercent = 1, c.m_cCompare = 3;
    add(c, "ステータス条件 ： 自分 の HP が 50% 以下");
    c = Make(COND_STATUS);
    // With target 5 and right source 1, the right side shows the range m_nRandMin～m_nRandMax in
    // place of m_nValue.
    c.m_cTarget = 5, c.m_cIndex = 1, c.m_cRightSrc = 1, c.m_nRandMin = -10, c.m_nRandMax = 10;
    add(c, "ステータス条件 ： 横スクロール速度 が -10～10 である");
    c = Make(COND_STATUS);
    // Right source 2 reads a character's status: right target 0 is 自分, and index 7 with coord 1
    // gives Y座標 (絶対座標).
    c.m_cTarget = 2, c.m_cIndex = 0, c.m_sVarNo = 2, c.m_cRightSrc = 2, c.m_cRightTarget = 0, c.m_cRightIndex = 7,
    c.m_cRightCoord = 1, c.m_cCompare = 4;
    add(c, "ステータス条件 ： ターゲット2 の 「2 キャラ変数-2」 が 自分 の Y座標 (絶対座標) より上");
    c = Make(COND_STATUS);
    // Left source 1 and right source 3 read variables; scope 0 takes the common names and scope 1
    // the stage names.
    c.m_cLeftSrc = 1, c.m_cVarScope = 0, c.m_sVarNo = 3, c.m_cRightSrc = 3, c.m_cRightVarScope = 1,
    c.m_sRightVarNo = 12;
    add(c, "ステータス条件 ： 「003 所持金」が 「012 鍵」 である");
    c = Make(COND_STATUS);
    // Return value 1 reads as B and 0 as A.
    c.m_cLeftSrc = 2, c.m_cRetVal = 1, c.m_cRightSrc = 4, c.m_cRightRetVal = 0, c.m_cCompare = 5;
    add(c, "ステータス条件 ： 戻り値B が 戻り値A より下");
    c = Make(COND_STATUS);
    // Index 6 with coord 2 gives X座標 (画面座標); right target 5 with index 3 gives スコア.
    c.m_cTarget = 1, c.m_cIndex = 6, c.m_cLeftCoord = 2, c.m_cRightSrc = 2, c.m_cRightTarget = 5,
    c.m_cRightIndex = 3;
    add(c, "ステータス条件 ： ターゲット1 の X座標 (画面座標) が スコア である");
    c = Make(COND_STATE);
    // Index 5 is 巨大化 (one-based), and m_sVarNo selects the value label, here ×9.
    c.m_cTarget = 0, c.m_cIndex = 5, c.m_sVarNo = 3;
    add(c, "ステータス条件2 ： 自分 の 巨大化 が ×9 である");
    c = Make(COND_STATE);
    // Target 5 uses the system states, indexed from 0, so index 1 is 縦スクロール.
    c.m_cTarget = 5, c.m_cIndex = 1, c.m_sVarNo = 1, c.m_cCompare = 1;
    add(c, "ステータス条件2 ： 縦スクロール が オートスクロール でない");
    c = Make(COND_STATE_WORD);
    c.m_cTarget = 4, c.m_cIndex = 2, c.m_cCompare = 1;
    add(c, "ステータス条件3 ： ターゲット4 が ブロックに乗っている(ブロックキャラも含む) でないなら");
    c = Make(COND_DISTANCE);
    c.m_cTarget = 0, c.m_cDirection = 0, c.m_nValue = 5;
    add(c, "距離条件 ： 主人公 が 横 5 以内");
    // Kind 0 yields an empty row.
    add(Make(0), "");
    for (const auto& k : cases.v) EXPECT_EQ(k.second, Text(k.first));
}

TEST_F(CondTextTest, TheBlockWindowSpeaksOfTheHero)
{
    // With only the block window set, target 0 reads as 主人公.
    g_lpBlockEditWnd = reinterpret_cast<cBlockDataWnd*>(s_aWnd);
    cCond c = Make(COND_STATE_WORD);
    c.m_cTarget = 0, c.m_cIndex = 4;
    EXPECT_EQ("ステータス条件3 ： 主人公 が 存在している なら", Text(c));
}

// Numbers a damaged file can hold: each shows the placeholder where its label would be, and
// nothing reads outside a table.
TEST_F(CondTextTest, NumbersOutsideTheirTablesShowThePlaceholder)
{
    g_lpCharaEditWnd = reinterpret_cast<cCharaDataWnd*>(s_aWnd);
    sCases cases;
    auto add = [&](const cCond& c, const char* psz) { cases.add(c, psz); };
    cCond c = Make(COND_COMMON_VAR);
    // Variable 1000 still prints its number, while compare 8 becomes ？.
    c.m_sVarNo = 1000, c.m_cCompare = 8;
    add(c, "コモン変数条件 ： 「1000 ？」 が 0 ？");
    c = Make(COND_STAGE_VAR);
    // A negative number is padded too, as -001.
    c.m_sVarNo = -1, c.m_cCompare = -3;
    add(c, "ステージ変数条件 ： 「-001 ？」 が 0 ？");
    c = Make(COND_CHARA_VAR);
    // Variable 8 reads normally above, but 0 and 9 replace the whole label, number included.
    c.m_sVarNo = 0;
    add(c, "キャラ変数条件 ： キャラ変数 「？」が 0 である");
    c.m_sVarNo = 9;
    add(c, "キャラ変数条件 ： キャラ変数 「？」が 0 である");
    c = Make(COND_STATUS);
    c.m_cTarget = 0, c.m_cIndex = 17, c.m_cRightSrc = 2, c.m_cRightTarget = 5, c.m_cRightIndex = 5;
    add(c, "ステータス条件 ： 自分 の ？ が ？ である");
    c = Make(COND_STATUS);
    // Coord 3 shows ？ inside the parentheses while Y座標 still resolves.
    c.m_cTarget = 3, c.m_cIndex = 7, c.m_cLeftCoord = 3, c.m_cLeftSrc = 0;
    add(c, "ステータス条件 ： ターゲット3 の Y座標 (？) が 0 である");
    c = Make(COND_STATUS);
    c.m_cLeftSrc = 2, c.m_cRetVal = 2;
    add(c, "ステータス条件 ： ？ が 0 である");
    c = Make(COND_STATE);
    c.m_cTarget = 0, c.m_cIndex = 5, c.m_sVarNo = 0;
    add(c, "ステータス条件2 ： 自分 の 巨大化 が ？ である");
    c = Make(COND_STATE);
    c.m_cTarget = 5, c.m_cIndex = 2, c.m_sVarNo = 0;
    add(c, "ステータス条件2 ： ？ が ？ である");
    c = Make(COND_STATE_WORD);
    c.m_cTarget = 6, c.m_cIndex = 5, c.m_cCompare = 2;
    add(c, "ステータス条件3 ： ？ が ？ ？");
    c = Make(COND_DISTANCE);
    // Target, direction and compare all fall outside their tables, so each shows ？, and the value
    // 0 still prints.
    c.m_cTarget = 5, c.m_cDirection = 7, c.m_cCompare = 2;
    add(c, "距離条件 ： ？ が ？ 0 ？");
    for (const auto& k : cases.v) EXPECT_EQ(k.second, Text(k.first));
}

TEST_F(CondTextTest, WithoutADataWindowTargetsShowThePlaceholder)
{
    cCond c = Make(COND_STATE);
    // Neither window pointer is set in this test, so only the target becomes ？, while 透明 and its
    // value still resolve.
    c.m_cTarget = 1, c.m_cIndex = 1, c.m_sVarNo = 1;
    EXPECT_EQ("ステータス条件2 ： ？ の 透明 が ON である", Text(c));
}
