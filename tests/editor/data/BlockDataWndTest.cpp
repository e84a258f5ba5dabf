// The block data window standing open: the action's X, the special bitmaps' range, inherited
// groups, the inherit kinds of each source, ← and → through the palette, Cancel and OK over
// several entries, and the faction stored as the player reads it.
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "resources/editor/DataWndIds.h"
#include "tests/editor/harness/DataWndFixture.h"
#include <commctrl.h>

namespace {
// Reads a control's text into a 256-byte buffer that starts empty, so a control with no text gives
// "" and longer text is cut to 255 characters.
std::string Text(HWND hDlg, int nId)
{
    char sz[256] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}

// UDM_GETRANGE32 writes the spin's lower and upper limits through the two pointers; both start at
// 0, so a call that writes nothing reads as (0, 0).
std::pair<int, int> SpinRange(HWND hDlg, int nSpinId)
{
    int nMin = 0, nMax = 0;
    SendDlgItemMessageA(hDlg, nSpinId, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    return {nMin, nMax};
}

// CB_GETCURSEL gives the selected row's index, or CB_ERR (-1) when no row is selected.
int ComboPos(HWND hDlg, int nId) { return (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0); }

// The check state is set first and the click is sent after it, so the window reacts to the state
// the test asked for, whatever the box showed before.
void Tick(HWND hDlg, int nId, bool bOn)
{
    CheckDlgButton(hDlg, nId, bOn ? BST_CHECKED : BST_UNCHECKED);
    ClickButton(hDlg, nId);
}

// Entries 0 .. n-1 named prefix + number, each with a graphic (entry 0 stays empty).
template <class T>
void MakeEntries(std::vector<T>& v, int n, const std::string& strPrefix)
{
    // assign drops any earlier entries, so every vector holds exactly n fresh entries; entry i is
    // named prefix + i and uses graphic i, for example "C3" with graphic 3.
    v.assign((size_t)n, T());
    for (int i = 0; i < n; i++) {
        v[(size_t)i].m_strName = strPrefix + std::to_string(i);
        v[(size_t)i].m_sGraphicNo = (short)i;
    }
}

class BlockDataWndTest : public DataWndTest {
protected:
    // Each test starts from 5 common blocks (C0..C4), 4 stage blocks (S0..S3), 3 common items
    // (I0..I2) and 3 special bitmaps; the ranges and lists checked below follow from these counts.
    void SetUp() override
    {
        DataWndTest::SetUp();
        MakeEntries(CommonPalette().m_vBlock, 5, "C");
        MakeEntries(StagePalette().m_vBlock, 4, "S");
        MakeEntries(CommonPalette().m_vItem, 3, "I");
        g_Database.m_vCharaSp.assign(3, cEdCharaSp());
    }
    cEdBlock& Common(int n) { return CommonPalette().m_vBlock[(size_t)n]; }
    cEdBlock& Stage(int n) { return StagePalette().m_vBlock[(size_t)n]; }
    // The index goes with the entry so that the window's arrows can step through the common
    // palette from there.
    void OpenCommon(int n) { OpenBlock(EDITSRC_COMMON, &Common(n), n); }
};

TEST_F(BlockDataWndTest, AJumpStartsAtSevenAndAStoredXSurvivesReopening)
{
    OpenCommon(1);
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_BD_ACTION_X)) << "なし takes no X";
    // Action row 1 fills in its default X of 7, and its spin allows 1..20.
    ChooseCombo(Page(), IDC_BD_ACTION, 1);
    EXPECT_EQ("7", Text(Page(), IDC_BD_ACTION_X));
    EXPECT_EQ(std::make_pair(1, 20), SpinRange(Page(), IDC_BD_ACTION_X_SPIN));
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_ACTION_X));
    Press(PSBTN_OK);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(1, Common(1).m_cAction);
    EXPECT_EQ(7, Common(1).m_nActionX);

    // Changed while the window is closed, so reopening shows that the page reads the stored X
    // rather than a default.
    Common(1).m_nActionX = 15;
    OpenCommon(1);
    EXPECT_EQ("15", Text(Page(), IDC_BD_ACTION_X));
    ChooseCombo(Page(), IDC_BD_ACTION, 3);
    EXPECT_EQ("200", Text(Page(), IDC_BD_ACTION_X)) << "a changed action starts at its default";
    EXPECT_EQ(std::make_pair(0, 500), SpinRange(Page(), IDC_BD_ACTION_X_SPIN));
}

