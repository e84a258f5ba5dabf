// The menu cursor's grid and list moves, and the width, centring and lines of a menu.
#include "game/data/MenuLayout.h"
#include "game/graphics/Cursor.h"
#include <gtest/gtest.h>

namespace {
const WORD L = 1, R = 2, U = 4, D = 8;

std::vector<cEdSysText> Menu(const std::vector<std::pair<int, const char*>>& v)
{
    std::vector<cEdSysText> vMenu;
    for (auto& e : v) vMenu.push_back(cEdSysText(e.first, e.second));
    return vMenu;
}
}  // namespace

TEST(MoveGrid, WrapsBothWaysAndPlacesTheCursor)
{
    // Each case: the entry before, the key, columns and rows, the entry after.
    struct { sRecEntry before; WORD wKey; int nCols, nRows; sRecEntry after; } cases[] = {
        {{0, 4, 0, 0}, D, 1, 5, {0, 0, 100, 50}},
        {{0, 0, 0, 0}, U, 1, 5, {0, 4, 100, 50 + 4 * 16}},
        {{0, 2, 0, 0}, L, 1, 5, {0, 2, 100, 50 + 2 * 16}},
        {{0, 2, 0, 0}, R, 1, 5, {0, 2, 100, 50 + 2 * 16}},
        {{1, 1, 0, 0}, L | R, 3, 3, {0, 1, 100, 66}},                   // left wins over right
        {{1, 1, 0, 0}, U | D, 3, 3, {1, 0, 108, 50}},                   // up wins over down
        {{2, 2, 0, 0}, R | D, 3, 3, {0, 0, 100, 50}},
        {{0, 1, 0, 0}, L, 0, 3, {-1, 1, 92, 66}},                       // no columns: left leaves -1
        {{0, 1, 0, 0}, R, 0, 3, {0, 1, 100, 66}},
        {{5, 9, 0, 0}, 0, 3, 3, {0, 0, 100, 50}},                       // out of range: wrapped
        {{-3, 1, 7, 7}, 0, 3, 3, {2, 1, 116, 66}},
        {{1, 1, 7, 7}, D, -1, 3, {1, 1, 7, 7}},                         // a negative count: nothing
        {{1, 1, 7, 7}, D, 3, -1, {1, 1, 7, 7}},
    };
    for (auto& c : cases) {
        sRecEntry e = c.before;
        MoveGridEntry(e, c.wKey, 100, 50, 8, 16, c.nCols, c.nRows);
        EXPECT_EQ(c.after.nCol, e.nCol) << c.before.nCol << "," << c.before.nRow << " key " << c.wKey;
        EXPECT_EQ(c.after.nRow, e.nRow) << c.before.nCol << "," << c.before.nRow << " key " << c.wKey;
        EXPECT_EQ(c.after.nX, e.nX) << c.before.nCol << "," << c.before.nRow << " key " << c.wKey;
        EXPECT_EQ(c.after.nY, e.nY) << c.before.nCol << "," << c.before.nRow << " key " << c.wKey;
    }
}

TEST(MoveList, ScrollPageWrapAndClamp)
{
    // Each case: rows moved on axis 1 at base 160, step 16, fixed x 16.
    struct { const char* name; int nCount, nRows, nSel, nTop; WORD wKey; int bPage, bWrap; int nSelAfter, nTopAfter; } cases[] = {
        {"down from the last visible row scrolls", 20, 10, 9, 0, D, 1, 0, 10, 1},
        {"down inside the page", 20, 10, 3, 0, D, 1, 0, 4, 0},
        {"up from the first visible row scrolls", 20, 10, 5, 5, U, 1, 0, 4, 4},
        {"page forward", 20, 10, 2, 0, R, 1, 0, 11, 9},
        {"page forward on the last page", 20, 10, 12, 10, R, 1, 0, 19, 10},
        {"page back", 20, 10, 12, 10, L, 1, 0, 3, 1},
        {"page back on the first page", 20, 10, 5, 0, L, 1, 0, 0, 0},
        {"page keys off", 20, 10, 5, 0, R, 0, 0, 5, 0},
        {"up at the top, no wrap", 20, 10, 0, 0, U, 1, 0, 0, 0},
        {"up at the top, wrap", 20, 10, 0, 0, U, 1, 1, 19, 10},
        {"down at the end, wrap", 20, 10, 19, 10, D, 1, 1, 0, 0},
        {"down at the end, no wrap", 20, 10, 19, 10, D, 1, 0, 19, 10},
        // A forward page that passes the end of a wrapping list goes to the first entry.
        {"page past the end, wrap", 20, 10, 15, 9, R, 1, 1, 0, 0},
        {"page past the end, no wrap", 20, 10, 15, 9, R, 1, 0, 19, 10},
        {"up and right in one word", 20, 10, 5, 2, U | R, 1, 0, 13, 10},
        {"fewer entries than rows", 3, 10, 2, 0, D, 1, 0, 2, 0},
        {"fewer entries than rows, wrap", 3, 10, 0, 0, U, 1, 1, 2, 0},
        {"fewer entries than rows, page", 3, 10, 0, 0, R, 1, 0, 2, 0},
        {"empty list", 0, 10, 4, 3, D, 1, 1, 0, 0},
        {"empty list, no key", 0, 10, 0, 0, 0, 1, 0, 0, 0},
    };
    for (auto& c : cases) {
        sRecEntry e = {7, c.nSel, 0, 0};
        int nTop = c.nTop;
        MoveListEntry(e, c.wKey, 1, nTop, 160, 16, 16, c.nRows, c.nCount, c.bPage, c.bWrap);
        EXPECT_EQ(c.nSelAfter, e.nRow) << c.name;
        EXPECT_EQ(c.nTopAfter, nTop) << c.name;
        EXPECT_EQ(160 + (c.nSelAfter - c.nTopAfter) * 16, e.nY) << c.name;
        EXPECT_EQ(16, e.nX) << c.name;
        EXPECT_EQ(7, e.nCol) << c.name;
    }
    // Axis 0 moves the column and sets x; y becomes the fixed value.
    sRecEntry e = {9, 3, 0, 0};
    int nTop = 0;
    MoveListEntry(e, D, 0, nTop, 40, 32, 200, 10, 20, 1, 0);
    EXPECT_EQ(10, e.nCol);
    EXPECT_EQ(1, nTop);
    EXPECT_EQ(40 + 9 * 32, e.nX);
    EXPECT_EQ(200, e.nY);
    EXPECT_EQ(3, e.nRow);
}

