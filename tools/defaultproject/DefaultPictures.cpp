#include "tools/defaultproject/DefaultPictures.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

sTitleFigures TitleFigures()
{
    // Standing on the ground (its blocks from y 384), the hero left of the menu's entries (from
    // x 224 in the default project) and the slime right of them (to x 416).
    return sTitleFigures{{96, 320, 64, 64}, {480, 320, 64, 64}};
}

namespace {

// The colours the pictures are drawn in, looked up once in the default palette.
struct sColors {
    int black, ink, white, grey, lightGrey, darkGrey;
    int skin, hair, eye, tunic, tunicDark, belt, boot, blade;
    int green, darkGreen, lightGreen, brown, darkBrown, lightBrown;
    int red, darkRed, orange, yellow, gold, blue, darkBlue, lightBlue, sky, navy, purple, pink, cyan;
    sColors()
    {
        black = 15;
        ink = PaletteIndex(24, 20, 40);
        white = 255;
        grey = PaletteIndex(128, 128, 128);
        lightGrey = PaletteIndex(200, 200, 200);
        darkGrey = PaletteIndex(70, 70, 70);
        skin = PaletteIndex(255, 200, 160);
        hair = PaletteIndex(150, 70, 20);
        eye = PaletteIndex(20, 20, 60);
        tunic = PaletteIndex(40, 100, 220);
        tunicDark = PaletteIndex(20, 50, 140);
        belt = PaletteIndex(120, 70, 20);
        boot = PaletteIndex(90, 50, 20);
        blade = PaletteIndex(220, 230, 240);
        green = PaletteIndex(60, 180, 60);
        darkGreen = PaletteIndex(20, 110, 30);
        lightGreen = PaletteIndex(150, 230, 100);
        brown = PaletteIndex(150, 90, 40);
        darkBrown = PaletteIndex(90, 50, 20);
        lightBrown = PaletteIndex(200, 140, 80);
        red = PaletteIndex(230, 40, 40);
        darkRed = PaletteIndex(130, 10, 20);
        orange = PaletteIndex(250, 140, 30);
        yellow = PaletteIndex(255, 230, 60);
        gold = PaletteIndex(220, 170, 30);
        blue = PaletteIndex(40, 80, 230);
        darkBlue = PaletteIndex(20, 30, 110);
        lightBlue = PaletteIndex(130, 190, 255);
        sky = PaletteIndex(110, 170, 240);
        navy = PaletteIndex(15, 20, 60);
        purple = PaletteIndex(140, 50, 180);
        pink = PaletteIndex(255, 130, 190);
        cyan = PaletteIndex(80, 230, 230);
    }
};

const sColors& C()
{
    static const sColors s_Colors;
    return s_Colors;
}

// Clear, bordered text centred in a rectangle.
void CentredText(cPixelArt& a, int x, int y, int w, int h, const char* psz, int sx, int sy, int nColor, int nRim)
{
    int tw = cPixelArt::TextWidth(psz, sx);
    int tx = x + (w - tw) / 2, ty = y + (h - 7 * sy) / 2;
    cPixelArt t(w, h);
    t.Text(tx - x, ty - y, psz, sx, sy, nColor);
    t.Outline(0, 0, w, h, nRim);
    a.Blit(t, 0, 0, w, h, x, y);
}

// A vertical blend between two colours. The palette has few levels per channel, so an ordered
// dither of up to one level mixes the neighbouring colours instead of drawing hard bands.
void Gradient(cPixelArt& a, int x, int y, int w, int h, int r0, int g0, int b0, int r1, int g1, int b1)
{
    static const int s_anBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    auto Clamp = [](double d) { return d < 0 ? 0 : d > 255 ? 255 : (int)d; };
    for (int j = 0; j < h; j++) {
        double t = j / (double)(h > 1 ? h - 1 : 1);
        double r = r0 + (r1 - r0) * t, g = g0 + (g1 - g0) * t, b = b0 + (b1 - b0) * t;
        for (int i = 0; i < w; i++) {
            double d = (s_anBayer[j % 4][i % 4] + 0.5) / 16.0 - 0.5;
            // The cube's level steps: red 51, green about 36, blue 85.
            a.Put(x + i, y + j, PaletteIndex(Clamp(r + d * 51), Clamp(g + d * 36), Clamp(b + d * 85)));
        }
    }
}

// ---- blocks -----------------------------------------------------------------------------

void Bevel(cPixelArt& a, int x, int y, int nFace, int nLight, int nDark)
{
    a.Rect(x, y, 32, 32, nFace);
    a.Rect(x, y, 32, 2, nLight);
    a.Rect(x, y, 2, 32, nLight);
    a.Rect(x, y + 30, 32, 2, nDark);
    a.Rect(x + 30, y, 2, 32, nDark);
}

void DrawBlock(cPixelArt& a, int n, int x, int y)
{
    const sColors& c = C();
    switch (n) {
    case 0:  // grass on earth
        a.Rect(x, y, 32, 32, c.brown);
        for (int k = 0; k < 9; k++) a.Rect(x + (k * 11) % 29 + 1, y + 12 + (k * 7) % 18, 2, 2, c.darkBrown);
        a.Rect(x, y, 32, 8, c.green);
        for (int i = 0; i < 32; i += 4) a.Rect(x + i, y + 8, 2, 2 + (i / 4) % 2 * 2, c.green);
        a.Rect(x, y, 32, 2, c.lightGreen);
        break;
    case 1:  // earth
        a.Rect(x, y, 32, 32, c.brown);
        for (int k = 0; k < 12; k++) a.Rect(x + (k * 13) % 29 + 1, y + (k * 7) % 29 + 1, 2, 2, c.darkBrown);
        for (int k = 0; k < 5; k++) a.Put(x + (k * 17) % 30 + 1, y + (k * 11) % 30 + 1, c.lightBrown);
        break;
    case 2:  // brick
        a.Rect(x, y, 32, 32, c.darkRed);
        for (int row = 0; row < 4; row++)
            for (int col = -1; col < 3; col++) {
                int bx = x + col * 16 + (row % 2) * 8, by = y + row * 8;
                for (int j = 0; j < 7; j++)
                    for (int i = 0; i < 15; i++) {
                        int px = bx + i;
                        if (px < x || px >= x + 32) continue;
                        a.Put(px, by + j, j == 0 ? PaletteIndex(230, 120, 90) : PaletteIndex(190, 70, 50));
                    }
            }
        break;
    case 3:  // stone
        Bevel(a, x, y, c.grey, c.lightGrey, c.darkGrey);
        a.Line(x + 6, y + 10, x + 12, y + 16, c.darkGrey);
        a.Line(x + 20, y + 22, x + 25, y + 18, c.darkGrey);
        break;
    case 4:  // question block
        Bevel(a, x, y, c.gold, c.yellow, c.darkBrown);
        for (int k : {3, 27}) a.Rect(x + k, y + 3, 2, 2, c.darkBrown), a.Rect(x + k, y + 27, 2, 2, c.darkBrown);
        CentredText(a, x, y, 32, 32, "?", 3, 3, c.white, c.darkBrown);
        break;
    case 5:  // metal
        Bevel(a, x, y, PaletteIndex(150, 160, 180), c.white, PaletteIndex(70, 80, 100));
        for (int k : {5, 25}) a.Rect(x + k, y + 5, 2, 2, c.darkGrey), a.Rect(x + k, y + 25, 2, 2, c.darkGrey);
        break;
    case 6:  // wood
        a.Rect(x, y, 32, 32, c.lightBrown);
        for (int j = 0; j < 32; j += 8) a.Rect(x, y + j, 32, 1, c.darkBrown);
        a.Rect(x + 10, y + 1, 1, 7, c.brown), a.Rect(x + 22, y + 9, 1, 7, c.brown);
        a.Rect(x + 6, y + 17, 1, 7, c.brown), a.Rect(x + 18, y + 25, 1, 7, c.brown);
        break;
    case 7:  // ice
        Bevel(a, x, y, c.lightBlue, c.white, c.blue);
        a.Line(x + 6, y + 20, x + 14, y + 6, c.white);
        a.Line(x + 9, y + 24, x + 18, y + 8, c.white);
        break;
    case 8:  // spikes
        for (int k = 0; k < 4; k++)
            for (int j = 0; j < 16; j++) {
                int half = j / 2;
                a.Rect(x + k * 8 + 4 - half / 2, y + 16 + j, half + 1, 1, j < 3 ? c.white : c.lightGrey);
            }
        a.Rect(x, y + 30, 32, 2, c.darkGrey);
        break;
    case 9:  // ladder
        a.Rect(x + 4, y, 3, 32, c.brown);
        a.Rect(x + 25, y, 3, 32, c.brown);
        for (int j = 4; j < 32; j += 8) a.Rect(x + 4, y + j, 24, 3, c.lightBrown);
        break;
    case 10:  // water
        a.Rect(x, y, 32, 32, PaletteIndex(40, 110, 220));
        for (int i = 0; i < 32; i++) a.Put(x + i, y + 4 + (int)(2 * std::sin(i * 0.4)), c.white);
        for (int i = 0; i < 32; i += 2) a.Put(x + i, y + 18 + (int)(2 * std::sin(i * 0.4 + 2)), c.lightBlue);
        break;
    case 11:  // thin floor
        a.Rect(x, y, 32, 8, c.lightBrown);
        a.Rect(x, y + 7, 32, 1, c.darkBrown);
        a.Rect(x + 4, y + 8, 3, 5, c.brown), a.Rect(x + 25, y + 8, 3, 5, c.brown);
        break;
    case 12:  // spring: a red pad on a steel coil over a base plate
        a.Rect(x + 2, y + 28, 28, 4, c.darkGrey);
        a.Rect(x + 3, y + 28, 26, 1, c.grey);
        for (int k = 0; k < 4; k++) {
            int cy = y + 24 - k * 5;
            a.Line(x + 8, cy, x + 24, cy - 3, c.lightGrey);
            a.Line(x + 8, cy + 1, x + 24, cy - 2, c.darkGrey);
        }
        a.Rect(x + 3, y + 4, 26, 6, c.red);
        a.Rect(x + 3, y + 4, 26, 2, c.pink);
        a.Rect(x + 3, y + 9, 26, 1, c.darkRed);
        break;
    }
}

cPixelArt Block()
{
    cPixelArt a(256, 480);
    for (int n = 0; n < BLOCK_CHIP_COUNT; n++) {
        DrawBlock(a, n, 0, n * 32);
        // The second column repeats the set darker-edged for a second stage theme.
        DrawBlock(a, n, 32, n * 32);
    }
    for (int n = 0; n < BLOCK_CHIP_COUNT; n++) a.Frame(32, n * 32, 32, 32, C().ink);
    return a;
}

// ---- characters -------------------------------------------------------------------------

// The hero facing left in a 32 x 32 cell: pose 0 stand, 1-3 walk, 4 jump, 5 fall, 6-7
// attack, 8 hurt, 9 crouch.
void DrawHero(cPixelArt& a, int x, int y, int nPose)
{
    const sColors& c = C();
    cPixelArt t(32, 32);
    int dy = nPose == 9 ? 6 : (nPose == 2 ? -1 : 0);
    int legA = 0, legB = 0;  // stride of the front and back leg
    if (nPose == 1) legA = -3, legB = 3;
    if (nPose == 3) legA = 3, legB = -3;
    // Legs and boots.
    if (nPose == 4 || nPose == 5) {
        t.Rect(11, 22, 4, 5, c.tunicDark), t.Rect(10, 26, 5, 3, c.boot);
        t.Rect(17, 22, 4, 4, c.tunicDark), t.Rect(18, 25, 5, 3, c.boot);
    } else if (nPose == 9) {
        t.Rect(10, 26, 12, 3, c.tunicDark), t.Rect(8, 28, 6, 3, c.boot), t.Rect(18, 28, 6, 3, c.boot);
    } else {
        t.Rect(12 + legA, 23, 4, 5, c.tunicDark), t.Rect(11 + legA, 28, 5, 3, c.boot);
        t.Rect(17 + legB, 23, 4, 5, c.tunicDark), t.Rect(17 + legB, 28, 5, 3, c.boot);
    }
    // Body, belt and arm.
    t.Rect(11, 14 + dy, 11, 10 - (nPose == 9 ? 2 : 0), c.tunic);
    t.Rect(11, 21 + dy - (nPose == 9 ? 2 : 0), 11, 2, c.belt);
    t.Rect(14, 15 + dy, 4, 1, c.lightBlue);
    if (nPose == 6) {  // sword raised behind: drawn over the head below
    } else if (nPose == 7) {  // sword swung forward
        t.Rect(6, 17 + dy, 6, 3, c.skin);
        t.Rect(0, 18 + dy, 7, 2, c.blade), t.Rect(7, 16 + dy, 1, 6, c.gold);
    } else if (nPose == 4) {
        t.Rect(8, 12 + dy, 3, 5, c.skin);
    } else {
        t.Rect(9, 16 + dy + (nPose == 1 ? 1 : 0), 3, 6, c.skin);
    }
    // Head: face to the left, hair behind, eye and a headband.
    t.Ellipse(16, 8 + dy, 6, 6, c.skin);
    t.Rect(12, 1 + dy, 10, 4, c.hair);
    t.Rect(18, 2 + dy, 5, 10, c.hair);
    t.Rect(11, 4 + dy, 12, 2, c.red);
    t.Rect(22, 5 + dy, 3, 2, c.red);
    if (nPose == 8) {
        t.Line(12, 7 + dy, 14, 9 + dy, c.eye), t.Line(12, 9 + dy, 14, 7 + dy, c.eye);
    } else {
        t.Rect(12, 7 + dy, 2, 3, c.eye);
    }
    t.Rect(11, 11 + dy, 3, 1, PaletteIndex(200, 120, 100));
    if (nPose == 6) {
        t.Rect(23, 12 + dy, 3, 6, c.skin);
        t.Rect(24, 0, 2, 12 + dy, c.blade), t.Rect(22, 11 + dy, 6, 1, c.gold);
    }
    t.Outline(0, 0, 32, 32, c.ink);
    a.Blit(t, 0, 0, 32, 32, x, y);
}

// A slime: pose 0-3 a squash cycle, 4 hurt.
void DrawSlime(cPixelArt& a, int x, int y, int nPose)
{
    const sColors& c = C();
    cPixelArt t(32, 32);
    static const int s_anSquash[5] = {0, 2, 3, 1, 0};
    int s = s_anSquash[nPose % 5];
    int body = nPose == 4 ? c.red : c.green;
    t.Ellipse(16, 22 + s / 2, 12 + s, 8 - s / 2, body);
    t.Rect(5 - s, 24 + s / 2, 23 + 2 * s, 6 - s / 2, body);
    t.Ellipse(11, 18 + s, 3, 2, c.lightGreen);
    t.Rect(9, 21 + s, 3, 4, c.white), t.Rect(18, 21 + s, 3, 4, c.white);
    t.Rect(9, 22 + s, 2, 3, c.ink), t.Rect(18, 22 + s, 2, 3, c.ink);
    t.Outline(0, 0, 32, 32, c.ink);
    a.Blit(t, 0, 0, 32, 32, x, y);
}

// A bat: poses 0-1 wings up and down.
void DrawBat(cPixelArt& a, int x, int y, int nPose)
{
    const sColors& c = C();
    cPixelArt t(32, 32);
    t.Ellipse(16, 16, 5, 5, c.purple);
    int w = nPose % 2 ? 6 : -4;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 10; i++) t.Line(16 + side * 4, 15, 16 + side * (5 + i), 16 + w * (i + 2) / 12 - 2, c.purple);
        t.Line(16 + side * 5, 14, 16 + side * 14, 12 + w - 2, c.ink);
    }
    t.Rect(12, 9, 2, 3, c.purple), t.Rect(19, 9, 2, 3, c.purple);
    t.Rect(13, 14, 2, 2, c.yellow), t.Rect(18, 14, 2, 2, c.yellow);
    t.Rect(15, 19, 1, 2, c.white), t.Rect(17, 19, 1, 2, c.white);
    t.Outline(0, 0, 32, 32, c.ink);
    a.Blit(t, 0, 0, 32, 32, x, y);
}

