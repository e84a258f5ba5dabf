// Text fields on real edit boxes: the name and path limits, lines and characters per line
// with wrapping, refused overflow and the refused Backspace, the programmatic text.
#include "common/ctrl/CtrlText.h"
#include "tests/common/ctrl/CtrlTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
class TextTest : public CtrlTest {
protected:
    // Opens the dialog with the three text fields bound: a name of 12 characters, a path of
    // 260 bytes and a text of 3 lines of 10 bytes.
    void OpenTexts(cCtrlDlg& dlg)
    {
        m_vText.resize(3);
        // The name counts characters (last argument 1), so twelve double-byte characters fit,
        // while the path's 260 is in bytes.
        m_vText[0].SetBind(IDC_TEXT_NAME, &m_strName, 12, 1);
        m_vText[1].SetBind(IDC_TEXT_PATH, &m_strPath, 260, 0);
        // A third argument of 0 counts bytes. WrapCountsDoubleByteCharactersAsOne passes 1 to
        // count characters.
        m_vText[2].SetBindLines(IDC_TEXT_LINES, &m_strLines, 0, 10, 3);
        Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(m_vText); });
        // The handles are read after Open, because the binders get their windows only during the
        // dialog's set-up.
        m_hName = m_vText[0].m_Ctrl.m_hWnd;
        m_hPath = m_vText[1].m_Ctrl.m_hWnd;
        m_hLines = m_vText[2].m_Ctrl.m_hWnd;
    }
    // Presses and releases Backspace as the keyboard does, so that its key state is down
    // while the edit handles it.
    void PressBackspace(HWND hEdit)
    {
        SetFocus(hEdit);
        // SendInput goes through the real input queue, so the key state is down when the edit
        // handles the key. The pump between press and release lets the edit handle the press
        // first.
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = VK_BACK;
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(1, &in[0], sizeof(INPUT));
        Pump(30);
        SendInput(1, &in[1], sizeof(INPUT));
        Pump(10);
    }

    // Fixture members, so they outlive the dialog each test binds to them.
    std::string m_strName, m_strPath, m_strLines;
    std::vector<cCtrlText::Elem> m_vText;
    HWND m_hName = nullptr, m_hPath = nullptr, m_hLines = nullptr;
};

TEST_F(TextTest, BinderDefaultsAndLimits)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    const cCtrlText& name = m_vText[0].m_Ctrl;
    // Each buffer is one byte larger than its limit, for the terminator: 13 and 261. The path
    // keeps a line length of 1024, so only its buffer bounds it, and the lines field gets 4096.
    EXPECT_EQ(13, name.m_nBufSize);
    EXPECT_EQ(12, name.m_nCharsPerLine);
    EXPECT_EQ(1, name.m_nMaxLines);
    const cCtrlText& path = m_vText[1].m_Ctrl;
    EXPECT_EQ(261, path.m_nBufSize);
    EXPECT_EQ(1024, path.m_nCharsPerLine);
    const cCtrlText& lines = m_vText[2].m_Ctrl;
    EXPECT_EQ(4096, lines.m_nBufSize);
    EXPECT_EQ(10, lines.m_nCharsPerLine);
    EXPECT_EQ(3, lines.m_nMaxLines);
    EXPECT_EQ(CTRL_TEXT, lines.m_nKind);
}

TEST_F(TextTest, NameTakesTwelveCharacters)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hName);
    Type(m_hName, "abcdefghijklm");
    // The thirteenth single-byte character is refused.
    EXPECT_EQ("abcdefghijkl", TextOf(m_hName));
    Type(m_hName, "\x7f");
    // After selecting all, only twelve of the thirteen fit, 24 bytes, because the name counts
    // characters.
    for (int i = 0; i < 13; i++) TypeText(m_hName, "あ");
    EXPECT_EQ("ああああああああああああ", TextOf(m_hName));
    dlg.CtrlsToData();
    EXPECT_EQ("ああああああああああああ", m_strName);
}

TEST_F(TextTest, PathIsCutAt260Bytes)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hPath);
    ASSERT_TRUE(Paste(m_hPath, std::string(300, 'p').c_str()));
    EXPECT_EQ(std::string(260, 'p'), TextOf(m_hPath));
    dlg.CtrlsToData();
    EXPECT_EQ(std::string(260, 'p'), m_strPath);
    // A double-byte character across the limit is not split.
    Type(m_hPath, "\x7f");
    // With 259 q's, あ would need bytes 260 and 261, so it is dropped together with い.
    ASSERT_TRUE(Paste(m_hPath, (std::string(259, 'q') + "あい").c_str()));
    EXPECT_EQ(std::string(259, 'q'), TextOf(m_hPath));
}

TEST_F(TextTest, EleventhCharacterWrapsToTheNextLine)
{
    m_strLines = "abcdefghij\r\nklm";
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    EXPECT_EQ(m_strLines, TextOf(m_hLines));
    SetFocus(m_hLines);
    // Byte 3 is inside the full first line, so the typed X makes it eleven bytes and j moves down.
    Caret(m_hLines, 3);
    Type(m_hLines, "X");
    EXPECT_EQ("abcXdefghi\r\njklm", TextOf(m_hLines));
    int nStart, nEnd;
    SelOf(m_hLines, nStart, nEnd);
    EXPECT_EQ(4, nStart) << "the caret stays behind the typed character";
    EXPECT_EQ(4, nEnd);
    EXPECT_EQ("abcdefghij\r\nklm", m_strLines) << "written only by a store";
    dlg.CtrlsToData();
    EXPECT_EQ("abcXdefghi\r\njklm", m_strLines);
}

