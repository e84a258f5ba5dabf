// The rules of the six palette windows without their windows: which entry lies under the
// pointer, the pen a picked entry gives, what the popup menu offers, and cut, copy, paste,
// insert, delete and the change of the number of entries, with the clipboard's source and
// the selection following the entries they name.
#pragma once
#include "model/palette/PaletteEntry.h"
#include <windows.h>
#include <boost/shared_ptr.hpp>
#include <vector>

const int PALETTE_COLUMNS = 8;
const int PALETTE_CHIP = 32;
const int PALETTE_APPEND = 9999;  // an insert position past any list: append

// The palette selection and clipboard of the edit session.
struct sPaletteSel {
    int& nSelPalette;   // 0 common, 1 stage
    int& nSelEntry;     // -1 none
    int& bClipFull;
    int& nClipSrc;      // the entry cut or copied; -1 from the stage view
    int& nClipPalette;  // 0 common, 1 stage
    int& bClipCut;
};

// One palette window's list.
template <class T>
struct sPaletteRef {
    std::vector<T>& vList;
    int bStage;
};

// The entry under a pointer at (px, py) of the view whose first visible row is nTopRow.
int PaletteEntryAt(int px, int py, int nTopRow);

// The pen of a picked entry: pen entry 0 a copy of it, inheriting from it with the project's
// placement defaults of the selected palette ("コモン→配置" or "ステージ→配置"); a selection
// past the list falls back to entry 0 without inheritance. The brush becomes 1 x 1. Nothing
// when nothing is selected.
template <class T>
void RefreshPen(const sPaletteRef<T>& pal, sPaletteSel& sel, std::vector<T>& vPen, int& nBrushW, int& nBrushH);

// The popup menu items and whether each is enabled.
struct sPopupItem {
    int nCmd;
    bool bEnabled;
};
std::vector<sPopupItem> PalettePopupItems(int nEntry, bool bClipFull, bool bClipCut);
bool PopupEnabled(const std::vector<sPopupItem>& v, int nCmd);

// The clipboard entry of the window's kind.
template <class T>
void CopyEntry(const sPaletteRef<T>& pal, sPaletteSel& sel, boost::shared_ptr<T>& spClip, int n, bool bCut);
// The clipboard entry over entry n (clamped into the list); the inheritance the target cannot
// hold is dropped: any in the common palette, one from the stage palette in the stage palette.
template <class T>
void PasteEntry(const sPaletteRef<T>& pal, const boost::shared_ptr<T>& spClip, int n);
// The project's default entry inserted before n (PALETTE_APPEND: appended); in the stage palette
// it inherits with the "ステージ" defaults from its own number. The clipboard's source moves
// with the entries behind it. Returns the new entry's number.
template <class T>
int InsertNew(const sPaletteRef<T>& pal, sPaletteSel& sel, int n);
// Erases entry n; the clipboard's source and the selection follow. True when the selection is
// in this palette and changed (the pen must then be refreshed).
template <class T>
bool DeleteEntry(const sPaletteRef<T>& pal, sPaletteSel& sel, boost::shared_ptr<T>& spClip, int n);
// InsertNew, then the clipboard pasted there; a cut entry is then removed from its source
// palette (this one or pOther, the other palette of the kind) and the clipboard empties.
// Returns whether the selection changed as DeleteEntry reports it.
template <class T>
bool InsertCopied(const sPaletteRef<T>& pal, const sPaletteRef<T>* pOther, sPaletteSel& sel,
                  boost::shared_ptr<T>& spClip, int n);
// The list resized to nValue + 1 entries (nValue 1..9999); added entries are copies of the
// project's default entry, in the stage palette inheriting with the "ステージ" defaults from
// their own numbers.
template <class T>
void SetEntryCount(const sPaletteRef<T>& pal, int nValue);

// The clipboard emptied.
template <class T>
void EmptyClipboard(sPaletteSel& sel, boost::shared_ptr<T>& spClip)
{
    sel.bClipFull = 0;
    sel.bClipCut = 0;
    spClip.reset();
}

// The project's default entry of a kind.
template <class T>
const T& ProjectDefaultEntry();

// The scroll range of a list: rows 0 .. (count - 1) / 8.
inline int PaletteLastRow(int nCount) { return nCount > 0 ? (nCount - 1) / PALETTE_COLUMNS : 0; }
// The client height that shows every row, in 32..960.
int PaletteFitHeight(int nCount);
// Rows a wheel turn scrolls: negative up, positive down (the high word of wParam taken as an
// unsigned number over 120: 0..9 notches up, anything else one row down).
int PaletteWheelRows(WPARAM wParam);
