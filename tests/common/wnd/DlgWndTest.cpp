// Dialog windows under Wine: running and ending, registration, command and key routing,
// the built-in scroll bars and the resources' Japanese texts.
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
typedef cScriptDlg<0> cDlgA;
typedef cScriptDlg<1> cDlgB;

TEST_F(WndTest, DoModalReturnsTheEndCodeAndRefusesAnOpenWindow)
{
    cDlgA dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    INT_PTR nInner = -1;
    // The init hook posts WM_APP, so the nested DoModal and the End run from inside the running
    // modal loop.
    dlg.m_fnInit = [](cScriptDlgBase& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
    dlg.m_fnApp = [&](cScriptDlgBase& d) {
        nInner = d.DoModal(0);  // the object's window is open
        d.End(42);
    };
    // DoModal returns the value given to End; the nested call on the same object returns 0 at once
    // instead of opening a second window.
    EXPECT_EQ(42, dlg.DoModal(0));
    EXPECT_EQ(0, nInner);
    EXPECT_EQ(1, dlg.m_nInit);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_TRUE(m_Manager.m_lWnd.empty()) << "a modal window is not registered";
}

TEST_F(WndTest, JapaneseCaptionReadsBackInCodePage932)
{
    cDlgA dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    std::string strCaption;
    dlg.m_fnInit = [&](cScriptDlgBase& d) {
        char sz[256] = "";
        // The A functions return text in the ANSI code page, so the expected strings below must be
        // in that code page too.
        GetWindowTextA(d.m_hWnd, sz, sizeof(sz));
        strCaption = sz;
        char szButton[64] = "";
        GetDlgItemTextA(d.m_hWnd, IDC_TEST_BUTTON, szButton, sizeof(szButton));
        strCaption += "|";
        strCaption += szButton;
        d.End(1);
    };
    dlg.DoModal(0);
    EXPECT_EQ(std::string("テスト用ダイアログ|ボタン"), strCaption);
}

TEST_F(WndTest, CreateTwiceMakesTheWindowAnewAndRegistersOnce)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    HWND hFirst = dlg.m_hWnd;
    ASSERT_TRUE(IsWindow(hFirst));
    // A second Create on an open dialog destroys the old window and builds a new one; the init
    // hook runs again, taking m_nInit to 2, but the manager list still holds a single entry.
    dlg.Create(0, 1);
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_EQ(2, dlg.m_nInit);
    EXPECT_EQ(1u, m_Manager.m_lWnd.size());
    EXPECT_EQ(&dlg, dlg.m_pRegKey);
    // The new window is subclassed like the first one.
    EXPECT_EQ(&dlg, GetPropA(dlg.m_hWnd, DLG_CLASS));
    // Captures message boxes so the test can show that a normal Destroy reports nothing.
    cBoxCapture boxes;
    dlg.Destroy();
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_TRUE(m_Manager.m_lWnd.empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WndTest, DestroyOfAnUnlistedWindowReportsAndStillDestroys)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    HWND hWnd = dlg.m_hWnd;
    // Removing the registration first makes Destroy meet a window the manager does not list; it
    // still destroys the window but shows one error box.
    ASSERT_TRUE(m_Manager.Unregister(&dlg));
    cBoxCapture boxes;
    dlg.Destroy();
    EXPECT_FALSE(IsWindow(hWnd));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(std::string("ウインドウの破棄に失敗！"), boxes.Boxes()[0].strText);
    // A window already gone and unlisted: nothing to report.
    dlg.Destroy();
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST_F(WndTest, CreateFailureIsAResourceShortage)
{
    cDlgA dlg(999, m_pFrame, WNDKIND_DIALOG, &m_Manager);  // no such template
    // Template 999 does not exist, so creation fails: the dialog keeps no window, g_bFatal becomes
    // 1 and a WM_CLOSE is posted to the frame, which PeekMessage then finds and removes.
    dlg.Create(RUNFLAG_DISABLEALL, 1);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(1, g_bFatal);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, m_pFrame->m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(WndTest, CommandArrivingDuringItsOwnHandlingIsDropped)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    LRESULT nInner = -1;
    // The handler for 7000 sends 7001 to the same dialog while still inside its own handling; that
    // nested command is dropped, SendMessage returns 0 and only 7000 is recorded.
    dlg.m_fnCommand = [&](WPARAM wParam, LPARAM) {
        if (LOWORD(wParam) == 7000) nInner = SendMessageA(dlg.m_hWnd, WM_COMMAND, 7001, 0);
    };
    SendMessageA(dlg.m_hWnd, WM_COMMAND, 7000, 0);
    EXPECT_EQ(0, nInner);
    ASSERT_EQ(1u, dlg.m_vCommands.size());
    EXPECT_EQ(7000u, dlg.m_vCommands[0]);
    // Once the handler has returned, commands pass again.
    SendMessageA(dlg.m_hWnd, WM_COMMAND, 7002, 0);
    EXPECT_EQ(2u, dlg.m_vCommands.size());
}

TEST_F(WndTest, CommandRoutingByKindAndCode)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    // Two controls share id 10; the routing checks below show that only the first of them, edit,
    // is given the command.
    cProbeCtrl edit(CTRL_EDITVAL, 10), edit2(CTRL_TEXT, 10), combo(CTRL_COMBO, 11), check(CTRL_CHECK, 12);
    cProbeCtrl list(CTRL_LIST, IDC_TEST_LIST), button(CTRL_BUTTON, 13);
    // Only list gets a real window, from IDC_TEST_LIST, and the redraw check below subclasses that
    // window.
    list.Attach(&dlg, IDC_TEST_LIST);
    dlg.m_vpCtrl = {&edit, &edit2, &combo, &check, &list, &button};
    auto Cmd = [&](WORD nId, WORD nCode) { SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(nId, nCode), 0); };

    Cmd(10, EN_UPDATE);  // only the first control of that id and kind
    EXPECT_EQ(1, edit.nChange);
    EXPECT_EQ(0, edit2.nChange);
    Cmd(10, EN_KILLFOCUS);
    EXPECT_EQ(1, edit.nCommit);
    Cmd(11, CBN_SELCHANGE);
    EXPECT_EQ(1, combo.nChange);
    // CBN_DROPDOWN is not a change code, so combo's count stays at 1.
    Cmd(11, CBN_DROPDOWN);
    EXPECT_EQ(1, combo.nChange);
    Cmd(IDC_TEST_LIST, LBN_SELCHANGE);
    Cmd(IDC_TEST_LIST, LBN_KILLFOCUS);
    EXPECT_EQ(1, list.nChange);
    EXPECT_EQ(1, list.nCommit);
    EXPECT_EQ(0, check.nChange + button.nChange);

    // No control takes it: redraw still goes off for every list control.
    static std::vector<WPARAM> s_vRedraw;
    static WNDPROC s_lpfnList;
    s_vRedraw.clear();
    s_lpfnList = (WNDPROC)SetWindowLongPtrA(
        list.m_hWnd, GWLP_WNDPROC, (LONG_PTR)(WNDPROC)[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_SETREDRAW) s_vRedraw.push_back(w);
            return CallWindowProcA(s_lpfnList, h, m, w, l);
        });
    int nDone = list.nDone;
    // Command 13 with code 0 raises list's nDone by one and sends the list a single WM_SETREDRAW
    // with FALSE.
    Cmd(13, 0);
    EXPECT_EQ(nDone + 1, list.nDone);
    EXPECT_EQ(std::vector<WPARAM>{FALSE}, s_vRedraw);
    SetWindowLongPtrA(list.m_hWnd, GWLP_WNDPROC, (LONG_PTR)s_lpfnList);

    // FindCtrlByCommand, traced: a button answers only to code 0, an edit only to EN_UPDATE, a
    // combo only to CBN_SELCHANGE and a check box to any code, even 77; the list's LBN_SELCHANGE
    // and the unknown id 99 both give 0.
    struct sCase {
        WORD nId, nCode, nExpected;
    } cases[] = {{13, 0, 13}, {13, BN_DOUBLECLICKED, 0}, {10, EN_UPDATE, 10}, {10, EN_CHANGE, 0},
                 {12, BN_CLICKED, 12}, {12, 77, 12},  {11, CBN_SELCHANGE, 11}, {11, CBN_EDITCHANGE, 0},
                 {IDC_TEST_LIST, LBN_SELCHANGE, 0}, {99, 0, 0}};
    for (const sCase& c : cases)
        EXPECT_EQ(c.nExpected, dlg.FindCtrlByCommand(MAKEWPARAM(c.nId, c.nCode))) << c.nId << "/" << c.nCode;
    // The probes are locals declared after dlg, so they are destroyed before it; clearing the list
    // keeps the dialog from reaching them afterwards.
    dlg.m_vpCtrl.clear();
}

