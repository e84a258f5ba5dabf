/*
 * Reads and writes one key condition: five value fields, then a vector of key states read after
 * the base part. A default key condition has 19 key states, all 0. Normalize is empty, so a vector
 * read from a file keeps whatever count the file holds.
 */
#include "model/flow/EdKeyCond.h"
#include "model/flow/RecordHelpers.h"

cEdKeyCond::cEdKeyCond()
{
    SetDefault();
}

void cEdKeyCond::SetDefault()
{
    Reset();
    // One entry per key, 19 in all, each 0 by default.
    m_vKey.resize(KEY_STATE_COUNT, 0);
}

void cEdKeyCond::RegisterFields(int)
{
    ClearFields();
    AddFieldChar(&m_cFrontBack);
    AddFieldShort(&m_sTimeMin);
    AddFieldShort(&m_sTimeMax);
    AddFieldChar(&m_cTimeOpen);
    AddFieldChar(&m_cJudge);
}

void cEdKeyCond::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadCharVector(m_vKey, fp);
    Normalize();
}

void cEdKeyCond::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
    WriteCharVector(m_vKey, fp);
}

bool cEdKeyCond::operator==(const cEdKeyCond& o) const
{
    return SameFields(*this, o) && m_vKey == o.m_vKey;
}
