// Value edits on real edit boxes and up-down buttons: typed sequences, leaving the edit, the
// up-down click, the input method's full-width digits, pasted text and the store guard.
#include "common/ctrl/CtrlEditVal.h"
#include "tests/common/ctrl/CtrlTestSupport.h"
#include "tests/support/TestSupport.h"
#include <imm.h>

namespace {
// One typed sequence: what the edit shows while it has the focus, after leaving it, and what
// the store then writes into the variable.
struct sTyped {
    const char* pszKeys;
    const char* pszShown;
    const char* pszLeft;
    double dStored;
};

// Owns the variable and a one-element binder vector, so the bound Elem points into this page.
// Every test declares the page before the dialog, so it is destroyed after it.
template <class T>
struct sEditPage {
    T value;
    std::vector<typename cCtrlEditVal<T>::Elem> vEdit;
    sEditPage(T init, T min, T max, T step, WORD nSpin = IDC_SPIN_A) : value(init), vEdit(1)
    {
        // An nSpin of 0 binds no up-down button, as SubclassedOnceAndReleasedWithTheWindow shows.
        vEdit[0].SetBind(IDC_EDIT_A, &value, min, max, nSpin, step);
    }
    cCtrlEditVal<T>& Edit() { return vEdit[0].m_Ctrl; }
};

class EditValTest : public CtrlTest {
protected:
    // Each row gets a fresh page starting at 0 and a fresh dialog, so no row sees another's text.
    // The order of checks matters: shown while focused, shown after leaving, and only then stored,
    // since the variable changes only on CtrlsToData.
    template <class T>
    void RunTyped(T min, T max, T step, const std::vector<sTyped>& vCases)
    {
        for (const sTyped& c : vCases) {
            sEditPage<T> page((T)0, min, max, step);
            cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
            Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
            HWND hEdit = page.Edit().m_hWnd;
            SetFocus(hEdit);
            Type(hEdit, c.pszKeys);
            EXPECT_EQ(std::string(c.pszShown), TextOf(hEdit)) << "typed " << c.pszKeys;
            Leave(dlg);
            EXPECT_EQ(std::string(c.pszLeft), TextOf(hEdit)) << "left " << c.pszKeys;
            dlg.CtrlsToData();
            EXPECT_DOUBLE_EQ(c.dStored, (double)page.value) << "stored " << c.pszKeys;
        }
    }
};

// Typed values are clamped at once, so "0" shows 1 and "200" shows 119. Backspace on the selected
// text leaves the edit empty until leaving shows the minimum, 1.
TEST_F(EditValTest, IntegerWithinOneTo119)
{
    RunTyped<int>(1, 119, 1,
                  {
                      {"\x7f" "0", "1", "1", 1},
                      {"\x7f" "200", "119", "119", 119},
                      {"\x7f\b", "", "1", 1},            // empty while focused, the minimum after
                      {"\x7f" "1.", "1", "1", 1},         // a point vanishes at once
                      {"\x7f" "4x2", "42", "42", 42},     // letters are not typed at all
                  });
}

// With a minimum below 0, a lone minus or minus zero reads 0, so leaving shows 0. "-50" is clamped
// to -10 while it is typed.
TEST_F(EditValTest, IntegerWithinMinusTenToTen)
{
    RunTyped<int>(-10, 10, 1,
                  {
                      {"\x7f-", "-", "0", 0},
                      {"\x7f-0", "-0", "0", 0},
                      {"\x7f-00", "-0", "0", 0},
                      {"\x7f-5", "-5", "-5", -5},
                      {"\x7f" "5-", "5", "5", 5},
                      {"\x7f-50", "-10", "-10", -10},
                      {"\x7f" "007", "7", "7", 7},  // leading zeros vanish
                  });
}

// The range bounds the value as well as the type does: short in 0..1000 shows 1000 for 99999. Each
// call makes its own dialogs.
TEST_F(EditValTest, ShortCharAndUnsignedCharLimits)
{
    RunTyped<short>(-32768, 32767, 1, {{"\x7f" "99999", "32767", "32767", 32767}});
    RunTyped<short>(0, 1000, 1, {{"\x7f" "99999", "1000", "1000", 1000}});
    RunTyped<char>(-128, 127, 1, {{"\x7f" "300", "127", "127", 127}, {"\x7f-300", "-128", "-128", -128}});
    RunTyped<unsigned char>(0, 255, 1, {{"\x7f" "300", "255", "255", 255}, {"\x7f-3", "0", "0", 0}});
}

// While focused, a real keeps its typed form, so "1.234" stays until leaving formats it to the two
// places of the step 0.05. A value past the range is replaced at once by the clamped, formatted
// text.
TEST_F(EditValTest, DoubleKeepsItsTypedFormUntilLeft)
{
    RunTyped<double>(0, 10, 0.05,
                     {
                         {"\x7f" "1.234", "1.234", "1.23", 1.23},
                         {"\x7f" "12", "10.00", "10.00", 10},  // beyond the range: shown clamped
                         {"\x7f\b", "", "0.00", 0},
                     });
}

// Clicks the upper or lower half of the up-down button.
void ClickSpin(HWND hSpin, bool bUp)
{
    RECT rc;
    GetClientRect(hSpin, &rc);
    // A quarter of the height from the top or bottom lands in the upper or lower half. The
    // messages go straight to the window, so no real mouse is needed.
    LPARAM pt = MAKELPARAM(rc.right / 2, bUp ? rc.bottom / 4 : rc.bottom * 3 / 4);
    SendMessageA(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    SendMessageA(hSpin, WM_LBUTTONUP, 0, pt);
}

// The edit holds a real, so the up-down must not treat its buddy as an integer, and the edit must
// take a point. Each click steps 0.05 from what the edit shows: 1.23 up is 1.28, then down twice
// is 1.18. Typed 9.99 plus one step clamps to 10.00.
TEST_F(EditValTest, UpDownStepsByTheStep)
{
    sEditPage<double> page(1.23, 0, 10, 0.05);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    HWND hEdit = page.Edit().m_hWnd;
    HWND hSpin = page.Edit().m_Spin.m_hWnd;
    ASSERT_TRUE(hSpin != nullptr);
    EXPECT_EQ("1.23", TextOf(hEdit));
    EXPECT_FALSE(page.Edit().m_Spin.HasStyle(UDS_SETBUDDYINT));
    EXPECT_FALSE(page.Edit().HasStyle(ES_NUMBER));
    ClickSpin(hSpin, true);
    EXPECT_EQ("1.28", TextOf(hEdit));
    ClickSpin(hSpin, false);
    ClickSpin(hSpin, false);
    EXPECT_EQ("1.18", TextOf(hEdit));
    EXPECT_DOUBLE_EQ(1.23, page.value) << "the variable changes only when stored";
    dlg.CtrlsToData();
    EXPECT_DOUBLE_EQ(1.18, page.value);
    // A typed value is the base of the next click; the range holds.
    SetFocus(hEdit);
    Type(hEdit, "\x7f" "9.99");
    ClickSpin(hSpin, true);
    EXPECT_EQ("10.00", TextOf(hEdit));
}

TEST_F(EditValTest, UpDownNotificationOfAnIntegerEdit)
{
    // Step 10 from 5: a delta of 3 gives 35, and a delta of 100 gives 1005, clamped to 119.
    sEditPage<int> page(5, 1, 119, 10);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = page.Edit().m_Spin.m_hWnd;
    nm.hdr.idFrom = IDC_SPIN_A;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = 3;
    // Answered with 1: the up-down button itself neither moves nor writes the edit.
    EXPECT_EQ(1, SendMessageA(dlg.m_hWnd, WM_NOTIFY, IDC_SPIN_A, (LPARAM)&nm));
    EXPECT_EQ("35", TextOf(page.Edit().m_hWnd));
    nm.iDelta = 100;
    SendMessageA(dlg.m_hWnd, WM_NOTIFY, IDC_SPIN_A, (LPARAM)&nm);
    EXPECT_EQ("119", TextOf(page.Edit().m_hWnd));
    // Another id or another code is not the edit's.
    nm.iDelta = -100;
    // The id here is the other edit's, so the edit ignores this notification.
    SendMessageA(dlg.m_hWnd, WM_NOTIFY, IDC_EDIT_B, (LPARAM)&nm);
    nm.hdr.code = NM_CLICK;
    EXPECT_EQ(0, SendMessageA(dlg.m_hWnd, WM_NOTIFY, IDC_SPIN_A, (LPARAM)&nm));
    EXPECT_EQ("119", TextOf(page.Edit().m_hWnd));
}

TEST_F(EditValTest, InputMethodFullWidthDigitsAreTyped)
{
    sEditPage<int> page(0, -1000, 1000, 1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    HWND hEdit = page.Edit().m_hWnd;
    SetFocus(hEdit);
    // Selects all, so the composed result replaces the text.
    Type(hEdit, "\x7f");
    HIMC hImc = ImmGetContext(hEdit);
    ASSERT_TRUE(hImc != nullptr);
    // The wide form: Wine's narrow one passes on only half of a double-byte text.
    wchar_t szWide[] = L"\xFF0D\xFF11\xFF12\x3042";  // full-width minus, one, two; a kana
    // The length is in bytes without the terminator. CPS_COMPLETE then delivers the composition as
    // a result.
    ASSERT_TRUE(ImmSetCompositionStringW(hImc, SCS_SETSTR, szWide, sizeof(szWide) - sizeof(wchar_t), nullptr, 0));
    ImmNotifyIME(hImc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(hEdit, hImc);
    // Pump lets the result messages reach the edit before it is read.
    Pump(20);
    EXPECT_EQ("-12", TextOf(hEdit));
}

// A paste lands through WM_PASTE rather than WM_CHAR, and the text is cleaned afterwards. Unlike
// the input method's result, a pasted full-width digit is not converted, so only the single-byte 1
// and 3 survive.
TEST_F(EditValTest, PastedDoubleByteTextIsRemoved)
{
    sEditPage<int> page(0, 0, 100000, 1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    HWND hEdit = page.Edit().m_hWnd;
    SetFocus(hEdit);
    Type(hEdit, "\x7f");
    ASSERT_TRUE(Paste(hEdit, "1あ２3ｱ"));
    EXPECT_EQ("13", TextOf(hEdit));
    dlg.CtrlsToData();
    EXPECT_EQ(13, page.value);
}

TEST_F(EditValTest, DataToCtrlShowsTheVariableAndStoreClamps)
{
    sEditPage<int> page(500, 1, 119, 1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    HWND hEdit = page.Edit().m_hWnd;
    EXPECT_EQ("119", TextOf(hEdit)) << "shown clamped";
    EXPECT_EQ(500, page.value) << "kept until stored";
    dlg.CtrlsToData();
    EXPECT_EQ(119, page.value);
    // A lone minus typed earlier does not stay once a value is shown.
    SetFocus(hEdit);
    Type(hEdit, "\x7f-");
    page.value = 7;
    // DataToCtrls shows the variable itself, dropping the lone minus kept from typing.
    dlg.DataToCtrls();
    EXPECT_EQ("7", TextOf(hEdit));
}

// SetRange sets the up-down's 32-bit range but does not re-show the edit. SetValue(ReadValue())
// shows 50 again, clamped to 20. EnableCtrl by id enables or disables the edit and its up-down
// together.
TEST_F(EditValTest, SetRangeAndEnableTakeTheUpDownAlong)
{
    sEditPage<int> page(50, 0, 100, 1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    cCtrlEditVal<int>& edit = page.Edit();
    edit.SetRange(-5, 20);
    int nMin = 0, nMax = 0;
    SendMessageA(edit.m_Spin.m_hWnd, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    EXPECT_EQ(-5, nMin);
    EXPECT_EQ(20, nMax);
    EXPECT_EQ("50", TextOf(edit.m_hWnd)) << "shown anew only when next shown";
    edit.SetValue(edit.ReadValue());
    EXPECT_EQ("20", TextOf(edit.m_hWnd));
    EnableCtrl(page.vEdit, IDC_EDIT_A, FALSE);
    EXPECT_FALSE(IsWindowEnabled(edit.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(edit.m_Spin.m_hWnd));
    EXPECT_FALSE(edit.IsEnabled());
    EnableCtrl(page.vEdit, IDC_EDIT_A, TRUE);
    EXPECT_TRUE(IsWindowEnabled(edit.m_Spin.m_hWnd));
}

TEST_F(EditValTest, SubclassedOnceAndReleasedWithTheWindow)
{
    // An nSpin of 0 leaves m_Spin without a window.
    sEditPage<int> page(3, 0, 10, 1, 0);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(page.vEdit); });
    HWND hEdit = page.Edit().m_hWnd;
    EXPECT_EQ(nullptr, page.Edit().m_Spin.m_hWnd);
    // The property holds the cCtrl base pointer, so the comparison casts the edit to that base.
    EXPECT_EQ((HANDLE)static_cast<cCtrl*>(&page.Edit()), GetPropA(hEdit, CTRL_EDITVAL_CLASS));
    // The window procedure is recorded here, so the one after a second binding can be compared
    // with it.
    WNDPROC lpfnSub = (WNDPROC)GetWindowLongPtrA(hEdit, GWLP_WNDPROC);
    dlg.AttachCtrls(page.vEdit);  // binding again keeps the one subclass
    EXPECT_EQ(lpfnSub, (WNDPROC)GetWindowLongPtrA(hEdit, GWLP_WNDPROC));
    Type(hEdit, "\x7f" "x");
    EXPECT_EQ("3", TextOf(hEdit)) << "the filter still works";
    // A window made anew is subclassed anew.
    dlg.Create(0, 1);
    HWND hNew = page.Edit().m_hWnd;
    ASSERT_NE(hEdit, hNew);
    EXPECT_EQ((HANDLE)static_cast<cCtrl*>(&page.Edit()), GetPropA(hNew, CTRL_EDITVAL_CLASS));
    Type(hNew, "\x7f" "5x");
    EXPECT_EQ("5", TextOf(hNew));
}

// A control that, while its owner fills the controls, asks every other one to store.
class cStoreProbe : public cCtrl {
public:
    // Runs inside the owner's DataToCtrls and calls CtrlToData on every other control while that
    // fill is under way.
    void DataToCtrl() override
    {
        for (cCtrl* p : m_pOwner->m_vpCtrl)
            if (p != this) p->CtrlToData();
    }
};

// The probe is pushed ahead of the edit's binders, and 77 is typed before the fill. The variable
// stays 5 and the edit shows 5 again, so a store during the fill changes nothing.
TEST_F(EditValTest, StoringWhileTheOwnerFillsChangesNothing)
{
    sEditPage<int> page(5, 0, 100, 1);
    cStoreProbe probe;
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) {
        probe.Attach(&d, IDC_LABEL);
        d.m_vpCtrl.push_back(&probe);
        d.AddCtrls(page.vEdit);
    });
    SetFocus(page.Edit().m_hWnd);
    Type(page.Edit().m_hWnd, "\x7f" "77");
    dlg.DataToCtrls();
    EXPECT_EQ(5, page.value);
    EXPECT_EQ("5", TextOf(page.Edit().m_hWnd));
}

TEST_F(EditValTest, AMissingDialogItemNeverWritesTheVariable)
{
    int nValue = 42;
    std::vector<cCtrlEditVal<int>::Elem> vEdit(1);
    // 4321 is not among the ids in CtrlTestIds.h, and the binding finds no window for it, as the
    // null m_hWnd shows.
    vEdit[0].SetBind(4321, &nValue, 0, 100, 0, 1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(vEdit); });
    EXPECT_EQ(nullptr, vEdit[0].m_Ctrl.m_hWnd);
    dlg.CtrlsToData();
    EXPECT_EQ(42, nValue);
}
}
