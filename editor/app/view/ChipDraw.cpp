/*
 * Draws one palette entry's graphic and mark into a GDI bitmap. The typed entry functions read the
 * graphic fields of a block, character or item into DrawChipGraphic, which builds an sChipRequest.
 * ChipSources turns the request into at most two blits from the editor sheets or the character
 * sheets, each copied straight or stretched.
 */
#include "editor/app/view/ChipDraw.h"
#include "editor/app/EditorPictures.h"

namespace {
void DrawRequest(cGdiBmp& bmp, int x, int y, const sChipRequest& r)
{
    sChipBlit a[2];
    // ChipSources fills up to the two slots of a and returns how many to draw, in order.
    const int n = ChipSources(r, cEditorSheets(), a);
    for (int i = 0; i < n; i++) {
        // Each blit's source is an editor sheet or an entry of the character sheet vector, chosen
        // by its set.
        const cGdiBmp& src = a[i].nSet == CHIPPIC_EDITOR ? g_bmpEditor[a[i].nPic] : g_vbmpCharaExc[(size_t)a[i].nPic];
        // Equal source and destination sizes take a plain Blt; any size difference takes
        // StretchBlt.
        if (a[i].nDstW == a[i].nSrcW && a[i].nDstH == a[i].nSrcH)
            bmp.Blt(x + a[i].nDstX, y + a[i].nDstY, a[i].nDstW, a[i].nDstH, src, a[i].nSrcX, a[i].nSrcY);
        else
            bmp.StretchBlt(x + a[i].nDstX, y + a[i].nDstY, a[i].nDstW, a[i].nDstH, src, a[i].nSrcX, a[i].nSrcY,
                           a[i].nSrcW, a[i].nSrcH);
    }
}
} // namespace

void DrawChipGraphic(cGdiBmp& bmp, int x, int y, int nEntryKind, int nGraphicKind, int nGraphicNo, int nColumn,
                     const cEdChara* pChara, int bMark, int nMarkNo, int bSmall)
{
    sChipRequest r{nEntryKind, nGraphicKind, nGraphicNo, nColumn, 0, 0, bMark, nMarkNo, bSmall};
    if (pChara) {
        // A character whose frame shift cannot be found draws nothing. Its facing-right flag is
        // set only when the value is exactly 1.
        if (!CharaFrameShift(*pChara, r.nShift)) return;
        r.bFaceRight = pChara->m_cFaceRight == 1;
    }
    DrawRequest(bmp, x, y, r);
}

void DrawBlockGraphic(cGdiBmp& bmp, int x, int y, const cEdBlock& e, int bSmall)
{
    DrawChipGraphic(bmp, x, y, LIST_BLOCK, e.m_cGraphicKind, e.m_sGraphicNo, e.m_sGraphicFrame, nullptr,
                    MarkShown(e.m_cMarkShow), e.m_sMarkNo, bSmall);
}

void DrawEntryGraphic(cGdiBmp& bmp, int x, int y, const cEdChara& e, int bSmall)
{
    DrawChipGraphic(bmp, x, y, LIST_CHARA, e.m_cGraphicKind, e.m_sGraphicNo, e.m_sGraphicShift, &e,
                    MarkShown(e.m_cMarkShow), e.m_sMarkNo, bSmall);
}

void DrawItemGraphic(cGdiBmp& bmp, int x, int y, const cEdItem& e, int bSmall)
{
    DrawChipGraphic(bmp, x, y, LIST_ITEM, e.m_cGraphicKind, e.m_sGraphicNo, e.m_sGraphicFrame, nullptr,
                    MarkShown(e.m_cMarkShow), e.m_sMarkNo, bSmall);
}

template <>
void DrawAnyEntry(cGdiBmp& bmp, int x, int y, const cEdBlock& e, int bSmall)
{
    DrawBlockGraphic(bmp, x, y, e, bSmall);
}
template <>
void DrawAnyEntry(cGdiBmp& bmp, int x, int y, const cEdChara& e, int bSmall)
{
    DrawEntryGraphic(bmp, x, y, e, bSmall);
}
template <>
void DrawAnyEntry(cGdiBmp& bmp, int x, int y, const cEdItem& e, int bSmall)
{
    DrawItemGraphic(bmp, x, y, e, bSmall);
}

void DrawBlockGrid(cGdiBmp& bmp, int nWidth, int nHeight)
{
    // Cells are 32 by 32 pixels, starting at the origin.
    bmp.DrawGrid(0, 0, nWidth, nHeight, 32, 32, RGB(255, 255, 255));
}
