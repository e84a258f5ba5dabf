/*
 * Captures what a window or the whole screen shows as a top-down RGB buffer, writes and reads such
 * buffers as PNG files through stb, and checks a window against a golden picture in the fixtures.
 * ShootWindow and ShootScreen both hand a device context and a size to ShootDC, which copies the
 * pixels into a 32-bit bitmap and repacks them as three bytes a pixel. CompareWithGolden shoots
 * the window, loads the golden picture, compares the sizes and then every pixel exactly, and saves
 * the window's picture only when something differs.
 */
#include "tests/editor/harness/WindowShot.h"
#include "tests/support/TestSupport.h"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <cstdio>

namespace {
// w x h pixels of a device context from its top left corner.
sWindowShot ShootDC(HDC hSource, int w, int h)
{
    sWindowShot shot;
    // A null context or a size of zero or less gives a shot of width 0, which callers read as
    // failure.
    if (!hSource || w <= 0 || h <= 0) return shot;
    HDC hMem = CreateCompatibleDC(hSource);
    void* pBits = nullptr;
    HBITMAP hBmp = CreateTopDownBitmap32(hSource, w, h, &pBits);
    if (hMem && hBmp && pBits) {
        HGDIOBJ hOld = SelectObject(hMem, hBmp);
        BitBlt(hMem, 0, 0, w, h, hSource, 0, 0, SRCCOPY);
        // The blit may still be queued by GDI, so it is flushed before the bitmap's bits are read
        // directly.
        GdiFlush();
        shot.nWidth = w;
        shot.nHeight = h;
        // For example a 100 x 50 window needs 15000 bytes; each four-byte source pixel gives its
        // bytes 2, 1 and 0 as red, green and blue.
        shot.vRgb.resize((size_t)w * h * 3);
        const unsigned char* p = (const unsigned char*)pBits;
        for (size_t i = 0; i < (size_t)w * h; i++) {
            shot.vRgb[i * 3] = p[i * 4 + 2];
            shot.vRgb[i * 3 + 1] = p[i * 4 + 1];
            shot.vRgb[i * 3 + 2] = p[i * 4];
        }
        // The old object is selected back first, because a bitmap still selected into a DC cannot
        // be deleted.
        SelectObject(hMem, hOld);
    }
    if (hBmp) DeleteObject(hBmp);
    if (hMem) DeleteDC(hMem);
    return shot;
}
}  // namespace

sWindowShot ShootWindow(HWND hWnd)
{
    RECT rc;
    if (!GetWindowRect(hWnd, &rc)) return sWindowShot();
    // From the window's own surface, which is what reaches the screen: a part of the window
    // beyond the screen's edge is still in its picture.
    HDC hWndDC = GetWindowDC(hWnd);
    // The size is the whole window rectangle, frame and caption included, taken from the window
    // DC's origin.
    sWindowShot shot = ShootDC(hWndDC, rc.right - rc.left, rc.bottom - rc.top);
    if (hWndDC) ReleaseDC(hWnd, hWndDC);
    return shot;
}

sWindowShot ShootScreen()
{
    HDC hScreen = GetDC(nullptr);
    // Only the primary screen's size is taken, from its top left corner.
    sWindowShot shot = ShootDC(hScreen, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (hScreen) ReleaseDC(nullptr, hScreen);
    return shot;
}

bool SaveShotPng(const sWindowShot& shot, const std::string& strPath)
{
    if (shot.nWidth <= 0 || shot.nHeight <= 0) return false;
    // Rows are packed with no padding, so the stride is exactly three bytes a pixel.
    return stbi_write_png(strPath.c_str(), shot.nWidth, shot.nHeight, 3, shot.vRgb.data(), shot.nWidth * 3) != 0;
}

bool LoadShotPng(const std::string& strPath, sWindowShot* pShot)
{
    int w = 0, h = 0, n = 0;
    // Asking for three components makes stb convert any PNG to RGB, whatever channel count n
    // reports.
    unsigned char* p = stbi_load(strPath.c_str(), &w, &h, &n, 3);
    if (!p) return false;
    pShot->nWidth = w;
    pShot->nHeight = h;
    pShot->vRgb.assign(p, p + (size_t)w * h * 3);
    stbi_image_free(p);
    return true;
}

std::string CompareWithGolden(HWND hWnd, const std::string& strGolden, const std::string& strActual)
{
    const sWindowShot shot = ShootWindow(hWnd);
    // A failed shot always has width 0, so that alone is tested.
    if (shot.nWidth <= 0) return "the window could not be read from the screen";
    sWindowShot golden;
    std::string strDiff;
    if (!LoadShotPng(FixturePath(strGolden), &golden)) {
        strDiff = "no golden picture " + FixturePath(strGolden);
    } else if (golden.nWidth != shot.nWidth || golden.nHeight != shot.nHeight) {
        strDiff = "the window is " + std::to_string(shot.nWidth) + "x" + std::to_string(shot.nHeight) + ", the golden picture " +
                  std::to_string(golden.nWidth) + "x" + std::to_string(golden.nHeight);
    } else {
        int nDiffer = 0, nFirstX = -1, nFirstY = -1;
        for (int y = 0; y < shot.nHeight; y++)
            for (int x = 0; x < shot.nWidth; x++) {
                const size_t i = ((size_t)y * shot.nWidth + x) * 3;
                if (shot.vRgb[i] == golden.vRgb[i] && shot.vRgb[i + 1] == golden.vRgb[i + 1] && shot.vRgb[i + 2] == golden.vRgb[i + 2])
                    continue;
                // The first differing pixel in row order is kept; later ones only raise the count.
                if (nDiffer++ == 0) {
                    nFirstX = x;
                    nFirstY = y;
                }
            }
        if (nDiffer)
            strDiff = std::to_string(nDiffer) + " pixels differ from the golden picture, the first at (" + std::to_string(nFirstX) +
                      ", " + std::to_string(nFirstY) + ")";
    }
    // An empty text means the pictures match, and no file is written.
    if (strDiff.empty()) return strDiff;
    if (SaveShotPng(shot, strActual)) return strDiff + "; the window as shown: " + strActual;
    return strDiff + "; the window's picture could not be saved as " + strActual;
}
