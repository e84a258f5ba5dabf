// The screen mode the player starts in: window or full screen, the colour depth and VSync,
// from System.ini and the System record, checked against the desktop.
#pragma once

struct sScreenModeIn {
    int nDirect3D;     // 1 Direct3D, 0 DirectDraw (after the start dialog)
    int nWindowMode;   // 0 full screen, 1 zoom steps, 2 free size
    int nBpp;          // 0: chosen here
    int nVSync;        // 0 off, 1 on, 2 automatic
    int bColorKey;     // the System record takes the transparent colour as RGB (no palette)
    int nFullBppD3D;   // the System record's full-screen depth choices
    int nFullBppDD;
    int nDesktopBpp;
    int bVistaOrLater; // Windows 6.0 or later
};

enum eScreenModeError { SCREENMODE_OK = 0, SCREENMODE_WINDOW_DEPTH = 1, SCREENMODE_BAD = 2 };

struct sScreenMode {
    int bWindowed;
    int nBpp;
    int nVSync;
    int nError;  // eScreenModeError
};

sScreenMode DecideScreenMode(const sScreenModeIn& in);
// The box text of a refused mode; null for SCREENMODE_OK.
const char* ScreenModeErrorText(int nError);
