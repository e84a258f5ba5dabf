// The start dialog under Wine: what it shows, and what Start and Cancel leave in Boot.dat.
#include "game/shell/StartDlg.h"
#include "resources/game/GameIds.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/support/TestSupport.h"
#include <functional>

namespace {

// Adds nothing of its own: the dialog tests below use the frame and manager that WndTest supplies
// (m_pFrame, m_Manager).
class StartDlgTest : public WndTest {};

}  // namespace

TEST(StartDlgPlace, OverTheMiddleOfThePicture)
{
    // A 640 x 480 main rectangle at (100, 50) puts the dialog's corner at (233, 154), and that
    // dialog's rectangle puts the cursor at (414, 352).
    RECT rcMain = {100, 50, 740, 530};
    POINT pt = StartDlgPosition(rcMain);
    EXPECT_EQ(233, pt.x);
    EXPECT_EQ(154, pt.y);
    RECT rcDlg = {233, 154, 600, 450};
    POINT cur = StartDlgCursor(rcDlg);
    EXPECT_EQ(414, cur.x);
    EXPECT_EQ(352, cur.y);
}

TEST_F(StartDlgTest, StartStoresTheAnswerInBootDat)
{
    cTempDir dir;
    const std::string strPath = dir / "Boot.dat";
    cBootData boot;  // no Boot.dat yet: Direct3D, ask
    // The last argument 0 gives the Japanese texts checked below, and the 1 in the next test gives
    // the English ones.
    cStartDlg dlg(m_pFrame, &m_Manager, 10, 10, &boot, strPath.c_str(), "テストゲーム", 0);
    bool bDirect3D = false, bDirectDraw = true, bNoAsk = true;
    std::string strCaption, strOk;
    // The step reads the dialog's first state before any click, so the expectations on the three
    // check boxes describe what it opens with.
    INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
        char sz[256] = "";
        GetWindowTextA(h, sz, sizeof(sz));
        strCaption = sz;
        strOk = DlgItemText(h, IDC_START_OK);
        bDirect3D = IsDlgButtonChecked(h, IDC_START_DIRECT3D) == BST_CHECKED;
        bDirectDraw = IsDlgButtonChecked(h, IDC_START_DIRECTDRAW) == BST_CHECKED;
        bNoAsk = IsDlgButtonChecked(h, IDC_START_NOASK) == BST_CHECKED;
        // DirectDraw and the no-ask box are clicked before OK, so the stored answer differs from
        // the opening state.
        SendDlgItemMessageA(h, IDC_START_DIRECTDRAW, BM_CLICK, 0, 0);
        SendDlgItemMessageA(h, IDC_START_NOASK, BM_CLICK, 0, 0);
        SendDlgItemMessageA(h, IDC_START_OK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(IDOK, n);
    EXPECT_EQ("テストゲーム", strCaption);
    EXPECT_EQ("ゲーム開始", strOk);
    EXPECT_TRUE(bDirect3D);
    EXPECT_FALSE(bDirectDraw);
    EXPECT_FALSE(bNoAsk);
    EXPECT_EQ(0, boot.m_nDrawMode);
    EXPECT_EQ(1, boot.m_bNoAsk);
    EXPECT_EQ(0, dlg.m_bSaveFailed);
    // The whole Boot.dat is compared byte for byte, so any change to the field order or count
    // breaks this test.
    EXPECT_EQ(cBytes().I32(980).I32(2).I32(0).I32(1).I32(0).Get(), ReadFileBytes(strPath));
}

TEST_F(StartDlgTest, CancelAndCloseWriteNothing)
{
    cTempDir dir;
    const std::string strPath = dir / "Boot.dat";
    // Both the Cancel button and WM_CLOSE must end the dialog with 0.
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose);
        cBootData boot;
        boot.m_nDrawMode = 0;  // as a Boot.dat that asks again would have it
        cStartDlg dlg(m_pFrame, &m_Manager, 10, 10, &boot, strPath.c_str(), "Game", 1);
        bool bDirectDraw = false;
        std::string strOk, strNote;
        INT_PTR n = RunDlgWithStep(dlg, [&](HWND h) {
            bDirectDraw = IsDlgButtonChecked(h, IDC_START_DIRECTDRAW) == BST_CHECKED;
            strOk = DlgItemText(h, IDC_START_OK);
            strNote = DlgItemText(h, IDC_START_NOTE);
            // The Direct3D click before leaving must reach neither boot nor the file.
            SendDlgItemMessageA(h, IDC_START_DIRECT3D, BM_CLICK, 0, 0);
            if (bClose) SendMessageA(h, WM_CLOSE, 0, 0);
            else SendDlgItemMessageA(h, IDC_START_CANCEL, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(0, n);
        EXPECT_TRUE(bDirectDraw);
        EXPECT_EQ("Start", strOk);
        EXPECT_EQ("Configure the detail settings at \"System.ini\".", strNote);
        EXPECT_EQ(0, boot.m_nDrawMode);
        EXPECT_FALSE(FileExistsT(strPath));
    }
}
