// A window as the screen shows it, kept as a PNG and compared with a reviewed golden picture:
// what the user sees of a dialog (its labels whole, nothing drawn over anything) is pinned by
// the picture itself.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

struct sWindowShot {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<unsigned char> vRgb;  // rows from the top, three bytes a pixel
};

// The window's pixels as the screen shows them, its frame and caption included.
sWindowShot ShootWindow(HWND hWnd);
// The whole screen, every window on it.
sWindowShot ShootScreen();
bool SaveShotPng(const sWindowShot& shot, const std::string& strPath);
bool LoadShotPng(const std::string& strPath, sWindowShot* pShot);
// "" when the window shows the golden picture (tests/fixtures/strGolden); otherwise what
// differs, and the window's picture is saved as strActual for review.
std::string CompareWithGolden(HWND hWnd, const std::string& strGolden, const std::string& strActual);
