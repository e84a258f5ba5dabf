// The condition editors' rules without windows: targets, return values, the distance button,
// new-condition defaults, the status dialog's enabling, the state dialog's target switch and
// the list limits of a condition list.
#include "common/ctrl/ListRules.h"
#include "editor/flow/CondDlgRules.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondKindWnd.h"
#include "editor/flow/CondListPanel.h"
#include "editor/flow/EditContext.h"
#include "resources/editor/ConditionIds.h"
#include <gtest/gtest.h>
#include <map>

namespace {
typedef std::vector<std::string> Texts;

Texts Targets(int bSystem, sCondHost host)
{
    // The output is seeded with a stale entry, so every check also proves that ListCondTargetsFor
    // replaces the contents rather than appending.
    Texts v{"stale"};
    ListCondTargetsFor(v, bSystem, host);
    return v;
}
} // namespace

TEST(CondHostRules, TargetsFollowTheOpenDataWindow)
{
    const Texts vHero = {"主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"};
    const Texts vSelf = {"自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"};
    Texts vHeroSys = vHero, vSelfSys = vSelf;
    vHeroSys.push_back("システム");
    vSelfSys.push_back("システム");
    EXPECT_EQ(Texts{}, Targets(1, {CONDHOST_NONE, -1, 0}));
    // Block and item hosts begin with 主人公 and character hosts with 自分; bSystem set to 1 appends
    // システム at the end.
    EXPECT_EQ(vHeroSys, Targets(1, {CONDHOST_BLOCK, 0, 0}));
    EXPECT_EQ(vHero, Targets(0, {CONDHOST_BLOCK, 0, 0}));
    EXPECT_EQ(vSelfSys, Targets(1, {CONDHOST_CHARA, 0, 0}));
    EXPECT_EQ(vSelf, Targets(0, {CONDHOST_CHARA, 3, 0}));
    EXPECT_EQ(vHeroSys, Targets(1, {CONDHOST_ITEM, 0, 0}));
    EXPECT_EQ(vHeroSys, Targets(1, {CONDHOST_ITEM, 1, 0})) << "the effect page without its chooser";
    // On an item host the third field switches the first target from hero to self, as the two item
    // cases show.
    EXPECT_EQ(vSelfSys, Targets(1, {CONDHOST_ITEM, 1, 1})) << "an item effect being edited";
}

TEST(CondHostRules, ReturnValuesOnlyWhileAFlowIsEdited)
{
    // Only {CHARA, 3, 0} and {ITEM, 1, 1} allow return values; {ITEM, 0, 1} is refused, so the
    // item case needs both fields at 1.
    EXPECT_FALSE(CanUseReturnValuesFor({CONDHOST_NONE, -1, 0}));
    EXPECT_FALSE(CanUseReturnValuesFor({CONDHOST_BLOCK, 0, 0}));
    EXPECT_FALSE(CanUseReturnValuesFor({CONDHOST_CHARA, 0, 0}));
    EXPECT_TRUE(CanUseReturnValuesFor({CONDHOST_CHARA, 3, 0}));
    EXPECT_FALSE(CanUseReturnValuesFor({CONDHOST_ITEM, 1, 0}));
    EXPECT_TRUE(CanUseReturnValuesFor({CONDHOST_ITEM, 1, 1}));
    EXPECT_FALSE(CanUseReturnValuesFor({CONDHOST_ITEM, 0, 1}));
    // When return values are unavailable the slot is kept as an empty string rather than removed,
    // so index 2 of the subjects and index 4 of the operands still exist.
    EXPECT_EQ("戻り値", StatusSubjectLabels(true)[2]);
    EXPECT_EQ("", StatusSubjectLabels(false)[2]);
    EXPECT_EQ("戻り値", StatusOperandLabels(true)[4]);
    EXPECT_EQ("", StatusOperandLabels(false)[4]);
}

