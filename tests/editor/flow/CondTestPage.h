// A data page as the condition list's hosts are: list 1044 with its three buttons, the shared
// condition buffer taken in at set-up and handed back when the window goes, and the distance
// paste refused on block-like pages. Also the scripting of the modal windows it opens.
#pragma once
#define IDD_COND_TEST_PAGE 990

#ifndef RC_INVOKED
#include "common/wnd/WndManager.h"
#include "editor/flow/CondKindWnd.h"
#include "editor/flow/CondListPanel.h"
#include <functional>
#include <string>
#include <vector>

class cCondTestPage : public cDlgWnd {
public:
    // bRefuseDistance: a block or item page; otherwise a character page.
    cCondTestPage(cWndManager* pManager, std::vector<cCond>* pvConds, int bRefuseDistance);
    ~cCondTestPage() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    cCondListPanel& Panel() { return m_vList[0].m_Ctrl; }
    std::vector<cCondListPanel::Elem> m_vList;
    cCondKindWnd* m_pKindWnd;
    int m_bRefuseDistance;
    int m_nRedraws;

    void RedrawList() override
    {
        m_nRedraws++;
        cDlgWnd::RedrawList();
    }
};

// While alive: every modal window of this thread whose caption is the next step's runs that
// step's script (once it has been shown); steps run in order.
class cWindowScript {
public:
    struct sStep {
        std::string strCaption;
        std::function<void(HWND)> fn;
    };
    explicit cWindowScript(std::vector<sStep> vSteps);
    ~cWindowScript();
    // The captions of the steps that ran.
    const std::vector<std::string>& Ran() const { return m_vRan; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    std::vector<sStep> m_vSteps;
    size_t m_nNext;
    std::vector<std::string> m_vRan;
    UINT_PTR m_nTimer;
    static cWindowScript* s_pActive;
};

// A user's clicks and choices, as the dialog hears them.
void ClickButton(HWND hDlg, int nId);
void ChooseCombo(HWND hDlg, int nId, int nPos);
void TypeInto(HWND hDlg, int nId, const char* pszText);
std::vector<std::string> ComboLabels(HWND hDlg, int nId);
bool IsItemEnabled(HWND hDlg, int nId);
#endif
