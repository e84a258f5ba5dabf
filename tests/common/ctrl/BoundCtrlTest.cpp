// The slider, check boxes, labels and buttons on real windows, and the element operations:
// find by id (with the fatal miss), enable, show, attach and register.
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindSlider.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlLabel.h"
#include "tests/common/ctrl/CtrlTestSupport.h"
#include "tests/support/TestSupport.h"
#include <algorithm>

namespace {
class BoundCtrlTest : public CtrlTest {
protected:
    // Commands put the notification code in the high word of wParam. Comparing with the bare id
    // therefore counts only commands whose code is 0, such as BN_CLICKED.
    int CommandsOf(cScriptDlgBase& dlg, WORD nId)
    {
        return (int)std::count(dlg.m_vCommands.begin(), dlg.m_vCommands.end(), (WPARAM)nId);
    }
};

TEST_F(BoundCtrlTest, SliderShowsItsPositionAndTellsTheOwner)
{
    int nValue = 40;
    std::vector<cBindSlider::Elem> vSlider(1);
    vSlider[0].SetBind(IDC_SLIDER, &nValue, 0, 255, 30, 1, IDC_SLIDER_EDIT);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(vSlider); });
    cBindSlider& slider = vSlider[0].m_Ctrl;
    HWND hTrack = slider.m_hWnd;
    HWND hEdit = GetDlgItem(dlg.m_hWnd, IDC_SLIDER_EDIT);
    EXPECT_EQ(CTRL_SLIDER, slider.m_nKind);
    EXPECT_EQ(0, SendMessageA(hTrack, TBM_GETRANGEMIN, 0, 0));
    EXPECT_EQ(255, SendMessageA(hTrack, TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(30, SendMessageA(hTrack, TBM_GETPAGESIZE, 0, 0));
    EXPECT_EQ(40, slider.GetPos());
    EXPECT_EQ("40", TextOf(hEdit));
    EXPECT_EQ(1, CommandsOf(dlg, IDC_SLIDER)) << "binding tells the owner once";
    // The companion edit only shows: it is not registered with the owner.
    ASSERT_EQ(1u, dlg.m_vpCtrl.size());

    // Dragged to 128: the trackbar moves and then reports the scroll to its owner.
    SendMessageA(hTrack, TBM_SETPOS, TRUE, 128);
    // This mirrors the scroll a trackbar sends its parent, with the trackbar's handle in lParam.
    // That handle is how the slider recognises its own scroll.
    SendMessageA(dlg.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 128), (LPARAM)hTrack);
    EXPECT_EQ("128", TextOf(hEdit));
    EXPECT_EQ(2, CommandsOf(dlg, IDC_SLIDER));
    EXPECT_EQ(40, nValue) << "written only by a store";
    // Only this store copies the position into the bound variable.
    dlg.CtrlsToData();
    EXPECT_EQ(128, nValue);

    // The keyboard moves it by the line size, with one command per move.
    SendMessageA(hTrack, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(129, slider.GetPos());
    EXPECT_EQ("129", TextOf(hEdit));
    EXPECT_EQ(3, CommandsOf(dlg, IDC_SLIDER));
    SendMessageA(hTrack, WM_KEYDOWN, VK_NEXT, 0);  // a page: the page size
    // Page Down moves by the page size: 129 + 30 = 159.
    EXPECT_EQ(159, slider.GetPos());
    EXPECT_EQ("159", TextOf(hEdit));
    EXPECT_EQ(4, CommandsOf(dlg, IDC_SLIDER));
    // Another window's scroll is not the slider's.
    SendMessageA(dlg.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 0), 0);
    // With lParam 0 the scroll names no control, so nothing is counted.
    EXPECT_EQ(4, CommandsOf(dlg, IDC_SLIDER));

    // SetPos also refreshes the edit and tells the owner, yet nValue keeps the stored 128.
    slider.SetPos(200);
    EXPECT_EQ("200", TextOf(hEdit));
    EXPECT_EQ(5, CommandsOf(dlg, IDC_SLIDER));
    EXPECT_EQ(128, nValue);
}

