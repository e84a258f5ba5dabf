// The data move dialog's range worker on a list of 10 entries, and the inheritance that
// follows entry numbers afterwards.
#include "editor/app/palette/DataMove.h"
#include "tests/editor/app/EditorRulesState.h"

namespace {
struct sMoveCase {
    sDataMove m;
    int nSel;
    const char* pszAfter;
    int nSelAfter;
};

class DataMoveTest : public EditorRulesState {};

TEST_F(DataMoveTest, MovesCopiesAndDeletesRanges)
{
    const sMoveCase aCases[] = {
        {{2, 3, 6, DATAMOVE_MOVE}, 1, "0,1,4,5,2,3,6,7,8,9", 1},
        {{5, 6, 2, DATAMOVE_MOVE}, 1, "0,1,5,6,2,3,4,7,8,9", 1},
        {{4, 4, 5, DATAMOVE_MOVE}, 1, "0,1,2,3,4,5,6,7,8,9", 1},   // right behind the range
        {{4, 4, 4, DATAMOVE_MOVE}, 1, "0,1,2,3,4,5,6,7,8,9", 1},   // onto itself
        {{2, 3, 10, DATAMOVE_MOVE}, 1, "0,1,4,5,6,7,8,9,2,3", 1},  // to the end
        {{1, 2, 10, DATAMOVE_COPY}, 1, "0,1,2,3,4,5,6,7,8,9,1,2", 1},
        {{3, 4, 1, DATAMOVE_COPY}, 1, "0,3,4,1,2,3,4,5,6,7,8,9", 1},
        {{8, 9, 1, DATAMOVE_DELETE}, 9, "0,1,2,3,4,5,6,7", 7},
        {{8, 12, 1, DATAMOVE_DELETE}, 3, "0,1,2,3,4,5,6,7", 3},    // cut at the end
        {{5, 4, 2, DATAMOVE_MOVE}, 1, "0,1,2,3,4,5,6,7,8,9", 1},   // last below first
        {{5, 4, 2, DATAMOVE_DELETE}, 1, "0,1,2,3,4,5,6,7,8,9", 1},
    };
    for (const sMoveCase& c : aCases) {
        std::vector<cEdBlock> v = NamedList<cEdBlock>(10);
        const int nSel = RunDataMove(v, c.m, c.nSel);
        EXPECT_EQ(c.pszAfter, ListNames(v)) << c.m.nFirst << ".." << c.m.nLast << " to " << c.m.nDest << " op " << c.m.nOp;
        EXPECT_EQ(c.nSelAfter, nSel);
    }
}

// A destination inside the range beyond its second entry used to land the range before
// entry 1 (and over entry 0 when it was small): the range already is where it would go.
TEST_F(DataMoveTest, DestinationInsideTheRangeChangesNothing)
{
    const int aDest[] = {2, 3, 4, 5, 6};
    for (int nDest : aDest) {
        std::vector<cEdChara> v = NamedList<cEdChara>(10);
        RunDataMove(v, sDataMove{2, 5, nDest, DATAMOVE_MOVE}, 0);
        EXPECT_EQ("0,1,2,3,4,5,6,7,8,9", ListNames(v)) << nDest;
    }
    // Nothing lands on entry 0, whatever the destination says.
    std::vector<cEdItem> v = NamedList<cEdItem>(10);
    RunDataMove(v, sDataMove{5, 6, 0, DATAMOVE_MOVE}, 0);
    EXPECT_EQ("0,5,6,1,2,3,4,7,8,9", ListNames(v));
    std::vector<cEdItem> w = NamedList<cEdItem>(10);
    RunDataMove(w, sDataMove{0, 1, 3, DATAMOVE_DELETE}, 0);
    EXPECT_EQ("0,2,3,4,5,6,7,8,9", ListNames(w));
}

// References keep their numbers: a cell that inherited from stage palette entry 3 follows the
// entry that is numbered 3 after the move.
TEST_F(DataMoveTest, CellFollowsTheEntryNowAtItsNumber)
{
    g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(10);
    cFlagVector vAll(BLOCK_INHERIT_COUNT, 1);
    cEdBlock cell = Entry<cEdBlock>(3, "e3");
    cEdBlock::SetInheritParent(cell, LIST_BLOCK, INHERIT_STAGE, 3, vAll);
    g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(4, 4), cell);

    RunDataMoveOnKind(1, LIST_BLOCK, sDataMove{2, 3, 6, DATAMOVE_MOVE}, 0);
    const cEdBlock& after = g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(4, 4));
    EXPECT_EQ("e5", after.m_strName);
    EXPECT_EQ(5, after.m_sGraphicNo);
    EXPECT_EQ(3, after.m_sInheritNo);

    // Deleting the entries behind it leaves a parent past the list: the inheritance goes.
    RunDataMoveOnKind(1, LIST_BLOCK, sDataMove{2, 9, 1, DATAMOVE_DELETE}, 0);
    EXPECT_EQ(INHERIT_NONE, g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(4, 4)).m_cInheritKind);
}

TEST_F(DataMoveTest, CommonPaletteMoveUpdatesTheStageFollowers)
{
    g_CommonPalette.m_vChara = NamedList<cEdChara>(6);
    cEdChara cell = Entry<cEdChara>(1, "e1");
    cEdChara::SetInheritParent(cell, LIST_CHARA, INHERIT_COMMON, 1, cFlagVector(CHARA_INHERIT_COUNT, 1));
    g_Stage.m_vCellChara.Set(g_Stage.CellIndex(0, 0), cell);
    RunDataMoveOnKind(0, LIST_CHARA, sDataMove{1, 1, 6, DATAMOVE_MOVE}, 0);
    EXPECT_EQ("0,2,3,4,5,1", ListNames(g_CommonPalette.m_vChara));
    EXPECT_EQ("e2", g_Stage.m_vCellChara.Get(0).m_strName);
}
} // namespace
