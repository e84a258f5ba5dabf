// The layout model on real windows: client size with bars, placement, auto-scroll, tool bars.
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
typedef cScriptDlg<0> cDlgA;

// Makes a tool bar of the given height: CCS_NORESIZE and CCS_NOPARENTALIGN keep the control from
// choosing its own size and place, and TB_BUTTONSTRUCTSIZE has to be sent before any buttons are
// added.
HWND MakeToolBar(cDlgWnd& d, int nHeight)
{
    HWND hBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                                WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0, 0, 200,
                                nHeight, d.m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(hBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return hBar;
}

// A client rectangle starts at 0,0, so its right and bottom are the width and height.
SIZE ClientSize(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    return SIZE{rc.right, rc.bottom};
}

TEST_F(WndTest, ClientSizeWithBothBarsAndAToolBar)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.SetLayout(640, 480, 100, 100, 640, 480, 0, 0, 1, 0, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT);
    // The bars of a window are made after its set-up; the next message fixes the layout.
    POINT ptCreated = {-1, -1};
    // The position is read inside the init hook, before the layout settles, so the test can show
    // that settling it does not move the window.
    dlg.m_fnInit = [&](cScriptDlgBase& d) {
        ptCreated = d.GetWindowPos();
        d.m_hToolBar = MakeToolBar(d, 28);
    };
    dlg.Create(0, 1);
    Pump(20);
    // The bar sizes come from the system, so the expected sizes hold whatever the metrics are.
    const int cxV = GetSystemMetrics(SM_CXVSCROLL), cyH = GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(1, dlg.m_bLayoutFixed);
    EXPECT_EQ(28, dlg.GetToolBarHeight());
    // The fix moved the window to where it was.
    POINT ptNow = dlg.GetWindowPos();
    EXPECT_EQ(ptNow.x, dlg.m_nX);
    EXPECT_EQ(ptNow.y, dlg.m_nY);
    EXPECT_EQ(ptCreated.x, ptNow.x);
    EXPECT_EQ(ptCreated.y, ptNow.y);
    // The client area is the 640 by 480 view, one bar width to its right, the 28-pixel tool bar
    // above it and one bar height below it: width 640 + cxV, height 480 + cyH + 28.
    SIZE sz = ClientSize(dlg.m_hWnd);
    EXPECT_EQ(640 + cxV, sz.cx);
    EXPECT_EQ(480 + cyH + 28, sz.cy);
    EXPECT_EQ(640, dlg.m_nViewW);
    EXPECT_EQ(480, dlg.m_nViewH);
    EXPECT_EQ(28, dlg.m_nViewY);

    // The bars run along the view's right and bottom edges.
    RECT rcV = ChildRect(dlg.m_VScroll.m_Ctrl.m_hWnd), rcH = ChildRect(dlg.m_HScroll.m_Ctrl.m_hWnd);
    EXPECT_EQ(640, rcV.left);
    EXPECT_EQ(28, rcV.top);
    EXPECT_EQ(cxV, rcV.right - rcV.left);
    EXPECT_EQ(480, rcV.bottom - rcV.top);
    EXPECT_EQ(0, rcH.left);
    EXPECT_EQ(28 + 480, rcH.top);
    EXPECT_EQ(640, rcH.right - rcH.left);
    EXPECT_EQ(cyH, rcH.bottom - rcH.top);

    // The outer size follows the frame the style asks for; the largest client size is the
    // largest view with the bars around it.
    RECT rcWnd;
    GetWindowRect(dlg.m_hWnd, &rcWnd);
    EXPECT_EQ(rcWnd.right - rcWnd.left, dlg.m_szOuter.cx);
    EXPECT_EQ(rcWnd.bottom - rcWnd.top, dlg.m_szOuter.cy);
    EXPECT_EQ(640 + cxV, dlg.GetOuterWidth());
    EXPECT_EQ(480 + cyH + 28, dlg.GetOuterHeight());
    MINMAXINFO mmi = {};
    SendMessageA(dlg.m_hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    // The tracking limits add the frame sums to a client size: the largest width is built from the
    // view width 640, and the smallest height from the view height 100 given in SetLayout.
    EXPECT_EQ(640 + cxV + dlg.m_Frame.nSumH, mmi.ptMaxTrackSize.x);
    EXPECT_EQ(100 + cyH + 28 + dlg.m_Frame.nSumV, mmi.ptMinTrackSize.y);

    POINT ptBefore = dlg.GetWindowPos();
    // Resizing the view to 320 by 240 keeps the window where it is and moves the vertical bar to x
    // 320.
    dlg.SetClientSize(320, 240);
    sz = ClientSize(dlg.m_hWnd);
    EXPECT_EQ(320 + cxV, sz.cx);
    EXPECT_EQ(240 + cyH + 28, sz.cy);
    EXPECT_EQ(320, dlg.m_nViewW);
    EXPECT_EQ(240, dlg.m_nViewH);
    POINT ptAfter = dlg.GetWindowPos();
    EXPECT_EQ(ptBefore.x, ptAfter.x);
    EXPECT_EQ(ptBefore.y, ptAfter.y);
    rcV = ChildRect(dlg.m_VScroll.m_Ctrl.m_hWnd);
    EXPECT_EQ(320, rcV.left);
    EXPECT_EQ(240, rcV.bottom - rcV.top);
}

TEST_F(WndTest, StatusBarSitsBelowTheView)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.SetLayout(300, 200, 100, 100, 640, 480, 0, 0, 0, 1, 0, 0);
    dlg.m_fnInit = [](cScriptDlgBase& d) {
        d.m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, d.m_hWnd,
                                         nullptr, GetModuleHandleA(nullptr), nullptr);
    };
    dlg.Create(0, 1);
    Pump(20);
    // The status bar's height comes from the control itself, so the checks use it rather than a
    // fixed number.
    int nStatusH = dlg.GetStatusBarHeight();
    ASSERT_GT(nStatusH, 0);
    SIZE sz = ClientSize(dlg.m_hWnd);
    EXPECT_EQ(300, sz.cx);
    EXPECT_EQ(200 + nStatusH, sz.cy);
    EXPECT_EQ(200, dlg.m_nViewH);
    RECT rcStatus = ChildRect(dlg.m_hStatusBar);
    // The view's 200 rows come first, and the status bar then runs from 200 to 200 plus its
    // height.
    EXPECT_EQ(200, rcStatus.top);
    EXPECT_EQ(200 + nStatusH, rcStatus.bottom);
}

