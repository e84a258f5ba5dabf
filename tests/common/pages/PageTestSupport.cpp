#include "tests/common/pages/PageTestSupport.h"
#include <commctrl.h>
#include <cstring>

void PageTest::SetUp()
{
    WndTest::SetUp();
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
}

void PageTest::Open(cPageDlg& dlg, std::function<void(cScriptDlgBase&)> fnBind)
{
    dlg.m_fnInit = fnBind;
    dlg.Create(0, 1);
    ASSERT_TRUE(dlg.m_hWnd != nullptr);
    SetForegroundWindow(dlg.m_hWnd);
    Pump(10);
}

namespace {
cModalScript* s_pScript = nullptr;
}

cModalScript::cModalScript(std::function<bool()> fnReady, std::function<void()> fnScript)
    : m_fnReady(fnReady), m_fnScript(fnScript), m_bRan(false)
{
    s_pScript = this;
    m_nTimer = SetTimer(nullptr, 0, 10, OnTimer);
}

cModalScript::~cModalScript()
{
    if (m_nTimer) KillTimer(nullptr, m_nTimer);
    if (s_pScript == this) s_pScript = nullptr;
}

void CALLBACK cModalScript::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    cModalScript* p = s_pScript;
    if (!p || p->m_bRan || !p->m_fnReady()) return;
    p->m_bRan = true;
    KillTimer(nullptr, p->m_nTimer);
    p->m_nTimer = 0;
    p->m_fnScript();
}

std::vector<std::string> ListRows(HWND hList)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        std::string s((size_t)SendMessageA(hList, LB_GETTEXTLEN, i, 0) + 1, '\0');
        SendMessageA(hList, LB_GETTEXT, i, (LPARAM)&s[0]);
        s.resize(strlen(s.c_str()));
        v.push_back(s);
    }
    return v;
}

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
    std::vector<std::string> v;
    int n = (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        std::string s((size_t)SendMessageA(hCombo, CB_GETLBTEXTLEN, i, 0) + 1, '\0');
        SendMessageA(hCombo, CB_GETLBTEXT, i, (LPARAM)&s[0]);
        s.resize(strlen(s.c_str()));
        v.push_back(s);
    }
    return v;
}

std::string WindowText(HWND hWnd)
{
    char sz[1024] = "";
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}
