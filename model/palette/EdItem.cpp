/*
 * Item palette entry: defaults, registered fields, reading and writing with its command list, and
 * validation. Reading follows the block's order, then reads the commands. After the graphic
 * upgrade and inheritance, it rejects files whose inherited copies pass the limit. Writing
 * validates first and stores the commands last.
 */
#include "common/log/Log.h"
#include "model/database/Database.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/Inherit.h"
#include "model/palette/PaletteLists.h"

cEdItem::cEdItem()
{
    SetDefault();
}

void cEdItem::SetDefault()
{
    SetCommonDefault(ITEM_INHERIT_COUNT);
    m_vCmd.clear();
    // Items default to graphic kind 2, while blocks and characters use other kinds.
    m_cGraphicKind = 2;
    m_sGraphicNo = 0;
    m_cShowOverHead = 1;
    m_cSize = 1;
    m_cZ = 6;
}

void cEdItem::RegisterFields(int nVersion)
{
    cEdPaletteEntry::RegisterFields(nVersion);
    AddFieldShort(&m_sOffsetX);
    AddFieldShort(&m_sOffsetY);
    AddFieldShort(&m_sGraphicNo);
    AddFieldChar(&m_cGraphicKind);
    AddFieldShort(&m_sGraphicFrame);
    AddFieldChar(&m_cZ);
    AddFieldChar(&m_cTransparent);
    AddFieldChar(&m_cMarkShow);
    AddFieldShort(&m_sMarkNo);
    // Stored in this order, the reverse of the editor's.
    AddFieldChar(&m_cShowOverHead);
    AddFieldChar(&m_cTakeType);
    AddFieldChar(&m_cSize);
    AddFieldShort(&m_sSound);
}

void cEdItem::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadCell(fp);
    ReadFlagsAndConds(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vCmd, fp);
    if (fp->IsBad()) return;
    if (ReadingOlderData() && (unsigned)g_nFileVersion < 219) UpgradeShotGraphic(m_cGraphicKind, m_sGraphicNo);
    ApplyInheritance();
    // On this failure the file is marked bad and Validate is skipped.
    if (InheritCopyLimitExceeded()) {
        LogError("inherited commands beyond the limit of one file");
        fp->SetBad();
        return;
    }
    Validate();
}

void cEdItem::WriteFields(cRecFile* fp)
{
    Validate();
    cEdRecord::WriteFields(fp);
    WriteCell(fp);
    WriteFlagsAndConds(fp);
    WriteRecordVector(m_vCmd, fp);
}

bool cEdItem::operator==(const cEdItem& o) const
{
    if (IsEmptyEntry() && o.IsEmptyEntry()) return true;
    return SameFields(*this, o) && SameCommon(o) && m_vCmd == o.m_vCmd;
}

// A size of zero or less becomes 1, and a sound number outside the database's list becomes 0.
void cEdItem::Validate()
{
    ValidateParent(LIST_ITEM);
    if (m_cSize <= 0) m_cSize = 1;
    if (IndexOutside(m_sSound, g_Database.m_vSound.size())) m_sSound = 0;
}

void cEdItem::CheckCommandRefs()
{
    // Each command checks its own references; the item's fields are left to Validate.
    for (auto& c : m_vCmd) c.ValidateRefs();
}

void cEdItem::ApplyInheritance()
{
    ApplyEntryInheritance(*this);
}

void cEdItem::SetInheritParent(cEdItem& e, int nListType, int nKind, int nParent, cFlagVector vFlags)
{
    SetEntryInheritParent(e, nListType, nKind, nParent, vFlags);
}
