// The file selection dialog: an invisible carrier that, as it opens, runs the system's open or
// save dialog for its mode, hands the chosen path back and ends itself. It gives the system's
// dialog an owner and the framework's modal loop while the picture is in dialog mode.
#pragma once
#include "common/wnd/DlgWnd.h"
#include <string>

enum eFileSelectMode { FILESELECT_OPEN_STAGE = 0, FILESELECT_OPEN_REPLAY = 1, FILESELECT_SAVE_REPLAY = 2 };

// What the system's dialog is given for a mode. The filter holds one entry ended by two NULs.
struct sFileSelectSpec {
    std::string strTitle;
    std::string strFolder;
    std::string strFilter;
    std::string strDefExt;
    bool bSave;
};
sFileSelectSpec FileSelectSpec(int nMode, int bEnglish);

class cFileSelectDlg : public cDlgWnd {
public:
    // *pResult: the proposed name in mode 2; afterwards the chosen full path, or empty when an
    // open dialog was cancelled. DoModal gives 1 when a file was chosen, else 0.
    cFileSelectDlg(cWnd* pParent, cWndManager* pManager, std::string* pResult, int nMode, int bEnglish);
    ~cFileSelectDlg() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

private:
    std::string* m_pResult;
    int m_nMode;
    int m_bEnglish;
};
