// The value and text input dialogs and the wait box on their real templates.
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/GenericDlg.h"
#include "tests/common/pages/PageTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
// Opens a 200 by 150 page holding one bound button, whose control is the anchor the dialogs are
// placed at.
class GenericDlgTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        m_vButton[0].SetBind(IDC_ANCHOR);
        m_pPage = new cPageDlg(IDD_PAGE, m_pFrame, WNDKIND_DIALOG, &m_Manager, 200, 150);
        Open(*m_pPage, [this](cScriptDlgBase& d) { d.AddCtrls(m_vButton); });
    }
    void TearDown() override
    {
        // Closes a wait box a test left open before the page is deleted; tests that closed theirs
        // call it a second time.
        CloseWaitBox();
        delete m_pPage;
        PageTest::TearDown();
    }
    cCtrl* Anchor() { return &m_vButton[0].m_Ctrl; }
    // A key as the dialog manager of a modal loop sees it.
    static BOOL DialogKey(HWND hDlg, HWND hTarget, WPARAM wKey)
    {
        // lParam 1 is the key's repeat count; IsDialogMessageA turns Escape into IDCANCEL and
        // Return into the default button, as in a modal loop.
        MSG msg = {hTarget, WM_KEYDOWN, wKey, 1};
        return IsDialogMessageA(hDlg, &msg);
    }
    // Shown: the modal loop shows a dialog once its queue is first empty.
    static bool ValueUp()
    {
        // All three must hold: the global is set, WM_INITDIALOG has run and the window is visible,
        // so the script acts on a shown dialog.
        return g_pValueInputDlg && g_pValueInputDlg->m_bReady && IsWindowVisible(g_pValueInputDlg->m_hWnd);
    }
    static bool TextUp()
    {
        return g_pTextInputDlg && g_pTextInputDlg->m_bReady && IsWindowVisible(g_pTextInputDlg->m_hWnd);
    }

    cPageDlg* m_pPage = nullptr;
    std::vector<cCtrlButton::Elem> m_vButton{1};
};

