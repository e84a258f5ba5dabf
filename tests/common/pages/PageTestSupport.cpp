/*
 * Lets a test drive a modal dialog from inside that dialog's own message loop, and reads list and
 * combo boxes back. cModalScript registers itself in one file-level pointer and starts a thread
 * timer. Each tick the modal loop dispatches reaches OnTimer, which runs the script once, on the
 * first tick where the ready check passes, and then kills the timer. ItemTexts serves both box
 * kinds through their count, length and text messages.
 */
#include "tests/common/pages/PageTestSupport.h"
#include <commctrl.h>
#include <cstring>

namespace {
// Holding one pointer means the timer sees only the most recently constructed script; an older one
// that is still alive is never run.
cModalScript* s_pScript = nullptr;
}

cModalScript::cModalScript(std::function<bool()> fnReady, std::function<void()> fnScript)
    : m_fnReady(fnReady), m_fnScript(fnScript), m_bRan(false)
{
    s_pScript = this;
    // A timer with no window goes to the thread's queue, so any message loop on this thread
    // dispatches it to OnTimer every 10 ms, a modal dialog's loop included.
    m_nTimer = SetTimer(nullptr, 0, 10, OnTimer);
}

cModalScript::~cModalScript()
{
    if (m_nTimer) KillTimer(nullptr, m_nTimer);
    // The pointer is cleared only if it still points here, so destroying an older script leaves a
    // newer one registered.
    if (s_pScript == this) s_pScript = nullptr;
}

void CALLBACK cModalScript::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    cModalScript* p = s_pScript;
    if (!p || p->m_bRan || !p->m_fnReady()) return;
    // The flag is set before the script runs, so a script that opens its own modal loop cannot be
    // started again by a tick dispatched inside that loop.
    p->m_bRan = true;
    KillTimer(nullptr, p->m_nTimer);
    p->m_nTimer = 0;
    p->m_fnScript();
}

namespace {
// The item texts of a list or combo box, through its count, length and text messages.
std::vector<std::string> ItemTexts(HWND hWnd, UINT uCount, UINT uLen, UINT uText)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(hWnd, uCount, 0, 0);
    for (int i = 0; i < n; i++) {
        // The buffer leaves room for the terminating null after the reported length; the resize
        // then cuts the string at the first null.
        std::string s((size_t)SendMessageA(hWnd, uLen, i, 0) + 1, '\0');
        SendMessageA(hWnd, uText, i, (LPARAM)&s[0]);
        s.resize(strlen(s.c_str()));
        v.push_back(s);
    }
    return v;
}
}

std::vector<std::string> ListRows(HWND hList) { return ItemTexts(hList, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT); }

std::vector<int> ListSelRows(HWND hList)
{
    std::vector<int> v;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (SendMessageA(hList, LB_GETSEL, i, 0) > 0) v.push_back(i);
    return v;
}

std::vector<std::string> ComboItems(HWND hCombo)
{
    return ItemTexts(hCombo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
