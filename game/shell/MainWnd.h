// The player's only top-level window (class "Korvane"): ordinary window messages, the zoom
// steps of a windowed game, the quit question, the window place in Window.dat, the ordered
// stop of the threads, the notifications to the editor, and the requests of the game threads
// for what only the main thread may do (sounds, music, the device restore).
#pragma once
#include "common/wnd/Wnd.h"
#include "game/shell/WindowData.h"
#include <windows.h>

// A window object of the framework, so that the player's dialogs can name it as their parent.
class cGameWnd : public cWnd {
public:
    cGameWnd();
    // Registers the class (icon 101). 0 on failure.
    static int Register(HINSTANCE hInst);
    // A popup window with a 640 x 480 client area at 100,100, then centred on the desktop.
    HWND Create(HINSTANCE hInst);
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    // Zoom steps of the window (system-menu ids 1 to 20).
    int GetMaxZoom() const;
    int GetZoom() const;
    void SetZoom(int n);
    void ZoomToFit();
    void CenterOnDesktop();
    // Moves the window so that its client area is nWidth x nHeight at its place.
    void SetClientSize(int nWidth, int nHeight);
    // The window's place and size as Window.dat keeps it.
    void StoreWindowData(cWindowData& data) const;

    int m_bCreated;
    int m_bZoomMenu;  // the zoom entries are in the system menu

private:
    void BuildZoomMenu();
    LRESULT OnClose();
    void OnPaint();
    void OnMusic(WPARAM wParam, LPARAM lParam);
    // Messages 1026 to 1028: the file dialog, then the stage or replay opened or the replay
    // written. true when that succeeded; a refused file leaves every record as it was.
    bool OnFileRequest(UINT uMsg, WPARAM wParam);
    // Message 1025: the ranking-name dialog for the options' name or the clear's entry.
    void OnRankName();
    // Message 1033: the replay-save dialog, then the chosen play written.
    void OnReplaySave(int nPlay);
    void RestoreLostDevice();
};

extern cGameWnd g_GameWnd;
// The window class's procedure: forwards every message to g_GameWnd.
LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// WM_COPYDATA to the editor's window (class "Korvane_Editor", title "コルヴァン") with one
// 32-bit value; nothing when there is no such window.
void NotifyEditor(HWND hFrom, ULONG_PTR dwData, int nValue);
// The quit question is asked only in a window, outside a test play or a stage file started
// directly, away from the title, and while nothing has gone wrong.
bool QuitNeedsQuestion(int bPlayFile, int bEditorStarted, int bWindowed, int nScene, int bFatal);
