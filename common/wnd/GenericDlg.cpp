/*
 * Provides modal dialogs that ask for a number or a line of text, and a box that shows a message
 * while work goes on, all on one cGenericDlg base. Constructors differ only in the placement
 * passed to the base; each then sets up the rest in its Init. The free functions keep one instance
 * per kind in a global slot, deleting any earlier one before making the next. Input dialogs are
 * run with DoModal and deleted at once, while the wait box stays up after its function returns,
 * until CloseWaitBox or the next wait box deletes it.
 */
#include "common/wnd/GenericDlg.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include <new>

// Each slot holds at most one dialog of its kind.
cValueInputDlg* g_pValueInputDlg = nullptr;
cTextInputDlg* g_pTextInputDlg = nullptr;
cWaitBox* g_pWaitBox = nullptr;

void cGenericDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first. OK copies the controls into the bound data before ending with
    // IDOK; cancel ends with 0 without calling CtrlsToData.
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_INPUT_OK:
        CtrlsToData();
        End(IDOK);
        break;
    case IDC_INPUT_CANCEL:
        End(0);
        break;
    }
}

LRESULT cGenericDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // WM_CLOSE still passes through the base procedure, then ends the dialog as cancel does and
    // reports it handled. Other messages report 1 only when the base handled them.
    LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return r ? 1 : 0;
}

void cGenericDlg::InitInput(cCtrl& edit)
{
    // The title and the bound data reach the controls before the focus moves, so the selection
    // below covers the text shown.
    SetWindowTextA(m_hWnd, m_strTitle.c_str());
    DataToCtrls();
    // The set-up answers FALSE, so the dialog manager leaves the focus where it is put here.
    SetFocus(edit.m_hWnd);
    // Selecting from 0 to 99 marks the whole text when it is shorter than 100 characters, so
    // typing replaces it.
    SendMessageA(edit.m_hWnd, EM_SETSEL, 0, 99);
    // The dialog counts as ready only once the controls hold the data.
    m_bReady = 1;
}

cValueInputDlg::cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax,
                               const char* pszTitle)
    : cGenericDlg(IDD_VALUE_INPUT, pParent, WNDKIND_DIALOG, pManager)
{
    Init(pnValue, nMin, nMax, pszTitle);
}

cValueInputDlg::cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax,
                               const char* pszTitle, int x, int y)
    : cGenericDlg(IDD_VALUE_INPUT, pParent, WNDKIND_DIALOG, pManager, x, y)
{
    Init(pnValue, nMin, nMax, pszTitle);
}

cValueInputDlg::cValueInputDlg(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax,
                               const char* pszTitle, cCtrl* pAnchor, int bCenter)
    : cGenericDlg(IDD_VALUE_INPUT, pParent, WNDKIND_DIALOG, pManager, pAnchor, bCenter)
{
    Init(pnValue, nMin, nMax, pszTitle);
}

void cValueInputDlg::Init(int* pnValue, int nMin, int nMax, const char* pszTitle)
{
    UseLiveProc<cValueInputDlg>();
    m_pnValue = pnValue;
    // A null title becomes empty.
    m_strTitle = pszTitle ? pszTitle : "";
    m_Edit.SetBind(IDC_INPUT_EDIT, pnValue, nMin, nMax, IDC_INPUT_SPIN, 1);
}

void cValueInputDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // The base set-up comes first; the edit is then added and filled through InitInput.
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_Edit);
    InitInput(m_Edit.m_Ctrl);
}

cTextInputDlg::cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                             const char* pszTitle)
    : cGenericDlg(IDD_TEXT_INPUT, pParent, WNDKIND_DIALOG, pManager)
{
    Init(pStr, nMaxLen, bCountChars, pszTitle);
}

cTextInputDlg::cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                             const char* pszTitle, int x, int y)
    : cGenericDlg(IDD_TEXT_INPUT, pParent, WNDKIND_DIALOG, pManager, x, y)
{
    Init(pStr, nMaxLen, bCountChars, pszTitle);
}

cTextInputDlg::cTextInputDlg(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                             const char* pszTitle, cCtrl* pAnchor, int bCenter)
    : cGenericDlg(IDD_TEXT_INPUT, pParent, WNDKIND_DIALOG, pManager, pAnchor, bCenter)
{
    Init(pStr, nMaxLen, bCountChars, pszTitle);
}

void cTextInputDlg::Init(std::string* pStr, int nMaxLen, int bCountChars, const char* pszTitle)
{
    UseLiveProc<cTextInputDlg>();
    m_pStr = pStr;
    m_strTitle = pszTitle ? pszTitle : "";
    m_Edit.SetBind(IDC_INPUT_EDIT, pStr, nMaxLen, bCountChars);
}

void cTextInputDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_Edit);
    InitInput(m_Edit.m_Ctrl);
}

cWaitBox::cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                   int bWaitCursor)
    : cGenericDlg(IDD_WAIT_BOX, pParent, WNDKIND_DIALOG, pManager)
{
    Init(pszMessage, pszTitle, bWaitCursor);
}

cWaitBox::cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, int x, int y,
                   int bWaitCursor)
    : cGenericDlg(IDD_WAIT_BOX, pParent, WNDKIND_DIALOG, pManager, x, y)
{
    Init(pszMessage, pszTitle, bWaitCursor);
}

cWaitBox::cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                   cCtrl* pAnchor, int bCenter, int bWaitCursor)
    : cGenericDlg(IDD_WAIT_BOX, pParent, WNDKIND_DIALOG, pManager, pAnchor, bCenter)
{
    Init(pszMessage, pszTitle, bWaitCursor);
}

