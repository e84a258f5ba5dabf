// The record list control on real list boxes: rows, selection, the seven operations in single
// and multiple selection, right clicks, keys, accelerators, popup menus and edit windows.
#include "common/ctrl/CtrlList.h"
#include "common/log/Log.h"
#include "model/database/Database.h"
#include "tests/common/pages/PageTestSupport.h"
#include "tests/support/TestSupport.h"
#include <algorithm>

namespace {
// The record type the list shows: the name is the row text, and the value lets a test see that a
// cleared record was replaced as a whole, not just renamed.
struct sRow {
    std::string m_strName;
    int nValue = 0;
};

// Row formatter handed to SetBind; it ignores its int argument and writes only the name, so any
// number in front of a row, as in "01 r1", is added by the list itself.
void RowText(std::string& s, int, const sRow* p) { s = p->m_strName; }

// Builds n records named r0, r1 and so on, so each row's text tells which record it holds, while a
// blank name marks a record the list created or reset.
std::vector<sRow> MakeRows(int n)
{
    std::vector<sRow> v((size_t)n);
    for (int i = 0; i < n; i++) v[(size_t)i].m_strName = "r" + std::to_string(i);
    return v;
}

// Reduces records to their names so whole vectors, the work vector or the clipboard, compare in
// one EXPECT_EQ.
std::vector<std::string> Names(const std::vector<sRow>& v)
{
    std::vector<std::string> vNames;
    for (const sRow& r : v) vNames.push_back(r.m_strName);
    return vNames;
}

typedef std::vector<std::string> Texts;
typedef std::vector<int> Rows;

// Passed to SetBind in this order: the smallest and largest record counts, the first data index
// the list shows, and whether a separator row follows the records; e.g. {1, 999, 1, 1} with 12
// records shows records 1 to 11 and then the extra row.
struct sShape {
    int nMin, nMax, nFirst, bExtra;
};

// Binds one list element, opens a page dialog that hosts it and keeps the ids of the commands the
// list accepted in m_vRan, in the order they ran.
class ListTest : public PageTest {
protected:
    void TearDown() override
    {
        // The dialog belongs to the fixture; tests that never call OpenList leave the pointer
        // null.
        delete m_pDlg;
        m_pDlg = nullptr;
        PageTest::TearDown();
    }
    void OpenList(WORD nId, int bMulti, const sShape& s, int nRecords, bool bSource = false, int bNumber = 0)
    {
        // With a source vector the records start there and the work vector is emptied, so only the
        // binding can fill the work vector again.
        m_vWork = MakeRows(nRecords);
        if (bSource) {
            m_vSource = m_vWork;
            m_vWork.clear();
        }
        // The bind comes before the dialog exists; the list box itself is attached when Open runs
        // the init callback below.
        m_vList[0].SetBind(nId, bSource ? &m_vSource : nullptr, &m_vWork, &m_Cur, bMulti, RowText, bNumber, s.nMin,
                           s.nMax, s.nFirst, s.bExtra, 0);
        m_pDlg = new cPageDlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager);
        // A page's handling: a new selection is taken over, list commands run, lists redraw.
        m_pDlg->m_fnCommand = [this](WPARAM w, LPARAM) {
            cCtrlList<sRow>& list = List();
            // Programmatic selection changes send no LBN_SELCHANGE, so UserSelects sends it by
            // hand, and this line lets the list read the new selection before any command is
            // handled.
            if (LOWORD(w) == list.m_nId && HIWORD(w) == LBN_SELCHANGE) list.SyncSel();
            // OnMenuCmd is asked only when OnAccel did not take the id; either way a taken id is
            // recorded once.
            if (list.OnAccel(w) || list.OnMenuCmd(w)) m_vRan.push_back(LOWORD(w));
            // Redraw runs after every command, which is how a list that must keep a selection gets
            // it back (see TheRedrawBringsBackATakenSelection).
            list.Redraw();
        };
        Open(*m_pDlg, [this](cScriptDlgBase& d) { d.AddCtrls(m_vList); });
    }
    cCtrlList<sRow>& List() { return m_vList[0].m_Ctrl; }
    HWND Box() { return List().m_hWnd; }
    // The user selects rows (the last one given gets the caret); the list box tells the page.
    void UserSelects(Rows vRows)
    {
        // A multiple selection box is cleared with index -1 and the rows are set one by one; the
        // anchor goes to the first row given and the caret to the last, which is the row GetCurSel
        // later reports.
        if (List().m_bMulti) {
            SendMessageA(Box(), LB_SETSEL, FALSE, -1);
            for (int r : vRows) SendMessageA(Box(), LB_SETSEL, TRUE, r);
            if (!vRows.empty()) {
                SendMessageA(Box(), LB_SETANCHORINDEX, (WPARAM)vRows.front(), 0);
                SendMessageA(Box(), LB_SETCARETINDEX, (WPARAM)vRows.back(), FALSE);
            }
        } else {
            // An empty list of rows passes -1, which leaves a single selection box with nothing
            // selected.
            SendMessageA(Box(), LB_SETCURSEL, vRows.empty() ? (WPARAM)-1 : (WPARAM)vRows[0], 0);
        }
        // Sent to the dialog with the list box as lParam, as the box's own notification would be,
        // so it takes the page's command path.
        SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(List().m_nId, LBN_SELCHANGE), (LPARAM)Box());
    }
    // The rows the list box shows selected.
    Rows Shown()
    {
        // Reads the box, not the control, so a test sees what the user would see after any redraw.
        if (List().m_bMulti) return ListSelRows(Box());
        int n = (int)SendMessageA(Box(), LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when no row is selected, reported here as an empty
        // set.
        return n < 0 ? Rows{} : Rows{n};
    }
    // Counts how often the page received exactly this wParam, control id and notification code
    // together.
    int Commands(WPARAM w) { return (int)std::count(m_pDlg->m_vCommands.begin(), m_pDlg->m_vCommands.end(), w); }

    std::vector<sRow> m_vSource, m_vWork;
    // The current record: the list copies the selected record into it and StoreCurrent writes it
    // back.
    sRow m_Cur;
    // One element, so List() and Box() always refer to index 0.
    std::vector<cCtrlList<sRow>::Elem> m_vList{1};
    cPageDlg* m_pDlg = nullptr;
    std::vector<WORD> m_vRan;
};

