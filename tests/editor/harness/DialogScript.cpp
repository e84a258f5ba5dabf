/*
 * Answers modal windows for a test by script. The constructor makes the script the active one and
 * starts a 20 ms thread timer. Each tick searches this thread's windows for the next step's
 * caption and runs that step on the window found. Steps run in order, at most one per tick. A
 * newer script replaces an older one as the one served, and the destructor stops the timer and
 * clears the active pointer. The free functions send a control's messages the way a user's click,
 * choice or typing reaches the dialog.
 */
#include "tests/editor/harness/DialogScript.h"

cWindowScript* cWindowScript::s_pActive = nullptr;

cWindowScript::cWindowScript(std::vector<sStep> vSteps) : m_vSteps(std::move(vSteps)), m_nNext(0)
{
    s_pActive = this;
    // A thread timer with no window fires from whatever message loop is running, including a modal
    // dialog's. This is how a step reaches a window that holds the test's call blocked.
    m_nTimer = SetTimer(nullptr, 0, 20, OnTimer);
}

cWindowScript::~cWindowScript()
{
    KillTimer(nullptr, m_nTimer);
    s_pActive = nullptr;
}

void CALLBACK cWindowScript::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    cWindowScript* p = s_pActive;
    // With no active script, or once every step has run, a tick does nothing.
    if (!p || p->m_nNext >= p->m_vSteps.size()) return;
    const sStep& step = p->m_vSteps[p->m_nNext];
    HWND hFound = nullptr;
    struct sFind {
        const std::string* pCaption;
        HWND* phFound;
    } find = {&step.strCaption, &hFound};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM l) -> BOOL {
            sFind* f = reinterpret_cast<sFind*>(l);
            char sz[256] = "";
            GetWindowTextA(hWnd, sz, sizeof(sz));
            // A window below a modal one is disabled and may share its caption (two "コマンド"
            // choosers, one over the other); the step answers the one the user can act on, so
            // it waits until the new one shows.
            if (!IsWindowVisible(hWnd) || !IsWindowEnabled(hWnd) || *f->pCaption != sz) return TRUE;
            *f->phFound = hWnd;
            return FALSE;
        },
        (LPARAM)&find);
    // While the window has not shown, the same step is tried again on the next tick, for as long
    // as the script lives.
    if (!hFound) return;
    // The step is advanced and recorded before fn runs, because fn may open a modal window whose
    // loop fires later ticks. Those ticks must go on to the next step rather than run this one
    // again.
    p->m_nNext++;
    p->m_vRan.push_back(step.strCaption);
    step.fn(hFound);
}

void ClickButton(HWND hDlg, int nId)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

void ChooseCombo(HWND hDlg, int nId, int nPos)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
}

void TypeInto(HWND hDlg, int nId, const char* pszText)
{
    SetDlgItemTextA(hDlg, nId, pszText);
}

std::vector<std::string> ComboLabels(HWND hDlg, int nId)
{
    std::vector<std::string> v;
    HWND hCombo = GetDlgItem(hDlg, nId);
    const int n = (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char sz[512] = "";
        SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)sz);
        v.push_back(sz);
    }
    return v;
}

bool IsItemEnabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE; }

bool IsItemVisible(HWND hDlg, int nId) { return IsWindowVisible(GetDlgItem(hDlg, nId)) != FALSE; }

void ClickCheck(HWND hDlg, int nId)
{
    HWND hItem = GetDlgItem(hDlg, nId);
    // The check is turned over by hand first, because a BN_CLICKED sent as a message does not
    // change the box itself.
    SendMessageA(hItem, BM_SETCHECK, SendMessageA(hItem, BM_GETCHECK, 0, 0) ? BST_UNCHECKED : BST_CHECKED, 0);
    ClickButton(hDlg, nId);
}

std::string ComboText(HWND hDlg, int nId)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    const int n = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when nothing is chosen, which reads as "".
    if (n < 0) return "";
    char sz[512] = "";
    SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)n, (LPARAM)sz);
    return sz;
}