TEST_F(TextTest, OverflowOfTheLastLineIsRefused)
{
    m_strLines = "aaaaaaaaaa\r\nbbbbbbbbbb\r\ncccccccccc";
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hLines);
    // Caret at the end of the third full line. Each typed key below is undone and leaves the text
    // as it was.
    Caret(m_hLines, (int)m_strLines.size());
    Type(m_hLines, "d");
    EXPECT_EQ(m_strLines, TextOf(m_hLines));
    Caret(m_hLines, 0);
    Type(m_hLines, "X");  // would run on into a fourth line
    EXPECT_EQ(m_strLines, TextOf(m_hLines));
    Type(m_hLines, "\r");
    EXPECT_EQ(m_strLines, TextOf(m_hLines));
}

TEST_F(TextTest, BackspaceOntoAFullLineIsRefused)
{
    m_strLines = "abcdefghij\r\nklm";
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hLines);
    // Byte 12 is the start of klm, just after the break. Joining would make a 13-byte line, so the
    // Backspace is refused.
    Caret(m_hLines, 12);
    PressBackspace(m_hLines);
    EXPECT_EQ("abcdefghij\r\nklm", TextOf(m_hLines));
}

TEST_F(TextTest, BackspaceOntoAShortLineJoinsAndWraps)
{
    m_strLines = "abcde\r\nfghijklm";
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hLines);
    // Byte 7 follows the break after abcde. The join gives abcdefghijklm, which wraps after ten
    // bytes, and the caret ends at 5, where the break was.
    Caret(m_hLines, 7);
    PressBackspace(m_hLines);
    EXPECT_EQ("abcdefghij\r\nklm", TextOf(m_hLines));
    int nStart, nEnd;
    SelOf(m_hLines, nStart, nEnd);
    EXPECT_EQ(5, nStart);
}

TEST_F(TextTest, WrapCountsDoubleByteCharactersAsOne)
{
    std::string strMessage;
    std::vector<cCtrlText::Elem> vText(1);
    // Counted, 4 characters a line, 2 lines. Four kana fill 8 bytes, the break adds 2, and お ends
    // at byte 12. The saved start, 10, is the end of the five kana as read before the wrap.
    vText[0].SetBindLines(IDC_TEXT_LINES, &strMessage, 1, 4, 2);
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    Open(dlg, [&](cScriptDlgBase& d) { d.AddCtrls(vText); });
    HWND hEdit = vText[0].m_Ctrl.m_hWnd;
    SetFocus(hEdit);
    for (const char* psz : {"あ", "い", "う", "え", "お"}) TypeText(hEdit, psz);
    EXPECT_EQ("あいうえ\r\nお", TextOf(hEdit));
    int nStart, nEnd;
    SelOf(hEdit, nStart, nEnd);
    EXPECT_EQ(12, nStart) << "behind the wrapped character";
    EXPECT_EQ(10, vText[0].m_Ctrl.m_nSelStart) << "saved as read, before the wrap";
}

TEST_F(TextTest, SetStringShowsAndCutsButDoesNotStore)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    cCtrlText& lines = m_vText[2].m_Ctrl;
    // SetString writes the window and m_strPrev but not the bound variable.
    lines.SetString("ab\r\ncd");
    EXPECT_EQ("ab\r\ncd", TextOf(m_hLines));
    EXPECT_EQ("", m_strLines);
    lines.SetString("ab\r\ncd\r\nef\r\ngh");  // too many lines: cut to one line's length
    EXPECT_EQ("ab\r\ncd\r\nef", TextOf(m_hLines));
    std::string strRead;
    lines.GetString(strRead);
    EXPECT_EQ("ab\r\ncd\r\nef", strRead);
    EXPECT_EQ("ab\r\ncd\r\nef", lines.m_strPrev);
    // Set inside the owner's command handling (its own notifications are dropped there).
    dlg.m_fnCommand = [&](WPARAM wParam, LPARAM) {
        if (LOWORD(wParam) == IDC_BUTTON) lines.SetString("abcdefghijklmno");
    };
    // Sent straight as WM_COMMAND, so no button has to be pressed.
    SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), 0);
    EXPECT_EQ("abcdefghij\r\nklmno", TextOf(m_hLines));
    dlg.CtrlsToData();
    EXPECT_EQ("abcdefghij\r\nklmno", m_strLines);
}

TEST_F(TextTest, DataToCtrlShowsTheStoredTextAsItIs)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    // A record whose text breaks the field's limits is shown whole and stored back whole.
    m_strLines = "1\r\n2\r\n3\r\n4\r\n5";
    // A five-line record breaks the three-line limit, yet it is shown unchanged, and CtrlsToData
    // stores it back unchanged.
    dlg.DataToCtrls();
    EXPECT_EQ(m_strLines, TextOf(m_hLines));
    dlg.CtrlsToData();
    EXPECT_EQ("1\r\n2\r\n3\r\n4\r\n5", m_strLines);
    // Typing then judges against that text.
    SetFocus(m_hLines);
    Caret(m_hLines, 1);
    // The text still has more than three lines, so the typed x is refused.
    Type(m_hLines, "x");
    EXPECT_EQ("1\r\n2\r\n3\r\n4\r\n5", TextOf(m_hLines));
}

TEST_F(TextTest, StoringWhileTheOwnerFillsChangesNothing)
{
    cCtrlDlg dlg(IDD_CTRLS, m_pFrame, WNDKIND_DIALOG, &m_Manager);
    OpenTexts(dlg);
    SetFocus(m_hName);
    Type(m_hName, "typed");
    // With m_bUpdating set, CtrlsToData leaves the name empty although "typed" is in the edit.
    dlg.m_bUpdating = 1;
    dlg.CtrlsToData();
    dlg.m_bUpdating = 0;
    EXPECT_EQ("", m_strName);
}
}