TEST_F(ListTest, NumberedRowsWithTheSeparatorRow)
{
    // Records 1 to 11 are shown, so row i holds record i + 1 and row 11 is the separator;
    // numbering gives "10 r10" on row 9.
    OpenList(IDC_LIST_SINGLE, 0, {1, 999, 1, 1}, 12, false, 1);
    Texts vRows = ListRows(Box());
    ASSERT_EQ(12u, vRows.size());
    EXPECT_EQ("01 r1", vRows[0]);
    EXPECT_EQ("10 r10", vRows[9]);
    EXPECT_EQ("11 r11", vRows[10]);
    EXPECT_EQ(std::string(64, '-'), vRows[11]);
    EXPECT_EQ(Rows{0}, Shown()) << "binding selects the first row";
    EXPECT_EQ("r1", m_Cur.m_strName) << "and copies its record";
    EXPECT_EQ(CTRL_LIST, List().m_nKind);
    EXPECT_EQ(&List(), GetPropA(Box(), CTRL_LIST_CLASS));
}

TEST_F(ListTest, ASortingListBoxShowsTheDataOrder)
{
    // In the list box the test names as sorting, the rows must still come out as c, a, b, so the
    // sort style has been taken off.
    m_vWork = {sRow{"c"}, sRow{"a"}, sRow{"b"}};
    // No current record here: its pointer is null; the shape is minimum 0, maximum 9, first index
    // 0, no extra row.
    m_vList[0].SetBind(IDC_LIST_SORTED, nullptr, &m_vWork, nullptr, 0, RowText, 0, 0, 9, 0, 0, 0);
    m_pDlg = new cPageDlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(*m_pDlg, [this](cScriptDlgBase& d) { d.AddCtrls(m_vList); });
    EXPECT_EQ((Texts{"c", "a", "b"}), ListRows(Box()));
    EXPECT_FALSE(List().HasStyle(LBS_SORT));
    EXPECT_EQ(1, List().m_bAllowNoSel) << "minimum 0 and no extra row";
}

// The operations, each in single and in multiple selection.
class ListOpsTest : public ListTest, public testing::WithParamInterface<int> {
protected:
    // Parameter 0 opens the single selection box, 1 the multiple selection box, and the same value
    // sets m_bMulti.
    void OpenOps(const sShape& s, int nRecords)
    {
        OpenList(GetParam() ? IDC_LIST_MULTI : IDC_LIST_SINGLE, GetParam(), s, nRecords);
    }
};

TEST_P(ListOpsTest, AddAtTheMaximumAddsNothing)
{
    // Three records at a maximum of 3; the box has a fourth row, the extra row.
    OpenOps({0, 3, 0, 1}, 3);
    UserSelects({1});
    EXPECT_FALSE(List().Add());
    EXPECT_EQ((Texts{"r0", "r1", "r2"}), Names(m_vWork));
    EXPECT_EQ(4u, ListRows(Box()).size());
    EXPECT_EQ(Rows{1}, Shown());
    // The operation code is set even though Add refused.
    EXPECT_EQ(LISTCODE_ADD, List().m_nOpCode);

    // Dropping r2 makes room for one record.
    ASSERT_TRUE(List().SetCount(2));
    // A value Add must overwrite, showing the current record is reloaded from the new blank one.
    m_Cur.m_strName = "stale";
    EXPECT_TRUE(List().Add());
    EXPECT_EQ((Texts{"r0", "r1", ""}), Names(m_vWork));
    EXPECT_EQ(Rows{2}, Shown()) << "the new record alone is selected";
    EXPECT_EQ("", m_Cur.m_strName) << "the current record is the new one";
    EXPECT_EQ(2, List().GetCurDataIndex());
}

TEST_P(ListOpsTest, PasteInsertsWhatFits)
{
    // Four records below a maximum of 5 leave room for one: only the first clipboard record, a,
    // goes in before the selected r1.
    OpenOps({0, 5, 0, 1}, 4);
    List().m_vClip = {sRow{"a"}, sRow{"b"}, sRow{"c"}};
    UserSelects({1});
    EXPECT_TRUE(List().Paste()) << "one below the maximum: one record pasted, then a beep";
    EXPECT_EQ((Texts{"r0", "a", "r1", "r2", "r3"}), Names(m_vWork));
    EXPECT_EQ("a", m_Cur.m_strName);
    EXPECT_EQ(Rows{1}, Shown());
    EXPECT_EQ(3u, List().m_vClip.size()) << "the clipboard keeps its records";
    EXPECT_FALSE(List().Paste()) << "full";
    EXPECT_EQ(5u, m_vWork.size());

    // Pasted on the extra row the records go after the last one.
    ASSERT_TRUE(List().SetCount(2));
    // SetCount(2) left r0 and a, so row 2 is now the extra row.
    UserSelects({2});
    ASSERT_TRUE(List().IsExtraRow(2));
    List().m_vClip = {sRow{"x"}, sRow{"y"}};
    EXPECT_TRUE(List().Paste());
    // Both clipboard records fit (2 + 2 is within 5) and are appended in order.
    EXPECT_EQ((Texts{"r0", "a", "x", "y"}), Names(m_vWork));
    EXPECT_EQ("x", m_Cur.m_strName);
}

