// The session record's own rules: reset, stage keys, stage results, world progress and the
// ranking column cursor.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include "game/data/SaveSlotList.h"
#include "common/util/StrUtil.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <gtest/gtest.h>

class SaveData : public cSaveTest {};

TEST_F(SaveData, ResetStartsANewGameButKeepsTheSnapshot)
{
    // Parts both cleared and kept by ResetSession are dirtied here, so the checks show which it
    // resets and which, like m_vSnapVar, it leaves.
    cSaveData s;
    s.m_nScore = 5;
    s.m_vStockMark.resize(30, 1);
    s.m_vStockChara.resize(3);
    s.m_vCommonVar[3] = 9;
    s.m_vStageResult.resize(2);
    s.m_vSnapVar.assign(4, 6);
    s.m_strRankName = "x";
    // The argument 12 becomes the number of world records after the reset.
    s.ResetSession(12);
    EXPECT_EQ(0, s.m_nScore);
    // The stock marks go back to 25 zeros even though 30 were set.
    EXPECT_EQ(std::vector<int>(25, 0), s.m_vStockMark);
    ASSERT_EQ(1u, s.m_vStockChara.size());
    EXPECT_TRUE(s.m_vStockChara[0].m_Chara == cEdChara());
    ASSERT_EQ(1000u, s.m_vWorldFlag.size());
    // World flag 0 starts set and every other one starts clear.
    EXPECT_EQ(1, s.m_vWorldFlag[0]);
    EXPECT_EQ(0, s.m_vWorldFlag[1]);
    EXPECT_EQ(std::vector<int>(1001, 0), s.m_vCommonVar);
    EXPECT_TRUE(s.m_vStageResult.empty());
    EXPECT_EQ(12u, s.m_vWorldRecord.size());
    EXPECT_EQ(1, s.m_nOpenWorlds);
    EXPECT_EQ(-1, s.m_nSaveSlot);
    // The rank name is reset to "aaa", not emptied.
    EXPECT_EQ("aaa", s.m_strRankName);
    EXPECT_EQ(std::vector<int>(4, 6), s.m_vSnapVar);
}

TEST_F(SaveData, PlayStageKeys)
{
    struct {
        const char* pszPath;
        int nFlag, nA, nB;
        const char* pszPathKey;
        const char* pszKey;
        int bFirstPart;
    } cases[] = {
        {"data\\stgk\\w1-1.stgk_980", 0, 0, 0, "data\\stgk\\w1.", "data\\stgk\\w1.", 1},
        {"data\\stgk\\w1-1.stgk_980", 1, 7, 2, "data\\stgk\\w1.", "data\\stgk\\w1_c007_2.", 1},
        {"data\\stgk\\w1-10.stgk_980", 0, 0, 0, "data\\stgk\\w1.", "data\\stgk\\w1.", 1},
        {"data\\stgk\\w1-2.stgk_980", 0, 0, 0, "data\\stgk\\w1-2.", "data\\stgk\\w1-2.", 0},
        {"data\\stgk\\bonus.stgk_980", 0, 0, 0, "data\\stgk\\bonus.", "data\\stgk\\bonus.", 0},
        {"data\\stgk\\bonus.stgk_980", 3, 1234, -5, "data\\stgk\\bonus.", "data\\stgk\\bonus_c1234_-5.", 0},
        {"data\\stgk\\表-1.stgk_980", 0, 0, 0, "data\\stgk\\表.", "data\\stgk\\表.", 1},
        {"noext", 1, 1, 1, "", "_c001_1", 0},
        {"", 0, 0, 0, "", "", 0},
    };
    // w1-1 and w1-10 both shorten to the path key "w1." and count as a first part, while w1-2 and
    // bonus keep their whole base. Only a non-zero flag adds the tag _c, nA in at least three
    // digits, _ and nB before the dot: flag 3 with 1234 and -5 gives _c1234_-5. A path with no dot
    // gives an empty path key, and the key is the tag alone.
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszPath);
        cSaveData s;
        // m_bFirstPart starts opposite to the expected value, so each case proves SetPlayStage
        // writes it.
        s.m_bFirstPart = 1 - c.bFirstPart;
        s.SetPlayStage(c.pszPath, c.nFlag, c.nA, c.nB);
        EXPECT_EQ(c.pszPathKey, s.m_strStagePath);
        EXPECT_EQ(c.pszKey, s.m_strStageKey);
        EXPECT_EQ(c.bFirstPart, s.m_bFirstPart);
        EXPECT_EQ(c.nFlag, s.m_nPageFlag);
        EXPECT_EQ(c.nA, s.m_nPageKeyA);
        EXPECT_EQ(c.nB, s.m_nPageKeyB);
    }
    // The tag of replay and ranking file names: a key without a final dot gets none back.
    std::string strKey = "rplk\\w3";
    // With no final dot the tag is appended at the end. With flag 0 the string is left as it
    // stands, the earlier tag included.
    MakeStageNameTag(strKey, 1, 12, 0);
    EXPECT_EQ("rplk\\w3_c012_0", strKey);
    MakeStageNameTag(strKey, 0, 12, 0);
    EXPECT_EQ("rplk\\w3_c012_0", strKey);
}

