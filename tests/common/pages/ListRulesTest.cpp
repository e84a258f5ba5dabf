// The record list's rules without a window: limits, paste room, numbering, the row under a
// click, key matching, id sets and the selection through operations.
#include "common/ctrl/ListCmdIds.h"
#include "common/ctrl/ListRules.h"
#include <gtest/gtest.h>

namespace {
TEST(ListRules, LimitsCountRecordsFromTheFirstShown)
{
    sListShape shape = {1, 1, 5, 1};  // rows show records 1..; 1 to 5 records
    EXPECT_FALSE(ListIsFull(5, shape));
    EXPECT_TRUE(ListIsFull(6, shape));
    EXPECT_TRUE(ListIsFull(7, shape));
    EXPECT_TRUE(ListAtMinimum(2, shape));
    EXPECT_FALSE(ListAtMinimum(3, shape));
    EXPECT_EQ(5, ListRowCount(5, shape)) << "4 records and the extra row";
    EXPECT_EQ(0, ListRowCount(0, sListShape{1, 0, 9, 0}));
    EXPECT_TRUE(ListIsExtraRow(4, 5, shape));
    EXPECT_FALSE(ListIsExtraRow(3, 5, shape));
    EXPECT_FALSE(ListIsExtraRow(4, 5, sListShape{1, 1, 5, 0}));
    EXPECT_TRUE(ListIsRecordRow(3, 5, shape));
    EXPECT_FALSE(ListIsRecordRow(4, 5, shape));
    EXPECT_FALSE(ListIsRecordRow(-1, 5, shape));
}

TEST(ListRules, PasteInsertsWhatFits)
{
    sListShape shape = {0, 0, 10, 1};
    struct {
        int nClip, nSize, nCount;
        bool bBeep;
    } cases[] = {
        {3, 9, 1, true},    // one below the maximum: one pasted, then the beep
        {3, 7, 3, true},    // exactly filled: the last insertion reaches the maximum
        {3, 6, 3, false},   // room left
        {0, 5, 0, false},   // an empty clipboard pastes nothing
        {2, 10, 0, false},  // full: refused before (the control beeps for the refusal)
    };
    for (const auto& c : cases) {
        bool bBeep = !c.bBeep;
        EXPECT_EQ(c.nCount, ListPasteCount(c.nClip, c.nSize, shape, &bBeep)) << c.nClip << " " << c.nSize;
        EXPECT_EQ(c.bBeep, bBeep) << c.nClip << " " << c.nSize;
    }
    bool bBeep = false;
    EXPECT_EQ(1, ListPasteCount(3, 5, sListShape{1, 1, 5, 0}, &bBeep)) << "first index counts in the room";
}

TEST(ListRules, RowNumbersPadToTheDigitsOfTheRecordCount)
{
    EXPECT_EQ(2, ListNumberDigits(12, 1));
    EXPECT_EQ(1, ListNumberDigits(10, 1));
    EXPECT_EQ(3, ListNumberDigits(120, 0));
    EXPECT_EQ(1, ListNumberDigits(0, 1)) << "no record rows";
    std::string s;
    ListRowText(s, 1, 0, 2, "name");
    EXPECT_EQ("01 name", s);
    ListRowText(s, 1, 10, 2, "");
    EXPECT_EQ("11 ", s);
    ListRowText(s, 1, 119, 3, "x");
    EXPECT_EQ("120 x", s);
    ListRowText(s, 0, 5, 3, "plain");
    EXPECT_EQ("plain", s);
}

TEST(ListRules, RowUnderAClick)
{
    struct {
        int nY, nItemHeight, nTopIndex, nRows, nRow;
    } cases[] = {
        {130, 12, 4, 20, 6},   // 30 pixels below the top of a list at 100, top index 4
        {102, 12, 0, 20, 0},   // the first row starts below the 2-pixel edge
        {113, 12, 0, 20, 0},   // still the first row
        {114, 12, 0, 20, 1},
        {130, 15, 4, 20, 5},   // rows of another height
        {190, 12, 0, 7, -1},   // below the last row
        {130, 12, 4, 6, -1},   // row 6 of 6 rows
        {100, 0, 0, 5, -1},    // no row height
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nRow, ListRowAtPoint(c.nY, 100, c.nItemHeight, c.nTopIndex, c.nRows)) << c.nY << " " << c.nItemHeight;
}

TEST(ListRules, PredefinedIdSets)
{
    struct {
        int nMode, nSet;
        WORD aAccel[LISTOP_COUNT];
        WORD aMenu[LISTOP_COUNT];
        int nTable, nMenu;
    } cases[] = {
        {0, 1, {40009, 40001, 40007, 40002, 0, 40008, 0}, {40038, 40039, 40040, 0, 0, 40041, 0}, 105, 112},
        {1, 1, {40009, 40001, 40007, 0, 40033, 0, 40032}, {40038, 40039, 40040, 0, 40042, 0, 40043}, 108, 115},
        {0, 2, {40019, 40012, 40017, 40013, 0, 40018, 0}, {40103, 40104, 40105, 0, 0, 40113, 0}, 106, 113},
        {1, 2, {40019, 40012, 40017, 0, 40034, 0, 40035}, {40103, 40104, 40105, 0, 40106, 0, 40107}, 110, 116},
        {0, 3, {40029, 40022, 40027, 40023, 0, 40028, 0}, {40108, 40109, 40110, 0, 0, 40114, 0}, 107, 114},
        {1, 3, {40029, 40022, 40027, 0, 40036, 0, 40037}, {40108, 40109, 40110, 0, 40111, 0, 40112}, 109, 117},
        {0, 4, {40098, 40091, 40096, 40092, 0, 40097, 0}, {40115, 40116, 40117, 0, 0, 40118, 0}, 111, 176},
        {1, 4, {40098, 40091, 40096, 0, 40101, 0, 40102}, {40115, 40116, 40117, 0, 40119, 0, 40120}, 112, 177},
    };
    for (const auto& c : cases) {
        WORD a[LISTOP_COUNT] = {}, m[LISTOP_COUNT] = {};
        ASSERT_TRUE(GetListAccelIds(c.nMode, c.nSet, a));
        ASSERT_TRUE(GetListMenuIds(c.nMode, c.nSet, m));
        for (int i = 0; i < LISTOP_COUNT; i++) {
            EXPECT_EQ(c.aAccel[i], a[i]) << c.nMode << "," << c.nSet << " op " << i;
            EXPECT_EQ(c.aMenu[i], m[i]) << c.nMode << "," << c.nSet << " op " << i;
        }
        EXPECT_EQ(c.nTable, ListAccelTableOf(c.nMode, c.nSet));
        EXPECT_EQ(c.nMenu, ListMenuOf(c.nMode, c.nSet));
    }
    const int bad[][2] = {{2, 1}, {-1, 1}, {0, 0}, {1, 5}};
    for (const auto& b : bad) {
        WORD a[LISTOP_COUNT] = {1, 2, 3, 4, 5, 6, 7};
        EXPECT_FALSE(GetListAccelIds(b[0], b[1], a));
        EXPECT_FALSE(GetListMenuIds(b[0], b[1], a));
        EXPECT_EQ(1, a[0]) << "the ids stay";
        EXPECT_EQ(0, ListAccelTableOf(b[0], b[1]));
    }
}

TEST(ListRules, KeysSendEveryMatchingId)
{
    const WORD aBoth[LISTOP_COUNT] = {40009, 40001, 40007, 40002, 40033, 40008, 40032};  // the constructor's
    const WORD aMode0[LISTOP_COUNT] = {40009, 40001, 40007, 40002, 0, 40008, 0};
    const WORD aPanel[LISTOP_COUNT] = {40009, 40001, 40007, 0, 0, 0, 40032};
    struct {
        const WORD* pIds;
        WPARAM wKey;
        int bCtrl;
        std::vector<WORD> vSent;
    } cases[] = {
        {aBoth, 'I', 1, {40002, 40033}},      // add and insert both fire
        {aBoth, VK_DELETE, 0, {40008, 40032}}, // clear and delete both fire
        {aBoth, VK_DELETE, 1, {40008, 40032}}, // Delete needs no Ctrl and minds none
        {aMode0, 'I', 1, {40002}},
        {aMode0, VK_DELETE, 0, {40008}},
        {aPanel, 'I', 1, {}},                 // no add or insert id: nothing
        {aPanel, 'X', 1, {40009}},
        {aPanel, 'X', 0, {}},                 // X without Ctrl is a letter
        {aBoth, 'C', 1, {40001}},
        {aBoth, 'V', 1, {40007}},
        {aBoth, 'A', 1, {}},
    };
    for (const auto& c : cases) {
        WORD aOut[LISTOP_COUNT] = {};
        int n = MatchListKeys(c.pIds, c.wKey, c.bCtrl, aOut);
        EXPECT_EQ(c.vSent, std::vector<WORD>(aOut, aOut + n)) << (int)c.wKey << " ctrl " << c.bCtrl;
    }
}

TEST(ListSelection, SelectingARow)
{
    struct {
        int nRow, nRows, bMulti, bAllowNoSel;
        std::vector<int> vFlags;
        int nCur;
        std::vector<int> vFlagsAfter;
    } cases[] = {
        {2, 5, 0, 0, {}, 2, {}},
        {-1, 5, 0, 0, {}, 0, {}},              // no row: the first
        {-1, 5, 0, 1, {}, -1, {}},             // unless no selection is allowed
        {5, 5, 0, 0, {}, -1, {}},              // past the rows
        {-1, 0, 0, 0, {}, -1, {}},             // no rows at all
        {1, 3, 1, 0, {1, 0, 0}, 1, {1, 1, 0}}, // multiple: one more selected row
        {2, 3, 1, 0, {0, 0}, 1, {0, 1}},       // a row without a flag: the last that has one
        {-1, 3, 1, 1, {0, 1, 0}, -1, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        sListSel sel;
        sel.vFlags = c.vFlags;
        EXPECT_EQ(c.nCur, ListSelectRow(sel, c.nRow, c.nRows, c.bMulti, c.bAllowNoSel)) << c.nRow << "/" << c.nRows;
        EXPECT_EQ(c.nCur, sel.nCur);
        EXPECT_EQ(c.vFlagsAfter, sel.vFlags) << c.nRow << "/" << c.nRows;
        if (c.bMulti) {
            EXPECT_EQ(c.nCur, sel.nAnchor);
        }
    }
}

TEST(ListSelection, RedrawKeepsARowSelected)
{
    // The user took every selection away: the redraw brings the previous one back.
    sListSel sel;
    sel.vFlags = {0, 0, 0, 0};
    sel.vSaved = {0, 1, 1, 0};
    sel.nPrevCur = 2;
    sel.nCur = -1;
    ListRedrawSel(sel, 4, 1, 0);
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0}), sel.vFlags);
    EXPECT_EQ(2, sel.nCur);
    EXPECT_EQ(2, sel.nAnchor);

    // Rows went away and took the selection: the first row.
    sel.vFlags = {0, 0, 0, 1};
    sel.vSaved = {0, 0, 0, 1};
    ListRedrawSel(sel, 2, 1, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), sel.vFlags);
    EXPECT_EQ(2u, sel.vSaved.size());
    EXPECT_EQ(0, sel.nCur);

    // Nothing saved to come back to: the first row.
    sel.vFlags = {0, 0, 0};
    sel.vSaved = {0, 0};
    sel.nCur = 1;
    ListRedrawSel(sel, 3, 1, 0);
    EXPECT_EQ((std::vector<int>{1, 0, 0}), sel.vFlags);
    EXPECT_EQ(0, sel.nCur);
    sel.vFlags = {0, 0};
    sel.vSaved = {0, 0};
    sel.nPrevCur = -1;
    ListRedrawSel(sel, 2, 1, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), sel.vFlags);
    EXPECT_EQ(0, sel.nCur) << "the row shown selected is the current one";

    // A list that may have no selection keeps none.
    sel.vFlags = {0, 0};
    sel.nCur = -1;
    ListRedrawSel(sel, 2, 1, 1);
    EXPECT_EQ((std::vector<int>{0, 0}), sel.vFlags);
    EXPECT_EQ(-1, sel.nCur);

    struct {
        int nCur, nPrev, nRows, bAllowNoSel, nAfter;
    } single[] = {
        {-1, 3, 5, 0, 3}, {-1, -1, 5, 0, 0}, {7, 1, 5, 0, 0}, {2, 1, 5, 0, 2}, {-1, 3, 5, 1, -1},
    };
    for (const auto& c : single) {
        sListSel s;
        s.nCur = c.nCur;
        s.nPrevCur = c.nPrev;
        ListRedrawSel(s, c.nRows, 0, c.bAllowNoSel);
        EXPECT_EQ(c.nAfter, s.nCur) << c.nCur << " " << c.nPrev;
    }
}

