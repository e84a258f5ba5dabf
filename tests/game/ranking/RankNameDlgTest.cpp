// The ranking-name dialog under Wine: where it opens, what it shows, the three-character
// limit, and what OK, Cancel and closing leave in the name.
#include "game/shell/RankNameDlg.h"
#include "resources/game/GameIds.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <functional>

namespace {

// The tests pass m_pFrame and m_Manager from WndTest into each dialog they build.
class RankNameDlgTest : public WndTest {};

}  // namespace

TEST(RankNameDlgPlace, CentredOnThePicture)
{
    // 100 x 65 units are 175 x 97 pixels.
    RECT rcClient = {100, 50, 740, 530};
    // The client rectangle's centre is (420, 290). Half of 175 x 97, rounded down, is 87 and 48,
    // so the corner is (333, 242). On a 640 x 480 rectangle the same sums give (233, 192).
    POINT pt = RankNameDlgPosition(rcClient);
    EXPECT_EQ(420 - 87, pt.x);
    EXPECT_EQ(290 - 48, pt.y);
    RECT rcScreen = {0, 0, 640, 480};
    pt = RankNameDlgPosition(rcScreen);
    EXPECT_EQ(233, pt.x);
    EXPECT_EQ(192, pt.y);
    // The cursor lands 87 right of and 68 below that corner, at (320, 260).
    POINT cur = RankNameDlgCursor(pt);
    EXPECT_EQ(320, cur.x);
    EXPECT_EQ(260, cur.y);
}

TEST_F(RankNameDlgTest, OkStoresTheNameOfAtMostThreeCharacters)
{
    std::string strName = "aaa";
    // A last argument of 0 gives the Japanese label; the other test passes 1 and gets the English
    // one.
    cRankNameDlg dlg(m_pFrame, &m_Manager, 10, 10, &strName, 0);
    std::string strShown, strLabel, strTyped;
    DWORD dwSel = 0;
    bool bFocus = false;
    INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
        HWND hEdit = GetDlgItem(h, IDC_RANKNAME_EDIT);
        strShown = DlgItemText(h, IDC_RANKNAME_EDIT);
        strLabel = DlgItemText(h, IDC_RANKNAME_LABEL);
        bFocus = GetFocus() == hEdit;
        // EM_GETSEL returns the start in the low word and the end in the high word, so 0 and 3
        // mean the whole name is selected on opening.
        dwSel = (DWORD)SendMessageA(hEdit, EM_GETSEL, 0, 0);
        // Four double-byte characters typed: the fourth does not go in.
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
        SendMessageA(hEdit, EM_REPLACESEL, TRUE, (LPARAM) "ＡＢＣＤ");
        strTyped = DlgItemText(h, IDC_RANKNAME_EDIT);
        // The click is posted, not sent, so the dialog's own loop handles it after the step
        // returns and ends with IDOK.
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_RANKNAME_OK, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_RANKNAME_OK));
    });
    EXPECT_EQ(IDOK, n);
    EXPECT_EQ("aaa", strShown);
    EXPECT_EQ("登録名(3文字まで)", strLabel);
    EXPECT_TRUE(bFocus);
    EXPECT_EQ(0u, LOWORD(dwSel));
    EXPECT_EQ(3u, HIWORD(dwSel));
    EXPECT_EQ("ＡＢＣ", strTyped);
    EXPECT_EQ("ＡＢＣ", strName);
}

TEST_F(RankNameDlgTest, CancelAndCloseKeepTheName)
{
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose);
        std::string strName = "old";
        cRankNameDlg dlg(m_pFrame, &m_Manager, 10, 10, &strName, 1);
        std::string strLabel;
        INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
            strLabel = DlgItemText(h, IDC_RANKNAME_LABEL);
            // The edit now holds "new", so the check below shows that neither way of leaving
            // stores it.
            SetDlgItemTextA(h, IDC_RANKNAME_EDIT, "new");
            if (bClose) PostMessageA(h, WM_CLOSE, 0, 0);
            else PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_RANKNAME_CANCEL, BN_CLICKED), 0);
        });
        EXPECT_EQ(0, n);
        EXPECT_EQ("     Name", strLabel);
        EXPECT_EQ("old", strName);
    }
}
