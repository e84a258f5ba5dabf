// The rules of the event palette, the world event dialog and the project options without their
// windows: the labels the combos show, what a page type leaves active, the preview's column,
// the template a palette row gives the map, and which inherit check box stands for which flag.
#include "editor/world/PrjOptionRules.h"
#include "editor/world/WorldEventRules.h"
#include "model/palette/PaletteEntry.h"
#include "model/stage/ValInfo.h"
#include "model/system/PrjOption.h"
#include "model/world/WorldEditState.h"
#include <gtest/gtest.h>

TEST(WorldEventRules, GraphicLabelsCountWholeCells)
{
    // Heights below 32 give no labels, and a height that is not a whole multiple of 32 is cut
    // down, so 100 gives 100 / 32 = 3 labels, "1" to "3".
    const struct {
        int nHeight;
        std::vector<std::string> v;
    } cases[] = {{0, {}}, {31, {}}, {32, {"1"}}, {96, {"1", "2", "3"}}, {100, {"1", "2", "3"}}};
    for (const auto& c : cases) {
        // The vector starts with a stale entry that none of the expected results contain, so
        // BuildGraphicLabels must clear the vector before it fills it.
        std::vector<std::string> v = {"old"};
        BuildGraphicLabels(v, c.nHeight);
        EXPECT_EQ(c.v, v) << c.nHeight;
    }
}

TEST(WorldEventRules, VariableLabelsStartAtNoneAndAtVariableOne)
{
    // Entry 0 gets no label and an empty name still gets its number, as "002 ". The condition list
    // differs from the variable list only by its leading "none" row.
    std::vector<cValInfo> vars(4);
    vars[1].m_strName = "難易度";
    vars[3].m_strName = "z";
    std::vector<std::string> vCond, vVar;
    BuildVarLabels(vCond, vVar, vars);
    EXPECT_EQ((std::vector<std::string>{"変数条件なし", "001 難易度", "002 ", "003 z"}), vCond);
    EXPECT_EQ((std::vector<std::string>{"001 難易度", "002 ", "003 z"}), vVar);
}

