// The rules of the block and character data windows that need no window: the inherit groups
// of each page, the inherit kinds a source offers, the ranges the graphic kind and the block
// action give, and the step through a palette's entries.
#pragma once
#include "model/palette/PaletteEntry.h"
#include <windows.h>
#include <string>
#include <vector>

// One inherit check and the controls it governs.
struct sInheritGroup {
    WORD nCheck;
    int nFlag;  // element of m_bbInherit
    std::vector<WORD> vCtrls;
};

const std::vector<sInheritGroup>& BlockInheritGroups();
const std::vector<sInheritGroup>& CharaPage1Groups();
const std::vector<sInheritGroup>& CharaPage2Groups();
const std::vector<sInheritGroup>& CharaPage3Groups();
const std::vector<sInheritGroup>& ItemPage1Groups();
const std::vector<sInheritGroup>& ItemPage2Groups();

// The inherit kinds an entry of the source may take (g_nEditSource): a placed cell either
// palette, a stage palette entry the common palette, a common or default entry none.
const std::string* InheritKindLabelsFor(int nSource);
// Whether the inherit kind and parent can be changed at all.
bool SourceCanInherit(int nSource);
// Whether the entry has a palette to step through ("No.%d" and the arrows).
bool SourceHasList(int nSource);

// The range and default of a block action's X, and whether X applies.
struct sActionParam {
    int nMin, nMax, nDefault;
};
sActionParam BlockActionParam(int nAction);
bool ActionTakesX(int nAction);

// The graphic number's range for a graphic kind; a special bitmap picks among the database's
// nSpecial entries (entry 0 none), at least 1..1 even when there are fewer than two.
struct sRange {
    int nMin, nMax;
};
sRange GraphicNumberRange(int nGraphicKind, int nSpecialCount);
// The cell (block) or the shift (character) of a graphic kind; nMax -1 when it does not apply.
bool GraphicKindHasCell(int nGraphicKind);
sRange BlockCellRange(int nGraphicKind);
sRange CharaShiftRange(int nGraphicKind);

// The next entry number from n by nStep within 1 .. nCount - 1, wrapping at either end; entry
// 0 is never reached. n itself when the list has no entry past 0.
int NeighbourEntry(int n, int nStep, int nCount);

// The copy of an entry a page edits: the record itself, with the flags of every group.
template <class T>
void TakeEntryCopy(T& copy, const T& rec, int nFlags)
{
    copy = rec;
    if ((int)copy.m_bbInherit.size() < nFlags) copy.m_bbInherit.resize((size_t)nFlags, 0);
}
