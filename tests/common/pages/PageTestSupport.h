// Window tests of the page controls: a fixture with the common controls, the scripting of a
// modal dialog from inside its own loop, and reading list and combo boxes back.
#pragma once
#include "tests/common/ctrl/CtrlTestSupport.h"
#include "tests/common/pages/PageTestIds.h"
#include <functional>
#include <string>
#include <vector>

// The bound controls' fixture and dialog serve the page controls as they are.
typedef CtrlTest PageTest;
typedef cCtrlDlg cPageDlg;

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