TEST_F(SaveData, StageResultsKeepTheBestScore)
{
    // The world map starts stage w1 twice: plainly, and with common variable 7 set to 2.
    cEdWorldEvent ev;
    ev.m_vPages.assign(2, cEdWorldPage());
    for (auto& p : ev.m_vPages) {
        p.m_nType = 0;
        p.m_strStartStage = "w1-1.stgk_980";
    }
    // Page 1 starts the same stage only when common variable 7 equals 2.
    ev.m_vPages[1].m_bVariation = 1;
    ev.m_vPages[1].m_nVarVar = 7;
    ev.m_vPages[1].m_nVarValue = 2;
    g_World.m_vEvents.push_back(ev);

    cSaveData s;
    // The arguments are path key, stage key, page flag, the two page keys and the score. The total
    // sums the best score of each stage key: 100 + 50 = 150.
    s.AddStageResult("w1.", "w1.", 0, 0, 0, 100);
    s.AddStageResult("w1.", "w1_c007_2.", 1, 7, 2, 50);
    EXPECT_EQ(150, s.m_nResultTotal);
    s.AddStageResult("w1.", "w1.", 0, 0, 0, 80);  // lower: nothing changes
    EXPECT_EQ(150, s.m_nResultTotal);
    EXPECT_EQ(100, s.FindStageResult("w1."));
    // A better score replaces the old one in the total: 150 - 100 + 130 = 180.
    s.AddStageResult("w1.", "w1.", 0, 0, 0, 130);
    EXPECT_EQ(180, s.m_nResultTotal);
    EXPECT_EQ(130, s.FindStageResult("w1."));
    EXPECT_EQ(50, s.FindStageResult("w1_c007_2."));
    EXPECT_EQ(0, s.FindStageResult("W1."));  // keys compare case-sensitively
    EXPECT_EQ(2u, s.m_vStageResult.size());

    // The recount takes only the results whose stage a world-map page still starts: the plain
    // page is gone, the variation page stays.
    g_World.m_vEvents.back().m_vPages.erase(g_World.m_vEvents.back().m_vPages.begin());
    s.RecountTotal();
    EXPECT_EQ(50, s.m_nResultTotal);
    // Once the page needs the value 3, no page starts w1_c007_2. any more, and the recount drops
    // its 50 as well.
    g_World.m_vEvents.back().m_vPages[0].m_nVarValue = 3;
    s.RecountTotal();
    EXPECT_EQ(0, s.m_nResultTotal);
}

TEST_F(SaveData, WorldProgressStartsAnotherRound)
{
    cSaveData s;
    s.m_nWorldClearCount = 2;
    s.m_vWorldFlag[0] = 0;
    s.m_vWorldFlag[7] = 1;
    s.m_nMapX = 15;
    s.m_nMapY = 16;
    // Adds one clear round, clears every flag except flag 0, which it sets, and moves the map
    // position to 3,4 whatever it was.
    s.ResetWorldProgress();
    EXPECT_EQ(3, s.m_nWorldClearCount);
    std::vector<int> vFlags(1000, 0);
    vFlags[0] = 1;
    EXPECT_EQ(vFlags, s.m_vWorldFlag);
    EXPECT_EQ(3, s.m_nMapX);
    EXPECT_EQ(4, s.m_nMapY);
}