TEST(CondKindRules, DistanceOnAPageOnlyWithTheCharacterPalette)
{
    // On a page, only palette kind 1 offers distance; the flow start and flow op lists offer it
    // for every kind from 0 to 2.
    EXPECT_FALSE(IsDistanceCondOffered(CONDLIST_PAGE, 0));
    EXPECT_TRUE(IsDistanceCondOffered(CONDLIST_PAGE, 1));
    EXPECT_FALSE(IsDistanceCondOffered(CONDLIST_PAGE, 2));
    for (int nKind = 0; nKind < 3; nKind++) {
        EXPECT_TRUE(IsDistanceCondOffered(CONDLIST_FLOWSTART, nKind));
        EXPECT_TRUE(IsDistanceCondOffered(CONDLIST_FLOWOP, nKind));
    }
}

TEST(CondKindRules, EntriesClearTheirSlots)
{
    int nDummy = 0;
    int* pSlot = &nDummy;
    cKindEntry<int> e;
    // Set is given the address of pSlot and must null it, so a slot never keeps pointing at an
    // earlier window.
    e.Set(IDC_CONDKIND_3, IDD_COND_CHARAVAR, &pSlot, 1);
    EXPECT_EQ(nullptr, pSlot);
    // The ids are compared with plain numbers, so renumbering either resource breaks this check.
    EXPECT_EQ(1269, e.m_nId);
    EXPECT_EQ(218, e.m_nTemplate);
    cCond c;
    cEditContext ctx(&c, 1, CONDLIST_FLOWOP);
    // The context keeps the record pointer and hands it back typed through Record<cCond>().
    EXPECT_EQ(&c, ctx.Record<cCond>());
}

TEST(CondDlgRules, NewConditionsStartWithTheirDefaults)
{
    for (int nKind : {1, 2, 3}) {
        cCond c;
        SetNewCondDefaults(c, nKind);
        EXPECT_EQ(1, c.m_sVarNo) << nKind;
    }
    cCond c4;
    SetNewCondDefaults(c4, COND_STATUS);
    EXPECT_EQ(1, c4.m_sVarNo);
    EXPECT_EQ(1, c4.m_sRightVarNo);
    cCond c5;
    SetNewCondDefaults(c5, COND_STATE);
    // For characters, state indexes start at 1: index 1 is the first label of StateLabelsFor(0),
    // which agrees with FirstStateOf(3) returning 1.
    EXPECT_EQ(1, c5.m_cIndex) << "透明";
    cCond c6, c0;
    SetNewCondDefaults(c6, COND_STATE_WORD);
    // Compared with a default-constructed cCond, so no field at all may change.
    EXPECT_EQ(c0, c6) << "the situation condition has no defaults";
    cCond c7;
    // Preset to 9 to show that the distance defaults overwrite it with 0, alongside value 10 and
    // right source and target 1.
    c7.m_sRightVarNo = 9;
    SetNewCondDefaults(c7, COND_DISTANCE);
    EXPECT_EQ(10, c7.m_nValue);
    EXPECT_EQ(0, c7.m_sRightVarNo);
    EXPECT_EQ(1, c7.m_cRightSrc);
    EXPECT_EQ(1, c7.m_cRightTarget);
}

TEST(CondDlgRules, DistanceOptionsFollowTheDisplay)
{
    // Only display 0 disables the range options.
    EXPECT_FALSE(DistRangeOptionsEnabled(0));
    EXPECT_TRUE(DistRangeOptionsEnabled(1));
    EXPECT_TRUE(DistRangeOptionsEnabled(2));
}

namespace {
std::map<WORD, bool> Enabled(const sStatusCondIn& in)
{
    // Later pairs for the same control overwrite earlier ones, and the map orders ids ascending,
    // which is why the expected lists are sorted.
    std::map<WORD, bool> m;
    for (const auto& e : StatusCondRules(in).vEnable) m[e.first] = e.second;
    return m;
}
// The controls enabled, of every dependent one.
std::vector<WORD> On(const sStatusCondIn& in)
{
    std::vector<WORD> v;
    for (const auto& e : Enabled(in))
        if (e.second) v.push_back(e.first);
    return v;
}
} // namespace

