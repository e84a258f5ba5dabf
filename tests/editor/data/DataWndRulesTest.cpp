// The data windows' rules without a window: the graphic number's range, the block action's
// X, the inherit kinds a source offers and the step through a palette.
#include "editor/app/EditSession.h"
#include "editor/app/data/DataWndRules.h"
#include <gtest/gtest.h>

// The special-bitmap kind allows 1 to nSpecial - 1 with a floor of 1..1: 3 gives 1..2, 10 gives
// 1..9, and 1 or 0 give 1..1. Every other kind allows 1..119, whatever the special count.
TEST(DataWndRules, SpecialBitmapsLimitTheGraphicNumberToAtLeastOne)
{
    struct sCase {
        int nKind, nSpecial, nMin, nMax;
    } aCases[] = {{GRAPHIC_SPECIAL, 3, 1, 2}, {GRAPHIC_SPECIAL, 10, 1, 9},
                  // Fewer than two special bitmaps must not give 1..0 or 1..-1 (an empty cell).
                  {GRAPHIC_SPECIAL, 1, 1, 1}, {GRAPHIC_SPECIAL, 0, 1, 1},
                  {0, 0, 1, 119}, {1, 3, 1, 119}, {GRAPHIC_SHOT, 3, 1, 119}};
    for (const sCase& c : aCases) {
        const sRange r = GraphicNumberRange(c.nKind, c.nSpecial);
        EXPECT_EQ(c.nMin, r.nMin) << c.nKind << " " << c.nSpecial;
        EXPECT_EQ(c.nMax, r.nMax) << c.nKind << " " << c.nSpecial;
    }
    // Only kind 1 and the special kind have a cell; their cell limits are 39 and 239, and a
    // character's shift on kind 1 goes down to -19.
    EXPECT_TRUE(GraphicKindHasCell(1));
    EXPECT_TRUE(GraphicKindHasCell(GRAPHIC_SPECIAL));
    EXPECT_FALSE(GraphicKindHasCell(0));
    EXPECT_EQ(39, BlockCellRange(1).nMax);
    EXPECT_EQ(239, BlockCellRange(GRAPHIC_SPECIAL).nMax);
    EXPECT_EQ(-19, CharaShiftRange(1).nMin);
    EXPECT_EQ(239, CharaShiftRange(GRAPHIC_SPECIAL).nMax);
}

TEST(DataWndRules, BlockActionsGiveTheirRangeAndDefault)
{
    struct sCase {
        int nAction, nMin, nMax, nDefault;
        bool bX;
    } aCases[] = {{0, 0, 0, 0, false}, {1, 1, 20, 7, true},    {2, 0, 0, 0, false},
                  {3, 0, 500, 200, true}, {4, 1, 200, 30, true}, {5, 1, 200, 30, true},
                  {9, 0, 0, 0, false}};
    // Only actions 1, 3, 4 and 5 take an X, each with its own range and default; 0, 2 and an
    // unknown 9 give 0..0 with default 0.
    for (const sCase& c : aCases) {
        const sActionParam p = BlockActionParam(c.nAction);
        EXPECT_EQ(c.nMin, p.nMin) << c.nAction;
        EXPECT_EQ(c.nMax, p.nMax) << c.nAction;
        EXPECT_EQ(c.nDefault, p.nDefault) << c.nAction;
        EXPECT_EQ(c.bX, ActionTakesX(c.nAction)) << c.nAction;
    }
}

TEST(DataWndRules, SourcesOfferTheirInheritKinds)
{
    // A cell offers all three kinds, and a stage entry offers the common palette with slot 2 left
    // empty.
    EXPECT_EQ("ステージパレット", InheritKindLabelsFor(EDITSRC_CELL)[2]);
    EXPECT_EQ("コモンパレット", InheritKindLabelsFor(EDITSRC_STAGE)[1]);
    EXPECT_TRUE(InheritKindLabelsFor(EDITSRC_STAGE)[2].empty());
    // Common and default records offer only 継承しない and cannot inherit.
    for (int n : {EDITSRC_COMMON, EDITSRC_DEFAULT}) {
        EXPECT_EQ("継承しない", InheritKindLabelsFor(n)[0]);
        EXPECT_TRUE(InheritKindLabelsFor(n)[1].empty());
        EXPECT_FALSE(SourceCanInherit(n));
    }
    // A stage entry has a list to step through, and a cell has none.
    EXPECT_TRUE(SourceHasList(EDITSRC_STAGE));
    EXPECT_FALSE(SourceHasList(EDITSRC_CELL));
}

TEST(DataWndRules, StepsWrapPastEitherEndAndNeverReachEntryZero)
{
    // Steps run over entries 1 to count - 1 and wrap: with count 5, 4 + 1 gives 1 and 1 - 1 gives
    // 4. With count 2 both directions land on 1, and with count 1 the entry stays 0.
    EXPECT_EQ(1, NeighbourEntry(4, +1, 5));
    EXPECT_EQ(4, NeighbourEntry(1, -1, 5));
    EXPECT_EQ(3, NeighbourEntry(2, +1, 5));
    EXPECT_EQ(1, NeighbourEntry(1, +1, 2));
    EXPECT_EQ(1, NeighbourEntry(1, -1, 2));
    EXPECT_EQ(0, NeighbourEntry(0, +1, 1)) << "a list of entry 0 alone has nothing to step to";
}