TEST_P(ListOpsTest, CopyOnTheExtraRowIsRefused)
{
    OpenOps({0, 10, 0, 1}, 3);
    List().m_vClip = {sRow{"kept"}};
    // Three records, so row 3 is the extra row.
    UserSelects({3});
    if (GetParam()) {
        // Several rows may be selected: the records among them, here none, are copied.
        EXPECT_TRUE(List().Copy());
        EXPECT_TRUE(List().m_vClip.empty());
    } else {
        EXPECT_FALSE(List().Copy());
        EXPECT_EQ(Texts{"kept"}, Names(List().m_vClip));
    }
    // Row 2 holds r2, a real record, so both modes copy it.
    UserSelects({2});
    EXPECT_TRUE(List().Copy());
    EXPECT_EQ(Texts{"r2"}, Names(List().m_vClip));
}

TEST_P(ListOpsTest, InsertOnTheExtraRowAppends)
{
    OpenOps({0, 10, 0, 1}, 2);
    // Row 2 is the extra row of two records.
    UserSelects({2});
    // Proves Insert reloads the current record with the new blank one.
    m_Cur.m_strName = "stale";
    EXPECT_TRUE(List().Insert());
    EXPECT_EQ((Texts{"r0", "r1", ""}), Names(m_vWork));
    EXPECT_EQ(Rows{2}, Shown());
    EXPECT_EQ("", m_Cur.m_strName);
    UserSelects({0});
    // On a record row the blank goes before it, and the blank itself becomes current.
    EXPECT_TRUE(List().Insert());
    EXPECT_EQ((Texts{"", "r0", "r1", ""}), Names(m_vWork)) << "before the current record";
    EXPECT_EQ(0, List().GetCurDataIndex());
}

TEST_P(ListOpsTest, DeleteTheLastAndTheOnlyRecord)
{
    // Minimum 0 and no extra row: the list may end with no selection.
    OpenOps({0, 10, 0, 0}, 2);
    // The last of the two records.
    UserSelects({1});
    EXPECT_TRUE(List().Delete(-1, 0));
    EXPECT_EQ(Texts{"r0"}, Names(m_vWork));
    if (GetParam()) {
        // The deleted rows' place stays current: past the last record there is none.
        EXPECT_EQ(Rows{}, Shown());
        EXPECT_EQ("", m_Cur.m_strName);
        UserSelects({0});
    } else {
        EXPECT_EQ(Rows{0}, Shown()) << "the selection moves to the record above";
        EXPECT_EQ("r0", m_Cur.m_strName);
    }
    // A value the reset must replace.
    m_Cur.m_strName = "stale";
    EXPECT_TRUE(List().Delete(-1, 0));
    EXPECT_TRUE(m_vWork.empty());
    EXPECT_EQ(Rows{}, Shown());
    EXPECT_EQ(-1, List().GetCurSel());
    EXPECT_EQ(-1, List().m_Sel.nCur);
    EXPECT_EQ("", m_Cur.m_strName) << "reset to the default record";
    // Nothing left to delete, so the call is refused.
    EXPECT_FALSE(List().Delete(-1, 0));
}

TEST_P(ListOpsTest, DeleteAtTheMinimumIsRefused)
{
    // One record at a minimum of 1.
    OpenOps({1, 10, 0, 1}, 1);
    UserSelects({0});
    EXPECT_FALSE(List().Delete(-1, 0));
    EXPECT_EQ(Texts{"r0"}, Names(m_vWork));
    EXPECT_FALSE(List().Cut()) << "the copy is made, the delete refused";
    EXPECT_EQ(Texts{"r0"}, Names(List().m_vClip));
}

TEST_P(ListOpsTest, SetCountResizesAndKeepsACurrentRecord)
{
    OpenOps({1, 10, 1, 1}, 4);  // records 1..3 shown
    // Row 2 shows record 3 because the list starts at index 1.
    UserSelects({2});
    EXPECT_EQ("r3", m_Cur.m_strName);
    // The count is of shown records: 2 from index 1 leaves indices 0 to 2, so r3 goes and row 2
    // turns into the extra row.
    EXPECT_TRUE(List().SetCount(2));
    EXPECT_EQ((Texts{"r0", "r1", "r2"}), Names(m_vWork));
    EXPECT_EQ(Rows{0}, Shown()) << "the current row was past the records";
    EXPECT_EQ("r1", m_Cur.m_strName);
    // Growing to 4 shown records appends two blank records, size 5; the selection stays on row 0.
    EXPECT_TRUE(List().SetCount(4));
    EXPECT_EQ((Texts{"r0", "r1", "r2", "", ""}), Names(m_vWork));
    EXPECT_EQ(Rows{0}, Shown());
    EXPECT_FALSE(List().SetCount(0)) << "below the minimum";
    EXPECT_FALSE(List().SetCount(11)) << "above the maximum";
    // Refused counts leave the five records.
    EXPECT_EQ(5u, m_vWork.size());
}