class PlaceTest : public WndTest {
protected:
    // The outer size of the template's window, measured once.
    SIZE OuterSize()
    {
        // The dialog is destroyed on return, after its size has been read.
        cDlgA dlg(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager);
        dlg.Create(0, 0);
        RECT rc;
        GetWindowRect(dlg.m_hWnd, &rc);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    }
    RECT PlacedAt(int x, int y)
    {
        cDlgA dlg(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager, x, y);
        dlg.Create(0, 0);
        RECT rc;
        GetWindowRect(dlg.m_hWnd, &rc);
        return rc;
    }
};

TEST_F(PlaceTest, RequestedPositionIsClampedToTheWorkArea)
{
    RECT rcWork;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0));
    SIZE sz = OuterSize();
    // Clamping, traced: x -50 becomes 0 and y -3 becomes 0. A window that would stick out 25
    // pixels past the right edge starts at right minus its width, the same place a window put
    // exactly there keeps. One a pixel further in is left alone. A bottom overshoot of 7 is pulled
    // back the same way.
    struct sCase {
        int x, y, nLeft, nTop;
    } cases[] = {
        {-50, 100, 0, 100},
        {120, -3, 120, 0},
        {rcWork.right - sz.cx + 25, 50, rcWork.right - sz.cx, 50},
        {rcWork.right - sz.cx, 50, rcWork.right - sz.cx, 50},  // touching the edge: ends there
        {rcWork.right - sz.cx - 1, 50, rcWork.right - sz.cx - 1, 50},
        {60, rcWork.bottom - sz.cy + 7, 60, rcWork.bottom - sz.cy},
    };
    for (const sCase& c : cases) {
        RECT rc = PlacedAt(c.x, c.y);
        EXPECT_EQ(c.nLeft, rc.left) << c.x << "," << c.y;
        EXPECT_EQ(c.nTop, rc.top) << c.x << "," << c.y;
    }
    // Without a requested position the window stays where its template puts it.
    RECT rcFree = PlacedAt(WNDPOS_NONE, WNDPOS_NONE);
    // One coordinate is not enough: with only y given, the window lands where it does with none.
    RECT rcOther = PlacedAt(WNDPOS_NONE, 70);
    EXPECT_EQ(rcFree.left, rcOther.left);
    EXPECT_EQ(rcFree.top, rcOther.top);
}