// A moving platform: a wooden deck on a steel frame, the top edge flat so riders stand on it.
void DrawLift(cPixelArt& a, int x, int y)
{
    const sColors& c = C();
    a.Rect(x, y, 32, 12, c.lightBrown);
    a.Rect(x, y, 32, 2, c.yellow);
    for (int i = 7; i < 32; i += 8) a.Rect(x + i, y + 2, 1, 10, c.darkBrown);
    a.Rect(x, y + 12, 32, 4, c.darkGrey);
    a.Line(x + 4, y + 16, x + 16, y + 26, c.grey), a.Line(x + 28, y + 16, x + 16, y + 26, c.grey);
    a.Rect(x + 13, y + 24, 6, 6, c.darkGrey);
    a.Frame(x, y, 32, 16, c.ink);
}

cPixelArt Character1()
{
    // Character graphic n is row n of the sheet, counted from 1 (0 is no character): the hero
    // is 1, the slime 2, the bat 3, the lift 4. The lift fills every cell of its row, so that
    // whatever cell an animation shows is the lift.
    cPixelArt a(640, 480);
    for (int n = 0; n < 10; n++) DrawHero(a, n * 32, 32, n);
    for (int n = 0; n < 5; n++) DrawSlime(a, n * 32, 64, n);
    for (int n = 0; n < 2; n++) DrawBat(a, n * 32, 96, n);
    for (int n = 0; n < 20; n++) DrawLift(a, n * 32, 128);
    return a;
}