TEST_F(BoundCtrlTest, SliderOutsideItsRangeAndWithoutCompanion)
{
    // 300 lies above the maximum of 100, so the slider shows the nearest end. The variable stays
    // 300 until CtrlToData writes the clamped 100.
    int nVolume = 300, nRed = 7;
    std::vector<cBindSlider::Elem> vSlider(2);
    vSlider[0].SetBind(IDC_SLIDER, &nVolume, 0, 100, 10, 1, IDC_SLIDER_EDIT);
    // Companion id 0 means no edit is bound, so m_Edit keeps a null window.
    vSlider[1].SetBind(IDC_EDIT_B, &nRed, 0, 255, 30, 1, 0);  // any item: only its window is used
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AttachCtrls(vSlider); });
    HWND hEdit = GetDlgItem(dlg.m_hWnd, IDC_SLIDER_EDIT);
    EXPECT_EQ(100, vSlider[0].m_Ctrl.GetPos());
    EXPECT_EQ("100", TextOf(hEdit)) << "the nearest end";
    EXPECT_EQ(300, nVolume);
    EXPECT_TRUE(dlg.m_vpCtrl.empty()) << "attached, not registered";
    EXPECT_EQ(nullptr, vSlider[1].m_Ctrl.m_Edit.m_hWnd);
    vSlider[0].m_Ctrl.CtrlToData();
    EXPECT_EQ(100, nVolume);
    // Disabling by id also disables the companion edit.
    EnableCtrl(vSlider, IDC_SLIDER, FALSE);
    EXPECT_FALSE(IsWindowEnabled(vSlider[0].m_Ctrl.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(hEdit));
}

TEST_F(BoundCtrlTest, CheckBoxesStoreTheirState)
{
    int nThree = 0;
    unsigned char nTwo = 1;
    signed char nSigned = 0;
    std::vector<cBindCheck<int>::Elem> vCheckInt(1);
    std::vector<cBindCheck<unsigned char>::Elem> vCheckByte(1);
    std::vector<cBindCheck<signed char>::Elem> vCheckSigned(1);
    vCheckInt[0].SetBind(IDC_CHECK3, &nThree);
    vCheckByte[0].SetBind(IDC_CHECK2, &nTwo);
    // vCheckSigned shares the window of IDC_CHECK2 but is only attached later, after the first
    // stores have run.
    vCheckSigned[0].SetBind(IDC_CHECK2, &nSigned);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) {
        d.AddCtrls(vCheckInt);
        d.AddCtrls(vCheckByte);
        d.DataToCtrls();
    });
    HWND hThree = vCheckInt[0].m_Ctrl.m_hWnd;
    HWND hTwo = vCheckByte[0].m_Ctrl.m_hWnd;
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(hThree, BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_CHECKED, SendMessageA(hTwo, BM_GETCHECK, 0, 0));
    // An automatic three-state box goes checked, then indeterminate.
    SendMessageA(hThree, BM_CLICK, 0, 0);
    SendMessageA(hThree, BM_CLICK, 0, 0);
    SendMessageA(hTwo, BM_CLICK, 0, 0);
    EXPECT_EQ(BST_INDETERMINATE, vCheckInt[0].m_Ctrl.GetCheck());
    // Each click sends one BN_CLICKED command, and the two clicks are counted.
    EXPECT_EQ(2, CommandsOf(dlg, IDC_CHECK3));
    dlg.CtrlsToData();
    // The indeterminate state is stored as 2. Unchecking IDC_CHECK2 stores 0 in the byte.
    EXPECT_EQ(2, nThree);
    EXPECT_EQ(0, nTwo);
    // While the owner fills the controls nothing is stored.
    vCheckInt[0].m_Ctrl.SetCheck(BST_CHECKED);
    // While m_bUpdating is set, CtrlToData leaves the variable alone, so it stays 2 even though
    // the box now shows checked.
    dlg.m_bUpdating = 1;
    vCheckInt[0].m_Ctrl.CtrlToData();
    dlg.m_bUpdating = 0;
    EXPECT_EQ(2, nThree);
    // A byte variable of either sign shows its state.
    dlg.AttachCtrls(vCheckSigned);
    nSigned = 1;
    vCheckSigned[0].m_Ctrl.DataToCtrl();
    EXPECT_EQ(BST_CHECKED, SendMessageA(hTwo, BM_GETCHECK, 0, 0));
    nSigned = 0;
    vCheckSigned[0].m_Ctrl.DataToCtrl();
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(hTwo, BM_GETCHECK, 0, 0));
}

