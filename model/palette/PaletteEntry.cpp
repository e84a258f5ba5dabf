/*
 * Helpers for inherit flag vectors and for the part of every palette entry that blocks, characters
 * and items share. That shared part covers field registration, cell position I/O, reading and
 * writing the flags and conditions, comparing them, checking the parent number, and a
 * graphic-number upgrade for shots.
 */
#include "model/palette/PaletteEntry.h"
#include "model/flow/LabelArray.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/PaletteLists.h"

int InheritFlagCount(int nListType)
{
    // Indexed by eListType; any other type gives 0 flags.
    static const int s_aCounts[LIST_TYPE_COUNT] = {BLOCK_INHERIT_COUNT, CHARA_INHERIT_COUNT, ITEM_INHERIT_COUNT};
    const int* p = TableEntry(s_aCounts, nListType);
    return p ? *p : 0;
}

void ShiftInheritFlags(cFlagVector& v, int nIndex)
{
    if (nIndex < 0) return;
    // Counting down with i-- > limit stops without wrapping. With size 5 and nIndex 2, flag 4
    // takes flag 3, then flag 3 takes flag 2. An nIndex at or past the end does nothing.
    for (size_t i = v.size(); i-- > (size_t)nIndex + 1;) v[i] = v[i - 1];
}

void SetAllFlags(cFlagVector& v, unsigned char nValue)
{
    for (auto& f : v) f = nValue;
}

void InsertInheritFlag(cFlagVector& v, int nCount, int nIndex, unsigned char nValue)
{
    // Resizing comes first, so the vector has nCount flags even when the index is out of range;
    // added flags are 0. For example, {1,1,0} with nCount 4, nIndex 1 and value 0 becomes
    // {1,1,0,0}, then {1,1,1,0}, then {1,0,1,0}.
    v.resize((size_t)nCount, 0);
    if (nIndex < 0 || nIndex >= nCount) return;
    ShiftInheritFlags(v, nIndex);
    v[(size_t)nIndex] = nValue;
}

cEdPaletteEntry::cEdPaletteEntry() : m_sCellX(0), m_sCellY(0) {}

void cEdPaletteEntry::RegisterFields(int)
{
    // This order is the order of the base part in the file; subclasses append their fields after
    // it.
    ClearFields();
    AddFieldChar(&m_cInheritKind);
    AddFieldShort(&m_sInheritNo);
    AddFieldString(m_strName);
    AddFieldChar(&m_cAppearJudge);
    AddFieldChar(&m_cAppearLatch);
}

void cEdPaletteEntry::SetCommonDefault(int nFlags)
{
    Reset();
    m_bbInherit.assign((size_t)nFlags, 0);
    m_vAppearCond.clear();
}

void cEdPaletteEntry::ReadCell(cRecFile* fp)
{
    fp->Read(&m_sCellX, 2);
    fp->Read(&m_sCellY, 2);
}

void cEdPaletteEntry::WriteCell(cRecFile* fp)
{
    fp->Write(&m_sCellX, 2);
    fp->Write(&m_sCellY, 2);
}

void cEdPaletteEntry::ReadFlagsAndConds(cRecFile* fp)
{
    // Each step is skipped once the file is bad, so a failed flag read leaves the conditions
    // unread.
    if (!fp->IsBad()) ReadFlagVector(m_bbInherit, fp);
    if (!fp->IsBad()) ReadCondVector(m_vAppearCond, fp);
}

void cEdPaletteEntry::WriteFlagsAndConds(cRecFile* fp)
{
    WriteFlagVector(m_bbInherit, fp);
    WriteCondVector(m_vAppearCond, fp);
}

bool cEdPaletteEntry::SameCommon(const cEdPaletteEntry& o) const
{
    // Only the flags and conditions are compared here.
    return m_bbInherit == o.m_bbInherit && m_vAppearCond == o.m_vAppearCond;
}

void cEdPaletteEntry::ValidateParent(int nListType)
{
    cPaletteLists* pPal = (m_cInheritKind == INHERIT_COMMON || m_cInheritKind == INHERIT_STAGE)
                              ? PaletteBySource(m_cInheritKind)
                              : nullptr;
    // An out-of-range parent loses both its kind and its number, unlike the check in
    // ApplyEntryInheritance, which keeps the number.
    if (pPal && IndexOutside(m_sInheritNo, pPal->ListCount(nListType))) {
        m_cInheritKind = INHERIT_NONE;
        m_sInheritNo = 0;
    }
}

void cEdPaletteEntry::UpgradeShotGraphic(signed char cGraphicKind, short& sGraphicNo)
{
    if (cGraphicKind != GRAPHIC_SHOT) return;
    sGraphicNo++;
    // Raising the number can push it past 119, so it is held at 119.
    if (sGraphicNo > 119) sGraphicNo = 119;
}