// The other seven character sheets: the editor loads all eight (the player only the sheets
// its characters use). Each holds the hero on its rows 1 to 4 in a tint of its own, and its
// number, so that a sheet chosen in the editor is told at a glance.
cPixelArt CharacterSheet(int nSheet)
{
    const sColors& c = C();
    const int anTint[] = {c.red, c.green, c.blue, c.orange, c.purple, c.cyan, c.pink};
    cPixelArt a(640, 480);
    for (int nRow = 1; nRow <= 4; nRow++)
        for (int n = 0; n < 10; n++) DrawHero(a, n * 32, nRow * 32, n);
    for (int x = 0; x < 320; x++)
        for (int y = 32; y < 160; y++)
            if (a.Get(x, y) == c.tunic) a.Put(x, y, anTint[(nSheet - 2) % 7]);
    char szNumber[4];
    snprintf(szNumber, sizeof(szNumber), "%d", nSheet);
    a.ShadowText(8, 8, szNumber, 2, c.white, c.ink);
    return a;
}
cPixelArt Character2() { return CharacterSheet(2); }
cPixelArt Character3() { return CharacterSheet(3); }
cPixelArt Character4() { return CharacterSheet(4); }
cPixelArt Character5() { return CharacterSheet(5); }
cPixelArt Character6() { return CharacterSheet(6); }
cPixelArt Character7() { return CharacterSheet(7); }
cPixelArt Character8() { return CharacterSheet(8); }

// ---- the editor's tool bar pictures: 16 x 15 an image, on the button face --------------------

cPixelArt ToolBarPalette()
{
    // Block, character and item palettes.
    const sColors& c = C();
    cPixelArt a(48, 15, c.lightGrey);
    a.Rect(1, 1, 14, 13, c.brown);
    a.Rect(1, 5, 14, 1, c.darkBrown), a.Rect(1, 9, 14, 1, c.darkBrown);
    a.Rect(7, 1, 1, 4, c.darkBrown), a.Rect(4, 6, 1, 3, c.darkBrown), a.Rect(10, 6, 1, 3, c.darkBrown);
    a.Rect(7, 10, 1, 4, c.darkBrown);
    a.Ellipse(24, 5, 4, 4, c.skin), a.Rect(21, 1, 7, 3, c.hair);
    a.Put(22, 5, c.ink), a.Put(25, 5, c.ink);
    a.Rect(20, 10, 8, 5, c.tunic);
    a.Ellipse(40, 7, 6, 6, c.gold), a.Ellipse(40, 7, 4, 4, c.yellow), a.Rect(39, 4, 2, 7, c.gold);
    return a;
}

cPixelArt ToolBarTestPlay()
{
    // A test play of the stage, and of the whole game.
    const sColors& c = C();
    cPixelArt a(32, 15, c.lightGrey);
    for (int j = 0; j < 6; j++) a.Rect(4 + j, 2 + j, 1, 11 - 2 * j, c.darkGreen), a.Rect(5 + j, 2 + j, 1, 11 - 2 * j, c.green);
    for (int j = 0; j < 5; j++) {
        a.Rect(17 + j, 3 + j, 1, 9 - 2 * j, c.green);
        a.Rect(23 + j, 3 + j, 1, 9 - 2 * j, c.green);
    }
    return a;
}

