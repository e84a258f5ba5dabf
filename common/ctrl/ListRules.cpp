/*
 * Window-free list rules. A sListShape maps a vector of nSize records to list rows: row r shows
 * record r + nFirst, and an optional extra row follows the last record. The size checks, paste
 * room, numbering and delete planning work from that shape. A constant table maps a mode and an id
 * set to its accelerator and menu ids. The selection functions change an sListSel in place, and
 * ListPlanMultiDelete returns erase rows that hold only when they are applied in the order given.
 */
#include "common/ctrl/ListRules.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/util/StrUtil.h"
#include <algorithm>

const char* const LIST_SEPARATOR = "----------------------------------------------------------------";

// With nFirst 1 and nMax 20, a vector of 21 records is full.
bool ListIsFull(int nSize, const sListShape& shape) { return nSize >= shape.nFirst + shape.nMax; }

bool ListAtMinimum(int nSize, const sListShape& shape) { return nSize <= shape.nFirst + shape.nMin; }

int ListRowCount(int nSize, const sListShape& shape)
{
    // nSize 10 and nFirst 1 with an extra row give 9 record rows plus 1, so 10; a vector shorter
    // than nFirst gives 0.
    return std::max(0, nSize - shape.nFirst + (shape.bExtraRow ? 1 : 0));
}

bool ListIsExtraRow(int nRow, int nSize, const sListShape& shape)
{
    return shape.bExtraRow && nRow >= 0 && nRow + shape.nFirst == nSize;
}

bool ListIsRecordRow(int nRow, int nSize, const sListShape& shape)
{
    return nRow >= 0 && nRow + shape.nFirst < nSize;
}

int ListPasteCount(int nClip, int nSize, const sListShape& shape, bool* pbBeep)
{
    // Room below nFirst + nMax: with nFirst 1, nMax 10 and nSize 8 it is 3, so a clip of 5 pastes
    // 3 with the beep flag set, while a clip of 2 pastes 2 without it.
    int nRoom = std::max(0, shape.nFirst + shape.nMax - nSize);
    int nCount = std::min(std::max(0, nClip), nRoom);
    // Each insertion that fills the list stops the paste with a beep.
    if (pbBeep) *pbBeep = nCount > 0 && nCount == nRoom;
    return nCount;
}

int ListNumberDigits(int nSize, int nFirst) { return CountDigits((unsigned int)std::max(0, nSize - nFirst)); }

void ListRowText(std::string& strOut, int bNumber, int nRow, int nDigits, const std::string& strText)
{
    if (!bNumber) {
        strOut = strText;
        return;
    }
    std::string strNum;
    // Row numbers are 1-based, so row 4 is numbered 5.
    PadNumber(strNum, nRow + 1, nDigits);
    strOut = strNum + " " + strText;
}

int ListRowAtPoint(int nY, int nListTop, int nItemHeight, int nTopIndex, int nRowCount)
{
    // Guards the division below against a zero or negative item height.
    if (nItemHeight <= 0) return -1;
    // nY 50, top 20, item height 16 and top index 3 give (50 - 20 - 2) / 16 + 3 = 4.
    int nRow = (nY - nListTop - 2) / nItemHeight + nTopIndex;
    return (nRow < 0 || nRow >= nRowCount) ? -1 : nRow;
}