TEST_P(ListOpsTest, ClearResetsTheSelectedRecords)
{
    OpenOps({0, 10, 0, 1}, 3);
    // Values that only a full reset of the record brings back to 0.
    m_vWork[1].nValue = 5;
    m_vWork[2].nValue = 6;
    // Multiple selection clears rows 1 and 2 at once; single selection only row 2.
    GetParam() ? UserSelects({1, 2}) : UserSelects({2});
    EXPECT_TRUE(List().Clear());
    EXPECT_EQ(GetParam() ? (Texts{"r0", "", ""}) : (Texts{"r0", "r1", ""}), Names(m_vWork));
    EXPECT_EQ(0, m_vWork[2].nValue);
    EXPECT_EQ("", m_Cur.m_strName);
    // Row 3 is the extra row.
    UserSelects({3});
    EXPECT_TRUE(List().Clear()) << "nothing to clear on the extra row, and no refusal";
}

TEST_P(ListOpsTest, StoreCurrentWritesTheRowBack)
{
    OpenOps({0, 10, 0, 1}, 3);
    UserSelects({1});
    // Stands for an edit the page made to the current record.
    m_Cur.m_strName = "edited";
    EXPECT_TRUE(List().StoreCurrent());
    EXPECT_EQ("edited", m_vWork[1].m_strName);
    // The row text follows the stored record at once.
    EXPECT_EQ("edited", ListRows(Box())[1]);
    // Row 3 is the extra row; selecting it loads the default record.
    UserSelects({3});
    EXPECT_EQ("", m_Cur.m_strName) << "the extra row shows the default record";
    m_Cur.m_strName = "lost";
    // No record lies behind the extra row, so the edit is not stored and no record is added.
    EXPECT_FALSE(List().StoreCurrent());
    EXPECT_EQ(3u, m_vWork.size());
}

INSTANTIATE_TEST_SUITE_P(Selection, ListOpsTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) { return i.param ? "Multiple" : "Single"; });

TEST_F(ListTest, MultipleDeleteStopsAtTheMinimum)
{
    // Minimum 1, three records, all of them selected.
    OpenList(IDC_LIST_MULTI, 1, {1, 999, 0, 1}, 3);
    UserSelects({0, 1, 2});
    EXPECT_EQ(3, List().CountSel());
    // The delete removes r0 and r1 and stops with one record left, r2, the last selected one.
    EXPECT_TRUE(List().Delete(-1, 0));
    EXPECT_EQ(Texts{"r2"}, Names(m_vWork));
    EXPECT_EQ(Rows{0}, Shown());
    EXPECT_EQ("r2", m_Cur.m_strName) << "the kept record is the current one";
}

TEST_F(ListTest, CutCopiesEverySelectedRowAndDeletesDownToTheMinimum)
{
    OpenList(IDC_LIST_MULTI, 1, {1, 999, 0, 1}, 4);
    UserSelects({0, 1, 2, 3, 4});  // the extra row as well
    // The copy takes all four records; the delete stops at the minimum of 1, so r3 remains.
    EXPECT_TRUE(List().Cut());
    EXPECT_EQ((Texts{"r0", "r1", "r2", "r3"}), Names(List().m_vClip)) << "the extra row is no record";
    EXPECT_EQ(Texts{"r3"}, Names(m_vWork));
    EXPECT_EQ(LISTCODE_CUT, List().m_nOpCode);
    // Pasted back before the kept record, in their order.
    UserSelects({0});
    // Four clipboard records fit below the maximum of 999, so r0 to r3 go before the kept r3.
    EXPECT_TRUE(List().Paste());
    EXPECT_EQ((Texts{"r0", "r1", "r2", "r3", "r3"}), Names(m_vWork));
    EXPECT_EQ(Rows{0}, Shown());
}

TEST_F(ListTest, CopyWithNothingSelectedEmptiesTheClipboard)
{
    OpenList(IDC_LIST_MULTI, 1, {0, 10, 0, 0}, 3);  // may be left without a selection
    List().m_vClip = {sRow{"old"}};
    // Clears the box directly and syncs without a notification, so no redraw puts a selection
    // back.
    SendMessageA(Box(), LB_SETSEL, FALSE, -1);
    List().SyncSel();
    EXPECT_EQ(0, List().CountSel());
    // Copying nothing succeeds and replaces the clipboard with an empty one.
    EXPECT_TRUE(List().Copy());
    EXPECT_TRUE(List().m_vClip.empty());
}

TEST_F(ListTest, TheRedrawBringsBackATakenSelection)
{
    // Minimum 1 with an extra row and five records.
    OpenList(IDC_LIST_MULTI, 1, {1, 10, 0, 1}, 5);
    UserSelects({1, 3});
    EXPECT_EQ((Rows{1, 3}), Shown());
    // The notification makes the page sync and redraw; with nothing selected the list restores the
    // last selection.
    UserSelects({});
    EXPECT_EQ((Rows{1, 3}), Shown()) << "a list that must keep a selection keeps the previous one";
    // The caret was on row 3, the last row UserSelects gave.
    EXPECT_EQ(3, List().GetCurSel());
}

