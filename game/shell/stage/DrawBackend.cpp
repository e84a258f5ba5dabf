#include "game/shell/stage/DrawBackend.h"
#include "game/graphics/Font.h"

namespace {

cDDBackend s_DDBackend;
cDrawBackend* s_pBackend = nullptr;

}  // namespace

cDrawBackend& DrawBackend() { return s_pBackend ? *s_pBackend : s_DDBackend; }
void SetDrawBackend(cDrawBackend* pBackend) { s_pBackend = pBackend; }

DDSURFACEDATA* SlotSD(int nSlot)
{
    if (!lpPictureSD || nSlot < 0 || nSlot >= nPictureCount) return nullptr;
    return &lpPictureSD[nSlot];
}

bool SlotLoaded(int nSlot)
{
    DDSURFACEDATA* p = SlotSD(nSlot);
    if (!p) return false;
    if (bDDNullMode) return p->nWidth > 0;
    return p->lpDT != nullptr || (p->lpDDPart && p->lpDDPart->lpSurface);
}

void cDDBackend::Draw(const sDrawOp& o)
{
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
    case DOP_TEXT:
        if (o.anArg[0] >= 0 && o.anArg[0] < FONT_COUNT) g_Font[o.anArg[0]].DrawText(o.lpDst, o.x, o.y, o.strText.c_str());
        break;
    case DOP_BATCH_BEGIN: DDBeginBatch(o.anArg[0] ? TRUE : FALSE); break;
    case DOP_BATCH_ADD:
        if (o.sx >= 0) DDBatchAddTextureEx(o.lpSrc, o.sx, o.sy);
        else DDBatchAddTexture(o.lpSrc);
        break;
    case DOP_BATCH_FLUSH: DDFlushBatch(); break;
    case DOP_SUSPEND: DDSuspendBatch(); break;
    case DOP_RESUME: DDResumeBatch(); break;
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
    case DOP_SCREEN_COLOR:
        // The tint of the whole screen is the per-pixel colour change of the drawing library,
        // which joins here.
        break;
    default:
        // The raster and per-pixel effect blits join here once the drawing library has them;
        // until then the picture is drawn plainly so that the actor stays visible.
        if (o.sw > 0 && (o.sw != o.w || o.sh != o.h))
            DDDrawTexture(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.sw, o.sh, o.nFlags);
        else
            DDBlt(o.lpDst, o.x, o.y, o.w, o.h, o.lpSrc, o.sx, o.sy, o.nFlags);
        break;
    }
}

void DrawBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    sDrawOp o;
    o.nKind = DOP_BLT;
    o.lpDst = lpDst;
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.lpSrc = lpSrc;
    o.sx = sx, o.sy = sy, o.sw = w, o.sh = h;
    o.nFlags = nFlags;
    DrawBackend().Draw(o);
}

void DrawStretch(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                 int sh, int nFlags)
{
    sDrawOp o;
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

void DrawFontText(int nFont, DDSURFACEDATA* lpDst, int x, int y, const std::string& strText)
{
    sDrawOp o;
    o.nKind = DOP_TEXT;
    o.lpDst = lpDst;
    o.x = x, o.y = y;
    o.anArg[0] = nFont;
    o.strText = strText;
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
    if (!lpSrc) return;
    sDrawOp o;
    o.nKind = DOP_BATCH_ADD;
    o.lpSrc = lpSrc;
    o.sx = x, o.sy = y;
    DrawBackend().Draw(o);
}

void DrawBatchFlush()
{
    sDrawOp o;
    o.nKind = DOP_BATCH_FLUSH;
    DrawBackend().Draw(o);
}
