// Palette inheritance: which fields each group copies, missing parents, default flags, and the
// flow that the "行動" group gives.
#include "model/flow/CmdKinds.h"
#include "model/palette/Inherit.h"
#include "tests/model/PaletteTestUtil.h"
#include <cstring>
#include <set>

namespace {

class Inheritance : public ModelState {
protected:
    void SetUp() override
    {
        ModelState::SetUp();
        m_Stage.ResetLists();
        SetStagePalette(&m_Stage);
    }
    cPaletteLists m_Stage;
};

// Every registered value byte set to nByte, the name to strName.
template <class T>
void Fill(T& e, unsigned char nByte, const std::string& strName)
{
    e.RegisterFields(g_nDataVersion);
    for (const sValueField& f : e.ValueFields()) memset(f.pAddr, nByte, (size_t)f.nSize * (size_t)f.nCount);
    e.m_strName = strName;
}

const int CONDS = -1;    // the appearance conditions
const int VECTOR = -2;   // the flows of a character, the commands of an item

// The fields of the layout (numbered as its table numbers them, the name being 3) and the
// vectors in which two entries differ.
template <class T>
std::set<int> Differences(T& a, T& b)
{
    std::set<int> s;
    a.RegisterFields(g_nDataVersion);
    b.RegisterFields(g_nDataVersion);
    for (size_t i = 0; i < a.ValueFields().size(); i++) {
        const sValueField& fa = a.ValueFields()[i];
        const sValueField& fb = b.ValueFields()[i];
        if (memcmp(fa.pAddr, fb.pAddr, (size_t)fa.nSize * (size_t)fa.nCount)) s.insert(i < 2 ? (int)i + 1 : (int)i + 2);
    }
    if (a.m_strName != b.m_strName) s.insert(3);
    if (a.m_vAppearCond != b.m_vAppearCond) s.insert(CONDS);
    return s;
}
std::set<int> VectorDifferences(cEdBlock&, cEdBlock&) { return {}; }
std::set<int> VectorDifferences(cEdChara& a, cEdChara& b) { return a.m_vFlow != b.m_vFlow ? std::set<int>{VECTOR} : std::set<int>{}; }
std::set<int> VectorDifferences(cEdItem& a, cEdItem& b) { return a.m_vCmd != b.m_vCmd ? std::set<int>{VECTOR} : std::set<int>{}; }

void GiveVectors(cEdBlock&) {}
void GiveVectors(cEdChara& e)
{
    e.m_vFlow.resize(1);
    e.m_vFlow[0].m_cId = 1;
}
void GiveVectors(cEdItem& e) { e.m_vCmd.push_back(MakeCmd(CMDSET_ITEM, 3, {1})); }

// For each group alone: the parent in the common palette differs from the entry in every
// field; the fields that change are exactly the group's.
template <class T>
void CheckGroups(int nListType, const std::vector<std::set<int>>& vExpected)
{
    ASSERT_EQ((size_t)InheritFlagCount(nListType), vExpected.size());
    std::vector<T>& list = CommonPalette().template List<T>();
    list.resize(2);
    Fill(list[1], 0x21, "parent");
    list[1].m_vAppearCond.resize(1);
    GiveVectors(list[1]);
    for (size_t i = 0; i < vExpected.size(); i++) {
        SCOPED_TRACE(testing::Message() << "list " << nListType << " group " << i);
        T e;
        Fill(e, 0x12, "own");
        e.m_cInheritKind = INHERIT_COMMON;
        e.m_sInheritNo = 1;
        e.m_bbInherit.assign(vExpected.size(), 0);
        e.m_bbInherit[i] = 1;
        T before = e;
        e.ApplyInheritance();
        std::set<int> s = Differences(before, e);
        std::set<int> v = VectorDifferences(before, e);
        s.insert(v.begin(), v.end());
        EXPECT_EQ(vExpected[i], s);
        // Never the inheritance itself.
        EXPECT_EQ(INHERIT_COMMON, e.m_cInheritKind);
        EXPECT_EQ(1, e.m_sInheritNo);
    }
}

} // namespace

TEST_F(Inheritance, EachGroupCopiesItsFields)
{
    CheckGroups<cEdBlock>(LIST_BLOCK, {{3}, {4, 5, CONDS}, {6, 7, 8}, {9}, {10}, {11, 12}, {13}, {14}, {15, 16}, {17, 18}, {19}});
    CheckGroups<cEdChara>(LIST_CHARA, {{3},      {27, 28}, {29},     {30},     {4, 5, CONDS}, {6},  {7},  {8, 9, 12}, {10, 11, 13},
                           {14, 15, 16}, {17}, {18},     {19},     {20, 21, 22}, {23, 24}, {25, 26}, {32}, {31},
                           {33, 34}, {35},     {36},     {37},     {38, 39},     {40}, {41}, {43}, {44},
                           {45},     {46},     {47},     {48},     {42},         {53, 54}, {51, 52}, {49}, {50},
                           {VECTOR}});
    CheckGroups<cEdItem>(LIST_ITEM, {{3}, {4, 5, CONDS}, {6}, {7}, {8, 9, 10}, {11}, {12}, {13, 14}, {17}, {16}, {15}, {18}, {VECTOR}});
}