TEST_F(ListTest, ARowTheRedrawSelectsBringsItsRecord)
{
    // Minimum 1 and no extra row: the list always keeps a selected record row.
    OpenList(IDC_LIST_MULTI, 1, {1, 10, 0, 0}, 5);
    // Row 4 holds r4, the last of five records.
    UserSelects({4});
    // With no extra row there is no row below r4, so the selection must land on a record row.
    EXPECT_TRUE(List().Delete(-1, 0));
    EXPECT_EQ((Texts{"r0", "r1", "r2", "r3"}), Names(m_vWork));
    Rows vShown = Shown();
    ASSERT_EQ(1u, vShown.size());
    ASSERT_EQ(vShown[0], List().m_Sel.nCur);
    EXPECT_EQ(m_vWork[(size_t)vShown[0]].m_strName, m_Cur.m_strName) << "the current record is the shown row's";
    // What the page stores back goes to that row unchanged, never as a blank record.
    EXPECT_TRUE(List().StoreCurrent());
    EXPECT_EQ((Texts{"r0", "r1", "r2", "r3"}), Names(m_vWork));

    // A selection the user took away comes back with its record as soon as the page reads it.
    UserSelects({1, 3});
    // Taken away directly, without a notification, so nothing redraws before SyncSel.
    SendMessageA(Box(), LB_SETSEL, FALSE, -1);
    // SyncSel reports true here and puts rows 1 and 3 back.
    EXPECT_TRUE(List().SyncSel());
    EXPECT_EQ((Rows{1, 3}), Shown());
    EXPECT_EQ(3, List().GetCurSel());
    EXPECT_EQ("r3", m_Cur.m_strName) << "the page shows the record of the row that stays selected";
}

TEST_F(ListTest, TheCurrentRecordFollowsTheFirstSelectedRow)
{
    OpenList(IDC_LIST_MULTI, 1, {1, 10, 0, 1}, 5);
    // Shift-click upwards: the caret ends on an unselected row.
    SendMessageA(Box(), LB_SETSEL, FALSE, -1);
    SendMessageA(Box(), LB_SETSEL, TRUE, 2);
    SendMessageA(Box(), LB_SETSEL, TRUE, 3);
    // The caret goes to row 0, which is not selected.
    SendMessageA(Box(), LB_SETCARETINDEX, 0, FALSE);
    // SyncSel takes the first selected row, 2, as current and moves caret and anchor to it.
    EXPECT_TRUE(List().SyncSel());
    EXPECT_EQ(2, List().m_Sel.nCur);
    EXPECT_EQ("r2", m_Cur.m_strName);
    EXPECT_EQ(2, List().GetCaretIndex());
    EXPECT_EQ(2, List().GetAnchorIndex());
}

TEST_F(ListTest, RightClickSelectsTheRowUnderTheCursor)
{
    // Twenty records, single selection, minimum 1.
    OpenList(IDC_LIST_SINGLE, 0, {1, 99, 0, 1}, 20);
    SetFocus(m_pDlg->m_hWnd);
    // Four line scrolls bring row 4 to the top.
    for (int i = 0; i < 4; i++) SendMessageA(Box(), WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(4, SendMessageA(Box(), LB_GETTOPINDEX, 0, 0));
    EXPECT_EQ(4, List().m_Sel.nTop) << "the list box's own scrolling is recorded";
    RECT rc;
    GetWindowRect(Box(), &rc);
    int nItem = (int)SendMessageA(Box(), LB_GETITEMHEIGHT, 0, 0);
    // 30 pixels below the top with rows of 12 pixels: row 6 (the third visible row).
    int nY = nItem == 12 ? 30 : 2 + 2 * nItem + nItem / 2;
    // Empties the record of page commands so only the one the right click sends is counted.
    m_pDlg->m_vCommands.clear();
    EXPECT_TRUE(List().OnContextMenu(POINT{rc.left + 5, rc.top + nY}));
    EXPECT_EQ(Rows{6}, Shown());
    EXPECT_EQ("r6", m_Cur.m_strName);
    EXPECT_EQ(Box(), GetFocus());
    EXPECT_EQ(1, Commands(MAKEWPARAM(IDC_LIST_SINGLE, LBN_SELCHANGE))) << "the owner is told";
    // Outside the list box, and below the last row, nothing happens.
    EXPECT_FALSE(List().OnContextMenu(POINT{rc.right + 3, rc.top + nY}));
    // With five records from index 0 the box has six rows, 0 to 5.
    ASSERT_TRUE(List().SetCount(5));
    SendMessageA(Box(), LB_SETTOPINDEX, 0, 0);
    // Back at the top, 2 + 7 row heights is the top of row 7, below the last row.
    EXPECT_FALSE(List().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 7 * nItem}));
}

TEST_F(ListTest, RightClickKeepsASelectionThatHoldsTheRow)
{
    // Six records, rows 1 to 3 selected.
    OpenList(IDC_LIST_MULTI, 1, {1, 99, 0, 1}, 6);
    UserSelects({1, 2, 3});
    RECT rc;
    GetWindowRect(Box(), &rc);
    int nItem = (int)SendMessageA(Box(), LB_GETITEMHEIGHT, 0, 0);
    // 2 + 2 row heights + 1 falls one pixel into row 2, a row inside the selection.
    EXPECT_TRUE(List().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 2 * nItem + 1}));
    EXPECT_EQ((Rows{1, 2, 3}), Shown());
    EXPECT_EQ("r2", m_Cur.m_strName);
    // One pixel into row 4, outside the selection.
    EXPECT_TRUE(List().OnContextMenu(POINT{rc.left + 5, rc.top + 2 + 4 * nItem + 1}));
    EXPECT_EQ(Rows{4}, Shown()) << "an unselected row becomes the only one";
    EXPECT_EQ("r4", m_Cur.m_strName);
}