namespace {
struct sIdSet {
    // Indexed [mode][operation]; 0 marks an operation the mode lacks.
    WORD aAccel[2][LISTOP_COUNT];  // by mode
    WORD aMenu[2][LISTOP_COUNT];
    int anTable[2];
    int anMenu[2];
};

// Mode 0 lists are fixed in length (add at the end, clear in place), mode 1 lists grow and
// shrink (insert, delete); no popup item adds.
const sIdSet s_IdSets[4] = {
    {{{ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, ID_LIST1_ADD, 0, ID_LIST1_CLEAR, 0},
      {ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, 0, ID_LIST1_INSERT, 0, ID_LIST1_DELETE}},
     {{ID_LISTMENU1_CUT, ID_LISTMENU1_COPY, ID_LISTMENU1_PASTE, 0, 0, ID_LISTMENU1_CLEAR, 0},
      {ID_LISTMENU1_CUT, ID_LISTMENU1_COPY, ID_LISTMENU1_PASTE, 0, ID_LISTMENU1_INSERT, 0, ID_LISTMENU1_DELETE}},
     {IDR_LISTACCEL_0_1, IDR_LISTACCEL_1_1},
     {IDR_LISTMENU_0_1, IDR_LISTMENU_1_1}},
    {{{ID_LIST2_CUT, ID_LIST2_COPY, ID_LIST2_PASTE, ID_LIST2_ADD, 0, ID_LIST2_CLEAR, 0},
      {ID_LIST2_CUT, ID_LIST2_COPY, ID_LIST2_PASTE, 0, ID_LIST2_INSERT, 0, ID_LIST2_DELETE}},
     {{ID_LISTMENU2_CUT, ID_LISTMENU2_COPY, ID_LISTMENU2_PASTE, 0, 0, ID_LISTMENU2_CLEAR, 0},
      {ID_LISTMENU2_CUT, ID_LISTMENU2_COPY, ID_LISTMENU2_PASTE, 0, ID_LISTMENU2_INSERT, 0, ID_LISTMENU2_DELETE}},
     {IDR_LISTACCEL_0_2, IDR_LISTACCEL_1_2},
     {IDR_LISTMENU_0_2, IDR_LISTMENU_1_2}},
    {{{ID_LIST3_CUT, ID_LIST3_COPY, ID_LIST3_PASTE, ID_LIST3_ADD, 0, ID_LIST3_CLEAR, 0},
      {ID_LIST3_CUT, ID_LIST3_COPY, ID_LIST3_PASTE, 0, ID_LIST3_INSERT, 0, ID_LIST3_DELETE}},
     {{ID_LISTMENU3_CUT, ID_LISTMENU3_COPY, ID_LISTMENU3_PASTE, 0, 0, ID_LISTMENU3_CLEAR, 0},
      {ID_LISTMENU3_CUT, ID_LISTMENU3_COPY, ID_LISTMENU3_PASTE, 0, ID_LISTMENU3_INSERT, 0, ID_LISTMENU3_DELETE}},
     {IDR_LISTACCEL_0_3, IDR_LISTACCEL_1_3},
     {IDR_LISTMENU_0_3, IDR_LISTMENU_1_3}},
    {{{ID_LIST4_CUT, ID_LIST4_COPY, ID_LIST4_PASTE, ID_LIST4_ADD, 0, ID_LIST4_CLEAR, 0},
      {ID_LIST4_CUT, ID_LIST4_COPY, ID_LIST4_PASTE, 0, ID_LIST4_INSERT, 0, ID_LIST4_DELETE}},
     {{ID_LISTMENU4_CUT, ID_LISTMENU4_COPY, ID_LISTMENU4_PASTE, 0, 0, ID_LISTMENU4_CLEAR, 0},
      {ID_LISTMENU4_CUT, ID_LISTMENU4_COPY, ID_LISTMENU4_PASTE, 0, ID_LISTMENU4_INSERT, 0, ID_LISTMENU4_DELETE}},
     {IDR_LISTACCEL_0_4, IDR_LISTACCEL_1_4},
     {IDR_LISTMENU_0_4, IDR_LISTMENU_1_4}},
};

const sIdSet* IdSetOf(int nMode, int nSet)
{
    if (nMode < 0 || nMode > 1 || nSet < 1 || nSet > 4) return nullptr;
    return &s_IdSets[nSet - 1];
}

struct sListKey {
    WPARAM wKey;
    int bCtrl;
};
// In LISTOP order: Add and Insert share Ctrl+I, and Clear and Delete share the Delete key.
const sListKey s_ListKeys[LISTOP_COUNT] = {
    {'X', 1}, {'C', 1}, {'V', 1}, {'I', 1}, {'I', 1}, {VK_DELETE, 0}, {VK_DELETE, 0},
};
}

