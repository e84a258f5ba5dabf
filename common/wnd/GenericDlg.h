// Dialogs any editor window opens with one call: the value input dialog (one integer within a
// range), the text input dialog (one text of limited length) and the modeless wait box shown
// while a long job runs with the other windows disabled. At most one of each kind exists.
#pragma once
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlLabel.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/GenericDlgIds.h"
#include <string>

// OK (1000) stores the controls and ends with 1, Cancel (1001) and the close box end with 0.
// Escape gives IDCANCEL, which is neither, so it does not close the dialog.
class cGenericDlg : public cDlgWnd {
public:
    using cDlgWnd::cDlgWnd;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

    std::string m_strTitle;

protected:
    // The common end of the input dialogs' set-up: the caption, the edit shown with its text
    // selected and the focus in it.
    void InitInput(cCtrl& edit);
};

class cValueInputDlg : public cGenericDlg {
public:
    cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle);
    cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle, int x,
                   int y);
    cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle,
                   cCtrl* pAnchor, int bCenter);
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    int* m_pnValue;
    cCtrlEditVal<int>::Elem m_Edit;

private:
    void Init(int* pnValue, int nMin, int nMax, const char* pszTitle);
};

class cTextInputDlg : public cGenericDlg {
public:
    cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                  const char* pszTitle);
    cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                  const char* pszTitle, int x, int y);
    cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                  const char* pszTitle, cCtrl* pAnchor, int bCenter);
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::string* m_pStr;
    cCtrlText::Elem m_Edit;

private:
    void Init(std::string* pStr, int nMaxLen, int bCountChars, const char* pszTitle);
};

class cWaitBox : public cGenericDlg {
public:
    // bWaitCursor: the mouse cursor becomes the wait cursor.
    cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, int bWaitCursor);
    cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, int x, int y,
             int bWaitCursor);
    cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, cCtrl* pAnchor,
             int bCenter, int bWaitCursor);
    cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, cWnd* pAnchor,
             int bCenter, int bWaitCursor);
    ~cWaitBox() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::string m_strMessage;
    cCtrlLabel::Elem m_Label;
    HWND m_hWasActive;  // the active window when the box was made: it is active again when the box goes

private:
    void Init(const char* pszMessage, const char* pszTitle, int bWaitCursor);
};

// The one object of each kind, while it exists.
extern cValueInputDlg* g_pValueInputDlg;
extern cTextInputDlg* g_pTextInputDlg;
extern cWaitBox* g_pWaitBox;

// Run modally; 1 (IDOK) when the user pressed OK, and only then has the variable been written.
int InputValueAt(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle, int x,
                 int y);
int InputValueByCtrl(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle,
                     cCtrl* pAnchor, int bCenter);
// bCountChars: a double-byte character counts as one of the nMaxLen.
int InputTextAt(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                const char* pszTitle, int x, int y);
int InputTextByCtrl(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                    const char* pszTitle, cCtrl* pAnchor, int bCenter);

// A previous wait box goes first. The window manager's other windows stay disabled until
// CloseWaitBox.
void ShowWaitBoxAt(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, int x, int y,
                   int bWaitCursor);
void ShowWaitBoxOver(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                     cWnd* pAnchor, int bCenter, int bWaitCursor);
void ShowWaitBoxByCtrl(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                       cCtrl* pAnchor, int bCenter, int bWaitCursor);
// Deletes the wait box, which enables the other windows again, and sets the arrow cursor.
void CloseWaitBox();
