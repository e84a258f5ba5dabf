// The window framework's rules without windows: frame arithmetic, placement, mouse edges and
// clicks, auto-scroll pacing, scroll positions, accelerator routing, template scaling.
#include "common/ctrl/ScrollBar.h"
#include "common/log/Log.h"
#include "common/wnd/DlgTemplate.h"
#include "common/wnd/FrameLayout.h"
#include "common/wnd/Hook.h"
#include "common/wnd/MouseState.h"
#include "common/wnd/MsgNames.h"
#include "common/wnd/SelRect.h"
#include "common/wnd/WndManager.h"
#include "common/wnd/Wnd.h"
#include "common/wnd/WorkArea.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// Each expected value in the table below is a sum of these entries: the caption is 19, a thick
// frame adds 4 per side, a dialog frame adds 3, a horizontal scroll bar 17 and a vertical one 16.
const sSysMetrics METRICS = {19, 4, 4, 3, 3, 17, 16, 20};

TEST(FrameLayout, ExtrasFollowStyleBarsAndMenu)
{
    // The first five numbers are the frame's own extras; the last three are the space the bars and
    // scroll bars take from the view.
    struct sCase {
        DWORD dwStyle;
        sLayoutOptions opt;
        int nTool, nStatus, nMenuH;
        int nLeft, nRight, nTop, nBottom, nViewRight, nViewTop, nViewBottom;
    } cases[] = {
        {0, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {WS_CAPTION, {0, 0, 0, 0, 0}, 0, 0, 0, 3, 3, 19 + 3, 3, 0, 0, 0},
        {WS_CAPTION | WS_THICKFRAME, {0, 0, 0, 0, 0}, 0, 0, 0, 4, 4, 19 + 4, 4, 0, 0, 0},
        {WS_BORDER, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0},  // any caption bit counts
        {WS_DLGFRAME | WS_HSCROLL | WS_VSCROLL, {0, 0, 0, 0, 0}, 0, 0, 0, 3, 3 + 16, 19 + 3, 3 + 17, 0, 0, 0},
        {WS_CAPTION, {1, 0, 0, 0, 0}, 0, 0, 21, 3, 3, 19 + 3 + 21, 3, 0, 0, 0},
        {0, {0, 1, 1, 0, SCROLLBITS_HORZ | SCROLLBITS_VERT}, 28, 22, 0, 0, 0, 0, 0, 16, 28, 17 + 22},
        {0, {0, 0, 2, 0, SCROLLBITS_VERT}, 28, 22, 0, 0, 0, 0, 0, 16, 0, 0},  // status option 2: not wanted
        {0, {0, 1, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // a wanted bar that does not exist yet
    };
    for (const sCase& c : cases) {
        // For example, WS_CAPTION with menu option 1 and a menu height of 21 gives a top of 19 + 3
        // + 21 = 43.
        sFrameExtras e = CalcFrameExtras(c.dwStyle, c.opt, c.nTool, c.nStatus, c.nMenuH, METRICS);
        SCOPED_TRACE(testing::Message() << std::hex << c.dwStyle << " menu " << c.opt.nMenu);
        EXPECT_EQ(c.nLeft, e.nLeft);
        EXPECT_EQ(c.nRight, e.nRight);
        EXPECT_EQ(c.nTop, e.nTop);
        EXPECT_EQ(c.nBottom, e.nBottom);
        // The sums must always match the sides, so the case table only lists the sides.
        EXPECT_EQ(c.nLeft + c.nRight, e.nSumH);
        EXPECT_EQ(c.nTop + c.nBottom, e.nSumV);
        EXPECT_EQ(c.nViewRight, e.nViewRight);
        EXPECT_EQ(c.nViewTop, e.nViewTop);
        EXPECT_EQ(c.nViewBottom, e.nViewBottom);
        // The view has no left part, so its horizontal sum equals its right side alone.
        EXPECT_EQ(c.nViewRight, e.nViewSumH);
        EXPECT_EQ(c.nViewTop + c.nViewBottom, e.nViewSumV);
    }
}

TEST(FrameLayout, PlacementIsClampedToTheWorkArea)
{
    const RECT rcWork = {0, 0, 1024, 740};
    struct sCase {
        int x, y, w, h, nX, nY;
    } cases[] = {
        {-50, 10, 200, 100, 0, 10},    {10, -1, 200, 100, 10, 0},     {900, 10, 200, 100, 824, 10},
        {824, 10, 200, 100, 824, 10},  {823, 10, 200, 100, 823, 10},  {10, 700, 200, 100, 10, 640},
        {-5, 800, 200, 100, 0, 640},   {100, 100, 2000, 100, -976, 100},
    };
    for (const sCase& c : cases) {
        // A window past the far edge ends flush with it: 900 + 200 > 1024 gives x = 1024 - 200 =
        // 824, while 823 fits and is kept.
        POINT pt = ClampToWorkArea(POINT{c.x, c.y}, c.w, c.h, rcWork);
        EXPECT_EQ(c.nX, pt.x) << c.x << "," << c.y;
        EXPECT_EQ(c.nY, pt.y) << c.x << "," << c.y;
    }
    // The window is centred over the rectangle: 100 + 301 / 2 - 81 / 2 = 100 + 150 - 40 = 210, and
    // 50 + 100 - 20 = 130.
    POINT pt = AnchorPoint(100, 50, 301, 201, 81, 41, 1);  // halves rounded toward zero
    EXPECT_EQ(100 + 150 - 40, pt.x);
    EXPECT_EQ(50 + 100 - 20, pt.y);
    // With the last argument 0, the position is returned unchanged.
    pt = AnchorPoint(100, 50, 301, 201, 81, 41, 0);
    EXPECT_EQ(100, pt.x);
    EXPECT_EQ(50, pt.y);
}

// A window is moved, never resized, into the work area of its monitor; one larger than the
// area on an axis starts at the area's near edge there, so that its caption can be reached.
TEST(WorkArea, WindowsAreMovedInsideNotShrunk)
{
    const RECT rcScreen = {0, 0, 1024, 738};           // a taskbar below
    const RECT rcRight = {1280, 0, 2560, 984};          // a second monitor right of a 1280 one
    const RECT rcLeft = {-1920, -120, 0, 960};          // one left of the primary, set higher
    struct sCase {
        const char* pszName;
        RECT rcWork;
        RECT rc, rcWant;
    } cases[] = {
        {"inside", rcScreen, {100, 50, 400, 250}, {100, 50, 400, 250}},
        {"fills the area exactly", rcScreen, {0, 0, 1024, 738}, {0, 0, 1024, 738}},
        {"touches the right edge", rcScreen, {624, 0, 1024, 100}, {624, 0, 1024, 100}},
        {"crosses the right edge", rcScreen, {724, 100, 1467, 871}, {281, 0, 1024, 771}},
        {"crosses the bottom", rcScreen, {10, 700, 210, 800}, {10, 638, 210, 738}},
        {"above and left of the area", rcScreen, {-30, -80, 470, -6}, {0, 0, 500, 74}},
        {"beyond both far edges", rcScreen, {2000, 1200, 2300, 1400}, {724, 538, 1024, 738}},
        {"wider than the area", rcScreen, {300, 20, 1500, 220}, {0, 20, 1200, 220}},
        {"taller than the area", rcScreen, {900, 100, 1000, 900}, {900, 0, 1000, 800}},
        {"larger both ways", rcScreen, {50, 50, 1250, 950}, {0, 0, 1200, 900}},
        {"right monitor, from the primary", rcRight, {100, 100, 400, 300}, {1280, 100, 1580, 300}},
        {"right monitor, past its right", rcRight, {2400, 900, 2700, 1000}, {2260, 884, 2560, 984}},
        {"right monitor, larger", rcRight, {1500, 10, 3000, 200}, {1280, 10, 2780, 200}},
        {"left monitor, negative area", rcLeft, {-1000, -300, -700, -100}, {-1000, -120, -700, 80}},
        {"left monitor, past its right", rcLeft, {-200, 500, 100, 600}, {-300, 500, 0, 600}},
    };
    // For example, "crosses the right edge" is 743 wide and 771 tall in a 1024 x 738 area: the
    // height does not fit, so top is 0; the width fits, so left is 1024 - 743 = 281.
    for (const sCase& c : cases) {
        const RECT rc = KeepInsideWorkArea(c.rc, c.rcWork);
        EXPECT_EQ(c.rcWant.left, rc.left) << c.pszName;
        EXPECT_EQ(c.rcWant.top, rc.top) << c.pszName;
        // The size is checked on its own, so any shrinking fails even when the corners happen to
        // match.
        EXPECT_EQ(c.rc.right - c.rc.left, rc.right - rc.left) << c.pszName;
        EXPECT_EQ(c.rc.bottom - c.rc.top, rc.bottom - rc.top) << c.pszName;
        EXPECT_EQ(c.rcWant.right, rc.right) << c.pszName;
        EXPECT_EQ(c.rcWant.bottom, rc.bottom) << c.pszName;
    }
}

TEST(MouseState, EdgesAreSeenOncePerPress)
{
    sMouseState st = {};
    sMouseEdges edges = {};
    // Each flag enables one part of the update: button state, press edges and release edges.
    const int ALL = MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED;
    struct sStep {
        int bL, bR;
        int bLPressed, bRPressed, bLReleased, bRReleased;
    } steps[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0},
        {0, 1, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0},
    };
    // A press or release flag is 1 only on the step where that button changes; holding a button
    // for a second step clears it.
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        const sStep& s = steps[i];
        // The edges object is passed again on each call, so the state and edges of one step carry
        // into the next.
        UpdateMouseState(st, edges, ALL, s.bL, s.bR);
        EXPECT_EQ(s.bL, st.bLDown) << i;
        EXPECT_EQ(s.bLPressed, st.bLPressed) << i;
        EXPECT_EQ(s.bRPressed, st.bRPressed) << i;
        EXPECT_EQ(s.bLReleased, st.bLReleased) << i;
        EXPECT_EQ(s.bRReleased, st.bRReleased) << i;
    }
    // Without the button bit the state keeps its buttons and sees no edge.
    UpdateMouseState(st, edges, MOUSE_RELEASED, 0, 0);
    // The left button stays down from the last step because the button flag was not given.
    EXPECT_EQ(1, st.bLDown);
    EXPECT_EQ(0, st.bLReleased);
}

TEST(MouseState, ClickDetectorIgnoresAPressFromBeforeTheWindow)
{
    sMouseEdges edges = {};
    const int ALL = MOUSE_BUTTONS | MOUSE_PRESSED | MOUSE_RELEASED;
    // The window opened while the right button was down: it starts disarmed.
    sMouseState st = {};
    UpdateMouseState(st, edges, ALL, 0, 1);
    int bArmed = 0;
    // The right button is already down when the first state is taken, so that press cannot count
    // as a click.
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 1));
    UpdateMouseState(st, edges, ALL, 0, 0);  // that press ends over the window
    EXPECT_EQ(1, st.bRReleased);
    // The release of the earlier press only arms the detector and reports no click.
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 1)) << "arming only";
    EXPECT_EQ(1, bArmed);
    // A whole click now counts, once.
    UpdateMouseState(st, edges, ALL, 0, 1);
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 1));
    UpdateMouseState(st, edges, ALL, 0, 0);
    // A full press and release after arming gives exactly one click.
    EXPECT_TRUE(ClickStep(bArmed, 1, st, 1));
    // The same state seen again gives no second click, so each release counts once.
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 1));
    // Not while the left button is down, not for an inactive window, never before ready.
    bArmed = 1;
    UpdateMouseState(st, edges, ALL, 1, 1);
    UpdateMouseState(st, edges, ALL, 1, 0);
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 1));
    UpdateMouseState(st, edges, ALL, 0, 1);
    UpdateMouseState(st, edges, ALL, 0, 0);
    // With the fourth argument 0 there is no click, but the armed flag stays 1.
    EXPECT_FALSE(ClickStep(bArmed, 1, st, 0));
    EXPECT_EQ(1, bArmed);
    EXPECT_FALSE(ClickStep(bArmed, 0, st, 1));
    // No UpdateMouseState happened since the two refused calls, so this call sees the same release
    // and now reports the click; the refusals neither used up the edge nor disarmed.
    EXPECT_TRUE(ClickStep(bArmed, 1, st, 1));
}

