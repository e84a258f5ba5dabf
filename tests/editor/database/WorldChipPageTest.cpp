// The database window's world chip page in the running editor: a world without chips shows
// one, three chips of ten applied are numbered and the saved cells of the others become chip
// 0, the preview follows the graphic number while it is typed, names of eight characters.
#include "editor/app/EditorPictures.h"
#include "editor/database/WorldChipPage.h"
#include "tests/editor/database/DbWndFixture.h"

namespace {
class WorldChipPageTest : public DbWndTest {
protected:
    HWND ChipPage() { return Page(DBTAB_WORLDCHIP); }
    cWorldChipPage& P() { return *Db()->m_pWorldChipPage; }
};

TEST_F(WorldChipPageTest, AWorldWithoutChipsShowsOne)
{
    Start([] {
        cEdWorld w;
        ASSERT_EQ(1, w.LoadFromFile("data\\WorldMap.dat"));
        w.m_vChips.clear();
        ASSERT_EQ(1, w.SaveToFile("data\\WorldMap.dat"));
    });
    ASSERT_TRUE(g_World.m_vChips.empty());
    Open();
    HWND hPage = ChipPage();
    ASSERT_TRUE(hPage);
    EXPECT_EQ(1u, P().m_vWork.size());
    EXPECT_FALSE(Rows(hPage, IDC_DB_LIST_WORLDCHIP).empty());
    ASSERT_EQ(1u, g_World.m_vChips.size()) << "the world record holds that chip";
    EXPECT_EQ("", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    EXPECT_EQ("0", cEditorHarness::ItemText(hPage, IDC_DB_CHIP_GRAPHIC));
    Press(PSBTN_CANCEL);
}

TEST_F(WorldChipPageTest, ThreeChipsOfTenAppliedAndSaved)
{
    Start([] {
        cEdWorld w;
        ASSERT_EQ(1, w.LoadFromFile("data\\WorldMap.dat"));
        for (int x = 0; x < 10; x++) w.m_vCells[(size_t)w.CellIndex(x, 0)] = x;
        ASSERT_EQ(1, w.SaveToFile("data\\WorldMap.dat"));
    });
    ASSERT_EQ(10u, g_World.m_vChips.size());
    Open();
    HWND hPage = ChipPage();
    ASSERT_TRUE(hPage);
    // "データ数" 3: what the button's input gives the list.
    ASSERT_TRUE(P().m_lstRec.m_Ctrl.SetCount(3));
    SendMessageA(m_hSheet, PSM_CHANGED, (WPARAM)hPage, 0);
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(3u, g_World.m_vChips.size());
    for (int i = 0; i < 3; i++) EXPECT_EQ(i, g_World.m_vChips[(size_t)i].m_nNo);
    cEdWorld saved;
    ASSERT_EQ(1, saved.LoadFromFile("data\\WorldMap.dat"));
    ASSERT_EQ(3u, saved.m_vChips.size());
    for (int x = 0; x < 10; x++) EXPECT_EQ(x < 3 ? x : 0, saved.m_vCells[(size_t)saved.CellIndex(x, 0)]) << x;
    Press(PSBTN_CANCEL);
}

TEST_F(WorldChipPageTest, ThePreviewFollowsTheDigitsAndNamesHoldEightCharacters)
{
    Start();
    Open();
    HWND hPage = ChipPage();
    ASSERT_TRUE(hPage);
    SetText(hPage, IDC_DB_CHIP_GRAPHIC, "7");
    EXPECT_EQ(0, g_World.m_vChips[0].m_nGraphic) << "not stored before the edit is left";
    cGdiBmp& shown = P().m_Preview.m_Ctrl.m_Back;
    const cGdiBmp& sheet = g_bmpEditor[EBMP_WORLD_CHIP];
    GdiFlush();
    int nSame = 0;
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 32; x += 3)
            nSame += GetPixel(shown.GetDC(), x, y) == GetPixel(sheet.GetDC(), 64 + x, 32 + y);
    EXPECT_EQ(11 * 11, nSame) << "the cell at (64, 32)";

    SetText(hPage, IDC_DB_NAME, "草原の小道と森の奥");
    EXPECT_EQ("草原の小道と森の", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    Press(PSBTN_CANCEL);
}
} // namespace