TEST_F(PlaceTest, CentredOverAnAnchorWindow)
{
    MoveWindow(m_pFrame->m_hWnd, 200, 150, 400, 300, TRUE);
    RECT rcFrame, rcFrameClient;
    GetWindowRect(m_pFrame->m_hWnd, &rcFrame);
    GetClientRect(m_pFrame->m_hWnd, &rcFrameClient);
    cDlgA dlg(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.m_pAnchorWnd = m_pFrame;
    dlg.m_bCenter = 1;
    dlg.Create(0, 0);
    RECT rc, rcClient;
    GetWindowRect(dlg.m_hWnd, &rc);
    GetClientRect(dlg.m_hWnd, &rcClient);
    // Centring uses client sizes: half the frame's client width minus half the dialog's client
    // width, added to the frame's outer left; the top is worked out the same way.
    EXPECT_EQ(rcFrame.left + rcFrameClient.right / 2 - rcClient.right / 2, rc.left);
    EXPECT_EQ(rcFrame.top + rcFrameClient.bottom / 2 - rcClient.bottom / 2, rc.top);

    cScriptDlg<1> beside(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    beside.m_pAnchorWnd = m_pFrame;
    // Anchored without m_bCenter, the dialog takes the anchor's top-left corner.
    beside.Create(0, 0);
    GetWindowRect(beside.m_hWnd, &rc);
    EXPECT_EQ(rcFrame.left, rc.left);
    EXPECT_EQ(rcFrame.top, rc.top);
}

TEST_F(WndTest, CenterOnDesktopKeepsTheSize)
{
    cDlgA dlg(IDD_TEST_TINY, m_pFrame, WNDKIND_DIALOG, &m_Manager, 0, 0);
    dlg.Create(0, 1);
    RECT rcBefore, rc, rcDesk;
    GetWindowRect(dlg.m_hWnd, &rcBefore);
    dlg.CenterOnDesktop();
    GetWindowRect(dlg.m_hWnd, &rc);
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    int nW = rcBefore.right - rcBefore.left, nH = rcBefore.bottom - rcBefore.top;
    // For example, a 1024-wide desktop and a 200-wide window give a left of (1024 - 200) / 2 =
    // 412.
    EXPECT_EQ((rcDesk.right - nW) / 2, rc.left);
    EXPECT_EQ((rcDesk.bottom - nH) / 2, rc.top);
    EXPECT_EQ(nW, rc.right - rc.left);
    EXPECT_EQ(nH, rc.bottom - rc.top);
    dlg.MoveTo(33, 44);
    POINT pt = dlg.GetWindowPos();
    EXPECT_EQ(33, pt.x);
    EXPECT_EQ(44, pt.y);
}

TEST_F(WndTest, DragBeyondTheViewScrollsByDistance)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager, 200, 150);
    dlg.SetLayout(200, 150, 100, 100, 640, 480, 0, 0, 0, 0, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT);
    dlg.m_fnInit = [](cScriptDlgBase& d) {
        d.m_HScroll.m_Ctrl.SetRange(0, 100);
        d.m_VScroll.m_Ctrl.SetRange(0, 100);
        d.m_HScroll.m_Ctrl.SetPos(50);
        d.m_VScroll.m_Ctrl.SetPos(50);
    };
    dlg.Create(0, 1);
    Pump(10);
    POINT ptView = {dlg.m_nViewX, dlg.m_nViewY};
    ClientToScreen(dlg.m_hWnd, &ptView);
    // Calls UpdateScroll up to 20 times and returns the number of the call on which a bar first
    // moved, or 0 if none did.
    auto CallsUntilMove = [&](int x, int y, int& nH, int& nV) {
        int nH0 = nH, nV0 = nV;
        for (int i = 1; i <= 20; i++) {
            dlg.UpdateScroll(nH, nV);
            if (nH != nH0 || nV != nV0) return i;
        }
        return 0;
    };
    struct sCase {
        int x, y;  // cursor relative to the view
        int nCalls, dH, dV;
    } cases[] = {
        {-10, 20, 8, -1, 0}, {-40, 20, 1, -1, 0}, {-33, 20, 1, -1, 0}, {-32, 20, 8, -1, 0},
        {210, 20, 8, +1, 0}, {200 + 40, 20, 1, +1, 0}, {20, -5, 8, 0, -1}, {20, 150 + 50, 1, 0, +1},
    };
    for (const sCase& c : cases) {
        // Resets the auto-scroll counters so that each case starts from the same state.
        AutoScrollCounters() = sAutoScroll();
        ASSERT_TRUE(SetCursorPos(ptView.x + c.x, ptView.y + c.y));
        int nH = 1000, nV = 1000;  // outputs are written only when a bar moved
        EXPECT_EQ(c.nCalls, CallsUntilMove(c.x, c.y, nH, nV)) << c.x << "," << c.y;
        EXPECT_EQ(c.dH ? 50 + c.dH : 1000, nH) << c.x << "," << c.y;
        EXPECT_EQ(c.dV ? 50 + c.dV : 1000, nV) << c.x << "," << c.y;
        // Both bars go back to 50 so that each case measures a single step from the middle.
        dlg.m_HScroll.m_Ctrl.SetPos(50);
        dlg.m_VScroll.m_Ctrl.SetPos(50);
    }
    // Inside the view nothing moves and nothing is written.
    AutoScrollCounters() = sAutoScroll();
    SetCursorPos(ptView.x + 20, ptView.y + 20);
    int nH = 7, nV = 7;
    for (int i = 0; i < 10; i++) dlg.UpdateScroll(nH, nV);
    EXPECT_EQ(7, nH);
    EXPECT_EQ(7, nV);
}