TEST_F(Inheritance, GroupLabels)
{
    EXPECT_STREQ("ブロック名", InheritGroupLabel(LIST_BLOCK, 0));
    EXPECT_STREQ("ブロック召喚を無効化", InheritGroupLabel(LIST_BLOCK, 10));
    EXPECT_STREQ("行動", InheritGroupLabel(LIST_CHARA, 36));
    EXPECT_STREQ("効果", InheritGroupLabel(LIST_ITEM, 12));
    EXPECT_STREQ("", InheritGroupLabel(LIST_ITEM, 13));
    EXPECT_STREQ("", InheritGroupLabel(3, 0));
}

TEST_F(Inheritance, ParentNumberZeroOrNoKindCopiesNothing)
{
    m_Stage.m_vChara.resize(3);
    m_Stage.m_vChara[0].m_strName = "entry 0";
    cEdChara e;
    e.m_strName = "own";
    e.m_cInheritKind = INHERIT_STAGE;
    e.m_sInheritNo = 0;
    SetAllFlags(e.m_bbInherit, 1);
    cEdChara before = e;
    e.ApplyInheritance();
    EXPECT_TRUE(e == before);
    EXPECT_EQ("own", e.m_strName);
    EXPECT_EQ(INHERIT_STAGE, e.m_cInheritKind);

    e.m_cInheritKind = INHERIT_NONE;
    e.m_sInheritNo = 1;
    e.ApplyInheritance();
    EXPECT_EQ("own", e.m_strName);

    // A kind that names no palette (a damaged file) copies nothing and stays.
    e.m_cInheritKind = 5;
    e.ApplyInheritance();
    EXPECT_EQ("own", e.m_strName);
    EXPECT_EQ(5, e.m_cInheritKind);
}