cWaitBox::cWaitBox(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                   cWnd* pAnchor, int bCenter, int bWaitCursor)
    : cGenericDlg(IDD_WAIT_BOX, pParent, WNDKIND_DIALOG, pManager, pAnchor, bCenter)
{
    Init(pszMessage, pszTitle, bWaitCursor);
}

cWaitBox::~cWaitBox()
{
    // The box goes while the windows it waits over are still disabled, so the system would pass
    // the activation, and the keyboard with it, to the next enabled window (the editor's frame
    // window, which stands off the screen): as the end of a modal dialog does with its owner,
    // the window that was active before the box gets it back first.
    if (m_hWnd && GetActiveWindow() == m_hWnd && m_hWasActive && IsWindow(m_hWasActive))
        SetActiveWindow(m_hWasActive);
    Destroy();
}

void cWaitBox::Init(const char* pszMessage, const char* pszTitle, int bWaitCursor)
{
    UseLiveProc<cWaitBox>();
    // The active window is taken here, before the box exists, so it is the window the destructor
    // hands the activation back to.
    m_hWasActive = GetActiveWindow();
    m_strMessage = pszMessage ? pszMessage : "";
    m_strTitle = pszTitle ? pszTitle : "";
    m_Label.SetBind(IDC_WAIT_TEXT);
    if (bWaitCursor) SetWaitCursor();
}

void cWaitBox::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    SetWindowTextA(m_hWnd, m_strTitle.c_str());
    AddCtrl(m_Label);
    DataToCtrls();
    // The message is set after DataToCtrls has run for the label.
    m_Label.m_Ctrl.SetDlgText(m_strMessage);
    m_bReady = 1;
}

namespace {
// A dialog made with the placement given, or the fatal quit when there is no memory for it.
template <class D>
int RunInput(D*& pSlot, D* pNew)
{
    // A null pointer from a failed nothrow new goes to OutOfMemoryQuit and answers 0.
    pSlot = pNew;
    if (!pSlot) {
        OutOfMemoryQuit();
        return 0;
    }
    INT_PTR nResult = pSlot->DoModal(0);
    // The dialog is deleted through SafeDelete as soon as DoModal returns, whatever the result.
    SafeDelete(pSlot);
    // -1 (no dialog could be made) must not read as OK.
    return nResult == IDOK ? IDOK : 0;
}

void RunWaitBox(cWaitBox* pNew)
{
    g_pWaitBox = pNew;
    if (!g_pWaitBox) {
        OutOfMemoryQuit();
        return;
    }
    // The box is created with RUNFLAG_DISABLEALL and stays up after this returns; the label text
    // is set once more after Create.
    g_pWaitBox->Create(RUNFLAG_DISABLEALL, 1);
    g_pWaitBox->m_Label.m_Ctrl.SetDlgText(g_pWaitBox->m_strMessage);
}
}

int InputValueAt(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle, int x,
                 int y)
{
    // Any dialog left in the slot is deleted before the new one is made.
    SafeDelete(g_pValueInputDlg);
    return RunInput(g_pValueInputDlg,
                    new (std::nothrow) cValueInputDlg(pParent, pManager, pnValue, nMin, nMax, pszTitle, x, y));
}

int InputValueByCtrl(cWnd* pParent, cWndManager* pManager, int* pnValue, int nMin, int nMax, const char* pszTitle,
                     cCtrl* pAnchor, int bCenter)
{
    SafeDelete(g_pValueInputDlg);
    return RunInput(g_pValueInputDlg, new (std::nothrow)
                                          cValueInputDlg(pParent, pManager, pnValue, nMin, nMax, pszTitle, pAnchor, bCenter));
}

int InputTextAt(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                const char* pszTitle, int x, int y)
{
    SafeDelete(g_pTextInputDlg);
    return RunInput(g_pTextInputDlg,
                    new (std::nothrow) cTextInputDlg(pParent, pManager, pStr, nMaxLen, bCountChars, pszTitle, x, y));
}

int InputTextByCtrl(cWnd* pParent, cWndManager* pManager, std::string* pStr, int nMaxLen, int bCountChars,
                    const char* pszTitle, cCtrl* pAnchor, int bCenter)
{
    SafeDelete(g_pTextInputDlg);
    return RunInput(g_pTextInputDlg, new (std::nothrow) cTextInputDlg(pParent, pManager, pStr, nMaxLen, bCountChars,
                                                                      pszTitle, pAnchor, bCenter));
}

void ShowWaitBoxAt(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle, int x, int y,
                   int bWaitCursor)
{
    // A box still up from an earlier call is deleted, its destructor returning the activation,
    // before the next one is made.
    SafeDelete(g_pWaitBox);
    RunWaitBox(new (std::nothrow) cWaitBox(pParent, pManager, pszMessage, pszTitle, x, y, bWaitCursor));
}

void ShowWaitBoxOver(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                     cWnd* pAnchor, int bCenter, int bWaitCursor)
{
    SafeDelete(g_pWaitBox);
    RunWaitBox(new (std::nothrow) cWaitBox(pParent, pManager, pszMessage, pszTitle, pAnchor, bCenter, bWaitCursor));
}

void ShowWaitBoxByCtrl(cWnd* pParent, cWndManager* pManager, const char* pszMessage, const char* pszTitle,
                       cCtrl* pAnchor, int bCenter, int bWaitCursor)
{
    SafeDelete(g_pWaitBox);
    RunWaitBox(new (std::nothrow) cWaitBox(pParent, pManager, pszMessage, pszTitle, pAnchor, bCenter, bWaitCursor));
}

void CloseWaitBox()
{
    // The destructor hands the activation back; the cursor then returns to the arrow whether or
    // not a box was shown.
    SafeDelete(g_pWaitBox);
    SetArrowCursor();
}
