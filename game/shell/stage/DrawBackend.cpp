/*
 * Routes draw requests through one backend. The helper functions pack their arguments into an
 * sDrawOp and pass it to DrawBackend().Draw, and the default cDDBackend dispatches on nKind to the
 * drawing library. SetDrawBackend installs another backend in place of the default, and passing
 * null restores the default. The default backend also handles the screen colour for Direct3D and
 * the 8-bit palette, and it sets an invincible actor's blend colour around the effect blits. Slot
 * lookups check the picture table bounds before handing out a surface.
 */
#include "game/shell/stage/DrawBackend.h"
#include "game/graphics/Font.h"
#include <cstring>

namespace {

cDDBackend s_DDBackend;
cDrawBackend* s_pBackend = nullptr;

}  // namespace

// With no backend set, the static DirectDraw one is used; an installed backend is not deleted
// here, so it must outlive its installation.
cDrawBackend& DrawBackend() { return s_pBackend ? *s_pBackend : s_DDBackend; }
void SetDrawBackend(cDrawBackend* pBackend) { s_pBackend = pBackend; }

DDSURFACEDATA* SlotSD(int nSlot)
{
    // A negative or out-of-range slot, or a missing picture table, gives null rather than reading
    // past lpPictureSD.
    if (!lpPictureSD || nSlot < 0 || nSlot >= nPictureCount) return nullptr;
    return &lpPictureSD[nSlot];
}

bool SlotLoaded(int nSlot)
{
    DDSURFACEDATA* p = SlotSD(nSlot);
    if (!p) return false;
    // In null mode a positive width alone marks a loaded slot; otherwise lpDT or the part's
    // surface must be set.
    if (bDDNullMode) return p->nWidth > 0;
    return p->lpDT != nullptr || (p->lpDDPart && p->lpDDPart->lpSurface);
}

namespace {

// An invincible actor's blend colour is the draw colour and colour operation of the effect
// blits that read its chip, for the length of the one call.
class cBlendScope {
public:
    // Only an op with bBlend touches the library's draw colour and colour operation. The
    // destructor resets both when the case's scope ends, so later blits draw unblended.
    explicit cBlendScope(const sDrawOp& o) : m_bOn(o.bBlend)
    {
        if (!m_bOn) return;
        DDSetDrawColor(o.dwColor);
        DDSetColorOp(o.dwOp);
    }
    ~cBlendScope()
    {
        if (!m_bOn) return;
        DDResetDrawColor();
        DDResetColorOp();
    }

private:
    bool m_bOn;
};

}  // namespace

void DrawScreenColorPalette(int nAlpha, int r, int g, int b, bool bRestore)
{
    // Restoring copies the base palette palDD back. Otherwise all 256 entries are blended from
    // palDD toward (r, g, b) by nAlpha into the shown palette.
    if (bRestore) memcpy(palDDShow, palDD, sizeof(palDDShow));
    else DDBlendPalette(palDDShow, 0, 255, nAlpha, (BYTE)r, (BYTE)g, (BYTE)b, palDD);
    // Without a palette object, the shown palette is only computed and not applied.
    if (lpDDPalette) lpDDPalette->SetEntries(0, 0, 256, palDDShow);
}

void DrawScreenColor(const sDrawOp& o)
{
    // anArg[0] is the strength, and dwColor holds 0xRRGGBB, so 0xFF8000 gives r 255, g 128 and b
    // 0.
    const int a = o.anArg[0];
    const int r = (int)(o.dwColor >> 16 & 0xFF), g = (int)(o.dwColor >> 8 & 0xFF), b = (int)(o.dwColor & 0xFF);
    if (DDIsDirect3D()) {
        // While the picture is redirected the change-colour quad would read and write the same
        // target: the colour goes through a filled work picture laid over it instead.
        DDSURFACEDATA* pWork = SlotSD(68);
        // Slot 68 serves as the work picture; when it is absent, the direct change-colour call is
        // used even while the picture is redirected.
        if (lpDTCon->bBackRedirect && pWork) {
            DDFillSurfaceColor(pWork, 0xFF000000u | o.dwColor);
            DDBltTranslucent(o.lpDst, 0, 0, 640, 480, pWork, 0, 0, 0, byDDBlendTable, a);
        } else {
            DDChangeColor(o.lpDst, 0, 0, 640, 480, a, (BYTE)r, (BYTE)g, (BYTE)b);
        }
        return;
    }
    // On DirectDraw the colour is applied only as a palette change at 8 bits, where a nonzero
    // anArg[1] restores the palette; at other DirectDraw depths nothing is drawn for it.
    if (DDIsDirectDraw() && nDDBpp == 8) DrawScreenColorPalette(a, r, g, b, o.anArg[1] != 0);
}

