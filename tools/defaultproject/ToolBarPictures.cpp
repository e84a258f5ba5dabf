#include "tools/defaultproject/ToolBarPictures.h"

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
} // namespace

cPixelArt ToolBarPen()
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

cPixelArt ToolBarPltEdit()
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
