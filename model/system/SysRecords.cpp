/*
 * Builds the small records of the System record: each RegisterFields clears the field list and
 * adds the fields in their stored order, cEdSysItem adds some only from given file versions, and
 * cEdSysValue reads and writes its ranked columns as a flag vector after the registered fields.
 */
#include "model/system/SysRecords.h"

cEdSysItem::cEdSysItem()
{
    Reset();
}

void cEdSysItem::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldInt(&m_bShow);
    AddFieldInt(&m_bSymbol);
    AddFieldInt(&m_nDigits);
    // Files before 204 lack this field, so on such a read it keeps the value Reset gave it until
    // ReadFields sets it to 1.
    if ((unsigned)nVersion >= 204) AddFieldInt(&m_bShowNumber);
    if ((unsigned)nVersion >= 587) {
        AddFieldInt(&m_nWarnValue);
        AddFieldInt(&m_bWarnPercent);
    }
    AddFieldString(m_strLabel);
}

void cEdSysItem::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Older programs always showed the number beside the bar.
    if ((unsigned)g_nFileVersion < 204) m_bShowNumber = 1;
}

void cEdSysItem::Set(const char* pszLabel, int nDigits)
{
    m_bShow = 1;
    m_bSymbol = 1;
    m_strLabel = pszLabel;
    m_nDigits = nDigits;
}

cEdSysText::cEdSysText()
{
    SetDefault();
}

cEdSysText::cEdSysText(int bShown, const char* pszText)
{
    // Unlike the default constructor, which shows the text, m_bShown here comes only from the
    // argument.
    Reset();
    m_bShown = bShown;
    m_strText = pszText;
}

void cEdSysText::SetDefault()
{
    Reset();
    m_bShown = 1;
}

void cEdSysText::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bShown);
    AddFieldString(m_strText);
}

cEdSysValue::cEdSysValue()
{
    SetAll(0);
}

void cEdSysValue::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bOn);
}

void cEdSysValue::SetAll(int bOn)
{
    Reset();
    m_bOn = bOn;
    // One flag per eRankingColumn, all equal to bOn; for example SetAll(1) ranks all five columns
    // and SetAll(0) ranks none.
    m_bbColumn.assign(RANK_COLUMN_COUNT, (unsigned char)bOn);
}

void cEdSysValue::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // After a failed base read the flag vector is not read at all, and m_bbColumn keeps what it
    // held.
    if (fp->IsBad()) return;
    // A stored count of 0 keeps the columns as they were.
    std::vector<unsigned char> v;
    ReadFlagVector(v, fp);
    if (!v.empty()) m_bbColumn.swap(v);
}

void cEdSysValue::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteFlagVector(m_bbColumn, fp);
}

cEdIniOption::cEdIniOption()
{
    Reset();
}

void cEdIniOption::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nValueKind);
    AddFieldInt(&m_nDefault);
    AddFieldString(m_strKey);
    AddFieldString(m_strDefault);
}

void cEdIniOption::SetNumber(const char* pszKey, int nDefault)
{
    // Only the number default is set; m_strDefault keeps its earlier value, just as SetText leaves
    // m_nDefault untouched.
    m_nValueKind = INI_NUMBER;
    m_strKey = pszKey;
    m_nDefault = nDefault;
}

void cEdIniOption::SetText(const char* pszKey, const char* pszDefault)
{
    m_nValueKind = INI_TEXT;
    m_strKey = pszKey;
    m_strDefault = pszDefault;
}
