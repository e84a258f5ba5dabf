// A real window for the drawing devices, generated pictures and reading the back buffer.
#pragma once
#include "game/graphics/DDLib.h"
#include <string>
#include <vector>

// A visible 640x480 popup window, destroyed at the end.
class cTestWindow {
public:
    cTestWindow();
    ~cTestWindow();
    HWND Wnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

// The colour of pixel (x, y) of the 8x8 test picture: a colour of its own for every pixel,
// and the transparent colour on the diagonal.
DWORD PatternPixel(int x, int y);
bool PatternTransparent(int x, int y);
// Writes the picture through a lock; transparent pixels get dwTransparent.
bool WritePattern(DDSURFACEDATA* lpSD, DWORD dwTransparent);

// The back buffer's pixels as 0xRRGGBB (read through a lock).
class cPixels {
public:
    bool Read(DDSURFACEDATA* lpSD);
    DWORD At(int x, int y) const { return m_v[(size_t)y * m_nW + x]; }
    int m_nW = 0, m_nH = 0;

private:
    std::vector<DWORD> m_v;
};

// Sets up the report file in a temporary folder and reads it back.
std::string ReadReport();
void StartReport();