TEST_F(BoundCtrlTest, FindCtrlTakesTheFirstOfAnId)
{
    std::vector<cCtrlButton::Elem> vButton(3);
    vButton[0].SetBind(IDC_BUTTON);
    vButton[1].SetBind(IDOK);
    // Two elements share IDC_BUTTON. FindCtrl returns the earlier one, while all three are
    // registered in table order.
    vButton[2].SetBind(IDC_BUTTON);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { EXPECT_EQ(3, d.AddCtrls(vButton)); });
    EXPECT_EQ(&vButton[0].m_Ctrl, FindCtrl(vButton, IDC_BUTTON));
    EXPECT_EQ(&vButton[1].m_Ctrl, FindCtrl(vButton, IDOK));
    EXPECT_EQ(CTRL_BUTTON, vButton[0].m_Ctrl.m_nKind);
    ASSERT_EQ(3u, dlg.m_vpCtrl.size());
    EXPECT_EQ(&vButton[2].m_Ctrl, dlg.m_vpCtrl[2]);
    // None of these lookups hit a missing id, so the fatal flag stays clear.
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(BoundCtrlTest, MissingIdIsFatalAndClosesTheMainWindow)
{
    cTempDir dir;
    // With the error log on, a miss shows a message box naming the id; cBoxCapture collects it
    // instead of displaying it. The miss also sets g_bFatal and destroys the main frame.
    SetErrorLogFile(1, (dir / "EC_Test.txt").c_str());
    cBoxCapture boxes;
    HWND hFrame = m_pFrame->m_hWnd;
    std::vector<cCtrlLabel::Elem> vLabel;
    // An empty table has no element with id 1234, so the lookup returns null.
    cCtrlLabel* pFound = FindCtrl(vLabel, 1234);
    SetErrorLogFile(0, "");
    EXPECT_EQ(nullptr, pFound);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("コントロールID 【1234】 が見つかりません！", boxes.Boxes()[0].strText);
    EXPECT_EQ(1, g_bFatal);
    EXPECT_FALSE(IsWindow(hFrame));
}

TEST_F(BoundCtrlTest, MissingIdIsSilentWhileTheErrorLogIsOff)
{
    cBoxCapture boxes;
    std::vector<cCtrlLabel::Elem> vLabel(1);
    vLabel[0].SetBind(IDC_LABEL);
    // With the log off, misses on 99 and 98 show no box but still set g_bFatal.
    EnableCtrl(vLabel, 99, FALSE);
    ShowCtrl(vLabel, 98, FALSE);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(1, g_bFatal);
}