TEST_F(BlockDataWndTest, SpecialBitmapsLimitTheNumberAndAtLeastOneStays)
{
    OpenCommon(2);
    ChooseCombo(Page(), IDC_BD_GRAPHIC_KIND, GRAPHIC_SPECIAL);
    EXPECT_EQ(std::make_pair(1, 2), SpinRange(Page(), IDC_BD_GRAPHIC_NO_SPIN)) << "three special bitmaps";
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_BD_GRAPHIC_PICK));
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_CELL));
    EXPECT_EQ(std::make_pair(0, 239), SpinRange(Page(), IDC_BD_CELL_SPIN));
    ChooseCombo(Page(), IDC_BD_GRAPHIC_KIND, 0);
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_BD_CELL));
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_GRAPHIC_PICK));
    CloseWnd();

    // One special bitmap (entry 0 only): the number keeps 1..1 and OK stores 1, not an empty
    // cell's 0.
    g_Database.m_vCharaSp.assign(1, cEdCharaSp());
    OpenCommon(2);
    ChooseCombo(Page(), IDC_BD_GRAPHIC_KIND, GRAPHIC_SPECIAL);
    EXPECT_EQ(std::make_pair(1, 1), SpinRange(Page(), IDC_BD_GRAPHIC_NO_SPIN));
    TypeInto(Page(), IDC_BD_GRAPHIC_NO, "0");
    Press(PSBTN_OK);
    EXPECT_EQ(GRAPHIC_SPECIAL, Common(2).m_cGraphicKind);
    EXPECT_EQ(1, Common(2).m_sGraphicNo);
    EXPECT_FALSE(Common(2).IsEmptyEntry());
}

TEST_F(BlockDataWndTest, InheritingTheGraphicGroupCopiesAndDisablesIt)
{
    Common(3).m_cGraphicKind = 1;
    Common(3).m_sGraphicNo = 5;
    Common(3).m_sGraphicFrame = 12;
    Stage(2).m_cInheritKind = INHERIT_COMMON;
    Stage(2).m_sInheritNo = 3;
    OpenBlock(EDITSRC_STAGE, &Stage(2), 2);
    EXPECT_EQ((Texts{"継承しない", "コモンパレット"}), ComboLabels(Page(), IDC_DATA_INHERIT_KIND));
    // Row 2 of the parent list holds entry 3, so the list starts at entry 1; the label is a
    // three-digit number followed by the name.
    EXPECT_EQ("003 C3", ComboLabels(Page(), IDC_DATA_INHERIT_PARENT)[2]);
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_GRAPHIC_KIND));
    // Check box 1026 is inherit flag 2 in the 1024 + i numbering that the next test walks; ticking
    // it copies the parent Common(3)'s graphic kind 1, number 5 and cell 12 into the page.
    Tick(Page(), 1026, true);
    EXPECT_EQ(1, ComboPos(Page(), IDC_BD_GRAPHIC_KIND));
    EXPECT_EQ("5", Text(Page(), IDC_BD_GRAPHIC_NO));
    EXPECT_EQ("12", Text(Page(), IDC_BD_CELL));
    for (int nId : {IDC_BD_GRAPHIC_KIND, IDC_BD_GRAPHIC_NO, IDC_BD_GRAPHIC_PICK, IDC_BD_CELL})
        EXPECT_FALSE(IsItemEnabled(Page(), nId)) << nId;
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_DATA_NAME)) << "other groups stay free";
    Tick(Page(), 1026, false);
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_GRAPHIC_KIND));
}

TEST_F(BlockDataWndTest, NoInheritanceClearsTheElevenFlags)
{
    Stage(1).m_cInheritKind = INHERIT_COMMON;
    Stage(1).m_sInheritNo = 1;
    SetAllFlags(Stage(1).m_bbInherit, 1);
    OpenBlock(EDITSRC_STAGE, &Stage(1), 1);
    // The flag boxes are numbered 1024 .. 1024 + BLOCK_INHERIT_COUNT - 1, and all of them start
    // ticked, as stored.
    for (int i = 0; i < BLOCK_INHERIT_COUNT; i++) EXPECT_TRUE(IsDlgButtonChecked(Page(), 1024 + i)) << i;
    ChooseCombo(Page(), IDC_DATA_INHERIT_KIND, 0);
    for (int i = 0; i < BLOCK_INHERIT_COUNT; i++) {
        EXPECT_FALSE(IsDlgButtonChecked(Page(), 1024 + i)) << i;
        EXPECT_FALSE(IsItemEnabled(Page(), 1024 + i)) << i;
    }
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_DATA_INHERIT_PARENT));
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_GRAPHIC_KIND));
    Press(PSBTN_OK);
    EXPECT_EQ(INHERIT_NONE, Stage(1).m_cInheritKind);
    // The stored flags come back as all zero, and editing a stage entry marks the stage as
    // modified.
    EXPECT_EQ(cFlagVector((size_t)BLOCK_INHERIT_COUNT, 0), Stage(1).m_bbInherit);
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

