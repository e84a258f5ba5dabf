// Palette inheritance: an entry takes chosen groups of its fields from a parent entry of the
// common or the stage palette, one inherit flag per group. Each group is copied by one
// function of its kind's table, which also names the group as the editor shows it.
#pragma once
#include "model/palette/PaletteEntry.h"

template <class T>
struct sInheritGroup {
    const char* pszLabel;
    void (*pfnCopy)(T& e, const T& parent);
};

extern const sInheritGroup<cEdBlock> BlockInheritGroups[BLOCK_INHERIT_COUNT];
extern const sInheritGroup<cEdChara> CharaInheritGroups[CHARA_INHERIT_COUNT];
extern const sInheritGroup<cEdItem> ItemInheritGroups[ITEM_INHERIT_COUNT];

// The label of group i of a kind; empty outside the table.
const char* InheritGroupLabel(int nListType, int nGroup);

// Copies the flagged groups from the parent that the inherit kind and parent number name.
// A parent past its list switches the inheritance off (the number is kept); an inherit kind
// other than 1 and 2 names no palette and copies nothing; flags beyond the kind's groups are
// ignored.
template <class T>
void ApplyEntryInheritance(T& e);

// While a file is read, the flows, commands and conditions that entries take from their
// parents are counted: a file whose placed or palette entries would hold more than
// INHERIT_COPY_LIMIT of them through inheritance asks for memory out of all proportion to its
// size, and is refused. Outside a read nothing is counted. Scopes nest: the outermost counts.
const size_t INHERIT_COPY_LIMIT = 1000000;
class cInheritCopyLimit {
public:
    cInheritCopyLimit();
    ~cInheritCopyLimit();

private:
    bool m_bOuter;
};
// True once a copy of the running read went past the limit (the copy was not made).
bool InheritCopyLimitExceeded();

// Gives an entry its parent and default flags, then applies the inheritance. A parent past
// the list of nListType in the chosen palette gives no inheritance and all flags 0.
template <class T>
void SetEntryInheritParent(T& e, int nListType, int nKind, int nParent, const cFlagVector& vFlags);