bool GetListAccelIds(int nMode, int nSet, WORD aIds[LISTOP_COUNT])
{
    const sIdSet* p = IdSetOf(nMode, nSet);
    if (!p) return false;
    std::copy(p->aAccel[nMode], p->aAccel[nMode] + LISTOP_COUNT, aIds);
    return true;
}

bool GetListMenuIds(int nMode, int nSet, WORD aIds[LISTOP_COUNT])
{
    const sIdSet* p = IdSetOf(nMode, nSet);
    if (!p) return false;
    std::copy(p->aMenu[nMode], p->aMenu[nMode] + LISTOP_COUNT, aIds);
    return true;
}

int ListAccelTableOf(int nMode, int nSet)
{
    const sIdSet* p = IdSetOf(nMode, nSet);
    return p ? p->anTable[nMode] : 0;
}

int ListMenuOf(int nMode, int nSet)
{
    const sIdSet* p = IdSetOf(nMode, nSet);
    return p ? p->anMenu[nMode] : 0;
}

int MatchListKeys(const WORD aIds[LISTOP_COUNT], WPARAM wKey, int bCtrlHeld, WORD aOut[LISTOP_COUNT])
{
    int n = 0;
    for (int i = 0; i < LISTOP_COUNT; i++) {
        // A zero id is skipped, and a Ctrl entry is skipped without Ctrl; Delete matches whether
        // Ctrl is held or not.
        if (!aIds[i] || s_ListKeys[i].wKey != wKey) continue;
        if (s_ListKeys[i].bCtrl && !bCtrlHeld) continue;
        aOut[n++] = aIds[i];
    }
    return n;
}

int sListSel::CountSel() const { return (int)std::count_if(vFlags.begin(), vFlags.end(), [](int f) { return f != 0; }); }

bool sListSel::IsSelected(int nRow) const { return nRow >= 0 && (size_t)nRow < vFlags.size() && vFlags[(size_t)nRow]; }

int sListSel::FirstSelected() const
{
    for (size_t i = 0; i < vFlags.size(); i++)
        if (vFlags[i]) return (int)i;
    return -1;
}

void sListSel::ClearFlags() { std::fill(vFlags.begin(), vFlags.end(), 0); }

void sListSel::SizeFlags(int nRows)
{
    // resize keeps existing flags and clears new ones; a negative count empties both vectors.
    vFlags.resize((size_t)std::max(0, nRows), 0);
    vSaved.resize((size_t)std::max(0, nRows), 0);
}

void sListSel::SelectOnly(int nRow)
{
    ClearFlags();
    if (nRow >= 0 && (size_t)nRow < vFlags.size()) vFlags[(size_t)nRow] = 1;
}

int ListSelectRow(sListSel& sel, int nRow, int nRowCount, int bMulti, int bAllowNoSel)
{
    int nCur = nRow;
    // nRow -1 becomes 0 unless no selection is allowed; row 5 of 5 rows becomes -1.
    if (nCur == -1 && !bAllowNoSel) nCur = 0;
    if (nCur >= nRowCount) nCur = -1;
    if (bMulti && nCur >= 0) {
        // A row past the flags falls back to the last flag's index, or to -1 when there are no
        // flags; other flags are left as they are.
        if ((size_t)nCur >= sel.vFlags.size()) nCur = (int)sel.vFlags.size() - 1;
        // The list box shows the row selected: its flag says so too, or GetCurSel misses it.
        if (nCur >= 0) sel.vFlags[(size_t)nCur] = 1;
    }
    sel.nCur = nCur;
    if (bMulti) sel.nAnchor = nCur;
    return nCur;
}

