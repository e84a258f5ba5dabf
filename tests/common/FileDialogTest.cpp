// The system's file and folder dialogs under Wine, answered by a helper thread that finds the
// dialog by its title, fills in the name and presses OK or Cancel (cDialogAnswerer), and the
// helper's failure when a dialog never becomes ready.
#include "common/util/FileDialog.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <thread>


TEST(FileDialog, OpenSingleFile)
{
    cTempDir dir;
    WriteFileBytes(dir / "A.bmp", {1});
    char szBuf[MAX_PATH] = "garbage";
    std::vector<std::string> v;
    int r;
    {
        cDialogAnswerer ans("開くテスト", "A.bmp", IDOK);
        r = OpenFileDialog(nullptr, szBuf, sizeof(szBuf), dir.Path().c_str(), "開くテスト",
                           "Bitmap (*.bmp)\0*.bmp\0", "bmp", FALSE, &v);
    }
    ASSERT_EQ(1, r);
    EXPECT_EQ(dir / "A.bmp", std::string(szBuf));
    EXPECT_EQ((std::vector<std::string>{dir / "A.bmp"}), v);
}

TEST(FileDialog, OpenMultipleFiles)
{
    cTempDir dir;
    WriteFileBytes(dir / "A.bmp", {1});
    WriteFileBytes(dir / "B.bmp", {2});
    char szBuf[4096];
    std::vector<std::string> v;
    int r;
    {
        cDialogAnswerer ans("複数選択", "\"A.bmp\" \"B.bmp\"", IDOK);
        r = OpenFileDialog(nullptr, szBuf, sizeof(szBuf), dir.Path().c_str(), "複数選択",
                           "Bitmap (*.bmp)\0*.bmp\0", "bmp", TRUE, &v);
    }
    ASSERT_EQ(1, r);
    std::sort(v.begin(), v.end());
    std::string strFolder = dir.Path().substr(0, dir.Path().size() - 1);
    EXPECT_EQ((std::vector<std::string>{strFolder + "\\A.bmp", strFolder + "\\B.bmp"}), v);
}

TEST(FileDialog, SplitMultiSelection)
{
    std::vector<std::string> v;
    SplitMultiSelection("C:\\x\0A.bmp\0B.bmp\0", v);
    EXPECT_EQ((std::vector<std::string>{"C:\\x\\A.bmp", "C:\\x\\B.bmp"}), v);
    v.clear();
    SplitMultiSelection("C:\\x\\A.bmp\0", v);
    EXPECT_EQ((std::vector<std::string>{"C:\\x\\A.bmp"}), v);
}

TEST(FileDialog, CancelReturnsZeroWithAClearedBuffer)
{
    cTempDir dir;
    char szBuf[MAX_PATH] = "garbage";
    int r;
    {
        cDialogAnswerer ans("取消", "", IDCANCEL);
        r = OpenFileDialog(nullptr, szBuf, sizeof(szBuf), dir.Path().c_str(), "取消", "All\0*.*\0", nullptr, FALSE,
                           nullptr);
    }
    EXPECT_EQ(0, r);
    EXPECT_STREQ("", szBuf);
}

TEST(FileDialog, SaveKeepsTheProposedName)
{
    cTempDir dir;
    char szBuf[MAX_PATH];
    lstrcpyA(szBuf, "Stage1.pltk");
    int r;
    {
        cDialogAnswerer ans("保存テスト", "", IDOK);
        r = SaveFileDialog(nullptr, szBuf, dir.Path().c_str(), "保存テスト", "Palette\0*.pltk\0", "pltk", TRUE);
    }
    ASSERT_EQ(1, r);
    EXPECT_EQ(dir / "Stage1.pltk", std::string(szBuf));

    {
        cDialogAnswerer ans("保存テスト2", "新規", IDOK);
        r = SaveFileDialog(nullptr, szBuf, dir.Path().c_str(), "保存テスト2", "Palette\0*.pltk\0", "pltk", FALSE);
    }
    ASSERT_EQ(1, r);
    EXPECT_EQ(dir / "新規.pltk", std::string(szBuf));
}

TEST(FileDialog, BrowseFolderStartsAtTheGivenFolder)
{
    SetTestBound(10 * 60, "beside a full test run's window tests, Wine's folder chooser has taken over three minutes "
                          "to walk its tree to its start folder");
    cTempDir dir;
    CreateDirectoryA((dir / "選択").c_str(), nullptr);
    char szOut[MAX_PATH];
    int r;
    {
        // The status line shows the selection once the start folder is selected.
        cDialogAnswerer ans("", "", IDOK, dir / "選択");
        r = BrowseFolder(nullptr, szOut, (dir / "選択").c_str(), "フォルダを選んでください");
    }
    ASSERT_EQ(1, r);
    EXPECT_EQ(dir / "選択", std::string(szOut));
}

namespace {
// A child window that counts the reads of its text by another thread of the process: the
// answerer reads a dialog's texts while it waits for its status text.
int s_nTextReads = 0;
LRESULT CALLBACK TextSpyProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_GETTEXT && InSendMessage()) s_nTextReads++;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
} // namespace