TEST(WorldEventRules, PageTypeDecidesTheActiveControls)
{
    // The cases show the value box active only when nCondVar is not 0. Type -1 leaves every
    // control off. The world control is active for type 0 alone, the variation control only for
    // type 0 with bVar set, and the zero world number for types 1 and 2.
    const struct {
        int nCondVar, nType, bVar;
        bool bCond, bKnown, bWorld, bVariation, bZero;
    } cases[] = {
        {0, 0, 0, false, true, true, false, false},  {3, 0, 1, true, true, true, true, false},
        {0, 1, 1, false, true, false, false, true},  {1, 2, 0, true, true, false, false, true},
        {0, -1, 1, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const sWorldEventEnables e = WorldEventEnables(c.nCondVar, c.nType, c.bVar);
        SCOPED_TRACE(testing::Message() << c.nCondVar << " " << c.nType << " " << c.bVar);
        EXPECT_EQ(c.bCond, e.bCondValue);
        EXPECT_EQ(c.bKnown, e.bTypeKnown);
        EXPECT_EQ(c.bWorld, e.bWorld);
        EXPECT_EQ(c.bVariation, e.bVariation);
        EXPECT_EQ(c.bZero, e.bZeroWorldNo);
    }
    // Index 0 maps to x 32 and index 7 to x 0.
    EXPECT_EQ(32, WorldEventPictureX(0));
    EXPECT_EQ(0, WorldEventPictureX(7));
}

TEST(WorldEventRules, RowTexts)
{
    cEdWorldPage p;
    p.m_nWorldNo = 12;
    std::string s;
    // A world page row reads its number from the page. A template row shows only the event's name,
    // whatever its row index.
    FormatWorldPageRow(s, 0, &p);
    EXPECT_EQ("ワールド番号 12", s);
    cEdWorldEvent e;
    e.m_strName = "城";
    FormatTemplateRow(s, 3, &e);
    EXPECT_EQ("城", s);
}

TEST(WorldEventRules, TheExtraRowChoosesNoTemplate)
{
    std::vector<cEdWorldEvent> v(2);
    v[1].m_strName = "二";
    cWorldEditState s;
    // Choosing row 1 with event index 1 copies that event into the template and makes the brush
    // one cell square.
    ApplyTemplateSelection(s, v, 1, 1);
    EXPECT_EQ(1, s.m_nSelIndex);
    EXPECT_EQ("二", s.m_evTemplate.m_strName);
    EXPECT_EQ(1, s.m_nBrushW);
    EXPECT_EQ(1, s.m_nBrushH);
    // Index -1 keeps the row number, clears the selection and leaves a 0 by 0 brush.
    ApplyTemplateSelection(s, v, 2, -1);  // the line of dashes
    EXPECT_EQ(2, s.m_nPaletteRow);
    EXPECT_EQ(-1, s.m_nSelIndex);
    EXPECT_EQ(0, s.m_nBrushW);
    EXPECT_EQ(0, s.m_nBrushH);
}

TEST(PrjOptionRules, EveryInheritCheckBoxStandsForOneFlag)
{
    std::vector<sInheritCheck> v;
    // The id table ends with -1, as the refusal test shows. Splitting it must yield exactly 183
    // boxes.
    ASSERT_TRUE(SplitInheritChecks(g_anInheritCheckIds, v));
    ASSERT_EQ(183u, v.size());
    // The first and last box of each vector, and boxes whose ids run out of order.
    const sInheritCheck table[] = {
        {1257, SIT_STAGE, LIST_BLOCK, 0},          {1366, SIT_STAGE, LIST_BLOCK, 10},
        {11301, SIT_STAGE, LIST_BLOCK, 9},         {1307, SIT_COMMON_PLACE, LIST_BLOCK, 0},
        {1367, SIT_COMMON_PLACE, LIST_BLOCK, 10},  {1188, SIT_STAGE_PLACE, LIST_BLOCK, 0},
        {11300, SIT_STAGE_PLACE, LIST_BLOCK, 9},   {1365, SIT_STAGE_PLACE, LIST_BLOCK, 10},
        {1268, SIT_STAGE, LIST_CHARA, 0},          {1299, SIT_STAGE, LIST_CHARA, 31},
        {1375, SIT_STAGE, LIST_CHARA, 36},         {1330, SIT_COMMON_PLACE, LIST_CHARA, 0},
        {1316, SIT_COMMON_PLACE, LIST_CHARA, 20},  {1376, SIT_COMMON_PLACE, LIST_CHARA, 36},
        {1197, SIT_STAGE_PLACE, LIST_CHARA, 0},    {1377, SIT_STAGE_PLACE, LIST_CHARA, 36},
        {1229, SIT_STAGE, LIST_ITEM, 0},           {1363, SIT_STAGE, LIST_ITEM, 12},
        {1350, SIT_COMMON_PLACE, LIST_ITEM, 0},    {1364, SIT_COMMON_PLACE, LIST_ITEM, 12},
        {1242, SIT_STAGE_PLACE, LIST_ITEM, 0},     {1231, SIT_STAGE_PLACE, LIST_ITEM, 1},
        {1362, SIT_STAGE_PLACE, LIST_ITEM, 12},
    };
    // Each listed id must occur once in the split, with the situation, list and flag shown, so a
    // duplicate id or a wrongly placed flag fails here.
    for (const sInheritCheck& want : table) {
        SCOPED_TRACE(want.nId);
        int nFound = 0;
        for (const sInheritCheck& c : v) {
            if (c.nId != want.nId) continue;
            nFound++;
            EXPECT_EQ(want.nSituation, c.nSituation);
            EXPECT_EQ(want.nListType, c.nListType);
            EXPECT_EQ(want.nFlag, c.nFlag);
        }
        EXPECT_EQ(1, nFound);
    }
}

TEST(PrjOptionRules, ATableOfAnotherLengthIsRefused)
{
    // The short table drops the last id and the long one adds 999, and both keep the -1 end.
    // Refusing both shows the split accepts only exactly 183 ids.
    std::vector<int> vIds(g_anInheritCheckIds, g_anInheritCheckIds + 183);
    std::vector<sInheritCheck> v;
    std::vector<int> vShort(vIds.begin(), vIds.end() - 1);
    vShort.push_back(-1);
    EXPECT_FALSE(SplitInheritChecks(vShort.data(), v));
    std::vector<int> vLong = vIds;
    vLong.push_back(999);
    vLong.push_back(-1);
    EXPECT_FALSE(SplitInheritChecks(vLong.data(), v));
}

TEST(PrjOptionRules, TheStagePlaceRowStoresKindTwo)
{
    // Only the stage place row stores kind 2 for position 1, while the other rows store kind 1.
    // Going back, kind 1 has no position in that row and gives -1.
    EXPECT_EQ(2, InheritKindFromPos(SIT_STAGE_PLACE, 1));
    EXPECT_EQ(0, InheritKindFromPos(SIT_STAGE_PLACE, 0));
    EXPECT_EQ(1, InheritKindFromPos(SIT_COMMON_PLACE, 1));
    EXPECT_EQ(1, InheritKindFromPos(SIT_STAGE, 1));
    EXPECT_EQ(1, InheritPosFromKind(SIT_STAGE_PLACE, 2));
    EXPECT_EQ(1, InheritPosFromKind(SIT_COMMON_PLACE, 1));
    EXPECT_EQ(-1, InheritPosFromKind(SIT_STAGE_PLACE, 1));
    // Arguments (1, 0) turn off both the game path and the backup hours, while (0, 1) turns both
    // on.
    const sGeneralEnables a = GeneralPageEnables(1, 0), b = GeneralPageEnables(0, 1);
    EXPECT_FALSE(a.bGamePath);
    EXPECT_FALSE(a.bBackupHours);
    EXPECT_TRUE(b.bGamePath);
    EXPECT_TRUE(b.bBackupHours);
}