cPixelArt ToolBarWorldPalette()
{
    // The world map editor's two layers: the map chips (a patch of grass and sea) and the
    // events (a flag).
    const sColors& c = C();
    cPixelArt a(32, 15, c.lightGrey);
    a.Rect(1, 1, 7, 6, c.green), a.Rect(8, 1, 7, 6, c.darkGreen);
    a.Rect(1, 7, 7, 7, c.darkGreen), a.Rect(8, 7, 7, 7, c.green);
    a.Frame(1, 1, 14, 13, c.ink);
    a.Rect(20, 2, 1, 12, c.ink);
    a.Rect(21, 2, 8, 5, c.red);
    a.Rect(18, 13, 6, 1, c.darkBrown);
    return a;
}

// The palette windows' tool bars: their pen tools and their right-click modes.
const int TB_W = 16, TB_H = 15;

// A mouse outline at x with its right button filled.
void Mouse(cPixelArt& a, int x, const sColors& c)
{
    a.Rect(x + 3, 3, 9, 11, c.white);
    a.Frame(x + 3, 3, 9, 11, c.ink);
    a.Line(x + 3, 7, x + 11, 7, c.ink);
    a.Line(x + 7, 3, x + 7, 7, c.ink);
    a.Rect(x + 8, 4, 3, 3, c.red);
}

cPixelArt ToolBarPen()
{
    // "普通", "直線", "矩形", "塗り潰し", "パラメーターの編集".
    const sColors& c = C();
    cPixelArt a(5 * TB_W, TB_H, c.lightGrey);
    a.Rect(4, 4, 8, 8, c.blue);  // one cell stamped
    a.Frame(4, 4, 8, 8, c.ink);
    for (int i = 0; i < 4; i++) a.Rect(TB_W + 2 + 3 * i, 10 - 2 * i, 3, 3, c.blue);  // a line of cells
    a.Line(TB_W + 2, 12, TB_W + 13, 3, c.ink);
    a.Frame(2 * TB_W + 2, 3, 12, 9, c.ink);  // a rectangle
    a.Frame(2 * TB_W + 3, 4, 10, 7, c.blue);
    a.Rect(3 * TB_W + 3, 6, 7, 7, c.blue);  // a bucket pouring
    a.Frame(3 * TB_W + 3, 6, 7, 7, c.ink);
    a.Line(3 * TB_W + 10, 5, 3 * TB_W + 13, 9, c.blue);
    a.Rect(3 * TB_W + 12, 9, 2, 4, c.blue);
    a.Rect(4 * TB_W + 3, 2, 10, 12, c.white);  // a page of settings
    a.Frame(4 * TB_W + 3, 2, 10, 12, c.ink);
    for (int y = 5; y <= 11; y += 3) a.Line(4 * TB_W + 5, y, 4 * TB_W + 10, y, c.ink);
    return a;
}

cPixelArt ToolBarPltEdit()
{
    // "右クリックでパレットデータの編集" (a mouse and a pencil), "右クリックでメニュー" (a mouse
    // beside a menu).
    const sColors& c = C();
    cPixelArt a(2 * TB_W, TB_H, c.lightGrey);
    Mouse(a, 0, c);
    a.Line(1, 13, 5, 9, c.yellow);
    a.Line(2, 13, 6, 9, c.yellow);
    Mouse(a, TB_W - 3, c);
    a.Rect(TB_W + 9, 1, 6, 13, c.white);
    a.Frame(TB_W + 9, 1, 6, 13, c.ink);
    for (int y = 4; y <= 10; y += 3) a.Line(TB_W + 10, y, TB_W + 13, y, c.ink);
    return a;
}

// ---- shots, items, marks ----------------------------------------------------------------

void DrawShot(cPixelArt& a, int n, int x, int y, int nFrame)
{
    const sColors& c = C();
    cPixelArt t(16, 16);
    switch (n) {
    case 0:  // fireball, its tail to the right (it flies left)
        t.Ellipse(6, 8, 4 + nFrame, 4, c.orange);
        t.Rect(9, 6 + nFrame, 5, 2, c.orange), t.Rect(11, 9 - nFrame, 4, 2, c.red);
        t.Ellipse(6, 8, 2, 2, c.yellow);
        break;
    case 1:  // energy ball
        t.Ellipse(8, 8, 5 - nFrame, 5 - nFrame, c.cyan);
        t.Ellipse(8, 8, 2, 2, c.white);
        break;
    case 2:  // arrow pointing left
        t.Rect(3, 7, 11, 2, c.brown);
        t.Line(1, 8, 4, 5, c.lightGrey), t.Line(1, 8, 4, 11, c.lightGrey), t.Rect(1, 7, 3, 2, c.lightGrey);
        t.Line(12, 5 + nFrame, 14, 7, c.red), t.Line(12, 11 - nFrame, 14, 9, c.red);
        break;
    case 3:  // star
        t.Line(8, 2, 8, 14, c.yellow), t.Line(2, 8, 14, 8, c.yellow);
        if (nFrame) t.Line(4, 4, 12, 12, c.white), t.Line(4, 12, 12, 4, c.white);
        t.Ellipse(8, 8, 2, 2, c.yellow);
        break;
    }
    t.Outline(0, 0, 16, 16, c.ink);
    a.Blit(t, 0, 0, 16, 16, x, y);
}

cPixelArt Shot()
{
    // The sheet holds four columns of 30 shots: shot n is the pair of 16 x 16 pictures at
    // (32 x (n / 30), 16 x (n % 30)), its animation's frame 0 left and frame 1 right, where the
    // player, the shot cell sheets and the editor's chip picker all cut it. 0 the fireball,
    // 1 the energy ball, 2 the arrow, 3 the star.
    cPixelArt a(128, 480);
    for (int n = 0; n < 4; n++) {
        DrawShot(a, n, 32 * (n / 30), 16 * (n % 30), 0);
        DrawShot(a, n, 32 * (n / 30) + 16, 16 * (n % 30), 1);
    }
    return a;
}

