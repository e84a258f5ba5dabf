// A small 8-bit canvas on the default palette, on which the generator draws the default
// project's pictures, and the BMP file it becomes.
#pragma once
#include <string>
#include <vector>

// Index 0 is the transparent colour; every other colour is looked up in the default palette.
const int PX_CLEAR = 0;

// The palette entry nearest to a colour, never the transparent entry 0.
int PaletteIndex(int r, int g, int b);

class cPixelArt {
public:
    cPixelArt(int nWidth, int nHeight, int nFill = PX_CLEAR);
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Get(int x, int y) const;
    // Pixels outside the canvas are left out, so shapes may cross its edges.
    void Put(int x, int y, int nColor);
    void Rect(int x, int y, int w, int h, int nColor);
    void Frame(int x, int y, int w, int h, int nColor);
    void Line(int x0, int y0, int x1, int y1, int nColor);
    void Ellipse(int cx, int cy, int rx, int ry, int nColor);  // filled
    // Rows of characters: a character found in pszKeys takes the colour at the same place in
    // anColors, any other leaves the pixel as it is.
    void Pattern(int x, int y, const char* const* apszRows, int nRows, const char* pszKeys, const int* anColors);
    // Colours every clear pixel of the rectangle that touches a drawn pixel of it: the dark
    // rim that keeps sprites legible on any background.
    void Outline(int x, int y, int w, int h, int nColor);
    // Mirrors a rectangle left to right in place.
    void MirrorX(int x, int y, int w, int h);
    // Text in the built-in 5 x 7 capitals, digits and a few signs, each pixel nScaleX x
    // nScaleY; the advance is 6 pixels of the scale. Returns the width drawn.
    int Text(int x, int y, const char* psz, int nScaleX, int nScaleY, int nColor);
    static int TextWidth(const char* psz, int nScaleX);
    // Text with a one-pixel (of the scale) shadow to the lower right.
    void ShadowText(int x, int y, const char* psz, int nScale, int nColor, int nShadow);
    // Copies a part of another canvas; clear source pixels leave the target as it is.
    void Blit(const cPixelArt& src, int sx, int sy, int w, int h, int dx, int dy);

    // The whole 8-bit BMP file: bottom-up rows, the default palette as colour table.
    std::vector<unsigned char> Bmp() const;

private:
    int m_nWidth, m_nHeight;
    std::vector<unsigned char> m_vPixels;
};

// Writes the file whole or not at all; 1 or 0.
int WriteFileWhole(const char* pszPath, const std::vector<unsigned char>& v);
