// The keyboard hook's decisions, driven through HookProc with synthetic key events while
// real windows are active. The IME's composition state comes from a stand-in.
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <imm.h>

namespace {
typedef cScriptDlg<0> cDlgA;
typedef cScriptDlg<1> cDlgB;

// The composition state FakeComp reports for any window, used by the cases as follows: 1 means
// composing, 0 means not composing, -1 means there is no input context.
int s_nComp = 0;
int FakeComp(HWND) { return s_nComp; }

// Key data in the keyboard hook's lParam layout: a repeat count of 1, and for a release the two
// high bits set, which mark the key as going up after having been down.
const LPARAM PRESS = 0x00000001;
const LPARAM RELEASE = (LPARAM)0xC0000001u;

// One hook call and what it should produce: the return value, the single message copy posted to
// the target if there is one, and whether Ctrl counts as held afterwards.
struct sKeyCase {
    WPARAM wKey;
    LPARAM lData;
    int nComp;
    LRESULT nResult;  // 1 swallowed
    UINT uPosted;     // 0 none
    int bCtrlAfter;
};

class HookTest : public WndTest {
protected:
    void SetUp() override
    {
        WndTest::SetUp();
        // Every test's IME queries go to FakeComp; TearDown restores the previous query and checks
        // that no test leaves Ctrl marked as held.
        m_pfnOld = SetHookImeQuery(FakeComp);
    }
    void TearDown() override
    {
        SetHookImeQuery(m_pfnOld);
        s_nComp = 0;
        EXPECT_EQ(0, cHook::IsCtrlHeld());
        WndTest::TearDown();
    }
    // Runs the cases in order against the active window; hTarget receives the copies.
    void RunCases(HWND hTarget, const std::vector<sKeyCase>& vCases)
    {
        // Keys another program sent with SendInput reach whichever window has the focus when
        // they arrive: they land and are dropped here, before the cases count what the hook posts.
        for (int n = 0; n < 10; n++) {
            Sleep(10);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
            }
            CountPosted(hTarget, WM_HOOKKEY);
        }
        // The counts are read before each call to discard earlier posts, so the check after the
        // call sees only the message this case posted.
        for (size_t i = 0; i < vCases.size(); i++) {
            const sKeyCase& c = vCases[i];
            s_nComp = c.nComp;
            CountPosted(hTarget, WM_KEYDOWN);
            CountPosted(hTarget, WM_KEYUP);
            CountPosted(hTarget, WM_HOOKKEY);
            EXPECT_EQ(c.nResult, cHook::HookProc(HC_ACTION, c.wKey, c.lData)) << "case " << i;
            for (UINT uMsg : {(UINT)WM_KEYDOWN, (UINT)WM_KEYUP, (UINT)WM_HOOKKEY})
                EXPECT_EQ(uMsg == c.uPosted ? 1 : 0, CountPosted(hTarget, uMsg)) << "case " << i << " msg " << uMsg;
            EXPECT_EQ(c.bCtrlAfter, cHook::IsCtrlHeld()) << "case " << i;
        }
    }
    HookImeQuery m_pfnOld = nullptr;
};

TEST_F(HookTest, EscapeInAWindowWithoutAHookIsSwallowedUnlessAnImeComposes)
{
    SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_EQ(m_pFrame->m_hWnd, GetActiveWindow());
    RunCases(m_pFrame->m_hWnd, {
                                   {VK_ESCAPE, PRESS, 0, 1, 0, 0},
                                   {VK_ESCAPE, RELEASE, 0, 1, 0, 0},
                                   {VK_ESCAPE, PRESS, 1, 0, 0, 0},   // the IME takes it
                                   {VK_ESCAPE, PRESS, -1, 0, 0, 0},  // no input context
                                   {VK_RETURN, PRESS, 0, 0, 0, 0},
                                   {'A', PRESS, 0, 0, 0, 0},
                               });
    // Codes the hook must not act on.
    s_nComp = 0;
    // Only HC_ACTION is acted on; every other code passes with 0, even for Escape.
    EXPECT_EQ(0, cHook::HookProc(HC_NOREMOVE, VK_ESCAPE, PRESS));
    EXPECT_EQ(0, cHook::HookProc(-1, VK_ESCAPE, PRESS));
}

TEST_F(HookTest, WithoutAHookWindowTheSystemImeIsAsked)
{
    SetHookImeQuery(nullptr);  // the real input context of the frame
    SetForegroundWindow(m_pFrame->m_hWnd);
    cBoxCapture boxes;
    SetErrorLogFile(0, "");
    LRESULT r = cHook::HookProc(HC_ACTION, VK_ESCAPE, PRESS);
    // With a context and no composition Escape is swallowed; without a context it passes.
    HIMC hImc = ImmGetContext(m_pFrame->m_hWnd);
    // The expected result depends on whether the frame has an input context on this system, so it
    // is taken from ImmGetContext.
    EXPECT_EQ(hImc ? 1 : 0, r);
    if (hImc) ImmReleaseContext(m_pFrame->m_hWnd, hImc);
    EXPECT_TRUE(boxes.Boxes().empty()) << "the error box appears only with the error log on";
}