TEST_F(Inheritance, AParentPastTheListSwitchesInheritanceOff)
{
    std::vector<cEdChara>& list = CommonPalette().List<cEdChara>();
    list.resize(5);
    list[4].m_strName = "four";
    cEdChara cell;
    cell.m_sGraphicNo = 1;
    cell.m_cInheritKind = INHERIT_COMMON;
    cell.m_sInheritNo = 5;
    cell.m_bbInherit[0] = 1;
    cell.ApplyInheritance();
    EXPECT_EQ(INHERIT_NONE, cell.m_cInheritKind);
    EXPECT_EQ(5, cell.m_sInheritNo);
    // Validate checks the parents of kinds 1 and 2 only: with kind 0 the number is inert.
    cell.Validate();
    EXPECT_EQ(INHERIT_NONE, cell.m_cInheritKind);
    EXPECT_EQ(5, cell.m_sInheritNo);
    // Validate on its own switches such a parent off entirely.
    cell.m_cInheritKind = INHERIT_COMMON;
    cell.Validate();
    EXPECT_EQ(INHERIT_NONE, cell.m_cInheritKind);
    EXPECT_EQ(0, cell.m_sInheritNo);

    cell.m_cInheritKind = INHERIT_COMMON;
    cell.m_sInheritNo = 4;
    cell.ApplyInheritance();
    EXPECT_EQ("four", cell.m_strName);
    // Negative numbers count as too large.
    cell.m_sInheritNo = -1;
    cell.ApplyInheritance();
    EXPECT_EQ(INHERIT_NONE, cell.m_cInheritKind);
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(Inheritance, FlagsBeyondTheGroupsAreIgnored)
{
    std::vector<cEdItem>& list = CommonPalette().List<cEdItem>();
    list.resize(2);
    list[1].m_strName = "parent";
    list[1].m_cSize = 4;
    cEdItem e;
    e.m_cInheritKind = INHERIT_COMMON;
    e.m_sInheritNo = 1;
    e.m_bbInherit.assign(40, 1);
    e.ApplyInheritance();
    EXPECT_EQ("parent", e.m_strName);
    EXPECT_EQ(4, e.m_cSize);
    EXPECT_EQ(40u, e.m_bbInherit.size());
}

TEST_F(Inheritance, AParentWithoutFlowsGivesExactlyOneFlowThatStays)
{
    std::vector<cEdChara>& list = CommonPalette().List<cEdChara>();
    list.resize(2);
    list[1].m_sGraphicNo = 1;
    cEdChara e;
    e.m_sGraphicNo = 1;
    e.m_vFlow.resize(3);
    e.m_vFlow[0].m_cId = 2;
    e.m_cInheritKind = INHERIT_COMMON;
    e.m_sInheritNo = 1;
    e.m_bbInherit[CHARA_INHERIT_FLOWS] = 1;
    e.ApplyInheritance();
    ASSERT_EQ(1u, e.m_vFlow.size());
    EXPECT_TRUE(e.m_vFlow[0] == cEdFlow());

    // The check that removes flows without content keeps the one the inheritance gives, on
    // every write and read.
    e.Validate();
    ASSERT_EQ(1u, e.m_vFlow.size());
    cEdChara back;
    ASSERT_TRUE(DecodeRecord(back, EncodeRecord(e)));
    ASSERT_EQ(1u, back.m_vFlow.size());
    EXPECT_TRUE(back.m_vFlow[0] == cEdFlow());

    // Without the group, or once the parent is gone, the empty flow goes as any other.
    cEdChara own = e;
    own.m_bbInherit[CHARA_INHERIT_FLOWS] = 0;
    own.Validate();
    EXPECT_TRUE(own.m_vFlow.empty());
    cEdChara orphan = e;
    orphan.m_sInheritNo = 9;
    orphan.Validate();
    EXPECT_TRUE(orphan.m_vFlow.empty());

    // A parent with flows passes them on as they are.
    list[1].m_vFlow.resize(2);
    list[1].m_vFlow[0].m_cTiming = 3;
    list[1].m_vFlow[1].m_cId = 4;
    e.ApplyInheritance();
    e.Validate();
    EXPECT_TRUE(e.m_vFlow == list[1].m_vFlow);
}

TEST_F(Inheritance, ACellFollowsTheStagePaletteEntryThatFollowsTheCommonPalette)
{
    std::vector<cEdChara>& common = CommonPalette().List<cEdChara>();
    common.resize(2);
    common[1].m_sGraphicNo = 1;
    common[1].m_nHp = 50;
    common[1].m_nSp = 5;
    m_Stage.m_vChara.resize(2);
    cEdChara& entry = m_Stage.m_vChara[1];
    entry.m_sGraphicNo = 2;
    entry.m_cInheritKind = INHERIT_COMMON;
    entry.m_sInheritNo = 1;
    entry.m_bbInherit = FlagsAt(37, {23, 24});
    cEdChara cell;
    cell.m_sGraphicNo = 3;
    cell.m_nSp = 1;
    cell.m_cInheritKind = INHERIT_STAGE;
    cell.m_sInheritNo = 1;
    cell.m_bbInherit = FlagsAt(37, {23});

    // The common parent is edited; the stage palette entry is brought up to date before the
    // cells that follow it.
    common[1].m_nHp = 77;
    common[1].m_nSp = 9;
    entry.ApplyInheritance();
    cell.ApplyInheritance();
    EXPECT_EQ(77, entry.m_nHp);
    EXPECT_EQ(9, entry.m_nSp);
    EXPECT_EQ(77, cell.m_nHp);
    EXPECT_EQ(1, cell.m_nSp);
    EXPECT_EQ(3, cell.m_sGraphicNo);
}

TEST_F(Inheritance, SetInheritParent)
{
    std::vector<cEdBlock>& common = CommonPalette().List<cEdBlock>();
    common.resize(3);
    common[2].m_strName = "parent";
    common[2].m_cTransparent = 1;

    // Kind 0 stores what it is given and copies nothing.
    cEdBlock e;
    e.m_strName = "own";
    cEdBlock::SetInheritParent(e, LIST_BLOCK, INHERIT_NONE, 2, FlagsAt(11, {0}));
    EXPECT_EQ(INHERIT_NONE, e.m_cInheritKind);
    EXPECT_EQ(2, e.m_sInheritNo);
    EXPECT_EQ(FlagsAt(11, {0}), e.m_bbInherit);
    EXPECT_EQ("own", e.m_strName);

    // A parent that exists: kind, number and flags, then the copy.
    cEdBlock::SetInheritParent(e, LIST_BLOCK, INHERIT_COMMON, 2, FlagsAt(11, {0, 4}));
    EXPECT_EQ(INHERIT_COMMON, e.m_cInheritKind);
    EXPECT_EQ("parent", e.m_strName);
    EXPECT_EQ(1, e.m_cTransparent);

    // A parent past the list: nothing inherited, every flag 0.
    cEdBlock::SetInheritParent(e, LIST_BLOCK, INHERIT_STAGE, 1, FlagsAt(11, {0}));
    EXPECT_EQ(INHERIT_NONE, e.m_cInheritKind);
    EXPECT_EQ(0, e.m_sInheritNo);
    EXPECT_EQ(cFlagVector(11, 0), e.m_bbInherit);

    // Default flags of another length are taken as they are (and told only to the error log).
    cBoxCapture boxes;
    cEdItem item;
    CommonPalette().m_vItem.resize(2);
    CommonPalette().m_vItem[1].m_cZ = 1;
    cEdItem::SetInheritParent(item, LIST_ITEM, INHERIT_COMMON, 1, cFlagVector(20, 1));
    EXPECT_EQ(20u, item.m_bbInherit.size());
    EXPECT_EQ(1, item.m_cZ);
    EXPECT_TRUE(boxes.Boxes().empty());

    cEdChara chara;
    CommonPalette().m_vChara.resize(2);
    CommonPalette().m_vChara[1].m_cFaction = 6;
    cEdChara::SetInheritParent(chara, LIST_CHARA, INHERIT_COMMON, 1, FlagsAt(37, {2}));
    EXPECT_EQ(6, chara.m_cFaction);
}