TEST_F(WndTest, DataExchangeSkipsTheEditedControlAndGuardsTheStore)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    cProbeCtrl a(CTRL_EDITVAL, 1), b(CTRL_TEXT, 2), c(CTRL_CHECK, 2);
    dlg.m_vpCtrl = {&a, &b, &c};
    int nUpdatingSeen = -1;
    struct cSpy : cProbeCtrl {
        cSpy(cDlgWnd* p, int* pSeen) : cProbeCtrl(CTRL_LABEL, 3), pOwner(p), pnSeen(pSeen) {}
        // Records the dialog's m_bUpdating as it is seen from inside a DataToCtrl call.
        void DataToCtrl() override { *pnSeen = pOwner->m_bUpdating; }
        cDlgWnd* pOwner;
        int* pnSeen;
    } spy(&dlg, &nUpdatingSeen);
    dlg.m_vpCtrl.push_back(&spy);
    // DataToCtrls keeps m_bUpdating at 1 while it calls the controls and sets it back to 0
    // afterwards.
    dlg.DataToCtrls();
    EXPECT_EQ(1, nUpdatingSeen);
    EXPECT_EQ(0, dlg.m_bUpdating);
    // b has id 2, so c, which also has id 2, is skipped along with it; only a is refreshed, which
    // raises its count from 1 to 2.
    dlg.RefreshCtrlsExcept(0, &b);  // every control with b's id keeps its text
    EXPECT_EQ(2, a.nData);
    EXPECT_EQ(1, b.nData);
    EXPECT_EQ(1, c.nData);
    // CtrlsToData stores every control once, including the ones the refresh skipped.
    dlg.CtrlsToData();
    EXPECT_EQ(1, a.nStore);
    EXPECT_EQ(1, b.nStore);
    EXPECT_EQ(1, c.nStore);
    dlg.m_vpCtrl.clear();
}

