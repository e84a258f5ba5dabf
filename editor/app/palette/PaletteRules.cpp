/*
 * Implements the palette rules on plain references. sPaletteRef names a list and whether it is the
 * stage palette, sPaletteSel points at the session's selection and clipboard fields, and spClip
 * holds the clipboard entry. Entry 0 is kept out of copy, paste, insert and delete, and inserts
 * and deletes shift nClipSrc and nSelEntry so they keep naming the same entry. New stage entries
 * take the project's inheritance defaults through InheritWithDefaults. The templates are
 * instantiated at the end for blocks, characters and items.
 */
#include "editor/app/palette/PaletteRules.h"
#include "common/util/Container.h"
#include "resources/editor/PaletteIds.h"
#include "model/palette/Inherit.h"
#include "model/system/PrjOption.h"
#include <algorithm>

namespace {
// Maps an entry type to its list kind, which indexes the project's per-kind default tables.
template <class T>
int KindOf();
template <>
int KindOf<cEdBlock>() { return LIST_BLOCK; }
template <>
int KindOf<cEdChara>() { return LIST_CHARA; }
template <>
int KindOf<cEdItem>() { return LIST_ITEM; }

// An entry made to inherit with the project's defaults of a situation.
template <class T>
void InheritWithDefaults(T& e, int nSituation, int nParent)
{
    const int k = KindOf<T>();
    // The inheritance kind and check come from the project's defaults for this situation and kind,
    // with nParent as the entry inherited from.
    T::SetInheritParent(e, k, g_PrjOption.m_nDefInheritKind[nSituation][k], nParent, g_PrjOption.DefInheritCheck[nSituation][k]);
}
} // namespace

template <>
const cEdBlock& ProjectDefaultEntry<cEdBlock>() { return g_PrjOption.m_DefBlock; }
template <>
const cEdChara& ProjectDefaultEntry<cEdChara>() { return g_PrjOption.m_DefChara; }
template <>
const cEdItem& ProjectDefaultEntry<cEdItem>() { return g_PrjOption.m_DefItem; }

int PaletteEntryAt(int px, int py, int nTopRow)
{
    if (px < 0 || py < 0 || px >= PALETTE_COLUMNS * PALETTE_CHIP) return -1;
    // Example: px 70, py 40, nTopRow 2 gives 70/32 = 2 and (40/32 + 2) * 8 = 24, so entry 26. The
    // result is not checked against the list's length.
    return px / PALETTE_CHIP + (py / PALETTE_CHIP + nTopRow) * PALETTE_COLUMNS;
}

template <class T>
void RefreshPen(const sPaletteRef<T>& pal, sPaletteSel& sel, std::vector<T>& vPen, int& nBrushW, int& nBrushH)
{
    if (sel.nSelEntry == -1) return;
    if (vPen.empty()) vPen.resize(1);
    if (sel.nSelEntry >= 0 && (size_t)sel.nSelEntry < pal.vList.size()) {
        vPen[0] = pal.vList[(size_t)sel.nSelEntry];
        // The selection in the common palette (0) takes the common-to-placement defaults, and any
        // other palette the stage-to-placement ones.
        InheritWithDefaults(vPen[0], sel.nSelPalette == 0 ? SIT_COMMON_PLACE : SIT_STAGE_PLACE, sel.nSelEntry);
    } else {
        sel.nSelEntry = 0;
        vPen[0] = VecAt(pal.vList, 0);
    }
    nBrushW = nBrushH = 1;
}

std::vector<sPopupItem> PalettePopupItems(int nEntry, bool bClipFull, bool bClipCut)
{
    // Entry 0 disables every item that acts on an entry. Paste is off while the clipboard holds a
    // cut, which only insert or append of the copied entry complete. Append new is always on.
    const bool bEntry = nEntry != 0;
    return {
        {CMD_PLT_EDIT, bEntry},
        {CMD_PLT_CUT, bEntry},
        {CMD_PLT_COPY, bEntry},
        {CMD_PLT_PASTE, bEntry && bClipFull && !bClipCut},
        {CMD_PLT_DELETE, bEntry},
        {CMD_PLT_INSERT_NEW, bEntry},
        {CMD_PLT_INSERT_COPIED, bEntry && bClipFull},
        {CMD_PLT_APPEND_COPIED, bClipFull},
        {CMD_PLT_APPEND_NEW, true},
    };
}

bool PopupEnabled(const std::vector<sPopupItem>& v, int nCmd)
{
    for (const sPopupItem& i : v)
        if (i.nCmd == nCmd) return i.bEnabled;
    // A command missing from the list counts as disabled.
    return false;
}

template <class T>
void CopyEntry(const sPaletteRef<T>& pal, sPaletteSel& sel, boost::shared_ptr<T>& spClip, int n, bool bCut)
{
    // The clipboard gets its own copy, so later edits to the entry do not change it. A cut only
    // sets bClipCut; the entry is removed later by InsertCopied.
    if (n <= 0 || (size_t)n >= pal.vList.size()) return;
    spClip.reset(new T(pal.vList[(size_t)n]));
    sel.bClipFull = 1;
    sel.nClipSrc = n;
    sel.nClipPalette = sel.nSelPalette;
    sel.bClipCut = bCut ? 1 : 0;
}

template <class T>
void PasteEntry(const sPaletteRef<T>& pal, const boost::shared_ptr<T>& spClip, int n)
{
    if (!spClip || pal.vList.empty()) return;
    // A position past the end lands on the last entry. Example: with 5 entries, n 9 becomes 4.
    n = std::min(n, (int)pal.vList.size() - 1);
    if (n <= 0) return;  // entry 0 stands for "none" and is never replaced
    T& e = pal.vList[(size_t)n];
    e = *spClip;
    if (!pal.bStage || e.m_cInheritKind == INHERIT_STAGE) e.m_cInheritKind = INHERIT_NONE;
}