TEST(Cursor, MovesTheCurrentEntryOfTheStack)
{
    cCursor cursor;
    WORD wKey = D;
    cursor.MoveGrid(&wKey, 10, 20, 0, 32, 1, 4);
    EXPECT_EQ(1, cursor.Cur()->nRow);
    EXPECT_EQ(52, cursor.Cur()->nY);
    // A nested menu moves its own entry; the outer one comes back on leaving.
    cursor.Push(0);
    int nTop = 0;
    cursor.MoveList(&wKey, 1, &nTop, 160, 16, 16, 10, 20, 1, 1);
    EXPECT_EQ(1, cursor.Cur()->nRow);
    EXPECT_EQ(176, cursor.Cur()->nY);
    cursor.MoveList(&wKey, 1, &nTop, 160, 16, 16, 10, 20, 1, 1);
    cursor.Pop(1);
    EXPECT_EQ(1, cursor.Cur()->nRow);
    EXPECT_EQ(52, cursor.Cur()->nY);
    cursor.Reset();
    EXPECT_EQ(0, cursor.Cur()->nRow);
}

TEST(MenuLayout, WidthCentreAndLinesOfShownEntries)
{
    std::vector<cEdSysText> yesNo = Menu({{1, "はい"}, {1, "いいえ"}});
    EXPECT_EQ(3, MenuTextWidth(yesNo));
    EXPECT_EQ(288, CenterMenuX(320, yesNo));
    sMenuLayout layout;
    ASSERT_TRUE(LayoutMenu(288, 200, yesNo, layout));
    EXPECT_EQ(288, layout.nX);
    EXPECT_EQ(200, layout.nY);
    EXPECT_EQ(64 + 8, layout.nWidth);  // the cursor's cell, the text's and half a cell after
    EXPECT_EQ(32, layout.nHeight);

    // A hidden entry between two shown ones leaves no gap; hidden texts do not widen the window.
    std::vector<cEdSysText> menu = Menu({{1, "Start"}, {0, "a much longer hidden text"}, {1, "ロード\nする"}, {0, ""}});
    EXPECT_EQ(5, MenuTextWidth(menu));
    EXPECT_EQ(320 - 48, CenterMenuX(320, menu));
    ASSERT_TRUE(LayoutMenu(10, 20, menu, layout));
    ASSERT_EQ(2u, layout.vLines.size());
    EXPECT_EQ(0, layout.vLines[0].nEntry);
    EXPECT_EQ(26, layout.vLines[0].nX);
    EXPECT_EQ(20, layout.vLines[0].nY);
    EXPECT_EQ(2, layout.vLines[1].nEntry);
    EXPECT_EQ(26, layout.vLines[1].nX);
    EXPECT_EQ(36, layout.vLines[1].nY);
    EXPECT_EQ(96 + 8, layout.nWidth);
    EXPECT_EQ(32, layout.nHeight);

    // Nothing shown, or only empty texts: nothing to draw, and centring leaves x.
    for (auto& empty : {Menu({}), Menu({{0, "hidden"}, {0, "also"}}), Menu({{1, ""}, {0, "x"}})}) {
        EXPECT_EQ(0, MenuTextWidth(empty));
        EXPECT_EQ(320, CenterMenuX(320, empty));
        EXPECT_FALSE(LayoutMenu(0, 0, empty, layout));
        EXPECT_TRUE(layout.vLines.empty());
    }
    // An odd window width: the left edge rounds toward x.
    EXPECT_EQ(320 - 16, CenterMenuX(320, Menu({{1, "a"}})));
}