TEST(AutoScroll, NearTheEdgeEveryEighthCallFarOutEveryCall)
{
    struct sCase {
        int nOutside;
        const char* pszPattern;  // one character per call: x = the view moves
    } cases[] = {
        {10, ".......x.......x"}, {1, ".......x"}, {32, ".......x"}, {33, "xxxx"}, {40, "xxx"},
    };
    for (const sCase& c : cases) {
        int nCounter = 0;
        std::string strSeen;
        // Distances from 1 to 32 move the view on every eighth call, and from 33 on they move it
        // on every call.
        for (size_t i = 0; c.pszPattern[i]; i++) strSeen += AutoScrollTick(nCounter, c.nOutside) ? 'x' : '.';
        EXPECT_EQ(std::string(c.pszPattern), strSeen) << c.nOutside;
    }
    // The count goes on where it was when the cursor comes back near the edge.
    int nCounter = 0;
    // Five near calls leave the counter part way; a far call then moves the view and resets the
    // counter to 0.
    for (int i = 0; i < 5; i++) AutoScrollTick(nCounter, 10);
    EXPECT_TRUE(AutoScrollTick(nCounter, 40));
    EXPECT_EQ(0, nCounter);
}

TEST(ScrollBar, NewPositionForEachRequest)
{
    // The fields in order are size, mask, nMin 0, nMax 100, nPage 10, nPos 40 and nTrackPos 73.
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 100, 10, 40, 73};
    struct sCase {
        int nCode, nPos;
    } cases[] = {
        {SB_LINEUP, 39},   {SB_LINEDOWN, 41}, {SB_PAGEUP, 30},      {SB_PAGEDOWN, 50}, {SB_THUMBTRACK, 73},
        {SB_TOP, 0},       {SB_BOTTOM, 100},  {SB_THUMBPOSITION, 40}, {SB_ENDSCROLL, 40}, {99, 40},
    };
    // A line step moves by 1 and a page step by nPage (40 - 10 = 30); a thumb track takes
    // nTrackPos; SB_BOTTOM gives nMax itself; a thumb position, end scroll or unknown code keeps
    // nPos.
    for (const sCase& c : cases) EXPECT_EQ(c.nPos, CalcScrollPos(c.nCode, si)) << c.nCode;
}

