// The rules of the record list that need no window: limits, paste room, the rows a delete
// erases and where the selection goes afterwards, row numbering, the row under a click, key
// matching and the predefined command id sets.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The seven operations in the order of a list's command ids.
enum {
    LISTOP_CUT,
    LISTOP_COPY,
    LISTOP_PASTE,
    LISTOP_ADD,
    LISTOP_INSERT,
    LISTOP_CLEAR,
    LISTOP_DELETE,
    LISTOP_COUNT
};

// The code a list keeps of its last operation (a completed cut leaves 0).
enum {
    LISTCODE_CUT = 0,
    LISTCODE_COPY = 1,
    LISTCODE_PASTE = 2,
    LISTCODE_ADD = 3,
    LISTCODE_INSERT = 4,
    LISTCODE_CLEAR = 5,
    LISTCODE_DELETE = 6,
    LISTCODE_EDIT = 7,
};

// The 64 dashes of the extra row after the last record.
extern const char* const LIST_SEPARATOR;

// What a list shows of its vector: rows from record nFirst on, between nMin and nMax records,
// and an optional extra row for appending.
struct sListShape {
    int nFirst;
    int nMin;
    int nMax;
    int bExtraRow;
};

// An operation that adds refuses at nFirst + nMax records, one that removes at nFirst + nMin.
bool ListIsFull(int nSize, const sListShape& shape);
bool ListAtMinimum(int nSize, const sListShape& shape);
// Record rows plus the extra row; never negative.
int ListRowCount(int nSize, const sListShape& shape);
bool ListIsExtraRow(int nRow, int nSize, const sListShape& shape);
// A row that shows a record (not -1, not the extra row, not past the records).
bool ListIsRecordRow(int nRow, int nSize, const sListShape& shape);

// How many of nClip records a paste inserts into a vector of nSize; *pbBeep when the list
// became full on the way (the paste then stops there).
int ListPasteCount(int nClip, int nSize, const sListShape& shape, bool* pbBeep);

// Digits of the row numbers: those of the number of record rows.
int ListNumberDigits(int nSize, int nFirst);
// A row's text: with numbering "%s %s" of the zero-padded 1-based number and the text.
void ListRowText(std::string& strOut, int bNumber, int nRow, int nDigits, const std::string& strText);

// The row under a point nY (screen) of a list whose window top is nListTop: rows of
// nItemHeight pixels below a 2-pixel edge, counted from the top index. -1 off the rows.
int ListRowAtPoint(int nY, int nListTop, int nItemHeight, int nTopIndex, int nRowCount);

// The predefined id sets (mode 0: add and clear, mode 1: insert and delete; sets 1 to 4).
// False, aIds untouched, for any other mode or set.
bool GetListAccelIds(int nMode, int nSet, WORD aIds[LISTOP_COUNT]);
bool GetListMenuIds(int nMode, int nSet, WORD aIds[LISTOP_COUNT]);
// The accelerator and menu resources of a set, 0 for none.
int ListAccelTableOf(int nMode, int nSet);
int ListMenuOf(int nMode, int nSet);

// The commands a key sends: every nonzero id whose key is wKey (X, C, V, I, I with Ctrl held;
// Delete twice, with or without Ctrl), in operation order. Returns the count written to aOut.
int MatchListKeys(const WORD aIds[LISTOP_COUNT], WPARAM wKey, int bCtrlHeld, WORD aOut[LISTOP_COUNT]);

// Selection of a list: the current row, the anchor, one flag per row (multiple selection) and
// the copy of the flags and of the current row that the last redraw left.
struct sListSel {
    int nCur = -1;
    int nAnchor = -1;
    int nPrevCur = -1;
    int nTop = 0;
    std::vector<int> vFlags;
    std::vector<int> vSaved;

    int CountSel() const;
    bool IsSelected(int nRow) const;
    int FirstSelected() const;
    void ClearFlags();
    // Both flag vectors to nRows entries, new ones clear.
    void SizeFlags(int nRows);
    // Only nRow selected (when it has a flag).
    void SelectOnly(int nRow);
};

// The row a selection request makes current: -1 becomes 0 unless no selection is allowed, a
// row at or past nRowCount becomes -1. With multiple selection the row's flag is set; a row
// without a flag falls back to the last row that has one.
int ListSelectRow(sListSel& sel, int nRow, int nRowCount, int bMulti, int bAllowNoSel);
// The redraw's repair of the selection: unless no selection is allowed a list always keeps a
// selected row, the previous one where it can.
void ListRedrawSel(sListSel& sel, int nRowCount, int bMulti, int bAllowNoSel);
// A right click on nRow: it becomes current; an unselected row becomes the only selected one.
void ListContextSel(sListSel& sel, int nRow, int nRowCount, int bMulti);

// Multiple-selection delete: the selected record rows from the top (with bOnly the current row
// alone), stopping at the minimum. Returns the row of each erase in the order they are done
// (each counted after the erases before it); sel's current row and flags follow the erases.
std::vector<int> ListPlanMultiDelete(sListSel& sel, int nSize, const sListShape& shape, int bOnly);
// The current row after a delete or a count change: the row itself while it still shows a
// record or the extra row; else the row above (single delete of the last record) or 0
// (count change), and -1 once no record is left.
int ListRowAfterDelete(int nRow, int nNewSize, const sListShape& shape);
int ListRowAfterSetCount(int nRow, int nNewSize, const sListShape& shape);
