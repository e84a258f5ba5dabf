// The window manager's filter on real windows: accelerators for the active window, a list's
// table only while it has the focus, hiding and disabling the other windows.
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <algorithm>

namespace {
// Two template arguments give two distinct dialog types, so one test can hold two registered
// windows side by side.
typedef cScriptDlg<0> cDlgA;
typedef cScriptDlg<1> cDlgB;

// Builds the WM_KEYDOWN message that a message loop would hand to PreTranslate; an lParam of 1
// puts a repeat count of 1 in its low word.
MSG KeyMsg(HWND hWnd, WPARAM wKey)
{
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = wKey;
    msg.lParam = 1;
    return msg;
}

// Counts the recorded command wParams whose low word is nId and ignores the high word, so a
// command counts whatever the high word holds.
int CountCommand(const cScriptDlgBase& d, WORD nId)
{
    return (int)std::count_if(d.m_vCommands.begin(), d.m_vCommands.end(),
                              [nId](WPARAM w) { return LOWORD(w) == nId; });
}

// PreTranslate returns true when it consumes the key, and the command should reach only the window
// that is active at that moment.
TEST_F(WndTest, AcceleratorsActForTheActiveWindowOnly)
{
    cDlgA a(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    cDlgB b(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    a.Create(0, 1);
    b.Create(0, 1);
    EXPECT_EQ(1, a.AddAccelerator(a.m_hWnd, IDR_ACCEL_WND));
    b.AddAccelerator(b.m_hWnd, IDR_ACCEL_WND);
    // The first table that a adds is stored at m_vAccel[0], and its handle must be loaded before
    // any key can match it.
    ASSERT_TRUE(a.m_vAccel[0].hAccel != nullptr);

    SetForegroundWindow(a.m_hWnd);
    // Activation is asserted because every count below depends on it; a failed switch would
    // otherwise show up as wrong counts.
    ASSERT_EQ(a.m_hWnd, GetActiveWindow());
    MSG msg = KeyMsg(a.m_hWnd, VK_F5);
    EXPECT_TRUE(m_Manager.PreTranslate(&msg));
    EXPECT_EQ(1, CountCommand(a, ID_ACCEL_WND));
    EXPECT_EQ(0, CountCommand(b, ID_ACCEL_WND));

    SetForegroundWindow(b.m_hWnd);
    ASSERT_EQ(b.m_hWnd, GetActiveWindow());
    msg = KeyMsg(b.m_hWnd, VK_F5);
    EXPECT_TRUE(m_Manager.PreTranslate(&msg));
    // a's count stays at 1 after this key, which shows that the second F5 reached b alone.
    EXPECT_EQ(1, CountCommand(a, ID_ACCEL_WND));
    EXPECT_EQ(1, CountCommand(b, ID_ACCEL_WND));

    // The frame is not a registered window: its keys go on to translation.
    SetForegroundWindow(m_pFrame->m_hWnd);
    msg = KeyMsg(m_pFrame->m_hWnd, VK_F5);
    EXPECT_FALSE(m_Manager.PreTranslate(&msg));
    EXPECT_EQ(1, CountCommand(a, ID_ACCEL_WND));
    EXPECT_EQ(1, CountCommand(b, ID_ACCEL_WND));
}

// A table added for a child list answers only while that list has the focus, and its command still
// goes to the dialog.
TEST_F(WndTest, AListsAcceleratorsWorkWhileTheListHasTheFocus)
{
    cDlgA a(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    a.Create(0, 1);
    HWND hList = GetDlgItem(a.m_hWnd, IDC_TEST_LIST);
    a.AddAccelerator(hList, IDR_ACCEL_LIST);
    SetForegroundWindow(a.m_hWnd);
    // The focus is on a different control of the same dialog, so the list's table must not fire
    // even though the dialog is active.
    SetFocus(GetDlgItem(a.m_hWnd, IDC_TEST_VIEW));
    MSG msg = KeyMsg(GetFocus(), VK_F6);
    // The return value is not checked here; the test asks only that no command arrives.
    m_Manager.PreTranslate(&msg);
    EXPECT_EQ(0, CountCommand(a, ID_ACCEL_LIST));

    SetFocus(hList);
    ASSERT_EQ(hList, GetFocus());
    msg = KeyMsg(hList, VK_F6);
    EXPECT_TRUE(m_Manager.PreTranslate(&msg));
    EXPECT_EQ(1, CountCommand(a, ID_ACCEL_LIST)) << "the command goes to the window that owns the list";
}

TEST_F(WndTest, ShowAllAndEnableAllReachEveryListedWindow)
{
    cDlgA a(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    cDlgB b(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    a.Create(0, 1);
    b.Create(0, 1);
    // EnableAll and ShowAll walk the manager's list, so both registered dialogs change, not just
    // the first one.
    m_Manager.EnableAll(FALSE);
    EXPECT_FALSE(IsWindowEnabled(a.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(b.m_hWnd));
    m_Manager.EnableAll(TRUE);
    EXPECT_TRUE(IsWindowEnabled(a.m_hWnd));
    m_Manager.ShowAll(FALSE);
    EXPECT_FALSE(IsWindowVisible(a.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(b.m_hWnd));
    m_Manager.ShowAll(TRUE);
    EXPECT_TRUE(IsWindowVisible(b.m_hWnd));
}

TEST_F(WndTest, RunFlagsHideOrDisableTheOthersWhileAWindowRuns)
{
    cDlgA other(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    other.Create(0, 1);
    cDlgB modal(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    int bVisible = -1, bEnabled = -1;
    // Init only posts WM_APP, so the check in m_fnApp runs once the modal loop is pumping and the
    // run flags have taken effect.
    modal.m_fnInit = [&](cScriptDlgBase& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
    modal.m_fnApp = [&](cScriptDlgBase& d) {
        bVisible = IsWindowVisible(other.m_hWnd);
        bEnabled = IsWindowEnabled(other.m_hWnd);
        // The value given to End becomes DoModal's return value, which the EXPECT_EQ(3, ...) below
        // checks.
        d.End(3);
    };
    EXPECT_EQ(3, modal.DoModal(RUNFLAG_HIDEALL | RUNFLAG_DISABLEALL));
    EXPECT_EQ(0, bVisible);
    EXPECT_EQ(0, bEnabled);
    // Once DoModal returns, the other window is shown and enabled again, so both flags are undone
    // on exit.
    EXPECT_TRUE(IsWindowVisible(other.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));

    // A modeless window with the flag disables the others until its window is destroyed.
    cDlgB tool(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    // With Create, the first argument takes the run flags that DoModal takes, and the disabling
    // lasts until Destroy.
    tool.Create(RUNFLAG_DISABLEALL, 1);
    EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));
    tool.Destroy();
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
}

TEST_F(WndTest, DoModalRemovesOnlyAHookItInstalled)
{
    // The test starts with no hook, so the first DoModal is the one that installs it.
    UnhookKeyboard();
    cDlgA dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    bool bDuring = false;
    dlg.m_fnInit = [&](cScriptDlgBase& d) {
        bDuring = cHook::Exists();
        // While the modal dialog runs, its window carries a "cHook" property pointing at its own
        // m_Hook, and m_nValue is 0; after the modeless Create below it is 1.
        EXPECT_EQ(&d.m_Hook, GetPropA(d.m_hWnd, "cHook"));
        EXPECT_EQ(0, d.m_Hook.m_nValue);
        d.End(1);
    };
    dlg.DoModal(0);
    EXPECT_TRUE(bDuring);
    EXPECT_FALSE(cHook::Exists());

    cDlgB tool(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    tool.Create(0, 1);  // installs the hook for good
    EXPECT_EQ(1, tool.m_Hook.m_nValue);
    ASSERT_TRUE(cHook::Exists());
    dlg.DoModal(0);
    // The hook was installed by tool's Create, so this DoModal leaves it in place.
    EXPECT_TRUE(cHook::Exists());
}

TEST_F(WndTest, MessageMonitorWritesOneLinePerMessage)
{
    cTempDir dir;
    std::string strLog = dir / "EC_Test.txt";
    // The log goes to a file in a temporary directory and is switched off again before the file is
    // read.
    SetErrorLogFile(1, strLog.c_str());
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    dlg.SetMonitor("監視", 1);
    // msg is WM_USER + 5 = 0x400 + 5 = 1029; MAKEWPARAM(3, 2) = 2 * 65536 + 3 = 131075 and
    // MAKELPARAM(7, 1) = 65536 + 7 = 65543; the line shows each value followed by its high and low
    // words.
    SendMessageA(dlg.m_hWnd, WM_USER + 5, MAKEWPARAM(3, 2), MAKELPARAM(7, 1));
    char sz[16];
    GetWindowTextA(dlg.m_hWnd, sz, sizeof(sz));  // WM_GETTEXT is never written
    dlg.SetMonitor(nullptr, 0);
    dlg.Destroy();
    SetErrorLogFile(0, "");
    std::string strText = ReadFileText(strLog);
    // Each monitored message gives one line: the monitor's label, then msg, wp and lp separated by
    // " | ", ending in CRLF.
    EXPECT_NE(std::string::npos, strText.find("監視 | msg:1029 | wp:131075(2,3) | lp:65543(1,7)\r\n"));
    EXPECT_EQ(std::string::npos, strText.find("WM_GETTEXT"));
}
}
