// The frame window: the editor's main window (class "Korvane_Editor", "コルヴァン"), placed off
// the screen and never seen. It owns the stage editor window, ends the program when it is
// destroyed, follows the activation of the application and hears the player of a test play
// through WM_COPYDATA.
#pragma once
#include "common/wnd/TopWnd.h"

class cStageEditWnd;
class cWndManager;

extern const char* const EDITOR_WND_CLASS;  // "Korvane_Editor"
extern const char* const EDITOR_TITLE;      // "コルヴァン"

// The player's notices in dwData of WM_COPYDATA.
enum { COPYDATA_PLAYER_ENDED = 0, COPYDATA_PLAYER_STARTED = 1 };

class cMainFrame : public cTopWnd {
public:
    cMainFrame();
    ~cMainFrame() override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(WPARAM wParam, LPARAM lParam) override;

    void Attach(cWndManager* pManager);
    // Replaces the stage editor window by a new one (dialog 104), made modeless and shown.
    void CreateStageEditor();
    void RestoreEditor();
    void OnCopyData(const COPYDATASTRUCT* pData);
    // After a stage was made, opened, closed or re-paletted: a fresh stage editor with its tool
    // windows; of the edit state only the stage file, the open flag and the two modified flags
    // remain.
    void RebuildStageEditor(int nMode);

    cStageEditWnd* m_lpStageEditWnd;
    int m_nFrontWnd;  // 0 the stage editor window, 1 the world map window
    int m_bCreated;

private:
    void OnDeactivate();
};

extern cMainFrame g_MainFrame;
// The class window procedure: every message goes to g_MainFrame.
LRESULT CALLBACK MainFrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
