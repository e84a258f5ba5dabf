// Window tests of the page controls: a fixture with the common controls, the scripting of a
// modal dialog from inside its own loop, and reading list and combo boxes back.
#pragma once
#include "tests/common/pages/PageTestIds.h"
#include "tests/common/wnd/WndTestSupport.h"
#include <functional>
#include <string>
#include <vector>

typedef cScriptDlg<0> cPageDlg;

class PageTest : public WndTest {
protected:
    void SetUp() override;
    // Creates the dialog modeless and active; fnBind binds the controls at its set-up.
    void Open(cPageDlg& dlg, std::function<void(cScriptDlgBase&)> fnBind);
};

// While alive: the next modal loop of the thread runs fnScript once, as soon as fnReady is true.
class cModalScript {
public:
    cModalScript(std::function<bool()> fnReady, std::function<void()> fnScript);
    ~cModalScript();
    bool Ran() const { return m_bRan; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    std::function<bool()> m_fnReady;
    std::function<void()> m_fnScript;
    UINT_PTR m_nTimer;
    bool m_bRan;
};

std::vector<std::string> ListRows(HWND hList);
// The rows a multiple-selection list box shows selected.
std::vector<int> ListSelRows(HWND hList);
std::vector<std::string> ComboItems(HWND hCombo);
std::string WindowText(HWND hWnd);