// Item picture n (eItemGraphic) of size s (32 or 16) at (x, y); frame 1 is the second picture
// of its two-frame shine.
void DrawItem(cPixelArt& a, int n, int x, int y, int s, int nFrame)
{
    const sColors& c = C();
    cPixelArt t(32, 32);
    switch (n) {
    case ITEM_COIN:  // turning
        t.Ellipse(16, 16, nFrame ? 5 : 10, 11, c.gold);
        t.Ellipse(16, 16, nFrame ? 3 : 7, 8, c.yellow);
        t.Rect(15, 10, 2, 12, c.gold);
        break;
    case ITEM_HEART:
        t.Ellipse(11, 12, 6, 6, c.red), t.Ellipse(21, 12, 6, 6, c.red);
        for (int j = 0; j < 12; j++) t.Rect(6 + j, 14 + j, 21 - 2 * j, 1, c.red);
        t.Rect(9, 9, 3, 3, nFrame ? c.white : c.pink);
        break;
    case ITEM_POTION:
        t.Rect(13, 4, 6, 3, c.brown);
        t.Rect(14, 7, 4, 5, c.lightBlue);
        t.Ellipse(16, 19, 9, 9, c.lightBlue);
        t.Ellipse(16, 21, 7, 6, nFrame ? c.pink : c.red);
        t.Rect(11, 15, 2, 3, c.white);
        break;
    case ITEM_GEM:
        for (int j = 0; j < 8; j++) t.Rect(16 - 4 - j, 6 + j, 8 + 2 * j, 1, c.cyan);
        for (int j = 0; j < 14; j++) t.Rect(16 - 11 + j * 11 / 14, 14 + j, 22 - 2 * (j * 11 / 14), 1, c.blue);
        t.Rect(12, 8, 3, 3, nFrame ? c.white : c.lightBlue);
        break;
    case ITEM_KEY:
        t.Ellipse(10, 16, 6, 6, c.gold), t.Ellipse(10, 16, 2, 2, PX_CLEAR);
        t.Rect(15, 15, 13, 3, c.gold), t.Rect(23, 18, 2, 5, c.gold), t.Rect(27, 18, 2, 4, c.gold);
        if (nFrame) t.Rect(8, 12, 2, 2, c.white);
        break;
    case ITEM_STAR:
        for (int j = 0; j < 22; j++) {
            int w = j < 8 ? 1 + j / 2 * 2 : (j < 11 ? 26 - (j - 8) * 4 : 12 + (j - 11) / 3);
            t.Rect(16 - w / 2, 5 + j, w, 1, c.yellow);
        }
        t.Rect(12, 14, 2, 4, c.ink), t.Rect(18, 14, 2, 4, c.ink);
        if (nFrame) t.Rect(9, 11, 2, 2, c.white);
        break;
    case ITEM_EXTRA_LIFE:  // the hero's head
        t.Ellipse(16, 17, 10, 10, c.skin);
        t.Rect(6, 6, 20, 7, c.hair);
        t.Rect(5, 11, 22, 3, c.red);
        t.Rect(11, 16, 3, 4, c.eye), t.Rect(19, 16, 3, 4, c.eye);
        if (nFrame) t.Rect(9, 23, 14, 1, PaletteIndex(200, 120, 100));
        break;
    }
    t.Outline(0, 0, 32, 32, c.ink);
    if (s == 32) {
        a.Blit(t, 0, 0, 32, 32, x, y);
        return;
    }
    // Halved: a pixel of the small picture shows any drawn pixel of its 2 x 2 block, the rim
    // last so that small items keep their outline.
    for (int j = 0; j < 16; j++)
        for (int i = 0; i < 16; i++) {
            int nPick = PX_CLEAR;
            for (int k = 0; k < 4; k++) {
                int v = t.Get(2 * i + k % 2, 2 * j + k / 2);
                if (v != PX_CLEAR && (nPick == PX_CLEAR || nPick == c.ink)) nPick = v;
            }
            if (nPick != PX_CLEAR) a.Put(x + i, y + j, nPick);
        }
}

cPixelArt Item()
{
    cPixelArt a(512, 480);
    for (int n = ITEM_COIN; n < ITEM_GRAPHIC_END; n++) {
        DrawItem(a, n, 0, n * 32, 32, 0);
        DrawItem(a, n, 32, n * 32, 32, 1);
    }
    return a;
}

cPixelArt ItemMini()
{
    cPixelArt a(256, 240);
    for (int n = ITEM_COIN; n < ITEM_GRAPHIC_END; n++) DrawItem(a, n, 0, n * 16, 16, 0);
    return a;
}

// A speech bubble with a sign, or a plain sign.
cPixelArt Mark()
{
    const sColors& c = C();
    cPixelArt a(256, 480);
    const char* const apszSigns[] = {"!", "?", "-", ".", ":"};
    for (int n = 0; n < 5; n++) {
        cPixelArt t(32, 32);
        t.Ellipse(16, 13, 12, 10, c.white);
        t.Rect(18, 22, 4, 5, c.white), t.Rect(21, 26, 2, 2, c.white);
        CentredText(t, 4, 3, 24, 20, apszSigns[n], 2, 2, n == 0 ? c.red : c.ink, c.white);
        t.Outline(0, 0, 32, 32, c.ink);
        a.Blit(t, 0, 0, 32, 32, 0, n * 32);
    }
    {  // a heart, a down arrow and a note
        cPixelArt t(32, 32);
        DrawItem(t, ITEM_HEART, 0, 0, 32, 0);
        a.Blit(t, 0, 0, 32, 32, 0, 5 * 32);
        cPixelArt u(32, 32);
        u.Rect(12, 4, 8, 12, c.yellow);
        for (int j = 0; j < 10; j++) u.Rect(6 + j, 16 + j, 20 - 2 * j, 1, c.yellow);
        u.Outline(0, 0, 32, 32, c.ink);
        a.Blit(u, 0, 0, 32, 32, 0, 6 * 32);
        cPixelArt v(32, 32);
        v.Ellipse(11, 23, 5, 4, c.purple), v.Rect(14, 5, 3, 18, c.purple), v.Rect(14, 5, 10, 3, c.purple);
        v.Rect(22, 5, 3, 8, c.purple);
        v.Outline(0, 0, 32, 32, c.white);
        a.Blit(v, 0, 0, 32, 32, 0, 7 * 32);
    }
    return a;
}

// ---- windows and the status strip -------------------------------------------------------

cPixelArt Window()
{
    cPixelArt a(640, 480);
    Gradient(a, 0, 0, 640, 480, 30, 40, 130, 8, 10, 50);
    return a;
}

cPixelArt StatusWindow()
{
    const sColors& c = C();
    cPixelArt a(640, 20);
    Gradient(a, 0, 0, 640, 20, 40, 50, 110, 10, 12, 40);
    a.Rect(0, 19, 640, 1, c.lightBlue);
    a.Rect(0, 0, 640, 1, c.darkBlue);
    return a;
}

// ---- title, loading, menus --------------------------------------------------------------

void Scenery(cPixelArt& a)
{
    const sColors& c = C();
    Gradient(a, 0, 0, 640, 330, 40, 70, 170, 150, 200, 250);
    // Far mountains, a lighter and a darker range.
    for (int x = 0; x < 640; x++) {
        int h1 = 250 - (int)(60 * std::fabs(std::sin(x * 0.011)) + 25 * std::sin(x * 0.037));
        a.Rect(x, h1, 1, 330 - h1, PaletteIndex(110, 130, 180));
        int h2 = 290 - (int)(45 * std::fabs(std::sin(x * 0.017 + 1)) + 10 * std::sin(x * 0.09));
        a.Rect(x, h2, 1, 330 - h2, PaletteIndex(70, 100, 120));
    }
    // Ground made of the grass and earth blocks.
    for (int x = 0; x < 640; x += 32) {
        DrawBlock(a, 0, x, 384);
        DrawBlock(a, 1, x, 416);
        DrawBlock(a, 1, x, 448);
    }
    a.Rect(0, 330, 640, 54, PaletteIndex(80, 160, 70));
    for (int x = 0; x < 640; x += 7) a.Rect(x, 330 + (x * 13) % 50, 2, 2, c.darkGreen);
}