TEST(ListSelection, RightClickSelection)
{
    sListSel sel;
    sel.vFlags = {1, 0, 1};
    ListContextSel(sel, 2, 4, 1);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), sel.vFlags) << "a selected row stays with the others";
    EXPECT_EQ(2, sel.nCur);
    EXPECT_EQ(2, sel.nAnchor);
    ListContextSel(sel, 1, 4, 1);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), sel.vFlags) << "an unselected row becomes the only one";
    sListSel single;
    ListContextSel(single, 3, 4, 0);
    EXPECT_EQ(3, single.nCur);
    EXPECT_TRUE(single.vFlags.empty());
}

TEST(ListSelection, MultipleDeleteWalksTheSelectedRows)
{
    sListShape shape = {0, 1, 999, 1};
    // Flows 1 to 3 all selected, the third current, minimum 1: the first two go.
    sListSel sel;
    sel.vFlags = {1, 1, 1, 0};
    sel.vSaved = sel.vFlags;
    sel.nCur = 2;
    EXPECT_EQ((std::vector<int>{0, 0}), ListPlanMultiDelete(sel, 3, shape, 0));
    EXPECT_EQ(0, sel.nCur);
    EXPECT_EQ((std::vector<int>{1, 0}), sel.vFlags) << "only the current row stays selected";

    // Rows before the current one move it up; the extra row is never erased.
    sel.vFlags = {1, 0, 1, 0, 1};
    sel.vSaved = sel.vFlags;
    sel.nCur = 3;
    EXPECT_EQ((std::vector<int>{0, 1}), ListPlanMultiDelete(sel, 4, shape, 0));
    EXPECT_EQ(1, sel.nCur);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), sel.vFlags);
    EXPECT_EQ(3u, sel.vSaved.size()) << "the saved flags follow the erased rows";

    // Only the current row, when it is selected.
    sel.vFlags = {1, 1, 0, 0};
    sel.nCur = 1;
    EXPECT_EQ((std::vector<int>{1}), ListPlanMultiDelete(sel, 3, shape, 1));
    EXPECT_EQ(1, sel.nCur);
    sel.vFlags = {1, 0, 0};
    sel.nCur = 1;
    EXPECT_TRUE(ListPlanMultiDelete(sel, 2, shape, 1).empty());
    EXPECT_EQ((std::vector<int>{1, 0, 0}), sel.vFlags) << "nothing erased changes nothing";

    // Every record may go when the minimum is 0; then there is no current row.
    sListShape shape0 = {0, 0, 99, 1};
    sel.vFlags = {1, 1, 0};
    sel.nCur = 0;
    EXPECT_EQ((std::vector<int>{0, 0}), ListPlanMultiDelete(sel, 2, shape0, 0));
    EXPECT_EQ(-1, sel.nCur);
    EXPECT_EQ((std::vector<int>{0}), sel.vFlags);

    // Rows count from the first shown record.
    sListShape shape1 = {1, 1, 99, 1};
    sel.vFlags = {0, 1, 1, 0};
    sel.nCur = 1;
    EXPECT_EQ((std::vector<int>{1, 1}), ListPlanMultiDelete(sel, 4, shape1, 0));
    EXPECT_EQ(1, sel.nCur) << "the extra row";
}

TEST(ListSelection, CurrentRowAfterDeleteAndCountChange)
{
    sListShape shape = {1, 0, 99, 1};
    struct {
        int nRow, nNewSize, nAfterDelete, nAfterCount;
    } cases[] = {
        {2, 5, 2, 2},    // a record moved into the row
        {3, 4, 2, 0},    // the last record went: the row above (count change: the first)
        {0, 1, -1, -1},  // no record left
        {-1, 4, -1, -1}, // no row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nAfterDelete, ListRowAfterDelete(c.nRow, c.nNewSize, shape)) << c.nRow << " " << c.nNewSize;
        EXPECT_EQ(c.nAfterCount, ListRowAfterSetCount(c.nRow, c.nNewSize, shape)) << c.nRow << " " << c.nNewSize;
    }
}
}