TEST_F(ListTest, CtrlIWithAddAndInsertIdsSendsBoth)
{
    OpenList(IDC_LIST_SINGLE, 0, {0, 99, 0, 1}, 2);  // the constructor's ids: every operation has one
    UserSelects({0});
    SetFocus(Box());
    m_pDlg->m_vCommands.clear();
    List().OnKeyDown('I', 0, 1);
    EXPECT_EQ((std::vector<WPARAM>{40002, 40033}), m_pDlg->m_vCommands);
    EXPECT_EQ((std::vector<WORD>{40002, 40033}), m_vRan) << "the list has the focus: add, then insert";
    // Add and insert each added a record to the two there were.
    EXPECT_EQ(4u, m_vWork.size());
    // Without Ctrl, I is a letter; Delete sends clear and delete.
    m_pDlg->m_vCommands.clear();
    List().OnKeyDown('I', 0, 0);
    EXPECT_TRUE(m_pDlg->m_vCommands.empty());
    List().OnKeyDown(VK_DELETE, 0, 0);
    EXPECT_EQ((std::vector<WPARAM>{40008, 40032}), m_pDlg->m_vCommands);
    // A list with the panel's ids sends only the ids it has.
    List().SetCmdIds(40009, 40001, 40007, 0, 0, 0, 40032);
    m_pDlg->m_vCommands.clear();
    List().OnKeyDown('I', 0, 1);
    List().OnKeyDown(VK_DELETE, 0, 0);
    EXPECT_EQ((std::vector<WPARAM>{40032}), m_pDlg->m_vCommands);
}

TEST_F(ListTest, CommandsActOnlyWhileTheListHasTheFocus)
{
    OpenList(IDC_LIST_SINGLE, 0, {0, 99, 0, 1}, 3);
    // Takes the command ids from accelerator table 108 and popup menu 115.
    ASSERT_TRUE(List().SetIdSets(108, 115, 1, 1));
    UserSelects({1});
    // With the focus on the OK button the list leaves the command alone.
    SetFocus(GetDlgItem(m_pDlg->m_hWnd, IDOK));
    SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, 40001, 0);
    EXPECT_TRUE(m_vRan.empty());
    EXPECT_TRUE(List().m_vClip.empty());
    SetFocus(Box());
    SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, 40001, 0);  // Ctrl+C of table 108
    SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, 40042, 0);  // "新規挿入" of menu 115
    SendMessageA(m_pDlg->m_hWnd, WM_COMMAND, 40008, 0);  // clear is no command of mode 1
    EXPECT_EQ((std::vector<WORD>{40001, 40042}), m_vRan);
    EXPECT_EQ(Texts{"r1"}, Names(List().m_vClip));
    // Insert put a blank before the selected r1.
    EXPECT_EQ((Texts{"r0", "", "r1", "r2"}), Names(m_vWork));
    EXPECT_FALSE(List().OnAccel(0)) << "an id of 0 is no command";
}

TEST_F(ListTest, AcceleratorKeysReachTheListThroughTheManager)
{
    OpenList(IDC_LIST_SINGLE, 0, {0, 99, 0, 1}, 3);
    // Registers one accelerator table with the page, aimed at the list box.
    ASSERT_TRUE(List().SetIdSets(105, 112, 0, 1));
    ASSERT_EQ(1u, m_pDlg->m_vAccel.size());
    EXPECT_EQ(Box(), m_pDlg->m_vAccel[0].hTarget) << "translated while the list has the focus";
    EXPECT_TRUE(m_pDlg->m_vAccel[0].hAccel != nullptr);
    UserSelects({2});
    SetFocus(Box());
    // Ctrl down, C down, C up, Ctrl up, as real input through the thread's message loop.
    INPUT in[4] = {};
    const WORD keys[4] = {VK_CONTROL, 'C', 'C', VK_CONTROL};
    for (int i = 0; i < 4; i++) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i];
        in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    ASSERT_EQ(4u, SendInput(4, in, sizeof(INPUT)));
    // Lets the queued key messages pass through the manager's translation before the checks.
    Pump(50);
    EXPECT_EQ(std::vector<WORD>{40001}, m_vRan);
    EXPECT_EQ(Texts{"r2"}, Names(List().m_vClip));
}