// The sample stage's background: a sky over hills, 320 pixels wide so that it tiles (the
// hills repeat with the picture).
cPixelArt Sky()
{
    cPixelArt a(320, 480);
    Gradient(a, 0, 0, 320, 360, 60, 110, 200, 170, 215, 250);
    const double dTurn = 6.283185307179586 / 320;
    for (int x = 0; x < 320; x++) {
        int h1 = 300 - (int)(50 * std::fabs(std::sin(x * dTurn)) + 18 * std::sin(x * dTurn * 3));
        a.Rect(x, h1, 1, 480 - h1, PaletteIndex(120, 150, 200));
        int h2 = 360 - (int)(35 * std::fabs(std::sin(x * dTurn * 2 + 1)) + 8 * std::sin(x * dTurn * 5));
        a.Rect(x, h2, 1, 480 - h2, PaletteIndex(90, 150, 110));
    }
    for (int k = 0; k < 3; k++) {
        int cx = 50 + k * 110, cy = 60 + (k % 2) * 50;
        a.Ellipse(cx, cy, 30, 10, PaletteIndex(245, 245, 250));
        a.Ellipse(cx + 16, cy - 6, 18, 9, PaletteIndex(245, 245, 250));
    }
    return a;
}

cPixelArt Title()
{
    const sColors& c = C();
    cPixelArt a(640, 480);
    Scenery(a);
    // The hero and a slime at twice their size, facing each other on the ground across the
    // title menu, which the player draws over the middle of the picture.
    cPixelArt cast(64, 32);
    DrawHero(cast, 0, 0, 0);
    DrawSlime(cast, 32, 0, 1);
    const sTitleFigures fig = TitleFigures();
    for (int j = 0; j < 32; j++)
        for (int i = 0; i < 64; i++) {
            int v = cast.Get(i, j);
            if (v == PX_CLEAR) continue;
            // The hero turned to the slime.
            int x = i < 32 ? fig.hero.x + 2 * (31 - i) : fig.slime.x + 2 * (i - 32);
            a.Rect(x, (i < 32 ? fig.hero.y : fig.slime.y) + 2 * j, 2, 2, v);
        }
    // The game's name, large, on a dark plate.
    const char* pszName = "KORVANE";
    const int nScale = 10;
    int w = cPixelArt::TextWidth(pszName, nScale), x = (640 - w) / 2, y = 70;
    cPixelArt t(640, 7 * nScale + 16);
    t.Text(x, 4, pszName, nScale, nScale, c.gold);
    for (int j = 4; j < 4 + 7 * nScale; j++)  // a lighter upper half
        for (int i = 0; i < 640; i++)
            if (t.Get(i, j) == c.gold && j < 4 + 3 * nScale) t.Put(i, j, c.yellow);
    cPixelArt s(640, 7 * nScale + 16);
    s.Text(x + 4, 8, pszName, nScale, nScale, c.darkBrown);
    a.Blit(s, 0, 0, 640, s.Height(), 0, y);
    t.Outline(0, 0, 640, t.Height(), c.ink);
    a.Blit(t, 0, 0, 640, t.Height(), 0, y);
    CentredText(a, 0, 170, 640, 24, "2D ACTION", 3, 3, c.white, c.navy);
    return a;
}

cPixelArt Loading()
{
    const sColors& c = C();
    cPixelArt a(640, 480, c.navy);
    Gradient(a, 0, 0, 640, 480, 10, 15, 50, 30, 40, 100);
    CentredText(a, 0, 400, 620, 40, "NOW LOADING...", 3, 3, c.white, c.ink);
    DrawHero(a, 560, 404, 1);
    return a;
}

// The title menu as pictures: one 32-pixel row per title menu item.
cPixelArt GameMode()
{
    const sColors& c = C();
    const char* const apszItems[] = {"NEW GAME", "CONTINUE", "CHALLENGE", "FREE PLAY", "REPLAY", "OPTIONS", "QUIT"};
    cPixelArt a(192, 32 * 7);
    for (int n = 0; n < 7; n++) CentredText(a, 0, n * 32, 192, 32, apszItems[n], 3, 3, c.white, c.ink);
    return a;
}

