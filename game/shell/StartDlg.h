// The start dialog: when System.ini leaves the drawing back-end to the user, it asks for
// Direct3D or DirectDraw before the graphics start, with a box to stop asking. Start stores
// the answer in Boot.dat.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/wnd/DlgWnd.h"
#include "game/shell/BootData.h"
#include <string>

// Where the dialog opens: 133 and 104 pixels in from the main window's corner, so that it sits
// over the middle of the 640 x 480 picture; the mouse goes over the Start button.
POINT StartDlgPosition(const RECT& rcMain);
POINT StartDlgCursor(const RECT& rcDialog);

class cStartDlg : public cDlgWnd {
public:
    // The answer goes to *pBoot and, on Start, to the file pszBootPath.
    cStartDlg(cWnd* pParent, cWndManager* pManager, int x, int y, cBootData* pBoot, const char* pszBootPath,
              const char* pszTitle, int bEnglish);
    ~cStartDlg() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

    // 1 when Boot.dat could not be written on Start (the dialog still ends with Start).
    int m_bSaveFailed;

private:
    cBootData* m_pBoot;
    std::string m_strBootPath;
    std::string m_strTitle;
    int m_bEnglish;
    int m_bNoAsk;
    cBindCheck<int>::Elem m_NoAsk;
};
