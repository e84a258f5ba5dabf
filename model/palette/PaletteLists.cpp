#include "model/palette/PaletteLists.h"
#include "model/palette/Inherit.h"
#include "model/palette/Palette.h"

namespace {
cPaletteLists s_NoStagePalette;
cPaletteLists* s_pStagePalette = nullptr;
cPaletteLists* s_pCommonPalette = nullptr;  // an override of the common palette
void (*s_pfnAfterImport)() = nullptr;

// Calls f on each list in file order: blocks, characters, items.
template <class F>
void ForEachList(cPaletteLists& p, F f)
{
    f(p.m_vBlock);
    f(p.m_vChara);
    f(p.m_vItem);
}
}

size_t cPaletteLists::ListCount(int nListType) const
{
    switch (nListType) {
    case LIST_BLOCK: return m_vBlock.size();
    case LIST_CHARA: return m_vChara.size();
    case LIST_ITEM: return m_vItem.size();
    default: return 0;
    }
}

namespace {
// The smallest stored entry: its two field counts, its cell, its flag and condition counts.
const long long MIN_ENTRY_BYTES = 20;

// A list of entries: uint32 count, then each entry. An entry read may take values from a
// later one of its own palette, which is then still the class defaults; so every entry is
// there from the start, but as a bare entry until it is read, and a count the file's bytes
// cannot back is refused before anything is built.
template <class T>
void ReadEntryList(std::vector<T>& v, cRecFile* fp)
{
    const uint32_t nCount = fp->ReadUInt32();
    v.clear();
    if (fp->IsBad() || !fp->CheckCount(nCount, MIN_ENTRY_BYTES)) return;
    v.assign(nCount, BareEntry<T>());
    for (auto& e : v) {
        e = T();
        e.ReadFields(fp);
        if (fp->IsBad()) return;
    }
}
} // namespace

void cPaletteLists::ReadLists(cRecFile* fp)
{
    cInheritCopyLimit limit;
    ForEachList(*this, [fp](auto& v) {
        if (!fp->IsBad()) ReadEntryList(v, fp);
    });
}

void cPaletteLists::WriteLists(cRecFile* fp)
{
    ForEachList(*this, [fp](auto& v) { WriteRecordVector(v, fp); });
}

void cPaletteLists::ResetLists()
{
    ForEachList(*this, [](auto& v) {
        v.clear();
        v.resize(1);
    });
}

void cPaletteLists::ResetFirstEntries()
{
    ForEachList(*this, [](auto& v) {
        if (!v.empty()) v[0].SetDefault();
    });
}

void cPaletteLists::ClearInheritFlags()
{
    ForEachList(*this, [](auto& v) {
        for (auto& e : v) SetAllFlags(e.m_bbInherit, 0);
    });
}

void cPaletteLists::ValidateAll(int bRefs)
{
    for (auto& e : m_vBlock) e.Validate();
    for (auto& e : m_vChara) e.Validate();
    for (auto& e : m_vItem) e.Validate();
    if (!bRefs) return;
    for (auto& e : m_vBlock) e.CheckItemRef();
    for (auto& e : m_vChara) e.CheckCommandRefs();
    for (auto& e : m_vItem) e.CheckCommandRefs();
}

void cPaletteLists::StripEntryCR()
{
    ForEachList(*this, [](auto& v) {
        for (auto& e : v) e.StripCR();
    });
}

void cPaletteLists::SwapLists(cPaletteLists& o)
{
    m_vBlock.swap(o.m_vBlock);
    m_vChara.swap(o.m_vChara);
    m_vItem.swap(o.m_vItem);
}

cPaletteLists& CommonPalette()
{
    return s_pCommonPalette ? *s_pCommonPalette : g_CommonPalette;
}

cPaletteLists& StagePalette()
{
    return s_pStagePalette ? *s_pStagePalette : s_NoStagePalette;
}

void SetStagePalette(cPaletteLists* pPalette, void (*pfnAfterImport)())
{
    s_pStagePalette = pPalette;
    s_pfnAfterImport = pfnAfterImport;
}

void ApplyImportedStagePalette()
{
    if (s_pfnAfterImport) s_pfnAfterImport();
}

cStagePaletteOverride::cStagePaletteOverride(cPaletteLists& palette) : m_pOld(s_pStagePalette)
{
    s_pStagePalette = &palette;
}

cStagePaletteOverride::~cStagePaletteOverride()
{
    s_pStagePalette = m_pOld;
}

cCommonPaletteOverride::cCommonPaletteOverride(cPaletteLists& palette) : m_pOld(s_pCommonPalette)
{
    s_pCommonPalette = &palette;
}

cCommonPaletteOverride::~cCommonPaletteOverride()
{
    s_pCommonPalette = m_pOld;
}

cPaletteLists* PaletteBySource(int nSource)
{
    if (nSource == INHERIT_COMMON) return &CommonPalette();
    if (nSource == INHERIT_STAGE) return &StagePalette();
    return nullptr;
}

cPaletteLists* PaletteByChoice(int nChoice)
{
    return (nChoice == 0 || nChoice == 1) ? PaletteBySource(nChoice + 1) : nullptr;
}
