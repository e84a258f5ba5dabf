// Drawing of one palette entry's graphic and mark, as the stage view, the palette windows, the
// data pages and the command dialogs show it, and the white cell grid of the stage view and
// the world map editor.
#pragma once
#include "common/wnd/GdiBmp.h"
#include "editor/app/view/ChipSource.h"

// pChara: the character whose facing chooses the mirrored sheets (null for other entries).
void DrawChipGraphic(cGdiBmp& bmp, int x, int y, int nEntryKind, int nGraphicKind, int nGraphicNo, int nColumn,
                     const cEdChara* pChara, int bMark, int nMarkNo, int bSmall);
void DrawBlockGraphic(cGdiBmp& bmp, int x, int y, const cEdBlock& e, int bSmall);
// A character whose basic animation set lies outside the database draws nothing.
void DrawEntryGraphic(cGdiBmp& bmp, int x, int y, const cEdChara& e, int bSmall);
void DrawItemGraphic(cGdiBmp& bmp, int x, int y, const cEdItem& e, int bSmall);
// Whichever of the three the kind names (eListType).
template <class T>
void DrawAnyEntry(cGdiBmp& bmp, int x, int y, const T& e, int bSmall);

void DrawBlockGrid(cGdiBmp& bmp, int nWidth, int nHeight);

// The mark shows unless its display setting is "表示しない".
inline int MarkShown(signed char cMarkShow) { return cMarkShow != 0; }
