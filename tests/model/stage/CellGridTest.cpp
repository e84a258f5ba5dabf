// The placement grids hold only what is placed: empty cells read as the bare entry without
// storage, and no operation of the stage gives them storage of their own.
#include "common/log/Log.h"
#include "tests/model/stage/StageTestUtil.h"
#include <functional>

namespace {

size_t Held(const cEdStage& s)
{
    return s.m_vCellBlock.HeldCount() + s.m_vCellChara.HeldCount() + s.m_vCellItem.HeldCount();
}

} // namespace

TEST_F(StageTest, AGridCellIsHeldOnlyWhilePlaced)
{
    cCellGrid<cEdBlock> g;
    g.AssignEmpty(8);
    const cCellGrid<cEdBlock>& c = g;
    EXPECT_TRUE(c[3] == BareEntry<cEdBlock>());
    EXPECT_EQ(nullptr, c.Find(3));
    EXPECT_EQ(nullptr, c.Find(8)) << "outside";
    EXPECT_EQ(0u, g.HeldCount()) << "reading through a const grid holds nothing";

    g.Set(5, Block(2, "five"));
    g.Set(1, Block(3, "one"));
    EXPECT_EQ(2u, g.HeldCount());
    EXPECT_EQ("five", c[5].m_strName);
    g.Set(1, g[5]);
    EXPECT_EQ("five", c[1].m_strName) << "a copy of another cell";
    g.Set(5, cEdBlock());
    EXPECT_FALSE(g.IsHeld(5)) << "an empty entry empties the cell";

    // Iteration: the held cells in index order, each with its index.
    g.Set(7, Block(4, "seven"));
    std::vector<size_t> vIndex;
    for (auto it = g.begin(); it != g.end(); ++it) vIndex.push_back(it.Index());
    EXPECT_EQ((std::vector<size_t>{1, 7}), vIndex);

    // A copy is deep; equality goes cell by cell, an empty cell equal to a bare entry.
    cCellGrid<cEdBlock> copy = g;
    EXPECT_TRUE(copy == g);
    copy[1].m_strName = "changed";
    EXPECT_EQ("five", c[1].m_strName);
    EXPECT_FALSE(copy == g);
    copy = g;
    copy[2];  // held now, as the bare entry
    EXPECT_EQ(3u, copy.HeldCount());
    EXPECT_TRUE(copy == g);
    copy[2].m_strName = "stale";  // changed through a reference, the cell is still empty
    copy.ReleaseEmpty();
    EXPECT_EQ(2u, copy.HeldCount());
    EXPECT_EQ("", static_cast<const cCellGrid<cEdBlock>&>(copy)[2].m_strName);
    EXPECT_TRUE(copy == g);

    g.Move(7, 0);
    EXPECT_EQ("seven", c[0].m_strName);
    EXPECT_FALSE(g.IsHeld(7));

    // A bad index is reported as a checked access is, and changes nothing.
    g.Set(8, Block(1));
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(2u, g.HeldCount());
    EXPECT_EQ(8u, g.size());
}

TEST_F(StageTest, NoStageOperationGivesEmptyCellsStorage)
{
    ASSERT_EQ(1, g_Stage.SetSize(STAGE_MAX_SIZE, STAGE_MAX_SIZE, 0, 0));
    EXPECT_EQ(0u, Held(g_Stage));
    g_Stage.Normalize();
    g_Stage.m_Palette.m_vBlock[1] = Block(5, "parent");
    cEdBlock follower = Block(6, "cell");
    follower.m_cInheritKind = INHERIT_STAGE;
    follower.m_sInheritNo = 1;
    follower.m_bbInherit.assign(BLOCK_INHERIT_COUNT, 1);
    g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(500, 300), follower);
    g_Stage.SetCharaCellXY(10, 500, Chara(3, 0, "hero"));
    g_Stage.SetCharaCellXY(11, 500, Chara(4, 1, "enemy"));
    g_Stage.m_vCellItem.Set(g_Stage.CellIndex(11, 500), Item(2, "coin"));
    ASSERT_EQ(4u, Held(g_Stage));

    cTempDir dir;
    const std::string strPath = dir / "large.stgk_980";
    std::vector<unsigned char> vSaved;
    const struct {
        const char* pszWhat;
        std::function<void()> fn;
        size_t nHeld;
    } steps[] = {
        {"normalised", [] { g_Stage.Normalize(); }, 4},
        {"validated", [] { g_Stage.ValidateAll(1); }, 4},
        {"inheritance", [] { g_Stage.ApplyInheritanceAll(1); g_Stage.ApplyStageBlockInheritance(); }, 4},
        {"player found", [] { int x, y; ASSERT_TRUE(g_Stage.FindPlayer(x, y)); EXPECT_EQ(10, x); }, 4},
        {"one player kept", [] { g_Stage.KeepOnePlayer(); }, 4},
        {"a second player placed", [] { g_Stage.SetCharaCellXY(12, 500, Chara(3, 0, "hero 2")); }, 4},
        {"compared", [] { cEdStage copy(g_Stage); EXPECT_TRUE(copy.m_vCellChara == g_Stage.m_vCellChara); }, 4},
        {"saved", [&] { ASSERT_EQ(1, g_Stage.SaveToFile(strPath.c_str())); vSaved = ReadFileBytes(strPath); }, 4},
        {"loaded", [&] { ASSERT_EQ(1, g_Stage.LoadFromFile(strPath.c_str())); }, 4},
        {"resized by one on the left and top", [] { ASSERT_EQ(1, g_Stage.SetSize(511, 511, 1, 1)); }, 4},
        {"rows cut off at the bottom", [] { ASSERT_EQ(1, g_Stage.SetSize(511, 499, 0, 0)); }, 2},
    };
    for (const auto& s : steps) {
        s.fn();
        EXPECT_EQ(s.nHeld, Held(g_Stage)) << s.pszWhat;
    }
    EXPECT_EQ("parent", g_Stage.m_vCellBlock.Get(g_Stage.CellIndex(499, 299)).m_strName);
    EXPECT_EQ("hero 2", g_Stage.m_vCellChara.Get(0).m_strName) << "the hero in the cut rows moved to the first empty cell";

    // The loaded stage writes the file it read.
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(strPath.c_str()));
    ASSERT_EQ(1, read.SaveToFile(strPath.c_str()));
    EXPECT_EQ(vSaved, ReadFileBytes(strPath));
}
