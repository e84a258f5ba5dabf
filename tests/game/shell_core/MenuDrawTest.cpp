// Menu drawing as the stage scene's drawing records it: font 1's text window at the laid-out
// place and size, one text line per shown entry on consecutive lines, nothing for a menu with
// nothing to show.
#include "game/graphics/DDLib.h"
#include "game/shell/MenuDraw.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

std::vector<cEdSysText> Menu(std::initializer_list<std::pair<int, const char*>> entries)
{
    std::vector<cEdSysText> v;
    for (const auto& e : entries) v.push_back(cEdSysText(e.first, e.second));
    return v;
}

}  // namespace

TEST(MenuDraw, WindowAndLinesOfTheShownEntries)
{
    cDrawRecorder draws;
    DrawMenu(&sdBackBuffer, 288, 200, Menu({{1, "はい"}, {0, "とても長い隠れた項目"}, {1, "いいえ"}}));
    ASSERT_EQ(3u, draws.m_vOp.size());
    // The window first: (w + 1) x 16 and half a cell by n x 16, the hidden entry's length not
    // counted.
    const sDrawOp& box = draws.m_vOp[0];
    EXPECT_EQ(DOP_TEXT_FRAME, box.nKind);
    EXPECT_EQ(&sdBackBuffer, box.lpDst);
    EXPECT_EQ(1, box.anArg[0]);
    EXPECT_EQ(288, box.x);
    EXPECT_EQ(200, box.y);
    EXPECT_EQ(72, box.w);
    EXPECT_EQ(32, box.h);
    // The texts one cell in, on consecutive lines: the hidden entry leaves no gap.
    struct {
        int x, y;
        const char* pszText;
    } expect[] = {{304, 200, "はい"}, {304, 216, "いいえ"}};
    for (size_t i = 0; i < 2; i++) {
        const sDrawOp& t = draws.m_vOp[i + 1];
        EXPECT_EQ(DOP_TEXT, t.nKind) << i;
        EXPECT_EQ(&sdBackBuffer, t.lpDst) << i;
        EXPECT_EQ(1, t.anArg[0]) << i;
        EXPECT_EQ(expect[i].x, t.x) << i;
        EXPECT_EQ(expect[i].y, t.y) << i;
        EXPECT_EQ(expect[i].pszText, t.strText) << i;
    }
}

TEST(MenuDraw, NothingToShowDrawsNothing)
{
    cDrawRecorder draws;
    DrawMenu(&sdBackBuffer, 10, 10, Menu({{0, "隠れた"}, {1, ""}}));
    EXPECT_TRUE(draws.m_vOp.empty());
    DrawMenu(&sdBackBuffer, 10, 10, Menu({}));
    EXPECT_TRUE(draws.m_vOp.empty());
}
