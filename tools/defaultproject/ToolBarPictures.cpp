#include "tools/defaultproject/ToolBarPictures.h"
#include "tools/defaultproject/PixelArt.h"

const char* const TOOLBAR_PALETTE_PATH = "e_bmp\\ToolBar_Palette.bmp";
const char* const TOOLBAR_TESTPLAY_PATH = "e_bmp\\ToolBar_TestPlay.bmp";

namespace {
const int BUTTON_W = 16;
const int BUTTON_H = 15;

// The button face, so that the pictures sit on the tool bar without a border of their own.
cPixelArt Sheet(int nButtons)
{
    return cPixelArt(BUTTON_W * nButtons, BUTTON_H, PaletteIndex(192, 192, 192));
}

cPixelArt PaletteButtons()
{
    cPixelArt a = Sheet(3);
    const int nDark = PaletteIndex(0, 0, 0);
    // A brick block.
    const int nBrick = PaletteIndex(184, 88, 40);
    a.Rect(1, 1, 14, 13, nBrick);
    a.Frame(1, 1, 14, 13, nDark);
    a.Line(1, 5, 14, 5, nDark);
    a.Line(1, 9, 14, 9, nDark);
    a.Line(7, 1, 7, 5, nDark);
    a.Line(4, 5, 4, 9, nDark);
    a.Line(10, 5, 10, 9, nDark);
    a.Line(7, 9, 7, 13, nDark);
    // A character: head, body, legs.
    const int nSkin = PaletteIndex(248, 200, 152), nCloth = PaletteIndex(40, 96, 216);
    a.Ellipse(16 + 8, 4, 3, 3, nSkin);
    a.Put(16 + 7, 4, nDark);
    a.Put(16 + 9, 4, nDark);
    a.Rect(16 + 5, 8, 6, 4, nCloth);
    a.Line(16 + 6, 12, 16 + 6, 14, nDark);
    a.Line(16 + 9, 12, 16 + 9, 14, nDark);
    // An item: a coin.
    const int nGold = PaletteIndex(248, 208, 32);
    a.Ellipse(32 + 8, 7, 5, 6, nGold);
    a.Line(32 + 8, 4, 32 + 8, 10, PaletteIndex(160, 112, 0));
    return a;
}

cPixelArt TestPlayButtons()
{
    cPixelArt a = Sheet(2);
    const int nGreen = PaletteIndex(32, 168, 48), nDark = PaletteIndex(0, 0, 0);
    // Play: a triangle pointing right.
    for (int i = 0; i < 6; i++) a.Line(4 + i, 2 + i, 4 + i, 12 - i, nGreen);
    a.Line(3, 1, 3, 13, nDark);
    a.Line(3, 1, 10, 7, nDark);
    a.Line(3, 13, 10, 7, nDark);
    // The whole game: two triangles.
    for (int i = 0; i < 5; i++) {
        a.Line(16 + 2 + i, 3 + i, 16 + 2 + i, 11 - i, nGreen);
        a.Line(16 + 8 + i, 3 + i, 16 + 8 + i, 11 - i, nGreen);
    }
    a.Line(16 + 1, 2, 16 + 7, 7, nDark);
    a.Line(16 + 1, 12, 16 + 7, 7, nDark);
    a.Line(16 + 7, 2, 16 + 13, 7, nDark);
    a.Line(16 + 7, 12, 16 + 13, 7, nDark);
    return a;
}
}

int WriteToolBarPictures()
{
    return WriteFileWhole(TOOLBAR_PALETTE_PATH, PaletteButtons().Bmp()) &&
           WriteFileWhole(TOOLBAR_TESTPLAY_PATH, TestPlayButtons().Bmp());
}
