// The ranking-name dialog: asks for the name of a ranking entry, at most three characters.
// The main window runs it modally when a clear enters the ranking with the name asked for, and
// the option menu for the fixed name.
#pragma once
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include <string>

const int RANKNAME_WIDTH_UNITS = 100;
const int RANKNAME_HEIGHT_UNITS = 65;
const int RANKNAME_MAX_CHARS = 3;

// Where it opens over the area (see DlgUnits.h), and where the mouse goes: over OK.
POINT RankNameDlgPosition(const RECT& rcArea);
POINT RankNameDlgCursor(POINT ptDialog);

class cRankNameDlg : public cDlgWnd {
public:
    // The edit shows and, on OK, stores *pName.
    cRankNameDlg(cWnd* pParent, cWndManager* pManager, int x, int y, std::string* pName, int bEnglish);
    ~cRankNameDlg() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

private:
    int m_bEnglish;
    cCtrlText::Elem m_Name;
};
