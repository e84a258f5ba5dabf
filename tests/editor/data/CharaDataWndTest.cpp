// The character data window standing open: a placed character's inherit kinds and hidden
// arrows, what a player character cannot have on each page, the group number, the size as
// stored, the default flow, and Cancel with the page remembered.
#include "editor/app/EditConfig.h"
#include "model/palette/Palette.h"
#include "resources/editor/DataWndIds.h"
#include "tests/editor/harness/DataWndFixture.h"
#include "tests/editor/harness/EditorHarness.h"
#include <commctrl.h>

namespace {
// Sets the check state first and then sends the click, so the page's click handling runs with the
// box already in the state the test wants and the test does not depend on whether the click itself
// toggles the box.
void Tick(HWND hDlg, int nId, bool bOn)
{
    CheckDlgButton(hDlg, nId, bOn ? BST_CHECKED : BST_UNCHECKED);
    ClickButton(hDlg, nId);
}

// Every test starts from four common characters: K0 to K3, graphic number equal to the index,
// control 1 and one flow each.
class CharaDataWndTest : public DataWndTest {
protected:
    void SetUp() override
    {
        DataWndTest::SetUp();
        std::vector<cEdChara>& v = CommonPalette().m_vChara;
        v.assign(4, cEdChara());
        for (size_t i = 0; i < v.size(); i++) {
            v[i].m_strName = "K" + std::to_string(i);
            v[i].m_sGraphicNo = (short)i;
            // Control 1 is the setting under which the player-only tests find conditions, clones
            // and rewards enabled; control 0 is the player.
            v[i].m_cControl = 1;
            // One flow each, the count the window gives a record that has none, so opening and
            // closing a window does not change the flow count.
            v[i].m_vFlow.assign(1, cEdFlow());
        }
    }
    // Reference straight into the palette vector with no bounds check; SetUp fills only entries 0
    // to 3.
    cEdChara& Common(int n) { return CommonPalette().m_vChara[(size_t)n]; }
};

TEST_F(CharaDataWndTest, APlacedCharacterOffersThreeKindsAndHidesItsNumber)
{
    // A local copy stands as the placed cell, so the window edits it and never a palette entry.
    cEdChara cell = Common(1);
    cell.m_cInheritKind = INHERIT_COMMON;
    cell.m_sInheritNo = 1;
    OpenChara(EDITSRC_CELL, &cell);
    EXPECT_EQ(std::string("キャラデータ"), cEditorHarness::Caption(Sheet()));
    EXPECT_EQ((Texts{"継承しない", "コモンパレット", "ステージパレット"}), ComboLabels(Page(), IDC_DATA_INHERIT_KIND));
    // A cell has no palette position, so the number and both step arrows are hidden.
    for (int nId : {IDC_DATA_NUMBER, IDC_DATA_PREV, IDC_DATA_NEXT}) EXPECT_FALSE(IsItemVisible(Page(), nId)) << nId;
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_CD1_CONTROL)) << "a placed character keeps its operation";
    EXPECT_FALSE(IsItemEnabled(Page(), 1025));
    EXPECT_TRUE(IsItemEnabled(Page(), 1024));
    // The same after the inherit kind changes.
    ChooseCombo(Page(), IDC_DATA_INHERIT_KIND, 2);
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_CD1_CONTROL));
    EXPECT_FALSE(IsItemEnabled(Page(), 1025));
}

TEST_F(CharaDataWndTest, APlayerHasNoConditionsClonesBlockOrRewards)
{
    // For each page, the controls that only a non-player has; each is expected enabled when
    // control is 1 and disabled when it is 0.
    struct sPageIds {
        int nPage;
        std::vector<int> vIds;
    } aPages[] = {{0,
                   {IDC_DATA_COND_LIST, IDC_DATA_COND_NEW, IDC_DATA_COND_EDIT, IDC_DATA_COND_DELETE,
                    IDC_DATA_COND_JUDGE, IDC_DATA_COND_LATCH, IDC_CD1_CLONES}},
                  {1, {IDC_CD2_BLOCK}},
                  {2, {IDC_CD3_ACT_RANGE, IDC_CD3_ACT_JUDGE, IDC_CD3_GROUP, IDC_CD3_SCORE, IDC_CD3_TAKE_ITEM}}};
    Common(2).m_cGroup = 1;
    OpenChara(EDITSRC_COMMON, &Common(2), 2);
    // Runs control 1 first and control 0 last, so the OK below stores 0, the player.
    for (int nControl : {1, 0}) {
        SelectPage(0);
        ChooseCombo(Page(), IDC_CD1_CONTROL, nControl);
        for (const sPageIds& p : aPages) {
            SelectPage(p.nPage);
            for (int nId : p.vIds) EXPECT_EQ(nControl == 1, IsItemEnabled(Page(), nId)) << p.nPage << " " << nId;
        }
        // Page 1 holds the sight combo, whose enabled state is the opposite of the page lists
        // above.
        SelectPage(1);
        // The view is the player's only.
        EXPECT_EQ(nControl == 0, IsItemEnabled(Page(), IDC_CD2_SIGHT));
    }
    Press(PSBTN_OK);
    EXPECT_EQ(0, Common(2).m_cControl);
}

