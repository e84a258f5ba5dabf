#include "tools/defaultproject/ToolBarPictures.h"
#include "tools/defaultproject/PixelArt.h"

const char* const TOOLBAR_PALETTE_PATH = "e_bmp\\ToolBar_Palette.bmp";
const char* const TOOLBAR_TESTPLAY_PATH = "e_bmp\\ToolBar_TestPlay.bmp";
const char* const TOOLBAR_PEN_PATH = "e_bmp\\ToolBar_Pen.bmp";
const char* const TOOLBAR_PLTEDIT_PATH = "e_bmp\\ToolBar_PltEdit.bmp";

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

namespace {
const int W = 16, H = 15;

struct sInk {
    int face, ink, blue, red, yellow, white;
    sInk()
        : face(PaletteIndex(192, 192, 192)), ink(PaletteIndex(24, 20, 40)), blue(PaletteIndex(40, 100, 220)),
          red(PaletteIndex(220, 40, 40)), yellow(PaletteIndex(250, 220, 40)), white(255)
    {
    }
};

// A mouse outline at x with its right button filled.
void Mouse(cPixelArt& a, int x, const sInk& c)
{
    a.Rect(x + 3, 3, 9, 11, c.white);
    a.Frame(x + 3, 3, 9, 11, c.ink);
    a.Line(x + 3, 7, x + 11, 7, c.ink);
    a.Line(x + 7, 3, x + 7, 7, c.ink);
    a.Rect(x + 8, 4, 3, 3, c.red);
}

cPixelArt PenButtons()
{
    const sInk c;
    cPixelArt a(5 * W, H, c.face);
    // The pen: one cell stamped.
    a.Rect(4, 4, 8, 8, c.blue);
    a.Frame(4, 4, 8, 8, c.ink);
    // A line of cells.
    for (int i = 0; i < 4; i++) a.Rect(W + 2 + 3 * i, 10 - 2 * i, 3, 3, c.blue);
    a.Line(W + 2, 12, W + 13, 3, c.ink);
    // A rectangle.
    a.Frame(2 * W + 2, 3, 12, 9, c.ink);
    a.Frame(2 * W + 3, 4, 10, 7, c.blue);
    // The fill: a bucket pouring.
    a.Rect(3 * W + 3, 6, 7, 7, c.blue);
    a.Frame(3 * W + 3, 6, 7, 7, c.ink);
    a.Line(3 * W + 10, 5, 3 * W + 13, 9, c.blue);
    a.Rect(3 * W + 12, 9, 2, 4, c.blue);
    // Edit parameters: a page with lines.
    a.Rect(4 * W + 3, 2, 10, 12, c.white);
    a.Frame(4 * W + 3, 2, 10, 12, c.ink);
    for (int y = 5; y <= 11; y += 3) a.Line(4 * W + 5, y, 4 * W + 10, y, c.ink);
    return a;
}

cPixelArt PltEditButtons()
{
    const sInk c;
    cPixelArt a(2 * W, H, c.face);
    // Right click edits: the mouse and a yellow pencil.
    Mouse(a, 0, c);
    a.Line(1, 13, 5, 9, c.yellow);
    a.Line(2, 13, 6, 9, c.yellow);
    // Right click shows the menu: the mouse beside a menu.
    Mouse(a, W - 3, c);
    a.Rect(W + 9, 1, 6, 13, c.white);
    a.Frame(W + 9, 1, 6, 13, c.ink);
    for (int y = 4; y <= 10; y += 3) a.Line(W + 10, y, W + 13, y, c.ink);
    return a;
}
} // namespace

int WriteToolBarPictures()
{
    return WriteFileWhole(TOOLBAR_PALETTE_PATH, PaletteButtons().Bmp()) &&
           WriteFileWhole(TOOLBAR_TESTPLAY_PATH, TestPlayButtons().Bmp()) &&
           WriteFileWhole(TOOLBAR_PEN_PATH, PenButtons().Bmp()) && WriteFileWhole(TOOLBAR_PLTEDIT_PATH, PltEditButtons().Bmp());
}
