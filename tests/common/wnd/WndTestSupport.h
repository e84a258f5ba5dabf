// Windows for the window framework's tests: a frame window as the program's main window,
// dialogs whose steps a test scripts, and a control that records what its owner routes to it.
#pragma once
#include "common/log/Log.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/TopWnd.h"
#include "common/wnd/WndManager.h"
#include "tests/common/wnd/WndTestIds.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

// The main window that every dialog takes its module instance from.
class cTestFrame : public cTopWnd {
public:
    cTestFrame();
    ~cTestFrame() override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    int m_nCreated = 0;
    void OnCreate(WPARAM, LPARAM) override { m_nCreated++; }
};

// A control of any kind that counts the calls its owner makes.
class cProbeCtrl : public cCtrl {
public:
    explicit cProbeCtrl(int nKind, WORD nId = 0)
    {
        m_nKind = nKind;
        m_nId = nId;
    }
    void DataToCtrl() override { nData++; }
    void CtrlToData() override { nStore++; }
    void OnChange() override { nChange++; }
    void Commit() override { nCommit++; }
    void OnCommandDone() override { nDone++; }
    LRESULT OnNotify(WPARAM, LPARAM) override { return ++nNotify, nNotifyResult; }
    LRESULT OnScroll(WPARAM, LPARAM) override { return ++nScroll, 0; }
    void OnKeyDown(WPARAM wKey, LPARAM, int bCtrl) override { vKeys.push_back((int)wKey); }
    int nData = 0, nStore = 0, nChange = 0, nCommit = 0, nDone = 0, nNotify = 0, nScroll = 0;
    LRESULT nNotifyResult = 0;
    std::vector<int> vKeys;
};

class cScriptDlgBase : public cDlgWnd {
public:
    cScriptDlgBase(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, int x = WNDPOS_NONE,
                   int y = WNDPOS_NONE)
        : cDlgWnd(wTemplate, pParent, nKind, pManager, x, y)
    {
    }
    ~cScriptDlgBase() override { Destroy(); }

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Paint() override { m_nPaint++; }
    // Paint calls that did not come with WM_PAINT (a moved scroll bar).
    int ScrollPaints() const { return m_nPaint - m_nPaintMsg; }

    std::function<void(cScriptDlgBase&)> m_fnInit;     // after the base set-up
    std::function<void(cScriptDlgBase&)> m_fnApp;      // on a posted WM_APP
    std::function<void(WPARAM, LPARAM)> m_fnCommand;   // after the base command routing
    std::function<void(UINT, WPARAM, LPARAM)> m_fnMsg;  // every message, after the base procedure
    std::vector<WPARAM> m_vCommands;
    int m_nPaint = 0;
    int m_nPaintMsg = 0;  // of m_nPaint, the calls that came with WM_PAINT
    int m_nContextMenu = 0;
    int m_nInit = 0;
};

// N gives each test window class its own live-object pointer and dialog procedure.
template <int N>
class cScriptDlg : public cScriptDlgBase {
public:
    cScriptDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, int x = WNDPOS_NONE,
               int y = WNDPOS_NONE)
        : cScriptDlgBase(wTemplate, pParent, nKind, pManager, x, y)
    {
        UseLiveProc<cScriptDlg<N>>();
    }
};

// Fixture: a frame as g_hMainWnd, the editor's scroll bar ids, no hook left behind.
class WndTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Pumps messages through the manager's filter as the editor's main loop does.
    void Pump(int nMs = 30);
    cWndManager m_Manager;
    cTestFrame* m_pFrame = nullptr;
};

// Runs a dialog modally; once its window is up and set up, the test's step runs inside the
// modal loop (it usually posts the button that ends the dialog).
INT_PTR RunDlgWithStep(cDlgWnd& dlg, std::function<void(HWND)> fnStep);
// The text of a dialog's control.
std::string DlgItemText(HWND hDlg, int nId);

// Posted mouse messages and key messages waiting for a window (removed while counted).
int CountPosted(HWND hWnd, UINT uMsg);
// The client rectangle of a child window in its parent's client coordinates.
RECT ChildRect(HWND hChild);