TEST(StatusCondRules, LeftSideBySubjectAndStatus)
{
    // subject, target, status, coord, var kind | operand 0 (a constant) on the right.
    struct sCase {
        sStatusCondIn in;
        std::vector<WORD> vOn;
        // The label set of the left variable combo; VARLABELS_NONE wherever no variable is picked
        // on the left.
        int nLeftLabels;
    } aCases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1402, 1403}, VARLABELS_CHARA},
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403}, VARLABELS_NONE},
        {{0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403}, VARLABELS_NONE},
        {{0, 1, 6, 1, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403, 1498}, VARLABELS_NONE},
        {{0, 1, 7, 0, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403, 1498}, VARLABELS_NONE},
        {{0, 1, 7, 1, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403, 1498, 1500}, VARLABELS_NONE},
        {{0, 1, 7, 2, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403, 1498, 1500}, VARLABELS_NONE},
        {{0, 5, 1, 1, 0, 0, 0, 0, 0, 0}, {1400, 1401, 1403}, VARLABELS_NONE},
        {{1, 0, 7, 1, 0, 0, 0, 0, 0, 0}, {1402, 1403, 1405, 11176}, VARLABELS_COMMON},
        {{1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {1402, 1403, 1405, 11176}, VARLABELS_STAGE},
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1403, 11182}, VARLABELS_NONE},
    };
    // Across the table, 1402 is on only for subject 0 with target and status 0, or for subject 1;
    // 1498 comes with statuses 6 and 7 on target 1; 1500 comes only with status 7 and a nonzero
    // coord.
    for (const sCase& c : aCases) {
        EXPECT_EQ(c.vOn, On(c.in)) << c.in.nSubject << " " << c.in.nTarget << " " << c.in.nStatus;
        EXPECT_EQ(c.nLeftLabels, StatusCondRules(c.in).nLeftVarLabels) << c.in.nSubject;
    }
}

TEST(StatusCondRules, RightSideByOperand)
{
    // Subject 2 keeps the left side down to 11182.
    struct sCase {
        sStatusCondIn in;
        std::vector<WORD> vOn;
        int nRightLabels;
    } aCases[] = {
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1403, 11182}, VARLABELS_NONE},
        {{2, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {1048, 1054, 11182}, VARLABELS_NONE},
        {{2, 0, 0, 0, 0, 2, 0, 0, 0, 0}, {1051, 1176, 11178, 11182}, VARLABELS_CHARA},
        {{2, 0, 0, 0, 0, 2, 2, 7, 2, 0}, {1176, 1499, 1501, 11178, 11182}, VARLABELS_NONE},
        {{2, 0, 0, 0, 0, 2, 2, 6, 2, 0}, {1176, 1499, 11178, 11182}, VARLABELS_NONE},
        {{2, 0, 0, 0, 0, 2, 5, 0, 0, 0}, {1176, 11178, 11182}, VARLABELS_NONE},
        {{2, 0, 0, 0, 0, 3, 0, 0, 0, 1}, {1051, 1052, 11179, 11182}, VARLABELS_STAGE},
        {{2, 0, 0, 0, 0, 4, 0, 0, 0, 0}, {11181, 11182}, VARLABELS_NONE},
    };
    // Operand 2 keeps 1051 and the character labels only while the right target is 0; a right
    // status of 7 adds 1501, which status 6 does not.
    for (const sCase& c : aCases) {
        EXPECT_EQ(c.vOn, On(c.in)) << c.in.nOperand << " " << c.in.nTarget2 << " " << c.in.nStatus2;
        EXPECT_EQ(c.nRightLabels, StatusCondRules(c.in).nRightVarLabels) << c.in.nOperand;
    }
}