TEST(WndManager, AcceleratorRouting)
{
    // These are made-up, distinct handle values; the routing rules are tested without real
    // windows.
    HWND hWnd = (HWND)0x100, hSheet = (HWND)0x200, hOther = (HWND)0x300, hList = (HWND)0x400;
    struct sCase {
        int nKind;
        HWND hActive, hSheetPage;
        bool bCurrent;
    } cases[] = {
        {WNDKIND_DIALOG, hWnd, nullptr, true},   {WNDKIND_DIALOG, hOther, nullptr, false},
        {WNDKIND_TOP, hWnd, nullptr, true},      {WNDKIND_PAGE, hWnd, hWnd, false},
        {WNDKIND_PAGE, hSheet, hWnd, true},      {WNDKIND_PAGE, hSheet, hOther, false},
        {WNDKIND_PAGE, hOther, hWnd, false},
    };
    // A dialog or top window is current when it is the active window; a page is current only when
    // its sheet is active and the sheet's current page is the page itself.
    for (const sCase& c : cases)
        EXPECT_EQ(c.bCurrent, IsAccelWindowCurrent(c.nKind, hWnd, hSheet, c.hActive, c.hSheetPage)) << c.nKind;
    EXPECT_FALSE(IsAccelWindowCurrent(WNDKIND_DIALOG, nullptr, nullptr, nullptr, nullptr));
    // When the target is the window itself it is ready whatever has the focus; any other target,
    // such as a list, must hold the focus.
    EXPECT_TRUE(IsAccelTargetReady(hWnd, hWnd, hOther));
    EXPECT_TRUE(IsAccelTargetReady(hWnd, hList, hList));
    EXPECT_FALSE(IsAccelTargetReady(hWnd, hList, hOther));
    // A null target is never ready.
    EXPECT_FALSE(IsAccelTargetReady(hWnd, nullptr, nullptr));
}