int CountToolTips(HWND hOwner)
{
    struct sCount {
        HWND hOwner;
        int n;
    } c = {hOwner, 0};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            sCount* p = (sCount*)lParam;
            char szClass[64] = "";
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (lstrcmpiA(szClass, TOOLTIPS_CLASSA) == 0 && GetWindow(hWnd, GW_OWNER) == p->hOwner) p->n++;
            return TRUE;
        },
        (LPARAM)&c);
    return c.n;
}

int ButtonImage(HWND hBar, int nIndex)
{
    TBBUTTON tb = {};
    // TB_GETBUTTON fills the TBBUTTON, whose iBitmap is the image index the bar uses for that
    // button.
    SendMessageA(hBar, TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&tb);
    return tb.iBitmap;
}

TEST_F(WndTest, ToolButtonsGetImagesAndATooltipEach)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.m_fnInit = [](cScriptDlgBase& d) { d.m_hToolBar = MakeToolBar(d, 28); };
    dlg.Create(0, 1);
    ToolButton std[3];
    SetToolButton(std[0], STD_FILENEW, 40100, TBSTATE_ENABLED, TBSTYLE_BUTTON, "新規");
    SetToolButton(std[1], 0, 0, 0, TBSTYLE_SEP, nullptr);
    SetToolButton(std[2], STD_FILEOPEN, 40101, TBSTATE_ENABLED, TBSTYLE_BUTTON, "開く");
    dlg.AddStdToolButtons(std, 3);
    HWND hBar = dlg.m_hToolBar;
    ASSERT_EQ(3, (int)SendMessageA(hBar, TB_BUTTONCOUNT, 0, 0));
    // The standard images are appended at some offset; nFirst recovers that offset from the first
    // button, and the third button must carry the same offset.
    int nFirst = ButtonImage(hBar, 0) - STD_FILENEW;
    EXPECT_EQ(nFirst + STD_FILEOPEN, ButtonImage(hBar, 2));
    EXPECT_EQ(0, ButtonImage(hBar, 1)) << "a separator keeps its image number";
    EXPECT_EQ(STD_FILENEW, std[0].tb.iBitmap) << "the caller's table is left as it was";
    // There is one tooltip per entry, the separator included.
    EXPECT_EQ(3, CountToolTips(dlg.m_hWnd));

    // A missing bitmap file adds nothing.
    cTempDir dir;
    ToolButton bmp[3];
    SetToolButton(bmp[0], 0, 40200, TBSTATE_ENABLED, TBSTYLE_BUTTON, "一");
    SetToolButton(bmp[1], 0, 0, 0, TBSTYLE_SEP, nullptr);
    SetToolButton(bmp[2], 1, 40201, TBSTATE_ENABLED, TBSTYLE_BUTTON, "二");
    dlg.AddBmpToolButtons(bmp, 3, (dir / "none.bmp").c_str());
    EXPECT_EQ(3, (int)SendMessageA(hBar, TB_BUTTONCOUNT, 0, 0));
    EXPECT_EQ(3, CountToolTips(dlg.m_hWnd));

    // A 48 x 15 picture: three images, every image number shifted, separators included.
    std::string strBmp = dir / "tools.bmp";
    // Each row of a 24-bit bitmap is padded to a multiple of 4 bytes: 48 * 3 = 144 is already one.
    const int nW = 48, nH = 15, nStride = (nW * 3 + 3) & ~3;
    cBytes b;
    // 54 bytes of headers, 14 for the file and 40 for the info, come before the pixels, so the
    // file size is 54 + 144 * 15 = 2214.
    b.I8('B').I8('M').I32(54 + nStride * nH).I32(0).I32(54);
    b.I32(40).I32(nW).I32(nH).I16(1).I16(24).I32(0).I32(nStride * nH).I32(0).I32(0).I32(0).I32(0);
    for (int i = 0; i < nStride * nH; i++) b.I8(0x80);
    ASSERT_TRUE(WriteFileBytes(strBmp, b.Get()));
    // The 48-pixel-wide picture gives three images. Every image number in bmp, the separator's 0
    // included, is shifted by where the images were added. So button 4 equals button 3, and button
    // 5 is one more.
    dlg.AddBmpToolButtons(bmp, 3, strBmp.c_str());
    ASSERT_EQ(6, (int)SendMessageA(hBar, TB_BUTTONCOUNT, 0, 0));
    int nBmpFirst = ButtonImage(hBar, 3);
    EXPECT_GT(nBmpFirst, 0);
    EXPECT_EQ(nBmpFirst, ButtonImage(hBar, 4));
    EXPECT_EQ(nBmpFirst + 1, ButtonImage(hBar, 5));
    EXPECT_EQ(6, CountToolTips(dlg.m_hWnd));
    dlg.Destroy();
}
}

