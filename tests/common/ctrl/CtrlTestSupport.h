// The bound controls' window tests: one dialog with an item of every kind, and typing into it.
#pragma once
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/common/ctrl/CtrlTestIds.h"
#include <functional>
#include <string>

typedef cScriptDlg<0> cCtrlDlg;

class CtrlTest : public WndTest {
protected:
    void SetUp() override;
    // Creates the dialog modeless; fnBind binds the controls at its set-up.
    void Open(cCtrlDlg& dlg, std::function<void(cScriptDlgBase&)> fnBind);
};

// Typed into a window as WM_CHAR, byte by byte; '\x7f' selects the whole text first.
void Type(HWND hWnd, const char* pszKeys);
// Replaces the selection as typing a double-byte character does.
void TypeText(HWND hWnd, const char* pszText);
std::string TextOf(HWND hWnd);
// The edit's selection in bytes of its text.
void SelOf(HWND hEdit, int& nStart, int& nEnd);
void Caret(HWND hEdit, int nPos);
// Moves the focus to the dialog's OK button, so that the focused edit commits.
void Leave(cScriptDlgBase& dlg);
// Puts a text on the clipboard and pastes it into the edit.
bool Paste(HWND hEdit, const char* pszText);
