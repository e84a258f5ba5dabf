// The world chip page's rules without its window: "データ数" 3 of 10 and Apply leave chips 0..2 and the saved cells that held 3..9 become
// 0, the preview follows the digits typed, and the limits of the graphic and the name.
#include "common/ctrl/TextRules.h"
#include "editor/world/WorldChipRules.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

TEST(WorldChipRules, ThreeChipsOfTenAppliedAndSaved)
{
    cTempDir dir;
    cEdWorld w;
    w.SetOldChips();
    for (int x = 0; x < 10; x++) w.m_vCells[(size_t)w.CellIndex(x, 0)] = x;
    std::vector<cEdWorldChip> vWork = w.m_vChips;
    for (auto& c : vWork) c.m_nNo = 55;
    vWork.resize(3);
    NumberWorldChips(vWork);
    w.m_vChips = vWork;
    ASSERT_EQ(3u, w.m_vChips.size());
    for (int i = 0; i < 3; i++) EXPECT_EQ(i, w.m_vChips[(size_t)i].m_nNo);
    const std::string strPath = dir / "WorldMap.dat";
    ASSERT_EQ(1, w.SaveToFile(strPath.c_str()));
    cEdWorld r;
    ASSERT_EQ(1, r.LoadFromFile(strPath.c_str()));
    for (int x = 0; x < 10; x++) EXPECT_EQ(x < 3 ? x : 0, r.m_vCells[(size_t)r.CellIndex(x, 0)]) << x;
}

TEST(WorldChipRules, ThePreviewAndTheLimits)
{
    const struct {
        const char* pszTyped;
        int x, y;
    } cases[] = {{"7", 64, 32}, {"0", 0, 0}, {"74", 128, 448}, {"300", 128, 448}, {"-3", 0, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        const POINT pt = WorldChipPreviewCell(c.pszTyped);
        EXPECT_EQ(c.x, pt.x) << c.pszTyped;
        EXPECT_EQ(c.y, pt.y) << c.pszTyped;
    }
    EXPECT_EQ(74, ClampWorldChipGraphic(75));
    // Eight characters of the name, double-byte ones counting as one.
    std::string str = "草原の小道と森の奥";
    CutTextTo(str, WORLD_CHIP_NAME_CHARS, 1);
    EXPECT_EQ("草原の小道と森の", str);
    str = "abcdefghij";
    CutTextTo(str, WORLD_CHIP_NAME_CHARS, 1);
    EXPECT_EQ("abcdefgh", str);
}