TEST_F(ListTest, PopupMenuAndIdSets)
{
    // Multiple selection, three records.
    OpenList(IDC_LIST_MULTI, 1, {0, 99, 0, 1}, 3);
    ASSERT_TRUE(List().SetIdSets(108, 115, 1, 1));
    ASSERT_TRUE(List().m_hPopup != nullptr);
    EXPECT_EQ(7, GetMenuItemCount(List().m_hPopup));
    char sz[64] = "";
    GetMenuStringA(List().m_hPopup, 40042, sz, sizeof(sz), MF_BYCOMMAND);
    EXPECT_EQ(std::string("新規挿入"), sz);
    // Menu ids by operation; a 0 means the operation has no menu item.
    const WORD aMenu[LISTOP_COUNT] = {40038, 40039, 40040, 0, 40042, 0, 40043};
    EXPECT_TRUE(std::equal(aMenu, aMenu + LISTOP_COUNT, List().m_anMenu));

    // A set that does not exist leaves the ids and reports, while the error log is on.
    cTempDir dir;
    cBoxCapture boxes;
    // Turns the error log on for the next two refusals.
    SetErrorLogFile(1, (dir / "EC_Test.txt").c_str());
    EXPECT_FALSE(List().SetIdSets(108, 115, 2, 1));
    EXPECT_FALSE(List().SetMenuSet(115, 1, 5));
    // The last refusal comes with the log off; three refused calls give three boxes in all, and
    // the first two texts are checked below.
    SetErrorLogFile(0, "");
    EXPECT_FALSE(List().SetAccelSet(108, 0, 0));
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("アクセラレータのIDが用意されていません！", boxes.Boxes()[0].strText);
    EXPECT_EQ("ポップアップメニューのIDが用意されていません！", boxes.Boxes()[1].strText);
    // After the refusals the menu ids are as before and the insert accelerator keeps its id.
    EXPECT_TRUE(std::equal(aMenu, aMenu + LISTOP_COUNT, List().m_anMenu));
    EXPECT_EQ(40033, List().m_anAccel[LISTOP_INSERT]);
    EXPECT_EQ(1u, m_pDlg->m_vAccel.size()) << "no table registered for a refused set";

    // Explicit ids: the page inserts itself.
    List().SetAccel(110, 40019, 40012, 40017, 0, 0, 0, 40035);
    List().SetPopupMenu(116, 40103, 40104, 40105, 0, 0, 0, 40107);
    EXPECT_EQ(0, List().m_anAccel[LISTOP_INSERT]);
    EXPECT_EQ(40107, List().m_anMenu[LISTOP_DELETE]);
    // A second table is registered for the explicit accelerator ids.
    EXPECT_EQ(2u, m_pDlg->m_vAccel.size());
}

TEST_F(ListTest, SourceVectorInAndOut)
{
    // Source mode: the records start in m_vSource.
    OpenList(IDC_LIST_SINGLE, 0, {1, 99, 0, 1}, 3, true);
    EXPECT_EQ(Names(m_vSource), Names(m_vWork)) << "binding copies the source";
    // Adds to the work vector only.
    ASSERT_TRUE(List().Add());
    // While the page marks itself as updating, CtrlToData stores nothing.
    m_pDlg->m_bUpdating = 1;
    List().CtrlToData();
    m_pDlg->m_bUpdating = 0;
    EXPECT_EQ(3u, m_vSource.size()) << "nothing stored while the owner fills its controls";
    // The page's CtrlsToData copies the work vector back, with the added record.
    m_pDlg->CtrlsToData();
    EXPECT_EQ(4u, m_vSource.size());

    // The source shrank under the current row: the last record becomes current.
    UserSelects({3});
    m_vSource.resize(2);
    // Reloading copies the two source records into the work vector; the selected row 3 is past
    // them, so the last record, row 1, becomes current.
    m_pDlg->DataToCtrls();
    EXPECT_EQ((Texts{"r0", "r1"}), Names(m_vWork));
    EXPECT_EQ(Rows{1}, Shown());
    EXPECT_EQ("r1", m_Cur.m_strName);
    // Two records and the extra row.
    EXPECT_EQ(3u, ListRows(Box()).size());
}

TEST_F(ListTest, ScrollingIsKeptAcrossARefill)
{
    // Forty records so the box can scroll.
    OpenList(IDC_LIST_SINGLE, 0, {1, 99, 0, 1}, 40);
    SendMessageA(Box(), WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(Box(), WM_VSCROLL, SB_LINEDOWN, 0);
    // Two line scrolls put row 2 at the top.
    EXPECT_EQ(2, List().m_Sel.nTop);
    UserSelects({5});  // a row in view: the refills keep the view
    List().FillLines();
    EXPECT_EQ(2, SendMessageA(Box(), LB_GETTOPINDEX, 0, 0));
    // The subclassing ends with the list box.
    HWND hBox = Box();
    // Destroying the page destroys the list box, and the list drops its subclass with it.
    m_pDlg->Destroy();
    EXPECT_FALSE(IsWindow(hBox));
    EXPECT_EQ(nullptr, List().m_lpfnPrevProc);
}

TEST_F(ListTest, BindingAgainKeepsOneSubclass)
{
    OpenList(IDC_LIST_SINGLE, 0, {1, 99, 0, 1}, 3);
    // The window procedure the list replaced when it subclassed the box.
    WNDPROC lpfnPrev = List().m_lpfnPrevProc;
    // Attaching again keeps the first previous procedure; subclassing a second time would have
    // stored the list's own procedure there.
    m_pDlg->AttachCtrls(m_vList);
    EXPECT_EQ(lpfnPrev, List().m_lpfnPrevProc);
    // A copy of the element bound to the same list box takes the subclass over.
    std::vector<cCtrlList<sRow>::Elem> vCopy = m_vList;
    // A copied element starts unattached.
    EXPECT_EQ(nullptr, vCopy[0].m_Ctrl.m_lpfnPrevProc);
    // Attaching the copy gives it the original previous procedure and points the box property at
    // the copy.
    m_pDlg->AttachCtrls(vCopy);
    EXPECT_EQ(lpfnPrev, vCopy[0].m_Ctrl.m_lpfnPrevProc);
    EXPECT_EQ(&vCopy[0].m_Ctrl, GetPropA(Box(), CTRL_LIST_CLASS));
    SendMessageA(Box(), WM_VSCROLL, SB_LINEDOWN, 0);  // still reaches the list box
    // Destroying the page ends the copy's subclass.
    m_pDlg->Destroy();
    EXPECT_EQ(nullptr, vCopy[0].m_Ctrl.m_lpfnPrevProc);
}

// An edit window that the test ends with a chosen result.
class cEditWnd : public cDlgWnd {
public:
    // Made by the list through fnMake, with the list control as its anchor.
    cEditWnd(cWnd* pParent, cWndManager* pManager, cCtrl* pAnchor)
        : cDlgWnd(IDD_EDITWND, pParent, WNDKIND_DIALOG, pManager, pAnchor, 1)
    {
        UseLiveProc<cEditWnd>();
    }
    // Passes every message to the base first, so m_bReady turns on only after WM_INITDIALOG has
    // been handled.
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
        if (uMsg == WM_INITDIALOG) m_bReady = 1;
        return r;
    }
};