namespace {
TEST_F(WndTest, CursorInTheViewGivesViewAndPopupPoints)
{
    cScriptDlg<0> dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager, 150, 120);
    dlg.SetLayout(200, 150, 100, 100, 640, 480, 0, 0, 1, 0, 0, 0);
    dlg.m_fnInit = [](cScriptDlgBase& d) { d.m_hToolBar = MakeToolBar(d, 28); };
    dlg.Create(0, 1);
    Pump(10);
    // The tool bar is 28 high and the view starts below it, so the view's origin is the client
    // point (0, 28).
    POINT ptView = {0, 28};
    ClientToScreen(dlg.m_hWnd, &ptView);
    ASSERT_TRUE(SetCursorPos(ptView.x + 30, ptView.y + 40));
    ASSERT_TRUE(dlg.GetCursorInView(false, 0));
    EXPECT_EQ(30, dlg.m_Mouse.x);
    EXPECT_EQ(40, dlg.m_Mouse.y);
    RECT rc;
    GetWindowRect(dlg.m_hWnd, &rc);
    // The popup x is the window's left edge plus the view x of 30.
    EXPECT_EQ(rc.left + 30, dlg.m_ptPopup.x);
    EXPECT_EQ(ptView.y + 40, dlg.m_ptPopup.y) << "window top, top frame, tool bar and the view's y";

