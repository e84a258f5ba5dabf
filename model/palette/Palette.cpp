#include "model/palette/Palette.h"
#include "model/system/PrjOption.h"
#include "model/PlayDataOrder.h"
#include <new>

cEdPalette g_CommonPalette GLOBAL_ORDER(ORDER_COMMON_PALETTE);

cEdPalette::cEdPalette()
{
    SetDefault();
}

void cEdPalette::SetDefault()
{
    Reset();
    ResetLists();
}

void cEdPalette::ReadFields(cRecFile* fp)
{
    // Entries that follow the common palette find their parents among the entries being read.
    cCommonPaletteOverride over(*this);
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadLists(fp);
    if (fp->IsBad()) return;
    ResetFirstEntries();
    // What entries took from their parents while they were read stays; from now on common
    // palette entries inherit nothing.
    ClearInheritFlags();
    Normalize();
}

void cEdPalette::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
    WriteLists(fp);
}

namespace {
template <class T>
void EnsureSecondEntry(std::vector<T>& v, const T& def)
{
    if (v.size() >= 2) return;
    v.resize(2);
    v[1] = def;
}
}

void cEdPalette::Normalize()
{
    EnsureSecondEntry(m_vBlock, g_PrjOption.m_DefBlock);
    EnsureSecondEntry(m_vChara, g_PrjOption.m_DefChara);
    EnsureSecondEntry(m_vItem, g_PrjOption.m_DefItem);
    for (auto& e : m_vBlock) {
        e.Validate();
        e.CheckItemRef();
    }
    for (auto& e : m_vChara) {
        e.Validate();
        e.CheckCommandRefs();
    }
    for (auto& e : m_vItem) {
        e.Validate();
        e.CheckCommandRefs();
    }
}

void cEdPalette::ApplyInheritanceAll(int bSecondPass)
{
    for (int nPass = 0; nPass < (bSecondPass ? 2 : 1); nPass++) {
        for (auto& e : m_vBlock) e.ApplyInheritance();
        for (auto& e : m_vChara) e.ApplyInheritance();
        for (auto& e : m_vItem) e.ApplyInheritance();
    }
}

int ReadStagePaletteFile(const char* pszPath, int bStripCR, cPaletteLists& out)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return 0;
    cPaletteLists read;
    {
        // Entries that inherit from the stage palette find their parents among the entries
        // being read, as they would if the file were read in place.
        cStagePaletteOverride over(read);
        try {
            read.ReadLists(fp);
        } catch (const std::bad_alloc&) {
            // A file that asks for more than memory holds is damaged.
            fp->SetBad();
        }
    }
    if (!CloseFile(fp)) return 0;
    if (bStripCR) read.StripEntryCR();
    out.SwapLists(read);
    return 1;
}

void TakeStagePalette(cPaletteLists& lists)
{
    StagePalette().SwapLists(lists);
    ApplyImportedStagePalette();
}

int LoadStagePalette(const char* pszPath, int bStripCR)
{
    cPaletteLists read;
    if (!ReadStagePaletteFile(pszPath, bStripCR, read)) return 0;
    TakeStagePalette(read);
    return 1;
}

int SaveStagePalette(const char* pszPath)
{
    cRecFile* fp = CreateRecordFile(pszPath);
    if (!fp) return 0;
    StagePalette().WriteLists(fp);
    return CloseFile(fp);
}