TEST_F(CharaDataWndTest, NoGroupDisablesTheGroupNumber)
{
    OpenChara(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(2);
    // K1 keeps its default group, so the box opens clear and the number stays disabled until the
    // box is ticked.
    EXPECT_FALSE(IsDlgButtonChecked(Page(), IDC_CD3_GROUP));
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_CD3_GROUP_NO));
    Tick(Page(), IDC_CD3_GROUP, true);
    EXPECT_TRUE(IsItemEnabled(Page(), IDC_CD3_GROUP_NO));
    TypeInto(Page(), IDC_CD3_GROUP_NO, "12");
    Press(PSBTN_OK);
    EXPECT_EQ(1, Common(1).m_cGroup);
    EXPECT_EQ(12, Common(1).m_sGroupNo);
}

TEST_F(CharaDataWndTest, TheSizeIsStoredOneAboveItsPosition)
{
    // Positions 0 and 9 are the first and last of the ten size labels and are stored as 1 and 10.
    for (int nPos : {0, 9}) {
        OpenChara(EDITSRC_COMMON, &Common(3), 3);
        SelectPage(1);
        ChooseCombo(Page(), IDC_CD2_SIZE, nPos);
        Press(PSBTN_OK);
        EXPECT_EQ(nPos + 1, Common(3).m_cSize) << nPos;
    }
    OpenChara(EDITSRC_COMMON, &Common(3), 3);
    SelectPage(1);
    EXPECT_EQ("×100", ComboLabels(Page(), IDC_CD2_SIZE)[9]);
    // Reopening with the stored 10 selects position 9, so reading back subtracts the same one.
    EXPECT_EQ(9, (int)SendDlgItemMessageA(Page(), IDC_CD2_SIZE, CB_GETCURSEL, 0, 0));
}

TEST_F(CharaDataWndTest, ARecordWithoutFlowsGainsOne)
{
    cEdChara def = Common(1);
    def.m_vFlow.clear();
    OpenChara(EDITSRC_DEFAULT, &def);
    // The missing flow is added to the record itself while the window opens, before any OK.
    EXPECT_EQ(1u, def.m_vFlow.size());
    SelectPage(2);
    // A trip to page 2 and back must not add a second flow to the page's copy.
    SelectPage(0);
    EXPECT_EQ(1u, CharaWnd()->m_pPage2->m_Copy.m_vFlow.size());
    TypeInto(Page(), IDC_DATA_NAME, "既定");
    Press(PSBTN_OK);
    EXPECT_EQ("既定", def.m_strName);
    EXPECT_EQ(1u, def.m_vFlow.size());
}

TEST_F(CharaDataWndTest, CancelWritesNothingAndThePageIsRemembered)
{
    const cEdChara before = Common(2);
    OpenChara(EDITSRC_COMMON, &Common(2), 2);
    TypeInto(Page(), IDC_DATA_NAME, "変更");
    SelectPage(2);
    TypeInto(Page(), IDC_CD3_HP, "777");
    // The next arrow moves the edited entry from 2 to 3 before Cancel; Cancel still writes nothing
    // to either entry.
    ClickButton(Page(), IDC_DATA_NEXT);
    EXPECT_EQ(3, g_nEditIndex);
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(before, Common(2));
    EXPECT_EQ(0, g_EditSession.m_bCommonModified);
    // The page shown at Cancel, page 2, is remembered and is where the next opening starts.
    EXPECT_EQ(2, g_nCharaPageLast);
    OpenChara(EDITSRC_COMMON, &Common(1), 1);
    EXPECT_EQ(2, CharaWnd()->GetCurPage());
    EXPECT_EQ("No.1", [&] {
        char sz[32] = "";
        GetDlgItemTextA(Page(), IDC_DATA_NUMBER, sz, sizeof(sz));
        return std::string(sz);
    }());
}

TEST_F(CharaDataWndTest, EditsOnEveryPageReachTheEntryOnApply)
{
    OpenChara(EDITSRC_COMMON, &Common(1), 1);
    TypeInto(Page(), IDC_DATA_NAME, "勇者");
    SelectPage(1);
    ChooseCombo(Page(), IDC_CD2_FLY, 2);
    SelectPage(2);
    TypeInto(Page(), IDC_CD3_HP, "250");
    // Apply writes every page's edits into the entry and marks the common palette modified, but
    // leaves the window open.
    Press(PSBTN_APPLYNOW);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ("勇者", Common(1).m_strName);
    EXPECT_EQ(2, Common(1).m_cFly);
    EXPECT_EQ(250, Common(1).m_nHp);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
}
} // namespace