TEST(Hook, PassKeys)
{
    // Space, the arrow keys, Delete and F1 to F8 pass; F9 and the other keys listed do not.
    const WPARAM pass[] = {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, VK_F1, VK_F8};
    const WPARAM other[] = {VK_F9, VK_RETURN, VK_TAB, VK_ESCAPE, 'A', VK_INSERT, VK_CONTROL};
    for (WPARAM k : pass) EXPECT_TRUE(cHook::IsPassKey(k)) << k;
    for (WPARAM k : other) EXPECT_FALSE(cHook::IsPassKey(k)) << k;
}

// A DLGTEMPLATE header (18 bytes) and its empty menu, class and title.
std::vector<unsigned char> PlainTemplate(int cx, int cy)
{
    // The header fields are style, extended style, item count, x 5, y 6, cx, cy, followed by three
    // zero words, 24 bytes in all, which puts cx at byte 14 and cy at 16.
    return cBytes().I32(WS_POPUP | WS_CAPTION).I32(0).I16(0).I16(5).I16(6).I16(cx).I16(cy).I16(0).I16(0).I16(0).Get();
}

std::vector<unsigned char> ExTemplate(int cx, int cy)
{
    // The extended header is version 1, signature 0xFFFF, help ID, extended style and style, then
    // count, x, y, cx, cy and three zero words, which puts cx at byte 22 and cy at 24.
    return cBytes().I16(1).I16(0xFFFF).I32(0).I32(0).I32(WS_POPUP).I16(0).I16(5).I16(6).I16(cx).I16(cy)
        .I16(0).I16(0).I16(0).Get();
}