TEST(StatusCondRules, RangeAndPercentFollowTheLeftStatus)
{
    struct sCase {
        int nTarget, nStatus;
        int nMin, nMax;
        bool bPercent;
    } aCases[] = {
        {0, 1, -999999, 999999, true},  {0, 2, -999999, 999999, true}, {0, 5, -99, 99, false},
        {0, 8, -8, 8, false},           {0, 9, -121, 119, false},      {5, 1, -480, 480, false},
        {5, 0, -999, 999, false},       {3, 6, -16384, 16384, false},
    };
    for (const sCase& c : aCases) {
        // Subject 1 with the given target and status; the range must still come from that left
        // status.
        sStatusCondOut out = StatusCondRules({1, c.nTarget, c.nStatus, 0, 0, 0, 0, 0, 0, 0});
        ASSERT_NE(nullptr, out.pLeftStatus) << c.nTarget << " " << c.nStatus;
        EXPECT_EQ(c.nMin, out.pLeftStatus->m_nOpMin) << c.nStatus;
        EXPECT_EQ(c.nMax, out.pLeftStatus->m_nOpMax) << c.nStatus;
        EXPECT_EQ(c.bPercent, out.bPercent) << c.nTarget << " " << c.nStatus;
    }
    // Nothing selected, or numbers from a damaged file: no range to take, no percentage.
    for (sStatusCondIn in : {sStatusCondIn{0, -1, 1, 0, 0, 0, 0, 0, 0, 0}, sStatusCondIn{0, 0, 17, 0, 0, 0, 0, 0, 0, 0},
                             sStatusCondIn{0, 5, 5, 0, 0, 0, 0, 0, 0, 0}, sStatusCondIn{0, 6, 1, 0, 0, 0, 0, 0, 0, 0}}) {
        sStatusCondOut out = StatusCondRules(in);
        EXPECT_EQ(nullptr, out.pLeftStatus) << in.nTarget << " " << in.nStatus;
        EXPECT_FALSE(out.bPercent);
    }
}

TEST(StateCondRules, TheStateListChangesOverBetweenCharactersAndTheSystem)
{
    // The state table is set up before any lookup, as the text tests also do.
    InitScrollStateTable();
    EXPECT_EQ((Texts{"透明", "向き固定", "飛行", "無敵", "巨大化", "オートスクロールとシンクロ"}), StateLabelsFor(0));
    EXPECT_EQ((Texts{"横スクロール", "縦スクロール"}), StateLabelsFor(5));
    EXPECT_EQ(1, FirstStateOf(3));
    // Target 5 is the system, and its states start at 0, while a character's start at 1.
    EXPECT_EQ(0, FirstStateOf(5));
    // A switch crosses only when exactly one of the two targets is 5; -1 as the old target means
    // nothing was shown, so no crossing.
    EXPECT_TRUE(CrossesSystemTarget(0, 5));
    EXPECT_TRUE(CrossesSystemTarget(5, 4));
    EXPECT_FALSE(CrossesSystemTarget(1, 4));
    EXPECT_FALSE(CrossesSystemTarget(5, 5));
    EXPECT_FALSE(CrossesSystemTarget(-1, 5)) << "nothing shown before";
}

TEST(CondListRules, NinetyNineConditionsAtMost)
{
    const sListShape shape = {0, 0, COND_LIST_MAX, 1};
    bool bBeep = false;
    // The shape carries COND_LIST_MAX as its limit: three into 97 fits only two, and bBeep reports
    // the cut.
    EXPECT_EQ(2, ListPasteCount(3, 97, shape, &bBeep)) << "three pasted into 97";
    EXPECT_TRUE(bBeep);
    EXPECT_TRUE(ListIsFull(99, shape));
    EXPECT_FALSE(ListIsFull(98, shape));
    // An empty list still has one row, the separator, which ListRowCount counts.
    EXPECT_TRUE(ListIsExtraRow(0, 0, shape)) << "an empty list shows only the separator row";
    EXPECT_EQ(1, ListRowCount(0, shape));
}

TEST(CondListRules, OnlyADistanceConditionIsRefusedOnBlockAndItemPages)
{
    std::vector<cCond> v(3);
    v[0].m_cKind = COND_COMMON_VAR;
    v[1].m_cKind = COND_STATE;
    // Default-constructed entries do not count as distance conditions; only an entry of kind
    // COND_DISTANCE makes the buffer refusable, and an empty buffer is not.
    EXPECT_FALSE(CondClipHoldsDistance(v));
    v[2].m_cKind = COND_DISTANCE;
    EXPECT_TRUE(CondClipHoldsDistance(v));
    EXPECT_FALSE(CondClipHoldsDistance({}));
}
