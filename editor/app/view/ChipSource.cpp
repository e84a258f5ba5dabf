#include "editor/app/view/ChipSource.h"
#include "editor/app/EditorPictures.h"
#include "model/database/Database.h"

namespace {
const int CELL = 32;
const int CHARA_SHEET_PAIRS = 8;  // slots 2 .. 17

// Floor division and remainder, so that a negative number gives a source outside the sheet
// rather than a chip of its first column.
int Div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int Mod(int a, int b) { return a - Div(a, b) * b; }

bool Inside(int x, int y, int w, int h, int nSheetW, int nSheetH)
{
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= nSheetW && y + h <= nSheetH;
}

// A blit from the editor's pictures, kept only when its source lies in the slot's picture.
bool EditorBlit(const cChipSheets& sheets, int nSlot, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                int dh, sChipBlit& out)
{
    if (nSlot < 0 || nSlot >= EDITOR_BMP_COUNT) return false;
    int w = 0, h = 0;
    sheets.SlotSize(nSlot, w, h);
    if (!Inside(sx, sy, sw, sh, w, h)) return false;
    out = sChipBlit{CHIPPIC_EDITOR, nSlot, sx, sy, sw, sh, dx, dy, dw, dh};
    return true;
}

// A whole cell drawn full size, or stretched into the upper right quarter.
void CellDest(int bSmall, int& dx, int& dy, int& dw, int& dh)
{
    dx = bSmall ? 16 : 0;
    dy = 0;
    dw = dh = bSmall ? 16 : CELL;
}

bool GraphicBlit(const sChipRequest& r, const cChipSheets& sheets, sChipBlit& out)
{
    const int n = r.nGraphicNo, c = r.nColumn;
    int dx, dy, dw, dh;
    CellDest(r.bSmall, dx, dy, dw, dh);
    switch (r.nGraphicKind) {
    case 0:  // the block sheet
        return EditorBlit(sheets, EBMP_BLOCK, CELL * Div(n, 15), CELL * Mod(n, 15), CELL, CELL, dx, dy, dw, dh, out);
    case 1: {  // the character sheets, 15 rows each, in pairs with their mirrored copies
        const int p = Div(n, 15);
        if (p < 0 || p >= CHARA_SHEET_PAIRS) return false;
        bool bMirror;
        int nCol = c;
        if (r.nEntryKind == LIST_CHARA) {
            bMirror = r.bFaceRight != 0;
        } else {
            bMirror = c >= 20;
            if (bMirror) nCol = c - 20;
        }
        const int nSlot = EBMP_CHARA + 2 * p + (bMirror ? 1 : 0);
        return EditorBlit(sheets, nSlot, CELL * (nCol + r.nShift), CELL * Mod(n, 15), CELL, CELL, dx, dy, dw, dh, out);
    }
    case 2:  // the item sheet; its small form has a sheet of its own, drawn unstretched
        if (r.bSmall)
            return EditorBlit(sheets, EBMP_ITEM_MINI, CELL * Div(n, 15), 16 * Mod(n, 15), 16, 16, 16, 0, 16, 16, out);
        return EditorBlit(sheets, EBMP_ITEM, 64 * Div(n, 15), CELL * Mod(n, 15), CELL, CELL, 0, 0, CELL, CELL, out);
    case GRAPHIC_SHOT: {  // 16 x 16 shots, 30 to a column, centred in the cell
        const int nSlot = (r.nEntryKind == LIST_CHARA && r.bFaceRight && !r.bSmall) ? EBMP_SHOT_MIRRORED : EBMP_SHOT;
        const int sx = CELL * Div(n, 30), sy = 16 * Mod(n, 30);
        if (r.bSmall) return EditorBlit(sheets, nSlot, sx, sy, 16, 16, 20, 4, 8, 8, out);
        return EditorBlit(sheets, nSlot, sx, sy, 16, 16, 8, 8, 16, 16, out);
    }
    case GRAPHIC_SPECIAL: {  // the character special bitmaps, cells left to right, top to bottom
        if (n < 0 || n >= sheets.ExcCount()) return false;
        const int nPic = 2 * n + ((r.nEntryKind == LIST_CHARA && r.bFaceRight) ? 1 : 0);
        int w = 0, h = 0;
        if (!sheets.ExcSize(nPic, w, h)) return false;
        const int t = w / CELL;
        if (t <= 0) return false;
        const int nCell = c + r.nShift;
        const int sx = CELL * Mod(nCell, t), sy = CELL * Div(nCell, t);
        if (!Inside(sx, sy, CELL, CELL, w, h)) return false;
        out = sChipBlit{CHIPPIC_CHARA_EXC, nPic, sx, sy, CELL, CELL, dx, dy, dw, dh};
        return true;
    }
    default: return false;
    }
}
} // namespace

void cEditorSheets::SlotSize(int nSlot, int& w, int& h) const
{
    w = h = 0;
    if (nSlot < 0 || nSlot >= EDITOR_BMP_COUNT || !g_bmpEditor[nSlot].GetDC()) return;
    w = g_bmpEditor[nSlot].GetWidth();
    h = g_bmpEditor[nSlot].GetHeight();
}

bool cEditorSheets::ExcSize(int nPic, int& w, int& h) const
{
    w = h = 0;
    if (nPic < 0 || (size_t)nPic >= g_vbmpCharaExc.size() || !g_vbmpCharaExc[(size_t)nPic].GetDC()) return false;
    w = g_vbmpCharaExc[(size_t)nPic].GetWidth();
    h = g_vbmpCharaExc[(size_t)nPic].GetHeight();
    return true;
}

int cEditorSheets::ExcCount() const { return (int)g_Database.m_vCharaSp.size(); }

int ChipSources(const sChipRequest& r, const cChipSheets& sheets, sChipBlit aOut[2])
{
    int nOut = 0;
    if (r.nGraphicNo != 0 && GraphicBlit(r, sheets, aOut[nOut])) nOut++;
    if (r.bMark) {
        const int m = r.nMarkNo;
        int dx, dy, dw, dh;
        CellDest(r.bSmall, dx, dy, dw, dh);
        if (EditorBlit(sheets, EBMP_MARK, CELL * Div(m, 15), CELL * Mod(m, 15), CELL, CELL, dx, dy, dw, dh, aOut[nOut]))
            nOut++;
    }
    return nOut;
}

bool CharaFrameShift(const cEdChara& c, int& nShift)
{
    nShift = 0;
    const std::vector<cEdAnimeSet>& v = g_Database.m_vAnimeSet;
    if (c.m_sAnimeSet < 0 || (size_t)c.m_sAnimeSet >= v.size()) return false;
    const cEdAnimeSet& s = v[(size_t)c.m_sAnimeSet];
    if (c.m_cFly) nShift += s.m_nFlyShift;
    if (c.m_cInvincible) nShift += s.m_nInvincibleShift;
    if (c.m_cBlockChara) nShift += s.m_nBlockShift;
    return true;
}
