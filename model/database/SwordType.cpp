/*
 * Defines how a sword position and a sword type lay out their fields in the record file. The flip
 * flags are gated on version 138 and the name-from-file flag on version 151. A sword type reads or
 * writes its own fields first and then its position list. A fresh type starts with exactly one
 * position, whose time is 1.
 */
#include "model/database/SwordType.h"
#include "model/flow/LabelArray.h"

const std::string SwordDirLabels[5] LABELS_FIRST = {"前", "後", "上", "下", ""};

cEdSwordPos::cEdSwordPos()
{
    SetDefault();
}

void cEdSwordPos::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldInt(&m_nOffsetX);
    AddFieldInt(&m_nOffsetY);
    // The unsigned cast makes a negative version compare as very large, so it takes the newer
    // layout with both flip flags.
    if ((unsigned)nVersion >= 138) {
        AddFieldInt(&m_nFlipX);
        AddFieldInt(&m_nFlipY);
    }
    AddFieldInt(&m_nDir);
    AddFieldInt(&m_nSrcX);
    AddFieldInt(&m_nSrcY);
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nHeight);
    AddFieldInt(&m_nTime);
}

void cEdSwordPos::SetDefault()
{
    Reset();
    // Flip X is on by default after Reset clears the other fields.
    m_nFlipX = 1;
}

cEdSwordType::cEdSwordType()
{
    SetDefault();
}

void cEdSwordType::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldString(m_strName);
    if ((unsigned)nVersion >= 151) AddFieldInt(&m_nNameFromFile);
    AddFieldString(m_strBmpLeft);
    AddFieldString(m_strBmpRight);
}

void cEdSwordType::SetDefault()
{
    Reset();
    // A sword type is never created with an empty position list.
    m_vPos.assign(1, cEdSwordPos());
    m_vPos[0].m_nTime = 1;
}

void cEdSwordType::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // The positions are read only when the base fields were read without error, and any failure
    // returns before the version check touches the flag.
    if (!fp->IsBad()) ReadRecordVector(m_vPos, fp);
    if (fp->IsBad()) return;
    // Versions 151 and 152 stored the flag, but it is taken as off there too.
    if ((unsigned)g_nFileVersion < 153) m_nNameFromFile = 0;
}

void cEdSwordType::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vPos, fp);
}