void cDDBackend::Draw(const sDrawOp& o)
{
    // pBlend stays null unless the op asks for blending, so the blend-taking library calls draw
    // plainly by default.
    DDBLENDPAIR pair = {o.dwColor, o.dwOp};
    const DDBLENDPAIR* pBlend = o.bBlend ? &pair : nullptr;
    switch (o.nKind) {
    case DOP_BLT: DDBlt(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags); break;
    case DOP_BLT_BLEND: DDBltBlend(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags, pBlend); break;
    case DOP_TEXTURE: DDDrawTexture(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.sw, o.sh, o.nFlags); break;
    case DOP_STRETCH_BLEND:
        DDBltStretchBlend(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.sw, o.sh, o.nFlags, pBlend);
        break;
    case DOP_FILL: DDFillRect(o.lpDst, o.x, o.y, o.w, o.h, (DWORD)o.anArg[0]); break;
    // The character effects: each the drawing library's own routine over the picture's
    // rectangle, with the blend colour of an invincible actor around it.
    case DOP_BURST: {
        cBlendScope blend(o);
        DDBltBurst(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.anArg[0], o.nFlags);
        break;
    }
    case DOP_SPLIT: {
        cBlendScope blend(o);
        DDBltSplit(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[1], o.anArg[2], o.lpSrc, o.sx, o.sy, o.nFlags,
                   o.anArg[0] ? TRUE : FALSE);
        break;
    }
    case DOP_WAVE: {
        cBlendScope blend(o);
        DDBltWave(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[1], (double)o.anArg[3], o.anArg[4], o.anArg[2], o.lpSrc, o.sx,
                  o.sy, o.nFlags, o.anArg[0] ? TRUE : FALSE);
        break;
    }
    case DOP_ROTATE: {
        // About the picture's centre, which stays where it was.
        cBlendScope blend(o);
        // Example: a 32 x 24 picture at (100, 50) turns about the screen point (116, 62), with
        // pivot (16, 12) inside the picture.
        int px = o.w >> 1, py = o.h >> 1;
        DDBltRotate(o.lpDst, o.x + px, o.y + py, o.w, o.h, px, py, o.anArg[0], o.lpSrc, o.sx, o.sy, o.nFlags);
        break;
    }
    case DOP_TURNOVER: {
        // The mirrored twin holds the same cell at the same place, read from its far edge.
        cBlendScope blend(o);
        DDBltTurnOver(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.lpSrc2 ? o.lpSrc2 : o.lpSrc, o.sx, o.sy,
                      o.sw, o.sh, o.nFlags, o.anArg[0], 0);
        break;
    }
    case DOP_CIRCLE: {
        // The disc about the rectangle's centre, kept inside the rectangle.
        cBlendScope blend(o);
        // A 40 x 30 rectangle at (10, 10) gives the centre (30, 25) and radii 20 and 15, and the
        // source is read about (sx + 20, sy + 15).
        int hw = o.w / 2, hh = o.h / 2;
        DDBltCircle(o.lpDst, o.x + hw, o.y + hh, hw, hh, o.anArg[0], o.anArg[1], o.lpSrc, o.sx + hw, o.sy + hh,
                    o.nFlags);
        break;
    }
    case DOP_LENS:
        DDBltLens(o.lpDst, o.anArg[1], o.anArg[2], o.anArg[3], o.anArg[0], o.lpSrc, o.sx, o.sy, o.nFlags, 0, pBlend);
        break;
    case DOP_COLOR_CHANGE:
        DDBltColorChange(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags, palDD, byDDBlendTable,
                         (int)o.dwColor, o.anArg[0], pBlend);
        break;
    case DOP_TRANSLUCENT:
        DDBltTranslucentEffect(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags, byDDBlendTable);
        break;
    case DOP_MOSAIC: DDBltMosaic(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.lpSrc, o.sx, o.sy, o.nFlags, pBlend); break;
    case DOP_BLUR:
        // The palette screen has no blur: there the picture is mixed toward colour 31 instead.
        if (DDIsDirectDraw() && nDDBpp == 8)
            DDBltColorChange(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags, palDD, byDDBlendTable, 31,
                             o.anArg[0], nullptr);
        else
            DDBltBlur(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.anArg[0], o.lpSrc, o.sx, o.sy, o.nFlags, pBlend);
        break;
    case DOP_TEXT:
        // Font numbers outside 0..FONT_COUNT-1 draw nothing.
        if (o.anArg[0] >= 0 && o.anArg[0] < FONT_COUNT) {
            // The text is drawn at once, so the narrowed cells hold for it alone.
            Font& font = g_Font[o.anArg[0]];
            const int nCellW = font.m_nCellW;
            // A nonzero anArg[1] zeroes the shared g_Font entry's cell width for this draw only,
            // and the width is put back right after so other text is unaffected.
            if (o.anArg[1]) font.m_nCellW = 0;
            // Printf receives the text as a "%s" argument, so percent signs in it are printed
            // rather than read as format.
            if (o.anArg[2]) font.Printf(o.lpDst, o.x, o.y, "%s", o.strText.c_str());
            else font.DrawText(o.lpDst, o.x, o.y, o.strText.c_str());
            font.m_nCellW = nCellW;
        }
        break;
    case DOP_TEXT_FRAME:
        if (o.anArg[0] < 0 || o.anArg[0] >= FONT_COUNT) break;
        // Empty text draws only the frame; otherwise the text is laid out in the box.
        if (o.strText.empty()) g_Font[o.anArg[0]].DrawFrame(o.lpDst, o.x, o.y, o.w, o.h);
        else g_Font[o.anArg[0]].PrintfBox(o.lpDst, o.x, o.y, o.w, o.h, "%s", o.strText.c_str());
        break;
    case DOP_FRAMED: DDBltFramed(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.anArg[0], (DWORD)o.anArg[1]); break;
    case DOP_BATCH_BEGIN: DDBeginBatch(o.anArg[0] ? TRUE : FALSE); break;
    case DOP_BATCH_ADD:
        // A negative sx means no position, so the texture is added with the plain call.
        if (o.sx >= 0) DDBatchAddTextureEx(o.lpSrc, o.sx, o.sy);
        else DDBatchAddTexture(o.lpSrc);
        break;
    case DOP_BATCH_FLUSH: DDFlushBatch(); break;
    case DOP_SUSPEND: DDSuspendBatch(); break;
    case DOP_RESUME: DDResumeBatch(); break;
    // The FX_ kinds pass their arguments raw, in the library's order, with no blend scope: the
    // split's flag is anArg[2] here, where DOP_SPLIT uses anArg[0].
    case DOP_FX_SPLIT:
        DDBltSplit(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.anArg[1], o.lpSrc, o.sx, o.sy, o.nFlags,
                   o.anArg[2] ? TRUE : FALSE);
        break;
    case DOP_FX_WAVE:
        DDBltWave(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.dArg, o.anArg[1], o.anArg[2], o.lpSrc, o.sx, o.sy,
                  o.nFlags, o.anArg[3] ? TRUE : FALSE);
        break;
    case DOP_FX_ROTATE:
        DDBltRotate(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.anArg[1], o.anArg[2], o.lpSrc, o.sx, o.sy, o.nFlags);
        break;
    case DOP_FX_CIRCLE:
        DDBltCircle(o.lpDst, o.x, o.y, o.anArg[0], o.anArg[1], o.anArg[2], o.anArg[3], o.lpSrc, o.sx, o.sy, o.nFlags);
        break;
    case DOP_FX_LENS: DDBltLens(o.lpDst, o.x, o.y, o.anArg[0], o.anArg[1], o.lpSrc, o.sx, o.sy, o.nFlags, 0, nullptr); break;
    case DOP_FX_MOSAIC: DDBltMosaic(o.lpDst, o.x, o.y, o.w, o.h, o.anArg[0], o.lpSrc, o.sx, o.sy, o.nFlags, nullptr); break;
    case DOP_ALPHA_OP:
        // A negative value restores the default alpha operation.
        if (o.anArg[0] < 0) DDResetAlphaOp();
        else DDSetAlphaOp((DWORD)o.anArg[0]);
        break;
    case DOP_NUMBER:
        DDDrawNumber(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags, o.anArg[0], o.anArg[1],
                     o.anArg[2] ? TRUE : FALSE);
        break;
    case DOP_DRAW_CIRCLE: DDDrawCircle(o.lpDst, o.x, o.y, o.anArg[0], (DWORD)o.anArg[1]); break;
    case DOP_CLEAR:
        DDFillRectColor(o.lpDst, o.x, o.y, o.w, o.h,
                        lpDTCon ? (o.lpDst == &sdBackBuffer ? lpDTCon->dwTransColorBack : lpDTCon->dwTransColor)
                                : dwTransmit);
        break;
    case DOP_SCREEN_COLOR: DrawScreenColor(o); break;
    // Unknown kinds are ignored.
    default: break;
    }
}

void DrawBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    sDrawOp o;
    o.nKind = DOP_BLT;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.lpSrc = lpSrc;
    // The source size equals the destination size, so a backend that reads sw and sh sees an
    // unscaled copy.
    o.sx = sx, o.sy = sy, o.sw = w, o.sh = h;
    o.nFlags = nFlags;
    DrawBackend().Draw(o);
}

void DrawStretch(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                 int sh, int nFlags)
{
    sDrawOp o;
    // Stretching goes through the texture draw, which scales the sw x sh source into w x h.
    o.nKind = DOP_TEXTURE;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.lpSrc = lpSrc;
    o.sx = sx, o.sy = sy, o.sw = sw, o.sh = sh;
    o.nFlags = nFlags;
    DrawBackend().Draw(o);
}

void DrawFill(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nPalNum)
{
    sDrawOp o;
    o.nKind = DOP_FILL;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.anArg[0] = nPalNum;
    DrawBackend().Draw(o);
}

void DrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpDigits, int sx, int sy,
                int nFlags, int nNumber, int nMinDigits, bool bCentre)
{
    sDrawOp o;
    o.nKind = DOP_NUMBER;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = nDigitW, o.h = nDigitH;
    o.lpSrc = lpDigits;
    o.sx = sx, o.sy = sy;
    o.nFlags = nFlags;
    o.anArg[0] = nNumber;
    o.anArg[1] = nMinDigits;
    o.anArg[2] = bCentre ? 1 : 0;
    DrawBackend().Draw(o);
}