TEST_F(WndTest, NotifyStopsAtTheFirstControlThatTakesIt)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    cProbeCtrl a(CTRL_LABEL), b(CTRL_LIST), c(CTRL_LABEL);
    // A nonzero notify result marks the control as taking the message, so c, which comes after it,
    // is never asked.
    b.nNotifyResult = 1;
    dlg.m_vpCtrl = {&a, &b, &c};
    NMHDR nm = {dlg.m_hWnd, 5, 0};
    SendMessageA(dlg.m_hWnd, WM_NOTIFY, 5, (LPARAM)&nm);
    EXPECT_EQ(1, a.nNotify);
    EXPECT_EQ(1, b.nNotify);
    EXPECT_EQ(0, c.nNotify);
    dlg.m_vpCtrl.clear();
}

// A dialog with both built-in bars: vertical range 0..100, page 10.
class ScrollDlgTest : public WndTest {
protected:
    // Gives the dialog a layout with both built-in bars and wraps any init hook the test has
    // already set, so the bar ranges are in place before the test's own hook runs; a modal caller
    // runs DoModal itself afterwards.
    void Open(cScriptDlgBase& dlg, bool bModal)
    {
        dlg.SetLayout(200, 150, 100, 100, 640, 480, 0, 0, 0, 0, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT);
        // The hook is copied by value so that the new lambda does not call itself through
        // m_fnInit.
        auto fnInit = dlg.m_fnInit;
        dlg.m_fnInit = [fnInit](cScriptDlgBase& d) {
            d.m_View.m_Ctrl.Attach(&d, IDC_TEST_VIEW);
            d.m_VScroll.m_Ctrl.SetRange(0, 100);
            d.m_VScroll.m_Ctrl.SetPage(10);
            d.m_HScroll.m_Ctrl.SetRange(0, 50);
            d.m_HScroll.m_Ctrl.SetPage(5);
            if (fnInit) fnInit(d);
        };
        if (!bModal) dlg.Create(0, 1);
    }
};