    // Outside the view only a whole-window request answers.
    ASSERT_TRUE(SetCursorPos(ptView.x + 30, ptView.y - 10));
    // A point above the view fails a view-only request and leaves m_Mouse as it was, with y still
    // 40; a whole-window request answers with the view y of -10.
    EXPECT_FALSE(dlg.GetCursorInView(false, 0));
    EXPECT_EQ(40, dlg.m_Mouse.y);
    EXPECT_TRUE(dlg.GetCursorInView(true, 0));
    EXPECT_EQ(-10, dlg.m_Mouse.y);
}

TEST_F(WndTest, ControlTextHelpers)
{
    cScriptDlg<0> dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    cCtrl button;
    button.Attach(&dlg, IDC_TEST_BUTTON);
    EXPECT_EQ(&dlg, button.m_pOwner);
    EXPECT_EQ(dlg.m_hWnd, button.m_hOwner);
    std::string strText;
    button.GetText(strText);
    EXPECT_EQ("ボタン", strText);
    button.SetTextF("%s %d", "番号", 12);
    button.GetText(strText);
    EXPECT_EQ("番号 12", strText);
    button.SetText("表");
    button.GetText(strText);
    EXPECT_EQ("表", strText);
    button.SetDlgText(std::string("裏"));
    button.GetText(strText);
    EXPECT_EQ("裏", strText);
    // An empty string clears the text.
    button.SetDlgText(std::string());
    button.GetText(strText);
    EXPECT_EQ("", strText);
    // The stored position is in the owner's client area.
    RECT rc = ChildRect(button.m_hWnd);
    EXPECT_EQ(rc.left, button.m_nX);
    EXPECT_EQ(rc.top, button.m_nY);
    button.MoveTo(5, 6);
    rc = ChildRect(button.m_hWnd);
    EXPECT_EQ(5, rc.left);
    EXPECT_EQ(6, rc.top);
    // SetSize changes only the size; the left edge stays at 5.
    button.SetSize(40, 20);
    rc = ChildRect(button.m_hWnd);
    EXPECT_EQ(5, rc.left);
    EXPECT_EQ(40, rc.right - rc.left);
    EXPECT_EQ(20, rc.bottom - rc.top);
    // Assignment takes over only the window, the id and the tooltip text.
    cCtrl copy;
    copy = button;
    EXPECT_EQ(button.m_hWnd, copy.m_hWnd);
    EXPECT_EQ(IDC_TEST_BUTTON, copy.m_nId);
    EXPECT_EQ(nullptr, copy.m_pOwner);
}

TEST_F(WndTest, TopLevelWindowComputesItsFrameAtOnce)
{
    EXPECT_EQ(1, m_pFrame->m_nCreated);
    // Before it has a layout a window keeps the system's tracking limits.
    MINMAXINFO mmi = {};
    mmi.ptMaxTrackSize.x = 1234;
    mmi.ptMinTrackSize.y = 56;
    SendMessageA(m_pFrame->m_hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    EXPECT_EQ(1234, mmi.ptMaxTrackSize.x);
    EXPECT_EQ(56, mmi.ptMinTrackSize.y);
    // SetLayout computes the outer size at once, from the 400 by 300 client size and the style,
    // and it matches what AdjustWindowRectEx gives.
    m_pFrame->SetLayout(400, 300, 100, 100, 800, 600, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
    RECT rcAdjust = {0, 0, 400, 300};
    AdjustWindowRectEx(&rcAdjust, WS_OVERLAPPEDWINDOW, FALSE, 0);
    EXPECT_EQ(rcAdjust.right - rcAdjust.left, m_pFrame->m_szOuter.cx);
    EXPECT_EQ(rcAdjust.bottom - rcAdjust.top, m_pFrame->m_szOuter.cy);
    m_pFrame->SetClientSize(400, 300);
    RECT rc;
    GetClientRect(m_pFrame->m_hWnd, &rc);
    EXPECT_EQ(400, rc.right);
    EXPECT_EQ(300, rc.bottom);
    m_pFrame->Enable(FALSE);
    EXPECT_FALSE(IsWindowEnabled(m_pFrame->m_hWnd));
    m_pFrame->Enable(TRUE);
    EXPECT_TRUE(IsWindowEnabled(m_pFrame->m_hWnd));
}
}
