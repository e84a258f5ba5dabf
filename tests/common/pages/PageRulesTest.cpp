// The combo box's value rules, change handlers and entry stepping, without windows.
#include "common/ctrl/ComboRules.h"
#include "common/ctrl/Ctrl.h"
#include "common/ctrl/PageHelpers.h"
#include <gtest/gtest.h>
#include <climits>

namespace {
// ComboPosToData adds the minimum to a position and ComboDataToPos subtracts it: position 2 with
// minimum 1 reads 3, and value -1 with minimum -5 is position 4. ComboSelPos passes a position
// only within 0..count-1, so 8 of 8 labels, -3 and any position with no labels all give -1.
TEST(ComboRules, PositionIsValueMinusMinimum)
{
    EXPECT_EQ(3, ComboPosToData(2, 1));
    EXPECT_EQ(0, ComboPosToData(-1, 1)) << "nothing selected reads as minimum - 1";
    EXPECT_EQ(-6, ComboPosToData(-1, -5));
    EXPECT_EQ(2, ComboDataToPos(3, 1));
    EXPECT_EQ(-1, ComboDataToPos(0, 1));
    EXPECT_EQ(4, ComboDataToPos(-1, -5));
    EXPECT_EQ(2, ComboSelPos(2, 8));
    EXPECT_EQ(-1, ComboSelPos(8, 8)) << "past the last label: no selection";
    EXPECT_EQ(-1, ComboSelPos(-3, 8));
    EXPECT_EQ(-1, ComboSelPos(0, 0));
}

// An array of labels counts up to its first empty string, so four entries count 3 and a lone empty
// string counts 0. A vector counts its size, and a null pointer of either kind counts 0; the casts
// pick the overload under test.
TEST(ComboRules, LabelCounts)
{
    const std::string aLabels[] = {"a", "b", "c", ""};
    const std::string aEmpty[] = {""};
    std::vector<std::string> vLabels = {"x", "", "z"};
    EXPECT_EQ(3, ComboLabelCount(aLabels));
    EXPECT_EQ(0, ComboLabelCount(aEmpty));
    EXPECT_EQ(0, ComboLabelCount((const std::string*)nullptr));
    EXPECT_EQ(3, ComboLabelCount(&vLabels)) << "a vector counts every element, empty ones too";
    EXPECT_EQ(0, ComboLabelCount((const std::vector<std::string>*)nullptr));
}

// ComboAdjustedData clamps a value into minimum..minimum+count-1: with minimum 1 and 8 labels, -7
// becomes 1 and 9 becomes 8. With no labels the result is the minimum.
TEST(ComboRules, AdjustBringsTheSelectionIntoTheLabels)
{
    struct {
        int nSel, nMin, nCount, nWant;
    } cases[] = {
        {0, 1, 8, 1},   // nothing selected (minimum - 1): the minimum
        {-7, 1, 8, 1},  // below
        {9, 1, 8, 8},   // above the last label
        {5, 1, 8, 5},   // inside: left alone
        {8, 1, 8, 8},
        {4, 5, 0, 5},   // no labels: the minimum, which selects nothing
        {-1, 0, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nWant, ComboAdjustedData(c.nSel, c.nMin, c.nCount)) << c.nSel << " " << c.nMin << " " << c.nCount;
}

// ComboRefillData keeps a value whose position (value minus minimum) lies inside the new labels,
// and otherwise falls back to the minimum. For example, 3 with minimum 0 and 2 labels becomes 0,
// while -4 with minimum -5 is position 1 of 3 and stays.
TEST(ComboRules, RefillAndSetMinKeepTheSelectedValue)
{
    struct {
        int nKeep, nMin, nCount, nSel;
    } refill[] = {
        {3, 0, 5, 3},   // the new labels have it
        {3, 0, 2, 0},   // no position: the first label
        {0, 1, 8, 1},   // nothing was selected: the first label
        {-4, -5, 3, -4},
        {2, 0, 0, 0},   // no labels: the minimum, which selects nothing
    };
    for (const auto& c : refill)
        EXPECT_EQ(c.nSel, ComboRefillData(c.nKeep, c.nMin, c.nCount)) << c.nKeep << " " << c.nMin << " " << c.nCount;

    struct {
        int nVar, nSelBefore, nNewMin, nCount, nVarAfter, nSel;
    } setMin[] = {
        {2, 2, 5, 10, 5, 5},  // raised, and the minimum selected
        {7, 7, 5, 10, 7, 7},  // above the new minimum: unchanged, still selected
        {7, 7, 0, 10, 7, 7},  // a lower minimum
        {9, 9, 5, 3, 9, 5},   // the shifted list no longer reaches it
    };
    // ComboSetMin raises a value that is below the new minimum and leaves any other value as it
    // is. nSel falls back to the new minimum when the value lies past the shifted labels: 3 labels
    // from minimum 5 cover 5..7, so 9 is kept in the variable but 5 is selected.
    for (const auto& c : setMin) {
        sComboSetMin r = ComboSetMin(c.nVar, c.nSelBefore, c.nNewMin, c.nCount);
        EXPECT_EQ(c.nVarAfter, r.nVar) << c.nVar << " " << c.nNewMin;
        EXPECT_EQ(c.nSel, r.nSel) << c.nVar << " " << c.nNewMin;
    }
}

// Stepping past either end lands on the opposite end instead of wrapping by the remainder: 8+5 in
// 1..10 gives 1 and 3-5 gives 10. The INT_MAX+1 and INT_MIN-1 cases pin the same wrap at the int
// limits, and the result is both returned and stored.
TEST(PageHelpers, StepWrapGoesRound)
{
    struct {
        int nValue, nStep, nMin, nMax, nAfter;
    } cases[] = {
        {1, -1, 1, 10, 10}, {10, 1, 1, 10, 1}, {8, 5, 1, 10, 1}, {5, 1, 1, 10, 6},
        {3, -5, 1, 10, 10}, {0, 0, 0, 0, 0},   {INT_MAX, 1, 0, INT_MAX, 0}, {INT_MIN, -1, INT_MIN, 5, 5},
    };
    for (const auto& c : cases) {
        int n = c.nValue;
        EXPECT_EQ(c.nAfter, StepWrap(&n, c.nStep, c.nMin, c.nMax)) << c.nValue << " " << c.nStep;
        EXPECT_EQ(c.nAfter, n);
    }
}

// IsCtrlChange accepts one notification code per control kind: the one paired with true here.
// Kinds given code 0, including the kind written as a bare 6, report no change, and no kind
// reports one for another control's id.
TEST(PageHelpers, ChangeOfEachControlKind)
{
    struct {
        int nKind;
        WORD nCode;
        bool bChange;
    } cases[] = {
        {CTRL_COMBO, CBN_SELCHANGE, true}, {CTRL_COMBO, CBN_DROPDOWN, false}, {CTRL_BUTTON, BN_CLICKED, true},
        {CTRL_BUTTON, BN_DBLCLK, false},   {CTRL_CHECK, BN_CLICKED, true},    {CTRL_EDITVAL, EN_CHANGE, true},
        {CTRL_EDITVAL, EN_UPDATE, false},  {CTRL_TEXT, EN_CHANGE, true},      {CTRL_TEXT, EN_KILLFOCUS, false},
        {CTRL_LIST, LBN_SELCHANGE, true},  {CTRL_LIST, LBN_DBLCLK, false},    {CTRL_IMAGE, 0, false},
        {6, 0, false},                     {CTRL_SLIDER, 0, false},           {CTRL_LABEL, 0, false},
    };
    for (const auto& c : cases) {
        // MAKEWPARAM packs the id into the low word and the notification code into the high word,
        // the layout WM_COMMAND delivers.
        EXPECT_EQ(c.bChange, IsCtrlChange(c.nKind, 1131, MAKEWPARAM(1131, c.nCode))) << c.nKind << " " << c.nCode;
        EXPECT_FALSE(IsCtrlChange(c.nKind, 1131, MAKEWPARAM(1132, c.nCode))) << "another control";
    }
}

struct sPage {
    std::vector<int> vRan;
};

// RunChangeHandler checks the records in order and runs only the first whose kind and id match a
// change. Record 2 shares record 0's combo id, so only 0 runs, and a non-change code runs nothing
// and returns false.
TEST(PageHelpers, FirstMatchingHandlerRunsAlone)
{
    cBindRec<sPage> aRecs[3];
    aRecs[0].Init(CTRL_COMBO, 1131, [](sPage& p) { p.vRan.push_back(0); });
    aRecs[1].Init(CTRL_BUTTON, 1021, [](sPage& p) { p.vRan.push_back(1); });
    aRecs[2].Init(CTRL_COMBO, 1131, [](sPage& p) { p.vRan.push_back(2); });
    EXPECT_TRUE(aRecs[0].IsChange(MAKEWPARAM(1131, CBN_SELCHANGE)));
    EXPECT_FALSE(aRecs[0].IsChange(MAKEWPARAM(1131, CBN_DROPDOWN)));
    sPage page;
    EXPECT_TRUE(RunChangeHandler(aRecs, page, MAKEWPARAM(1131, CBN_SELCHANGE)));
    EXPECT_TRUE(RunChangeHandler(aRecs, page, MAKEWPARAM(1021, BN_CLICKED)));
    EXPECT_FALSE(RunChangeHandler(aRecs, page, MAKEWPARAM(1131, CBN_DROPDOWN)));
    EXPECT_EQ((std::vector<int>{0, 1}), page.vRan);
}

// Init stores the id, template, slot address and value, and sets the slot to null, so a dialog
// pointer left in it is dropped; a null slot address is accepted and stored as null.
TEST(PageHelpers, SubDialogEntryClearsItsSlot)
{
    struct sDlg {};
    sDlg dlg;
    sDlg* pSlot = &dlg;
    cSubDlgEntry<sDlg> entry;
    entry.Init(1267, 196, &pSlot, 3);
    EXPECT_EQ(nullptr, pSlot);
    EXPECT_EQ(1267, entry.m_nId);
    EXPECT_EQ(196, entry.m_nTemplate);
    EXPECT_EQ(&pSlot, entry.m_ppSlot);
    EXPECT_EQ(3, entry.m_nValue);
    cSubDlgEntry<sDlg> first;
    first.Init(0, 0, nullptr, 0);
    EXPECT_EQ(nullptr, first.m_ppSlot);
}
}