TEST_F(ListTest, EditAndInsertThroughAWindow)
{
    OpenList(IDC_LIST_SINGLE, 0, {0, 99, 0, 1}, 2);
    cEditWnd* pWnd = nullptr;
    // Factory the list calls to make its window; nothrow new yields null instead of throwing.
    auto fnMake = [&] { return new (std::nothrow) cEditWnd(m_pDlg, &m_Manager, &List()); };
    INT_PTR nEnd = 0;
    // Ends the window with nEnd, which each block sets before its run.
    auto fnEnd = [&] { pWnd->End(nEnd); };
    // The script waits until the list has made the window and the window has finished
    // WM_INITDIALOG.
    auto fnUp = [&] { return pWnd && pWnd->m_bReady; };

    // Row 2 is the extra row of two records.
    UserSelects({2});
    EXPECT_EQ(0, List().EditByWindow(pWnd, &m_Manager, 0, fnMake)) << "no window on the extra row";
    EXPECT_EQ(LISTCODE_EDIT, List().m_nOpCode);

    UserSelects({1});
    {
        nEnd = 1;
        // Runs fnEnd once fnUp is true, from inside the window's modal run.
        cModalScript script(fnUp, fnEnd);
        // The window's result, 1, comes back from EditByWindow.
        EXPECT_EQ(1, List().EditByWindow(pWnd, &m_Manager, 0, fnMake));
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ(nullptr, pWnd) << "deleted after its run";
    {
        nEnd = 0;
        cModalScript script(fnUp, fnEnd);
        // Ended with 0, the insert returns false.
        EXPECT_FALSE(List().InsertByWindow(pWnd, &m_Manager, 0, fnMake));
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ((Texts{"r0", "r1"}), Names(m_vWork)) << "a cancelled window takes the new record back";
    {
        nEnd = 1;
        cModalScript script(fnUp, fnEnd);
        // Ended with 1, the blank record stays before r1.
        EXPECT_TRUE(List().InsertByWindow(pWnd, &m_Manager, 0, fnMake));
    }
    EXPECT_EQ((Texts{"r0", "", "r1"}), Names(m_vWork));
    EXPECT_EQ(Rows{2}, Shown()) << "the record before which it went is current again";
    EXPECT_EQ("r1", m_Cur.m_strName);
}

TEST_F(ListTest, DatabaseRecordsInAModalOwnerThroughTheKeys)
{
    // A list of database records in a modal dialog: keys reach the list through OnKeyDown.
    std::vector<cEdSound> vSound(3), vWork;
    cEdSound cur;
    vSound[1].m_strName = "one";
    vSound[2].m_strName = "two";
    std::vector<cCtrlList<cEdSound>::Elem> vList(1);
    // Multiple selection, numbered, minimum 1, maximum 9999, first index 1, with an extra row; the
    // bind copies vSound into vWork.
    vList[0].SetBind(IDC_LIST_MULTI, &vSound, &vWork, &cur, 1,
                     [](std::string& s, int, const cEdSound* p) { s = p->m_strName; }, 1, 1, 9999, 1, 1, 0);
    cPageDlg dlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.m_fnInit = [&](cScriptDlgBase& d) {
        d.AddCtrls(vList);
        // The ids are set once the controls exist.
        vList[0].m_Ctrl.SetIdSets(105, 112, 0, 1);
        // Posted, not sent, so m_fnApp runs once the modal loop is pumping, after the dialog is
        // set up.
        PostMessageA(d.m_hWnd, WM_APP, 0, 0);
    };
    dlg.m_fnCommand = [&](WPARAM w, LPARAM) {
        // Only accelerator ids are handled here.
        vList[0].m_Ctrl.OnAccel(w);
        vList[0].m_Ctrl.Redraw();
    };
    Texts vRows;
    dlg.m_fnApp = [&](cScriptDlgBase& d) {
        // The key goes to the dialog window while the list has the focus.
        SetFocus(vList[0].m_Ctrl.m_hWnd);
        SendMessageA(d.m_hWnd, WM_KEYDOWN, VK_DELETE, 0);  // mode 0: Delete clears
        vRows = ListRows(vList[0].m_Ctrl.m_hWnd);
        // Ends the modal run with 1, the value DoModal returns.
        d.End(1);
    };
    EXPECT_EQ(1, dlg.DoModal(0));
    // Records 1 and 2 show as rows numbered 1 and 2; record 1, selected by the bind, was cleared.
    EXPECT_EQ((Texts{"1 ", "2 two", std::string(64, '-')}), vRows);
    EXPECT_EQ("", vWork[1].m_strName);
    EXPECT_EQ("one", vSound[1].m_strName) << "the source changes only when stored";
}
}
