// The three entry lists of a palette. The common palette is one (cEdPalette); the open stage
// holds another as its stage palette, which it registers here so that entries find their
// parents and check their references against it. Entry 0 of every list is the empty entry.
#pragma once
#include "model/palette/PaletteEntry.h"
#include <vector>

// A palette as a record registers no fields of its own; what it stores are its three lists,
// each a uint32 count and the entries, written after whatever the file puts before them.
class cPaletteLists : public cEdRecord {
public:
    void RegisterFields(int) override { ClearFields(); }

    template <class T>
    std::vector<T>& List();
    size_t ListCount(int nListType) const;

    void ReadLists(cRecFile* fp);
    void WriteLists(cRecFile* fp);
    // Each list emptied and given one default entry.
    void ResetLists();
    // Entry 0 of each list that has one back to the class defaults.
    void ResetFirstEntries();
    void ClearInheritFlags();
    // Validate on every entry; with bRefs the reference checks of every entry as well.
    void ValidateAll(int bRefs);
    void StripEntryCR();
    void SwapLists(cPaletteLists& o);

    std::vector<cEdBlock> m_vBlock;
    std::vector<cEdChara> m_vChara;
    std::vector<cEdItem> m_vItem;
};

template <>
inline std::vector<cEdBlock>& cPaletteLists::List<cEdBlock>()
{
    return m_vBlock;
}
template <>
inline std::vector<cEdChara>& cPaletteLists::List<cEdChara>()
{
    return m_vChara;
}
template <>
inline std::vector<cEdItem>& cPaletteLists::List<cEdItem>()
{
    return m_vItem;
}

// An entry with the class defaults but no inherit flags, so that it holds nothing outside
// its own object: the empty cells of the placement grids, and the entries of a list being
// read until their turn comes.
template <class T>
const T& BareEntry()
{
    static const T s_Bare = [] {
        T e;
        cFlagVector().swap(e.m_bbInherit);
        return e;
    }();
    return s_Bare;
}

// The common palette's lists.
cPaletteLists& CommonPalette();
// The open stage's palette; an empty palette while no stage has registered one.
cPaletteLists& StagePalette();
// The stage registers its palette and the pass that brings its placed cells up to date after
// a stage palette file was imported (null: none).
void SetStagePalette(cPaletteLists* pPalette, void (*pfnAfterImport)() = nullptr);
void ApplyImportedStagePalette();

// While alive, entries take another palette as the stage palette: an import reads into a
// temporary whose entries inherit from the lists being read, as they would in place.
class cStagePaletteOverride {
public:
    explicit cStagePaletteOverride(cPaletteLists& palette);
    ~cStagePaletteOverride();

private:
    cPaletteLists* m_pOld;
};

// While alive, entries take another palette as the common palette: a load of the common
// palette reads into a new palette before it replaces the old.
class cCommonPaletteOverride {
public:
    explicit cCommonPaletteOverride(cPaletteLists& palette);
    ~cCommonPaletteOverride();

private:
    cPaletteLists* m_pOld;
};

// The palette of an inherit kind or obtained-item source: 1 common, 2 stage, else null.
cPaletteLists* PaletteBySource(int nSource);
// The palette of a choice between the two: 0 common, 1 stage, else null.
cPaletteLists* PaletteByChoice(int nChoice);
