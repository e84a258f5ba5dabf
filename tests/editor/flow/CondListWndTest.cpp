// The condition list on a page: its rows, New with the chooser, cancel, the limits, cut, copy
// and paste, and the buffer shared by the data pages.
#include "common/ctrl/ListCmdIds.h"
#include "resources/editor/ConditionIds.h"
#include "tests/editor/harness/DataWndFixture.h"

// The condition editors run on the data pages that host them.
typedef DataWndTest CondWndTest;

namespace {
// Expected text of the row after the conditions; an empty list shows only this row, so every
// expected row list ends with it.
const std::string SEPARATOR(64, '-');
// Row expected of a new character variable condition left at its defaults: variable 1, value 0.
const char* const CHARA_VAR_ROW = "キャラ変数条件 ： キャラ変数 「1 キャラ変数-1」が 0 である";

// The chooser picks kind 3 and its dialog is confirmed (or cancelled).
std::vector<Step> PickCharaVar(int nButton = IDC_COND_OK)
{
    // Steps are matched by window caption, in order: the chooser gets the kind-3 button, then the
    // dialog it opened gets nButton, so passing IDC_COND_CANCEL abandons the new condition at its
    // last step.
    return {{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_3); }},
            {"キャラ変数条件", [nButton](HWND h) { ClickButton(h, nButton); }}};
}
} // namespace

TEST_F(CondWndTest, AnEmptyListShowsTheSeparatorAndNewAddsAtRowZero)
{
    OpenPage();
    EXPECT_EQ(Texts{SEPARATOR}, Rows());
    cWindowScript script(PickCharaVar());
    // The script's thread timer fires inside the modal loops that Command enters, and Ran()
    // afterwards shows that both captions were found.
    Command(1041);
    EXPECT_EQ((Texts{"条件", "キャラ変数条件"}), script.Ran());
    // ASSERT rather than EXPECT, because the next lines index Conds()[0].
    ASSERT_EQ(1u, Conds().size());
    EXPECT_EQ(COND_CHARA_VAR, Conds()[0].m_cKind);
    EXPECT_EQ((Texts{CHARA_VAR_ROW, SEPARATOR}), Rows());
}

TEST_F(CondWndTest, NewWithNothingSelectedInsertsAtRowZero)
{
    // Numbered seeds conditions whose m_nValue is their index, as every m_nValue check here
    // assumes; with the selection cleared, the new one goes to row 0 and the old first row, value
    // 0, moves to row 1.
    m_vSeed = Numbered(2);
    OpenPage();
    Select({});
    cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_1); }},
                          {"コモン変数条件", [](HWND h) { ClickButton(h, IDC_COND_OK); }}});
    Key(ID_LIST1_INSERT);
    ASSERT_EQ(3u, Conds().size());
    EXPECT_EQ(COND_COMMON_VAR, Conds()[0].m_cKind);
    EXPECT_EQ(1, Conds()[0].m_sVarNo);
    EXPECT_EQ(0, Conds()[1].m_nValue);
    EXPECT_EQ(RowsOf(Conds()), Rows());
}

TEST_F(CondWndTest, CancellingANewConditionRemovesExactlyIt)
{
    m_vSeed = Numbered(4);
    const std::vector<cCond> vBefore = m_vSeed;
    OpenPage();
    // Runs once with one selected row and once with a scattered selection, so the cancelled insert
    // must be removed wherever it was placed.
    for (std::vector<int> vSel : {std::vector<int>{2}, std::vector<int>{0, 1, 3}}) {
        Select(vSel);
        // Cancel in the dialog, then the chooser closed with its close box.
        {
            cWindowScript script(PickCharaVar(IDC_COND_CANCEL));
            Command(1041);
            // Both steps ran, so the cancel came from inside the kind dialog after a kind had been
            // chosen.
            EXPECT_EQ(2u, script.Ran().size());
        }
        EXPECT_EQ(vBefore, Conds());
        EXPECT_EQ(RowsOf(vBefore), Rows());
        {
            // Second route: only the chooser appears, and WM_CLOSE shuts it without any kind being
            // picked.
            cWindowScript script({{"条件", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }}});
            Command(1041);
        }
        EXPECT_EQ(vBefore, Conds());
        EXPECT_EQ(RowsOf(vBefore), Rows());
    }
}

TEST_F(CondWndTest, NinetyNineConditionsRefuseNewAndPaste)
{
    // Ninety-nine is the count at which the list is full; copying first fills the buffer, so the
    // pastes below have something to refuse.
    m_vSeed = Numbered(99);
    OpenPage();
    Select({0});
    Key(ID_LIST1_COPY);
    // One script stays alive across all four routes, so an empty Ran() covers every one of them.
    cWindowScript script({{"条件", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }}});
    Command(1041);
    Key(ID_LIST1_INSERT);
    Key(ID_LIST1_PASTE);
    Command(ID_LISTMENU1_PASTE);
    EXPECT_TRUE(script.Ran().empty()) << "no chooser for a full list";
    EXPECT_EQ(99u, Conds().size());
    EXPECT_EQ(Numbered(99), Conds());
}