// A dialog that goes away before it shows what the answerer waits for is not answered, and the
// test fails when the answerer is joined, naming what the dialog never showed.
TEST(DialogAnswerer, ADialogClosedBeforeItIsReadyFailsTheTestAndGetsNoAnswer)
{
    RegisterTestClass("KorvaneTestTextSpy", TextSpyProc);
    HWND hDlg = CreateWindowExA(0, "#32770", "読み込み待ち", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 240, 120, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hDlg);
    CreateWindowA("BUTTON", "キャンセル", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24, hDlg, (HMENU)(INT_PTR)IDCANCEL, GetModuleHandleA(nullptr),
                  nullptr);
    CreateWindowA("KorvaneTestTextSpy", "読み込み中", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, hDlg, (HMENU)(INT_PTR)100,
                  GetModuleHandleA(nullptr), nullptr);
    s_nTextReads = 0;
    bool bAnswered = true, bPressed = false;
    EXPECT_NONFATAL_FAILURE(
        {
            cDialogAnswerer ans("読み込み待ち", "", IDCANCEL, "読み込み完了");
            // The dialog's messages, until the answerer has read its texts twice, and so has
            // taken in what the first reading found missing (three minutes at most); then it
            // closes.
            for (DWORD dwStart = GetTickCount(); s_nTextReads < 2 && GetTickCount() - dwStart < 180000;) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                MSG msg;
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    bPressed |= msg.hwnd == hDlg && msg.message == WM_COMMAND;
                    DispatchMessageA(&msg);
                }
            }
            DestroyWindow(hDlg);
            bAnswered = ans.Join();
        },
        "the dialog '読み込み待ち' closed before it showed the status text '読み込み完了'");
    EXPECT_GE(s_nTextReads, 2);
    EXPECT_FALSE(bAnswered);
    EXPECT_FALSE(bPressed);
}

// A dialog that stays open but never shows what the answerer waits for gets no answer either:
// the answerer gives up before the test's bound runs out (here a short one), closes it as its
// close box would, and fails the test naming what the dialog never showed.
TEST(DialogAnswerer, ADialogThatNeverBecomesReadyIsClosedUnansweredBeforeTheTestsBound)
{
    SetTestBound(8, "a dialog that never becomes ready, waited for within a short bound");
    const ULONGLONG qwStart = GetTickCount64();
    HWND hDlg = CreateWindowExA(0, "#32770", "準備待ち", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 240, 120, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hDlg);
    CreateWindowA("BUTTON", "キャンセル", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24, hDlg, (HMENU)(INT_PTR)IDCANCEL, GetModuleHandleA(nullptr),
                  nullptr);
    CreateWindowA("STATIC", "読み込み中", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, hDlg, (HMENU)(INT_PTR)100, GetModuleHandleA(nullptr),
                  nullptr);
    bool bAnswered = true, bPressed = false, bClosed = false;
    ULONGLONG qwClosedAt = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            cDialogAnswerer ans("準備待ち", "", IDCANCEL, "準備完了");
            // The dialog's messages until the answerer closes it. Its close is taken here, not
            // passed on: the dialog's own handling of it would press Cancel, the very press that
            // the answerer must not make.
            while (!bClosed && TestTimeLeftMs() > 0) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                MSG msg;
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    if (msg.hwnd == hDlg && msg.message == WM_CLOSE) {
                        bClosed = true;
                        qwClosedAt = GetTickCount64();
                        continue;
                    }
                    bPressed |= msg.hwnd == hDlg && msg.message == WM_COMMAND;
                    DispatchMessageA(&msg);
                }
            }
            bAnswered = ans.Join();
        },
        "the dialog '準備待ち' never showed the status text '準備完了'");
    DestroyWindow(hDlg);
    EXPECT_TRUE(bClosed);
    EXPECT_FALSE(bPressed);
    EXPECT_FALSE(bAnswered);
    // It waited while the bound allowed (six seconds of the eight), and no longer.
    EXPECT_GE(qwClosedAt - qwStart, 5000u);
    EXPECT_LT(qwClosedAt - qwStart, 8000u);
}

TEST(DialogText, GetAndSetItemStrings)
{
    HWND hDlg = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND hEdit = CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 50, 20, hDlg, (HMENU)(INT_PTR)100, nullptr, nullptr);
    ASSERT_NE(nullptr, hEdit);
    SendMessageA(hEdit, EM_LIMITTEXT, 0, 0);
    SetDlgItemStr(hDlg, 100, "テキスト123");
    std::string str;
    GetDlgItemStr(hDlg, 100, str, 260);
    EXPECT_EQ("テキスト123", str);
    GetDlgItemStr(hDlg, 100, str, 4);
    EXPECT_EQ("テキ", str);
    std::string strLong(7000, 'z');
    SetDlgItemStr(hDlg, 100, strLong);
    GetDlgItemStr(hDlg, 100, str, 100000);
    EXPECT_EQ(5119u, str.size());
    DestroyWindow(hDlg);
}