TEST_F(BlockDataWndTest, ACommonOrDefaultEntryCannotInherit)
{
    cEdBlock def;
    for (int nSource : {EDITSRC_COMMON, EDITSRC_DEFAULT}) {
        if (nSource == EDITSRC_COMMON) OpenCommon(1);
        else OpenBlock(EDITSRC_DEFAULT, &def);
        EXPECT_EQ(Texts{"継承しない"}, ComboLabels(Page(), IDC_DATA_INHERIT_KIND)) << nSource;
        EXPECT_FALSE(IsItemEnabled(Page(), IDC_DATA_INHERIT_KIND));
        EXPECT_FALSE(IsItemEnabled(Page(), IDC_DATA_INHERIT_PARENT));
        EXPECT_EQ((Texts{"なし", "コモンパレット"}), ComboLabels(Page(), IDC_BD_ITEM_SRC));
        EXPECT_EQ(nSource == EDITSRC_COMMON, IsItemVisible(Page(), IDC_DATA_NUMBER));
        EXPECT_EQ(nSource == EDITSRC_COMMON, IsItemVisible(Page(), IDC_DATA_NEXT));
        CloseWnd();
    }
}

TEST_F(BlockDataWndTest, ArrowsWrapAtBothEndsAndNeverShowEntryZero)
{
    // Entry 4 is the last of five; the next arrow wraps to 1, skipping entry 0, and the previous
    // arrow from 1 wraps back to 4.
    OpenCommon(4);
    EXPECT_EQ("No.4", Text(Page(), IDC_DATA_NUMBER));
    ClickButton(Page(), IDC_DATA_NEXT);
    EXPECT_EQ("No.1", Text(Page(), IDC_DATA_NUMBER));
    EXPECT_EQ("C1", Text(Page(), IDC_DATA_NAME));
    EXPECT_EQ(1, g_nEditIndex);
    ClickButton(Page(), IDC_DATA_PREV);
    EXPECT_EQ("No.4", Text(Page(), IDC_DATA_NUMBER));
    EXPECT_EQ("C4", Text(Page(), IDC_DATA_NAME));
}

TEST_F(BlockDataWndTest, CancelDropsTheEditsOfEveryEntryVisitedAndOkWritesThemAll)
{
    // The type is read before any edit, so that the choice below always differs from the stored
    // type: row 0 when it is 2, otherwise row 2.
    const int nType = Common(4).m_cBlockType;
    for (int nButton : {PSBTN_CANCEL, PSBTN_OK}) {
        OpenCommon(3);
        TypeInto(Page(), IDC_DATA_NAME, "三番");
        ClickButton(Page(), IDC_DATA_NEXT);
        TypeInto(Page(), IDC_DATA_NAME, "四番");
        ChooseCombo(Page(), IDC_BD_BLOCK_TYPE, nType == 2 ? 0 : 2);
        Press(nButton);
        EXPECT_FALSE(IsOpen());
        const bool bOk = nButton == PSBTN_OK;
        EXPECT_EQ(bOk ? "三番" : "C3", Common(3).m_strName);
        EXPECT_EQ(bOk ? "四番" : "C4", Common(4).m_strName);
        EXPECT_EQ(bOk ? (nType == 2 ? 0 : 2) : nType, Common(4).m_cBlockType);
        // Cancel runs first, so the 1 seen after OK can only come from OK; in both runs the pen
        // ends on entry 4, the last entry shown.
        EXPECT_EQ(bOk ? 1 : 0, g_EditSession.m_bCommonModified);
        EXPECT_EQ(5u, CommonPalette().m_vBlock.size());
        EXPECT_EQ(g_lpEditBlock, &Common(4)) << "the pen takes the palette's own entry";
    }
}

TEST_F(BlockDataWndTest, FactionNoneIsStoredAs255AndTheItemFollowsItsPalette)
{
    OpenCommon(1);
    // Row 0 means none and row k means faction k - 1, so row 3 stores 2; Apply stores it without
    // closing the window.
    EXPECT_EQ((Texts{"なし", "0", "1", "2", "3", "4", "5", "6", "7"}), ComboLabels(Page(), IDC_BD_FACTION));
    ChooseCombo(Page(), IDC_BD_FACTION, 3);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(2, Common(1).m_cExemptFaction);
    ChooseCombo(Page(), IDC_BD_FACTION, 0);
    // The item number stays disabled while the source is row 0; the common palette lists I1 and I2
    // without entry 0, so row 1 stores item 2.
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_BD_ITEM_NO));
    ChooseCombo(Page(), IDC_BD_ITEM_SRC, 1);
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_BD_ITEM_NO));
    EXPECT_EQ((Texts{"001 I1", "002 I2"}), ComboLabels(Page(), IDC_BD_ITEM_NO));
    ChooseCombo(Page(), IDC_BD_ITEM_NO, 1);
    Press(PSBTN_OK);
    // None is stored as the byte 255, which shows as 255 only when read as unsigned char.
    EXPECT_EQ(255, (unsigned char)Common(1).m_cExemptFaction);
    EXPECT_EQ(1, Common(1).m_cGetItemSrc);
    EXPECT_EQ(2, Common(1).m_sGetItemNo);
}
} // namespace