TEST_F(HookTest, ModelessWindowGetsNoCopiesWhileCtrlIsHeld)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    SetForegroundWindow(dlg.m_hWnd);
    ASSERT_EQ(dlg.m_hWnd, GetActiveWindow());
    // Traced in order: Return passes as a key-down copy unless composing; Tab is left alone; F1
    // and Down come as WM_HOOKKEY copies, but F1 while composing comes as a key-down; Ctrl going
    // down is not copied and marks Ctrl as held, so 'C' gives nothing until Ctrl is released with
    // a key-up copy.
    RunCases(dlg.m_hWnd, {
                             {VK_RETURN, PRESS, 1, 0, 0, 0},  // confirms the composition
                             {VK_RETURN, PRESS, 0, 0, WM_KEYDOWN, 0},
                             {VK_RETURN, PRESS, -1, 0, WM_KEYDOWN, 0},
                             {VK_TAB, PRESS, 0, 0, 0, 0},
                             {VK_F1, PRESS, 0, 0, WM_HOOKKEY, 0},
                             {VK_DOWN, PRESS, 0, 0, WM_HOOKKEY, 0},
                             {VK_F1, PRESS, 1, 0, WM_KEYDOWN, 0},
                             {VK_F9, PRESS, 0, 0, WM_KEYDOWN, 0},
                             {VK_ESCAPE, PRESS, 0, 0, WM_KEYDOWN, 0},
                             {'A', RELEASE, 0, 0, WM_KEYUP, 0},
                             {VK_CONTROL, PRESS, 0, 0, 0, 1},
                             {'C', PRESS, 0, 0, 0, 1},
                             {VK_SPACE, PRESS, 0, 0, WM_HOOKKEY, 1},  // pass keys still come
                             {'C', RELEASE, 0, 0, 0, 1},
                             {VK_CONTROL, RELEASE, 0, 0, WM_KEYUP, 0},
                             {'C', PRESS, 0, 0, WM_KEYDOWN, 0},
                         });
    dlg.m_vpCtrl.clear();
}

TEST_F(HookTest, ModalWindowGetsEveryKey)
{
    cDlgB dlg(IDD_TEST_MODAL, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.m_fnInit = [](cScriptDlgBase& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
    dlg.m_fnApp = [&](cScriptDlgBase& d) {
        SetForegroundWindow(d.m_hWnd);
        EXPECT_EQ(d.m_hWnd, GetActiveWindow());
        // RunCases runs from the WM_APP handler, so the modal loop is active while the hook
        // decides; Ctrl and 'C' are copied as plain key-down and key-up messages, and Ctrl is
        // still tracked.
        RunCases(d.m_hWnd, {
                               {VK_CONTROL, PRESS, 0, 0, WM_KEYDOWN, 1},
                               {'C', PRESS, 0, 0, WM_KEYDOWN, 1},
                               {'C', RELEASE, 0, 0, WM_KEYUP, 1},
                               {VK_CONTROL, RELEASE, 0, 0, WM_KEYUP, 0},
                               {VK_TAB, PRESS, 0, 0, 0, 0},
                           });
        d.End(1);
    };
    EXPECT_EQ(1, dlg.DoModal(0));
}

TEST_F(HookTest, AHookOfAnotherWindowPassesEverything)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.Create(0, 1);
    // The frame carries a hook that still names the dialog.
    SetPropA(m_pFrame->m_hWnd, "cHook", &dlg.m_Hook);
    SetForegroundWindow(m_pFrame->m_hWnd);
    // With the frame active and its hook naming the dialog, nothing is swallowed, nothing is
    // posted and Ctrl is not tracked.
    RunCases(dlg.m_hWnd, {
                             {'A', PRESS, 0, 0, 0, 0},
                             {VK_ESCAPE, PRESS, 0, 0, 0, 0},
                             {VK_CONTROL, PRESS, 0, 0, 0, 0},
                         });
    RemovePropA(m_pFrame->m_hWnd, "cHook");
}

TEST_F(HookTest, AHookedPassKeyArrivesAsAKeyDown)
{
    cDlgA dlg(IDD_TEST_VIEW, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    dlg.SetLayout(200, 150, 100, 100, 640, 480, 0, 0, 0, 0, 0, SCROLLBITS_VERT);
    dlg.m_fnInit = [](cScriptDlgBase& d) { d.m_VScroll.m_Ctrl.SetRange(0, 100); };
    std::vector<WPARAM> vKeys;
    dlg.m_fnMsg = [&](UINT uMsg, WPARAM wParam, LPARAM) {
        if (uMsg == WM_KEYDOWN) vKeys.push_back(wParam);
    };
    dlg.Create(0, 1);
    SetForegroundWindow(dlg.m_hWnd);
    s_nComp = 0;
    // The hook posts a copy of Down; once pumped, the dialog sees it as WM_KEYDOWN and its
    // vertical bar moves one line, from 0 to 1.
    cHook::HookProc(HC_ACTION, VK_DOWN, PRESS);
    Pump(20);
    EXPECT_EQ(std::vector<WPARAM>{VK_DOWN}, vKeys);
    EXPECT_EQ(1, dlg.m_VScroll.m_Ctrl.GetPos());
}
}
