// The range worker of the data move dialog: moves, duplicates or deletes a range of entries of
// one palette list. Entry 0 of a list stands for "none" and never takes part; numbers that
// refer to entries are not renumbered (the caller re-applies inheritance by number).
#pragma once
#include "model/palette/PaletteEntry.h"
#include <vector>

enum eDataMoveOp { DATAMOVE_MOVE = 0, DATAMOVE_COPY = 1, DATAMOVE_DELETE = 2 };

struct sDataMove {
    int nFirst;  // first entry of the range, 1 or more
    int nLast;   // last entry of the range
    int nDest;   // the entry before which the range lands (count: the end)
    int nOp;     // eDataMoveOp
};

// Runs the operation on the list and returns the selected entry as it must be afterwards:
// nSel, or the last entry when nSel lies past the new end. A range that is empty (last below
// first) changes nothing. A move whose destination lies inside the range or just behind it
// (first .. last + 1) leaves the list as it is, and nothing ever lands on entry 0.
template <class T>
int RunDataMove(std::vector<T>& v, const sDataMove& m, int nSel);

// The palette list of a kind (eListType) in the common palette (bStage 0) or the open stage's
// palette, with the inheritance pass that follows a move there; then the clipboard is emptied
// by the caller and the palette marked modified.
int RunDataMoveOnKind(int bStage, int nKind, const sDataMove& m, int nSel);