TEST_F(CondWndTest, ThreePastedIntoNinetySevenAddTwo)
{
    m_vSeed = Numbered(97);
    OpenPage();
    Select({0, 1, 2});
    Key(ID_LIST1_COPY);
    Select({5});
    // Only 99 - 97 = 2 of the three fit, so values 0 and 1 land at rows 5 and 6 and the old row 5
    // moves to row 7.
    Key(ID_LIST1_PASTE);
    ASSERT_EQ(99u, Conds().size());
    EXPECT_EQ(0, Conds()[5].m_nValue);
    EXPECT_EQ(1, Conds()[6].m_nValue);
    EXPECT_EQ(5, Conds()[7].m_nValue);
    EXPECT_EQ(RowsOf(Conds()), Rows());
}

TEST_F(CondWndTest, CutRowsPasteOnTheSeparatorRowAppends)
{
    m_vSeed = Numbered(5);
    OpenPage();
    Select({1, 2, 3});
    Key(ID_LIST1_CUT);
    ASSERT_EQ(2u, Conds().size());
    EXPECT_EQ(RowsOf(Conds()), Rows());
    // After the cut only values 0 and 4 remain, so row 2 is the separator row and pasting there
    // appends 1, 2, 3 after them.
    Select({2});
    Key(ID_LIST1_PASTE);
    std::vector<int> vValues;
    for (const cCond& c : Conds()) vValues.push_back(c.m_nValue);
    EXPECT_EQ((std::vector<int>{0, 4, 1, 2, 3}), vValues);
    EXPECT_EQ(RowsOf(Conds()), Rows());
    // The delete button takes the selection.
    Select({0, 4});
    Command(1043);
    EXPECT_EQ(3u, Conds().size());
    EXPECT_EQ(RowsOf(Conds()), Rows());
}

TEST_F(CondWndTest, DistanceConditionsPasteOnCharacterPagesOnly)
{
    cCond dist;
    dist.m_cKind = COND_DISTANCE;
    dist.m_nValue = 5;
    OpenDataWindow(CONDHOST_CHARA);
    m_vSeed = {dist};
    OpenPage(0);
    Select({0});
    Key(ID_LIST1_COPY);
    ClosePage();
    // Closing the page must return the buffer to g_vCondClipboard, or the next page would have
    // nothing to paste.
    ASSERT_EQ(1u, g_vCondClipboard.size()) << "the buffer outlives the window";

    // A block page: refused with a box, nothing inserted, by key and by menu.
    OpenDataWindow(CONDHOST_BLOCK);
    m_vSeed.clear();
    OpenPage(1);
    Key(ID_LIST1_PASTE);
    Command(ID_LISTMENU1_PASTE);
    EXPECT_TRUE(Conds().empty());
    // The key route and the menu route each show the refusal box once, hence two identical texts.
    EXPECT_EQ((Texts{"「距離条件」の貼り付けはできません！", "「距離条件」の貼り付けはできません！"}), BoxTexts());
    ClosePage();

    // Another character's page pastes it.
    OpenDataWindow(CONDHOST_CHARA);
    OpenPage(0);
    // The new page takes the buffer back in at set-up, so this paste works without copying again;
    // the row shows the value 5 set above.
    Key(ID_LIST1_PASTE);
    ASSERT_EQ(1u, Conds().size());
    EXPECT_EQ(dist, Conds()[0]);
    EXPECT_EQ((Texts{"距離条件 ： 主人公 が 横 5 以内", SEPARATOR}), Rows());
}

TEST_F(CondWndTest, ARightClickKeepsASelectedRowsSelection)
{
    m_vSeed = Numbered(4);
    OpenPage();
    Select({1, 2});
    RECT rc;
    GetWindowRect(Box(), &rc);
    // Points come from the list box's screen rectangle: an offset of 2, then nItem pixels per row,
    // plus 1 to land inside the row.
    const int nItem = (int)SendMessageA(Box(), LB_GETITEMHEIGHT, 0, 0);
    // Row 2 is already selected, so both rows stay selected.
    EXPECT_TRUE(Panel().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 2 * nItem + 1}));
    EXPECT_EQ(2, Panel().CountSel());
    // Row 0 was not selected, so the selection becomes just that row.
    EXPECT_TRUE(Panel().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 0 * nItem + 1}));
    EXPECT_EQ(1, Panel().CountSel());
    // Row 8 lies past the four rows and the separator, so no row is hit and false is expected.
    EXPECT_FALSE(Panel().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 8 * nItem + 1}));
}
