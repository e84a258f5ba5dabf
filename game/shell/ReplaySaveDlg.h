// The replay-save dialog (F1 / F2 during play): saves the current or the previous play as a
// cleared or a not-cleared replay, under the name made for each, or nothing.
#pragma once
#include "common/wnd/DlgWnd.h"
#include <string>

const int REPLAYSAVE_WIDTH_UNITS = 290;
const int REPLAYSAVE_HEIGHT_UNITS = 170;

// Where it opens over the area (see DlgUnits.h), and where the mouse goes: the dialog's
// horizontal centre, 80 pixels above its vertical centre.
POINT ReplaySaveDlgPosition(const RECT& rcArea);
POINT ReplaySaveDlgCursor(POINT ptDialog);

class cReplaySaveDlg : public cDlgWnd {
public:
    // nPlay: 0 the current play, 1 the previous one. The names are made for the stage file
    // strStage when the dialog opens; *pResult takes the chosen full path, or stays empty.
    cReplaySaveDlg(cWnd* pParent, cWndManager* pManager, int x, int y, int nPlay, int bEnglish,
                   const std::string& strStage, std::string* pResult);
    ~cReplaySaveDlg() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

    // The two names offered (full paths; empty when none could be made).
    std::string m_strCleared;
    std::string m_strNotCleared;

private:
    int m_nPlay;
    int m_bEnglish;
    std::string m_strStage;
    std::string* m_pResult;
};
