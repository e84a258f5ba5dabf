// The map chip palette: the tool window beside the world map editor while its chip layer is
// active. It shows every world map chip, five a row, frames the chosen one and names it in its
// status bar; a click chooses the chip the map is painted with.
#pragma once
#include "common/wnd/DlgWnd.h"

class cChipPaletteWnd : public cDlgWnd {
public:
    cChipPaletteWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cChipPaletteWnd() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    // The view no taller than the chips need, and within the desktop's work area.
    void FitToChips();

    int m_nScrollRow;  // the chip row shown at the top
};