// Cursors, status icons, gauge parts and the small gauges over actors.
cPixelArt Accessory()
{
    const sColors& c = C();
    cPixelArt a(128, 224);
    // A right-pointing arrow of size n (n x n cell) at (x, y).
    auto Arrow = [&](int x, int y, int n, int nColor) {
        const int h = n - 3, nTop = y + 1 + (n - 2 - h) / 2;
        for (int j = 0; j < h; j++) {
            const int nLen = (j <= h / 2 ? j : h - 1 - j) + 2;
            a.Rect(x + n / 4, nTop + j, std::min(nLen, n - n / 4 - 1), 1, nColor);
        }
        a.Outline(x, y, n, n, c.ink);
    };
    // Row 0: the title's and stage select's 32 x 32 cursor at (0, 0); the menus' 16 x 16 cursor
    // at (64, 0) and the dim one of the previous choice at (80, 0); the 32 x 32 mark of a
    // cleared world at (96, 0).
    Arrow(0, 0, 32, c.yellow);
    Arrow(64, 0, 16, c.yellow);
    Arrow(80, 0, 16, c.grey);
    a.Ellipse(112, 16, 12, 12, c.gold);
    a.Ellipse(112, 16, 10, 10, c.yellow);
    for (int k = 0; k < 3; k++) {
        a.Line(104, 15 + k, 110, 21 + k, c.darkGreen);
        a.Line(110, 21 + k, 121, 9 + k, c.darkGreen);
    }
    a.Outline(96, 0, 32, 32, c.ink);
    // The list scroll bar: its thumb at (64, 16) and its track at (80, 16), both stretched.
    a.Rect(64, 16, 16, 16, c.lightGrey);
    a.Rect(65, 16, 2, 16, c.white);
    a.Rect(77, 16, 3, 16, c.grey);
    a.Rect(80, 16, 16, 16, c.darkGrey);
    a.Rect(86, 16, 4, 16, c.ink);
    // Row 32: status icons: total score, stage score, HP, SP, lives; row 48: the lives icon of
    // the map and of a rising extra life at (0, 48), the ranking's marker at (16, 48).
    cPixelArt icons(256, 32);
    DrawItem(icons, ITEM_COIN, 0, 0, 16, 0);
    DrawItem(icons, ITEM_STAR, 16, 0, 16, 0);
    DrawItem(icons, ITEM_HEART, 32, 0, 16, 0);
    DrawItem(icons, ITEM_GEM, 48, 0, 16, 0);
    DrawItem(icons, ITEM_EXTRA_LIFE, 64, 0, 16, 0);
    a.Blit(icons, 0, 0, 80, 16, 0, 32);
    a.Blit(icons, 64, 0, 16, 16, 0, 48);
    Arrow(16, 48, 16, c.pink);
    // The hero on the world map, two steps a facing: down at (0, 64), up (64, 64), left
    // (64, 96), right (0, 96). Down and left show the hero's left side, up and right his right.
    const int anFacing[4][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
    for (int f = 0; f < 4; f++)
        for (int k = 0; k < 2; k++) {
            const int x = anFacing[f][0] + k * 32, y = anFacing[f][1];
            DrawHero(a, x, y, k ? 3 : 1);
            if (f == 1 || f == 3) a.MirrorX(x, y, 32, 32);
        }
    // Gauges: frames at row 128, fills at 144, warning fills at 160; HP at x 0, SP at x 64.
    for (int k = 0; k < 2; k++) {
        int x = k * 64;
        a.Rect(x, 128, 50, 16, c.ink);
        a.Frame(x, 128, 50, 16, c.lightGrey);
        int nFill = k ? c.blue : c.green, nLight = k ? c.lightBlue : c.lightGreen;
        a.Rect(x + 2, 146, 46, 12, nFill), a.Rect(x + 2, 146, 46, 3, nLight);
        a.Rect(x + 2, 162, 46, 12, c.red), a.Rect(x + 2, 162, 46, 3, c.orange);
    }
    // The bars over actors: rows of 2 pixels from 208: back, value, warning value, loss, gain.
    for (int k = 0; k < 2; k++) {
        int x = k * 64;
        a.Rect(x, 208, 64, 2, c.ink);
        a.Rect(x, 210, 64, 2, k ? c.lightBlue : c.lightGreen);
        a.Rect(x, 212, 64, 2, c.red);
        a.Rect(x, 214, 64, 2, c.white);
        a.Rect(x, 216, 64, 2, c.yellow);
    }
    return a;
}

// The icons that the letters a to z stand for in texts: a-d arrows, e-l the keys Z X C V A
// S D F, then items and signs; the rest show their own letter on a badge.
cPixelArt Symbol()
{
    const sColors& c = C();
    cPixelArt a(26 * 16, 16);
    const char* const apszKeys = "ZXCVASDF";
    for (int n = 0; n < 26; n++) {
        cPixelArt t(16, 16);
        int x = n * 16;
        if (n < 4) {  // up, down, left, right
            for (int j = 0; j < 6; j++) t.Rect(7 - j, 2 + j, 2 + 2 * j, 1, c.yellow);
            t.Rect(6, 8, 4, 6, c.yellow);
            if (n == 1)  // flip
                for (int j = 0; j < 8; j++)
                    for (int i = 0; i < 16; i++) {
                        int u = t.Get(i, j), v = t.Get(i, 15 - j);
                        t.Put(i, j, v), t.Put(i, 15 - j, u);
                    }
            if (n >= 2) {
                cPixelArt r(16, 16);
                for (int j = 0; j < 16; j++)
                    for (int i = 0; i < 16; i++) r.Put(n == 2 ? j : 15 - j, i, t.Get(i, j));
                t = r;
            }
        } else if (n < 12) {
            t.Ellipse(7, 7, 6, 6, c.lightGrey);
            char sz[2] = {apszKeys[n - 4], 0};
            t.Text(5, 4, sz, 1, 1, c.ink);
        } else if (n < 19) {
            DrawItem(t, ITEM_COIN + n - 12, 0, 0, 16, 0);
        } else {
            t.Rect(1, 1, 14, 14, c.blue);
            char sz[2] = {(char)('A' + n), 0};
            t.Text(5, 5, sz, 1, 1, c.white);
        }
        t.Outline(0, 0, 16, 16, c.ink);
        a.Blit(t, 0, 0, 16, 16, x, 0);
    }
    return a;
}

// Banners and digits of stage play.
cPixelArt Word()
{
    const sColors& c = C();
    cPixelArt a(320, 192);
    CentredText(a, 0, 0, 128, 32, "STAGE", 4, 3, c.white, c.ink);
    CentredText(a, 160, 0, 80, 32, "READY", 2, 3, c.yellow, c.ink);
    CentredText(a, 0, 32, 128, 32, "REPLAY", 3, 3, c.cyan, c.ink);
    CentredText(a, 0, 64, 128, 32, "CLEAR!", 3, 3, c.yellow, c.darkRed);
    CentredText(a, 0, 96, 144, 32, "GAME OVER", 2, 3, c.red, c.ink);
    for (int d = 0; d < 10; d++) {
        char sz[2] = {(char)('0' + d), 0};
        CentredText(a, d * 32, 128, 32, 32, sz, 3, 3, c.white, c.ink);
        CentredText(a, d * 32, 160, 32, 32, sz, 3, 3, c.yellow, c.darkRed);
    }
    return a;
}

// ---- the world map ----------------------------------------------------------------------

// Chips 0 to 4 are impassable, 5 to 9 passable (as the chips of a new world say).
void DrawChip(cPixelArt& a, int n, int x, int y)
{
    const sColors& c = C();
    int grass = PaletteIndex(90, 180, 70);
    switch (n) {
    case 0:  // sea
        a.Rect(x, y, 32, 32, PaletteIndex(30, 80, 200));
        for (int k = 0; k < 3; k++) a.Rect(x + 4 + k * 9, y + 6 + k * 9, 6, 1, c.lightBlue);
        break;
    case 1:  // mountain
        a.Rect(x, y, 32, 32, grass);
        for (int j = 0; j < 24; j++) a.Rect(x + 16 - j * 14 / 24, y + 4 + j, 1 + 2 * (j * 14 / 24), 1, j < 7 ? c.white : c.grey);
        a.Line(x + 16, y + 4, x + 30, y + 28, c.darkGrey);
        break;
    case 2:  // forest
        a.Rect(x, y, 32, 32, grass);
        for (int k = 0; k < 2; k++) {
            int tx = x + 9 + k * 14, ty = y + 6 + k * 6;
            a.Rect(tx - 1, ty + 12, 3, 6, c.darkBrown);
            a.Ellipse(tx, ty + 6, 7, 8, c.darkGreen);
            a.Ellipse(tx - 2, ty + 3, 2, 2, c.green);
        }
        break;
    case 3:  // rock
        a.Rect(x, y, 32, 32, grass);
        a.Ellipse(x + 16, y + 18, 11, 9, c.grey);
        a.Ellipse(x + 12, y + 14, 4, 3, c.lightGrey);
        break;
    case 4:  // deep water
        a.Rect(x, y, 32, 32, PaletteIndex(20, 40, 140));
        break;
    case 5:  // grass
        a.Rect(x, y, 32, 32, grass);
        for (int k = 0; k < 6; k++) a.Rect(x + (k * 11) % 28 + 2, y + (k * 7) % 28 + 2, 1, 3, c.darkGreen);
        break;
    case 6:  // road
        a.Rect(x, y, 32, 32, grass);
        a.Rect(x, y + 10, 32, 12, PaletteIndex(220, 190, 130));
        a.Rect(x, y + 10, 32, 1, c.lightBrown), a.Rect(x, y + 21, 32, 1, c.lightBrown);
        break;
    case 7:  // sand
        a.Rect(x, y, 32, 32, PaletteIndex(240, 220, 150));
        for (int k = 0; k < 6; k++) a.Put(x + (k * 13) % 30 + 1, y + (k * 9) % 30 + 1, c.lightBrown);
        break;
    case 8:  // bridge
        a.Rect(x, y, 32, 32, PaletteIndex(30, 80, 200));
        a.Rect(x, y + 8, 32, 16, c.lightBrown);
        for (int i = 0; i < 32; i += 6) a.Rect(x + i, y + 8, 1, 16, c.darkBrown);
        break;
    case 9:  // flowers
        a.Rect(x, y, 32, 32, grass);
        for (int k = 0; k < 5; k++) a.Rect(x + (k * 13) % 26 + 3, y + (k * 7) % 26 + 3, 2, 2, k % 2 ? c.yellow : c.pink);
        break;
    }
}

cPixelArt WorldMapChip()
{
    cPixelArt a(160, 480);
    for (int n = 0; n < 10; n++) DrawChip(a, n, n % 5 * 32, n / 5 * 32);
    return a;
}

// One row per event picture; column 0 before the stage is cleared, column 1 after.
cPixelArt WorldEvent()
{
    const sColors& c = C();
    cPixelArt a(64, 128);
    for (int k = 0; k < 2; k++) {
        int x = k * 32;
        {  // row 0: a stage dot, red then blue
            cPixelArt t(32, 32);
            t.Ellipse(16, 16, 8, 6, k ? c.blue : c.red);
            t.Ellipse(14, 14, 3, 2, k ? c.lightBlue : c.pink);
            t.Outline(0, 0, 32, 32, c.ink);
            a.Blit(t, 0, 0, 32, 32, x, 0);
        }
        {  // row 1: a castle, its flag raised once cleared
            cPixelArt t(32, 32);
            t.Rect(6, 14, 20, 16, c.lightGrey);
            for (int i = 6; i < 26; i += 4) t.Rect(i, 11, 2, 3, c.lightGrey);
            t.Rect(13, 21, 6, 9, c.darkGrey);
            t.Rect(15, 2, 1, 10, c.darkBrown);
            t.Rect(16, k ? 2 : 7, 7, 4, k ? c.yellow : c.red);
            t.Outline(0, 0, 32, 32, c.ink);
            a.Blit(t, 0, 0, 32, 32, x, 32);
        }
        {  // row 2: a house
            cPixelArt t(32, 32);
            for (int j = 0; j < 10; j++) t.Rect(16 - j - 3, 6 + j, 2 * j + 6, 1, k ? c.blue : c.darkRed);
            t.Rect(7, 16, 18, 13, c.lightBrown);
            t.Rect(14, 21, 5, 8, c.darkBrown);
            t.Outline(0, 0, 32, 32, c.ink);
            a.Blit(t, 0, 0, 32, 32, x, 64);
        }
        {  // row 3: a cave
            cPixelArt t(32, 32);
            t.Ellipse(16, 20, 13, 10, c.grey);
            t.Ellipse(16, 24, 6, 6, k ? c.darkBlue : c.ink);
            t.Rect(4, 28, 25, 3, c.grey);
            t.Outline(0, 0, 32, 32, c.ink);
            a.Blit(t, 0, 0, 32, 32, x, 96);
        }
    }
    return a;
}

// Hit areas shown by the debug display: a frame of each kind, 32 x 32.
cPixelArt Debug()
{
    const sColors& c = C();
    cPixelArt a(128, 32);
    const int anColor[4] = {c.red, c.blue, c.green, c.yellow};
    for (int n = 0; n < 4; n++) {
        a.Frame(n * 32, 0, 32, 32, anColor[n]);
        a.Frame(n * 32 + 1, 1, 30, 30, anColor[n]);
    }
    return a;
}

}  // namespace

