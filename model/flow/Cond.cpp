/*
 * Conditions and condition lists are read and written as versioned records. RegisterFields lists
 * the fields in their stored order for the given data version, and later fields join only from the
 * version that added them. ReadFields reads the fields through the base record, upgrades data from
 * older files, then normalizes. WriteFields normalizes, then writes. A condition list stores its
 * two flags and then, from version 766, its conditions as a vector that follows the registered
 * fields.
 */
#include "model/flow/Cond.h"
#include "model/flow/RecordHelpers.h"

namespace {
// Both 16-bit words that conditions below version 110 stored are read here and dropped.
short s_sOldWords = 0;
}

cCond::cCond()
{
    Reset();
}

void cCond::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    AddFieldChar(&m_cKind);
    AddFieldInt(&m_nValue);
    if (v >= 110) {
        AddFieldInt(&m_nRandMin);
        AddFieldInt(&m_nRandMax);
        AddFieldChar(&m_cTarget);
        AddFieldChar(&m_cIndex);
        AddFieldChar(&m_cLeftSrc);
        AddFieldChar(&m_cVarScope);
        AddFieldShort(&m_sVarNo);
        // The registration order is the stored order, so each gate must match the file layout.
        // retVal came at 973 but rightRetVal at 970, so a record of version 971 holds rightRetVal
        // without retVal.
        if (v >= 973) AddFieldChar(&m_cRetVal);
        AddFieldChar(&m_cRightSrc);
        AddFieldChar(&m_cRightTarget);
        AddFieldChar(&m_cRightIndex);
        AddFieldChar(&m_cRightVarScope);
        AddFieldShort(&m_sRightVarNo);
        if (v >= 970) AddFieldChar(&m_cRightRetVal);
    } else {
        // Both registrations point at one shared short, so the second word overwrites the first
        // and nothing reads it afterwards.
        AddFieldShort(&s_sOldWords);
        AddFieldShort(&s_sOldWords);
    }
    AddFieldChar(&m_cCompare);
    if (v >= 43) AddFieldChar(&m_cPercent);
    if (v >= 883) {
        AddFieldChar(&m_cLeftCoord);
        AddFieldChar(&m_cRightCoord);
    }
    if (v >= 893) {
        AddFieldChar(&m_cLeftAnchor);
        AddFieldChar(&m_cRightAnchor);
    }
    AddFieldChar(&m_cDirection);
}

void cCond::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (fp->IsBad()) return;
    // The upgrade works from the version of the file being read and runs before Normalize.
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
    Normalize();
}

void cCond::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
}

void cCond::Upgrade(unsigned v)
{
    // Status indices below the system target gained entries twice (168: threshold 10, 203: 5).
    auto shiftStatus = [this](int nMin) {
        if (m_cKind != COND_STATUS) return;
        if (m_cLeftSrc == 0 && m_cTarget != 2 && m_cIndex >= nMin) m_cIndex++;
        if (m_cRightSrc == 2 && m_cRightTarget != 2 && m_cRightIndex >= nMin) m_cRightIndex++;
    };
    // Two kinds were inserted at 5, so an old kind 5 becomes 7, the distance kind.
    if (v < 160 && m_cKind >= 5) m_cKind += 2;
    // Flipping bit 0 swaps compare words 0 and 1, "である" and "でない".
    if (v < 161 && m_cKind == COND_STATE_WORD && m_cIndex == 2) m_cCompare ^= 1;
    // The shifts add up in this order. For example, index 10 in version 150 data becomes 11 here
    // and 12 at the next step.
    if (v < 168) shiftStatus(10);
    if (v < 203) shiftStatus(5);
    if (v < 210 && m_cKind == COND_STATE && m_cTarget != 2 && m_cIndex >= 6) m_cIndex++;
    if (v < 657 && m_cKind == COND_DISTANCE) m_cTarget = 0;
    if (v < 745 && m_cKind == COND_DISTANCE) m_cLeftSrc = 0;
    if (v < 746 && m_cKind == COND_DISTANCE) {
        m_cRightSrc = 1;
        m_cRightTarget = 1;
    }
    // Four target slots came in before the system target, which moved from 2 to 5.
    if (v < 767 && (m_cKind == COND_STATUS || m_cKind == COND_STATE)) {
        if (m_cTarget >= 2) m_cTarget += 3;
        if (m_cRightTarget >= 2) m_cRightTarget += 3;
    }
    if (v < 883 && m_cKind == COND_STATUS) {
        m_cLeftCoord = 0;
        m_cRightCoord = 0;
        // Two status entries were inserted at 6, so 6 becomes 8.
        if (m_cLeftSrc == 0 && m_cTarget != 5 && m_cIndex >= 6) m_cIndex += 2;
        if (m_cRightSrc == 2 && m_cRightTarget != 5 && m_cRightIndex >= 6) m_cRightIndex += 2;
    }
    if (v < 892 && m_cKind == COND_STATUS) {
        m_cLeftAnchor = 0;
        m_cRightAnchor = 0;
    }
}

bool cCond::operator==(const cCond& o) const
{
    return SameFields(*this, o);
}

cCondList::cCondList()
{
    Reset();
}

void cCondList::RegisterFields(int)
{
    ClearFields();
    AddFieldChar(&m_cEnabled);
    AddFieldChar(&m_cMode);
}

void cCondList::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Files below 766 hold no conditions, and a failed read skips the vector too.
    if ((unsigned)g_nFileVersion >= 766 && !fp->IsBad()) ReadCondVector(m_vCond, fp);
    Normalize();
}

void cCondList::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
    // The vector always follows the fields, as ReadFields expects.
    WriteCondVector(m_vCond, fp);
}

bool cCondList::operator==(const cCondList& o) const
{
    // The conditions are not registered fields, so they are compared separately.
    return SameFields(*this, o) && m_vCond == o.m_vCond;
}
