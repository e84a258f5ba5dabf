// The stage editor window: the window the user works in (dialog 104 with menu 128). The frame
// window creates it at start and after every command that replaces the stage.
#pragma once
#include "common/wnd/DlgWnd.h"

class cStageEditWnd : public cDlgWnd {
public:
    cStageEditWnd(WORD wTemplate, cWnd* pParent, int bModeless, cWndManager* pManager);
    ~cStageEditWnd() override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The palette and group info windows; shown as the configuration and the palette kind say.
    void CreateToolWindows();
    void ShowToolWindows();
    void HideToolWindows();
    // Hides every tool window and minimises the whole editor.
    void MinimizeEditor();
    void UpdateTitle();
    // The save questions of a modified stage and common palette; false when the user cancels.
    bool ConfirmSave();

    int m_bMinimized;
    int m_bInitDone;
};