const sDefaultPicture g_DefaultPictures[] = {
    {"bmp\\Debug.bmp", 32, 32, Debug},
    {"bmp\\Block.bmp", 32, 32, Block},
    {"bmp\\Character1.bmp", 32, 32, Character1},
    {"bmp\\Character2.bmp", 32, 32, Character2},
    {"bmp\\Character3.bmp", 32, 32, Character3},
    {"bmp\\Character4.bmp", 32, 32, Character4},
    {"bmp\\Character5.bmp", 32, 32, Character5},
    {"bmp\\Character6.bmp", 32, 32, Character6},
    {"bmp\\Character7.bmp", 32, 32, Character7},
    {"bmp\\Character8.bmp", 32, 32, Character8},
    {"bmp\\Shot.bmp", 16, 16, Shot},
    {"bmp\\Item.bmp", 64, 32, Item},
    {"bmp\\Item_Mini.bmp", 32, 16, ItemMini},
    {"bmp\\Mark.bmp", 32, 32, Mark},
    {"bmp\\Loading.bmp", 640, 480, Loading},
    {"bmp\\Window.bmp", 32, 32, Window},
    {"bmp\\StatusWindow.bmp", 640, 20, StatusWindow},
    {"bmp\\Title.bmp", 640, 480, Title},
    {"bmp\\GameMode.bmp", 32, 32, GameMode},
    {"bmp\\Accessory.bmp", 16, 16, Accessory},
    {"bmp\\Symbol.bmp", 16, 16, Symbol},
    {"bmp\\Word.bmp", 32, 32, Word},
    {"bmp\\WorldMapChip.bmp", 32, 32, WorldMapChip},
    {"bmp\\WorldEvent.bmp", 32, 32, WorldEvent},
    {"bmp\\Sky.bmp", 320, 480, Sky},
    {"e_bmp\\ToolBar_Palette.bmp", 16, 15, ToolBarPalette},
    {"e_bmp\\ToolBar_TestPlay.bmp", 16, 15, ToolBarTestPlay},
    {"e_bmp\\ToolBar_WorldPalette.bmp", 16, 15, ToolBarWorldPalette},
    {"e_bmp\\ToolBar_Pen.bmp", 16, 15, ToolBarPen},
    {"e_bmp\\ToolBar_PltEdit.bmp", 16, 15, ToolBarPltEdit},
};
const int DEFAULT_PICTURE_COUNT = (int)(sizeof(g_DefaultPictures) / sizeof(g_DefaultPictures[0]));

int WriteDefaultPictures()
{
    for (const sDefaultPicture& p : g_DefaultPictures)
        if (!WriteFileWhole(p.pszPath, p.pfnDraw().Bmp())) return 0;
    return 1;
}