// A little-endian 16-bit word at byte n.
int WordAt(const std::vector<unsigned char>& v, int n) { return v[n] | (v[n + 1] << 8); }

// The expected sizes show the product is cut to an integer: 321 x 1.25 = 401.25 gives 401, and 200
// x 1.15 gives 229.
TEST(DlgTemplate, OnlyTheDialogsOwnSizeIsScaled)
{
    struct sCase {
        bool bEx;
        int cx, cy;
        double rx, ry;
        int nCx, nCy;
    } cases[] = {
        {false, 321, 150, 1.25, 1.0, 401, 150}, {false, 321, 150, 1.0, 1.1, 321, 165},
        {false, 321, 150, 1.0, 1.0, 321, 150},  {false, 100, 200, 0.8, 1.15, 80, 229},
        {true, 321, 150, 1.25, 1.0, 401, 150},  {true, 200, 100, 1.1, 1.25, 220, 125},
        {false, 60000, 10, 1.25, 1.0, (75000 & 0xFFFF), 10},  // a 16-bit word, as the template has it
    };
    for (const sCase& c : cases) {
        std::vector<unsigned char> v = c.bEx ? ExTemplate(c.cx, c.cy) : PlainTemplate(c.cx, c.cy);
        std::vector<unsigned char> vBefore = v;
        ScaleTemplateSize(v.data(), (DWORD)v.size(), c.rx, c.ry);
        int nCx = c.bEx ? 22 : 14, nCy = nCx + 2;
        EXPECT_EQ(c.nCx, WordAt(v, nCx)) << c.cx << " x " << c.rx;
        EXPECT_EQ(c.nCy, WordAt(v, nCy)) << c.cy << " x " << c.ry;
        for (size_t i = 0; i < v.size(); i++) {
            // Every byte outside the cx and cy words must be unchanged.
            if ((int)i < nCx || (int)i >= nCy + 2) {
                EXPECT_EQ(vBefore[i], v[i]) << "byte " << i;
            }
        }
    }
    // A block too short for the header is left alone.
    std::vector<unsigned char> vShort = PlainTemplate(321, 150);
    // Sixteen bytes end before the cy word at bytes 16 and 17, so the whole block is left
    // untouched.
    vShort.resize(16);
    std::vector<unsigned char> vKeep = vShort;
    ScaleTemplateSize(vShort.data(), (DWORD)vShort.size(), 2.0, 2.0);
    EXPECT_EQ(vKeep, vShort);
}