void ListRedrawSel(sListSel& sel, int nRowCount, int bMulti, int bAllowNoSel)
{
    if (bMulti && !bAllowNoSel) {
        // Flags longer than the rows are cut back; if the cut removed every selected row, row 0 is
        // selected, or none in an empty list.
        if ((int)sel.vFlags.size() > nRowCount) {
            sel.vFlags.resize((size_t)std::max(0, nRowCount));
            sel.vSaved.resize(sel.vFlags.size());
            if (!sel.CountSel()) {
                if (!sel.vFlags.empty()) sel.vFlags[0] = 1;
                sel.nCur = sel.vFlags.empty() ? -1 : 0;
            }
        }
        if (!sel.CountSel()) {
            // Saved flags and nPrevCur come back only when both vectors have one length; if
            // nothing was saved as selected, row 0 is taken.
            if (sel.vFlags.size() == sel.vSaved.size()) {
                sel.vFlags = sel.vSaved;
                sel.nCur = sel.nPrevCur;
                if (!sel.CountSel() && !sel.vFlags.empty()) {
                    sel.vFlags[0] = 1;
                    // A row that is shown selected is the current one.
                    sel.nCur = 0;
                }
            } else {
                if (sel.vFlags.empty()) sel.vFlags.resize(1, 0);
                sel.vFlags[0] = 1;
                sel.nCur = 0;
            }
            sel.nAnchor = sel.nCur;
        }
    }
    if (!bMulti && !bAllowNoSel) {
        // Single selection: a missing row becomes the previous one or 0, and a row past the end
        // becomes 0.
        if (sel.nCur == -1) sel.nCur = sel.nPrevCur == -1 ? 0 : sel.nPrevCur;
        if (sel.nCur >= nRowCount) sel.nCur = 0;
    }
}

void ListContextSel(sListSel& sel, int nRow, int nRowCount, int bMulti)
{
    if (bMulti) {
        sel.nAnchor = nRow;
        // Flags are sized first so IsSelected reads a row inside them; a right click on a row
        // already selected keeps the whole selection.
        sel.SizeFlags(nRowCount);
        if (!sel.IsSelected(nRow)) sel.SelectOnly(nRow);
    }
    sel.nCur = nRow;
}

std::vector<int> ListPlanMultiDelete(sListSel& sel, int nSize, const sListShape& shape, int bOnly)
{
    std::vector<int> vErased;
    int i = 0;
    // An erase shifts later rows up, so i stays on its index afterwards. With flags on rows 1 and
    // 3 of 5 (nFirst 0, nMin 0) and nCur 4, row 1 is erased and nCur drops to 3; the old row 3 is
    // now row 2 and is erased, nCur drops to 2, and the result is {1, 2}.
    while ((size_t)i < sel.vFlags.size()) {
        if (bOnly && i != sel.nCur) {
            i++;
            continue;
        }
        // Checked before each erase, so the delete stops at nFirst + nMin records even while rows
        // are still flagged.
        if (ListAtMinimum(nSize, shape)) break;
        if (!ListIsRecordRow(i, nSize, shape) || !sel.vFlags[(size_t)i]) {
            i++;
            continue;
        }
        if (i < sel.nCur) sel.nCur--;
        vErased.push_back(i);
        nSize--;
        sel.vFlags.erase(sel.vFlags.begin() + i);
        if ((size_t)i < sel.vSaved.size()) sel.vSaved.erase(sel.vSaved.begin() + i);
        if (bOnly) break;
    }
    if (vErased.empty()) return vErased;
    if (nSize - shape.nFirst <= 0) sel.nCur = -1;
    // The current row becomes the only selected row and the anchor; once no record is left,
    // nothing stays selected.
    sel.SelectOnly(sel.nCur);
    sel.nAnchor = sel.nCur;
    return vErased;
}

int ListRowAfterDelete(int nRow, int nNewSize, const sListShape& shape)
{
    if (nNewSize - shape.nFirst <= 0) return -1;
    // With nFirst 0, row 3 of a vector shrunk to 3 records moves up to row 2, while row 1 stays.
    if (nRow + shape.nFirst < nNewSize) return nRow;
    return nRow - 1;
}

int ListRowAfterSetCount(int nRow, int nNewSize, const sListShape& shape)
{
    if (nNewSize - shape.nFirst <= 0) return -1;
    // A row past the records goes back to 0 after a count change, not to the row above.
    if (nRow + shape.nFirst >= nNewSize) return 0;
    return nRow;
}
