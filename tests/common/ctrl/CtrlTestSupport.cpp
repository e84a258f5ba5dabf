/*
 * Helpers for the control window tests. CtrlTest registers the up-down and bar control classes
 * before each test and opens the test dialog modeless, running the caller's binding from the
 * dialog's init callback. The free functions drive an edit the way a user would: posting
 * characters, replacing the selection, or pasting through the clipboard. They read text and
 * selection back in bytes. SelOf and Caret convert offsets against the window's text as it is when
 * they are called, so they must follow any change to it.
 */
#include "tests/common/ctrl/CtrlTestSupport.h"
#include "common/ctrl/CtrlText.h"
#include <commctrl.h>
#include <cstring>

// The base set-up runs first, and the classes are registered before any dialog that uses them is
// created.
void CtrlTest::SetUp()
{
    WndTest::SetUp();
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

void CtrlTest::Open(cCtrlDlg& dlg, std::function<void(cScriptDlgBase&)> fnBind)
{
    // Set before Create, so the binding runs during the dialog's own set-up.
    dlg.m_fnInit = fnBind;
    dlg.Create(0, 1);
    ASSERT_TRUE(dlg.m_hWnd != nullptr);
    // Pump(10) lets queued messages run before the test starts typing.
    SetForegroundWindow(dlg.m_hWnd);
    Pump(10);
}

void Type(HWND hWnd, const char* pszKeys)
{
    // Each byte goes as one WM_CHAR with a repeat count of 1, through the window procedure, so a
    // subclassed edit's filter sees it. The cast through unsigned char keeps bytes from 128 up
    // from being sign-extended.
    for (const char* p = pszKeys; *p; p++) {
        if (*p == '\x7f') SendMessageA(hWnd, EM_SETSEL, 0, -1);
        else SendMessageA(hWnd, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
    }
}

void TypeText(HWND hWnd, const char* pszText) { SendMessageA(hWnd, EM_REPLACESEL, TRUE, (LPARAM)pszText); }

std::string TextOf(HWND hWnd)
{
    // Room for the terminator. The resize cuts at the first NUL, because GetWindowTextLength may
    // report more than GetWindowText copies.
    int nLen = GetWindowTextLengthA(hWnd);
    std::string str((size_t)nLen + 1, '\0');
    GetWindowTextA(hWnd, &str[0], nLen + 1);
    str.resize(strlen(str.c_str()));
    return str;
}

void SelOf(HWND hEdit, int& nStart, int& nEnd)
{
    // The current text is passed so that the selection can be given as byte offsets.
    GetEditSelBytes(hEdit, TextOf(hEdit), nStart, nEnd);
}

void Caret(HWND hEdit, int nPos)
{
    SetEditSelBytes(hEdit, TextOf(hEdit), nPos, nPos);
}

void Leave(cScriptDlgBase& dlg) { SetFocus(GetDlgItem(dlg.m_hWnd, IDOK)); }

// Returns false, without sending WM_PASTE, when the clipboard cannot be opened or the data is not
// set. Once SetClipboardData succeeds the clipboard owns hMem, so it is not freed here.
bool Paste(HWND hEdit, const char* pszText)
{
    if (!OpenClipboard(hEdit)) return false;
    EmptyClipboard();
    // The size includes the terminator that CF_TEXT needs.
    size_t nSize = strlen(pszText) + 1;
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, nSize);
    memcpy(GlobalLock(hMem), pszText, nSize);
    GlobalUnlock(hMem);
    bool bSet = SetClipboardData(CF_TEXT, hMem) != nullptr;
    CloseClipboard();
    if (!bSet) return false;
    SendMessageA(hEdit, WM_PASTE, 0, 0);
    return true;
}