TEST_F(BoundCtrlTest, LabelsAndButtonsAreShownAndEnabledByThePage)
{
    std::vector<cCtrlLabel::Elem> vLabel(1);
    std::vector<cCtrlButton::Elem> vButton(1);
    vLabel[0].SetBind(IDC_LABEL);
    vButton[0].SetBind(IDC_BUTTON);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) {
        d.AddCtrls(vLabel);
        d.AddCtrls(vButton);
    });
    cCtrlLabel& label = vLabel[0].m_Ctrl;
    EXPECT_EQ(CTRL_LABEL, label.m_nKind);
    std::string strText;
    label.GetText(strText);
    EXPECT_EQ("ラベル", strText);
    ShowCtrl(vLabel, IDC_LABEL, FALSE);
    EXPECT_FALSE(IsWindowVisible(label.m_hWnd));
    ShowCtrl(vLabel, IDC_LABEL, TRUE);
    EXPECT_TRUE(IsWindowVisible(label.m_hWnd));
    EnableCtrl(vButton, IDC_BUTTON, FALSE);
    EXPECT_FALSE(vButton[0].m_Ctrl.IsEnabled());
    // HasStyle wants every bit of the mask. WS_CHILD alone is present in the second mask, which is
    // not enough.
    EXPECT_TRUE(vButton[0].m_Ctrl.HasStyle(WS_CHILD | WS_VISIBLE));
    EXPECT_FALSE(vButton[0].m_Ctrl.HasStyle(WS_CHILD | WS_VSCROLL));
    // EnableCtrl disabled the button through WS_DISABLED, so removing that bit enables it again.
    vButton[0].m_Ctrl.RemoveStyle(WS_DISABLED);
    EXPECT_TRUE(vButton[0].m_Ctrl.IsEnabled());
    // A click reaches the page's own command handler as it stands.
    SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), (LPARAM)vButton[0].m_Ctrl.m_hWnd);
    EXPECT_EQ(1, CommandsOf(dlg, IDC_BUTTON));
    EXPECT_EQ(IDC_BUTTON, dlg.FindCtrlByCommand(MAKEWPARAM(IDC_BUTTON, BN_CLICKED)));
}

TEST_F(BoundCtrlTest, ContainsPointIncludesAllFourEdges)
{
    std::vector<cCtrlButton::Elem> vButton(1);
    vButton[0].SetBind(IDC_BUTTON);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(vButton); });
    cCtrlButton& button = vButton[0].m_Ctrl;
    RECT rc;
    GetWindowRect(button.m_hWnd, &rc);
    // The screen rectangle's right and bottom edges count as inside, one pixel beyond them does
    // not.
    EXPECT_TRUE(button.ContainsPoint({rc.left, rc.top}));
    EXPECT_TRUE(button.ContainsPoint({rc.right, rc.bottom}));
    EXPECT_FALSE(button.ContainsPoint({rc.right + 1, rc.bottom}));
    EXPECT_FALSE(button.ContainsPoint({rc.left, rc.top - 1}));
    EXPECT_EQ(rc.left, button.m_nScreenX);
    // The client position follows a move.
    button.MoveTo(20, 30);
    RECT rcChild = ChildRect(button.m_hWnd);
    EXPECT_EQ(20, rcChild.left);
    EXPECT_EQ(30, rcChild.top);
    EXPECT_EQ(20, button.m_nX);
    EXPECT_EQ(30, button.m_nY);
}

TEST_F(BoundCtrlTest, CopiesAndAssignment)
{
    cCtrlLabel a;
    // The handle is only copied and compared, never used as a window.
    a.m_hWnd = (HWND)0x1234;
    a.m_nId = 7;
    a.m_nX = 5;
    a.m_strTip = "tip";
    cCtrlLabel b(a);
    EXPECT_EQ(5, b.m_nX) << "a copy takes every field";
    cCtrlLabel c;
    c = a;
    EXPECT_EQ((HWND)0x1234, c.m_hWnd);
    EXPECT_EQ(7, c.m_nId);
    EXPECT_EQ("tip", c.m_strTip);
    // c was default-constructed, so its m_nX keeps the 0 it started with.
    EXPECT_EQ(0, c.m_nX) << "assignment takes only the window, the id and the tip";
}
}