TEST_F(SaveData, RankingColumnCursor)
{
    // Each case gives the open columns of ranking 1, the start cursor, the step count (negative
    // steps go back) and where the cursor ends. Steps move between open columns and wrap: from 0
    // in {1,0,0,1,0}, both +1 and -1 give 3. A cursor on a closed column first moves forward to
    // the next open one, so from 1 both 0 and 1 steps give 3, and 2 steps give 0. With no open
    // column the cursor stays where it is.
    struct {
        std::vector<unsigned char> vColumns;
        int nStart, nSteps, nEnd;
    } cases[] = {
        {{1, 0, 0, 1, 0}, 0, 1, 3},
        {{1, 0, 0, 1, 0}, 3, 1, 0},
        {{1, 0, 0, 1, 0}, 0, -1, 3},
        {{1, 0, 0, 1, 0}, 0, 0, 0},
        {{1, 0, 0, 1, 0}, 1, 0, 3},
        {{1, 0, 0, 1, 0}, 1, 1, 3},
        {{1, 0, 0, 1, 0}, 1, 2, 0},
        {{1, 0, 0, 1, 0}, 4, 0, 0},
        {{1, 0, 0, 1, 0}, 0, 1000001, 3},
        {{0, 0, 0, 0, 0}, 2, 1, 2},
        {{0, 1, 1, 1, 1}, 1, -2, 3},
        {{0, 1, 1, 1, 1}, 4, 1, 1},
        {{0, 0, 1}, 7, 0, 2},  // a cursor beyond the columns wraps to 0 first
    };
    for (auto& c : cases) {
        cSaveData s;
        // The first argument 1 of StepToOpenStage selects g_System's ranking 1, whose columns are
        // set here. With two open columns, 1000001 steps end where one step does.
        g_System.m_vRanking[1].m_bbColumn = c.vColumns;
        s.m_nRankColumn = c.nStart;
        s.StepToOpenStage(1, c.nSteps);
        EXPECT_EQ(c.nEnd, s.m_nRankColumn) << "start " << c.nStart << " steps " << c.nSteps;
    }
}

TEST_F(SaveData, CopiesAreIndependent)
{
    cSaveData a;
    a.m_nScore = 10;
    a.m_vCommonVar[5] = 3;
    a.AddStageResult("k.", "k.", 0, 0, 0, 1);
    cSaveData b;
    // The assignment must copy the vectors deeply: changing a's elements afterwards leaves b's
    // alone.
    b = a;
    a.m_vCommonVar[5] = 4;
    a.m_vStageResult[0].m_nScore = 2;
    a.m_nScore = 11;
    EXPECT_EQ(10, b.m_nScore);
    EXPECT_EQ(3, b.m_vCommonVar[5]);
    EXPECT_EQ(1, b.m_vStageResult[0].m_nScore);
    EXPECT_EQ(0, CompareRecords(a, b));
    a.m_nScore = 10;
    // CompareRecords gives 1 again once the scores match, although m_vCommonVar and the result's
    // score still differ, so those are outside what it compares.
    EXPECT_EQ(1, CompareRecords(a, b));
}

TEST_F(SaveData, SlotListLayout)
{
    std::vector<cSaveSlot> vSlots(SAVE_SLOT_COUNT);
    vSlots[97].m_bUsed = 1;
    vSlots[97].m_stSaved.wYear = 2026;
    vSlots[97].m_stSaved.wMonth = 1;
    vSlots[97].m_stSaved.wDay = 2;
    vSlots[97].m_stSaved.wHour = 3;
    vSlots[97].m_stSaved.wMinute = 4;
    // The date is year/month/day hour:minute with two-digit fields and a closing newline; an
    // unused slot gives an empty string.
    EXPECT_EQ("2026/01/02 03:04\n", FormatSaveDateText(vSlots[97]));
    EXPECT_EQ("", FormatSaveDateText(vSlots[96]));

    // Rows 96 .. 99 of which the last does not exist.
    std::vector<sSlotListItem> v = LayoutSaveSlotList(100, 50, vSlots, 96, 4);
    std::vector<std::string> vDesc;
    for (auto& it : v) {
        const char* pszKind = it.nKind == sSlotListItem::FRAME ? "frame" : it.nKind == sSlotListItem::TEXT ? "text" : "line";
        vDesc.push_back(FormatString("%s %d,%d %dx%d [%s] %d", pszKind, it.x, it.y, it.w, it.h, it.strText.c_str(), it.nColor));
    }
    EXPECT_EQ((std::vector<std::string>{
                  "frame 100,50 320x64 [] 0",
                  "text 116,50 0x0 [97] 0",
                  "line 100,65 320x1 [] 240",
                  "text 116,66 0x0 [98] 0",
                  "text 164,66 0x0 [2026/01/02 03:04\n] 0",
                  "line 100,81 320x1 [] 240",
                  "text 116,82 0x0 [99] 0",
                  "line 100,97 320x1 [] 240",
              }),
              vDesc);
}
