/*
 * Block palette entry: its defaults, its registered fields, and reading and writing it. Reading
 * takes the base fields, the cell, and the flags and conditions. If the file is still good, it
 * then upgrades graphics from files before version 219, applies inheritance and validates. Writing
 * validates first, so the stored values are already consistent.
 */
#include "model/flow/RecordHelpers.h"
#include "model/palette/Inherit.h"
#include "model/palette/PaletteLists.h"

cEdBlock::cEdBlock()
{
    SetDefault();
}

void cEdBlock::SetDefault()
{
    SetCommonDefault(BLOCK_INHERIT_COUNT);
    m_cBlockType = 1;
    m_cExemptFaction = -1;
    m_sGraphicNo = 0;
}

void cEdBlock::RegisterFields(int nVersion)
{
    cEdPaletteEntry::RegisterFields(nVersion);
    AddFieldShort(&m_sGraphicNo);
    AddFieldChar(&m_cGraphicKind);
    AddFieldShort(&m_sGraphicFrame);
    AddFieldChar(&m_cFrontOfChara);
    AddFieldChar(&m_cTransparent);
    AddFieldChar(&m_cMarkShow);
    AddFieldShort(&m_sMarkNo);
    AddFieldChar(&m_cBlockType);
    AddFieldChar(&m_cExemptFaction);
    AddFieldChar(&m_cAction);
    AddFieldInt(&m_nActionX);
    AddFieldChar(&m_cGetItemSrc);
    AddFieldShort(&m_sGetItemNo);
    AddFieldChar(&m_cNoBlockSummon);
}

void cEdBlock::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadCell(fp);
    ReadFlagsAndConds(fp);
    if (fp->IsBad()) return;
    // Only files older than both the data version and 219 carry the old graphic numbering.
    if (ReadingOlderData() && (unsigned)g_nFileVersion < 219) UpgradeShotGraphic(m_cGraphicKind, m_sGraphicNo);
    ApplyInheritance();
    Validate();
}

void cEdBlock::WriteFields(cRecFile* fp)
{
    Validate();
    cEdRecord::WriteFields(fp);
    WriteCell(fp);
    WriteFlagsAndConds(fp);
}

// Two empty entries compare equal whatever their other fields hold.
bool cEdBlock::operator==(const cEdBlock& o) const
{
    if (IsEmptyEntry() && o.IsEmptyEntry()) return true;
    return SameFields(*this, o) && SameCommon(o);
}

// A block with graphic 0 also gets block type 0 and the no-summon flag cleared.
void cEdBlock::Validate()
{
    ValidateParent(LIST_BLOCK);
    if (m_sGraphicNo == 0) {
        m_cBlockType = 0;
        m_cNoBlockSummon = 0;
    }
}

// A source with no palette leaves the reference alone. An item number outside that palette's list
// resets both source and number to 0.
void cEdBlock::CheckItemRef()
{
    cPaletteLists* pPal = PaletteBySource(m_cGetItemSrc);
    if (pPal && IndexOutside(m_sGetItemNo, pPal->m_vItem.size())) {
        m_cGetItemSrc = 0;
        m_sGetItemNo = 0;
    }
}

void cEdBlock::ApplyInheritance()
{
    ApplyEntryInheritance(*this);
}

void cEdBlock::SetInheritParent(cEdBlock& e, int nListType, int nKind, int nParent, cFlagVector vFlags)
{
    SetEntryInheritParent(e, nListType, nKind, nParent, vFlags);
}