TEST_F(ScrollDlgTest, ScrollKeysMoveTheBuiltInBarsAndRepaint)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, false);
    cScrollBar& v = dlg.m_VScroll.m_Ctrl;
    cScrollBar& h = dlg.m_HScroll.m_Ctrl;
    ASSERT_TRUE(v.m_hWnd != nullptr);
    ASSERT_EQ(GetDlgItem(dlg.m_hWnd, IDC_VSCROLL), v.m_hWnd);
    EXPECT_EQ(0, v.GetPos());
    // Each key is applied to the position the previous one left. Page Down and Page Up move the
    // vertical bar by its page of 10, Down and Up by 1. End and Home move the horizontal bar by
    // its page of 5, Right and Left by 1. 'A' moves nothing and paints nothing.
    struct sCase {
        WPARAM wKey;
        int nV, nH;
    } cases[] = {{VK_NEXT, 10, 0}, {VK_NEXT, 20, 0}, {VK_DOWN, 21, 0}, {VK_PRIOR, 11, 0}, {VK_UP, 10, 0},
                 {VK_END, 10, 5},  {VK_RIGHT, 10, 6}, {VK_LEFT, 10, 5}, {VK_HOME, 10, 0}, {'A', 10, 0}};
    for (const sCase& c : cases) {
        int nPaint = dlg.ScrollPaints();
        SendMessageA(dlg.m_hWnd, WM_KEYDOWN, c.wKey, 0);
        // Pump lets the posted scroll and paint messages be handled before the positions are read.
        Pump(10);
        EXPECT_EQ(c.nV, v.GetPos()) << c.wKey;
        EXPECT_EQ(c.nH, h.GetPos()) << c.wKey;
        EXPECT_EQ(c.wKey == 'A' ? nPaint : nPaint + 1, dlg.ScrollPaints()) << c.wKey;
    }
    // The bar clamps: no move, no repaint.
    SendMessageA(dlg.m_hWnd, WM_VSCROLL, SB_BOTTOM, (LPARAM)v.m_hWnd);
    EXPECT_EQ(91, v.GetPos());
    int nPaint = dlg.ScrollPaints();
    SendMessageA(dlg.m_hWnd, WM_VSCROLL, SB_PAGEDOWN, (LPARAM)v.m_hWnd);
    EXPECT_EQ(91, v.GetPos());
    EXPECT_EQ(nPaint, dlg.ScrollPaints());
    SendMessageA(dlg.m_hWnd, WM_VSCROLL, SB_TOP, (LPARAM)v.m_hWnd);
    EXPECT_EQ(0, v.GetPos());
}

TEST_F(ScrollDlgTest, ThumbPositionKeepsThePositionAndThumbTrackingMovesIt)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    std::vector<std::pair<int, int>> vTrack;  // (track position sent, bar position after)
    // For each SB_THUMBTRACK the dialog sees, records the track position and the bar's position
    // right after that message is handled.
    dlg.m_fnMsg = [&](UINT uMsg, WPARAM wParam, LPARAM) {
        if (uMsg == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK)
            vTrack.push_back({(int)HIWORD(wParam), dlg.m_VScroll.m_Ctrl.GetPos()});
    };
    Open(dlg, false);
    cScrollBar& v = dlg.m_VScroll.m_Ctrl;
    int nPaint = dlg.ScrollPaints();
    // SB_THUMBPOSITION leaves the bar at 0 and paints nothing.
    SendMessageA(dlg.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 50), (LPARAM)v.m_hWnd);
    EXPECT_EQ(0, v.GetPos());
    EXPECT_EQ(nPaint, dlg.ScrollPaints());

    // A real drag of the thumb: the bar's own tracking loop reads the posted mouse messages.
    SCROLLBARINFO sbi = {sizeof(sbi)};
    ASSERT_TRUE(GetScrollBarInfo(v.m_hWnd, OBJID_CLIENT, &sbi));
    // Aims at the middle of the thumb: half the bar's width across, and halfway between the
    // thumb's top and bottom down.
    int x = (sbi.rcScrollBar.right - sbi.rcScrollBar.left) / 2;
    int y = (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
    // The moves and the release are queued before the button goes down because the bar's tracking
    // loop runs inside the handling of WM_LBUTTONDOWN and reads them from the queue; if they were
    // posted after the SendMessage, they would arrive only after the loop had ended.
    PostMessageA(v.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 30));
    PostMessageA(v.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 60));
    PostMessageA(v.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y + 60));
    SendMessageA(v.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Pump(20);
    ASSERT_FALSE(vTrack.empty());
    // Every tracking step has already moved the bar to the track position when the dialog sees it,
    // and the last step leaves the bar above 0.
    for (const auto& t : vTrack) EXPECT_EQ(t.first, t.second);
    EXPECT_GT(vTrack.back().second, 0);
    EXPECT_GT(dlg.ScrollPaints(), nPaint);
}