template <class T>
int InsertNew(const sPaletteRef<T>& pal, sPaletteSel& sel, int n)
{
    // Example: with 10 entries, n 3 gives nNew 3, and PALETTE_APPEND gives nNew 10, the new last
    // entry. A clipboard source in the same palette at or after nNew moves up by one.
    if (n <= 0) n = PALETTE_APPEND;  // nothing goes before entry 0
    VecInsertAt(pal.vList, n, ProjectDefaultEntry<T>());
    const int nNew = (n < (int)pal.vList.size() - 1) ? n : (int)pal.vList.size() - 1;
    if (pal.bStage) InheritWithDefaults(pal.vList[(size_t)nNew], SIT_STAGE, nNew);
    if (sel.bClipFull && sel.nClipPalette == pal.bStage && sel.nClipSrc >= nNew) sel.nClipSrc++;
    return nNew;
}

template <class T>
bool DeleteEntry(const sPaletteRef<T>& pal, sPaletteSel& sel, boost::shared_ptr<T>& spClip, int n)
{
    // Deleting the clipboard's source empties the clipboard, and a source behind it moves down by
    // one. A selection on the deleted entry falls back to 0, and one behind it moves down. True
    // only when the selection changed.
    if (n <= 0 || (size_t)n >= pal.vList.size()) return false;
    VecEraseAt(pal.vList, n, 1);
    if (sel.bClipFull && sel.nClipPalette == pal.bStage) {
        if (sel.nClipSrc == n) EmptyClipboard(sel, spClip);
        else if (sel.nClipSrc > n) sel.nClipSrc--;
    }
    if (sel.nSelPalette == pal.bStage && sel.nSelEntry > 0) {
        if (sel.nSelEntry == n) sel.nSelEntry = 0;
        else if (sel.nSelEntry > n) sel.nSelEntry--;
        else return false;
        return true;
    }
    return false;
}

template <class T>
bool InsertCopied(const sPaletteRef<T>& pal, const sPaletteRef<T>* pOther, sPaletteSel& sel,
                  boost::shared_ptr<T>& spClip, int n)
{
    if (!sel.bClipFull || !spClip) return false;
    // InsertNew has already shifted a same-palette source. Example: cut entry 5, insert at 3: the
    // source becomes 6, the paste goes to 3, and 6 is deleted.
    const int nNew = InsertNew(pal, sel, n);
    PasteEntry(pal, spClip, nNew);
    bool bSelChanged = false;
    if (sel.bClipCut) {
        const sPaletteRef<T>* pSrc = sel.nClipPalette == pal.bStage ? &pal : pOther;
        if (pSrc && sel.nClipSrc > 0) bSelChanged = DeleteEntry(*pSrc, sel, spClip, sel.nClipSrc);
        // The clipboard empties after a cut even when pOther is null and nothing was deleted.
        EmptyClipboard(sel, spClip);
    }
    return bSelChanged;
}

template <class T>
void SetEntryCount(const sPaletteRef<T>& pal, int nValue)
{
    // nValue is clamped to 1..9999, so the list ends with 2..10000 entries, entry 0 included.
    // Shrinking drops entries from the end.
    nValue = std::max(1, std::min(nValue, 9999));
    const size_t nOld = pal.vList.size();
    pal.vList.resize((size_t)nValue + 1, ProjectDefaultEntry<T>());
    if (pal.bStage)
        for (size_t i = nOld; i < pal.vList.size(); i++) InheritWithDefaults(pal.vList[i], SIT_STAGE, (int)i);
}

int PaletteFitHeight(int nCount)
{
    // Example: nCount 20 gives last row 19/8 = 2, so 3 * 32 = 96. The cap of 960 shows 30 rows.
    return std::max(PALETTE_CHIP, std::min(960, (PaletteLastRow(nCount) + 1) * PALETTE_CHIP));
}

int PaletteWheelRows(WPARAM wParam)
{
    // Example: a delta of 240 gives -2. A negative delta read as unsigned is large (-120 gives
    // 65416/120 = 545), so it scrolls one row down. A delta of 0 gives 0.
    const unsigned nNotches = (unsigned)HIWORD(wParam) / 120;
    return nNotches <= 9 ? -(int)nNotches : 1;
}

// EmptyClipboard and ProjectDefaultEntry need no entry here: the first is defined in the header
// and the second is specialised above.
#define PALETTE_RULES(T)                                                                                        \
    template void RefreshPen(const sPaletteRef<T>&, sPaletteSel&, std::vector<T>&, int&, int&);                 \
    template void CopyEntry(const sPaletteRef<T>&, sPaletteSel&, boost::shared_ptr<T>&, int, bool);            \
    template void PasteEntry(const sPaletteRef<T>&, const boost::shared_ptr<T>&, int);                          \
    template int InsertNew(const sPaletteRef<T>&, sPaletteSel&, int);                                           \
    template bool DeleteEntry(const sPaletteRef<T>&, sPaletteSel&, boost::shared_ptr<T>&, int);                \
    template bool InsertCopied(const sPaletteRef<T>&, const sPaletteRef<T>*, sPaletteSel&, boost::shared_ptr<T>&, \
                               int);                                                                           \
    template void SetEntryCount(const sPaletteRef<T>&, int);
PALETTE_RULES(cEdBlock)
PALETTE_RULES(cEdChara)
PALETTE_RULES(cEdItem)