namespace {
class ImageTest : public CtrlTest {};

TEST_F(ImageTest, KeepsTheTemplatePlaceAndSize)
{
    std::vector<cCtrlImage::Elem> vImage(1);
    // A zero size and a position of -1 keep the template's rectangle. The back buffer then takes
    // the client size at 32 bits per pixel.
    vImage[0].SetBind(IDC_IMAGE, 0, 0, -1, -1);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    RECT rcBefore = {};
    Open(dlg, [&](cScriptDlgBase& d) {
        rcBefore = ChildRect(GetDlgItem(d.m_hWnd, IDC_IMAGE));
        d.AddCtrls(vImage);
    });
    cCtrlImage& image = vImage[0].m_Ctrl;
    EXPECT_EQ(CTRL_IMAGE, image.m_nKind);
    RECT rcAfter = ChildRect(image.m_hWnd);
    EXPECT_EQ(rcBefore.left, rcAfter.left);
    EXPECT_EQ(rcBefore.top, rcAfter.top);
    EXPECT_EQ(rcBefore.right, rcAfter.right);
    RECT rcClient;
    GetClientRect(image.m_hWnd, &rcClient);
    EXPECT_EQ(rcClient.right, image.m_Back.GetWidth());
    EXPECT_EQ(rcClient.bottom, image.m_Back.GetHeight());
    EXPECT_EQ(32, image.m_Back.GetBitCount());
    EXPECT_TRUE(image.m_Screen.GetDC() != nullptr);
}

TEST_F(ImageTest, SizedInPixelsAndPlacedInDialogUnits)
{
    std::vector<cCtrlImage::Elem> vImage(1);
    // The size is given in pixels and the position in dialog units. For example, if MapDialogRect
    // turned 4 horizontal units into 6 pixels, the left edge would be 10 * 6 / 4 = 15.
    vImage[0].SetBind(IDC_IMAGE, 64, 48, 10, 20);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(vImage); });
    cCtrlImage& image = vImage[0].m_Ctrl;
    // Units scaled by the mapped rectangle (4, 8), rounded down.
    RECT rcBase = {4, 8, 0, 0};
    MapDialogRect(dlg.m_hWnd, &rcBase);
    RECT rc = ChildRect(image.m_hWnd);
    EXPECT_EQ(10 * rcBase.left / 4, rc.left);
    EXPECT_EQ(20 * rcBase.top / 8, rc.top);
    EXPECT_EQ(64, rc.right - rc.left);
    EXPECT_EQ(48, rc.bottom - rc.top);
    EXPECT_EQ(64, image.m_Back.GetWidth());
    EXPECT_EQ(48, image.m_Back.GetHeight());
    EXPECT_EQ(rc.left, image.m_nX);
    // The back buffer copied to the screen side draws on the control.
    image.m_Back.Fill(RGB(255, 0, 0));
    image.m_Screen.Blt(0, 0, 64, 48, image.m_Back, 0, 0, 1);
    // GdiFlush completes batched drawing before GetPixel reads a point inside the 64×48 area.
    GdiFlush();
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(image.m_Screen.GetDC(), 30, 20));
    // Binding again takes the window's context afresh.
    dlg.AttachCtrls(vImage);
    EXPECT_TRUE(image.m_Screen.GetDC() != nullptr);
    EXPECT_EQ(64, image.m_Back.GetWidth());
}

TEST_F(ImageTest, DialogDrawingViewIsAPictureElement)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) {
        // The dialog's own drawing view binds to IDC_IMAGE at 40×30 and, once added, is the only
        // registered control.
        d.m_View.SetBind(IDC_IMAGE, 40, 30, -1, -1);
        d.AddCtrl(d.m_View);
    });
    EXPECT_EQ(GetDlgItem(dlg.m_hWnd, IDC_IMAGE), dlg.m_View.m_Ctrl.m_hWnd);
    EXPECT_EQ(40, dlg.m_View.m_Ctrl.m_Back.GetWidth());
    ASSERT_EQ(1u, dlg.m_vpCtrl.size());
    EXPECT_EQ(&dlg.m_View.m_Ctrl, dlg.m_vpCtrl[0]);
}
}
