// Menu drawing in the null mode: the window's box at the laid-out place and size, one text line
// per shown entry on consecutive lines, nothing for a menu with nothing to show.
#include "game/graphics/DDLib.h"
#include "game/graphics/Font.h"
#include "game/shell/MenuDraw.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace {

class MenuDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        ASSERT_TRUE(DDInitNull(640, 480, 32, m_pictures, m_defs, 2));
        ASSERT_TRUE(DDCreateSurface(&m_box, 320, 240, TRUE, 0, 0, nullptr));
        ASSERT_TRUE(m_font.Create("ＭＳ ゴシック", 0, 16, 16, 16, 241, TRUE, &m_box, 0, 240, nullptr, 1));
        DDSetNullRecorder(&m_draws);
    }
    void TearDown() override
    {
        DDSetNullRecorder(nullptr);
        m_font.Release();
        DDReleaseSurface(&m_box);
        DDRelease();
    }
    static std::vector<cEdSysText> Menu(std::initializer_list<std::pair<int, const char*>> entries)
    {
        std::vector<cEdSysText> v;
        for (const auto& e : entries) v.push_back(cEdSysText(e.first, e.second));
        return v;
    }
    DDSURFACEDATA m_pictures[2];
    DDSURFACEDEF m_defs[2] = {};
    DDSURFACEDATA m_box;
    Font m_font;
    std::vector<sDDDrawRecord> m_draws;
};

}  // namespace

TEST_F(MenuDrawTest, WindowAndLinesOfTheShownEntries)
{
    DrawMenu(m_font, &sdBackBuffer, 288, 200, Menu({{1, "はい"}, {0, "とても長い隠れた項目"}, {1, "いいえ"}}));
    ASSERT_FALSE(m_draws.empty());
    // The window: the box picture over (w + 1) x 16 by n x 16.
    const sDDDrawRecord& box = m_draws[0];
    EXPECT_EQ(&m_box, box.lpSrc);
    EXPECT_EQ(288, box.x);
    EXPECT_EQ(200, box.y);
    EXPECT_EQ(64, box.w);
    EXPECT_EQ(32, box.h);
    // The texts start one cell in, on the two lines; the hidden entry leaves no gap.
    std::set<int> ys;
    int nMinX = 10000;
    for (size_t i = 1; i < m_draws.size(); i++) {
        if (m_draws[i].lpSrc == &m_box || m_draws[i].nKind != sDDDrawRecord::BLT) continue;
        ys.insert(m_draws[i].y);
        nMinX = std::min(nMinX, m_draws[i].x);
        EXPECT_LT(m_draws[i].x, 288 + 64);
    }
    EXPECT_EQ((std::set<int>{200, 216}), ys);
    EXPECT_EQ(304, nMinX);
}

TEST_F(MenuDrawTest, NothingToShowDrawsNothing)
{
    DrawMenu(m_font, &sdBackBuffer, 10, 10, Menu({{0, "隠れた"}, {1, ""}}));
    EXPECT_TRUE(m_draws.empty());
    DrawMenu(m_font, &sdBackBuffer, 10, 10, Menu({}));
    EXPECT_TRUE(m_draws.empty());
}
