/*
 * Unit tests of the stage editor's pure rules: the wheel's cell count and scroll direction, which
 * menu items and tool buttons need an open stage, the first visible cell around the player, and
 * the window title built from the stage path.
 */
#include "editor/app/StageEditRules.h"
#include "resources/editor/StageEditIds.h"
#include <gtest/gtest.h>

namespace {
TEST(StageEditRules, WheelNotchesUpScrollThatManyCellsAndAnyTurnDownOne)
{
    struct sCase {
        int nDelta;  // WHEEL_DELTA units as the high word of wParam carries them
        int nCells;
    } cases[] = {{120, -1}, {240, -2}, {360, -3}, {1080, -9}, {1200, 1}, {-120, 1}, {-240, 1}, {-1200, 1}, {60, 0}};
    // The cast through unsigned short passes a negative delta as its 16-bit word, as wParam's high
    // word carries it: -120 arrives as 65416.
    for (const sCase& c : cases) EXPECT_EQ(c.nCells, WheelScrollCells((unsigned)(unsigned short)c.nDelta)) << c.nDelta;
}

TEST(StageEditRules, TheWheelSettingAndCtrlChooseTheBar)
{
    // Setting 0 scrolls vertically only with Ctrl held, setting 1 only without it.
    EXPECT_FALSE(WheelScrollsVertical(0, false));
    EXPECT_TRUE(WheelScrollsVertical(0, true));
    EXPECT_TRUE(WheelScrollsVertical(1, false));
    EXPECT_FALSE(WheelScrollsVertical(1, true));
}

TEST(StageEditRules, MenuItemsAndButtonsThatNeedAStage)
{
    const int anAlways[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_SAVE_COMMON, ID_DATABASE, ID_WORLD_MAP,
                            ID_SYSTEM, ID_PRJ_OPTION, ID_TESTPLAY_GAME, ID_BMP_CONVERT};
    const int anStage[] = {ID_FILE_CLOSE, ID_FILE_SAVE_NEW, ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO,
                           ID_KIND_BLOCK, ID_KIND_CHARA, ID_KIND_ITEM, ID_CLEAR_BLOCKS, ID_CLEAR_CHARAS,
                           ID_CLEAR_ITEMS, ID_STAGE_SETTINGS, ID_LOAD_STAGE_PALETTE, ID_SAVE_STAGE_PALETTE,
                           ID_STAGE_OPTION, ID_TESTPLAY};
    // These ids keep whatever state they have, neither always enabled nor tied to a stage.
    const int anUntouched[] = {ID_VIEW_COMMON, ID_VIEW_STAGE, ID_VIEW_GROUP, ID_CLEAR_ALL};
    for (int n : anAlways) EXPECT_EQ(MENURULE_ALWAYS, StageMenuRule(n)) << n;
    for (int n : anStage) EXPECT_EQ(MENURULE_STAGE, StageMenuRule(n)) << n;
    for (int n : anUntouched) EXPECT_EQ(MENURULE_UNTOUCHED, StageMenuRule(n)) << n;

    const int anButtonAlways[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_BTN_TESTPLAY_GAME};
    const int anButtonStage[] = {ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO, ID_BTN_KIND_BLOCK,
                                 ID_BTN_KIND_CHARA, ID_BTN_KIND_ITEM, ID_BTN_TESTPLAY};
    for (int n : anButtonAlways) {
        EXPECT_TRUE(StageToolButtonEnabled(n, false)) << n;
        EXPECT_TRUE(StageToolButtonEnabled(n, true)) << n;
    }
    for (int n : anButtonStage) {
        EXPECT_FALSE(StageToolButtonEnabled(n, false)) << n;
        EXPECT_TRUE(StageToolButtonEnabled(n, true)) << n;
    }
}

TEST(StageEditRules, ThePlayerStartsNearTheMiddleOfTheView)
{
    struct sCase {
        int nPlayer, nSize, nStart;
    } cases[] = {{0, 100, 0}, {10, 100, 0}, {11, 100, 1}, {50, 100, 40}, {99, 100, 80}, {5, 20, 0}, {19, 20, 0}};
    for (const sCase& c : cases) EXPECT_EQ(c.nStart, StartCell(c.nPlayer, 10, c.nSize, 20)) << c.nPlayer;
    // 21 - 7 = 14 lies inside the range; 29 - 7 = 22 is clamped to 30 - 15 = 15.
    EXPECT_EQ(14, StartCell(21, 7, 30, 15));
    EXPECT_EQ(15, StartCell(29, 7, 30, 15));
}

TEST(StageEditRules, TheTitleNamesTheStageFile)
{
    // The caption, two spaces, then the path; an empty path leaves only the caption.
    EXPECT_EQ("コルヴァン  data\\stgk\\Sample.stgk_980", StageEditTitle("data\\stgk\\Sample.stgk_980"));
    EXPECT_EQ("コルヴァン", StageEditTitle(""));
}
}