TEST(DlgTemplate, ScalingLogsTheFirstWordsWithinTheBlock)
{
    cTempDir dir;
    std::string strLog = dir / "EC_Words.txt";
    SetErrorLogFile(1, strLog.c_str());
    std::vector<unsigned char> v = PlainTemplate(321, 150);  // 24 bytes: 12 words
    ScaleTemplateSize(v.data(), (DWORD)v.size(), 1.0, 1.5);
    // Scaling with only a vertical rate writes nothing to the log.
    EXPECT_EQ("", ReadFileText(strLog)) << "a vertical rate alone logs nothing";
    ScaleTemplateSize(v.data(), (DWORD)v.size(), 1.25, 1.0);
    SetErrorLogFile(0, "");
    std::string strText = ReadFileText(strLog);
    // The block has 12 words, so 12 lines are written and no index 12 appears.
    EXPECT_EQ(12, (int)std::count(strText.begin(), strText.end(), '\n'));
    EXPECT_NE(std::string::npos, strText.find("pNext_t[7] = \x91\x01\xE1, (short)401, (WORD)401")) << strText;
    EXPECT_NE(std::string::npos, strText.find("pNext_t[0] = , (short)0, (WORD)0")) << strText;
    // Word 1 is the high half of the style, 0x80C0 = 32960 for WS_POPUP | WS_CAPTION, which reads
    // as -32576 when signed.
    EXPECT_NE(std::string::npos, strText.find("pNext_t[1] = \xC0\x80, (short)-32576, (WORD)32960")) << strText;
    EXPECT_EQ(std::string::npos, strText.find("pNext_t[12]"));
}

TEST(SelRect, CornersAndInclusiveSizes)
{
    sSelRect sel = {};
    SetSelRect(sel, 3, 4, 10, 4);
    EXPECT_EQ(1, sel.bActive);
    EXPECT_EQ(3, sel.x1);
    EXPECT_EQ(4, sel.y1);
    EXPECT_EQ(10, sel.x2);
    EXPECT_EQ(4, sel.y2);
    RECT rc = {3, 4, 10, 4};
    // Widths and heights include both edges: 10 - 3 + 1 = 8, and a rectangle with top equal to
    // bottom is 1 high.
    EXPECT_EQ(8, RectWidth(rc));
    EXPECT_EQ(1, RectHeight(rc)) << "a one-row rectangle";
}

TEST(MsgNames, StandardNamesAndNumbers)
{
    EXPECT_STREQ("WM_NULL", GetMsgName(WM_NULL));
    EXPECT_STREQ("WM_INITDIALOG", GetMsgName(WM_INITDIALOG));
    EXPECT_STREQ("WM_KEYDOWN", GetMsgName(WM_KEYDOWN));
    EXPECT_STREQ("WM_MOUSEMOVE", GetMsgName(0x200));
    EXPECT_STREQ("WM_USER", GetMsgName(WM_USER));
    // A number without a name comes back as decimal text; WM_USER has a name, but WM_USER + 1 is
    // returned as 1025.
    EXPECT_STREQ("2024", GetMsgName(2024));
    EXPECT_STREQ("1025", GetMsgName(WM_USER + 1));
}
}
