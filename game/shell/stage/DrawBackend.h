// Where the stage and its actors are drawn: every draw of the stage scene goes through one
// backend as a small record, so that a headless test can capture the draws while the game
// hands them to the drawing library.
#pragma once
#include "game/graphics/DDLib.h"
#include <string>

enum eDrawOpKind {
    DOP_BLT,            // plain copy, flag 1 with the transparent colour
    DOP_BLT_BLEND,      // copy with the blend pair
    DOP_TEXTURE,        // stretched copy (sw x sh into w x h)
    DOP_STRETCH_BLEND,  // stretched copy with the blend pair
    DOP_FILL,           // rectangle in palette colour anArg[0]
    // The character-effect blits; their arguments in anArg (see the handlers).
    DOP_BURST,          // anArg[0] distance
    DOP_SPLIT,          // anArg[0] 0 horizontal 1 vertical, [1] strip size, [2] offset
    DOP_WAVE,           // anArg[0] 0 horizontal 1 vertical, [1] wave count, [2] group size, [3] amplitude, [4] phase
    DOP_ROTATE,         // anArg[0] degrees
    DOP_TURNOVER,       // lpSrc2 the mirrored twin, anArg[0] phase
    DOP_CIRCLE,         // anArg[0] radius, [1] strip height; the disc about the rectangle's centre
    DOP_LENS,           // anArg[0] strength, [1], [2] the lens centre on the target, [3] radius; (sx, sy) its centre in the source
    DOP_COLOR_CHANGE,   // dwColor the colour, anArg[0] weight
    DOP_TRANSLUCENT,    // anArg[0] opacity
    DOP_MOSAIC,         // anArg[0] cell size
    DOP_BLUR,           // anArg[0] strength
    DOP_TEXT,           // strText with font anArg[0]; anArg[1] 1 for proportional text (the font's cells
                        // narrowed to width 0 for it); anArg[2] 1 for a line that Font::Printf draws
    DOP_TEXT_FRAME,     // the text window of font anArg[0]: its box picture over (x, y, w, h), the frame
                        // rectangle outside it; with strText, Font::PrintfBox draws the text in it
    DOP_FRAMED,         // DDBltFramed: lpSrc's (0, 0, w, h) at (x, y), a frame of anArg[0] pixels in palette
                        // colour anArg[1] outside it
    DOP_BATCH_BEGIN,    // anArg[0] sorted
    DOP_BATCH_ADD,      // lpSrc registered at (sx, sy)
    DOP_BATCH_FLUSH,
    DOP_SUSPEND,
    DOP_RESUME,
    DOP_SCREEN_COLOR,   // the whole screen tinted towards dwColor (RGB) with alpha anArg[0]; anArg[1] the
                        // palette screen's own colours set again (a flash has ended)
    // The screen effects' blits: one library call each, every argument given. (x, y, w, h) the
    // target, (sx, sy) the source position; opaque unless nFlags says otherwise.
    DOP_FX_SPLIT,       // DDBltSplit: anArg[0] strip size, [1] shift, [2] vertical
    DOP_FX_WAVE,        // DDBltWave: anArg[0] wave count, [1] phase, [2] band, [3] vertical; dArg amplitude
    DOP_FX_ROTATE,      // DDBltRotate: (x, y) where the pivot lands, anArg[0], [1] the pivot, [2] degrees
    DOP_FX_CIRCLE,      // DDBltCircle: (x, y) the centre, anArg[0], [1] half extents, [2] radius, [3] strip
    DOP_FX_LENS,        // DDBltLens: (x, y) the centre, anArg[0] radius, [1] height
    DOP_FX_MOSAIC,      // DDBltMosaic: anArg[0] cell size
    DOP_ALPHA_OP,       // DDSetAlphaOp (anArg[0]); below 0 DDResetAlphaOp
    DOP_DRAW_CIRCLE,    // DDDrawCircle: (x, y) the centre, anArg[0] radius, [1] palette colour
    DOP_CLEAR,          // the rectangle set to the destination's transparent colour
    DOP_NUMBER,         // DDDrawNumber: (w, h) a digit, digit d at (sx + d w, sy); anArg[0] the number,
                        // [1] the minimum digits, [2] centred in them
};

struct sDrawOp {
    int nKind = DOP_BLT;
    DDSURFACEDATA* lpDst = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    DDSURFACEDATA* lpSrc = nullptr;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int nFlags = 0;
    int anArg[5] = {0, 0, 0, 0, 0};
    double dArg = 0;
    bool bBlend = false;
    DWORD dwColor = 0, dwOp = 0;
    DDSURFACEDATA* lpSrc2 = nullptr;
    std::string strText;
};

class cDrawBackend {
public:
    virtual ~cDrawBackend() {}
    virtual void Draw(const sDrawOp& op) = 0;
};

// The game's backend: the drawing library.
class cDDBackend : public cDrawBackend {
public:
    void Draw(const sDrawOp& op) override;
};

// The screen colour as the library draws it: in Direct3D a colour laid over the picture, on the
// 8-bit DirectDraw screen the palette blended toward the colour (or set back to the stage's).
void DrawScreenColor(const sDrawOp& op);
void DrawScreenColorPalette(int nAlpha, int r, int g, int b, bool bRestore);

// The current backend (the drawing library unless a test set its own); null restores it.
cDrawBackend& DrawBackend();
void SetDrawBackend(cDrawBackend* pBackend);

// Picture slot n of the surfaces the library was set up with; null outside them.
DDSURFACEDATA* SlotSD(int nSlot);
// The slot has a surface to draw from.
bool SlotLoaded(int nSlot);

// Shorthands that build one record each.
void DrawBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags);
void DrawStretch(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                 int sh, int nFlags);
void DrawFill(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nPalNum);
void DrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpDigits, int sx, int sy,
                int nFlags, int nNumber, int nMinDigits, bool bCentre);
void DrawFontText(int nFont, DDSURFACEDATA* lpDst, int x, int y, const std::string& strText, bool bProportional = false);
void DrawFontFrame(int nFont, DDSURFACEDATA* lpDst, int x, int y, int w, int h);
// A formatted line (Font::Printf) and a text in its window (Font::PrintfBox), as the frame rate shows.
void DrawFontPrintf(int nFont, DDSURFACEDATA* lpDst, int x, int y, const std::string& strText);
void DrawFontTextBox(int nFont, DDSURFACEDATA* lpDst, int x, int y, int w, int h, const std::string& strText);
void DrawFramed(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpPic, int nBorder, int nPalNum);
void DrawBatchBegin(bool bSorted);
void DrawBatchAdd(DDSURFACEDATA* lpSrc, int x = -1, int y = -1);
void DrawBatchFlush();
