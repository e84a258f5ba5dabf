// The data move dialog on its template: the sentence's controls, the destination's enabling,
// OK on a stage palette list and Cancel.
#include "editor/app/palette/DataMoveDlg.h"
#include "resources/editor/PaletteIds.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/editor/app/EditorRulesState.h"

namespace {
class DataMoveDlgTest : public WndTest {
protected:
    // Each test starts on a 20x15 stage whose block list holds ten entries, named 0 to 9.
    void SetUp() override
    {
        WndTest::SetUp();
        g_Stage.Reset();
        g_Stage.SetSize(20, 15, 0, 0);
        RegisterOpenStage();
        g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(10);
    }
    void TearDown() override
    {
        g_Stage.Reset();
        WndTest::TearDown();
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand to make the dialog
    // react as it would to a user's choice.
    static void Choose(HWND hDlg, int nOp)
    {
        HWND hCombo = GetDlgItem(hDlg, IDC_MOVE_OP);
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nOp, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_MOVE_OP, CBN_SELCHANGE), (LPARAM)hCombo);
    }
};

TEST_F(DataMoveDlgTest, MovesTheRangeTypedIntoTheSentence)
{
    cDataMoveDlg dlg(m_pFrame, &m_Manager, 10, 1, LIST_BLOCK, 9, 40, 40);
    std::string strCaption, strFirst, strDest;
    std::vector<std::string> vOps;
    BOOL bDestOnDelete = TRUE, bDestOnCopy = FALSE;
    INT_PTR n = RunDlgWithStep(dlg, [&](HWND hDlg) {
        char sz[100];
        GetWindowTextA(hDlg, sz, sizeof(sz));
        strCaption = sz;
        strFirst = DlgItemText(hDlg, IDC_MOVE_FIRST);
        strDest = DlgItemText(hDlg, IDC_MOVE_DEST);
        HWND hCombo = GetDlgItem(hDlg, IDC_MOVE_OP);
        for (int i = 0; i < (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0); i++) {
            SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)sz);
            vOps.push_back(sz);
        }
        Choose(hDlg, DATAMOVE_DELETE);
        // The destination field is disabled while delete is chosen and enabled again for copy.
        bDestOnDelete = IsWindowEnabled(GetDlgItem(hDlg, IDC_MOVE_DEST));
        Choose(hDlg, DATAMOVE_COPY);
        bDestOnCopy = IsWindowEnabled(GetDlgItem(hDlg, IDC_MOVE_DEST));
        Choose(hDlg, DATAMOVE_MOVE);
        SetDlgItemTextA(hDlg, IDC_MOVE_FIRST, "2");
        SetDlgItemTextA(hDlg, IDC_MOVE_LAST, "3");
        SetDlgItemTextA(hDlg, IDC_MOVE_DEST, "6");
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_MOVE_OK, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, IDC_MOVE_OK));
    });
    EXPECT_EQ(IDOK, n);
    EXPECT_EQ("データの移動", strCaption);
    EXPECT_EQ("1", strFirst);
    EXPECT_EQ("1", strDest);
    EXPECT_EQ((std::vector<std::string>{"移動", "コピー＆挿入", "削除"}), vOps);
    EXPECT_FALSE(bDestOnDelete);
    EXPECT_TRUE(bDestOnCopy);
    // Entries 2..3 moved to 6 land in front of entry 6: "0,1,4,5,2,3,6,7,8,9".
    EXPECT_EQ("0,1,4,5,2,3,6,7,8,9", ListNames(g_Stage.m_Palette.m_vBlock));
    // The selection passed in, 9, is still inside the list after a move, so it stays.
    EXPECT_EQ(9, dlg.m_nSelAfter);
}

TEST_F(DataMoveDlgTest, DeleteMovesTheSelectionAndCancelChangesNothing)
{
    {
        cDataMoveDlg dlg(m_pFrame, &m_Manager, 10, 1, LIST_BLOCK, 9, 40, 40);
        // Cancel returns 0 and applies nothing, even with a range typed in.
        EXPECT_EQ(0, RunDlgWithStep(dlg, [&](HWND hDlg) {
                      SetDlgItemTextA(hDlg, IDC_MOVE_FIRST, "2");
                      SetDlgItemTextA(hDlg, IDC_MOVE_LAST, "5");
                      PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_MOVE_CANCEL, BN_CLICKED), 0);
                  }));
        EXPECT_EQ("0,1,2,3,4,5,6,7,8,9", ListNames(g_Stage.m_Palette.m_vBlock));
    }
    cDataMoveDlg dlg(m_pFrame, &m_Manager, 10, 1, LIST_BLOCK, 9, 40, 40);
    EXPECT_EQ(IDOK, RunDlgWithStep(dlg, [&](HWND hDlg) {
                  Choose(hDlg, DATAMOVE_DELETE);
                  SetDlgItemTextA(hDlg, IDC_MOVE_FIRST, "8");
                  SetDlgItemTextA(hDlg, IDC_MOVE_LAST, "99");  // brought into 1 .. count - 1
                  PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_MOVE_OK, BN_CLICKED), 0);
              }));
    EXPECT_EQ("0,1,2,3,4,5,6,7", ListNames(g_Stage.m_Palette.m_vBlock));
    // Deleting 8 and 9 leaves 8 entries, and the selection of 9 goes to 7, the new last entry.
    EXPECT_EQ(7, dlg.m_nSelAfter);
}
} // namespace
