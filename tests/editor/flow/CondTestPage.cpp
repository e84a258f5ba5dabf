/*
 * Builds a dialog page that hosts one condition list panel bound to the caller's condition vector,
 * plus a timer-driven script that answers the modal windows the panel opens. The page takes
 * g_vCondClipboard into the panel at init and gives it back on WM_DESTROY, so the buffer outlives
 * each page. Commands and context menus go on to the panel along with the page's refusal flag.
 * cWindowScript makes itself the one active script and polls on a thread timer. Each tick looks
 * for the next step's caption among this thread's visible windows and runs that step once. The
 * helper functions imitate user input by sending the notifications a dialog would receive.
 */
#include "tests/editor/flow/CondTestPage.h"
#include "editor/app/EditSession.h"

cCondTestPage::cCondTestPage(cWndManager* pManager, std::vector<cCond>* pvConds, int bRefuseDistance)
    : cDlgWnd(IDD_COND_TEST_PAGE, nullptr, WNDKIND_DIALOG, pManager), m_vList(1), m_pKindWnd(nullptr),
      m_bRefuseDistance(bRefuseDistance), m_nRedraws(0)
{
    UseLiveProc<cCondTestPage>();
    cCondListPanel::MakeBinder(m_vList[0].m_Bind, 1044, nullptr, pvConds);
}

cCondTestPage::~cCondTestPage() { Destroy(); }

void cCondTestPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vList);
    Panel().SetPageKeys();
    // Taken after the controls exist, so a page opened after another one closed can paste what was
    // copied there.
    Panel().TakeClipboard(g_vCondClipboard);
    m_bReady = 1;
}

void cCondTestPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    Panel().OnHostCommand(wParam, COND_PAGE_IDS, m_pKindWnd, m_pWndManager, CONDLIST_PAGE, m_bRefuseDistance);
}

LRESULT cCondTestPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Handed back on WM_DESTROY, so g_vCondClipboard keeps the buffer once the panel is gone.
    if (uMsg == WM_DESTROY) Panel().GiveClipboard(g_vCondClipboard);
    if (uMsg == WM_CONTEXTMENU) {
        // The cast to short keeps negative screen coordinates negative, which LOWORD alone would
        // turn into large positive values.
        POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (Panel().OnHostContextMenu(pt)) return 1;
    }
    return BaseWndProc(hWnd, uMsg, wParam, lParam);
}

// One script at a time: each new script replaces the active one, and any destructor clears it.
cWindowScript* cWindowScript::s_pActive = nullptr;

cWindowScript::cWindowScript(std::vector<sStep> vSteps) : m_vSteps(std::move(vSteps)), m_nNext(0)
{
    s_pActive = this;
    // A thread timer with no window fires from whatever message loop is pumping, modal dialogs
    // included.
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
    // After the last step it does nothing; a tick that finds no matching window just waits for the
    // next one.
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
            // Only a visible window whose caption matches exactly counts; returning FALSE stops
            // the search at the first match.
            if (!IsWindowVisible(hWnd) || *f->pCaption != sz) return TRUE;
            *f->phFound = hWnd;
            return FALSE;
        },
        (LPARAM)&find);
    if (!hFound) return;
    // Counted and recorded before the step runs, because the step may open another modal window
    // whose loop fires this timer again.
    p->m_nNext++;
    p->m_vRan.push_back(step.strCaption);
    step.fn(hFound);
}

void ClickButton(HWND hDlg, int nId)
{
    // Sends BN_CLICKED with the control's handle, as a real click would, so the dialog's command
    // handling runs at once.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

void ChooseCombo(HWND hDlg, int nId, int nPos)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
    // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent by hand.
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
