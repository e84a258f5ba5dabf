// Modal windows answered by script: while a script lives, every window of this thread whose
// caption is the next step's runs that step once it shows and is enabled (a window under a
// modal one waits), steps in order. And a user's clicks and choices in a dialog, sent as the
// dialog hears them.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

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

void ClickButton(HWND hDlg, int nId);
void ChooseCombo(HWND hDlg, int nId, int nPos);
void TypeInto(HWND hDlg, int nId, const char* pszText);
std::vector<std::string> ComboLabels(HWND hDlg, int nId);
bool IsItemEnabled(HWND hDlg, int nId);
bool IsItemVisible(HWND hDlg, int nId);
// A check box clicked: its check turns over, then the dialog hears the click.
void ClickCheck(HWND hDlg, int nId);
// The text of the combo box's chosen entry ("" for none).
std::string ComboText(HWND hDlg, int nId);