TEST_F(ScrollDlgTest, ScrollMessagesReachEveryControlAndOthersBarsAreLeftAlone)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, false);
    cProbeCtrl a(CTRL_SLIDER), b(CTRL_SLIDER);
    dlg.m_vpCtrl.push_back(&a);
    dlg.m_vpCtrl.push_back(&b);
    HWND hOther = GetDlgItem(dlg.m_hWnd, IDC_TEST_LIST);
    // A scroll message from a window other than the built-in bars moves neither built-in bar, but
    // it is passed to every slider control.
    SendMessageA(dlg.m_hWnd, WM_VSCROLL, SB_LINEDOWN, (LPARAM)hOther);
    EXPECT_EQ(0, dlg.m_VScroll.m_Ctrl.GetPos());
    EXPECT_EQ(1, a.nScroll);
    EXPECT_EQ(1, b.nScroll);
    dlg.m_vpCtrl.clear();
}

TEST_F(ScrollDlgTest, KeysReachTheControlsOfModalWindowsOnly)
{
    cDlgA modeless(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(modeless, false);
    cProbeCtrl probe(CTRL_LIST);
    modeless.m_vpCtrl.push_back(&probe);
    // In a modeless dialog Page Down still scrolls by 10, but neither key reaches the controls.
    SendMessageA(modeless.m_hWnd, WM_KEYDOWN, VK_NEXT, 0);
    SendMessageA(modeless.m_hWnd, WM_KEYDOWN, 'X', 0);
    Pump(10);
    EXPECT_TRUE(probe.vKeys.empty());
    EXPECT_EQ(10, modeless.m_VScroll.m_Ctrl.GetPos());
    modeless.m_vpCtrl.clear();
    modeless.Destroy();

    cDlgB modal(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    cProbeCtrl p1(CTRL_LIST), p2(CTRL_LABEL);
    int nPos = -1;
    modal.m_fnInit = [&](cScriptDlgBase& d) {
        d.m_vpCtrl.push_back(&p1);
        d.m_vpCtrl.push_back(&p2);
        PostMessageA(d.m_hWnd, WM_KEYDOWN, VK_NEXT, 0);
        PostMessageA(d.m_hWnd, WM_HOOKKEY, 'X', 0);  // the hook's copy of a pass key
        PostMessageA(d.m_hWnd, WM_APP, 0, 0);
    };
    // Counts WM_APP rounds so that the position is read on the second one.
    int nRound = 0;
    modal.m_fnApp = [&](cScriptDlgBase& d) {
        // The scroll request that the key posted is behind this message: look a round later.
        if (nRound++ == 0) {
            PostMessageA(d.m_hWnd, WM_APP, 0, 0);
            return;
        }
        nPos = d.m_VScroll.m_Ctrl.GetPos();
        d.End(1);
    };
    Open(modal, true);
    // In the modal dialog every control, not just the first, gets both the key and the hook's
    // copy, and the scroll still happens.
    EXPECT_EQ(1, modal.DoModal(0));
    EXPECT_EQ((std::vector<int>{VK_NEXT, 'X'}), p1.vKeys);
    EXPECT_EQ(p1.vKeys, p2.vKeys);
    EXPECT_EQ(10, nPos);
}

TEST_F(ScrollDlgTest, RightButtonUpOnABarShowsNoContextMenu)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, false);
    // An unbound bar passes the right-button release on as a context menu request.
    HWND hPlain = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 16, 80,
                                  dlg.m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(hPlain, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
    Pump(10);
    // The plain bar's release has produced one context menu request; the releases on the bound
    // bars add none.
    int nSeen = dlg.m_nContextMenu;
    SendMessageA(dlg.m_VScroll.m_Ctrl.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
    SendMessageA(dlg.m_HScroll.m_Ctrl.m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
    Pump(10);
    EXPECT_EQ(nSeen, dlg.m_nContextMenu);
    EXPECT_EQ(1, nSeen) << "the unbound bar shows that the request would have been seen";
    // The subclass goes with the bar's window.
    HWND hBar = dlg.m_VScroll.m_Ctrl.m_hWnd;
    EXPECT_EQ(&dlg.m_VScroll.m_Ctrl, GetPropA(hBar, "CTRL_SCROLL_CLASS"));
    // Destroying the dialog removes the bar's subclass and clears its saved procedure.
    dlg.Destroy();
    EXPECT_EQ(nullptr, dlg.m_VScroll.m_Ctrl.m_lpfnPrevProc);
}

TEST_F(ScrollDlgTest, ABarObjectGoneBeforeItsWindowLeavesNoSubclass)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, false);
    const WORD nId = 777;
    HWND hBar = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 16, 80, dlg.m_hWnd,
                                (HMENU)(UINT_PTR)nId, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hBar != nullptr);
    LONG_PTR nOwnProc = GetWindowLongPtrA(hBar, GWLP_WNDPROC);
    // The Elem is on the heap so that it can be deleted while its bar's window still lives.
    cScrollBar::Elem* pElem = new cScrollBar::Elem;
    pElem->SetBind(nId, (HWND*)nullptr, SB_VERT, 0, 0, 10, 1, FALSE);
    // AttachCtrl subclasses the existing window with id 777: the property points at the Elem's
    // control and the window procedure changes.
    dlg.AttachCtrl(*pElem);
    EXPECT_EQ(&pElem->m_Ctrl, GetPropA(hBar, "CTRL_SCROLL_CLASS"));
    EXPECT_NE(nOwnProc, GetWindowLongPtrA(hBar, GWLP_WNDPROC));
    // Deleting the Elem removes the property and restores the bar's own procedure, so later
    // messages never reach a deleted object.
    delete pElem;
    EXPECT_EQ(nullptr, GetPropA(hBar, "CTRL_SCROLL_CLASS"));
    EXPECT_EQ(nOwnProc, GetWindowLongPtrA(hBar, GWLP_WNDPROC));
    SendMessageA(hBar, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));  // reaches the bar's own procedure
    EXPECT_TRUE(DestroyWindow(hBar));
}