TEST_F(GenericDlgTest, ValueAboveTheMaximumStoresTheMaximum)
{
    int nValue = 5;
    std::string strCaption, strText;
    // Starts at 9 so a selection of 0 to 1 can only come from the dialog.
    DWORD dwSelStart = 9, dwSelEnd = 9;
    bool bFocus = false, bOpenAfterEscape = false;
    RECT rcDlg = {}, rcAnchor = {};
    LRESULT nRange = 0;
    // Runs inside the modal loop of InputValueByCtrl once ValueUp is true.
    cModalScript script(ValueUp, [&] {
        HWND hDlg = g_pValueInputDlg->m_hWnd;
        HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
        strCaption = TextOf(hDlg);
        strText = TextOf(hEdit);
        SendMessageA(hEdit, EM_GETSEL, (WPARAM)&dwSelStart, (LPARAM)&dwSelEnd);
        bFocus = GetFocus() == hEdit;
        GetWindowRect(hDlg, &rcDlg);
        GetWindowRect(Anchor()->m_hWnd, &rcAnchor);
        int nMin = 0, nMax = 0;
        SendMessageA(GetDlgItem(hDlg, IDC_INPUT_SPIN), UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
        // Packs minimum and maximum into one value so a single comparison checks both.
        nRange = MAKELONG(nMin, nMax);
        // Escape becomes IDCANCEL, which is none of the dialog's commands.
        DialogKey(hDlg, hEdit, VK_ESCAPE);
        bOpenAfterEscape = IsWindowVisible(hDlg) && g_pValueInputDlg->m_vpCtrl.size() == 1;
        // Typed 500 is above the maximum 99, so OK stores 99.
        Type(hEdit, "\x7f" "500");
        DialogKey(hDlg, hEdit, VK_RETURN);  // the default button
    });
    // Minimum 1, maximum 99, starting from 5.
    EXPECT_EQ(IDOK, InputValueByCtrl(m_pPage, &m_Manager, &nValue, 1, 99, "データ数", Anchor(), 0));
    ASSERT_TRUE(script.Ran());
    EXPECT_EQ(99, nValue);
    EXPECT_EQ("データ数", strCaption);
    // The edit starts with the current value, 5, selected as a whole: 0 to 1.
    EXPECT_EQ("5", strText);
    EXPECT_EQ(0u, dwSelStart);
    EXPECT_EQ(1u, dwSelEnd) << "the text is selected";
    EXPECT_TRUE(bFocus);
    EXPECT_TRUE(bOpenAfterEscape);
    EXPECT_EQ(MAKELONG(1, 99), nRange) << "the up-down button has the range";
    EXPECT_EQ(rcAnchor.left, rcDlg.left) << "placed at the anchor";
    EXPECT_EQ(rcAnchor.top, rcDlg.top);
    EXPECT_EQ(nullptr, g_pValueInputDlg) << "deleted after its run";
}

TEST_F(GenericDlgTest, CancelAndCloseLeaveTheValue)
{
    int nValue = 5;
    // Replaces the edit text with 7, a value OK would store.
    auto fnType = [] { Type(GetDlgItem(g_pValueInputDlg->m_hWnd, IDC_INPUT_EDIT), "\x7f" "7"); };
    {
        cModalScript script(ValueUp, [&] {
            fnType();
            SendMessageA(GetDlgItem(g_pValueInputDlg->m_hWnd, IDC_INPUT_CANCEL), BM_CLICK, 0, 0);
        });
        // The cancel button returns 0 and leaves nValue.
        EXPECT_EQ(0, InputValueByCtrl(m_pPage, &m_Manager, &nValue, 1, 99, "データ数", Anchor(), 1));
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ(5, nValue);
    {
        cModalScript script(ValueUp, [&] {
            fnType();
            // Closing the window also returns 0.
            SendMessageA(g_pValueInputDlg->m_hWnd, WM_CLOSE, 0, 0);
        });
        // Placed at screen point 50, 60 instead of at a control.
        EXPECT_EQ(0, InputValueAt(m_pPage, &m_Manager, &nValue, 1, 99, "値", 50, 60));
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ(5, nValue);
    // A second dialog after the first one returned: the same slot, and OK stores.
    RECT rc = {};
    {
        cModalScript script(ValueUp, [&] {
            GetWindowRect(g_pValueInputDlg->m_hWnd, &rc);
            fnType();
            SendMessageA(GetDlgItem(g_pValueInputDlg->m_hWnd, IDC_INPUT_OK), BM_CLICK, 0, 0);
        });
        // The same flow ended by OK returns IDOK and stores 7.
        EXPECT_EQ(IDOK, InputValueAt(m_pPage, &m_Manager, &nValue, 1, 99, "値", 50, 60));
    }
    EXPECT_EQ(7, nValue);
    EXPECT_EQ(50, rc.left);
    EXPECT_EQ(60, rc.top);
}

TEST_F(GenericDlgTest, TextInputChangesTheStringOnlyOnOk)
{
    std::string strName = "所持金";
    std::string strCaption, strText;
    // Starts at 9 so a selection from 0 can only come from the dialog.
    int nSelStart = 9, nSelEnd = 9;
    {
        cModalScript script(TextUp, [&] {
            HWND hDlg = g_pTextInputDlg->m_hWnd;
            HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
            strCaption = TextOf(hDlg);
            strText = TextOf(hEdit);
            // Byte offsets: the selection spans the whole text, whose three characters end at byte
            // 6.
            GetEditSelBytes(hEdit, strText, nSelStart, nSelEnd);
            SendMessageA(hEdit, EM_REPLACESEL, TRUE, (LPARAM) "残り時間");
            // Escape does not close the text dialog either; the cancel button ends it.
            DialogKey(hDlg, hEdit, VK_ESCAPE);
            SendMessageA(GetDlgItem(hDlg, IDC_INPUT_CANCEL), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(0, InputTextByCtrl(m_pPage, &m_Manager, &strName, 12, 1, "変数名の入力", Anchor(), 0));
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ("所持金", strName);
    EXPECT_EQ("変数名の入力", strCaption);
    EXPECT_EQ("所持金", strText);
    EXPECT_EQ(0, nSelStart);
    EXPECT_EQ(6, nSelEnd) << "all of the text";
    {
        cModalScript script(TextUp, [&] {
            HWND hEdit = GetDlgItem(g_pTextInputDlg->m_hWnd, IDC_INPUT_EDIT);
            // Replaces the selected text, all of it, with the new name.
            SendMessageA(hEdit, EM_REPLACESEL, TRUE, (LPARAM) "残り時間");
            // Return presses the default button, OK.
            DialogKey(g_pTextInputDlg->m_hWnd, hEdit, VK_RETURN);
        });
        EXPECT_EQ(IDOK, InputTextAt(m_pPage, &m_Manager, &strName, 12, 1, "名前", 10, 10));
    }
    EXPECT_EQ("残り時間", strName);
    EXPECT_EQ(nullptr, g_pTextInputDlg);
}

TEST_F(GenericDlgTest, ADialogThatCannotBeMadeIsNoOk)
{
    // The dialogs take their templates from the main window's module: here one without them.
    HWND hForeign = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA("kernel32.dll"), nullptr);
    ASSERT_TRUE(hForeign != nullptr);
    HWND hMain = g_hMainWnd;
    // With this window as main window, the dialog templates are looked up in kernel32's module and
    // not found.
    g_hMainWnd = hForeign;
    int nValue = 5;
    std::string strText = "a";
    // No owner page; both dialogs fail to open and return 0.
    EXPECT_EQ(0, InputValueAt(nullptr, &m_Manager, &nValue, 1, 9, "x", 0, 0));
    EXPECT_EQ(0, InputTextAt(nullptr, &m_Manager, &strText, 9, 0, "x", 0, 0));
    // Restored before the popup is destroyed, so the global never names a window that no longer
    // exists.
    g_hMainWnd = hMain;
    DestroyWindow(hForeign);
    EXPECT_EQ(5, nValue);
    EXPECT_EQ("a", strText);
    EXPECT_EQ(nullptr, g_pValueInputDlg);
}

TEST_F(GenericDlgTest, OneWaitBoxDisablesTheOtherWindows)
{
    ASSERT_TRUE(IsWindowEnabled(m_pPage->m_hWnd));
    ShowWaitBoxOver(m_pFrame, &m_Manager, "ステージを保存しています...", "ステージの保存", m_pPage, 1, 1);
    ASSERT_TRUE(g_pWaitBox != nullptr);
    HWND hFirst = g_pWaitBox->m_hWnd;
    ASSERT_TRUE(IsWindow(hFirst));
    EXPECT_TRUE(IsWindowVisible(hFirst));
    EXPECT_EQ("ステージの保存", TextOf(hFirst));
    EXPECT_EQ("ステージを保存しています...", TextOf(GetDlgItem(hFirst, IDC_WAIT_TEXT)));
    EXPECT_FALSE(IsWindowEnabled(m_pPage->m_hWnd)) << "the other windows wait";
    EXPECT_TRUE(IsWindowEnabled(hFirst));
    // The wait cursor shows while the box is open.
    EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), GetCursor());
    // Centred over the page.
    RECT rcBox, rcPage;
    GetWindowRect(hFirst, &rcBox);
    GetWindowRect(m_pPage->m_hWnd, &rcPage);
    // Box centre within 12 pixels of the page centre.
    EXPECT_NEAR((rcPage.left + rcPage.right) / 2, (rcBox.left + rcBox.right) / 2, 12);

    // A second one replaces the first.
    ShowWaitBoxOver(m_pFrame, &m_Manager, "二つ目", "待機", m_pPage, 1, 0);
    EXPECT_FALSE(IsWindow(hFirst));
    ASSERT_TRUE(g_pWaitBox != nullptr);
    EXPECT_EQ("二つ目", TextOf(GetDlgItem(g_pWaitBox->m_hWnd, IDC_WAIT_TEXT)));
    EXPECT_EQ(2u, m_Manager.m_lWnd.size()) << "the page and one wait box";
    EXPECT_FALSE(IsWindowEnabled(m_pPage->m_hWnd));
    Pump(20);

    HWND hSecond = g_pWaitBox->m_hWnd;
    // Closing the box enables the page again, removes the box from the manager and gives back the
    // arrow cursor.
    CloseWaitBox();
    EXPECT_EQ(nullptr, g_pWaitBox);
    EXPECT_FALSE(IsWindow(hSecond));
    EXPECT_TRUE(IsWindowEnabled(m_pPage->m_hWnd));
    EXPECT_EQ(1u, m_Manager.m_lWnd.size());
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), GetCursor());
}

// The box may close while the windows it waited over are still disabled (their command enables
// them after it): the window that was active before the box is active again, and not the next
// enabled window; a window the user activated meanwhile keeps the activation.
TEST_F(GenericDlgTest, AWaitBoxHandsTheActivationBackWhenItCloses)
{
    // Makes the page active before the box is shown.
    SetForegroundWindow(m_pPage->m_hWnd);
    ASSERT_EQ(m_pPage->m_hWnd, GetActiveWindow());
    // Disables every managed window, as a running command would.
    m_Manager.EnableAll(FALSE);
    // Over its own disabled window, as the editor shows it over the stage editor.
    ShowWaitBoxOver(m_pPage, &m_Manager, "ステージを保存しています...", "ステージの保存", m_pPage, 1, 0);
    ASSERT_TRUE(g_pWaitBox != nullptr);
    // The box takes the activation.
    EXPECT_EQ(g_pWaitBox->m_hWnd, GetActiveWindow());
    CloseWaitBox();
    // The page is active again though it is still disabled.
    EXPECT_EQ(m_pPage->m_hWnd, GetActiveWindow());
    EXPECT_EQ(m_pPage->m_hWnd, GetForegroundWindow());
    // Enabled again for the second part.
    m_Manager.EnableAll(TRUE);

    ShowWaitBoxOver(m_pPage, &m_Manager, "a", "b", m_pPage, 1, 0);
    // The user activates the frame while the box is open.
    SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_EQ(m_pFrame->m_hWnd, GetActiveWindow());
    CloseWaitBox();
    // The frame keeps the activation after the box closes.
    EXPECT_EQ(m_pFrame->m_hWnd, GetActiveWindow());
}

TEST_F(GenericDlgTest, WaitBoxAtAPointAndByAControl)
{
    // Top left corner at screen point 40, 30.
    ShowWaitBoxAt(m_pFrame, &m_Manager, "a", "b", 40, 30, 0);
    RECT rc;
    GetWindowRect(g_pWaitBox->m_hWnd, &rc);
    EXPECT_EQ(40, rc.left);
    EXPECT_EQ(30, rc.top);
    EXPECT_EQ(0, GetWindowLongA(g_pWaitBox->m_hWnd, GWL_STYLE) & WS_SYSMENU) << "no close box";
    // Placed with its left edge at the anchor control's, replacing the box at 40, 30.
    ShowWaitBoxByCtrl(m_pFrame, &m_Manager, "c", "d", Anchor(), 0, 0);
    RECT rcAnchor;
    GetWindowRect(Anchor()->m_hWnd, &rcAnchor);
    GetWindowRect(g_pWaitBox->m_hWnd, &rc);
    EXPECT_EQ(rcAnchor.left, rc.left);
    EXPECT_EQ("c", TextOf(GetDlgItem(g_pWaitBox->m_hWnd, IDC_WAIT_TEXT)));
    CloseWaitBox();
    // After the close the page is enabled again.
    EXPECT_TRUE(IsWindowEnabled(m_pPage->m_hWnd));
}
}