void DrawFontText(int nFont, DDSURFACEDATA* lpDst, int x, int y, const std::string& strText, bool bProportional)
{
    sDrawOp o;
    o.nKind = DOP_TEXT;
    o.lpDst = lpDst;
    o.x = x, o.y = y;
    o.anArg[0] = nFont;
    // Proportional text sets anArg[1], which makes the text case draw with a cell width of 0.
    o.anArg[1] = bProportional ? 1 : 0;
    o.strText = strText;
    DrawBackend().Draw(o);
}

void DrawFontFrame(int nFont, DDSURFACEDATA* lpDst, int x, int y, int w, int h)
{
    sDrawOp o;
    o.nKind = DOP_TEXT_FRAME;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.anArg[0] = nFont;
    DrawBackend().Draw(o);
}

void DrawFontPrintf(int nFont, DDSURFACEDATA* lpDst, int x, int y, const std::string& strText)
{
    sDrawOp o;
    o.nKind = DOP_TEXT;
    o.lpDst = lpDst;
    o.x = x, o.y = y;
    o.anArg[0] = nFont;
    // anArg[2] selects the font's Printf path over DrawText.
    o.anArg[2] = 1;
    o.strText = strText;
    DrawBackend().Draw(o);
}

void DrawFontTextBox(int nFont, DDSURFACEDATA* lpDst, int x, int y, int w, int h, const std::string& strText)
{
    sDrawOp o;
    o.nKind = DOP_TEXT_FRAME;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.anArg[0] = nFont;
    // Nonempty text makes the frame case lay the text out in the box instead of drawing only the
    // frame.
    o.strText = strText;
    DrawBackend().Draw(o);
}

void DrawFramed(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpPic, int nBorder, int nPalNum)
{
    sDrawOp o;
    o.nKind = DOP_FRAMED;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.lpSrc = lpPic;
    o.anArg[0] = nBorder;
    o.anArg[1] = nPalNum;
    DrawBackend().Draw(o);
}

void DrawBatchBegin(bool bSorted)
{
    sDrawOp o;
    o.nKind = DOP_BATCH_BEGIN;
    o.anArg[0] = bSorted ? 1 : 0;
    DrawBackend().Draw(o);
}

void DrawBatchAdd(DDSURFACEDATA* lpSrc, int x, int y)
{
    // A null source adds nothing to the batch.
    if (!lpSrc) return;
    sDrawOp o;
    o.nKind = DOP_BATCH_ADD;
    o.lpSrc = lpSrc;
    // The position travels in sx and sy; a negative x selects the unpositioned add.
    o.sx = x, o.sy = y;
    DrawBackend().Draw(o);
}

void DrawBatchFlush()
{
    sDrawOp o;
    o.nKind = DOP_BATCH_FLUSH;
    DrawBackend().Draw(o);
}