TEST_F(ScrollDlgTest, FocusOnABarGoesBackToTheView)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, false);
    SetForegroundWindow(dlg.m_hWnd);
    SetFocus(dlg.m_VScroll.m_Ctrl.m_hWnd);
    // After one message has gone through the dialog, the focus has moved from the bar to the view
    // control.
    SendMessageA(dlg.m_hWnd, WM_NULL, 0, 0);
    EXPECT_EQ(dlg.m_View.m_Ctrl.m_hWnd, GetFocus());
}
}

namespace {
TEST_F(WndTest, AScrollBarWithAHostDrivesThatWindowsOwnBar)
{
    cScriptDlg<0> dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    cScrollBar::Elem elem;
    // Binds to the frame's own vertical bar, with range 0..100 and page 10, rather than to a child
    // window, so there is no window to subclass.
    elem.SetBind((WORD)0, &m_pFrame->m_hWnd, SB_VERT, 7, 0, 100, 10, TRUE);
    elem.m_Ctrl.Bind(&dlg, elem.m_Bind);
    EXPECT_EQ(CTRL_SCROLL, elem.m_Ctrl.m_nKind);
    EXPECT_EQ(7, elem.m_Ctrl.m_nValue);
    EXPECT_EQ(nullptr, elem.m_Ctrl.m_lpfnPrevProc) << "nothing to subclass: the bar is the host's";
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(m_pFrame->m_hWnd, SB_VERT, &si));
    EXPECT_EQ(100, si.nMax);
    EXPECT_EQ(10u, si.nPage);
    // ScrollBy moves by the given amount and returns the new position. 0 + 5 gives 5. Then 5 +
    // 1000 is clamped to 100 - 10 + 1 = 91. With range 0..50 and page 20 the highest position is
    // 50 - 20 + 1 = 31, and -1000 stops at 0.
    EXPECT_EQ(5, elem.m_Ctrl.ScrollBy(5));
    EXPECT_EQ(5, GetScrollPos(m_pFrame->m_hWnd, SB_VERT));
    EXPECT_EQ(91, elem.m_Ctrl.ScrollBy(1000)) << "the bar clamps";
    elem.m_Ctrl.SetRange(0, 50);
    elem.m_Ctrl.SetPage(20);
    EXPECT_EQ(31, elem.m_Ctrl.ScrollBy(1000));
    EXPECT_EQ(0, elem.m_Ctrl.ScrollBy(-1000));
    EXPECT_EQ(0, GetScrollPos(m_pFrame->m_hWnd, SB_HORZ)) << "the other bar is left alone";
}
}
