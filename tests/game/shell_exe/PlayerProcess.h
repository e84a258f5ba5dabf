// Running the player program from a test: a project folder made from the build's default
// project, an editor window that receives the player's notifications, the player's process,
// and the boxes and dialogs it shows.
#pragma once
#include "tests/support/TestSupport.h"
#include <windows.h>
#include <string>
#include <vector>

// A project folder as a user has it after installing: the default project with data\ made from
// default\ (so that no question comes up), its pictures, sounds and System.ini.
bool MakeProject(const std::string& strDir);
// Replaces one key's value in the project's System.ini.
bool SetIniValue(const std::string& strDir, const std::string& strKey, const std::string& strValue);

// The editor's window ("Korvane_Editor", "コルヴァン"), recording every WM_COPYDATA.
struct sNotification {
    ULONG_PTR dwData;
    int nValue;
    HWND hFrom;
};
class cEditorWindow {
public:
    cEditorWindow();
    ~cEditorWindow();
    const std::vector<sNotification>& Notifications() const;
    void Clear();
    HWND Wnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

class cPlayerProcess {
public:
    cPlayerProcess();
    ~cPlayerProcess();
    // nShow SW_SHOW: as the editor starts it for a test play.
    bool Start(const std::string& strProject, int nShow, const std::string& strArgs = "");
    // Pumps this thread's messages while waiting; false on timeout.
    bool WaitExit(DWORD nMs, DWORD* pCode);
    // The player's main window once it is visible; null on timeout.
    HWND WaitMainWindow(DWORD nMs);
    // A dialog or message box of the player's process with the caption ("*": any); null on timeout.
    HWND WaitDialog(const std::string& strCaption, DWORD nMs);
    DWORD Pid() const { return m_pi.dwProcessId; }
    void Kill();

private:
    PROCESS_INFORMATION m_pi;
};

// The texts of a dialog's static controls, joined.
std::string DialogText(HWND hDlg);
// Presses a button of a dialog or message box.
void PressButton(HWND hDlg, int nId);
// Pumps this thread's messages for nMs.
void Pump(DWORD nMs);
