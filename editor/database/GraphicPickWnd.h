// The graphic chip picker, dialog "グラフィック": one 256 x 480 sheet of 32 x 32 chips, a white
// frame on the chip under the cursor, and the chip under the cursor chosen by the left press.
// It runs modally from the "一覧" buttons of the database pages, the data windows and the
// command dialogs (GraphicPick.h).
#pragma once
#include "common/wnd/DlgWnd.h"

class cGraphicPickDlg : public cDlgWnd {
public:
    // The chip's destination and the sheet come from OpenGraphicPickDlg.
    cGraphicPickDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor, int bCenter,
                    int* pnChipOut, int nSheet);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The sheet with the frame on the chip under the cursor.
    void Paint() override;

    int m_nCursorChip;
    int* m_pChipOut;
    int m_nSheet;

private:
    void DrawCursorFrame();
};
