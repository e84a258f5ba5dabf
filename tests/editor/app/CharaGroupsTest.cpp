// The group numbers in use on the open stage.
#include "editor/app/palette/CharaGroups.h"
#include "tests/editor/app/EditorRulesState.h"

namespace {
class CharaGroupsTest : public EditorRulesState {
protected:
    // Puts a copy of entry 1 in cell (x, 0), with the given group flag and number, over whatever
    // that cell held.
    void Place(int x, int bGroup, int nNo)
    {
        cEdChara c = Entry<cEdChara>(1);
        c.m_cGroup = (signed char)bGroup;
        c.m_sGroupNo = (short)nNo;
        g_Stage.m_vCellChara.Set(g_Stage.CellIndex(x, 0), c);
    }
    std::vector<int> Marked()
    {
        // Returns the marked indexes in rising order, so one comparison checks both the marked and
        // the unmarked numbers.
        std::vector<int> v;
        const std::array<int, CHARA_GROUPS> a = GroupsInUse(g_Stage);
        for (int k = 0; k < CHARA_GROUPS; k++)
            if (a[(size_t)k]) v.push_back(k);
        return v;
    }
};

TEST_F(CharaGroupsTest, MarksTheNumbersOfGroupedCharacters)
{
    EXPECT_TRUE(Marked().empty());
    Place(0, 1, 5);
    Place(1, 1, 5);
    Place(2, 1, 59);
    Place(3, 0, 7);   // "グループあり" clear
    Place(4, 1, 60);  // outside 0..59
    Place(5, 1, -1);
    // Cells 0 and 1 share number 5, and it appears only once; the flag-clear cell, 60 and -1 add
    // nothing.
    EXPECT_EQ((std::vector<int>{5, 59}), Marked());
}
} // namespace
